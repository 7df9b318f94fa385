// The text of a sample file for the similar-document screen, taken on this device: a Word file's
// XML, a PDF's text layer (recognition for a page without one), or a photo recognised with the
// Turkish model. Progress goes to `bildir(text)`; failures are reading errors with their message.

import { okumaHatasi, boyutDenetle } from "./okuma-hatasi.js";
import { zipGirisi } from "./zip-oku.js";
import { BOMBA } from "./uyarla-oku.js";
import { pdfAc, sayfaOgeleri, sayfaCiz } from "./pdf-oku.js";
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
    var n = Math.min(belge.numPages, EN_COK_SAYFA), parcalar = [], ocr = null;
    var taranan = 0;
    var zincir = Promise.resolve();
    for (var i = 1; i <= n; i++) {
      zincir = zincir.then(function (no) {
        return sayfaOgeleri(belge, no).then(function (s) {
          var metin = sayfaMetni(s.ogeler);
          if (metin.replace(/\s/g, "").length > 40) { parcalar.push(metin); s.sayfa.cleanup(); return; }
          taranan++;
          if (!ocr) ocr = ocrOturumu(ocrIlerleme(bildir, n));
          return sayfaCiz(s.sayfa).then(function (tuval) { return ocr.tani(tuval, no); }).then(function (t) {
            parcalar.push(t);
            s.sayfa.cleanup();
          });
        });
      }.bind(null, i));
    }
    function bitir() { belge.destroy(); return ocr ? ocr.bitir() : null; }
    return zincir.then(function () {
      return Promise.resolve(bitir()).then(function () { return parcalar.join("\n"); });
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
