import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { durum } from "../kabuk/kabuk.js";

// The student lines of the class tools (sociometry, "Kimdir Bu?", risk map): one pupil a line,
// a school number in front when there is one. Answers belong to the pupil: they are kept under
// the pupil's key (the school number, else the line's text), so a pupil added, removed or moved
// in the list takes nobody else's answers. Records stored before that kept them by position in
// the list; they are read by position against their list and turned into keys once. Values that
// come from selects and storage are read for what they mean: "false" is not true, "1" and 1 are
// the same position.

// 123 Ayşe Kaya, 123. Ayşe Kaya, 123-Ayşe Kaya: number 123, name Ayşe Kaya.
var SATIR = /^(\d{1,6})[\s.\-:;,]+(\S[\s\S]*)$/;

function ogrenciSatirlari(liste) {
  return ZV.lines(liste).map(function (s) {
    var m = SATIR.exec(s);
    return m ? { no: m[1], ad: m[2].trim() } : { no: "", ad: s };
  });
}

// A yes/no value as stored by a select or a check box; `yoksa` when it is not given at all.
function evetMi(v, yoksa) {
  if (v === undefined || v === null || v === "") return !!yoksa;
  if (typeof v === "boolean") return v;
  var s = String(v).trim().toLocaleLowerCase("tr-TR");
  return !(s === "false" || s === "0" || s === "hayır" || s === "no" || s === "off");
}

// The report shows initials unless full names were chosen.
function basHarfMi(f) { return evetMi(f && f.basHarf, true); }

// A stored position (text or number) as an index below n, or -1.
function konum(v, n) {
  if (typeof v === "number") return v >= 0 && v < n && Math.floor(v) === v ? v : -1;
  var s = ZV.metin(v).trim();
  if (!/^\d{1,6}$/.test(s)) return -1;
  var i = Number(s);
  return i < n ? i : -1;
}

// The member of a stored map for a position; the map may have been stored as an array.
function konumda(harita, i) {
  if (!harita || typeof harita !== "object") return undefined;
  return Object.prototype.hasOwnProperty.call(harita, String(i)) ? harita[String(i)] : undefined;
}

// The pupil's key: "no:" and the school number, else "ad:" and the name as written (blanks
// folded). A key met again in the same list (the same number twice, two pupils of one name
// without numbers) is told apart by "#2", "#3" in list order.
function anahtarlar(ogr) {
  var gorulen = {};
  return ogr.map(function (o) {
    var k = o.no ? "no:" + o.no : "ad:" + ZV.metin(o.ad).replace(/\s+/g, " ").trim();
    gorulen[k] = (gorulen[k] || 0) + 1;
    return gorulen[k] > 1 ? k + "#" + gorulen[k] : k;
  });
}

// The answer fields of the tools: those whose values name a pupil as well as belong to one.
var SECIM_ALANLARI = { sec: true, osec: true };
var SURUM = "ogrenci";

// A record of the tools with its answers keyed by pupil: a record stored by position is read
// against its own list (position i is the pupil on line i) and returned as a copy keyed by
// pupil; one already keyed comes back as it is. Entries past the list's end had no pupil and
// counted for nothing; they are kept aside under `eskiKonum` rather than dropped.
function ogrenciyeGore(f, alanlar) {
  f = f || {};
  if (f.anahtar === SURUM) return f;
  var ogr = ogrenciSatirlari(f.liste), ak = anahtarlar(ogr), n = ogr.length;
  var out = {};
  Object.keys(f).forEach(function (k) { out[k] = f[k]; });
  var artik = {};
  (alanlar || ["sec", "osec", "kim", "risk", "notlar"]).forEach(function (a) {
    var eski = f[a], yeni = {};
    if (eski && typeof eski === "object") {
      Object.keys(eski).forEach(function (k) {
        var i = konum(k, n);
        if (i < 0) { (artik[a] = artik[a] || {})[k] = eski[k]; return; }
        var v = eski[k];
        if (SECIM_ALANLARI[a]) {
          v = (Array.isArray(v) ? v : v === undefined || v === null || v === "" ? [] : [v]).map(function (x) {
            var j = konum(x, n);
            return j >= 0 ? ak[j] : "";
          });
        }
        yeni[ak[i]] = v;
      });
    }
    out[a] = yeni;
  });
  if (Object.keys(artik).length) out.eskiKonum = Object.assign({}, f.eskiKonum && typeof f.eskiKonum === "object" ? f.eskiKonum : {}, artik);
  out.anahtar = SURUM;
  return out;
}

// Turns a tool's values keyed by position into values keyed by pupil, in place.
function anahtaraCevir(f, alanlar) {
  var yeni = ogrenciyeGore(f, alanlar);
  if (yeni === f) return f;
  Object.keys(yeni).forEach(function (k) { f[k] = yeni[k]; });
  return f;
}

