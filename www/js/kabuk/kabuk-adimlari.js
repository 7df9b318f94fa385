import { ZV, EV, JX, NATIVE } from "./nesneler.js";
import { cats, profil, gizlilik, home, sel, evGo, msg, durum } from "./kabuk.js";
import { katalog } from "./katalog.js";

// The shell's start-up steps, in this order: the buttons, the data-driven templates and reminders,
// the list rule, the calendar entries, the account module, the platform bridge, the category list,
// the small-screen folding, the first screen. The composition root (main.js) declares them with the
// subsystems' steps and starts the run.

export function kabukAdimlari() {
  var B = ZV.baslangic, K = ZV.kabuk, $ = K.$;
  var ACIK = K.ACIK;

  B.ekle({ ad: "dugmeler", is: function () {
    $("q").addEventListener("input", function () { cats(); });
    $("bProfil").addEventListener("click", function () { profil(); });
    $("bGizlilik").addEventListener("click", function () { gizlilik(); });
    // The title in the header leads home, as a web site's name does, by mouse or by Enter.
    var baslik = document.querySelector("header h1");
    baslik.title = "Ana sayfa";
    baslik.tabIndex = 0;
    baslik.addEventListener("click", function () { home(); });
    baslik.addEventListener("keydown", function (e) { if (e.key === "Enter") home(); });
    $("bHesap").addEventListener("click", K.hesap);
  } });

  B.ekle({ ad: "sablonVerisi", sonra: ["dugmeler"], is: function () {
    EV.init({
      app: "zv", ZV: ZV, P: function () { return durum.P; },
      list: function () { return ZV.T.filter(function (t) { return t && !t.evgo && !t.ozel; }); },
      open: function (id) { sel(id); window.scrollTo(0, 0); },
      go: function (view, option) { evGo(view, option); },
      msg: function (t, e) { msg(t, e); }
    });
  } });

  // Runs once over the engine's and the data-driven templates; later modules keep their kinds.
  B.ekle({ ad: "listeKurali", sonra: ["sablonVerisi"], is: function () { ZV.listeKurali(); } });

  B.ekle({ ad: "takvimGirdileri", sonra: ["listeKurali"], is: function () {
    // An entry already registered under one of these ids gives way to the calendar entry.
    katalog.basaKoy([
      { id: "ev_tum", kat: "Tüm Evraklar", baslik: "Tüm Evraklar (kategori / ay / bu ay)", kaynak: "", alan: [], evgo: "tum" },
      { id: "ev_hatir", kat: "Tüm Evraklar", baslik: "Hatırlatıcılar", kaynak: "", alan: [], evgo: "hatir" }
    ], "takvim");
  } });

  B.ekle({ ad: "hesapModulu", sonra: ["takvimGirdileri"], is: function () {
    // Every zv_ key follows the account, except the open categories of this device and the device
    // backup's snapshot, which belongs to the device it was taken on.
    JX.init({ app: "zv", match: function (k) { return k.indexOf("zv_") === 0 && k !== ACIK && k.indexOf("_ek20yd_") < 0; } });
    if (typeof JX.stat === "function") JX.stat();
  } });

  B.ekle({ ad: "platform", sonra: ["takvimGirdileri"], is: function () { NATIVE.init(); } });

  B.ekle({ ad: "kategoriListesi", sonra: ["takvimGirdileri"], is: function () { cats(); } });
  B.ekle({ ad: "kucukEkran", sonra: ["kategoriListesi"], is: K.kucukEkranKur });
  B.ekle({ ad: "satirTasima", sonra: ["kucukEkran"], is: K.satirTasimaKur });
  B.ekle({ ad: "anaEkran", sonra: ["satirTasima"], is: function () {
    if (K.profilTamam()) home(); else profil();
  } });
}
