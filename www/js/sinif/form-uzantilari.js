import { ZV, ZVEK } from "../kabuk/nesneler.js";

// What the class lists add to the catalogue's guidance forms, once, before the package filter:
// the six record forms (rehber_…) get a student field and one field per row of their "Alan" /
// "Bilgi" table, which their document then fills; the class guidance yearly plan gets its title
// and the option of eighteen sample themes.

var ICERIK = [
  ["Görüşme nedeni", "neden", "area"], ["Görüşme özeti", "ozet", "area"], ["Yönlendirme", "yonlendirme", "area"],
  ["Veli", "veli_ad", ""], ["Konu", "konu", "area"], ["Alınan karar", "karar", "area"], ["Adres", "adres", ""],
  ["Ziyaret eden", "ziyaret", ""], ["Gözlemler", "gozlem", "area"], ["Öneriler", "oneri", "area"],
  ["Anne/baba bilgileri", "aile", "area"], ["Kardeş sayısı", "kardes", ""], ["Sağlık/özel durum", "saglik", "area"],
  ["İletişim", "iletisim", ""], ["Gözlem tarihi/ortamı", "ortam", "area"], ["Gözlenen davranış", "davranis", "area"],
  ["Sıklık", "siklik", ""], ["Yorum", "yorum", "area"], ["Yönlendirme nedeni", "yneden", "area"],
  ["Yapılan çalışmalar", "calisma", "area"]
];
var OGRENCI = { k: "ogrenci", l: "Öğrenci (ad soyad / no)" };

var metin = ZV.metin;
function icerikBul(etiket) { return ICERIK.filter(function (c) { return c[0] === etiket; })[0] || null; }
function alanTablolari(bloklar) {
  return (bloklar || []).filter(function (b) { return b && b.t === "table" && Array.isArray(b.head) && b.head[0] === "Alan"; });
}

function sinifSonrasi(t, yeni) {
  var alan = t.alan || [];
  var i = alan.map(function (a) { return a.k; }).indexOf("sinif");
  t.alan = alan.slice(0, i + 1).concat(yeni, alan.slice(i + 1));
}

function rehberFormu(t) {
  var ornek;
  try { ornek = t.build({}, { sinif: "", tarih: "" }); } catch (e) { return; }
  var tablo = alanTablolari(ornek)[0];
  if (!tablo) return;
  var yeni = [OGRENCI];
  (tablo.rows || []).forEach(function (r) {
    var c = icerikBul(metin(r && r[0]));
    if (c) yeni.push(c[2] ? { k: c[1], l: c[0], type: c[2] } : { k: c[1], l: c[0] });
  });
  sinifSonrasi(t, yeni);
  t.__zvekForm = true;
  var onceki = t.build;
  t.build = function (p, f) {
    p = p || {};
    f = f || {};
    var bloklar = onceki.call(this, p, f);
    alanTablolari(bloklar).forEach(function (b) {
      b.rows = (b.rows || []).map(function (r) {
        var etiket = metin(r && r[0]), c = icerikBul(etiket), deger = "";
        if (etiket === "Öğrenci") deger = metin(f.ogrenci).trim();
        else if (etiket === "Tarih") deger = metin(f.tarih) ? ZV.trDate(f.tarih) : "";
        else if (etiket === "Öğretmen") deger = metin(p.ad).trim();
        else if (c) deger = metin(f[c[1]]).trim();
        return [etiket, deger || "\n\n"];
      });
    });
    return bloklar;
  };
}

