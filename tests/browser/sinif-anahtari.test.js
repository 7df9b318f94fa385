// One class, one key, as a counsellor meets it through the real launcher: "9a", "9/A" and
// "11. Sınıf D Şubesi" typed in forms are 9-A and 11-D in the record log, the class report file
// and the school summary; a class that no class list holds is said to be so. Hand-edited report
// files with counts that are no counts are refused with the reason; the summary's chart keeps its
// heading on its page in print and in Word; the monthly report opens on this month with the
// class size from the class list. The page runs on a December day of the school year 2026-2027.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { oturumAc } = require('../support/oturum.js');
const { openApp: openAt } = require('../support/app.js');
const { pdfSayfalari, yaziTipleriniDogrula } = require('../support/pdf-metni.js');

const o = oturumAc(test);
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-sinif-anahtari-'));
test.after(() => fs.rmSync(dir, { recursive: true, force: true }));
const run = (cmd, args) => execFileSync(cmd, args, { encoding: 'utf8', timeout: 150000, stdio: ['ignore', 'pipe', 'pipe'] });

const SAAT = '2026-12-16T10:00:00';
const Y = 2026;
const YEAR = `${Y}-${Y + 1}`;
const openApp = (t, browser, launcher, options) => openAt(t, browser, launcher, { saat: SAAT, ...options });
const pupils = (...names) => ({ zaman: 1, ogrenciler: names.map((ad, i) => ({ no: String(100 + i), ad })) });
const CLASSES = JSON.stringify({ '9-A': pupils('Elif Yılmaz', 'Can Öz', 'Ece Ak'), '11-D': pupils('Ali Er', 'Naz Su'), '10-B': pupils('Efe Tan') });
const PROFILE = JSON.stringify({ ad: 'Deniz Ak', brans: 'Rehberlik', okul: 'Işık Lisesi', mudur: 'Mehmet Öz' });
const report = (sinif, o = {}) => JSON.stringify({ tur: 'kfnrapor', v: 1, uygulama: 'Kuzeyfeni 1.1.7', okul: 'Işık Lisesi', ogretmen: 'Öğretmen ' + sinif,
  sinif, egitim_yili: YEAR, olusturma: `${Y + 1}-05-10T08:00:00.000Z`, mevcut: 20, sayilar: {}, aylik: {}, risk: null, yilsonu: null, ...o });
const write = (name, content) => { const f = path.join(dir, name); fs.writeFileSync(f, content); return f; };

test('a class typed as 9a, 9/A or "11. Sınıf D Şubesi" is 9-A and 11-D in the form, the record log and the class report file', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { contextOptions: { acceptDownloads: true }, stored: {
    zv_profil_v1: PROFILE, zv_siniflar: CLASSES,
    // A record written before class texts were one key.
    zv_rehber_kayit: JSON.stringify([{ id: 'rehber_ogrenci_gorusme', t: `${Y}-10-01`, s: '9A', o: 'x1', z: 1 }]) } });
  await page.evaluate(() => { window.print = () => {}; });
  const typed = [['rehber_ogrenci_gorusme', '9a', '9-A'], ['rehber_veli_gorusme', '11. Sınıf D Şubesi', '11-D'],
    ['rehber_gozlem', '11-d', '11-D'], ['rehber_ev_ziyareti', '7-K', '7-K']];
  for (const [id, text, key] of typed) {
    await page.evaluate(id => sel(id), id);
    const field = page.locator('#dform input[name="sinif"]');
    await field.fill(text);
    await field.blur();
    assert.equal(await field.inputValue(), key, `the form shows ${text} as ${key}`);
    assert.equal(await page.evaluate(id => JSON.parse(localStorage.getItem('zv_f_' + id)).sinif, id), key, 'and stores it so');
    await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  }
  await page.evaluate(() => sel('zv_kayitlar'));
  const classes = await page.$$eval('#zvekKayitlar table', ts => [...ts[1].querySelectorAll('tbody tr')].map(r => r.cells[2].innerText));
  assert.deepEqual(classes.sort(), ['11-D', '11-D', '7-K (sınıf listelerinde yok)', '9-A', '9-A']);

  await page.evaluate(() => sel('kfn_rapor'));
  for (const text of ['9A', '9/a', '9. Sınıf A Şubesi']) {
    await page.locator('#kfnRaporSinif').fill(text);
    assert.equal(await page.locator('#kfnRaporOn h3').innerText(), `9-A · ${YEAR} · mevcut 3`, text);
    const counts = await page.$$eval('#kfnRaporOn tbody tr', rs => Object.fromEntries(rs.map(r => [r.cells[0].innerText, r.cells[1].innerText])));
    assert.equal(counts['Öğrenci görüşmesi'], '2', `${text}: the new record and the one kept as 9A`);
    assert.equal(await page.locator('#kfnRaporOn .kfn-uyari').count(), 0);
  }
  await page.locator('#kfnRaporSinif').fill('7-K');
  assert.match(await page.locator('#kfnRaporOn .kfn-uyari').first().innerText(), /^7-K Sınıf Listelerim'de yok\./);
  await page.locator('#kfnRaporSinif').fill('11. Sınıf D Şubesi');
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#kfnRaporIndir').click()]);
  assert.equal(download.suggestedFilename(), `rehberlik-raporu-11-D-${YEAR}.kfnrapor`);
  const file = path.join(dir, 'rapor.kfnrapor');
  await download.saveAs(file);
  const r = JSON.parse(fs.readFileSync(file, 'utf8'));
  assert.deepEqual([r.sinif, r.mevcut, r.sayilar], ['11-D', 2, { rehber_veli_gorusme: 1, rehber_gozlem: 1 }]);
  assert.deepEqual(errors, []);
});

