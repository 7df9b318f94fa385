import { ZV, DEPO, KFN, KFN11 } from "../kabuk/nesneler.js";
import * as kayitDefteri from "../sinif/kayit-defteri.js";

// The school summary's store `kfn_icmal_v1`: school year + "|" + class → the report record as the
// file held it, the newer file of a class and year replacing the older. Files come from other
// computers, so a file is checked before it is kept, and every count is read from a kept record
// as a finite number or 0, every map as an object or nothing.

var ANAHTAR = "kfn_icmal_v1";
var DEGIL = "rapor dosyası değil";
var metin = ZV.metin;
var has = KFN.has;

function ata(o, k, v) { Object.defineProperty(o, k, { value: v, enumerable: true, writable: true, configurable: true }); }
function ekle(o, k, n) { ata(o, k, (has(o, k) ? o[k] : 0) + n); }

function depo() { return DEPO.okuNesne(ANAHTAR, {}); }
function anahtar(r) { return r.egitim_yili + "|" + r.sinif; }
// Files kept before class texts were made one key may still hold "9a" beside "9-A": a record
// is found by its year and its class key, whatever spelling its file had.
function ayniSinif(a, b) {
  return KFN.nesne(a) && KFN.nesne(b) && metin(a.egitim_yili) === metin(b.egitim_yili) &&
    KFN.sinifNorm(a.sinif) === KFN.sinifNorm(b.sinif);
}

// A count as a person reads it in a refusal: a text in quotes, a number as it stands.
function goster(v) {
  if (typeof v === "string") { var h = Array.from(v); return "\"" + (h.length > 20 ? h.slice(0, 19).join("") + "…" : v) + "\""; }
  return typeof v === "number" ? String(v) : "";
}
function tamSayiMi(v) { return typeof v === "number" && Number.isInteger(v) && v >= 0; }
function sayiRet(ne, v) {
  return (ne + " " + goster(v)).trim() + " kabul edilmedi; sayılar 0 ya da daha büyük tam sayı olmalı";
}
function isAdi(id) {
  var is = KFN.ISLER.filter(function (i) { return i.id === id; })[0];
  var ad = is ? is.ad : kayitDefteri.kayitEtiketi(id) || id;
  return "\"" + ad + "\"";
}
function alanAdi(kod) {
  var a = KFN.RISK_ALANLARI.filter(function (x) { return x.kod === kod; })[0];
  return "\"" + (a ? a.ad : kod) + "\"";
}
// The first count of a map that is not a whole number from 0 up, as a reason; "" when all are.
function haritaHatasi(o, ad, onEk) {
  var k = Object.keys(o).filter(function (x) { return !tamSayiMi(o[x]); })[0];
  return k === undefined ? "" : sayiRet((onEk || "") + ad(k) + " sayısı", o[k]);
}
function bos(v) { return v === undefined || v === null; }

// Why a report's counts cannot be taken, in the counsellor's words; "" when they can. Every count
// is a whole number from 0 up; a section left out counts nothing.
function sayiHatasi(r) {
  if (!bos(r.mevcut) && !tamSayiMi(r.mevcut)) return sayiRet("sınıf mevcudu", r.mevcut);
  if (!bos(r.sayilar)) {
    if (!KFN.nesne(r.sayilar)) return "çalışma sayıları okunamadı";
    var h = haritaHatasi(r.sayilar, isAdi);
    if (h) return h;
  }
  if (!bos(r.aylik)) {
    if (!KFN.nesne(r.aylik)) return "aylara göre sayılar okunamadı";
    var aylar = Object.keys(r.aylik);
    for (var i = 0; i < aylar.length; i++) {
      var ay = aylar[i];
      if (KFN.AYLAR.indexOf(ay) < 0) return "ay adı " + goster(ay) + " tanınmadı";
      if (!KFN.nesne(r.aylik[ay])) return ay + " ayının sayıları okunamadı";
      h = haritaHatasi(r.aylik[ay], isAdi, ay + " ayındaki ");
      if (h) return h;
    }
  }
  if (!bos(r.risk)) {
    if (!KFN.nesne(r.risk)) return "risk haritası bölümü okunamadı";
    if (!bos(r.risk.ogrenci) && !tamSayiMi(r.risk.ogrenci)) return sayiRet("risk haritasındaki öğrenci sayısı", r.risk.ogrenci);
    if (!bos(r.risk.riskli) && !tamSayiMi(r.risk.riskli)) return sayiRet("risk haritasındaki riskli öğrenci sayısı", r.risk.riskli);
    if (!bos(r.risk.alanlar)) {
      if (!KFN.nesne(r.risk.alanlar)) return "risk alanlarının sayıları okunamadı";
      h = haritaHatasi(r.risk.alanlar, alanAdi, "risk alanı ");
      if (h) return h;
    }
  }
  return "";
}

