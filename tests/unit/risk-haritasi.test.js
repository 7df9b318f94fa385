// The class risk map's report: every area with its count and pupils, the pupils marked in most
// areas first, a cleared box counting for nothing, names as chosen.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');

const plain = x => JSON.parse(JSON.stringify(x));

test('risk map report: areas in order with counts, pupils by number of areas, the confidential end', async () => {
  const { window: w } = await openPage();
  const Z = w.ZVEK;
  assert.deepEqual(plain(Z.RISK.map(r => r.k)), ['dev', 'bas', 'uyum', 'akm', 'aku', 'aile', 'eko', 'sag', 'izo', 'terk', 'tek', 'dig']);
  const f = {
    sinif: '9-a', tarih: '2026-11-02', liste: '101 Elif Yılmaz\n102 Can Öz\n103 Deniz Ak\nEmre Şen',
    risk: { 0: { dev: true, bas: false }, 1: { dev: true, eko: true, aile: true }, 2: { bas: 'true' }, 3: { izo: true, dev: false }, 9: { dev: true } },
    notlar: { 1: 'Aile görüşmesi', 3: 'Akran desteği' },
  };
  const b = Z.riskBuild({ ad: 'Ayşe Kaya' }, f);
  assert.equal(b.find(x => x.t === 'h1').x, '9-A SINIFI RİSK HARİTASI');
  assert.deepEqual(plain(b.find(x => x.t === 'kv').rows.slice(1)), [['Sınıf/Şube', '9-a'], ['Tarih', '02.11.2026'], ['Öğrenci sayısı', '4']]);
  const [alanlar, ogrenciler] = b.filter(x => x.t === 'table');
  assert.equal(alanlar.rows.length, 12);
  assert.deepEqual(plain(alanlar.rows.filter(r => r[1] !== '0')), [
    ['Devamsızlık', '2', 'E.Y. (101), C.Ö. (102)'], ['Aile içi güçlük', '1', 'C.Ö. (102)'], ['Ekonomik güçlük', '1', 'C.Ö. (102)'],
    ['Sosyal yalnızlık', '1', 'E.Ş.'],
  ], 'only true marks count; a position past the list counts for nothing');
  assert.deepEqual(plain(ogrenciler.rows), [
    ['C.Ö. (102)', '3', 'Devamsızlık, Aile içi güçlük, Ekonomik güçlük', 'Aile görüşmesi'],
    ['E.Y. (101)', '1', 'Devamsızlık', ''],
    ['E.Ş.', '1', 'Sosyal yalnızlık', 'Akran desteği'],
  ]);
  assert.match(b.find(x => x.t === 'note').x, /^GİZLİDİR\./);
  assert.deepEqual(plain(b[b.length - 1].names), ['……………………\nSınıf Rehber Öğretmeni', 'Ayşe Kaya\nRehber Öğretmen'],
    'in the counsellor\'s program the profile signs as the counsellor');
  w.ZV_PAKET.tur = 'sinif';
  try {
    assert.deepEqual(plain(Z.riskBuild({ ad: 'Ayşe Kaya' }, f).at(-1).names), ['Ayşe Kaya\nSınıf Rehber Öğretmeni', '……………………\nRehber Öğretmen'],
      'in the class guidance teacher\'s program the profile is that teacher');
  } finally { w.ZV_PAKET.tur = 'tam'; }

  const tam = Z.riskBuild({}, { ...f, basHarf: 'false' });
  assert.deepEqual(plain(tam.filter(x => x.t === 'table')[1].rows.map(r => r[0])), ['Can Öz (102)', 'Elif Yılmaz (101)', 'Emre Şen']);

  const bos = Z.riskBuild({}, { liste: '', risk: { 0: { dev: false } } });
  assert.equal(bos.find(x => x.t === 'h1').x, '…… SINIFI RİSK HARİTASI');
  assert.deepEqual(plain(bos.filter(x => x.t === 'table')[0].rows.map(r => r[1])), Array(12).fill('0'));
  assert.equal(bos.filter(x => x.t === 'table').length, 1);
  assert.ok(bos.some(x => x.t === 'p' && x.x === 'İşaretlenen öğrenci yok.'));
});

test('the class report file counts a map kept by pupil and an older one kept by position alike', async () => {
  const liste = '101 Elif Yılmaz\n102 Can Öz\n103 Deniz Ak';
  const cases = [
    ['by position', { sinif: '9-A', liste, risk: { 1: { dev: true, aile: true }, 2: { dev: false } } }],
    ['by pupil, a pupil added at the top since', { sinif: '9-A', anahtar: 'ogrenci', liste: '100 Yeni Gelen\n' + liste,
      risk: { 'no:102': { dev: true, aile: true }, 'no:103': { dev: false }, 'no:999': { eko: true } } }],
  ];
  for (const [name, map] of cases) {
    const { window: w } = await openPage({ stored: { zv_f_kfn_risk: map } });
    const r = plain(w.KFN11.raporVeri('9-A', '2026-2027').risk);
    assert.deepEqual([r.riskli, r.alanlar], [1, { dev: 1, aile: 1 }], name + ': a pupil no longer listed counts for nothing');
    assert.equal(r.ogrenci, map.liste.split('\n').length, name);
  }
});
