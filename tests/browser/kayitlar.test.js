// The record log as a counsellor meets it, through the real launcher: a class list in place,
// guidance documents taken as Word, PDF and print, the log screen counting them, the monthly
// report filled from the records, one record and then all deleted.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });
const CLASSES = JSON.stringify({ '9-A': { zaman: 1765900000000, ogrenciler: [{ no: '101', ad: 'Elif Yılmaz' }, { no: '102', ad: 'Can Öz' }] } });

test('documents taken are counted, the monthly report fills from them, records are deleted', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES }, saat: '2026-12-16T10:00:00', contextOptions: { acceptDownloads: true } });
  await page.evaluate(() => { window.print = () => { window.__baski = (window.__baski || 0) + 1; }; });

  async function produce(id, pupil) {
    await page.evaluate(id => sel(id), id);
    await page.locator('#dform input[name="sinif"]').fill('9-A');
    if (pupil) await page.locator('#dform input[name="ogrenci"]').fill(pupil);
    await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
    await page.locator('#bPdf').click();
    await page.locator('#bPrint').click();
  }
  await produce('rehber_ogrenci_gorusme', 'Elif Yılmaz (101)');
  await produce('rehber_ogrenci_gorusme', 'Can Öz (102)');
  await produce('rehber_veli_gorusme', 'Can Öz (102)');
  await page.waitForFunction(() => window.__baski === 6);
  const log = await page.evaluate(() => localStorage.getItem('zv_rehber_kayit'));
  assert.equal(JSON.parse(log).length, 3, 'Word, PDF and print of one document are one record');
  assert.ok(!/Elif|Yılmaz|Can Öz/.test(log));

  await page.evaluate(() => sel('zv_kayitlar'));
  assert.equal(await page.locator('#work h3').first().innerText(), 'Özet (3 kayıt)');
  assert.deepEqual(await page.$$eval('#zvekKayitlar table', ts => [...ts[0].querySelectorAll('tbody tr')].map(r => r.innerText.replace(/\s+/g, ' '))),
    ['Öğrenci görüşmesi 2', 'Veli görüşmesi 1']);

  assert.deepEqual(JSON.parse(log).map(k => k.t), ['2026-12-16', '2026-12-16', '2026-12-16'], 'records carry the local date');
  await page.evaluate(() => sel('kfn_aylik'));
  await page.locator('#dform input[name="sinif"]').fill('9-A');
  await page.locator('#dform select[name="ay"]').selectOption('Aralık');
  await page.locator('#zvekOtoBtn').click();
  assert.match(await page.locator('#msg').innerText(), /^Sayılar kayıtlardan dolduruldu\./);
  assert.equal(await page.locator('#dform input[name="bireysel"]').inputValue(), 'Bireysel görüşme: 2, rehberlik servisine yönlendirme: 0');
  assert.equal(await page.locator('#dform input[name="mevcut"]').inputValue(), '2');
  assert.match(await page.locator('#doc').innerText(), /Öğrenci görüşmesi: 2 \(kayıtlardan\)/);
  assert.match(await page.locator('#doc').innerText(), /Veli görüşmesi: 1 \(kayıtlardan\)/);

  await page.evaluate(() => sel('zv_kayitlar'));
  await page.locator('#zvekKayitlar button[title="Kaydı sil"]').first().click();
  assert.equal(await page.locator('#work h3').first().innerText(), 'Özet (2 kayıt)');
  await page.locator('#zvekKayitSil').click();
  await page.locator('#zvekKayitSil').click();
  assert.equal(await page.locator('#work h3').first().innerText(), 'Özet (0 kayıt)');
  assert.deepEqual(errors, []);
});

test('an interview printed again after a reload keeps its date, in the form, the document and the file name, and is one record', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES }, contextOptions: { acceptDownloads: true } });
  const form = name => page.locator(`#dform [name="${name}"]`);
  const word = async () => {
    const [d] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
    return d.suggestedFilename();
  };
  await page.evaluate(() => sel('rehber_ogrenci_gorusme'));
  await form('sinif').fill('9-A');
  await form('ogrenci').fill('Elif Yılmaz (101)');
  await form('tarih').fill('2026-12-07');
  assert.equal(await word(), 'Öğrenci_Görüşme_Formu_07.12.2026.docx');

  // The next day, say: the program started again, the form opened again to fix a typo.
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  await page.evaluate(() => sel('rehber_ogrenci_gorusme'));
  assert.equal(await form('tarih').inputValue(), '2026-12-07', 'the typed date comes back with the draft');
  assert.match(await page.locator('#doc').innerText(), /07\.12\.2026/);
  await form('ozet').fill('Düzeltilmiş özet');
  assert.equal(await word(), 'Öğrenci_Görüşme_Formu_07.12.2026.docx');
  const log = () => page.evaluate(() => JSON.parse(localStorage.getItem('zv_rehber_kayit')));
  assert.deepEqual((await log()).map(k => [k.id, k.t, k.s]), [['rehber_ogrenci_gorusme', '2026-12-07', '9-A']],
    'printing the same interview again is not a second record');

  // Another pupil's interview on the same draft is another record.
  await form('ogrenci').fill('Can Öz (102)');
  await word();
  assert.equal((await log()).length, 2);
  assert.deepEqual(errors, []);
});
