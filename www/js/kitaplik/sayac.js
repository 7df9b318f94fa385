// The counters of the official books: the target count (36 until a bundle says otherwise), the
// status line and the share of the target present, which the screen draws as a bar.

var hedef = 36;

export function hedefSayi() { return hedef; }

// Only a positive whole number replaces the target.
export function hedefKoy(n) {
  if (typeof n === "number" && Number.isInteger(n) && n > 0) hedef = n;
}

function resmiMi(b) { return b.preload === true || String(b.id).indexOf("odsgm_") === 0; }

export function sayilar(books) {
  var resmi = books.filter(resmiMi).length;
  return { resmi: resmi, ek: books.length - resmi, toplam: books.length };
}

// `paketYok`: no bundle has been stored yet, so nothing can be called preloaded.
export function statusLine(books, paketYok) {
  var s = sayilar(books), t = hedef;
  if (paketYok && s.toplam === 0) {
    return "Kılavuz paketi henüz kaydedilmedi (0 / " + t + " ODSGM kılavuzu). Paket dosyasını içe aktarabilir veya PDF ekleyebilirsiniz.";
  }
  if (s.ek > 0) {
    return s.toplam + " kitap kayıtlı: " + s.resmi + " / " + t + " ODSGM kılavuzu + " + s.ek + " ek yükleme";
  }
  return s.resmi + " / " + t + " ODSGM kılavuzu hazır yüklü" +
    (s.resmi < t ? " (" + (t - s.resmi) + " eksik veya silindi). Ek PDF isteğe bağlı." : ". Ek PDF isteğe bağlı.");
}

export function ilerlemeYuzde(books) {
  return Math.min(100, sayilar(books).resmi / hedef * 100);
}
