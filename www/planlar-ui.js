(function (ZV, ZVX) {
  "use strict";
  // Plan tools: starts the subsystem (js/plan/) once the document has been parsed, before the
  // package filter, so the filter sees the tools' entries.
  ZV.baslangic.ekle({ ad: "planAraclari", sonra: ["belgeHazir"], is: ZVX.araclariKaydet });
})(window.ZV, window.ZVX);
