import { OZ } from "./ozel.js";

// The backup of own headings and documents (one JSON file with the example files in Base64) and
// its restore. A restore checks the whole file before its first write: a document of another shape
// is skipped, a file of another shape fails the restore with nothing written. A file is written only
// for a document the restore adds, or one held here whose file this device lacks.

var GUN = function (n) { return (n < 10 ? "0" : "") + n; };
function metinMi(x) { return typeof x === "string"; }


function base64(bayt) {
  var s = "", PARCA = 0x8000;
  for (var i = 0; i < bayt.length; i += PARCA) s += String.fromCharCode.apply(null, bayt.subarray(i, i + PARCA));
  return btoa(s);
}
var B64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;
function base64Coz(s) {
  if (!metinMi(s) || !B64.test(s)) return null;
  var ikili;
  try { ikili = atob(s); } catch (e) { return null; }
  var out = new Uint8Array(ikili.length);
  for (var i = 0; i < ikili.length; i++) out[i] = ikili.charCodeAt(i);
  return out;
}

function blobBayt(blob) {
  if (blob && typeof blob.arrayBuffer === "function") return blob.arrayBuffer().then(function (b) { return new Uint8Array(b); });
  return new Promise(function (de, hata) {
    var r = new FileReader();
    r.onload = function () { de(new Uint8Array(r.result)); };
    r.onerror = function () { hata(r.error); };
    r.readAsArrayBuffer(blob);
  });
}

// Every example file present in the database, by key.
function dosyalar() {
  var fidler = OZ.st().items.filter(function (b) { return b.dosya; }).map(function (b) { return b.dosya.fid; });
  var out = {};
  return fidler.reduce(function (zincir, fid) {
    return zincir.then(function () { return OZ.depo.al(fid); }).then(function (k) {
      if (!k || !k.blob) return;
      return blobBayt(k.blob).then(function (bayt) { OZ.koy(out, fid, { ad: k.ad || "", tur: k.tur || "", veri: base64(bayt) }); });
    }, function () {});
  }, Promise.resolve()).then(function () { return out; });
}

// Writes files {key: {ad, tur, veri}} into the database.
function dosyaYukle(files) {
  return Object.keys(files || {}).reduce(function (zincir, fid) {
    var d = files[fid], bayt = base64Coz(d.veri);
    return zincir.then(function () {
      return OZ.depo.koy(fid, { blob: new Blob([bayt], { type: d.tur || "" }), ad: d.ad, tur: d.tur || "" });
    });
  }, Promise.resolve());
}

function yerelTarih(d) { return d.getFullYear() + "-" + GUN(d.getMonth() + 1) + "-" + GUN(d.getDate()); }

function yedek() {
  return dosyalar().then(function (files) {
    var simdi = new Date();
    return {
      ad: OZ.cfg().app + "-kendi-belgelerim-" + yerelTarih(simdi) + ".json",
      veri: { uygulama: OZ.cfg().app + "-kendi-belgelerim", tarih: simdi.toISOString(), oz: OZ.st(), dosyalar: files }
    };
  });
}

// Checks the whole backup before anything is written; then writes the files of the documents the
// restore adds, or whose file this device lacks, and merges. Gives the number of documents in the
// backup; a backup of the wrong shape is refused with nothing written.
function geriYukle(y) {
  var GECERSIZ = new Error("Bu dosya geçerli bir yedek değil.");
  if (!OZ.duzNesne(y) || !OZ.duzNesne(y.oz) || !Array.isArray(y.oz.items)) return Promise.reject(GECERSIZ);
  var oz = y.oz;
  if (oz.kats !== undefined && !Array.isArray(oz.kats)) return Promise.reject(GECERSIZ);
  if (oz.hide !== undefined && !OZ.duzNesne(oz.hide)) return Promise.reject(GECERSIZ);
  if (y.dosyalar !== undefined && !OZ.duzNesne(y.dosyalar)) return Promise.reject(GECERSIZ);
  var files = y.dosyalar || {};
  var iyi = Object.keys(files).every(function (fid) {
    var d = files[fid];
    return OZ.FID_BICIMI.test(fid) && OZ.duzNesne(d) && metinMi(d.ad) && (d.tur === undefined || metinMi(d.tur)) && base64Coz(d.veri) !== null;
  });
  if (!iyi) return Promise.reject(GECERSIZ);
  var gelen = OZ.durumDuzelt(oz);
  var s = OZ.st();
  var eklenen = gelen.items.filter(function (b) { return !OZ.item(b.id); });
  // The files to write: those of added documents, and of documents held here whose file is absent.
  var adaylar = [];
  gelen.items.forEach(function (b) {
    if (!b.dosya || !OZ.sahipMi(files, b.dosya.fid)) return;
    var yerel = OZ.item(b.id);
    if (yerel && !(yerel.dosya && yerel.dosya.fid === b.dosya.fid)) return;
    adaylar.push({ fid: b.dosya.fid, yeni: !yerel });
  });
  return adaylar.reduce(function (zincir, a) {
    return zincir.then(function () {
      return (a.yeni ? Promise.resolve(null) : OZ.depo.al(a.fid).catch(function () { return null; })).then(function (burada) {
        if (burada) return;
        var tek = {};
        OZ.koy(tek, a.fid, files[a.fid]);
        return dosyaYukle(tek);
      });
    });
  }, Promise.resolve()).then(function () {
    s = OZ.st();
    eklenen.forEach(function (b) { if (!OZ.item(b.id)) s.items.push(b); });
    gelen.kats.forEach(function (k) { if (s.kats.indexOf(k) < 0) s.kats.push(k); });
    Object.keys(gelen.hide).forEach(function (k) { OZ.koy(s.hide, k, 1); });
    OZ.kaydet();
    return y.oz.items.length;
  });
}


Object.assign(OZ, { yedek: yedek, geriYukle: geriYukle, dosyalar: dosyalar, dosyaYukle: dosyaYukle });
