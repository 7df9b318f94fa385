// The "Nasıl çalışır?" box at the top of the work area: placed at start-up, 80 ms and 400 ms later
// and after every change of the work area's direct children (a redraw inside a screen leaves it
// alone). The same screen keeps its box, open or closed as the user left it; a new screen gets a
// new one. Its own insertion is a change of those children too: the flag and the observer's
// pending records keep the placement from running into itself.
import { h, durum, baslangic } from "../kabuk/index.js";
import { ekranKimligi, ekranAdimlari } from "./ekran-adimlari.js";

var yerlestiriliyor = false, gozcu = null;
var ICERIK = "h1, h2, h3, h4, h5, h6, form, table, .bar, iframe, p, section";

function kutuMu(el) { return el.nodeType === 1 && el.matches("details.nasil-kutu"); }

function icerikVar(w) {
  var ogeler = [].filter.call(w.querySelectorAll(ICERIK), function (el) { return !el.closest(".nasil-kutu"); });
  if (ogeler.length) return true;
  return [].some.call(w.childNodes, function (n) { return !kutuMu(n) && n.textContent.trim() && n.textContent.trim() !== "Nasıl çalışır?"; });
}

// A step with every name in «…» isolated: a name carrying a direction override (a document's
// title is the user's text) cannot turn the words of the step around it.
function adim(metin) {
  var parcalar = [];
  metin.split(/«([^«»]*)»/).forEach(function (p, i) {
    if (i % 2) parcalar.push("«", h("bdi", { text: p }), "»"); else parcalar.push(p);
  });
  return h("li", {}, parcalar);
}

export function kutuYap(id, adimlar) {
  return h("details", { "class": "nasil-kutu noprint", "data-nasil": id }, [
    h("summary", { "class": "nasil-baslik", text: "Nasıl çalışır?" }),
    h("div", { "class": "nasil-govde" }, h("ol", {}, adimlar.slice(0, 7).map(adim)))
  ]);
}

export function ensure() {
  var w = document.getElementById("work");
  if (yerlestiriliyor || !w || !icerikVar(w)) return;
  yerlestiriliyor = true;
  try {
    var id = ekranKimligi(w, durum.cur);
    var kutular = [].filter.call(w.children, kutuMu);
    var ayni = kutular.filter(function (k) { return k.getAttribute("data-nasil") === id; })[0];
    if (ayni) {
      if (w.firstChild !== ayni) w.insertBefore(ayni, w.firstChild);
      return;
    }
    kutular.forEach(function (k) { k.remove(); });
    var adimlar = ekranAdimlari(w, id, durum.cur);
    if (adimlar.length >= 3) w.insertBefore(kutuYap(id, adimlar), w.firstChild);
  } finally {
    if (gozcu) gozcu.takeRecords();
    yerlestiriliyor = false;
  }
}

function kur() {
  // A second run in one page (a second copy of the script) finds the sheet and leaves.
  if (document.documentElement.hasAttribute("data-nasil-kuruldu")) return;
  document.documentElement.setAttribute("data-nasil-kuruldu", "1");
  if (!document.getElementById("nasil-calisir-css")) {
    document.head.appendChild(h("link", { rel: "stylesheet", href: "css/nasil-calisir.css", id: "nasil-calisir-css" }));
  }
  var w = document.getElementById("work");
  if (w && typeof MutationObserver === "function") {
    gozcu = new MutationObserver(function () { ensure(); });
    gozcu.observe(w, { childList: true });
  }
  ensure();
  setTimeout(ensure, 80);
  setTimeout(ensure, 400);
}

export function yardimKutulariniBaslat() {
  baslangic.ekle({ ad: "nasilCalisir", sonra: ["anaEkran"], is: kur });
}
