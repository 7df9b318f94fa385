import { islem, getMeta, putMany, sayfalariSil, degisimIsle, DILIM } from "./depo.js";
import { paketiAc } from "./paket-denetimi.js";
import { hedefKoy } from "./sayac.js";

// Seeding: the bundle served beside the page (olcme-kitaplar.json.gz) or a bundle file the user
// imports goes into the database by one path. The whole file is checked before the first write;
// a bundle whose version is stored already writes nothing. Reseeding deletes the pages of every
// official book it rewrites first, so a page the new bundle lacks is not found any more; books
// the user deleted stay away. Once the user imported a bundle, the served one never replaces it.

export var PAKET_ADRESI = "olcme-kitaplar.json.gz";

// The built page names the bundle in a meta tag when it carries one (the page build adds it only
// then), so a page without a bundle asks for nothing: no failed request on every start.
function paketTasiniyor() {
  var m = typeof document !== "undefined" && document.querySelector('meta[name="olcme-paketi"]');
  return !!m && m.getAttribute("content") === PAKET_ADRESI;
}
export var EKLENME = "2026-11-24T00:00:00.000Z";

function seedOku() {
  return getMeta("seed").catch(function () { return null; });
}

export function kitapKaydi(k, surum) {
  var r = {
    id: k.id, title: k.title, fileName: k.fileName, grade: k.grade, course: k.course,
    pageCount: k.pageCount, indexedPages: k.indexedPages, addedAt: EKLENME, status: k.status,
    source: "odsgm-preload", seedVersion: surum, preload: true, summary: k.summary
  };
  if (k.url) r.url = k.url;
  return r;
}

// Writes a checked bundle; resolves with { yazildi, kitap, sayfa, disarida } (disarida: deleted
// books left out). `kaynak` is "paket" (served) or "ice-aktarim" (a file the user chose).
export function paketiYaz(paket, seed, kaynak, onProgress) {
  var removed = seed && Array.isArray(seed.removed) ? seed.removed.slice() : [];
  var yazilacak = paket.books.filter(function (b) { return removed.indexOf(b.kitap.id) < 0; });
  var sayfalar = [];
  yazilacak.forEach(function (b) {
    b.sayfalar.forEach(function (s) {
      sayfalar.push({ id: b.kitap.id + ":" + s.p, bookId: b.kitap.id, page: s.p, text: s.t });
    });
  });
  var ozet = { yazildi: true, kitap: yazilacak.length, sayfa: sayfalar.length, disarida: paket.books.length - yazilacak.length };
  if (onProgress) onProgress("ODSGM kılavuzları kaydediliyor…", 0);
  return islem(["books", "pages", "meta"], "readwrite", function (tx) {
    var books = tx.objectStore("books");
    yazilacak.forEach(function (b) {
      sayfalariSil(tx, b.kitap.id);
      books.put(kitapKaydi(b.kitap, paket.seedVersion));
    });
    degisimIsle(tx);
  }).then(function () {
    var yazilan = 0;
    var parcalar = [];
    for (var i = 0; i < sayfalar.length; i += DILIM) parcalar.push(sayfalar.slice(i, i + DILIM));
    return parcalar.reduce(function (onceki, parca) {
      return onceki.then(function () {
        return putMany("pages", parca).then(function () {
          yazilan += parca.length;
          if (onProgress) onProgress("ODSGM kılavuzları kaydediliyor…", yazilan / sayfalar.length);
        });
      });
    }, Promise.resolve());
  }).then(function () {
    // A guide deleted while the pages were being written is kept in the list.
    return islem(["meta"], "readwrite", function (tx) {
      var meta = tx.objectStore("meta"), istek = meta.get("seed");
      istek.onsuccess = function () {
        var simdi = istek.result && Array.isArray(istek.result.removed) ? istek.result.removed : [];
        meta.put({
          id: "seed", version: paket.seedVersion,
          removed: removed.concat(simdi.filter(function (id) { return removed.indexOf(id) < 0; })),
          bookCount: paket.bookCount || paket.books.length, pageCount: paket.pageCount,
          activityCount: paket.activityCount, sourceList: paket.sourceList, kaynak: kaynak
        });
      };
      degisimIsle(tx);
    });
  }).then(function () { return ozet; });
}

// Opens, checks and writes bundle bytes unless their version is stored.
export function paketBaytlariniYaz(bayt, kaynak, onProgress) {
  return paketiAc(bayt).then(function (paket) {
    if (paket.bookCount) hedefKoy(paket.bookCount);
    return seedOku().then(function (seed) {
      if (seed && seed.version === paket.seedVersion) {
        return { yazildi: false, surum: paket.seedVersion, kitap: 0, sayfa: 0, disarida: 0 };
      }
      return paketiYaz(paket, seed, kaynak, onProgress).then(function (o) { o.surum = paket.seedVersion; return o; });
    });
  });
}

var seedSozu = null, dinleyiciler = [];

function duyur(metin, oran) {
  dinleyiciler.forEach(function (f) { try { f(metin, oran); } catch (e) { /* a closed screen */ } });
}

// The served bundle into the database, at most one run at a time. Resolves with
// { durum: "yazildi" | "guncel" | "paketYok" | "iceAktarilmis", ... }. A missing served bundle is
// not an error: this build may ship without one.
// A screen opened while a run is under way gets its progress too.
export function ensureSeed(onProgress) {
  if (typeof onProgress === "function") dinleyiciler.push(onProgress);
  if (seedSozu) return seedSozu;
  seedSozu = seedOku().then(function (seed) {
    if (seed && seed.bookCount) hedefKoy(seed.bookCount);
    if (seed && seed.kaynak === "ice-aktarim") return { durum: "iceAktarilmis", surum: seed.version };
    if (!paketTasiniyor()) return { durum: "paketYok", seed: !!(seed && seed.version) };
    return fetch(PAKET_ADRESI, { cache: "no-cache" }).then(function (yanit) {
      if (yanit.status === 404) return { durum: "paketYok", seed: !!(seed && seed.version) };
      if (!yanit.ok) throw new Error("Hazır kılavuz indeksi bulunamadı.");
      return yanit.arrayBuffer().then(function (bayt) {
        return paketBaytlariniYaz(bayt, "paket", duyur);
      }).then(function (o) { o.durum = o.yazildi ? "yazildi" : "guncel"; return o; });
    }, function () { throw new Error("Hazır kılavuz indeksi bulunamadı."); });
  }).then(function (o) { dinleyiciler = []; return o; }, function (e) {
    seedSozu = null;
    dinleyiciler = [];
    throw e;
  });
  return seedSozu;
}

// A bundle file the user chose: waits for any seeding under way, then the same path. Its version
// becomes the stored one, and the served bundle no longer replaces it.
export function paketDosyasiniAktar(dosya, onProgress) {
  var once = seedSozu ? seedSozu.catch(function () {}) : Promise.resolve();
  return once.then(function () { return dosya.arrayBuffer(); }).then(function (bayt) {
    return paketBaytlariniYaz(bayt, "ice-aktarim", onProgress);
  });
}

