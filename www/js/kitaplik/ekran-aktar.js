import { h } from "../kabuk/kabuk.js";
import { pdfleriAktar } from "./pdf-aktar.js";
import { paketDosyasiniAktar } from "./tohum.js";

// The two import cards of the library tab: the user's own PDFs, and a bundle file built from the
// guides (tools/olcme-paketi.js). Both report in the screen's status line and then rebuild the
// book list below while that message stays.

export function sinifSecenekleri(bosMetin, etiket) {
  var bos = h("option", {}, bosMetin);
  bos.value = "";
  var liste = [bos];
  for (var i = 1; i <= 12; i++) liste.push(h("option", { value: String(i) }, etiket ? i + etiket : String(i)));
  return liste;
}

function alan(id, etiket, girdi) {
  girdi.id = id;
  return h("label", { "class": "ok-alan", "for": id }, [h("span", { text: etiket }), girdi]);
}

export function pdfKarti(ekran, yenile) {
  var baslik = h("input", { type: "text", placeholder: "Kitap adı (dosya adından otomatik doldurulur)", autocomplete: "off" });
  var sinif = h("select", {}, sinifSecenekleri("Sınıf seçin"));
  var ders = h("input", { type: "text", placeholder: "Ders adı (örn. Fen Bilimleri)", autocomplete: "off" });
  var dosyalar = h("input", { type: "file", multiple: true, accept: "application/pdf,.pdf" });
  var cubuk = h("progress", { "class": "ok-cubuk", max: "100", value: "0", "aria-label": "PDF aktarımı" });
  var dugme = h("button", { type: "button", "class": "ok-dugme" }, "PDF’leri aktar");
  dugme.addEventListener("click", function () {
    if (!dosyalar.files || !dosyalar.files.length) { ekran.durum("En az bir PDF seçin.", true); return; }
    dugme.disabled = true;
    cubuk.value = 0;
    pdfleriAktar(dosyalar.files, baslik.value, sinif.value, ders.value.trim(), function (y) { cubuk.value = y; })
      .then(function (s) {
        var metin = s.aktarilan + " kitap aktarıldı." + (s.hatalar.length ? " Aktarılamayan: " + s.hatalar.join("; ") : "");
        ekran.durum(metin, s.aktarilan === 0 && s.hatalar.length > 0);
        dosyalar.value = "";
        return yenile();
      })
      .catch(function (e) { ekran.durum(e.message, true); })
      .then(function () { dugme.disabled = false; });
  });
  return h("div", { "class": "ok-kart" }, [
    h("h3", { text: "Ek kılavuz PDF’si ekle (isteğe bağlı)" }),
    h("p", { "class": "ok-not", text: "Kılavuz paketinin yanına kendi PDF’lerinizi ekleyebilirsiniz. Metin bu bilgisayarda sayfa sayfa çıkarılır; PDF hiçbir sunucuya gönderilmez. Yalnızca taranmış görüntüden oluşan sayfaların metni çıkarılamaz." }),
    h("div", { "class": "ok-alanlar" }, [
      alan("okBaslik", "Kitap adı", baslik), alan("okSinif", "Sınıf", sinif), alan("okDers", "Ders", ders),
      alan("okDosya", "PDF dosyaları", dosyalar)
    ]),
    cubuk, dugme
  ]);
}

export function paketKarti(ekran, yenile) {
  var dosya = h("input", { type: "file", accept: ".gz,application/gzip" });
  var cubuk = h("progress", { "class": "ok-cubuk", max: "100", value: "0", "aria-label": "Paket aktarımı" });
  var dugme = h("button", { type: "button", "class": "ok-dugme" }, "Paketi içe aktar");
  dugme.addEventListener("click", function () {
    var f = dosya.files && dosya.files[0];
    if (!f) { ekran.durum("Bir kılavuz paketi dosyası seçin.", true); return; }
    dugme.disabled = true;
    cubuk.value = 0;
    ekran.durum("Kılavuz paketi denetleniyor…");
    paketDosyasiniAktar(f, function (metin, oran) { ekran.durum(metin); cubuk.value = Math.round(oran * 100); })
      .then(function (s) {
        cubuk.value = 100;
        dosya.value = "";
        if (!s.yazildi) ekran.durum("Bu paket (" + s.surum + ") zaten kayıtlı; hiçbir şey yazılmadı.");
        else ekran.durum("Kılavuz paketi aktarıldı (" + s.surum + "): " + s.kitap + " kitap, " + s.sayfa.toLocaleString("tr-TR") +
          " sayfa kaydedildi" + (s.disarida ? "; sildiğiniz " + s.disarida + " kitap dışarıda bırakıldı." : "."));
        return yenile();
      })
      .catch(function (e) { ekran.durum("Paket aktarılamadı: " + e.message, true); })
      .then(function () { dugme.disabled = false; });
  });
  return h("div", { "class": "ok-kart" }, [
    h("h3", { text: "Kılavuz paketini içe aktar" }),
    h("p", { "class": "ok-not", text: "ODSGM kılavuzlarının PDF’lerinden oluşturulan paket dosyasını (olcme-kitaplar.json.gz) seçin. Dosya bu bilgisayarda açılır ve kaydedilmeden önce bütünüyle denetlenir. Aynı sürüm ikinci kez yazılmaz; sildiğiniz kılavuzlar yeni paketle geri gelmez." }),
    h("div", { "class": "ok-alanlar" }, [alan("okPaket", "Paket dosyası", dosya)]),
    cubuk, dugme
  ]);
}
