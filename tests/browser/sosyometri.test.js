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
const { pdfMetni, pdfDuzeni, yaziTipleriniDogrula } = require('../support/pdf-metni.js');
const { sinifListesiYukle } = require('../support/sinif-listesi.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });
const PUPILS = [[101, 'Elif', 'Yılmaz'], [102, '<b>&"x', 'Kaya'], [103, 'Ömer Faruk', 'Çelik'], [104, 'Işıl', 'Şen'], [105, 'Can', 'Öz']];
const SORU = /^9-B listesini yüklerseniz bu listenin (yanıtları|işaretleri ve notları) silinir\./;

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
  await sinifListesiYukle(page, files);
}

// Chooses a class in the list step and, when answers would be lost, a second time.
const chooseClass = (page, k) => page.locator('#zvekSinifSec').selectOption(k);
const grid = (page, row, col) => page.locator(`#zvekSec tbody tr:nth-child(${row}) td:nth-child(${col}) select`);
// A choice in the answer grid, made as a user makes it: the list is focused (it fills then), then chosen.
async function pick(page, row, col, label) {
  await grid(page, row, col).focus();
  await grid(page, row, col).selectOption({ label });
}
// The report follows the grid a moment after the last choice; printing draws it at once.
const drawn = page => page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));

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
  await pick(page, 1, 2, '103 Ömer Faruk Çelik');
  await pick(page, 3, 2, '101 Elif Yılmaz');
  await pick(page, 2, 2, '101 Elif Yılmaz');
  await pick(page, 4, 2, '101 Elif Yılmaz');
  await pick(page, 4, 3, '103 Ömer Faruk Çelik');
  assert.equal(await page.locator('#zvekSec tbody tr:nth-child(2) td:first-child').innerText(), '102 <b>&"x Kaya');
  await drawn(page);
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
  const [pngEn, pngBoy] = pngSize(path.join(dir, 'sosyogram.png'));
  const svgBoy = await page.locator('#zvxUyari .zvek-sg svg').evaluate(s => +s.getAttribute('height'));
  assert.deepEqual([pngEn, pngBoy], [1800, 2 * svgBoy], 'twice the drawing: 900 wide, with the legend\'s band under it');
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
  assert.ok(images.includes(`image    1800  ${2 * svgBoy} `) || new RegExp(`\\simage\\s+1800\\s+${2 * svgBoy}\\s`).test(images), images);
  if (process.env.SOSYOGRAM_RESIM) fs.copyFileSync(pdf, path.join(process.env.SOSYOGRAM_RESIM, 'sosyometri-word.pdf'));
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
  assert.match(await page.locator('#zvekSinifUyari').innerText(), SORU);
  assert.equal(await page.locator('#zvekSinifSec').inputValue(), '9-A');
  assert.equal(await page.evaluate(() => Object.keys(JSON.parse(localStorage.getItem('zv_f_kfn_sosyometri')).sec).length), 4);
  await page.locator('#zvekSinifUyari').getByRole('button', { name: '9-B listesini yükle' }).click();
  const f = await page.evaluate(() => JSON.parse(localStorage.getItem('zv_f_kfn_sosyometri')));
  assert.deepEqual([f.sinif, f.liste, f.sec, f.osec, f.kim], ['9-B', '201 Deniz Ak\n202 Emre Su', {}, {}, {}]);

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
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
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  await page.evaluate(() => sel('kfn_risk'));
  await page.locator('#zvxAdimlar button', { hasText: '2. Risk alanlarını işaretle' }).click();
  assert.deepEqual(await screen(), before, 'after a reload the boxes are as they were');
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('zv_f_kfn_risk')));
  assert.deepEqual(stored.risk, { 'no:101': { bas: false }, 'no:102': { dev: true, aile: true, terk: true }, 'no:104': { dev: true } });
  assert.deepEqual(stored.notlar, { 'no:102': 'Veli ile görüşme planlandı' });

  await page.locator('#zvxAdimlar button', { hasText: '1. Sınıf' }).click();
  await chooseClass(page, '9-B');
  assert.match(await page.locator('#zvekSinifUyari').innerText(), SORU);
  await page.locator('#zvekSinifUyari').getByRole('button', { name: '9-B listesini yükle' }).click();
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  await page.evaluate(() => sel('kfn_risk'));
  const after = await page.evaluate(() => JSON.parse(localStorage.getItem('zv_f_kfn_risk')));
  assert.deepEqual([after.sinif, after.liste, after.risk, after.notlar], ['9-B', '201 Deniz Ak\n202 Emre Su', {}, {}]);
  await page.locator('#zvxAdimlar button', { hasText: '2. Risk alanlarını işaretle' }).click();
  assert.deepEqual(await screen(), ['000000000000|', '000000000000|']);
  const log = JSON.parse(await page.evaluate(() => localStorage.getItem('zv_rehber_kayit')));
  assert.deepEqual(log.map(k => [k.id, k.s]), [['kfn_risk', '9-A']]);
  assert.deepEqual(errors, []);
});

