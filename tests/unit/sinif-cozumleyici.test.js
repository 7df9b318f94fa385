// Reading class lists out of tables: column kinds, class texts, school numbers, class keys from
// file names and the order of classes, with the Turkish case traps that break naive code.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');

let w;
test.before(async () => { ({ window: w } = await openPage()); });
const plain = x => JSON.parse(JSON.stringify(x));

test('column kinds from headers', () => {
  const cases = [
    ['S.No', ''], ['Sıra No', ''], ['#', ''], ['SNO', ''],
    ['Okul No', 'no'], ['ÖĞRENCİ NO', 'no'], ['Öğrenci Numarası', 'no'], ['Numarası', 'no'], ['No', 'no'], ['OKULNO', 'no'],
    ['T.C. Kimlik No', ''], ['Cinsiyeti', ''],
    ['Soyadı', 'soyad'], ['SOYADI', 'soyad'],
    ['Adı Soyadı', 'ad'], ['ADI SOYADI', 'ad'], ['Öğrenci Adı', 'ad'], ['Adı', 'ad'], ['İsim', 'ad'], ['AdSoyad', 'ad'],
    ['Veli Adı Soyadı', ''], ['VELİSİNİN ADI SOYADI', ''], ['Anne Adı', ''], ['Baba Adı Soyadı', ''], ['Veli Soyadı', ''],
    ['Sınıf / Şube', 'sinif'], ['SINIFI', 'sinif'], ['Sınıf-Şube', 'sinif'], ['Sınıfı ve Şubesi', 'sinif'],
    ['Şube', 'sube'], ['ŞUBESİ', 'sube'],
    ['Ders Adı', 'ders'], ['S1', 'soru'], ['12 soru', 'soru'], ['1. Sınav', 'puan'], ['Not', 'puan'], ['Uyg.', 'puan'],
    ['', ''], [null, ''],
  ];
  for (const [header, kind] of cases) assert.equal(w.CZGIce.alanTuru(header), kind, String(header));
  assert.equal(w.CZGIce.sade('  ÖĞRENCİ   Adı\tSoyadı  '), 'ogrenci adi soyadi');
  assert.equal(w.CZGIce.sade('IŞIK'), 'isik', 'a capital I is a dotless ı');
});

test('class texts, with and without a section column', () => {
  const cases = [
    ['AMP - 11. Sınıf / F Şubesi (ALAN) Sınıf Listesi', '', '11-F'],
    ['Atatürk 2023 Lisesi 9. SINIF / A ŞUBESİ Sınıf Listesi', '', '9-A'],
    ['09-a', '', '9-A'], ['9/A', '', '9-A'], ['9 A', '', '9-A'], ['9.A', '', '9-A'], ['9. Sınıf A', '', '9-A'],
    ['10-B Şubesi', '', '10-B'], ['5-ç', '', '5-Ç'], ['7-i', '', '7-İ'], ['7-ı', '', '7-I'],
    ['9A', '', ''], ['13-A', '', ''], ['0-A', '', ''],
    ['9', 'A Şubesi', '9-A'], ['9. Sınıf', 'b', '9-B'], ['9', 'şube', ''],
    ['Anasınıfı / A Şubesi', '', 'ANA-A'], ['Hazırlık Sınıfı / B Şubesi', '', 'HAZ-B'], ['ANA-A', '', 'ANA-A'],
    ['HAZ-B', '', 'HAZ-B'], ['Okul Öncesi - Anaokulu / c Şubesi (Sabahçı) Sınıf Listesi', '', 'ANA-C'],
    ['', '', ''], ['Matematik', '', ''],
  ];
  for (const [text, section, want] of cases) assert.equal(w.CZGIce.sinifCoz(text, section), want, `${text} / ${section}`);
});

test('school numbers', () => {
  const cases = [[123, '123'], ['123.0', '123'], ['123.00', '123'], ['0123', '0123'], [' 45 ', '45'], [999999, '999999'],
    [1234567, ''], ['1234567', ''], [0, ''], [12.5, ''], ['OOG01001R020', ''], ['', ''], [null, ''], [true, '']];
  for (const [v, want] of cases) assert.equal(w.CZGIce.noCoz(v), want, String(v));
});

test('class keys, class order and class keys from file names', () => {
  const norm = [['09-a', '9-A'], ['9/A', '9-A'], ['9 A', '9-A'], ['9. Sınıf A', '9-A'], ['9A', '9-A'], ['9a', '9-A'], ['9-a', '9-A'], ['11. Sınıf D Şubesi', '11-D'], ['11-d', '11-D'], ['11D', '11-D'],
    ['9-A Sınıfı', '9-A'], ['12a', '12-A'], ['9 Sınıfı', '9SINIFI'], ['9ı', '9-I'], ['13A', '13A'], ['13-A', '13-A'], ['__proto__', '__PROTO__'],
    ['  9 - a ', '9-A'], ['özel grup', 'ÖZELGRUP'], ['', '']];
  for (const [text, want] of norm) assert.equal(w.ZVEK.sinifNorm(text), want, text);
  const keys = ['12-A', '?liste', 'HAZ-A', '9-B', 'ANA-B', '10-A', '9-A', '1-A', 'ÖZEL', '8-Ç', '8-C', 'ANA-A', 'ZEKA'];
  assert.deepEqual(plain(keys.sort(w.ZVEK.sinifSirasi)),
    ['ANA-A', 'ANA-B', '1-A', '8-C', '8-Ç', 'HAZ-A', '9-A', '9-B', '10-A', '12-A', '?liste', 'ÖZEL', 'ZEKA']);
  const names = [['9-A.xls', '9-A'], ['9._S_n_f_A_B_L.xls', '9-A'], ['11. Sınıf - F Şubesi.xlsx', '11-F'],
    ['Liste (10 B).xls', '10-B'], ['liste.xls', ''], ['2024 listesi.xlsx', ''], ['10 b.csv', '10-B'], ['14-A.xls', '']];
  for (const [name, want] of names) assert.equal(w.ZVEK.addanSinif(name), want, name);
});

