// The yearly hand-over through the real launcher: a class guidance teacher makes the class report
// file (no pupil's name in it, the counts the screen showed), and the counsellor, in another
// browser, drops twelve files of every kind, reads the messages and the list, and takes the
// summary as Word (opened by LibreOffice) and as a workbook (read back by SheetJS and by
// LibreOffice, sheet by sheet).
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

const o = oturumAc(test);
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-icmal-'));
test.after(() => fs.rmSync(dir, { recursive: true, force: true }));
const run = (cmd, args, opts) => execFileSync(cmd, args, { encoding: 'utf8', timeout: 150000, stdio: ['ignore', 'pipe', 'pipe'], ...opts });

const PUPILS = [['101', 'Elif Yılmaz'], ['102', 'Can Öztürk'], ['103', 'Zeynep Arslan'], ['104', 'Mert Demir'], ['105', 'Ayşegül Şahin']];
// The page runs on a June day at the end of the school year 2026-2027; the records fall in it.
const SAAT = '2027-06-10T10:00:00';
const Y = 2026;
const YEAR = `${Y}-${Y + 1}`;
const rec = (id, t, s) => ({ id, t, s, o: 'abc', z: 1 });
const TEACHER = {
  zv_profil_v1: JSON.stringify({ ad: 'Hasan Çelik', brans: 'Matematik', okul: 'Işık Ortaokulu' }),
  zv_siniflar: JSON.stringify({ '7-B': { zaman: 1, ogrenciler: PUPILS.map(([no, ad]) => ({ no, ad })) } }),
  zv_rehber_kayit: JSON.stringify([
    rec('rehber_ogrenci_gorusme', `${Y}-09-15`, '7-B'), rec('rehber_ogrenci_gorusme', `${Y}-10-02`, '7-B'),
    rec('rehber_veli_gorusme', `${Y}-10-20`, '7-B'), rec('rehber_gozlem', `${Y}-11-03`, '7-B'), rec('kfn_risk', `${Y}-11-04`, '7-B'),
    rec('bep_zep', `${Y}-11-05`, '7-B'), rec('rehber_ogrenci_gorusme', `${Y}-11-06`, ''), rec('veli', `${Y - 1}-12-01`, '7-B'),
  ]),
  zv_f_kfn_risk: JSON.stringify({ sinif: '7-B', tarih: `${Y}-11-04`, basHarf: true, liste: PUPILS.map(p => p.join(' ')).join('\n'),
    risk: { 0: { dev: true, bas: true }, 2: { akm: true }, 4: { dev: false } }, notlar: { 0: 'Elif Yılmaz ile haftalık görüşme' } }),
  zv_f_ev_rehber_yilsonu: JSON.stringify({ sinif: '7-B', yapilan: 'Öğrenci görüşmesi: 2 (kayıtlardan)\nMeslek tanıtım günü', veli: 'Veli toplantısı yapıldı',
    sorun: 'Teneffüslerde akran çatışmaları', oneri: 'Akran arabuluculuğu eğitimi\nVeli semineri' }),
};

let classFile = null;

