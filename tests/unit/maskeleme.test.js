// KV: the personal-data masking. Hostile texts, each personal item absent from the cleaned text;
// beside them what must stay; the marks, their resolution, what the user opens or hides.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pencere } = require('../support/modul.js');

const { window } = pencere(['js/sablonlar/maskeleme.js']);
const KV = window.KV;
const plain = x => JSON.parse(JSON.stringify(x));

test('temizle: every personal item of a hostile text is gone, its label in place', () => {
  const cases = [
    // [text, items that must be gone, labels that must appear]
    ['Öğrencinin Adı Soyadı: Ayşe Yılmaz', ['Ayşe', 'Yılmaz'], ['[ÖĞRENCİ]']],
    ['ÖĞRENCİNİN ADI SOYADI: ELİF YILMAZ', ['ELİF', 'YILMAZ'], ['[ÖĞRENCİ]']],
    ['Sayın Mehmet Demir', ['Mehmet', 'Demir'], ['[KİŞİ]']],
    ['Toplantıya katılanlar: Mehmet Demir, Ayşe Yılmaz', ['Mehmet', 'Demir', 'Ayşe', 'Yılmaz'], ['[KİŞİ]']],
    ['No\tAdı Soyadı\tSınıf\n1\tAyşe Yılmaz\t7-A', ['Ayşe Yılmaz'], ['[KİŞİ]']],
    ['1. Mehmet Demir', ['Mehmet Demir'], ['[KİŞİ]']],
    ['Mehmet Demir (Zümre Başkanı)', ['Mehmet Demir'], ['[KİŞİ]']],
    ['T.C. Kimlik No: 12345678901', ['12345678901'], ['[TC]']],
    ['12345678901', ['12345678901'], ['[TC]']],
    ['Tel: 05321234567', ['05321234567'], ['[TEL]']],
    ['Tel: 5321234567', ['5321234567'], ['[TEL]']],
    ['Tel: 0532 123 45 67', ['0532', '123 45 67'], ['[TEL]']],
    ['Tel: 0532-123-45-67', ['0532-123-45-67'], ['[TEL]']],
    ['Tel: +90 532 123 45 67', ['532 123'], ['[TEL]']],
    ['Tel: (0532) 123 45 67', ['(0532)'], ['[TEL]']],
    ['Tel: 0532\u00A0123\u00A045\u00A067', ['0532'], ['[TEL]']],
    ['Okul: (0312) 444 12 34', ['444 12 34'], ['[TEL]']],
    ['E-posta: ayse.yilmaz+veli@okul.k12.tr', ['ayse.yilmaz', 'okul.k12.tr'], ['[E-POSTA]']],
    ['Adres: Çiçek Sok. No 5 Daire 3 Çankaya', ['Çiçek', 'Çankaya'], ['[ADRES]']],
    ['ADRESİ：Gül Sokak 12', ['Gül Sokak 12'], ['[ADRES]']],
    ['Yeni Mahallesi Lale Sok. No 4 adresinde oturur', ['Lale Sok'], ['[ADRES]']],
    ['Doğum Tarihi: 12.03.2014', ['12.03.2014'], ['[TARİH]']],
    ['DOĞUM TARİHİ 12/03/2014', ['12/03/2014'], ['[TARİH]']],
    ['IBAN: TR12 0006 1005 1978 6457 8413 26', ['0006 1005'], ['[IBAN]']],
    ['Araç: 06 ABC 123 plakalı', ['06 ABC 123'], ['[PLAKA]']],
    ['Okul No: 245', ['245'], ['[NO]']],
    ['Öğrenci No: 12345678', ['12345678', '5678'], ['[NO]']],
    ['245 numaralı öğrenci', ['245'], ['[NO]']],
    ['245 no’lu öğrenci', ['245'], ['[NO]']],
    ['Sıra\tÖğrenci No\tSınıf\n1\t312\t7-A', ['312'], ['[NO]']],
    ['Okul numarası listesi\n1. 312 devamsız\n2. 418 izinli', ['312', '418'], ['[NO]']],
    ['Sayın Mehmet Demir\r\nTel: 0532 123 45 67\rOkul No: 245', ['Mehmet', '0532', '245'], ['[KİŞİ]', '[TEL]', '[NO]']],
    // Names with suffixes, in capitals (İ and I), in lower case, in prose, after cues and list cues, in tables.
    ["Ayşe'nin velisi aradı.", ['Ayşe'], ["[KİŞİ]'nin"]],
    ['Ayşe’nin dosyası incelendi.', ['Ayşe'], ['[KİŞİ]’nin']],
    ["Ayşe Yılmaz'ın annesi görüşmeye geldi.", ['Ayşe', 'Yılmaz'], ["[KİŞİ]'ın"]],
    ['ELİF YILMAZ 7-A sınıfındadır.', ['ELİF', 'YILMAZ'], ['[KİŞİ] 7-A']],
    ["ELİF YILMAZ'IN devamsızlığı", ['ELİF', 'YILMAZ'], ["[KİŞİ]'IN"]],
    ['bugün ayşe yılmaz ve mehmet demir gelmedi', ['ayşe', 'yılmaz', 'mehmet', 'demir'], ['bugün [KİŞİ] ve [KİŞİ] gelmedi']],
    ["dün zeynep'in ödevi teslim edildi", ['zeynep'], ["[KİŞİ]'in"]],
    ['Görüşmede Fatma Şahin ile Ahmet Öztürk hazır bulundu.', ['Fatma', 'Şahin', 'Ahmet', 'Öztürk'], ['[KİŞİ]']],
    ['Emine Hanım ile Ahmet Bey görüştü.', ['Emine', 'Ahmet'], ['[KİŞİ]']],
    ['görüşmeye zeynep hanım katıldı', ['zeynep'], ['[KİŞİ] hanım']],
    ['Görüşmeye Ferdağ Hanım katıldı.', ['Ferdağ'], ['[KİŞİ]']],
    ['Öğrencimiz Mehmet’in durumu', ['Mehmet'], ['[ÖĞRENCİ]’in']],
    ['Rehber Öğretmen: Nilgün Karakaya', ['Nilgün', 'Karakaya'], ['[KİŞİ]']],
    ['Sayın Veli Demir', ['Veli', 'Demir'], ['Sayın [KİŞİ]']],
    ['Zümre üyeleri: Ahmet Öztürk, Fatma Şahin', ['Ahmet', 'Öztürk', 'Fatma', 'Şahin'], ['[KİŞİ], [KİŞİ]']],
    ['İmzalar: Zeynep Kaya    Elif Çelik', ['Zeynep', 'Kaya', 'Elif', 'Çelik'], ['[KİŞİ]']],
    ['Sıra | Adı Soyadı | Sınıf\n1 | Fatma Şahin | 7-A\n2 | Elif Çelik | 8-B', ['Fatma', 'Şahin', 'Elif', 'Çelik'], ['[KİŞİ]']],
    ['Adı Soyadı\tSınıf\nAyşe Yılmaz\t7-A\r\nMehmet Demir\t7-B', ['Ayşe', 'Mehmet'], ['[KİŞİ]']],
    ['Toplantıya katılanlar:\r\n1. Ahmet Öztürk\r\n2. Zeynep Kaya', ['Ahmet', 'Zeynep'], ['[KİŞİ]']],
  ];
  for (const [text, gone, labels] of cases) {
    const out = KV.temizle(text);
    for (const g of gone) assert.ok(!out.includes(g), `${JSON.stringify(text)} → ${JSON.stringify(out)} still holds ${g}`);
    for (const l of labels) assert.ok(out.includes(l), `${JSON.stringify(text)} → ${JSON.stringify(out)} lacks ${l}`);
  }
});

