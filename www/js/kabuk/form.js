import { ZV, DEPO } from "./nesneler.js";
import { h, msg, sel, durum } from "./kabuk.js";
import { kancalar, ekranTablosu } from "./index.js";

// The generic template screen: the form built from the entry's fields, the live preview that
// follows every keystroke, and the Word, PDF and print buttons. Every value is stored at once
// under zv_f_<id>.

var K = ZV.kabuk = ZV.kabuk || {};
var metin = ZV.metin;
function $(id) { return document.getElementById(id); }

// A builder that fails leaves the last preview standing and says so; the values are stored anyway.
function onizle() {
  var doc = $("doc");
  if (!doc || !durum.cur || typeof durum.cur.build !== "function") return;
  try {
    ZV.onizlemeYaz(doc, ZV.belge(durum.cur, durum.P, durum.F));
  } catch (e) {
    // The exception's own text is for the developer; the user gets a Turkish sentence.
    if (window.console) console.error(e);
    msg("Önizleme hazırlanamadı: bu belgenin bir alanında beklenmeyen bir değer var. Son alanı düzeltip yeniden deneyin.", "err");
  }
}

// The form's record is written whole at every keystroke. The JSON of each text value is kept
// from the last write while the value stays the same, so a long value elsewhere in the form (a
// pasted observation of 200 KB) is not serialised again at every key; the text written is the
// same as JSON.stringify of the values.
var parcalar = { id: null, deger: {} };
function kaydet() {
  var id = durum.cur.id, F = durum.F;
  if (parcalar.id !== id) parcalar = { id: id, deger: {} };
  var json = [];
  Object.keys(F).forEach(function (k) {
    var v = F[k], p = parcalar.deger[k];
    if (!p || p.v !== v || (v && typeof v === "object")) p = parcalar.deger[k] = { v: v, json: JSON.stringify(v) };
    if (p.json !== undefined) json.push(JSON.stringify(k) + ":" + p.json);
  });
  DEPO.yazMetin("zv_f_" + id, "{" + json.join(",") + "}");
}

function upd() {
  var form = $("dform");
  if (!form || !durum.cur) return;
  [].forEach.call(form.elements, function (el) { if (el.name) durum.F[el.name] = el.value; });
  kaydet();
  onizle();
}

// A list field: a hidden input holds the value (the non-empty trimmed rows joined with line
// feeds); each visible row is a one-line input with its remove button.
function listeAlani(a, deger, degisti) {
  var gizli = h("input", { type: "hidden", name: a.k });
  var satirlar = h("div", { "class": "lwrows" });
  function yaz() {
    gizli.value = [].map.call(satirlar.querySelectorAll("input"), function (g) { return g.value.trim(); })
      .filter(Boolean).join("\n");
    degisti();
  }
  function satir(d) {
    var girdi = h("input", { type: "text", "aria-label": a.l || a.k, placeholder: a.ph, on: { input: yaz, change: yaz } });
    girdi.value = d;
    var sil = h("button", { type: "button", "class": "sec", title: "Sil", "aria-label": "Satırı sil",
      on: {
        click: function () {
          var yeni = K.satirKomsu(satirDivi, 1) || K.satirKomsu(satirDivi, -1);
          satirDivi.remove();
          yaz();
          if (yeni) yeni.querySelector("input").focus(); else ekle.focus();
        }
      } }, "−");
    var satirDivi = h("div", { "class": "lwrow" }, [girdi, sil]);
    return satirDivi;
  }
  var ekle = h("button", { type: "button", "class": "sec lwadd",
    on: {
      click: function () {
        var yeni = satir("");
        satirlar.appendChild(yeni);
        yeni.querySelector("input").focus();
      }
    } }, a.add || "+ Ekle");
  ZV.lines(deger).forEach(function (d) { satirlar.appendChild(satir(d)); });
  gizli.value = ZV.lines(deger).join("\n");
  return h("div", { "class": "lw", "data-lw": a.k }, [gizli, satirlar, ekle]);
}

