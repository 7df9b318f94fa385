import { h } from "./kabuk.js";
import { baslangic } from "./index.js";
import { geriKur, derinlik, imza } from "./geri.js";
import { markaKur, logoKur } from "./baslik-isaretleri.js";

// The colour theme (`WQ`): the choice under wq_tema (the page's head writes "acik" there at every
// load, so a chosen theme lasts until the page is loaded again), applied as data-tema on <html>;
// the rules are in css/tema.css. In the dark and high-contrast themes a pass marks the panels that
// stay light (class wq-ak) so their text stays dark; it runs 60 ms after the last request and is
// requested again when nodes are added outside the document preview.

export const WQ = {};

var SECENEKLER = [["oto", "Otomatik"], ["acik", "Açık"], ["koyu", "Koyu"], ["yk", "Yüksek karşıtlık"], ["eokul", "e-Okul renkleri"]];
var ANAHTAR = "wq_tema";
var koyuSorgu = window.matchMedia ? window.matchMedia("(prefers-color-scheme: dark)") : null;
var bekleyen = null;

function secim() {
  var t = null;
  try { t = window.localStorage.getItem(ANAHTAR); } catch (e) { /* storage unavailable */ }
  return SECENEKLER.some(function (s) { return s[0] === t; }) ? t : "acik";
}

function uygula() {
  var t = secim();
  if (t === "oto") t = koyuSorgu && koyuSorgu.matches ? "koyu" : "acik";
  document.documentElement.setAttribute("data-tema", t);
  acikKartIste();
  return t;
}

function ayarla(t) {
  try { window.localStorage.setItem(ANAHTAR, t); } catch (e) { /* a failed write is ignored */ }
  var s = document.getElementById("wqTema");
  if (s && s.value !== t) s.value = t;
  return uygula();
}

function kanal(c) { c /= 255; return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); }
// The relative luminance of a computed colour, or null for no background.
function parlaklik(renk) {
  var m = /rgba?\(([^)]+)\)/.exec(renk || "");
  if (!m) return null;
  var p = m[1].split(/[\s,/]+/).filter(Boolean).map(parseFloat);
  if (p.length < 3 || (p.length > 3 && p[3] === 0)) return null;
  return 0.2126 * kanal(p[0]) + 0.7152 * kanal(p[1]) + 0.0722 * kanal(p[2]);
}

var SECICI = "div,section,p,li,span,label,td,th,details,summary,fieldset,a,b,strong,small,h1,h2,h3,h4";
function acikKartlar() {
  bekleyen = null;
  [].forEach.call(document.querySelectorAll(".wq-ak"), function (el) { el.classList.remove("wq-ak"); });
  var t = document.documentElement.getAttribute("data-tema");
  if (t !== "koyu" && t !== "yk") return;
  [].forEach.call(document.body.querySelectorAll(SECICI), function (el) {
    if (el.closest("#doc")) return;
    var l = parlaklik(window.getComputedStyle(el).backgroundColor);
    if (l !== null && l > 0.45) el.classList.add("wq-ak");
  });
}
function acikKartIste() {
  clearTimeout(bekleyen);
  bekleyen = setTimeout(acikKartlar, 60);
}

function secici() {
  var s = h("select", { id: "wqTema", "aria-label": "Tema" }, SECENEKLER.map(function (x) { return h("option", { value: x[0] }, x[1]); }));
  s.value = secim();
  s.addEventListener("change", function () { ayarla(s.value); });
  return h("label", { "class": "wq-tema noprint" }, ["🌓 ", s]);
}

function kur() {
  var baslik = document.querySelector("header");
  (baslik || document.body).appendChild(secici());
  if (!baslik) document.body.insertBefore(document.body.lastChild, document.body.firstChild);
  if (koyuSorgu) {
    if (typeof koyuSorgu.addEventListener === "function") koyuSorgu.addEventListener("change", uygula);
    else if (typeof koyuSorgu.addListener === "function") koyuSorgu.addListener(uygula);
  }
  if (typeof MutationObserver === "function") {
    new MutationObserver(function (degisenler) {
      var t = document.documentElement.getAttribute("data-tema");
      if (t !== "koyu" && t !== "yk") return;
      // Changes inside the document preview never ask for the pass (every keystroke redraws it).
      var disarida = degisenler.some(function (d) {
        return d.addedNodes.length && !(d.target.closest && d.target.closest("#doc"));
      });
      if (disarida) acikKartIste();
    }).observe(document.body, { childList: true, subtree: true });
  }
  uygula();
}

// The header's additions, in this order: the brand label, the theme, the back button, the logo.
export function temayiBaslat() {
  baslangic.ekle({ ad: "tema", sonra: ["dugmeler"], is: function () { markaKur(); kur(); geriKur(); logoKur(); } });
}

WQ.uygula = uygula;
WQ.ayarla = ayarla;
WQ.parlaklik = parlaklik;
WQ.derinlik = derinlik;
WQ.imza = imza;
window.WQ = WQ;
