import { ZV, DEPO } from "./nesneler.js";
import { h } from "./kabuk.js";
import { baslangic } from "./index.js";
import { MESLEK20 } from "./meslek20.js";

// Searchable pickers, branch suggestions and the grade warning, found by watching the page:
// a long drop-down list (or a short one whose label names a course, an area or a branch) gets a
// search box before it; an input with a long suggestion list becomes its own search box; every
// branch input gets the branch table as suggestions; a class drop-down warns when the grade chosen
// still follows the previous curriculum this school year. Class and student fields (data-zvek)
// keep the class lists' own suggestions and never become pickers, so a pupil's name never enters
// the recent or favourite lists.

var SON = "wq_ders_son", FAV = "wq_ders_fav";
var SON_EN_COK = 8, FAV_EN_COK = 30;
var IPUCU = /ders|alan|brans/;

// Folding for matching: Turkish lower case, Turkish letters to their plain forms, every run of
// other characters one space.
var HARF = { "ç": "c", "ğ": "g", "ı": "i", "ö": "o", "ş": "s", "ü": "u", "â": "a", "î": "i", "û": "u" };
// (The plain lower case serves: it gives "I" → "i" and "İ" → "i" with a combining dot, which is
// dropped, so the folded text is the Turkish one, at a fraction of the locale's cost.)
function nz(s) {
  return String(s === undefined || s === null ? "" : s).toLowerCase()
    .replace(/i\u0307/g, "i")
    .replace(/[çğıöşüâîû]/g, function (c) { return HARF[c]; })
    .replace(/[^a-z0-9]+/g, " ").trim();
}

// A course's name as the curriculum tables and the lists both write it.
function dersAdi(s) {
  return String(s === undefined || s === null ? "" : s).replace(/^\s*(Ortaokul|İlkokul)\s+/, "")
    .replace(/\s+Dersi(\s[\s\S]*|)$/, "").replace(/\s+/g, " ").trim();
}

// The grades that still follow the previous curriculum, by school year. In a year without a row
// nothing is marked: the note names its year.
var ONCEKI_PROGRAM = {
  "2026-2027": {
    siniflar: [4, 8, 12],
    not: "2026-2027'de 4., 8. ve 12. sınıflar önceki öğretim programıyla okutulur (Maarif Modeli bu yıl 1, 2, 3, 5, 6, 7, 9, 10 ve 11. sınıflarda). Listedeki öğrenme çıktıları yeni programdandır; genel derslerde önceki programın kazanımlarını kullanın. Meslek alan dersleri için okulunuzun çerçeve programını kontrol edin."
  }
};
var UYARI_EKI = " ⚠ bu yıl önceki program";

function listeOku(k) {
  var v = DEPO.oku(k, []);
  return Array.isArray(v) ? v.filter(function (x) { return typeof x === "string"; }) : [];
}

// The curriculum table's courses: folded name → areas and grades. Built on first use from the
// course table when the page holds one, else the vocational table; without either, empty.
var meta = null;
function dersBilgisi() {
  if (meta) return meta;
  var tablo = window.TYMMK && Array.isArray(window.TYMMK.liste) && window.TYMMK.liste.length ? window.TYMMK.liste
    : Array.isArray(MESLEK20.liste) ? MESLEK20.liste : [];
  meta = Object.create(null);
  tablo.forEach(function (r) {
    if (!r || typeof r !== "object") return;
    var k = nz(dersAdi(r.d));
    if (!k) return;
    var m = meta[k] || (meta[k] = { a: [], s: [] });
    var alan = String(r.alan === undefined || r.alan === null ? "" : r.alan).trim();
    if (alan && m.a.indexOf(alan) < 0) m.a.push(alan);
    if (r.ihl && m.a.indexOf("İHL") < 0) m.a.push("İHL");
    var s = r.s === undefined || r.s === null ? "" : String(r.s).trim();
    if (s && m.s.indexOf(s) < 0) m.s.push(s);
  });
  return meta;
}

// An item from its value and text. Items are made anew from the options at every drawing; what
// depends on the text alone (areas, grades, folded texts) is kept per text.
var katlanmis = new Map();
function oge(v, t) {
  var k = katlanmis.get(t);
  if (!k) {
    var m = dersBilgisi()[nz(dersAdi(t))] || { a: [], s: [] };
    var parca = [t].concat(m.a);
    m.s.forEach(function (s) { parca.push(s, " sinif ", s, ". sinif"); });
    k = { a: m.a, s: m.s, nt: nz(t), ara: nz(parca.join(" ")) };
    if (katlanmis.size > 20000) katlanmis.clear();
    katlanmis.set(t, k);
  }
  return { v: v, t: t, a: k.a, s: k.s, nt: k.nt, ara: k.ara };
}

