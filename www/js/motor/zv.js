import { ZV } from "../kabuk/nesneler.js";
import { MEB } from "../yillik/meb.js";
import { katalog } from "../kabuk/katalog.js";
import { kancalar } from "../kabuk/index.js";

// Document engine core: the template catalogue, the date, case and heading rules every builder
// shares, default form values, catalogue search and the builder kit. Builders return block lists;
// the preview and the Word writer (blok.js, docx.js) render them.

// Blanks a printed form leaves for handwriting, by length in ellipsis characters: two for a short
// value, five for a place or school, eight for a name to sign, fourteen and twenty for a line.
var BOS = {
  iki: "……", bes: "……………", sekiz: "……………………",
  ondort: "……………………………………", yirmi: "……………………………………………………", tarih: "…/…/20…"
};
var YER = BOS.bes;
var AD_YERI = BOS.sekiz;
var BOS_TARIH = BOS.tarih;
var GUNLER = ["Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"];

// Public holidays the work-day rule skips. Half-day eves are school days and are not listed.
var TATIL = [
  "2026-08-30", "2026-10-29", "2027-01-01", "2027-03-09", "2027-03-10", "2027-03-11",
  "2027-04-23", "2027-05-01", "2027-05-17", "2027-05-18", "2027-05-19", "2027-07-15",
  "2027-08-30", "2027-10-29"
];

function metin(x) { return x === undefined || x === null ? "" : String(x); }
function iki(n) { return (n < 10 ? "0" : "") + n; }

// A local calendar date; toISOString() would give the UTC date, which in Turkey is
// yesterday until 03:00.
function isoYap(d) { return d.getFullYear() + "-" + iki(d.getMonth() + 1) + "-" + iki(d.getDate()); }
function todayIso() { return isoYap(new Date()); }

function isoOku(iso) {
  var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(metin(iso).trim());
  return m ? new Date(+m[1], +m[2] - 1, +m[3]) : null;
}

function tarihAl(d) {
  if (d === undefined || d === null || d === "") return new Date();
  if (d instanceof Date) return d;
  return isoOku(d) || new Date(d);
}

function egitimYili(d) {
  var t = tarihAl(d), y = t.getFullYear();
  return t.getMonth() + 1 >= 9 ? y + "-" + (y + 1) : (y - 1) + "-" + y;
}

function donem(d) {
  var ay = tarihAl(d).getMonth() + 1;
  return ay >= 9 || ay === 1 ? "1. Dönem" : "2. Dönem";
}

function trDate(iso) {
  var s = metin(iso);
  if (!s) return BOS_TARIH;
  var parcalar = s.split("-");
  return parcalar.length === 3 ? parcalar[2] + "." + parcalar[1] + "." + parcalar[0] : s;
}

function trDateGun(iso) {
  if (!metin(iso)) return BOS_TARIH;
  var t = isoOku(iso);
  return trDate(iso) + (t ? " " + GUNLER[t.getDay()] : "");
}

function isGunu(iso) {
  var t = isoOku(iso);
  if (!t) return iso;
  while (t.getDay() === 0 || t.getDay() === 6 || TATIL.indexOf(isoYap(t)) >= 0) {
    t.setDate(t.getDate() + 1);
  }
  return isoYap(t);
}

function isGunuBugun() { return isGunu(todayIso()); }

function U(s) { return metin(s).toLocaleUpperCase("tr-TR"); }
function kucuk(s) { return metin(s).toLocaleLowerCase("tr-TR"); }

function titleTR(x) {
  return kucuk(x).split(/\s+/).filter(Boolean).map(function (kelime, i) {
    if (i > 0 && (kelime === "ve" || kelime === "ile")) return kelime;
    return U(kelime.charAt(0)) + kelime.slice(1);
  }).join(" ");
}

function SU(n) {
  var s = metin(n);
  if (s.indexOf("…") >= 0 || s.indexOf("...") >= 0 || s.indexOf("\n") >= 0) return s;
  var kelimeler = s.trim().split(/\s+/);
  if (kelimeler.length < 2) return s;
  kelimeler[kelimeler.length - 1] = U(kelimeler[kelimeler.length - 1]);
  return kelimeler.join(" ");
}

