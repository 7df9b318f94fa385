// A page's clock fixed at a local moment: `new Date()` and `Date.now()` give that moment, every
// other use of Date works as usual, and timers run as usual.
'use strict';

function saatiSabitle(window, iso) {
  window.eval(`(function () {
    var Gercek = Date, sabit = new Gercek(${JSON.stringify(iso)}).getTime();
    function Sahte(a, b, c, d, e, f, g) {
      if (!(this instanceof Sahte)) return new Gercek(sabit).toString();
      if (arguments.length === 0) return new Gercek(sabit);
      if (arguments.length === 1) return new Gercek(a);
      return new Gercek(a, b, c === undefined ? 1 : c, d || 0, e || 0, f || 0, g || 0);
    }
    Sahte.prototype = Gercek.prototype; Sahte.now = function () { return sabit; }; Sahte.UTC = Gercek.UTC; Sahte.parse = Gercek.parse;
    window.Date = Sahte;
  })();`);
}

module.exports = { saatiSabitle };
