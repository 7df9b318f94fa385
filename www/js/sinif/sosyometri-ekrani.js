import { ZV, ZVEK, DEPO } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";
import * as belgeParcalari from "../arayuz/belge-parcalari.js";
import { sihirbaz } from "../arayuz/sihirbaz.js";

// The screen of sociometry and "Kimdir Bu?": the class and the technique, the answer grids, the
// evaluation; the scored report beside it and, for sociometry, the sociogram card with its PNG.

var ID = "kfn_sosyometri";
var BASLIK = "Sosyometri ve \"Kimdir Bu?\" Uygulaması";
var KAYNAK = "İki tekniğin bu uygulamaya ait özgün uygulama formu; sonuçlar yalnızca rehberlik çalışmalarında kullanılır";
var OZELLIKLER = ["Arkadaşlarına en çok yardım eden", "Herkesle iyi geçinen", "Sınıfta en neşeli olan",
  "Bir işi başlatıp herkesi toparlayan", "Sözünü tutan, güvenilen", "Derslerde arkadaşlarına konu anlatan",
  "Yeni gelen birine ilk yardım eden", "Haksızlığa karşı çıkan", "(-) Arkadaşlarını en çok kıran",
  "(-) Sınıfta en yalnız kalan", "(-) Kavgaya en çok karışan", "(-) Sınıfta en çok üzgün görünen"];
var YANITLAR = ["sec", "osec", "kim"];

function varsayilanlar() {
  return {
    mod: "sosyometri", sinif: "", liste: "", tarih: ZV.isGunuBugun(), basHarf: true,
    soru: "Sınıfta birlikte çalışmak (proje / grup ödevi) istediğin üç arkadaşın kimdir? Önce en çok istediğini yaz.",
    osoru: "", k: 3, sec: {}, osec: {}, oz: OZELLIKLER.join("\n"), kim: {}, yorum: "", ogretmen: ""
  };
}

// Answers saved as something other than a map or a list start empty rather than break the grids;
// a record that kept them by list position is read by position once and keyed by pupil.
function yukle(f) {
  YANITLAR.forEach(function (a) { if (!f[a] || typeof f[a] !== "object") f[a] = {}; });
  ZVEK.anahtaraCevir(f, YANITLAR);
  ZVEK.imzaHazirla(f);
}

var guncelle = function () {};

function alanKutusu(f, k, etiket, ph, boy, upd) {
  var t = h("textarea", { name: k, placeholder: ph, style: boy ? "min-height:" + boy + "px" : "" });
  t.value = ZV.metin(f[k]);
  t.addEventListener("input", function () { f[k] = t.value; upd(); });
  return h("label", { "class": "wide" }, [etiket, t]);
}

function adim1(c, f, upd) {
  guncelle = upd;
  simdiCiz();
  c.appendChild(ZVEK.secimAlani("Uygulama", "mod", [["sosyometri", "Sosyometri (arkadaş seçimi)"], ["kimdir", "\"Kimdir Bu?\" (özellik eşleştirme)"]],
    f.mod === "kimdir" ? "kimdir" : "sosyometri", function (v) { f.mod = v; upd(); }));
  ZVEK.ogrenciAdimi(c, f, upd, { yanitlar: YANITLAR });
  c.appendChild(alanKutusu(f, "soru", "Sosyometrik soru (sosyometri)", "", 0, upd));
  c.appendChild(ZVEK.secimAlani("Seçim sayısı", "k", [1, 2, 3, 4, 5].map(function (x) { return [String(x), String(x)]; }),
    String(ZVEK.secimSayisi(f.k)), function (v) { f.k = Number(v); upd(); }));
  var osoru = belgeParcalari.alan(f, "osoru", "Olumsuz soru (isteğe bağlı; kurumunuzun uygulamasına göre)", "text",
    "Boş bırakılabilir. Ör. Grup çalışmasında birlikte olmak istemediğin arkadaşın kimdir?", upd);
  osoru.className = "wide";
  c.appendChild(osoru);
  c.appendChild(alanKutusu(f, "oz", "\"Kimdir Bu?\" özellikleri (her satıra bir; olumsuz olanların başına (-) yazınız)", "", 200, upd));
}

function ogrenciHucresi(o) { return h("td", { text: (o.no ? o.no + " " : "") + o.ad }); }

// A choice made in the grid is stored at once; the report and the sociogram follow a moment
// after the last one, so that entering a year group's answers is not held up by redrawing them
// after every choice. Printing, or leaving the step, draws them at once.
var bekleyen = null;
function sonraCiz(kutu, upd) {
  return function () {
    DEPO.yaz("zv_f_" + ID, kutu.f);
    if (bekleyen) clearTimeout(bekleyen.t);
    var is = { upd: upd, kutu: kutu.el };
    is.t = setTimeout(function () { if (bekleyen === is) simdiCiz(); }, 300);
    bekleyen = is;
  };
}
function simdiCiz() {
  var is = bekleyen;
  bekleyen = null;
  if (!is) return;
  clearTimeout(is.t);
  // A screen that was closed meanwhile has stored everything already; it draws nothing.
  if (document.contains(is.kutu)) is.upd();
}
window.addEventListener("beforeprint", simdiCiz);

