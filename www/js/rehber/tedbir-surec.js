import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";

// The process report's screen: three steps of the step-by-step tool screen (identity and measure,
// the meetings held and their evaluation, the next period's meetings and signature) with its
// document beside them.

var D = KFN.tedbir;
var A = D.surec;
var UI = KFN.tedbirUI;

function adim1(c, f, guncelle) {
  UI.seciciler(f, "cocukAd", guncelle).forEach(function (e) { c.appendChild(e); });
  A.KIMLIK.forEach(function (a) {
    c.appendChild(a[0] === "cocukAd" ? UI.adAlani(f, a[0], a[1], guncelle) : UI.alan(f, a[0], a[1], a[2], guncelle));
    if (a[0] === "mahkeme") c.appendChild(UI.konuKutulari(f, guncelle));
  });
}

function adim2(c, f, guncelle) {
  c.appendChild(UI.not("Planlanan görüşmelerin değerlendirmesini kısaca yazınız. Örnek satır: tarih gg/aa/yy, kiminle " +
    "Çocuk/Anne/Baba/Bakım veren."));
  c.appendChild(UI.satirTablosu(f, "gorusmeler", "yapilan", { baslik: "Çocuk ve aile ile gerçekleştirilen görüşmelerin değerlendirilmesi",
    en: A.EN_AZ.gorusmeler, sutunlar: A.YAPILAN_SUTUNLARI, ekle: "+ Görüşme ekle" }, guncelle));
  A.SORULAR.forEach(function (s) { c.appendChild(UI.alan(f, s[0], s[1], "area", guncelle)); });
}

function adim3(c, f, guncelle) {
  c.appendChild(UI.satirTablosu(f, "cocukIleri", "ileri", { baslik: "Çocuk ile planlanan görüşmeler", en: A.EN_AZ.cocukIleri,
    sutunlar: A.ILERI_SUTUNLARI, ekle: "+ Çocuk görüşmesi ekle" }, guncelle));
  c.appendChild(UI.satirTablosu(f, "aileIleri", "ileri", { baslik: "Aile ile planlanan görüşmeler", en: A.EN_AZ.aileIleri,
    sutunlar: A.ILERI_SUTUNLARI, ekle: "+ Aile görüşmesi ekle" }, guncelle));
  c.appendChild(UI.alan(f, "gorevliAd", "Danışmanlık Tedbirini Uygulayanın Adı Soyadı", "text", guncelle));
  c.appendChild(UI.alan(f, "unvan", "Ünvanı", "text", guncelle));
  c.appendChild(UI.alan(f, "imzaTarih", "Tarih", "date", guncelle));
  c.appendChild(UI.not("İmza alanı çıktıda boş bırakılır; buradan imza atılmaz. Bu bölüm, tedbirin devamı önerildiğinde bir " +
    "sonraki dönemin görüşme planını mahkemeye sunmak içindir."));
}

function ac() {
  UI.formAc({
    id: "kfn_dt_surec",
    baslik: "Danışmanlık Tedbiri Süreç Raporu Formu (1.6.5.4)",
    kaynak: "Danışmanlık Tedbiri Uygulamaları El Kitabı, 1.6.5.4 Danışmanlık Tedbiri Çalışmalarını ve Etkilerini " +
      "Değerlendirme Süreç Raporu Formu",
    varsayilan: KFN11.dtSurecVarsayilan,
    satirAlanlari: A.SATIR_ALANLARI,
    build: function (p, f) { return KFN11.dtSurecBuild(p, f); },
    steps: [
      { ad: "Kimlik ve tedbir bilgileri", render: adim1 },
      { ad: "Gerçekleşen görüşmeler ve değerlendirme", render: adim2 },
      { ad: "Planlanan görüşmeler ve imza", render: adim3 }
    ]
  });
}

KFN.arac("kfn_dt_surec", ac);
