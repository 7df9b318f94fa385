// A draft as document blocks: the profile's placeholders filled, the signatures the kind of
// document asks for, and an official letter laid out as one (number line, addressee, references,
// paragraphs with the closing formula, the head teacher's signature, attachments, distribution).

import { ZV } from "../kabuk/nesneler.js";

var BOS_AD = "……………………";
export const TASLAK_NOTU = "Bu taslak örnek dosyanın metninden bu bilgisayarda çıkarıldı; gizlediğiniz bilgiler \"……\" olarak " +
  "kaldı. Her bölümü kontrol edip düzenleyiniz.";

function metin(s) { return s === null || s === undefined ? "" : String(s); }
function kucuk(s) { return metin(s).toLocaleLowerCase("tr-TR"); }
function liste(x) { return Array.isArray(x) ? x.map(metin).filter(function (s) { return s.trim(); }) : []; }
function bugun() { return ZV.trDate(ZV.isGunuBugun()); }

// The profile's values in place of the placeholders; "9/A. SINIF" written as "9/A SINIFI".
export function yer(s, p, mektup) {
  p = p || {};
  var bos = function (v) { return metin(v).trim() || "……"; };
  var t = metin(s)
    .replace(/\{OKUL\}/g, function () { return metin(p.okul).trim() || "…………… Okulu"; })
    .replace(/\{OGRETMEN\}/g, function () { return mektup ? "……" : bos(p.ad); })
    .replace(/\{MUDUR\}/g, function () { return bos(p.mudur); })
    .replace(/\{ZUMRE_BASKANI\}/g, function () { return mektup ? "……" : metin(p.zumre_baskani).trim() || bos(p.ad); })
    .replace(/\{TARIH\}/g, function () { return mektup === "ilgi" ? "……" : bugun(); })
    .replace(/\{BRANS\}/g, function () { return mektup ? "……" : bos(p.brans); })
    .replace(/\{SINIF\}/g, function () { return mektup ? "……" : bos(p.sinif); })
    .replace(/\{IL\}/g, function () { return bos(p.il); })
    .replace(/\{ILCE\}/g, function () { return bos(p.ilce); });
  return t.replace(/(\d+\s*\/\s*[A-ZÇĞİÖŞÜ])\.?\s+SINIF(?![A-ZÇĞİÖŞÜa-zçğıöşü])/g, "$1 SINIFI")
    .replace(/(\d+\s*\/\s*[A-ZÇĞİÖŞÜ])\.?\s+sınıf(?![A-ZÇĞİÖŞÜa-zçğıöşü])/g, "$1 sınıfı");
}

function onay(p) {
  return { t: "onay", x: "UYGUNDUR", tarih: bugun(), ad: metin(p.mudur).trim() || BOS_AD, unvan: "Okul Müdürü" };
}

function unvanim(p) {
  var b = metin(p.brans).trim();
  if (!b) return "Öğretmen";
  return b === "Müdür Yardımcısı" ? b : b + " Öğretmeni";
}

function imzaci(ad, unvan) { return (metin(ad).trim() || BOS_AD) + "\n" + unvan; }

function imzalar(d, p, baslik) {
  var k = kucuk(baslik), sinif = metin(p.sinif).trim();
  var rehber = (sinif ? sinif + " " : "") + "Sınıf Rehber Öğretmeni";
  if (/şube öğretmenler kurulu|sınıf öğretmenler kurulu|(^|[^\p{L}])şök([^\p{L}]|$)/u.test(k)) {
    return [{ t: "sign", names: [imzaci(p.ad, rehber), imzaci("", "Ders Öğretmeni"), imzaci("", "Ders Öğretmeni"),
      imzaci("", "Ders Öğretmeni")], sutun: 4 }, onay(p)];
  }
  if (/öğretmenler kurulu/.test(k)) {
    return [{ t: "sign", names: [imzaci(p.mudur, "Kurul Başkanı (Okul Müdürü)"), imzaci(p.ad, "Yazman")], sutun: 2 }];
  }
  if ((/veli/.test(k) && /toplant/.test(k)) || d.tur === "veli_toplantisi") {
    return [{ t: "sign", names: [imzaci(p.ad, rehber)] }, onay(p)];
  }
  if (d.tur === "tutanak" && /zümre/.test(k)) {
    var zb = metin(p.zumre_baskani).trim(), ben = metin(p.ad).trim(), goruldu = {};
    var adlar = [imzaci(zb, "Zümre Başkanı")];
    if (zb) goruldu[zb] = 1;
    if (ben && !goruldu[ben]) { adlar.push(imzaci(ben, unvanim(p))); goruldu[ben] = 1; }
    var uyeler = (p.zumre || []).map(metin).filter(function (u) { u = u.trim(); if (!u || goruldu[u]) return false; goruldu[u] = 1; return true; });
    if (uyeler.length) uyeler.forEach(function (u) { adlar.push(imzaci(u, "Üye")); });
    else if (!ben || ben === zb) adlar.push(imzaci("", "Üye"));
    return [{ t: "sign", names: adlar }, onay(p)];
  }
  if (d.tur === "tutanak") return [{ t: "sign", names: [imzaci(p.ad, unvanim(p)), imzaci("", "Üye"), imzaci("", "Üye")] }, onay(p)];
  return [{ t: "sign", names: [imzaci(p.ad, unvanim(p))] }, onay(p)];
}

