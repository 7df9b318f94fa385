import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";
import { sihirbaz } from "../arayuz/sihirbaz.js";

// The screen of the class risk map: the class, then one row a pupil with the twelve areas as
// check boxes and the planned work; the confidential report beside it.

var ID = "kfn_risk";
var BASLIK = "Sınıf Risk Haritası";
var KAYNAK = "Bu uygulamaya ait özgün form; alanlar gözleme dayalı ön belirleme içindir";
var YANITLAR = ["risk", "notlar"];

function varsayilanlar() {
  return { sinif: "", liste: "", tarih: ZV.isGunuBugun(), basHarf: true, risk: {}, notlar: {}, ogretmen: "" };
}

// A map that kept its marks by list position is read by position once and keyed by pupil.
function yukle(f) {
  YANITLAR.forEach(function (a) { if (!f[a] || typeof f[a] !== "object") f[a] = {}; });
  ZVEK.anahtaraCevir(f, YANITLAR);
  ZVEK.imzaHazirla(f);
}

var NE = "işaretleri ve notları";

function adim1(c, f, upd) { ZVEK.ogrenciAdimi(c, f, upd, { yanitlar: YANITLAR, yanitAdi: NE }); }

function kutucuk(f, anahtar, r, ad, upd) {
  var k = h("input", { type: "checkbox", title: r.l, "aria-label": ad + ": " + r.l });
  var satir = ZVEK.konumda(f.risk, anahtar);
  k.checked = !!satir && typeof satir === "object" && satir[r.k] === true;
  k.addEventListener("change", function () {
    var satir = ZVEK.konumda(f.risk, anahtar);
    if (!satir || typeof satir !== "object") { satir = {}; f.risk[anahtar] = satir; }
    satir[r.k] = k.checked;
    upd();
  });
  return h("td", { style: "text-align:center" }, k);
}

function adim2(c, f, upd) {
  var y = ZVEK.yanitlar(f), ogr = y.ogrenciler, ak = y.anahtarlar;
  if (!ogr.length) { c.appendChild(h("div", { "class": "zvx-uyari wide", text: "Önce 1. adımda öğrenci listesini girin." })); return; }
  ZVEK.yanitNotu(c, f, YANITLAR, upd, NE);
  var bas = [h("th", { text: "Öğrenci" })].concat(ZVEK.RISK.map(function (r, j) { return h("th", { title: r.l, text: String(j + 1) }); }),
    [h("th", { text: "Planlanan çalışma" })]);
  var govde = ogr.map(function (o, i) {
    var ad = (o.no ? o.no + " " : "") + o.ad;
    var not = h("input", { type: "text", style: "min-width:160px", "aria-label": o.ad + ": planlanan çalışma" });
    not.value = ZV.metin(ZVEK.konumda(f.notlar, ak[i]));
    not.addEventListener("input", function () { f.notlar[ak[i]] = not.value; upd(); });
    return h("tr", {}, [h("td", { text: ad })].concat(ZVEK.RISK.map(function (r) { return kutucuk(f, ak[i], r, o.ad, upd); }),
      [h("td", {}, not)]));
  });
  c.appendChild(h("div", { "class": "wide zvek-tablo" }, [
    h("p", { "class": "zvx-not", text: "Gözleminize göre ilgili kutuları işaretleyin. Sütun başlığının üstüne gelince tam adı görünür. " +
      ZVEK.RISK.map(function (r, j) { return (j + 1) + ") " + r.l; }).join("  ") }),
    h("table", { id: "zvekRisk", "class": "zvek-t" }, [h("thead", {}, h("tr", {}, bas)), h("tbody", {}, govde)])
  ]));
}

var ARAC = {
  id: ID, baslik: BASLIK, kaynak: KAYNAK, defaults: varsayilanlar, yukle: yukle,
  build: function (p, f) { return ZVEK.riskBuild(p, f); },
  steps: [{ ad: "Sınıf", render: adim1 }, { ad: "Risk alanlarını işaretle", render: adim2 }]
};

ZVEK.arac({ id: ID, kat: "Rehberlik", baslik: BASLIK, kaynak: KAYNAK, alan: [], build: ARAC.build },
  function () {
    // The profile fills the class guidance teacher's name only in that teacher's own program.
    ARAC.prefill = ZVEK.sinifSurumu();
    sihirbaz(ARAC);
  });
