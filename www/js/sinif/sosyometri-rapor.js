import { ZV, ZVEK } from "../kabuk/nesneler.js";

// The result report of sociometry and of "Kimdir Bu?" (`sosBuild`): one block list for preview,
// print and Word. Pupils appear by initials unless full names were chosen; the sociogram goes in
// as a picture.

var BOS = ZV.bos.iki;
var yaDa = ZVEK.aracYaDa;

function liste(adlar) { return adlar.length ? adlar.join(", ") : "—"; }

function ust(p, f, baslik, ek) {
  return ZV.resmiUst(p).concat([
    { t: "h1", x: baslik },
    { t: "kv", rows: [
      ["Eğitim-Öğretim Yılı", ZVEK.aracEgitimYili(f)], ["Sınıf/Şube", yaDa(f.sinif, BOS)],
      ["Uygulama tarihi", ZV.trDate(f.tarih)]
    ].concat(ek) }
  ]);
}

function son(p, f) {
  return [
    { t: "h2", x: "DEĞERLENDİRME VE PLANLANAN ÇALIŞMALAR" },
    { t: "p", x: yaDa(f.yorum, "Hiç seçilmeyen ya da olumsuz tercihlerde öne çıkan öğrenciler için sınıf içi grup çalışmaları ve " +
      "oturma düzeni gözden geçirilecek; desteğe ihtiyacı olduğu görülen öğrenciler rehberlik servisiyle birlikte değerlendirilecektir.") },
    { t: "note", x: "GİZLİDİR. Sonuçlar öğrencilerle ve velilerle paylaşılmaz, sınıfta açıklanmaz. Sonuçlar tanı amacı taşımaz, " +
      "yalnızca bir göstergedir ve rehberlik servisiyle birlikte yorumlanır." },
    ZVEK.aracImzalari(p, f)
  ];
}

// Students by score, then by times chosen, otherwise in list order.
function sirala(h) {
  return h.sonuclar.map(function (s, i) { return i; }).sort(function (a, b) {
    var x = h.sonuclar[a], y = h.sonuclar[b];
    return y.puan - x.puan || y.say - x.say || a - b;
  });
}

function sosyometri(p, f) {
  var h = ZVEK.sosHesap(f), osoru = ZV.metin(f.osoru).trim(), bh = ZVEK.basHarfMi(f);
  var ad = function (i) { return ZVEK.gorunenAd(h.ogrenciler[i], bh); };
  var bilgi = [["Öğrenci sayısı / yanıtlayan", h.n + " / " + h.cevap], ["Sosyometrik soru", yaDa(f.soru, BOS)],
    ["Seçim sayısı", h.k + " (1. seçim " + h.k + " puan, son seçim 1 puan)"]];
  if (osoru) bilgi.push(["Olumsuz soru", osoru]);
  var out = ust(p, f, "SOSYOMETRİ UYGULAMASI SONUÇ RAPORU", bilgi);
  if (!h.n) return out.concat([{ t: "p", x: "Öğrenci listesini giriniz." }]);
  var sira = sirala(h);
  var head = ["Sıra", "Öğrenci", "Seçilme", "1. seçim", "Puan", "Karşılıklı"].concat(osoru ? ["Olumsuz"] : [], ["Durum"]);
  var rows = sira.map(function (i, r) {
    var s = h.sonuclar[i];
    return [String(r + 1), ad(i), String(s.say), String(s.ilk), String(s.puan), String(s.karsilikli)]
      .concat(osoru ? [String(s.olum)] : [], [s.durum]);
  });
  var secilen = function (kosul) { return liste(sira.filter(function (i) { return kosul(h.sonuclar[i]); }).map(ad)); };
  var ozet = [
    ["Çok seçilen (" + h.esik + " ve üzeri)", secilen(function (s) { return s.say >= h.esik; })],
    ["Hiç seçilmeyen", secilen(function (s) { return s.say === 0; })],
    ["Az seçilen (1 seçim)", secilen(function (s) { return s.say === 1; })]
  ];
  if (osoru) ozet.push(["Olumsuz tercihte öne çıkan (3+)", secilen(function (s) { return s.olum >= 3; })]);
  ozet.push(["Karşılıklı seçimler", h.ciftler.length ? h.ciftler.map(function (c) { return ad(c[0]) + " ↔ " + ad(c[1]); }).join("; ") : "—"]);
  out = out.concat([
    { t: "h2", x: "SEÇİLME ÇİZELGESİ" }, { t: "table", head: head, rows: rows, small: true },
    { t: "h2", x: "ÖZET" }, { t: "kv", rows: ozet }
  ]);
  var cizim = h.n >= 2 ? ZVEK.sosyogram(f) : null;
  if (cizim) {
    var png = ZVEK.sosyogramPngOlcusu(cizim);
    out.push({ t: "h2", x: "SOSYOGRAM" });
    out.push({ t: "resim", svg: cizim.svg, en: cizim.en, boy: cizim.boy, pngEn: png.en, pngBoy: png.boy, alt: "Sosyogram" });
  }
  return out.concat(son(p, f));
}

