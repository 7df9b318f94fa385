import { JX } from "../kabuk/nesneler.js";

// One synchronisation run with the account service, what starts one, and the reload that lets
// every screen pick up the changes that came in.
//
// Per key the newer change time wins. A change that came back for a key this very run sent, at
// the time it was sent, means the service kept another device's value on a tie: it is taken too,
// so every device of the account ends with the value the service holds. A local change made while
// the request was in flight keeps its newer time and goes out with the next run.

var D = JX.durum = JX.durum || { timer: null, busy: false, newMeb: null, status: "", box: null };
var G = JX.defter;
var ERTELEME = 4000, ARALIK = 60000, ILK = 800;
var yenilemeBekliyor = false;
var aralik = null;

function cevrimici() { return !(window.navigator && window.navigator.onLine === false); }

// The run every minute, while an account is signed in (without one a run has nothing to do).
function dakikalik() {
  if (!JX.acct()) { clearInterval(aralik); aralik = null; return; }
  if (!aralik) aralik = setInterval(function () { if (JX.acct()) sync(); else dakikalik(); }, ARALIK);
}

// A tracked change with an account: one run 4 s after the last change of a burst.
function planla() {
  if (!JX.acct()) return;
  dakikalik();
  clearTimeout(D.timer);
  D.timer = setTimeout(function () { D.timer = null; sync(); }, ERTELEME);
}

function giden(hesap) {
  var m = G.oku(), pushed = hesap.pushed;
  return Object.keys(m).filter(function (k) {
    return G.izlenir(k) && typeof m[k] === "number" && !(pushed[k] >= m[k]);
  }).map(function (k) { return { k: k, v: G.deger(k), t: m[k] }; });
}

function gecerliYanit(y) {
  return Array.isArray(y.changes) && typeof y.now === "number" && isFinite(y.now) && y.now >= 0;
}

// Applies what came in; gives the number of keys whose stored value changed and of writes that
// failed (a full storage). Only tracked keys with a text or null value and a time are taken.
function uygula(gelen, gonderilen, hesap) {
  var m = G.oku(), sayi = { degisen: 0, yazilamayan: 0 };
  gelen.forEach(function (c) {
    if (!c || typeof c !== "object" || !G.izlenir(c.k)) return;
    if (!(c.v === null || typeof c.v === "string") || typeof c.t !== "number" || !isFinite(c.t)) return;
    var yerel = typeof m[c.k] === "number" ? m[c.k] : undefined;
    var beraberlik = gonderilen[c.k] === c.t && yerel === c.t;
    if (!(yerel === undefined || yerel < c.t || beraberlik)) return;
    var onceki = G.deger(c.k);
    if (onceki !== c.v) {
      try {
        if (c.v === null) G.hamSil(c.k); else G.hamYaz(c.k, c.v);
      } catch (e) { sayi.yazilamayan++; return; }
      sayi.degisen++;
    }
    m[c.k] = c.t;
    hesap.pushed[c.k] = c.t;
  });
  G.yaz(m);
  return sayi;
}

function saat() {
  try { return new Date().toLocaleTimeString("tr-TR"); } catch (e) { return new Date().toTimeString().slice(0, 8); }
}

function sync() {
  var hesap = JX.acct();
  dakikalik();
  if (!hesap || D.busy || !cevrimici()) return Promise.resolve();
  D.busy = true;
  var degisiklikler = giden(hesap);
  var gonderilen = {};
  degisiklikler.forEach(function (d) { gonderilen[d.k] = d.t; });
  var govde = { app: G.app(), since: G.son(), changes: degisiklikler };
  return JX.istek("/api/sync", govde, hesap.token).then(function (y) {
    if (!gecerliYanit(y)) throw new Error(JX.OKUNAMADI);
    // Signed out, or into another account, while the request was out: its answer belongs to
    // nobody here any more.
    var simdi = JX.acct();
    if (!simdi || simdi.token !== hesap.token) { D.busy = false; JX.paint(); return; }
    degisiklikler.forEach(function (d) { simdi.pushed[d.k] = d.t; });
    var sayi = uygula(y.changes, gonderilen, simdi);
    JX.oturum.hesapYaz(simdi);
    G.sonYaz(y.now);
    D.hata = sayi.yazilamayan > 0;
    D.status = "Son eşitleme: " + saat() +
      (sayi.yazilamayan ? ". " + sayi.yazilamayan + " değişiklik bu cihaza yazılamadı (depolama alanı dolu olabilir)." : "");
    D.busy = false;
    if (sayi.degisen) yenile();
    JX.paint();
  }).catch(function (e) {
    D.busy = false;
    var simdi = JX.acct();
    // A failure of a run for an account signed out meanwhile (its token void) is nobody's news.
    if (!simdi || simdi.token !== hesap.token) { JX.paint(); return; }
    var metin = e && e.message ? e.message : String(e);
    D.status = "Eşitleme hatası: " + metin;
    D.hata = true;
    if (/Oturum/.test(metin)) { JX.oturum.hesapSil(); dakikalik(); }
    JX.paint();
  });
}

function metinAlani(el) {
  if (!el || !el.tagName) return false;
  var ad = el.tagName.toLowerCase();
  if (ad === "textarea" || ad === "select" || el.isContentEditable) return true;
  return ad === "input" && !/^(button|submit|reset|checkbox|radio|file|image|range|color|hidden)$/i.test(el.type || "");
}

// New values reach every screen through a reload; someone typing keeps the field until they leave it.
function yenile() {
  var el = document.activeElement;
  var onRemote = G.onRemote();
  if (onRemote) { onRemote(); return; }
  if (yenilemeBekliyor) return;
  if (metinAlani(el)) {
    yenilemeBekliyor = true;
    el.addEventListener("blur", function () { window.location.reload(); }, { once: true });
  } else {
    window.location.reload();
  }
}

var kuruldu = false;
function init(config) {
  G.kur(config, planla);
  JX.paint();
  if (kuruldu) return;
  kuruldu = true;
  window.addEventListener("online", function () { sync(); JX.mebCheck(); });
  dakikalik();
  setTimeout(function () { sync(); JX.mebCheck(); }, ILK);
}

JX.init = init;
JX.sync = sync;
JX.planla = planla;
