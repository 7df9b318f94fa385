import { h } from "../kabuk/kabuk.js";
import { all, delBook, getMeta } from "./depo.js";
import { statusLine, ilerlemeYuzde } from "./sayac.js";
import { pdfKarti, paketKarti } from "./ekran-aktar.js";

// The library tab: the import cards, the status card with the bar of the official books, then the
// book list (grade, course, title in Turkish order) or one book's summary. Every text that comes
// from a PDF or a bundle is set as text; a link opens only an http(s) address, in a new window
// without access back to the page.

var tr = new Intl.Collator("tr", { numeric: true }).compare;

function kucukSatir(b) {
  return (b.grade ? b.grade + ". sınıf · " : "") + (b.course || "Ders belirtilmedi") + " · " + b.pageCount +
    " sayfa · " + b.indexedPages + " metin sayfası";
}

function guvenliAdres(u) { return typeof u === "string" && /^https?:\/\//i.test(u) ? u : null; }

function dugme(metin, is, sinif) {
  return h("button", { type: "button", "class": sinif || "ok-dugme ok-ikincil", on: { click: is } }, metin);
}

function kitapDugmeleri(b, ekran, ozetli) {
  var liste = [];
  if (ozetli) liste.push(dugme("Özet", function () { ekran.goster("kitaplar", { kitap: b.id }); }));
  var adres = guvenliAdres(b.url);
  if (adres) liste.push(dugme("PDF’yi aç", function () { window.open(adres, "_blank", "noopener,noreferrer"); }));
  liste.push(dugme("Sil", function () {
    if (!window.confirm("Bu kitabı ve indeksini silmek istiyor musunuz?")) return;
    delBook(b.id).then(function () { return ekran.goster("kitaplar"); })
      .then(ekran.durumuYenile, function (e) { ekran.durum(e.message, true); });
  }, "ok-dugme ok-sil"));
  return h("div", { "class": "ok-dugmeler" }, liste);
}

function etiket(metin, sinif) { return h("span", { "class": "ok-etiket" + (sinif ? " " + sinif : ""), text: metin }); }

function kitapSatiri(b, ekran) {
  return h("li", { "class": "ok-kitap" }, [
    h("strong", { text: b.title }),
    h("div", { "class": "ok-kucuk", text: kucukSatir(b) }),
    h("div", {}, [
      etiket(b.preload ? "Hazır yüklü" : "Ek yükleme"),
      etiket(b.status === "indexed" ? "Metin indekslendi" : "Metin çıkarılamadı / tarama olabilir", b.status === "indexed" ? "" : "ok-uyari")
    ]),
    kitapDugmeleri(b, ekran, true)
  ]);
}

function ozetKarti(b) {
  var items = b.summary && Array.isArray(b.summary.items) ? b.summary.items : [];
  var kart = h("div", { "class": "ok-kart" }, [h("h3", { text: "Özet" })]);
  if (!items.length) {
    kart.appendChild(h("p", { text: b.preload ? "Bu kılavuz için çıkarılmış etkinlik özeti yok." :
      "Elle yüklenen kitaplarda özet çıkarılmadı. Arama sekmesinden sayfa metinlerinde arama yapabilirsiniz." }));
    return kart;
  }
  kart.appendChild(h("p", { text: "Bu özet kitabın kendi metninden alınmıştır (etkinlik adı, tema/ünite, öğrenme çıktısı ve sayfa). Üretilmiş veya yorumlanmış içerik değildir. " + items.length + " etkinlik." }));
  kart.appendChild(h("ol", { "class": "ok-ozet" }, items.map(function (x) {
    return h("li", {}, [
      h("strong", { text: (x.n != null ? x.n + ". " : "") + x.name }),
      x.page ? etiket("Sayfa " + x.page) : null,
      x.theme ? etiket(x.theme) : null
    ].concat((x.outcomes || []).map(function (o) { return h("p", { "class": "ok-kucuk", text: o }); })));
  })));
  return kart;
}

function ayrinti(panel, b, ekran) {
  panel.appendChild(dugme("← Kitaplar", function () { ekran.goster("kitaplar"); }));
  panel.appendChild(h("div", { "class": "ok-kart" }, [
    h("h3", { text: b.title }),
    h("div", { "class": "ok-kucuk", text: kucukSatir(b) }),
    etiket(b.preload ? "Hazır yüklü · ODSGM" : "Ek yükleme"),
    kitapDugmeleri(b, ekran, false)
  ]));
  panel.appendChild(ozetKarti(b));
}

// The import cards are drawn at once, so importing stays possible whatever the reading of the
// store gives; the status card and the list follow when the books are read.
export function kitaplarSekmesi(panel, ekran, secenek) {
  var yenile = function () { return ekran.goster("kitaplar"); };
  var liste = h("div", { "class": "ok-liste" });
  if (!secenek.kitap) {
    panel.appendChild(paketKarti(ekran, yenile));
    panel.appendChild(pdfKarti(ekran, yenile));
    panel.appendChild(liste);
  }
  return Promise.all([all("books"), getMeta("seed").catch(function () { return null; })]).then(function (r) {
    var books = r[0], paketYok = !(r[1] && r[1].version);
    if (secenek.kitap) {
      var istenen = books.filter(function (b) { return b.id === secenek.kitap; })[0];
      if (istenen) { ayrinti(panel, istenen, ekran); return; }
      return ekran.goster("kitaplar");
    }
    var cubuk = h("progress", { "class": "ok-cubuk", max: "100", value: String(Math.round(ilerlemeYuzde(books))), "aria-label": "ODSGM kılavuzları" });
    liste.appendChild(h("div", { "class": "ok-kart" }, [h("h3", { text: "Kütüphane durumu" }),
      h("p", { text: statusLine(books, paketYok) }), cubuk]));
    if (!books.length) {
      liste.appendChild(h("div", { "class": "ok-kart", text: "Henüz kitap yok. Kılavuz paketini ya da ODSGM PDF’lerini yukarıdan ekleyebilirsiniz." }));
      return;
    }
    books.sort(function (a, b) { return tr(a.grade || "", b.grade || "") || tr(a.course || "", b.course || "") || tr(a.title, b.title); });
    liste.appendChild(h("div", { "class": "ok-kart" }, [h("h3", { text: "Kitaplar" }),
      h("ul", { "class": "ok-kitaplar" }, books.map(function (b) { return kitapSatiri(b, ekran); }))]));
  }).catch(function (e) { ekran.durum(e.message, true); });
}
