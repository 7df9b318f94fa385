import { ZV, KFN } from "../kabuk/nesneler.js";

// The summary's chart (`icGrafik`, giving {svg, en, boy}): one horizontal bar per class, stacked
// from the nine work types in their fixed order and colours, the class's total at the bar's end,
// a legend with the short labels on top and a scale above and below the bars. The drawing grows
// in height with the classes, so forty classes stay as readable as three. Built from records as
// `KFN.icOku` gives them (every count a finite number); a negative count draws no bar. No count
// above zero: null.

var EN = 1100, SOL = 170, SAG = 70, UST = 72, SATIR = 26, CUBUK = 18, ALT = 34;
var ETIKET_EN_COK = 15;
// Colours told apart on screen and on paper; dark segments carry white numbers, light ones black.
var RENKLER = [["#4e79a7", "#fff"], ["#f28e2b", "#000"], ["#e15759", "#fff"], ["#76b7b2", "#000"], ["#59a14f", "#fff"],
  ["#edc948", "#000"], ["#b07aa1", "#fff"], ["#ff9da7", "#000"], ["#9c755f", "#fff"]];

function sayi(x) { return String(Math.round(x * 10) / 10); }

function deger(r, id) {
  var n = r && r.sayilar && KFN.has(r.sayilar, id) ? r.sayilar[id] : 0;
  return typeof n === "number" && isFinite(n) && n > 0 ? n : 0;
}

function yazi(x, y, ek, metin) {
  return "<text x=\"" + sayi(x) + "\" y=\"" + sayi(y) + "\" " + ek + ">" + ZV.esc(metin) + "</text>";
}

function kutu(x, y, en, boy, ek) {
  return "<rect x=\"" + sayi(x) + "\" y=\"" + sayi(y) + "\" width=\"" + sayi(en) + "\" height=\"" + sayi(boy) + "\" " + ek + "/>";
}

// A long class name is cut, so it never runs into the bars.
function etiket(s) {
  var h = Array.from(ZV.metin(s));
  return h.length > ETIKET_EN_COK ? h.slice(0, ETIKET_EN_COK - 1).join("") + "…" : h.join("");
}

// The scale's step: 1, 2 or 5 times a power of ten, at most eight steps up to the largest total.
function adim(enCok) {
  var k = Math.pow(10, Math.floor(Math.log10(enCok)));
  var a = [1, 2, 5, 10].map(function (c) { return c * k; }).filter(function (s) { return enCok / s <= 8; })[0];
  return Math.max(1, a);
}

function lejant() {
  var out = ["<g font-size=\"14\">"];
  // Nine equal places; the longest short label ("Yönlendirme") still clears the next swatch.
  KFN.ISLER.forEach(function (is, i) {
    var x = 12 + i * 120;
    out.push(kutu(x, 10, 16, 16, "fill=\"" + RENKLER[i][0] + "\""), yazi(x + 21, 24, "", is.kisa));
  });
  out.push("</g>");
  return out.join("");
}

function icGrafik(R) {
  R = Array.isArray(R) ? R : [];
  var toplamlar = R.map(function (r) {
    return KFN.ISLER.reduce(function (t, is) { return t + deger(r, is.id); }, 0);
  });
  var enCok = Math.max.apply(null, [0].concat(toplamlar));
  if (!(enCok > 0) || !isFinite(enCok)) return null;
  var s = adim(enCok), tavan = Math.ceil(enCok / s) * s, genislik = EN - SOL - SAG;
  var olcek = function (n) { return n / tavan * genislik; };
  var boy = UST + R.length * SATIR + ALT, dip = UST + R.length * SATIR;
  var out = ["<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + EN + " " + boy + "\" width=\"" + EN + "\" height=\"" + boy +
    "\" font-family=\"Arial,sans-serif\">", kutu(0, 0, EN, boy, "fill=\"#fff\""), lejant()];
  // Every other row shaded, then the scale's lines and numbers above and below the bars.
  R.forEach(function (r, i) { if (i % 2) out.push(kutu(0, UST + i * SATIR, EN, SATIR, "fill=\"#f3f3f3\"")); });
  out.push("<g font-size=\"14\" fill=\"#555\" text-anchor=\"middle\">");
  for (var v = 0; v <= tavan + s / 2; v += s) {
    var x = SOL + olcek(v);
    out.push("<line x1=\"" + sayi(x) + "\" y1=\"" + (UST - 4) + "\" x2=\"" + sayi(x) + "\" y2=\"" + (dip + 4) + "\" stroke=\"" +
      (v ? "#ccc" : "#333") + "\"/>", yazi(x, UST - 9, "", String(v)), yazi(x, dip + 21, "", String(v)));
  }
  out.push("</g>");
  R.forEach(function (r, i) {
    var y = UST + i * SATIR, cy = y + (SATIR - CUBUK) / 2, x = SOL;
    out.push("<g class=\"sinif\">", yazi(SOL - 8, y + 19, "font-size=\"16\" text-anchor=\"end\"", etiket(r.sinif)));
    KFN.ISLER.forEach(function (is, j) {
      var n = deger(r, is.id), en = olcek(n);
      if (!n) return;
      out.push(kutu(x, cy, en, CUBUK, "fill=\"" + RENKLER[j][0] + "\""));
      var m = String(n);
      if (en >= m.length * 8 + 6) out.push(yazi(x + en / 2, cy + 14, "font-size=\"13\" text-anchor=\"middle\" fill=\"" + RENKLER[j][1] + "\"", m));
      x += en;
    });
    out.push(yazi(x + 5, y + 19, "class=\"toplam\" font-size=\"16\" font-weight=\"bold\"", String(toplamlar[i])), "</g>");
  });
  out.push("</svg>");
  return { svg: out.join(""), en: EN, boy: boy };
}

KFN.icGrafik = icGrafik;
