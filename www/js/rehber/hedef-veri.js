// The yearly general targets of guidance work, keyed by school year: the target's name, the line
// naming its source, aims, monthly class activities [month, development area, topic, activity
// suggestion], and suggestions for work with parents and for teachers. A new school year needs a
// new entry; the screens say so until it has one.

var SD = "Sosyal-duygusal";

export var HEDEF = {
  "2026-2027": {
    ad: "Selamlaşma",
    kaynak: "Millî Eğitim Bakanlığının 17.09.2026 tarihli duyurusu; 2026-2027 eğitim-öğretim yılında rehberlik ve psikolojik danışma çalışmalarının genel hedefi olarak “Selamlaşma” belirlenmiştir.",
    amac: [
      "Öğrencilerin birbirini fark etmesini ve saygı ile nezaket çerçevesinde iletişim kurmasını sağlamak.",
      "Öğrencilerin okula aidiyet duygusunu güçlendirmek.",
      "Öğrencilerin sosyal-duygusal gelişimini desteklemek.",
      "Okulda güvenli, kapsayıcı ve olumlu bir iletişim iklimi oluşturmak.",
      "Kökten geleceğe, kültürümüzdeki selamlaşma ve nezaket biçimlerini tanımak."
    ],
    etk: [
      ["Eylül", SD, "Selamlaşmanın önemi; sınıfta ve okulda selamlaşma", "Sabahları sınıf kapısında selamlaşma rutini oluşturma"],
      ["Ekim", SD, "Nezaket sözcükleri ve selamlaşma biçimleri", "Sınıf nezaket sözcükleri panosu hazırlama"],
      ["Kasım", SD, "Göz teması, gülümseme ve beden dili", "İkili canlandırma: özenli ve özensiz selamlaşma"],
      ["Aralık", SD, "Kültürümüzde selamlaşma ve büyüklere saygı", "Aile büyüklerinden selamlaşma geleneklerini derleme"],
      ["Ocak", SD, "Dönemi selamlaşma açısından değerlendirme", "Sınıf selamlaşma çizelgesini birlikte gözden geçirme"],
      ["Şubat", SD, "Yeni gelenleri ve yalnız kalan arkadaşları fark etme", "Kimsenin yalnız kalmadığı eşleştirme etkinliği"],
      ["Mart", SD, "Dijital ortamlarda selamlaşma ve nezaket", "Mesajlaşma görgü kuralları üzerine örnek olay tartışması"],
      ["Nisan", SD, "Okul çalışanlarını tanıma ve selamlama", "Okul çalışanlarına teşekkür kartı yazma"],
      ["Mayıs", SD, "Selamlaşmanın aidiyete katkısı", "Sınıfça “Biz” posteri hazırlama"],
      ["Haziran", SD, "Yılı değerlendirme ve vedalaşma", "Veda ve iyi dilek kartları yazma"]
    ],
    veli: [
      "Veli toplantısında yılın genel hedefi olan selamlaşmayı tanıtmak.",
      "Evde selamlaşma ve nezaketi teşvik eden kısa bir bilgi notu göndermek."
    ],
    ogretmen: [
      "Koridorda, bahçede ve kapı girişlerinde selamlaşmada öğrencilere örnek olmak.",
      "Okul rehberlik ve psikolojik danışma hizmetleri yürütme komisyonunda ve zümrelerde ortak bir uygulama üzerinde anlaşmak."
    ]
  },
  "2025-2026": {
    ad: "Aile İçi İletişim-Çocuk Hakları ve Çocuk Kıymeti",
    kaynak: "RAM bilgilendirmeleri (2025-2026).",
    amac: [], etk: [], veli: [], ogretmen: []
  }
};
