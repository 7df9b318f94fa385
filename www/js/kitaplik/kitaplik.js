import { ZV } from "../kabuk/nesneler.js";
import { sel } from "../kabuk/kabuk.js";
import { ekranTablosu, katalog, baslangic } from "../kabuk/index.js";
import { dbName } from "./depo.js";
import { ensureSeed } from "./tohum.js";
import { ekranCiz } from "./ekran.js";

// The measurement library's registration: its catalogue entry (flag `olcmeKutuphane`), the screen
// that flag opens, the public module object and the start-up step that seeds the database from the
// bundle served beside the page, without waiting for it.

export var KIMLIK = "zv_olcme_kutuphanesi";
export var EKRAN_BASLIGI = "Ölçme ve Değerlendirme Kütüphanesi";

katalog.yoksaEkle({
  id: KIMLIK, kat: "Ölçme ve Değerlendirme", baslik: "Sınıf İçi Ölçme ve Değerlendirme Kütüphanesi",
  kaynak: "ODSGM sınıf içi ölçme kılavuzları kılavuz paketiyle eklenir · ek PDF isteğe bağlı",
  alan: [], olcmeKutuphane: true
}, "kitaplik");

ekranTablosu.sahiplen({ bayrak: "olcmeKutuphane" }, "kitaplik", function (w) { return ekranCiz(w); },
  { cur: { id: KIMLIK, baslik: EKRAN_BASLIGI, kaynak: "" } });

function open() { return sel(KIMLIK); }

export var ZV_OLCME_KUTUPHANE = { open: open, version: "1.0.2", ensureSeed: ensureSeed };
Object.defineProperty(ZV_OLCME_KUTUPHANE, "dbName", { enumerable: true, get: dbName });
window.ZV_OLCME_KUTUPHANE = ZV_OLCME_KUTUPHANE;

// Reading a full bundle takes the main thread for a while: it starts once the first screen is up
// and the browser is idle (a screen opened earlier starts it itself and waits for it).
function tohumla() {
  ensureSeed().catch(function (e) {
    if (window.console) window.console.warn("Ölçme kütüphanesi: hazır kılavuzlar yüklenemedi:", e && e.message);
  });
}

baslangic.ekle({ ad: "olcmeKutuphanesi", sonra: ["anaEkran"], is: function () {
  ZV.hazir.then(function () {
    if (typeof window.requestIdleCallback === "function") window.requestIdleCallback(tohumla, { timeout: 2000 });
    else setTimeout(tohumla, 200);
  });
} });
