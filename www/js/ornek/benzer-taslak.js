// The draft made on this device from the reviewed text of a sample: its kind read from its words,
// its title, sections, items and table found by the shape of its lines (as an example is read for
// adapting a form), a letter's parts from their lines, and the values of the sample's school and
// people turned into the profile's placeholders. Hidden marks arrive as "……": nothing hidden is kept.

import { ZV } from "../kabuk/nesneler.js";
import { buyukSatir, baslikBul } from "./uyarla-yapi.js";

export const TUR = {
  sinav: "Sınav", yillik_plan: "Yıllık plan", tutanak: "Zümre / öğretmenler kurulu tutanağı",
  resmi_yazi: "Resmî yazı", rubrik: "Rubrik", veli_toplantisi: "Veli toplantısı", diger: "Diğer belge"
};

function kucuk(s) { return String(s).toLocaleLowerCase("tr-TR"); }
function sade(s) { return String(s).replace(/[ \u00a0]+/g, " ").trim(); }

var SAYI = /^sayı\s*[:：]/i;
var KONU = /^konu\s*[:：]\s*(.*)$/i;

function kelimeTuru(k) {
  if (/rubri[kğ]|dereceli puanlama/.test(k)) return "rubrik";
  if (/yazılı sınav|sınav soruları|yazılı soruları|dönem \d+\.\s*yazılı/.test(k) && /puan|soru/.test(k)) return "sinav";
  if (/yıllık plan|ünitelendirilmiş|yıllık ders planı/.test(k)) return "yillik_plan";
  if (/veli/.test(k) && /toplant/.test(k)) return "veli_toplantisi";
  if (/tutana|toplantı|kurul|zümre|gündem/.test(k)) return "tutanak";
  return "diger";
}

// The kind of a text by its words: a letter by its "Sayı" and "Konu" lines; otherwise the title's
// words decide, and the whole text only when the title names no kind.
export function turBul(metin) {
  var satirlar = String(metin).split("\n").map(sade);
  if (satirlar.some(function (s) { return SAYI.test(kucuk(s)); }) && satirlar.some(function (s) { return KONU.test(kucuk(s)); })) return "resmi_yazi";
  var baslik = kelimeTuru(kucuk(baslikBul(satirlar.filter(function (s) { return s.length > 1; }))));
  return baslik !== "diger" ? baslik : kelimeTuru(kucuk(metin));
}