test('the class report file holds the counts the screen showed and no pupil\'s name', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: TEACHER, saat: SAAT, contextOptions: { acceptDownloads: true } });
  await page.evaluate(() => sel('kfn_rapor'));
  assert.equal(await page.locator('#kfnRaporSinif').inputValue(), '7-B');
  assert.equal(await page.locator('#kfnRaporYil').inputValue(), YEAR);
  const shown = await page.$$eval('#kfnRaporOn tbody tr', rs => rs.map(r => [r.cells[0].innerText, Number(r.cells[1].innerText)]));
  assert.equal(shown.length, 9);
  assert.match(await page.locator('#kfnRaporOn').innerText(), /Risk haritası: 2 öğrencide en az bir alan işaretli/);
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#kfnRaporIndir').click()]);
  assert.equal(download.suggestedFilename(), `rehberlik-raporu-7-B-${YEAR}.kfnrapor`);
  classFile = path.join(dir, download.suggestedFilename());
  await download.saveAs(classFile);
  const text = fs.readFileSync(classFile, 'utf8');
  const r = JSON.parse(text);
  const LABELS = { 'Öğrenci görüşmesi': 'rehber_ogrenci_gorusme', 'Veli görüşmesi': 'rehber_veli_gorusme', 'Gözlem formu': 'rehber_gozlem', 'Risk haritası': 'kfn_risk' };
  for (const [label, n] of shown) assert.equal(r.sayilar[LABELS[label]] || 0, n, label);
  assert.deepEqual([r.sayilar.bep_zep, r.mevcut, r.risk.riskli, r.risk.ogrenci, r.yilsonu.oneri.length], [1, 5, 2, 5, 2]);
  const folded = text.toLocaleLowerCase('tr-TR');
  for (const [no, ad] of PUPILS) {
    for (const part of [ad, ...ad.split(' ')]) assert.ok(!folded.includes(part.toLocaleLowerCase('tr-TR')), `the file names ${part}`);
    assert.ok(!new RegExp(`\\b${no}\\b`).test(text), `the file carries the school number ${no}`);
  }
  assert.match(await page.locator('#msg').innerText(), /^Dosya indirildi\./);
  assert.deepEqual(errors, []);
});

// A report of a class as another teacher's computer would have written it.
const report = (sinif, o = {}) => JSON.stringify({ tur: 'kfnrapor', v: 1, uygulama: 'Kuzeyfeni 1.1.7', okul: 'Işık Ortaokulu', ogretmen: 'Öğretmen ' + sinif,
  sinif, egitim_yili: YEAR, olusturma: `${Y + 1}-05-10T08:00:00.000Z`, mevcut: 20, sayilar: {}, aylik: {}, risk: null, yilsonu: null, ...o }, null, 1);

