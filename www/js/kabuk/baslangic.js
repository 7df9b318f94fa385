import { ZV } from "./nesneler.js";

// Start-up steps. A module declares a step with the names of the steps it comes after; the
// composition root (main.js) starts the run, and every step runs once, as soon as the steps it
// names have run. Among steps that are ready, the one declared first runs first, so the order
// is fixed by the declarations and the order of the modules, never by timers.
//
//   ZV.baslangic.ekle({ ad: "sinifKancasi", sonra: ["belgeHazir"], is: kanca });
//
// "belgeHazir" is the shell's own step: the document has been parsed and a zero timer has passed,
// so every module of the page has run and declared its steps.
//
// When every declared step has run, the page is ready: `ZV.hazir` (a promise) resolves and the
// html element gets data-hazir="1"; tests and add-ons wait for that.
//
// A step that fails is reported as an uncaught error (loud in the console and to test tools)
// while the steps after it still run, so one module's fault never stops the page from starting.

var bekleyen = [], biten = {}, basladi = false, calisiyor = false, hazirOldu = false;
var hazirDe;
var hazirSozu = new Promise(function (de) { hazirDe = de; });

function ekle(adim) {
  if (!adim || typeof adim.ad !== "string" || typeof adim.is !== "function") {
    throw new Error("Başlangıç adımının adı ve işi olmalı: " + (adim && adim.ad));
  }
  if (biten[adim.ad] || bekleyen.some(function (a) { return a.ad === adim.ad; })) {
    throw new Error("Başlangıç adımı iki kez tanımlandı: " + adim.ad);
  }
  bekleyen.push({ ad: adim.ad, sonra: (adim.sonra || []).slice(), is: adim.is });
  if (basladi) yurut();
}

function hazir(a) { return a.sonra.every(function (ad) { return biten[ad]; }); }

function calistir(a) {
  try { a.is(); } catch (e) {
    if (window.console) window.console.error("Kuzeyfeni: başlangıç adımı \"" + a.ad + "\" hata verdi:", e);
    setTimeout(function () { throw e; }, 0);
  }
}

function yurut() {
  if (calisiyor) return;   // a step that declares another: the loop below picks it up
  calisiyor = true;
  try {
    for (var i = 0; i < bekleyen.length; i++) {
      if (!hazir(bekleyen[i])) continue;
      var a = bekleyen.splice(i, 1)[0];
      calistir(a);
      biten[a.ad] = true;
      i = -1;
    }
  } finally { calisiyor = false; }
  if (!hazirOldu && biten.belgeHazir && !bekleyen.length) {
    hazirOldu = true;
    document.documentElement.setAttribute("data-hazir", "1");
    hazirDe();
  }
}

// Marks a step that is an event rather than work (the document parsed), then runs what it freed.
function oldu(ad) {
  biten[ad] = true;
  if (basladi) yurut();
}

function baslat() {
  if (basladi) return;
  basladi = true;
  function belgeHazir() { setTimeout(function () { oldu("belgeHazir"); }, 0); }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", belgeHazir);
  else belgeHazir();
  yurut();
}

function bittiMi(ad) { return !!biten[ad]; }
// Names of declared steps still waiting: one that waits for a step nobody declares shows here.
function bekleyenler() { return bekleyen.map(function (a) { return a.ad; }); }

export const baslangic = { ekle: ekle, baslat: baslat, bittiMi: bittiMi, bekleyenler: bekleyenler };
ZV.baslangic = baslangic;
ZV.hazir = hazirSozu;