test('the school summary: one row per class whatever the spelling, the class counted once, a class of no list shown as such', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES } });
  await page.evaluate(() => sel('kfn_icmal'));
  await page.locator('#kfnIcDosya').setInputFiles([
    write('9a.kfnrapor', report('9a', { mevcut: 30, sayilar: { rehber_ogrenci_gorusme: 5 } })),
    write('9-A.kfnrapor', report('9-A', { olusturma: `${Y + 1}-06-01T08:00:00.000Z`, mevcut: 31, sayilar: { rehber_ogrenci_gorusme: 6 } })),
    write('11D.kfnrapor', report('11. Sınıf D Şubesi', { mevcut: 25, sayilar: { veli: 1 } })),
    write('7K.kfnrapor', report('7-K', { mevcut: 20 })),
  ]);
  await page.waitForFunction(() => /rapor/.test(document.getElementById('msg').textContent));
  assert.equal(await page.locator('#msg').innerText(), '3 yeni, 1 güncellenen rapor.');
  const rows = await page.$$eval('#kfnIcListe tbody tr', rs => rs.map(r => [r.cells[0].innerText, r.cells[2].innerText]));
  assert.deepEqual(rows, [['7-K (sınıf listelerinde yok)', '20'], ['9-A', '31'], ['11-D', '25']]);
  const warnings = await page.$$eval('#kfnIcListe .kfn-uyari', ps => ps.map(p => p.innerText));
  assert.deepEqual(warnings, ['Sınıf Listelerim\'de olmayan sınıfların raporu: 7-K. Sınıf adı yanlış yazılmış olabilir; doğruysa o sınıfın listesini ekleyin.',
    'Raporu gelmeyen sınıflar (Sınıf Listelerim\'e göre): 10-B']);
  const doc = await page.locator('#doc').innerText();
  assert.match(doc, /Toplam öğrenci \(rapor gelen sınıflar\)\s+76/);
  assert.match(doc, /RAPORU GELMEYEN SINIFLAR\s+10-B\s/);
  assert.match(doc, /TOPLAM\s+76\s+6\s+0\s+0\s+0\s+0\s+0\s+0\s+0\s+1/);
  assert.deepEqual(errors, []);
});

test('hand-edited report files: a negative count, a size in words, a broken file and a prototype name are refused with the reason', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES } });
  await page.evaluate(() => sel('kfn_icmal'));
  await page.locator('#kfnIcDosya').setInputFiles([
    write('eksi.kfnrapor', report('9-A', { sayilar: { rehber_ogrenci_gorusme: -5, veli: 2 } })),
    write('otuz.kfnrapor', report('10-B', { mevcut: 'otuz' })),
    write('yarim.kfnrapor', '{"tur":"kfnrapor","sinif":"9-A",'),
    write('p1.kfnrapor', report('__proto__')),
    write('p2.kfnrapor', report('__PROTO__')),
    write('iyi.kfnrapor', report('11-D', { mevcut: 25, sayilar: { veli: 1 } })),
  ]);
  await page.waitForFunction(() => /rapor/.test(document.getElementById('msg').textContent));
  const rule = 'kabul edilmedi; sayılar 0 ya da daha büyük tam sayı olmalı';
  assert.equal(await page.locator('#msg').innerText(), '1 yeni, 0 güncellenen rapor. Okunamayan: ' +
    `eksi.kfnrapor: "Öğrenci görüşmesi" sayısı -5 ${rule}; otuz.kfnrapor: sınıf mevcudu "otuz" ${rule}; ` +
    'yarim.kfnrapor: dosya okunamadı (bozuk ya da yarım kalmış); p1.kfnrapor: sınıf adı "__proto__" bir sınıf adı değil; ' +
    'p2.kfnrapor: sınıf adı "__PROTO__" bir sınıf adı değil');
  assert.deepEqual(await page.$$eval('#kfnIcListe tbody tr', rs => rs.map(r => r.cells[0].innerText)), ['11-D']);
  assert.match(await page.locator('#doc').innerText(), /TOPLAM\s+25\s+0\s+0\s+0\s+0\s+0\s+0\s+0\s+0\s+1/);
  assert.deepEqual(Object.keys(await page.evaluate(() => JSON.parse(localStorage.getItem('kfn_icmal_v1')))), [`${YEAR}|11-D`]);
  assert.deepEqual(errors, []);
});

