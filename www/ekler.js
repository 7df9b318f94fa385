(function (ZV, ZVEK) {
  "use strict";
  // Class lists and guidance records: starts the subsystem (js/sinif/) once the document has been
  // parsed. Its modules register their tools, screens and hooks; the package filter runs in this step.
  ZV.baslangic.ekle({ ad: "sinifKancasi", sonra: ["belgeHazir"], is: ZVEK.kanca });
})(window.ZV, window.ZVEK);
