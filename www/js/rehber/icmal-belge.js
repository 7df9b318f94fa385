import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";

// The school guidance summary "Okul Rehberlik İcmali" as a block list: the work of each class
// with the school's totals, the months, the pooled risk maps, the teachers' suggestions, the
// classes whose report is missing, the counsellor's evaluation, signature and approval. Built
// only from the kept report records, so it holds no pupil's name.

var metin = ZV.metin;
var AD_YERI = ZV.bos.sekiz;

// Twelve columns: the page is landscape, the class and teacher columns wider than the counts'.
var GENISLIK = [6, 14, 7].concat(KFN.ISLER.map(function () { return 73 / KFN.ISLER.length; }));

function sayiMetni(n) { return String(n); }

function siniflarTablosu(R, T) {
  var head = ["Sınıf", "Sınıf rehber öğretmeni", "Mevcut"].concat(KFN.ISLER.map(function (i) { return i.kisa; }));
  var rows = R.map(function (r) {
    return [r.sinif, r.ogretmen || ZV.bos.iki, r.mevcut ? sayiMetni(r.mevcut) : ""].concat(KFN.ISLER.map(function (i) {
      return sayiMetni(KFN.has(r.sayilar, i.id) ? r.sayilar[i.id] : 0);
    }));
  });
  rows.push(["TOPLAM", "", sayiMetni(T.mevcut)].concat(KFN.ISLER.map(function (i) {
    return sayiMetni(KFN.has(T.sayilar, i.id) ? T.sayilar[i.id] : 0);
  })));
  return [
    { t: "table", small: true, head: head, rows: rows, gen: GENISLIK },
    { t: "p", x: "Kısaltmalar: " + KFN.ISLER.map(function (i) { return i.kisa + " = " + i.ad; }).join("; ") + "." }
  ];
}

// The chart of the same counts, when at least one class has a count above zero.
function grafik(R) {
  var g = KFN.icGrafik(R);
  return g ? [{ t: "h2", x: "GRAFİK: SINIFLARA GÖRE ÇALIŞMA SAYILARI" },
    { t: "resim", svg: g.svg, en: g.en, boy: g.boy, alt: "Sınıflara göre çalışma sayıları grafiği" }] : [];
}

function aylar(T) {
  var rows = KFN.AYLAR.slice(0, 10).filter(function (ay) { return KFN.has(T.aylik, ay) && T.aylik[ay]; })
    .map(function (ay) { return [ay, sayiMetni(T.aylik[ay])]; });
  if (!rows.length) return [];
  return [{ t: "h2", x: "AYLARA GÖRE TOPLAM ÇALIŞMA SAYISI" }, { t: "table", head: ["Ay", "Çalışma sayısı"], rows: rows }];
}

function risk(T) {
  var k = T.risk;
  if (!k.sinif) return [];
  var rows = KFN.RISK_ALANLARI.filter(function (a) { return KFN.has(k.alanlar, a.kod) && k.alanlar[a.kod]; })
    .map(function (a) { return [a.ad, sayiMetni(k.alanlar[a.kod])]; });
  var out = [{ t: "h2", x: "SINIF RİSK HARİTALARI ÖZETİ" }, { t: "p", x: k.sinif + " sınıfta risk haritası çalışması yapıldı; " +
    k.ogrenci + " öğrenciden " + k.riskli + " öğrencide en az bir alan işaretlendi. Öğrenci adları sınıf rehber öğretmenlerindedir." }];
  if (rows.length) out.push({ t: "table", head: ["Risk alanı", "Öğrenci sayısı"], rows: rows });
  return out;
}

function oneriler(R) {
  var l = [];
  R.forEach(function (r) { r.oneri.forEach(function (s) { l.push(s + " (" + r.sinif + ")"); }); });
  return l.length ? [{ t: "h2", x: "SINIF REHBER ÖĞRETMENLERİNİN ÖNERİLERİ" }, { t: "ul", items: l }] : [];
}

// The summary for profile `p` and the form's values `F` (an empty year: the current one).
function icBuild(p, F) {
  p = p || {};
  F = F || {};
  var ey = KFN.yilVeya(F.ey);
  var L = KFN11.icRaporlar(ey);
  var R = L.map(KFN.icOku);
  var T = KFN11.topla(L);
  var tarih = metin(F.tarih).trim() || KFN.bugun();
  var eksik = KFN.eksikSiniflar(L);
  var b = [{ t: "landscape" }].concat(ZV.resmiUst(p)).concat([
    { t: "h1", x: (ey + " EĞİTİM-ÖĞRETİM YILI OKUL REHBERLİK ÇALIŞMALARI İCMALİ").toLocaleUpperCase("tr-TR") },
    { t: "kv", rows: [["Eğitim-Öğretim Yılı", ey], ["Rapor gelen sınıf", String(L.length)],
      ["Toplam öğrenci (rapor gelen sınıflar)", sayiMetni(T.mevcut)], ["Hazırlanma tarihi", ZV.trDate(tarih)]] },
    { t: "h2", x: "SINIFLARA GÖRE REHBERLİK ÇALIŞMALARI" }
  ]);
  b = b.concat(R.length ? siniflarTablosu(R, T) : [{ t: "p", x: "Henüz rapor dosyası eklenmedi." }], grafik(R));
  b = b.concat(aylar(T), risk(T), oneriler(R));
  if (eksik.length) b.push({ t: "h2", x: "RAPORU GELMEYEN SINIFLAR" }, { t: "p", x: eksik.join(", ") });
  if (metin(F.not).trim()) b.push({ t: "h2", x: "DEĞERLENDİRME" }, { t: "p", x: metin(F.not) });
  b.push({ t: "note", x: "Bu icmal, sınıf rehber öğretmenlerinin gönderdiği rapor dosyalarından oluşturulmuştur; öğrenci adı içermez." });
  var imzalayan = metin(F.rehber).trim() || metin(p.ad).trim() || AD_YERI;
  b.push({ t: "sign", names: [imzalayan + "\nRehber Öğretmen / Psikolojik Danışman"] });
  b.push({ t: "onay", x: "UYGUNDUR", tarih: ZV.trDate(tarih), ad: metin(p.mudur).trim() || AD_YERI, unvan: "Okul Müdürü" });
  return b;
}

KFN11.icBuild = icBuild;
