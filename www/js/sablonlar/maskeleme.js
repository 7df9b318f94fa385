// KV: the personal-data masking applied to a whole document text before it may leave the device.
// A rule-based detector of identity numbers, phones, e-mails, addresses, birth dates, IBANs, plates,
// school numbers, the texts the user chose to hide and names that a cue, a list, a table or a title
// points at; the user reviews its marks. maskele collects the marks and resolves overlaps,
// birlestir puts each mark's label in place of its text, temizle does both.

import { BUYUK, KUCUK, hucreler, adDizileri, sozlukAdlari } from "./maskeleme-adlar.js";

export const ETIKET = {
  iban: "[IBAN]", adres: "[ADRES]", dogum: "[TARİH]", plaka: "[PLAKA]", tc: "[TC]", tel: "[TEL]",
  eposta: "[E-POSTA]", no: "[NO]", elle: "[GİZLİ]", ogrenci: "[ÖĞRENCİ]", kisi: "[KİŞİ]"
};


// Same length as the text, so offsets carry over: Word's ’ is an apostrophe, a no-break space a
// space, and letters are lower-cased the Turkish way where that keeps the length.
function calismaMetni(text) {
  var w = text.replace(/[\u2019\u02BC]/g, "'").replace(/[\u00A0\u202F]/g, " ");
  var k = w.toLocaleLowerCase("tr-TR");
  return { w: w, k: k.length === w.length ? k : w.toLowerCase().length === w.length ? w.toLowerCase() : w };
}

// The lines of the text with their offsets; "\r\n", "\r" and "\n" end a line.
function satirlar(text) {
  var sonuc = [], re = /\r\n|\r|\n/g, bas = 0, m;
  while ((m = re.exec(text))) { sonuc.push({ s: bas, x: text.slice(bas, m.index) }); bas = m.index + m[0].length; }
  sonuc.push({ s: bas, x: text.slice(bas) });
  return sonuc;
}

function isaretle(liste, s, e, tip, text) {
  if (e > s) liste.push({ s: s, e: e, rep: ETIKET[tip], tip: tip, orig: text.slice(s, e) });
}

// Every match of re over src gives a mark; with `grup` only that group's text (found from its end).
function desen(liste, text, src, re, tip, grup) {
  var m;
  re.lastIndex = 0;
  while ((m = re.exec(src))) {
    if (m[0] === "") { re.lastIndex++; continue; }
    if (grup) {
      var deger = m[grup];
      if (!deger) continue;
      var bas = m.index + m[0].lastIndexOf(deger);
      isaretle(liste, bas, bas + deger.length, tip, text);
    } else {
      isaretle(liste, m.index, m.index + m[0].length, tip, text);
    }
  }
}

var AYRAC = "[ -]{0,4}";
var DESENLER = [
  ["iban", "w", new RegExp("(?<![0-9A-Za-z])TR\\d{2}(?: {0,4}\\d{4}){5} {0,4}\\d{2}(?![0-9A-Za-z])", "gi")],
  ["adres", "k", /(?<![a-zçğıöşü])adresi?[ \t]*[:：][ \t]*([^)\r\n]+)/g, 1],
  ["adres", "w", new RegExp("[" + BUYUK + "][" + KUCUK + "]+[ \\t]+(?:Mah\\.|Mahallesi|Mh\\.)[^()\\r\\n]{0,80}?" +
    "(?=\\)|\\r|\\n|$|\\s+(?:tarafından|adresinde|adresine))", "g")],
  ["dogum", "k", /doğum tarihi[ \t]*:?[ \t]*(\d{1,2}[./-]\d{1,2}[./-]\d{4})(?!\d)/g, 1],
  ["plaka", "w", /(?<![0-9A-Za-z])(?:0[1-9]|[1-7]\d|8[01]) {0,4}[A-Z]{1,3} {0,4}\d{2,4}(?=[ \t]*plaka|[ \t]*$|[,.;)])/gm],
  ["tc", "w", /(?<![0-9])[1-9]\d{10}(?![0-9])/g],
  ["tel", "w", new RegExp("(?<![0-9+])(?:\\+?90" + AYRAC + ")?(?:0?5\\d{2}|\\(0?5\\d{2}\\))" + AYRAC + "\\d{3}" + AYRAC +
    "\\d{2}" + AYRAC + "\\d{2}(?![0-9])", "g")],
  ["tel", "w", new RegExp("(?<![0-9])(?:0[2-4]\\d{2}|\\(0?[2-4]\\d{2}\\))" + AYRAC + "\\d{3}" + AYRAC + "\\d{2}" + AYRAC +
    "\\d{2}(?![0-9])", "g")],
  ["eposta", "w", /[\w.+-]+@[\w-]+(?:\.[\w-]+)+/g],
  // Every digit of a labelled number is marked, however many there are.
  ["no", "k", /(?<![a-zçğıöşü])(?:(?:okul|öğrenci)[ \t]*)?(?:numarası|numara|nosu|no)(?![a-zçğıöşü])[ \t]*[:.]?[ \t]*(\d+)/g, 1]
];

