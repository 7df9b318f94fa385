import { ZV, DEPO } from "./nesneler.js";
import { h, sagla, sel, durum } from "./kabuk.js";
import { kancalar, katalog } from "./index.js";

// The category list on the left (`cats`): the catalogue, or what the search box finds, grouped by
// category in catalogue order; a category opens and closes on its header and remembers that in
// `zv_open`. Own documents, hidden entries, own headings and the bars around the list come from
// the modules that own them, through the shell's hooks.

var ACIK = "zv_open";
var K = ZV.kabuk = ZV.kabuk || {};

function acikKategoriler() { return DEPO.okuNesne(ACIK, {}); }
function kategoriAc(kat) {
  var acik = acikKategoriler();
  acik[kat] = true;
  DEPO.yaz(ACIK, acik);
}

function gruplar(liste) {
  var sira = [], harita = {};
  liste.forEach(function (t) {
    if (!t) return;
    if (!harita[t.kat]) { harita[t.kat] = []; sira.push(t.kat); }
    harita[t.kat].push(t);
  });
  return sira.map(function (kat) { return { kat: kat, sablonlar: harita[kat] }; });
}

// The user's own entries are kept at the end of the catalogue: removed and appended anew.
function ozelleriYenile() {
  var ozeller = kancalar.suz("ozelBelgeler", null);
  if (!Array.isArray(ozeller)) return;
  katalog.suz(function (t) { return !t.ozel; });
  ozeller.forEach(function (t) { if (t) katalog.ekle(t, "ozel"); });
}

function kategoriBlogu(g, acikMi, kutu) {
  var cur = durum.cur;
  var ul = h("ul", { "class": "list" + (acikMi ? "" : " hidden") }, g.sablonlar.map(function (t) {
    return h("li", {}, h("button", {
      type: "button", "data-id": t.id, "class": cur && cur.id === t.id ? "on" : "",
      "aria-current": cur && cur.id === t.id ? "true" : "",
      on: { click: function () { sel(t.id); } }
    }, t.baslik));
  }));
  var baslik = h("button", {
    type: "button", "aria-expanded": acikMi ? "true" : "false", "data-kat": g.kat,
    on: {
      click: function () {
        var acik = acikKategoriler();
        acik[g.kat] = !acik[g.kat];
        DEPO.yaz(ACIK, acik);
        cats();
        // The list is drawn anew; the keyboard stays on the header that was pressed.
        var yeni = [].filter.call(kutu.querySelectorAll(".cat > button"), function (b) { return b.getAttribute("data-kat") === g.kat; })[0];
        if (yeni) yeni.focus();
      }
    }
  }, [g.kat + " (" + g.sablonlar.length + ") ", h("span", { "class": "pm", "aria-hidden": "true", text: acikMi ? "−" : "+" })]);
  if (g.kat !== "Tüm Evraklar") {
    kancalar.calistir("kategoriCubugu", ul, g.kat, function (oz) { sel("oz_" + (oz && oz.id !== undefined ? oz.id : oz)); });
  }
  return h("div", { "class": "cat" }, [baslik, ul]);
}

function cats() {
  var kutu = K.$("cats");
  if (!kutu) return;
  ozelleriYenile();
  var aranan = (K.$("q") && K.$("q").value) || "";
  var aramaVar = !!aranan.trim();
  var acik = acikKategoriler();
  kutu.textContent = "";
  var bulunan = ZV.search(aranan).filter(Boolean);
  var liste = kancalar.suz("listeSuz", bulunan);
  if (!Array.isArray(liste)) liste = bulunan;
  var katlar = gruplar(liste);
  if (!aramaVar) {
    (kancalar.suz("bosKategoriler", []) || []).forEach(function (k) {
      var ad = typeof k === "string" ? k : k && k.ad;
      if (ad && !katlar.some(function (g) { return g.kat === ad; })) katlar.push({ kat: ad, sablonlar: [] });
    });
    kancalar.calistir("listeUstu", kutu);
  }
  katlar.forEach(function (g) { kutu.appendChild(kategoriBlogu(g, aramaVar || !!acik[g.kat], kutu)); });
  if (!liste.length) kutu.appendChild(h("p", { text: "Sonuç bulunamadı." }));
  if (!aramaVar) kancalar.calistir("listeAlti", kutu);
}

sagla("cats", cats);
K.gruplar = gruplar;
K.kategoriAc = kategoriAc;
K.ACIK = ACIK;
