import { ZV } from "./nesneler.js";
import { h, msg, durum } from "./kabuk.js";

// The open document as a file: the Word download, the PDF through the print dialog, and the file
// name both use.

var DOCX_TURU = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
var K = ZV.kabuk = ZV.kabuk || {};

// Title and date, with every run of characters outside the safe set made one blank and every run
// of white space one underscore. A screen whose menu title carries a hint in parentheses names
// its file on its own (`dosyaAdi`), so the hint never becomes part of the file's name.
function fname(ext) {
  var cur = durum.cur || {};
  var ad = ZV.metin(cur.dosyaAdi || cur.baslik) + " " + ZV.trDate(durum.F && durum.F.tarih);
  return ad.replace(/[^A-Za-z0-9_çğıöşüâîûÇĞIİÖŞÜÂÎÛ .\-]+/g, " ").replace(/\s+/g, "_") + "." + ext;
}

var HAZIRLANAMADI = "Word dosyası hazırlanamadı: bu belgenin bir alanında beklenmeyen bir değer var.";

// A document with a drawing gets the drawing's picture first (the browser draws it
// asynchronously); every other document is written at once.
function docx() {
  if (!durum.cur) return;
  var ad = fname("docx");
  var bloklar;
  try {
    bloklar = ZV.belge(durum.cur, durum.P, durum.F);
  } catch (e) {
    if (window.console) console.error(e);
    msg(HAZIRLANAMADI, "err");
    return;
  }
  if (!ZV.resim.bekleyenVar(bloklar)) { yaz(ad, bloklar); return; }
  msg("Word dosyası hazırlanıyor…");
  ZV.resim.hazirla(bloklar).then(function (hazir) { yaz(ad, hazir); }, function (e) {
    msg("Word dosyası hazırlanamadı. " + e.message, "err");
  });
}

function yaz(ad, bloklar) {
  var bayt;
  try {
    bayt = ZV.toDocx(bloklar);
  } catch (e) {
    if (window.console) console.error(e);
    msg(HAZIRLANAMADI, "err");
    return;
  }
  wordIndir(bayt, ad);
}

// Offers Word bytes as a download under the given name and says so.
function wordIndir(bayt, ad) {
  indir(bayt, DOCX_TURU, ad);
  msg("Word dosyası indirildi: " + ad);
}

// Offers bytes as a download under the given name.
function indir(bayt, tur, ad) {
  var adres = URL.createObjectURL(new Blob([bayt], { type: tur }));
  var bag = h("a", { href: adres, download: ad, hidden: true });
  document.body.appendChild(bag);
  bag.click();
  bag.remove();
  setTimeout(function () { URL.revokeObjectURL(adres); }, 60000);
}

// The print dialog with the window title set to the file name the PDF should get. `hazir` is
// asked again when the dialog opens and gives the name, or nothing when there is nothing to print.
function yazdir(hazir) {
  msg("Yazdırma ekranında hedef olarak \"PDF olarak kaydet\"i seçin.");
  setTimeout(function () {
    var ad = hazir();
    if (!ad) return;
    var eski = document.title;
    document.title = ad;
    try { window.print(); } finally { document.title = eski; }
  }, 300);
}

// The browser proposes the document title as the PDF's file name, so the title carries the file
// name while the print dialog is up and gets its old value back afterwards. The name is made when
// the dialog opens, from the document then on screen: another document opened during the wait is
// the one printed, and it names the file.
function pdf() {
  if (!durum.cur) return;
  // A document that cannot be built is not printed as an empty page.
  try {
    ZV.belge(durum.cur, durum.P, durum.F);
  } catch (e) {
    if (window.console) console.error(e);
    msg("PDF hazırlanamadı: bu belgenin bir alanında beklenmeyen bir değer var.", "err");
    return;
  }
  yazdir(function () { return durum.cur ? fname("pdf").slice(0, -4) : ""; });
}

K.fname = fname;
K.docx = docx;
K.indir = indir;
K.pdf = pdf;
K.wordIndir = wordIndir;
K.yazdir = yazdir;
