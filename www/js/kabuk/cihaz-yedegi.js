import { DEPO } from "./nesneler.js";

// The device backup: the whole store as one JSON record (a file or a run of QR codes), read back on
// another device and merged into its data or replacing it. Before an import writes anything the
// current data are kept as a snapshot on this device (zv_ek20yd_once), which one undo restores.
//
// What never travels: the sibling administration program's keys (nbt…), and what no file may carry
// (DEPO.tasinmazMi: the account's jx_ keys with its token and change log, the snapshots, keys that
// speak of a secret). The QR variant also leaves out the cached data tables. The same rule filters
// what an import writes and what a replace removes, so an old or crafted file can neither sign this
// device in or out, nor replace its change log, nor delete them.
//
// An import never costs the device its data: the whole record is checked before the snapshot; a
// snapshot that cannot be stored stops the import; a write that fails part-way puts every key back
// as it was, the earlier snapshot included. A key is written only when its text changes, so a
// value the merge keeps is not sent to the account as a new change.

export const EK20YD = {};

var TUR = "pergelim-yedek";
var UYG = "zv";
var SEMA = 1;
var ONCE = "zv_ek20yd_once";
var PARCA = 1200;
// A set of chunks may announce at most this many; a larger count is not a backup of this program.
var EN_COK_PARCA = 999;
var ONBELLEK = { meb_data: true, mz_data: true };

var YABANCI = "Bu dosya bir Pergelim yedeği değil.";
var SEMA_YOK = "Yedek şema sürümü okunamadı.";

// The family's programs by the code their backups carry.
var AILE = { nbt: "okul idaresi programı", cz: "Çizelgeci", czg: "Çizelgeci" };

var has = Object.prototype.hasOwnProperty;
function sahip(o, k) { return has.call(o, k); }
function nesneMi(o) { return !!o && typeof o === "object" && !Array.isArray(o); }
// Sets a property as data, whatever its name (a key "__proto__" included).
function koy(o, k, v) { Object.defineProperty(o, k, { value: v, enumerable: true, writable: true, configurable: true }); }

function depo() { return window.localStorage; }

// A key that a backup carries and an import may touch.
function tasinirMi(k, qr) {
  k = String(k);
  if (k.indexOf("nbt") === 0 || DEPO.tasinmazMi(k)) return false;
  return !(qr && ONBELLEK[k]);
}

function anahtarlar(qr) {
  var ls = depo(), out = [];
  for (var i = 0; i < ls.length; i++) {
    var k = ls.key(i);
    if (k !== null && tasinirMi(k, qr)) out.push(k);
  }
  return out.sort();
}

// The backup of this device's data; `qr` leaves the cached data tables out.
function topla(qr) {
  var ls = depo(), veri = {};
  anahtarlar(!!qr).forEach(function (k) {
    var v = ls.getItem(k);
    if (v !== null) koy(veri, k, v);
  });
  return { tur: TUR, uyg: UYG, sema: SEMA, tarih: new Date().toISOString(), veri: veri };
}

function aileMesaji(uyg) {
  var ad = typeof uyg === "string" && sahip(AILE, uyg) ? AILE[uyg] : null;
  return ad
    ? "Bu yedek Pergelim ailesinden " + ad + " için alınmış; bu programa alınamaz."
    : "Bu yedek Pergelim ailesinden başka bir programa ait; bu programa alınamaz.";
}

// {tamam: true, yedek} or {tamam: false, hata: Turkish message}.
function dogrula(o) {
  function red(m) { return { tamam: false, hata: m }; }
  if (!nesneMi(o) || o.tur !== TUR || !nesneMi(o.veri)) return red(YABANCI);
  if (o.uyg !== UYG) return red(aileMesaji(o.uyg));
  var s = o.sema;
  if (typeof s !== "number" || !Number.isInteger(s) || s < 1) return red(SEMA_YOK);
  if (s > SEMA) return red("Yedek daha yeni bir sürümden (şema " + s + "). Önce uygulamayı güncelleyin.");
  var bozuk = Object.keys(o.veri).filter(function (k) { return typeof o.veri[k] !== "string"; });
  if (bozuk.length) return red("Yedek bozuk: " + bozuk.length + " kaydın değeri metin değil. Hiçbir şey değiştirilmedi.");
  return { tamam: true, yedek: o };
}

