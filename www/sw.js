// Offline worker for the page when it is hosted on an ordinary web server. (The desktop
// launcher never serves this file: it answers every path ending in sw.js with a worker that
// empties the caches.) It keeps one cache and manages only caches whose names carry its prefix.
"use strict";

var ONEK = "kfpwa-";
var ONBELLEK = ONEK + "1.1.7-nasil";

// The page's own scripts and style sheet come first, in the order of index.html's tags (a test
// checks the two against each other): the application page cannot run offline without them. The
// last four belong to the web installation; where they are absent the failures are skipped.
var ONCEDEN = [
  "js/kabuk/tema-kilit.js", "js/kabuk/yerel-kitaplik.js", "js/kabuk/imlec.js", "css/belge.css",
  "js/kabuk/depo.js", "js/kabuk/gizli-anahtarlar.js", "js/kabuk/kanca.js", "js/kabuk/ekran-tablosu.js",
  "js/kabuk/baslangic.js", "js/kabuk/native.js", "js/hesap/meb.js", "js/motor/zv.js",
  "js/motor/deger.js", "js/motor/resim.js", "js/motor/blok.js", "js/motor/zip.js", "js/motor/ozet.js", "js/motor/docx.js",
  "js/yazi/yazi-kurallari.js", "js/yazi/yazi-belgesi.js", "js/yazi/yazi-veri-dilekce.js",
  "js/yazi/yazi-veri-genel-1.js", "js/yazi/yazi-veri-genel-2.js", "js/yazi/yazi-veri-teblig.js",
  "js/yazi/yazi-veri-ogrenci.js", "js/sablonlar/gundem-veri.js", "js/sablonlar/gorus-metinleri.js",
  "js/sablonlar/toplanti.js", "js/sablonlar/form-kiti.js", "js/sablonlar/formlar-veli-rehber.js",
  "js/sablonlar/formlar-ozel-egitim.js", "js/sablonlar/katalog.js", "js/sablonlar/ev-veri.js",
  "js/sablonlar/ev.js", "js/sablonlar/hatirlatici.js", "js/kabuk/durum.js", "js/kabuk/ogeler.js",
  "js/kabuk/kucuk-ekran.js", "js/kabuk/satir-tasima.js", "js/kabuk/kategori-listesi.js",
  "js/kabuk/cikti.js", "js/kabuk/form.js", "js/kabuk/ana-sayfa.js", "js/kabuk/profil.js",
  "js/kabuk/gizlilik.js", "js/kabuk/takvim.js", "js/hesap/adres.js", "js/hesap/istek.js",
  "js/hesap/defter.js", "js/hesap/oturum.js", "js/hesap/eslestirme.js", "js/hesap/meb-denetim.js",
  "js/hesap/panel.js", "js/kabuk/hesap-ekrani.js", "js/kabuk/sec.js", "js/sablonlar/bu-hafta.js",
  "js/sablonlar/tum-evraklar.js", "js/sablonlar/hatirlatici-ekrani.js", "js/yazi/yazi-ekrani.js",
  "js/yazi/yazi-listesi.js", "js/yazi/yazi-formu.js", "js/kabuk/kok.js", "js/kabuk/paket-suzgeci.js",
  "js/plan/bep-hedefleri.js", "js/plan/zep-hedefleri.js", "js/plan/sihirbaz.js",
  "js/plan/belge-parcalari.js", "js/plan/araclar.js", "js/plan/bep-havuzu.js", "js/plan/bep-belge.js",
  "js/plan/bep.js", "js/sinif/cozumleyici.js", "js/sinif/sinif-deposu.js", "js/sinif/dosya-oku.js",
  "js/sinif/stil.js", "js/sinif/secici.js", "js/sinif/yeni-formlar.js", "js/sinif/form-uzantilari.js",
  "js/sinif/kayit-defteri.js", "js/sinif/doldur-kutusu.js", "js/sinif/araclar.js",
  "js/sinif/siniflar-ekrani.js", "js/sinif/kayitlar-ekrani.js", "js/sinif/ogrenci-listesi.js",
  "js/sinif/ogrenci-adimi.js", "js/sinif/sosyometri-hesap.js", "js/sinif/sosyometri-rapor.js",
  "js/sinif/sosyogram.js", "js/sinif/sosyometri-ekrani.js", "js/sinif/risk-haritasi.js",
  "js/sinif/risk-ekrani.js", "js/rehber/araclar.js", "js/rehber/ortak.js", "js/rehber/ekran-ortak.js",
  "js/rehber/rapor-veri.js", "js/rehber/rapor-ekrani.js", "js/rehber/icmal-deposu.js",
  "js/rehber/icmal-grafik.js", "js/rehber/icmal-belge.js", "js/rehber/icmal-excel.js",
  "js/rehber/icmal-ekrani.js", "js/rehber/sifreleme.js", "js/rehber/yedek-veri.js",
  "js/rehber/yedek-ekrani.js", "js/rehber/tedbir-ortak.js", "js/rehber/tedbir-plan-belge.js",
  "js/rehber/tedbir-surec-belge.js", "js/rehber/tedbir-alanlari.js", "js/rehber/tedbir-plan.js",
  "js/rehber/tedbir-surec.js",
  "./", "nasil-calisir.js", "gizlilik.html", "lib/yerel.json",
  "lib/pdfjs/pdf.min.mjs", "lib/pdfjs/pdf.worker.min.mjs", "manifest.webmanifest",
  "icon-192.png", "icon-512.png", "qr.js", "jsqr.js", "xlsx.js",
  "planlar.js", "planlar-ui.js", "bep-havuz.js", "cz-cozumle.js", "ekler.js",
  "rehberlik-ek.js", "paket.js", "olcme-kutuphanesi.js", "olcme-kitaplar.json.gz",
  "depo-ayir.js", "pwa-kur.js", "kurulum.html", "icon-180.png"
];