test('temizle: schools, subjects, months and ordinary numbers stay', () => {
  for (const text of ['Fen Bilimleri Zümresi', 'Atatürk İlkokulu', 'Türkçe Matematik Sosyal Bilgiler', 'Eylül Ekim Kasım',
    '2026-2027 Eğitim-Öğretim Yılı', '7-A sınıfı 28 öğrenci', 'Rehberlik ve Psikolojik Danışma Servisi', 'Saat 10.30',
    'Atatürk Ortaokulu Türkçe Zümresi', 'Ocak, Şubat ve Mart aylarında', "Eylül'de okul açıldı.", 'Zafer Bayramı kutlandı.',
    'Deniz kenarında gezi yapıldı.', 'Umut verici bir dönem oldu.', 'Can güvenliği için önlem alındı.',
    'Kasım ayında veli toplantısı yapılacaktır.', 'Bahar şenliği Mayıs ayında.', 'Duygu ve düşünceler paylaşıldı.',
    'İstiklal Marşı okundu.', 'Matematik ve Fen Bilimleri dersleri', 'öğrencilerin akademik başarısı değerlendirildi',
    'Veli Görüşme Formu', 'VELİ GÖRÜŞME FORMU', 'Öğrenci Görüşme Formu', 'Bilgi Edinme Hakkı Kanunu', 'Açık Rıza Formu',
    'Amaç: Öğrencilerin okula uyumu.', "Ulu Önder Ata'mızı saygıyla anıyoruz.", "Toplantı Kasım'da yapılacak.",
    'Dilek ve temenniler', 'Hayat Bilgisi dersi']) {
    assert.equal(KV.temizle(text), text);
  }
});

