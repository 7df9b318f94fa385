import { ZV } from "../kabuk/nesneler.js";

// The library's IndexedDB database: `books`, `pages` (index `bookId`) and `meta` (the seed record
// and the change mark). Every operation opens its own connection and closes it when its
// transaction ends. Every write that changes what a search sees also raises the change mark in
// the same transaction, so any window can tell that the pages it read are out of date.

export var SURUM = 2;
export var DILIM = 250;
var DEGISIM = "degisim";

export function dbName() {
  var tur = ZV.paket && typeof ZV.paket.TUR === "function" ? ZV.paket.TUR() : "tam";
  return (tur === "sinif" ? "skf" : "kf") + "_olcme_kutuphanesi_v1";
}

function hata(e, yedek) {
  return new Error((e && e.message) || yedek);
}

export function openDB() {
  return new Promise(function (tamam, red) {
    if (typeof indexedDB === "undefined" || !indexedDB) { red(new Error("Bu tarayıcı IndexedDB desteklemiyor.")); return; }
    var istek;
    try { istek = indexedDB.open(dbName(), SURUM); } catch (e) { red(hata(e, "Yerel kütüphane açılamadı.")); return; }
    istek.onupgradeneeded = function () {
      var db = istek.result, tx = istek.transaction;
      if (!db.objectStoreNames.contains("books")) db.createObjectStore("books", { keyPath: "id" });
      var pages = db.objectStoreNames.contains("pages") ? tx.objectStore("pages") : db.createObjectStore("pages", { keyPath: "id" });
      if (!pages.indexNames.contains("bookId")) pages.createIndex("bookId", "bookId", { unique: false });
      if (!db.objectStoreNames.contains("meta")) db.createObjectStore("meta", { keyPath: "id" });
    };
    istek.onsuccess = function () { tamam(istek.result); };
    istek.onerror = function () { red(hata(istek.error, "Yerel kütüphane açılamadı.")); };
    istek.onblocked = function () { red(new Error("Yerel kütüphane açılamadı.")); };
  });
}

// Runs `is(tx)` in one transaction over `stores`; resolves with what `is` returned (or what it
// left in `tx.sonuc`) when the transaction completes, rejects when it fails or aborts.
export function islem(stores, kip, is) {
  return openDB().then(function (db) {
    return new Promise(function (tamam, red) {
      var tx, sonuc;
      try { tx = db.transaction(stores, kip); } catch (e) { db.close(); red(hata(e, "Kayıt başarısız.")); return; }
      tx.oncomplete = function () { db.close(); tamam(tx.sonuc !== undefined ? tx.sonuc : sonuc); };
      tx.onerror = function (e) { if (e && e.preventDefault) e.preventDefault(); };
      tx.onabort = function () { db.close(); red(hata(tx.error, "Kayıt başarısız.")); };
      try { sonuc = is(tx); } catch (e) { try { tx.abort(); } catch (x) { /* already over */ } db.close(); red(hata(e, "Kayıt başarısız.")); }
    });
  });
}

export function all(store) {
  return islem([store], "readonly", function (tx) {
    var istek = tx.objectStore(store).getAll();
    istek.onsuccess = function () { tx.sonuc = istek.result; };
  });
}

export function getMeta(id) {
  return islem(["meta"], "readonly", function (tx) {
    var istek = tx.objectStore("meta").get(id);
    istek.onsuccess = function () { tx.sonuc = istek.result || null; };
  });
}

export function putMeta(kayit) {
  return islem(["meta"], "readwrite", function (tx) { tx.objectStore("meta").put(kayit); });
}

export function putMany(store, kayitlar) {
  if (!kayitlar || !kayitlar.length) return Promise.resolve();
  return islem([store], "readwrite", function (tx) {
    var s = tx.objectStore(store);
    kayitlar.forEach(function (k) { s.put(k); });
  });
}

export function putManyChunked(store, kayitlar, boy) {
  boy = boy || DILIM;
  var i = 0;
  function sonraki() {
    if (i >= kayitlar.length) return Promise.resolve();
    var dilim = kayitlar.slice(i, i + boy);
    i += boy;
    return putMany(store, dilim).then(sonraki);
  }
  return sonraki();
}

// Raises the change mark inside a write transaction that holds `meta`.
export function degisimIsle(tx) {
  var s = tx.objectStore("meta"), istek = s.get(DEGISIM);
  istek.onsuccess = function () {
    var n = istek.result && typeof istek.result.n === "number" ? istek.result.n : 0;
    s.put({ id: DEGISIM, n: n + 1 });
  };
}

export function degisimOku() {
  return getMeta(DEGISIM).then(function (k) { return k ? k.n : 0; });
}

// Deletes every page of one book through the `bookId` index, inside `tx`.
export function sayfalariSil(tx, bookId) {
  var imlec = tx.objectStore("pages").index("bookId").openKeyCursor(IDBKeyRange.only(bookId));
  var pages = tx.objectStore("pages");
  imlec.onsuccess = function () {
    var c = imlec.result;
    if (!c) return;
    pages.delete(c.primaryKey);
    c.continue();
  };
}

// A book and its pages go in one transaction; an official book is added to the seed record's
// `removed` list in the same one, so no later bundle brings it back.
export function delBook(id) {
  return islem(["books", "pages", "meta"], "readwrite", function (tx) {
    tx.objectStore("books").delete(id);
    sayfalariSil(tx, id);
    if (String(id).indexOf("odsgm_") === 0) {
      var meta = tx.objectStore("meta"), istek = meta.get("seed");
      istek.onsuccess = function () {
        var seed = istek.result || { id: "seed", version: "", removed: [] };
        var removed = Array.isArray(seed.removed) ? seed.removed.slice() : [];
        if (removed.indexOf(id) < 0) removed.push(id);
        seed.removed = removed;
        meta.put(seed);
      };
    }
    degisimIsle(tx);
  });
}