// The stored answers of pupils who are no longer in the list: [{anahtar, ad}] with the name as
// the key shows it ("102", "Ayşe Kaya"); only answers a user entered count.
function listedeOlmayanlar(f, alanlar) {
  var v = ogrenciyeGore(f, alanlar), var_ = {};
  anahtarlar(ogrenciSatirlari(v.liste)).forEach(function (k) { var_[k] = true; });
  var out = [], gorulen = {};
  alanlar.forEach(function (a) {
    var m = v[a];
    if (!m || typeof m !== "object") return;
    Object.keys(m).forEach(function (k) {
      if (var_[k] || gorulen[k] || !ZVEK.yanitDoluMu(m[k])) return;
      gorulen[k] = true;
      var ad = v.adlar && typeof v.adlar === "object" && Object.prototype.hasOwnProperty.call(v.adlar, k) ? ZV.metin(v.adlar[k]) : "";
      out.push({ anahtar: k, ad: ad || k.replace(/^(no|ad):/, "").replace(/#\d+$/, "") });
    });
  });
  return out;
}

// The pupils of a record keyed by pupil: the parsed lines, their keys, and where each key stands.
function yanitlar(f) {
  var ogr = ogrenciSatirlari(f.liste), ak = anahtarlar(ogr), yer = Object.create(null);
  ak.forEach(function (k, i) { yer[k] = i; });
  return {
    ogrenciler: ogr, anahtarlar: ak,
    // The position of a stored pupil key in this list, or -1.
    konum: function (k) { var s = ZV.metin(k); return s in yer ? yer[s] : -1; },
    // The entry of map `a` for the pupil at position i.
    giris: function (a, i) { return konumda(f[a], ak[i]); }
  };
}

// Initials (or the full name) and the school number in parentheses.
function gorunenAd(o, basHarf) {
  var ad = basHarf ? ZVEK.basHarfler(o.ad) : o.ad;
  return o.no ? ad + " (" + o.no + ")" : ad;
}

function yaDa(v, yer) { var s = ZV.metin(v).trim(); return s || yer; }

// Whose program this is: the class guidance teacher's edition ("sinif") or the counsellor's.
function sinifSurumu() { return !!(ZV.paket && typeof ZV.paket.TUR === "function" && ZV.paket.TUR() === "sinif"); }

// The signature block of the class tools: the class guidance teacher and the counsellor. The
// profile is the user's own: in the counsellor's program it signs as "Rehber Öğretmen" and the
// class guidance teacher's name is the one typed (else a line for a hand signature); in the
// class guidance teacher's program it signs as "Sınıf Rehber Öğretmeni".
function imzalar(p, f) {
  var profil = yaDa((p || {}).ad, "");
  if (sinifSurumu()) {
    return { t: "sign", names: [yaDa(f.ogretmen, profil || ZV.bos.sekiz) + "\nSınıf Rehber Öğretmeni", ZV.bos.sekiz + "\nRehber Öğretmen"] };
  }
  return { t: "sign", names: [yaDa(f.ogretmen, ZV.bos.sekiz) + "\nSınıf Rehber Öğretmeni", (profil || ZV.bos.sekiz) + "\nRehber Öğretmen"] };
}

// On opening a tool in the counsellor's program: a class guidance teacher's name that is just
// the profile's name was put there by earlier versions, which filled the profile in; it goes, so
// the counsellor does not sign twice.
function imzaHazirla(f) {
  if (sinifSurumu()) return;
  var ad = yaDa(durum.P.ad, "");
  if (ad && yaDa(f.ogretmen, "") === ad) f.ogretmen = "";
}

function egitimYili(f) { return yaDa(f.egitim_yili, ZV.egitimYili()); }

ZVEK.ogrenciSatirlari = ogrenciSatirlari;
ZVEK.evetMi = evetMi;
ZVEK.basHarfMi = basHarfMi;
ZVEK.konum = konum;
ZVEK.konumda = konumda;
ZVEK.ogrenciAnahtarlari = anahtarlar;
ZVEK.ogrenciyeGore = ogrenciyeGore;
ZVEK.anahtaraCevir = anahtaraCevir;
ZVEK.listedeOlmayanlar = listedeOlmayanlar;
ZVEK.yanitlar = yanitlar;
ZVEK.gorunenAd = gorunenAd;
ZVEK.aracYaDa = yaDa;
ZVEK.aracImzalari = imzalar;
ZVEK.imzaHazirla = imzaHazirla;
ZVEK.sinifSurumu = sinifSurumu;
ZVEK.aracEgitimYili = egitimYili;
