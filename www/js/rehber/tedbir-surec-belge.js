import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";

// The process report of a counselling measure (form 1.6.5.4): its fields, its fresh state and its
// document. Blank fields print as blank cells, rows, dotted dates or lines to be filled in by hand.

var D = KFN.tedbir;
var metin = ZV.metin;

// The first step's fields in screen order: key, label, kind (text, date, area); the subject boxes
// stand after the court.
var KIMLIK = [
  ["cocukAd", "Çocuğun Adı ve Soyadı"], ["anneBaba", "Anne Baba Adı"], ["cinsiyet", "Cinsiyeti"],
  ["dogum", "Doğum Yeri ve Tarihi"], ["egitim", "Eğitim Durumu"], ["adres", "Oturum Adresi", "area"],
  ["mahkeme", "Tedbir Kararını Veren Mahkeme"], ["kararTarihNo", "Mahkeme Karar Tarihi, Dosya Numarası"],
  ["raporBas", "Rapor Dönemi (başlangıç)", "date"], ["raporBit", "Rapor Dönemi (bitiş)", "date"],
  ["gorevliAd", "Uygulama Görevlisinin Adı ve Soyadı"], ["kurumGorev", "Kurumu ve Görevi"], ["iletisim", "İletişim Bilgileri"]
];
var SORULAR = [
  ["hedeflerEtkili", "Hedeflere ilişkin çalışmalar etkili oldu mu? “Evet” ise nasıl bu karara vardığınızı kısaca açıklayınız. " +
    "“Hayır” ise neden ulaşılamadığını açıklayın"],
  ["gelisme", "Çocuğun nasıl bir gelişme gösterdiğini, gayretini ve başarısını değerlendiriniz."],
  ["faydaliCalisma", "Çocuk hakkında yapılmasının faydalı olacağını düşündüğünüz herhangi bir çalışma var mıdır? Evet ise " +
    "nedenleri ile birlikte bu çalışmaları açıklayınız."]
];
var SATIR_ALANLARI = { gorusmeler: "yapilan", cocukIleri: "ileri", aileIleri: "ileri" };
var EN_AZ = { gorusmeler: 8, cocukIleri: 6, aileIleri: 6 };
var YAPILAN_SUTUNLARI = ["Görüşmenin Gerçekleştiği Tarih", "Görüşmenin Kiminle Gerçekleştirildiği", "Görüşmenin Konusu/Modülü",
  "Görüşmenin Amaç ve Kazanımı", "Açıklama"];
var ILERI_SUTUNLARI = ["Planlanan Görüşme Tarihleri", "Planlanan Görüşmenin Konusu/Modülü",
  "Planlanan Görüşmenin Amaç ve Kazanımı", "Açıklama"];
var DONEM_BAS_YERI = "…/ …/ 20....";
var DONEM_BIT_YERI = "…/ …/ 20….";

function dtSurecVarsayilan() {
  var f = { tarih: KFN.bugun(), sinif: "", ogrenci: "" };
  KIMLIK.forEach(function (a) { f[a[0]] = ""; });
  f.konu = {};
  D.KONULAR.forEach(function (k) { f.konu[k.kod] = false; });
  f.gorusmeler = D.bosSatirlar("yapilan", 8);
  SORULAR.forEach(function (s) { f[s[0]] = ""; });
  f.cocukIleri = D.bosSatirlar("ileri", 6);
  f.aileIleri = D.bosSatirlar("ileri", 6);
  f.unvan = "";
  f.imzaTarih = KFN.bugun();
  return f;
}

function konular(konu) {
  var k = konu && typeof konu === "object" ? konu : {};
  return D.KONULAR.map(function (s) { return (k[s.kod] === true ? "☑ " : "☐ ") + s.ad; }).join("\n");
}

function satirlar(tur, liste, bos, once) {
  var dolu = D.doluSatirlar(tur, liste);
  return (dolu.length ? dolu : D.bosSatirlar(tur, bos)).map(function (r) {
    return (once ? [once] : []).concat(D.ALANLAR[tur].map(function (k) {
      return D.hucre(k === "tarih" ? D.tarih(r[k]) : r[k]);
    }));
  });
}

