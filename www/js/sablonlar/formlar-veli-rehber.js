import { ZV } from "../kabuk/nesneler.js";
import { DATA } from "./gundem-veri.js";
import { KUNYE } from "../mevzuat/kunye.js";
const FK = ZV.formKiti;

// The parent consent form, the parent-meeting invitation and signature list, the six guidance
// record forms and the class guidance plan skeleton.
var KISA = FK.KISA;
var AD_YERI = FK.AD_YERI;
var IMZA_SATIR_VARSAYILAN = FK.IMZA_SATIR_VARSAYILAN;
var IMZA_SATIR_EN_COK = FK.IMZA_SATIR_EN_COK;
var kirp = FK.kirp;
var yaDa = FK.yaDa;
var tarihAlani = FK.tarihAlani;
var sinifAdi = FK.sinifAdi;
// The records of this family, in the order they are made.
export const veliRehberFormlari = [];
function kaydet(r) { veliRehberFormlari.push(FK.kalip(r)); }
var okulAdi = FK.okulAdi;
var kit = ZV.kit;

var ONAM_AMACLARI = [
  "Fotoğraf ve video (okul web sitesi / sosyal medya)",
  "Gezi ve etkinliğe katılım",
  "Yarışma / proje başvurusu",
  "Rehberlik çalışması (envanter, görüşme)"
];


kaydet({
  id: "veli_onam", kat: "Veli", baslik: "Veli Onam / Açık Rıza Formu (KVKK)",
  kaynak: "6698 sayılı KVKK md.5-6 ve aydınlatma yükümlülüğü; özgün metin",
  alan: [
    { k: "amac", l: "Amaç", type: "select", opts: ONAM_AMACLARI.slice() },
    { k: "etkinlik", l: "Etkinlik / çalışma adı" },
    { k: "sinif", l: "Sınıf/Şube" },
    tarihAlani()
  ],
  yil: false,
  build: function (p, f) {
    var amac = kirp(f.amac), etkinlik = kirp(f.etkinlik);
    var gorsel = amac.indexOf("Fotoğraf") >= 0;
    // What is published on a web site or social media is seen by everyone: the form never promises
    // that it stays with the school.
    var yayim = /web sitesi|sosyal medya|yayım|yayın/.test(amac.toLocaleLowerCase("tr-TR"));
    var veriler = "öğrencinizin adı soyadı, sınıfı ve gerekli diğer kişisel verileri" +
      (gorsel ? " ile fotoğraf ve video görüntüleri" : "");
    var paylasim = yayim
      ? " bu amacın gerektirdiği ölçüde kullanılacaktır. Okulun web sitesinde ve sosyal medya hesaplarında" +
        " yayımlanan görüntüler herkesin erişimine açık olur; yayımdan kaldırılmasını dilediğiniz zaman isteyebilirsiniz."
      : " bu amacın gerektirdiği ölçüde ve süre boyunca kullanılacak; üçüncü kişilerle paylaşılmayacaktır.";
    return ZV.baslikBlok(p, "VELİ ONAM VE AÇIK RIZA FORMU").concat([
      { t: "p", x: "Sayın Velimiz," },
      {
        t: "p", x: okulAdi(p.okul) + " tarafından" +
          (etkinlik ? " \u201C" + etkinlik + "\u201D kapsamında" : "") + " " + veriler +
          " \u201C" + yaDa(amac, KISA) + "\u201D amacıyla işlenecektir. Bu veriler yalnızca belirtilen amaç için," +
          paylasim
      },
      {
        t: "p", x: "6698 sayılı Kişisel Verilerin Korunması Kanunu'nun 11. maddesi uyarınca öğrencinize ait kişisel" +
          " verilerin işlenip işlenmediğini öğrenme, bunlarla ilgili bilgi isteme, eksik veya yanlış işlenmişse" +
          " düzeltilmesini, silinmesini isteme haklarına sahipsiniz; verdiğiniz onayı dilediğiniz zaman geri alabilirsiniz." +
          " Onay vermemeniz öğrencinizin eğitim hakkını hiçbir şekilde etkilemez."
      },
      kit.bilgi([
        ["Öğrencinin adı soyadı", ""],
        ["Sınıfı / numarası", kirp(f.sinif)],
        ["Velinin adı soyadı", ""],
        ["Yakınlığı", ""]
      ]),
      {
        t: "p", x: "☐ Yukarıda açıklanan amaçla öğrencime ait kişisel verilerin işlenmesine açık rızamla onay veriyorum." +
          "\n☐ Onay vermiyorum."
      },
      { t: "p", x: "Tarih: " + ZV.trDate(kirp(f.tarih)) + new Array(21).join(" ") + "Veli imzası: ………………" }
    ]);
  }
});

