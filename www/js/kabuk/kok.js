(function (ZV, EV, GS, JX, NATIVE) {
  "use strict";
  // The composition root: the one place that starts the page's modules and the shell, in this
  // order: the buttons, the global search, the data-driven templates and reminders, the list rule,
  // the calendar entries, the account module, the platform bridge, the category list, the small-
  // screen folding, the first screen. Later scripts declare their own steps (after "belgeHazir",
  // when the document has been parsed); this script starts the run.
  //
  // Modules this package may lack (the global search, the account) are started when present; the
  // yearly data alone does not make the account module.

  var B = ZV.baslangic, K = ZV.kabuk, $ = K.$;
  var ACIK = K.ACIK;

  B.ekle({ ad: "dugmeler", is: function () {
    $("q").addEventListener("input", function () { window.cats(); });
    $("bProfil").addEventListener("click", function () { window.profil(); });
    $("bGizlilik").addEventListener("click", function () { window.gizlilik(); });
    // The title in the header leads home, as a web site's name does, by mouse or by Enter.
    var baslik = document.querySelector("header h1");
    baslik.title = "Ana sayfa";
    baslik.tabIndex = 0;
    baslik.addEventListener("click", function () { window.home(); });
    baslik.addEventListener("keydown", function (e) { if (e.key === "Enter") window.home(); });
    $("bHesap").addEventListener("click", K.hesap);
  } });

  if (GS) {
    B.ekle({ ad: "genelArama", sonra: ["dugmeler"], is: function () {
      GS.init(document.querySelector("header"), function () { return ZV.T; });
    } });
  }

  if (EV) {
    B.ekle({ ad: "sablonVerisi", sonra: ["dugmeler"], is: function () {
      EV.init({
        app: "zv", ZV: ZV, P: function () { return window.P; },
        list: function () { return ZV.T.filter(function (t) { return t && !t.evgo && !t.ozel; }); },
        open: function (id) { window.sel(id); window.scrollTo(0, 0); },
        go: function (view, option) { window.evGo(view, option); },
        msg: function (t, e) { window.msg(t, e); }
      });
    } });
  }

  // Runs once over the engine's and the data-driven templates; later modules keep their kinds.
  B.ekle({ ad: "listeKurali", sonra: EV ? ["sablonVerisi"] : ["dugmeler"], is: function () { ZV.listeKurali(); } });

  B.ekle({ ad: "takvimGirdileri", sonra: ["listeKurali"], is: function () {
    ZV.T.unshift(
      { id: "ev_tum", kat: "Tüm Evraklar", baslik: "Tüm Evraklar (kategori / ay / bu ay)", kaynak: "", alan: [], evgo: "tum" },
      { id: "ev_hatir", kat: "Tüm Evraklar", baslik: "Hatırlatıcılar", kaynak: "", alan: [], evgo: "hatir" });
    // An entry already registered under one of these ids gives way to the calendar entry.
    for (var i = ZV.T.length - 1; i >= 2; i--) {
      if (ZV.T[i] && (ZV.T[i].id === "ev_tum" || ZV.T[i].id === "ev_hatir")) ZV.T.splice(i, 1);
    }
  } });

  if (JX && JX.init) {
    B.ekle({ ad: "hesapModulu", sonra: ["takvimGirdileri"], is: function () {
      // Every zv_ key follows the account, except the open categories of this device and the device
      // backup's snapshot, which belongs to the device it was taken on.
      JX.init({ app: "zv", match: function (k) { return k.indexOf("zv_") === 0 && k !== ACIK && k.indexOf("_ek20yd_") < 0; } });
      if (typeof JX.stat === "function") JX.stat();
    } });
  }

  if (NATIVE) B.ekle({ ad: "platform", sonra: ["takvimGirdileri"], is: function () { NATIVE.init(); } });

  B.ekle({ ad: "kategoriListesi", sonra: ["takvimGirdileri"], is: function () { window.cats(); } });
  B.ekle({ ad: "kucukEkran", sonra: ["kategoriListesi"], is: K.kucukEkranKur });
  B.ekle({ ad: "satirTasima", sonra: ["kucukEkran"], is: K.satirTasimaKur });
  B.ekle({ ad: "anaEkran", sonra: ["satirTasima"], is: function () {
    if (K.profilTamam()) window.home(); else window.profil();
  } });

  B.baslat();
})(window.ZV, window.EV, window.GS, window.JX, window.NATIVE);
