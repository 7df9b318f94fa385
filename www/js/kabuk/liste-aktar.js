import { h, msg } from "./kabuk.js";
import { baslangic } from "./index.js";
import { dersSecici, bransBagla } from "./ders-secici.js";
import { rolBul, metin, coz, sirala, kalip, satir, dosyaOku } from "./liste-cozumleme.js";
import { ekleDugmesi, etiketi, ekle, geriAl } from "./liste-ekleme.js";
import { pencere } from "./liste-penceresi.js";

// Names from a spreadsheet or pasted text into any list of people: next to every list field and
// every text area that asks for names, a bar with "📎 Excel'den ekle" (the dialog: choose a file or
// paste, tick the rows) and "↶ İçe aktarmayı geri al" (takes back exactly what the last import
// added there). Everything is read on the device.

var nrm = dersSecici.nz;

var KELIMELER = ["öğrenciler", "öğrenci listesi", "üyeler", "üyesi", "katılımcı", "isim listesi", "ad soyad",
  "adı soyadı", "öğretmenler", "personel listesi", "veliler", "nöbetçi", "kadro", "her satıra bir", "katılanlar",
  "hazır bulunan"].map(nrm);

// --- Targets -------------------------------------------------------------------------------

function alanMi(ta) {
  if (ta.closest(".wq-la-ort")) return false;
  // The work area holds the forms and, before a form, the adaptation box of an own example.
  if (!ta.closest("#work")) return false;
  var lab = ta.closest("label");
  var t = nrm([lab ? lab.textContent : "", ta.getAttribute("placeholder"), ta.getAttribute("aria-label")].join(" "));
  return KELIMELER.some(function (w) { return t.indexOf(w) >= 0; });
}

function hedefler() {
  var liste = [].filter.call(document.querySelectorAll("[data-lw], div.lw"), function (k) {
    return !k.hasAttribute("data-wqla") && !k.closest(".wq-la-ort") && ekleDugmesi(k);
  });
  var alanlar = [].filter.call(document.querySelectorAll("textarea"), function (t) {
    return !t.hasAttribute("data-wqla") && alanMi(t);
  });
  return liste.concat(alanlar);
}

function tara() {
  hedefler().forEach(function (kap) {
    kap.setAttribute("data-wqla", "");
    var bar = h("div", { "class": "wq-la-bar noprint" }, [
      h("button", { type: "button", "class": "sec", title: "Excel/CSV/yapıştır ile toplu ekle (yerel)",
        on: { click: function () { pencere(kap, this); } } }, "📎 Excel'den ekle"),
      h("button", { type: "button", "class": "sec", on: { click: function () { geriAl(kap); } } }, "↶ İçe aktarmayı geri al")
    ]);
    kap.parentNode.insertBefore(bar, kap.nextSibling);
  });
  bransBagla();
}

// --- Watching ----------------------------------------------------------------------------------

var zaman = null;
function izle() {
  tara();
  new MutationObserver(function (kayitlar) {
    for (var i = 0; i < kayitlar.length; i++) {
      var t = kayitlar[i].target;
      if (t.closest && t.closest("#doc, .wq-dp, .wq-la-ort")) continue;
      clearTimeout(zaman);
      zaman = setTimeout(tara, 60);
      return;
    }
  }).observe(document.body, { childList: true, subtree: true });
}

export const listeAktar = {
  nrm: nrm, rolBul: rolBul, coz: coz, metin: metin, kalip: kalip, satir: satir, sirala: sirala,
  ekle: ekle, geriAl: geriAl, pencere: pencere, dosyaOku: dosyaOku, tara: tara
};
window.listeAktar = listeAktar;

baslangic.ekle({ ad: "listeAktar", sonra: ["belgeHazir", "anaEkran"], is: izle });
