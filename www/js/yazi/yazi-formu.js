import { ZV, YZ, YZ_DATA } from "../kabuk/nesneler.js";
import { h, msg } from "../kabuk/kabuk.js";

// The form of the letter being written: direction, number line, addressee, reference, body,
// signer, attachments and distribution. Every change is stored at once and the preview follows;
// the Word file and the print view are made from the same block list.

var K = ZV.kabuk;
var metin = ZV.metin;
var YONLER = [["ust", "Üst makama (arz)"], ["alt", "Alt birime / personele (rica)"], ["esit", "Eşit birime (rica)"],
  ["dilekce", "Dilekçe (kişiden müdürlüğe)"]];
// The letter as a document: the one way every document is built (values isolated, profile regular).
var BELGE = { build: function (p, f) { return YZ.blocks(f, p); } };

function belge(f, P) { return ZV.belge(BELGE, P, f); }

function etiketli(yazi, kontrol, genis) {
  return h("label", { "class": genis ? "wide" : "" }, [yazi, kontrol]);
}

// Rows of one line each with a "−" button, and an add button under them.
function satirEditoru(ad, etiket, degerler, degisti) {
  var satirlar = h("div", { "class": "lwrows" });
  function oku() {
    return [].map.call(satirlar.querySelectorAll("input"), function (g) { return g.value.trim(); }).filter(Boolean);
  }
  function satir(d) {
    var girdi = h("input", { type: "text", "aria-label": etiket, on: { input: function () { degisti(oku()); } } });
    girdi.value = d;
    var kutu = h("div", { "class": "lwrow" });
    var sil = h("button", { type: "button", "class": "sec", title: "Sil", "aria-label": etiket + " satırını sil",
      on: {
        click: function () {
          var komsu = K.satirKomsu(kutu, 1) || K.satirKomsu(kutu, -1);
          kutu.remove();
          degisti(oku());
          if (komsu) komsu.querySelector("input").focus(); else ekle.focus();
        }
      } }, "−");
    kutu.appendChild(girdi);
    kutu.appendChild(sil);
    return kutu;
  }
  var ekle = h("button", { type: "button", "class": "sec lwadd", "data-ekle": ad,
    on: {
      click: function () {
        var yeni = satir("");
        satirlar.appendChild(yeni);
        yeni.querySelector("input").focus();
      }
    } }, "+ " + etiket + " ekle");
  (degerler || []).forEach(function (d) { satirlar.appendChild(satir(metin(d))); });
  var baslikId = "yzSatir_" + ad;
  return h("div", { "class": "wide lwgrp", role: "group", "aria-labelledby": baslikId },
    [h("span", { id: baslikId, text: etiket === "Ek" ? "Ekler" : "Dağıtım" }), h("div", { "class": "lw", "data-lw": ad }, [satirlar, ekle])]);
}

