// The BEP / ZEP plan as a new user meets it, through the real launcher: a class list imported on
// its screen, the plan filled step by step with the pupil's initials offered from that list, goals
// added from the pool, the Word file downloaded and the output logged as a BEP without a name;
// the other BEP entry opens the same plan, and a ZEP shows its own pool.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const XLSX = require('@e965/xlsx');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });

test('a plan from an imported class: initials offered, goals from the pool, Word file, one record without a name', async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-bep-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, '3b.xlsx');
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([['3. Sınıf / B Şubesi Sınıf Listesi'], [],
    ['S.No', 'Okul No', 'Adı', 'Soyadı'], [1, 112, 'Ali Rıza', 'Yıldız'], [2, 113, 'Zeynep', 'Şahin']]), 'Sayfa1');
  XLSX.writeFile(wb, file);

  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE }, contextOptions: { acceptDownloads: true, viewport: { width: 1280, height: 900 } } });
  await page.evaluate(() => sel('zv_siniflar'));
  const choosing = page.waitForEvent('filechooser');
  await page.locator('#zvekDrop').click();
  await (await choosing).setFiles([file]);
  await page.waitForFunction(() => /kaydedildi/.test(document.getElementById('msg').textContent));

  await page.locator('#cats button[data-kat="BEP"]').click();
  await page.locator('#cats button[data-id="ev_bep"]').click();
  assert.equal(await page.locator('#work h2').first().innerText(), 'BEP / ZEP Planı');
  const form = page.locator('#dform');
  await form.getByLabel('Sınıf / şube').fill('3-B');
  await form.getByLabel('Öğrenci (baş harf önerilir)').focus();
  const offered = await page.evaluate(() => {
    const input = document.querySelector('#dform input[name="ogr"]');
    return [...document.getElementById(input.getAttribute('list')).options].map(x => x.value);
  });
  assert.deepEqual(offered, ['A.R.Y. (112)', 'Z.Ş. (113)']);
  await form.getByLabel('Öğrenci (baş harf önerilir)').fill(offered[0]);
  await form.getByLabel('Ders / alan').fill('Türkçe, Matematik');
  await form.getByLabel('Uygulanan eğitim programı').fill('Özel Eğitim Sınıfı İlkokul Programı');
  await form.getByLabel('Tarih').fill('2026-10-12');

  await page.locator('#zvxAdimlar button', { hasText: '2. Hedefler' }).click();
  await form.getByLabel('Mevcut performans düzeyi').fill('Harfleri tanıyor; iki heceli sözcükleri heceleyerek okuyor.');
  await page.getByRole('combobox', { name: 'Gelişim / ders alanı' }).selectOption('Matematik');
  await page.getByPlaceholder('Hedeflerde ara').fill('eldesiz');
  const rows = page.locator('.zvx-hedefler .zvx-hedef');
  assert.equal(await rows.count(), 2);
  await rows.nth(0).getByRole('button', { name: '+ Uzun' }).click();
  await rows.nth(0).getByRole('button', { name: '+ Uzun' }).click();
  await rows.nth(1).getByRole('button', { name: '+ Kısa' }).click();
  const uzun = await form.getByLabel('Uzun dönemli amaçlar').inputValue();
  assert.match(uzun, /^Toplamı 20'yi geçmeyen sayılarla eldesiz toplama işlemini/);
  assert.ok(!uzun.includes('\n'), 'added once');
  assert.match(await page.locator('#doc').innerText(), /UZUN DÖNEMLİ AMAÇLAR\s+Toplamı 20'yi geçmeyen/);

  await page.locator('#zvxAdimlar button', { hasText: '3. Yöntem ve imza' }).click();
  await form.getByLabel('Yöntem ve uyarlamalar').fill('Doğrudan öğretim, model olma.');
  await form.getByLabel('Rehber öğretmen').fill('Ayşe Kaya');
  await form.getByLabel('BEP birimi başkanı').fill('Mehmet Öz');
  assert.equal(await form.getByLabel('Öğretmen', { exact: true }).inputValue(), 'Ayşe Kaya', 'the teacher from the profile');
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  assert.match(download.suggestedFilename(), /\.docx$/);
  assert.ok(fs.statSync(await download.path()).size > 2000);
  const log = await page.evaluate(() => localStorage.getItem('zv_rehber_kayit'));
  assert.deepEqual(JSON.parse(log).map(k => [k.id, k.t, k.s]), [['ev_bep', '2026-10-12', '3-B']]);
  assert.ok(!/Ali|Yıldız|A\.R\.Y/.test(log));

  // The other entry shows the same plan; a ZEP lists its own pool.
  await page.locator('#cats button[data-id="bep_zep"]').click();
  assert.equal(await form.getByLabel('Öğrenci (baş harf önerilir)').inputValue(), 'A.R.Y. (112)');
  await form.getByLabel('Program türü').selectOption('ZEP');
  await page.locator('#zvxAdimlar button', { hasText: '2. Hedefler' }).click();
  assert.equal(await page.getByRole('combobox', { name: 'Gelişim / ders alanı' }).inputValue(), '');
  await page.getByPlaceholder('Hedeflerde ara').fill('');
  assert.equal(await rows.count(), 15);
  assert.match(await page.locator('#doc h1').innerText(), /ZENGİNLEŞTİRİLMİŞ EĞİTİM PROGRAMI \(ZEP\)$/);
  assert.deepEqual(errors, []);
});
