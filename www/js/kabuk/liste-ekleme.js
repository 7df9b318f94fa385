import { msg } from "./kabuk.js";

// Adding imported rows to a list field or a text area, and taking back exactly what the last
// import added there.
export function ekleDugmesi(kap) {
  var b = kap.querySelector(".lwadd");
  if (b) return b;
  return [].filter.call(kap.children, function (c) {
    return c.tagName === "BUTTON" && /^\s*\+/.test(c.textContent || "");
  })[0] || null;
}

export function etiketi(kap) {
  var grup = kap.closest("[aria-labelledby]");
  var id = grup && grup.getAttribute("aria-labelledby");
  var el = id && document.getElementById(id);
  if (el) return String(el.textContent || "").trim();
  var lab = kap.closest("label");
  if (lab) return String(lab.firstChild && lab.firstChild.nodeType === 3 ? lab.firstChild.nodeValue : lab.textContent).trim();
  return String(kap.getAttribute("aria-label") || kap.getAttribute("placeholder") || kap.getAttribute("data-lw") || "").trim();
}


var hafiza = new WeakMap();

function girdiler(kap) {
  return [].filter.call(kap.querySelectorAll("input"), function (g) {
    var t = (g.getAttribute("type") || "text").toLowerCase();
    return t === "text" || t === "search";
  });
}
function degisti(el) {
  el.dispatchEvent(new Event("input", { bubbles: true }));
  el.dispatchEvent(new Event("change", { bubbles: true }));
}

export function mevcut(kap) {
  if (kap.tagName === "TEXTAREA") return kap.value.split("\n");
  return girdiler(kap).map(function (g) { return g.value; });
}

export function ekle(kap, satirlar) {
  satirlar = (satirlar || []).filter(function (s) { return String(s).trim(); });
  if (!satirlar.length) return 0;
  if (kap.tagName === "TEXTAREA") {
    var once = kap.value, govde = once.replace(/\s+$/, "");
    kap.value = (govde ? govde + "\n" : "") + satirlar.join("\n");
    hafiza.set(kap, { tur: "alan", once: once, sonra: kap.value, n: satirlar.length });
    degisti(kap);
    return satirlar.length;
  }
  var dolan = [], eklenen = [];
  var bos = girdiler(kap).filter(function (g) { return !g.value.trim(); });
  var dugme = ekleDugmesi(kap), son = null;
  // The field is out of the layout while its rows are added: each add button focuses its new
  // row, which would lay the page out once a row.
  var gizliydi = kap.hidden;
  if (satirlar.length > bos.length) kap.hidden = true;
  satirlar.forEach(function (s) {
    var g = bos.shift();
    if (g) dolan.push(g);
    else {
      var onceki = new Set(girdiler(kap));
      dugme.click();
      g = girdiler(kap).filter(function (x) { return !onceki.has(x); })[0];
      if (!g) return;
      eklenen.push(g);
    }
    g.value = s;
    son = g;
  });
  // One signal after the last row: the field and the form read every row at once (a signal per
  // row would rebuild the document's preview once for each).
  kap.hidden = gizliydi;
  if (son) degisti(son);
  hafiza.set(kap, { tur: "liste", dolan: dolan.map(function (g) { return { g: g, v: g.value }; }),
    eklenen: eklenen.map(function (g) { return { g: g, v: g.value }; }) });
  return dolan.length + eklenen.length;
}

function silDugmesi(g) {
  var satirEl = g.closest(".lwrow") || g.parentElement;
  return satirEl ? [].filter.call(satirEl.querySelectorAll("button"), function (b) {
    return /^\s*[−-]\s*$/.test(b.textContent || "");
  })[0] : null;
}

// Takes back what the last import into this container added: its own rows wherever they are (a
// row the user has changed since stays), and a text area's earlier text only while the text is
// still what the import left.
export function geriAl(kap) {
  var h_ = hafiza.get(kap);
  if (!h_) { msg("Bu alanda geri alınacak bir içe aktarma yok."); return 0; }
  if (h_.tur === "alan") {
    if (kap.value !== h_.sonra) {
      msg("Alan içe aktarmadan sonra değişti; geri alınmadı.", "err");
      return 0;
    }
    hafiza.delete(kap);
    var n = h_.n;
    kap.value = h_.once;
    degisti(kap);
    msg(n + " satır geri alındı.");
    return n;
  }
  hafiza.delete(kap);
  var bosalan = h_.dolan.filter(function (e) { return kap.contains(e.g) && e.g.value === e.v; });
  var silinen = h_.eklenen.filter(function (e) { return kap.contains(e.g) && e.g.value === e.v; });
  bosalan.forEach(function (e) { e.g.value = ""; });
  // The rows go at once; the last through the field's own "−", so that the field and the form
  // read what is left once.
  var son = silinen.pop();
  silinen.forEach(function (e) { (e.g.closest(".lwrow") || e.g).remove(); });
  var sil = son && silDugmesi(son.g);
  if (sil) sil.click();
  else {
    if (son) (son.g.closest(".lwrow") || son.g).remove();
    var kalan = girdiler(kap);
    if (kalan.length) degisti(kalan[kalan.length - 1]);
  }
  var sayi = bosalan.length + silinen.length + (son ? 1 : 0);
  msg(sayi ? sayi + " satır geri alındı." : "Alan içe aktarmadan sonra değişti; geri alınmadı.", sayi ? undefined : "err");
  return sayi;
}

