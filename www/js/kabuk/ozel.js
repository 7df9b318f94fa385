import { ZV } from "./nesneler.js";
import { h } from "./kabuk.js";
import { dosyaDeposu } from "./ozel-dosya.js";

// The user's own headings and documents (`OZ`): the state record under zv_ozel (headings, documents,
// hidden built-in templates), the example files in the device's database, the undo notice, the
// backup file and its restore, the blank document's blocks and its Word file name. The list's bars
// (ozel-liste.js) and the document screen (ozel-ekran.js) are drawn from here. The host (the shell)
// passes its storage and callbacks through `init`. Ids and names that arrive from a file or from
// the account are data: they are copied as own properties and never reach a prototype.

export const OZ = {};

var cfg = null;
var TUR_UZANTI = /\.(pdf|docx|jpe?g|png)$/i;
export var EN_BUYUK = 15 * 1048576;
var ID_BICIMI = /^[0-9a-z]{5,40}$/;
var FID_BICIMI = /^f[0-9a-z]{5,40}$/;
var GUN = function (n) { return (n < 10 ? "0" : "") + n; };

function duzNesne(x) { return !!x && typeof x === "object" && !Array.isArray(x); }
function metinMi(x) { return typeof x === "string"; }
// Sets a key as an own property, so "__proto__" stays a key like any other.
function koy(o, k, v) { Object.defineProperty(o, k, { value: v, enumerable: true, writable: true, configurable: true }); }
function sahipMi(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }

function yeniId() {
  var r = "";
  for (var i = 0; i < 4; i++) r += Math.floor(Math.random() * 36).toString(36);
  return Date.now().toString(36) + r;
}

// The example file a document names: null, or {fid, ad, tur, boyut} of that shape.
function dosyaGecerli(d) {
  if (d === null || d === undefined) return true;
  return duzNesne(d) && metinMi(d.fid) && FID_BICIMI.test(d.fid) && metinMi(d.ad) &&
    (d.tur === undefined || metinMi(d.tur)) && typeof d.boyut === "number" && isFinite(d.boyut) && d.boyut >= 0;
}

// One own document as stored, or null when it is not of the document's shape.
function belgeDuzelt(x) {
  if (!duzNesne(x) || !metinMi(x.id) || !ID_BICIMI.test(x.id) || !metinMi(x.kat) || !x.kat.trim() ||
    !metinMi(x.baslik) || !x.baslik.trim() || !dosyaGecerli(x.dosya)) return null;
  var b = {
    id: x.id, kat: x.kat, baslik: x.baslik.slice(0, 120), aciklama: metinMi(x.aciklama) ? x.aciklama : "",
    dosya: x.dosya ? { fid: x.dosya.fid, ad: x.dosya.ad, tur: x.dosya.tur || "", boyut: x.dosya.boyut } : null,
    t: typeof x.t === "number" && isFinite(x.t) ? x.t : 0
  };
  if (duzNesne(x.bos)) b.bos = { tarih: metinMi(x.bos.tarih) ? x.bos.tarih : "", icerik: metinMi(x.bos.icerik) ? x.bos.icerik : "" };
  if (x.sekme === "bos" || x.sekme === "benzer") b.sekme = x.sekme;
  return b;
}

function gizliDuzelt(x) {
  var out = {};
  if (!duzNesne(x)) return out;
  Object.keys(x).forEach(function (k) { if (k && x[k]) koy(out, k, 1); });
  return out;
}

// A state record of any shape made regular: headings texts, documents of their shape (one per id),
// hidden ids a plain map. A synchronised or hand-edited record never breaks the list.
function durumDuzelt(x) {
  var s = duzNesne(x) ? x : {};
  var kats = [], items = [], gorulen = {};
  (Array.isArray(s.kats) ? s.kats : []).forEach(function (k) {
    if (metinMi(k) && k.trim() && kats.indexOf(k) < 0) kats.push(k);
  });
  (Array.isArray(s.items) ? s.items : []).forEach(function (x) {
    var b = belgeDuzelt(x);
    if (b && !sahipMi(gorulen, b.id)) { koy(gorulen, b.id, 1); items.push(b); }
  });
  return { kats: kats, items: items, hide: gizliDuzelt(s.hide) };
}