function dtSurecBuild(p, F) {
  p = p || {};
  F = F || {};
  function v(k) { return metin(F[k]); }
  var gorevli = D.veya(F.gorevliAd, p.ad);
  var donem = (D.bosMu(F.raporBas) ? DONEM_BAS_YERI : D.tarih(F.raporBas)) + " - " +
    (D.bosMu(F.raporBit) ? DONEM_BIT_YERI : D.tarih(F.raporBit));
  return [
    { t: "h1", x: "1.6.5.4. DANIŞMANLIK TEDBİRİ ÇALIŞMALARINI VE ETKİLERİNİ DEĞERLENDİRME SÜREÇ RAPORU FORMU" },
    { t: "kv", rows: [
      ["Tedbir Kararını Veren Mahkeme", v("mahkeme")], ["Çocuğun Adı ve Soyadı", D.veya(F.cocukAd, F.ogrenci)],
      ["Anne Baba Adı", v("anneBaba")], ["Cinsiyeti", v("cinsiyet")], ["Doğum Yeri ve Tarihi", v("dogum")],
      ["Eğitim Durumu", v("egitim")], ["Oturum Adresi", v("adres")], ["Danışmanlık Tedbirinin Konusu", konular(F.konu)],
      ["Mahkeme Karar Tarihi, Dosya Numarası", v("kararTarihNo")], ["Rapor Dönemi", donem],
      ["Uygulama Görevlisinin Adı ve Soyadı", gorevli], ["Kurumu ve Görevi", v("kurumGorev")],
      ["İletişim Bilgileri", v("iletisim")]
    ] },
    { t: "note", x: "Bu rapor en geç üçer aylık periyotlar halinde ilgili mahkemeye sunulur. Rapor dönemindeki danışmanlık " +
      "tedbiri uygulama planını amaçları ile kısaca yazınız." },
    { t: "h2", x: "ÇOCUK VE AİLE İLE GERÇEKLEŞTİRİLEN GÖRÜŞMELERİN DEĞERLENDİRİLMESİ" },
    { t: "table", tall: true, gen: [16, 20, 19, 20, 25], head: YAPILAN_SUTUNLARI, rows: satirlar("yapilan", F.gorusmeler, 4) },
    { t: "note", x: "Danışmanlık tedbiri hizmetleri kapsamında planlanan görüşmelerin değerlendirmesine ilişkin bilgileri " +
      "kısaca yazınız." }
  ].concat(SORULAR.reduce(function (out, s) {
    return out.concat([{ t: "h2", x: s[1] }, { t: "p", x: D.cevap(F[s[0]]) }]);
  }, []), [
    { t: "h2", x: "ÇOCUK VE AİLE İLE PLANLANAN GÖRÜŞMELER" },
    { t: "table", tall: true, gen: [12, 14, 19, 24, 31], head: ["Görüşme Yapılacak Kişi"].concat(ILERI_SUTUNLARI),
      rows: satirlar("ileri", F.cocukIleri, 6, "Çocuk").concat(satirlar("ileri", F.aileIleri, 6, "Aile")) },
    { t: "h2", x: "Danışmanlık Tedbirini Uygulayanın" },
    { t: "kv", rows: [["Adı Soyadı", gorevli], ["Ünvanı", v("unvan")], ["Tarih", D.tarih(F.imzaTarih)], ["İmza", D.IMZA_BOSLUGU]] },
    { t: "note", x: "Bu bölüm, danışmanlık tedbirinin devam etmesi gerektiğini belirten uygulayıcıların planladıkları " +
      "çalışmaları süreç raporu ile birlikte mahkemeye sunmaları için kullanılır." },
    { t: "note", x: "Bir sonraki rapor dönemine kadar planlanan danışmanlık tedbiri uygulama planını amaçları ile kısaca yazınız." }
  ]);
}

KFN.tedbir.surec = {
  KIMLIK: KIMLIK, SORULAR: SORULAR, SATIR_ALANLARI: SATIR_ALANLARI, EN_AZ: EN_AZ,
  YAPILAN_SUTUNLARI: YAPILAN_SUTUNLARI, ILERI_SUTUNLARI: ILERI_SUTUNLARI
};
KFN11.dtSurecVarsayilan = dtSurecVarsayilan;
KFN11.dtSurecBuild = dtSurecBuild;