function jsonOku(metin) {
  try { return { deger: JSON.parse(metin) }; } catch (e) { return null; }
}

// The merge of one key: the local text stays unless both are arrays (the backup's elements that
// the local list lacks are appended) or both are objects (the properties the local one lacks are
// added). Gives the new text, or null when the local text stays.
function birlestirDeger(yerel, gelen) {
  var a = jsonOku(yerel), b = jsonOku(gelen);
  if (!a || !b) return null;
  a = a.deger; b = b.deger;
  if (Array.isArray(a) && Array.isArray(b)) {
    var var_ = new Set(a.map(function (x) { return JSON.stringify(x); }));
    var yeni = b.filter(function (x) { return !var_.has(JSON.stringify(x)); });
    return yeni.length ? JSON.stringify(a.concat(yeni)) : null;
  }
  if (nesneMi(a) && nesneMi(b)) {
    var eklendi = false;
    Object.keys(b).forEach(function (k) {
      if (!sahip(a, k)) { koy(a, k, b[k]); eklendi = true; }
    });
    return eklendi ? JSON.stringify(a) : null;
  }
  return null;
}

// What an import changes: {yaz: [[key, text]], sil: [keys]}, only keys whose text changes.
function plan(yedek, mod) {
  var ls = depo(), veri = yedek.veri, yaz = [], sil = [];
  var gelen = Object.keys(veri).filter(function (k) { return tasinirMi(k, false); });
  if (mod === "degistir") {
    var var_ = new Set(gelen);
    anahtarlar(false).forEach(function (k) { if (!var_.has(k)) sil.push(k); });
  }
  gelen.forEach(function (k) {
    var yerel = ls.getItem(k), yeni = veri[k];
    if (mod === "birlestir" && yerel !== null) yeni = birlestirDeger(yerel, yeni);
    if (yeni !== null && yeni !== yerel) yaz.push([k, yeni]);
  });
  return { yaz: yaz, sil: sil };
}

function hata(metin, neden) {
  var e = new Error(metin);
  if (neden) e.neden = neden;
  return e;
}

// Stores the snapshot of the current data (`simdi`: the backup of them, when already collected);
// throws, changing nothing, when it cannot be stored.
function oto(simdi) {
  var metin = JSON.stringify(simdi || topla(false));
  try { depo().setItem(ONCE, metin); } catch (e) {
    throw hata("Otomatik yedek alınamadı (depolama dolu olabilir). İçe alma yapılmadı; verileriniz olduğu gibi duruyor.", e);
  }
  return true;
}

// Puts the store back to `once` (key → text of every transferable key) and the snapshot key to
// `eskiOnce` (its earlier text, or null), touching only keys that differ. The snapshot goes
// first, so its room is free before the old values come back.
function geriKoy(once, eskiOnce) {
  var ls = depo();
  if (eskiOnce === null) ls.removeItem(ONCE);
  anahtarlar(false).forEach(function (k) { if (!sahip(once, k)) ls.removeItem(k); });
  Object.keys(once).forEach(function (k) {
    if (tasinirMi(k, false) && ls.getItem(k) !== once[k]) ls.setItem(k, once[k]);
  });
  if (eskiOnce !== null && ls.getItem(ONCE) !== eskiOnce) ls.setItem(ONCE, eskiOnce);
}

// Imports the backup in mode "birlestir" (merge) or "degistir" (replace). Gives the number of keys
// in the backup; throws a Turkish message, having changed nothing, when it cannot import.
function uygula(yedek, mod) {
  if (mod !== "birlestir" && mod !== "degistir") throw hata("Bilinmeyen içe alma biçimi.");
  var d = dogrula(yedek);
  if (!d.tamam) throw hata(d.hata);
  var p = plan(yedek, mod);
  var ls = depo();
  var eskiOnce = ls.getItem(ONCE);
  var simdi = topla(false), once = simdi.veri;
  oto(simdi);
  try {
    p.sil.forEach(function (k) { ls.removeItem(k); });
    p.yaz.forEach(function (kv) { ls.setItem(kv[0], kv[1]); });
  } catch (e) {
    try { geriKoy(once, eskiOnce); } catch (e2) {
      throw hata("İçe alma yarıda kaldı ve veriler geri konamadı; \"↶ Son içe almayı geri al\" ile yeniden deneyin.", e2);
    }
    throw hata("İçe alma yazılamadı (depolama dolu olabilir). Veriler içe almadan önceki hâline döndürüldü.", e);
  }
  return Object.keys(yedek.veri).length;
}