var KUCUK_KELIME = ["ve", "ile", "veya", "için", "ya", "da", "de", "ki"];
function konuYaz(s) {
  var t = metin(s).trim().replace(/[.,;:]+$/, "");
  if (!/[a-zçğıöşü]/.test(t)) t = kucuk(t);
  return t.split(/\s+/).filter(Boolean).map(function (w, i) {
    if (i > 0 && KUCUK_KELIME.indexOf(kucuk(w)) >= 0) return kucuk(w);
    return w.charAt(0).toLocaleUpperCase("tr-TR") + w.slice(1);
  }).join(" ");
}

function dagitimAdi(s) {
  var t = metin(s).trim();
  var m = /^(.*?)\s*İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE$/.exec(t);
  if (m) return (m[1] ? ZV.titleTR(m[1]) + " " : "") + "İlçe Millî Eğitim Müdürlüğü";
  if (t === ZV.U(t) && /(NE|NA)$/.test(t) && /[A-ZÇĞİÖŞÜ]/.test(t)) {
    return ZV.titleTR(t.slice(0, -2));
  }
  return t;
}

function mektupBloklari(d, p) {
  var f = function (s) { return yer(s, p, true); };
  var paragraflar = liste(d.paragraflar).map(f), ilgi = liste(d.ilgi), ek = liste(d.ek);
  var dg = d.dagitim && typeof d.dagitim === "object" ? d.dagitim : {};
  var geregi = liste(dg["gereği"] || dg.geregi), bilgi = liste(dg.bilgi);
  if (!paragraflar.length && Array.isArray(d.bolumler) && d.bolumler.length) {
    d.bolumler.forEach(function (b) {
      var bk = kucuk(b.baslik);
      liste(b.maddeler).forEach(function (x) {
        var xk = kucuk(x);
        if (/^ilgi/.test(bk)) ilgi.push(x);
        else if (/^ek/.test(bk) && !/dağıtım/.test(bk)) ek.push(x);
        else if (/dağıtım/.test(bk) || /^dağıtım/.test(xk)) { if (/^ek\s*:/.test(xk)) ek.push(x); else geregi.push(x); }
        else paragraflar.push(f(x));
      });
    });
  }
  var konu = konuYaz(f(d.konu || d.baslik));
  var muhatap = metin(d.muhatap).trim() || (konu ? metin(d.baslik).trim() : "");
  var b = ZV.resmiUst(p).concat([{ t: "kv", rows: [
    ["Sayı", "E-" + (metin(p.detsis).trim() || "……………") + "-……-……"], ["Konu", konu], ["Tarih", bugun()]] }]);
  if (muhatap) b.push({ t: "center", x: ZV.U(f(muhatap)) });
  ilgi.forEach(function (x, i) {
    b.push({ t: "p", x: (i ? "\u00a0".repeat(10) : "İlgi: ") + yer(x, p, "ilgi") });
  });
  var ust = ZV.U(muhatap);
  var kapanis = /(MÜDÜRLÜĞÜNE|MAKAMINA|VALİLİĞİNE|KAYMAKAMLIĞINA|BAKANLIĞINA)$/.test(ust) ? "Bilgilerinize arz ederim." : "Bilgilerinizi rica ederim.";
  var son = paragraflar.length ? paragraflar[paragraflar.length - 1] : "";
  if (!/(arz|rica) ederi[mz]\.?$/.test(son.trim())) {
    if (paragraflar.length) paragraflar[paragraflar.length - 1] = son.trim() + " " + kapanis; else paragraflar.push(kapanis);
  }
  paragraflar.forEach(function (x) { b.push({ t: "p", x: x }); });
  b.push({ t: "onay", x: "", tarih: "", ad: metin(p.mudur).trim() || BOS_AD, unvan: "Okul Müdürü", sag: true });
  if (ek.length === 1) b.push({ t: "p", x: "Ek: " + f(ek[0]) });
  else if (ek.length) { b.push({ t: "p", x: "Ek:" }); b.push({ t: "ol", items: ek.map(f) }); }
  if (geregi.length || bilgi.length) {
    b.push({ t: "p", x: "Dağıtım:" });
    if (bilgi.length) {
      if (geregi.length) { b.push({ t: "p", x: "Gereği:" }); b.push({ t: "ul", items: geregi.map(dagitimAdi) }); }
      b.push({ t: "p", x: "Bilgi:" });
      b.push({ t: "ul", items: bilgi.map(dagitimAdi) });
    } else b.push({ t: "ul", items: geregi.map(dagitimAdi) });
  }
  return b;
}

// The blocks of draft `d` with profile `p` (made regular by the caller).
export function taslakBloklari(d, p) {
  p = ZV.profilDuzelt(p);
  if (d.tur === "resmi_yazi") return mektupBloklari(d, p);
  var baslik = yer(d.baslik, p);
  var b = ZV.resmiUst(p).concat([{ t: "h1", x: ZV.U(baslik) || "……" }, { t: "note", x: TASLAK_NOTU, ekran: true }]);
  (Array.isArray(d.bolumler) ? d.bolumler : []).forEach(function (bo) {
    if (metin(bo.baslik).trim()) b.push({ t: "h2", x: yer(bo.baslik, p) });
    (Array.isArray(bo.maddeler) ? bo.maddeler : []).forEach(function (x) { b.push({ t: "p", x: yer(x, p) }); });
  });
  var t = d.tablo;
  if (t && Array.isArray(t.basliklar) && t.basliklar.length) {
    var n = t.basliklar.length;
    b.push({ t: "table", head: t.basliklar.map(function (x) { return yer(x, p); }), rows: (Array.isArray(t.satirlar) ? t.satirlar : []).map(function (r) {
      var c = (Array.isArray(r) ? r : []).slice(0, n).map(function (x) { return yer(x, p); });
      while (c.length < n) c.push("");
      return c;
    }) });
  }
  return b.concat(imzalar(d, p, baslik));
}
