import { ZV } from "../kabuk/nesneler.js";
import { KUNYE } from "../mevzuat/kunye.js";
const FK = ZV.formKiti;

// Home education and the support education room: the lesson log, the term report, the support
// room programme and its follow-up, and the parents' permission petition.
var KISA = FK.KISA;
var AD_YERI = FK.AD_YERI;
var kirp = FK.kirp;
var yaDa = FK.yaDa;
var tarihAlani = FK.tarihAlani;
var bol = FK.bol;
var ogretmenImzasi = FK.ogretmenImzasi;
// The records of this family, in the order they are made.
export const ozelEgitimFormlari = [];
function kaydet(r) { ozelEgitimFormlari.push(FK.kalip(r)); }
var muhatap = FK.muhatap;
var kit = ZV.kit;

kaydet({
  id: "evde_takip", kat: "Özel Eğitim", baslik: "Evde Eğitim Ders Takip Çizelgesi",
  kaynak: KUNYE.oey + ", evde eğitim; özgün metin",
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
        ["Eğitim-öğretim yılı", FK.yil(f)],
        ["Öğretmen", yaDa(p.ad, KISA)]
      ]),
      kit.tablo(["Tarih", "Ders", "Konu / etkinlik", "Süre", "Veli imzası"], 10, dersler),
      { t: "sign", names: [yaDa(p.ad, AD_YERI) + "\n" + ZV.unvan(p.brans), AD_YERI + "\nVeli"] },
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
      kit.bilgi([["Öğrenci", yaDa(f.ogr, KISA)], ["Eğitim-öğretim yılı", FK.yil(f)], ["Öğretmen", yaDa(p.ad, KISA)],
        ["Tarih", ZV.trDate(kirp(f.tarih))]])
    ], bolum("Çalışılan Hedefler", f.hedef), bolum("Gerçekleşen Kazanımlar", f.kaz), bolum("Öneriler", f.oner), [
      ogretmenImzasi(p)
    ]);
  }
});

kaydet({
  id: "deo_program", kat: "Özel Eğitim", baslik: "Destek Eğitim Odası Haftalık Programı",
  kaynak: KUNYE.oey + ", destek eğitim odası; özgün metin",
  alan: [
    { k: "ogr", l: "Öğrenci" },
    { k: "sinif", l: "Sınıf/Şube" },
    { k: "prog", l: "Program (Gün - saat - ders - öğretmen)", type: "list", add: "+ Ders ekle" },
    tarihAlani()
  ],
  build: function (p, f) {
    var ogretmen = kirp(p.ad);
    var dersler = kit.lines(f.prog).map(function (s) {
      var hucre = bol(s, 4);
      hucre[3] = hucre[3] || ogretmen;
      return hucre;
    });
    return ZV.baslikBlok(p, "DESTEK EĞİTİM ODASI HAFTALIK DERS PROGRAMI").concat([
      kit.bilgi([
        ["Öğrenci", yaDa(f.ogr, KISA)],
        ["Sınıf/Şube", yaDa(f.sinif, KISA)],
        ["Eğitim-öğretim yılı", FK.yil(f)]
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
        // The lesson is the one typed: the teacher's branch is not a lesson name.
        ["Ders", yaDa(f.ders, KISA)],
        ["Eğitim-öğretim yılı", FK.yil(f)],
        ["Tarih", ZV.trDate(kirp(f.tarih))]
      ]),
      kit.tablo(["No", "Hedef", "Durum (gerçekleşti / kısmen / çalışılıyor)"], 5, hedefler),
      { t: "h2", x: "Gözlem" },
      { t: "p", x: yaDa(f.gozlem, KISA) },
      ogretmenImzasi(p)
    ]);
  }
});


kaydet({
  id: "deo_veli", kat: "Özel Eğitim", baslik: "Destek Eğitim Odası Veli İzin Dilekçesi", kaynak: "Özgün metin",
  alan: [{ k: "ogr", l: "Öğrenci" }, { k: "sinif", l: "Sınıf/Şube" }, { k: "no", l: "Okul numarası" }, tarihAlani()],
  yil: false,
  build: function (p, f) {
    return [
      { t: "center", x: muhatap(p.okul) },
      {
        t: "p", x: "Okulunuzun " + yaDa(f.sinif, KISA) + " sınıfında " + yaDa(f.no, KISA) + " numarayla kayıtlı " +
          yaDa(f.ogr, AD_YERI) + " adlı öğrencinin velisiyim. Çocuğumun bireyselleştirilmiş eğitim programı (BEP) kapsamında okulunuzun" +
          " destek eğitim odasında verilen eğitime katılmasını istiyorum. Program saatlerinde çocuğumun destek" +
          " eğitim odasında bulunacağı konusunda bilgilendirildim."
      },
      { t: "p", x: "Gereğini bilgilerinize arz ederim. " + ZV.trDate(kirp(f.tarih)) },
      kit.bilgi([["Veli adı soyadı", ""], ["Telefon", ""], ["Adres", ""]]),
      { t: "sign", names: ["Veli imzası"] }
    ];
  }
});
