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
const { execFileSync } = require('child_process');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');
const { pdfMetni, pdfSayfalari, pdfDuzeni, yaziTipleriniDogrula } = require('../support/pdf-metni.js');
const { sinifListesiYukle } = require('../support/sinif-listesi.js');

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
  await sinifListesiYukle(page, [file]);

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
  await rows.nth(0).getByRole('button', { name: /^Uzun döneme ekle: / }).click();
  await rows.nth(0).getByRole('button', { name: /^Uzun döneme ekle: / }).click();
  await rows.nth(1).getByRole('button', { name: /^Kısa döneme ekle: / }).click();
  const uzun = await form.getByLabel('Uzun dönemli amaçlar').inputValue();
  assert.match(uzun, /^Toplamı 20'yi geçmeyen sayılarla eldesiz toplama işlemini/);
  assert.ok(!uzun.includes('\n'), 'added once');
  assert.match(await page.locator('#doc').innerText(), /UZUN DÖNEMLİ AMAÇLAR\s+Toplamı 20'yi geçmeyen/);

  await page.locator('#zvxAdimlar button', { hasText: '3. Yöntem ve imza' }).click();
  await form.getByLabel('Yöntem ve uyarlamalar').fill('Doğrudan öğretim, model olma.');
  await form.getByLabel('Öğretmen', { exact: true }).fill('Can Ak');
  await form.getByLabel('BEP birimi başkanı').fill('Mehmet Öz');
  assert.equal(await form.getByLabel('Rehber öğretmen').inputValue(), 'Ayşe Kaya', 'the counsellor from the profile');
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

const run = (cmd, args, opts) => execFileSync(cmd, args, { encoding: 'utf8', ...opts });
// The pages of a PDF as laid out, one entry a page: what shares a page and what stands over what
// are measured in the fonts the documents are set in, so those are checked first.
function pages(file) {
  yaziTipleriniDogrula(file);
  return pdfDuzeni(file).split('\f').filter(p => p.trim());
}

test('the plan as signed: the district in the heading, no advice on paper or in Word, the counsellor under "Rehber öğretmen", the signatures on one page', { timeout: 240000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-bep-imza-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const profile = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Öz' });
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: profile } });
  // Plans of growing length, so that the signatures of some of them reach the end of a page.
  const values = n => ({ tur: 'BEP', ogr: 'A.Y.', sinif: '3-B', ders: 'Türkçe', tarih: '2026-10-12', performans: 'Harfleri tanıyor.',
    uzun: 'Okuduğunu anlayabilme', kisa: Array.from({ length: n }, (_, i) => `Kısa dönemli amaç ${i + 1}: sesleri harflerle eşleştirebilme`).join('\n'),
    yontem: 'Doğrudan öğretim.', degerlendirme: 'Aylık gözlem.', birim: 'Mehmet Öz', veli: 'Zeynep Yılmaz' });
  const counts = Array.from({ length: 16 }, (_, i) => 6 + 3 * i);
  const docx = [];
  for (const n of counts) {
    await page.evaluate(v => { localStorage.setItem('zv_f_ev_bep', JSON.stringify(v)); window.sel('ev_bep'); }, values(n));
    await page.waitForSelector('#doc h1');
    if (n === counts[0]) {
      // The advice stays on screen, and the signer's slot of a counsellor is the guidance teacher's.
      const screen = await page.locator('#doc').innerText();
      assert.match(screen, /baş harflerini yazmanız önerilir/);
      assert.match(screen, /güncel evrak formatını kontrol ediniz/);
      assert.equal(await page.locator('#dform').count(), 1);
      await page.locator('#zvxAdimlar button', { hasText: '3. Yöntem ve imza' }).click();
      assert.equal(await page.locator('#dform').getByLabel('Rehber öğretmen').inputValue(), 'Ayşe Kaya');
      assert.equal(await page.locator('#dform').getByLabel('Öğretmen', { exact: true }).inputValue(), '');
    }
    await page.pdf({ path: path.join(dir, `baski-${n}.pdf`), preferCSSPageSize: true, printBackground: true });
    const bytes = await page.evaluate(() => Array.from(window.ZV.toDocx(window.ZV.belge(window.cur, window.P, window.F))));
    fs.writeFileSync(path.join(dir, `word-${n}.docx`), Buffer.from(bytes));
    docx.push(path.join(dir, `word-${n}.docx`));
  }
  run('soffice', [`-env:UserInstallation=file://${path.join(dir, 'lo')}`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, ...docx],
    { timeout: 200000, stdio: ['ignore', 'pipe', 'pipe'] });

  const TITLES = [/^\s*Öğretmen\s/m, /Rehber öğretmen/, /BEP geliştirme birimi başkanı/, /\sVeli\s*$/m];
  let reachedEnd = 0;
  for (const n of counts) {
    for (const [kind, file] of [['print', `baski-${n}.pdf`], ['Word', `word-${n}.pdf`]]) {
      const p = pages(path.join(dir, file));
      const all = pdfMetni(path.join(dir, file));
      assert.match(pdfSayfalari(path.join(dir, file))[0], /T\.C\. ÇANKAYA KAYMAKAMLIĞI Işık Ortaokulu Müdürlüğü/, `${kind} ${n}: the district from the profile`);
      for (const advice of ['baş harflerini', 'kontrol ediniz', 'çalışma kâğıdıdır']) assert.ok(!all.includes(advice), `${kind} ${n}: ${advice}`);
      const withSigns = p.filter(x => TITLES.some(r => r.test(x)));
      assert.equal(withSigns.length, 1, `${kind} ${n}: the four signatures on one page`);
      assert.ok(TITLES.every(r => r.test(withSigns[0])), `${kind} ${n}: all four titles together`);
      // The counsellor's name stands over "Rehber öğretmen".
      const lines = withSigns[0].split('\n').filter(l => l.trim());
      const i = lines.findIndex(l => l.includes('Ayşe Kaya'));
      assert.ok(i >= 0 && lines[i + 1].includes('Rehber öğretmen'), `${kind} ${n}:\n${withSigns[0]}`);
      assert.ok(Math.abs(lines[i].indexOf('Ayşe Kaya') - lines[i + 1].indexOf('Rehber öğretmen')) < 12, `${kind} ${n}: name over title`);
      assert.match(withSigns[0], /DEĞERLENDİRME VE İZLEME\s+Aylık gözlem\./, `${kind} ${n}: the last section stays with the signatures`);
      if (p.indexOf(withSigns[0]) > 0 && /^\s*DEĞERLENDİRME VE İZLEME/.test(withSigns[0])) reachedEnd++;
    }
  }
  assert.ok(reachedEnd > 0, 'some plans take the last section and the signatures to the next page rather than split them');
  assert.deepEqual(errors, []);
});

