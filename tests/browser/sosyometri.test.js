// Sociometry and the class risk map as a new user meets them, through the real launcher: a class
// imported from an e-Okul file, answers entered for a few pupils, the report and the sociogram,
// the PNG and the Word file (opened by LibreOffice, its picture found by poppler), the question
// before a class change, the record log, and the stored map after a reload.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const XLSX = require('@e965/xlsx');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');
const { pdfMetni } = require('../support/pdf-metni.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });
const PUPILS = [[101, 'Elif', 'Yılmaz'], [102, '<b>&"x', 'Kaya'], [103, 'Ömer Faruk', 'Çelik'], [104, 'Işıl', 'Şen'], [105, 'Can', 'Öz']];
const SORU = 'Yanıtlar silinecek: tekrar tıklayın';

function eOkul(file, title, pupils) {
  const rows = [[title], [], ['S.No', 'Okul No', 'T.C. Kimlik No', 'Adı', 'Soyadı'],
    ...pupils.map((p, i) => [i + 1, p[0], '10000000146', p[1], p[2]]), ['OOG01001R020']];
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), 'Sayfa1');
  XLSX.writeFile(wb, file, { bookType: 'biff8' });
}

function pngSize(file) {
  const b = fs.readFileSync(file);
  assert.equal(b.subarray(1, 4).toString(), 'PNG');
  return [b.readUInt32BE(16), b.readUInt32BE(20)];
}

function toPdf(dir, docx) {
  execFileSync('soffice', [`-env:UserInstallation=file://${dir}/profil`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, docx],
    { timeout: 150000, stdio: 'ignore' });
  return docx.replace(/\.docx$/, '.pdf');
}

async function importClasses(page, dir) {
  const files = [path.join(dir, '9a.xls'), path.join(dir, '9b.xls')];
  eOkul(files[0], 'Işık Ortaokulu 9. Sınıf / A Şubesi Sınıf Listesi', PUPILS);
  eOkul(files[1], 'Işık Ortaokulu 9. Sınıf / B Şubesi Sınıf Listesi', [[201, 'Deniz', 'Ak'], [202, 'Emre', 'Su']]);
  await page.locator('#cats button[data-kat="Sınıf Listeleri ve Kayıtlar"]').click();
  await page.locator('#cats button[data-id="zv_siniflar"]').click();
  const choosing = page.waitForEvent('filechooser');
  await page.locator('#zvekDrop').click();
  await (await choosing).setFiles(files);
  await page.waitForFunction(() => /kaydedildi/.test(document.getElementById('msg').textContent));
}

// Chooses a class in the list step and, when answers would be lost, a second time.
const chooseClass = (page, k) => page.locator('#zvekSinifSec').selectOption(k);
const grid = (page, row, col) => page.locator(`#zvekSec tbody tr:nth-child(${row}) td:nth-child(${col}) select`);

