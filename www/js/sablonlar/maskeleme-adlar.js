// The masking's name rules. Runs of capitalised words that a cue, the line's list cue, a table cell,
// a list number or a following role points at; then names the dictionary knows: given names (the
// certain ones even in lower case), surnames, and any word a title follows ("Hanım", "Bey", …).

import { DURAK, BELIRSIZ, UNVAN_ONCESI, UNVAN, YER } from "./maskeleme-sozluk.js";
import { YAYGIN_KESIN, YAYGIN_DIGER, DIGER_ADLAR, SOYADLAR } from "./ad-listeleri.js";

var YAYGIN = new Set(YAYGIN_KESIN.concat(YAYGIN_DIGER));
var KESIN = new Set(YAYGIN_KESIN);
var ADLAR = new Set(YAYGIN_KESIN.concat(YAYGIN_DIGER, DIGER_ADLAR));
var SOYAD = new Set(SOYADLAR);

export var BUYUK = "A-ZÇĞİÖŞÜÂÎÛ";
export var KUCUK = "a-zçğıöşüâîû";

export function isaretle(liste, s, e, tip, text) {
  if (e > s) liste.push({ s: s, e: e, rep: tip === "ogrenci" ? "[ÖĞRENCİ]" : "[KİŞİ]", tip: tip, orig: text.slice(s, e) });
}

var CUE = /(öğrenci(?:si|nin|miz|mizin)?|velisi|veli|öğretmen(?:i|imiz)?|öğr\.|adı soyadı|ad soyad|adı ve soyadı|sayın|müdür yardımcısı|müdürü?|başkanı?|rehber öğretmeni?|hazırlayan|onaylayan|danışmanı?|nöbetçi)[ \t]*:?[ \t]*$/;
var OGRENCI_CUE = /^(öğrenci(?:si|nin|miz|mizin)?|adı soyadı|ad soyad|adı ve soyadı)$/;
var LISTE_CUE = /(toplantıya katılanlar|zümre üyeleri|katılanlar|katılımcılar|üyeler|öğrenciler|imzalar|imza)[ \t]*:/;
var LISTE_NO = /^[ \t]*\d{1,3}[.)-]?[ \t]+/;
var KELIME = new RegExp("[" + BUYUK + "][" + KUCUK + "]+|[" + BUYUK + "]{2,}", "g");

export function hucreler(satir) {
  return satir.split(/\t| {2,}|\|/).map(function (c) { return c.trim(); });
}

// A word of a run is a stop word unless it is also a common given name beside a word that is none.
// Each word carries its lower-cased form (k).
function duraklar(d) {
  var ham = d.map(function (k) { return DURAK.has(k.k); });
  return ham.map(function (durak, i) {
    if (!durak || !YAYGIN.has(d[i].k)) return durak;
    return !((i > 0 && !ham[i - 1]) || (i + 1 < d.length && !ham[i + 1]));
  });
}