test('the goal list by keyboard: one Tab from the search to the list and on to the chosen goals, arrows inside, each button naming its goal', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE } });
  await page.evaluate(() => window.sel('ev_bep'));
  await page.locator('#zvxAdimlar button', { hasText: '2. Hedefler' }).click();
  const names = await page.locator('.zvx-hedefler button').evaluateAll(bs => bs.map(b => b.getAttribute('aria-label')));
  assert.equal(names.length, 148, '74 goals, two buttons each');
  assert.equal(new Set(names).size, names.length, 'no two buttons share an accessible name');
  await page.getByPlaceholder('Hedeflerde ara').focus();
  const focused = () => page.evaluate(() => {
    const a = document.activeElement;
    return a.getAttribute('aria-label') || a.getAttribute('name') || a.tagName + ':' + a.textContent.slice(0, 20);
  });
  await page.keyboard.press('Tab');
  assert.equal(await focused(), names[0]);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(), names[5]);
  await page.keyboard.press('Enter');
  const kisa = page.locator('#dform textarea[name="kisa"]');
  assert.equal(await kisa.inputValue(), names[5].replace(/^Kısa döneme ekle: /, ''));
  await page.keyboard.press('End');
  assert.equal(await focused(), names.at(-1));
  // Out of the list: past the pool editor's summary to the chosen goals.
  let tabs = 0;
  while (await focused() !== 'uzun' && tabs < 10) { await page.keyboard.press('Tab'); tabs++; }
  assert.ok(tabs <= 3, `${tabs} Tab presses from the list to the long-term goals`);
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), names.at(-1), 'back into the list where it was left');
  assert.deepEqual(errors, []);
});