function etiketMetni(el) {
  var lab = el.closest && el.closest("label");
  // The label's own text, not the options of the list inside it.
  var labMetni = lab ? [].filter.call(lab.childNodes, function (n) { return !n.contains(el); })
    .map(function (n) { return n.textContent || ""; }).join(" ").trim().slice(0, 40) : "";
  var parcalar = [el.getAttribute("aria-label"), el.name, el.id, el.getAttribute("data-k"), labMetni];
  return nz(parcalar.filter(Boolean).join(" "));
}

var sayac = 0;

// The items of a list, read again when its options have changed (an observer of the options
// counts the changes; the number of options is compared too, for a change in the same task).
function izlenen(kaynak, oku) {
  var surum = 0, okunan = -1, sayi = -1, ogeler = null;
  new MutationObserver(function () { surum++; })
    .observe(kaynak, { childList: true, subtree: true, characterData: true, attributes: true });
  return function () {
    var n = kaynak.getElementsByTagName("option").length;
    if (!ogeler || okunan !== surum || sayi !== n) { ogeler = oku(); okunan = surum; sayi = n; }
    return ogeler;
  };
}

// One picker: the search box, the list box and the target they serve.
function secici(kutu, hedef, ogeler, sarici) {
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

function seciciSecim(sel) {
  if (sel.hasAttribute("data-wqders") || sel.multiple) return false;
  if (sel.id === "wqTema") return false;
  if (sel.closest("#doc") || sel.closest(".wq-dp")) return false;
  var n = sel.options.length;
  return n >= 30 || (n >= 8 && IPUCU.test(etiketMetni(sel)));
}

function seciciGirdi(g) {
  if (g.hasAttribute("data-wqders") || g.hasAttribute("data-zvek")) return false;
  if (g.closest("#doc")) return false;
  var dl = g.list;
  if (!dl) {
    var id = g.getAttribute("list");
    dl = id ? document.getElementById(id) : null;
  }
  return !!(dl && dl.querySelectorAll("option").length >= 20);
}

function selectBagla(sel) {
  sel.setAttribute("data-wqders", "");
  var kutu = h("input", { type: "search", "class": "wq-ders-ara", placeholder: "🔎 Ders ara (ad, alan, sınıf)…", "aria-label": "Ders ara" });
  var sarici = h("span", { "class": "wq-ders-sar noprint" }, [kutu]);
  sel.parentNode.insertBefore(sarici, sel);
  return secici(kutu, sel, izlenen(sel, function () {
    return [].filter.call(sel.options, function (o) { return o.value !== "" && !o.disabled; })
      .map(function (o) { return oge(o.value, String(o.textContent || "").trim()); });
  }), sarici);
}

function girdiBagla(g) {
  var dl = g.list || document.getElementById(g.getAttribute("list"));
  g.setAttribute("data-wqders", "");
  g.removeAttribute("list");
  g.setAttribute("autocomplete", "off");
  var sarici = h("span", { "class": "wq-ders-sar wq-ders-girdi" });
  g.parentNode.insertBefore(sarici, g);
  sarici.appendChild(g);
  return secici(g, g, izlenen(dl, function () {
    return [].map.call(dl.querySelectorAll("option"), function (o) {
      var v = o.value, lab = String(o.label || o.textContent || "").trim();
      return oge(v, lab && lab !== v ? v + " — " + lab : v);
    }).filter(function (o) { return o.v !== ""; });
  }), sarici);
}

// The branch suggestions: the data list from the branch table, once, on every branch input that
// has no suggestion list of its own.
function bransGirdisi(g) {
  var t = (g.getAttribute("type") || "text").toLowerCase();
  if (t !== "text" && t !== "search") return false;
  if (g.hasAttribute("list") || g.hasAttribute("data-wqders") || g.hasAttribute("data-zvek")) return false;
  var id = g.id || "", lab = g.getAttribute("aria-label") || "", ph = g.getAttribute("placeholder") || "";
  return g.name === "brans" || id === "pBrans" || id.indexOf("rans") >= 0 || lab.indexOf("Branş") >= 0 ||
    ph.indexOf("Branş") >= 0 || g.getAttribute("data-k") === "brans";
}

function bransBagla() {
  if (!Array.isArray(MESLEK20.brans) || !MESLEK20.brans.length) return 0;
  var dl = document.getElementById("ek20Brans");
  if (!dl) {
    dl = h("datalist", { id: "ek20Brans" });
    MESLEK20.brans.forEach(function (r) {
      var o = document.createElement("option");
      o.value = String(r[0]).replace(/ Öğretmeni$/, "");
      o.label = String(r[1] || "");
      dl.appendChild(o);
    });
    document.body.appendChild(dl);
  }
  var n = 0;
  [].forEach.call(document.querySelectorAll("input"), function (g) {
    if (!bransGirdisi(g)) return;
    g.setAttribute("list", "ek20Brans");
    n++;
  });
  return n;
}

// The grade of a class option: digits alone as the value, a text "8. sınıf", "8.sınıf", "8 SINIF".
function sinifNo(o) {
  if (!/^\d+$/.test(o.value)) return 0;
  var m = /^(\d+)\.? ?sınıf/.exec(String(o.textContent || "").trim().toLocaleLowerCase("tr-TR"));
  return m ? Number(m[1]) : 0;
}

function oncekiProgram() {
  return ONCEKI_PROGRAM[ZV.egitimYili()] || null;
}

function notGuncelle(sel) {
  var yil = oncekiProgram();
  var sonraki = sel.nextElementSibling;
  var not = sonraki && sonraki.classList.contains("wq-sinif-not") ? sonraki : null;
  var o = sel.options[sel.selectedIndex];
  var uyar = !!(yil && o && yil.siniflar.indexOf(sinifNo(o)) >= 0);
  if (uyar && !not) {
    not = h("div", { "class": "msg err noprint wq-sinif-not", role: "note", text: yil.not });
    sel.parentNode.insertBefore(not, sel.nextSibling);
  } else if (!uyar && not) not.remove();
}

function sinifUyarilari() {
  var yil = oncekiProgram();
  var w = document.getElementById("work");
  if (!yil || !w) return;
  [].forEach.call(w.querySelectorAll("select"), function (sel) {
    var var_ = false;
    [].forEach.call(sel.options, function (o) {
      if (yil.siniflar.indexOf(sinifNo(o)) < 0) return;
      var_ = true;
      if (o.textContent.slice(-UYARI_EKI.length) !== UYARI_EKI) o.textContent += UYARI_EKI;
    });
    if (!var_) return;
    if (!sel.hasAttribute("data-wqsinif")) {
      sel.setAttribute("data-wqsinif", "");
      sel.addEventListener("change", function () { notGuncelle(sel); });
    }
    notGuncelle(sel);
  });
}

function tara() {
  var n = 0;
  [].forEach.call(document.querySelectorAll("select"), function (s) { if (seciciSecim(s)) { selectBagla(s); n++; } });
  [].forEach.call(document.querySelectorAll("input[list]"), function (g) { if (seciciGirdi(g)) { girdiBagla(g); n++; } });
  sinifUyarilari();
  return n;
}

// Watching: the pickers 120 ms after elements were added (a newer addition waits again), the
// grade warnings at the next frame after any change. The preview's own redraws are not watched.
var taraZamani = null, kareBekliyor = false;
function kare(is) {
  if (typeof window.requestAnimationFrame === "function") window.requestAnimationFrame(is);
  else setTimeout(is, 16);
}
function izle() {
  tara();
  new MutationObserver(function (kayitlar) {
    var eklendi = false, onemli = false;
    for (var i = 0; i < kayitlar.length; i++) {
      var k = kayitlar[i], t = k.target.nodeType === 1 ? k.target : k.target.parentElement;
      if (t && t.closest && t.closest("#doc, .wq-dp")) continue;
      onemli = true;
      if (k.addedNodes && k.addedNodes.length) eklendi = true;
    }
    if (eklendi) {
      clearTimeout(taraZamani);
      taraZamani = setTimeout(tara, 120);
    }
    if (onemli && !kareBekliyor) {
      kareBekliyor = true;
      kare(function () { kareBekliyor = false; sinifUyarilari(); });
    }
  }).observe(document.body, { childList: true, subtree: true });
}

export const dersSecici = { nz: nz, tara: tara, ad: dersAdi, siniflar: ONCEKI_PROGRAM };
export { bransBagla };
window.dersSecici = dersSecici;
window.bransBagla = bransBagla;

baslangic.ekle({ ad: "dersSecici", sonra: ["anaEkran"], is: izle });
