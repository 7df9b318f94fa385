// Class list store, guidance record log, sociometry, risk map and the package filter.
// The filter trims the shared catalogue to the entries this package lists and renames the header;
// the class-list tools register their catalogue entries and screens here through ZVEK.arac.
(function () {
  "use strict";

  var SURUM = "1.1.7";
  var VARSAYILAN_KATLAR = ["Rehberlik", "Sınıf Listeleri ve Kayıtlar", "BEP", "Özel Eğitim", "Veli",
    "Yazı Şablonları", "Mevzuat", "Tüm Evraklar"];
  var VARSAYILAN_IDLER = ["rpd_karar"];
  var YOK = "Bu bölüm bu pakette yok.";

  var araclar = [];

  // A class-list tool: its catalogue entry (registered unless its id is already present) and the
  // function that draws its screen into the work area.
  function arac(kayit, ekran) { araclar.push({ kayit: kayit, ekran: ekran }); }
  function aracBul(id) {
    for (var i = 0; i < araclar.length; i++) if (araclar[i].kayit.id === id) return araclar[i];
    return null;
  }

  function liste(deger, varsayilan) { return Array.isArray(deger) ? deger : varsayilan; }

  function paketSuz() {
    var paket = window.ZV_PAKET;
    if (!paket) return;
    var katlar = liste(paket.katlar, VARSAYILAN_KATLAR);
    var idler = liste(paket.idler, VARSAYILAN_IDLER);
    var T = window.ZV.T;
    for (var i = T.length - 1; i >= 0; i--) {
      var t = T[i];
      if (t && (t.ozel || katlar.indexOf(t.kat) >= 0 || idler.indexOf(t.id) >= 0)) continue;
      T.splice(i, 1);
    }
    var h1 = document.querySelector("header h1");
    if (h1 && h1.firstChild && h1.firstChild.nodeType === 3) h1.firstChild.data = (paket.ad || "Kuzeyfeni") + " ";
    var kucuk = h1 && h1.querySelector("small");
    if (kucuk) kucuk.textContent = "v" + (paket.surum || SURUM);
    document.title = paket.ad || "Kuzeyfeni";
  }

  function selSar() {
    var onceki = window.sel;
    window.sel = function (id) {
      var a = aracBul(id);
      if (a) return a.ekran(id);
      if (!window.ZV.get(id)) {
        window.msg(YOK, "err");
        return undefined;
      }
      return onceki.apply(this, arguments);
    };
    window.__zvekSel = true;
  }

  // Waits for the main screen's `sel`, then continues; a page without it keeps waiting harmlessly.
  function selBekle(devam) {
    if (typeof window.sel === "function") devam();
    else setTimeout(function () { selBekle(devam); }, 30);
  }

  function anaEkraniYenile() {
    var P = window.P || {};
    if (window.ZV_PAKET && !window.cur && P.ad && P.okul && typeof window.home === "function") window.home();
  }

  var calisti = false;
  function kanca() {
    if (calisti) return;
    calisti = true;
    araclar.forEach(function (a) { if (!window.ZV.get(a.kayit.id)) window.ZV.T.push(a.kayit); });
    paketSuz();
    selBekle(function () {
      if (!window.__zvekSel) selSar();
      if (typeof window.cats === "function") window.cats();
      anaEkraniYenile();
    });
  }

  window.ZVEK = { paketSuz: paketSuz, kanca: kanca, arac: arac, anaEkraniYenile: anaEkraniYenile };

  function basla() { setTimeout(kanca, 0); }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", basla);
  else basla();
})();
