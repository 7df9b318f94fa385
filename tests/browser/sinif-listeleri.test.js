// Class lists as a new user meets them, through the real launcher: a school's files chosen on the
// screen "Sınıf Listelerim", the table, a pending row named, a class deleted with two clicks; then
// a guidance form whose class and student come from the suggestions, and its Word file.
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
const { sinifListesiSec, sinifListesiYukle } = require('../support/sinif-listesi.js');

const o = oturumAc(test);
const TC = '10000000146';
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });

function eOkul(file, title, pupils, bookType) {
  const rows = [[title], [], ['S.No', 'Okul No', 'T.C. Kimlik No', 'Adı', 'Soyadı'],
    ...pupils.map((p, i) => [i + 1, p[0], TC, p[1], p[2]]), ['OOG01001R020']];
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), 'Sayfa1');
  XLSX.writeFile(wb, file, { bookType });
}

test('import a school\'s lists, name a pending one, delete one, then fill a guidance form from the suggestions', async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-sinif-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const files = ['9a.xls', '10b.xlsx', 'liste.xls', 'bozuk.json'].map(f => path.join(dir, f));
  eOkul(files[0], 'Işık Ortaokulu 9. Sınıf / A Şubesi Sınıf Listesi', [[101, 'Elif', 'Yılmaz'], [102, 'Ömer Faruk', 'Çelik']], 'biff8');
  eOkul(files[1], '10. Sınıf / B Şubesi Sınıf Listesi', [[201, 'Işıl', 'Şen']], 'xlsx');
  eOkul(files[2], 'Sınıf Listesi', [[301, 'Can', 'Ak']], 'biff8');
  fs.writeFileSync(files[3], '{"siniflar": ');

  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE }, contextOptions: { acceptDownloads: true, viewport: { width: 1280, height: 900 } } });
  await page.locator('#cats button[data-kat="Sınıf Listeleri ve Kayıtlar"]').click();
  await page.locator('#cats button[data-id="zv_siniflar"]').click();
  assert.equal(await page.locator('#zvekSListe').innerText(), 'Henüz sınıf listesi yok.');
  assert.equal(await page.evaluate(() => typeof window.XLSX), 'undefined', 'the spreadsheet reader waits for a spreadsheet');
  // The drop zone is a button for the keyboard as well.
  await sinifListesiYukle(page, files, { klavye: true });
  assert.equal(await page.locator('#msg').innerText(),
    '3 sınıf, 4 öğrenci kaydedildi. Okunamayan: bozuk.json: JSON dosyası okunamadı: dosya bozuk ya da eksik.');
  const rows = () => page.$$eval('#zvekSListe tbody tr[data-sinif]', trs => trs.map(tr => tr.dataset.sinif));
  assert.deepEqual(await rows(), ['9-A', '10-B', '?liste']);
  await page.locator('tr[data-sinif="9-A"] button', { hasText: 'Göster' }).click();
  assert.match(await page.locator('#zvekSListe').innerText(), /101 Elif Yılmaz · 102 Ömer Faruk Çelik/);

  await page.locator('tr.zvek-bekleyen input').fill('8-c');
  await page.locator('tr.zvek-bekleyen input').press('Enter');
  assert.equal(await page.locator('#msg').innerText(), '8-C olarak kaydedildi.');
  assert.deepEqual(await rows(), ['8-C', '9-A', '10-B']);
  const sil = page.locator('tr[data-sinif="10-B"] button[title="Bu sınıfın listesini cihazdan sil"]');
  await sil.click();
  assert.equal(await sil.innerText(), 'Emin misiniz?');
  await sil.click();
  assert.deepEqual(await rows(), ['8-C', '9-A']);
  const stored = await page.evaluate(() => Object.keys(localStorage).map(k => localStorage.getItem(k)).join('\n'));
  assert.ok(!stored.includes(TC), 'no identity number is stored');

  // A guidance form: the class and the student come from the suggestions.
  await page.locator('#cats button[data-kat="Rehberlik"]').click();
  await page.locator('#cats button[data-id="rehber_ogrenci_gorusme"]').click();
  const sinif = page.locator('#dform input[name="sinif"]');
  assert.equal(await sinif.getAttribute('list'), 'zvekDLSinif');
  assert.deepEqual(await page.$$eval('#zvekDLSinif option', os => os.map(x => x.value)), ['8-C', '9-A']);
  await sinif.fill('9-A');
  const ogrenci = page.locator('#dform input[name="ogrenci"]');
  await ogrenci.focus();
  const offered = await page.$$eval('#zvekDLOgr option', os => os.map(x => x.value));
  assert.deepEqual(offered, ['Elif Yılmaz (101)', 'Ömer Faruk Çelik (102)']);
  await ogrenci.fill(offered[1]);
  await page.locator('#dform textarea[name="neden"]').fill('Derslere katılımında belirgin düşüş');
  assert.match(await page.locator('#doc').innerText(), /Ömer Faruk Çelik \(102\)/);

  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const docx = path.join(dir, 'gorusme.docx');
  await download.saveAs(docx);
  const xml = execFileSync('unzip', ['-p', docx, 'word/document.xml']).toString('utf8');
  const text = xml.replace(/<[^>]+>/g, ' ').replace(/\s+/g, ' ');
  assert.match(text, /Öğrenci Ömer Faruk Çelik \(102\)/);
  assert.match(text, /Görüşme nedeni Derslere katılımında belirgin düşüş/);
  assert.deepEqual(errors, []);
});

