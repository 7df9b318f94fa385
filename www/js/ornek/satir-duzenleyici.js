// A row editor: one line per row, a field per column, move and delete buttons, an add button and
// an undo of the last 60 steps. The rows are edited in place; every change calls `degisti`.

import { h } from "../kabuk/kabuk.js";

export const GERI_AL_SINIRI = 60;

function kopya(satirlar) { return JSON.parse(JSON.stringify(satirlar)); }

// kutu: the container; satirlar: the rows (objects); sutunlar: [{k, l, alan}] (alan: a two-line
// text area); yeni(): a new row; degisti(): called after every change; ekle: the add label.
export function listeDuz(kutu, satirlar, sutunlar, yeni, degisti, ekle) {
  var gecmis = [];
  var liste = h("div", { "class": "ek20satirlar" });
  var sessiz = false;
  var geriAl = h("button", { type: "button", "class": "sec", disabled: true, on: { click: function () {
    // A snapshot equal to the rows as they stand (a cell focused and left unchanged) undoes nothing.
    var simdi = JSON.stringify(satirlar);
    while (gecmis.length && JSON.stringify(gecmis[gecmis.length - 1]) === simdi) gecmis.pop();
    if (!gecmis.length) { geriAl.disabled = true; return; }
    satirlar.splice.apply(satirlar, [0, satirlar.length].concat(gecmis.pop()));
    ciz();
    degisti();
    geriAl.focus();
  } } }, "↶ Geri al");
  function anlik() {
    if (sessiz) return;
    var simdi = kopya(satirlar);
    if (gecmis.length && JSON.stringify(gecmis[gecmis.length - 1]) === JSON.stringify(simdi)) return;
    gecmis.push(simdi);
    if (gecmis.length > GERI_AL_SINIRI) gecmis.shift();
    geriAl.disabled = false;
  }
  function islem(is, odak) {
    return function () {
      anlik();
      is();
      ciz();
      degisti();
      var hedef = odak && odak();
      // Moving the focus after an action is not the user starting an edit: no snapshot.
      sessiz = true;
      try { if (hedef) hedef.focus(); } finally { sessiz = false; }
    };
  }
  function ciz() {
    liste.textContent = "";
    geriAl.disabled = !gecmis.length;
    satirlar.forEach(function (satir, i) {
      var no = i + 1;
      var alanlar = sutunlar.map(function (s) {
        var g = s.alan ? h("textarea", { rows: "2" }) : h("input", { type: "text" });
        g.setAttribute("placeholder", s.l);
        g.setAttribute("aria-label", s.l + " " + no);
        g.value = satir[s.k] === undefined || satir[s.k] === null ? "" : String(satir[s.k]);
        g.addEventListener("focus", anlik);
        g.addEventListener("input", function () { satir[s.k] = g.value; degisti(); });
        return g;
      });
      function dugme(x, ad, is, odak) {
        return h("button", { type: "button", "class": "sec", title: ad, "aria-label": ad + " (" + no + ")", on: { click: islem(is, odak) } }, x);
      }
      function satirDugmesi(j, k) {
        return function () { var s = liste.children[j]; return s && s.querySelectorAll("button")[k]; };
      }
      liste.appendChild(h("div", { "class": "ek20satir", role: "group", "aria-label": "Satır " + no }, alanlar.concat([
        dugme("↑", "Yukarı taşı", function () {
          if (i > 0) satirlar.splice(i - 1, 0, satirlar.splice(i, 1)[0]);
        }, satirDugmesi(Math.max(0, i - 1), 0)),
        dugme("↓", "Aşağı taşı", function () {
          if (i < satirlar.length - 1) satirlar.splice(i + 1, 0, satirlar.splice(i, 1)[0]);
        }, satirDugmesi(Math.min(satirlar.length - 1, i + 1), 1)),
        dugme("−", "Satırı sil", function () { satirlar.splice(i, 1); }, function () { return ekleDugmesi; })
      ])));
    });
  }
  var ekleDugmesi = h("button", { type: "button", "class": "sec", on: { click: islem(function () { satirlar.push(yeni()); }, function () {
    var son = liste.lastElementChild;
    return son && son.querySelector("input,textarea");
  }) } }, "+ " + ekle);
  kutu.appendChild(liste);
  kutu.appendChild(h("div", { "class": "ek20dugmeler" }, [ekleDugmesi, geriAl]));
  ciz();
  return { ciz: ciz, gecmis: gecmis };
}
