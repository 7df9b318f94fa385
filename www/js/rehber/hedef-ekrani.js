import { KFN } from "../kabuk/nesneler.js";
import { h, sel } from "../kabuk/kabuk.js";
import { hedefYil } from "./hedef.js";

// The target bank screen: the current school year's general target with its source, aims, monthly
// class activities (each row copied as tab-separated text) and the parent and teacher items.

var BASLIK = "Yıllık Hedef ve Etkinlik Bankası";

function kart(baslik, ogeler) {
  return h("div", { "class": "kfn-kart" }, [h("h3", { text: baslik }), h("ul", {}, ogeler.map(function (x) { return h("li", { text: x }); }))]);
}

export function yillaPlanaGit() {
  return h("button", { type: "button", on: { click: function () { sel("sinif_rehberlik"); } } }, "Yıllık plana git");
}

function ekran(id) {
  var w = KFN.cerceve(id, BASLIK);
  var yil = KFN.egitimYili();
  var e = hedefYil("");
  if (!e) {
    w.appendChild(h("div", { "class": "kfn-uyari", role: "alert", text: yil + " eğitim yılı için genel hedef bu sürümde tanımlı değil. Güncellemeyle eklenecektir." }));
    return;
  }
  w.appendChild(h("div", { "class": "kfn-kart" }, [
    h("h3", { text: yil + " genel hedefi: " + e.ad }),
    h("p", { "class": "kfn-kucuk", text: e.kaynak })
  ]));
  if (e.amac.length) w.appendChild(kart("Amaçlar", e.amac));
  w.appendChild(h("h3", { text: "Sınıf etkinlikleri (aylara göre)" }));
  var govde = h("tbody", {}, e.etk.map(function (r) {
    var d = KFN.kopyaDugmesi("Kopyala", function () { return r.join("\t"); });
    d.setAttribute("aria-label", "Kopyala: " + r[0] + " etkinliği");
    return h("tr", {}, r.map(function (x) { return h("td", { text: x }); }).concat([h("td", {}, [d])]));
  }));
  w.appendChild(h("div", { "class": "kfn-tablo" }, [h("table", { "class": "kfn-t", id: "kfnHedefTablo" }, [
    h("thead", {}, [h("tr", {}, ["Ay", "Gelişim alanı", "Konu", "Etkinlik önerisi", ""].map(function (x) {
      return h("th", x ? { scope: "col", text: x } : { scope: "col", "aria-label": "Kopyala" });
    }))]),
    govde
  ])]));
  if (e.veli.length) w.appendChild(kart("Velilere yönelik", e.veli));
  if (e.ogretmen.length) w.appendChild(kart("Öğretmenlere yönelik", e.ogretmen));
  w.appendChild(h("div", { "class": "kfn-uyari", text: "Etkinlikler Pergelim’in önerileridir. Sınıf Rehberlik Yıllık Planı’nda “Genel hedef etkinliklerini ekle: Evet” seçiliyken bu satırlar plana kendiliğinden eklenir." }));
  w.appendChild(h("div", { "class": "bar" }, [yillaPlanaGit()]));
}

KFN.arac("kfn_hedef", ekran);
