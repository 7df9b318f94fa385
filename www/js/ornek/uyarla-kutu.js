// The box "📎 Kendi örneğimden uyarla" above the form of an ordinary template: the school's own
// example read on this device, its fields and items in editors, the profile put in, a preview and
// a Word file in the application's layout. The adaptation is stored per template.

import { ZV, DEPO } from "../kabuk/nesneler.js";
import { h, durum } from "../kabuk/kabuk.js";
import { kancalar } from "../kabuk/index.js";
import { dosyaOku, docxOku, zipDosya } from "./uyarla-oku.js";
import { pdfSatir } from "./pdf-oku.js";
import { yapi, bosMu } from "./uyarla-yapi.js";
import { kisisel } from "./uyarla-kisisel.js";
import { listeDuz } from "./satir-duzenleyici.js";
import { indir } from "./indir.js";

var BASLIK = "📎 Kendi örneğimden uyarla (PDF / Word / Excel)";
var BOS_AD = "……………………";
var BAYRAKLAR = ["sinav", "yplan", "belge", "ozel", "evgo", "yazi", "mevzuat"];
var KAYIT_HATASI = "⚠ Kaydedilemedi: tarayıcının depolama alanı dolu ya da kapalı. Değişiklik bu sayfa kapanınca kaybolur.";

function metin(s) { return s === null || s === undefined ? "" : String(s); }
function profil() { return ZV.profilDuzelt(durum.P); }

// A stored adaptation made regular: a corrupt or foreign value counts as none.
function duzelt(a) {
  if (!a || typeof a !== "object" || Array.isArray(a)) return null;
  function liste(x) { return Array.isArray(x) ? x.filter(function (o) { return o && typeof o === "object"; }) : []; }
  var t = a.tablo && typeof a.tablo === "object" ? a.tablo : {};
  return {
    baslik: metin(a.baslik),
    alanlar: liste(a.alanlar).map(function (f) { return { l: metin(f.l), v: metin(f.v) }; }),
    maddeler: liste(a.maddeler).map(function (m) { return { x: metin(m.x), karar: metin(m.karar) }; }),
    tablo: { head: (Array.isArray(t.head) ? t.head : []).map(metin), rows: liste(t.rows).map(function (r) { return { h: metin(r.h) }; }) },
    imza: liste(a.imza).map(function (s) { return { x: metin(s.x) }; }),
    kaynak: metin(a.kaynak),
    maddeBas: a.maddeBas === undefined ? undefined : metin(a.maddeBas)
  };
}

export function uyBloklar(a, p) {
  p = p || profil();
  var b = ZV.resmiUst(p).concat([{ t: "h1", x: ZV.U(a.baslik) || "……" }]);
  if (a.alanlar.length) {
    b.push({ t: "kv", rows: a.alanlar.map(function (f) { return [f.l || "……", f.v || BOS_AD]; }) });
  }
  if (a.maddeler.length) {
    b.push({ t: "h2", x: a.maddeBas || "GÜNDEM MADDELERİ" });
    b.push({ t: "ol", items: a.maddeler.map(function (m) { return m.x || "……"; }) });
    if (a.maddeler.some(function (m) { return metin(m.karar).trim(); })) {
      b.push({ t: "h2", x: "GÖRÜŞMELER VE KARARLAR" });
      a.maddeler.forEach(function (m, i) { if (metin(m.karar).trim()) b.push({ t: "p", x: (i + 1) + ". " + m.karar }); });
    }
  }
  var n = a.tablo.head.length;
  if (n) {
    var rows = a.tablo.rows.map(function (r) {
      var c = metin(r.h).split("|").map(function (x) { return x.trim(); }).slice(0, n);
      while (c.length < n) c.push("");
      return c;
    });
    if (!rows.length) rows.push(a.tablo.head.map(function () { return ""; }));
    b.push({ t: "table", head: a.tablo.head.slice(), rows: rows });
  }
  var imzalar = a.imza.map(function (s) { return s.x; }).filter(function (x) { return metin(x).trim(); });
  b.push({ t: "sign", names: imzalar.length ? imzalar : [p.ad || BOS_AD] });
  return b;
}

export function dosyaAdi(baslik) {
  return metin(baslik).replace(/[^A-Za-z0-9_ÇĞİÖŞÜçğıöşüÂÎÛâîû.\-]/g, "_").slice(0, 70) + ".docx";
}

function degisenler(kinds) { return kinds.join(", "); }

