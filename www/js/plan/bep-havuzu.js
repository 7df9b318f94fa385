import { ZV, DEPO, ZVX } from "../kabuk/nesneler.js";
import { ZV_BEP_HAVUZ as HAVUZ } from "../../bep-havuz.js";

// The goal pool of the individual plans as the tool uses it: the rows in use for a plan type
// (the user's own list kept on the device under `zv_bep_havuz`, else the built-in rows), a row
// split into its area and goal, the goal list's filter, and adding a goal to a goal field.

var ANAHTAR = "zv_bep_havuz";
var DIGER = "Diğer";
var ONEK = /^\[([^\]]*)\]\s*/;

var metin = ZV.metin;
function kucuk(s) { return metin(s).toLocaleLowerCase("tr-TR"); }
function turAdi(tur) { return tur === "ZEP" ? "ZEP" : "BEP"; }

// The rows as text, trimmed, empty ones dropped; anything but a list is no list.
function temizSatirlar(l) {
  if (!Array.isArray(l)) return [];
  return l.map(function (s) { return typeof s === "string" ? s.trim() : ""; }).filter(Boolean);
}

function kullaniciHavuzu() { return DEPO.okuNesne(ANAHTAR, {}); }

function havuzOku(tur) {
  var ad = turAdi(tur);
  var kendi = temizSatirlar(kullaniciHavuzu()[ad]);
  return kendi.length ? kendi : ((HAVUZ || {})[ad] || []).slice();
}

function havuzYaz(tur, satirlar) {
  var h = kullaniciHavuzu();
  h[turAdi(tur)] = temizSatirlar(satirlar);
  DEPO.yaz(ANAHTAR, h);
}

// Back to the built-in rows: the type's own list goes, the other type's stays.
function havuzSifirla(tur) {
  var h = kullaniciHavuzu();
  delete h[turAdi(tur)];
  DEPO.yaz(ANAHTAR, h);
}

function kendiHavuzuVar(tur) { return temizSatirlar(kullaniciHavuzu()[turAdi(tur)]).length > 0; }

// "[Alan] hedef" → {alan, hedef, satir}; a row without a bracketed area belongs to "Diğer".
function satirAyir(satir) {
  var s = metin(satir), m = ONEK.exec(s);
  var alan = m ? m[1].trim() : "";
  return { alan: alan || DIGER, hedef: m ? s.slice(m[0].length).trim() : s.trim(), satir: s };
}

// The areas in order of first appearance, each with its number of goals.
function alanlar(satirlar) {
  var sira = [], sayi = {};
  satirlar.forEach(function (s) {
    var a = satirAyir(s).alan;
    if (!sayi.hasOwnProperty(a)) { sira.push(a); sayi[a] = 0; }
    sayi[a]++;
  });
  return sira.map(function (a) { return { ad: a, sayi: sayi[a] }; });
}

// A chosen area that the pool does not hold counts as no choice (all areas).
function gecerliAlan(satirlar, alan) {
  var a = metin(alan);
  return alanlar(satirlar).some(function (x) { return x.ad === a; }) ? a : "";
}

// The rows of the area (all of them when none is chosen) whose Turkish lower-case text, the
// area included, holds the Turkish lower-case query; no folding of accents.
function hedefSuz(satirlar, alan, ara) {
  var a = gecerliAlan(satirlar, alan), q = kucuk(ara);
  return satirlar.map(satirAyir).filter(function (r) {
    return (!a || r.alan === a) && kucuk(r.satir).indexOf(q) >= 0;
  });
}

// The field's lines (trimmed, empty ones dropped) with the goal appended unless already there.
function hedefEkle(deger, hedef) {
  var satirlar = metin(deger).split("\n").map(function (s) { return s.trim(); }).filter(Boolean);
  var yeni = metin(hedef).trim();
  if (yeni && satirlar.indexOf(yeni) < 0) satirlar.push(yeni);
  return satirlar.join("\n");
}

ZVX.havuzOku = havuzOku;
ZVX.havuzYaz = havuzYaz;
ZVX.bepHavuzu = {
  ANAHTAR: ANAHTAR, sifirla: havuzSifirla, kendiVar: kendiHavuzuVar, satirAyir: satirAyir,
  alanlar: alanlar, gecerliAlan: gecerliAlan, suz: hedefSuz, ekle: hedefEkle
};
