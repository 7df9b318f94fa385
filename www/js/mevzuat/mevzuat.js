import { DEPO, JX } from "../kabuk/nesneler.js";
import "../kabuk/depo.js";
import { MZDEF } from "./mevzuat-veri.js";
import { PORTAL } from "./kunye.js";

// The legislation index and its search: the index in force is the built-in one or a newer copy
// kept under mz_data, which the account service's data folder can bring (mevzuat.json). An index
// counts only with a version written as a date (YYYY-MM-DD) and a list of entries, so a copy
// versioned "9999" or one without entries never hides the built-in one. The public object `MZ`
// is made here and put on window once.

export const MZ = {};
export { MZDEF };

var ANAHTAR = "mz_data";
var TARIH = /^\d{4}-\d{2}-\d{2}$/;

function gecerli(x) {
  return !!x && typeof x === "object" && !Array.isArray(x) && typeof x.versiyon === "string" &&
    TARIH.test(x.versiyon) && Array.isArray(x.maddeler);
}

// The index in force, read anew on every call: the stored copy when it is an index and newer
// (versions compare as texts) than the built-in one.
function data() {
  var kayitli = DEPO.oku(ANAHTAR, null);
  return gecerli(kayitli) && kayitli.versiyon > MZDEF.versiyon ? kayitli : MZDEF;
}

// A field of an entry as text: anything but a text or a number counts as empty.
function yazi(v) {
  return typeof v === "string" ? v : typeof v === "number" && isFinite(v) ? String(v) : "";
}

function kucuk(s) { return yazi(s).toLocaleLowerCase("tr-TR"); }

function kaynakKaydi(dizin, k) {
  var kaynaklar = dizin && dizin.kaynaklar;
  if (!kaynaklar || typeof kaynaklar !== "object" || !Object.prototype.hasOwnProperty.call(kaynaklar, k)) return null;
  var kayit = kaynaklar[k];
  return kayit && typeof kayit === "object" ? kayit : null;
}

// A source's name, or its key when the index does not name it.
function kaynakAdi(dizin, k) {
  var kayit = kaynakKaydi(dizin, k);
  return yazi(kayit && kayit.ad).trim() || yazi(k);
}

// A source's link: an http(s) address as written, anything else (a script or data address, no
// address at all) the portal's home page.
function kaynakAdresi(dizin, k) {
  var kayit = kaynakKaydi(dizin, k);
  var s = yazi(kayit && kayit.url).trim();
  if (!s) return PORTAL;
  try {
    var u = new URL(s);
    return u.protocol === "https:" || u.protocol === "http:" ? u.href : PORTAL;
  } catch (e) { return PORTAL; }
}

// The sources in index order: { k, ad }.
function kaynaklar(dizin) {
  var ks = dizin && dizin.kaynaklar && typeof dizin.kaynaklar === "object" ? Object.keys(dizin.kaynaklar) : [];
  return ks.map(function (k) { return { k: k, ad: kaynakAdi(dizin, k) }; });
}

// The entries of an index, each with its fields as texts and the lower-cased text a search reads
// (title, summary, search words and source name); made once per index.
var hazirlar = new WeakMap();
function girdiler(dizin) {
  var liste = hazirlar.get(dizin);
  if (liste) return liste;
  liste = [];
  (Array.isArray(dizin.maddeler) ? dizin.maddeler : []).forEach(function (g) {
    if (!g || typeof g !== "object") return;
    var k = yazi(g.k), m = yazi(g.m), o = yazi(g.o), e = yazi(g.e);
    var ad = kaynakAdi(dizin, k);
    liste.push({ g: g, k: k, m: m, o: o, e: e, ad: ad, metin: kucuk([m, o, e, ad].join(" ")) });
  });
  hazirlar.set(dizin, liste);
  return liste;
}

// The entries of `dizin` for the query `q` within source `k` (all sources when empty), in index
// order, as prepared entries.
function araIcinde(dizin, q, k) {
  var kelimeler = kucuk(q).split(/\s+/).filter(Boolean);
  var kaynak = yazi(k);
  return girdiler(dizin).filter(function (x) {
    if (kaynak && x.k !== kaynak) return false;
    return kelimeler.every(function (w) { return x.metin.indexOf(w) >= 0; });
  });
}

function ara(q, k) {
  return araIcinde(data(), q, k).map(function (x) { return x.g; });
}

// The update check: a newer index on the account service is stored and serves from the next
// opening. Nothing is asked offline or without a service address; every failure is silent.
// Resolves to true when a newer index was stored.
function guncelle() {
  try {
    if (window.navigator && window.navigator.onLine === false) return Promise.resolve(false);
    var taban = JX.adres && typeof JX.adres.al === "function" ? JX.adres.al() : "";
    if (!taban || typeof window.fetch !== "function") return Promise.resolve(false);
    return window.fetch(taban + "/data/mevzuat.json", { cache: "no-cache", credentials: "omit", redirect: "error" })
      .then(function (y) { return y.ok ? y.text() : null; })
      .then(function (metin) {
        if (metin === null) return false;
        var gelen = JSON.parse(metin);
        if (!gecerli(gelen) || !(gelen.versiyon > data().versiyon)) return false;
        return DEPO.yazMetin(ANAHTAR, metin);
      })
      .catch(function () { return false; });
  } catch (e) {
    return Promise.resolve(false);
  }
}

// The catalogue entry whose flag opens the quick-reference screen.
export const mevzuatKalibi = {
  id: "mevzuat", kat: "Mevzuat", baslik: "Mevzuat Hızlı Başvuru (çevrimdışı)",
  kaynak: "Mevzuat özetleri programın kendi ifadesidir; güncel metin için bağlantılara bakınız",
  alan: [], mevzuat: true,
  build: function () { return []; }
};

MZ.data = data;
MZ.ara = ara;
MZ.gecerli = gecerli;
MZ.guncelle = guncelle;
MZ.araIcinde = araIcinde;
MZ.kaynaklar = kaynaklar;
MZ.kaynakAdi = kaynakAdi;
MZ.kaynakAdresi = kaynakAdresi;
window.MZ = MZ;
window.MZDEF = MZDEF;
