import { ZV, ZVX } from "../kabuk/nesneler.js";
import * as T from "./takvim-hesap.js";
import { planBasligi, ofisNotu, imzaBlogu } from "../arayuz/belge-parcalari.js";
import { secimler, programSatiri, ogretmenAdi, listeSaklamaYeri, PROGRAM_GENISLIK } from "./plan-adimlari.js";

// The exercise plan's document set: the work plan with its calendar, then, each on a page of its
// own (print and Word), the student list, the parent's consent form and the teacher's petition.

var BOS = "…………", IMZA_BOS = "……………………";
export var ONERILER = ["Isınma ve temel çalışma", "Teknik beceri çalışması", "Uygulama ve pekiştirme", "Ölçme, değerlendirme ve geri bildirim"];
var DIGER = "Diğer (aşağıya yazınız)";

function d(v) { return ZV.metin(v).trim(); }
function imza(ad, unvan) { return (d(ad) || IMZA_BOS) + "\n" + unvan; }

export function egzersizAlani(f) {
  return d(f.alan) === DIGER ? d(f.alanDiger) || BOS : d(f.alan) || BOS;
}

// The course days of the record with their topics.
export function egzersizGunleri(f) {
  return T.konuDoldur(T.seanslar(f.bas, f.bit, f.hafta, secimler(f)), f.konular, ONERILER);
}

export function egzBuild(p, f) {
  p = p || {};
  f = f || {};
  var gunler = egzersizGunleri(f);
  var haftalik = T.haftalikSaat(f.hafta), toplam = T.toplamSaat(gunler);
  var alan = egzersizAlani(f);
  var ogretmen = ogretmenAdi(p, f);
  var kurum = d(f.kurum) || d(p.okul);
  var adres = (d(f.kurum) || IMZA_BOS) + " Müdürlüğüne";
  var yil = d(f.yil) || "2026-2027";
  var ogrenciler = T.ogrenciSatirlari(f.ogrenciler);
  var liste = ogrenciler.length
    ? ogrenciler.map(function (o, i) { return [String(i + 1), o.ad, o.sinif || d(f.sinif), o.no, ""]; })
    : [1, 2, 3, 4, 5].map(function (i) { return [String(i), "", d(f.sinif), "", ""]; });
  var bas = T.trDate(f.bas), bit = T.trDate(f.bit);
  return planBasligi({ okul: kurum, il: p.il, ilce: p.ilce }, "Ders Dışı Eğitim (Egzersiz) Çalışma Planı", yil).concat([
    { t: "kv", rows: [
      ["Eğitim yılı", yil], ["Egzersiz alanı", alan], ["Başlama tarihi", bas], ["Bitiş tarihi", bit],
      ["Çalışma yeri", d(f.yer) || BOS], ["Haftalık süre", haftalik + " saat"], ["Toplam süre", toplam + " saat"],
      ["Öğretmen", ogretmen || BOS]
    ] },
    haftalik > 6
      ? { t: "note", x: "Uyarı: Yönetici ve Öğretmenlerin Ders ve Ek Ders Saatlerine İlişkin Karar md. 17 uyarınca ders dışı eğitim çalışmalarında haftada azami 6 saat uygulanır. Girdiğiniz haftalık süre " + haftalik + " saattir; planı buna göre düzenleyiniz." }
      : { t: "note", x: "Haftalık süre " + haftalik + " saattir (karardaki azami süre 6 saattir). Bir ders yılındaki toplam ek ders saati, okulun toplam ders saatinin %6’sını geçemez; bu sınır okul genelinde kontrol edilir." },
    { t: "h2", x: "ÇALIŞMA TAKVİMİ" },
    gunler.length
      ? { t: "table", head: ["Tarih", "Gün", "Saat", "Süre", "Konu"], rows: gunler.map(programSatiri), gen: PROGRAM_GENISLIK }
      : { t: "p", x: "Haftalık gün ve saat seçildiğinde çalışma günleri burada listelenir." },
    ofisNotu(),
    imzaBlogu([imza(ogretmen, "Öğretmen"), imza(f.mudurYrd, "Müdür yardımcısı"), imza(f.mudur, "Okul müdürü")]),
    { t: "h1", x: "EGZERSİZ ÖĞRENCİ LİSTESİ", yeniSayfa: true },
    { t: "table", head: ["Sıra", "Adı soyadı", "Sınıf / şube", "Okul no", "İmza"], rows: liste, gen: [8, 38, 18, 14, 22] },
    { t: "note", x: "Öğrenci adları " + listeSaklamaYeri() + "; belgeyi paylaşırken kişisel verileri dikkate alınız." },
    imzaBlogu([imza(ogretmen, "Öğretmen"), imza(f.mudur, "Okul müdürü")], 2),
    { t: "h1", x: "VELİ İZİN BELGESİ (İSKELET)", yeniSayfa: true },
    { t: "p", x: adres },
    { t: "p", x: "Velisi bulunduğum öğrencinin " + yil + " eğitim-öğretim yılında okulumuzda yürütülecek “" + alan +
      "” ders dışı eğitim (egzersiz) çalışmasına, belirlenen gün ve saatlerde kendi isteğiyle katılmasına izin veriyorum. " +
      "Çalışmanın yeri, günleri ve saatleri ile öğrencinin ve velinin sorumlulukları tarafıma açıklanmıştır." },
    { t: "kv", rows: [["Öğrencinin adı soyadı", ""], ["Sınıfı / numarası", ""], ["Velinin adı soyadı", ""], ["Yakınlığı", ""], ["Telefon", ""], ["Tarih", ""]] },
    { t: "p", x: "Veli imzası: ……………………" },
    ofisNotu(),
    { t: "h1", x: "ÖĞRETMEN DİLEKÇESİ", yeniSayfa: true },
    { t: "p", x: adres },
    { t: "p", x: yil + " eğitim-öğretim yılında “" + alan + "” alanında ders dışı eğitim (egzersiz) çalışmasını " + bas + " – " + bit +
      " tarihleri arasında " + (d(f.yer) ? "çalışma yeri " + d(f.yer) + " olmak üzere" : "belirlenecek çalışma yerinde") + ", haftada " + haftalik +
      " saat olarak ders saatleri dışında yürütmek istiyorum. Gereğini arz ederim." },
    { t: "p", x: "Ek: Çalışma planı, öğrenci listesi, veli izin belgeleri (ilçe evrak setine göre tamamlanacaktır)." },
    imzaBlogu([imza(ogretmen, "Öğretmen")], 2),
    ofisNotu()
  ]);
}

ZVX.ui = ZVX.ui || {};
ZVX.ui.egzBuild = egzBuild;
