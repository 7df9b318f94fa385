import { CZGIce, ZVEK } from "../kabuk/nesneler.js";
import { tabloOkuyucu, metneCevir } from "../kabuk/tablo-okuyucu.js";

// Reading one chosen or dropped file into classes: `dosyaOku(file)` gives a promise of a map
// class key (or pending key "?name") → [{no, ad}], or fails with a Turkish message. The
// page's spreadsheet reader is loaded only when the first spreadsheet or text table comes.

var BOZUK_JSON = "JSON dosyası okunamadı: dosya bozuk ya da eksik.";
var BOZUK_TABLO = "Tablo okunamadı: dosya bozuk ya da bu biçim desteklenmiyor.";

function hata(metin) { return new Error(metin); }
function uzantisiz(ad) { return String(ad).replace(/\.[^.]*$/, ""); }

function kaydet(harita, k, ogrenciler) {
  if (!Object.prototype.hasOwnProperty.call(harita, k)) {
    Object.defineProperty(harita, k, { value: [], enumerable: true, writable: true, configurable: true });
  }
  harita[k] = harita[k].concat(ogrenciler);
}

// The sibling program's file: {siniflar: {class: [pupils] | {ogrenciler: [pupils]}}} or the map alone.
function jsonOku(bayt) {
  var veri;
  try { veri = JSON.parse(new TextDecoder("utf-8").decode(bayt)); } catch (e) { throw hata(BOZUK_JSON); }
  var harita = veri && typeof veri === "object" && veri.siniflar && typeof veri.siniflar === "object" ? veri.siniflar : veri;
  if (!harita || typeof harita !== "object" || Array.isArray(harita) || !Object.keys(harita).length) {
    throw hata("dosyada sınıf listesi yok");
  }
  var sonuc = {};
  Object.keys(harita).forEach(function (k) {
    var v = harita[k];
    var liste = Array.isArray(v) ? v : v && typeof v === "object" && Array.isArray(v.ogrenciler) ? v.ogrenciler : [];
    kaydet(sonuc, k, liste.map(function (e) { return e && typeof e === "object" ? { no: e.no, ad: e.ad } : null; }));
  });
  return sonuc;
}

function tabloOku(XLSX, ad, bayt) {
  var kitap;
  try {
    kitap = /\.(csv|txt|tsv)$/i.test(ad)
      ? XLSX.read(metneCevir(bayt), { type: "string", raw: true })
      : XLSX.read(bayt, { type: "array", codepage: 1254 });
  } catch (e) {
    if (window.console) window.console.error(e);
    throw hata(BOZUK_TABLO);
  }
  var sonuc = {}, bulundu = false;
  var sayfalar = (kitap && kitap.SheetNames) || [];
  sayfalar.forEach(function (sayfa) {
    if (sayfa === "Dersler") return;
    var satirlar = XLSX.utils.sheet_to_json(kitap.Sheets[sayfa], { header: 1, raw: true, defval: "" });
    var baslik = CZGIce.baslikBul(satirlar, sayfa);
    var ogrenciler = CZGIce.listeOku(satirlar, sayfa, baslik);
    if (!ogrenciler.length) return;
    var sinif = baslik.sinifVarsayilan || ogrenciler[0].sinif || ZVEK.addanSinif(ad) ||
      (sayfalar.length > 1 ? ZVEK.addanSinif(sayfa) : "") || "?" + uzantisiz(ad);
    kaydet(sonuc, sinif, ogrenciler.map(function (o) { return { no: o.no, ad: o.ad }; }));
    bulundu = true;
  });
  if (!bulundu) throw hata("Okul No sütunu bulunamadı");
  return sonuc;
}

function dosyaOku(dosya) {
  var ad = String((dosya && dosya.name) || "");
  return Promise.resolve().then(function () { return dosya.arrayBuffer(); }).then(function (tampon) {
    var bayt = new Uint8Array(tampon);
    if (!bayt.length) throw hata("Dosya boş.");
    if (/\.json$/i.test(ad)) return jsonOku(bayt);
    return tabloOkuyucu().then(function (XLSX) { return tabloOku(XLSX, ad, bayt); });
  });
}

ZVEK.dosyaOku = dosyaOku;
ZVEK.tabloOkuyucu = tabloOkuyucu;

