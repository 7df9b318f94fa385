import { katla, sorguSozcukleri } from "./metin.js";

// Search and draft matching over the library's pages. A search scores each page by the number of
// query words found anywhere in its folded text (substrings, repeats counted), so "gol" finds
// "gölge". `dizin` is the books and pages as the store returns them, each page with its folded
// text beside it (`dizinKur`); the store's reader keeps one between runs while nothing changed.

var sirala = new Intl.Collator("tr").compare;
export var SONUC_SINIRI = 40;
export var KAYNAK_SINIRI = 8;

// books, pages → { kitap: id → book, sayfalar: [{ kayit, katli }] } in the store's order (page id).
export function dizinKur(books, pages) {
  var kitap = Object.create(null);
  books.forEach(function (b) { kitap[b.id] = b; });
  return {
    kitap: kitap,
    sayfalar: pages.map(function (p) { return { kayit: p, katli: katla(p.text) }; })
  };
}

function puanla(katli, sozcukler) {
  var puan = 0;
  for (var i = 0; i < sozcukler.length; i++) if (katli.indexOf(sozcukler[i]) >= 0) puan++;
  return puan;
}

// { sozcukler, sonuclar: [{ kitap, sayfa, puan, katli }] }, highest score first, then book title
// (Turkish collation), then page. No query words: sozcukler is empty and nothing is searched.
export function ara(dizin, sorgu, sinif) {
  var sozcukler = sorguSozcukleri(sorgu);
  var sonuclar = [];
  if (!sozcukler.length) return { sozcukler: sozcukler, sonuclar: sonuclar };
  dizin.sayfalar.forEach(function (s) {
    var b = dizin.kitap[s.kayit.bookId];
    if (!b || (sinif && b.grade !== sinif)) return;
    var puan = puanla(s.katli, sozcukler);
    if (puan > 0) sonuclar.push({ kitap: b, sayfa: s.kayit, puan: puan, katli: s.katli });
  });
  // Thousands of pages may match: the titles are put in Turkish order once, and pages compare ranks.
  var sira = Object.create(null);
  Object.keys(dizin.kitap).map(function (id) { return dizin.kitap[id]; })
    .sort(function (a, b) { return sirala(a.title, b.title); })
    .forEach(function (b, i, liste) { sira[b.id] = i > 0 && sirala(liste[i - 1].title, b.title) === 0 ? sira[liste[i - 1].id] : i; });
  sonuclar.sort(function (a, b) {
    return b.puan - a.puan || sira[a.kitap.id] - sira[b.kitap.id] || a.sayfa.page - b.sayfa.page;
  });
  return { sozcukler: sozcukler, sonuclar: sonuclar };
}

// The excerpt around the first query word: 80 characters before it, 160 after, "…" where cut;
// without it on the page, the first 280 characters.
export function alinti(metin, katli, sozcukler) {
  var w = sozcukler[0] || "";
  var p = w ? katli.indexOf(w) : -1;
  if (p < 0) return metin.length > 280 ? metin.slice(0, 280) + "…" : metin;
  var bas = Math.max(0, p - 80), son = Math.min(metin.length, p + w.length + 160);
  return (bas > 0 ? "…" : "") + metin.slice(bas, son) + (son < metin.length ? "…" : "");
}

// The guide pages a draft lists: the chosen grade exactly; a book with a course only when its
// folded course holds the typed one or is held by it; at least one topic word and at least
// min(2, words) of them; highest score first, equal scores in the store's order; the first 8.
export function taslakKaynaklari(dizin, sinif, ders, konu) {
  var c = katla(ders), k = sorguSozcukleri(konu), gerekli = Math.max(1, Math.min(2, k.length));
  var bulunan = [];
  if (!k.length) return bulunan;
  dizin.sayfalar.forEach(function (s, sira) {
    var b = dizin.kitap[s.kayit.bookId];
    if (!b || b.grade !== sinif) return;
    if (b.course) {
      var bc = katla(b.course);
      if (bc.indexOf(c) < 0 && c.indexOf(bc) < 0) return;
    }
    var puan = puanla(s.katli, k);
    if (puan >= gerekli) bulunan.push({ kitap: b, sayfa: s.kayit, puan: puan, sira: sira });
  });
  bulunan.sort(function (a, b) { return b.puan - a.puan || a.sira - b.sira; });
  return bulunan.slice(0, KAYNAK_SINIRI);
}
