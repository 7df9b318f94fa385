// The drafting tab's texts: seven fixed outlines filled with the topic. Nothing is generated;
// durations, points and outcome codes stay as "…" for the teacher to fill from the programme.

export var ICERIK_TURLERI = ["Etkinlik", "Açık uçlu ölçme aracı", "Dereceli puanlama anahtarı",
  "Öz değerlendirme formu", "Akran değerlendirme formu", "Geri bildirim örneği", "Destekleme ve zenginleştirme"];

export var DUZEYLER = ["Başlangıç (1)", "Gelişmekte (2)", "Yeterli (3)", "İleri (4)"];

// Each criterion's descriptors rise from level 1 to 4.
export var OLCUTLER = [
  ["Kavramsal doğruluk", [
    "Temel kavramları tanımakta zorlanır; açıklamalarında belirgin kavram yanılgıları vardır.",
    "Temel kavramları adlandırır; açıklamaları eksik ya da yer yer hatalıdır.",
    "Kavramları doğru açıklar ve birbirleriyle ilişkilendirir.",
    "Kavramları doğru ve ayrıntılı açıklar, yeni durumlara genelleyerek kendi örneklerini kurar."]],
  ["Süreç / yöntem", [
    "Görevin adımlarını öğretmen desteği olmadan sıralayamaz.",
    "Adımların bir bölümünü uygular; sıralamada ve yöntem seçiminde destek ister.",
    "Uygun yöntemi seçer ve adımları doğru sırayla uygular.",
    "Yöntemi gerekçesiyle seçer, süreci kendi başına izler ve gerektiğinde düzeltir."]],
  ["Gerekçelendirme / kanıt", [
    "Görüşlerini gerekçesiz ifade eder.",
    "Gerekçe sunar; ancak gerekçe ile kanıt arasındaki bağ zayıftır.",
    "Görüşlerini uygun kanıt ve örneklerle destekler.",
    "Farklı kanıtları karşılaştırır, karşı görüşü de değerlendirerek tutarlı bir sonuca ulaşır."]],
  ["İletişim / sunum", [
    "Ürünü düzensizdir; anlatım anlaşılmakta güçlük çeker.",
    "Anlatımı kısmen düzenlidir; alan terimlerini seyrek ve yer yer yanlış kullanır.",
    "Anlatımı düzenli ve anlaşılırdır; alan terimlerini doğru kullanır.",
    "Anlatımı akıcı ve hedef kitleye uygundur; terimleri yerinde kullanır, görsellerle destekler."]]
];

function tirnak(konu) { return "“" + konu + "”"; }

function ifadeler(konu) {
  return ["“" + konu + "” konusunun temel kavramını kendi cümlelerimle açıklayabiliyorum.",
    "Öğrendiklerimi yeni bir duruma uygulayabiliyorum.",
    "Düşüncelerimi gerekçe ve örneklerle destekleyebiliyorum.",
    "Görevlerimi zamanında tamamlıyorum.",
    "Aldığım geri bildirimi çalışmamı geliştirmek için kullanıyorum."];
}

