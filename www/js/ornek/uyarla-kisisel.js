// The profile put into an adaptation: fields matched by their labels, the old values replaced in
// the whole text as whole words, school-year spans brought to this year, signature lines given the
// profile's people. Student and parent fields keep what the example had.

import { ZV } from "../kabuk/nesneler.js";

var BOS_AD = "……………………";
function kucuk(s) { return String(s).toLocaleLowerCase("tr-TR"); }
function metin(s) { return s === null || s === undefined ? "" : String(s); }

export function bugun() { return ZV.trDate(ZV.todayIso()); }

// [test on the lower-cased label, kind, profile value (null: left as it is)]; the first match decides.
function kurallar(p) {
  return [
    [function (l) { return /müdür\s*yard/.test(l); }, "Müdür Yardımcısı", null],
    [function (l) { return /müdür/.test(l); }, "Okul Müdürü", p.mudur],
    [function (l) { return /öğrenci|veli/.test(l); }, "", null],
    [function (l) { return /okul|kurum/.test(l); }, "Okul", p.okul],
    [function (l) { return /eğitim-öğretim yılı|öğretim yılı/.test(l) || l === "yıl"; }, "Eğitim-öğretim yılı", ZV.egitimYili()],
    [function (l) { return /dönem/.test(l); }, "Dönem", ZV.donem()],
    [function (l) { return /tarih/.test(l); }, "Tarih", bugun()],
    [function (l) { return l === "il" || l === "ili" || /^il adı/.test(l); }, "İl", p.il],
    [function (l) { return /ilçe/.test(l); }, "İlçe", p.ilce],
    [function (l) {
      return /branş/.test(l) || l === "ders" || l === "dersi" || /^ders adı/.test(l) || l === "alan" || l === "alanı";
    }, "Branş", p.brans],
    [function (l) { return /sınıf|şube/.test(l); }, "Sınıf", p.sinif],
    [function (l) { return /öğretmen|hazırlayan|düzenleyen|danışman|sorumlu|adı soyadı|ad soyad|ad-soyad/.test(l); }, "Ad Soyad", p.ad]
  ];
}

var ROLLER = ["zümre başkanı", "kurul başkanı", "komisyon başkanı", "başkan yardımcısı", "başkanı", "başkan", "üyesi", "üye",
  "rehber öğretmeni", "rehber öğretmen", "sekreter", "veli temsilcisi", "öğrenci temsilcisi", "raportör"];

function rolBul(l) {
  return ROLLER.find(function (r) { return l.indexOf(r) >= 0; }) || "";
}

function duzKalip(s) { return s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"); }

// `eski` as a whole word (no letter or digit on either side), made once per value and used for
// every text of the adaptation.
function butunKelime(eski, bayrak) {
  return new RegExp("(?<![\\p{L}\\p{N}])" + duzKalip(eski) + "(?![\\p{L}\\p{N}])", "gu" + bayrak);
}

var YIL_ARALIGI = /(?<!\d)20\d{2}\s*[-–\/]\s*20\d{2}(?!\d)/g;

function imzaSatiri(x, p, katilimci) {
  var l = kucuk(x);
  if (/müdür\s*yard/.test(l)) return BOS_AD + " – Müdür Yardımcısı";
  if (/müdür/.test(l)) return (p.mudur || BOS_AD) + " – Okul Müdürü";
  if (/rehber öğretmen/.test(l) && /sınıf/.test(l) && p.ad) return p.ad + " – Sınıf Rehber Öğretmeni";
  if (/zümre başkan/.test(l) && p.zumre_baskani) return p.zumre_baskani + " – Zümre Başkanı";
  var rol = rolBul(l);
  if (/öğretmen/.test(l) && !rol) return (katilimci() || BOS_AD) + " – " + (p.brans ? p.brans + " Öğretmeni" : "Öğretmen");
  if (rol) return BOS_AD + " – " + ZV.U(rol.charAt(0)) + rol.slice(1);
  var k = String(x).trim().split(/\s+/);
  return BOS_AD + " – " + (k.length > 2 ? k.slice(2).join(" ") : k[k.length - 1] || "Üye");
}

// Rewrites the adaptation `a` in place with the profile (the stored profile when none is given);
// gives the kinds that changed, each once.
export function kisisel(a, profil) {
  var p = ZV.profilDuzelt(profil);
  var sonuc = [], ciftler = [];
  function ekle(tur) { if (tur && sonuc.indexOf(tur) < 0) sonuc.push(tur); }
  var K = kurallar(p);
  (a.alanlar || []).forEach(function (f) {
    var l = kucuk(metin(f.l)).trim();
    var kural = K.find(function (k) { return k[0](l); });
    if (!kural || kural[2] === null) return;
    var yeni = metin(kural[2]).trim(), eski = metin(f.v);
    if (!yeni || yeni === eski) return;
    f.v = yeni;
    ekle(kural[1]);
    if (eski.replace(/[.…_\s]/g, "").length >= 3) ciftler.push([eski.trim(), yeni]);
  });
  var yil = ZV.egitimYili(), yilDegisti = false;
  var degisimler = [];
  ciftler.forEach(function (c) {
    degisimler.push([butunKelime(ZV.U(c[0]), ""), ZV.U(c[1])], [butunKelime(c[0], "i"), c[1]]);
  });
  function duzelt(s) {
    var t = metin(s).replace(YIL_ARALIGI, function (m) { if (m !== yil) yilDegisti = true; return yil; });
    degisimler.forEach(function (d) { t = t.replace(d[0], function () { return d[1]; }); });
    return t;
  }
  a.baslik = duzelt(a.baslik);
  (a.maddeler || []).forEach(function (m) { m.x = duzelt(m.x); m.karar = duzelt(m.karar); });
  ((a.tablo && a.tablo.rows) || []).forEach(function (r) { r.h = duzelt(r.h); });
  (a.alanlar || []).forEach(function (f) { f.v = duzelt(f.v); });
  var katilimcilar = [p.ad].concat(p.zumre).filter(Boolean), sira = 0;
  function katilimci() { return katilimcilar[sira++] || ""; }
  (a.imza || []).forEach(function (s) {
    var yeni = imzaSatiri(metin(s.x), p, katilimci);
    if (yeni !== s.x) { s.x = yeni; ekle("İmzalar"); }
  });
  if (yilDegisti && sonuc.indexOf("Eğitim-öğretim yılı") < 0) ekle("Yıl");
  return sonuc;
}
