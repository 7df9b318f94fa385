// Single-page forms of the guidance service: the parent consent form, the parent-meeting invitation
// and signature list, the six guidance record forms, the class guidance plan skeleton, and the home
// education and support room forms. Each record goes into ZV.kalip; zv-katalog.js puts them into
// the catalogue in the sidebar order.
(function () {
  "use strict";
  var ZV = window.ZV;
  ZV.kalip = ZV.kalip || {};
  var kit = ZV.kit;

  var KISA = "……";              // two ellipsis characters: a short value to fill in by hand
  var AD_YERI = "……………………";   // eight: a name to fill in by hand
  var OKUL_YERI = "……………";     // five: a school name to fill in by hand
  var IMZA_SATIR_VARSAYILAN = 30;
  var IMZA_SATIR_EN_COK = 60;   // the data-driven tables stop at the same size

  function metin(x) { return x === undefined || x === null ? "" : String(x).trim(); }
  function yaDa(x, yer) { return metin(x) || yer; }
  function tarihAlani() { return { k: "tarih", l: "Tarih", type: "date" }; }

  // The class of a class-level document: the form's value, else the class the user guides.
  function sinifAdi(p, f) { return metin(f.sinif) || metin(p.sinif) || KISA; }

  // A row typed as "Pazartesi - 10.00 - Türkçe" is cut only at hyphens with white space on both
  // sides, so "Salı-11.00" or "2026-10-05" stay whole. Parts beyond the last cell stay in the last
  // cell, so nothing typed is dropped; missing parts are empty.
  function bol(satir, n) {
    var parcalar = metin(satir).split(/\s-(?=\s)/).map(function (x) { return x.trim(); });
    if (parcalar.length > n) parcalar = parcalar.slice(0, n - 1).concat([parcalar.slice(n - 1).join(" - ")]);
    while (parcalar.length < n) parcalar.push("");
    return parcalar;
  }

  // The signature of the teacher who keeps a special-education form.
  function ogretmenImzasi(p) {
    var brans = metin(p.brans);
    return { t: "sign", names: [yaDa(p.ad, AD_YERI) + "\n" + (brans ? brans + " Öğretmeni" : "Öğretmen")] };
  }

  function kaydet(r) {
    var build = r.build;
    r.build = function (p, f) { return build(p || {}, f || {}); };
    ZV.kalip[r.id] = r;
  }

  // Parent documents.

  var ONAM_AMACLARI = [
    "Fotoğraf ve video (okul web sitesi / sosyal medya)",
    "Gezi ve etkinliğe katılım",
    "Yarışma / proje başvurusu",
    "Rehberlik çalışması (envanter, görüşme)"
  ];

  var okulKoku = ZV.okulKoku;

  // The school as the subject of a sentence, in title case as in the official heading.
  function okulAdi(okul) { return ZV.titleTR(okulKoku(okul)) || "Okulumuz"; }

  kaydet({
    id: "veli_onam", kat: "Veli", baslik: "Veli Onam / Açık Rıza Formu (KVKK)",
    kaynak: "6698 sayılı KVKK md.5-6 ve aydınlatma yükümlülüğü; özgün metin",
    alan: [
      { k: "amac", l: "Amaç", type: "select", opts: ONAM_AMACLARI.slice() },
      { k: "etkinlik", l: "Etkinlik / çalışma adı" },
      { k: "sinif", l: "Sınıf/Şube" },
      tarihAlani()
    ],
    build: function (p, f) {
      var amac = metin(f.amac), etkinlik = metin(f.etkinlik);
      var veriler = "öğrencinizin adı soyadı, sınıfı ve gerekli diğer kişisel verileri" +
        (amac.indexOf("Fotoğraf") >= 0 ? " ile fotoğraf ve video görüntüleri" : "");
      return ZV.baslikBlok(p, "VELİ ONAM VE AÇIK RIZA FORMU").concat([
        { t: "p", x: "Sayın Velimiz," },
        {
          t: "p", x: okulAdi(p.okul) + " tarafından" +
            (etkinlik ? " \u201C" + etkinlik + "\u201D kapsamında" : "") + " " + veriler +
            " \u201C" + yaDa(amac, KISA) + "\u201D amacıyla işlenecektir. Bu veriler yalnızca belirtilen amaç için," +
            " bu amacın gerektirdiği ölçüde ve süre boyunca kullanılacak; üçüncü kişilerle paylaşılmayacaktır."
        },
        {
          t: "p", x: "6698 sayılı Kişisel Verilerin Korunması Kanunu'nun 11. maddesi uyarınca öğrencinize ait kişisel" +
            " verilerin işlenip işlenmediğini öğrenme, bunlarla ilgili bilgi isteme, eksik veya yanlış işlenmişse" +
            " düzeltilmesini, silinmesini isteme haklarına sahipsiniz; verdiğiniz onayı dilediğiniz zaman geri alabilirsiniz." +
            " Onay vermemeniz öğrencinizin eğitim hakkını hiçbir şekilde etkilemez."
        },
        kit.bilgi([
          ["Öğrencinin adı soyadı", ""],
          ["Sınıfı / numarası", metin(f.sinif)],
          ["Velinin adı soyadı", ""],
          ["Yakınlığı", ""]
        ]),
        {
          t: "p", x: "☐ Yukarıda açıklanan amaçla öğrencime ait kişisel verilerin işlenmesine açık rızamla onay veriyorum." +
            "\n☐ Onay vermiyorum."
        },
        { t: "p", x: "Tarih: " + ZV.trDate(metin(f.tarih)) + new Array(21).join(" ") + "Veli imzası: ………………" }
      ]);
    }
  });

  kaydet({
    id: "veli_davet", kat: "Veli", baslik: "Veli Toplantısı Davet Mektubu", kaynak: "Özgün metin",
    alan: [
      { k: "sinif", l: "Sınıf/Şube" },
      tarihAlani(),
      { k: "saat", l: "Saat", ph: "14:30" },
      { k: "yer", l: "Yer", ph: "Öğretmenler odası" }
    ],
    build: function (p, f) {
      var sinif = sinifAdi(p, f), yer = metin(f.yer);
      // A place typed by the user reads as a name ("Öğretmenler odası"), so it gets a sentence of its own.
      var nerede = yer ? "yapılacaktır. Toplantı yeri: " + yer + "." : "sınıfımızda yapılacaktır.";
      return ZV.baslikBlok(p, "VELİ TOPLANTISI DAVETİ").concat([
        { t: "p", x: "Sayın Veli," },
        {
          t: "p", x: "Çocuğunuzun okul yaşamını birlikte desteklemek amacıyla " + sinif + " sınıfı veli toplantımız " +
            ZV.trDateGun(metin(f.tarih)) + " günü saat " + yaDa(f.saat, KISA) + " itibarıyla " + nerede +
            " Toplantıda eğitim-öğretim yılının takvimi, ölçme ve değerlendirme, devam-devamsızlık ve okul-aile" +
            " iş birliği konuları görüşülecektir."
        },
        {
          t: "p", x: "Katılımınız bizim için değerlidir. Toplantıya katılamayacak velilerimizin aşağıdaki bölümü" +
            " doldurarak çocuklarıyla birlikte geri göndermelerini rica ederiz."
        },
        { t: "sign", names: [yaDa(p.ad, AD_YERI) + "\n" + sinif + " Sınıf Rehber Öğretmeni"] },
        kit.mudurOnay(p, f),
        { t: "p", x: "✂" + new Array(40).join(" -") },
        { t: "h2", x: "VELİ DÖNÜŞ BÖLÜMÜ (kesip öğretmene geri gönderiniz)" },
        kit.bilgi([
          ["Öğrencinin adı soyadı / sınıfı", ""],
          ["Toplantıya", "☐ Katılacağım     ☐ Katılamayacağım"],
          ["Görüşmek istediğim konu / uygun zaman", ""],
          ["Velinin adı soyadı / imzası", ""]
        ])
      ]);
    }
  });

  // The number of rows of the signature list: a whole number from 1 to 60; anything else gives the
  // usual 30, and a huge number gives 60 so that the page never builds a table it cannot show.
  function imzaSatirSayisi(x) {
    var n = Number(metin(x));
    if (isNaN(n) || n < 1) return IMZA_SATIR_VARSAYILAN;
    return Math.min(Math.floor(n), IMZA_SATIR_EN_COK);
  }

  kaydet({
    id: "veli_imza", kat: "Veli", baslik: "Veli Toplantısı İmza Listesi", kaynak: "Özgün tablo",
    alan: [
      { k: "sinif", l: "Sınıf/Şube" },
      { k: "n", l: "Satır sayısı", ph: "30" },
      tarihAlani()
    ],
    build: function (p, f) {
      var rows = [];
      for (var i = 1, n = imzaSatirSayisi(f.n); i <= n; i++) rows.push([String(i), "", "", ""]);
      return ZV.resmiUst(p).concat([
        { t: "h1", x: ZV.U(sinifAdi(p, f)) + " SINIFI VELİ TOPLANTISI İMZA LİSTESİ" },
        kit.meta(p, f),
        { t: "table", head: ["Sıra", "Öğrencinin Adı Soyadı", "Velinin Adı Soyadı", "İmza"], rows: rows }
      ]);
    }
  });

  // Guidance record forms: the titles are the engine's, the rows come from the agenda data.

  var REHBER_FORMLARI = [
    ["ogrenci_gorusme", "Öğrenci Görüşme Formu"],
    ["veli_gorusme", "Veli Görüşme Formu"],
    ["ev_ziyareti", "Ev Ziyareti Formu"],
    ["aile_bilgi", "Aile Bilgi Formu"],
    ["gozlem", "Öğrenci Gözlem Formu"],
    ["rpd_yonlendirme", "Rehberlik Servisine Yönlendirme Formu"]
  ];
  var GIZLI_FORMLAR = ["gozlem", "rpd_yonlendirme"];

  // Read at build time, so that newer agenda data loaded later is used; a missing or malformed
  // group gives a form without rows rather than a broken page.
  function formSatirlari(anahtar) {
    var d = window.DATA, formlar;
    try { formlar = d.kalipdepo_tamamlama.rehberlik_formlari.formlar; } catch (e) { return []; }
    var satirlar = formlar && Object.prototype.hasOwnProperty.call(formlar, anahtar) ? formlar[anahtar] : null;
    if (!Array.isArray(satirlar)) return [];
    return satirlar.map(function (s) { return metin(s && typeof s === "object" ? s.madde : s); })
      .filter(Boolean);
  }

  REHBER_FORMLARI.forEach(function (form) {
    var anahtar = form[0], baslik = form[1];
    kaydet({
      id: "rehber_" + anahtar, kat: "Rehberlik", baslik: baslik,
      kaynak: "RPD Hizmetleri Yönetmeliği (RG 14.08.2020/31213); form alanları özgün",
      alan: [{ k: "sinif", l: "Sınıf/Şube" }, tarihAlani()],
      build: function (p, f) {
        var blocks = ZV.baslikBlok(p, ZV.U(baslik)).concat([
          kit.meta(p, f, [["Sınıf/Şube", sinifAdi(p, f)], ["Öğretmen", yaDa(p.ad, KISA)]]),
          {
            t: "table", tall: true, head: ["Alan", "Bilgi"],
            rows: formSatirlari(anahtar).map(function (etiket) { return [etiket, "\n\n"]; })
          }
        ]);
        if (GIZLI_FORMLAR.indexOf(anahtar) >= 0) {
          blocks.push({ t: "note", x: "Bu form öğrenciye ait özel bilgi içerir; yalnızca rehberlik servisiyle paylaşınız." });
        }
        blocks.push({ t: "sign", names: [yaDa(p.ad, "Öğretmen")] });
        return blocks;
      }
    });
  });

  var AYLAR = ["Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran"];

  kaydet({
    id: "sinif_rehberlik", kat: "Rehberlik", baslik: "Sınıf Rehberlik Yıllık Planı (iskelet)",
    kaynak: "MEB RPD programı – kazanımları programdan girin",
    alan: [{ k: "sinif", l: "Sınıf/Şube" }, tarihAlani()],
    build: function (p, f) {
      return ZV.resmiUst(p).concat([
        { t: "h1", x: ZV.U(sinifAdi(p, f)) + " SINIFI REHBERLİK YILLIK PLANI" },
        kit.meta(p, f),
        { t: "note", x: "Kazanımları MEB Sınıf Rehberlik Programı'ndan giriniz; burada yalnızca plan iskeleti verilmiştir." },
        kit.tablo(["Ay", "Hafta", "Gelişim alanı", "Kazanım", "Etkinlik"], 10,
          AYLAR.map(function (ay) { return [ay, "", "", "", ""]; })),
        { t: "sign", names: [yaDa(p.ad, "Sınıf Rehber Öğretmeni")] },
        kit.mudurOnay(p, f)
      ]);
    }
  });

  // Home education and the support education room.

  kaydet({
    id: "evde_takip", kat: "Özel Eğitim", baslik: "Evde Eğitim Ders Takip Çizelgesi",
    kaynak: "Özel Eğitim Hizmetleri Yönetmeliği (evde eğitim); özgün metin",
    alan: [
      { k: "ogr", l: "Öğrenci adı soyadı" },
      { k: "sinif", l: "Sınıf" },
      { k: "karar", l: "Kurul kararı tarih/sayı" },
      { k: "saat", l: "Haftalık ders saati" },
      { k: "ders", l: "Ders günleri ve konular (Tarih - ders - konu)", type: "list", add: "+ Ders ekle" },
      tarihAlani()
    ],
    build: function (p, f) {
      var dersler = kit.lines(f.ders).map(function (s) { return bol(s, 3).concat(["", ""]); });
      return ZV.baslikBlok(p, "EVDE EĞİTİM DERS TAKİP ÇİZELGESİ").concat([
        kit.bilgi([
          ["Öğrenci", yaDa(f.ogr, KISA)],
          ["Sınıf", yaDa(f.sinif, KISA)],
          ["Kurul kararı", yaDa(f.karar, KISA)],
          ["Haftalık ders saati", yaDa(f.saat, KISA)],
          ["Öğretmen", yaDa(p.ad, KISA)]
        ]),
        kit.tablo(["Tarih", "Ders", "Konu / etkinlik", "Süre", "Veli imzası"], 10, dersler),
        { t: "sign", names: [yaDa(p.ad, KISA) + "\nÖğretmen", AD_YERI + "\nVeli"] },
        kit.mudurOnay(p, f)
      ]);
    }
  });

  function bolum(baslik, deger) {
    var maddeler = kit.lines(deger);
    return [{ t: "h2", x: baslik }, { t: "ol", items: maddeler.length ? maddeler : [KISA] }];
  }

  kaydet({
    id: "evde_rapor", kat: "Özel Eğitim", baslik: "Evde Eğitim Dönem Değerlendirme Raporu", kaynak: "Özgün metin",
    alan: [
      { k: "ogr", l: "Öğrenci" },
      { k: "donem", l: "Dönem", type: "select", opts: ["1. Dönem", "2. Dönem"] },
      { k: "hedef", l: "Çalışılan hedefler", type: "list", add: "+ Hedef ekle" },
      { k: "kaz", l: "Gerçekleşen kazanımlar", type: "list", add: "+ Kazanım ekle" },
      { k: "oner", l: "Öneriler", type: "list", add: "+ Öneri ekle" },
      tarihAlani()
    ],
    build: function (p, f) {
      return ZV.baslikBlok(p, "EVDE EĞİTİM " + ZV.U(yaDa(f.donem, ZV.donem())) + " DEĞERLENDİRME RAPORU").concat([
        kit.bilgi([["Öğrenci", yaDa(f.ogr, KISA)], ["Öğretmen", yaDa(p.ad, KISA)], ["Tarih", ZV.trDate(metin(f.tarih))]])
      ], bolum("Çalışılan Hedefler", f.hedef), bolum("Gerçekleşen Kazanımlar", f.kaz), bolum("Öneriler", f.oner), [
        ogretmenImzasi(p)
      ]);
    }
  });

  kaydet({
    id: "deo_program", kat: "Özel Eğitim", baslik: "Destek Eğitim Odası Haftalık Programı",
    kaynak: "Özel Eğitim Hizmetleri Yönetmeliği (destek eğitim odası); özgün metin",
    alan: [
      { k: "ogr", l: "Öğrenci" },
      { k: "sinif", l: "Sınıf/Şube" },
      { k: "prog", l: "Program (Gün - saat - ders - öğretmen)", type: "list", add: "+ Ders ekle" },
      tarihAlani()
    ],
    build: function (p, f) {
      var ogretmen = metin(p.ad);
      var dersler = kit.lines(f.prog).map(function (s) {
        var hucre = bol(s, 4);
        hucre[3] = hucre[3] || ogretmen;
        return hucre;
      });
      return ZV.baslikBlok(p, "DESTEK EĞİTİM ODASI HAFTALIK DERS PROGRAMI").concat([
        kit.bilgi([
          ["Öğrenci", yaDa(f.ogr, KISA)],
          ["Sınıf/Şube", yaDa(f.sinif, KISA)],
          ["Eğitim-öğretim yılı", ZV.egitimYili()]
        ]),
        kit.tablo(["Gün", "Saat", "Ders", "Öğretmen"], 5, dersler),
        { t: "note", x: "Program öğrencinin BEP hedefleri doğrultusunda hazırlanmıştır." },
        kit.mudurOnay(p, f)
      ]);
    }
  });

  kaydet({
    id: "deo_izleme", kat: "Özel Eğitim", baslik: "Destek Eğitim Odası Öğrenci İzleme Formu", kaynak: "Özgün metin",
    alan: [
      { k: "ogr", l: "Öğrenci" },
      { k: "ders", l: "Ders" },
      { k: "hedef", l: "BEP hedefleri ve durum (Hedef - durum)", type: "list", add: "+ Hedef ekle" },
      { k: "gozlem", l: "Genel gözlem", type: "area" },
      tarihAlani()
    ],
    build: function (p, f) {
      var hedefler = kit.lines(f.hedef).map(function (s, i) { return [String(i + 1)].concat(bol(s, 2)); });
      return ZV.baslikBlok(p, "DESTEK EĞİTİM ODASI ÖĞRENCİ İZLEME FORMU").concat([
        kit.bilgi([
          ["Öğrenci", yaDa(f.ogr, KISA)],
          ["Ders", metin(f.ders) || metin(p.brans) || KISA],
          ["Tarih", ZV.trDate(metin(f.tarih))]
        ]),
        kit.tablo(["No", "Hedef", "Durum (gerçekleşti / kısmen / çalışılıyor)"], 5, hedefler),
        { t: "h2", x: "Gözlem" },
        { t: "p", x: yaDa(f.gozlem, KISA) },
        ogretmenImzasi(p)
      ]);
    }
  });

  // The addressee of a petition: the school in capitals with one "MÜDÜRLÜĞÜNE", never two suffixes.
  function muhatap(okul) {
    return (ZV.U(okulKoku(okul)) || OKUL_YERI + " OKULU") + " MÜDÜRLÜĞÜNE";
  }

  kaydet({
    id: "deo_veli", kat: "Özel Eğitim", baslik: "Destek Eğitim Odası Veli İzin Dilekçesi", kaynak: "Özgün metin",
    alan: [{ k: "ogr", l: "Öğrenci" }, { k: "sinif", l: "Sınıf/No" }, tarihAlani()],
    build: function (p, f) {
      return [
        { t: "center", x: muhatap(p.okul) },
        {
          t: "p", x: "Okulunuzun " + yaDa(f.sinif, KISA) + " sınıfında kayıtlı " + yaDa(f.ogr, AD_YERI) +
            " adlı öğrencinin velisiyim. Çocuğumun bireyselleştirilmiş eğitim programı (BEP) kapsamında okulunuzun" +
            " destek eğitim odasında verilen eğitime katılmasını istiyorum. Program saatlerinde çocuğumun destek" +
            " eğitim odasında bulunacağı konusunda bilgilendirildim."
        },
        { t: "p", x: "Gereğini bilgilerinize arz ederim. " + ZV.trDate(metin(f.tarih)) },
        kit.bilgi([["Veli adı soyadı", ""], ["Telefon", ""], ["Adres", ""]]),
        { t: "sign", names: ["Veli imzası"] }
      ];
    }
  });
})();
