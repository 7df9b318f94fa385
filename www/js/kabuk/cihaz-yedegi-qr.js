// The device backup's QR libraries and codes: the writer (qr.js) and the reader (jsqr.js), classic
// scripts of the page folder loaded on first use, and one code drawn as SVG elements (never markup).

var HUCRE = 3, KENAR = 8;

// A classic script of the page folder, added once; a failed load is forgotten so the next use tries
// again. Rejects with "<name> yüklenemedi".
var betikler = {};
function betik(ad, hazirMi) {
  if (hazirMi()) return Promise.resolve();
  if (!betikler[ad]) {
    betikler[ad] = new Promise(function (tamam, red) {
      var b = document.createElement("script");
      b.src = ad;
      b.onload = function () { hazirMi() ? tamam() : red(new Error(ad + " yüklenemedi")); };
      b.onerror = function () { b.remove(); red(new Error(ad + " yüklenemedi")); };
      document.head.appendChild(b);
    }).catch(function (e) { delete betikler[ad]; throw e; });
  }
  return betikler[ad];
}
export function qrYazici() { return betik("qr.js", function () { return typeof window.qrcode === "function"; }); }
export function qrOkuyucu() { return betik("jsqr.js", function () { return typeof window.jsQR === "function"; }); }

// One code as SVG: 3-pixel cells, an 8-pixel margin, runs of dark cells drawn as one rectangle.
export function qrSvg(metin, etiket) {
  var q = window.qrcode(0, "L");
  q.addData(metin, "Byte");
  q.make();
  var n = q.getModuleCount(), boy = n * HUCRE + 2 * KENAR, d = [];
  for (var r = 0; r < n; r++) {
    for (var c = 0; c < n; c++) {
      if (!q.isDark(r, c)) continue;
      var bas = c;
      while (c + 1 < n && q.isDark(r, c + 1)) c++;
      d.push("M" + (KENAR + bas * HUCRE) + " " + (KENAR + r * HUCRE) + "h" + (c - bas + 1) * HUCRE + "v" + HUCRE + "h-" + (c - bas + 1) * HUCRE + "z");
    }
  }
  var NS = "http://www.w3.org/2000/svg";
  var svg = document.createElementNS(NS, "svg");
  svg.setAttribute("xmlns", NS);
  svg.setAttribute("width", boy);
  svg.setAttribute("height", boy);
  svg.setAttribute("viewBox", "0 0 " + boy + " " + boy);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", "QR kod " + etiket);
  var zemin = document.createElementNS(NS, "rect");
  zemin.setAttribute("width", boy);
  zemin.setAttribute("height", boy);
  zemin.setAttribute("fill", "#fff");
  var yol = document.createElementNS(NS, "path");
  yol.setAttribute("d", d.join(""));
  yol.setAttribute("fill", "#000");
  svg.appendChild(zemin);
  svg.appendChild(yol);
  return svg;
}

