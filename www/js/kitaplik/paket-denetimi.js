// The check of a book bundle, served or imported, before anything is written: gzip, inflated no
// further than a cap (counted as it inflates), JSON, the expected shape, official ids only and
// each once. What passes is rebuilt from the known fields with their types, so nothing else of
// the file reaches the store. Runs in the page and in node (the builder's tests).

export var ACILMIS_SINIR = 64 * 1024 * 1024;
export var VARSAYILAN_SURUM = "odsgm-2026-11-v1";
var KIMLIK = /^odsgm_[a-z]{2,8}[0-9]{1,2}$/;

export function PaketHatasi(ileti) {
  var e = new Error(ileti);
  e.name = "PaketHatasi";
  return e;
}

function gzipMi(b) { return b.length >= 3 && b[0] === 0x1f && b[1] === 0x8b && b[2] === 8; }

// Inflates the gzip bytes, refusing at once when the output passes the cap.
export function ac(bayt, sinir) {
  var b = bayt instanceof Uint8Array ? bayt : new Uint8Array(bayt);
  sinir = sinir || ACILMIS_SINIR;
  if (!gzipMi(b)) return Promise.reject(PaketHatasi("Dosya bir kılavuz paketi değil (gzip ile sıkıştırılmış değil)."));
  if (typeof DecompressionStream !== "function") return Promise.reject(PaketHatasi("Bu tarayıcı hazır indeksi açamıyor (gzip)."));
  var okuyucu = new Blob([b]).stream().pipeThrough(new DecompressionStream("gzip")).getReader();
  var parcalar = [], toplam = 0;
  function oku() {
    return okuyucu.read().then(function (r) {
      if (r.done) return;
      toplam += r.value.length;
      if (toplam > sinir) {
        okuyucu.cancel().catch(function () {});
        throw PaketHatasi("Paket açıldığında " + Math.round(sinir / 1048576) + " MB sınırını aşıyor; kaydedilmedi.");
      }
      parcalar.push(r.value);
      return oku();
    }, function () {
      throw PaketHatasi("Paket dosyası eksik ya da bozuk (sıkıştırılmış veri yarıda kesiliyor).");
    });
  }
  return oku().then(function () {
    var tum = new Uint8Array(toplam), at = 0;
    parcalar.forEach(function (p) { tum.set(p, at); at += p.length; });
    return tum;
  });
}

export function cozumle(acik) {
  var veri;
  try {
    veri = JSON.parse(new TextDecoder("utf-8").decode(acik));
  } catch (e) {
    throw PaketHatasi("Paketin içeriği okunamadı (JSON değil).");
  }
  return denetle(veri);
}

function sekil(neden) { return PaketHatasi("Paketin yapısı beklenen biçimde değil: " + neden + "."); }
function yazi(x) { return typeof x === "string" ? x : ""; }
function tamSayi(x, enAz) { return typeof x === "number" && Number.isInteger(x) && x >= enAz; }
function kisa(s) { s = String(s); return s.length > 40 ? s.slice(0, 40) + "…" : s; }
function adres(x) { return typeof x === "string" && /^https?:\/\/[^\s]+$/i.test(x) ? x : null; }

function ozetKur(o) {
  if (!o || typeof o !== "object" || !Array.isArray(o.items)) return null;
  var items = o.items.filter(function (x) { return x && typeof x === "object"; }).map(function (x) {
    return {
      n: tamSayi(x.n, 0) ? x.n : null,
      name: yazi(x.name),
      page: tamSayi(x.page, 1) ? x.page : null,
      theme: yazi(x.theme),
      outcomes: Array.isArray(x.outcomes) ? x.outcomes.filter(function (y) { return typeof y === "string"; }) : []
    };
  });
  return { kind: yazi(o.kind), from: yazi(o.from), items: items };
}

// The bundle's object → { seedVersion, sourceList, bookCount (positive integer or null),
// pageCount, activityCount, books: [{ kitap: fields of a book entry, sayfalar: [{ p, t }] }] }.
export function denetle(veri) {
  if (!veri || typeof veri !== "object" || Array.isArray(veri)) throw sekil("üst düzey bir nesne değil");
  if (!Array.isArray(veri.books) || !veri.books.length) throw sekil("kitap listesi yok");
  var gorulen = Object.create(null), sayfaSayisi = 0, etkinlik = 0;
  var books = veri.books.map(function (b, i) {
    if (!b || typeof b !== "object" || Array.isArray(b)) throw sekil((i + 1) + ". kitap bir nesne değil");
    if (typeof b.id !== "string" || !KIMLIK.test(b.id)) {
      throw PaketHatasi("Paketteki kitap kimliği geçersiz: “" + kisa(b.id) + "” (yalnızca odsgm_ ile başlayan resmî kimlikler).");
    }
    if (gorulen[b.id]) throw PaketHatasi("Pakette aynı kitap iki kez var: " + b.id + ".");
    gorulen[b.id] = true;
    if (typeof b.title !== "string" || !b.title.trim()) throw sekil(b.id + " kitabının adı yok");
    if (!Array.isArray(b.pages)) throw sekil(b.id + " kitabının sayfa listesi yok");
    var sayfalar = [];
    b.pages.forEach(function (s) {
      if (!s || !tamSayi(s.p, 1) || typeof s.t !== "string") return;
      var t = s.t.replace(/\s+/g, " ").trim();
      if (t) sayfalar.push({ p: s.p, t: t });
    });
    var ozet = ozetKur(b.summary);
    var enBuyuk = sayfalar.reduce(function (m, s) { return Math.max(m, s.p); }, 0);
    var kitap = {
      id: b.id,
      title: b.title.trim(),
      fileName: yazi(b.fileName) || b.id.slice(6) + ".pdf",
      grade: yazi(b.grade).trim(),
      course: yazi(b.course).trim(),
      pageCount: tamSayi(b.pageCount, enBuyuk) ? b.pageCount : enBuyuk,
      indexedPages: sayfalar.length,
      status: b.status === "image_only" ? "image_only" : "indexed",
      url: adres(b.url),
      summary: ozet
    };
    sayfaSayisi += kitap.pageCount;
    if (ozet) etkinlik += ozet.items.length;
    return { kitap: kitap, sayfalar: sayfalar };
  });
  var surum = typeof veri.seedVersion === "string" && veri.seedVersion.trim() ? veri.seedVersion.trim().slice(0, 100) : VARSAYILAN_SURUM;
  return {
    seedVersion: surum,
    sourceList: yazi(veri.sourceList),
    bookCount: tamSayi(veri.bookCount, 1) ? veri.bookCount : null,
    pageCount: sayfaSayisi,
    activityCount: etkinlik,
    books: books
  };
}

// Bytes of a bundle file → the checked bundle, or a PaketHatasi with a Turkish message.
export function paketiAc(bayt, sinir) {
  return ac(bayt, sinir).then(cozumle);
}
