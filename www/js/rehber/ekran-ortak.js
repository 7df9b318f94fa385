import { ZV, KFN } from "../kabuk/nesneler.js";
import { h, msg } from "../kabuk/kabuk.js";
import { tabloOkuyucu } from "../kabuk/tablo-okuyucu.js";
import { ekranTablosu } from "../kabuk/index.js";

// The pieces every counsellor tool screen is made of (their styles are in css/rehber.css): the
// screen frame, the class field with its shared suggestion list, messages, downloads, the copy
// button and the spreadsheet library on demand.

function mesaj(metin, hataMi) { msg(metin, hataMi ? "err" : undefined); }

// Opens a tool screen: portrait printing, the screen's record as the open entry (no basis line),
// the sidebar redrawn, the work area emptied, the title and a hidden message line. Gives the area.
function cerceve(id, baslik) {
  var w = ekranTablosu.ac({ cur: { id: id, baslik: baslik, kaynak: "" } });
  w.appendChild(h("h2", { text: baslik }));
  w.appendChild(ZV.kabuk.mesajAlani());
  return w;
}

// A class text field; every field shares one suggestion list of the ready classes, filled anew
// each time a field is made.
function sinifAlani(deger) {
  var liste = document.getElementById("kfnDLSinif");
  if (!liste) {
    liste = h("datalist", { id: "kfnDLSinif" });
    document.body.appendChild(liste);
  }
  liste.textContent = "";
  KFN.hazirSiniflar().forEach(function (k) { liste.appendChild(h("option", { value: k })); });
  var girdi = h("input", { type: "text", list: "kfnDLSinif", placeholder: "ör. 9-A", autocomplete: "off" });
  girdi.value = ZV.metin(deger);
  return girdi;
}

// The data as a file: an object URL on a temporary link, clicked, both released after 3 seconds.
function indir(veri, ad, tur) {
  var adres = URL.createObjectURL(veri instanceof Blob ? veri : new Blob([veri], { type: tur || "application/octet-stream" }));
  var bag = h("a", { href: adres, download: ad, hidden: true });
  document.body.appendChild(bag);
  bag.click();
  setTimeout(function () { bag.remove(); URL.revokeObjectURL(adres); }, 3000);
}

// JSON files are indented by one blank per level.
function jsonIndir(nesne, ad) { indir(JSON.stringify(nesne, null, 1), ad, "application/json"); }

// Copies through the clipboard interface, else through a hidden text area and the copy command.
function kopyala(metin) {
  function eski() {
    var alan = h("textarea", { "aria-hidden": "true", style: "position:fixed;left:-9999px;top:0" });
    alan.value = metin;
    document.body.appendChild(alan);
    alan.select();
    var tamam = false;
    try { tamam = document.execCommand("copy"); } catch (e) { tamam = false; }
    alan.remove();
    if (!tamam) throw new Error("kopyalanamadı");
  }
  var pano = navigator.clipboard;
  if (!pano || typeof pano.writeText !== "function") return Promise.resolve().then(eski);
  return pano.writeText(metin).catch(eski);
}

// A button that copies the text `metinVer()` gives and says so for 1.4 seconds.
function kopyaDugmesi(etiket, metinVer) {
  var d = h("button", { type: "button", "class": "sec" }, etiket);
  d.addEventListener("click", function () {
    kopyala(ZV.metin(metinVer())).then(function () {
      d.textContent = "Kopyalandı ✓";
      d.classList.add("kfn-kopyalandi");
      setTimeout(function () { d.textContent = etiket; d.classList.remove("kfn-kopyalandi"); }, 1400);
    }, function () { mesaj("Kopyalanamadı; metni elle seçip kopyalayın.", true); });
  });
  return d;
}

// The spreadsheet library, loaded by the page's one loader on first use.
function xlsx() {
  return tabloOkuyucu().catch(function () { throw new Error("Excel yazıcı yüklenemedi."); });
}

KFN.mesaj = mesaj;
KFN.cerceve = cerceve;
KFN.sinifAlani = sinifAlani;
KFN.indir = indir;
KFN.jsonIndir = jsonIndir;
KFN.kopyala = kopyala;
KFN.kopyaDugmesi = kopyaDugmesi;
KFN.xlsx = xlsx;
