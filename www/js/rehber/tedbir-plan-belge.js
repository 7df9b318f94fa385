import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";

// The implementation plan of a counselling measure (form 1.6.5.3): its fields, its fresh state and
// its document. Blank fields print as blank cells, rows or dotted lines to be filled in by hand.

var D = KFN.tedbir;
var metin = ZV.metin;

// The first step's fields in screen order: key, label, kind (text, date, area).
var KIMLIK = [
  ["adSoyad", "Çocuğun Adı-Soyadı"], ["tc", "T.C. Kimlik No"], ["dogum", "Doğum Yeri-Tarihi"],
  ["ogrenim", "Öğrenim Durumu"], ["anneBaba", "Anne Adı/Baba Adı"], ["anneBabaDurum", "Anne-Baba sağ mı, birlikte mi?"],
  ["velayet", "Velayet, Vesayet veya Kayyumluğa İlişkin Düzenlemeler (varsa)", "area"], ["kiminle", "Kiminle Yaşadığı"],
  ["adresTel", "Adres ve Telefon", "area"], ["mahkeme", "Kararı Veren Mahkeme"], ["kararTarihNo", "Karar Tarihi ve Numarası"],
  ["tedbirTurSure", "Tedbir Kararının Türü ve Süresi"], ["tedbirNeden", "Tedbir Kararının Verilme Nedeni", "area"],
  ["tebligTarih", "Kararın Uygulayıcıya Tebliğ Tarihi", "date"], ["gorevliAd", "Uygulama Görevlisinin Adı Soyadı"],
  ["kurumGorev", "Kurumu ve Görevi"], ["iletisim", "İletişim Bilgileri"], ["planTarih", "Uygulama Planı Hazırlama Tarihi", "date"]
];
var VELI = [["veliAd", "Adı ve Soyadı"], ["yakinlik", "Çocuğa Yakınlığı"], ["veliTc", "T.C. Kimlik No"], ["veliTel", "Telefonu"]];
var SATIR_ALANLARI = { cocukHedef: "hedef", aileHedef: "hedef", cocukGorusme: "plan", aileGorusme: "plan" };
var EN_AZ = { cocukHedef: 3, aileHedef: 3, cocukGorusme: 8, aileGorusme: 8 };

var GORUSME_SUTUNLARI = ["Görüşme No", "Görüşmenin Tarihi", "Görüşmenin Konusu / Modülü", "Görüşmenin Amaç ve Kazanımı",
  "Görüşmenin Başarı Göstergeleri"];
var HEDEF_ETIKETLERI = ["Gerçekleştirilecek Faaliyetler", "Görev Alacak Kişi/Kuruluşlar", "Tarih/Süre",
  "İlerlemenin Nasıl Ölçüleceği (Ara Değerlendirme Takviminin Oluşturulması)"];
var HAKIM_TARIH_YERI = "…… / …… / ……..";

function dtPlanVarsayilan() {
  var bugun = KFN.bugun();
  var f = { tarih: bugun, sinif: "", ogrenci: "" };
  KIMLIK.concat(VELI).forEach(function (a) { f[a[0]] = ""; });
  f.planTarih = bugun;
  f.sorunAlan = "";
  f.cocukHedef = D.bosSatirlar("hedef", 3);
  f.aileHedef = D.bosSatirlar("hedef", 3);
  f.baskaHusus = "";
  f.cocukGorusme = D.numarali(8);
  f.aileGorusme = D.numarali(8);
  f.gorevliUnvan = "";
  f.hakimTarih = "";
  f.hakimAd = "";
  return f;
}

// The filled goals numbered from 1; with none filled every stored goal, blank; with none stored one.
function hedefler(liste) {
  var hepsi = D.satirlar("hedef", liste);
  var dolu = hepsi.filter(function (g) { return D.doluMu("hedef", g); });
  var yazilacak = dolu.length ? dolu : hepsi.length ? hepsi : D.bosSatirlar("hedef", 1);
  return yazilacak.map(function (g, i) {
    return { t: "kv", rows: [[(i + 1) + ".Hedef", D.hucre(g.hedef)]].concat(HEDEF_ETIKETLERI.map(function (e, j) {
      return [e, D.hucre(g[["faaliyet", "gorev", "sure", "olcum"][j]])];
    })) };
  });
}

// Every stored meeting of a group, numbered by its own number or its place; a group with nothing
// filled (not even a number) prints eight numbered rows to be filled in by hand.
function gorusmeler(kisi, liste) {
  var hepsi = D.satirlar("plan", liste);
  var yazilacak = hepsi.some(function (r) { return D.doluMu("plan", r); }) ? hepsi : D.numarali(8);
  return yazilacak.map(function (r, i) {
    return [kisi, D.bosMu(r.no) ? String(i + 1) : D.hucre(r.no), D.hucre(D.tarih(r.tarih)), D.hucre(r.konu),
      D.hucre(r.amac), D.hucre(r.gosterge)];
  });
}