// The box of one template: `key` is "zv_" + the template id, `title` the template's title.
export function uyKutu(key, title) {
  var anahtar = "zv_ek20_uy_" + key;
  var kutu = h("section", { "class": "ek20 noprint", "aria-label": "Kendi örneğimden uyarla" });
  var durumMetni = "", hataMi = false, kaldirOnay = false;
  var secici = h("input", { type: "file", hidden: true, accept: ".pdf,.docx,.doc,.xlsx,.xls,.ods,.csv,.txt" });
  secici.addEventListener("change", function () {
    var f = secici.files && secici.files[0];
    secici.value = "";
    if (f) yukle(f);
  });
  function oku() { return duzelt(DEPO.oku(anahtar, null)); }
  function bildir(x, hata) {
    durumMetni = x;
    hataMi = !!hata;
    var s = kutu.querySelector(".ek20durum");
    if (s) { s.textContent = x; s.classList.toggle("err", hataMi); }
  }
  function sakla(a) {
    if (DEPO.yaz(anahtar, a)) return true;
    bildir(KAYIT_HATASI, true);
    return false;
  }
  var okumaNo = 0;
  function yukle(f) {
    var no = ++okumaNo;
    bildir("Okunuyor…");
    return dosyaOku(f).then(function (okunan) {
      if (no !== okumaNo) return;
      var a = yapi(okunan);
      a.kaynak = f.name;
      if (bosMu(a)) {
        bildir("Dosyada okunabilir metin bulunamadı (taranmış PDF olabilir). Excel ya da metinli PDF deneyin.", true);
        return;
      }
      var turler = kisisel(a, durum.P);
      if (!sakla(a)) return;
      ciz();
      var p = profil();
      var x = "✓ " + f.name + ": " + a.alanlar.length + " alan, " + a.maddeler.length + " madde" +
        (a.tablo.head.length ? ", " + a.tablo.head.length + " sütunlu tablo (" + a.tablo.rows.length + " satır)" : "") + " uyarlandı.";
      if (!p.ad && !p.okul) x += " ⚠ Profiliniz boş: kendi bilgilerinizin yazılması için önce Profilim'i doldurup \"Bilgilerimi uygula\"ya basın.";
      else if (turler.length) x += " Kendi bilgilerinizle değiştirildi: " + degisenler(turler) + " — kontrol ediniz.";
      bildir(x);
    }).catch(function (e) {
      if (no !== okumaNo) return;
      if (!(e && e.okuma) && window.console) window.console.error(e);
      bildir("Okunamadı: " + (e && e.okuma ? e.message : "dosya okunurken beklenmeyen bir hata oldu."), true);
    });
  }
  function ciz() {
    kutu.textContent = "";
    kaldirOnay = false;
    var a = oku();
    kutu.appendChild(h("h3", { text: BASLIK }));
    var durumSatiri = h("p", { "class": "ek20durum" + (hataMi ? " err" : ""), role: "status", "aria-live": "polite", text: durumMetni });
    if (!a) {
      kutu.appendChild(h("p", { "class": "ek20aciklama", text: "Okulunuzun bu belge için kullandığı örneği (metinli PDF, Word .docx, " +
        "Excel ya da CSV) seçin: dosya yalnızca bu bilgisayarda okunur, hiçbir yere gönderilmez. Başlığı, alanları, maddeleri, " +
        "tablosu ve imza satırları düzenlenebilir olarak çıkarılır; okul adı, kişi adları, müdür, tarih, eğitim-öğretim yılı ve " +
        "imzalar profilinizdekilerle değiştirilir. Sonucu bu uygulamanın düzeninde Word dosyası olarak indirirsiniz." }));
      kutu.appendChild(h("div", { "class": "ek20dugmeler" }, [
        h("button", { type: "button", on: { click: function () { secici.click(); } } }, "+ Örnek dosya yükle"), secici]));
      kutu.appendChild(durumSatiri);
      return;
    }
    var onizleme = h("div", { "class": "doc ek20onizleme", "aria-label": "Uyarlanmış belgenin önizlemesi" });
    function yenile() { ZV.onizlemeYaz(onizleme, uyBloklar(a)); }
    function degisti() { if (sakla(a)) bildir(durumMetni === KAYIT_HATASI ? "" : durumMetni, false); yenile(); }
    var kaldir = h("button", { type: "button", "class": "sec", on: {
      click: function () {
        if (!kaldirOnay) {
          kaldirOnay = true;
          kaldir.textContent = "Kaldırmak için yeniden basın";
          bildir("Uyarlama silinecek; emin iseniz düğmeye yeniden basın.");
          return;
        }
        DEPO.sil(anahtar);
        if (DEPO.oku(anahtar, null) !== null) { bildir("⚠ Uyarlama kaldırılamadı: tarayıcının depolama alanına yazılamıyor.", true); return; }
        bildir("Uyarlama kaldırıldı; standart şablon kullanılıyor.");
        ciz();
      },
      blur: function () { if (kaldirOnay) { kaldirOnay = false; kaldir.textContent = "Uyarlamayı kaldır (standart şablon)"; } }
    } }, "Uyarlamayı kaldır (standart şablon)");
    kutu.appendChild(h("div", { "class": "ek20dugmeler" }, [
      h("button", { type: "button", "class": "sec", on: { click: function () { secici.click(); } } }, "Başka örnek yükle"), kaldir, secici]));
    kutu.appendChild(h("p", { "class": "ek20kaynak", text: "Kaynak örnek: " + a.kaynak }));
    var baslik = h("input", { type: "text", maxlength: "160" });
    baslik.value = a.baslik;
    baslik.addEventListener("input", function () { a.baslik = baslik.value; degisti(); });
    kutu.appendChild(h("label", { "class": "ek20etiket" }, ["Başlık", baslik]));
    function editor(ad, satirlar, sutunlar, yeni, ekle) {
      var grup = h("div", { "class": "ek20grup", role: "group", "aria-label": ad }, [h("b", { text: ad })]);
      listeDuz(grup, satirlar, sutunlar, yeni, degisti, ekle);
      kutu.appendChild(grup);
    }
    editor("Alanlar (etiket / değer)", a.alanlar, [{ k: "l", l: "Etiket" }, { k: "v", l: "Değer" }],
      function () { return { l: "", v: "" }; }, "Alan");
    editor("Maddeler (gündem / karar)", a.maddeler, [{ k: "x", l: "Madde" }, { k: "karar", l: "Karar / görüşme", alan: true }],
      function () { return { x: "", karar: "" }; }, "Madde");
    var sutun = h("input", { type: "text" });
    sutun.value = a.tablo.head.join(" | ");
    sutun.addEventListener("input", function () {
      a.tablo.head = sutun.value.split("|").map(function (x) { return x.trim(); }).filter(Boolean);
      degisti();
    });
    kutu.appendChild(h("label", { "class": "ek20etiket" }, ["Tablo sütunları (| ile)", sutun]));
    editor("Tablo satırları (hücreleri | ile ayırın)", a.tablo.rows, [{ k: "h", l: "Satır" }], function () { return { h: "" }; }, "Satır");
    editor("İmza / onay", a.imza, [{ k: "x", l: "Ad Soyad / Unvan" }], function () { return { x: "" }; }, "İmza");
    kutu.appendChild(h("div", { "class": "ek20dugmeler" }, [
      h("button", { type: "button", on: { click: function () {
        var ad = dosyaAdi(a.baslik.trim() || title);
        var bayt;
        try { bayt = ZV.toDocx(uyBloklar(a)); } catch (e) {
          if (window.console) window.console.error(e);
          bildir("Word dosyası hazırlanamadı.", true);
          return;
        }
        indir(bayt, ad);
        bildir("Word dosyası indirildi: " + ad);
      } } }, "Uyarlanmış belgeyi Word (.docx) indir"),
      h("button", { type: "button", "class": "sec", on: { click: function () {
        var p = profil();
        if (!p.ad && !p.okul) { bildir("⚠ Profiliniz boş: önce Profilim'i doldurun.", true); return; }
        var turler = kisisel(a, durum.P);
        if (!sakla(a)) return;
        var x = turler.length ? "✓ Kendi bilgilerinizle değiştirildi: " + degisenler(turler) : "✓ Bilgileriniz zaten güncel.";
        ciz();
        bildir(x);
      } } }, "👤 Bilgilerimi uygula")
    ]));
    kutu.appendChild(durumSatiri);
    kutu.appendChild(onizleme);
    yenile();
  }
  ciz();
  return kutu;
}

kancalar.ekle("formAcildi", function (t, F, ortam) {
  var form = ortam && ortam.form;
  if (!t || !form || form.id !== "dform" || !form.parentNode) return;
  if (BAYRAKLAR.some(function (b) { return t[b]; })) return;
  // The box stands as if the shell had drawn it with the form: after the message area, before
  // what other modules' handlers of this point put above the form (they run in their own order).
  var kutu = uyKutu("zv_" + t.id, t.baslik), once = form.previousElementSibling;
  while (once && once.id !== "msg") once = once.previousElementSibling;
  if (once) once.after(kutu); else form.before(kutu);
});

export const EK20 = {
  uyKutu: uyKutu, dosyaOku: dosyaOku, docxOku: docxOku, zipDosya: zipDosya,
  pdfSatir: function (bayt) { return pdfSatir(bayt, 10); },
  yapi: yapi, kisisel: kisisel, uyBloklar: uyBloklar, listeDuz: listeDuz
};
window.EK20 = EK20;
