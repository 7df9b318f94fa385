// The similar-document screen over a sample file (BG): the sample's text taken on this device,
// its personal data marked for the user to review, and a draft of the same kind of document made
// here from the reviewed text, with the profile's school and people, edited, previewed, printed
// and downloaded as Word. Nothing is sent anywhere: the screen makes no request.

import { ZV, DEPO } from "../kabuk/nesneler.js";
import { h, durum, msg as kabukMesaji } from "../kabuk/kabuk.js";
import { KV } from "../sablonlar/maskeleme.js";
import { metinCikar, docxText } from "./benzer-oku.js";
import { taslakYap, TUR } from "./benzer-taslak.js";
import { temizleTaslak } from "./benzer-temizle.js";
import { taslakBloklari, yer } from "./benzer-blok.js";
import { isaretDurumu, yenidenIsaretle, isaretleriCiz, bilgiMetni, taslakMetni } from "./benzer-isaret.js";
import { taslakDuzenleyici } from "./benzer-duzen.js";
import { indir } from "./indir.js";

var UYARI = "İşaretleme kurallarla yapılır: \"Adı Soyadı\", \"Sayın\" gibi ifadelerden sonra gelen adlar, katılımcı listelerindeki " +
  "ve tablolardaki adlar, okul numaraları, T.C. kimlik numaraları, telefonlar ve e-posta adresleri kendiliğinden sarıyla " +
  "işaretlenir. Bu tahmine dayanır, bazı adları kaçırabilir: metnin tamamını okuyun. Gizli kalan her işaret taslağa \"……\" " +
  "olarak geçer; taslak bu bilgisayarda hazırlanır ve hiçbir yere gönderilmez.";
var CUBUK = "Taslak bu bilgisayarda, yalnızca ekranda gördüğünüz metinden hazırlanır; internet gerekmez, hiçbir şey gönderilmez. " +
  "Okul, ad, branş ve müdür bilgileri profilinizden eklenir. Sonuç bir taslaktır, kontrol ediniz.";
var HAZIR = "Taslak bu bilgisayarda hazırlandı, kontrol ediniz.";

function metin(s) { return s === null || s === undefined ? "" : String(s); }

// A stored draft made regular; anything else counts as none.
function taslakOku(anahtar) {
  var d = DEPO.oku(anahtar, null);
  if (!d || typeof d !== "object" || Array.isArray(d)) return null;
  if (!TUR.hasOwnProperty(d.tur)) d.tur = "diger";
  d.baslik = metin(d.baslik);
  d.bolumler = Array.isArray(d.bolumler) ? d.bolumler.filter(function (b) { return b && typeof b === "object"; }).map(function (b) {
    return { baslik: metin(b.baslik), maddeler: Array.isArray(b.maddeler) ? b.maddeler.map(metin) : [] };
  }) : [];
  return d;
}

export function wordAdi(baslik) {
  var ad = metin(baslik).replace(/[^A-Za-z0-9_ÇĞİÖŞÜçğıöşüÂÎÛâîû .\-]+/g, " ").trim().replace(/\s+/g, "_").slice(0, 80);
  return (ad || "taslak") + ".docx";
}

