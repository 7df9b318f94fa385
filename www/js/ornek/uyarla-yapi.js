// From a read document to an adaptation: title, label/value fields, numbered items, the table and
// the signature lines of a school's example, found by the shape of its lines.

import { ZV } from "../kabuk/nesneler.js";

var HARF = /[A-Za-zÇĞİÖŞÜÂÎÛçğıöşüâîû]/g;
var ANAHTAR = ["TUTANA", "KARAR", "RAPOR", "TOPLANTI", "PLAN", "LİSTE", "FORM", "ÇİZELGE", "YAZI", "KURUL", "ZÜMRE", "DEĞERLENDİRME"];
var NUMARALI = /^\s*\d{1,2}\s*[.)-]\s+(.{3,})$/;
var ETIKETLI = /^([A-Za-zÇĞİÖŞÜÂÎÛçğıöşüâîû][A-Za-zÇĞİÖŞÜÂÎÛçğıöşüâîû .\/()'-]{1,40}?)\s*[:：]\s*(.{0,120})$/;
var IMZA = /müdür|öğretmen|başkan|üye|yardımcısı|rehber/;

function sade(s) { return String(s === null || s === undefined ? "" : s).replace(/\s+/g, " ").trim(); }
function kucuk(s) { return String(s).toLocaleLowerCase("tr-TR"); }

// At least six letters of the Turkish alphabet, all of them capitals.
export function buyukSatir(s) {
  var harfler = (String(s).match(HARF) || []).join("");
  return harfler.length >= 6 && harfler === ZV.U(harfler);
}

export function baslikBul(satirlar) {
  var buyukler = satirlar.filter(buyukSatir);
  var b = buyukler.find(function (s) {
    var u = ZV.U(s);
    return ANAHTAR.some(function (k) { return u.indexOf(k) >= 0; });
  }) || buyukler[0] || satirlar[0] || "";
  return b.slice(0, 160);
}

function doluSayisi(r) { return r.filter(function (c) { return sade(c); }).length; }

// Fields before the header row, columns and body rows after it; `alanSatirlari` counts the lines
// the field rows gave, so that the same line is not taken a second time as a labelled line.
function tabloYapisi(okunan, a, alanSatirlari) {
  var tablo = okunan.tablo.map(function (r) { return (Array.isArray(r) ? r : []).map(sade); });
  var bas = tablo.findIndex(function (r) { return doluSayisi(r) >= 3; });
  var sinir = bas < 0 ? tablo.length : bas;
  for (var i = 0; i < sinir; i++) {
    var dolu = tablo[i].filter(Boolean);
    if (dolu.length !== 2) continue;
    var ilk = dolu[0], kolonlu = /[:：]$/.test(ilk);
    if (kolonlu || (ilk.length < 40 && i < 25 && !/^\d+$/.test(ilk))) {
      a.alanlar.push({ l: ilk.replace(/\s*[:：]$/, ""), v: dolu[1] });
      var satir = dolu.join(" ");
      alanSatirlari.set(satir, (alanSatirlari.get(satir) || 0) + 1);
    }
  }
  if (bas < 0) return;
  var basRow = tablo[bas].slice();
  while (basRow.length && !basRow[basRow.length - 1]) basRow.pop();
  a.tablo.head = basRow.map(function (c, j) { return c || "Sütun " + (j + 1); });
  var en = basRow.length;
  for (var k = bas + 1; k <= bas + 60 && k < tablo.length; k++) {
    if (!doluSayisi(tablo[k])) {
      if (okunan.docx) break;
      var sonraki = tablo.slice(k + 1).find(function (r) { return doluSayisi(r) > 0; });
      if (!sonraki || doluSayisi(sonraki) < 2) break;
      continue;
    }
    var hucre = tablo[k].slice(0, en);
    while (hucre.length < en) hucre.push("");
    a.tablo.rows.push({ h: hucre.join(" | ") });
  }
}

// The adaptation of a read document {satirlar, tablo, docx}.
export function yapi(okunan) {
  okunan = okunan || {};
  var satirlar = (Array.isArray(okunan.satirlar) ? okunan.satirlar : []).map(sade).filter(function (s) { return s.length > 1; });
  var tablo = Array.isArray(okunan.tablo) ? okunan.tablo : [];
  var a = { baslik: baslikBul(satirlar), alanlar: [], maddeler: [], tablo: { head: [], rows: [] }, imza: [], kaynak: "" };
  var alanSatirlari = new Map();
  if (tablo.length) tabloYapisi({ tablo: tablo, docx: !!okunan.docx }, a, alanSatirlari);
  var etiketliOlur = !tablo.length || !!okunan.docx;
  satirlar.forEach(function (s) {
    var n = NUMARALI.exec(s);
    if (n) { a.maddeler.push({ x: n[1].trim(), karar: "" }); return; }
    if (alanSatirlari.get(s)) { alanSatirlari.set(s, alanSatirlari.get(s) - 1); return; }
    var e = ETIKETLI.exec(s);
    if (e && etiketliOlur && a.alanlar.length < 20 && !/^(http|www)/i.test(e[1])) {
      a.alanlar.push({ l: e[1].trim(), v: e[2].trim() });
    }
  });
  // The title, an item or a field line is never a signature, however short the example.
  satirlar.slice(-12).forEach(function (s) {
    if (s === a.baslik || NUMARALI.test(s)) return;
    if (a.imza.length < 8 && IMZA.test(kucuk(s)) && s.length < 60 && !/[:：]/.test(s)) a.imza.push({ x: s });
  });
  if (!a.maddeler.length && !a.tablo.head.length) {
    satirlar.slice(1, 25).forEach(function (s) {
      if (a.maddeler.length < 15 && !buyukSatir(s) && s.length > 15 && !/[:：]/.test(s)) a.maddeler.push({ x: s, karar: "" });
    });
  }
  return a;
}

// Nothing worth adapting: no field, no item, no column.
export function bosMu(a) {
  return !a.alanlar.length && !a.maddeler.length && !a.tablo.head.length;
}