// The snapshot as a key → text map, or null when there is none that can be read.
function anlik() {
  var o = jsonOku(depo().getItem(ONCE));
  if (!o || !nesneMi(o.deger) || !nesneMi(o.deger.veri)) return null;
  var veri = o.deger.veri, temiz = {};
  Object.keys(veri).forEach(function (k) {
    if (typeof veri[k] === "string" && tasinirMi(k, false)) koy(temiz, k, veri[k]);
  });
  return temiz;
}

// Restores the snapshot of the last import and removes it; false when there is none.
function geriAl() {
  var once = anlik();
  if (!once) return false;
  geriKoy(once, null);
  depo().removeItem(ONCE);
  return true;
}

// Base64 of the whole UTF-8 text at once.
function base64(metin) {
  var bayt = new TextEncoder().encode(metin), ikili = "";
  for (var i = 0; i < bayt.length; i += 0x8000) ikili += String.fromCharCode.apply(null, bayt.subarray(i, i + 0x8000));
  return btoa(ikili);
}

function base64Coz(b64) {
  if (!/^[A-Za-z0-9+/]*={0,2}$/.test(b64) || b64.length % 4 !== 0) return null;
  var ikili;
  try { ikili = atob(b64); } catch (e) { return null; }
  var bayt = new Uint8Array(ikili.length);
  for (var i = 0; i < ikili.length; i++) bayt[i] = ikili.charCodeAt(i);
  try { return new TextDecoder("utf-8", { fatal: true }).decode(bayt); } catch (e) { return null; }
}

// The chunk texts "WQ1|zv|<id>|<i>|<n>|<data>" of the backup.
function parcala(yedek, boyut) {
  boyut = boyut === undefined ? PARCA : boyut;
  if (!Number.isInteger(boyut) || boyut < 4) throw hata("Geçersiz parça boyu.");
  var b64 = base64(JSON.stringify(yedek));
  var n = Math.max(1, Math.ceil(b64.length / boyut));
  var id = Date.now().toString(36), out = [];
  for (var i = 0; i < n; i++) out.push(["WQ1", UYG, id, i + 1, n, b64.slice(i * boyut, (i + 1) * boyut)].join("|"));
  return out;
}

var TAM_SAYI = /^[1-9][0-9]{0,8}$/;

// Reassembles chunk texts. Gives {yedek} when the set is complete and decodes, {hata} when it is
// complete but does not decode, else {eksik: missing numbers, adet: count (0 unknown), okunan}.
function birlestir(metinler) {
  var id = null, adet = 0, veri = new Map();
  [].concat(metinler || []).forEach(function (t) {
    if (typeof t !== "string") return;
    var f = t.split("|");
    if (f[0] !== "WQ1" || f.length < 6) return;
    if (!TAM_SAYI.test(f[3]) || !TAM_SAYI.test(f[4])) return;
    var no = Number(f[3]), n = Number(f[4]);
    if (n > EN_COK_PARCA || no > n) return;
    if (id === null) { id = f[2]; adet = n; }
    if (f[2] !== id || n !== adet || veri.has(no)) return;
    veri.set(no, f.slice(5).join("|"));
  });
  if (!adet) return { eksik: [1], adet: 0, okunan: 0 };
  var eksik = [];
  for (var i = 1; i <= adet; i++) if (!veri.has(i)) eksik.push(i);
  if (eksik.length) return { eksik: eksik, adet: adet, okunan: veri.size };
  var b64 = "";
  for (var j = 1; j <= adet; j++) b64 += veri.get(j);
  var metin = base64Coz(b64), o = metin === null ? null : jsonOku(metin);
  if (!o) return { hata: "QR kodları okundu ama yedek çözülemedi (veri bozuk). Hiçbir şey değiştirilmedi." };
  return { yedek: o.deger };
}

Object.assign(EK20YD, {
  ONCE: ONCE, PARCA: PARCA, EN_COK_PARCA: EN_COK_PARCA,
  tasinirMi: tasinirMi, topla: topla, dogrula: dogrula, oto: oto, uygula: uygula, geriAl: geriAl,
  parcala: parcala, birlestir: birlestir, base64: base64, base64Coz: base64Coz
});
window.EK20YD = EK20YD;
