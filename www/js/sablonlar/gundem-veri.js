// Agenda data of the meeting templates: where each item comes from, the committees' agendas and
// meeting frequencies, and the completion data of the parent, BEP and guidance form families.
// Read-only. An agenda item is a text or {madde, durum}; durum "dogrulandi" marks an item found
// in an official text, "dogrulanmadi" one not confirmed, "cikarim…" one taken from school practice.
// The `alanlar` lists say which entries the teacher gives and which the document fills in; they
// document the templates and are not read when a document is built.

import { KUNYE } from "../mevzuat/kunye.js";

var MEVZUAT = "https://www.mevzuat.gov.tr/";

export const DATA = window.DATA = {
  kaynaklar: {
    rpd_yonetmelik: {
      url: MEVZUAT, tarih: "2020-08-14",
      not: KUNYE.rpd + "; yürütme komisyonu ve okul rehberlik servisinin görevleri"
    },
    rpd_yonetmelik_2017: {
      url: MEVZUAT, tarih: "2017-11-10",
      not: "Önceki yönetmelik (RG 10.11.2017/30236); yalnızca karşılaştırma için, yürürlükteki metni kontrol ediniz"
    },
    ozel_egitim: {
      url: MEVZUAT, tarih: "2018-07-07",
      not: KUNYE.oey + "; BEP geliştirme birimi, destek eğitim odası, evde eğitim; madde numaraları doğrulanmadı"
    },
    ortaogretim: {
      url: MEVZUAT, tarih: "2013-09-07",
      not: KUNYE.ooy + "; değişiklikleriyle birlikte güncel metni kontrol ediniz"
    },
    ilkogretim: {
      url: MEVZUAT, tarih: "2014-07-26",
      not: KUNYE.oiy + "; değişiklikleriyle birlikte güncel metni kontrol ediniz"
    },
    okul_aile: {
      url: MEVZUAT, tarih: "2012-02-09",
      not: "MEB Okul-Aile Birliği Yönetmeliği; veli toplantısı ve sınıf temsilcisi uygulaması"
    },
    kvkk: {
      url: "https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=6698&MevzuatTur=1&MevzuatTertip=5", tarih: "2016-04-07",
      not: "6698 sayılı Kişisel Verilerin Korunması Kanunu; öğrenci bilgilerinin tutanaklarda kullanımı"
    },
    psikososyal: {
      url: "https://orgm.meb.gov.tr/", tarih: "",
      not: "Okullarda psikososyal koruma, önleme ve krize müdahale hizmetlerine ilişkin Bakanlık düzenlemesi; adı, tarihi ve sayısı doğrulanmadı"
    },
    okul_guvenligi: {
      url: "https://www.meb.gov.tr/", tarih: "",
      not: "Okul güvenliğine ilişkin Bakanlık genelgeleri ve okul güvenlik planı uygulaması; tarih ve sayı doğrulanmadı"
    },
    rehberlik_programi: {
      url: "https://orgm.meb.gov.tr/", tarih: "",
      not: "Okul rehberlik ve psikolojik danışma programı ile sınıf rehberlik programı; yıllık plan iskeletinin alanları"
    },
    riba: {
      url: "https://orgm.meb.gov.tr/", tarih: "",
      not: "Rehberlik ihtiyacı belirleme anketi (RİBA) uygulaması; okul rehberlik planının ihtiyaç analizine dayanması"
    },
    bep_kilavuz: {
      url: "https://orgm.meb.gov.tr/", tarih: "",
      not: "Bireyselleştirilmiş eğitim programı hazırlama kılavuzu; BEP toplantılarının yıl başı, dönem sonu ve yıl sonu düzeni okul uygulamasıdır"
    },
    eokul_veli: {
      url: "https://e-okul.meb.gov.tr/", tarih: "",
      not: "e-Okul Veli Bilgilendirme Sistemi; not ve devamsızlık izleme"
    },
    calisma_takvimi: {
      url: "https://www.meb.gov.tr/", tarih: "",
      not: "Eğitim-öğretim yılı çalışma takvimi; toplantı dönemleri buna göre planlanır, yayımlanan takvimle karşılaştırınız"
    }
  },

  omy_okul_guvenligi: {
    baslik: "Okul Güvenliği Toplantısı",
    dayanak: "Okul güvenliğine ilişkin Bakanlık genelgeleri ve okul güvenlik planı; genelge tarih ve sayısı doğrulanmadı",
    alanlar: ["tarih, saat, yer ve katılımcılar öğretmenden", "gündem ve görüşme metinleri veriden", "kararlar öğretmenden"],
    uyeler: ["Müdür Yardımcısı", "Nöbetçi Öğretmen", "Okul-Aile Birliği Temsilcisi"],
    gundem: [
      { madde: "Açılış, yoklama ve gündemin okunması", durum: "cikarim: tutanak düzeni" },
      { madde: "Önceki toplantı kararlarının değerlendirilmesi", durum: "cikarim: tutanak düzeni" },
      { madde: "Okul giriş-çıkışları, bahçe ve okul çevresinin güvenlik durumunun gözden geçirilmesi", durum: "dogrulanmadi" },
      { madde: "Öğretmen nöbet düzeni ve teneffüslerde öğrenci gözetimi", durum: "cikarim: okul uygulaması" },
      { madde: "Akran zorbalığı, şiddet ve bağımlılığa karşı önleyici çalışmalar; rehberlik servisine yönlendirme", durum: "dogrulanmadi" },
      { madde: "Dilek, temenniler ve kapanış", durum: "cikarim: tutanak düzeni" }
    ]
  },

  psikososyal_ekip: {
    baslik: "Okul Psikososyal Koruma, Önleme ve Krize Müdahale Ekibi",
    uye: "Okul müdürü ya da görevlendireceği müdür yardımcısı, rehber öğretmen / psikolojik danışman ve okul yönetimince belirlenen öğretmenler",
    siklik: "Her dönem başında ve ikinci dönem sonunda; kriz durumlarında gecikmeksizin (okul uygulaması, kontrol ediniz)",
    durum: "dogrulanmadi",
    formlar: [
      "Okul Psikososyal Koruma ve Önleme Çalışmaları Planı",
      "Kriz Durumu Bilgi Formu",
      "Kriz Sonrası Yapılan Çalışmalar Raporu",
      "Ekip Toplantı Tutanağı"
    ],
    alanlar: ["toplantı dönemi, tarih, saat, yer ve katılımcılar öğretmenden", "gündem dönemine göre veriden", "kararlar öğretmenden"],
    uyeler: ["Müdür Yardımcısı", "Öğretmen", "Öğretmen"],
    gundem: {
      donem1_basi: [
        { madde: "Açılış, yoklama ve ekip üyelerinin görev dağılımı", durum: "cikarim: okul uygulaması" },
        { madde: "Okulun psikososyal risk ve ihtiyaçlarının belirlenmesi (ihtiyaç analizi sonuçları)", durum: "dogrulanmadi" },
        { madde: "Yıl boyunca yapılacak koruyucu ve önleyici çalışmaların planlanması", durum: "dogrulanmadi" },
        { madde: "Kriz anında iletişim zinciri ve görev dağılımının gözden geçirilmesi", durum: "dogrulanmadi" }
      ],
      donem2_basi: [
        { madde: "Açılış ve yoklama", durum: "cikarim: tutanak düzeni" },
        { madde: "Birinci dönemde risk altında olduğu belirlenen öğrencilere yönelik çalışmaların izlenmesi", durum: "dogrulanmadi" },
        { madde: "İkinci dönem önleyici etkinliklerinin planlanması", durum: "cikarim: okul uygulaması" }
      ],
      donem2_sonu: [
        { madde: "Açılış ve yoklama", durum: "cikarim: tutanak düzeni" },
        { madde: "Yıl içinde yapılan çalışmaların gözden geçirilmesi ve yeni eğitim-öğretim yılı için önerilerin belirlenmesi", durum: "cikarim: okul uygulaması" },
        { madde: "Dilek, temenniler ve kapanış", durum: "cikarim: tutanak düzeni" }
      ]
    }
  },

  rehberlik_komisyonu: {
    baslik: "Rehberlik ve Psikolojik Danışma Hizmetleri Yürütme Komisyonu",
    dayanak: KUNYE.rpd + "; yürütme komisyonunun görevleri, madde no doğrulanmadı",
    siklik: "Eğitim-öğretim yılı başında, dönem sonlarında ve gerektiğinde (okul uygulaması, kontrol ediniz)",
    alanlar: ["tarih, saat, yer ve katılımcılar öğretmenden", "gündem ve görüşme metinleri veriden", "kararlar öğretmenden"],
    uyeler: ["Müdür Yardımcısı", "Sınıf Rehber Öğretmeni", "Sınıf Rehber Öğretmeni", "Okul-Aile Birliği Başkanı"],
    gundem: [
      { madde: "Açılış ve yoklama", durum: "cikarim: tutanak düzeni" },
      { madde: "Önceki toplantı kararlarının değerlendirilmesi", durum: "cikarim: tutanak düzeni" },
      { madde: "İhtiyaç analizi (RİBA) sonuçlarına göre okul rehberlik ve psikolojik danışma planının görüşülmesi", durum: "dogrulandi" },
      { madde: "Sınıf rehberlik planlarının görüşülmesi ve rehberlik hizmetlerinin izlenmesi", durum: "dogrulandi" },
      { madde: "Risk altındaki öğrencilere yönelik çalışmalar ve yönlendirmeler", durum: "dogrulanmadi" },
      { madde: "Özel eğitim ihtiyacı olan ve kaynaştırma yoluyla eğitim alan öğrencilere yönelik çalışmalar", durum: "dogrulanmadi" },
      { madde: "Dilek, temenniler ve kapanış", durum: "cikarim: tutanak düzeni" }
    ],
    sinif_rehberlik_plani_alanlari: ["Ay", "Hafta", "Gelişim alanı", "Kazanım", "Etkinlik"]
  },

  // Project reference data: the proposal headings of a European school partnership and its
  // quality-label criteria; the headings of a school's own project (those the teacher gives, those
  // the document fills in) and of its result report.
  projeler: {
    c_etwinning: {
      plan_alanlari: ["proje adı", "ortak okullar/ülkeler", "yaş grubu", "dersler", "süre", "amaçlar", "çalışma süreci (aylık)",
        "beklenen sonuçlar", "dijital araçlar"],
      kalite_etiketi_kriterleri: ["pedagojik yenilik", "müfredatla bütünleşme", "ortak okullar arası iş birliği",
        "dijital araç kullanımı", "sonuçlar, etki ve belgeleme"]
    },
    e_okul_ici_proje: {
      plan_alanlari: {
        ogretmen: ["proje adı", "yürütücü/ekip", "hedef kitle", "süre", "bütçe/kaynak", "iş birliği kurumları"],
        otomatik: ["gerekçe", "amaç ve hedefler (TYMM değerleriyle eşleşme)", "faaliyet takvimi", "riskler", "değerlendirme göstergeleri"]
      },
      rapor_alanlari: ["uygulanan faaliyetler", "katılımcı sayısı", "göstergelere göre sonuç", "fotoğraf/kanıt listesi",
        "sürdürülebilirlik", "öneriler"]
    }
  },

  kalipdepo_tamamlama: {
    veli_toplantisi: {
      gundem: [
        "Açılış, tanışma ve gündemin okunması",
        "Eğitim-öğretim yılının takvimi ve okul kuralları",
        "Devam-devamsızlık ve e-Okul Veli Bilgilendirme Sistemi",
        "Ölçme ve değerlendirme, sınavlar, ödev ve projeler",
        "Rehberlik hizmetleri, okul güvenliği ve sağlıklı yaşam",
        "Okul-aile birliği çalışmaları ve sınıf veli temsilcisinin seçimi",
        "Velilerin görüş, öneri ve dilekleri"
      ]
    },
    bep: {
      toplantilar: ["Yıl başı", "Dönem sonu", "Yıl sonu"],
      uyeler: ["Sınıf / Ders Öğretmeni", "Özel Eğitim Öğretmeni", "Öğrencinin Velisi"],
      gundem: [
        "Açılış ve yoklama",
        "Önceki toplantı kararlarının değerlendirilmesi",
        "Öğrencinin eğitsel performansına göre BEP amaçlarının belirlenmesi ve gözden geçirilmesi",
        "Dilek, temenniler ve kapanış"
      ]
    },
    // The sections of a European school partnership's year-end report.
    etwinning_kulubu_raporu: {
      bolumler: ["Proje amacı", "Etkinlikler (ay ay)", "Kullanılan araçlar", "Öğrenci çıktıları", "Yaygınlaştırma", "Kalite etiketi başvurusu"]
    },
    rehberlik_formlari: {
      formlar: {
        ogrenci_gorusme: ["Öğrenci", "Tarih", "Görüşme nedeni", "Görüşme özeti", "Yönlendirme"],
        veli_gorusme: ["Veli", "Öğrenci", "Tarih", "Konu", "Alınan karar"],
        ev_ziyareti: ["Öğrenci", "Adres", "Tarih", "Ziyaret eden", "Gözlemler", "Öneriler"],
        aile_bilgi: ["Öğrenci", "Anne/baba bilgileri", "Kardeş sayısı", "Sağlık/özel durum", "İletişim"],
        gozlem: ["Öğrenci", "Gözlem tarihi/ortamı", "Gözlenen davranış", "Sıklık", "Yorum"],
        rpd_yonlendirme: ["Öğrenci", "Yönlendirme nedeni", "Yapılan çalışmalar", "Öğretmen"]
      }
    }
  }
};