function dtPlanBuild(p, F) {
  p = p || {};
  F = F || {};
  function v(k) { return metin(F[k]); }
  var gorevli = D.veya(F.gorevliAd, p.ad);
  return [
    { t: "h1", x: "1.6.5.3. KORUYUCU VE DESTEKLEYİCİ TEDBİR KARARLARI UYGULAMA PLANI" },
    { t: "h2", x: "TEDBİR KARARI BİLGİLERİ" },
    { t: "kv", rows: [
      ["Kararı Veren Mahkeme", v("mahkeme")], ["Karar Tarihi ve Numarası", v("kararTarihNo")],
      ["Tedbir Kararının Türü ve Süresi", v("tedbirTurSure")], ["Tedbir Kararının Verilme Nedeni", v("tedbirNeden")],
      ["Kararın Uygulayıcıya Tebliğ Tarihi", D.tarih(F.tebligTarih)], ["Uygulama Görevlisinin Adı Soyadı", gorevli],
      ["Kurumu ve Görevi", v("kurumGorev")], ["İletişim Bilgileri", v("iletisim")],
      ["Uygulama Planı Hazırlama Tarihi", D.tarih(F.planTarih)]
    ] },
    { t: "h2", x: "ÇOCUĞUN BİLGİLERİ" },
    { t: "kv", rows: [
      ["Adı-Soyadı", D.veya(F.adSoyad, F.ogrenci)], ["T.C. Kimlik No", v("tc")], ["Doğum Yeri-Tarihi", v("dogum")],
      ["Öğrenim Durumu", v("ogrenim")], ["Anne Adı/Baba Adı", v("anneBaba")],
      ["Anne-Baba sağ mı, birlikte mi?", v("anneBabaDurum")],
      ["Velayet, Vesayet veya Kayyumluğa İlişkin Düzenlemeler (varsa)", v("velayet")],
      ["Kiminle Yaşadığı", v("kiminle")], ["Adres ve Telefon", v("adresTel")]
    ] },
    { t: "h2", x: "VELİSİ VEYA KANUNİ TEMSİLCİSİ (Velayet, Vesayet veya Kayyum)" },
    { t: "kv", rows: [["Adı ve Soyadı", v("veliAd")], ["Çocuğa Yakınlığı", v("yakinlik")], ["T.C. Kimlik No", v("veliTc")],
      ["Telefonu", v("veliTel")]] },
    { t: "h2", x: "Ön Görüşme Sonucunda Belirlenen Sorun Alanı/Alanları" },
    { t: "p", x: D.cevap(F.sorunAlan) },
    { t: "note", x: "Uygulama planı; veli ve çocukla yapılan ön görüşme ile Çocuk ve Aileyi Tanıma Formu esas alınarak " +
      "yasal süresi içinde hazırlanır ve mahkemeye sunulur (bk. 1.6.3)." },
    { t: "h2", x: "SORUN ALANLARININ ÇÖZÜMÜ İÇİN ULAŞILMASI PLANLANAN HEDEFLER (Hedef Sayısı İhtiyaca Göre Belirlenir)" },
    { t: "h2", x: "ÇOCUĞA İLİŞKİN HEDEFLER" }
  ].concat(hedefler(F.cocukHedef), [{ t: "h2", x: "AİLEYE İLİŞKİN HEDEFLER" }], hedefler(F.aileHedef), [
    { t: "h2", x: "Mahkeme kararı dışında gözlenen farklı bir husus var ise aşağıda belirtiniz." },
    { t: "p", x: D.cevap(F.baskaHusus) },
    { t: "h1", x: "DANIŞMANLIK TEDBİRİ UYGULAMA PLANI" },
    { t: "h2", x: "Genel Amaç ve Kazanımlar" },
    { t: "table", tall: true, gen: [12, 12, 15, 17, 20, 24], head: ["Görüşme Yapılacak Kişi"].concat(GORUSME_SUTUNLARI),
      rows: gorusmeler("Çocuk", F.cocukGorusme).concat(gorusmeler("Aile", F.aileGorusme)) },
    { t: "kv", rows: [["Uygulama Görevlisinin Adı Soyadı", gorevli], ["Ünvanı", v("gorevliUnvan")], ["İmza", D.IMZA_BOSLUGU]] },
    { t: "h2", x: "Hâkim Onayı" },
    { t: "kv", rows: [["Tarih", D.bosMu(F.hakimTarih) ? HAKIM_TARIH_YERI : D.tarih(F.hakimTarih)], ["Adı Soyadı", v("hakimAd")],
      ["İmza", D.IMZA_BOSLUGU]] }
  ]);
}

KFN.tedbir.plan = {
  KIMLIK: KIMLIK, VELI: VELI, SATIR_ALANLARI: SATIR_ALANLARI, EN_AZ: EN_AZ, GORUSME_SUTUNLARI: GORUSME_SUTUNLARI,
  HEDEF_ETIKETLERI: HEDEF_ETIKETLERI
};
KFN11.dtPlanVarsayilan = dtPlanVarsayilan;
KFN11.dtPlanBuild = dtPlanBuild;
