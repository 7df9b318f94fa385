import { ZV } from "../kabuk/nesneler.js";
import { h, sel } from "../kabuk/kabuk.js";
import { ekranTablosu } from "../kabuk/index.js";
import { MZ } from "./mevzuat.js";
import { PORTAL_ADI } from "./kunye.js";

// The quick-reference screen (flag `mevzuat`): a search box and a source choice over the index in
// force, one card per entry with a link to the current official text. Every opening asks the
// account service for a newer index; one that arrives serves from the next opening, so the screen
// being read never changes under the user. Cards are built from text only, and a link is always
// an http(s) address (anything else links to the portal's home).

var ILK = 40, DILIM = 60;

// The list drawn last, completed before printing.
var tamamla = null;
window.addEventListener("beforeprint", function () { if (tamamla) tamamla(); });

function kart(dizin, x) {
  return h("div", { "class": "mz-kart" }, [
    h("strong", { "class": "mz-baslik", text: x.m }),
    h("div", { "class": "mz-kaynak", text: x.ad }),
    h("p", { "class": "mz-ozet", text: x.o }),
    h("a", { "class": "mz-bag", href: MZ.kaynakAdresi(dizin, x.k), target: "_blank", rel: "noopener" },
      "Güncel metin: " + PORTAL_ADI)
  ]);
}

// `secenek.q`: a query put into the search box at once (the global search opens an entry so).
function ui(box, secenek) {
  var dizin = MZ.data();
  var q0 = secenek && typeof secenek.q === "string" ? secenek.q : "";
  box.appendChild(h("h2", { text: "Mevzuat Hızlı Başvuru" }));
  box.appendChild(h("p", { "class": "noprint" }, [
    "Anahtar kelime yazın (ör. \"itiraz\", \"devamsızlık\", \"evde eğitim\"). Özetler kendi ifademizdir, " +
      "resmî metin değildir; işlem yapmadan önce bağlantıdaki güncel metni kontrol edin. Dizin sürümü: ",
    h("span", { "class": "mz-surum", text: dizin.versiyon })]));

  var ara = h("input", { id: "mzQ", type: "search", placeholder: "Ara…", autocomplete: "off", "class": "mz-q" });
  // The builder leaves out an empty attribute: the first option's empty value is set here.
  var hepsi = h("option", {}, "Tüm mevzuat");
  hepsi.value = "";
  var kaynak = h("select", { id: "mzK" }, [hepsi].concat(
    MZ.kaynaklar(dizin).map(function (s) { return h("option", { value: s.k }, s.ad); })));
  box.appendChild(h("div", { "class": "mz-satir noprint" }, [
    h("label", { "for": "mzQ", "class": "mz-etiket" }, ["Mevzuatta ara", ara]),
    h("label", { "for": "mzK", "class": "mz-etiket" }, ["Kaynak", kaynak])
  ]));
  var out = h("div", { id: "mzOut" });
  box.appendChild(out);

  // The count and the first cards are drawn at once. A long list (a large downloaded index) grows
  // by slices as the reader scrolls towards its end (or on the following turns where the browser
  // cannot tell), so a keystroke never builds nor tears down thousands of cards; printing draws
  // the rest first. A new keystroke drops what was still to come.
  var gozcu = null, bekleyen = null;
  function durdur() {
    if (gozcu) { gozcu.disconnect(); gozcu = null; }
    if (bekleyen !== null) { clearTimeout(bekleyen); bekleyen = null; }
  }
  function ciz() {
    durdur();
    var bulunan = MZ.araIcinde(dizin, ara.value, kaynak.value), i = 0;
    var isaret = h("div", { "class": "mz-devam", "aria-hidden": "true" });
    function ekle(n) {
      var parca = document.createDocumentFragment();
      for (var son = Math.min(bulunan.length, i + n); i < son; i++) parca.appendChild(kart(dizin, bulunan[i]));
      out.insertBefore(parca, isaret.parentNode === out ? isaret : null);
      if (i >= bulunan.length) { durdur(); isaret.remove(); }
    }
    function devam() {
      bekleyen = null;
      ekle(DILIM);
      if (i < bulunan.length && !gozcu) bekleyen = setTimeout(devam, 0);
    }
    out.replaceChildren(h("p", { id: "mzSay", "aria-live": "polite", text: bulunan.length + " sonuç" }));
    ekle(ILK);
    if (i < bulunan.length) {
      out.appendChild(isaret);
      if (typeof window.IntersectionObserver === "function") {
        gozcu = new window.IntersectionObserver(function (olanlar) {
          if (!olanlar.some(function (o) { return o.isIntersecting; })) return;
          ekle(DILIM);
          // Observed anew, the marker is reported again if it is still near the view.
          if (gozcu) { gozcu.unobserve(isaret); gozcu.observe(isaret); }
        }, { rootMargin: "0px 0px 1200px 0px" });
        gozcu.observe(isaret);
      } else {
        bekleyen = setTimeout(devam, 0);
      }
    }
    tamamla = function () { if (isaret.isConnected && i < bulunan.length) ekle(bulunan.length); };
  }
  ara.addEventListener("input", ciz);
  kaynak.addEventListener("change", ciz);
  ara.value = q0;
  ciz();
  MZ.guncelle();
  return { ara: ara, kaynak: kaynak, out: out };
}

var bekleyenSorgu = null;

// Opens the screen with `q` in the search box and its results listed.
function ac(q) {
  bekleyenSorgu = ZV.metin(q);
  try { return sel("mevzuat"); } finally { bekleyenSorgu = null; }
}

ekranTablosu.sahiplen({ bayrak: "mevzuat" }, "mevzuat", function (w) {
  var q = bekleyenSorgu;
  bekleyenSorgu = null;
  ui(w, q === null ? undefined : { q: q });
  var alan = w.querySelector("#mzQ");
  if (alan) alan.focus();
});

MZ.ui = ui;
MZ.ac = ac;
