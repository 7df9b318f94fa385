import { ZV, DEPO, EV } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";
import { ekranTablosu } from "../kabuk/index.js";

// "Tüm Evraklar": every template of the catalogue by category or by the months in which it is
// usually needed, or only those of one month, with a search box; a group opens and closes on its
// heading and remembers that. Also claims the calendar screen: "tum" draws this view, any other
// view the reminders.

var H = EV.hat, ac = H.ac;
var MOD = "ev_tummod", ACIK = "ev_open";
var HER_ZAMAN = "Her zaman / gerektiğinde";
var metin = ZV.metin;

function kayitliMod() { return DEPO.oku(MOD, "kat") === "ay" ? "ay" : "kat"; }

function suz(liste, q) {
  var aranan = H.kucuk(q).trim();
  if (!aranan) return liste;
  return liste.filter(function (t) { return H.kucuk(metin(t.baslik) + " " + metin(t.kat)).indexOf(aranan) >= 0; });
}

function etiketli(liste, ay) { return liste.filter(function (t) { return EV.aylar(t).indexOf(ay) >= 0; }); }

// The groups to show, empty ones left out. A month outside the school year has no group.
function gruplar(liste, mod, ay) {
  var g = [];
  if (ay) {
    if (H.AY_ADLARI[ay]) g.push({ ad: H.AY_ADLARI[ay] + " ayında gerekenler", ogeler: etiketli(liste, ay) });
  } else if (mod === "ay") {
    H.OKUL_AYLARI.forEach(function (a) { g.push({ ad: H.AY_ADLARI[a], ogeler: etiketli(liste, a) }); });
    g.push({ ad: HER_ZAMAN, ogeler: liste.filter(function (t) { return !EV.aylar(t).length; }) });
  } else {
    var sira = [], harita = {};
    liste.forEach(function (t) {
      if (!harita.hasOwnProperty(t.kat)) { harita[t.kat] = []; sira.push(t.kat); }
      harita[t.kat].push(t);
    });
    sira.forEach(function (k) { g.push({ ad: metin(k), ogeler: harita[k] }); });
  }
  return g.filter(function (x) { return x.ogeler.length; });
}

function grupKutusu(gr, acik, kategoriyle, yenile) {
  var baslik = h("button", { type: "button", "class": "evgrup", "aria-expanded": acik ? "true" : "false",
    on: { click: function () {
      var durum = DEPO.okuNesne(ACIK, {});
      durum[gr.ad] = !acik;
      DEPO.yaz(ACIK, durum);
      yenile(gr.ad);
    } } }, [gr.ad + " (" + gr.ogeler.length + ") ", h("span", { "class": "pm", "aria-hidden": "true", text: acik ? "−" : "+" })]);
  var ul = h("ul", { "class": "evliste" + (acik ? "" : " hidden") }, gr.ogeler.map(function (t) {
    return h("li", { "class": "evoge" }, [
      h("span", { text: metin(t.baslik) + (kategoriyle ? " — " + metin(t.kat) : "") }),
      h("button", { type: "button", "class": "evHazirla", "data-id": t.id, "aria-label": "Hazırla: " + metin(t.baslik),
        on: { click: function () { ac(t.id); } } }, "Hazırla")
    ]);
  }));
  return h("div", { "class": "evgrupkutu" }, [baslik, ul]);
}

function tum(w, o) {
  o = o || {};
  var ay = +o.ay || 0, q = metin(o.q), mod = ay ? "ay" : kayitliMod();
  var liste = H.katalog();
  var kutu = h("div", { id: "evTum" });
  var baslik = h("h2");
  var sonuc = h("div", { id: "evGruplar" });

  function yenile(odak) {
    var bulunan = suz(liste, q), acikMi = DEPO.okuNesne(ACIK, {});
    baslik.textContent = "Tüm Evraklar (" + bulunan.length + ")";
    sonuc.textContent = "";
    var g = gruplar(bulunan, mod, ay);
    g.forEach(function (gr) {
      var acik = !!H.kucuk(q).trim() || !!ay || acikMi[gr.ad] === true;
      sonuc.appendChild(grupKutusu(gr, acik, !(mod === "kat" && !ay), yenile));
    });
    if (!g.length) sonuc.appendChild(h("p", { text: "Sonuç yok." }));
    // After a heading was pressed the keyboard stays on it.
    if (typeof odak === "string") {
      var yeni = [].filter.call(sonuc.querySelectorAll(".evgrup"), function (b) { return b.firstChild.data.indexOf(odak + " (") === 0; })[0];
      if (yeni) yeni.focus();
    }
  }

  var arama = h("input", { id: "evQ", type: "search", "class": "evara", placeholder: "Evrak ara (ör. zümre, gezi, BEP, nöbet)",
    "aria-label": "Evrak ara", autocomplete: "off", on: { input: function () { q = arama.value; yenile(); } } });
  arama.value = q;
  function modDugmesi(m, yazi) {
    return h("button", { type: "button", "class": mod === m ? "on" : "", "aria-pressed": mod === m ? "true" : "false",
      on: { click: function () { DEPO.yaz(MOD, m); tum(w, { q: q }); } } }, yazi);
  }
  var buAy = +H.bugun().slice(5, 7);
  kutu.appendChild(baslik);
  kutu.appendChild(arama);
  kutu.appendChild(h("div", { "class": "bar" }, [
    modDugmesi("kat", "Kategoriye göre"),
    modDugmesi("ay", "Aya göre (Eylül–Haziran)"),
    h("button", { id: "evBuAy", type: "button", "class": ay === buAy ? "on" : "",
      on: { click: function () { tum(w, { ay: buAy, q: q }); } } }, "Bu ay gerekenler")
  ]));
  kutu.appendChild(sonuc);
  yenile();
  var eski = w.querySelector("#evTum");
  if (eski) eski.parentNode.replaceChild(kutu, eski); else w.appendChild(kutu);
  return kutu;
}

ekranTablosu.sahiplen({ ekran: "takvim" }, "ev", function (w, view, option) {
  if (view === "tum") tum(w, option && typeof option === "object" ? option : {});
  else EV.hatUI(w);
});

EV.tum = tum;