// Labels whose values the form adaptation fills from the profile, and the placeholder each takes.
var YER_KURALLARI = [
  [/müdür\s*yard/, null],
  [/müdür/, "{MUDUR}"],
  [/öğrenci|veli/, null],
  [/okul|kurum/, "{OKUL}"],
  [/eğitim-öğretim yılı|öğretim yılı|^yıl$/, "YIL"],
  [/tarih/, "{TARIH}"],
  [/^(il|ili)$|^il adı/, "{IL}"],
  [/ilçe/, "{ILCE}"],
  [/branş|^dersi?$|^ders adı|^alanı?$/, "{BRANS}"],
  [/sınıf|şube/, "{SINIF}"],
  [/zümre başkan/, "{ZUMRE_BASKANI}"],
  [/öğretmen|hazırlayan|düzenleyen|danışman|sorumlu|adı soyadı|ad soyad|ad-soyad/, "{OGRETMEN}"]
];
var ETIKETLI = /^([A-Za-zÇĞİÖŞÜÂÎÛçğıöşüâîû][A-Za-zÇĞİÖŞÜÂÎÛçğıöşüâîû .\/()'-]{1,40}?)\s*[:：]\s*(.{0,120})$/;
var YIL_ARALIGI = /(?<!\d)20\d{2}\s*[-–\/]\s*20\d{2}(?!\d)/g;

function duzKalip(s) { return s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"); }

// Labelled values become placeholders; the same values elsewhere in the text too (whole words).
export function yerTutucular(satirlar) {
  var ciftler = [];
  var out = satirlar.map(function (s) {
    var e = ETIKETLI.exec(s);
    if (!e) return s;
    var l = kucuk(e[1]).trim(), v = e[2].trim();
    var kural = YER_KURALLARI.find(function (r) { return r[0].test(l); });
    if (!kural || !kural[1]) return s;
    var yeni = kural[1] === "YIL" ? ZV.egitimYili() : kural[1];
    if (v.replace(/[.…_\s]/g, "").length >= 3 && v.indexOf("{") < 0) ciftler.push([v, yeni]);
    return e[1].trim() + ": " + yeni;
  });
  return out.map(function (s) {
    var t = s.replace(YIL_ARALIGI, ZV.egitimYili());
    ciftler.forEach(function (c) {
      t = t.replace(new RegExp("(?<![\\p{L}\\p{N}])" + duzKalip(c[0]) + "(?![\\p{L}\\p{N}])", "giu"), function () { return c[1]; });
    });
    return t;
  });
}

var RESMI_UST = /^(t\.?\s?c\.?|.*(kaymakamlığı|valiliği|müdürlüğü|bakanlığı))$/;
function resmiUst(s) { return RESMI_UST.test(kucuk(sade(s))); }

// Table rows: lines of two or more tab-separated cells.
function hucreler(s) { return s.split("\t").map(sade); }

// A signature line: a name (or "……") followed by a role, or the role alone; never a sentence.
var IMZA_SONU = /(müdürü?|müdür yardımcısı|öğretmeni?|başkanı|üyesi?|rehber öğretmeni?|uygundur)\s*$/;
function imzaSatiri(s) {
  var l = kucuk(s);
  return s.length < 60 && !/[:：]/.test(s) && !/^\s*\d{1,2}\s*[.)-]/.test(s) && IMZA_SONU.test(l) && l.split(/\s+/).length <= 6;
}

// A labelled line of a letter ("İlgi:", "Ek:", "Dağıtım:" …): its value in the original case.
function etiket(s, ad) {
  var m = new RegExp("^(?:" + ad + ")\\s*[:：]\\s*").exec(kucuk(s));
  return m ? s.slice(m[0].length).trim() : null;
}

function mektupParcalari(satirlar, d) {
  var paragraf = [], bolum = null;
  d.ilgi = []; d.paragraflar = []; d.ek = []; d.dagitim = { geregi: [], bilgi: [] };
  function paragrafBitir() { if (paragraf.length) { d.paragraflar.push(paragraf.join(" ")); paragraf = []; } }
  satirlar.forEach(function (s) {
    var l = kucuk(s), v;
    if (SAYI.test(l) || /^tarih\s*[:：]/.test(l) || /^\d{1,2}[./]\d{1,2}[./]\d{4}$/.test(s)) return;
    if ((v = etiket(s, "konu")) !== null) { d.konu = v; return; }
    if (!d.muhatap && !d.paragraflar.length && !paragraf.length && buyukSatir(s) && /(NE|NA)$/.test(ZV.U(s).replace(/[.\s]+$/, ""))) {
      d.muhatap = s; bolum = null; return;
    }
    if ((v = etiket(s, "ilgi")) !== null) { bolum = "ilgi"; if (v) d.ilgi.push(v); return; }
    if ((v = etiket(s, "ekler|ek")) !== null) { paragrafBitir(); bolum = "ek"; if (v) d.ek.push(v); return; }
    if ((v = etiket(s, "dağıtım")) !== null) { paragrafBitir(); bolum = "geregi"; if (v) d.dagitim.geregi.push(v); return; }
    if (bolum === "geregi" || bolum === "bilgi") {
      if ((v = etiket(s, "gereği")) !== null) { bolum = "geregi"; if (v) d.dagitim.geregi.push(v); return; }
      if ((v = etiket(s, "bilgi")) !== null) { bolum = "bilgi"; if (v) d.dagitim.bilgi.push(v); return; }
      d.dagitim[bolum].push(s.replace(/^[-•]\s*/, ""));
      return;
    }
    if (bolum === "ilgi" && /^[a-zçğıöşü]\)\s*/.test(l)) { d.ilgi.push(s); return; }
    if (bolum === "ek" && /^\d{1,2}\s*[.)-]/.test(s)) { d.ek.push(s.replace(/^\d{1,2}\s*[.)-]\s*/, "")); return; }
    if (imzaSatiri(s) || /^[.…\s–-]+$/.test(s)) return;
    bolum = null;
    paragraf.push(s);
    if (/[.!?:]$/.test(s)) paragrafBitir();
  });
  paragrafBitir();
}

// The draft record of a reviewed text.
export function taslakYap(metin) {
  var ham = String(metin).replace(/\r\n?/g, "\n").split("\n").map(function (s) { return s.replace(/[ \u00a0]+/g, " ").replace(/^ | $/g, ""); })
    .filter(function (s) { return sade(s.replace(/\t/g, " ")).length > 1; });
  var satirlar = yerTutucular(ham.map(function (s) { return s.indexOf("\t") >= 0 && hucreler(s).filter(Boolean).length >= 2 ? s : sade(s.replace(/\t/g, " ")); }));
  var tur = turBul(metin);
  var duz = satirlar.filter(function (s) { return s.indexOf("\t") < 0; });
  var baslik = baslikBul(duz);
  var bas = satirlar.indexOf(baslik);
  // What stands above the title is the sample's own official heading: the draft gets the profile's.
  var govde = satirlar.slice(bas + 1).concat(satirlar.slice(0, Math.max(0, bas)).filter(function (s) {
    return !resmiUst(s) && !buyukSatir(s);
  }));
  var d = { tur: tur, baslik: baslik.replace(/\t/g, " "), bolumler: [] };
  if (tur === "resmi_yazi") {
    mektupParcalari(satirlar.filter(function (s) { return !resmiUst(s); }), d);
    d.konu = d.konu || "";
    d.baslik = d.konu || d.baslik;
    return d;
  }
  var tablo = null, bolum = { baslik: "", maddeler: [] };
  govde.forEach(function (s, i) {
    if (s.indexOf("\t") >= 0) {
      var c = hucreler(s);
      while (c.length && !c[c.length - 1]) c.pop();
      if (!tablo) { tablo = { basliklar: c, satirlar: [] }; return; }
      tablo.satirlar.push(c);
      return;
    }
    if (i >= govde.length - 12 && imzaSatiri(s)) return;
    if (/^[.…\s–-]+$/.test(s)) return;
    if (buyukSatir(s) && s.length <= 80) {
      if (bolum.baslik || bolum.maddeler.length) d.bolumler.push(bolum);
      bolum = { baslik: s, maddeler: [] };
      return;
    }
    bolum.maddeler.push(s);
  });
  if (bolum.baslik || bolum.maddeler.length) d.bolumler.push(bolum);
  if (tablo) d.tablo = tablo;
  return d;
}
