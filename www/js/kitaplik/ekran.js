import { h } from "../kabuk/kabuk.js";
import { ensureSeed } from "./tohum.js";
import { all, getMeta } from "./depo.js";
import { statusLine } from "./sayac.js";
import { dizinHazirla } from "./okuma.js";
import { kitaplarSekmesi } from "./ekran-kitaplar.js";
import { aramaSekmesi } from "./ekran-ara.js";
import { taslakSekmesi } from "./ekran-taslak.js";

// The library screen: the heading card, one status line every action writes to, three tabs and
// the panel of the current one. Tabs are built anew from the database each time they are shown;
// nothing of the screen is kept when it is left.

export var SEKMELER = [
  { id: "kitaplar", ad: "Kitaplarım", ciz: kitaplarSekmesi },
  { id: "ara", ad: "Kaynaklarda Ara", ciz: aramaSekmesi },
  { id: "taslak", ad: "Etkinlik / Ölçme Aracı", ciz: taslakSekmesi }
];

// The stored books and whether any bundle was stored yet (the status line's wording depends on it).
export function durumMetni() {
  return Promise.all([all("books"), getMeta("seed").catch(function () { return null; })]).then(function (r) {
    return { books: r[0], metin: statusLine(r[0], !(r[1] && r[1].version)) };
  });
}

function basliKarti() {
  return h("div", { "class": "ok-kart ok-bas" }, [
    h("h2", { text: "Sınıf İçi Ölçme ve Değerlendirme Kütüphanesi" }),
    h("p", { text: "ODSGM’nin sınıf içi ölçme ve değerlendirme kılavuzları, kılavuz paketi içe aktarıldığında (ya da uygulamayla birlikte geldiğinde) bu tarayıcıya kaydedilir. Kitap ve sayfa metinlerinde çevrim dışı arama yapabilir, etkinlik ve ölçme aracı taslakları hazırlayabilirsiniz." }),
    h("p", { "class": "ok-not", text: "Metinler yalnızca bu tarayıcının IndexedDB alanında tutulur; harici bir yapay zekâ hizmeti kullanılmaz. Kitap özetleri kılavuzun kendi metninden alınır (etkinlik adı, tema/ünite, öğrenme çıktısı ve sayfa), üretilmez. Resmî PDF bağlantısı yayımcının adresine gider." })
  ]);
}

export function ekranCiz(w) {
  var durumSatiri = h("p", { "class": "ok-durum", role: "status", "aria-live": "polite", text: "Kütüphane hazırlanıyor…" });
  var panel = h("div", { "class": "ok-panel", id: "okPanel", role: "tabpanel" });
  var ekran = { sekme: "kitaplar", panel: panel };
  ekran.durum = function (metin, hataMi) {
    durumSatiri.textContent = metin;
    durumSatiri.classList.toggle("ok-hata", !!hataMi);
  };
  ekran.durumuYenile = function () {
    return durumMetni().then(function (d) { ekran.durum(d.metin); }, function (e) { ekran.durum(e.message, true); });
  };
  var dugmeler = SEKMELER.map(function (s) {
    return h("button", { type: "button", "class": "ok-sekme", "data-sekme": s.id, "aria-pressed": "false", "aria-controls": "okPanel",
      on: { click: function () { ekran.goster(s.id); } } }, s.ad);
  });
  ekran.goster = function (id, secenek) {
    ekran.sekme = id;
    dugmeler.forEach(function (d) { d.setAttribute("aria-pressed", d.getAttribute("data-sekme") === id ? "true" : "false"); });
    panel.textContent = "";
    var s = SEKMELER.filter(function (x) { return x.id === id; })[0] || SEKMELER[0];
    return s.ciz(panel, ekran, secenek || {});
  };
  w.appendChild(basliKarti());
  w.appendChild(durumSatiri);
  w.appendChild(h("div", { "class": "ok-sekmeler noprint", role: "group", "aria-label": "Kütüphane bölümleri" }, dugmeler));
  w.appendChild(panel);
  ekran.durum("ODSGM kılavuzları yükleniyor…");
  ekran.hazir = ensureSeed(function (metin) { ekran.durum(metin); }).then(function () {
    dizinHazirla();
    return Promise.resolve(ekran.goster(ekran.sekme)).then(ekran.durumuYenile);
  }, function (e) {
    ekran.durum("Hazır kılavuzlar yüklenemedi: " + e.message + " Elle PDF ekleyebilirsiniz.", true);
    return ekran.goster("kitaplar");
  });
  return ekran;
}
