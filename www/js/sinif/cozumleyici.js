import { CZGIce } from "../kabuk/nesneler.js";

// Reading a class list out of a table: the e-Okul "Sınıf Listesi" export (as rows of raw cell
// values) or any sheet with a school-number column. Only the school number, the name and the
// class are read; the identity number and every other column are never looked at. The sibling
// grade-entry program uses the same rules, so both read a class list identically.

var HARF = "A-ZÇĞİÖŞÜa-zçğıöşü";
var SESLI = "[ıiIİ]";
var SINIF_KELIMESI = "S" + SESLI + "n" + SESLI + "f" + SESLI + "?";

function metin(v) { return v === undefined || v === null ? "" : String(v); }
function buyuk(s) { return metin(s).toLocaleUpperCase("tr-TR"); }

var KATLA = { "ı": "i", "ş": "s", "ğ": "g", "ü": "u", "ö": "o", "ç": "c", "â": "a", "à": "a", "á": "a",
  "î": "i", "í": "i", "ì": "i", "û": "u", "ú": "u", "ù": "u" };

// Folding for every header and label comparison: "Öğrenci Adı Soyadı" → "ogrenci adi soyadi".
function sade(v) {
  return metin(v).replace(/I/g, "ı").replace(/İ/g, "i").toLowerCase()
    .replace(/[ışğüöçâàáîíìûúù]/g, function (h) { return KATLA[h]; })
    .replace(/i\u0307/g, "i")
    .replace(/\s+/g, " ").trim();
}

// A header that names a parent or guardian is never the pupil's name, whatever else it says.
var VELI = /(^| )(veli|vasi|anne|baba)/;

// Whether a name column names the pupil: a bare "Adı Soyadı", "Adı", "İsim", or one said to be
// the pupil's ("Öğrencinin Adı Soyadı", "Öğr. Adı"). Any other "… Adı Soyadı" (a relative, a
// parent, a responsible person, the class teacher) names someone else; it is taken only when the
// sheet has no pupil's name column.
function ogrenciAdiMi(hucre) {
  var f = sade(hucre).replace(/[._:]/g, " ").replace(/\s+/g, " ").trim();
  var m = /(^| )(ad|adi|isim)( |soyad|$)/.exec(f);
  if (!m) return true;
  var once = f.slice(0, m.index).trim();
  return once === "" || /^(ogrenci|ogrencinin|ogr)$/.test(once);
}

