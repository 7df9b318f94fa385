import { ZV, ZVEK } from "../kabuk/nesneler.js";

// The class risk map's areas (`RISK`) and its confidential one-page report (`riskBuild`). The
// map is stored as the tool's form record: `risk` maps a pupil's key (school number, else the
// line) to {area key: true or false}, `notlar` a pupil's key to the planned work; a map stored
// by list position is read by position. The class report file counts from it.

var RISK = [
  { k: "dev", l: "Devamsızlık" }, { k: "bas", l: "Akademik güçlük" }, { k: "uyum", l: "Uyum / davranış güçlüğü" },
  { k: "akm", l: "Akran zorbalığına maruz kalma" }, { k: "aku", l: "Akran zorbalığı uygulama" },
  { k: "aile", l: "Aile içi güçlük" }, { k: "eko", l: "Ekonomik güçlük" }, { k: "sag", l: "Süreğen sağlık sorunu" },
  { k: "izo", l: "Sosyal yalnızlık" }, { k: "terk", l: "Okulu bırakma riski" },
  { k: "tek", l: "Teknoloji / ekran bağımlılığı belirtisi" }, { k: "dig", l: "Diğer" }
];

// A mark counts only when it is true: a cleared box stays stored as false. f: the map's values
// (either shape); i: the pupil's position in its list.
function isaretli(f, i, k) {
  var satir = ZVEK.yanitlar(ZVEK.ogrenciyeGore(f || {}, ["risk", "notlar"])).giris("risk", i);
  return !!satir && typeof satir === "object" && satir[k] === true;
}

// Per pupil of the list, the keys of the areas marked; the class report file counts these.
function riskAlanlari(f) {
  var v = ZVEK.ogrenciyeGore(f || {}, ["risk", "notlar"]), y = ZVEK.yanitlar(v);
  return y.ogrenciler.map(function (o, i) {
    var satir = y.giris("risk", i);
    if (!satir || typeof satir !== "object") return [];
    var sira = RISK.map(function (r) { return r.k; });
    return Object.keys(satir).filter(function (k) { return satir[k] === true; })
      .sort(function (a, b) { return (sira.indexOf(a) + 1 || 99) - (sira.indexOf(b) + 1 || 99); });
  });
}

function riskBuild(p, f) {
  p = p || {};
  f = ZVEK.ogrenciyeGore(f || {}, ["risk", "notlar"]);
  var y = ZVEK.yanitlar(f), ogr = y.ogrenciler, bh = ZVEK.basHarfMi(f);
  var isaretli = function (f, i, k) { var s = y.giris("risk", i); return !!s && typeof s === "object" && s[k] === true; };
  var ad = function (i) { return ZVEK.gorunenAd(ogr[i], bh); };
  var sinif = ZV.metin(f.sinif).trim();
  var alanlar = ogr.map(function (o, i) { return RISK.filter(function (r) { return isaretli(f, i, r.k); }); });
  var out = ZV.resmiUst(p).concat([
    { t: "h1", x: ((sinif || ZV.bos.iki) + " SINIFI RİSK HARİTASI").toLocaleUpperCase("tr-TR") },
    { t: "kv", rows: [["Eğitim-Öğretim Yılı", ZVEK.aracEgitimYili(f)], ["Sınıf/Şube", sinif || ZV.bos.iki],
      ["Tarih", ZV.trDate(f.tarih)], ["Öğrenci sayısı", String(ogr.length)]] },
    { t: "h2", x: "RİSK ALANLARINA GÖRE DAĞILIM" },
    { t: "table", head: ["Risk alanı", "Öğrenci sayısı", "Öğrenciler"], gen: [30, 14, 56], rows: RISK.map(function (r) {
      var kimler = ogr.map(function (o, i) { return i; }).filter(function (i) { return isaretli(f, i, r.k); });
      return [r.l, String(kimler.length), kimler.map(ad).join(", ")];
    }) },
    { t: "h2", x: "ÖĞRENCİ BAZINDA" }
  ]);
  var isaretliler = ogr.map(function (o, i) { return i; }).filter(function (i) { return alanlar[i].length; })
    .sort(function (a, b) { return alanlar[b].length - alanlar[a].length || a - b; });
  if (isaretliler.length) {
    out.push({ t: "table", head: ["Öğrenci", "Alan sayısı", "Risk alanları", "Planlanan çalışma"], gen: [20, 10, 35, 35],
      rows: isaretliler.map(function (i) {
        return [ad(i), String(alanlar[i].length), alanlar[i].map(function (r) { return r.l; }).join(", "),
          ZV.metin(y.giris("notlar", i))];
      }) });
  } else {
    out.push({ t: "p", x: "İşaretlenen öğrenci yok." });
  }
  return out.concat([
    { t: "note", x: "GİZLİDİR. Bu harita gözleme dayalı bir ön belirlemedir, tanı değildir. Yalnızca okul rehberlik servisiyle paylaşılır; " +
      "öğrencilere ve velilere açıklanmaz. Birden çok alanda işaretlenen öğrenciler rehberlik servisiyle birlikte görüşülmelidir." },
    ZVEK.aracImzalari(p, f)
  ]);
}

ZVEK.RISK = RISK;
ZVEK.riskBuild = riskBuild;
ZVEK.riskIsaretli = isaretli;
ZVEK.riskAlanlari = riskAlanlari;

export { riskAlanlari };
