import { ZV, DEPO, CZGIce, ZVEK } from "../kabuk/nesneler.js";

// The class list store `zv_siniflar`: class key → {zaman, ogrenciler: [{no, ad}]}. A class is
// always replaced whole; a pending class ("?" and a file name) waits for the user to name it and
// is never offered in pickers. Keys read from files are data: they are written as own properties
// and never reach an object's prototype.

var ANAHTAR = "zv_siniflar";
var kendi = Object.prototype.hasOwnProperty;
// Made at the first comparison: building a Turkish collator loads locale data, which the first
// screen does not need.
var harmanlayici = null;
function harmanla(a, b) { return (harmanlayici = harmanlayici || new Intl.Collator("tr")).compare(a, b); }
var onbellek = { metin: null, deger: {} };

var metin = ZV.metin;

// The whole store, {} when missing or unreadable. Parsed again only when the stored text changed.
function siniflar() {
  var ham = null;
  try { ham = window.localStorage.getItem(ANAHTAR); } catch (e) { ham = null; }
  if (ham !== onbellek.metin) {
    onbellek.metin = ham;
    onbellek.deger = DEPO.okuNesne(ANAHTAR, {});
  }
  return onbellek.deger;
}

function ata(nesne, anahtar, deger) {
  Object.defineProperty(nesne, anahtar, { value: deger, enumerable: true, writable: true, configurable: true });
}

// A copy of the store that keeps every key as an own property (Object.assign would let a key
// "__proto__" replace the copy's prototype).
function kopya(depo) {
  var yeni = {};
  Object.keys(depo).forEach(function (k) { ata(yeni, k, depo[k]); });
  return yeni;
}

function bekleyenMi(k) { return metin(k).charAt(0) === "?"; }

// A grade and its section written the ways people write them when no separator is asked for:
// "9A", "11d", "9-A Sınıfı", "9 A sınıfı" (a class list never holds such a text, a form often does).
var SES = "[ıiIİ]";
var SINIF_SOZU = "[sS]" + SES + "[nN]" + SES + "[fF]" + SES + "?";
var YALIN = new RegExp("^(\\d{1,2})\\s*\\.?\\s*(?:" + SINIF_SOZU + "\\s*[-\\/ .]|[-\\/ .])?\\s*([A-Za-zÇĞİÖŞÜçğıöşü])" +
  "(?:\\s*(?:[şŞsS][uU][bB][eE](?:[sS]" + SES + ")?|" + SINIF_SOZU + "))?$");

function yalinSinif(s) {
  var m = s.length <= 30 ? YALIN.exec(s) : null;
  var n = m ? parseInt(m[1], 10) : 0;
  return n >= 1 && n <= 12 ? n + "-" + m[2].toLocaleUpperCase("tr-TR") : "";
}

// The one class key of a class text, wherever a class is typed, stored, compared or shown:
// "9A", "9a", "9/A", "9-a" are 9-A; "11. Sınıf D Şubesi" and "11-d" are 11-D.
// Every record of the log is compared through it, so the keys of texts already seen are kept.
var normlar = new Map();
function sinifNorm(text) {
  var s = metin(text).trim();
  if (!s) return "";
  var k = normlar.get(s);
  if (k === undefined) {
    k = CZGIce.sinifCoz(s) || yalinSinif(s) || s.toLocaleUpperCase("tr-TR").replace(/\s+/g, "");
    if (normlar.size >= 2000) normlar.clear();
    normlar.set(s, k);
  }
  return k;
}

// Class order: ANA, grades 1-8, HAZ, grades 9-12, then everything else; ties by Turkish collation.
function sira(k) {
  var m = /^(ANA|HAZ|\d+)-(.*)$/.exec(k);
  if (!m) return { r: 99, kalan: k };
  return { r: m[1] === "ANA" ? 0 : m[1] === "HAZ" ? 8.5 : Number(m[1]), kalan: m[2] };
}
function karsilastir(a, b) {
  var x = sira(a), y = sira(b);
  if (x.r !== y.r) return x.r - y.r;
  return x.r === 99 ? harmanla(a, b) : harmanla(x.kalan, y.kalan);
}

function anahtarlar() { return Object.keys(siniflar()).sort(karsilastir); }
function hazirAnahtarlar() { return anahtarlar().filter(function (k) { return !bekleyenMi(k); }); }

