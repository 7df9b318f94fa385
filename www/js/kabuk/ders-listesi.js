import { DEPO } from "./nesneler.js";
import { h } from "./kabuk.js";
import { nz, oge } from "./ders-ogeleri.js";

// The picker's list box: the search box's list of matching items, the recent and favourite
// courses at its head, the keys that move through it and choose.
var SON = "wq_ders_son", FAV = "wq_ders_fav";
var SON_EN_COK = 8, FAV_EN_COK = 30;

function listeOku(k) {
  var v = DEPO.oku(k, []);
  return Array.isArray(v) ? v.filter(function (x) { return typeof x === "string"; }) : [];
}

var sayac = 0;

// One picker: the search box, the list box and the target they serve.
export function secici(kutu, hedef, ogeler, sarici) {
  // The list is a grid: one row an item, its star in a cell of its own beside the item's cell,
  // which the search box points at as its active item.
  var liste = h("div", { "class": "wq-dp", id: "wq-dp-" + (++sayac), role: "grid", hidden: true, "aria-label": "Dersler" });
  var secenekler = [], vurgu = -1, kapatZamani = null;
  kutu.setAttribute("role", "combobox");
  kutu.setAttribute("aria-autocomplete", "list");
  kutu.setAttribute("aria-haspopup", "grid");
  kutu.setAttribute("aria-expanded", "false");
  kutu.setAttribute("aria-controls", liste.id);
  kutu.setAttribute("autocomplete", "off");
  sarici.appendChild(liste);

  function acik() { return !liste.hidden; }
  function kapat() {
    liste.hidden = true;
    vurgu = -1;
    kutu.setAttribute("aria-expanded", "false");
    kutu.removeAttribute("aria-activedescendant");
  }
  function sorgu() { return kutu.value; }

  function vurgula(i) {
    vurgu = i;
    secenekler.forEach(function (s, j) {
      s.el.setAttribute("aria-selected", j === i ? "true" : "false");
      s.satir.classList.toggle("wq-dp-vurgu", j === i);
      s.yildiz.tabIndex = j === i ? 0 : -1;
    });
    if (i >= 0 && secenekler[i]) {
      kutu.setAttribute("aria-activedescendant", secenekler[i].el.id);
      if (secenekler[i].satir.scrollIntoView) secenekler[i].satir.scrollIntoView({ block: "nearest" });
    } else kutu.removeAttribute("aria-activedescendant");
  }

  function grup(baslik, ogeListesi, favoriler, hep) {
    if (!ogeListesi.length && !hep) return;
    liste.appendChild(h("div", { "class": "wq-dp-grup", role: "row" }, h("div", { role: "gridcell", text: baslik })));
    ogeListesi.forEach(function (o) {
      var fav = favoriler.indexOf(o.t) >= 0;
      var no = secenekler.length;
      var yildiz = h("button", { type: "button", "class": "wq-dp-yildiz", tabindex: "-1",
        "aria-label": fav ? "Favoriden çıkar" : "Favorilere ekle", title: fav ? "Favoriden çıkar" : "Favorilere ekle",
        on: {
          mousedown: function (e) { e.preventDefault(); },
          click: function (e) { e.stopPropagation(); yildizla(o.t); }
        } }, fav ? "★" : "☆");
      var rozet = o.a.slice(0, 2).map(function (a) { return h("span", { "class": "wq-dp-rozet", text: a }); });
      if (o.s.length) rozet.push(h("span", { "class": "wq-dp-rozet wq-dp-sinif", text: o.s.slice(0, 4).join(",") + ". sınıf" }));
      var el = h("div", { "class": "wq-dp-secenek", role: "gridcell", id: liste.id + "-" + no, "aria-selected": "false" },
        [h("span", { "class": "wq-dp-metin", text: o.t })].concat(rozet));
      var satirEl = h("div", { "class": "wq-dp-oge", role: "row",
        on: {
          mousedown: function (e) { e.preventDefault(); },
          click: function () { sec(o); }
        } }, [h("div", { role: "gridcell", "class": "wq-dp-yildiz-h" }, yildiz), el]);
      liste.appendChild(satirEl);
      secenekler.push({ oge: o, el: el, satir: satirEl, yildiz: yildiz });
    });
  }

  function ciz() {
    var tum = ogeler();
    var q = nz(sorgu());
    var favoriler = listeOku(FAV), sonlar = listeOku(SON);
    liste.textContent = "";
    secenekler = [];
    vurgu = -1;
    if (!q) {
      var bul = function (t) { for (var i = 0; i < tum.length; i++) if (tum[i].t === t) return tum[i]; return null; };
      var fav = favoriler.map(bul).filter(Boolean);
      grup("★ Favoriler", fav, favoriler);
      grup("🕘 Son seçilenler", sonlar.filter(function (t) { return favoriler.indexOf(t) < 0; }).map(bul).filter(Boolean), favoriler);
      grup("Tüm dersler (" + tum.length + ") — yazarak daraltın", tum.slice(0, 40), favoriler);
    } else {
      var parca = q.split(" ");
      var uyan = tum.filter(function (o) { return parca.every(function (p) { return o.ara.indexOf(p) >= 0; }); });
      var bas = uyan.filter(function (o) { return o.nt.indexOf(q) === 0; });
      var kalan = uyan.filter(function (o) { return o.nt.indexOf(q) !== 0; });
      grup(uyan.length + " sonuç", bas.concat(kalan).slice(0, 80), favoriler, true);
    }
    liste.hidden = false;
    kutu.setAttribute("aria-expanded", "true");
    kutu.removeAttribute("aria-activedescendant");
  }
  // The keyboard stays on the same item (found again by its text) and on its star.
  function yildizla(t) {
    var favoriler = listeOku(FAV);
    var i = favoriler.indexOf(t);
    if (i >= 0) favoriler.splice(i, 1); else favoriler.unshift(t);
    DEPO.yaz(FAV, favoriler.slice(0, FAV_EN_COK));
    var odak = document.activeElement;
    var yildizda = !!(odak && odak.classList && odak.classList.contains("wq-dp-yildiz"));
    ciz();
    for (var j = 0; j < secenekler.length; j++) {
      if (secenekler[j].oge.t !== t) continue;
      vurgula(j);
      if (yildizda) secenekler[j].yildiz.focus();
      break;
    }
  }
  function q2() { return !!nz(sorgu()); }

  function sec(o) {
    if (hedef.tagName === "SELECT") {
      hedef.value = o.v;
      kutu.value = "";
    } else {
      hedef.value = o.v;
    }
    hedef.dispatchEvent(new Event("input", { bubbles: true }));
    hedef.dispatchEvent(new Event("change", { bubbles: true }));
    var sonlar = listeOku(SON).filter(function (t) { return t !== o.t; });
    sonlar.unshift(o.t);
    DEPO.yaz(SON, sonlar.slice(0, SON_EN_COK));
    kapat();
    if (document.activeElement !== kutu) kutu.focus();
  }

  kutu.addEventListener("focus", function () { clearTimeout(kapatZamani); ciz(); });
  kutu.addEventListener("input", function () { ciz(); });
  kutu.addEventListener("keydown", function (e) {
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      if (!acik()) ciz();
      var n = secenekler.length;
      if (!n) return;
      if (vurgu < 0) vurgula(e.key === "ArrowDown" ? 0 : n - 1);
      else vurgula(e.key === "ArrowDown" ? (vurgu + 1) % n : (vurgu - 1 + n) % n);
    } else if (e.key === "Enter") {
      if (!acik()) return;
      var s = vurgu >= 0 ? secenekler[vurgu] : q2() ? secenekler[0] : null;
      e.preventDefault();
      if (s) sec(s.oge);
    } else if (e.key === "Escape") {
      if (acik()) { e.preventDefault(); kapat(); }
    }
  });
  liste.addEventListener("keydown", function (e) {
    if (e.key === "Escape") { e.preventDefault(); kapat(); kutu.focus(); }
  });
  // Leaving the picker (not for its own star) closes the list after a moment.
  sarici.addEventListener("focusout", function (e) {
    if (e.relatedTarget && sarici.contains(e.relatedTarget)) return;
    clearTimeout(kapatZamani);
    kapatZamani = setTimeout(function () {
      if (!sarici.contains(document.activeElement)) kapat();
    }, 150);
  });
  sarici.addEventListener("focusin", function () { clearTimeout(kapatZamani); });
  return { kutu: kutu, liste: liste, ciz: ciz, kapat: kapat };
}
