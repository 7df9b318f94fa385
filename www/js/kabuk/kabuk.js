// What the shell offers every module of the page: the element builder `h`, the shell's state
// `durum` and the shell's operations (`msg`, `land`, `sel`, `cats`, `home`, `profil`, `gizlilik`,
// `evGo`). The state is one object: the profile `P`, the open entry `cur` and the values `F` of its
// form; only the shell's screens replace them. An operation is provided once by the shell screen
// that owns it (`sagla`) and is called through the name exported here, so a module needs no import
// of the screen, and the screens no imports of each other.

// Builds an element from plain values: text is set as text, never parsed as markup.
export function h(tag, attrs, children) {
  var el = document.createElement(tag);
  Object.keys(attrs || {}).forEach(function (ad) {
    var deger = attrs[ad];
    if (deger === undefined || deger === null || deger === "" || deger === false) return;
    if (ad === "on") {
      Object.keys(deger).forEach(function (olay) { el.addEventListener(olay, deger[olay]); });
    } else if (ad === "text") {
      el.textContent = deger;
    } else {
      el.setAttribute(ad, deger === true ? "" : deger);
    }
  });
  [].concat(children === undefined ? [] : children).forEach(function (c) {
    if (c === undefined || c === null || c === "" || c === false) return;
    el.appendChild(typeof c === "string" || typeof c === "number" ? document.createTextNode(String(c)) : c);
  });
  return el;
}

export const durum = { P: {}, F: {}, cur: null };

var saglanan = Object.create(null);

export function sagla(ad, is) {
  if (!(ad in islemler)) throw new Error("Kabuğun böyle bir işlemi yok: " + ad);
  if (saglanan[ad]) throw new Error("Kabuk işlemi iki kez sağlandı: " + ad);
  saglanan[ad] = is;
}

function islem(ad) {
  return function () {
    var is = saglanan[ad];
    if (!is) throw new Error("Kabuk işlemi henüz sağlanmadı: " + ad);
    return is.apply(null, arguments);
  };
}

export const msg = islem("msg");
export const land = islem("land");
export const sel = islem("sel");
export const cats = islem("cats");
export const home = islem("home");
export const profil = islem("profil");
export const gizlilik = islem("gizlilik");
export const evGo = islem("evGo");
var islemler = { msg: msg, land: land, sel: sel, cats: cats, home: home, profil: profil, gizlilik: gizlilik, evGo: evGo };

// The state and the operations stay on window under their old names, for users' add-ons and the
// launcher's self-test; the page's modules import them.
Object.keys(durum).forEach(function (ad) {
  Object.defineProperty(window, ad, {
    configurable: true, enumerable: true,
    get: function () { return durum[ad]; },
    set: function (v) { durum[ad] = v; }
  });
});
Object.assign(window, { h: h }, islemler);