// The page of a PDF on which a text stands (1-based), 0 when on none.
const pageOf = (pages, text) => pages.findIndex(p => p.includes(text)) + 1;

test('the summary\'s chart heading stays on the chart\'s page in print and in Word; the Word file is named without the menu hint', { timeout: 240000 }, async t => {
  // Forty-four classes: a chart taller than what is left of the heading's page.
  const store = {};
  for (let i = 0; i < 44; i++) {
    const s = `${1 + i % 12}-${String.fromCharCode(65 + Math.floor(i / 12))}`;
    store[`${YEAR}|${s}`] = JSON.parse(report(s, { mevcut: 25, sayilar: { rehber_ogrenci_gorusme: i + 1, veli: 2 } }));
  }
  const { page, errors } = await openApp(t, o.browser, o.launcher, { contextOptions: { acceptDownloads: true },
    stored: { zv_profil_v1: PROFILE, kfn_icmal_v1: JSON.stringify(store) } });
  await page.evaluate(() => sel('kfn_icmal'));
  await page.locator('#doc img').waitFor();
  const [word] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const docx = path.join(dir, 'icmal.docx');
  await word.saveAs(docx);
  await page.emulateMedia({ media: 'print' });
  const printed = path.join(dir, 'baski.pdf');
  await page.pdf({ path: printed, preferCSSPageSize: true });
  run('soffice', [`-env:UserInstallation=file://${path.join(dir, 'lo')}`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, docx]);
  const HEADING = 'GRAFİK: SINIFLARA GÖRE ÇALIŞMA SAYILARI';
  // What shares a page is measured in the fonts the documents are set in.
  yaziTipleriniDogrula(printed);
  // On paper the chart is drawn as text and lines: its legend follows the heading on its page.
  const pages = pdfSayfalari(printed);
  const at = pageOf(pages, HEADING);
  assert.ok(at > 0);
  assert.match(pages[at - 1].split(HEADING)[1], /Öğr\. gör\..*Veli topl\./, `print: the chart is not on the heading's page ${at}`);
  // In Word the chart is a picture: it is on the heading's page.
  const wordPdf = path.join(dir, 'icmal.pdf');
  yaziTipleriniDogrula(wordPdf);
  const wordAt = pageOf(pdfSayfalari(wordPdf), HEADING);
  const picturePages = run('pdfimages', ['-list', wordPdf]).split('\n').slice(2).filter(Boolean).map(l => Number(l.trim().split(/\s+/)[0]));
  assert.ok(wordAt > 0 && picturePages.length > 0);
  assert.ok(picturePages.every(p => p === wordAt), `Word: heading on page ${wordAt}, chart on ${picturePages}`);
  assert.equal(word.suggestedFilename(), 'Okul_Rehberlik_İcmali_16.12.2026.docx');
  assert.deepEqual(errors, []);
});

// The month the monthly report opens on, at moments in Turkey: the first and last minutes of a
// month, and the summer holiday, which reports on June, the school year's last month.
const MONTHS = [['2026-12-31T23:30:00', 'Aralık'], ['2027-01-01T00:30:00', 'Ocak'], ['2027-03-01T00:30:00', 'Mart'],
  ['2027-07-20T10:00:00', 'Haziran'], ['2027-08-31T23:30:00', 'Haziran'], ['2027-09-01T00:30:00', 'Eylül']];

test('the monthly class report opens on the month of the day in Turkey, June through the summer holiday', async t => {
  for (const [saat, month] of MONTHS) {
    const { page, errors } = await openApp(t, o.browser, o.launcher, { saat, stored: { zv_profil_v1: PROFILE } });
    await page.evaluate(() => sel('kfn_aylik'));
    assert.equal(await page.locator('#dform select[name="ay"]').inputValue(), month, saat);
    assert.deepEqual(errors, []);
    await page.context().close();
  }
});

test('the monthly class report opens on this month and takes the class size from the class list of the chosen class', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES } });
  const month = 'Aralık';
  await page.evaluate(() => sel('kfn_aylik'));
  assert.equal(await page.locator('#dform select[name="ay"]').inputValue(), month);
  const size = page.locator('#dform input[name="mevcut"]');
  const klass = page.locator('#dform input[name="sinif"]');
  assert.equal(await size.inputValue(), '');
  await klass.fill('9a');
  await klass.blur();
  assert.deepEqual([await klass.inputValue(), await size.inputValue()], ['9-A', '3']);
  assert.match(await page.locator('#doc').innerText(), /Öğrenci mevcudu\s+3/);
  await klass.fill('11-D');
  assert.equal(await size.inputValue(), '2', 'another class: its size');
  await size.fill('31');
  await klass.fill('10-B');
  assert.equal(await size.inputValue(), '31', 'a size the user typed stays');
  await page.evaluate(() => sel('kfn_aylik'));
  assert.deepEqual([await page.locator('#dform select[name="ay"]').inputValue(), await size.inputValue()], [month, '31'], 'stored values come back');
  assert.deepEqual(errors, []);
});
