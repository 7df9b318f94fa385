import { islem, degisimIsle } from "./depo.js";
import { pdfMetniCikar, pdfHataNedeni, dosyaAdiKoku, METIN_ESIGI } from "./metin.js";

// The user's own PDFs: text extracted page by page on this device (the page's PDF loader), then
// the book and its pages written in one transaction. Files are handled one after another; one
// that fails is named with a Turkish reason and the others are still imported.

// { pages: [{ page, text }], pageCount } of a PDF file; `onPage(page, total)` after each page.
export function pdfText(dosya, onPage) {
  if (typeof window.WQ_PDF !== "function") return Promise.reject(new Error("PDF.js bulunamadı."));
  return Promise.all([window.WQ_PDF(), dosya.arrayBuffer()]).then(function (r) {
    var bayt = new Uint8Array(r[1]);
    // The reader takes its bytes over; the signature check reads a copy of the head.
    var bas = bayt.slice(0, 1024);
    return pdfMetniCikar(r[0], bayt, onPage).catch(function (e) {
      if (window.console) window.console.warn("PDF okunamadı (" + dosya.name + "):", e && e.message);
      throw new Error(pdfHataNedeni(e, bas));
    });
  });
}

export function kitapKimligi() {
  return "kitap_" + Date.now() + "_" + Math.random().toString(36).slice(2, 8);
}

function kitapYaz(kitap, sayfalar) {
  return islem(["books", "pages", "meta"], "readwrite", function (tx) {
    tx.objectStore("books").put(kitap);
    var pages = tx.objectStore("pages");
    sayfalar.forEach(function (s) { pages.put(s); });
    degisimIsle(tx);
  });
}

// files, typed title, grade, course → { aktarilan, hatalar: ["name: reason"] }.
// `ilerleme(yuzde)` while files are read.
export function pdfleriAktar(dosyalar, baslik, sinif, ders, ilerleme) {
  var liste = [].slice.call(dosyalar), hatalar = [], aktarilan = 0, biten = 0;
  var tekBaslik = liste.length === 1 && String(baslik || "").trim() ? String(baslik).trim() : "";
  function bildir(y) { if (typeof ilerleme === "function") ilerleme(Math.round(y)); }
  return liste.reduce(function (onceki, dosya) {
    return onceki.then(function () {
      return pdfText(dosya, function (sayfa, toplam) {
        bildir((biten + sayfa / toplam) / liste.length * 100);
      }).then(function (sonuc) {
        var id = kitapKimligi();
        var metinli = sonuc.pages.filter(function (s) { return s.text.length > METIN_ESIGI; });
        var kitap = {
          id: id, title: tekBaslik || dosyaAdiKoku(dosya.name), fileName: String(dosya.name || ""),
          grade: String(sinif || ""), course: String(ders || "").trim(), pageCount: sonuc.pageCount,
          indexedPages: metinli.length, addedAt: new Date().toISOString(),
          status: metinli.length ? "indexed" : "image_only", preload: false
        };
        return kitapYaz(kitap, metinli.map(function (s) {
          return { id: id + ":" + s.page, bookId: id, page: s.page, text: s.text };
        })).then(function () { aktarilan++; });
      }).catch(function (e) {
        hatalar.push(dosya.name + ": " + ((e && e.message) || "okunamadı"));
      }).then(function () {
        biten++;
        bildir(biten / liste.length * 100);
      });
    });
  }, Promise.resolve()).then(function () { return { aktarilan: aktarilan, hatalar: hatalar }; });
}
