import { ZV } from "./nesneler.js";
import { h } from "./kabuk.js";

// Rows of list editors in the work area get move buttons: a row is an element whose children are
// one text input and a "−" button. The buttons are added by an observer of the page, at most once
// per animation frame, and swap the row's value with its neighbour's.

var K = ZV.kabuk = ZV.kabuk || {};

function tasinirSatir(el) {
  if (!el || el.nodeType !== 1) return null;
  var girdiler = [], eksi = null;
  [].forEach.call(el.children, function (c) {
    if ((c.tagName === "INPUT" && (c.type === "text" || c.type === "search" || c.type === "")) || c.tagName === "TEXTAREA") girdiler.push(c);
    else if (c.tagName === "BUTTON" && c.textContent.trim() === "−") eksi = c;
  });
  return girdiler.length === 1 && eksi ? { girdi: girdiler[0], eksi: eksi } : null;
}

function satirKomsu(satir, yon) {
  var k = yon < 0 ? satir.previousElementSibling : satir.nextElementSibling;
  return k && tasinirSatir(k) ? k : null;
}

function tasi(satir, yon) {
  var bu = tasinirSatir(satir);
  var komsu = satirKomsu(satir, yon);
  if (!bu || !komsu) return;
  var o = tasinirSatir(komsu);
  var d = bu.girdi.value;
  bu.girdi.value = o.girdi.value;
  o.girdi.value = d;
  [bu.girdi, o.girdi].forEach(function (g) { g.dispatchEvent(new Event("input", { bubbles: true })); });
  o.girdi.focus();
}

function tasimaDugmeleri() {
  var w = K.$("work");
  if (!w) return;
  [].forEach.call(w.querySelectorAll("button"), function (b) {
    if (b.textContent.trim() !== "−") return;
    var satir = b.parentElement;
    if (!satir || satir.hasAttribute("data-tasi") || !tasinirSatir(satir)) return;
    if ([].some.call(satir.children, function (c) { return c.tagName === "BUTTON" && c.textContent.trim() === "↑"; })) return;
    satir.setAttribute("data-tasi", "");
    b.before(
      h("button", { type: "button", "class": "sec noprint", title: "Yukarı taşı", "aria-label": "Yukarı taşı",
        on: { click: function () { tasi(satir, -1); } } }, "↑"),
      h("button", { type: "button", "class": "sec noprint", title: "Aşağı taşı", "aria-label": "Aşağı taşı",
        on: { click: function () { tasi(satir, 1); } } }, "↓"));
  });
}

function gozcuKur() {
  var bekliyor = false;
  var sonraki = window.requestAnimationFrame || function (f) { return setTimeout(f, 16); };
  function planla() {
    if (bekliyor) return;
    bekliyor = true;
    sonraki(function () { bekliyor = false; tasimaDugmeleri(); });
  }
  if (window.MutationObserver) new MutationObserver(planla).observe(document.body, { childList: true, subtree: true });
  planla();
}

K.satirKomsu = satirKomsu;
K.satirTasimaKur = gozcuKur;
