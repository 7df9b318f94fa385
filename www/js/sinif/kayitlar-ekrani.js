import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";

// The screen "Rehberlik Kayıtlarım": the counts by kind over the whole log and the last 300
// records, newest first, each deletable, and the two-click delete of the whole log.

var KAYIT = { id: "zv_kayitlar", kat: "Sınıf Listeleri ve Kayıtlar", baslik: "Rehberlik Kayıtlarım", kaynak: "", alan: [] };
var EKRANDA = 300;

function etiket(k) {
  if (k.id === "kfn_sosyometri") return k.m === "kimdir" ? "Kimdir Bu? uygulaması" : "Sosyometri uygulaması";
  return ZVEK.kayitEtiketi(k.id) || String(k.id);
}

// The class as one key, however the form had it typed; a class that no class list holds says so.
function sinifMetni(s, hazir) {
  var k = ZVEK.sinifNorm(s);
  if (!k) return "—";
  return hazir.length && hazir.indexOf(k) < 0 ? k + " (sınıf listelerinde yok)" : k;
}

function ozet(l) {
  var sayi = {};
  l.forEach(function (k) {
    var a = k.id === "kfn_sosyometri" ? "kfn_sosyometri_" + (k.m === "kimdir" ? "kimdir" : "sosyometri") : k.id;
    sayi[a] = (sayi[a] || 0) + 1;
  });
  var satirlar = [];
  ZVEK.KAYIT_AD.forEach(function (x) {
    if (x[0] === "kfn_sosyometri") {
      if (sayi.kfn_sosyometri_sosyometri) satirlar.push(["Sosyometri uygulaması", sayi.kfn_sosyometri_sosyometri]);
      if (sayi.kfn_sosyometri_kimdir) satirlar.push(["Kimdir Bu? uygulaması", sayi.kfn_sosyometri_kimdir]);
    } else if (sayi[x[0]]) satirlar.push([x[1], sayi[x[0]]]);
  });
  return satirlar;
}

function tablo(baslik, satirlar) {
  return h("div", { "class": "zvek-tablo" }, h("table", { "class": "zvek-t" }, [
    h("thead", {}, h("tr", {}, baslik.map(function (b) { return h("th", {}, b); }))),
    h("tbody", {}, satirlar)
  ]));
}

function ciz(w) {
  var kutu = document.getElementById("zvekKayitlar");
  if (!kutu) return;
  kutu.textContent = "";
  var l = ZVEK.kayitlar();
  kutu.appendChild(h("h3", { text: "Özet (" + l.length + " kayıt)" }));
  kutu.appendChild(tablo(["Kayıt türü", "Sayı"], ozet(l).map(function (s) {
    return h("tr", {}, [h("td", { text: s[0] }), h("td", { text: String(s[1]) })]);
  })));
  kutu.appendChild(h("h3", { text: "Kayıtlar" }));
  var hazir = ZVEK.hazirAnahtarlar().map(ZVEK.sinifNorm);
  var sirali = l.slice().sort(function (a, b) { return a.t < b.t ? 1 : a.t > b.t ? -1 : (b.z || 0) - (a.z || 0); }).slice(0, EKRANDA);
  kutu.appendChild(tablo(["Tarih", "Kayıt", "Sınıf", h("span", { "class": "hidden", text: "İşlem" })], sirali.map(function (k) {
    return h("tr", { "data-z": String(k.z) }, [
      h("td", { text: ZV.trDate(k.t) }), h("td", { text: etiket(k) }), h("td", { text: sinifMetni(k.s, hazir) }),
      h("td", {}, h("button", { type: "button", title: "Kaydı sil", "aria-label": "Kaydı sil", on: {
        click: function () { ZVEK.kayitSil(k); ciz(w); }
      } }, "−"))
    ]);
  })));
  var tumu = h("button", { type: "button", id: "zvekKayitSil", on: {
    click: function () {
      if (tumu.getAttribute("data-emin") !== "1") { tumu.setAttribute("data-emin", "1"); tumu.textContent = "Emin misiniz? Tekrar tıklayın"; return; }
      ZVEK.kayitlariSil();
      ciz(w);
    }
  } }, "Tüm kayıtları sil");
  kutu.appendChild(h("div", { "class": "bar" }, tumu));
}

function ekran(id, w) {
  w.appendChild(h("h2", { text: KAYIT.baslik }));
  w.appendChild(ZV.kabuk.mesajAlani());
  w.appendChild(h("p", { text: "Bir rehberlik formundan Word ya da PDF aldığınızda veya formu yazdırdığınızda buraya bir kayıt satırı eklenir: " +
    "formun türü, tarihi ve sınıfı. Öğrencinin adı ve görüşmenin içeriği saklanmaz. Yıl sonu ve aylık raporlardaki sayılar bu kayıtlardan gelir." }));
  w.appendChild(h("div", { id: "zvekKayitlar" }));
  ciz(w);
}

ZVEK.arac(KAYIT, ekran);
