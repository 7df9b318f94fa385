// One class, one key where counts are made: records kept under another spelling of a class ("9A",
// "9/a") count for 9-A in the monthly and year-end fill and in the class report file; and the
// monthly report's month on given days of the year.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');
const { saatiSabitle } = require('../support/saat.js');

const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu' };
const CLASSES = { '9-A': { zaman: 1, ogrenciler: [{ no: '1', ad: 'A' }, { no: '2', ad: 'B' }] } };

async function at(iso, stored = {}) {
  const page = await openPage({ stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES, ...stored } });
  saatiSabitle(page.window, iso);
  return page;
}

test('records kept under another spelling of a class count for that class, and only for it', async () => {
  const rec = (s, z) => ({ id: 'rehber_ogrenci_gorusme', t: '2026-10-05', s, o: '', z });
  const { window: w } = await at('2026-12-16T10:00:00', {
    zv_rehber_kayit: [rec('9-A', 1), rec('9A', 2), rec('9/a', 3), rec('9. Sınıf A Şubesi', 4), rec('9-B', 5), rec('19A', 6), rec('', 7)] });
  for (const typed of ['9-A', '9a', '9 / A']) {
    const f = { sinif: typed, yapilan: '', veli: '', mevcut: '' };
    w.ZVEK.raporDoldur(f, '2026-09-01', '2027-08-31');
    assert.equal(f.bireysel, 'Bireysel görüşme: 5, rehberlik servisine yönlendirme: 0', `${typed}: four spellings of 9-A and the classless record`);
    assert.equal(f.mevcut, '2');
    const r = w.KFN11.raporVeri(typed, '2026-2027');
    assert.deepEqual([r.sinif, r.sayilar.rehber_ogrenci_gorusme, r.mevcut], ['9-A', 4, 2], `${typed}: the file counts no classless record`);
  }
});

test('the monthly report opens on the month of the day; in July and August on June', async () => {
  const cases = [['2026-12-16T10:00:00', 'Aralık'], ['2026-09-01T08:00:00', 'Eylül'], ['2027-01-31T23:30:00', 'Ocak'],
    ['2027-06-30T12:00:00', 'Haziran'], ['2027-07-15T12:00:00', 'Haziran'], ['2027-08-31T12:00:00', 'Haziran']];
  for (const [iso, month] of cases) {
    const { window: w, $ } = await at(iso);
    w.sel('kfn_aylik');
    assert.equal($('dform').elements.ay.value, month, iso);
    assert.equal(w.F.ay, month, iso);
  }
});
