import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { katalog } from "../kabuk/katalog.js";
import { KUNYE } from "../mevzuat/kunye.js";

// Two forms the class lists bring into "Rehberlik": the guidance service's individual interview
// record and the class guidance teacher's monthly activity report (whose counts the record log
// can fill).

var KISA = ZV.bos.iki, UZUN = ZV.bos.sekiz;
var AYLAR = ["Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran"];

function kirp(v) { return ZV.metin(v).trim(); }
function yaDa(v, yer) { return kirp(v) || yer; }
function yil(f) { return kirp(f.egitim_yili) || ZV.egitimYili(); }
function satirlar(v, bos) { var l = ZV.lines(v); return l.length ? l : [bos]; }

// The signer's title on the interview record: the counsellor's both titles, else the one title
// rule of every signature (a branch that already names the role is not extended).
function unvan(p) {
  var brans = kirp(p.brans);
  if (/(rehber|pdr|psikolojik)/.test(brans.toLocaleLowerCase("tr-TR"))) return "Rehber Öğretmen / Psikolojik Danışman";
  return ZV.unvan(brans);
}

var BIREYSEL = {
  id: "kfn_bireysel", kat: "Rehberlik", baslik: "Bireysel Görüşme Kayıt Formu (Rehberlik Servisi)",
  kaynak: KUNYE.rpd + "; form alanları özgün",
  alan: [
    { k: "ogrenci", l: "Öğrenci (ad soyad / no)" },
    { k: "sinif", l: "Sınıf/Şube" },
    { k: "tarih", l: "Tarih", type: "date" },
    { k: "saat", l: "Saat" },
    { k: "oturum", l: "Görüşme no (kaçıncı görüşme)" },
    { k: "basvuru", l: "Başvuru biçimi", type: "select", opts: ["Kendi isteğiyle", "Öğretmen yönlendirmesi", "Veli talebi", "Okul yönetimi", "Rehber öğretmenin çağrısı"] },
    { k: "alan", l: "Hizmet alanı", type: "select", opts: ["Eğitsel", "Kişisel-sosyal", "Mesleki", "Aile ile ilgili", "Diğer"] },
    { k: "neden", l: "Başvuru nedeni / gündem", type: "area" },
    { k: "ozet", l: "Görüşme özeti (öznel yorum yerine gözlem yazınız)", type: "area" },
    { k: "plan", l: "Yapılacaklar / öğrenciyle varılan karar", type: "area" },
    { k: "yonlendirme", l: "Yönlendirme / bilgilendirme", type: "select", opts: ["Gerekmedi", "Veli bilgilendirildi",
      "Sınıf rehber öğretmeni bilgilendirildi", "RAM'a yönlendirme önerildi", "Sağlık kuruluşuna yönlendirme önerildi", "Okul yönetimine bilgi verildi"] },
    { k: "sonraki", l: "Sonraki görüşme tarihi", type: "date" }
  ],
  build: function (p, f) {
    p = p || {};
    f = f || {};
    var tarih = ZV.trDate(f.tarih) + (kirp(f.saat) ? " – " + kirp(f.saat) : "");
    return ZV.resmiUst(p).concat([
      { t: "h1", x: "BİREYSEL GÖRÜŞME KAYIT FORMU" },
      { t: "kv", rows: [["Eğitim-Öğretim Yılı", yil(f)], ["Öğrenci", yaDa(f.ogrenci, KISA)], ["Sınıf/Şube", yaDa(f.sinif, KISA)],
        ["Tarih / saat", tarih], ["Görüşme no", yaDa(f.oturum, KISA)], ["Başvuru biçimi", yaDa(f.basvuru, KISA)],
        ["Hizmet alanı", yaDa(f.alan, KISA)]] },
      { t: "h2", x: "BAŞVURU NEDENİ" }, { t: "p", x: yaDa(f.neden, ZV.bos.yirmi) },
      { t: "h2", x: "GÖRÜŞME ÖZETİ" }, { t: "p", x: yaDa(f.ozet, ZV.bos.yirmi) },
      { t: "h2", x: "YAPILACAKLAR VE KARARLAR" }, { t: "p", x: yaDa(f.plan, ZV.bos.yirmi) },
      { t: "kv", rows: [["Yönlendirme / bilgilendirme", yaDa(f.yonlendirme, KISA)],
        ["Sonraki görüşme", kirp(f.sonraki) ? ZV.trDate(f.sonraki) : KISA]] },
      { t: "note", x: "GİZLİDİR. Bu kayıt rehberlik servisinde saklanır; yasal bildirim yükümlülükleri dışında öğrencinin yazılı ya da sözlü onayı olmadan üçüncü kişilerle paylaşılmaz." },
      { t: "sign", names: [yaDa(p.ad, UZUN) + "\n" + unvan(p)] }
    ]);
  }
};

var AYLIK = {
  id: "kfn_aylik", kat: "Rehberlik", baslik: "Sınıf Rehberlik Aylık Faaliyet Raporu",
  kaynak: "Özgün form; sayılar \"Rehberlik Kayıtlarım\"dan doldurulabilir",
  alan: [
    { k: "sinif", l: "Sınıf/Şube" },
    { k: "ay", l: "Ay", type: "select", opts: AYLAR },
    { k: "tarih", l: "Rapor tarihi", type: "date" },
    { k: "mevcut", l: "Öğrenci mevcudu" },
    { k: "yapilan", l: "Yapılan rehberlik etkinlikleri", type: "list" },
    { k: "bireysel", l: "Bireysel görüşme / yönlendirme sayısı (ad yazmayınız)" },
    { k: "veli", l: "Veli çalışmaları", type: "list" },
    { k: "sorun", l: "Gözlenen genel durum / sorunlar", type: "area" },
    { k: "oneri", l: "Rehberlik servisinden beklenen destek", type: "list" }
  ],
  build: function (p, f) {
    p = p || {};
    f = f || {};
    var sinif = kirp(f.sinif) || kirp(p.sinif) || KISA;
    return ZV.resmiUst(p).concat([
      { t: "h1", x: (sinif + " SINIFI " + yaDa(f.ay, KISA) + " AYI REHBERLİK FAALİYET RAPORU").toLocaleUpperCase("tr-TR") },
      { t: "kv", rows: [["Eğitim-Öğretim Yılı", yil(f)], ["Sınıf/Şube", sinif], ["Öğrenci mevcudu", yaDa(f.mevcut, KISA)],
        ["Bireysel görüşme / yönlendirme", yaDa(f.bireysel, KISA)], ["Rapor tarihi", ZV.trDate(f.tarih)]] },
      { t: "h2", x: "YAPILAN ETKİNLİKLER" }, { t: "ul", items: satirlar(f.yapilan, ZV.bos.yirmi) },
      { t: "h2", x: "VELİ ÇALIŞMALARI" }, { t: "ul", items: satirlar(f.veli, ZV.bos.yirmi) },
      { t: "h2", x: "GÖZLEMLER" }, { t: "p", x: yaDa(f.sorun, ZV.bos.yirmi) },
      { t: "h2", x: "BEKLENEN DESTEK" }, { t: "ul", items: satirlar(f.oneri, ZV.bos.yirmi) },
      { t: "sign", names: [yaDa(p.ad, UZUN) + "\n" + "Sınıf Rehber Öğretmeni"] }
    ]);
  }
};

// Adds the two forms once; a later call (the extension run again) changes nothing.
ZVEK.yeniFormlar = function () {
  if (ZV.get("kfn_bireysel")) return;
  katalog.yoksaEkle(BIREYSEL, "sinif");
  katalog.yoksaEkle(AYLIK, "sinif");
};
