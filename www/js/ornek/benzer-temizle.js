// The cleaning every draft goes through before it is stored: numbers that the sample's text did
// not hold become "……" (dates, years, times, class codes and list numbers stay), blanks for the
// school and the people become the profile's placeholders, and signature and approval lines go,
// since the application prints its own.

function kucuk(s) { return String(s).toLocaleLowerCase("tr-TR"); }
function buyuk(s) { return String(s).toLocaleUpperCase("tr-TR"); }

// A pattern that finds a Turkish word in any case ("başkanı", "BAŞKANI", "Başkanı").
function harfsiz(kelime) {
  return Array.from(kelime).map(function (c) {
    var k = kucuk(c), b = buyuk(c);
    return k === b ? c.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") : "[" + k + b + "]";
  }).join("");
}

var BAGLAM = ["sınıf", "dönem", "yazılı", "hafta", "ünite", "tema", "madde", "toplantı", "kat", "derece"].map(harfsiz).join("|");
var SAYILAR = new RegExp([
  "\\{[^{}]*\\}", "\\[[^\\[\\]]*\\]",
  "(?<!\\d)\\d{1,2}[./]\\d{1,2}[./]\\d{4}(?!\\d)",
  "(?<!\\d)(?:19|20)\\d{2}\\s*[-–/]\\s*(?:19|20)\\d{2}(?!\\d)",
  "(?<!\\d)(?:19|20)\\d{2}(?!\\d)",
  "(?<![\\d.:])\\d{1,2}[:.][0-5]\\d(?![\\d.:])",
  "(?<!\\d)\\d+\\s*/\\s*[A-ZÇĞİÖŞÜ](?![a-zçğıöşü])",
  "(?<!\\d)\\d+\\.\\s*(?=" + BAGLAM + ")",
  "^\\s*\\d{1,3}(?=\\s*[.)-])",
  "\\d+"
].join("|"), "g");

function rakamlar(metin) {
  return new Set(String(metin).match(/\d+/g) || []);
}

function sayiTemizle(s, bilinen) {
  return String(s).replace(SAYILAR, function (m) { return /^\d+$/.test(m) && !bilinen.has(m) ? "……" : m; });
}

// Every text of a draft passed through `f` (not the kind).
function herMetin(d, f) {
  ["konu", "muhatap", "baslik"].forEach(function (k) { if (typeof d[k] === "string") d[k] = f(d[k]); });
  ["ilgi", "paragraflar", "ek"].forEach(function (k) { if (Array.isArray(d[k])) d[k] = d[k].map(f); });
  if (d.dagitim && typeof d.dagitim === "object") {
    ["gereği", "geregi", "bilgi"].forEach(function (k) { if (Array.isArray(d.dagitim[k])) d.dagitim[k] = d.dagitim[k].map(f); });
  }
  (d.bolumler || []).forEach(function (b) {
    b.baslik = f(b.baslik || "");
    b.maddeler = (b.maddeler || []).map(f);
  });
  if (d.tablo) {
    d.tablo.basliklar = (d.tablo.basliklar || []).map(f);
    d.tablo.satirlar = (d.tablo.satirlar || []).map(function (r) { return (r || []).map(f); });
  }
}

export function uydurmaSayilar(d, gonderilen) {
  var bilinen = rakamlar(gonderilen);
  herMetin(d, function (s) { return sayiTemizle(s, bilinen); });
  return d;
}

var NOKTA = "(?:\\.{2,}|…+)(?:[.…]*)";
var YER = [
  [new RegExp("(?:\\.{3,}|…+)[.…]*\\s*(?:OKULU|Okulu|okulu)", "g"), "{OKUL}"],
  [new RegExp("(" + harfsiz("zümre başkanı") + "\\s*:?\\s*)" + NOKTA, "g"), "$1{ZUMRE_BASKANI}"],
  [new RegExp("(" + harfsiz("okul müdürü") + "\\s*:?\\s*)" + NOKTA, "g"), "$1{MUDUR}"],
  [new RegExp("((?<![\\p{L}])" + harfsiz("müdür") + "\\s*:?\\s*)" + NOKTA, "gu"), "$1{MUDUR}"],
  [new RegExp("(" + harfsiz("öğretmen") + "(?:" + harfsiz("i") + ")?\\s*:\\s*)" + NOKTA, "g"), "$1{OGRETMEN}"],
  [new RegExp(NOKTA + "\\s*(?=" + harfsiz("alanı") + "|" + harfsiz("dersi") + ")", "g"), "{BRANS} "]
];

function yerTut(s) {
  var t = String(s);
  YER.forEach(function (r) { t = t.replace(r[0], r[1]); });
  return t.replace(/^\{OKUL\}\s*/, "");
}

var IMZA_BOLUMU = /^(imza|onay|imzalar)/;
function imzaMaddesi(x) {
  var k = kucuk(x).replace(/^\s*\d{1,2}\s*[.)-]\s*/, "").trim();
  return /^zümre (başkanı|öğretmenleri)\s*:/.test(k) || /uygundur/.test(k) || /(^|\s)(imza|imzalar|onay|onaylayan)\s*:/.test(k) ||
    /okul müdürü\s*[:(]/.test(k) || /\|\s*uygundur/.test(k);
}

export function yerVeImza(d) {
  d.baslik = yerTut(d.baslik || "");
  d.bolumler = (d.bolumler || []).filter(function (b) { return !IMZA_BOLUMU.test(kucuk(String(b.baslik || "")).trim()); })
    .map(function (b) {
      return { baslik: yerTut(b.baslik || ""), maddeler: (b.maddeler || []).map(String).filter(function (x) { return !imzaMaddesi(x); }).map(yerTut) };
    });
  return d;
}

// The whole cleaning of a draft made from `gonderilen` (not for exams).
export function temizleTaslak(d, gonderilen) {
  if (d.tur === "sinav" && Array.isArray(d.sorular)) return d;
  return yerVeImza(uydurmaSayilar(d, gonderilen));
}