// The kind of a column from its header: no, ad, soyad, sinif, sube, ders, soru, puan or "".
function alanTuru(hucre) {
  var f = sade(hucre).replace(/[._:]/g, " ").replace(/\s+/g, " ").trim();
  if (!f) return "";
  if (/^(s ?no|sira|sira no|#)$/.test(f)) return "";
  if (/(okul ?no|ogrenci ?no|okul numarasi|ogrenci numarasi)/.test(f) || /^(numara|numarasi|no)$/.test(f)) return "no";
  var veli = VELI.test(f);
  if (!veli && /^(soyad|soyadi)$/.test(f)) return "soyad";
  if (!veli && (/(ad ?soyad|adi ?soyad|ogrenci ad)/.test(f) || /^(ad|adi)$/.test(f) || /^isim/.test(f))) return "ad";
  if (/^(sinif ?[\/-] ?sube|sinif sube|sinifi|sinif)$/.test(f) || /sinif.*sube/.test(f)) return "sinif";
  if (/^(sube|subesi)$/.test(f)) return "sube";
  if (/^(ders|ders adi|dersin adi)$/.test(f)) return "ders";
  if (/^(s|soru) ?\d{1,2}$/.test(f) || /^\d{1,2} ?(soru|s)$/.test(f)) return "soru";
  if (/(sinav|yazili|puan|notu|perf|proje|uygulama)/.test(f) || f === "not" || /^uyg/.test(f)) return "puan";
  return "";
}

// The e-Okul list title, anywhere in a text: "11. Sınıf / F Şubesi".
var DESEN_A = new RegExp("(\\d{1,2})\\s*\\.?\\s*" + SINIF_KELIMESI + "\\s*[\\/-]\\s*([" + HARF + "])\\s*[ŞS]ube", "i");
// A short class text as a whole: "9-A", "9/A", "9 A", "9.A", "9. Sınıf A", "10-B Şubesi".
var DESEN_B = new RegExp("^(\\d{1,2})\\s*\\.?\\s*(?:s[ıiIİ]n[ıiIİ]f[ıiIİ]?)?\\s*[-\\/ .]\\s*([" + HARF + "])(?:\\s+[şs]ube(?:si)?)?$", "i");
// Pre-school and preparatory classes, matched against the Turkish lower-case text.
var DESEN_C = /^(?:.*[ (\/-])?(anas[ıi]n[ıi]f[ıi]?|anaokulu|haz[ıi]rl[ıi]k(?:\s*s[ıi]n[ıi]f[ıi]?)?|haz|ana)[\s\/.-]+([a-zçğıöşü])(?:\s*[şs]ube(?:si)?)?(?:\s*\([^)]*\))?(?:\s*s[ıi]n[ıi]f listesi)?\s*$/;

function sinifAnahtari(derece, harf) {
  var n = parseInt(derece, 10);
  return n >= 1 && n <= 12 ? n + "-" + buyuk(harf) : "";
}

// The class key of a class text ("" when it names no class); with a section value, a bare grade
// in the text ("9", "9. Sınıf") and the section ("A Şubesi") make the key.
function sinifCoz(text, sube) {
  var s = metin(text).trim();
  if (!s) return "";
  var sb = metin(sube).trim();
  if (sb) {
    var derece = s.replace(new RegExp("\\s*[sS][ıiIİ][nN][ıiIİ][fF][ıiIİ]?(?![" + HARF + "])"), "").trim();
    if (/^\d{1,2}\.?$/.test(derece)) {
      var harf = buyuk(sb).replace(/\s*(ŞUBESİ|ŞUBESI|ŞUBE|SUBE)$/, "").trim().charAt(0);
      if (harf) return parseInt(derece, 10) + "-" + harf;
    }
  }
  var m = DESEN_A.exec(s) || (s.length <= 24 ? DESEN_B.exec(s) : null);
  if (m) {
    var anahtar = sinifAnahtari(m[1], m[2]);
    if (anahtar) return anahtar;
  }
  if (s.length <= 80) {
    var c = DESEN_C.exec(s.toLocaleLowerCase("tr-TR"));
    if (c) return (c[1].indexOf("haz") === 0 ? "HAZ" : "ANA") + "-" + buyuk(c[2]);
  }
  return "";
}

// A school number: a whole number from 1 to 999999, or a text of 1 to 6 digits as written
// ("0123" stays; "123.00" gives "123"); anything else gives "".
function noCoz(v) {
  if (typeof v === "number") return Number.isInteger(v) && v > 0 && v < 1000000 ? String(v) : "";
  if (typeof v !== "string") return "";
  var s = v.trim().replace(/\.0+$/, "");
  return /^\d{1,6}$/.test(s) ? s : "";
}

var ETIKET = /^(sinif|sinifi|sinif ?[\/-] ?sube|sube)$/;

// The class named above the header: a "Sınıf:" label and the value right of it, the e-Okul
// title in any cell, else the sheet name.
function ustBilgi(rows, basSatir, sayfaAdi) {
  var sinif = "";
  for (var r = 0; r < basSatir && !sinif; r++) {
    var row = Array.isArray(rows[r]) ? rows[r] : [];
    for (var c = 0; c < row.length && !sinif; c++) {
      if (ETIKET.test(sade(row[c]).replace(/[:.]+$/, "").trim())) {
        for (var d = c + 1; d < row.length; d++) {
          if (metin(row[d]).trim()) { sinif = sinifCoz(metin(row[d])); break; }
        }
      }
    }
    for (c = 0; c < row.length && !sinif; c++) {
      if (DESEN_A.test(metin(row[c]))) sinif = sinifCoz(metin(row[c]));
    }
  }
  return sinif || sinifCoz(sayfaAdi);
}

var TURLER = ["no", "ad", "soyad", "sinif", "sube", "ders"];

// The header of a sheet: its row (-1 when none), its columns with their kinds, the leftmost
// column of each kind (-1 when absent) and the sheet's default class.
function baslikBul(rows, sayfaAdi) {
  rows = Array.isArray(rows) ? rows : [];
  function satir(i) { return Array.isArray(rows[i]) ? rows[i] : []; }
  var bas = -1, enIyi = 0;
  for (var i = 0; i < Math.min(25, rows.length); i++) {
    var turler = satir(i).map(alanTuru);
    if (turler.indexOf("no") < 0) continue;
    var puan = turler.filter(function (t, j) { return t && turler.indexOf(t) === j; }).length + 1;
    if (puan > enIyi) { enIyi = puan; bas = i; }
  }
  var sutunSayisi = bas >= 0 ? satir(bas).length : 0;
  for (i = 0; i < Math.min(60, rows.length); i++) sutunSayisi = Math.max(sutunSayisi, satir(i).length);
  var b = { satir: bas, sutunlar: [], sinifVarsayilan: "" };
  TURLER.forEach(function (t) { b[t] = -1; });
  var baskaAdi = -1;
  for (var s = 0; s < sutunSayisi; s++) {
    var baslik = bas >= 0 ? metin(satir(bas)[s]).trim() : "";
    var tur = bas >= 0 ? alanTuru(satir(bas)[s]) : "";
    b.sutunlar.push({ index: s, baslik: baslik || "Sütun " + (s + 1), tur: tur });
    if (tur === "ad" && !ogrenciAdiMi(baslik)) { if (baskaAdi < 0) baskaAdi = s; continue; }
    if (TURLER.indexOf(tur) >= 0 && b[tur] < 0) b[tur] = s;
  }
  if (b.ad < 0) b.ad = baskaAdi;
  if (bas >= 0) {
    b.sinifVarsayilan = ustBilgi(rows, bas, sayfaAdi);
    return b;
  }
  // No header row: the column with the most 3-6 digit numbers among the first 59 rows (at least
  // two) holds the school numbers; there is no name column.
  var enCok = 1;
  for (s = 0; s < sutunSayisi; s++) {
    var sayi = 0;
    for (i = 0; i < Math.min(59, rows.length); i++) {
      var no = noCoz(satir(i)[s]);
      if (no.length >= 3 && no.length <= 6) sayi++;
    }
    if (sayi > enCok) { enCok = sayi; b.no = s; }
  }
  return b;
}

// The pupils of a sheet, {no, ad, sinif}, in row order: every row whose number cell holds a
// school number; blank rows, footers and repeated headers are skipped.
function listeOku(rows, sayfaAdi, baslik) {
  rows = Array.isArray(rows) ? rows : [];
  var b = baslik || baslikBul(rows, sayfaAdi);
  if (b.no < 0) return [];
  var sonuc = [];
  for (var i = b.satir + 1; i < rows.length; i++) {
    var row = Array.isArray(rows[i]) ? rows[i] : [];
    var no = noCoz(row[b.no]);
    if (!no) continue;
    var ad = [b.ad, b.soyad].filter(function (s) { return s >= 0; })
      .map(function (s) { return metin(row[s]).trim(); }).filter(Boolean).join(" ");
    var sinif = b.sinif >= 0 ? sinifCoz(metin(row[b.sinif]), b.sube >= 0 ? metin(row[b.sube]) : "") : "";
    sonuc.push({ no: no, ad: ad, sinif: sinif || b.sinifVarsayilan || "" });
  }
  return sonuc;
}

CZGIce.sade = sade;
CZGIce.alanTuru = alanTuru;
CZGIce.ogrenciAdiMi = ogrenciAdiMi;
CZGIce.sinifCoz = sinifCoz;
CZGIce.noCoz = noCoz;
CZGIce.ustBilgi = ustBilgi;
CZGIce.baslikBul = baslikBul;
CZGIce.listeOku = listeOku;
