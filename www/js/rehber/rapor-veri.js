import { ZV, DEPO, KFN, KFN11 } from "../kabuk/nesneler.js";
import { durum } from "../kabuk/kabuk.js";
import * as kayitDefteri from "../sinif/kayit-defteri.js";
import * as riskHaritasi from "../sinif/risk-haritasi.js";
import * as sinifDeposu from "../sinif/sinif-deposu.js";

// The report record of one class and school year, as the `.kfnrapor` file carries it to the
// counsellor: counts of the guidance record log by work type and month, the risk map reduced to
// numbers, and the items of the year-end report. No pupil's name and no interview content.
// Reads storage and the clock, writes nothing.

var ISARET = " (kayıtlardan)";
var metin = ZV.metin;

function arttir(harita, k) {
  if (!KFN.has(harita, k)) Object.defineProperty(harita, k, { value: 0, enumerable: true, writable: true, configurable: true });
  harita[k]++;
}
function alt(harita, k) {
  if (!KFN.has(harita, k)) Object.defineProperty(harita, k, { value: {}, enumerable: true, writable: true, configurable: true });
  return harita[k];
}

// A list field is kept as text with one item a line; a synced record may hold an array.
function satirlar(v) { return ZV.lines(Array.isArray(v) ? v.map(metin).join("\n") : metin(v)); }
function isaretsiz(s) { return s.slice(-ISARET.length) === ISARET ? s.slice(0, -ISARET.length).trim() : s; }

function sayimlar(s, aralik) {
  var sayilar = {}, aylik = {};
  kayitDefteri.kayitlar().forEach(function (k) {
    var t = metin(k.t);
    if (t < aralik.bas || t > aralik.son || KFN.sinifNorm(k.s) !== s) return;
    var id = metin(k.id);
    arttir(sayilar, id);
    var ay = KFN.ayAdi(t);
    if (ay) arttir(alt(aylik, ay), id);
  });
  return { sayilar: sayilar, aylik: aylik };
}

function riskOzeti(s) {
  var r = DEPO.okuNesne("zv_f_kfn_risk", null);
  if (!r || KFN.sinifNorm(r.sinif) !== s) return null;
  // The marks of each pupil of the map's list, whether the map keeps them by pupil or, as older
  // maps did, by position.
  var isaretler = riskHaritasi.riskAlanlari(r);
  var ozet = { ogrenci: isaretler.length, riskli: 0, alanlar: {}, tarih: metin(r.tarih) };
  isaretler.forEach(function (isaretli) {
    isaretli.forEach(function (kod) { arttir(ozet.alanlar, kod); });
    if (isaretli.length) ozet.riskli++;
  });
  return ozet;
}

function yilSonu(s) {
  var y = DEPO.okuNesne("zv_f_ev_rehber_yilsonu", null);
  if (!y || KFN.sinifNorm(y.sinif) !== s) return null;
  return {
    kayit: y,
    ozet: {
      yapilan: satirlar(y.yapilan).map(isaretsiz).filter(Boolean),
      veli: satirlar(y.veli).map(isaretsiz).filter(Boolean),
      sorun: typeof y.sorun === "string" ? y.sorun : metin(y.sorun),
      oneri: satirlar(y.oneri)
    }
  };
}

function pozitif(v) { var n = Number(v); return isFinite(n) && n > 0 ? n : 0; }

// The record for a class as typed and a school-year text; null when the class is empty (records
// without a class belong to no class).
function raporVeri(sinif, egitimYili) {
  var s = KFN.sinifNorm(sinif);
  if (!s) return null;
  var say = sayimlar(s, KFN.yilAraligi(egitimYili));
  var risk = riskOzeti(s);
  var ys = yilSonu(s);
  var mevcut = sinifDeposu.ogrenciler(s).length || (ys && pozitif(ys.kayit.mevcut)) || (risk && risk.ogrenci) || 0;
  var P = durum.P || {};
  return {
    tur: "kfnrapor",
    v: 1,
    uygulama: KFN.uygulama(),
    okul: metin(P.okul).trim(),
    ogretmen: metin(P.ad).trim(),
    sinif: s,
    egitim_yili: KFN.yilVeya(egitimYili),
    olusturma: new Date().toISOString(),
    mevcut: mevcut,
    sayilar: say.sayilar,
    aylik: say.aylik,
    risk: risk,
    yilsonu: ys ? ys.ozet : null
  };
}

function dosyaAdi(r) {
  return "rehberlik-raporu-" + KFN.dosyaAdi(r.sinif) + "-" + KFN.dosyaAdi(r.egitim_yili) + ".kfnrapor";
}

KFN11.raporVeri = raporVeri;
KFN.raporDosyaAdi = dosyaAdi;
