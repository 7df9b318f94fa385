import { ZV, YZ } from "../kabuk/nesneler.js";

// The layout of a letter by the rules of official correspondence: the heading, the number line
// ("Sayı", "Konu", date on the right), the addressee, the reference, the body, the signature, the
// attachments ("Ek:" / "Ekler:") and the distribution ("Dağıtım:", "Gereği:", "Bilgi:"). A
// petition to the school has no number line; its date stands once, over the writer's signature,
// and the writer's address below.

var metin = ZV.metin;
var BOS = "........";
var BOS_TARIH = "..../..../20..";
function dolu(s) { return metin(s).trim(); }

// Distribution lines in the groups "Gereği" (for action) and "Bilgi" (for information).
var ONEK = /^\s*(gereği|bilgi)\s*:\s*/;
var BILGI_KESI = /\s{2,}(?=bilgi\s*:)/g;
function dagB(lines) {
  var geregi = [], bilgi = [], grup = geregi, onekVar = false;
  function onekAl(s) {
    var m = ONEK.exec(ZV.metin(s).toLocaleLowerCase("tr-TR"));
    return m ? { tur: m[1], kalan: s.slice(m[0].length) } : null;
  }
  (Array.isArray(lines) ? lines : metin(lines).split("\n")).forEach(function (satir) {
    var s = metin(satir), kucuk = s.toLocaleLowerCase("tr-TR");
    var kesiler = [0], m;
    BILGI_KESI.lastIndex = 0;
    while ((m = BILGI_KESI.exec(kucuk))) kesiler.push(m.index + m[0].length);
    kesiler.forEach(function (bas, i) {
      var parca = s.slice(bas, i + 1 < kesiler.length ? kesiler[i + 1] : s.length);
      var o = onekAl(parca), hedef = grup;
      if (o) {
        onekVar = true;
        parca = o.kalan;
        hedef = o.tur === "bilgi" ? bilgi : geregi;
        if (i === 0) grup = hedef;
      }
      if (parca.trim()) hedef.push(parca.trim());
    });
  });
  var hepsi = geregi.concat(bilgi);
  if (!hepsi.length) return [];
  if (!onekVar || !bilgi.length) return [{ t: "p", x: "Dağıtım:" }, { t: "ul", items: hepsi }];
  var out = [{ t: "p", x: "Dağıtım:" }];
  if (geregi.length) out.push({ t: "p", x: "Gereği:" }, { t: "ul", items: geregi });
  return out.concat([{ t: "p", x: "Bilgi:" }, { t: "ul", items: bilgi }]);
}

function satirlar(v) {
  return (Array.isArray(v) ? v : metin(v).split("\n")).map(function (x) { return metin(x).trim(); }).filter(Boolean);
}

function blocks(f, P) {
  f = f || {};
  var dilekce = f.yon === "dilekce";
  var out = [];
  if (!dilekce) {
    out = ZV.resmiUst({ ilce: f.ilce, il: f.il, okul: f.okul });
    out.push({ t: "kv", rows: [["Sayı", dolu(f.sayi) || "E-........-........-........"], ["Konu", dolu(f.konu) || BOS],
      ["Tarih", dolu(f.tarih) ? ZV.trDate(dolu(f.tarih)) : ZV.bos.tarih]] });
  }
  // The addressee stands apart from the number line and the text, with a blank line on each side.
  out.push({ t: "center", x: "\n" + (dolu(f.muhatap) || BOS) + "\n" });
  if (f.ilgi_var && !dilekce && !f.ilgiMetinde) {
    out.push({ t: "p", x: "İlgi: " + (dolu(f.ilgi_gonderen) || BOS) + " " +
      (dolu(f.ilgi_tarih) ? ZV.trDate(dolu(f.ilgi_tarih)) : BOS_TARIH) + " tarihli ve " + (dolu(f.ilgi_sayi) || BOS) +
      " sayılı yazısı." });
  }
  metin(f.metin).split(/\n[ \t]*\n/).forEach(function (p) {
    if (p.trim()) out.push({ t: "p", x: p.trim() });
  });
  out.push({ t: "onay", sag: true, x: "", tarih: dilekce ? ZV.trDate(dolu(f.tarih)) : "", ad: dolu(f.imza_ad) || ZV.bos.sekiz,
    unvan: dolu(f.imza_unvan) });
  var ek = satirlar(f.ek);
  if (ek.length === 1) out.push({ t: "p", x: "Ek:" }, { t: "ul", items: ek });
  else if (ek.length > 1) out.push({ t: "p", x: "Ekler:" }, { t: "ol", items: ek });
  if (!dilekce) out = out.concat(dagB(satirlar(f.dagitim)));
  if (dilekce) out.push({ t: "note", x: "Adres / Telefon: ........" });
  return out;
}

YZ.dagB = dagB;
YZ.blocks = blocks;