function st() {
  if (!cfg) return { kats: [], items: [], hide: {} };
  return cfg.get();
}
// Counts the changes of the state, so a reader of the own entries (the global search) knows when
// to read them again.
var degisiklik = 0;
function kaydet() { degisiklik++; if (cfg) cfg.set(st()); }
function katlar() { return st().kats.slice(); }
function liste() { return st().items.map(function (b) { return Object.assign({}, b); }); }
function item(id) { return st().items.filter(function (b) { return b.id === id; })[0] || null; }
function ozId(id) { var s = ZV.metin(id); return /^oz[_:]/.test(s) ? s.slice(3) : s; }

// The chosen file: null (nothing chosen), or an error text, or true.
function dosyaKontrol(f) {
  if (!f) return null;
  if (!TUR_UZANTI.test(ZV.metin(f.name))) return "Bu dosya türü desteklenmiyor. PDF, Word (.docx), JPG ya da PNG seçin.";
  if (f.size > EN_BUYUK) return "Dosya 15 MB'tan büyük olamaz.";
  return true;
}

function boyutMetni(n) {
  if (n > 1048576) return (n / 1048576).toFixed(1) + " MB";
  return Math.max(1, Math.round(n / 1024)) + " KB";
}

// The Word file's name from the document's name: runs outside the safe set one blank, white space
// runs one underscore, at most 80 characters; a name with nothing left is "belge".
function wordAdi(ad) {
  var s = ZV.metin(ad).replace(/[^A-Za-z0-9_çğıöşüâîûÇĞIİÖŞÜÂÎÛ .\-]+/g, " ").trim().replace(/\s+/g, "_").slice(0, 80);
  return (s.replace(/[_.\-]/g, "") ? s : "belge") + ".docx";
}

function tarihYaz(iso) {
  var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(ZV.metin(iso));
  var d = m ? new Date(+m[1], +m[2] - 1, +m[3], 12) : new Date();
  if (isNaN(d.getTime())) d = new Date();
  return GUN(d.getDate()) + "." + GUN(d.getMonth() + 1) + "." + d.getFullYear();
}

var NOKTA8 = "……………………".slice(0, 8), SATIR = new Array(39).join("…");
function unvanYaz(p) {
  if (ZV.metin(p.unvan).trim()) return ZV.metin(p.unvan).trim();
  var b = ZV.metin(p.brans).trim();
  if (!b) return "";
  return b === "Müdür Yardımcısı" ? b : ZV.unvan(b, "");
}

// The blank document's blocks for the profile `p` and the values {ad, tarih, icerik}.
function bosBloklar(p, f) {
  var tarih = tarihYaz(f.tarih);
  var metin = ZV.metin(f.icerik);
  var bloklar = ZV.resmiUst(p).concat([
    { t: "h1", x: ZV.U(f.ad) },
    { t: "p", x: "Tarih: " + tarih }
  ]);
  metin.split("\n").forEach(function (s) { bloklar.push({ t: "p", x: s }); });
  if (!metin.trim()) for (var i = 0; i < 8; i++) bloklar.push({ t: "p", x: SATIR });
  var ad = ZV.metin(p.ad).trim() || NOKTA8;
  bloklar.push({ t: "sign", names: [ad + "\n" + unvanYaz(p)] });
  bloklar.push({ t: "onay", x: "UYGUNDUR", tarih: tarih, ad: ZV.metin(p.mudur).trim() || NOKTA8, unvan: "Okul Müdürü" });
  return bloklar;
}

