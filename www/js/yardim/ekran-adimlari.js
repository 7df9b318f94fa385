// Which screen the work area shows, and the steps its help box lists: the fixed list of a screen
// that has one (at least three steps), otherwise steps composed from the screen's own title,
// field labels and buttons.
import { sabitAdimlar } from "./adim-tablosu.js";

var TELEFON_GENISLIGI = 800;

function topla(s) { return String(s === undefined || s === null ? "" : s).replace(/\s+/g, " ").trim(); }
function kucuk(s) { return s.toLocaleLowerCase("tr-TR"); }

// Elements of the work area that belong to the screen: not in a help box, the preview, a dialog
// or a searchable picker.
function ekrandaMi(el, haric) { return !el.closest(haric); }

export function ilkBaslik(w) {
  var b = [].filter.call(w.querySelectorAll("h1, h2, h3"), function (x) { return ekrandaMi(x, ".nasil-kutu"); })[0];
  return b ? topla(b.textContent) : "";
}

// The screen's id: the privacy, profile, home and account screens by their heading, any other
// by the open entry's id, else by its heading.
export function ekranKimligi(w, kayit) {
  var b = ilkBaslik(w), k = kucuk(b);
  if (k.indexOf("gizlilik") >= 0) return "gizlilik";
  if (b === "Profilim") return "profil";
  if (b === "Hoş geldiniz") return "home";
  if (k.indexOf("hesap") >= 0 || k.indexOf("bulut eşitleme") >= 0 || k.indexOf("giriş yap") >= 0) return "hesap";
  if (kayit && kayit.id) return String(kayit.id);
  return b || "home";
}

var ALAN = "input, select, textarea";
function etiketMetni(l) {
  if (!l.querySelector(ALAN)) return topla(l.textContent);
  var yuruyen = document.createTreeWalker(l, 4 /* text nodes */);
  for (var n = yuruyen.nextNode(); n; n = yuruyen.nextNode()) {
    if (n.parentNode.closest("select, textarea, option")) continue;
    if (n.data.trim()) return topla(n.data);
  }
  return "";
}

export function etiketler(w) {
  var gorulen = [];
  [].forEach.call(w.querySelectorAll("label"), function (l) {
    if (!ekrandaMi(l, ".nasil-kutu, #doc")) return;
    var t = etiketMetni(l);
    if (!t || t.length > 80) return;
    t = t.replace(/[\s:*]+$/, "");
    if (t && gorulen.indexOf(t) < 0) gorulen.push(t);
  });
  return gorulen.slice(0, 5);
}

var DUGME = "button, [role=button], a.btn, input[type=button], input[type=submit]";
var YASAK_PARCA = ["nasıl çalışır", "geri", "✕", "×"];
var YASAK_TAM = ["−", "+", "·", "✓", "✗"];
var TERCIH = ["indir", "yazdır", "kaydet", "ekle", "hesapla", "dağıt", "kopyala", "oluştur", "aç "];

export function dugmeler(w) {
  var gorulen = [];
  [].forEach.call(w.querySelectorAll(DUGME), function (b) {
    if (!ekrandaMi(b, ".nasil-kutu, #doc, dialog, [role=dialog], .wq-dp") || b.disabled) return;
    var t = topla(b.textContent) || topla(b.value) || topla(b.getAttribute("aria-label"));
    var k = kucuk(t);
    if (!t || t.length > 70 || YASAK_TAM.indexOf(k) >= 0) return;
    if (YASAK_PARCA.some(function (p) { return k.indexOf(p) >= 0; })) return;
    if (gorulen.indexOf(t) < 0) gorulen.push(t);
  });
  return gorulen;
}

function tirnak(s) { return "«" + s + "»"; }

// The dative ending a title takes after its closing guillemet, from its last word (a note in
// brackets at the end is not read aloud): the last vowel gives a or e; a word ending in ı, i, u
// or ü is, in these titles, a compound's possessive ("Formu", "Listesi") and takes n before it,
// another final vowel takes y.
var KALIN = "aıouâû", INCE = "eiöüî";
// Words of the titles that end in one of those vowels without being a possessive.
var IYELIKSIZ = ["başvuru", "ölçü", "örtü", "kuru"];
export function yonelme(baslik) {
  var sozcukler = String(baslik).replace(/\s*\([^()]*\)\s*$/, "").toLocaleLowerCase("tr-TR")
    .replace(/[^a-zçğıöşüâîû0-9]+/g, " ").trim().split(" ");
  var son = sozcukler[sozcukler.length - 1] || "";
  var unlu = "";
  for (var i = son.length - 1; i >= 0 && !unlu; i--) if ((KALIN + INCE).indexOf(son[i]) >= 0) unlu = son[i];
  var ek = INCE.indexOf(unlu) >= 0 ? "e" : "a";
  var sonHarf = son[son.length - 1] || "";
  if ("ıiuü".indexOf(sonHarf) >= 0 && IYELIKSIZ.indexOf(son) < 0) return "n" + ek;
  if ((KALIN + INCE).indexOf(sonHarf) >= 0) return "y" + ek;
  return ek;
}

export function telefonda() { return window.innerWidth <= TELEFON_GENISLIGI; }

export function olusturulanAdimlar(w, kayit) {
  var baslik = topla(kayit && kayit.baslik) || ilkBaslik(w) || "bu şablon";
  var adimlar = ["Soldan " + (telefonda() ? "(telefonda önce «☰ Şablonlar ve bölümler»e tıklayıp) " : "") + tirnak(baslik) + yonelme(baslik) + " tıkla."];
  var e = etiketler(w);
  adimlar.push(e.length === 0 ? "Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur."
    : e.length === 1 ? tirnak(e[0]) + " alanını doldur."
    : e.slice(0, 4).map(tirnak).join(", ") + " alanlarını doldur.");
  var hepsi = dugmeler(w);
  var tercih = hepsi.filter(function (t) { var k = kucuk(t); return TERCIH.some(function (p) { return k.indexOf(p) >= 0; }); });
  var secilen = (tercih.length ? tercih : hepsi).slice(0, 3);
  adimlar.push(secilen.length ? secilen.map(tirnak).join(" veya ") + " düğmesine tıkla."
    : "İşin bitince üstteki «Yedekle» veya ilgili kaydet/çıktı düğmesini kullan.");
  if (hepsi.indexOf("Word (.docx) indir") >= 0 && !adimlar.some(function (a) { return a.indexOf("Word") >= 0; })) {
    adimlar.push("«Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» ile çıktı al.");
  }
  return adimlar.slice(0, 7);
}

export function ekranAdimlari(w, id, kayit) {
  var sabit = sabitAdimlar(id);
  if (sabit && sabit.length >= 3) return sabit.slice(0, 7);
  return olusturulanAdimlar(w, kayit);
}
