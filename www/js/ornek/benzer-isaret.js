// The review of the personal-data marks of a sample's text: each mark a control that hides or
// shows its text (click, Enter or Space), a line that counts them, the user's own hidden words,
// and the text as it goes into the draft (a hidden mark as "……").

import { h } from "../kabuk/kabuk.js";
import { KV, maskele } from "../sablonlar/maskeleme.js";

export const GIZLI = "……";

// The reviewed text: shown marks as their text, hidden ones as "……", labels typed by hand too.
export function taslakMetni(sonuc, acik) {
  var text = sonuc.orig, out = "", son = 0;
  sonuc.spans.forEach(function (m, i) {
    out += text.slice(son, m.s) + (acik[i] ? text.slice(m.s, m.e) : GIZLI);
    son = m.e;
  });
  out += text.slice(son);
  Object.keys(KV.ETIKET).forEach(function (k) { out = out.split(KV.ETIKET[k]).join(GIZLI); });
  return out;
}

export function isaretDurumu() {
  return { ham: "", ekstra: [], acik: {}, sonuc: { orig: "", spans: [] } };
}

export function yenidenIsaretle(d) {
  d.sonuc = maskele(d.ham, d.ekstra, []);
  d.acik = {};
}

export function bilgiMetni(d) {
  var n = d.sonuc.spans.length;
  var k = Object.keys(d.acik).filter(function (i) { return d.acik[i]; }).length;
  return n + " bilgi işaretlendi" + (k ? " (" + k + " tanesini siz açtınız)" : "") +
    ". Sarı işaretler gizlenir; yanlış işaretlenen bir kelimeye dokunarak açabilirsiniz. Kaçan bir ad ya da numarayı " +
    "fareyle/parmakla seçip \"Seçimi gizle\"ye basın.";
}

// Draws the marked text into `kutu`; `degisti()` after a mark is toggled.
export function isaretleriCiz(kutu, d, degisti) {
  kutu.textContent = "";
  var text = d.sonuc.orig, son = 0;
  d.sonuc.spans.forEach(function (m, i) {
    if (m.s > son) kutu.appendChild(document.createTextNode(text.slice(son, m.s)));
    var acik = !!d.acik[i];
    var ipucu = (acik ? "Gizlenmedi: " : "Gizlendi: ") + m.orig + " – değiştirmek için dokunun";
    function cevir(e) {
      if (e) e.preventDefault();
      d.acik[i] = !d.acik[i];
      isaretleriCiz(kutu, d, degisti);
      var yeni = kutu.querySelector("[data-i=\"" + i + "\"]");
      if (yeni) yeni.focus();
      degisti();
    }
    kutu.appendChild(h("span", { "class": "bgm" + (acik ? " acik" : ""), role: "button", tabindex: "0", "data-i": String(i),
      title: ipucu, "aria-label": ipucu, on: {
        click: function () { cevir(); },
        keydown: function (e) { if (e.key === "Enter" || e.key === " ") cevir(e); }
      } }, acik ? m.orig : m.rep));
    son = m.e;
  });
  if (son < text.length) kutu.appendChild(document.createTextNode(text.slice(son)));
}
