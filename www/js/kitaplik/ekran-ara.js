import { h } from "../kabuk/kabuk.js";
import { dizinOku } from "./okuma.js";
import { ara, alinti, SONUC_SINIRI } from "./arama.js";
import { sinifSecenekleri } from "./ekran-aktar.js";

// The search tab: query words over every stored page, the best 40 pages as cards with an excerpt.

function etiket(metin) { return h("span", { "class": "ok-etiket", text: metin }); }

function sonucKarti(s, sozcukler) {
  var b = s.kitap, p = s.sayfa;
  return h("li", { "class": "ok-sonuc" }, [
    h("strong", { text: b.title }),
    h("div", {}, [etiket(b.grade ? b.grade + ". sınıf" : "Sınıf belirtilmedi"), etiket(b.course || "Ders belirtilmedi"), etiket("Sayfa " + p.page)]),
    h("p", { "class": "ok-alinti", text: alinti(p.text, s.katli, sozcukler) }),
    h("div", { "class": "ok-kucuk", text: "Kaynak: " + b.title + ", s. " + p.page })
  ]);
}

export function aramaSekmesi(panel, ekran) {
  var sorgu = h("input", { id: "okAra", type: "search", placeholder: "Örn. biçimlendirici değerlendirme, ışık ve gölge", autocomplete: "off" });
  var sinif = h("select", { id: "okAraSinif" }, sinifSecenekleri("Tüm sınıflar", ". sınıf"));
  var sonuclar = h("div", { "class": "ok-sonuclar", id: "okSonuclar" });
  function calistir() {
    var q = sorgu.value;
    return dizinOku().then(function (dizin) {
      var r = ara(dizin, q, sinif.value);
      if (!r.sozcukler.length) { ekran.durum("Aramak için bir sözcük yazın.", true); return; }
      sonuclar.textContent = "";
      if (!r.sonuclar.length) { sonuclar.appendChild(h("p", { text: "Eşleşme bulunamadı." })); return; }
      ekran.durum(r.sonuclar.length + " sayfada eşleşme bulundu.");
      sonuclar.appendChild(h("ol", { "class": "ok-sonuc-listesi" },
        r.sonuclar.slice(0, SONUC_SINIRI).map(function (s) { return sonucKarti(s, r.sozcukler); })));
    }).catch(function (e) { ekran.durum(e.message, true); });
  }
  sorgu.addEventListener("keydown", function (e) { if (e.key === "Enter") { e.preventDefault(); calistir(); } });
  panel.appendChild(h("div", { "class": "ok-kart" }, [
    h("h3", { text: "Kılavuzlarda ara" }),
    h("p", { "class": "ok-not", text: "Bir sözcük, konu, öğrenme çıktısı ya da etkinlik adı yazın. Sonuçlar kitabı ve sayfayı gösterir; arama, kayıtlı sayfa metinlerinde çevrim dışı yapılır." }),
    h("div", { "class": "ok-alanlar" }, [
      h("label", { "class": "ok-alan", "for": "okAra" }, [h("span", { text: "Arama" }), sorgu]),
      h("label", { "class": "ok-alan", "for": "okAraSinif" }, [h("span", { text: "Sınıf süzgeci" }), sinif])
    ]),
    h("button", { type: "button", "class": "ok-dugme", on: { click: calistir } }, "Ara")
  ]));
  panel.appendChild(sonuclar);
  sorgu.focus();
}
