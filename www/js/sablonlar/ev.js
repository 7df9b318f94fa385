import { ZV, DEPO, EV } from "../kabuk/nesneler.js";
import { EVP } from "./ev-veri.js";
import { katalog } from "../kabuk/katalog.js";
import { kancalar } from "../kabuk/index.js";

// Templates described by data: every record of EVP.sablonlar that belongs to this program becomes a
// catalogue template whose form comes from its field rows and whose document one generic builder
// makes from its document rows. Also remembers the last lesson and class typed into a form, which
// the "{ders}" and "{sinif}" defaults offer in the next one.

var IKI = ZV.bos.iki;
var BES = ZV.bos.bes;
var YIRMI = ZV.bos.yirmi;
var ON_DORT = ZV.bos.ondort;
var SON_ANAHTAR = "ev_last";
var ISO = /^\d{4}-\d{2}-\d{2}$/;

var ayar = {};

var metin = ZV.metin;
function dolu(x) { return metin(x).trim() !== ""; }
function zv() { return ayar.ZV || ZV; }
function veri() { return EVP; }

function profil() {
  var p = null;
  try { p = typeof ayar.P === "function" ? ayar.P() : null; } catch (e) { p = null; }
  return p && typeof p === "object" ? p : {};
}

// Only texts are remembered: a stored object or list (an old or hand-edited value) counts as
// nothing, so a form never shows "[object Object]".
function sonDegerler() {
  var kayit = DEPO.okuNesne(SON_ANAHTAR, {}), son = {};
  ["ders", "sinif"].forEach(function (k) {
    var v = kayit[k];
    if ((typeof v === "string" || typeof v === "number") && metin(v).trim()) son[k] = metin(v).trim();
  });
  return son;
}

// "{sinif}" and "{ders}": what the user last typed into a form, else the profile, else nothing.
function jetonCoz(v) {
  if (typeof v !== "string" || v.charAt(0) !== "{") return v;
  var son = sonDegerler(), p = profil();
  if (v === "{sinif}") return metin(son.sinif).trim() || metin(p.sinif).trim();
  // A branch ("Rehber Öğretmen", "Türkçe") is not a lesson name: only a lesson typed before is offered.
  if (v === "{ders}") return metin(son.ders).trim();
  return "";
}

function alanYap(row) {
  var k = metin(row[0]), l = metin(row[1]), tur = metin(row[2]), ek = row[3];
  var alan = { k: k, l: l };
  var def;
  if (tur === "select") {
    alan.type = "select";
    alan.opts = Array.isArray(ek) ? ek.map(metin) : [];
  } else if (tur === "list" || tur === "area" || tur === "textarea" || tur === "date") {
    alan.type = tur === "textarea" ? "area" : tur;
    if (Array.isArray(ek)) def = ek.map(metin).join("\n");
    else if (ek !== undefined && ek !== null) def = metin(ek);
  } else if (tur.charAt(0) === "{") {
    def = tur;
  } else if (typeof ek === "string") {
    alan.ph = ek;
    def = ek;
  }
  return { alan: alan, def: def };
}

function notBul(mz) {
  var notlar = veri().mevzuat || [];
  for (var i = 0; i < notlar.length; i++) if (notlar[i] && notlar[i].id === mz) return notlar[i];
  return null;
}

// The legislation notes for a template, at most two: the note its record names as its basis
// first, then the notes in bundle order one of whose matching words occurs in the template's
// lower-cased title and category.
function mzFor(t) {
  var notlar = (veri().mevzuat || []).filter(function (n) { return n && typeof n === "object" && n.id; });
  var sonuc = [];
  function ekle(n) { if (n && sonuc.indexOf(n) < 0 && sonuc.length < 2) sonuc.push(n); }
  if (!t || typeof t !== "object") return sonuc;
  var kayit = t.ev && typeof t.ev === "object" ? t.ev : null;
  if (kayit && typeof kayit.mz === "string" && kayit.mz) ekle(notBul(kayit.mz));
  var yazi = function (v) { return typeof v === "string" ? v : ""; };
  var metinKucuk = (yazi(t.baslik) + " " + yazi(t.kat)).toLocaleLowerCase("tr-TR");
  notlar.forEach(function (n) {
    var kelimeler = Array.isArray(n.a) ? n.a : [];
    if (kelimeler.some(function (w) { return typeof w === "string" && w && metinKucuk.indexOf(w) >= 0; })) ekle(n);
  });
  return sonuc;
}

