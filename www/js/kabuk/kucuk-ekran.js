import { ZV } from "./nesneler.js";
import { kancalar } from "./index.js";

// Small screens (up to 800 px wide): the category list folds away; the toggle button opens it.
// After every screen change the list folds again and the work area comes into view; on a wide
// window the work area's top comes into view when the page was scrolled past it.

var KUCUK_EKRAN = "(max-width: 800px)";
var K = ZV.kabuk = ZV.kabuk || {};

function kucukEkran() {
  return window.matchMedia ? window.matchMedia(KUCUK_EKRAN).matches : window.innerWidth <= 800;
}

function listeyiAc(ac) {
  document.body.classList.toggle("akapali", !ac);
  var tg = K.$("asideTg");
  if (tg) tg.setAttribute("aria-expanded", ac ? "true" : "false");
}

// A wide window scrolls the page as a whole, the long list on the left included: an entry opened
// low in the list would leave the new screen above the view. Its top comes into view (16 px of
// the page's margin above it); a screen already in view does not move.
function calismaAlaniniGoster() {
  var w = K.$("work");
  if (!w) return;
  var ust = w.getBoundingClientRect().top;
  if (ust < 0 || ust > window.innerHeight - 40) window.scrollTo(0, Math.max(0, ust + window.pageYOffset - 16));
}

function ekrandanSonra() {
  if (!kucukEkran()) { calismaAlaniniGoster(); return; }
  listeyiAc(false);
  setTimeout(function () {
    var w = K.$("work");
    if (w) window.scrollTo(0, Math.max(0, w.getBoundingClientRect().top + window.pageYOffset - 70));
  }, 30);
}

function kur() {
  K.$("asideTg").addEventListener("click", function () {
    var acilacak = document.body.classList.contains("akapali");
    listeyiAc(acilacak);
    if (acilacak) K.$("q").focus();
  });
  listeyiAc(!kucukEkran());
  kancalar.ekle("ekranCizildi", ekrandanSonra);
}

K.kucukEkran = kucukEkran;
K.listeyiAc = listeyiAc;
K.kucukEkranKur = kur;
