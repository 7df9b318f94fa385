// Hand cursor over everything that reacts to a click: clickable elements by kind through the style
// sheet css/imlec.css, and elements that merely carry a click listener by a data attribute set
// while the mouse is over them. The page links the sheet first, as the element "wq-imlec"; the
// page is entirely the application's own, so the general sheet is on. A host that sets
// window.__wqImlecGenel to false before this script runs switches it off: the page's link is
// disabled and shadow roots get none. Shadow roots take the sheet by a link of their own, since
// no rule of the document reaches into them.

function sayfaninSayfasi() { return document.getElementById("wq-imlec"); }

function sayfayaUygula() {
  var bag = sayfaninSayfasi();
  if (bag) bag.disabled = !window.__wqImlecGenel;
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
      var bag = sayfaninSayfasi();
      if (window.__wqImlecGenel && bag) {
        var kopya = document.createElement("link");
        kopya.rel = "stylesheet";
        kopya.href = bag.href;
        kok.appendChild(kopya);
      }
      return kok;
    };
  }

  sayfayaUygula();
}

if (!window.__wqImlec) {
  window.__wqImlec = true;
  if (window.__wqImlecGenel === undefined) window.__wqImlecGenel = true;
  kur();
}