// A draft stored before answers followed their pupils: positions in the list.
const ESKI = {
  mod: 'sosyometri', sinif: '9-A', tarih: '2026-11-02', k: 3, osoru: 'Birlikte çalışmak istemediğin arkadaşın kimdir?',
  liste: '101 Elif Yılmaz\n102 Can Öz\n103 Ömer Faruk Çelik\n104 Işıl Şen',
  sec: { 0: ['2', '', ''], 2: ['0', '', ''], 3: ['0', '2', ''] }, osec: { 1: ['3'] },
};
const secimler = page => page.$$eval('#zvekSec tbody tr', trs => trs.map(tr =>
  [tr.cells[0].textContent].concat([...tr.querySelectorAll('select')].map(s => s.selectedOptions[0] ? s.selectedOptions[0].textContent : ''))));

test('sociometry: a pupil added as the 2nd line and one removed keep every other pupil\'s answers; an old draft reads as it was', { timeout: 120000 }, async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE, zv_f_kfn_sosyometri: JSON.stringify(ESKI) }, contextOptions: { viewport: { width: 1280, height: 900 } } });
  await page.evaluate(() => sel('kfn_sosyometri'));
  let doc = await page.locator('#doc').innerText();
  assert.match(doc, /Karşılıklı seçimler\s+E\.Y\. \(101\) ↔ Ö\.F\.Ç\. \(103\)/, 'the old draft as it was');
  assert.match(doc, /Öğrenci sayısı \/ yanıtlayan\s+4 \/ 3/);
  assert.match(doc, /I\.Ş\. \(104\)\s+0\s+0\s+0\s+0\s+1\s+Hiç seçilmeyen/, 'Işıl chosen by nobody, named once in the negative question');

  // Deniz joins as the 2nd line, Can leaves.
  await page.locator('#dform textarea[name="liste"]').fill('101 Elif Yılmaz\n105 Deniz Ak\n103 Ömer Faruk Çelik\n104 Işıl Şen');
  await page.locator('#zvxAdimlar button', { hasText: '2. Yanıtları gir' }).click();
  assert.deepEqual(await secimler(page), [
    ['101 Elif Yılmaz', '103 Ömer Faruk Çelik', '—', '—', '—'],
    ['105 Deniz Ak', '—', '—', '—', '—'],
    ['103 Ömer Faruk Çelik', '101 Elif Yılmaz', '—', '—', '—'],
    ['104 Işıl Şen', '101 Elif Yılmaz', '103 Ömer Faruk Çelik', '—', '—'],
  ]);
  doc = await page.locator('#doc').innerText();
  assert.match(doc, /Karşılıklı seçimler\s+E\.Y\. \(101\) ↔ Ö\.F\.Ç\. \(103\)/);
  assert.match(doc, /Öğrenci sayısı \/ yanıtlayan\s+4 \/ 3/);
  assert.match(doc, /Hiç seçilmeyen\s+D\.A\. \(105\), I\.Ş\. \(104\)/);
  assert.doesNotMatch(doc, /Olumsuz tercihte öne çıkan \(3\+\)\s+\S*I\.Ş/);
  assert.match(doc, /I\.Ş\. \(104\)\s+0\s+0\s+0\s+0\s+0\s+Hiç seçilmeyen/, 'Can\'s negative choice left with him');
  assert.match(await page.locator('#zvekYanitNotu').innerText(), /Listede olmayan öğrencilerin yanıtları rapora girmiyor: 102 Can Öz\./,
    'the removed pupil\'s answers are named');

  // Deniz answers; Can comes back and finds his own answer again.
  await pick(page, 2, 2, '104 Işıl Şen');
  await page.locator('#zvxAdimlar button', { hasText: '1. Sınıf ve uygulama' }).click();
  await page.locator('#dform textarea[name="liste"]').fill('101 Elif Yılmaz\n105 Deniz Ak\n103 Ömer Faruk Çelik\n104 Işıl Şen\n102 Can Öz');
  assert.equal(await page.locator('#zvekYanitNotu').count(), 0);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  await page.evaluate(() => sel('kfn_sosyometri'));
  await page.locator('#zvxAdimlar button', { hasText: '2. Yanıtları gir' }).click();
  assert.deepEqual((await secimler(page)).map(r => r.slice(0, 3)), [
    ['101 Elif Yılmaz', '103 Ömer Faruk Çelik', '—'], ['105 Deniz Ak', '104 Işıl Şen', '—'],
    ['103 Ömer Faruk Çelik', '101 Elif Yılmaz', '—'], ['104 Işıl Şen', '101 Elif Yılmaz', '103 Ömer Faruk Çelik'],
    ['102 Can Öz', '—', '—'],
  ]);
  assert.match(await page.locator('#doc').innerText(), /I\.Ş\. \(104\)\s+1\s+1\s+3\s+0\s+1\s+Az seçilen/);
  assert.deepEqual(errors, []);
});

