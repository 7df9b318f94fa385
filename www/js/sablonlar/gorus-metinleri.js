import { ZV } from "../kabuk/nesneler.js";

// The standard discussion text written under each agenda item of the minutes. Every rule has a
// name; the first rule one of whose keywords occurs in the item (in Turkish lower case) writes the
// sentence, and the last rule of each list is the fallback. The keywords follow the wording of the
// committees' agendas (gundem-veri.js); a test lists every agenda item with the rule it gets.
var metin = ZV.metin;
var KISA = ZV.bos.iki;
function kucuk(s) { return metin(s).toLocaleLowerCase("tr-TR"); }

function kural(ad, anahtarlar, yaz) { return { ad: ad, anahtarlar: anahtarlar, yaz: yaz }; }

var VELI = [
  kural("acilis", ["açılış", "tanışma"], function (c) {
    return "Sınıf rehber öğretmeni " + c.bas + " velileri hoş geldiniz diyerek karşıladı; kendini ve sınıfın derslerine giren öğretmenleri tanıttı, gündemi okuyarak toplantıyı açtı.";
  }),
  kural("takvim", ["takvim", "okul kural"], function () {
    return "Eğitim-öğretim yılının çalışma takvimi, ara tatiller, ders giriş-çıkış saatleri, kılık-kıyafet düzeni ve okul kuralları açıklandı; velilerin soruları yanıtlandı.";
  }),
  kural("devam", ["devam", "devamsızlık", "e-okul"], function () {
    return "Devam-devamsızlık kuralları ile özürlü ve özürsüz devamsızlığın sonuçları açıklandı; not ve devamsızlık bilgilerinin e-Okul Veli Bilgilendirme Sistemi üzerinden nasıl izleneceği velilere gösterildi.";
  }),
  kural("olcme", ["ölçme", "ödev", "proje", "sınav"], function () {
    return "Öğretim programının öngördüğü ölçme ve değerlendirme süreci, sınav takvimi, performans görevleri ve proje ödevleri hakkında bilgi verildi; evde düzenli çalışma alışkanlığının önemi vurgulandı.";
  }),
  kural("rehberlik", ["rehberlik", "güvenlik", "sağlık"], function () {
    return "Okulun rehberlik hizmetleri, öğrencilerin rehberlik servisine yönlendirilmesi, okul güvenliği ve sağlıklı yaşam (beslenme, uyku, ekran süresi) konuları velilerle birlikte görüşüldü.";
  }),
  kural("aile_birligi", ["aile birliği", "temsilci"], function () {
    return "Okul-aile birliğinin çalışmaları hakkında bilgi verildi; sınıf veli temsilcisi seçimi yapılarak sonucu tutanağa geçirildi.";
  }),
  kural("gorus", ["görüş", "öneri", "dilek"], function () {
    return "Velilerin görüşleri dinlendi; talepleri kararlara ve \"Veli görüş ve talepleri\" bölümüne yazıldı.";
  }),
  kural("genel", null, function () {
    return "Konu hakkında velilere bilgi verildi, soruları yanıtlandı ve görüşleri alındı.";
  })
];