// Column widths of the tally table in whole percents: a wide name column, narrow number columns
// and the two sums wide enough for their headings, as the printed page lays it out. With so many
// traits that the name column would get less than a fifth, the table is left to size itself.
function sutunlar(m) {
  var toplam = 9, sayi = Math.max(3, Math.min(6, Math.floor(54 / Math.max(1, m))));
  var ad = 100 - m * sayi - 2 * toplam;
  if (ad < 20) return undefined;
  return [ad].concat(Array.from({ length: m }, function () { return sayi; }), [toplam, toplam]);
}

function kimdir(p, f) {
  var h = ZVEK.kimHesap(f), bh = ZVEK.basHarfMi(f), n = h.ogrenciler.length;
  var ad = function (i) { return ZVEK.gorunenAd(h.ogrenciler[i], bh); };
  var out = ust(p, f, "\"KİMDİR BU?\" TEKNİĞİ SONUÇ ÇİZELGESİ", [["Öğrenci sayısı", String(n)]]);
  if (!n) return out.concat([{ t: "p", x: "Öğrenci listesini giriniz." }]);
  var sira = h.sonuclar.map(function (s, i) { return i; });
  var olumlu = sira.filter(function (i) { return h.sonuclar[i].arti > 0; })
    .sort(function (a, b) { return h.sonuclar[b].arti - h.sonuclar[a].arti || a - b; }).slice(0, 5);
  var olumsuz = sira.filter(function (i) { return h.sonuclar[i].eksi >= 2; })
    .sort(function (a, b) { return h.sonuclar[b].eksi - h.sonuclar[a].eksi || a - b; });
  var anilmayan = sira.filter(function (i) { return !h.sonuclar[i].arti && !h.sonuclar[i].eksi; });
  return out.concat([
    { t: "h2", x: "ÖZELLİKLER" },
    { t: "ol", items: h.ozellikler.map(function (o) { return o.ad + (o.olumsuz ? " (olumsuz)" : ""); }) },
    { t: "h2", x: "ÖĞRENCİLERİN ALDIĞI ADLANDIRMALAR" },
    { t: "table", small: true, gen: sutunlar(h.ozellikler.length),
      head: ["Öğrenci"].concat(h.ozellikler.map(function (o, j) { return String(j + 1); }), ["Olumlu", "Olumsuz"]),
      rows: h.sonuclar.map(function (s, i) {
        return [ad(i)].concat(s.sayilar.map(function (x) { return x ? String(x) : ""; }), [String(s.arti), String(s.eksi)]);
      }) },
    { t: "h2", x: "ÖNE ÇIKANLAR" },
    { t: "kv", rows: [
      ["Olumlu özelliklerle en çok anılanlar", liste(olumlu.map(function (i) { return ad(i) + " – " + h.sonuclar[i].arti; }))],
      ["Olumsuz özelliklerle 2 ve daha çok anılanlar", liste(olumsuz.map(function (i) { return ad(i) + " – " + h.sonuclar[i].eksi; }))],
      ["Hiç anılmayanlar", liste(anilmayan.map(ad))]
    ] }
  ]).concat(son(p, f));
}

function sosBuild(p, f) {
  p = p || {};
  f = f || {};
  return f.mod === "kimdir" ? kimdir(p, f) : sosyometri(p, f);
}

ZVEK.sosBuild = sosBuild;