kaydet({
  id: "veli_davet", kat: "Veli", baslik: "Veli Toplantısı Davet Mektubu", kaynak: "Özgün metin",
  // The meeting's day and the letter's date (its approval) are two dates.
  alan: [
    { k: "sinif", l: "Sınıf/Şube" },
    { k: "toplanti_tarihi", l: "Toplantı tarihi", type: "date" },
    { k: "saat", l: "Saat", ph: "14:30" },
    { k: "yer", l: "Yer", ph: "Öğretmenler odası" },
    { k: "tarih", l: "Yazı / onay tarihi", type: "date" }
  ],
  yil: false,
  build: function (p, f) {
    var sinif = sinifAdi(p, f), yer = kirp(f.yer);
    // A place typed by the user reads as a name ("Öğretmenler odası"), so it gets a sentence of its own.
    var nerede = yer ? "yapılacaktır. Toplantı yeri: " + yer + "." : "sınıfımızda yapılacaktır.";
    return ZV.baslikBlok(p, "VELİ TOPLANTISI DAVETİ").concat([
      { t: "p", x: "Sayın Veli," },
      {
        t: "p", x: "Çocuğunuzun okul yaşamını birlikte desteklemek amacıyla " + sinif + " sınıfı veli toplantımız " +
          ZV.trDateGun(kirp(f.toplanti_tarihi)) + " günü saat " + yaDa(f.saat, KISA) + " itibarıyla " + nerede +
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
  var n = Number(kirp(x));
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
  var d = DATA, formlar;
  try { formlar = d.kalipdepo_tamamlama.rehberlik_formlari.formlar; } catch (e) { return []; }
  var satirlar = formlar && Object.prototype.hasOwnProperty.call(formlar, anahtar) ? formlar[anahtar] : null;
  if (!Array.isArray(satirlar)) return [];
  return satirlar.map(function (s) { return kirp(s && typeof s === "object" ? s.madde : s); })
    .filter(Boolean);
}

REHBER_FORMLARI.forEach(function (form) {
  var anahtar = form[0], baslik = form[1];
  kaydet({
    id: "rehber_" + anahtar, kat: "Rehberlik", baslik: baslik,
    kaynak: KUNYE.rpd + "; form alanları özgün",
    alan: [{ k: "sinif", l: "Sınıf/Şube" }, tarihAlani()],
    build: function (p, f) {
      var blocks = ZV.baslikBlok(p, ZV.U(baslik)).concat([
        kit.meta(p, f, [["Sınıf/Şube", sinifAdi(p, f)], ["Öğretmen", yaDa(p.ad, KISA)]]),
        {
          // The column one writes in gets most of the width, in the preview as in Word.
          t: "table", tall: true, head: ["Alan", "Bilgi"], gen: [30, 70],
          rows: formSatirlari(anahtar).map(function (etiket) { return [etiket, "\n\n"]; })
        }
      ]);
      if (GIZLI_FORMLAR.indexOf(anahtar) >= 0) {
        blocks.push({ t: "note", x: "Bu form öğrenciye ait özel bilgi içerir; yalnızca rehberlik servisiyle paylaşınız." });
      }
      blocks.push({ t: "sign", names: [yaDa(p.ad, AD_YERI) + "\n" + ZV.unvan(p.brans)] });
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
      { t: "note", ekran: true, x: "Kazanımları MEB Sınıf Rehberlik Programı'ndan giriniz; burada yalnızca plan iskeleti verilmiştir." },
      kit.tablo(["Ay", "Hafta", "Gelişim alanı", "Kazanım", "Etkinlik"], 10,
        AYLAR.map(function (ay) { return [ay, "", "", "", ""]; })),
      { t: "sign", names: [yaDa(p.ad, AD_YERI) + "\n" + sinifAdi(p, f) + " Sınıf Rehber Öğretmeni"] },
      kit.mudurOnay(p, f)
    ]);
  }
});