function dayanak(s) {
  var n = s.mz ? notBul(s.mz) : null;
  return "Kendi ifademizle hazırlandı" + (n && dolu(n.k) ? "; dayanak: " + metin(n.k) : "");
}

function sablonYap(s) {
  var alan = [], def = {};
  (s.alan || []).forEach(function (row) {
    if (!Array.isArray(row) || !dolu(row[0])) return;
    var sonuc = alanYap(row);
    alan.push(sonuc.alan);
    if (sonuc.def !== undefined) def[sonuc.alan.k] = sonuc.def;
  });
  // A petition carries no school year unless its text asks for one; the form hides the field then.
  var yilli = s.kat !== "Dilekçeler" || JSON.stringify(s.y || []).indexOf("{yil}") >= 0;
  return {
    id: s.id, kat: s.kat, baslik: s.baslik, kaynak: dayanak(s), alan: alan, def: def, ev: s, yil: yilli,
    build: function (p, f) { return build(s, p, f); }
  };
}

function defs(t, f) {
  f = f || {};
  var def = (t && t.def) || {};
  Object.keys(def).forEach(function (k) {
    if (!dolu(f[k])) f[k] = jetonCoz(def[k]);
  });
  return f;
}

function reg(Z, app, kayitlar) {
  (kayitlar || []).forEach(function (s) {
    if (!s || s.app !== app || !s.id) return;
    katalog.yoksaEkle(sablonYap(s), "sablonVerisi");
  });
}

function init(c) {
  ayar = c || {};
  var Z = zv();
  if (!Z || !Array.isArray(Z.T)) return;
  reg(Z, ayar.app || "zv", veri().sablonlar);
}

// Called each time a form opens (by the hint box): the lesson and class it holds become the next
// forms' defaults.
function sonHatirla(f) {
  f = f || {};
  var ek = {};
  ["ders", "sinif"].forEach(function (k) { if (dolu(f[k])) ek[k] = metin(f[k]).trim(); });
  if (Object.keys(ek).length) {
    var son = sonDegerler();
    Object.keys(ek).forEach(function (k) { son[k] = ek[k]; });
    DEPO.yaz(SON_ANAHTAR, son);
  }
}

// A row count typed by the user: anything but a positive number gives the usual count.
function adet(v, varsayilan, enCok) {
  var s = metin(v).trim().replace(",", ".");
  var n = s ? Number(s) : NaN;
  if (!isFinite(n) || n < 1) return varsayilan;
  return Math.min(Math.floor(n), enCok);
}

function bosSatir(n) {
  var r = [];
  for (var i = 0; i < n; i++) r.push("");
  return r;
}

