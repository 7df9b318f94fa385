// Hand cursor over everything that reacts to a click: clickable elements by kind through a style
// sheet, and elements that merely carry a click listener by a data attribute set while the mouse
// is over them. The page is entirely the application's own, so the general sheet is on.
var TIKLANIR = [
  "button", "a[href]", "select", "summary", "label[for]", "[role=button]", "[role=tab]",
  "[role=link]", "[role=menuitem]", "[role=option]", "[onclick]", "[data-wq-imlec]",
  "input[type=button]", "input[type=submit]", "input[type=reset]", "input[type=checkbox]",
  "input[type=radio]", "input[type=file]", "input[type=color]", "input[type=range]", "input[type=image]"
];
var KAPALI = ["button:disabled", "select:disabled", "input:disabled", "[aria-disabled=true]"];
var KURAL = TIKLANIR.join(",") + "{cursor:pointer}" + KAPALI.join(",") + "{cursor:not-allowed}";

function sayfayaEkle() {
  if (!window.__wqImlecGenel) return;
  var stil = document.createElement("style");
  stil.id = "wq-imlec";
  stil.textContent = KURAL;
  (document.head || document.documentElement).appendChild(stil);
}

// Patches the element prototypes once per window, even when a second copy of the page's scripts runs.
function kur() {
  var dinlenen = new WeakSet();
  var ekle = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function (tur, dinleyici, secenek) {
    if ((tur === "click" || tur === "dblclick") && this instanceof Element) dinlenen.add(this);
    return ekle.call(this, tur, dinleyici, secenek);
  };
  var onclick = Object.getOwnPropertyDescriptor(HTMLElement.prototype, "onclick");
  if (onclick && onclick.set) {
    Object.defineProperty(HTMLElement.prototype, "onclick", {
      configurable: true, enumerable: onclick.enumerable, get: onclick.get,
      set: function (deger) { if (deger) dinlenen.add(this); onclick.set.call(this, deger); }
    });
  }

  var IC_KONTROL = "button,a[href],input,select,textarea,[contenteditable=''],[contenteditable=true]";
  function yaziAlani(el) {
    return el.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(el.tagName);
  }
  document.addEventListener("mouseover", function (olay) {
    for (var el = olay.target; el && el.nodeType === 1; el = el.parentElement) {
      if (!dinlenen.has(el)) continue;
      if (!yaziAlani(el) && !el.querySelector(IC_KONTROL)) el.setAttribute("data-wq-imlec", "");
      return;
    }
  }, true);

  var golgeAc = Element.prototype.attachShadow;
  if (golgeAc) {
    Element.prototype.attachShadow = function () {
      var kok = golgeAc.apply(this, arguments);
      if (window.__wqImlecGenel) {
        var stil = document.createElement("style");
        stil.textContent = KURAL;
        kok.appendChild(stil);
      }
      return kok;
    };
  }

  sayfayaEkle();
}

if (!window.__wqImlec) {
  window.__wqImlec = true;
  if (window.__wqImlecGenel === undefined) window.__wqImlecGenel = true;
  kur();
}
