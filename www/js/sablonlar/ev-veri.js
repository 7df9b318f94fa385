// The data-driven templates as shipped with the page: their form fields and document rows, the
// legislation notes they name as their basis and the dated events of the school year. Read-only;
// ev.js turns the records into catalogue templates.
//
// Field row: [key, label, kind, default]. Kind "" is a one-line text whose default is also its
// placeholder; "list", "area", "date" take the default as is (an array is joined line by line);
// "select" takes its options; "{sinif}" and "{ders}" stand for the remembered class and lesson.
// Document row: ["kv", [[label, key], ...]], ["h2", text], ["p", key], ["txt", text with {key}],
// ["muhatap", text], ["list", key], ["checklist", key], ["tablo", key, head], ["bostablo", key, head],
// ["yoklama", key].

import { MEVZUAT_NOTLARI } from "./ev-mevzuat.js";

var KONTROL = "kontrol ediniz";

export const EVP = window.EVP = {
  versiyon: "2026-10-16",
  yil: "2026-2027",
  not: "Şablonlardaki metinler ve mevzuat özetleri programın kendi ifadesidir, resmî metin yerine " +
    "geçmez. Belgeyi kullanmadan önce güncel mevzuatla ve okulunuzun uygulamasıyla karşılaştırınız.",

  mevzuat: MEVZUAT_NOTLARI,

  // The items every meeting's agenda usually holds; the hint box names those a minutes lacks.
  gundem_zorunlu: ["açılış ve yoklama", "önceki toplantı kararları", "dilek ve temenniler"],

  // [date, event, type, note]; type is kurul, sinav, veli, plan or tatil.
  takvim: [
    ["2026-09-07", "Mesleki çalışma dönemi; yıl başı öğretmenler kurulu toplantısı", "kurul", KONTROL],
    ["2026-09-08", "Yıl başı zümre öğretmenleri toplantısı", "kurul", KONTROL],
    ["2026-09-14", "Eğitim-öğretim yılının başlaması; yıllık planlar, kulüp ve nöbet görevlendirmeleri", "plan", ""],
    ["2026-09-28", "Birinci veli toplantısı ve okul-aile birliği genel kurulu", "veli", KONTROL],
    ["2026-11-09", "Ara dönem zümre öğretmenleri toplantısı (Kasım)", "kurul", KONTROL],
    ["2026-11-11", "Ortak sınav: 1. dönem 1. sınav (11-12 Kasım)", "sinav", ""],
    ["2026-11-16", "Birinci dönem ara tatili", "tatil", ""],
    ["2026-11-23", "1. dönem şube öğretmenler kurulu", "kurul", KONTROL],
    ["2027-01-05", "Ortak sınav: 1. dönem 2. sınav", "sinav", ""],
    ["2027-01-22", "Birinci dönemin sona ermesi; karneler ve dönem sonu evrakı", "plan", ""],
    ["2027-02-08", "İkinci dönem başı öğretmenler kurulu; derslerin başlaması", "kurul", KONTROL],
    ["2027-02-09", "İkinci dönem zümre öğretmenleri toplantısı", "kurul", KONTROL],
    ["2027-03-08", "İkinci dönem ara tatili", "tatil", ""],
    ["2027-04-06", "Ortak sınav: 2. dönem 1. sınav", "sinav", ""],
    ["2027-04-12", "Ara dönem zümre öğretmenleri toplantısı (Nisan)", "kurul", KONTROL],
    ["2027-04-19", "2. dönem şube öğretmenler kurulu", "kurul", KONTROL],
    ["2027-06-08", "Ortak sınav: 2. dönem 2. sınav", "sinav", ""],
    ["2027-06-25", "Eğitim-öğretim yılının sona ermesi; karneler", "plan", ""],
    ["2027-06-28", "Yıl sonu öğretmenler kurulu toplantısı", "kurul", KONTROL],
    ["2027-06-29", "Yıl sonu zümre toplantısı; rehberlik raporları ve evrak teslimi", "kurul", KONTROL]
  ],

  sablonlar: [
    {
      app: "zv", id: "ev_rehber_yilsonu", kat: "Rehberlik", baslik: "Sınıf Rehber Öğretmeni Yıl Sonu Raporu",
      ay: [6, 1], mz: "rehberlik",
      alan: [
        ["sinif", "Sınıf/Şube", "{sinif}"],
        ["mevcut", "Öğrenci mevcudu"],
        ["yapilan", "Yapılan rehberlik etkinlikleri", "list"],
        ["bireysel", "Bireysel görüşme / yönlendirme sayısı (ad yazmayınız)"],
        ["veli", "Veli görüşmeleri ve toplantılar", "list"],
        ["sorun", "Gözlenen genel sorunlar", "area"],
        ["oneri", "Gelecek yıl için öneriler", "list"]
      ],
      y: [
        ["kv", [["Sınıf/Şube", "sinif"], ["Öğrenci mevcudu", "mevcut"], ["Bireysel görüşme / yönlendirme", "bireysel"]]],
        ["h2", "YAPILAN ETKİNLİKLER"], ["list", "yapilan"],
        ["h2", "VELİ ÇALIŞMALARI"], ["list", "veli"],
        ["h2", "GÖZLEMLER"], ["p", "sorun"],
        ["h2", "ÖNERİLER"], ["list", "oneri"]
      ],
      imza: ["ogretmen", "mudur"]
    },
    {
      app: "zv", id: "ev_bep", kat: "BEP", baslik: "Bireyselleştirilmiş Eğitim Programı (BEP) Formu",
      ay: [10, 2], mz: "bep",
      alan: [
        ["ogr", "Öğrenci"],
        ["sinif", "Sınıf", "{sinif}"],
        ["ders", "Ders", "{ders}"],
        ["performans", "Eğitsel performans düzeyi", "area"],
        ["uzun", "Uzun dönemli amaçlar", "list"],
        ["kisa", "Kısa dönemli amaçlar", "list"],
        ["yontem", "Yöntem ve teknikler", "list"],
        ["degerlendirme", "Değerlendirme", "list"]
      ],
      y: [
        ["kv", [["Öğrenci", "ogr"], ["Sınıf", "sinif"], ["Ders", "ders"]]],
        ["h2", "EĞİTSEL PERFORMANS DÜZEYİ"], ["p", "performans"],
        ["h2", "UZUN DÖNEMLİ AMAÇLAR"], ["list", "uzun"],
        ["h2", "KISA DÖNEMLİ AMAÇLAR"], ["list", "kisa"],
        ["h2", "YÖNTEM VE TEKNİKLER"], ["list", "yontem"],
        ["h2", "DEĞERLENDİRME"], ["list", "degerlendirme"]
      ],
      imza: ["ogretmen", "BEP birimi başkanı", "Veli"]
    },
    {
      app: "zv", id: "ev_kaynastirma", kat: "BEP", baslik: "Kaynaştırma Öğrencisi Dönem Değerlendirme Formu",
      ay: [1, 6], mz: "bep",
      alan: [
        ["ogr", "Öğrenci (baş harfleri)"],
        ["sinif", "Sınıf", "{sinif}"],
        ["kazanilan", "Ulaşılan amaçlar", "list"],
        ["kalan", "Ulaşılamayan amaçlar ve nedenleri", "list"],
        ["oneri", "Sonraki dönem için öneriler", "list"]
      ],
      y: [
        ["kv", [["Öğrenci", "ogr"], ["Sınıf", "sinif"], ["Dönem", "donem"]]],
        ["h2", "ULAŞILAN AMAÇLAR"], ["list", "kazanilan"],
        ["h2", "ULAŞILAMAYAN AMAÇLAR"], ["list", "kalan"],
        ["h2", "ÖNERİLER"], ["list", "oneri"]
      ],
      imza: ["ogretmen", "mudur"]
    },
    {
      app: "zv", id: "ev_dyk", kat: "Kurs ve Egzersiz", baslik: "DYK Kurs Planı ve Yoklama Çizelgesi",
      ay: [10, 2], mz: "dyk",
      alan: [
        ["ders", "Ders", "{ders}"],
        ["sinif", "Sınıf", "{sinif}"],
        ["gunsaat", "Gün ve saat", "", "Cumartesi 09.00-11.30"],
        ["konular", "Konular", "list"],
        ["hafta", "Kurs süresi (hafta)", "", "8"]
      ],
      y: [
        ["kv", [["Ders", "ders"], ["Sınıf", "sinif"], ["Gün ve saat", "gunsaat"], ["Süre (hafta)", "hafta"]]],
        ["h2", "KONULAR"], ["list", "konular"],
        ["h2", "YOKLAMA ÇİZELGESİ"], ["yoklama", "hafta"]
      ],
      imza: ["ogretmen", "mudur"]
    },
    {
      app: "zv", id: "ev_egzersiz", kat: "Kurs ve Egzersiz", baslik: "Egzersiz (Ders Dışı Eğitim) Çalışma Planı",
      ay: [9, 10], mz: "dyk",
      alan: [
        ["alan", "Çalışma alanı", "", "Satranç"],
        ["gunsaat", "Gün ve saat"],
        ["yer", "Yer"],
        ["aylik", "Aylık çalışma planı (Ay; çalışma; süre — her satıra bir)", "list"],
        ["katilim", "Katılımcı sayısı"]
      ],
      y: [
        ["kv", [["Çalışma alanı", "alan"], ["Gün ve saat", "gunsaat"], ["Yer", "yer"]]],
        ["h2", "AYLIK ÇALIŞMA PLANI"], ["tablo", "aylik", ["Ay", "Çalışma konusu", "Süre"]],
        ["h2", "KATILIMCI LİSTESİ"], ["bostablo", "katilim", ["No", "Öğrencinin Adı Soyadı", "Sınıfı", "İmza"]]
      ],
      imza: ["ogretmen", "mudur"]
    },
    {
      app: "zv", id: "ev_odul", kat: "Öğrenci", baslik: "Öğrenci Ödül Önerisi Formu",
      ay: [1, 5, 6], mz: "disiplin",
      alan: [
        ["ogr", "Öğrenci (ad soyad)"],
        ["sinif", "Sınıf/Şube", "{sinif}"],
        ["tur", "Önerilen ödül", "select", ["Teşekkür belgesi", "Takdir belgesi (davranış)", "Onur belgesi", "Diğer"]],
        ["gerekce", "Gerekçe", "area"]
      ],
      y: [
        ["kv", [["Öğrenci", "ogr"], ["Sınıf/Şube", "sinif"], ["Önerilen ödül", "tur"]]],
        ["h2", "GEREKÇE"], ["p", "gerekce"]
      ],
      imza: ["ogretmen"]
    },
    {
      app: "zv", id: "ev_olay", kat: "Öğrenci", baslik: "Disiplin Kuruluna Sevk Önerisi / Olay Bildirimi",
      ay: [], mz: "disiplin",
      alan: [
        ["ogr", "Öğrenci (ad soyad)"],
        ["sinif", "Sınıf/Şube", "{sinif}"],
        ["otarih", "Olay tarihi ve saati"],
        ["yer", "Olay yeri"],
        ["olay", "Olayın açıklaması (nesnel)", "area"],
        ["yapilan", "Daha önce yapılan rehberlik/uyarılar", "list"],
        ["tanik", "Tanıklar", "list"]
      ],
      y: [
        ["kv", [["Öğrenci", "ogr"], ["Sınıf/Şube", "sinif"], ["Olay tarihi", "otarih"], ["Yer", "yer"]]],
        ["h2", "OLAY"], ["p", "olay"],
        ["h2", "DAHA ÖNCE YAPILANLAR"], ["list", "yapilan"],
        ["h2", "TANIKLAR"], ["list", "tanik"],
        ["txt", "{sinif} sınıfı öğrencisi {ogr} ile ilgili olarak yukarıda açıklanan olayın ilgili " +
          "kurulda değerlendirilmesi hususunda gereğini bilgilerinize arz ederim."]
      ],
      imza: ["ogretmen"]
    }
  ]
};