test('risk map: marks stay with their pupil when one joins at the top and leave with a pupil who is removed', { timeout: 120000 }, async t => {
  const eski = { sinif: '9-A', tarih: '2026-11-02', liste: '101 Elif Yılmaz\n102 Can Öz\n103 Ömer Faruk Çelik',
    risk: { 1: { dev: true, aile: true } }, notlar: { 1: 'Veli ile görüşme' } };
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE, zv_f_kfn_risk: JSON.stringify(eski) }, contextOptions: { viewport: { width: 1280, height: 900 } } });
  await page.evaluate(() => sel('kfn_risk'));
  assert.match(await page.locator('#doc').innerText(), /C\.Ö\. \(102\)\s+2\s+Devamsızlık, Aile içi güçlük\s+Veli ile görüşme/);
  await page.locator('#dform textarea[name="liste"]').fill('100 Deniz Ak\n101 Elif Yılmaz\n102 Can Öz\n103 Ömer Faruk Çelik');
  await page.locator('#zvxAdimlar button', { hasText: '2. Risk alanlarını işaretle' }).click();
  const screen = async () => page.$$eval('#zvekRisk tbody tr', trs => trs.map(tr => tr.cells[0].textContent + ' ' +
    [...tr.querySelectorAll('input[type=checkbox]')].map(c => (c.checked ? 1 : 0)).join('') + '|' + tr.querySelector('input[type=text]').value));
  assert.deepEqual(await screen(), ['100 Deniz Ak 000000000000|', '101 Elif Yılmaz 000000000000|',
    '102 Can Öz 100001000000|Veli ile görüşme', '103 Ömer Faruk Çelik 000000000000|']);
  let doc = await page.locator('#doc').innerText();
  assert.match(doc, /Devamsızlık\s+1\s+C\.Ö\. \(102\)/);
  assert.doesNotMatch(doc, /E\.Y\. \(101\)\s+2/);

  await page.locator('#zvxAdimlar button', { hasText: '1. Sınıf' }).click();
  await page.locator('#dform textarea[name="liste"]').fill('100 Deniz Ak\n101 Elif Yılmaz\n103 Ömer Faruk Çelik');
  assert.match(await page.locator('#zvekYanitNotu').innerText(), /102 Can Öz/);
  doc = await page.locator('#doc').innerText();
  assert.match(doc, /İşaretlenen öğrenci yok\./);
  assert.match(doc, /Devamsızlık\s+0/);
  assert.deepEqual(errors, []);
});

