// The library's text rules, shared by the page and the bundle builder (tools/olcme-paketi.js):
// folding for search, the query words of a text, a PDF page's text from its text items, and the
// title a file name gives. Nothing here touches the page, so the builder runs the same code.

export var DURAK_SOZCUKLERI = ["ve", "ile", "bir", "bu", "da", "de", "icin", "olan", "gibi", "ya", "veya", "ki"];

var ISARETLER = /[\u0300-\u036f]/g;

// Lower case by Turkish rules, canonical decomposition, combining marks removed, dotless ı as i:
// "Işık" → "isik", "Gölge" → "golge".
export function katla(s) {
  return String(s == null ? "" : s).toLocaleLowerCase("tr-TR").normalize("NFD").replace(ISARETLER, "").replace(/ı/g, "i");
}

// The folded text split at everything but a-z and 0-9; one-letter words and stop words dropped,
// repeats kept.
export function sorguSozcukleri(s) {
  return katla(s).split(/[^a-z0-9]+/).filter(function (w) {
    return w.length > 1 && DURAK_SOZCUKLERI.indexOf(w) < 0;
  });
}

// A page's text: the strings of its text items joined by blanks, white space collapsed, trimmed.
export function sayfaMetni(ogeler) {
  return (ogeler || []).map(function (o) { return o && typeof o.str === "string" ? o.str : ""; })
    .join(" ").replace(/\s+/g, " ").trim();
}

// A page counts as text when it holds more than this many characters.
export var METIN_ESIGI = 12;

// The text of every page of a PDF, read one page after another by the given PDF library:
// { pages: [{ page, text }], pageCount }. `onPage(page, total)` after each page.
export function pdfMetniCikar(pdfjs, bayt, onPage) {
  var belge = null;
  return pdfjs.getDocument({ data: bayt }).promise.then(function (b) {
    belge = b;
    var sayfalar = [], n = b.numPages;
    function oku(i) {
      if (i > n) return { pages: sayfalar, pageCount: n };
      return b.getPage(i).then(function (s) { return s.getTextContent(); }).then(function (icerik) {
        sayfalar.push({ page: i, text: sayfaMetni(icerik.items) });
        if (typeof onPage === "function") onPage(i, n);
        return oku(i + 1);
      });
    }
    return oku(1);
  }).finally(function () { if (belge) belge.destroy(); });
}

// Why a PDF could not be read, in Turkish; the library's own (English) text goes to the console.
export function pdfHataNedeni(e, bayt) {
  var ad = e && e.name;
  if (ad === "PasswordException") return "PDF parola ile korunuyor (şifreli); parolasız bir kopyasını ekleyin.";
  if (bayt && !pdfImzasiVar(bayt)) return "Dosya bir PDF değil.";
  return "PDF bozuk ya da eksik; okunamadı.";
}

// A PDF begins with "%PDF-" within its first kilobyte.
export function pdfImzasiVar(bayt) {
  var b = bayt instanceof Uint8Array ? bayt : new Uint8Array(bayt);
  var son = Math.min(b.length, 1024) - 5;
  for (var i = 0; i <= son; i++) {
    if (b[i] === 37 && b[i + 1] === 80 && b[i + 2] === 68 && b[i + 3] === 70 && b[i + 4] === 45) return true;
  }
  return false;
}

// The title a file name gives: a final ".pdf" removed, runs of underscores and hyphens as blanks,
// blanks collapsed, trimmed.
export function dosyaAdiKoku(ad) {
  return String(ad || "").replace(/\.pdf$/i, "").replace(/[_-]+/g, " ").replace(/\s+/g, " ").trim();
}
