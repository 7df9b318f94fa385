import { ZV } from "./nesneler.js";

// The screen table: which module draws the screen of a catalogue id, of a screen flag of an entry
// (evgo, ozel, mevzuat, yazi, …) or of a named screen of the shell (hesap, takvim). A key has one
// owner; a second claim fails at once, naming both owners, so two modules can never silently
// compete for a screen.
//
//   ZV.ekran.sahiplen("zv_siniflar", "sinif", function (w, t) { … }, { katalogsuz: true });
//   ZV.ekran.sahiplen({ bayrak: "mevzuat" }, "mevzuat", function (w, t) { … });
//   ZV.ekran.sahiplen({ ekran: "hesap" }, "hesap", function (w) { … });
//
// Options: katalogsuz (an id that opens even when the catalogue lacks it), cur (null: the screen
// highlights no entry), mesaj (the shell adds a hidden message area first).

var idler = {}, bayraklar = [], adlar = {};

function anahtar(k) {
  if (typeof k === "string" && k) return { tur: "id", ad: k };
  if (k && typeof k.bayrak === "string" && k.bayrak) return { tur: "bayrak", ad: k.bayrak };
  if (k && typeof k.ekran === "string" && k.ekran) return { tur: "ekran", ad: k.ekran };
  throw new Error("Ekran anahtarı anlaşılamadı: " + JSON.stringify(k));
}

function mevcut(a) {
  if (a.tur === "id") return idler.hasOwnProperty(a.ad) ? idler[a.ad] : null;
  if (a.tur === "ekran") return adlar.hasOwnProperty(a.ad) ? adlar[a.ad] : null;
  return bayraklar.filter(function (s) { return s.ad === a.ad; })[0] || null;
}

function sahiplen(k, sahip, ciz, secenek) {
  var a = anahtar(k);
  if (typeof ciz !== "function") throw new Error("\"" + a.ad + "\" ekranı için çizim işlevi yok (" + sahip + ").");
  var eski = mevcut(a);
  if (eski) {
    throw new Error("\"" + a.ad + "\" ekranını iki modül sahiplendi: " + eski.sahip + " ve " + sahip + ".");
  }
  var kayit = { ad: a.ad, sahip: String(sahip || "?"), ciz: ciz, secenek: secenek || {} };
  if (a.tur === "id") idler[a.ad] = kayit;
  else if (a.tur === "ekran") adlar[a.ad] = kayit;
  else bayraklar.push(kayit);
  return kayit;
}

// The owner of an id, of the first flag (in the order of the claims) the entry carries, or of a
// named screen; null when there is none.
function idSahibi(id) { return idler.hasOwnProperty(id) ? idler[id] : null; }
function bayrakSahibi(t) {
  if (!t) return null;
  return bayraklar.filter(function (s) { return !!t[s.ad]; })[0] || null;
}
function ekranSahibi(ad) { return adlar.hasOwnProperty(ad) ? adlar[ad] : null; }

var E = ZV.ekran = ZV.ekran || {};
E.sahiplen = sahiplen;
E.idSahibi = idSahibi;
E.bayrakSahibi = bayrakSahibi;
E.ekranSahibi = ekranSahibi;

export { E as ekranTablosu };
