import { ZVEK } from "../kabuk/nesneler.js";

// Scoring of the two peer techniques. Sociometry (`sosHesap`): how often and how early each
// pupil was chosen, the negative choices, the mutual pairs and a status; "Kimdir Bu?"
// (`kimHesap`): how often each pupil was named for each trait. Answers are stored under the
// pupil's key (a record of the older shape is read by position); a choice of oneself or of a
// pupil no longer in the list counts for nothing.

var OLUMSUZ = "Olumsuz tercihte öne çıkan";

function secimSayisi(v) {
  var k = Math.floor(Number(v));
  if (!(k > 0)) return 3;
  return Math.min(5, k);
}

// A stored entry as a list by rank; a single value (an older or hand-made record) is one rank.
function dizi(v) {
  if (Array.isArray(v)) return v;
  return v === undefined || v === null || v === "" ? [] : [v];
}

function doluMu(v) { return v !== undefined && v !== null && String(v).trim() !== ""; }

// For each chooser, the position chosen at each rank below k (-1 for none or an invalid one).
function secimler(y, n, k) {
  var out = [];
  for (var i = 0; i < n; i++) {
    var s = dizi(y.giris("sec", i)), sira = [];
    for (var r = 0; r < k; r++) {
      var j = y.konum(s[r]);
      sira.push(j === i ? -1 : j);
    }
    out.push(sira);
  }
  return out;
}

function esikHesapla(k) { return Math.max(3, Math.ceil(k * 1.7 - 1e-9)); }

function sosHesap(f) {
  f = ZVEK.ogrenciyeGore(f || {});
  var y = ZVEK.yanitlar(f), ogr = y.ogrenciler, n = ogr.length, k = secimSayisi(f.k);
  var sonuclar = ogr.map(function () { return { say: 0, puan: 0, ilk: 0, olum: 0, kimden: [], karsilikli: 0, durum: "" }; });
  var sec = secimler(y, n, k);
  sec.forEach(function (sira, i) {
    sira.forEach(function (j, r) {
      if (j < 0) return;
      var s = sonuclar[j];
      s.say++;
      s.puan += k - r;
      if (r === 0) s.ilk++;
      s.kimden.push(i);
    });
  });
  for (var i = 0; i < n; i++) {
    dizi(y.giris("osec", i)).forEach(function (v) {
      var j = y.konum(v);
      if (j >= 0 && j !== i) sonuclar[j].olum++;
    });
  }
  // Mutual pairs from each chooser's own few choices, not from every pair of the class.
  var ciftler = [];
  sec.forEach(function (sira, a) {
    var gorulen = {};
    sira.forEach(function (b) {
      if (b <= a || gorulen[b] || sec[b].indexOf(a) < 0) return;
      gorulen[b] = true;
      ciftler.push([a, b]);
      sonuclar[a].karsilikli++;
      sonuclar[b].karsilikli++;
    });
  });
  ciftler.sort(function (x, z) { return x[0] - z[0] || x[1] - z[1]; });
  var esik = esikHesapla(k);
  sonuclar.forEach(function (s) {
    s.durum = s.say >= esik ? "Çok seçilen" : s.say === 0 ? "Hiç seçilmeyen" : s.say === 1 ? "Az seçilen" : "";
    if (s.olum >= 3) s.durum = s.durum ? s.durum + "; " + OLUMSUZ : OLUMSUZ;
  });
  var cevap = 0;
  for (var c = 0; c < n; c++) if (dizi(y.giris("sec", c)).some(doluMu)) cevap++;
  return { ogrenciler: ogr, anahtarlar: y.anahtarlar, n: n, k: k, sonuclar: sonuclar, ciftler: ciftler, esik: esik, cevap: cevap, secimler: sec };
}

// A typed tally as a count: empty, not a number or below zero counts 0.
function sayim(v) {
  var x = Number(String(v === undefined || v === null ? "" : v).trim());
  return isFinite(x) && x > 0 ? x : 0;
}

function kimHesap(f) {
  f = ZVEK.ogrenciyeGore(f || {});
  var y = ZVEK.yanitlar(f), ogr = y.ogrenciler;
  var ozellikler = String(f.oz === undefined || f.oz === null ? "" : f.oz).split("\n")
    .map(function (s) { return s.trim(); }).filter(Boolean).map(function (s) {
      var olumsuz = s.indexOf("(-)") === 0;
      return { metin: s, olumsuz: olumsuz, ad: olumsuz ? s.slice(3).trim() : s };
    });
  var sonuclar = ogr.map(function (o, i) {
    var satir = y.giris("kim", i) || {};
    var sayilar = ozellikler.map(function (oz, j) { return sayim(ZVEK.konumda(satir, j)); });
    var arti = 0, eksi = 0;
    sayilar.forEach(function (x, j) { if (ozellikler[j].olumsuz) eksi += x; else arti += x; });
    return { sayilar: sayilar, arti: arti, eksi: eksi };
  });
  return { ogrenciler: ogr, ozellikler: ozellikler, sonuclar: sonuclar };
}

ZVEK.sosHesap = sosHesap;
ZVEK.kimHesap = kimHesap;
ZVEK.secimSayisi = secimSayisi;
