import { ZVX } from "./js/kabuk/nesneler.js";

// The built-in goal pool of the individual plans, `ZV_BEP_HAVUZ` {BEP: rows, ZEP: rows}: the
// sample goals of js/plan/ flattened area by area into rows of the form "[Alan] hedef", the form
// in which the user also keeps an own pool.

function satirlar(alanlar) {
  var out = [];
  (alanlar || []).forEach(function (a) {
    a[1].forEach(function (hedef) { out.push("[" + a[0] + "] " + hedef); });
  });
  return Object.freeze(out);
}

export const ZV_BEP_HAVUZ = window.ZV_BEP_HAVUZ = Object.freeze({
  BEP: satirlar((ZVX.hedefAlanlari || {}).BEP),
  ZEP: satirlar((ZVX.hedefAlanlari || {}).ZEP)
});