// Some browsers refuse a redirected response from a worker, so such an answer is rebuilt.
function yonlendirmesiz(yanit) {
  if (!yanit || !yanit.redirected) return Promise.resolve(yanit);
  return yanit.blob().then(function (govde) {
    return new Response(govde, {
      status: yanit.status,
      statusText: yanit.statusText,
      headers: yanit.headers
    });
  });
}

function doldur() {
  return caches.open(ONBELLEK).then(function (onbellek) {
    return Promise.all(ONCEDEN.map(function (yol) {
      return fetch(yol, { cache: "reload" })
        .then(function (yanit) {
          if (!yanit.ok) throw new Error(yol + ": " + yanit.status);
          return yonlendirmesiz(yanit);
        })
        .then(function (yanit) { return onbellek.put(yol, yanit); })
        .catch(function () { /* a missing file must not stop the installation */ });
    }));
  });
}

function eksikseDoldur() {
  return caches.has(ONBELLEK).then(function (varMi) {
    if (!varMi) return doldur();
    return caches.open(ONBELLEK)
      .then(function (onbellek) { return onbellek.match("./"); })
      .then(function (sayfa) { if (!sayfa) return doldur(); });
  });
}

function agdanOnce(olay) {
  var istek = olay.request;
  return fetch(istek)
    .then(yonlendirmesiz)
    .then(function (yanit) {
      if (yanit.ok) {
        var kopya = yanit.clone();
        olay.waitUntil(caches.open(ONBELLEK)
          .then(function (onbellek) { return onbellek.put(istek, kopya); })
          .catch(function () {}));
      }
      return yanit;
    })
    .catch(function () {
      return caches.open(ONBELLEK).then(function (onbellek) {
        return onbellek.match(istek, { ignoreSearch: true }).then(function (kayitli) {
          if (kayitli) return kayitli;
          if (istek.mode === "navigate") return onbellek.match("./");
          return undefined;
        });
      }).then(function (yanit) { return yanit || Response.error(); });
    });
}

self.addEventListener("install", function (olay) {
  olay.waitUntil(doldur().then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (olay) {
  olay.waitUntil(caches.keys()
    .then(function (adlar) {
      return Promise.all(adlar
        .filter(function (ad) { return ad.indexOf(ONEK) === 0 && ad !== ONBELLEK; })
        .map(function (ad) { return caches.delete(ad); }));
    })
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener("message", function (olay) {
  if (olay.data !== "onbellek") return;
  olay.waitUntil(eksikseDoldur());
});

self.addEventListener("fetch", function (olay) {
  var istek = olay.request;
  if (istek.method !== "GET") return;
  var adres = new URL(istek.url);
  if (adres.origin !== self.location.origin) return;
  if (adres.pathname.indexOf("/api/") === 0 || adres.pathname.indexOf("/data/") === 0) return;
  olay.respondWith(agdanOnce(olay));
});
