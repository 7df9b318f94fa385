import { ZV, YZ, YZ_DATA, DEPO } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";

// The letter screen (`YZ.ui`): the library of letters by category with its search box, or the
// form of the letter being written (yazi-formu.js). Its state stays in local storage under
// `yz_state_v1`: the open categories, the last search, the last letter and the view shown.

var DURUM = "yz_state_v1";
var metin = ZV.metin;

function durumOku() {
  var d = DEPO.okuNesne(DURUM, {});
  return {
    open: d.open && typeof d.open === "object" && !Array.isArray(d.open) ? d.open : {},
    q: typeof d.q === "string" ? d.q : "",
    f: d.f && typeof d.f === "object" && !Array.isArray(d.f) && YZ_DATA.T[d.f.sablon] ? d.f : null,
    view: d.view === "f" ? "f" : ""
  };
}
function durumYaz(d) { DEPO.yaz(DURUM, d); }

// A letter is found by one piece of text inside its name, category and keywords, with Turkish
// letters folded as in the catalogue search ("nakil", "ogretmen" and "Öğretmen" alike).
function bulur(ad, aranan) {
  var q = ZV.norm(aranan).trim();
  if (!q) return true;
  return ZV.norm([ad, YZ.kat(ad), YZ_DATA.H[ad] || ""].join(" ")).indexOf(q) >= 0;
}

function gruplar(adlar) {
  var sira = [], harita = {};
  adlar.forEach(function (ad) {
    var k = YZ.kat(ad);
    if (!harita[k]) { harita[k] = []; sira.push(k); }
    harita[k].push(ad);
  });
  return sira.map(function (k) { return { kat: k, adlar: harita[k] }; });
}

function listeCiz(w, P, filt) {
  var d = durumOku();
  var hepsi = YZ.keys(filt);
  w.appendChild(h("h2", { "class": "noprint", text: "Yazı Şablonları" }));
  w.appendChild(h("p", { "class": "noprint",
    text: hepsi.length + " resmî yazı ve dilekçe şablonu. Profil bilgileri kendiliğinden yazılır; tüm alanlar düzenlenebilir." }));
  var ara = h("input", { id: "yzQ", type: "search", placeholder: "Şablon ara (örn. izin, tebliğ, nakil)",
    "aria-label": "Yazı şablonu ara", autocomplete: "off", style: "width:100%;max-width:560px" });
  ara.value = d.q;
  w.appendChild(ara);
  if (d.f) {
    w.appendChild(h("div", { "class": "bar" }, h("button", { id: "yzSon", type: "button", "class": "sec",
      on: { click: function () { ac(w, P, filt, d.f); } } }, "Son yazıya dön: " + d.f.sablon)));
  }
  var liste = h("div", { id: "yzListe" });
  w.appendChild(liste);

  function ciz() {
    var simdi = durumOku();
    var q = ara.value;
    liste.textContent = "";
    var bulunan = hepsi.filter(function (ad) { return bulur(ad, q); });
    if (!bulunan.length) { liste.appendChild(h("p", { text: "Aramanıza uyan şablon yok." })); return; }
    gruplar(bulunan).forEach(function (g) {
      var acik = !!q.trim() || !!simdi.open[g.kat];
      var ul = h("ul", { "class": "list" + (acik ? "" : " hidden") }, g.adlar.map(function (ad) {
        return h("li", {}, h("button", { type: "button", "data-yazi": ad,
          on: { click: function () { ac(w, P, filt, YZ.yeni(ad, P)); } } }, ad));
      }));
      var baslik = h("button", { type: "button", "data-kat": g.kat, "aria-expanded": acik ? "true" : "false",
        on: {
          click: function () {
            var s = durumOku();
            s.open[g.kat] = !s.open[g.kat];
            durumYaz(s);
            ciz();
            var yeni = [].filter.call(liste.querySelectorAll("button[data-kat]"), function (b) {
              return b.getAttribute("data-kat") === g.kat;
            })[0];
            if (yeni) yeni.focus();
          }
        } }, [g.kat + " (" + g.adlar.length + ") ", h("span", { "class": "pm", "aria-hidden": "true", text: acik ? "−" : "+" })]);
      liste.appendChild(h("div", { "class": "cat" }, [baslik, ul]));
    });
  }
  ara.addEventListener("input", function () {
    var s = durumOku();
    s.q = ara.value;
    durumYaz(s);
    ciz();
  });
  ciz();
}

// Shows the form of a letter, which becomes the last letter.
function ac(w, P, filt, f) {
  var d = durumOku();
  d.f = f;
  d.view = "f";
  durumYaz(d);
  w.textContent = "";
  YZ.formCiz(w, P, filt, f);
  window.scrollTo(0, 0);
  // The keyboard starts in the form's first field, as in every form.
  var ilk = w.querySelector("#yzForm select");
  if (ilk) ilk.focus({ preventScroll: true });
}

function listeyeDon(w, P, filt) {
  var d = durumOku();
  d.view = "";
  durumYaz(d);
  w.textContent = "";
  listeCiz(w, P, filt);
  var ara = document.getElementById("yzQ");
  if (ara) ara.focus();
}

function ui(w, P, filt, openKey) {
  P = ZV.profilDuzelt(P);
  var d = durumOku();
  var ad = metin(openKey);
  if (ad && YZ_DATA.T[ad] && (typeof filt !== "function" || filt(ad, YZ.kat(ad)))) return ac(w, P, filt, YZ.yeni(ad, P));
  if (d.f && d.view === "f") return ac(w, P, filt, d.f);
  listeCiz(w, P, filt);
}

YZ.durumOku = durumOku;
YZ.durumYaz = durumYaz;
YZ.listeyeDon = listeyeDon;
YZ.ui = ui;
