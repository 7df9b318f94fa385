import { JX } from "../kabuk/nesneler.js";

// The signed-in account (jx_acct: e-mail, token, the change times the service has confirmed) and
// its transitions: sign-in or registration, sign-out, account deletion. None of them removes
// anything else from this device. The token stays in jx_acct and in the authorization header;
// no status text, screen or console line carries it.

var D = JX.durum = JX.durum || { timer: null, busy: false, newMeb: null, status: "", box: null };
var G = JX.defter;

function acct() {
  var a = G.okuJson("jx_acct", null);
  if (!a || typeof a !== "object" || typeof a.token !== "string" || !a.token || typeof a.email !== "string") return null;
  if (!a.pushed || typeof a.pushed !== "object" || Array.isArray(a.pushed)) a.pushed = {};
  return a;
}

function hesapYaz(a) { G.yazSessiz("jx_acct", JSON.stringify(a)); }
function hesapSil() { try { G.hamSil("jx_acct"); } catch (e) { /* ignored like every failed write */ } }

// A status text for the panel; `hata` shows it in the error style.
function durum(metin, hata) {
  D.status = metin;
  D.hata = !!hata;
  JX.paint();
}

// Sign-in (/api/login) or registration (/api/register): both store the account, start the
// change log afresh from the service's beginning and run a synchronisation. Keys already here
// that the log does not know get the time 1: they go out with the first run but give way to
// anything the service already holds.
function gir(yol, email, sifre) {
  durum("Bekleyin…");
  return JX.istek(yol, { email: String(email || "").trim(), password: String(sifre || "") }).then(function (y) {
    if (typeof y.token !== "string" || !y.token) throw new Error(JX.OKUNAMADI);
    hesapYaz({ email: typeof y.email === "string" && y.email ? y.email : String(email).trim(), token: y.token, pushed: {} });
    G.sonYaz(0);
    var m = G.oku();
    G.izlenenler().forEach(function (k) { if (!(k in m)) m[k] = 1; });
    G.yaz(m);
    durum("Giriş yapıldı.");
    return JX.sync();
  }, function (e) { durum(e.message, true); });
}

// The service forgets the token whether or not the answer arrives; this device is signed out at once.
function cik() {
  var a = acct();
  if (a) JX.istek("/api/logout", {}, a.token).catch(function () { /* errors ignored */ });
  clearTimeout(D.timer);
  D.timer = null;
  hesapSil();
  durum("Çıkış yapıldı. Veriler bu cihazda duruyor.");
}

function hesabiSil() {
  var a = acct();
  if (!a) return Promise.resolve();
  return JX.istek("/api/delete-account", {}, a.token).then(function () {
    var simdi = acct();
    if (simdi && simdi.token === a.token) hesapSil();
    clearTimeout(D.timer);
    D.timer = null;
    durum("Hesap ve sunucudaki veriler silindi. Bu cihazdaki veriler duruyor.");
  }, function (e) { durum(e.message, true); });
}

JX.acct = acct;
JX.oturum = { gir: gir, cik: cik, sil: hesabiSil, hesapYaz: hesapYaz, hesapSil: hesapSil, durum: durum };
