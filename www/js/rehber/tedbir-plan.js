import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";

// The implementation plan's screen: three steps of the step-by-step tool screen (the measure and
// the child, the goals, the meeting plan and approval) with its document beside them.

var D = KFN.tedbir;
var A = D.plan;
var UI = KFN.tedbirUI;

function adim1(c, f, guncelle) {
  UI.seciciler(f, "adSoyad", guncelle).forEach(function (e) { c.appendChild(e); });
  A.KIMLIK.forEach(function (a) {
    c.appendChild(a[0] === "adSoyad" ? UI.adAlani(f, a[0], a[1], guncelle) : UI.alan(f, a[0], a[1], a[2], guncelle));
  });
  c.appendChild(UI.baslik("Velisi veya kanuni temsilcisi"));
  A.VELI.forEach(function (a) { c.appendChild(UI.alan(f, a[0], a[1], a[2], guncelle)); });
  c.appendChild(UI.alan(f, "sorunAlan", "Ön Görüşme Sonucunda Belirlenen Sorun Alanı/Alanları", "area", guncelle));
}

function adim2(c, f, guncelle) {
  c.appendChild(UI.not("Hedef sayısı ihtiyaca göre belirlenir. + ile ekleyin, − ile çıkarın."));
  c.appendChild(UI.hedefKartlari(f, "cocukHedef", "Çocuğa ilişkin hedefler", guncelle));
  c.appendChild(UI.hedefKartlari(f, "aileHedef", "Aileye ilişkin hedefler", guncelle));
  c.appendChild(UI.alan(f, "baskaHusus", "Mahkeme kararı dışında gözlenen farklı bir husus var ise aşağıda belirtiniz.", "area", guncelle));
}

function adim3(c, f, guncelle) {
  c.appendChild(UI.satirTablosu(f, "cocukGorusme", "plan", { baslik: "Çocuk ile yapılacak görüşmeler", en: A.EN_AZ.cocukGorusme,
    sutunlar: A.GORUSME_SUTUNLARI, ekle: "+ Çocuk görüşmesi ekle" }, guncelle));
  c.appendChild(UI.satirTablosu(f, "aileGorusme", "plan", { baslik: "Aile ile yapılacak görüşmeler", en: A.EN_AZ.aileGorusme,
    sutunlar: A.GORUSME_SUTUNLARI, ekle: "+ Aile görüşmesi ekle" }, guncelle));
  c.appendChild(UI.alan(f, "gorevliAd", "Uygulama Görevlisinin Adı Soyadı", "text", guncelle));
  c.appendChild(UI.alan(f, "gorevliUnvan", "Ünvanı", "text", guncelle));
  c.appendChild(UI.alan(f, "hakimTarih", "Hâkim Onayı Tarihi", "date", guncelle));
  c.appendChild(UI.alan(f, "hakimAd", "Hâkim Adı Soyadı", "text", guncelle));
  c.appendChild(UI.not("İmza alanları çıktıda boş bırakılır; buradan imza atılmaz."));
}

function ac() {
  UI.formAc({
    id: "kfn_dt_plan",
    baslik: "Danışmanlık Tedbiri Uygulama Planı (1.6.5.3)",
    kaynak: "Danışmanlık Tedbiri Uygulamaları El Kitabı, 1.6.5.3 Koruyucu ve Destekleyici Tedbir Kararları Uygulama Planı / " +
      "Danışmanlık Tedbiri Uygulama Planı",
    varsayilan: KFN11.dtPlanVarsayilan,
    satirAlanlari: A.SATIR_ALANLARI,
    build: function (p, f) { return KFN11.dtPlanBuild(p, f); },
    steps: [
      { ad: "Tedbir ve çocuk bilgileri", render: adim1 },
      { ad: "Hedefler", render: adim2 },
      { ad: "Görüşme planı ve onay", render: adim3 }
    ]
  });
}

KFN.arac("kfn_dt_plan", ac);
