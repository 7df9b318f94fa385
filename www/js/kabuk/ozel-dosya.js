// The example files of own documents: the browser database "ozel_dosya_zv", version 1, one object
// store "f" with keys given from outside; a value is {blob, ad, tur}. Every operation gives a
// promise. `dosyaDeposu.degistir` puts another store of the same four operations in place (a test
// without a browser database uses a store in memory).

var AD = "ozel_dosya_zv";
var acik = null;

function ac() {
  if (acik) return acik;
  acik = new Promise(function (de, hata) {
    var idb = window.indexedDB;
    if (!idb) { hata(new Error("Bu tarayıcıda dosya veritabanı yok.")); return; }
    var r = idb.open(AD, 1);
    r.onupgradeneeded = function () { if (!r.result.objectStoreNames.contains("f")) r.result.createObjectStore("f"); };
    r.onsuccess = function () { de(r.result); };
    r.onerror = function () { hata(r.error || new Error("Veritabanı açılamadı.")); };
  });
  acik.catch(function () { acik = null; });
  return acik;
}

function islem(kip, is) {
  return ac().then(function (db) {
    return new Promise(function (de, hata) {
      var tx = db.transaction("f", kip), sonuc;
      var r = is(tx.objectStore("f"));
      r.onsuccess = function () { sonuc = r.result; };
      tx.oncomplete = function () { de(sonuc); };
      tx.onerror = function () { hata(tx.error || r.error); };
      tx.onabort = function () { hata(tx.error || new Error("İşlem yarıda kaldı.")); };
    });
  });
}

var idb = {
  koy: function (k, v) { return islem("readwrite", function (s) { return s.put(v, k); }); },
  al: function (k) { return islem("readonly", function (s) { return s.get(k); }).then(function (v) { return v || null; }); },
  sil: function (k) { return islem("readwrite", function (s) { return s.delete(k); }); },
  anahtarlar: function () { return islem("readonly", function (s) { return s.getAllKeys(); }); }
};

var etkin = idb;
export const dosyaDeposu = {
  koy: function (k, v) { return etkin.koy(k, v); },
  al: function (k) { return etkin.al(k); },
  sil: function (k) { return etkin.sil(k); },
  anahtarlar: function () { return etkin.anahtarlar(); },
  degistir: function (d) { etkin = d || idb; }
};
