import { ZV } from "./nesneler.js";
import { ZV_PAKET } from "../../paket.js";
import { home, durum } from "./kabuk.js";
import { katalog } from "./katalog.js";

// Loaded right after paket.js. The package filter: what this build keeps of the shared catalogue, and the header's name. The
// package record `ZV_PAKET` (paket.js) lists the categories (`katlar`) and ids (`idler`) that stay,
// the ids that go whatever their category (`haric`), and the edition (`tur`). The class-list and
// edition start-up steps call these rules; without a package record nothing is filtered or renamed.

var SURUM = "1.1.7";
var VARSAYILAN_KATLAR = ["Rehberlik", "Sınıf Listeleri ve Kayıtlar", "BEP", "Özel Eğitim", "Veli",
  "Yazı Şablonları", "Mevzuat", "Tüm Evraklar"];
var VARSAYILAN_IDLER = ["rpd_karar"];

function paket() { return ZV_PAKET; }
function liste(deger, varsayilan) { return Array.isArray(deger) ? deger : varsayilan; }

// "sinif" is the class guidance teacher edition; anything else is the full (counsellor) edition.
function TUR() { return paket() && paket().tur === "sinif" ? "sinif" : "tam"; }

// Own documents, the listed categories and the listed ids stay; everything else leaves the catalogue.
function paketSuz() {
  var p = paket();
  if (!p) return;
  var katlar = liste(p.katlar, VARSAYILAN_KATLAR);
  var idler = liste(p.idler, VARSAYILAN_IDLER);
  katalog.suz(function (t) { return t.ozel || katlar.indexOf(t.kat) >= 0 || idler.indexOf(t.id) >= 0; });
  var h1 = document.querySelector("header h1");
  if (h1 && h1.firstChild && h1.firstChild.nodeType === 3) h1.firstChild.data = (p.ad || "Kuzeyfeni") + " ";
  surumYaz(h1, p);
  document.title = p.ad || "Kuzeyfeni";
}

// The ids the package excludes, and in the class teacher edition the school summary.
function haricSuz() {
  var haric = liste((paket() || {}).haric, []).slice();
  if (TUR() === "sinif") haric.push("kfn_icmal");
  katalog.suz(function (t) { return haric.indexOf(t.id) < 0; });
}

function surumYaz(h1, p) {
  var kucuk = h1 && h1.querySelector("small");
  if (kucuk) kucuk.textContent = "v" + (p.surum || SURUM);
}

// The second renaming, once the edition's entries are in: a logo image may stand before the
// title, so the first text that is not blank is the title.
function basligiYenile() {
  var p = paket();
  if (!p) return;
  var h1 = document.querySelector("header h1");
  if (!h1) return;
  var metin = [].filter.call(h1.childNodes, function (n) { return n.nodeType === 3 && n.data.trim(); })[0];
  if (metin) metin.data = (p.ad || "Kuzeyfeni") + " ";
  surumYaz(h1, p);
  // The renamed title keeps its room in the header (css/kabuk.css).
  document.documentElement.classList.add("paket-basligi");
}

// After filtering, the home screen is drawn again when it is showing, so its counts are right.
function anaEkraniYenile() {
  var P = durum.P || {};
  if (paket() && !durum.cur && P.ad && P.okul) home();
}

ZV.paket = { suz: paketSuz, haricSuz: haricSuz, TUR: TUR, basligiYenile: basligiYenile, anaEkraniYenile: anaEkraniYenile };
