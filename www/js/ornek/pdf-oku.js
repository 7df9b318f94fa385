// PDF files read on the device through the page's PDF reader (WQ_PDF): opened with script
// evaluation switched off, a password or a broken file named as such, and only the pages the
// caller wants touched, however many the file declares.

import { okumaHatasi } from "./okuma-hatasi.js";

// A page is drawn for recognition at twice its size, but never above this many pixels: a page that
// declares itself metres wide is drawn smaller, not larger.
export const OCR_PIKSEL = 12e6;

export function pdfAc(bayt) {
  var yukleyici = window.WQ_PDF;
  if (typeof yukleyici !== "function") return Promise.reject(okumaHatasi("PDF okuyucu bu sayfada yok."));
  return yukleyici().then(function (pdfjs) {
    var gorev = pdfjs.getDocument({ data: bayt.slice(), isEvalSupported: false });
    return gorev.promise.catch(function (e) {
      var ad = e && e.name;
      if (ad === "PasswordException") throw okumaHatasi("PDF parola korumalı; parolasız bir kopyasını seçin.");
      if (ad === "InvalidPDFException" || ad === "FormatError" || ad === "UnknownErrorException") {
        throw okumaHatasi("PDF dosyası bozuk ya da PDF değil.");
      }
      throw okumaHatasi("PDF dosyası açılamadı.");
    });
  });
}

// The text items of page i (from 1) with non-empty text.
export function sayfaOgeleri(belge, i) {
  return belge.getPage(i).then(function (sayfa) {
    return sayfa.getTextContent().then(function (icerik) {
      return { sayfa: sayfa, ogeler: (icerik.items || []).filter(function (o) { return typeof o.str === "string"; }) };
    });
  });
}

// The lines of one page: items grouped by round(y / 3), top first, left to right.
export function sayfaSatirlari(ogeler) {
  var gruplar = new Map();
  ogeler.forEach(function (o) {
    if (!o.str.trim()) return;
    var t = o.transform || [1, 0, 0, 1, 0, 0];
    var k = Math.round(t[5] / 3);
    if (!gruplar.has(k)) gruplar.set(k, []);
    gruplar.get(k).push({ x: t[4], s: o.str });
  });
  return Array.from(gruplar.keys()).sort(function (a, b) { return b - a; }).map(function (k) {
    return gruplar.get(k).sort(function (a, b) { return a.x - b.x; })
      .map(function (o) { return o.s; }).join(" ").replace(/\s+/g, " ").trim();
  }).filter(Boolean);
}

// The text items of pages 1 to n, asked for all at once: the reader's worker answers them in one
// stream instead of one round trip after another.
export function sayfalarinOgeleri(belge, n) {
  var istekler = [];
  for (var i = 1; i <= n; i++) istekler.push(sayfaOgeleri(belge, i));
  return Promise.all(istekler);
}

// The read document of a PDF for adapting an example: the lines of its first `enCok` pages.
export function pdfSatir(bayt, enCok) {
  return pdfAc(bayt).then(function (belge) {
    return sayfalarinOgeleri(belge, Math.min(belge.numPages, enCok || 10)).then(function (sayfalar) {
      belge.destroy();
      return { satirlar: [].concat.apply([], sayfalar.map(function (s) { return sayfaSatirlari(s.ogeler); })), tablo: [] };
    }, function (e) {
      belge.destroy();
      throw e && e.okuma ? e : okumaHatasi("PDF dosyası bozuk ya da PDF değil.");
    });
  });
}

// A page drawn on a canvas for recognition, at scale 2 or less (OCR_PIKSEL).
export function sayfaCiz(sayfa) {
  var bir = sayfa.getViewport({ scale: 1 });
  var olcek = Math.min(2, Math.sqrt(OCR_PIKSEL / Math.max(1, bir.width * bir.height)));
  var gorunum = sayfa.getViewport({ scale: olcek });
  var tuval = document.createElement("canvas");
  tuval.width = Math.max(1, Math.floor(gorunum.width));
  tuval.height = Math.max(1, Math.floor(gorunum.height));
  var ctx = tuval.getContext("2d");
  ctx.fillStyle = "#fff";
  ctx.fillRect(0, 0, tuval.width, tuval.height);
  return sayfa.render({ canvasContext: ctx, viewport: gorunum }).promise.then(function () { return tuval; });
}