function formCiz(w, P, filt, f) {
  var doc;
  function kaydet() {
    var d = YZ.durumOku();
    d.f = f;
    d.view = "f";
    YZ.durumYaz(d);
  }
  function onizle() {
    try {
      ZV.onizlemeYaz(doc, belge(f, P));
    } catch (e) {
      if (window.console) console.error(e);
      msg("Önizleme hazırlanamadı: yazının bir alanında beklenmeyen bir değer var.", "err");
    }
  }
  function degisti() { kaydet(); onizle(); }
  function yenidenCiz(odak) {
    kaydet();
    w.textContent = "";
    formCiz(w, P, filt, f);
    var el = odak && w.querySelector(odak);
    if (el) el.focus();
  }

  // The subject and the reference are quoted by an untouched body, which follows them.
  var GOVDEDE = ["konu", "ilgi_gonderen", "ilgi_tarih", "ilgi_sayi"];
  function govdeyiIzle() {
    var once = f.metin;
    YZ.tazele(f);
    if (f.metin !== once && govde) govde.value = f.metin;
  }
  function girdi(ad, tur, yer) {
    var el = h("input", { name: ad, type: tur || "text", placeholder: yer,
      on: { input: function () {
        f[ad] = el.value;
        if (GOVDEDE.indexOf(ad) >= 0) govdeyiIzle();
        degisti();
      } } });
    el.value = metin(f[ad]);
    return el;
  }

  var dilekce = f.yon === "dilekce";
  var govde = null;
  w.appendChild(h("div", { "class": "bar noprint" }, h("button", { id: "yzGeri", type: "button", "class": "sec",
    on: { click: function () { YZ.listeyeDon(w, P, filt); } } }, "← Şablon listesi")));
  w.appendChild(h("h2", { "class": "noprint", text: f.sablon }));
  w.appendChild(K.mesajAlani());

  var yon = h("select", { name: "yon", on: { change: function () {
    YZ.yonDegistir(f, yon.value);
    yenidenCiz("select[name=yon]");
  } } }, YONLER.map(function (y) { return h("option", { value: y[0], selected: y[0] === f.yon }, y[1]); }));

  var alanlar = [etiketli("Yazı yönü / kapanış", yon)];
  if (!dilekce) alanlar.push(etiketli("Sayı", girdi("sayi", "text", "E-........-........-........")));
  alanlar.push(etiketli("Tarih", girdi("tarih", "date")), etiketli("Konu", girdi("konu")),
    etiketli("Muhatap (hitap)", girdi("muhatap")));
  if (!dilekce) {
    var kutu = h("input", { name: "ilgi_var", type: "checkbox", on: { change: function () { f.ilgi_var = kutu.checked; govdeyiIzle(); degisti(); } } });
    kutu.checked = !!f.ilgi_var;
    alanlar.push(h("label", { "class": "yzKutu" }, [kutu, " İlgi satırı olsun"]),
      etiketli("İlgi: gönderen", girdi("ilgi_gonderen", "text", "örn. Çankaya İlçe Millî Eğitim Müdürlüğünün")),
      etiketli("İlgi: tarih", girdi("ilgi_tarih", "date")), etiketli("İlgi: sayı", girdi("ilgi_sayi")));
  }
  govde = h("textarea", { name: "metin", rows: 12, style: "min-height:220px",
    on: { input: function () { f.metin = govde.value; degisti(); } } });
  govde.value = metin(f.metin);
  alanlar.push(etiketli("Yazı metni (paragrafları boş satırla ayırın)", govde, true),
    etiketli("İmza: ad soyad", girdi("imza_ad")), etiketli("İmza: unvan", girdi("imza_unvan")),
    satirEditoru("ek", "Ek", f.ek, function (v) { f.ek = v; degisti(); }));
  if (!dilekce) alanlar.push(satirEditoru("dagitim", "Dağıtım", f.dagitim, function (v) { f.dagitim = v; degisti(); }));
  w.appendChild(h("form", { id: "yzForm", "class": "form", on: { submit: function (e) { e.preventDefault(); } } }, alanlar));

  w.appendChild(h("div", { "class": "bar" }, [
    h("button", { id: "yzDocx", type: "button", on: { click: function () { wordIndir(f, P); } } }, "Word (.docx) indir"),
    h("button", { id: "yzPdf", type: "button", on: { click: function () { yazdir(f, P); } } }, "Yazdır / PDF"),
    h("button", { id: "yzSifirla", type: "button", "class": "sec", on: { click: function () {
      f = YZ.yeni(f.sablon, P);
      yenidenCiz("select[name=yon]");
      msg("Yazı, şablon metninden yeniden oluşturuldu.");
    } } }, "Şablon metnine dön")
  ]));
  doc = h("div", { id: "doc" });
  w.appendChild(doc);
  onizle();
}

function wordIndir(f, P) {
  var bayt;
  try {
    bayt = ZV.toDocx(belge(f, P));
  } catch (e) {
    if (window.console) console.error(e);
    msg("Word dosyası hazırlanamadı: yazının bir alanında beklenmeyen bir değer var.", "err");
    return;
  }
  K.wordIndir(bayt, YZ.dosyaAdi(f));
}

function yazdir(f) {
  K.yazdir(function () {
    // Another screen opened during the wait prints nothing of this letter.
    return document.getElementById("yzForm") ? YZ.dosyaAdi(f).slice(0, -5) : "";
  });
}

YZ.formCiz = formCiz;