test('a list whose name column names someone else: the pupil\'s column wins, and a list of one shared name is questioned', async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-sinif-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const sheet = (file, rows) => {
    const wb = XLSX.utils.book_new();
    XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), 'Sayfa1');
    XLSX.writeFile(wb, path.join(dir, file), { bookType: 'xlsx' });
    return path.join(dir, file);
  };
  const pupils = [[601, 'Elif Demir'], [602, 'Can Ak'], [603, 'Işıl Şen'], [604, 'Ömer Öz'], [605, 'Gül Tan']];
  // The pupil's column stands right of a relative's and of the class teacher's.
  const both = sheet('9-A.xlsx', [['Okul No', 'Yakını Adı Soyadı', 'Sınıf Öğretmeni Adı Soyadı', 'Adı Soyadı'],
    ...pupils.map(([no, ad]) => [no, 'Hatice DEMİR', 'Hatice DEMİR', ad])]);
  // Only the class teacher's column: every pupil gets one name.
  const teacher = sheet('9-B.xlsx', [['Okul No', 'Sınıf Öğretmeni Adı Soyadı'], ...pupils.map(([no]) => [no + 10, 'Hatice DEMİR'])]);

  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE } });
  await page.evaluate(() => window.sel('zv_siniflar'));
  const stored = () => page.evaluate(() => JSON.parse(localStorage.getItem('zv_siniflar') || '{}'));

  await sinifListesiYukle(page, [both]);
  assert.equal(await page.locator('#msg').innerText(), '1 sınıf, 5 öğrenci kaydedildi.');
  assert.deepEqual((await stored())['9-A'].ogrenciler.map(p => p.ad), pupils.map(p => p[1]));
  assert.equal(await page.locator('#zvekSoru').isVisible(), false, 'a list of distinct names is not questioned');

  // Questioned before anything is written; "Kaydetme" (focused, the safe answer) writes nothing.
  await sinifListesiSec(page, [teacher]);
  const soru = page.locator('#zvekSoru');
  await soru.waitFor({ state: 'visible' });
  assert.match(await soru.innerText(), /9-B\.xlsx: 9-B listesinde 5 öğrenciden 5 tanesinin adı aynı: “Hatice DEMİR”\./);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Kaydetme');
  assert.ok(!('9-B' in await stored()), 'nothing is written while the question stands');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => /Liste bulunamadı/.test(document.getElementById('msg').textContent));
  assert.equal(await page.locator('#msg').innerText(), 'Liste bulunamadı. 9-B.xlsx: kaydedilmedi (aynı ad tekrarlanıyor)');
  assert.deepEqual(Object.keys(await stored()), ['9-A']);
  assert.equal(await soru.isVisible(), false);

  // The counsellor may still keep it.
  await sinifListesiSec(page, [teacher]);
  await soru.waitFor({ state: 'visible' });
  await soru.getByRole('button', { name: 'Yine de kaydet' }).click();
  await page.waitForFunction(() => /kaydedildi/.test(document.getElementById('msg').textContent));
  assert.equal((await stored())['9-B'].ogrenciler.length, 5);
  assert.deepEqual(errors, []);
});
