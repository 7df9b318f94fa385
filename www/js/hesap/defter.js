import { JX } from "../kabuk/nesneler.js";

// Which stored keys follow the account, and the change log that says when each of them last
// changed on this device. Every script writes through local storage's setItem and removeItem;
// from the start of the account module on, a write or removal of a tracked key is noted in the
// log (jx_meta_<app>: key → client time in ms) and a synchronisation is scheduled. The module's
// own writes (account, log, values that came from the service) use the storage's plain
// operations and are never noted.

var ayar = { app: "x", match: null, onRemote: null };
var ham = null;
var planla = function () {};

// Account, page settings and cached data stay on the device whatever the application's rule says.
var HICBIR_ZAMAN = /^(jx_|wq_|meb_data|mz_data)/;

function depo() {
  try { return window.localStorage; } catch (e) { return null; }
}

function izlenir(k) {
  if (typeof k !== "string" || !k || HICBIR_ZAMAN.test(k)) return false;
  if (typeof ayar.match !== "function") return true;
  try { return !!ayar.match(k); } catch (e) { return false; }
}

function okuJson(k, varsayilan) {
  var s = null;
  try { s = depo().getItem(k); } catch (e) { /* storage unavailable */ }
  if (s === null || s === undefined) return varsayilan;
  try { return JSON.parse(s); } catch (e) { return varsayilan; }
}

// Plain writes of the module; a write that fails (a full storage) throws to the caller.
function yaz(k, metin) {
  if (ham) ham.set(k, metin); else depo().setItem(k, metin);
}
function sil(k) {
  if (ham) ham.remove(k); else depo().removeItem(k);
}
function yazSessiz(k, metin) {
  try { yaz(k, metin); return true; } catch (e) { return false; }
}

function defterAnahtari() { return "jx_meta_" + ayar.app; }
function sonAnahtari() { return "jx_last_" + ayar.app; }

function defter() {
  var m = okuJson(defterAnahtari(), {});
  return m && typeof m === "object" && !Array.isArray(m) ? m : {};
}
function defterYaz(m) { yazSessiz(defterAnahtari(), JSON.stringify(m)); }

function son() {
  var n = Number(okuJson(sonAnahtari(), 0));
  return isFinite(n) && n >= 0 ? n : 0;
}
function sonYaz(n) { yazSessiz(sonAnahtari(), JSON.stringify(n)); }

function not(k) {
  k = String(k);
  if (!izlenir(k)) return;
  var m = defter();
  m[k] = Date.now();
  defterYaz(m);
  planla();
}

// Once per page: setItem and removeItem of Storage are replaced for local storage (session
// storage passes through untouched); the originals stay for this module's own writes.
function yakala() {
  var ls = depo();
  var S = window.Storage && window.Storage.prototype;
  if (ham || !ls || !S) return;
  var setItem = S.setItem, removeItem = S.removeItem;
  ham = {
    set: function (k, v) { setItem.call(ls, k, v); },
    remove: function (k) { removeItem.call(ls, k); }
  };
  S.setItem = function (k, v) {
    setItem.call(this, k, v);
    if (this === ls) not(k);
  };
  S.removeItem = function (k) {
    removeItem.call(this, k);
    if (this === ls) not(k);
  };
}

// Every tracked key now in storage.
function izlenenler() {
  var ls = depo(), out = [];
  if (!ls) return out;
  for (var i = 0; i < ls.length; i++) {
    var k = ls.key(i);
    if (izlenir(k)) out.push(k);
  }
  return out;
}

function kur(config, zamanla) {
  config = config || {};
  ayar.app = typeof config.app === "string" && config.app ? config.app : "x";
  ayar.match = typeof config.match === "function" ? config.match : null;
  ayar.onRemote = typeof config.onRemote === "function" ? config.onRemote : null;
  if (typeof zamanla === "function") planla = zamanla;
  yakala();
}

JX.defter = {
  kur: kur, izlenir: izlenir, izlenenler: izlenenler, oku: defter, yaz: defterYaz,
  son: son, sonYaz: sonYaz, okuJson: okuJson, hamYaz: yaz, hamSil: sil, yazSessiz: yazSessiz,
  app: function () { return ayar.app; }, onRemote: function () { return ayar.onRemote; },
  deger: function (k) { try { return depo().getItem(k); } catch (e) { return null; } }
};