// The undo notice: one at a time; a new one ends the old at once (its final action runs).
var notice = null;
function snackKapat(calissin) {
  var n = notice;
  if (!n) return;
  notice = null;
  clearTimeout(n.zaman);
  n.el.remove();
  if (calissin && n.done) n.done();
}
function snack(text, undo, done) {
  snackKapat(true);
  var n = { done: done || null };
  var kids = [h("span", { text: text })];
  if (undo) {
    kids.push(h("button", { id: "ozUndo", type: "button", on: { click: function () {
      if (notice !== n) return;
      n.done = null;
      snackKapat(false);
      undo();
    } } }, "Geri al"));
  }
  n.el = h("div", { id: "ozsnack", "class": "ozsnack noprint", role: "status", "aria-live": "polite" }, kids);
  document.body.appendChild(n.el);
  n.zaman = setTimeout(function () { if (notice === n) snackKapat(true); }, 7000);
  notice = n;
}

function sonSil(b) {
  if (b.dosya) dosyaDeposu.sil(b.dosya.fid).catch(function () {});
  if (cfg) cfg.onDelete(b);
}

function sil(id) {
  var s = st(), i = -1;
  s.items.forEach(function (b, j) { if (b.id === id) i = j; });
  if (i < 0) return;
  var b = s.items.splice(i, 1)[0];
  kaydet();
  cfg.refresh();
  snack("“" + b.baslik + "” silindi.", function () {
    var s2 = st();
    s2.items.splice(Math.min(i, s2.items.length), 0, b);
    kaydet();
    cfg.refresh();
  }, function () { sonSil(b); });
}

function gizle(t) {
  cfg.hide(t.id, true);
  cfg.refresh();
  snack("“" + t.baslik + "” gizlendi.", function () { cfg.hide(t.id, false); cfg.refresh(); });
}

function katSil(kat) {
  var s = st(), i = s.kats.indexOf(kat);
  if (i < 0) return;
  s.kats.splice(i, 1);
  var giden = s.items.filter(function (b) { return b.kat === kat; });
  s.items = s.items.filter(function (b) { return b.kat !== kat; });
  kaydet();
  cfg.refresh();
  snack("“" + kat + "” başlığı" + (giden.length ? " ve içindeki " + giden.length + " belge" : "") + " silindi.", function () {
    var s2 = st();
    if (s2.kats.indexOf(kat) < 0) s2.kats.splice(Math.min(i, s2.kats.length), 0, kat);
    giden.forEach(function (b) { if (!item(b.id)) s2.items.push(b); });
    kaydet();
    cfg.refresh();
  }, function () { giden.forEach(sonSil); });
}

function fKeys() {
  return st().items.map(function (b) { return "zv_ozb_" + b.id; });
}

// The catalogue entries of the own documents.
function girdiler() {
  return st().items.map(function (b) {
    return { id: "oz_" + b.id, kat: b.kat, baslik: b.baslik, kaynak: "Sizin eklediğiniz belge", alan: [], ozel: b.id };
  });
}

function init(c) {
  var ham = null;
  cfg = Object.assign({
    app: "zv",
    get: function () { return ham || (ham = durumDuzelt(null)); },
    set: function () {},
    hide: function () {}, hiddenList: function () { return []; },
    refresh: function () {}, openKat: function () {}, mevcut: function () { return false; },
    onDelete: function () {}, msg: function () {}
  }, c || {});
  return OZ;
}

Object.assign(OZ, {
  init: init, st: st, katlar: katlar, liste: liste, item: item, ozId: ozId, sil: sil, snack: snack,
  fKeys: fKeys,
  // Shared with the list's bars and the document screen.
  durumDuzelt: durumDuzelt, yeniId: yeniId, dosyaKontrol: dosyaKontrol, boyutMetni: boyutMetni,
  wordAdi: wordAdi, bosBloklar: bosBloklar, tarihYaz: tarihYaz, gizle: gizle, katSil: katSil,
  girdiler: girdiler, kaydet: kaydet, koy: koy, sahipMi: sahipMi, duzNesne: duzNesne, depo: dosyaDeposu,
  FID_BICIMI: FID_BICIMI,
  cfg: function () { return cfg; },
  surum: function () { return degisiklik; }
});
window.OZ = OZ;