// The school's name without the "Müdürlüğü" (or "Müdürlüğüne") a user may type after it, so that
// a heading or an addressee that adds its own never doubles it.
function okulKoku(okul) {
  var s = metin(okul).trim(), k = kucuk(s);
  var ek = ["müdürlüğüne", "müdürlüğü"].filter(function (e) { return k.slice(-e.length) === e; })[0];
  return ek ? s.slice(0, -ek.length).trim() : s;
}

// Every word of a name gets a capital initial, except an acronym (TOBB, MEB, TED), which keeps
// its capitals: a word in capitals within a name otherwise typed in lower case, or a known school
// sponsor's acronym when the whole name is typed in capitals.
var KISALTMALAR = ["TOBB", "MEB", "TED", "TEV", "TÜBİTAK", "TOKİ", "PTT", "THY", "TSK", "İMKB", "TMMOB", "TÜRGEV", "TÜGVA"];
function buyukMu(k) { return k.length > 1 && k === U(k) && k !== kucuk(k); }
function okulBasligi(x) {
  var kelimeler = metin(x).trim().split(/\s+/).filter(Boolean);
  var hepsiBuyuk = kelimeler.every(buyukMu);
  return kelimeler.map(function (kelime, i) {
    var yalin = kelime.replace(/[^\p{L}]/gu, "");
    if (buyukMu(kelime) && (!hepsiBuyuk || KISALTMALAR.indexOf(yalin) >= 0)) return kelime;
    var k = kucuk(kelime);
    if (i > 0 && (k === "ve" || k === "ile")) return k;
    return U(k.charAt(0)) + k.slice(1);
  }).join(" ");
}

function resmiUst(p) {
  p = p || {};
  var ilce = metin(p.ilce).trim(), il = metin(p.il).trim(), okul = metin(p.okul).trim();
  var makam;
  if (ilce && kucuk(ilce) !== "merkez") makam = U(ilce) + " KAYMAKAMLIĞI";
  else if (il) makam = U(il) + " VALİLİĞİ";
  else makam = YER + " KAYMAKAMLIĞI";
  okul = okulKoku(okul);
  var okulSatiri = okul ? okulBasligi(okul) + " Müdürlüğü" : YER + " Okulu Müdürlüğü";
  return [{ t: "center", x: "T.C." }, { t: "center", x: makam }, { t: "center", x: okulSatiri }];
}

function baslikBlok(p, baslik) { return resmiUst(p).concat([{ t: "h1", x: metin(baslik) }]); }

// Folding for search: Turkish lower case, then dotted and dotless i alike and the letters
// with marks on their base letter, so "ogretmen" finds "Öğretmen".
var KATLA = { "ı": "i", "\u0307": "i", "ğ": "g", "ü": "u", "ş": "s", "ö": "o", "ç": "c" };
function norm(s) {
  return kucuk(s).replace(/[ı\u0307ğüşöç]/g, function (h) { return KATLA[h]; });
}

function lines(s) {
  return metin(s).split("\n").map(function (x) { return x.trim(); }).filter(Boolean);
}

function get(id) {
  for (var i = 0; i < ZV.T.length; i++) if (ZV.T[i] && ZV.T[i].id === id) return ZV.T[i];
  return undefined;
}

function secenekli(alan) { return alan && alan.type === "select" && alan.opts && alan.opts.length; }

// The engine's defaults, then whatever the modules add through the "varsayilanlar" hook.
function defaults(t) {
  var f = { tarih: isGunuBugun(), egitim_yili: egitimYili() };
  ((t && t.alan) || []).forEach(function (a) {
    if (!secenekli(a) || f[a.k]) return;
    f[a.k] = a.k === "donem" ? donem() : a.opts[0];
  });
  return kancalar.suz("varsayilanlar", f, t);
}

function build(id, p, f) {
  var t = get(id);
  if (!t) throw new Error("Şablon bulunamadı: " + id);
  return t.build(p || {}, f || ZV.defaults(t));
}

function aramaMetni(t) {
  var secenekler = (t.alan || []).filter(secenekli).map(function (a) { return a.opts.join(" "); });
  return norm([t.baslik, t.kat].concat(secenekler).join(" "));
}

