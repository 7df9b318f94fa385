// Reading a school's example file for adapting a form: Word (.docx), a PDF with text, a workbook or
// a text table, into a read document {satirlar, tablo, docx?, sayfalar?}. Every failure is a
// Turkish message (okuma hatası); nothing here stores anything.

import { ZV } from "../kabuk/nesneler.js";
import { tabloOkuyucu, metneCevir } from "../kabuk/tablo-okuyucu.js";
import { okumaHatasi, boyutDenetle } from "./okuma-hatasi.js";
import { zipGirisi, zipTumu } from "./zip-oku.js";
import { pdfSatir } from "./pdf-oku.js";

var W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
export const BOMBA = "Dosyanın içi açıldığında çok büyüyor (sıkıştırma bombası olabilir); okunmadı.";
// A sheet is read this far: the header row must come within it, and 60 body rows after it.
export const TABLO_SATIRI = 200;

// The text of entry `ad` of the Word file's bytes.
export function zipDosya(bayt, ad) {
  return zipGirisi(bayt, ad).then(function (veri) { return new TextDecoder("utf-8").decode(veri); }, function (e) {
    if (e && e.kod === "yok") throw okumaHatasi("Word belgesinde metin bulunamadı (" + ad + ").");
    if (e && e.kod === "yontem") throw okumaHatasi("Bu tarayıcı Word dosyasını açamıyor; güncel Chrome/Edge kullanın.");
    if (e && e.kod === "buyuk") throw okumaHatasi(BOMBA);
    throw okumaHatasi("Word dosyası açılamadı (bozuk ya da eski .doc biçimi; Word'de \"Farklı kaydet → .docx\" deneyin).");
  });
}

function sade(s) { return s.replace(/\s+/g, " ").trim(); }

// An element's text: the runs' texts, a space for a tab or a break, a space after a nested
// paragraph that has text before it; nested tables left out.
function ogeMetni(el) {
  var s = "";
  (function gez(n) {
    for (var c = n.firstElementChild; c; c = c.nextElementSibling) {
      if (c.namespaceURI !== W) { gez(c); continue; }
      var ad = c.localName;
      if (ad === "tbl") continue;
      if (ad === "t") s += c.textContent;
      else if (ad === "tab" || ad === "br" || ad === "cr") s += " ";
      else if (ad === "p") { gez(c); if (s) s += " "; }
      else gez(c);
    }
  })(el);
  return sade(s);
}

function cocuklar(el, ad) {
  var out = [];
  for (var c = el.firstElementChild; c; c = c.nextElementSibling) if (c.namespaceURI === W && c.localName === ad) out.push(c);
  return out;
}

export function docxOku(bayt) {
  return zipDosya(bayt, "word/document.xml").then(function (xml) {
    var belge = new DOMParser().parseFromString(xml, "application/xml");
    var govde = belge.getElementsByTagNameNS(W, "body")[0];
    if (!govde || belge.getElementsByTagName("parsererror").length) throw okumaHatasi("Word belgesi okunamadı.");
    var satirlar = [], tablo = [];
    for (var c = govde.firstElementChild; c; c = c.nextElementSibling) {
      if (c.namespaceURI !== W) continue;
      if (c.localName === "p") {
        var m = ogeMetni(c);
        if (m) satirlar.push(m);
      } else if (c.localName === "tbl") {
        if (tablo.length) tablo.push([]);
        cocuklar(c, "tr").forEach(function (tr) {
          var hucre = cocuklar(tr, "tc").map(ogeMetni);
          var dolu = hucre.filter(Boolean);
          if (!dolu.length) return;
          tablo.push(hucre);
          satirlar.push(dolu.join(" "));
        });
      }
    }
    return { satirlar: satirlar, tablo: tablo, docx: true };
  });
}

function zipMi(b) { return b.length > 4 && b[0] === 0x50 && b[1] === 0x4b && b[2] === 0x03 && b[3] === 0x04; }

// A workbook held as a ZIP (xlsx, ods) is unpacked here under the limit and handed to the reader
// as a stored archive, so the reader never inflates anything itself.
function kitapBaytlari(bayt) {
  if (!zipMi(bayt)) return Promise.resolve(bayt);
  return zipTumu(bayt).then(function (dosyalar) { return ZV.zip(dosyalar); }, function (e) {
    if (e && e.kod === "buyuk") throw okumaHatasi(BOMBA);
    throw okumaHatasi("Excel dosyası açılamadı (bozuk olabilir).");
  });
}

export function tabloOku(bayt, ad) {
  return tabloOkuyucu().then(function (XLSX) {
    var metinMi = /\.(csv|txt)$/.test(ad);
    var hazir = metinMi ? Promise.resolve(null) : kitapBaytlari(bayt);
    return hazir.then(function (kitapBayt) {
      var kitap;
      try {
        if (metinMi) {
          var metin = metneCevir(bayt).split(/\r\n|\r|\n/).slice(0, TABLO_SATIRI).join("\n");
          kitap = XLSX.read(metin, { type: "string", raw: true, sheetRows: TABLO_SATIRI });
        } else {
          kitap = XLSX.read(kitapBayt, { type: "array", codepage: 1254, sheetRows: TABLO_SATIRI });
        }
      } catch (e) {
        throw okumaHatasi("Tablo okunamadı: dosya bozuk ya da bu biçim desteklenmiyor.");
      }
      var sayfalar = (kitap && kitap.SheetNames) || [];
      var ilk = sayfalar.length ? kitap.Sheets[sayfalar[0]] : null;
      var satirlar = ilk ? XLSX.utils.sheet_to_json(ilk, { header: 1, raw: false, defval: "", blankrows: true }) : [];
      var tablo = satirlar.slice(0, TABLO_SATIRI).map(function (r) {
        return (Array.isArray(r) ? r : []).map(function (c) { return sade(String(c === null || c === undefined ? "" : c)); });
      });
      return {
        satirlar: tablo.map(function (r) { return r.filter(Boolean).join(" "); }).filter(Boolean),
        tablo: tablo,
        sayfalar: sayfalar.slice()
      };
    });
  });
}

// The read document of a chosen file, or a failure with the message to show.
export function dosyaOku(dosya) {
  return Promise.resolve().then(function () {
    if (!dosya) throw okumaHatasi("Dosya seçilmedi.");
    boyutDenetle(dosya);
    var ad = String(dosya.name || "").toLocaleLowerCase("tr-TR");
    if (/\.doc$/.test(ad)) {
      throw okumaHatasi("Eski Word (.doc) biçimi okunamıyor: Word'de açıp \"Farklı kaydet → Word Belgesi (.docx)\" seçin.");
    }
    var tur = /\.docx$/.test(ad) ? "docx" : /\.pdf$/.test(ad) ? "pdf" : /\.(xlsx|xls|ods|csv|txt)$/.test(ad) ? "tablo" : "";
    if (!tur) throw okumaHatasi("PDF, Word (.docx) ya da Excel/CSV dosyası seçin.");
    return dosya.arrayBuffer().then(function (tampon) {
      var bayt = new Uint8Array(tampon);
      if (tur === "docx") return docxOku(bayt);
      if (tur === "pdf") return pdfSatir(bayt, 10);
      return tabloOku(bayt, ad);
    });
  });
}