test('a class change with answers waits for its button: browsing the class list by keys or pointer loads nothing', { timeout: 120000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-sinif-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE }, contextOptions: { viewport: { width: 1280, height: 900 } } });
  await importClasses(page, dir);
  await page.locator('#cats button[data-kat="Rehberlik"]').click();
  await page.locator('#cats button[data-id="kfn_sosyometri"]').click();
  await chooseClass(page, '9-A');
  await page.locator('#zvxAdimlar button', { hasText: '2. Yanıtları gir' }).click();
  await pick(page, 1, 2, '103 Ömer Faruk Çelik');
  await page.locator('#zvxAdimlar button', { hasText: '1. Sınıf ve uygulama' }).click();
  const stored = () => page.evaluate(() => JSON.parse(localStorage.getItem('zv_f_kfn_sosyometri')));
  const before = await stored();

  await page.locator('#zvekSinifSec').focus();
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowUp', 'ArrowDown', 'ArrowDown']) await page.keyboard.press(key);
  await chooseClass(page, '9-B');
  await chooseClass(page, '9-B');
  let f = await stored();
  assert.deepEqual([f.sinif, f.liste, f.sec], [before.sinif, before.liste, before.sec], 'nothing loaded, nothing wiped');
  assert.equal(await page.locator('#dform textarea[name="liste"]').inputValue(), before.liste);
  const uyari = page.locator('#zvekSinifUyari');
  assert.match(await uyari.innerText(), /9-B listesini yüklerseniz bu listenin yanıtları silinir/);
  assert.doesNotMatch(await page.locator('#zvekSinifSec').innerText(), /tekrar/, 'no caption asks for a second choice');

  await uyari.getByRole('button', { name: 'Vazgeç' }).click();
  assert.equal(await uyari.isVisible(), false);
  assert.equal(await page.locator('#zvekSinifSec').inputValue(), '9-A');
  await chooseClass(page, '9-B');
  await uyari.getByRole('button', { name: '9-B listesini yükle' }).click();
  f = await stored();
  assert.deepEqual([f.sinif, f.liste, f.sec], ['9-B', '201 Deniz Ak\n202 Emre Su', {}]);
  assert.equal(await page.locator('#zvekSinifSec').inputValue(), '9-B');
  assert.equal(await uyari.isVisible(), false);
  assert.deepEqual(errors, []);
});

// A class of n: "Öğrenci1 Soyad1" …; the first `cevap` pupils choose three classmates each, the
// choices drawn by a fixed rule so that many pupils share how often they were chosen.
function kalabalik(n, cevap) {
  const liste = Array.from({ length: n }, (_, i) => `${1000 + i} Öğrenci${i + 1} Soyad${i + 1}`).join('\n');
  const sec = {};
  let x = 7;
  for (let i = 0; i < cevap; i++) {
    sec[i] = [0, 1, 2].map(() => { x = (x * 1103515245 + 12345) % 2147483648; const j = x % Math.min(n, 40); return j === i ? '' : String(j); });
  }
  // Stored as a draft of the older shape (by position), which every version reads.
  return { mod: 'sosyometri', sinif: '9-A', k: 3, liste, sec, osec: {} };
}