// The text of a dropped file as a report record, or an Error with the reason in the counsellor's
// words. The class is kept as its one key (9a, 9/A → 9-A); a name that is no class is refused.
function dosyaCoz(metinIcerik) {
  var r;
  try { r = JSON.parse(metinIcerik); } catch (e) { throw new Error("dosya okunamadı (bozuk ya da yarım kalmış)"); }
  if (!KFN.nesne(r) || r.tur !== "kfnrapor" || typeof r.sinif !== "string" || !r.sinif.trim() ||
    (r.egitim_yili !== undefined && typeof r.egitim_yili !== "string")) throw new Error(DEGIL);
  var sinif = KFN.sinifNorm(r.sinif);
  if (!/^[0-9A-Za-zÇĞİÖŞÜçğıöşü]/.test(sinif)) throw new Error("sınıf adı " + goster(r.sinif.trim()) + " bir sınıf adı değil");
  var hata = sayiHatasi(r);
  if (hata) throw new Error(hata);
  r.sinif = sinif;
  if (r.egitim_yili === undefined) r.egitim_yili = "";
  return r;
}

// Lays a record over the store `d`: "yeni" (a new class and year), "guncel" (it replaced the
// entry) or "eski" (the stored entry was made later; nothing changes).
function uzerine(d, r) {
  var onceki = Object.keys(d).filter(function (k) { return ayniSinif(d[k], r); });
  if (has(d, anahtar(r)) && onceki.indexOf(anahtar(r)) < 0) onceki.push(anahtar(r));
  if (onceki.some(function (k) { return metin(d[k] && d[k].olusturma) > metin(r.olusturma); })) return "eski";
  onceki.forEach(function (k) { delete d[k]; });
  ata(d, anahtar(r), r);
  return onceki.length ? "guncel" : "yeni";
}

// Keeps several records with one write of the store; gives each one's result. A store that
// cannot be written throws, and nothing is kept.
function hepsiniEkle(L) {
  var d = depo();
  var sonuc = L.map(function (r) { return uzerine(d, r); });
  if (sonuc.some(function (s) { return s !== "eski"; }) && !DEPO.yaz(ANAHTAR, d)) {
    throw new Error("Raporlar kaydedilemedi: tarayıcının deposu dolu olabilir.");
  }
  return sonuc;
}

function icEkle(r) { return hepsiniEkle([r])[0]; }

function icSil(r) {
  var d = depo();
  Object.keys(d).forEach(function (k) { if (ayniSinif(d[k], r)) delete d[k]; });
  delete d[anahtar(r)];
  DEPO.yaz(ANAHTAR, d);
}

// The kept records of a school year (an empty year: the current one), in class order, one per
// class: of two spellings of one class kept earlier, the later file.
function icRaporlar(ey) {
  var yil = KFN.yilVeya(ey), d = depo(), secilen = new Map();
  Object.keys(d).forEach(function (k) {
    var r = d[k];
    if (!KFN.nesne(r) || r.egitim_yili !== yil) return;
    var s = KFN.sinifNorm(r.sinif), once = secilen.get(s);
    if (!once || metin(r.olusturma) > metin(once.olusturma)) secilen.set(s, r);
  });
  return Array.from(secilen.values())
    .sort(function (a, b) { return KFN.sinifSirasi(KFN.sinifNorm(a.sinif), KFN.sinifNorm(b.sinif)); });
}