test('a sheet: header found below a title, name and surname joined, footers and repeated headers skipped', () => {
  const rows = [
    ['T.C.', '', '', ''],
    ['AMP - 11. Sınıf / F Şubesi (ALAN) Sınıf Listesi'],
    [],
    ['S.No', 'Okul No', 'T.C. Kimlik No', 'Adı', 'Soyadı', 'Cinsiyeti'],
    [1, 101, '12345678901', 'Ayşe', 'Kaya', 'Kız'],
    [2, '0102', '23456789012', 'Ömer Faruk', 'İnce', 'Erkek'],
    ['', '', '', '', '', ''],
    ['S.No', 'Okul No', 'T.C. Kimlik No', 'Adı', 'Soyadı', 'Cinsiyeti'],
    [3, '103.0', '34567890123', 'Işıl', '', 'Kız'],
    ['OOG01001R020', '', '', '', '', ''],
  ];
  const b = w.CZGIce.baslikBul(rows, 'Sayfa1');
  assert.deepEqual([b.satir, b.no, b.ad, b.soyad, b.sinifVarsayilan], [3, 1, 3, 4, '11-F']);
  assert.equal(b.sutunlar.length, 6);
  assert.deepEqual(plain(w.CZGIce.listeOku(rows, 'Sayfa1')), [
    { no: '101', ad: 'Ayşe Kaya', sinif: '11-F' }, { no: '0102', ad: 'Ömer Faruk İnce', sinif: '11-F' },
    { no: '103', ad: 'Işıl', sinif: '11-F' }]);
  // A class column with a section column; a parent's name column left of the pupil's.
  const withSection = [['Okul No', 'Veli Adı Soyadı', 'Adı Soyadı', 'Sınıfı', 'Şubesi'],
    ['55', 'Mehmet Demir', 'Elif Demir', '9', 'A Şubesi'], ['56', 'Zeynep Ak', 'Can Ak', '9', 'B']];
  assert.deepEqual(plain(w.CZGIce.listeOku(withSection, 'x')),
    [{ no: '55', ad: 'Elif Demir', sinif: '9-A' }, { no: '56', ad: 'Can Ak', sinif: '9-B' }]);
  // No header at all: the column of 3-6 digit numbers, names left empty.
  const bare = [['a', 1201, 'x'], ['b', 1202, 'y'], ['c', 'abc', 'z']];
  assert.deepEqual(plain(w.CZGIce.listeOku(bare, '')), [{ no: '1201', ad: '', sinif: '' }, { no: '1202', ad: '', sinif: '' }]);
  assert.deepEqual(plain(w.CZGIce.listeOku([['a', 1201], ['b', 'x']], '')), [], 'one number is not a column');
  assert.equal(w.CZGIce.baslikBul([['Sınıf:', '', '10 / C'], ['Okul No', 'Adı Soyadı']], 'S').sinifVarsayilan, '10-C',
    'a class label with its value to the right');
});

test('the pupil\'s name column wins over any other person\'s "Adı Soyadı", wherever that stands', () => {
  // Header, one pupil's row, the name that pupil must get.
  const H = 'Hatice DEMİR';
  const cases = [
    [['Okul No', 'Yakını Adı Soyadı', 'Adı Soyadı'], ['55', H, 'Elif Demir'], 'Elif Demir'],
    [['Okul No', 'Ebeveyn Adı Soyadı', 'Öğrencinin Adı Soyadı'], ['55', H, 'Elif Demir'], 'Elif Demir'],
    [['Okul No', 'Sorumlu Kişi Adı Soyadı', 'ADI SOYADI'], ['55', H, 'Elif Demir'], 'Elif Demir'],
    [['Okul No', 'Sınıf Öğretmeni Adı Soyadı', 'Öğrenci Adı Soyadı'], ['55', H, 'Elif Demir'], 'Elif Demir'],
    [['Okul No', 'Öğretmen Adı Soyadı', 'Öğr. Adı Soyadı'], ['55', H, 'Elif Demir'], 'Elif Demir'],
    [['Okul No', 'Yakını Adı Soyadı', 'Adı', 'Soyadı'], ['55', H, 'Elif', 'Demir'], 'Elif Demir'],
    [['Okul No', 'Adı Soyadı', 'Ebeveyn Adı Soyadı'], ['55', 'Elif Demir', H], 'Elif Demir'],
    [['Okul No', 'Yakını Ad Soyad', 'İsim Soyisim'], ['55', H, 'Elif Demir'], 'Elif Demir'],
    // With no column said to be the pupil's, another "… Adı Soyadı" is all there is: it is read,
    // and the screen questions the list before saving it.
    [['Okul No', 'Yakını Adı Soyadı'], ['55', H], H],
  ];
  for (const [header, row, want] of cases) {
    assert.equal(w.CZGIce.listeOku([header, row], 'x')[0].ad, want, header.join(' | '));
  }
});