var GOVDELER = {
  "Etkinlik": function (konu) {
    return ["1. Amaç",
      "Öğrencilerin " + tirnak(konu) + " konusundaki öğrenmelerini görünür kılmak ve öğrenme çıktısına ne ölçüde ulaştıklarına dair kanıt toplamak.",
      "",
      "2. Süre ve materyal",
      "Süre: … ders saati · Materyal: …",
      "",
      "3. Uygulama adımları",
      "a) Giriş: Öğrencilerin ön bilgilerini açığa çıkaran kısa bir soru ya da günlük yaşamdan bir durumla başlayın.",
      "b) Keşif: Öğrenciler küçük gruplarda konuyla ilgili bir görev üzerinde çalışır, gözlem ve fikirlerini not eder.",
      "c) Açıklama: Gruplar bulgularını paylaşır; kavramları birlikte netleştirin, yanılgıları örnekler üzerinden düzeltin.",
      "ç) Transfer: Öğrenciler öğrendiklerini yeni bir duruma uygular ve yaptıklarını kısaca gerekçelendirir.",
      "",
      "4. Değerlendirme",
      "Süreci gözlem formu, çıkış kartı ya da öz değerlendirme ile izleyin. Ölçütleri etkinlikten önce öğrencilerle paylaşın.",
      "",
      "5. Uyarlama",
      "Desteğe ihtiyaç duyan öğrenciler için görevi daha küçük adımlara bölün ve örnek çözüm sunun; öğrenme çıktısına ulaşan öğrencilerden öğrendiklerini yeni bir duruma aktarmalarını isteyin."];
  },
  "Açık uçlu ölçme aracı": function (konu) {
    return ["Yönerge: Soruları dikkatle okuyunuz; cevaplarınızı gerekçeleriyle birlikte açık ve düzenli biçimde yazınız.",
      "",
      "Soru 1 (… puan) – Bilgiyi açıklama",
      tirnak(konu) + " konusunun temel kavramlarını kendi cümlelerinizle açıklayınız ve birer örnek veriniz.",
      "",
      "Soru 2 (… puan) – Uygulama",
      tirnak(konu) + " ile ilgili öğrendiklerinizi günlük yaşamdan bir durumda nasıl kullanacağınızı adım adım yazınız.",
      "",
      "Soru 3 (… puan) – Gerekçelendirme / değerlendirme",
      "Verilen bir görüşe katılıp katılmadığınızı belirtiniz ve görüşünüzü en az iki kanıtla destekleyiniz.",
      "",
      "CEVAP ANAHTARI ÖLÇÜTLERİ",
      "Tam puan: Kavramlar doğru ve eksiksiz; uygulama ve gerekçeler tutarlı, kanıtlarla desteklenmiş.",
      "Kısmi puan: Cevap doğru yönde ancak eksik; gerekçe ya da örnek yetersiz.",
      "Puan verilmez: Cevap boş, konu dışı ya da temel kavram yanılgısı içeriyor.",
      "",
      "Not: Her sorunun yanına ölçtüğü öğrenme çıktısını yazınız."];
  },
  "Dereceli puanlama anahtarı": function (konu) {
    var satirlar = ["Konu / görev: " + konu, "Düzeyler: " + DUZEYLER.join(" · "), ""];
    OLCUTLER.forEach(function (o) {
      satirlar.push(o[0] + ":");
      o[1].forEach(function (tanim, i) { satirlar.push("   " + DUZEYLER[i] + " – " + tanim); });
      satirlar.push("");
    });
    satirlar.push("Toplam: … / 16  (100 üzerinden puana çevirmek için ×6,25)");
    return satirlar;
  },
  "Öz değerlendirme formu": function (konu) {
    return ["Öğrencinin adı: …",
      "Her ifade için birini işaretleyiniz: Evet / Kısmen / Henüz değil",
      ""].concat(ifadeler(konu).map(function (s, i) { return (i + 1) + ". Ben " + s.charAt(0).toLocaleLowerCase("tr-TR") + s.slice(1); }))
      .concat(["", "Bu konuda en iyi yaptığım şey: …",
        "Geliştirmek istediğim bir şey ve atacağım ilk adım: …"]);
  },
  "Akran değerlendirme formu": function (konu) {
    var ucuncu = ["“" + konu + "” konusunun temel kavramını kendi cümleleriyle açıklayabiliyor.",
      "Öğrendiklerini yeni bir duruma uygulayabiliyor.",
      "Düşüncelerini gerekçe ve örneklerle destekleyebiliyor.",
      "Görevlerini zamanında tamamlıyor.",
      "Aldığı geri bildirimi çalışmasını geliştirmek için kullanıyor."];
    return ["Değerlendiren: …   Değerlendirilen: …",
      "Her ifade için birini işaretleyiniz: Evet / Kısmen / Henüz değil",
      ""].concat(ucuncu.map(function (s, i) { return (i + 1) + ". Arkadaşım " + s.charAt(0).toLocaleLowerCase("tr-TR") + s.slice(1); }))
      .concat(["", "Arkadaşımın güçlü yanı: …",
        "Arkadaşıma nazik ve somut bir önerim: …"]);
  },
  "Geri bildirim örneği": function (konu) {
    return ["Etkili geri bildirim üç adımda verilir: neyin iyi gittiği, neyin geliştirilebileceği ve sıradaki adımın ne olduğu.",
      "",
      "Örnek 1 (yeterli düzey)",
      tirnak(konu) + " konusundaki temel kavramları doğru açıkladın ve örneklerin uygundu. Gerekçelerini bir kanıtla daha desteklersen açıklaman güçlenecek. Bir sonraki çalışmanda öğrendiklerini yeni bir duruma uygulamayı dene.",
      "",
      "Örnek 2 (gelişmekte)",
      "Görevin adımlarını başlatman ve temel kavramları adlandırman iyi bir başlangıç. Kavramlar arasındaki ilişkiyi henüz açıklamamışsın; örnek çözümü inceleyip kendi cevabınla karşılaştır. Sonra aynı soruyu kendi cümlelerinle yeniden yanıtla.",
      "",
      "Örnek 3 (ileri düzey)",
      "Kavramları ayrıntılı açıklaman, farklı kanıtları karşılaştırman ve kendi örneklerini kurman çok güçlüydü. Sonucunu karşı görüşü de tartışarak daha da sağlamlaştırabilirsin. Öğrendiklerini sınıfa kısa bir sunumla aktarmayı dene.",
      "",
      "İpucu: Geri bildirimi nota değil, öğrencinin davranışına ve ürününe odaklayın."];
  },
  "Destekleme ve zenginleştirme": function (konu) {
    return ["DESTEKLEME (öğrenme çıktısına henüz ulaşamayanlar)",
      "- " + tirnak(konu) + " konusunun temel kavramlarını somut örnekler ve görsellerle yeniden ele alın.",
      "- Görevi küçük adımlara bölün; her adımı kısa bir kontrol sorusuyla izleyin.",
      "- Örnek çözümü birlikte inceleyin, ardından benzer bir görevi öğrencinin kendisinin yapmasını isteyin.",
      "- Akranla çalışma ve kısa, sık geri bildirimle öğrenmeyi destekleyin.",
      "",
      "ZENGİNLEŞTİRME (öğrenme çıktısına ulaşanlar)",
      "- Öğrendiklerini yeni ve karmaşık bir duruma aktarmasını gerektiren bir problem verin.",
      "- Konuyla ilgili küçük bir araştırma ya da ürün hazırlayıp sınıfa sunmasını isteyin.",
      "- Farklı çözüm yollarını karşılaştırıp en uygununu gerekçelendirmesini isteyin.",
      "",
      "İzleme: Öğrencinin ilerlemesini kısa aralıklarla gözlem ve çıkış kartlarıyla izleyin; öğrenme çıktısına ulaşanları zenginleştirme etkinliklerine yönlendirin."];
  }
};