var ORNEK_SATIRLAR = [
  ["Eylül", "Akademik", "Okula ve okul kurallarına uyum", "Tanışma oyunu ve sınıf sözleşmesi"],
  ["Eylül", "Sosyal-duygusal", "Kendini tanıtma, sınıf arkadaşlarını tanıma", "\"Ben kimim?\" etkinliği"],
  ["Ekim", "Akademik", "Verimli ders çalışma ve zaman planlama", "Haftalık çalışma çizelgesi hazırlama"],
  ["Ekim", "Sosyal-duygusal", "Arkadaşlık ve iş birliği", "Grup oyunu ve değerlendirmesi"],
  ["Kasım", "Sosyal-duygusal", "Duyguları tanıma ve ifade etme", "Duygu kartlarıyla sohbet"],
  ["Kasım", "Akademik", "Sınav kaygısıyla baş etme", "Nefes çalışması ve hazırlık planı"],
  ["Aralık", "Sosyal-duygusal", "Akran zorbalığını tanıma ve önleme", "Örnek olay tartışması"],
  ["Aralık", "Kariyer", "İlgi ve yeteneklerini tanıma", "İlgi listesi çıkarma"],
  ["Ocak", "Akademik", "Dönemi değerlendirme, yeni hedefler", "Hedef kartı yazma"],
  ["Şubat", "Sosyal-duygusal", "Öfke yönetimi ve çatışma çözme", "Canlandırma (rol oynama)"],
  ["Şubat", "Kariyer", "Meslekleri tanıma", "Meslek tanıtım sunumları"],
  ["Mart", "Sosyal-duygusal", "Sağlıklı yaşam ve bağımlılıktan korunma", "Bilgilendirme ve soru-cevap"],
  ["Mart", "Akademik", "Öğrenme yollarını tanıma", "Öğrenme stili etkinliği"],
  ["Nisan", "Kariyer", "Eğitim seçenekleri ve geleceğe yönelik planlar", "Okul ve alan tanıtımı"],
  ["Nisan", "Sosyal-duygusal", "Güvenli internet kullanımı ve kendini koruma", "Senaryo tartışması"],
  ["Mayıs", "Kariyer", "Karar verme becerisi", "Karar ağacı çalışması"],
  ["Mayıs", "Sosyal-duygusal", "Teşekkür ve iyi dilekler", "Sınıf arkadaşına not yazma"],
  ["Haziran", "Akademik", "Yılı değerlendirme ve yaz tatili planı", "Yıl sonu anketi"]
];
var ORNEK_NOTU = "Temalar örnek önerilerdir; MEB Sınıf Rehberlik Programı'ndaki kazanımlarla karşılaştırıp düzenleyiniz (Word çıktısında değiştirebilirsiniz).";

function yillikPlan(t) {
  t.baslik = "Sınıf Rehberlik Yıllık Planı";
  t.alan = (t.alan || []).concat([{ k: "ornek", l: "Örnek temalarla doldur", type: "select", opts: ["Evet", "Hayır"] }]);
  t.__zvekPlan = true;
  var onceki = t.build;
  t.build = function (p, f) {
    var bloklar = onceki.call(this, p, f);
    if (metin((f || {}).ornek) === "Hayır") return bloklar;
    return bloklar.map(function (b) {
      if (b && b.t === "table" && Array.isArray(b.head) && b.head[0] === "Ay") {
        return Object.assign({}, b, { small: true, rows: ORNEK_SATIRLAR.map(function (r) { return [r[0], "", r[1], r[2], r[3]]; }) });
      }
      // An instruction to the user, like the note it replaces: on screen only.
      if (b && b.t === "note" && metin(b.x).indexOf("iskelet") >= 0) return { t: "note", ekran: true, x: ORNEK_NOTU };
      return b;
    });
  };
}

// New forms first (yeni-formlar.js), then these; a marker on each record keeps a second run idle.
function genislet() {
  ZVEK.yeniFormlar();
  ZV.T.forEach(function (t) {
    if (t && typeof t.id === "string" && t.id.indexOf("rehber_") === 0 && typeof t.build === "function" && !t.__zvekForm) rehberFormu(t);
  });
  var plan = ZV.get("sinif_rehberlik");
  if (plan && typeof plan.build === "function" && !plan.__zvekPlan) yillikPlan(plan);
}

ZVEK.formlariGenislet = genislet;
