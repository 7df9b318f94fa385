import { ZV, DEPO } from "./nesneler.js";
import { h, sagla, msg, durum } from "./kabuk.js";
import { LS } from "./durum.js";
import { kancalar, ekranTablosu } from "./index.js";

// The profile screen (`profil`): the user's name, school and the rest, entered once and used by
// every document; saved trimmed under `LS`.

var K = ZV.kabuk = ZV.kabuk || {};
var metin = ZV.metin;

var PROFIL_ALANLARI = [
  ["ad", "Adınız soyadınız"], ["brans", "Branşınız"], ["okul", "Okulunuz"], ["il", "İl"], ["ilce", "İlçe"],
  ["mudur", "Okul müdürü"], ["sinif", "Sınıf/Şube (rehber öğretmeni olduğunuz)"], ["zumre_baskani", "Zümre başkanı"]
];

function uyeSatiri(deger) {
  var girdi = h("input", { type: "text", "aria-label": "Zümre üyesi" });
  girdi.value = deger;
  var satir = h("div", { "class": "lwrow" }, [girdi, h("button", {
    type: "button", "class": "sec", title: "Sil", "aria-label": "Üyeyi sil",
    on: { click: function () { satir.remove(); } }
  }, "−")]);
  return satir;
}

function hosGeldiniz() {
  return h("div", { "class": "welcome" }, [
    h("b", { text: "Hoş geldiniz! 1 dakikada başlayın." }),
    h("p", { text: "Bilgilerinizi aşağıya bir kez girip Kaydet'e basın; sonra " +
      (K.kucukEkran() ? "üstteki \"☰ Şablonlar ve bölümler\" düğmesinden" : "soldaki listeden") + " bir belge seçin." })
  ]);
}

function profil() {
  var P = durum.P;
  var w = ekranTablosu.ac({ cur: null });
  if (!K.profilTamam()) w.appendChild(hosGeldiniz());
  w.appendChild(h("h2", { text: "Profilim" }));
  w.appendChild(h("p", { text: "Bilgilerinizi bir kez girin; tüm belgeler bunlarla otomatik dolar. Bilgiler yalnızca bu cihazda saklanır." }));
  w.appendChild(K.mesajAlani());
  var uyeler = (Array.isArray(P.zumre) ? P.zumre : []).map(metin).filter(function (u) { return u.trim(); });
  var zl = h("div", { id: "zl", "class": "lw" }, (uyeler.length ? uyeler : [""]).map(uyeSatiri));
  var uyeEkle = h("button", { type: "button", "class": "sec lwadd", on: {
    click: function () {
      var s = uyeSatiri("");
      zl.appendChild(s);
      s.querySelector("input").focus();
    }
  } }, "+ Üye ekle");
  var form = h("form", { id: "pform", "class": "form" }, PROFIL_ALANLARI.map(function (a) {
    var girdi = h("input", { name: a[0], type: "text", autocomplete: a[0] === "ad" ? "name" : "off" });
    girdi.value = metin(P[a[0]]);
    return h("label", {}, [a[1], girdi]);
  }).concat([h("div", { "class": "wide lwgrp", role: "group", "aria-labelledby": "zlBaslik" }, [
    h("span", { id: "zlBaslik", text: "Zümre üyeleri (siz hariç)" }), zl, uyeEkle
  ]), h("div", { "class": "wide" }, h("button", { id: "kaydet", type: "submit" }, "Kaydet"))]));
  // Enter in any field saves, as the button does.
  form.addEventListener("submit", function (e) {
    e.preventDefault();
    PROFIL_ALANLARI.forEach(function (a) { P[a[0]] = form.elements[a[0]].value.trim(); });
    P.zumre = [].map.call(zl.querySelectorAll("input"), function (g) { return g.value.trim(); }).filter(Boolean);
    DEPO.yaz(LS, P);
    msg(K.kucukEkran()
      ? "Profil kaydedildi. Üstteki \"☰ Şablonlar ve bölümler\" düğmesine dokunup bir şablon seçin."
      : "Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.");
  });
  w.appendChild(form);
  kancalar.calistir("ekranCizildi", "profil");
}

sagla("profil", profil);
