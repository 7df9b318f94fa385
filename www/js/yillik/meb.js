import { DEPO, JX } from "../kabuk/nesneler.js";
import "../kabuk/depo.js";

// The school year's ministry data built into the page, and the record in force: a newer copy
// downloaded earlier (meb_data) wins over the built-in one from the next page load on, provided
// it has the shape the calendar screens read.

var MEBDEF = {
  yil: "2026-2027",
  versiyon: 1,
  yayin: "2026-12-16",
  kaynaklar: {
    takvim: "https://www.meb.gov.tr/",
    dini_gunler: "https://www.diyanet.gov.tr/"
  },
  takvim: {
    yil: "2026-2027",
    bas: "2026-09-14",
    son: "2027-06-25",
    tatilHafta: [
      ["2026-11-16", "Birinci dönem ara tatili"],
      ["2027-01-25", "Yarıyıl tatili (1. hafta)"],
      ["2027-02-01", "Yarıyıl tatili (2. hafta)"],
      ["2027-03-08", "İkinci dönem ara tatili"]
    ],
    gun: [
      ["2026-09-14", "Ders yılının başlangıcı"],
      ["2026-10-28", "Cumhuriyet Bayramı arifesi (yarım gün)"],
      ["2026-10-29", "Cumhuriyet Bayramı (resmî tatil)"],
      ["2027-01-01", "Yılbaşı (resmî tatil)"],
      ["2027-01-22", "Birinci dönemin sonu (karne günü)"],
      ["2027-02-08", "İkinci dönemin başlangıcı"],
      ["2027-03-09", "Ramazan Bayramı (3 gün resmî tatil)"],
      ["2027-04-23", "Ulusal Egemenlik ve Çocuk Bayramı (resmî tatil)"],
      ["2027-05-16", "Kurban Bayramı (4 gün resmî tatil)"],
      ["2027-06-25", "Ders yılının sonu (karne günü)"]
    ],
    bgh: [
      ["2026-09-14", "İlköğretim Haftası"],
      ["2026-10-10", "Dünya Ruh Sağlığı Günü"],
      ["2026-11-10", "Atatürk Haftası"],
      ["2026-11-24", "Öğretmenler Günü"],
      ["2027-03-12", "İstiklal Marşı'nın Kabulü ve Mehmet Akif Ersoy'u Anma Günü"],
      ["2027-03-18", "Çanakkale Zaferi ve Şehitleri Anma Günü"]
    ],
    yariyil_bas: "2027-01-25",
    donem1_son: "2027-01-22",
    donem2_bas: "2027-02-08"
  },
  belirli_aylik: [
    ["Eylül", "İlköğretim Haftası (Eylül ayının 3. haftası)"],
    ["Eylül", "Gaziler Günü (19 Eylül)"],
    ["Ekim", "Hayvanları Koruma Günü (4 Ekim)"],
    ["Ekim", "Dünya Ruh Sağlığı Günü (10 Ekim)"],
    ["Ekim", "Cumhuriyet Bayramı (29 Ekim)"],
    ["Ekim-Kasım", "Kızılay Haftası (29 Ekim - 4 Kasım)"],
    ["Kasım", "Atatürk Haftası (10-16 Kasım)"],
    ["Kasım", "Öğretmenler Günü (24 Kasım)"],
    ["Aralık", "Dünya Engelliler Günü (3 Aralık)"],
    ["Aralık", "İnsan Hakları ve Demokrasi Haftası (10 Aralık gününü içine alan hafta)"],
    ["Ocak", "Enerji Tasarrufu Haftası (Ocak ayının 2. haftası)"],
    ["Şubat", "Sivil Savunma Günü (28 Şubat)"],
    ["Mart", "Yeşilay Haftası (1 Mart gününü içine alan hafta)"],
    ["Mart", "İstiklal Marşı'nın Kabulü ve Mehmet Akif Ersoy'u Anma Günü (12 Mart)"],
    ["Mart", "Çanakkale Zaferi ve Şehitleri Anma Günü (18 Mart)"],
    ["Nisan", "Dünya Otizm Farkındalık Günü (2 Nisan)"],
    ["Nisan", "Ulusal Egemenlik ve Çocuk Bayramı (23 Nisan)"],
    ["Mayıs", "Anneler Günü (Mayıs ayının 2. pazarı)"],
    ["Mayıs", "Atatürk'ü Anma, Gençlik ve Spor Bayramı (19 Mayıs)"],
    ["Haziran", "Çevre Koruma Haftası (Haziran ayının 2. haftası)"]
  ],
  sinav_kurallari: [],
  // The science-fair programme's dates for 2026-2027 as the call text gives them.
  tubitak_4006_takvim: [
    ["22.09.2026", "Başvuru döneminin başlangıcı"],
    ["13.11.2026 17:30", "Son başvuru"],
    ["01.03.2027", "Fuar döneminin başlangıcı; yürütücü değişikliği için son gün"],
    ["05.06.2027", "Fuar döneminin sonu"],
    ["Fuardan sonra", "Sonuç raporunun gönderilmesi"]
  ],
  sinav_kaynaklari: [],
  nbt_takvim: [],
  nbt_bgh: []
};

var YIL = /^(\d{4})-(\d{4})$/;
var TARIH = /^\d{4}-\d{2}-\d{2}$/;

// Rows of [text, text]; with `tarihli` the first one a YYYY-MM-DD date.
function satirlar(liste, tarihli) {
  return Array.isArray(liste) && liste.every(function (s) {
    return Array.isArray(s) && s.length >= 2 && typeof s[0] === "string" && typeof s[1] === "string" &&
      (!tarihli || TARIH.test(s[0]));
  });
}

// A record whose school year reads like "2026-2027" (two consecutive years) and whose calendar
// has its three lists; anything else would leave the calendar screens without dates.
function bicimUygun(kayit) {
  if (!kayit || typeof kayit !== "object" || Array.isArray(kayit)) return false;
  var m = typeof kayit.yil === "string" ? YIL.exec(kayit.yil) : null;
  if (!m || Number(m[2]) !== Number(m[1]) + 1) return false;
  var t = kayit.takvim;
  if (!t || typeof t !== "object" || Array.isArray(t)) return false;
  if (!satirlar(t.tatilHafta, true) || !satirlar(t.gun, true) || !satirlar(t.bgh, true)) return false;
  return kayit.belirli_aylik === undefined || satirlar(kayit.belirli_aylik, false);
}

// Later when its school year is later (the texts compare as the years do), or the same year
// with a higher version (missing versions count as 0).
function dahaYeni(kayit, taban) {
  if (!bicimUygun(kayit)) return false;
  var yil = String(kayit.yil), tabanYil = String(taban.yil);
  if (yil !== tabanYil) return yil > tabanYil;
  return (Number(kayit.versiyon) || 0) > (Number(taban.versiyon) || 0);
}

function gecerliKayit() {
  var indirilen = DEPO.oku("meb_data", null);
  var kayit;
  if (dahaYeni(indirilen, MEBDEF)) {
    kayit = indirilen;
    kayit.__kaynak = "sunucudan güncellendi";
  } else {
    kayit = JSON.parse(JSON.stringify(MEBDEF));
    kayit.__kaynak = "uygulamaya gömülü";
  }
  return kayit;
}

JX.mebBicimUygun = bicimUygun;
JX.mebDahaYeni = dahaYeni;
export const MEB = gecerliKayit();
window.MEBDEF = MEBDEF;
window.MEB = MEB;