function search(q) {
  var kelimeler = norm(q).trim().split(/\s+/).filter(Boolean);
  if (!kelimeler.length) return ZV.T.slice();
  return ZV.T.filter(function (t) {
    if (!t) return false;
    var hedef = aramaMetni(t);
    return kelimeler.every(function (k) { return hedef.indexOf(k) >= 0; });
  });
}

// A multi-line field whose label asks for one entry per line is edited row by row.
var SATIR_IPUCU = ["her satır", "satıra bir", "alt alta", "satır başına"];
function satirliMi(alan) {
  if (!alan || (alan.type !== "area" && alan.type !== "textarea")) return false;
  var etiket = kucuk(alan.l);
  return SATIR_IPUCU.some(function (ipucu) { return etiket.indexOf(ipucu) >= 0; });
}
function listeKurali(sablonlar) {
  (sablonlar || ZV.T).forEach(function (t) {
    ((t && t.alan) || []).forEach(function (a) {
      if (!satirliMi(a)) return;
      a.type = "list";
      a.add = "+ Satır ekle";
    });
  });
}

// Builder kit.
function bilgi(rows) { return { t: "kv", rows: rows || [] }; }

function meta(p, f, extra) {
  f = f || {};
  var rows = [["Eğitim-Öğretim Yılı", metin(f.egitim_yili) || egitimYili()], ["Tarih", trDate(f.tarih)]];
  if (metin(f.saat).trim()) rows.push(["Saat", metin(f.saat)]);
  if (metin(f.yer).trim()) rows.push(["Yer", metin(f.yer)]);
  return bilgi(rows.concat(extra || []));
}

function mudurOnay(p, f) {
  return {
    t: "onay", x: "UYGUNDUR", tarih: trDate((f || {}).tarih),
    ad: metin((p || {}).mudur).trim() || AD_YERI, unvan: "Okul Müdürü"
  };
}

// The head teacher's name as every signature block writes it: the surname in capitals, as the
// approval block (blok.js, docx.js) writes it.
function mudurAdi(p) {
  var ad = metin((p || {}).mudur).trim();
  return ad ? SU(ad) : AD_YERI;
}

function imza(names) {
  var adlar = (names || []).filter(function (n) { return metin(n).trim(); });
  return { t: "sign", names: adlar.length ? adlar : [AD_YERI] };
}

function tablo(head, n, rows) {
  var satirlar = (rows || []).slice();
  while (satirlar.length < n) satirlar.push(head.map(function () { return ""; }));
  return { t: "table", head: head, rows: satirlar };
}

function uyeler(p, f) {
  p = p || {};
  var liste = lines((f || {}).katilimcilar);
  if (!liste.length) liste = (Array.isArray(p.zumre) ? p.zumre : []).map(metin);
  var ad = metin(p.ad).trim();
  if (ad && liste.indexOf(ad) < 0) liste.unshift(ad);
  return liste;
}

function durumEt(s) {
  var d = norm(s);
  if (d.indexOf("dogrulanmadi") >= 0) return "doğrulanmadı";
  if (d.indexOf("cikarim") >= 0) return "uygulama örneği";
  if (d.indexOf("dogrulandi") >= 0) return "resmî kaynak";
  return "";
}

ZV.metin = metin;
ZV.bos = BOS;
ZV.get = get;
ZV.build = build;
ZV.defaults = defaults;
ZV.search = search;
ZV.norm = norm;
ZV.resmiUst = resmiUst;
ZV.okulKoku = okulKoku;
ZV.baslikBlok = baslikBlok;
ZV.titleTR = titleTR;
ZV.SU = SU;
ZV.okulBasligi = okulBasligi;
ZV.U = U;
ZV.egitimYili = egitimYili;
ZV.donem = donem;
ZV.trDate = trDate;
ZV.trDateGun = trDateGun;
ZV.todayIso = todayIso;
ZV.isGunu = isGunu;
ZV.isGunuBugun = isGunuBugun;
ZV.listeKurali = listeKurali;
ZV.kit = {
  lines: lines, bilgi: bilgi, meta: meta, mudurOnay: mudurOnay, mudurAdi: mudurAdi, imza: imza,
  tablo: tablo, uyeler: uyeler, durumEt: durumEt, baslikBlok: baslikBlok
};
ZV.lines = lines;
ZV.BELIRLI = (MEB && MEB.belirli_aylik) || [];
