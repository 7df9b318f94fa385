import { ZV, ZVX } from "../kabuk/nesneler.js";

// The document of the individual plan (BEP or ZEP): heading, the pupil's key facts, current
// performance, long- and short-term goals, method and materials, evaluation, and the signatures
// of teacher, guidance teacher, head of the BEP development unit and parent. Every empty value
// prints as a dotted blank, so a printed plan can be completed by hand. The profile's name signs
// as the guidance teacher when the profile is a counsellor's, else as the teacher. The advice to
// the user stays on screen.

var KISA_BOS = "…………";
var UZUN_BOS = "…………………………………………";
var AD_BOS = ZV.bos.sekiz;
var BASLIK = {
  BEP: "Bireyselleştirilmiş Eğitim Programı (BEP)",
  ZEP: "Zenginleştirilmiş Eğitim Programı (ZEP)"
};
var UYARI = "Öğrencinin adı yerine baş harflerini yazmanız önerilir. Bu belge, Özel Eğitim Hizmetleri " +
  "Yönetmeliği uyarınca BEP geliştirme biriminin hazırladığı planı destekleyen bir çalışma kâğıdıdır; " +
  "resmî formun yerine ancak kurumunuzun onayladığı düzenlemede geçer.";

var metin = ZV.metin;
function deger(v) { return metin(v).trim(); }
function satirlar(v) { return metin(v).split("\n").map(function (s) { return s.trim(); }).filter(Boolean); }
function paragraf(v) { var s = deger(v); return { t: "p", x: s || UZUN_BOS }; }
function madde(v) { var l = satirlar(v); return { t: "ul", items: l.length ? l : [AD_BOS] }; }
function imza(ad, unvan) { return (deger(ad) || AD_BOS) + "\n" + unvan; }

function bepBuild(p, f) {
  p = p || {};
  f = f || {};
  var tur = deger(f.tur) || "BEP";
  var kurum = deger(f.kurum) || deger(p.okul);
  var tarih = deger(f.tarih);
  var yontem = [deger(f.yontem), deger(f.arac)].filter(Boolean).join("\n");
  var rehber = ZVX.belge.rehberProfili(p);
  return ZVX.belge.planBasligi({ okul: kurum, il: p.il, ilce: p.ilce }, tur === "ZEP" ? BASLIK.ZEP : BASLIK.BEP,
    deger(f.yil) || "2026-2027").concat([
    { t: "note", ekran: true, x: UYARI },
    { t: "kv", rows: [
      ["Program türü", tur],
      ["Öğrenci", deger(f.ogr) || KISA_BOS],
      ["Sınıf", deger(f.sinif) || KISA_BOS],
      ["Ders / alan", deger(f.ders) || KISA_BOS],
      ["Eğitim programı", deger(f.program) || KISA_BOS],
      ["Tarih", tarih ? ZV.trDate(tarih) : KISA_BOS]
    ] },
    { t: "h2", x: "MEVCUT PERFORMANS DÜZEYİ" }, paragraf(f.performans),
    { t: "h2", x: "UZUN DÖNEMLİ AMAÇLAR" }, madde(f.uzun),
    { t: "h2", x: "KISA DÖNEMLİ AMAÇLAR" }, madde(f.kisa),
    { t: "h2", x: "YÖNTEM, ARAÇ-GEREÇ VE UYARLAMALAR" }, { t: "p", x: yontem || UZUN_BOS },
    { t: "h2", x: "DEĞERLENDİRME VE İZLEME" }, paragraf(f.degerlendirme),
    ZVX.belge.ofisNotu(),
    ZVX.belge.imzaBlogu([
      imza(deger(f.ogretmen) || (rehber ? "" : deger(p.ad)), "Öğretmen"),
      imza(deger(f.rehber) || (rehber ? deger(p.ad) : ""), "Rehber öğretmen"),
      imza(f.birim, "BEP geliştirme birimi başkanı"),
      imza(f.veli, "Veli")
    ], 2)
  ]);
}

ZVX.ui = ZVX.ui || {};
ZVX.ui.bepBuild = bepBuild;