function build(s, p, f) {
  var Z = zv();
  s = s || {};
  f = f || {};
  p = p || {};
  var ad = metin(p.ad).trim() || metin(p.my).trim();
  var yil = metin(f.egitim_yili).trim() || metin(veri().yil);
  var tarih = metin(f.tarih).trim() || Z.isGunuBugun();

  function tarihli(v) {
    var x = metin(v);
    return ISO.test(x.trim()) ? Z.trDate(x.trim()) : x;
  }

  function V(k) {
    if (k === "ogretmen") return ad || IKI;
    if (k === "brans") return metin(p.brans).trim() || IKI;
    if (k === "donem") return metin(f.donem).trim() || Z.donem();
    return dolu(f[k]) ? tarihli(f[k]) : IKI;
  }

  function fill(kalip) {
    return metin(kalip).replace(/\{([^{}\s]+)\}/g, function (butun, k) {
      if (k === "OKUL") return dolu(p.okul) ? Z.U(metin(p.okul).trim()) : BES;
      if (k === "yil") return yil;
      return dolu(f[k]) ? tarihli(f[k]).trim() : IKI;
    });
  }

  function satirlar(k) { return Z.kit.lines(f[k]); }

  var SATIR = {
    kv: function (r) {
      return { t: "kv", rows: (r[1] || []).filter(Array.isArray).map(function (x) { return [metin(x[0]), V(x[1])]; }) };
    },
    h2: function (r) { return { t: "h2", x: metin(r[1]) }; },
    p: function (r) { return { t: "p", x: dolu(f[r[1]]) ? metin(f[r[1]]) : YIRMI }; },
    txt: function (r) { return { t: "p", x: fill(r[1]) }; },
    muhatap: function (r) { return { t: "center", x: fill(r[1]) }; },
    list: function (r) {
      var l = satirlar(r[1]);
      return { t: "ul", items: l.length ? l : [ON_DORT, ON_DORT] };
    },
    checklist: function (r) {
      var l = satirlar(r[1]);
      var rows = l.map(function (x) { return [x, "☐", ""]; });
      while (rows.length < 3) rows.push(["", "☐", ""]);
      return { t: "table", head: ["Evrak / iş", "Durum", "Not"], rows: rows };
    },
    tablo: function (r) {
      var head = (r[2] || []).map(metin);
      var rows = satirlar(r[1]).map(function (x) {
        var hucre = x.split(";").map(function (c) { return c.trim(); }).slice(0, head.length);
        while (hucre.length < head.length) hucre.push("");
        return hucre;
      });
      while (rows.length < 3) rows.push(bosSatir(head.length));
      return { t: "table", head: head, rows: rows };
    },
    bostablo: function (r) {
      var head = (r[2] || []).map(metin), n = adet(f[r[1]], 20, 60), rows = [];
      for (var i = 0; i < n; i++) rows.push(bosSatir(head.length));
      return { t: "table", head: head, rows: rows };
    },
    yoklama: function (r) {
      var w = adet(f[r[1]], 8, 16), head = ["No", "Öğrenci"], rows = [];
      for (var j = 1; j <= w; j++) head.push(j + ". hf");
      for (var i = 1; i <= 20; i++) rows.push([String(i)].concat(bosSatir(w + 1)));
      return { t: "table", head: head, rows: rows, small: true };
    }
  };

  var blocks = [];
  if (s.kat !== "Dilekçeler") {
    blocks = blocks.concat(Z.resmiUst(p));
    blocks.push({ t: "h1", x: Z.U(yil + " EĞİTİM-ÖĞRETİM YILI " + metin(s.baslik)) });
  }
  (s.y || []).forEach(function (r) {
    if (Array.isArray(r) && SATIR.hasOwnProperty(r[0])) blocks.push(SATIR[r[0]](r));
  });
  blocks.push({ t: "p", x: "Tarih: " + Z.trDate(tarih) });

  var brans = metin(p.brans).trim();
  var mudur = metin(p.mudur).trim();
  var imzalar = (s.imza || []).map(function (i) {
    if (i === "ogretmen") return (ad || BES) + "\n" + Z.unvan(brans);
    if (i === "mudur") return Z.kit.mudurAdi(p) + "\nOkul Müdürü";
    if (i === "mudur_yrd") return (ad || BES) + "\nMüdür Yardımcısı";
    return metin(i);
  });
  if (imzalar.length) blocks.push({ t: "sign", names: imzalar });
  if (s.olur) blocks.push({ t: "onay", x: "OLUR", tarih: Z.trDate(tarih), ad: mudur || IKI, unvan: "Okul Müdürü" });
  return blocks;
}

// The records' defaults join every form's defaults.
kancalar.ekle("varsayilanlar", function (f, t) { return defs(t, f); });

EV.init = init;
// The configuration the main screen started the module with, for the module's other files.
EV.ayar = function () { return ayar; };
EV.defs = defs;
EV.build = build;
EV.sonHatirla = sonHatirla;
EV.mzFor = mzFor;
