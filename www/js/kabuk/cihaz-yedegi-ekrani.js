import { ZV } from "./nesneler.js";
import { h, msg } from "./kabuk.js";
import { ekranTablosu, baslangic } from "./index.js";
import { EK20YD } from "./cihaz-yedegi.js";
import { qrYazici, qrOkuyucu, qrSvg } from "./cihaz-yedegi-qr.js";
import { tara, dur, yeniTarama, kareIsle } from "./cihaz-yedegi-kamera.js";

// The device backup's screen behind the header button "⇄ Yedek": the backup as a file (the share
// sheet where the platform shares files, else a download) or as QR codes, and back in from a file
// or from the camera, previewed before it is merged or replaces the data; the last import undone.
// The QR writer (qr.js) and reader (jsqr.js) are loaded on first use. The camera runs only while
// the screen shows it: it stops when the set is complete, on "Durdur" and when the screen is left.

var BASLIK = "Yedeği dışa aktar / içe al";
var NOT = "Verileriniz cihazdan cihaza dosya veya QR ile taşınır; hiçbir sunucuya gönderilmez. " +
  "İçe almadan önce otomatik yedek alınır, geri alınabilir.";
// More codes than this are no longer sensible to scan one by one: the file is offered instead.
var EN_COK_KOD = 30;
var EN_BUYUK_DOSYA = 50 * 1024 * 1024;
var YENILE_MS = 600;

function iki(n) { return (n < 10 ? "0" : "") + n; }
function yerelGun(d) { return d.getFullYear() + "-" + iki(d.getMonth() + 1) + "-" + iki(d.getDate()); }
function yerelZaman(tarih) {
  var d = new Date(tarih);
  if (typeof tarih !== "string" || isNaN(d.getTime())) return String(tarih === undefined ? "" : tarih).slice(0, 16).replace("T", " ");
  return yerelGun(d) + " " + iki(d.getHours()) + ":" + iki(d.getMinutes());
}

function yenile() { setTimeout(function () { window.location.reload(); }, YENILE_MS); }

// The screen's parts, while it is drawn.
var ekran = null;

function durum(metin, hataMi) {
  if (!ekran) return;
  ekran.durum.textContent = metin;
  ekran.durum.className = "ek20-durum" + (hataMi ? " err" : "");
  ekran.durum.hidden = !metin;
}

// ---- export ------------------------------------------------------------------------------------

function indir(dosya) {
  var a = h("a", { href: URL.createObjectURL(dosya), download: dosya.name });
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
}

function dosyayaAktar() {
  var metin = JSON.stringify(EK20YD.topla(false));
  var dosya = new File([metin], "tebesirim-yedek-" + yerelGun(new Date()) + ".json", { type: "application/json" });
  var n = navigator;
  var paylasir = false;
  try { paylasir = typeof n.share === "function" && typeof n.canShare === "function" && n.canShare({ files: [dosya] }); } catch (e) { paylasir = false; }
  if (!paylasir) { indir(dosya); return; }
  n.share({ files: [dosya], title: "Pergelim yedeği" }).catch(function () { indir(dosya); });
}

// The codes of the QR variant, "i / n" under each, then the note; none when they would be too many.
// A code takes the writer a good part of a frame's time, so with `adimla` each is drawn in a task of
// its own (the page stays responsive while a long set appears); the promise resolves when all are.
function kodlariCiz(alan, parcalar, adimla) {
  var n = parcalar.length;
  alan.textContent = "";
  if (n > EN_COK_KOD) {
    alan.appendChild(h("p", { "class": "msg err", text: "Bu yedek için " + n + " QR kod gerekir; bu kadarını tek tek okutmak zahmetli " +
      "(en çok " + EN_COK_KOD + "). Yedeği dosya olarak taşıyın:" }));
    alan.appendChild(h("button", { type: "button", on: { click: dosyayaAktar } }, "⬇ Dosyaya aktar / paylaş"));
    return Promise.resolve();
  }
  var kutu = h("div", { "class": "ek20-kodlar" });
  alan.appendChild(kutu);
  function ciz(i) {
    var etiket = (i + 1) + " / " + n;
    kutu.appendChild(h("figure", { "class": "ek20-kod" }, [qrSvg(parcalar[i], etiket), h("figcaption", { text: etiket })]));
  }
  function son() {
    alan.appendChild(h("p", { "class": "ek20-not",
      text: n + " QR kod. Diğer cihazda \"QR tara\" ile sırayla okutun (önbellek verileri QR'a konmaz)." }));
  }
  if (!adimla) {
    for (var i = 0; i < n; i++) ciz(i);
    son();
    return Promise.resolve();
  }
  return new Promise(function (tamam) {
    (function sonraki(i) {
      if (!kutu.isConnected) { tamam(); return; }
      if (i === n) { son(); tamam(); return; }
      ciz(i);
      setTimeout(function () { sonraki(i + 1); }, 0);
    })(0);
  });
}

