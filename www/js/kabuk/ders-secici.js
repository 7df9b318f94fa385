import { ZV } from "./nesneler.js";
import { h } from "./kabuk.js";
import { baslangic } from "./index.js";
import { MESLEK20 } from "./meslek20.js";
import { nz, dersAdi, oge } from "./ders-ogeleri.js";
import { secici } from "./ders-listesi.js";

// Searchable pickers, branch suggestions and the grade warning, found by watching the page:
// a long drop-down list (or a short one whose label names a course, an area or a branch) gets a
// search box before it; an input with a long suggestion list becomes its own search box; every
// branch input gets the branch table as suggestions; a class drop-down warns when the grade chosen
// still follows the previous curriculum this school year. Class and student fields (data-zvek)
// keep the class lists' own suggestions and never become pickers, so a pupil's name never enters
// the recent or favourite lists.

var IPUCU = /ders|alan|brans/;

// The grades that still follow the previous curriculum, by school year. In a year without a row
// nothing is marked: the note names its year.
var ONCEKI_PROGRAM = {
  "2026-2027": {
    siniflar: [4, 8, 12],
    not: "2026-2027'de 4., 8. ve 12. sınıflar önceki öğretim programıyla okutulur (Maarif Modeli bu yıl 1, 2, 3, 5, 6, 7, 9, 10 ve 11. sınıflarda). Listedeki öğrenme çıktıları yeni programdandır; genel derslerde önceki programın kazanımlarını kullanın. Meslek alan dersleri için okulunuzun çerçeve programını kontrol edin."
  }
};
var UYARI_EKI = " ⚠ bu yıl önceki program";

function etiketMetni(el) {
  var lab = el.closest && el.closest("label");
  // The label's own text, not the options of the list inside it.
  var labMetni = lab ? [].filter.call(lab.childNodes, function (n) { return !n.contains(el); })
    .map(function (n) { return n.textContent || ""; }).join(" ").trim().slice(0, 40) : "";
  var parcalar = [el.getAttribute("aria-label"), el.name, el.id, el.getAttribute("data-k"), labMetni];
  return nz(parcalar.filter(Boolean).join(" "));
}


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