test('sociometry: answers for a few pupils, report, sociogram, PNG and Word; a class change asks; the log counts', { timeout: 240000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-sos-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE }, contextOptions: { acceptDownloads: true, viewport: { width: 1280, height: 900 } } });
  const logs = [];
  page.on('console', m => logs.push(m.text()));
  await page.evaluate(() => { window.print = () => { window.__baski = (window.__baski || 0) + 1; }; });
  await importClasses(page, dir);

  await page.locator('#cats button[data-kat="Rehberlik"]').click();
  await page.locator('#cats button[data-id="kfn_sosyometri"]').click();
  assert.equal(await page.locator('#work h2').first().innerText(), 'Sosyometri ve "Kimdir Bu?" Uygulaması');
  await chooseClass(page, '9-A');
  assert.equal(await page.locator('#dform textarea[name="liste"]').inputValue(),
    '101 Elif Yılmaz\n102 <b>&"x Kaya\n103 Ömer Faruk Çelik\n104 Işıl Şen\n105 Can Öz');
  await page.locator('#zvxAdimlar button', { hasText: '2. Yanıtları gir' }).click();
  // Elif ↔ Ömer Faruk mutually first; the pupil with the odd name chooses Elif; Işıl chooses Elif, then Ömer Faruk.
  await grid(page, 1, 2).selectOption({ label: '103 Ömer Faruk Çelik' });
  await grid(page, 3, 2).selectOption({ label: '101 Elif Yılmaz' });
  await grid(page, 2, 2).selectOption({ label: '101 Elif Yılmaz' });
  await grid(page, 4, 2).selectOption({ label: '101 Elif Yılmaz' });
  await grid(page, 4, 3).selectOption({ label: '103 Ömer Faruk Çelik' });
  assert.equal(await page.locator('#zvekSec tbody tr:nth-child(2) td:first-child').innerText(), '102 <b>&"x Kaya');
  const doc = await page.locator('#doc').innerText();
  assert.match(doc, /SOSYOMETRİ UYGULAMASI SONUÇ RAPORU/);
  assert.match(doc, /Öğrenci sayısı \/ yanıtlayan\s+5 \/ 4/);
  assert.match(doc, /Karşılıklı seçimler\s+E\.Y\. \(101\) ↔ Ö\.F\.Ç\. \(103\)/);
  assert.equal(await page.locator('#zvxUyari .zvek-sg svg line[stroke="#1565c0"]').count(), 2, 'the pair and the legend');
  assert.equal(await page.locator('#zvxUyari svg b, #work b b').count(), 0);
  assert.equal(await page.locator('#doc img[alt="Sosyogram"]').count(), 1, 'the sociogram in the report');
  assert.ok(await page.locator('#doc img[alt="Sosyogram"]').evaluate(i => i.complete && i.naturalWidth === 900), 'the drawing loads as an image');

  const [png] = await Promise.all([page.waitForEvent('download'), page.locator('#zvekPng').click()]);
  assert.equal(png.suggestedFilename(), 'sosyogram-9-A.png');
  await png.saveAs(path.join(dir, 'sosyogram.png'));
  assert.deepEqual(pngSize(path.join(dir, 'sosyogram.png')), [1800, 1800]);
  assert.equal(await page.locator('#msg').innerText(), 'Sosyogram resmi indirildi: sosyogram-9-A.png');

  const [word] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const docx = path.join(dir, 'sosyometri.docx');
  await word.saveAs(docx);
  assert.match(await page.locator('#msg').innerText(), /^Word dosyası indirildi: /);
  const pdf = toPdf(dir, docx);
  const text = pdfMetni(pdf);
  assert.match(text, /SOSYOMETRİ UYGULAMASI SONUÇ RAPORU/);
  assert.match(text, /GİZLİDİR\./);
  const images = execFileSync('pdfimages', ['-list', pdf], { encoding: 'utf8' });
  assert.match(images, /\n\s*\d+\s+\d+\s+image\s+1800\s+1800\s/, images);
  await page.locator('#bPdf').click();
  await page.locator('#bPrint').click();
  await page.waitForFunction(() => window.__baski === 2);

  // A PNG that cannot be drawn says so.
  await page.evaluate(() => { HTMLCanvasElement.prototype.toBlob = function (cb) { cb(null); }; });
  await page.locator('#zvekPng').click();
  await page.waitForFunction(() => document.getElementById('msg').className === 'msg err');
  assert.match(await page.locator('#msg').innerText(), /^Sosyogram resmi \(PNG\) oluşturulamadı/);

  // Another class: asked first, then the answers go.
  await page.locator('#zvxAdimlar button', { hasText: '1. Sınıf ve uygulama' }).click();
  await chooseClass(page, '9-B');
  assert.match(await page.locator('#zvekSinifUyari').innerText(), new RegExp('^' + SORU));
  assert.equal(await page.locator('#zvekSinifSec').inputValue(), '9-A');
  assert.equal(await page.evaluate(() => Object.keys(JSON.parse(localStorage.getItem('zv_f_kfn_sosyometri')).sec).length), 4);
  await chooseClass(page, '9-B');
  const f = await page.evaluate(() => JSON.parse(localStorage.getItem('zv_f_kfn_sosyometri')));
  assert.deepEqual([f.sinif, f.liste, f.sec, f.osec, f.kim], ['9-B', '201 Deniz Ak\n202 Emre Su', {}, {}, {}]);

  await page.reload();
  await page.waitForFunction(() => window.__kfn11 === true);
  await page.evaluate(() => sel('kfn_sosyometri'));
  assert.equal(await page.locator('#zvekSinifSec').inputValue(), '9-B');
  assert.equal(await page.locator('#dform textarea[name="liste"]').inputValue(), f.liste);

  const log = await page.evaluate(() => localStorage.getItem('zv_rehber_kayit'));
  assert.deepEqual(JSON.parse(log).map(k => [k.id, k.m, k.s]), [['kfn_sosyometri', 'sosyometri', '9-A']]);
  assert.ok(!/Elif|Ömer|Işıl|<b>/.test(log), 'no name in the log');
  assert.ok(!logs.some(l => /Elif|Ömer|Işıl|Yılmaz|<b>/.test(l)), 'no name on the console');
  assert.deepEqual(errors, []);
});

