// The draft editor: the title and every section (its title and items) of a draft, or a letter's
// subject, addressee and lists. Every change stores the draft and redraws the preview through
// `degisti(yapiDegisti)`; adding or removing redraws the editor.

import { h } from "../kabuk/kabuk.js";
import { TUR } from "./benzer-taslak.js";

function metin(s) { return s === null || s === undefined ? "" : String(s); }

function girdi(etiket, deger, yaz, cok) {
  var g = cok ? h("textarea", { rows: "2" }) : h("input", { type: "text" });
  g.value = metin(deger);
  g.addEventListener("input", function () { yaz(g.value); });
  return h("label", {}, [etiket, g]);
}

// A list of texts in `dizi` with delete buttons and an add button.
function maddeListesi(kutu, dizi, degisti, yeniden, odakAdi) {
  dizi.forEach(function (x, i) {
    var alan = h("textarea", { rows: "2", "aria-label": "Madde " + (i + 1) });
    alan.value = metin(x);
    alan.addEventListener("input", function () { dizi[i] = alan.value; degisti(false); });
    kutu.appendChild(h("div", { "class": "bgsatir" }, [alan, h("button", { type: "button", "class": "sec", title: "Maddeyi sil",
      "aria-label": "Maddeyi sil", on: { click: function () { dizi.splice(i, 1); degisti(true); yeniden(odakAdi); } } }, "−")]));
  });
  kutu.appendChild(h("button", { type: "button", "class": "sec", "data-odak": odakAdi, on: { click: function () {
    dizi.push("");
    degisti(true);
    yeniden(odakAdi, true);
  } } }, "+ Madde ekle"));
}

export function taslakDuzenleyici(d, degisti) {
  var form = h("form", { id: "bgEdit", "class": "bgform noprint", on: { submit: function (e) { e.preventDefault(); } } });
  function ciz(odak, sonMadde) {
    form.textContent = "";
    form.appendChild(h("h3", { text: "Tanınan tür: " + (TUR[d.tur] || TUR.diger) + " – taslağı düzenleyin" }));
    form.appendChild(girdi("Başlık", d.baslik, function (v) { d.baslik = v; degisti(false); }));
    if (d.tur === "resmi_yazi") {
      form.appendChild(girdi("Konu", d.konu, function (v) { d.konu = v; degisti(false); }));
      form.appendChild(girdi("Muhatap", d.muhatap, function (v) { d.muhatap = v; degisti(false); }));
      if (!d.dagitim || typeof d.dagitim !== "object") d.dagitim = {};
      [["İlgi", d, "ilgi"], ["Paragraflar", d, "paragraflar"], ["Ekler", d, "ek"],
        ["Dağıtım (gereği)", d.dagitim, "geregi"], ["Dağıtım (bilgi)", d.dagitim, "bilgi"]].forEach(function (l, j) {
        if (!Array.isArray(l[1][l[2]])) l[1][l[2]] = [];
        var kutu = h("fieldset", { "class": "bgbolum" }, [h("legend", { text: l[0] })]);
        maddeListesi(kutu, l[1][l[2]], degisti, ciz, "l" + j);
        form.appendChild(kutu);
      });
    } else {
      if (!Array.isArray(d.bolumler)) d.bolumler = [];
      d.bolumler.forEach(function (b, i) {
        if (!Array.isArray(b.maddeler)) b.maddeler = [];
        var kutu = h("fieldset", { "class": "bgbolum" }, [h("legend", { text: "Bölüm " + (i + 1) })]);
        var bas = h("input", { type: "text", "aria-label": "Bölüm başlığı " + (i + 1), placeholder: "Bölüm başlığı" });
        bas.value = metin(b.baslik);
        bas.addEventListener("input", function () { b.baslik = bas.value; degisti(false); });
        // The title sits in a label of its own, so the shell's move buttons (which swap the values
        // of neighbouring one-field rows) never trade it for an item.
        kutu.appendChild(h("div", { "class": "bgsatir" }, [h("label", { "class": "bgbaslik" }, [bas]), h("button", { type: "button", "class": "sec", title: "Bölümü sil",
          "aria-label": "Bölümü sil", on: { click: function () { d.bolumler.splice(i, 1); degisti(true); ciz("bolum"); } } }, "−")]));
        maddeListesi(kutu, b.maddeler, degisti, ciz, "b" + i);
        form.appendChild(kutu);
      });
      form.appendChild(h("button", { type: "button", "class": "sec", "data-odak": "bolum", on: { click: function () {
        d.bolumler.push({ baslik: "", maddeler: [""] });
        degisti(true);
        ciz("yeniBolum");
      } } }, "+ Bölüm ekle"));
    }
    // Focus goes where the user acted: the new item, the new section, or the add button.
    var hedef = null;
    if (odak === "yeniBolum") hedef = form.querySelectorAll(".bgbolum input")[form.querySelectorAll(".bgbolum input").length - 1];
    else if (odak) {
      var dugme = form.querySelector("[data-odak=\"" + odak + "\"]");
      hedef = sonMadde && dugme && dugme.previousElementSibling ? dugme.previousElementSibling.querySelector("textarea") : dugme;
    }
    if (hedef) hedef.focus();
  }
  ciz();
  return form;
}