// Names in runs of capitalised words. satir: {s offset, x text, k lower-cased text}.
export function adDizileri(liste, text, satir) {
  var x = satir.x, kx = satir.k;
  var lc = LISTE_CUE.exec(kx);
  var listeSonu = lc ? lc.index + lc[0].length : -1;
  var hucre = hucreler(x);
  var tablo = hucre.filter(Boolean).length >= 2;
  var no = LISTE_NO.exec(x);
  var kelimeler = [], m;
  KELIME.lastIndex = 0;
  while ((m = KELIME.exec(x))) kelimeler.push({ s: m.index, e: m.index + m[0].length, k: kx.slice(m.index, m.index + m[0].length) });
  // Runs: words separated only by spaces or tabs.
  var diziler = [], dizi = [];
  kelimeler.forEach(function (k, i) {
    var onceki = kelimeler[i - 1];
    if (onceki && /^[ \t]+$/.test(x.slice(onceki.e, k.s)) && dizi.length) dizi.push(k);
    else { if (dizi.length) diziler.push(dizi); dizi = [k]; }
  });
  if (dizi.length) diziler.push(dizi);
  diziler.forEach(function (d) {
    var durak = duraklar(d), parca = [];
    function bitir() {
      if (!parca.length) return;
      var aday = parca.slice(0, 4), n = aday.length;
      var ilk = YAYGIN.has(aday[0].k);
      var s = aday[0].s, e = aday[n - 1].e;
      var cue = CUE.exec(kx.slice(Math.max(0, s - 28), s));
      var sonra = kx.slice(e);
      var tip = null;
      if (cue && (n >= 2 || ilk)) tip = OGRENCI_CUE.test(cue[1].replace(/\s+/g, " ")) ? "ogrenci" : "kisi";
      else if (listeSonu >= 0 && s >= listeSonu && (n >= 2 || ilk)) tip = "kisi";
      else if (ilk && n >= 2) tip = "kisi";
      else if (n >= 2 && n <= 3 && ((tablo && hucre.indexOf(x.slice(s, e)) >= 0) || (no && no[0].length === s))) tip = "kisi";
      else if (n >= 2 && /^[ \t]*[(—–-]/.test(sonra) && /öğr|başkan|müdür|üye|veli|rehber/.test(sonra.slice(0, 40))) tip = "kisi";
      if (tip) isaretle(liste, satir.s + s, satir.s + e, tip, text);
      parca = [];
    }
    d.forEach(function (k, i) { if (durak[i]) bitir(); else parca.push(k); });
    bitir();
  });
}

var JETON = new RegExp("[" + BUYUK + KUCUK + "]+(?:'[" + BUYUK + KUCUK + "]+)?", "g");

// Names the dictionary knows, in one line. A token is letters with an optional apostrophe suffix
// (as in "Ayşe'nin"); its base is the part before the apostrophe.
export function sozlukAdlari(liste, text, satir) {
  var x = satir.x, kx = satir.k, jetonlar = [], m;
  JETON.lastIndex = 0;
  while ((m = JETON.exec(x))) {
    var kesme = m[0].indexOf("'");
    var taban = kesme >= 0 ? m[0].slice(0, kesme) : m[0];
    jetonlar.push({
      s: m.index, e: m.index + m[0].length, te: m.index + taban.length, ek: kesme >= 0,
      b: kx.slice(m.index, m.index + taban.length), buyuk: x[m.index] !== kx[m.index]
    });
  }
  function bitisik(i) { return i + 1 < jetonlar.length && /^ +$/.test(x.slice(jetonlar[i].e, jetonlar[i + 1].s)); }
  // The first token of the line, or one after ".", "!", "?", ":", ";" or only a list number.
  function cumleBasi(i) {
    var p = jetonlar[i].s - 1;
    while (p >= 0 && /\s/.test(x[p])) p--;
    if (p < 0 || ".!?:;".indexOf(x[p]) >= 0) return true;
    return p < 8 && /^[ \t]*\d{1,3}[.)-]?$/.test(x.slice(0, p + 1));
  }
  for (var i = 0; i < jetonlar.length; i++) {
    var j = jetonlar[i], b = j.b, ad = ADLAR.has(b);
    if (DURAK.has(b) && !ad) continue;
    var sonraki = bitisik(i) ? jetonlar[i + 1] : null;
    var basla = (KESIN.has(b) && !BELIRSIZ.has(b)) || (ad && j.ek && !BELIRSIZ.has(b)) || (ad && j.buyuk && !BELIRSIZ.has(b)) ||
      (ad && BELIRSIZ.has(b) && ((sonraki && (ADLAR.has(sonraki.b) || SOYAD.has(sonraki.b) || UNVAN.has(sonraki.b))) ||
        (j.buyuk && j.ek && !cumleBasi(i)))) ||
      (b.length >= 3 && !DURAK.has(b) && !UNVAN_ONCESI.has(b) && !UNVAN.has(b) && sonraki && UNVAN.has(sonraki.b));
    if (!basla) continue;
    var yer = false;
    for (var y = i; y <= i + 3 && y < jetonlar.length; y++) if (YER.has(jetonlar[y].b)) yer = true;
    if (yer) continue;
    var son = i;
    while (son < i + 3 && !jetonlar[son].ek && bitisik(son)) {
      var n = jetonlar[son + 1], nb = n.b;
      if (UNVAN.has(nb) || (DURAK.has(nb) && !ADLAR.has(nb))) break;
      if (!(ADLAR.has(nb) || SOYAD.has(nb) || /oğlu$/.test(nb) || n.buyuk)) break;
      son++;
    }
    isaretle(liste, satir.s + j.s, satir.s + jetonlar[son].te, "kisi", text);
    i = son;
  }
}
