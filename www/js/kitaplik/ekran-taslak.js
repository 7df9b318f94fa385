import { h } from "../kabuk/kabuk.js";
import { dizinOku } from "./okuma.js";
import { taslakKaynaklari } from "./arama.js";
import { ICERIK_TURLERI, taslakMetni } from "./taslaklar.js";
import { sinifSecenekleri } from "./ekran-aktar.js";

// The drafting tab: a fixed outline of the chosen type filled with the topic, followed by the
// guide pages of that grade and course that hold the topic's words.

function alan(id, etiket, girdi) {
  girdi.id = id;
  return h("label", { "class": "ok-alan", "for": id }, [h("span", { text: etiket }), girdi]);
}

export function taslakSekmesi(panel, ekran) {
  var sinif = h("select", {}, sinifSecenekleri("Sınıf seçin"));
  var ders = h("input", { type: "text", placeholder: "Ders (örn. Türkçe)", autocomplete: "off" });
  var konu = h("input", { type: "text", placeholder: "Konu / öğrenme çıktısı", autocomplete: "off" });
  var tur = h("select", {}, ICERIK_TURLERI.map(function (t) { return h("option", { value: t }, t); }));
  var cikti = h("pre", { "class": "ok-taslak", id: "okTaslak", tabindex: "0", "aria-live": "polite" });
  function olustur() {
    var s = sinif.value, d = ders.value.trim(), k = konu.value.trim();
    if (!s || !d || !k) { ekran.durum("Sınıf, ders ve konu alanlarını doldurun.", true); return Promise.resolve(); }
    return dizinOku().then(function (dizin) {
      cikti.textContent = taslakMetni(tur.value, s, d, k, taslakKaynaklari(dizin, s, d, k));
    }).catch(function (e) { cikti.textContent = "Taslak oluşturulamadı: " + e.message; });
  }
  panel.appendChild(h("div", { "class": "ok-kart" }, [
    h("h3", { text: "Etkinlik / ölçme aracı taslağı" }),
    h("p", { "class": "ok-not", text: "Sınıf, ders ve konuya göre genel bir öğretmen taslağı hazırlar; kılavuzlarda eşleşen sayfaları kaynak olarak listeler. Taslak sabit bir çerçevedir, bir hizmet tarafından üretilmez." }),
    h("div", { "class": "ok-alanlar" }, [
      alan("okTSinif", "Sınıf", sinif), alan("okTDers", "Ders", ders),
      alan("okTKonu", "Konu / öğrenme çıktısı", konu), alan("okTTur", "Hazırlanacak içerik", tur)
    ]),
    h("button", { type: "button", "class": "ok-dugme", id: "okTaslakDugme", on: { click: olustur } }, "Taslak oluştur"),
    cikti
  ]));
}