test('maskele: marks in text order with kind, label and text; only the number of a label is marked', () => {
  const text = 'Sayın Mehmet Demir\nOkul No: 245';
  const r = plain(KV.maskele(text));
  assert.equal(r.orig, text);
  assert.deepEqual(r.spans, [
    { s: 6, e: 18, rep: '[KİŞİ]', tip: 'kisi', orig: 'Mehmet Demir' },
    { s: 28, e: 31, rep: '[NO]', tip: 'no', orig: '245' },
  ]);
  // Overlaps: the longer of two marks starting together wins; a mark inside a kept one goes.
  const o = plain(KV.maskele('Tel: 0532 123 45 67', ['0532 123', '123 45']));
  assert.deepEqual(o.spans.map(s => [s.tip, s.orig]), [['tel', '0532 123 45 67']]);
  // A pupil found by a cue and the same name found by the dictionary: the one collected first stays.
  assert.deepEqual(plain(KV.maskele('Öğrencinin Adı Soyadı: Ayşe Yılmaz')).spans,
    [{ s: 23, e: 34, rep: '[ÖĞRENCİ]', tip: 'ogrenci', orig: 'Ayşe Yılmaz' }]);
  const e = plain(KV.maskele('Not: kırmızı dosya', ['kırmızı dosya', ' x ']));
  assert.deepEqual(e.spans.map(s => [s.tip, s.orig]), [['elle', 'kırmızı dosya']]);
});

test('opening: a shown mark keeps its text; an opened text is not marked again', () => {
  const text = 'Sayın Mehmet Demir, Tel: 0532 123 45 67';
  const r = KV.maskele(text);
  assert.equal(KV.birlestir(r, { 0: true }), 'Sayın Mehmet Demir, Tel: [TEL]');
  assert.equal(KV.birlestir(r, []), 'Sayın [KİŞİ], Tel: [TEL]');
  const again = plain(KV.maskele(text, [], ['Mehmet Demir']));
  assert.deepEqual(again.spans.map(s => s.orig), ['0532 123 45 67']);
  assert.equal(KV.temizle(text, ['Mehmet Demir']), 'Sayın Mehmet Demir, Tel: [TEL]');
  for (const bad of [undefined, null, 42, '']) assert.equal(typeof KV.temizle(bad), 'string');
});
