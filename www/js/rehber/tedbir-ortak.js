import { ZV, KFN } from "../kabuk/nesneler.js";

// What the two counselling-measure forms (implementation plan, process report) share as data:
// the row kinds and their fields, the subjects of a measure, when a row counts as filled, how
// dates and blank answers print, and a stored state made regular before a screen or a document
// reads it (a hand-edited or synced record may hold anything).

var metin = ZV.metin;
var ISO = /^(\d{4})-(\d{2})-(\d{2})$/;

var ALANLAR = {
  hedef: ["hedef", "faaliyet", "gorev", "sure", "olcum"],
  plan: ["no", "tarih", "konu", "amac", "gosterge"],
  yapilan: ["tarih", "kim", "konu", "amac", "aciklama"],
  ileri: ["tarih", "konu", "amac", "aciklama"]
};

var KONULAR = [
  { kod: "adli", ad: "Adli Süreçteki Çocuk" },
  { kod: "magdur", ad: "Mağdur Çocuk" },
  { kod: "korunma", ad: "Korunma İhtiyacı Olan Çocuk" }
];

// A blank answer on paper: three dotted lines to write on, each short enough for one line of an
// A4 page in Word and in print.
var YAZI_SATIRLARI = [0, 1, 2].map(function () { return ZV.bos.yirmi + ZV.bos.ondort + ZV.bos.iki; }).join("\n");
// A blank cell of a row table or a blank signature is given lines of its own, so that the Word
// file leaves room for handwriting as the printed page does.
var HUCRE_BOSLUGU = "\n";
var IMZA_BOSLUGU = "\n\n";

function nesneMi(v) { return !!v && typeof v === "object" && !Array.isArray(v); }

// A row of the kind with every field a text; anything that is not an object is an empty row.
function satir(tur, r) {
  var kaynak = nesneMi(r) ? r : {};
  var out = {};
  ALANLAR[tur].forEach(function (k) {
    var v = kaynak[k];
    out[k] = v !== null && typeof v === "object" ? "" : metin(v);
  });
  return out;
}

function satirlar(tur, liste) {
  return Array.isArray(liste) ? liste.map(function (r) { return satir(tur, r); }) : [];
}

function bosSatirlar(tur, n) {
  var out = [];
  for (var i = 0; i < n; i++) out.push(satir(tur, null));
  return out;
}

// Planned meetings as a fresh plan has them: empty, numbered 1 to n.
function numarali(n) {
  return bosSatirlar("plan", n).map(function (r, i) { r.no = String(i + 1); return r; });
}

function doluMu(tur, r) {
  return ALANLAR[tur].some(function (k) { return metin(r && r[k]).trim() !== ""; });
}

function doluSatirlar(tur, liste) {
  return satirlar(tur, liste).filter(function (r) { return doluMu(tur, r); });
}

// An ISO date as DD.MM.YYYY; a date typed by hand ("12/03/27") as it stands; nothing as nothing.
function tarih(v) {
  var s = metin(v);
  var m = ISO.exec(s.trim());
  return m ? m[3] + "." + m[2] + "." + m[1] : s;
}

function bosMu(v) { return metin(v).trim() === ""; }
function veya(v, yedek) { return bosMu(v) ? metin(yedek) : metin(v); }
// A paragraph answer, or lines for handwriting when it is blank.
function cevap(v) { return bosMu(v) ? YAZI_SATIRLARI : metin(v); }

// A cell of a row table; a value with direction marks is kept to itself as the engine does for
// single values (rows are not reached by the engine's isolation).
function hucre(v) { return bosMu(v) ? HUCRE_BOSLUGU : ZV.yalit(metin(v)); }

// A stored state made regular over the defaults: texts stay texts, row lists stay lists of rows of
// their kind, the subjects stay an object of flags. `satirAlanlari` maps a key to its row kind.
function duzelt(f, varsayilan, satirAlanlari) {
  Object.keys(varsayilan).forEach(function (k) {
    var tur = satirAlanlari[k];
    if (tur) {
      f[k] = Array.isArray(f[k]) ? satirlar(tur, f[k]) : varsayilan[k];
    } else if (nesneMi(varsayilan[k])) {
      var eski = nesneMi(f[k]) ? f[k] : {};
      f[k] = {};
      Object.keys(varsayilan[k]).forEach(function (a) { f[k][a] = eski[a] === true; });
    } else if (f[k] === null || typeof f[k] === "object" || f[k] === undefined) {
      f[k] = varsayilan[k];
    } else {
      f[k] = metin(f[k]);
    }
  });
  return f;
}

// Opening a form: the form date is today (so an output made on a later day is recorded on that
// day), and an empty practitioner's name is the profile's.
function acilistaDoldur(f, profil) {
  f.tarih = KFN.bugun();
  var ad = metin((profil || {}).ad).trim();
  if (bosMu(f.gorevliAd) && ad) f.gorevliAd = ad;
  return f;
}

KFN.tedbir = {
  ALANLAR: ALANLAR, KONULAR: KONULAR, YAZI_SATIRLARI: YAZI_SATIRLARI, IMZA_BOSLUGU: IMZA_BOSLUGU,
  satir: satir, satirlar: satirlar, bosSatirlar: bosSatirlar, numarali: numarali,
  doluMu: doluMu, doluSatirlar: doluSatirlar, tarih: tarih, bosMu: bosMu, veya: veya,
  cevap: cevap, hucre: hucre, duzelt: duzelt, acilistaDoldur: acilistaDoldur
};
