(function (ZV, KFN) {
  "use strict";
  // Counsellor extras: starts the subsystem (js/rehber/) after the class-list step, which it builds
  // on: this edition's tools, the excluded ids and the second renaming of the header.
  ZV.baslangic.ekle({ ad: "surumKancasi", sonra: ["sinifKancasi"], is: KFN.kanca });
})(window.ZV, window.KFN);
