import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { msg } from "../kabuk/kabuk.js";

// The sociogram (`sosyogramSVG`): the pupils on rings by how often they were chosen (the most
// chosen near the centre, the never chosen on the outer ring), mutual pairs as one blue line,
// one-way choices as arrows, the legend in a band under the drawing; and its PNG download at
// twice the drawing's size. The drawing is 900 wide, wider when a large class needs the room.

var BOYUT = 900;
var ENTITY = { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;" };

function esc(v) { return ZV.metin(v).replace(/[&<>"]/g, function (c) { return ENTITY[c]; }); }
function sayi(x) { return String(Math.round(x * 10) / 10); }

function renk(durum) {
  if (durum.indexOf("Çok seçilen") === 0) return "#ffd54f";
  if (durum.indexOf("Hiç seçilmeyen") === 0) return "#ef9a9a";
  if (durum.indexOf("Az seçilen") === 0) return "#ffe0b2";
  return "#c8e6c9";
}

function cizgi(x1, y1, x2, y2, ek) {
  return "<line x1=\"" + sayi(x1) + "\" y1=\"" + sayi(y1) + "\" x2=\"" + sayi(x2) + "\" y2=\"" + sayi(y2) + "\" " + ek + "/>";
}

function yazi(x, y, boy, metin) {
  return "<text x=\"" + sayi(x) + "\" y=\"" + sayi(y) + "\" font-size=\"" + boy + "\" text-anchor=\"middle\">" + esc(metin) + "</text>";
}

var R = 22, YAZI_Y = 38, YAZI_BOY = 13;

// A text's width at a font size, from Arial's widths and rounded up, so that boxes made from it
// hold the drawn text: narrow marks, digits and small letters, wide capitals.
function yaziEni(metin, boy) {
  var en = 0;
  ZV.metin(metin).split("").forEach(function (c) {
    en += /[.,:;'!|il ()\-ıİ]/.test(c) ? 0.36 : /[0-9a-zçğöşü]/.test(c) ? 0.6 : /[mwMW]/.test(c) ? 0.9 : 0.76;
  });
  return Math.ceil(en * boy) + 2;
}

// The room a pupil takes: the circle and the name under it, as a box around the centre.
function kutu(p) {
  var yari = Math.max(R, p.en / 2) + 3;
  return { x1: p.x - yari, x2: p.x + yari, y1: p.y - R - 3, y2: p.y + YAZI_Y + 6 };
}
function kesisir(a, b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

// Where each pupil sits. Pupils chosen equally often share a ring, spread evenly over the whole
// of it in list order, clockwise from where the first of them stands in the class list (the
// first pupil at the top); the most chosen ring is nearest the centre, the
// never chosen the outermost. A ring goes as far out as it must for no pupil's circle or name to
// meet another's; a level with more pupils than a ring holds goes on to further rings.
function yerler(hs, etiketler) {
  var m = Math.max(1, Math.max.apply(null, hs.sonuclar.map(function (s) { return s.say; })));
  var duzeyler = {};
  hs.sonuclar.forEach(function (s, i) { (duzeyler[s.say] = duzeyler[s.say] || []).push(i); });
  var sira = Object.keys(duzeyler).map(Number).sort(function (a, b) { return b - a; });
  var yer = new Array(hs.n), konan = [], halkalar = [], onceki = 0;
  var enGenis = Math.max.apply(null, etiketler.map(function (e) { return e.en; }));
  // Pupils next to each other on a ring need this far between centres whichever way they face.
  var aralik = Math.sqrt(Math.pow(Math.max(2 * R, enGenis) + 8, 2) + Math.pow(R + YAZI_Y + 12, 2));
  sira.forEach(function (say) {
    var kalan = duzeyler[say].slice();
    var r = Math.max(90 + 300 * (1 - say / m), onceki ? onceki + 2 * R + 8 : 0);
    while (kalan.length) {
      var sig = Math.max(1, Math.floor(2 * Math.PI * r / aralik));
      var bu = kalan.splice(0, Math.min(sig, kalan.length));
      // The smallest radius from r on, and a turn of the ring, where none of them meets anyone.
      // The ring starts where the first of them stands in list order around the circle.
      var aday, bas = (bu[0] / hs.n) * 2 * Math.PI - Math.PI / 2;
      for (var deneme = 0; ; deneme++) {
        var dondur = deneme % 2 ? Math.PI / Math.max(2, bu.length) : 0;
        aday = bu.map(function (i, j) {
          var a = bas + (j / bu.length) * 2 * Math.PI + dondur;
          var p = { i: i, x: r * Math.cos(a), y: r * Math.sin(a), en: etiketler[i].en };
          p.kutu = kutu(p);
          return p;
        });
        var carpar = aday.some(function (p, j) {
          return konan.some(function (q) { return kesisir(p.kutu, q.kutu); }) ||
            aday.some(function (q, k) { return k > j && kesisir(p.kutu, q.kutu); });
        });
        if (!carpar) break;
        if (deneme % 2) r += 4;
      }
      aday.forEach(function (p) { konan.push(p); yer[p.i] = p; });
      halkalar.push(r);
      onceki = r;
      if (kalan.length) r += 2 * R + 8;
    }
  });
  return { yer: yer, halkalar: halkalar, kutular: konan.map(function (p) { return p.kutu; }) };
}

// The legend under the drawing, never over it: every fill colour, the border, both kinds of line.
function lejant(hs, tumu, en, y0) {
  var ogeler = [
    { daire: "#ffd54f", metin: "Çok seçilen (" + hs.esik + " ve üzeri seçim, merkeze yakın)" },
    { daire: "#c8e6c9", metin: "Orta (2-" + (hs.esik - 1) + " seçim)" },
    { daire: "#ffe0b2", metin: "Az seçilen (1 seçim)" },
    { daire: "#ef9a9a", metin: "Hiç seçilmeyen (dış halka)" },
    { cerceve: true, metin: "Kırmızı çerçeve: olumsuz tercihte öne çıkan (3+)" },
    { cizgi: "stroke=\"#1565c0\" stroke-width=\"3.5\"", metin: "Karşılıklı seçim" },
    { cizgi: "stroke=\"#777\" stroke-width=\"1.8\" marker-end=\"url(#ok)\"", metin: "1. seçim (tek yönlü)" }
  ];
  if (tumu) ogeler.push({ cizgi: "stroke=\"#777\" stroke-width=\"1\" stroke-dasharray=\"5 4\" marker-end=\"url(#ok)\"", metin: "2. ve sonraki seçimler" });
  var out = [], x = 20, y = y0 + 24, satir = 26;
  ogeler.forEach(function (o) {
    var gen = 34 + yaziEni(o.metin, 14) + 24;
    if (x > 20 && x + gen > en - 12) { x = 20; y += satir; }
    if (o.daire) out.push("<circle cx=\"" + (x + 12) + "\" cy=\"" + (y - 5) + "\" r=\"8\" fill=\"" + o.daire + "\" stroke=\"#333\"/>");
    else if (o.cerceve) out.push("<circle cx=\"" + (x + 12) + "\" cy=\"" + (y - 5) + "\" r=\"8\" fill=\"#fff\" stroke=\"#b71c1c\" stroke-width=\"3\"/>");
    else out.push(cizgi(x, y - 5, x + 26, y - 5, o.cizgi));
    out.push("<text x=\"" + (x + 34) + "\" y=\"" + y + "\">" + esc(o.metin) + "</text>");
    x += gen;
  });
  var boy = y + 12 - y0;
  return { svg: "<g id=\"zvekLejant\" font-size=\"14\"><rect x=\"8\" y=\"" + (y0 + 2) + "\" width=\"" + (en - 16) + "\" height=\"" + boy +
    "\" fill=\"#fff\" stroke=\"#999\"/>" + out.join("") + "</g>", boy: boy + 10 };
}

// The drawing and its size: {svg, en, boy}; null when fewer than two pupils.
function sosyogram(f) {
  f = f || {};
  var hs = ZVEK.sosHesap(f);
  if (hs.n < 2) return null;
  var tumu = ZVEK.evetMi(f.tumOk, false), bh = ZVEK.basHarfMi(f);
  var etiketler = hs.sonuclar.map(function (s, i) {
    var o = hs.ogrenciler[i];
    var metin = (bh ? ZVEK.basHarfler(o.ad) : o.ad.split(/\s+/)[0]) + " (" + s.say + ")";
    return { metin: metin, en: yaziEni(metin, YAZI_BOY) };
  });
  var d = yerler(hs, etiketler);
  // The drawing is square around the centre, at least 900 wide, as large as its pupils need.
  var uzak = 0;
  d.kutular.forEach(function (k) { uzak = Math.max(uzak, -k.x1, k.x2, -k.y1, k.y2); });
  d.halkalar.forEach(function (r) { uzak = Math.max(uzak, r + 4); });
  var yari = Math.max(BOYUT / 2, Math.ceil(uzak + 16));
  var en = 2 * yari;
  var lj = lejant(hs, tumu, en, en);
  var boy = en + lj.boy;
  var yer = d.yer.map(function (p) { return { x: p.x + yari, y: p.y + yari }; });
  var out = ["<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + en + " " + boy + "\" width=\"" + en + "\" height=\"" + boy + "\" font-family=\"Arial,sans-serif\">",
    "<defs><marker id=\"ok\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"7\" markerHeight=\"7\" orient=\"auto-start-reverse\">" +
    "<path d=\"M0,0 L10,5 L0,10 z\" fill=\"#555\"/></marker></defs>",
    "<rect x=\"0\" y=\"0\" width=\"" + en + "\" height=\"" + boy + "\" fill=\"#fff\"/>"];
  var gorulen = {};
  d.halkalar.forEach(function (r) {
    if (gorulen[Math.round(r)]) return;
    gorulen[Math.round(r)] = true;
    out.push("<circle cx=\"" + yari + "\" cy=\"" + yari + "\" r=\"" + sayi(r) + "\" fill=\"none\" stroke=\"#ddd\" stroke-dasharray=\"4 6\"/>");
  });
  // A mutual pair is one line, from the pair list: whatever ranks the two chose each other at.
  var karsilikli = {};
  hs.ciftler.forEach(function (c) {
    karsilikli[c[0] + "-" + c[1]] = true;
    out.push(cizgi(yer[c[0]].x, yer[c[0]].y, yer[c[1]].x, yer[c[1]].y, "stroke=\"#1565c0\" stroke-width=\"3.5\""));
  });
  // Arrows stop at the edge of the circles (the head just outside the chosen pupil's circle).
  hs.secimler.forEach(function (sira, i) {
    sira.forEach(function (j, r) {
      if (j < 0 || karsilikli[Math.min(i, j) + "-" + Math.max(i, j)] || (r > 0 && !tumu)) return;
      var a = yer[i], b = yer[j], dx = b.x - a.x, dy = b.y - a.y, u = Math.sqrt(dx * dx + dy * dy);
      var k = u > 2 * (R + 2) ? (R + 2) / u : 0;
      out.push(cizgi(a.x + dx * k, a.y + dy * k, b.x - dx * k, b.y - dy * k,
        "stroke=\"#777\" stroke-width=\"" + (r === 0 ? "1.8\"" : "1\" stroke-dasharray=\"5 4\"") + " marker-end=\"url(#ok)\""));
    });
  });
  hs.sonuclar.forEach(function (s, i) {
    var p = yer[i], kalin = s.olum >= 3;
    out.push("<circle cx=\"" + sayi(p.x) + "\" cy=\"" + sayi(p.y) + "\" r=\"" + R + "\" fill=\"" + renk(s.durum) + "\" stroke=\"" +
      (kalin ? "#b71c1c\" stroke-width=\"4\"" : "#333\" stroke-width=\"1.5\"") + "/>");
    out.push(yazi(p.x, p.y + 4, 12, hs.ogrenciler[i].no || String(i + 1)));
  });
  // Names last, on a white edge, so that no line or arrowhead runs over them.
  out.push("<g class=\"adlar\" stroke=\"#fff\" stroke-width=\"4\" stroke-linejoin=\"round\" paint-order=\"stroke\">");
  hs.sonuclar.forEach(function (s, i) { out.push(yazi(yer[i].x, yer[i].y + YAZI_Y, YAZI_BOY, etiketler[i].metin)); });
  out.push("</g>");
  out.push(lj.svg);
  out.push("</svg>");
  return { svg: out.join(""), en: en, boy: boy };
}

function sosyogramSVG(f) {
  var c = sosyogram(f);
  return c ? c.svg : "";
}

// The PNG is twice the drawing's size, up to 4000 pixels on its longer side.
function pngOlcusu(c) {
  var k = Math.min(2, 4000 / Math.max(c.en, c.boy));
  return { en: Math.round(c.en * k), boy: Math.round(c.boy * k) };
}

// sosyogram-9_A.png: the class text with every run of other characters than letters (Turkish
// ones too), digits, "_" and "-" made one "_".
function pngAdi(sinif) {
  var s = ZV.metin(sinif).trim() || "sinif";
  return "sosyogram-" + s.replace(/[^A-Za-z0-9_\-çğıöşüÇĞİÖŞÜ]+/g, "_") + ".png";
}

function pngIndir(f) {
  var c = sosyogram(f);
  if (!c) return Promise.resolve(false);
  var o = pngOlcusu(c);
  msg("Sosyogram resmi hazırlanıyor…");
  return ZV.resim.svgdenPng(c.svg, o.en, o.boy).then(function (bayt) {
    var ad = pngAdi(f.sinif);
    ZV.kabuk.indir(bayt, "image/png", ad);
    msg("Sosyogram resmi indirildi: " + ad);
    return true;
  }, function () {
    msg("Sosyogram resmi (PNG) oluşturulamadı: tarayıcı çizimi resme dönüştüremedi. Yazdırmayı ya da PDF olarak kaydetmeyi deneyebilirsiniz.", "err");
    return false;
  });
}

ZVEK.sosyogramSVG = sosyogramSVG;
ZVEK.sosyogram = sosyogram;
ZVEK.sosyogramPngOlcusu = pngOlcusu;
ZVEK.sosyogramPngAdi = pngAdi;
ZVEK.sosyogramPngIndir = pngIndir;