function kodlariGoster() {
  var alan = ekran && ekran.kodlar;
  if (!alan) return Promise.resolve();
  return qrYazici().then(function () {
    if (alan.isConnected) return kodlariCiz(alan, EK20YD.parcala(EK20YD.topla(true)), true);
  }, function (e) { msg(e.message, true); });
}

// ---- import ------------------------------------------------------------------------------------

function ice(mod, mesaj) {
  var y = ekran && ekran.yedek;
  if (!y) return;
  try { EK20YD.uygula(y, mod); } catch (e) { msg(e.message, true); return; }
  ekran.yedek = null;
  [].forEach.call(ekran.onizleme.querySelectorAll("button"), function (b) { b.disabled = true; });
  msg(mesaj);
  yenile();
}

// The backup's summary and the two import buttons; a refused backup is said as an error.
function onizle(yedek) {
  if (!ekran) return false;
  var alan = ekran.onizleme;
  alan.textContent = "";
  ekran.yedek = null;
  var d = EK20YD.dogrula(yedek);
  if (!d.tamam) {
    alan.appendChild(h("p", { "class": "msg err", role: "alert", text: d.hata }));
    msg(d.hata, true);
    return false;
  }
  ekran.yedek = yedek;
  var anahtarlar = Object.keys(yedek.veri);
  var ilk = anahtarlar.slice(0, 8).join(", ") + (anahtarlar.length > 8 ? "…" : "");
  alan.appendChild(h("p", { id: "ek20Ozet",
    text: "Yedek: " + yerelZaman(yedek.tarih) + " · şema " + yedek.sema + " · " + anahtarlar.length + " kayıt grubu (" + ilk + ")" }));
  var birlestir = h("button", { id: "ek20Birlestir", type: "button", on: { click: function () {
    ice("birlestir", "Birleştirildi. Yenileniyor…");
  } } }, "Birleştir (mevcutlar korunur)");
  var degistir = h("button", { id: "ek20Degistir", type: "button", "class": "ek20-tehlike", on: { click: function () {
    if (!window.confirm("Bu cihazdaki veriler yedekle değiştirilsin mi? (Önce otomatik yedek alınır.)")) return;
    ice("degistir", "Değiştirildi. Yenileniyor…");
  } } }, "Tümünü değiştir");
  alan.appendChild(h("div", { "class": "bar" }, [birlestir, degistir]));
  birlestir.focus();
  return true;
}

function dosyadanAl(girdi) {
  var dosya = girdi.files && girdi.files[0];
  girdi.value = "";
  if (!dosya) return Promise.resolve();
  if (dosya.size > EN_BUYUK_DOSYA) {
    msg("Okunamadı: dosya bir yedek için fazla büyük.", true);
    return Promise.resolve();
  }
  return dosya.text().then(function (metin) {
    var o;
    try { o = JSON.parse(metin.charAt(0) === "\ufeff" ? metin.slice(1) : metin); } catch (e) {
      throw new Error("dosya JSON biçiminde değil ya da eksik.");
    }
    onizle(o);
  }).catch(function (e) {
    msg("Okunamadı: " + (e && e.message && /[çğıöşüÇĞİÖŞÜ ]/.test(e.message) ? e.message : "dosya okunamadı."), true);
  });
}

