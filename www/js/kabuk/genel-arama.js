import { h } from "./kabuk.js";

// The one search box of the page (`GS`): in the header, it finds in one list everything the user can
// open (templates, letters, legislation, the sections), grouped by kind in a panel right under the
// header. Case and Turkish letter forms are ignored. The items come from the source function the
// composition root passes; their normalised texts are kept per item and made again only when the
// source's version changes (an own document added, renamed or deleted), never on an ordinary key.

export const GS = {};

var kaynak = null, surumu = null, girdi = null, panel = null, kutuDar = null;
var onbellek = null, onbellekSurumu = null;
var EN_COK = 40;

var HARF = { "ı": "i", "ş": "s", "ç": "c", "ğ": "g", "ö": "o", "ü": "u", "â": "a", "à": "a", "î": "i", "ì": "i", "û": "u", "ù": "u" };
function norm(x) {
  var s = x === undefined || x === null ? "" : String(x);
  return s.replace(/İ/g, "i").replace(/I/g, "ı").toLowerCase()
    .replace(/[ışçğöüâàîìûù]/g, function (c) { return HARF[c]; })
    .replace(/\s+/g, " ").trim();
}

function ogeler() {
  var v = surumu ? surumu() : 0;
  if (onbellek && onbellekSurumu === v) return onbellek;
  var liste = [];
  try { liste = kaynak ? kaynak() : []; } catch (e) { if (window.console) console.error(e); }
  onbellek = (Array.isArray(liste) ? liste : []).filter(function (x) { return x && typeof x.t === "string"; }).map(function (x) {
    x.n = norm([x.t, x.s || "", x.k || "", x.g || ""].join(" "));
    x.nt = norm(x.t);
    return x;
  });
  onbellekSurumu = v;
  return onbellek;
}

function find(q) {
  var kelimeler = norm(q).split(" ").filter(Boolean);
  if (!kelimeler.length) return [];
  var bulunan = ogeler().filter(function (x) {
    return kelimeler.every(function (k) { return x.n.indexOf(k) >= 0; });
  });
  var once = [], sonra = [];
  bulunan.forEach(function (x) { (x.nt.indexOf(kelimeler[0]) === 0 ? once : sonra).push(x); });
  return once.concat(sonra);
}

function reset() { onbellek = null; }

function kapat() {
  panel.textContent = "";
  panel.hidden = true;
}
function temizle() { girdi.value = ""; kapat(); }

function ac(x) {
  kapat();
  girdi.value = "";
  girdi.blur();
  try { x.go(); } catch (e) { /* an item's action that fails leaves the page as it is */ }
  window.scrollTo(0, 0);
}

function ciz() {
  panel.textContent = "";
  var q = girdi.value;
  if (!q.trim()) { kapat(); return; }
  panel.hidden = false;
  var sonuc = find(q);
  panel.appendChild(h("div", { id: "gsHead" }, [
    h("span", { id: "gsSay", text: sonuc.length + " sonuç: \"" + q + "\"" }),
    h("button", { id: "gsKapat", type: "button", "aria-label": "Sonuçları kapat", on: { click: function () { temizle(); girdi.focus(); } } }, "✕ Kapat")
  ]));
  if (!sonuc.length) { panel.appendChild(h("p", { text: "Sonuç yok. Farklı bir kelime deneyin." })); return; }
  var sira = [], gruplar = Object.create(null);
  sonuc.forEach(function (x) {
    var g = String(x.g || "");
    if (!gruplar[g]) { gruplar[g] = []; sira.push(g); }
    gruplar[g].push(x);
  });
  sira.forEach(function (g) {
    var liste = gruplar[g];
    panel.appendChild(h("div", { "class": "gsGrp" }, [
      h("h3", { text: g + " (" + liste.length + ")" }),
      h("ul", {}, liste.slice(0, EN_COK).map(function (x) {
        return h("li", {}, h("button", { type: "button", "class": "gsItem", on: { click: function () { ac(x); } } },
          [h("b", { text: x.t }), x.s ? h("span", { "class": "gsSub", text: x.s }) : null]));
      }))
    ]));
  });
}

function yaziAlani(el) {
  if (!el || !el.tagName) return false;
  var t = el.tagName.toLowerCase();
  if (t === "textarea" || t === "select" || el.isContentEditable) return true;
  if (t !== "input") return false;
  return ["button", "checkbox", "radio", "submit", "reset", "file", "range", "color", "image"].indexOf((el.type || "").toLowerCase()) < 0;
}

// On windows up to 700 px the box and the panel move into a sticky box of their own before the
// header; they go back when the window grows.
function yerlesim(header, grup) {
  var mq = window.matchMedia ? window.matchMedia("(max-width: 700px)") : null;
  function uygula() {
    var dar = !!(mq && mq.matches);
    if (dar) {
      if (!kutuDar) kutuDar = h("div", { id: "gsBox" });
      header.parentNode.insertBefore(kutuDar, header);
      kutuDar.appendChild(grup);
      kutuDar.appendChild(panel);
      document.documentElement.classList.add("gs-dar");
    } else {
      header.appendChild(grup);
      header.after(panel);
      if (kutuDar) kutuDar.remove();
      document.documentElement.classList.remove("gs-dar");
    }
  }
  if (mq) {
    if (typeof mq.addEventListener === "function") mq.addEventListener("change", uygula);
    else if (typeof mq.addListener === "function") mq.addListener(uygula);
  }
  uygula();
}

// `source()` gives the items {g, t, s, k, go}; `version()` (optional) changes whenever they do.
function init(header, source, version) {
  kaynak = source;
  surumu = version || null;
  onbellek = null;
  if (girdi) return GS;
  girdi = h("input", { id: "gsQ", type: "search", placeholder: "Ara: şablon, yazı, bölüm, mevzuat… (Ctrl+K)",
    "aria-label": "Uygulamada ara", autocomplete: "off" });
  var dugme = h("button", { id: "gsBtn", type: "button", "aria-label": "Ara", on: { click: function () { if (girdi.value.trim()) ciz(); } } }, "🔍 Ara");
  var grup = h("div", { id: "gsWrap", role: "search" }, [girdi, dugme]);
  panel = h("div", { id: "gsRes", "aria-live": "polite", hidden: true });
  girdi.addEventListener("input", ciz);
  girdi.addEventListener("keydown", function (e) {
    if (e.key === "Enter") {
      var ilk = panel.querySelector(".gsItem");
      if (ilk) { e.preventDefault(); ilk.click(); }
    } else if (e.key === "Escape") {
      e.preventDefault();
      temizle();
    } else if (e.key === "ArrowDown") {
      var bir = panel.querySelector(".gsItem");
      if (bir) { e.preventDefault(); bir.focus(); }
    }
  });
  panel.addEventListener("keydown", function (e) {
    if (e.key === "Escape") { e.preventDefault(); temizle(); girdi.focus(); }
  });
  document.addEventListener("keydown", function (e) {
    if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.key === "k" || e.key === "K")) {
      e.preventDefault();
      girdi.focus();
      girdi.select();
    } else if (e.key === "/" && !e.ctrlKey && !e.metaKey && !e.altKey && !yaziAlani(document.activeElement)) {
      e.preventDefault();
      girdi.focus();
    }
  });
  yerlesim(header, grup);
  return GS;
}

Object.assign(GS, { init: init, norm: norm, find: find, reset: reset });
window.GS = GS;