var NO_BASLIK = /^(okul no(su)?|öğrenci no(su)?|no|numara|numarası|okul numarası|öğr\.? ?no)$/;
var LISTE_BASLIK = /okul no|öğrenci no|numara|numarası|okul numarası/;

// School numbers: before "numaralı" and its kin, under a number column, in a numbered list.
function numaralar(liste, text, satirListesi) {
  var sutun = null, listede = false;
  satirListesi.forEach(function (satir) {
    var x = satir.w, kx = satir.k, m;
    var re = /(?<![\d.,])(\d{1,6})[ \t]*(?=numaralı|numarası|nolu|no'lu|numarada)/g;
    while ((m = re.exec(kx))) isaretle(liste, satir.s + m.index, satir.s + m.index + m[1].length, "no", text);

    var hucre = hucreler(kx);
    var tablo = hucre.length >= 2;
    var bulundu = false;
    if (tablo) {
      var i = hucre.findIndex(function (c) { return NO_BASLIK.test(c); });
      if (i >= 0) { sutun = { i: i, n: hucre.length }; return; }
      if (sutun && Math.abs(hucre.length - sutun.n) <= 1) {
        var j = hucre.length < sutun.n ? sutun.i - 1 : sutun.i;
        var hucreMetni = hucre[j];
        if (j >= 0 && /^\d{1,6}$/.test(hucreMetni || "")) {
          var ham = hucreler(x), konum = 0;
          for (var c = 0; c < j; c++) konum = x.indexOf(ham[c], konum) + ham[c].length;
          var bas = x.indexOf(hucreMetni, konum);
          isaretle(liste, satir.s + bas, satir.s + bas + hucreMetni.length, "no", text);
          bulundu = true;
        }
      }
    }
    if (LISTE_BASLIK.test(kx) && !/\d{2}/.test(kx)) { listede = true; return; }
    if (listede) {
      var lm = /^[ \t]*\d{1,3}[.)-]?[ \t]+(?=\S)/.exec(x);
      if (lm) {
        if (!bulundu) {
          var nm = /(?<![\d\w])\d{2,6}(?![\d\w])/.exec(x.slice(lm[0].length));
          if (nm) isaretle(liste, satir.s + lm[0].length + nm.index, satir.s + lm[0].length + nm.index + nm[0].length, "no", text);
        }
      } else if (x.trim() && !/^\s*\d/.test(x)) listede = false;
    }
  });
}

export function maskele(text, extra, opened) {
  text = typeof text === "string" ? text : text === undefined || text === null ? "" : String(text);
  var c = calismaMetni(text), liste = [];
  DESENLER.forEach(function (d) { desen(liste, text, d[1] === "k" ? c.k : c.w, d[2], d[0], d[3]); });
  (Array.isArray(extra) ? extra : []).forEach(function (x) {
    var aranan = typeof x === "string" ? x.trim() : "";
    if (aranan.length < 2) return;
    for (var i = text.indexOf(aranan); i >= 0; i = text.indexOf(aranan, i + aranan.length)) {
      isaretle(liste, i, i + aranan.length, "elle", text);
    }
  });
  var satirListesi = satirlar(c.w).map(function (s) {
    return { s: s.s, x: s.x, w: s.x, k: c.k.slice(s.s, s.s + s.x.length) };
  });
  satirListesi.forEach(function (s) { adDizileri(liste, text, s); });
  numaralar(liste, text, satirListesi);
  satirListesi.forEach(function (s) { sozlukAdlari(liste, text, s); });

  // Sorted by start, the longer first; equal marks keep the order they were collected in.
  var sirali = liste.map(function (m, i) { return { m: m, i: i }; }).sort(function (a, b) {
    return a.m.s - b.m.s || (b.m.e - b.m.s) - (a.m.e - a.m.s) || a.i - b.i;
  }).map(function (x) { return x.m; });
  var tutulan = [], son = 0;
  sirali.forEach(function (m) { if (m.s >= son) { tutulan.push(m); son = m.e; } });
  var acik = Array.isArray(opened) ? opened : [];
  return { orig: text, spans: tutulan.filter(function (m) { return acik.indexOf(m.orig) < 0; }) };
}

export function birlestir(sonuc, shown) {
  var text = sonuc && typeof sonuc.orig === "string" ? sonuc.orig : "";
  var spans = sonuc && Array.isArray(sonuc.spans) ? sonuc.spans : [];
  var acik = shown || {};
  var out = "", son = 0;
  spans.forEach(function (m, i) {
    out += text.slice(son, m.s) + (acik[i] ? text.slice(m.s, m.e) : m.rep);
    son = m.e;
  });
  return out + text.slice(son);
}

export function temizle(text, opened) { return birlestir(maskele(text, [], opened), {}); }

export const KV = { maskele: maskele, birlestir: birlestir, temizle: temizle, ETIKET: ETIKET };
window.KV = KV;