// A record kept before counts were checked may hold a -5 or a "3": such a count reads as 0, so
// no total is lowered or turned into text (the list on screen names the record).
function sayimlar(o) {
  var temiz = {};
  Object.keys(KFN.nesne(o) || {}).forEach(function (k) { ata(temiz, k, tamSayiMi(o[k]) ? o[k] : 0); });
  return temiz;
}
function adet(v) { return tamSayiMi(v) ? v : 0; }

// A kept record as every reader takes it: texts as texts, counts as numbers, maps as objects.
function oku(r) {
  var aylik = {}, ay = KFN.nesne(r.aylik) || {};
  Object.keys(ay).forEach(function (m) { if (KFN.nesne(ay[m])) ata(aylik, m, sayimlar(ay[m])); });
  var risk = KFN.nesne(r.risk);
  var ys = KFN.nesne(r.yilsonu);
  var oneri = ys && Array.isArray(ys.oneri) ? ys.oneri : [];
  return {
    sinif: KFN.sinifNorm(r.sinif), egitim_yili: metin(r.egitim_yili),
    ogretmen: typeof r.ogretmen === "string" ? r.ogretmen.trim() : "",
    olusturma: typeof r.olusturma === "string" ? r.olusturma : "",
    mevcut: adet(r.mevcut), sayilar: sayimlar(r.sayilar), aylik: aylik,
    risk: risk ? { ogrenci: adet(risk.ogrenci), riskli: adet(risk.riskli), alanlar: sayimlar(risk.alanlar) } : null,
    oneri: oneri.filter(function (s) { return typeof s === "string" && s.trim(); }).map(function (s) { return s.trim(); })
  };
}

// The totals of a list of records.
function topla(L) {
  var T = { mevcut: 0, sayilar: {}, aylik: {}, risk: { sinif: 0, ogrenci: 0, riskli: 0, alanlar: {} } };
  (L || []).forEach(function (ham) {
    var r = oku(ham);
    T.mevcut += r.mevcut;
    Object.keys(r.sayilar).forEach(function (id) { ekle(T.sayilar, id, r.sayilar[id]); });
    Object.keys(r.aylik).forEach(function (m) {
      Object.keys(r.aylik[m]).forEach(function (id) { ekle(T.aylik, m, r.aylik[m][id]); });
    });
    if (!r.risk) return;
    T.risk.sinif++;
    T.risk.ogrenci += r.risk.ogrenci;
    T.risk.riskli += r.risk.riskli;
    Object.keys(r.risk.alanlar).forEach(function (kod) { ekle(T.risk.alanlar, kod, r.risk.alanlar[kod]); });
  });
  return T;
}

// The ready classes no merged record speaks for, in class order.
function eksikSiniflar(L) {
  var gelen = (L || []).map(function (r) { return KFN.sinifNorm(r.sinif); });
  return KFN.hazirSiniflar().filter(function (k) { return gelen.indexOf(KFN.sinifNorm(k)) < 0; });
}

// The classes of merged records that no class list holds (only while class lists exist).
function listedeOlmayanlar(L) {
  var hazir = KFN.hazirSiniflar().map(KFN.sinifNorm);
  if (!hazir.length) return [];
  return (L || []).map(function (r) { return KFN.sinifNorm(r.sinif); }).filter(function (k) { return hazir.indexOf(k) < 0; });
}

// The local calendar date of a file's creation instant, as DD.MM.YYYY; "—" when there is none.
function dosyaTarihi(olusturma) {
  var s = metin(olusturma), d = new Date(s);
  if (/^\d{4}-\d{2}-\d{2}T/.test(s) && !isNaN(d.getTime())) {
    return ZV.trDate(d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-" + String(d.getDate()).padStart(2, "0"));
  }
  return /^\d{4}-\d{2}-\d{2}$/.test(s) ? ZV.trDate(s) : "—";
}

KFN11.icEkle = icEkle;
KFN.icHepsiniEkle = hepsiniEkle;
KFN11.icSil = icSil;
KFN11.icRaporlar = icRaporlar;
KFN11.topla = topla;
KFN.icDosyaCoz = dosyaCoz;
KFN.icOku = oku;
KFN.eksikSiniflar = eksikSiniflar;
KFN.listedeOlmayanlar = listedeOlmayanlar;
KFN.icSayiHatasi = sayiHatasi;
KFN.dosyaTarihi = dosyaTarihi;