test('risk map: boxes ticked for a few pupils, the Word file, a class change asks, the stored map after a reload', { timeout: 240000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-risk-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE }, contextOptions: { acceptDownloads: true, viewport: { width: 1280, height: 900 } } });
  await importClasses(page, dir);
  await page.locator('#cats button[data-kat="Rehberlik"]').click();
  await page.locator('#cats button[data-id="kfn_risk"]').click();
  await chooseClass(page, '9-A');
  await page.locator('#zvxAdimlar button', { hasText: '2. Risk alanlarını işaretle' }).click();
  const box = (row, col) => page.locator(`#zvekRisk tbody tr:nth-child(${row}) input[type=checkbox]`).nth(col);
  await box(2, 0).check();
  await box(2, 5).check();
  await box(2, 9).check();
  await box(4, 0).check();
  await box(1, 1).check();
  await box(1, 1).uncheck();
  await page.locator('#zvekRisk tbody tr:nth-child(2) input[type=text]').fill('Veli ile görüşme planlandı');
  const doc = await page.locator('#doc').innerText();
  assert.match(doc, /9-A SINIFI RİSK HARİTASI/);
  assert.match(doc, /<\.K\. \(102\)\s+3\s+Devamsızlık, Aile içi güçlük, Okulu bırakma riski\s+Veli ile görüşme planlandı/);
  assert.match(doc, /Devamsızlık\s+2\s+<\.K\. \(102\), I\.Ş\. \(104\)/);

  const [word] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const docx = path.join(dir, 'risk.docx');
  await word.saveAs(docx);
  const text = pdfMetni(toPdf(dir, docx));
  assert.match(text, /9-A SINIFI RİSK HARİTASI/);
  assert.match(text, /Okulu bırakma riski/);

  const screen = async () => page.$$eval('#zvekRisk tbody tr', trs => trs.map(tr =>
    [...tr.querySelectorAll('input[type=checkbox]')].map(c => (c.checked ? 1 : 0)).join('') + '|' + tr.querySelector('input[type=text]').value));
  const before = await screen();
  await page.reload();
  await page.waitForFunction(() => window.__kfn11 === true);
  await page.evaluate(() => sel('kfn_risk'));
  await page.locator('#zvxAdimlar button', { hasText: '2. Risk alanlarını işaretle' }).click();
  assert.deepEqual(await screen(), before, 'after a reload the boxes are as they were');
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('zv_f_kfn_risk')));
  assert.deepEqual(stored.risk, { 0: { bas: false }, 1: { dev: true, aile: true, terk: true }, 3: { dev: true } });
  assert.deepEqual(stored.notlar, { 1: 'Veli ile görüşme planlandı' });

  await page.locator('#zvxAdimlar button', { hasText: '1. Sınıf' }).click();
  await chooseClass(page, '9-B');
  assert.match(await page.locator('#zvekSinifUyari').innerText(), new RegExp('^' + SORU));
  await chooseClass(page, '9-B');
  await page.reload();
  await page.waitForFunction(() => window.__kfn11 === true);
  await page.evaluate(() => sel('kfn_risk'));
  const after = await page.evaluate(() => JSON.parse(localStorage.getItem('zv_f_kfn_risk')));
  assert.deepEqual([after.sinif, after.liste, after.risk, after.notlar], ['9-B', '201 Deniz Ak\n202 Emre Su', {}, {}]);
  await page.locator('#zvxAdimlar button', { hasText: '2. Risk alanlarını işaretle' }).click();
  assert.deepEqual(await screen(), ['000000000000|', '000000000000|']);
  const log = JSON.parse(await page.evaluate(() => localStorage.getItem('zv_rehber_kayit')));
  assert.deepEqual(log.map(k => [k.id, k.s]), [['kfn_risk', '9-A']]);
  assert.deepEqual(errors, []);
});
