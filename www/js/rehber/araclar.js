(function (ZV, KFN) {
  "use strict";
  // The counsellor tools (report file, school summary, backup, target bank, measure forms) and the
  // edition switch: when the class-list step has run, the subsystem's step (started by
  // rehberlik-ek.js) adds this edition's entries, removes what the package excludes, claims the
  // tools' screens for ids the catalogue holds, renames the header again and redraws.

  var araclar = [];

  // A tool: its catalogue entry, the function that draws its screen (given the id and the work
  // area), and whether it belongs to the counsellor edition only.
  function arac(kayit, ekran, yalnizTam) { araclar.push({ kayit: kayit, ekran: ekran, yalnizTam: !!yalnizTam }); }

  function kanca() {
    if (window.__kfn11) return;
    var tam = ZV.paket.TUR() === "tam";
    araclar.forEach(function (a) {
      if ((tam || !a.yalnizTam) && !ZV.get(a.kayit.id)) ZV.T.push(a.kayit);
      ZV.ekran.sahiplen(a.kayit.id, "rehber", function (w, t) { return a.ekran(t.id, w); });
    });
    ZV.paket.haricSuz();
    ZV.paket.basligiYenile();
    window.__kfn11 = true;
    window.cats();
    // The home screen counts entries; it is drawn again as after the filter, or it would miss these.
    ZV.paket.anaEkraniYenile();
  }

  KFN.arac = arac;
  KFN.kanca = kanca;
  KFN.TUR = function () { return ZV.paket.TUR(); };
  KFN.haricSuz = function () { ZV.paket.haricSuz(); };
})(window.ZV, window.KFN = window.KFN || {});
