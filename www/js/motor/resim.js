import { ZV } from "../kabuk/nesneler.js";

// The picture block {t: "resim", svg | png, en, boy, alt}: a drawing that the preview and the
// printed page show as it is, and that the Word file carries as a PNG picture. A builder gives
// the drawing as SVG text (pure, like every builder); the PNG is drawn from it by the browser
// just before a Word file is written (`hazirla`), because drawing is asynchronous and the writer
// is not.

var PNG_IMZA = [137, 80, 78, 71, 13, 10, 26, 10];
var CIZILEMEDI = "Resim çizilemedi: tarayıcı çizimi PNG resmine dönüştüremedi.";

function metin(v) { return ZV.metin(v); }

// Width and height from a PNG's header (the IHDR chunk right after the signature), or null when
// the bytes are not a PNG.
function pngBoyutu(bayt) {
  if (!bayt || typeof bayt.length !== "number" || bayt.length < 24) return null;
  for (var i = 0; i < 8; i++) if (bayt[i] !== PNG_IMZA[i]) return null;
  if (String.fromCharCode(bayt[12], bayt[13], bayt[14], bayt[15]) !== "IHDR") return null;
  var oku = function (k) { return ((bayt[k] << 24) | (bayt[k + 1] << 16) | (bayt[k + 2] << 8) | bayt[k + 3]) >>> 0; };
  var en = oku(16), boy = oku(20);
  return en > 0 && boy > 0 ? { en: en, boy: boy } : null;
}

function sayi(v, yoksa) {
  var n = Math.round(Number(v));
  return isFinite(n) && n > 0 ? n : yoksa;
}

// The drawing's size in pixels of the PNG: twice the drawing's own size unless the block says.
function pngOlcusu(b) {
  var en = sayi(b.en, 900), boy = sayi(b.boy, en);
  return { en: sayi(b.pngEn, en * 2), boy: sayi(b.pngBoy, boy * 2) };
}

// The SVG text drawn on a white canvas of the given size and encoded as PNG bytes. Rejects with a
// Turkish message when the browser cannot load or encode the drawing.
function svgdenPng(svg, en, boy) {
  return new Promise(function (tamam, hata) {
    var adres;
    function bitir(hataMi, deger) {
      if (adres) URL.revokeObjectURL(adres);
      adres = null;
      if (hataMi) hata(new Error(CIZILEMEDI)); else tamam(deger);
    }
    try {
      adres = URL.createObjectURL(new Blob([metin(svg)], { type: "image/svg+xml" }));
      var resim = new Image();
      resim.onerror = function () { bitir(true); };
      resim.onload = function () {
        try {
          var tuval = document.createElement("canvas");
          tuval.width = en;
          tuval.height = boy;
          var c = tuval.getContext("2d");
          if (!c) { bitir(true); return; }
          c.fillStyle = "#fff";
          c.fillRect(0, 0, en, boy);
          c.drawImage(resim, 0, 0, en, boy);
          tuval.toBlob(function (blob) {
            if (!blob) { bitir(true); return; }
            blob.arrayBuffer().then(function (b) {
              var bayt = new Uint8Array(b);
              bitir(!pngBoyutu(bayt), bayt);
            }, function () { bitir(true); });
          }, "image/png");
        } catch (e) { bitir(true); }
      };
      resim.src = adres;
    } catch (e) { bitir(true); }
  });
}

// The last drawing made, so that a second Word file of the same document draws nothing again.
var son = { svg: null, en: 0, boy: 0, png: null };

function pngYap(svg, en, boy) {
  if (son.svg === svg && son.en === en && son.boy === boy) return Promise.resolve(son.png);
  return svgdenPng(svg, en, boy).then(function (png) {
    son = { svg: svg, en: en, boy: boy, png: png };
    return png;
  });
}

function bekliyor(b) { return !!b && b.t === "resim" && !pngBoyutu(b.png) && typeof b.svg === "string"; }

function bekleyenVar(bloklar) { return (Array.isArray(bloklar) ? bloklar : []).some(bekliyor); }

// The block list with every picture block given its PNG (the other blocks as they are).
function hazirla(bloklar) {
  var liste = Array.isArray(bloklar) ? bloklar : [];
  return Promise.all(liste.map(function (b) {
    if (!bekliyor(b)) return b;
    var o = pngOlcusu(b);
    return pngYap(b.svg, o.en, o.boy).then(function (png) { return Object.assign({}, b, { png: png }); });
  }));
}

function base64(bayt) {
  var s = "";
  for (var i = 0; i < bayt.length; i += 0x8000) s += String.fromCharCode.apply(null, bayt.subarray(i, i + 0x8000));
  return btoa(s);
}

// The address the preview shows: the SVG itself (an image never runs what it holds), else the PNG.
function adres(b) {
  if (typeof b.svg === "string" && /^\s*<svg[\s>]/.test(b.svg)) return "data:image/svg+xml;charset=utf-8," + encodeURIComponent(b.svg);
  if (pngBoyutu(b.png)) return "data:image/png;base64," + base64(b.png);
  return "";
}

ZV.resim = {
  pngBoyutu: pngBoyutu,
  svgdenPng: svgdenPng,
  hazirla: hazirla,
  bekleyenVar: bekleyenVar,
  adres: adres,
  CIZILEMEDI: CIZILEMEDI
};
