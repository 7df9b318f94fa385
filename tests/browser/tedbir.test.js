// The counselling-measure forms as a counsellor meets them, through the real launcher: a class list
// imported from an e-Okul file, the implementation plan filled step by step for a pupil of it and
// taken as a Word file; weeks later the process report for the same pupil, logged under that day.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const XLSX = require('@e965/xlsx');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');
const { sinifListesiYukle } = require('../support/sinif-listesi.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });

test('a plan and, another day, a process report for a pupil of an imported class; each output logged under its own day', async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-tedbir-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const list = path.join(dir, '7b.xlsx');
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([['Işık Ortaokulu 7. Sınıf / B Şubesi Sınıf Listesi'], [],
    ['S.No', 'Okul No', 'T.C. Kimlik No', 'Adı', 'Soyadı'], [1, 412, '10000000146', 'Emre', 'Şahin'], [2, 415, '10000000146', 'Zeynep', 'Arslan']]), 'Sayfa1');
  XLSX.writeFile(wb, list);

  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE },
    contextOptions: { acceptDownloads: true, viewport: { width: 1280, height: 900 }, timezoneId: 'Europe/Istanbul' } });
  await page.clock.setFixedTime(new Date('2026-12-16T10:00:00+03:00'));
  await page.evaluate(() => { window.print = () => { window.__baski = (window.__baski || 0) + 1; }; });

  await page.locator('#cats button[data-kat="Sınıf Listeleri ve Kayıtlar"]').click();
  await page.locator('#cats button[data-id="zv_siniflar"]').click();
  await sinifListesiYukle(page, list);

  await page.locator('#cats button[data-kat="Rehberlik"]').click();
  await page.locator('#cats button[data-id="kfn_dt_plan"]').click();
  assert.equal(await page.locator('#work h2').first().innerText(), 'Danışmanlık Tedbiri Uygulama Planı (1.6.5.3)');
  await page.locator('select[name="dtSinif"]').selectOption('7-B');
  assert.deepEqual(await page.$$eval('select[name="dtOgrenci"] option', os => os.map(x => x.textContent)),
    ['— Öğrenci seç —', '412 Emre Şahin', '415 Zeynep Arslan']);
  await page.locator('select[name="dtOgrenci"]').selectOption({ label: '412 Emre Şahin' });
  assert.equal(await page.locator('#dform input[name="adSoyad"]').inputValue(), 'Emre Şahin');
  await page.getByLabel('T.C. Kimlik No').first().fill('12345678901');
  await page.getByLabel('Kararı Veren Mahkeme').fill('Ankara 2. Çocuk Mahkemesi');
  await page.getByLabel('Kararın Uygulayıcıya Tebliğ Tarihi').fill('2026-11-10');
  assert.equal(await page.getByLabel('Uygulama Görevlisinin Adı Soyadı').inputValue(), 'Ayşe Kaya');

  await page.locator('#zvxAdimlar button', { hasText: '2. Hedefler' }).click();
  await page.locator('textarea[name="cocukHedef_0_hedef"]').fill('Emre, dört hafta içinde özürsüz devamsızlığını haftada bir günün altına indirir.');
  await page.locator('#dform button', { hasText: '+ Hedef ekle' }).first().click();
  await page.keyboard.type('Emre, öfkelendiğinde sakinleşme adımlarından birini kullanır.');
  await page.locator('textarea[name="aileHedef_0_hedef"]').fill('Anne, çocuğun okula gidişini her sabah kontrol eder.');

  await page.locator('#zvxAdimlar button', { hasText: '3. Görüşme planı ve onay' }).click();
  await page.getByLabel('Görüşmenin Konusu / Modülü (1. satır)').first().fill('Tanışma ve güven ilişkisi');
  await page.getByLabel('Hâkim Adı Soyadı').fill('Deniz Yurt');
  const doc = await page.locator('#doc').innerText();
  for (const want of ['Emre Şahin', '10.11.2026', '1.Hedef', 'Emre, öfkelendiğinde sakinleşme adımlarından birini kullanır.', 'Tanışma ve güven ilişkisi', 'Deniz Yurt']) {
    assert.ok(doc.includes(want), want);
  }
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  assert.equal(download.suggestedFilename(), 'Danışmanlık_Tedbiri_Uygulama_Planı_1.6.5.3_16.12.2026.docx');
  assert.ok(fs.statSync(await download.path()).size > 3000);

  // Eight weeks later the process report for the same pupil.
  await page.clock.setFixedTime(new Date('2027-02-10T14:00:00+03:00'));
  await page.locator('#cats button[data-id="kfn_dt_surec"]').click();
  await page.locator('select[name="dtSinif"]').selectOption('7-B');
  await page.locator('select[name="dtOgrenci"]').selectOption({ label: '412 Emre Şahin' });
  await page.getByLabel('Mağdur Çocuk').check();
  await page.locator('#zvxAdimlar button', { hasText: '2. Gerçekleşen' }).click();
  await page.getByLabel('Görüşmenin Kiminle Gerçekleştirildiği (1. satır)').fill('Çocuk');
  await page.locator('#zvxAdimlar button', { hasText: '3. Planlanan' }).click();
  assert.equal(await page.getByLabel('Tarih', { exact: true }).inputValue(), '2027-02-10');
  // A blank row of the planned meetings leaves room to write on paper as a numbered one does.
  const heights = await page.$$eval('#doc table.tall', ts => [...ts[1].tBodies[0].rows].map(tr => [tr.cells[0].textContent, tr.getBoundingClientRect().height]));
  assert.ok(heights.length === 12 && heights.every(([, h]) => h >= 56), JSON.stringify(heights));
  await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  await page.locator('#bPrint').click();
  await page.waitForFunction(() => window.__baski === 1);

  const log = await page.evaluate(() => localStorage.getItem('zv_rehber_kayit'));
  assert.deepEqual(JSON.parse(log).map(k => [k.id, k.t, k.s]), [['kfn_dt_plan', '2026-12-16', '7-B'], ['kfn_dt_surec', '2027-02-10', '7-B']],
    'Word and print of one report are one record, under the day they were made');
  assert.doesNotMatch(log, /Emre|Şahin|12345678901|Mahkeme/);
  assert.deepEqual(errors, []);
});
