import { h, home } from "./kabuk.js";
import { kancalar } from "./index.js";
import { dersSecici } from "./ders-secici.js";

// "← Geri" and the browser's back: a stack of the screens the user opened by a button, each with
// the button that led there ({a: area, id, t: text}) and the screen's signature (its first
// heading). Every new screen pushes a history entry {wq: d} whose fragment is "#/" and the
// signature's slug; going back (by the button or by the browser) replays the recorded buttons, as
// the screens are drawn by the main screen's functions, which know nothing of history.

var yigin = [], d = 0, oynatiliyor = false, bekleyen = null, dugme = null;
// A screen drawn later than its click is read again after this much time.
var GECIKME = 60;

function calismaAlani() { return document.getElementById("work") || document.querySelector("main"); }

export function imza() {
  var w = calismaAlani();
  var b = w && w.querySelector("h1,h2,h3");
  return b ? b.textContent.trim().slice(0, 80) : "";
}

export function slug(s) { return dersSecici.nz(s).replace(/ /g, "-").slice(0, 40); }

export function derinlik() { return d; }

function alani(b) {
  if (b.closest("#cats, #nav")) return "cats";
  if (b.closest("header")) return "header";
  var w = document.getElementById("work");
  if (w ? w.contains(b) : b.closest("main")) return "work";
  return null;
}

function goster() { if (dugme) dugme.hidden = d === 0; }

function gecmiseYaz(yontem, durum, kesim) {
  try { window.history[yontem](durum, "", window.location.pathname + window.location.search + kesim); }
  catch (e) { /* a history that refuses leaves the button to show and hide only */ }
}

function bitir(kayit, kancadan) {
  if (bekleyen !== kayit) return;
  var yeni = imza();
  // The hook of a screen that has not changed its heading yet leaves the read to the timer.
  if (kancadan && (!yeni || yeni === kayit.once)) return;
  clearTimeout(kayit.zaman);
  bekleyen = null;
  if (!yeni || yeni === kayit.once) return;
  d += 1;
  yigin.length = d;
  yigin[d] = { r: kayit.r, i: yeni };
  gecmiseYaz("pushState", { wq: d }, "#/" + slug(yeni));
  goster();
}

function tiklandi(e) {
  if (oynatiliyor || !e.target || !e.target.closest) return;
  var b = e.target.closest("button, [role=button]");
  if (!b || b.id === "wqGeri" || b.closest(".wq-dp, #doc, dialog, [role=dialog], .wq-tema")) return;
  var a = alani(b);
  if (!a) return;
  var once = imza();
  if (d === 0 && !yigin[0].i) yigin[0].i = once;
  if (bekleyen) clearTimeout(bekleyen.zaman);
  var kayit = { r: { a: a, id: b.id || "", t: b.textContent.trim() }, once: once };
  bekleyen = kayit;
  kayit.zaman = setTimeout(function () { bitir(kayit, false); }, GECIKME);
}

function dugmeler(kok) {
  return kok ? [].slice.call(kok.querySelectorAll("button, [role=button]")) : [];
}

function bul(r) {
  var kok = r.a === "cats" ? document.getElementById("cats") || document.getElementById("nav")
    : r.a === "header" ? document.querySelector("header") : calismaAlani();
  if (r.id && document.getElementById(r.id)) return document.getElementById(r.id);
  return dugmeler(kok).filter(function (b) { return b.textContent.trim() === r.t; })[0] || null;
}

function tikla(r) { var b = bul(r); if (b) b.click(); }

// Depth 0: the header's or the sidebar's button that names the first screen; when none does (the
// first screen was the home screen, which no button names), the home screen itself.
function ilkEkran() {
  var i = yigin[0].i;
  var adaylar = dugmeler(document.querySelector("header")).concat(dugmeler(document.getElementById("cats")), dugmeler(document.getElementById("nav")));
  var b = i && adaylar.filter(function (x) {
    var t = x.textContent.trim();
    return x.id !== "wqGeri" && t && (i.indexOf(t) >= 0 || t.indexOf(i) >= 0);
  })[0];
  if (b) b.click(); else home();
}

function oynat(hedef) {
  oynatiliyor = true;
  try {
    var k = hedef;
    while (k > 0 && yigin[k].r.a === "work") k--;
    if (k === 0) ilkEkran(); else tikla(yigin[k].r);
    for (var j = k + 1; j <= hedef; j++) tikla(yigin[j].r);
  } finally {
    oynatiliyor = false;
  }
}

function gezinti(e) {
  var s = e.state && e.state.wq;
  var hedef = typeof s === "number" && isFinite(s) ? Math.floor(s) : 0;
  hedef = Math.max(0, Math.min(hedef, yigin.length - 1));
  if (bekleyen) { clearTimeout(bekleyen.zaman); bekleyen = null; }
  d = hedef;
  oynat(hedef);
  goster();
}

// Installs the button (first in the header), the history's first entry and the listeners.
export function geriKur() {
  var baslik = document.querySelector("header");
  yigin = [{ r: null, i: imza() }];
  d = 0;
  gecmiseYaz("replaceState", { wq: 0 }, "");
  if (baslik) {
    dugme = h("button", { id: "wqGeri", type: "button", "class": "sec noprint", "aria-label": "Geri (önceki ekran)",
      title: "Geri (önceki ekran)", on: { click: function () { if (d > 0) try { window.history.back(); } catch (e) { /* ignored */ } } } }, "← Geri");
    baslik.insertBefore(dugme, baslik.firstChild);
    goster();
  }
  document.addEventListener("click", tiklandi, true);
  window.addEventListener("popstate", gezinti);
  kancalar.ekle("ekranCizildi", function () {
    if (d === 0 && !yigin[0].i && !bekleyen) yigin[0].i = imza();
    if (bekleyen && !oynatiliyor) bitir(bekleyen, true);
  });
}