for (const [n, cevap] of [[34, 10], [300, 120]]) {
  test(`sociogram of ${n} pupils with ${cevap} answers: no circle meets another, no name meets a circle, a name or the legend`, { timeout: 120000 }, async t => {
    const { page, errors } = await openApp(t, o.browser, o.launcher, {
      stored: { zv_profil_v1: PROFILE, zv_f_kfn_sosyometri: JSON.stringify(kalabalik(n, cevap)) }, contextOptions: { viewport: { width: 1280, height: 900 } } });
    await page.evaluate(() => sel('kfn_sosyometri'));
    const svg = page.locator('#zvxUyari .zvek-sg svg');
    const g = await svg.evaluate(s => {
      const kutu = e => { const b = e.getBBox(); return { x1: b.x, y1: b.y, x2: b.x + b.width, y2: b.y + b.height }; };
      const nodes = [...s.querySelectorAll('circle[r="22"]')].map(c => ({ x: +c.getAttribute('cx'), y: +c.getAttribute('cy'), fill: c.getAttribute('fill') }));
      const names = [...s.querySelectorAll('text[font-size="13"]')].map(kutu);
      const lejant = s.querySelector('rect[stroke="#999"]').parentNode;
      return { nodes, names, lejant: kutu(lejant.querySelector('rect')), lejantFills: [...lejant.querySelectorAll('circle')].map(c => c.getAttribute('fill')),
        en: +s.getAttribute('width'), boy: +s.getAttribute('height') };
    });
    assert.equal(g.nodes.length, n);
    assert.equal(g.names.length, n);
    const meets = (a, b) => a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
    const circle = c => ({ x1: c.x - 22, y1: c.y - 22, x2: c.x + 22, y2: c.y + 22 });
    // A name meets a circle when its box comes nearer the centre than the radius.
    const nameOnCircle = (b, c) => Math.hypot(Math.max(b.x1 - c.x, 0, c.x - b.x2), Math.max(b.y1 - c.y, 0, c.y - b.y2)) < 22;
    const faults = [];
    for (let i = 0; i < n; i++) {
      const a = g.nodes[i];
      if (a.x < 22 || a.y < 22 || a.x > g.en - 22 || meets(circle(a), g.lejant)) faults.push(`circle ${i} off the drawing or on the legend`);
      if (g.names[i].x1 < 0 || g.names[i].x2 > g.en || meets(g.names[i], g.lejant)) faults.push(`name ${i} off the drawing or on the legend`);
      for (let j = 0; j < n; j++) {
        if (j > i && Math.hypot(a.x - g.nodes[j].x, a.y - g.nodes[j].y) < 44) faults.push(`circles ${i} and ${j}`);
        if (j > i && meets(g.names[i], g.names[j])) faults.push(`names ${i} and ${j}`);
        if (nameOnCircle(g.names[i], g.nodes[j])) faults.push(`name ${i} on circle ${j}`);
      }
    }
    assert.deepEqual(faults.slice(0, 10), []);
    assert.ok(g.lejant.y1 >= Math.max(...g.nodes.map(c => c.y)) + 22, 'the legend is under the drawing');
    for (const fill of new Set(g.nodes.map(c => c.fill))) assert.ok(g.lejantFills.includes(fill), `the legend names ${fill}`);
    if (process.env.SOSYOGRAM_RESIM) {
      await svg.screenshot({ path: path.join(process.env.SOSYOGRAM_RESIM, `sosyogram-${n}.png`) });
      fs.writeFileSync(path.join(process.env.SOSYOGRAM_RESIM, `sosyogram-${n}.svg`), await svg.evaluate(s => s.outerHTML));
    }
    assert.deepEqual(errors, []);
  });
}

test('"Kimdir Bu?" in Word: a wide name column and narrow number columns, no heading or name broken', { timeout: 240000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-kim-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const kim = { mod: 'kimdir', sinif: '9-A', tarih: '2026-11-02', basHarf: false,
    liste: '101 Elif Yılmaz\n102 Mehmet Ali Karaosmanoğlu\n103 Ömer Faruk Çelik', kim: { 0: { 0: '3', 8: '1' }, 1: { 1: '2', 11: '12' }, 2: { 4: '1' } } };
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE, zv_f_kfn_sosyometri: JSON.stringify(kim) }, contextOptions: { acceptDownloads: true } });
  await page.evaluate(() => sel('kfn_sosyometri'));
  const [word] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const docx = path.join(dir, 'kimdir.docx');
  await word.saveAs(docx);
  const xml = execFileSync('unzip', ['-p', docx, 'word/document.xml']).toString('utf8');
  const tablo = xml.split('<w:tbl>').find(x => x.includes('Olumsuz'));
  const grid = [...tablo.matchAll(/<w:gridCol w:w="(\d+)"\/>/g)].map(m => +m[1]);
  assert.equal(grid.length, 15, 'name, twelve traits, the two sums');
  assert.ok(grid[0] > 5 * grid[1] && grid[13] > grid[1], `a wide name column: ${grid}`);
  const pdf = toPdf(dir, docx);
  // A heading or a name on one line is measured in the fonts the documents are set in.
  yaziTipleriniDogrula(pdf);
  const text = pdfDuzeni(pdf);
  assert.match(text, /Öğrenci\s+1\s+2\s+3\s+4\s+5\s+6\s+7\s+8\s+9\s+10\s+11\s+12\s+Olumlu\s+Olumsuz/, 'the heading in one line');
  assert.match(text, /Mehmet Ali Karaosmanoğlu \(102\)\s+2\s+12\s+2\s+12/, 'a long name on one line');
  if (process.env.SOSYOGRAM_RESIM) fs.copyFileSync(pdf, path.join(process.env.SOSYOGRAM_RESIM, 'kimdir-word.pdf'));
  assert.deepEqual(errors, []);
});
