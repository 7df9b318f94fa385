import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { kancalar } from "../kabuk/index.js";

// Class and student suggestions in every form and tool screen: a class field suggests the stored
// classes, a student field the pupils of the class written in the same form (or of every class,
// whole classes up to 600 pupils). Suggestions never restrict what may be typed.

var DL_SINIF = "zvekDLSinif", DL_OGR = "zvekDLOgr";
var EN_COK = 600;
var sonSiniflar = null;

var metin = ZV.metin;

function veriListesi(id) {
  var dl = document.getElementById(id);
  if (!dl) {
    dl = document.createElement("datalist");
    dl.id = id;
    document.body.appendChild(dl);
  }
  return dl;
}

function secenekler(dl, degerler) {
  dl.textContent = "";
  degerler.forEach(function (d) {
    var o = document.createElement("option");
    o.value = d;
    dl.appendChild(o);
  });
}

// The text of a field's label: the label's own text nodes, not those of its child elements.
function etiketMetni(girdi) {
  var etiket = girdi.closest ? girdi.closest("label") : null;
  if (!etiket) return "";
  return [].filter.call(etiket.childNodes, function (n) { return n.nodeType === 3; })
    .map(function (n) { return n.data; }).join("").trim();
}

function kucuk(s) { return metin(s).toLocaleLowerCase("tr-TR"); }
function sinifAlaniMi(girdi) { return girdi.name === "sinif" || kucuk(etiketMetni(girdi)).indexOf("sınıf") === 0; }
function ogrenciAlaniMi(girdi) {
  if (girdi.name === "ogrenci" || girdi.name === "ogr") return true;
  var e = kucuk(etiketMetni(girdi));
  return e === "öğrenci" || e.indexOf("öğrenci (") === 0 || e.indexOf("öğrenci adı") === 0;
}

function sinifOnerileriniYenile() {
  var anahtarlar = ZVEK.hazirAnahtarlar();
  var imza = anahtarlar.join("\n");
  var dl = veriListesi(DL_SINIF);
  if (imza === sonSiniflar && dl.childNodes.length === anahtarlar.length) return;
  sonSiniflar = imza;
  secenekler(dl, anahtarlar);
}

function basHarfler(ad) {
  return metin(ad).split(/\s+/).filter(Boolean).map(function (k) { return k.charAt(0).toLocaleUpperCase("tr-TR") + "."; }).join("");
}

// The pupils offered to a student field: the class of its form, else every class (pending ones
// too), whole classes at a time while fewer than 600 pupils are collected.
function ogrenciOnerileri(girdi) {
  var kok = (girdi.closest && (girdi.closest("#dform") || girdi.closest(".form"))) || document;
  var sinifAlani = [].filter.call(kok.querySelectorAll("input"), sinifAlaniMi)[0];
  var ogr = sinifAlani ? ZVEK.ogrenciler(sinifAlani.value) : [];
  if (!ogr.length) {
    var depo = ZVEK.siniflar();
    ZVEK.anahtarlar().forEach(function (k) {
      if (ogr.length >= EN_COK) return;
      var liste = depo[k] && Array.isArray(depo[k].ogrenciler) ? depo[k].ogrenciler : [];
      ogr = ogr.concat(liste);
    });
  }
  var harf = kucuk(etiketMetni(girdi)).indexOf("baş harf") >= 0;
  secenekler(veriListesi(DL_OGR), ogr.map(function (o) {
    var ad = harf ? basHarfler(o && o.ad) : metin(o && o.ad);
    return o && metin(o.no) ? ad + " (" + o.no + ")" : ad;
  }));
}

function alanBagla(girdi, tur, liste) {
  girdi.setAttribute("data-zvek", tur);
  girdi.setAttribute("list", liste);
  girdi.setAttribute("autocomplete", "off");
}

// A field that holds one class (not "Sınıf rehber öğretmeni" and the like).
function tekSinifAlaniMi(girdi) {
  var e = kucuk(etiketMetni(girdi));
  return girdi.name === "sinif" || e === "sınıf" || e === "sınıfı" || e.indexOf("sınıf/şube") === 0;
}

// A class typed as "9a", "9/A" or "11. Sınıf D Şubesi" becomes its key (9-A, 11-D) when the
// field is left, and the form takes the new value as if it had been typed. A text that names
// no grade and section stays as written.
function anahtaraCevir(e) {
  var girdi = e.target;
  var k = ZVEK.sinifNorm(girdi.value);
  if (!/^(\d{1,2}|ANA|HAZ)-\S$/.test(k) || k === girdi.value) return;
  girdi.value = k;
  girdi.dispatchEvent(new Event("input", { bubbles: true }));
}

function sinifAlanlariniBagla(w) {
  [].forEach.call(w.querySelectorAll("input:not([data-zvek-anahtar])"), function (girdi) {
    var tur = (girdi.getAttribute("type") || "text").toLowerCase();
    var sinif = (tur === "text" || tur === "search") && tekSinifAlaniMi(girdi);
    girdi.setAttribute("data-zvek-anahtar", sinif ? "1" : "0");
    if (sinif) girdi.addEventListener("change", anahtaraCevir);
  });
}

// Binds the fields of the work area that are not bound yet. Suggestions wait for a first list.
function bagla() {
  var w = document.getElementById("work");
  if (!w) return;
  sinifAlanlariniBagla(w);
  if (!Object.keys(ZVEK.siniflar()).length) return;
  sinifOnerileriniYenile();
  [].forEach.call(w.querySelectorAll("input:not([data-zvek])"), function (girdi) {
    var tur = (girdi.getAttribute("type") || "text").toLowerCase();
    if (tur !== "text" && tur !== "search") return;
    if (sinifAlaniMi(girdi)) alanBagla(girdi, "s", DL_SINIF);
    else if (ogrenciAlaniMi(girdi)) {
      alanBagla(girdi, "o", DL_OGR);
      girdi.addEventListener("focus", function () { ogrenciOnerileri(girdi); });
    }
  });
}

// After every screen and every change of the work area.
function gozcuKur() {
  kancalar.ekle("ekranCizildi", bagla);
  var w = document.getElementById("work");
  if (w && window.MutationObserver) new MutationObserver(bagla).observe(w, { childList: true, subtree: true });
  bagla();
}

ZVEK.bagla = bagla;
ZVEK.gozcuKur = gozcuKur;
ZVEK.sinifOnerileriniYenile = sinifOnerileriniYenile;
ZVEK.basHarfler = basHarfler;