function ui(w, c) {
  c = Object.assign({ msg: kabukMesaji, P: durum.P, sinav: null, key: "zv_belge", docx: false, dosya: null,
    baslik: "PDF'den benzerini oluştur" }, c || {});
  var isaret = isaretDurumu();
  var duzenleniyor = false;
  w.textContent = "";
  w.appendChild(h("h2", { "class": "noprint", text: c.baslik }));
  var mesajKutusu = h("div", { id: "bgMsg", "class": "msg noprint", role: "status", "aria-live": "polite", hidden: true });
  w.appendChild(mesajKutusu);
  function mesaj(x, hata) {
    mesajKutusu.hidden = !x;
    mesajKutusu.textContent = x;
    mesajKutusu.className = "msg noprint" + (hata ? " err" : "");
  }

  var secici = h("input", { id: "bgFile", type: "file",
    accept: ".pdf,application/pdf,.png,image/png,.jpg,.jpeg,image/jpeg" + (c.docx ? ",.docx,application/vnd.openxmlformats-officedocument.wordprocessingml.document" : "") });
  var bilgi = h("p", { id: "bgInfo", "aria-live": "polite" });
  var isaretKutusu = h("div", { id: "bgMark", "class": "bgmark", "aria-label": "İşaretlenmiş metin" });
  var editor = h("textarea", { id: "bgText", rows: "14", hidden: true, "aria-label": "Metni elle düzenleyin" });
  var duzenle = h("button", { id: "bgDuzenle", type: "button", "class": "sec" }, "Metni elle düzenle");
  var secGizle = h("button", { id: "bgSecGizle", type: "button", "class": "sec" }, "Seçimi gizle");
  function isaretYenile() {
    bilgi.textContent = isaret.ham ? bilgiMetni(isaret) : "";
    isaretleriCiz(isaretKutusu, isaret, function () { bilgi.textContent = bilgiMetni(isaret); });
  }
  // The button keeps the focus where it is, so the selection in the text survives the press.
  secGizle.addEventListener("mousedown", function (e) { e.preventDefault(); });
  // A selection made with the keyboard in the text editor counts too: editing ends, then the
  // selected words are hidden in the whole text.
  secGizle.addEventListener("click", function () {
    var secim = duzenleniyor ? editor.value.slice(editor.selectionStart, editor.selectionEnd).trim()
      : metin(window.getSelection && window.getSelection()).trim();
    if (secim.length < 2) { mesaj("Önce gizlenecek kelimeyi metinde seçin.", true); return; }
    if (duzenleniyor) { duzenlemeyiBitir(); duzenle.focus(); }
    isaret.ekstra.push(secim);
    yenidenIsaretle(isaret);
    isaretYenile();
    mesaj("\"" + secim + "\" metnin tamamında gizlendi.");
  });
  function duzenlemeyiBitir() {
    isaret.ham = editor.value;
    isaret.ekstra = [];
    yenidenIsaretle(isaret);
    editor.hidden = true;
    isaretKutusu.hidden = false;
    duzenleniyor = false;
    duzenle.textContent = "Metni elle düzenle";
    isaretYenile();
  }
  duzenle.addEventListener("click", function () {
    if (duzenleniyor) { duzenlemeyiBitir(); duzenle.focus(); return; }
    editor.value = KV.birlestir(isaret.sonuc, isaret.acik);
    editor.hidden = false;
    isaretKutusu.hidden = true;
    duzenleniyor = true;
    duzenle.textContent = "Düzenlemeyi bitir";
    editor.focus();
  });
  secici.addEventListener("change", function () {
    var f = secici.files && secici.files[0];
    secici.value = "";
    if (f) oku(f);
  });
  w.appendChild(h("div", { "class": "bgform noprint" }, [
    h("label", {}, [c.docx ? "1) Belge seçin (PDF, Word, JPG ya da PNG). Metin bu cihazda çıkarılır."
      : "1) Belge seçin (PDF, JPG ya da PNG). Metin bu cihazda çıkarılır.", secici]),
    h("b", { text: "2) Taslağa girecek metni kontrol edin" }),
    h("div", { "class": "aiwarn", text: UYARI }),
    bilgi, isaretKutusu, editor,
    h("div", { "class": "ek20dugmeler" }, [secGizle, duzenle])
  ]));

  var gonder = h("button", { id: "bgGonder", type: "button" }, "Benzerini oluştur");
  w.appendChild(h("div", { "class": "bgbar noprint" }, [gonder, h("p", { text: CUBUK })]));
  var taslakAlani = h("div", { "class": "bgtaslak" });
  w.appendChild(taslakAlani);

  function taslakCiz() {
    taslakAlani.textContent = "";
    var d = taslakOku(c.key);
    if (!d) return;
    var onizleme = h("div", { id: "doc", "class": "doc" });
    function bloklar() { return taslakBloklari(d, c.P); }
    var form = taslakDuzenleyici(d, function () {
      if (!DEPO.yaz(c.key, d)) mesaj("⚠ Taslak kaydedilemedi: tarayıcının depolama alanı dolu ya da kapalı.", true);
      ZV.onizlemeYaz(onizleme, bloklar());
    });
    taslakAlani.appendChild(form);
    taslakAlani.appendChild(h("div", { "class": "ozdugmeler noprint" }, [
      h("button", { id: "bgDocx", type: "button", on: { click: function () {
        var ad = wordAdi(yer(d.tur === "resmi_yazi" ? d.konu || d.baslik : d.baslik, ZV.profilDuzelt(c.P)));
        var bayt;
        try { bayt = ZV.toDocx(bloklar()); } catch (e) {
          if (window.console) window.console.error(e);
          mesaj("Word dosyası hazırlanamadı.", true);
          return;
        }
        indir(bayt, ad);
        mesaj("Word dosyası indirildi: " + ad);
      } } }, "Word (.docx) indir"),
      h("button", { type: "button", "class": "sec", on: { click: function () {
        var K = ZV.kabuk || {};
        if (typeof K.yazdir === "function") K.yazdir(function () { return wordAdi(d.baslik).slice(0, -5); });
        else window.print();
      } } }, "Yazdır / PDF")
    ]));
    taslakAlani.appendChild(onizleme);
    ZV.onizlemeYaz(onizleme, bloklar());
  }

  // Only the file chosen last fills the review; the draft waits until its text is there.
  var okumaNo = 0;
  function oku(f) {
    var no = ++okumaNo;
    gonder.disabled = true;
    return metinCikar(f, function (x) { if (no === okumaNo) mesaj(x); }).then(function (r) {
      if (no !== okumaNo) return;
      gonder.disabled = false;
      isaret.ham = r.metin;
      isaret.ekstra = [];
      yenidenIsaretle(isaret);
      if (duzenleniyor) { editor.hidden = true; isaretKutusu.hidden = false; duzenleniyor = false; duzenle.textContent = "Metni elle düzenle"; }
      isaretYenile();
      mesaj("Metin çıkarıldı; " + isaret.sonuc.spans.length + " kişisel bilgi işaretlendi. Sarı işaretleri kontrol edip " +
        "\"Benzerini oluştur\"a basın.");
    }, function (e) {
      if (no !== okumaNo) return;
      gonder.disabled = false;
      if (!(e && e.okuma) && window.console) window.console.error(e);
      mesaj("Belge okunamadı: " + (e && e.okuma ? e.message : metin(e && e.message) || "beklenmeyen hata."), true);
    });
  }

  gonder.addEventListener("click", function () {
    if (duzenleniyor) duzenlemeyiBitir();
    var gonderilen = taslakMetni(isaret.sonuc, isaret.acik);
    if (gonderilen.replace(/\s/g, "").length < 40) { mesaj("Önce belge seçin; yeterli metin yok.", true); return; }
    var d;
    try {
      d = temizleTaslak(taslakYap(gonderilen), gonderilen);
    } catch (e) {
      if (window.console) window.console.error(e);
      mesaj("Taslak hazırlanamadı: metnin biçimi okunamadı.", true);
      return;
    }
    if (!DEPO.yaz(c.key, d)) { mesaj("⚠ Taslak kaydedilemedi: tarayıcının depolama alanı dolu ya da kapalı.", true); return; }
    taslakCiz();
    mesaj((TUR[d.tur] || "Belge") + " olarak tanındı; yeni taslak hazır. " + HAZIR);
    var ilk = document.querySelector("#bgEdit input");
    if (ilk) ilk.focus();
  });

  isaretYenile();
  taslakCiz();
  if (c.dosya && !taslakOku(c.key)) oku(c.dosya);
}

export const BG = {
  ui: ui,
  docxText: docxText,
  temizle: function (text) { return KV.temizle(text); },
  TUR: TUR
  // No request address: the draft is made on this device.
};
window.BG = BG;
