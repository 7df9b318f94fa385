import { ZV, ZVX } from "../kabuk/nesneler.js";
import * as T from "./takvim-hesap.js";
import { programCiktilar, yerlestir } from "./kazanim.js";
import { planBasligi, ofisNotu, imzaBlogu } from "../arayuz/belge-parcalari.js";
import { secimler, programSatiri, ogretmenAdi, PROGRAM_GENISLIK } from "./plan-adimlari.js";

// The course plan (DYK or İYEP): the curriculum's outcomes laid on the course days, the attendance
// sheet and, for İYEP, the pupils' monitoring table.

var BOS = "…………", IMZA_BOS = "……………………";
function d(v) { return ZV.metin(v).trim(); }
function imza(ad, unvan) { return (d(ad) || IMZA_BOS) + "\n" + unvan; }

// The course days with their outcomes and the typed topics: {gunler, ciktilar}.
export function dykGunleri(f) {
  var ciktilar = programCiktilar(f.ders, f.sinif);
  var yazilan = T.konularOku(f.konular);
  var gunler = yerlestir(ciktilar.kazanimlar, T.seanslar(f.bas, f.bit, f.hafta, secimler(f))).map(function (s) {
    var y = typeof yazilan[s.tarih] === "string" ? yazilan[s.tarih].trim() : "";
    return y ? Object.assign({}, s, { konu: y }) : s;
  });
  return { gunler: gunler, ciktilar: ciktilar };
}

// The number of week columns: a whole number up to 24; 8 when it is none or 0, none when negative.
export function yoklamaSayisi(v) {
  var n = parseInt(ZV.metin(v).trim(), 10);
  if (!n) return 8;
  return n < 0 ? 0 : Math.min(n, 24);
}

// The attendance sheet's columns: school number and name, then the weeks sharing the rest.
function yoklamaGenislik(n) {
  if (!n) return [30, 70];
  var hafta = Math.floor(6200 / n) / 100;
  return [10, 28].concat(Array(n).fill(hafta));
}

export function dykBuild(p, f) {
  p = p || {};
  f = f || {};
  var iyep = d(f.tur) === "İYEP";
  var r = dykGunleri(f), gunler = r.gunler;
  var ogretmen = ogretmenAdi(p, f);
  var ogrenciler = T.ogrenciSatirlari(f.ogrenciler);
  var n = yoklamaSayisi(f.yoklamaHafta), haftalar = [];
  for (var i = 1; i <= n; i++) haftalar.push(String(i));
  var bos = haftalar.map(function () { return ""; });
  var yoklama = ogrenciler.length ? ogrenciler.map(function (o) { return [o.no, o.ad].concat(bos); })
    : [1, 2, 3].map(function () { return ["", ""].concat(bos); });
  var kv = [
    ["Program", d(f.tur) || "DYK"],
    ["Ders / modül", [d(f.ders), d(f.modul)].filter(Boolean).join(" — ") || BOS],
    ["Sınıf", d(f.sinif) || BOS],
    ["Başlama / bitiş", T.trDate(f.bas) + " – " + T.trDate(f.bit)],
    ["Haftalık süre", T.haftalikSaat(f.hafta) + " saat"],
    ["Toplam süre", T.toplamSaat(gunler) + " saat"]
  ];
  if (d(f.yer)) kv.push(["Kurs yeri", d(f.yer)]);
  kv.push(["Öğretmen", ogretmen || BOS]);
  var bloklar = planBasligi({ okul: d(f.kurum) || d(p.okul), il: p.il, ilce: p.ilce }, iyep ? "İYEP Kurs Planı" : "DYK Kurs Planı", d(f.yil) || "2026-2027").concat([
    { t: "kv", rows: kv },
    { t: "note", x: r.ciktilar.bulundu
      ? "Kazanımlar, uygulamadaki öğretim programı verisinden çalışma günlerine sırayla yerleştirildi. Zümre kararınıza göre düzenleyiniz."
      : "Bu ders ve sınıf için uygulamadaki kazanım kütüphanesinde kayıt bulunamadı. Konu / kazanım sütununu kendiniz yazınız." },
    { t: "h2", x: "HAFTALIK / GÜNLÜK KAZANIM PLANI" },
    gunler.length ? { t: "table", head: ["Tarih", "Gün", "Saat", "Süre", "Kazanım / konu"], rows: gunler.map(programSatiri), gen: PROGRAM_GENISLIK }
      : { t: "p", x: "Tarih ve haftalık saatleri giriniz." },
    { t: "h2", x: "YOKLAMA ÇİZELGESİ (İSKELET)" },
    { t: "table", small: true, head: ["Okul no", "Ad soyad"].concat(haftalar), rows: yoklama, gen: yoklamaGenislik(n) }
  ]);
  if (iyep) {
    bloklar.push({ t: "h2", x: "İYEP ÖĞRENCİ İZLEME (İSKELET)" },
      { t: "table", head: ["Öğrenci (baş harf önerilir)", "Modül", "Ön değerlendirme", "Son değerlendirme", "Gözlem"],
        rows: ogrenciler.length ? ogrenciler.map(function (o) { return [o.ad, d(f.modul) || d(f.ders), "", "", ""]; }) : [["", "", "", "", ""]] });
  }
  return bloklar.concat([
    { t: "note", x: "Dayanak: Destekleme ve Yetiştirme Kursları Yönergesi; İYEP Yönergesi (ilgili hükümler güncel metinden kontrol edilmelidir). Kurs saatlerini mevzuata ve okul onayına göre denetleyiniz." },
    ofisNotu(),
    imzaBlogu([imza(ogretmen, "Öğretmen"), imza(f.mudur, "Okul müdürü")], 2)
  ]);
}

ZVX.ui = ZVX.ui || {};
ZVX.ui.dykBuild = dykBuild;
