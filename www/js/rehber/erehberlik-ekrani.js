import { ZV, DEPO, KFN } from "../kabuk/nesneler.js";
import { h, sel } from "../kabuk/kabuk.js";
import { planSatirlari } from "./hedef.js";
import { yillaPlanaGit } from "./hedef-ekrani.js";

// The e-Rehberlik preparation screen: the annual plan's rows field by field, each with a copy
// button, and a tick per row ("girildi") kept per class and school year under kfn_erh_tamam.

var BASLIK = "e-Rehberlik'e Giriş Hazırlığı (kopyala-yapıştır)";
var ANAHTAR = "kfn_erh_tamam";

// The stored ticks: an object of class|year → {row key: 1}; anything else is no ticks.
function tumu() { return DEPO.okuNesne(ANAHTAR, {}); }

export function tikAnahtari(F) {
  return KFN.sinifNorm(ZV.metin(F.sinif)) + "|" + KFN.yilVeya(F.egitim_yili);
}
export function satirAnahtari(head, r, i) {
  var k = head.indexOf("Kazanım");
  return i + "|" + ZV.metin(r[0]) + "|" + (k >= 0 ? ZV.metin(r[k]) : "");
}

function ekran(id) {
  var w = KFN.cerceve(id, BASLIK);
  w.appendChild(h("p", { text: "Bu ekran Sınıf Rehberlik Yıllık Planı'nın satırlarını alan alan gösterir. e-Rehberlik'te ya da başka bir sistemde girişi siz yaparsınız: bir alanın yanındaki “Kopyala” düğmesine basıp ilgili kutuya yapıştırın. Ekran hiçbir sisteme bağlanmaz ve kendiliğinden hiçbir şey girmez." }));
  var r = planSatirlari();
  if (!r || !r.rows.length) {
    w.appendChild(h("div", { "class": "kfn-uyari", role: "alert", text: "Önce Sınıf Rehberlik Yıllık Planı'nı açıp sınıfınızı seçin." }));
    w.appendChild(h("div", { "class": "bar" }, [yillaPlanaGit()]));
    return;
  }
  var anahtar = tikAnahtari(r.F);
  var hepsi = tumu();
  var tik = KFN.nesne(hepsi[anahtar]) || {};
  var sinif = ZV.metin(r.F.sinif).trim() || "Sınıf seçilmedi";
  var sayac = h("p", { id: "kfnErhSayac", "aria-live": "polite" });
  function say() {
    var n = r.rows.filter(function (row, i) { return tik[satirAnahtari(r.head, row, i)]; }).length;
    sayac.textContent = sinif + " · " + r.rows.length + " satırdan " + n + " tanesi girildi olarak işaretli.";
  }
  say();
  w.appendChild(sayac);
  var tumMetin = function () {
    return [r.head].concat(r.rows).map(function (row) { return row.join("\t"); }).join("\n");
  };
  w.appendChild(h("div", { "class": "bar" }, [
    KFN.kopyaDugmesi("Tüm planı sekmeli metin olarak kopyala", tumMetin),
    h("button", { type: "button", "class": "sec", on: { click: function () { sel("sinif_rehberlik"); } } }, "Yıllık plana dön")
  ]));
  r.rows.forEach(function (row, i) {
    var rk = satirAnahtari(r.head, row, i);
    var kutu = h("input", { type: "checkbox", name: "erh_" + i });
    kutu.checked = !!tik[rk];
    var kartEl = h("div", { "class": "kfn-kart" + (kutu.checked ? " tamam" : "") }, [
      h("h3", {}, [(i + 1) + ". " + row[0] + " ", h("label", {}, [kutu, " girildi"])])
    ]);
    kutu.addEventListener("change", function () {
      if (kutu.checked) tik[rk] = 1; else delete tik[rk];
      var guncel = tumu();
      guncel[anahtar] = tik;
      DEPO.yaz(ANAHTAR, guncel);
      kartEl.classList.toggle("tamam", kutu.checked);
      say();
    });
    r.head.forEach(function (baslik, j) {
      var x = ZV.metin(row[j]);
      if (!x.trim()) return;
      var d = KFN.kopyaDugmesi("Kopyala", function () { return x; });
      d.setAttribute("aria-label", "Kopyala: " + (i + 1) + ". satır, " + baslik);
      kartEl.appendChild(h("div", { "class": "kfn-kopya" }, [h("b", { text: baslik }), h("span", { "class": "kfn-erh-metin", text: x }), d]));
    });
    w.appendChild(kartEl);
  });
}

KFN.arac("kfn_erehberlik", ekran);