function secimDizisi(v) { return Array.isArray(v) ? v.slice() : v === undefined || v === null || v === "" ? [] : [v]; }

// One select of classmates. It holds "—" and the stored choice until it is first focused or
// pressed; then it gets every pupil but the chooser, so that a class of hundreds shows its grid
// at once instead of building a hundred thousand options nobody opens.
// The options of every pupil ("—" first), made once a grid and copied into each list filled.
function secenekKalibi(y, secenekler) {
  var kalip = null;
  return function () {
    if (!kalip) {
      kalip = document.createDocumentFragment();
      kalip.appendChild(ZVEK.secenek("", "—"));
      for (var x = 0; x < secenekler.length; x++) kalip.appendChild(ZVEK.secenek(y.anahtarlar[x], secenekler[x]));
    }
    return kalip.cloneNode(true);
  };
}

function arkadasSecimi(y, kalip, secenekler, i, deger, etiket, degisti) {
  var j = y.konum(deger);
  if (j === i) j = -1;
  var s = h("select", { "aria-label": etiket }, [ZVEK.secenek("", "—")]);
  if (j >= 0) s.appendChild(ZVEK.secenek(y.anahtarlar[j], secenekler[j]));
  s.value = j >= 0 ? y.anahtarlar[j] : "";
  var dolu = false;
  function doldur() {
    if (dolu) return;
    dolu = true;
    var v = s.value, parca = kalip();
    parca.removeChild(parca.childNodes[i + 1]);
    s.textContent = "";
    s.appendChild(parca);
    s.value = v;
  }
  ["focus", "mousedown", "touchstart", "keydown"].forEach(function (e) { s.addEventListener(e, doldur, { passive: true }); });
  s.addEventListener("change", function () { degisti(s.value); });
  return s;
}

function sosyometriIzgarasi(c, f, upd, y) {
  var ogr = y.ogrenciler, ak = y.anahtarlar;
  var k = ZVEK.secimSayisi(f.k), osoru = !!ZV.metin(f.osoru).trim();
  var yazilar = ogr.map(function (o) { return (o.no ? o.no + " " : "") + o.ad; });
  var kalip = secenekKalibi(y, yazilar);
  var tablo = h("table", { id: "zvekSec", "class": "zvek-t" });
  var hizli = sonraCiz({ f: f, el: tablo }, upd);
  var bas = ["Seçen öğrenci"];
  for (var r = 0; r < k; r++) bas.push((r + 1) + ". seçim");
  if (osoru) bas.push("Olumsuz");
  var govde = document.createDocumentFragment();
  ogr.forEach(function (o, i) {
    var tr = h("tr", {}, ogrenciHucresi(o));
    var sira = secimDizisi(ZVEK.konumda(f.sec, ak[i]));
    for (var r = 0; r < k; r++) {
      tr.appendChild(h("td", {}, arkadasSecimi(y, kalip, yazilar, i, sira[r], o.ad + ": " + (r + 1) + ". seçim", (function (r) {
        return function (v) {
          var yeni = secimDizisi(ZVEK.konumda(f.sec, ak[i]));
          while (yeni.length < k) yeni.push("");
          yeni[r] = v;
          f.sec[ak[i]] = yeni;
          hizli();
        };
      })(r))));
    }
    if (osoru) {
      var ol = ZVEK.konumda(f.osec, ak[i]);
      tr.appendChild(h("td", {}, arkadasSecimi(y, kalip, yazilar, i, Array.isArray(ol) ? ol[0] : ol, o.ad + ": olumsuz seçim", function (v) {
        f.osec[ak[i]] = [v];
        hizli();
      })));
    }
    govde.appendChild(tr);
  });
  c.appendChild(h("p", { "class": "zvx-not", text: "Her öğrencinin kâğıdındaki seçimleri sırasıyla seçin. Kâğıt vermeyen öğrencinin satırını boş bırakın." }));
  tablo.appendChild(h("thead", {}, h("tr", {}, bas.map(function (b) { return h("th", { text: b }); }))));
  tablo.appendChild(h("tbody", {}, govde));
  c.appendChild(tablo);
}

