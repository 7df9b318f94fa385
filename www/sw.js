// Offline worker for the page when it is hosted on an ordinary web server. (The desktop
// launcher never serves this file: it answers every path ending in sw.js with a worker that
// empties the caches.) It keeps one cache and manages only caches whose names carry its prefix.
"use strict";

var ONEK = "kfpwa-";
var ONBELLEK = ONEK + "1.1.7-nasil";

// The files kept for offline use. The page build puts the page's own scripts and style sheets first,
// in the order of index.html's tags (the application page cannot run offline without them); the
// rest are the package's other files. The last four belong to the web installation; where they
// are absent the failures are skipped.
var ONCEDEN = ["./", "nasil-calisir.js", "gizlilik.html", "lib/yerel.json", "lib/pdfjs/pdf.min.mjs", "lib/pdfjs/pdf.worker.min.mjs", "manifest.webmanifest", "icon-192.png", "icon-512.png", "qr.js", "jsqr.js", "xlsx.js", "planlar.js", "planlar-ui.js", "bep-havuz.js", "cz-cozumle.js", "ekler.js", "rehberlik-ek.js", "paket.js", "olcme-kutuphanesi.js", "olcme-kitaplar.json.gz", "depo-ayir.js", "pwa-kur.js", "kurulum.html", "icon-180.png"];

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
