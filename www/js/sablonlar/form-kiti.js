import { ZV } from "../kabuk/nesneler.js";

// What the single-page forms share: the blanks they leave, the trimmed value, the date field,
// the class of a class-level form, the cutting of a typed row into cells, the signatures, the
// school as subject and as addressee, and the making of a record (its builder always gets a profile
// and values; katalog.js puts the records into the catalogue in the sidebar order).

var KISA = ZV.bos.iki;
var AD_YERI = ZV.bos.sekiz;
var OKUL_YERI = ZV.bos.bes;
var IMZA_SATIR_VARSAYILAN = 30;
var IMZA_SATIR_EN_COK = 60;   // the data-driven tables stop at the same size

function kirp(x) { return ZV.metin(x).trim(); }
function yaDa(x, yer) { return kirp(x) || yer; }
function tarihAlani() { return { k: "tarih", l: "Tarih", type: "date" }; }

// The class of a class-level document: the form's value, else the class the user guides.
function sinifAdi(p, f) { return kirp(f.sinif) || kirp(p.sinif) || KISA; }

// A row typed as "Pazartesi - 10.00 - Türkçe" is cut only at hyphens with white space on both
// sides, so "Salı-11.00" or "2026-10-05" stay whole. Parts beyond the last cell stay in the last
// cell, so nothing typed is dropped; missing parts are empty.
function bol(satir, n) {
  var parcalar = kirp(satir).split(/\s-(?=\s)/).map(function (x) { return x.trim(); });
  if (parcalar.length > n) parcalar = parcalar.slice(0, n - 1).concat([parcalar.slice(n - 1).join(" - ")]);
  while (parcalar.length < n) parcalar.push("");
  return parcalar;
}

// The signature of the teacher who keeps a special-education form.
function ogretmenImzasi(p) {
  return { t: "sign", names: [yaDa(p.ad, AD_YERI) + "\n" + ZV.unvan(p.brans)] };
}

// The school year of a yearly record, as typed in the form's "Eğitim-öğretim yılı" field.
function yil(f) { return kirp(f.egitim_yili) || ZV.egitimYili(); }

function kalip(r) {
  var build = r.build;
  r.build = function (p, f) { return build(p || {}, f || {}); };
  return r;
}

var okulKoku = ZV.okulKoku;

// The school as the subject of a sentence, in title case as in the official heading.
function okulAdi(okul) { return ZV.okulBasligi(okulKoku(okul)) || "Okulumuz"; }

// The addressee of a petition: the school in capitals with one "MÜDÜRLÜĞÜNE", never two suffixes.
function muhatap(okul) {
  return (ZV.U(okulKoku(okul)) || OKUL_YERI + " OKULU") + " MÜDÜRLÜĞÜNE";
}

ZV.formKiti = {
  KISA: KISA, AD_YERI: AD_YERI, IMZA_SATIR_VARSAYILAN: IMZA_SATIR_VARSAYILAN, IMZA_SATIR_EN_COK: IMZA_SATIR_EN_COK,
  kirp: kirp, yaDa: yaDa, yil: yil, tarihAlani: tarihAlani, sinifAdi: sinifAdi, bol: bol,
  ogretmenImzasi: ogretmenImzasi, kalip: kalip, okulAdi: okulAdi, muhatap: muhatap
};
