// One block list, three renderings: the preview in the document box, the printed page and the
// Word file. Runs the real page through the launcher, opens a form the usual way and prints it.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { startLauncher } = require('../support/launcher.js');
const { launchBrowser } = require('../support/browser.js');
const { ORNEK, ORNEK_METINLER } = require('../support/belge.js');
const { katla, pdfMetni, pdfSayfalari, pdfSozcukleri, yaziTipleriniDogrula } = require('../support/pdf-metni.js');

const EVIL = '<img src=x onerror="window.__xss=1"> <b>kalın</b> <script>window.__xss=2</script>';

// A template registered the way modules register theirs; its build returns the sample list with
// the form's value in front.
async function openSample(page) {
  await page.evaluate(({ blocks }) => {
    window.ZV.T.push({
      id: 'deneme_belge', kat: 'Rehberlik', baslik: 'Deneme Belgesi', kaynak: 'deneme',
      alan: [{ k: 'ogrenci', l: 'Öğrencinin adı', type: 'text' }],
      build: (p, f) => [{ t: 'p', x: 'Öğrenci: ' + (f.ogrenci || '') }].concat(blocks),
    });
    window.sel('deneme_belge');
  }, { blocks: ORNEK });
  await page.waitForSelector('#doc p');
}

test('the document box shows the block list as text and prints nothing but the document', async t => {
  const launcher = await startLauncher();
  t.after(() => launcher.stop());
  const browser = await launchBrowser();
  t.after(() => browser.close());
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-yazdir-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));

  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  page.on('dialog', d => { errors.push('dialog: ' + d.message()); d.dismiss(); });
  await page.goto(launcher.url + 'yukle.html');
  await page.waitForFunction(() => document.readyState === 'complete' && typeof window.sel === 'function' &&
    window.ZV && typeof window.ZV.toHtml === 'function' && typeof window.ZV.toDocx === 'function', null, { timeout: 10000 });
  await openSample(page);

  // Typing into the form rebuilds the preview; markup typed by the user stays text.
  await page.locator('#dform input[name="ogrenci"]').fill(EVIL);
  await page.waitForFunction(() => document.querySelector('#doc p').textContent.includes('kalın'));
  await page.waitForTimeout(200);
  const preview = await page.evaluate(() => {
    const doc = document.getElementById('doc');
    return {
      text: doc.innerText,
      first: doc.querySelector('p').textContent,
      made: doc.querySelectorAll('img, script, iframe').length + doc.querySelector('p').children.length,
      xss: window.__xss || 0,
      tags: [...doc.querySelectorAll('.tag')].map(e => [e.textContent, getComputedStyle(e).backgroundColor]),
      border: getComputedStyle(doc).borderTopWidth + ' ' + getComputedStyle(doc).fontFamily,
      bos: getComputedStyle(doc.querySelector('.q .bos')).height,
      fontSize: parseFloat(getComputedStyle(doc).fontSize),
    };
  });
  assert.equal(preview.first, 'Öğrenci: ' + EVIL);
  assert.equal(preview.made, 0, 'no element made from data');
  assert.equal(preview.xss, 0);
  for (const want of ORNEK_METINLER) assert.ok(katla(preview.text).includes(katla(want)), `the preview lacks ${want}`);
  assert.deepEqual(preview.tags, [['resmî kaynak', 'rgb(255, 248, 196)'], ['uygulama örneği', 'rgb(255, 248, 196)']]);
  assert.match(preview.border, /^2px "?Times New Roman/);
  assert.ok(Math.abs(parseFloat(preview.bos) - 4.8 * preview.fontSize) < 0.5, `bos 3 leaves 4.8 em: ${preview.bos}`);

  // The printed page: A4 portrait, 14 mm margins, the document alone.
  await page.evaluate(() => {
    const bar = document.createElement('div');
    bar.className = 'bar';
    for (const label of ['Word indir', 'Yazdır', 'PDF olarak kaydet']) {
      const b = document.createElement('button');
      b.textContent = label;
      bar.appendChild(b);
    }
    const m = document.getElementById('msg');
    m.hidden = false;
    m.textContent = 'Word dosyası indirildi: deneme.docx';
    document.getElementById('doc').before(bar);
  });
  const printed = async name => {
    const file = path.join(dir, name + '.pdf');
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    const info = execFileSync('pdfinfo', ['-f', '1', '-l', '999', file], { encoding: 'utf8' });
    const sizes = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/gm)].map(m => [Math.round(m[1]), Math.round(m[2])]);
    // Where the text begins is measured in the fonts the documents are set in.
    yaziTipleriniDogrula(file);
    const words = pdfSozcukleri(file, { sayfa: 1 });
    return { sizes, text: pdfMetni(file), left: Math.min(...words.map(w => w.x0)), top: Math.min(...words.map(w => w.y0)) };
  };
  const portrait = await printed('dikey');
  assert.ok(portrait.sizes.length >= 1 && portrait.sizes.every(s => s[0] === 595 && s[1] === 842), JSON.stringify(portrait.sizes));
  for (const want of ORNEK_METINLER) assert.ok(portrait.text.includes(katla(want)), `the printed page lacks ${want}`);
  assert.ok(portrait.text.includes(katla('Öğrenci: ' + EVIL)), portrait.text.slice(0, 300));
  for (const absent of ['Kuzeyfeni', 'Profilim', 'Şablon ara', 'Deneme Belgesi', 'Dayanak', 'Eğitim-öğretim yılı',
    'Öğrencinin adı', 'Word indir', 'Yazdır', 'PDF olarak kaydet', 'Word dosyası indirildi', 'resmî kaynak', 'uygulama örneği']) {
    assert.ok(!portrait.text.includes(absent), `the printed page shows ${absent}`);
  }
  // 14 mm is 39.7 pt: the document starts at the margin, without the box's border and padding.
  assert.ok(portrait.left > 38 && portrait.left < 46, `left edge of the text at ${portrait.left} pt`);
  assert.ok(portrait.top > 38 && portrait.top < 50, `top edge of the text at ${portrait.top} pt`);

  // The screen that shows a landscape document switches landscape on; it prints A4 landscape.
  await page.evaluate(() => window.land(true));
  const landscape = await printed('yatay');
  assert.ok(landscape.sizes.every(s => s[0] === 842 && s[1] === 595), JSON.stringify(landscape.sizes));
  assert.ok(landscape.left > 20 && landscape.left < 28, `8 mm is 22.7 pt: ${landscape.left}`);
  await page.evaluate(() => window.land(false));
  assert.deepEqual((await printed('yine-dikey')).sizes[0], [595, 842]);

  // A question is never split across pages: each one's number and answer share a page (the blank
  // areas differ in height, so that page ends fall inside questions).
  await page.evaluate(() => {
    const qs = Array.from({ length: 24 }, (_, i) => ({
      t: 'q', n: i + 1, x: `Soru ${i + 1} metni`, sec: ['A) bir', 'B) iki', 'C) üç', 'D) dört'], dogru: 'A', bos: 2 + (i % 5), cevap: `Yanıt ${i + 1}.`,
    }));
    document.getElementById('doc').innerHTML = window.ZV.toHtml(qs);
  });
  const file = path.join(dir, 'sorular.pdf');
  await page.pdf({ path: file, preferCSSPageSize: true });
  const onPage = pdfSayfalari(file);
  assert.ok(onPage.length >= 3, `${onPage.length} pages`);
  for (let n = 1; n <= 24; n++) {
    const start = onPage.findIndex(p => p.includes(`${n}. Soru ${n} metni`));
    assert.ok(start >= 0 && onPage[start].includes(`Cevap: Yanıt ${n}.`), `question ${n} is split`);
  }

  // The Word file of the same list carries the same text.
  const xml = await page.evaluate(() => window.ZV.toDocXml(window.cur.build(window.P, window.F)));
  const words = xml.replace(/<w:br\/>/g, ' ').replace(/<w:tab\/>/g, ' ').replace(/<[^>]+>/g, '')
    .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
  for (const want of ORNEK_METINLER.concat(['Öğrenci: ' + EVIL])) assert.ok(katla(words).includes(katla(want)), `the Word file lacks ${want}`);
  assert.deepEqual(errors, []);
});