function geriAl() {
  var oldu;
  try { oldu = EK20YD.geriAl(); } catch (e) {
    msg("Geri alma tamamlanamadı (depolama dolu olabilir). Otomatik yedek duruyor; yer açıp yeniden deneyin.", true);
    return;
  }
  if (!oldu) { msg("Geri alınacak içe alma yok."); return; }
  msg("İçe alma geri alındı. Sayfa yenileniyor…");
  yenile();
}

// ---- camera ------------------------------------------------------------------------------------

// ---- the screen --------------------------------------------------------------------------------

function ui(w) {
  dur();
  var dosyaGirdisi = h("input", { id: "ek20Dosya", type: "file", accept: ".json,application/json" });
  dosyaGirdisi.addEventListener("change", function () { dosyadanAl(dosyaGirdisi); });
  var durdur = h("button", { id: "ek20Durdur", type: "button", hidden: true, on: { click: function () {
    dur();
    durum("Tarama durduruldu.");
  } } }, "Durdur");
  ekran = {
    durum: h("p", { id: "ek20Durum", "class": "ek20-durum", role: "status", "aria-live": "polite", hidden: true }),
    kodlar: h("div", { id: "ek20Kodlar" }),
    kamera: h("div", { id: "ek20Kamera", "class": "ek20-kamera" }),
    onizleme: h("div", { id: "ek20Onizleme", "aria-live": "polite" }),
    durdur: durdur,
    yedek: null
  };
  w.appendChild(h("div", { "class": "ek20" }, [
    h("h2", { text: BASLIK }),
    h("p", { text: NOT }),
    h("div", { "class": "bar" }, [
      h("button", { id: "ek20Aktar", type: "button", on: { click: dosyayaAktar } }, "⬇ Dosyaya aktar / paylaş"),
      h("button", { id: "ek20QrGoster", type: "button", on: { click: kodlariGoster } }, "▦ QR kod(lar) göster"),
      h("label", { "class": "ek20-dosya" }, ["📂 Dosyadan içe al ", dosyaGirdisi]),
      h("button", { id: "ek20Tara", type: "button", on: { click: function () {
        tara({ kamera: ekran.kamera, durdur: durdur, durum: durum, tamam: onizle });
      } } }, "📷 QR tara"),
      durdur,
      h("button", { id: "ek20GeriAl", type: "button", on: { click: geriAl } }, "↶ Son içe almayı geri al")
    ]),
    ekran.durum,
    ekran.kamera,
    ekran.onizleme,
    ekran.kodlar
  ]));
}

// The header button: the screen in the work area, in place of whatever was there.
function ac() {
  var w = ekranTablosu.ac({ cur: null, mesaj: true });
  var sahip = ekranTablosu.ekranSahibi("yedek");
  if (sahip) ZV.guvenli(function () { sahip.ciz(w); }, "yedek ekranı");
  // The keyboard goes on from the screen's heading, not from the header button.
  var baslik = w.querySelector("h2");
  if (baslik) { baslik.tabIndex = -1; baslik.focus(); }
}

ekranTablosu.sahiplen({ ekran: "yedek" }, "cihaz yedeği", ui);

baslangic.ekle({ ad: "cihazYedegi", sonra: ["dugmeler"], is: function () {
  var dugme = h("button", { id: "bYedek", type: "button", title: BASLIK, on: { click: ac } }, "⇄ Yedek");
  document.querySelector("header").appendChild(dugme);
} });

// The screen's pieces for add-ons and measurements: drawing a set of codes and reading one frame.
Object.assign(EK20YD, { ui: ui, onizle: onizle, kodlariGoster: kodlariGoster, kodlariCiz: kodlariCiz, tara: tara, durdur: dur,
  yeniTarama: yeniTarama, kareIsle: kareIsle, qrYazici: qrYazici, qrOkuyucu: qrOkuyucu, EN_COK_KOD: EN_COK_KOD });
