// Loads the engine core and the two document modules into a jsdom window; and the sample block
// list that every rendering of a document is checked against.
'use strict';
const { pencere, moduller } = require('./modul.js');

// Storage, the engine core and the two renderers (with what they import: the yearly data, which
// reads storage as it loads); the template families stay out.
const MODULES = ['js/kabuk/depo.js', ...moduller({ from: 'js/kabuk/kanca.js', through: 'js/motor/docx.js', without: /kabuk\/(ekran|baslangic|native)|yillik\// })];

function loadBelge() {
  return pencere(MODULES, { html: '<!doctype html><html><head></head><body><div id="doc"></div></body></html>', konsol: true }).window;
}

// Every block kind, Turkish text, characters that must be escaped, and characters that XML forbids
// (as text pasted from a word processor or read from a PDF brings them).
const ORNEK = [
  { t: 'center', x: 'T.C.' },
  { t: 'center', x: 'ÇANKAYA KAYMAKAMLIĞI' },
  { t: 'kv', rows: [['Konu', 'Veli toplantısı hk.;'], ['Sayı', 'E-12345678'], ['Tarih', '16.12.2026'], ['Ek', 'Katılım listesi']] },
  { t: 'h1', x: 'ÖĞRENCİ GÖRÜŞME FORMU' },
  { t: 'h2', x: 'Görüşme Bilgileri ığüşöçİ' },
  { t: 'p', x: 'Şule & Ömer <b>kalın değil</b> "tırnaklı" \'tek\' …\r\nikinci satır\u000büçüncü satır\u0000\u0007\ufffe\uffff\ud800 sonu' },
  { t: 'note', x: 'Bu form gizlidir.' },
  { t: 'ol', items: ['Açılış ve yoklama', 'Gündemin görüşülmesi'], tags: ['resmî kaynak', 'uygulama örneği'] },
  { t: 'ul', items: ['Dilek ve temenniler'] },
  { t: 'kv', rows: [['Öğrencinin Adı', 'Çağla Işık'], ['Sınıfı', '7/B']] },
  { t: 'table', head: ['Sıra', 'Konu', 'Sorumlu'], rows: [['1', 'Devamsızlık\ntakibi', 'Rehber öğretmen'], ['2']], small: true },
  { t: 'table', head: ['Madde', 'Not'], rows: [['Gözlem', '']], tall: true },
  { t: 'table', head: ['No', 'Cevaplar'], rows: [['1', 'A B C D']], optik: true },
  { t: 'sign', names: ['Ayşe Kaya\nRehber Öğretmen', 'Mehmet Öz', 'Zeynep Ak', 'Emre Can'] },
  { t: 'colstart' },
  { t: 'p', x: 'Birinci sütundaki metin' },
  { t: 'p', x: 'İkinci sütundaki metin' },
  { t: 'colend' },
  { t: 'ogr', x: ['Adı Soyadı: Deniz Yıldız', 'No: 412', 'Sınıf: 8/C'] },
  { t: 'q', n: 1, x: 'Hangisi bir duygudur?', puan: 10, sec: ['A) Masa', 'B) Sevinç', 'C) Kalem'], dogru: 'B', bos: 3, cevap: 'Sevinç' },
  { t: 'onay', x: 'UYGUNDUR', tarih: '16.12.2026', ad: 'Ayşe Nur Kaya', unvan: 'Okul Müdürü' },
  { t: 'gelecekte' },
  { t: 'p', x: 'Belgenin son paragrafı.' },
];

// Texts that every rendering of ORNEK shows: preview, print page and Word file.
const ORNEK_METINLER = [
  'T.C.', 'ÇANKAYA KAYMAKAMLIĞI', 'E-12345678', '16.12.2026', 'Veli toplantısı hk', 'Katılım listesi',
  'ÖĞRENCİ GÖRÜŞME FORMU', 'Görüşme Bilgileri ığüşöçİ', 'Şule & Ömer <b>kalın değil</b> "tırnaklı" \'tek\' …',
  'ikinci satır', 'üçüncü satır', 'Bu form gizlidir.', 'Açılış ve yoklama', 'Gündemin görüşülmesi', 'Dilek ve temenniler',
  'Çağla Işık', '7/B', 'Devamsızlık', 'takibi', 'Rehber öğretmen', 'Ayşe Kaya', 'Rehber Öğretmen', 'Emre Can',
  'Birinci sütundaki metin', 'İkinci sütundaki metin', 'Adı Soyadı: Deniz Yıldız', 'Sınıf: 8/C',
  'Hangisi bir duygudur?', '(10 puan)', 'B) Sevinç', 'Cevap: Sevinç', 'UYGUNDUR', 'Ayşe Nur KAYA', 'Okul Müdürü',
  'Belgenin son paragrafı.',
];

module.exports = { loadBelge, ORNEK, ORNEK_METINLER };
