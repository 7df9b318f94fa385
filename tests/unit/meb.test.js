// The built-in school-year data, the choice of the record in force and the storage helper that
// makes a corrupt stored value count as missing.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pencere, moduller } = require('../support/modul.js');

const plain = x => JSON.parse(JSON.stringify(x));

function page(stored = {}, prepare) {
  return pencere(moduller({ through: 'js/motor/zv.js' }), { html: '<!doctype html><body></body>', stored, hazirla: prepare, konsol: true }).window;
}

const MONTHS = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];

test('the built-in 2026-2027 calendar agrees with itself and with the work-day rule', () => {
  const w = page();
  const { MEBDEF: M, ZV } = w;
  const k = M.takvim;
  assert.equal(M.yil, '2026-2027');
  assert.equal(k.yil, M.yil);
  const inYear = d => d >= k.bas && d <= k.son;
  const day = d => new Date(d + 'T12:00:00').getDay();

  assert.equal(k.tatilHafta.length, 4);
  for (const [d, label] of k.tatilHafta) {
    assert.equal(day(d), 1, `${d} (${label}) is a Monday`);
    assert.ok(inYear(d), d);
  }
  assert.equal(day(k.bas), 1, 'the year starts on a Monday');
  assert.equal(ZV.egitimYili(k.bas), M.yil);
  assert.ok(k.donem1_son < k.yariyil_bas && k.yariyil_bas < k.donem2_bas);
  assert.deepEqual(plain(k.tatilHafta.slice(1, 3).map(r => r[0])), ['2027-01-25', '2027-02-01'], 'two weeks of semester break');

  assert.equal(k.gun.length, 10);
  for (const [d, label] of k.gun) {
    assert.match(d, /^\d{4}-\d{2}-\d{2}$/);
    assert.ok(inYear(d), d);
    // A day marked as off is one the work-day rule moves past; an eve or a term day is not.
    assert.equal(ZV.isGunu(d) !== d, /tatil/.test(label), `${d} ${label}`);
  }

  assert.equal(M.belirli_aylik.length, 20);
  const order = plain(M.belirli_aylik).map(([ay]) => MONTHS.indexOf(ay.split('-')[0]));
  assert.ok(order.every(i => i >= 0), 'every month is a school month');
  assert.deepEqual(order, [...order].sort((a, b) => a - b), 'rows run from September to June');
  assert.equal(M.belirli_aylik[0][0], 'Eylül');
  assert.equal(M.belirli_aylik.at(-1)[0], 'Haziran');
  assert.ok(M.belirli_aylik.some(([ay]) => ay === 'Ekim-Kasım'));
  assert.deepEqual(plain(ZV.BELIRLI), plain(M.belirli_aylik));

  assert.equal(M.tubitak_4006_takvim.length, 5);
  for (const row of M.tubitak_4006_takvim) assert.ok(row.length === 2 && row[0] && row[1]);
});

test('a stored yearly record is in force only when it is newer, readable and of the right shape', () => {
  const takvim = { yil: '2027-2028', bas: '2027-09-13', son: '2028-06-23', tatilHafta: [['2027-11-08', 'Ara tatil']],
    gun: [['2027-10-29', 'Cumhuriyet Bayramı']], bgh: [] };
  const rec = (extra) => JSON.stringify({ yil: '2027-2028', versiyon: 1, takvim, ...extra });
  const cases = [
    ['nothing stored', undefined, 'uygulamaya gömülü', 1],
    ['a later school year', rec(), 'sunucudan güncellendi', 1],
    ['same year, higher version as text', rec({ yil: '2026-2027', versiyon: '5' }), 'sunucudan güncellendi', '5'],
    ['same year and version', rec({ yil: '2026-2027' }), 'uygulamaya gömülü', 1],
    ['an earlier school year', rec({ yil: '2025-2026', versiyon: 9 }), 'uygulamaya gömülü', 1],
    ['no school year', rec({ yil: undefined, versiyon: 9 }), 'uygulamaya gömülü', 1],
    ['not JSON', '{"yil": "2027-2028", versiyon', 'uygulamaya gömülü', 1],
    ['JSON but not a record', '"2027-2028"', 'uygulamaya gömülü', 1],
    // A later year whose record the calendar screens could not read leaves the built-in one.
    ['no calendar', rec({ takvim: undefined }), 'uygulamaya gömülü', 1],
    ['school year of another form', rec({ yil: '2027/2028' }), 'uygulamaya gömülü', 1],
    ['years that do not follow', rec({ yil: '2027-2029' }), 'uygulamaya gömülü', 1],
    ['school year as a list', rec({ yil: ['2027-2028'] }), 'uygulamaya gömülü', 1],
    ['a calendar list missing', rec({ takvim: { ...takvim, bgh: undefined } }), 'uygulamaya gömülü', 1],
    ['a holiday without a date', rec({ takvim: { ...takvim, gun: [['29 Ekim', 'Cumhuriyet Bayramı']] } }), 'uygulamaya gömülü', 1],
    ['special days not rows', rec({ belirli_aylik: 'Ekim' }), 'uygulamaya gömülü', 1],
  ];
  for (const [name, stored, source, version] of cases) {
    const w = page(stored === undefined ? {} : { meb_data: stored });
    assert.equal(w.MEB.__kaynak, source, name);
    assert.equal(w.MEB.versiyon, version, name);
    assert.equal(w.MEBDEF.__kaynak, undefined, `${name}: the built-in record stays unmarked`);
  }
});

test('the storage helper reads unreadable values as missing and never throws', () => {
  const w = page({ a: '{"x":1}', bozuk: '{x', liste: '[1,2]', sayi: '5', bos: 'null' });
  const D = w.DEPO;
  assert.deepEqual(plain(D.oku('a', {})), { x: 1 });
  assert.deepEqual(plain(D.oku('bozuk', { v: 0 })), { v: 0 });
  assert.equal(D.oku('yok', 7), 7);
  assert.deepEqual(plain(D.oku('liste', [])), [1, 2]);
  for (const key of ['liste', 'sayi', 'bos', 'bozuk', 'yok']) assert.deepEqual(plain(D.okuNesne(key, { d: 1 })), { d: 1 }, key);
  assert.equal(D.yaz('b', { y: 'ş' }), true);
  assert.equal(w.localStorage.getItem('b'), '{"y":"ş"}');
  D.sil('b');
  assert.equal(w.localStorage.getItem('b'), null);

  const blocked = page({}, win => Object.defineProperty(win, 'localStorage', { get() { throw new Error('SecurityError'); } }));
  assert.equal(blocked.DEPO.oku('a', 'varsayılan'), 'varsayılan');
  assert.equal(blocked.DEPO.yaz('a', 1), false);
  assert.doesNotThrow(() => blocked.DEPO.sil('a'));
  assert.equal(blocked.MEB.__kaynak, 'uygulamaya gömülü');
});
