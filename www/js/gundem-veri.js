// placeholder: replaced by the agenda data within minutes
(function () {
  "use strict";
  window.DATA = {
    kalipdepo_tamamlama: {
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
})();