test('the counsellor drops twelve files, sees the list and the messages, and takes the summary as Word and workbook', { timeout: 240000 }, async t => {
  assert.ok(classFile, 'the class file of the first test');
  const files = [
    ['7-B.kfnrapor', fs.readFileSync(classFile, 'utf8')],
    ['8-A-yeni.kfnrapor', report('8-A', { olusturma: `${Y + 1}-06-01T08:00:00.000Z`, mevcut: 24, sayilar: { rehber_ogrenci_gorusme: 5, veli: 1 },
      aylik: { 'Ekim': { rehber_ogrenci_gorusme: 5 }, 'Mart': { veli: 1 } }, risk: { ogrenci: 24, riskli: 3, alanlar: { dev: 2, eko: 1 }, tarih: '' } })],
    ['8-A-eski.kfnrapor', report('8-A', { mevcut: 99, sayilar: { rehber_ogrenci_gorusme: 50 } })],
    ['5-C-ilk.kfnrapor', report('5-C', { sayilar: { rehber_ev_ziyareti: 9 } })],
    ['5-C-son.kfnrapor', report('5-C', { olusturma: `${Y + 1}-06-05T08:00:00.000Z`, mevcut: 18, sayilar: { rehber_ev_ziyareti: 2 }, aylik: { 'Nisan': { rehber_ev_ziyareti: 2 } },
      yilsonu: { yapilan: [], veli: [], sorun: '', oneri: ['=1+1 formül değil'] } })],
    ['6-A-gecen-yil.kfnrapor', report('6-A', { egitim_yili: `${Y - 1}-${Y}`, sayilar: { veli: 7 } })],
    ['bozuk.kfnrapor', '{"tur":"kfnrapor","sinif":"6-A",'],
    ['6-B-metin-sayilar.kfnrapor', report('6-B', { mevcut: '22', sayilar: { veli: '3', rehber_gozlem: 2 }, aylik: { 'Ekim': { veli: '3', rehber_gozlem: 2 }, 'Kasım': 'çok' },
      risk: { ogrenci: '22', riskli: 1, alanlar: 'dev' } })],
    ['yedek.kfnyedek', JSON.stringify({ tur: 'kfnyedek', v: 1, tuz: 'AAAA', iv: 'BBBB', veri: 'CCCC' })],
    ['liste.json', '[1,2,3]'],
    ['5-A.kfnrapor', report('5-A', { ogretmen: '', mevcut: 27, sayilar: { kfn_sosyometri: 1, rehber_aile_bilgi: 4 }, aylik: { 'Temmuz': { rehber_aile_bilgi: 4 }, 'Aralık': { kfn_sosyometri: 1 } } })],
    ['5-B.kfnrapor', report('5-B', { mevcut: 26, sayilar: { rehber_rpd_yonlendirme: 2 }, aylik: { 'Şubat': { rehber_rpd_yonlendirme: 2 } } })],
  ].map(([name, content]) => { const f = path.join(dir, name); fs.writeFileSync(f, content); return f; });
  assert.equal(files.length, 12);

  const classes = Object.fromEntries(['5-A', '5-B', '5-C', '6-A', '6-B', '7-B', '8-A', '8-B'].map(k => [k, { zaman: 1, ogrenciler: [{ no: '1', ad: 'X' }] }]));
  const { page, errors } = await openApp(t, o.browser, o.launcher, { saat: SAAT, contextOptions: { acceptDownloads: true }, stored: {
    zv_profil_v1: JSON.stringify({ ad: 'Deniz Ak', brans: 'Rehberlik', okul: 'Işık Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Öz' }),
    zv_siniflar: JSON.stringify(classes) } });
  await page.evaluate(() => { window.print = () => { window.__baski = (window.__baski || 0) + 1; }; });
  await page.evaluate(() => sel('kfn_icmal'));
  await page.locator('#kfnIcDosya').setInputFiles(files);
  await page.waitForFunction(() => /rapor/.test(document.getElementById('msg').textContent));
  assert.equal(await page.locator('#msg').innerText(), '6 yeni, 1 güncellenen rapor, 1 eski dosya atlandı. Okunamayan: ' +
    'bozuk.kfnrapor: dosya okunamadı (bozuk ya da yarım kalmış); 6-B-metin-sayilar.kfnrapor: sınıf mevcudu "22" kabul edilmedi; ' +
    'sayılar 0 ya da daha büyük tam sayı olmalı; yedek.kfnyedek: rapor dosyası değil; liste.json: rapor dosyası değil');
  assert.equal(await page.locator('#msg').getAttribute('class'), 'msg err');
  assert.equal(await page.locator('#kfnIcListe h3').innerText(), `5 sınıfın raporu (${YEAR})`);
  const rows = await page.$$eval('#kfnIcListe tbody tr', rs => rs.map(r => [...r.cells].slice(0, 3).map(c => c.innerText)));
  assert.deepEqual(rows, [['5-A', '—', '27'], ['5-B', 'Öğretmen 5-B', '26'], ['5-C', 'Öğretmen 5-C', '18'],
    ['7-B', 'Hasan Çelik', '5'], ['8-A', 'Öğretmen 8-A', '24']], 'class order; the newer 8-A and 5-C kept; the file with text counts refused');
  assert.equal(await page.locator('#kfnIcListe .kfn-uyari').innerText(), 'Raporu gelmeyen sınıflar (Sınıf Listelerim\'e göre): 6-A, 6-B, 8-B');
  const doc = await page.locator('#doc').innerText();
  assert.match(doc, /TOPLAM\s+100\s+7\s+1\s+2\s+4\s+1\s+2\s+1\s+1\s+1/, 'the total row of the preview');
  const chart = page.locator('#doc img[alt="Sınıflara göre çalışma sayıları grafiği"]');
  await chart.waitFor();
  assert.ok(await chart.evaluate(i => i.complete && i.naturalWidth > 0), 'the browser draws the chart in the preview');

  // The Word file, opened by LibreOffice.
  const [word] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const docx = path.join(dir, 'icmal.docx');
  await word.saveAs(docx);
  assert.match(run('unzip', ['-l', docx]), /word\/media\/resim1\.png/, 'the chart travels into the Word file as a PNG');
  const profile = 'file://' + path.join(dir, 'lo-profil');
  run('soffice', [`-env:UserInstallation=${profile}`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, docx]);
  const pdfText = pdfMetni(path.join(dir, 'icmal.pdf'));
  for (const want of [`${YEAR} EĞİTİM-ÖĞRETİM YILI OKUL REHBERLİK ÇALIŞMALARI İCMALİ`, 'ÇANKAYA KAYMAKAMLIĞI', 'Işık Ortaokulu Müdürlüğü',
    'GRAFİK: SINIFLARA GÖRE ÇALIŞMA SAYILARI', 'AYLARA GÖRE TOPLAM ÇALIŞMA SAYISI', 'SINIF RİSK HARİTALARI ÖZETİ', 'Akran arabuluculuğu eğitimi (7-B)',
    '=1+1 formül değil (5-C)', 'RAPORU GELMEYEN SINIFLAR', '6-A, 6-B, 8-B', 'Deniz Ak', 'Mehmet ÖZ']) {
    assert.ok(pdfText.includes(want), `the Word file lacks ${JSON.stringify(want)}`);
  }
  // The total row stands on one line: measured in the documents' fonts.
  yaziTipleriniDogrula(path.join(dir, 'icmal.pdf'));
  assert.match(pdfDuzeni(path.join(dir, 'icmal.pdf')), /^\s*TOPLAM +100 +7 +1 +2 +4 +1 +2 +1 +1 +1\s*$/m,
    'the total row, on a landscape page');
  assert.match(run('pdfinfo', [path.join(dir, 'icmal.pdf')]), /Page size: +841\.\d+ x 595\.\d+ pts/);
  assert.match(pdfText, /2 sınıfta risk haritası çalışması yapıldı; 29 öğrenciden 5 öğrencide/);
  for (const [, ad] of PUPILS) assert.ok(!pdfText.includes(ad));
  await page.locator('#bPrint').click();
  await page.waitForFunction(() => window.__baski === 1);

  // The workbook, read back by SheetJS and by LibreOffice.
  const [excel] = await Promise.all([page.waitForEvent('download'), page.locator('#kfnIcExcel').click()]);
  assert.equal(excel.suggestedFilename(), `rehberlik-icmali-${YEAR}.xlsx`);
  const xlsx = path.join(dir, 'icmal.xlsx');
  await excel.saveAs(xlsx);
  const wb = XLSX.read(fs.readFileSync(xlsx), { type: 'buffer' });
  assert.deepEqual(wb.SheetNames, ['Sınıflar', 'Risk özeti', 'Aylar']);
  const sheet = s => XLSX.utils.sheet_to_json(wb.Sheets[s], { header: 1, defval: null });
  const body = sheet('Sınıflar').slice(1, -1);
  const total = sheet('Sınıflar').at(-1);
  assert.equal(total[0], 'TOPLAM');
  for (let c = 2; c < 12; c++) {
    assert.equal(typeof total[c], 'number');
    assert.equal(total[c], body.reduce((s, r) => s + r[c], 0), `column ${sheet('Sınıflar')[0][c]}`);
  }
  assert.deepEqual(total.slice(2), [100, 7, 1, 2, 4, 1, 2, 1, 1, 1]);
  assert.deepEqual(sheet('Risk özeti').filter(r => typeof r[1] === 'number' && r[1]), [['Devamsızlık', 3], ['Akademik güçlük', 1], ['Akran zorbalığına maruz kalma', 1], ['Ekonomik güçlük', 1]]);
  assert.deepEqual(sheet('Aylar').slice(1).filter(r => r[1]), [['Eylül', 1], ['Ekim', 7], ['Kasım', 3], ['Aralık', 1], ['Şubat', 2], ['Mart', 1], ['Nisan', 2]],
    'July never shows; the refused 6-B adds nothing');
  run('soffice', [`-env:UserInstallation=${profile}`, '--headless', '--norestore', '--convert-to',
    'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1', '--outdir', dir, xlsx]);
  const csv = name => fs.readFileSync(path.join(dir, `icmal-${name}.csv`), 'utf8').trim().split('\n');
  assert.equal(csv('Sınıflar').at(-1), 'TOPLAM,,100,7,1,2,4,1,2,1,1,1');
  assert.ok(csv('Sınıflar').includes('5-A,,27,0,0,0,4,0,0,1,0,0'));
  assert.equal(csv('Risk özeti').length, 13);
  assert.equal(csv('Aylar')[2], 'Ekim,7');
  assert.deepEqual(errors, []);
});
