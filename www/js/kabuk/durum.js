(function (ZV, DEPO) {
  "use strict";
  // The shell's state, the globals other modules read: the profile `P` (stored under `LS`), the
  // open entry `cur` and the values of its form `F`. Only the shell's screens write them.
  // A stored profile that is not a JSON object counts as missing, so the profile form comes up; any
  // other is made regular once, here (every field a text, the colleagues a list of texts).

  var LS = "zv_profil_v1";
  window.LS = LS;
  window.P = ZV.profilDuzelt(DEPO.okuNesne(LS, {}));
  window.F = {};
  window.cur = null;

  var K = ZV.kabuk = ZV.kabuk || {};
  K.profilTamam = function () { return !!(ZV.metin(window.P.ad).trim() && ZV.metin(window.P.okul).trim()); };
})(window.ZV, window.DEPO);