var GENEL = [
  kural("acilis_gorev", ["ekip üyelerinin görev"], function (c) {
    return "Toplantı başkanı " + c.bas + " toplantıyı açtı; yapılan yoklamada üyelerin hazır bulunduğu görüldü. Ekip üyelerinin yıl boyunca üstlenecekleri görevler belirlenerek görev dağılımı yapıldı.";
  }),
  kural("acilis", ["açılış", "yoklama"], function (c) {
    return "Toplantı başkanı " + c.bas + " toplantıyı açtı; yapılan yoklamada üyelerin hazır bulunduğu görüldü, gündem okunarak kabul edildi.";
  }),
  kural("onceki", ["önceki toplantı", "önceki kurul", "kararlarının değerlendirilmesi"], function () {
    return "Önceki toplantıda alınan kararlar okunarak uygulanma durumları tek tek gözden geçirildi; uygulanan kararların sürdürülmesine, tamamlanamayanların bu dönemin planına aktarılmasına karar verildi.";
  }),
  kural("riba_plan", ["riba", "rehberlik ve psikolojik danışma plan"], function () {
    return "Rehberlik ihtiyacı belirleme anketi (RİBA) ile belirlenen öğrenci, veli ve öğretmen ihtiyaçları sınıf ve okul düzeyinde incelendi; okul rehberlik ve psikolojik danışma planının bu ihtiyaçlara göre hazırlanan etkinlikleri, sorumluları ve takvimi görüşüldü.";
  }),
  kural("sinif_plan", ["sınıf rehberlik plan"], function () {
    return "Sınıf rehber öğretmenlerince hazırlanan sınıf rehberlik planları okul rehberlik ve psikolojik danışma planıyla birlikte incelendi; etkinliklerin uygulanma durumunun sınıf rehberlik dosyaları üzerinden izlenmesi görüşüldü.";
  }),
  kural("guvenlik", ["giriş-çıkış", "okul çevresi", "güvenlik durumu"], function () {
    return "Okul giriş-çıkışları, bahçe, servis alanları ve okul çevresi güvenlik açısından gözden geçirildi; tespit edilen eksiklerin giderilmesi için okul yönetimine ve ilgili kurumlara bildirimde bulunulması görüşüldü.";
  }),
  kural("nobet", ["nöbet", "gözetim"], function () {
    return "Öğretmen nöbet çizelgesi ve nöbet yerleri gözden geçirildi; teneffüslerde, giriş-çıkışlarda ve öğle arasında öğrencilerin gözetiminin aksatılmaması için nöbetçi öğretmenlerin görev yerlerinde bulunmasının önemi vurgulandı.";
  }),
  kural("zorbalik", ["zorbalı", "şiddet", "bağımlılı"], function () {
    return "Akran zorbalığı, şiddet ve bağımlılık konularında yapılacak önleyici çalışmalar (sınıf rehberlik etkinlikleri, seminerler, veli bilgilendirmeleri) görüşüldü; bu tür durumlarla karşılaşan öğretmenlerin öğrenciyi yönlendirme formuyla rehberlik servisine yönlendirmesi hatırlatıldı.";
  }),
  kural("psikososyal_ihtiyac", ["psikososyal risk", "ihtiyaçlarının belirlenmesi"], function () {
    return "Okulun psikososyal risk ve ihtiyaçları, yapılan ihtiyaç analizinin sonuçları üzerinden görüşüldü; öncelikli risk alanları ve bunlardan etkilenebilecek öğrenci grupları belirlendi.";
  }),
  kural("onleyici_plan", ["koruyucu ve önleyici", "önleyici etkinlik"], function () {
    return "Dönem boyunca yapılacak koruyucu ve önleyici çalışmaların konuları, hedef grupları, sorumluları ve takvimi belirlenerek plana bağlandı.";
  }),
  kural("kriz", ["kriz"], function () {
    return "Kriz anında haberleşme zinciri, ekip üyelerinin görevleri ve iş birliği yapılacak kurumların iletişim bilgileri gözden geçirilerek güncellendi.";
  }),
  kural("risk_izleme", ["risk altında"], function () {
    return "Risk altında olduğu belirlenen öğrencilere yönelik yapılan çalışmalar ve yönlendirmeler gözden geçirildi; bu öğrencilerin durumlarının sınıf rehber öğretmenleri ve rehberlik servisince izlenmesi görüşüldü.";
  }),
  kural("yil_degerlendirme", ["yıl içinde yapılan", "yapılan çalışmaların gözden"], function () {
    return "Yıl içinde yapılan çalışmalar ve sonuçları gözden geçirildi; yeni eğitim-öğretim yılında sürdürülecek ve geliştirilecek çalışmalara ilişkin öneriler belirlendi.";
  }),
  kural("bep_amac", ["bep amaç", "eğitsel performans"], function () {
    return "Öğrencinin eğitsel performans düzeyi, öğretmen ve veli gözlemleriyle birlikte değerlendirildi; bireyselleştirilmiş eğitim programındaki uzun ve kısa dönemli amaçlar bu düzeye göre belirlendi ve gözden geçirildi.";
  }),
  kural("ozel_egitim", ["bep", "özel eğitim", "kaynaştırma", "bütünleştirme"], function () {
    return "Özel eğitim ihtiyacı olan ve kaynaştırma/bütünleştirme yoluyla eğitim alan öğrencilerin durumları, bireyselleştirilmiş eğitim programlarındaki amaçların derslere yansıtılması, ölçme araçlarının bu öğrencilere göre uyarlanması ve destek eğitim odası ihtiyacı görüşüldü.";
  }),
  kural("program", ["öğretim program", "yıllık plan", "tymm"], function (c) {
    // Without a lesson name the sentence speaks of "the lesson" once, never "dersin dersinin".
    var ders = c.ders ? c.ders + " dersinin" : "Dersin";
    return ders + " öğretim programı üniteleri, öğrenme çıktıları ve süreç bileşenleriyle incelendi; yıllık planların programın süre dağılımına, okulun çalışma takvimine ve belirli gün ve haftalara uygun hazırlandığı görüldü.";
  }),
  kural("olcme", ["ölçme", "değerlendirme", "yazılı", "sınav"], function () {
    return "Ölçme ve değerlendirmede süreç odaklı bir yaklaşım benimsendi; yazılı sınavların sayısı ve tarihleri, merkezî ve okul genelinde yapılacak ortak sınavların takvimi, konu-soru dağılım tablosu ile performans görevleri ve projelerin dereceli puanlama anahtarıyla değerlendirilmesi görüşüldü.";
  }),
  kural("arac", ["araç", "gereç", "laboratuvar", "kaynak ihtiyaç", "materyal"], function () {
    return "Ders araç-gereçleri, laboratuvar, kütüphane ve dijital içerik kaynakları gözden geçirildi; eksik malzeme listesinin okul yönetimine iletilmesine ve güvenlik kurallarının ilk derslerde öğrencilere anlatılmasına karar verildi.";
  }),
  kural("basari", ["başarı", "sınav analiz", "iyileştirme"], function () {
    return "Geçen yılın başarı durumu ve sınav analizleri incelendi; başarının düşük kaldığı öğrenme çıktıları belirlenerek bunlar için pekiştirme ve destek çalışmaları yapılmasına karar verildi.";
  }),
  kural("etkinlik", ["belirli gün", "sosyal etkinlik", "proje", "yarışma"], function () {
    return "Dersle ilgili belirli gün ve haftalar, sosyal etkinlikler ile proje ve yarışma çalışmaları görüşüldü; sorumlu öğretmenler ve çalışma takvimi belirlendi.";
  }),
  kural("rehberlik", ["rehberlik"], function () {
    return "Rehberlik servisinin yıllık çalışma programı ve sınıf rehberlik etkinlikleri hakkında bilgi alındı; öğrencilerin rehberlik servisine yönlendirilme usulü hatırlatıldı.";
  }),
  kural("kapanis", ["dilek", "temenni", "kapanış"], function () {
    return "Üyeler dilek ve temennilerini paylaştı; toplantı başkanı katılımları için üyelere teşekkür ederek toplantıyı kapattı.";
  }),
  kural("genel", null, function () {
    return "Konu üyelerce görüşüldü; dile getirilen öneriler doğrultusunda ilgili karar aşağıya yazıldı.";
  })
];

function kuralBul(item, c) {
  var madde = kucuk(item && typeof item === "object" ? item.madde : item);
  var kurallar = metin((c || {}).kim) === "veli" ? VELI : GENEL;
  for (var i = 0; i < kurallar.length; i++) {
    var a = kurallar[i].anahtarlar;
    if (!a || a.some(function (k) { return madde.indexOf(k) >= 0; })) return kurallar[i];
  }
  return kurallar[kurallar.length - 1];
}

function gorusMetni(item, c) {
  c = c || {};
  return kuralBul(item, c).yaz({ bas: metin(c.bas).trim() || KISA, ders: metin(c.ders).trim() });
}

ZV.gorusMetni = gorusMetni;
ZV.gorusKurali = function (item, c) { return kuralBul(item, c).ad; };