// The whole output text: heading lines, the body of the type, the matching guide pages or the
// no-match line, and the closing note.
export function taslakMetni(tur, sinif, ders, konu, kaynaklar) {
  var govde = GOVDELER[tur] || GOVDELER.Etkinlik;
  var satirlar = ["ÖĞRETMEN TASLAĞI · " + tur, sinif + ". sınıf · " + ders, "Konu / öğrenme çıktısı: " + konu, ""]
    .concat(govde(konu), ["", "KAYNAK DURUMU"]);
  if (kaynaklar.length) {
    satirlar.push("Kılavuzlarda eşleşen sayfalar:");
    kaynaklar.forEach(function (k) {
      var t = k.sayfa.text;
      satirlar.push("- " + k.kitap.title + " (" + k.kitap.grade + ". sınıf, " + (k.kitap.course || "ders belirtilmedi") + "), s. " +
        k.sayfa.page + ": " + t.slice(0, 360) + (t.length > 360 ? "…" : ""));
    });
  } else {
    satirlar.push("Bu sınıf/ders/konu için kılavuzlarda doğrudan eşleşme bulunamadı. Yukarıdaki metin genel bir öğretmen taslağıdır; ODSGM kılavuzundan alınmış içerik değildir.");
  }
  satirlar.push("", "Not: Taslak öğretmen tarafından kontrol edilmeli; resmî öğrenme çıktısı, ölçüt ve puanlama dersin güncel öğretim programıyla doğrulanmalıdır.");
  return satirlar.join("\n");
}
