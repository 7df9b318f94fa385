// Counsellor extras: report files, school summary, encrypted backup, target bank, measure forms and the edition switch.
// The edition switch adds this edition's tool entries once the package filter has run, removes the
// entries the package excludes, opens the tools' screens and renames the header a second time.
(function () {
  "use strict";

  var araclar = [];

  // A tool of this module: its catalogue entry, the function that draws its screen, and whether
  // it belongs to the counsellor edition only.
  function arac(kayit, ekran, yalnizTam) { araclar.push({ kayit: kayit, ekran: ekran, yalnizTam: !!yalnizTam }); }

  function TUR() { return window.ZV_PAKET && window.ZV_PAKET.tur === "sinif" ? "sinif" : "tam"; }

  function haricSuz() {
    var paket = window.ZV_PAKET || {};
    var haric = (Array.isArray(paket.haric) ? paket.haric : []).slice();
    if (TUR() === "sinif") haric.push("kfn_icmal");
    var T = window.ZV.T;
    for (var i = T.length - 1; i >= 0; i--) if (T[i] && haric.indexOf(T[i].id) >= 0) T.splice(i, 1);
  }

  function selSar() {
    var onceki = window.sel;
    window.sel = function (id) {
      for (var i = 0; i < araclar.length; i++) {
        if (araclar[i].kayit.id === id && window.ZV.get(id)) return araclar[i].ekran(id);
      }
      return onceki.apply(this, arguments);
    };
  }

  // Another module may have put a logo image before the title, so the first text that is not
  // blank is the title.
  function basligiYenile() {
    var paket = window.ZV_PAKET;
    if (!paket) return;
    var h1 = document.querySelector("header h1");
    if (!h1) return;
    var metin = [].filter.call(h1.childNodes, function (n) { return n.nodeType === 3 && n.data.trim(); })[0];
    if (metin) metin.data = (paket.ad || "Kuzeyfeni") + " ";
    var kucuk = h1.querySelector("small");
    if (kucuk) kucuk.textContent = "v" + (paket.surum || "1.1.7");
    if (!document.getElementById("kfn11-baslik")) {
      var stil = document.createElement("style");
      stil.id = "kfn11-baslik";
      stil.textContent = "header h1{min-width:min(100%,340px)}";
      document.head.appendChild(stil);
    }
  }

  function kanca() {
    if (window.__kfn11) return;
    if (!window.__zvekSel || !window.ZVEK) {
      setTimeout(kanca, 40);
      return;
    }
    window.__kfn11 = true;
    var tam = TUR() === "tam";
    araclar.forEach(function (a) {
      if ((tam || !a.yalnizTam) && !window.ZV.get(a.kayit.id)) window.ZV.T.push(a.kayit);
    });
    if (window.ZV_PAKET) haricSuz();
    selSar();
    basligiYenile();
    if (typeof window.cats === "function") window.cats();
    // The home screen counts entries; it is redrawn as after the filter, or it would miss these.
    window.ZVEK.anaEkraniYenile();
  }

  window.KFN = { TUR: TUR, haricSuz: haricSuz, arac: arac, kanca: kanca };

  function basla() { setTimeout(kanca, 0); }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", basla);
  else basla();
})();
