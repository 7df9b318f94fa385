// The text of a sample file for the similar-document screen, taken on this device: a Word file's
// XML, a PDF's text layer (recognition for a page without one), or a photo recognised with the
// Turkish model. Progress goes to `bildir(text)`; failures are reading errors with their message.

import { okumaHatasi, boyutDenetle } from "./okuma-hatasi.js";
import { zipGirisi } from "./zip-oku.js";
import { BOMBA } from "./uyarla-oku.js";
import { pdfAc, sayfalarinOgeleri, sayfaCiz } from "./pdf-oku.js";
import { resimDenetle, resimTuvali, ocrOturumu } from "./resim-oku.js";

export const EN_COK_SAYFA = 15;
var OCR_METNI = "Fotoğraftaki yazı okunuyor (OCR)…";
var VARLIK = { "&lt;": "<", "&gt;": ">", "&quot;": "\"", "&apos;": "'", "&#39;": "'" };

// The text of a Word file: paragraphs and table rows a line each, cells separated by tabs.
export function docxText(bayt) {
  return zipGirisi(bayt, "word/document.xml").then(function (veri) {
    var xml = new TextDecoder("utf-8").decode(veri);
    return xml
      .replace(/<w:tab\/>/g, "\t")
      .replace(/<\/w:p>\s*<\/w:tc>/g, "</w:tc>")
      .replace(/<\/w:tc>/g, "\t")
      .replace(/<\/w:tr>/g, "\n")
      .replace(/<\/w:p>/g, "\n")
      .replace(/<w:br\/>/g, "\n")
      .replace(/<[^>]*>/g, "")
      .replace(/&(lt|gt|quot|apos|#39);/g, function (m) { return VARLIK[m]; })
      .replace(/&amp;/g, "&")
      .replace(/\t+\n/g, "\n");
  }, function (e) {
    if (e && e.kod === "yok") throw okumaHatasi("Word dosyasında metin bulunamadı.");
    if (e && e.kod === "yontem") throw okumaHatasi("Bu tarayıcı Word dosyasını açamıyor; güncel Chrome/Edge kullanın.");
    if (e && e.kod === "buyuk") throw okumaHatasi(BOMBA);
    throw okumaHatasi("Word dosyası okunamadı.");
  });
}

function ocrIlerleme(bildir, toplam) {
  return function (sayfa, oran) {
    bildir(OCR_METNI + (toplam > 1 ? " Sayfa " + sayfa + "/" + toplam : "") + " %" + Math.round(oran * 100));
  };
}

function sayfaMetni(ogeler) {
  return ogeler.map(function (o) { return o.str + (o.hasEOL ? "\n" : " "); }).join("");
}

function pdfMetni(bayt, bildir) {
  return pdfAc(bayt).then(function (belge) {
    var n = Math.min(belge.numPages, EN_COK_SAYFA), ocr = null;
    function bitir() { var o = ocr; belge.destroy(); return o ? o.bitir() : null; }
    // Every page's text layer at once; a page without one is recognised after, one by one.
    return sayfalarinOgeleri(belge, n).then(function (sayfalar) {
      var parcalar = sayfalar.map(function (s) { return sayfaMetni(s.ogeler); });
      return sayfalar.reduce(function (zincir, s, i) {
        if (parcalar[i].replace(/\s/g, "").length > 40) return zincir;
        return zincir.then(function () {
          if (!ocr) ocr = ocrOturumu(ocrIlerleme(bildir, n));
          return sayfaCiz(s.sayfa).then(function (tuval) { return ocr.tani(tuval, i + 1); }).then(function (t) { parcalar[i] = t; });
        });
      }, Promise.resolve()).then(function () { return parcalar.join("\n"); });
    }).then(function (metin) {
      return Promise.resolve(bitir()).then(function () { return metin; });
    }, function (e) {
      return Promise.resolve(bitir()).then(function () {
        throw e && e.okuma ? e : okumaHatasi("PDF dosyası bozuk ya da PDF değil.");
      });
    });
  });
}

function fotoMetni(bayt, tur, bildir) {
  resimDenetle(bayt);
  bildir(OCR_METNI);
  var ocr = ocrOturumu(ocrIlerleme(bildir, 1));
  return resimTuvali(bayt, tur).then(function (tuval) { return ocr.tani(tuval, 1); }).then(function (t) {
    return ocr.bitir().then(function () { return t; });
  }, function (e) {
    return ocr.bitir().then(function () { throw e; });
  });
}

// {metin, docx} of the chosen file.
export function metinCikar(dosya, bildir) {
  bildir = typeof bildir === "function" ? bildir : function () {};
  return Promise.resolve().then(function () {
    boyutDenetle(dosya);
    var ad = String(dosya.name || "").toLocaleLowerCase("tr-TR"), tur = String(dosya.type || "");
    var word = /\.docx$/.test(ad) || /wordprocessingml/.test(tur);
    var pdf = !word && (/pdf$/.test(tur) || /\.pdf$/.test(ad));
    return dosya.arrayBuffer().then(function (tampon) {
      var bayt = new Uint8Array(tampon);
      if (word) {
        bildir("Word dosyası okunuyor…");
        return docxText(bayt).then(function (m) { return { metin: m, docx: true }; });
      }
      if (pdf) {
        bildir("PDF okunuyor…");
        return pdfMetni(bayt, bildir).then(function (m) { return { metin: m, docx: false }; });
      }
      return fotoMetni(bayt, tur, bildir).then(function (m) { return { metin: m, docx: false }; });
    });
  });
}