// A class that no class list holds, while class lists exist: shown as such wherever it appears,
// so a mistyped class is never counted apart unseen. Without any list nothing is "missing".
function listedeYok(sinif) {
  var k = sinifNorm(sinif);
  var hazir = hazirAnahtarlar();
  return !!k && hazir.length > 0 && !hazir.some(function (x) { return x === k || sinifNorm(x) === k; });
}

function liste(kayit) { return kayit && Array.isArray(kayit.ogrenciler) ? kayit.ogrenciler : []; }

// The pupils of a class, found by its key or by a stored key that normalises to the same class.
function ogrenciler(sinif) {
  var k = sinifNorm(sinif);
  if (!k) return [];
  var depo = siniflar();
  if (kendi.call(depo, k)) return liste(depo[k]);
  var bulunan = Object.keys(depo).filter(function (x) { return sinifNorm(x) === k; })[0];
  return bulunan === undefined ? [] : liste(depo[bulunan]);
}

// Writes the store, then the class suggestions follow it.
function yaz(depo) {
  DEPO.yaz(ANAHTAR, depo);
  ZVEK.sinifOnerileriniYenile();
}

// Writes every class of `gelen` (class text → [{no, ad}]) whole; gives the classes and pupils written.
function birlestir(gelen) {
  var depo = kopya(siniflar());
  var sonuc = { sinif: 0, ogrenci: 0 };
  Object.keys(gelen || {}).forEach(function (k) {
    var girdiler = Array.isArray(gelen[k]) ? gelen[k] : [];
    var ogr = girdiler.filter(function (e) { return e && (metin(e.no).trim() || metin(e.ad).trim()); })
      .map(function (e) { return { no: metin(e.no).trim(), ad: metin(e.ad).trim() }; });
    if (!ogr.length) return;
    ata(depo, bekleyenMi(k) ? k : (sinifNorm(k) || k), { zaman: Date.now(), ogrenciler: ogr });
    sonuc.sinif++;
    sonuc.ogrenci += ogr.length;
  });
  if (sonuc.sinif) yaz(depo);
  return sonuc;
}

// A pending class named by the user: its record moves to the class key with a new time.
function adlandir(bekleyen, ad) {
  var k = sinifNorm(ad);
  var depo = kopya(siniflar());
  if (!k || !kendi.call(depo, bekleyen)) return "";
  ata(depo, k, { zaman: Date.now(), ogrenciler: liste(depo[bekleyen]) });
  delete depo[bekleyen];
  yaz(depo);
  return k;
}

function sil(k) {
  var depo = kopya(siniflar());
  delete depo[k];
  yaz(depo);
}

function tumunuSil() { yaz({}); }

// The class in a file or sheet name ("9-A.xls", "9._S_n_f_A_B_L.xls", "Liste (10 B)"), or "".
function addanSinif(ad) {
  var s = metin(ad).replace(/\.[A-Za-z]{3,4}$/, "").replace(/_/g, " ");
  var k = CZGIce.sinifCoz(s);
  if (k) return k;
  var v = "[ıiIİ ]";
  var m = new RegExp("(\\d{1,2})\\s*\\.?\\s*S" + v + "n" + v + "f[ıiIİ]?\\s*[\\/-]?\\s*([A-ZÇĞİÖŞÜ])(?=\\s|$|[^A-Za-zÇĞİÖŞÜçğıöşüâîû])", "i").exec(s) ||
    /(?:^|[\s(])(\d{1,2})\s*[-\/ ]\s*([A-ZÇĞİÖŞÜ])(?=$|[\s)])/.exec(s);
  if (!m) return "";
  var n = parseInt(m[1], 10);
  return n >= 1 && n <= 12 ? n + "-" + m[2].toLocaleUpperCase("tr-TR") : "";
}

ZVEK.siniflar = siniflar;
ZVEK.ogrenciler = ogrenciler;
ZVEK.birlestir = birlestir;
ZVEK.sinifNorm = sinifNorm;
ZVEK.addanSinif = addanSinif;
ZVEK.sinifSirasi = karsilastir;
ZVEK.anahtarlar = anahtarlar;
ZVEK.hazirAnahtarlar = hazirAnahtarlar;
ZVEK.bekleyenMi = bekleyenMi;
ZVEK.listedeYok = listedeYok;
ZVEK.adlandir = adlandir;
ZVEK.sinifSil = sil;
ZVEK.tumunuSil = tumunuSil;

export { ogrenciler, birlestir, bekleyenMi, karsilastir as sinifSirasi, listedeYok, hazirAnahtarlar, sinifNorm };
