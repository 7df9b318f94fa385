import { ZV } from "./nesneler.js";

// Named hook points of the shell. A module adds a handler to a point; the shell runs the point's
// handlers in the order they were added, each inside the fault guard, so a handler that fails is
// reported on the console and never stops the others or takes the screen down.
//
//   ZV.kanca.ekle("formAcildi", function (t, F, ortam) { … });        // an event
//   ZV.kanca.ekle("varsayilanlar", function (f, t) { return f; });      // a value passed along
//
// The points the shell runs (arguments in brackets):
//   acilmadan (id)                before sel opens an id; a handler that returns false refuses it
//   ekranCizildi (ekran, id)      after sel, profil, home or evGo drew its screen
//   formAcildi (t, F, ortam)      a template's form is on screen; ortam.form, ortam.uygula(values)
//   varsayilanlar (f, t)          the default values of a form (value)
//   anaSayfaKartlari (w)          the home screen, on a zero timer, to add its cards
//   ozelBelgeler (liste)          the user's own entries to keep at the end of the catalogue (value)
//   listeSuz (liste)              the entries the category list shows (value)
//   bosKategoriler (adlar)        headings to show with (0) when the search is empty (value)
//   listeUstu (kutu), listeAlti (kutu)   bars above and below the category list (empty search)
//   kategoriCubugu (ul, kat, ekle)       a bar at the end of one category's list

var noktalar = {};

// Runs `is`; a failure is reported on the console with the place it happened and gives undefined.
function guvenli(is, yer) {
  try { return is(); } catch (e) {
    if (window.console) window.console.error("Kuzeyfeni: " + (yer || "modül") + " hata verdi:", e);
    return undefined;
  }
}

function ekle(ad, isleyici) {
  if (typeof isleyici !== "function") throw new Error("Kanca işleyicisi bir işlev olmalı: " + ad);
  (noktalar[ad] = noktalar[ad] || []).push(isleyici);
}

function isleyiciler(ad) { return (noktalar[ad] || []).slice(); }

// Runs every handler of the point with the given arguments. Gives false when a handler refused
// (returned false), true otherwise.
function calistir(ad) {
  var args = [].slice.call(arguments, 1), kabul = true;
  isleyiciler(ad).forEach(function (f) {
    if (guvenli(function () { return f.apply(null, args); }, "kanca " + ad) === false) kabul = false;
  });
  return kabul;
}

// Passes a value through the point's handlers: each gets the value (and the further arguments) and
// returns the next one; a handler that returns nothing or fails leaves the value as it was.
function suz(ad, deger) {
  var args = [].slice.call(arguments, 2);
  isleyiciler(ad).forEach(function (f) {
    var sonuc = guvenli(function () { return f.apply(null, [deger].concat(args)); }, "kanca " + ad);
    if (sonuc !== undefined) deger = sonuc;
  });
  return deger;
}

function varMi(ad) { return !!(noktalar[ad] && noktalar[ad].length); }

ZV.guvenli = guvenli;
export const kancalar = { ekle: ekle, calistir: calistir, suz: suz, varMi: varMi };
ZV.kanca = kancalar;