function alanKontrolu(a) {
  var deger = durum.F[a.k] === undefined ? "" : String(durum.F[a.k]);
  var olaylar = { input: upd, change: upd };
  if (a.type === "select") {
    var opts = (a.opts || []).map(String);
    if (deger && opts.indexOf(deger) < 0) opts = [deger].concat(opts);
    return h("select", { name: a.k, on: olaylar }, opts.map(function (o) {
      return h("option", { value: o, selected: o === deger }, o);
    }));
  }
  if (a.type === "list") return listeAlani(a, deger, upd);
  if (a.type === "area" || a.type === "textarea") {
    var kutu = h("textarea", { name: a.k, rows: 4, placeholder: a.ph, on: olaylar });
    kutu.value = deger;
    return kutu;
  }
  var girdi = h("input", { name: a.k, type: a.type === "date" ? "date" : "text", placeholder: a.ph, on: olaylar });
  girdi.value = deger;
  return girdi;
}

// The school year is asked for only where the document writes it (a petition or a consent form
// carries none).
function alanlar(t) {
  var yil = h("input", { name: "egitim_yili", type: "text", on: { input: upd, change: upd } });
  yil.value = metin(durum.F.egitim_yili);
  var yilAlani = t.yil === false ? [] : [h("label", {}, ["Eğitim-öğretim yılı", yil])];
  return yilAlani.concat((t.alan || []).map(function (a, i) {
    // A label around a row editor would name its first control (the add button of an empty list)
    // after the field, and a click on the caption would press it: the rows form a named group.
    if (a.type === "list") {
      var baslikId = "dfAlan" + i;
      return h("div", { "class": "wide lwgrp", role: "group", "aria-labelledby": baslikId },
        [h("span", { id: baslikId, text: a.l || a.k }), alanKontrolu(a)]);
    }
    var genis = a.type === "area" || a.type === "textarea";
    // The caption is the label's own text, which is what the class-list suggestions read.
    return h("label", { "class": genis ? "wide" : "" }, [a.l || a.k, alanKontrolu(a)]);
  }));
}

// Opens an ordinary template: its defaults with the stored values laid over them, except the date,
// which starts at the default: a letter or minutes written again is a new document of today. A
// form that records one event (`K.tarihKalir`, given by the record log for the forms it counts)
// keeps its stored date, so a re-print of the same interview carries that interview's date. A
// stored record that is not a JSON object counts as missing.
function sablonAc(t) {
  durum.F = ZV.defaults(t);
  var kayitli = DEPO.okuNesne("zv_f_" + t.id, {});
  var tarihKalir = typeof K.tarihKalir === "function" && K.tarihKalir(t) && /^\d{4}-\d{2}-\d{2}$/.test(metin(kayitli.tarih));
  Object.keys(kayitli).forEach(function (k) {
    var v = kayitli[k];
    if ((k !== "tarih" || tarihKalir) && v !== null && typeof v !== "object") durum.F[k] = v;
  });
  var w = ekranTablosu.ac({ cur: t });
  w.appendChild(h("h2", { "class": "noprint", text: t.baslik }));
  w.appendChild(h("p", { "class": "noprint", text: "Dayanak / durum: " + metin(t.kaynak) }));
  if (!K.profilTamam()) {
    w.appendChild(h("div", { "class": "msg err noprint", role: "alert",
      text: "Profiliniz eksik: önce üstteki \"Profilim\" bölümünden ad ve okul bilgisini girin." }));
  }
  w.appendChild(K.mesajAlani());
  var form = h("form", { id: "dform", "class": "form", on: { submit: function (e) { e.preventDefault(); } } }, alanlar(t));
  w.appendChild(form);
  w.appendChild(h("div", { "class": "bar" }, [
    h("button", { id: "bDocx", type: "button", on: { click: K.docx } }, "Word (.docx) indir"),
    h("button", { id: "bPdf", type: "button", on: { click: K.pdf } }, "PDF olarak kaydet"),
    h("button", { id: "bPrint", type: "button", "class": "sec", on: { click: function () { window.print(); } } }, "Yazdır")
  ]));
  w.appendChild(h("div", { id: "doc" }));
  onizle();
  // The keyboard starts in the form's first field, not at the top of the page.
  var ilk = form.querySelector("input:not([type=hidden]),select,textarea");
  if (ilk) ilk.focus({ preventScroll: true });
  kancalar.calistir("formAcildi", t, durum.F, {
    form: form,
    // A module's suggested values: stored, then the form opens anew with them.
    uygula: function (f) {
      DEPO.yaz("zv_f_" + t.id, f);
      sel(t.id);
    }
  });
}

K.sablonAc = sablonAc;