function kimIzgarasi(c, f, upd, y) {
  var ogr = y.ogrenciler, ak = y.anahtarlar;
  var oz = ZVEK.kimHesap(f).ozellikler;
  var tablo = h("table", { id: "zvekKim", "class": "zvek-t" });
  var hizli = sonraCiz({ f: f, el: tablo }, upd);
  c.appendChild(h("p", { "class": "zvx-not", text: "Kâğıtları sayıp her öğrencinin her özellik için kaç kez yazıldığını girin. Özellik numaraları: " +
    oz.map(function (o, j) { return (j + 1) + ") " + o.metin; }).join("  ") }));
  var bas = [h("th", { text: "Öğrenci" })].concat(oz.map(function (o, j) { return h("th", { title: o.metin, text: String(j + 1) }); }));
  var govde = ogr.map(function (o, i) {
    var satir = ZVEK.konumda(f.kim, ak[i]) || {};
    return h("tr", {}, [ogrenciHucresi(o)].concat(oz.map(function (z, j) {
      var g = h("input", { type: "number", min: "0", max: "99", inputmode: "numeric", title: z.metin, "aria-label": o.ad + ": " + z.metin });
      g.value = ZV.metin(ZVEK.konumda(satir, j));
      g.addEventListener("input", function () {
        var s = ZVEK.konumda(f.kim, ak[i]);
        if (!s || typeof s !== "object") { s = {}; f.kim[ak[i]] = s; }
        s[String(j)] = g.value;
        hizli();
      });
      return h("td", {}, g);
    })));
  });
  tablo.appendChild(h("thead", {}, h("tr", {}, bas)));
  tablo.appendChild(h("tbody", {}, govde));
  c.appendChild(tablo);
}

function adim2(c, f, upd) {
  guncelle = upd;
  simdiCiz();
  var y = ZVEK.yanitlar(f);
  if (!y.ogrenciler.length) { c.appendChild(h("div", { "class": "zvx-uyari wide", text: "Önce 1. adımda öğrenci listesini girin." })); return; }
  ZVEK.yanitNotu(c, f, YANITLAR, upd);
  var alan = h("div", { "class": "wide zvek-tablo" });
  if (f.mod === "kimdir") kimIzgarasi(alan, f, upd, y); else sosyometriIzgarasi(alan, f, upd, y);
  c.appendChild(alan);
}

function adim3(c, f, upd) {
  guncelle = upd;
  simdiCiz();
  c.appendChild(alanKutusu(f, "yorum", "Değerlendirme ve planlanan çalışmalar (boşsa örnek metin yazılır)", "", 120, upd));
  c.appendChild(belgeParcalari.alan(f, "ogretmen", "Sınıf rehber öğretmeni", "text", "", upd));
}

// The drawing as elements of the page: parsed as SVG, so a name is text whatever it holds.
function cizim(svg) {
  var kok = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
  if (!kok || kok.nodeName !== "svg") return h("p", { text: "Sosyogram çizilemedi." });
  return document.importNode(kok, true);
}

function kartGuncelle(f, kutu) {
  kutu.textContent = "";
  if (f.mod === "kimdir" || ZVEK.ogrenciSatirlari(f.liste).length < 2) return;
  var kutucuk = h("input", { type: "checkbox", id: "zvekTumOk" });
  kutucuk.checked = ZVEK.evetMi(f.tumOk, false);
  kutucuk.addEventListener("change", function () {
    f.tumOk = kutucuk.checked;
    kutu.textContent = "";
    guncelle();
    var yeni = document.getElementById("zvekTumOk");
    if (yeni) yeni.focus();
  });
  kutu.appendChild(h("div", { "class": "zvek-sg zvek-kart" }, [
    h("b", { text: "Sosyogram" }),
    // A drawing larger than the usual 900 is shown at its own size, to scroll through, so that
    // a year group's names stay readable.
    (function (c) { return h("div", { "class": c && c.en > 900 ? "zvek-buyuk" : "" }, cizim(c ? c.svg : "")); })(ZVEK.sosyogram(f)),
    h("label", {}, [kutucuk, " 2. ve sonraki seçimleri de çiz"]),
    h("div", { "class": "bar" }, h("button", { type: "button", id: "zvekPng", on: { click: function () { ZVEK.sosyogramPngIndir(f); } } },
      "Sosyogramı resim (PNG) olarak indir")),
    h("p", { "class": "zvek-kucuk", text: "Sosyogram Word belgesine, PDF'e ve yazdırılan rapora resim olarak girer; " +
      "PNG olarak indirip başka belgelere de ekleyebilirsiniz." })
  ]));
}

var ARAC = {
  id: ID, baslik: BASLIK, kaynak: KAYNAK, defaults: varsayilanlar, yukle: yukle,
  build: function (p, f) { return ZVEK.sosBuild(p, f); },
  onUpd: kartGuncelle,
  steps: [{ ad: "Sınıf ve uygulama", render: adim1 }, { ad: "Yanıtları gir", render: adim2 }, { ad: "Değerlendirme ve imza", render: adim3 }]
};

ZVEK.arac({ id: ID, kat: "Rehberlik", baslik: BASLIK, kaynak: KAYNAK, alan: [], build: ARAC.build },
  function () {
    // The profile fills the class guidance teacher's name only in that teacher's own program.
    ARAC.prefill = ZVEK.sinifSurumu();
    sihirbaz(ARAC);
  });
