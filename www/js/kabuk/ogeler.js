import { ZV } from "./nesneler.js";
import { h, sagla, cats, durum } from "./kabuk.js";
import { ekranTablosu } from "./index.js";

// The shell's message line `msg`, landscape printing `land`, and the one helper that opens a screen
// in the work area.

var msgZamani = null;
function $(id) { return document.getElementById(id); }

// Landscape printing is the class "yatay-sayfa" on <html>: css/belge.css then prints the body on
// its landscape named page.
function land(on) {
  document.documentElement.classList.toggle("yatay-sayfa", !!on);
}

// A message in the current screen's message area; a screen without one drops it.
function msg(text, isError) {
  var alan = $("msg");
  if (!alan) return;
  alan.className = "msg" + (isError ? " err" : "");
  alan.textContent = text;
  alan.hidden = false;
  clearTimeout(msgZamani);
  msgZamani = setTimeout(function () { alan.hidden = true; }, 6000);
}

function mesajAlani() { return h("div", { id: "msg", "class": "msg", hidden: true, role: "status", "aria-live": "polite" }); }

// Opens a screen: landscape printing off (unless `yatayKalsin`), the form values `F` when the
// option gives them, `cur` set when the option names it (the list is then redrawn to mark it), the
// work area emptied, and with `mesaj` a hidden message area first. Gives the work area.
function ekranAc(o) {
  o = o || {};
  if (!o.yatayKalsin) land(false);
  if (o.hasOwnProperty("F")) durum.F = o.F;
  if (o.hasOwnProperty("cur")) {
    durum.cur = o.cur;
    cats();
  }
  var w = $("work");
  w.textContent = "";
  if (o.mesaj) w.appendChild(mesajAlani());
  return w;
}

sagla("land", land);
sagla("msg", msg);
var K = ZV.kabuk = ZV.kabuk || {};
K.$ = $;
K.mesajAlani = mesajAlani;
ekranTablosu.ac = ekranAc;
