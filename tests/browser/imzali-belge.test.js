// Documents a counsellor signs, through the real launcher with a real profile: each is printed by
// the browser (the print view that also saves PDF) and written as Word and opened by LibreOffice,
// and both are read back with poppler. What one shows the other shows: line breaks inside a
// paragraph and a signature, rows left for handwriting, the width of the column one writes in, a
// long word kept inside the page, notes for the user left off paper; and the screen's own buttons.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');
const { pdfMetni, pdfDuzeni, pdfSozcukleri, yaziTipleriniDogrula } = require('../support/pdf-metni.js');

const o = oturumAc(test);
const PROFIL = JSON.stringify({
  ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'TOBB Işık Ortaokulu', il: 'Ankara', ilce: 'Çankaya',
  mudur: 'Mehmet Öz', sinif: '8-B', zumre: ['Can Ak', 'Ece Su'],
});
const RLO = '\u202e';
const UZUN = 'Kızılırmakmahallesiatatürkbulvarıkavaklıderesokağınumarayüzyirmiüçdaireondört'.repeat(2);

// [name, template, form values, checks on {text, layout, words, right, left}]: `text` is the page's
// text folded (line breaks and runs of blanks as one blank); `layout` (the lines as laid out) and
// `words` (with their boxes) only for what is about the layout, measured in the documents' fonts.
const BELGELER = [
  ['onam', 'veli_onam', { amac: 'Fotoğraf ve video (okul web sitesi / sosyal medya)', etkinlik: 'Bilim Şenliği', sinif: '6-C' }, r => {
    // The two tick boxes stand on lines of their own.
    assert.match(r.layout, /^\s*☐ Yukarıda açıklanan amaçla/m);
    assert.match(r.layout, /^\s*☐ Onay vermiyorum\./m);
    assert.doesNotMatch(r.text, /üçüncü kişilerle paylaşılmayacaktır/);
    assert.match(r.text, /TOBB Işık Ortaokulu Müdürlüğü/);
    // The gap typed before the parent's signature stays a gap.
    assert.match(r.layout, /Tarih: \d\d\.\d\d\.\d{4}\s{8,}Veli imzası/);
  }],
  ['izleme', 'deo_izleme', {
    ogr: 'Can Yıldız', ders: 'Türkçe', hedef: 'Harfleri tanır - gerçekleşti\nSayıları sayar - kısmen',
    gozlem: 'Birinci gözlem paragrafı: derse katılımı arttı.\nİkinci gözlem paragrafı: ödevlerini tamamlıyor.\nÜçüncü gözlem paragrafı: okuma hızı yükseldi.',
  }, r => {
    for (const p of ['Birinci', 'İkinci', 'Üçüncü']) assert.match(r.layout, new RegExp(`^\\s*${p} gözlem paragrafı`, 'm'), p);
    // The three empty rows under the two goals are left for handwriting: each at least 8 mm high.
    const y = w => r.words.find(x => x.w === w).y0;
    assert.ok(y('Gözlem') - y('Sayıları') > 4 * 21.5, `${(y('Gözlem') - y('Sayıları')).toFixed(1)} pt from the last goal to "Gözlem"`);
    // The signature: the name, and below it the title by the one rule.
    const lines = r.layout.split('\n').filter(l => l.trim());
    const i = lines.findIndex(l => /Ayşe Kaya\s*$/.test(l));
    assert.ok(i >= 0, r.layout);
    assert.match(lines[i + 1], /^\s*Rehber Öğretmen\s*$/);
  }],
  ['dilekce', 'deo_veli', { ogr: `Can${RLO}Yıldız`, sinif: '3-A', no: '112' }, r => {
    // The override turns the name only: the sentence after it reads as written.
    assert.match(r.text, /3-A sınıfında 112 numarayla kayıtlı .{0,20}adlı öğrencinin velisiyim\. Çocuğumun/);
    assert.doesNotMatch(r.text, /miyisilev|niicnerğö|ımuğuc/);
  }],
  ['imza', 'veli_imza', { sinif: '8-B', n: '5' }, r => {
    // Rows left for handwriting are at least 8 mm (22.7 pt) apart.
    const ys = ['1', '2', '3', '4', '5'].map(n => r.words.find(w => w.w === n && w.x0 < r.left + 40).y0);
    for (let k = 1; k < ys.length; k++) assert.ok(ys[k] - ys[k - 1] > 21.5, `row ${k + 1} is ${(ys[k] - ys[k - 1]).toFixed(1)} pt below`);
  }],
  ['gozlem', 'rehber_gozlem', { sinif: '8-D' }, r => {
    // The column one writes in takes at least half of the width.
    const bilgi = r.words.find(w => w.w === 'Bilgi');
    const share = (r.right - bilgi.x0) / (r.right - r.left);
    assert.ok(share >= 0.5, `"Bilgi" holds ${(share * 100).toFixed(0)} % of the width`);
  }],
  ['davet', 'veli_davet', { sinif: '8-B', toplanti_tarihi: '2026-12-18', saat: '14:30', yer: UZUN }, r => {
    // A long word breaks inside the page.
    const most = Math.max(...r.words.map(w => w.x1));
    assert.ok(most <= r.right + 2, `text reaches ${most} pt, the margin is at ${r.right}`);
    assert.match(r.text, /18\.12\.2026 Cuma/);
  }],
  ['kurul', 'rpd', {}, r => {
    // The reminders for the user stay on screen; the head teacher chairs and signs, no approval.
    for (const absent of ['Toplanma sıklığı', 'kontrol ediniz', 'okul uygulaması', 'resmî kaynak', 'UYGUNDUR', 'Can Ak']) {
      assert.ok(!r.text.includes(absent), absent);
    }
    assert.match(r.text, /Mehmet ÖZ/);
  }],
  ['plan', 'sinif_rehberlik', {}, r => {
    assert.ok(!r.text.includes('Kazanımları'), 'the instruction to the user');
    assert.match(r.text, /Eylül/);
  }],
];

const run = (cmd, args, opts) => execFileSync(cmd, args, { encoding: 'utf8', ...opts });

function readPdf(file, margin) {
  yaziTipleriniDogrula(file);
  const width = Number(/Page size:\s+([\d.]+)/.exec(run('pdfinfo', [file]))[1]);
  return { text: pdfMetni(file), layout: pdfDuzeni(file), words: pdfSozcukleri(file), left: margin, right: width - margin, width };
}

async function openDocument(page, id, values) {
  await page.evaluate(([id, values]) => {
    window.DEPO.yaz('zv_f_' + id, values);
    window.sel(id);
  }, [id, values]);
  await page.waitForSelector('#doc h1, #doc p');
}

test('print view and Word show the same signed page', { timeout: 240000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-imzali-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFIL } });

  const docx = [];
  for (const [name, id, values] of BELGELER) {
    await openDocument(page, id, values);
    await page.pdf({ path: path.join(dir, name + '-baski.pdf'), preferCSSPageSize: true, printBackground: true });
    const bytes = await page.evaluate(() => Array.from(window.ZV.toDocx(window.ZV.belge(window.cur, window.P, window.F))));
    const file = path.join(dir, name + '.docx');
    fs.writeFileSync(file, Buffer.from(bytes));
    docx.push(file);
  }
  // The commission's minutes show its meeting frequency on screen (only there).
  await openDocument(page, 'rpd', {});
  assert.match(await page.locator('#doc').innerText(), /Toplanma sıklığı/);

  const profile = 'file://' + path.join(dir, 'lo-profil');
  run('soffice', [`-env:UserInstallation=${profile}`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, ...docx],
    { timeout: 200000, stdio: ['ignore', 'pipe', 'pipe'] });

  for (const [name, , , check] of BELGELER) {
    // Print margins 14 mm (39.7 pt); Word margins 2 cm (56.7 pt).
    const printed = readPdf(path.join(dir, name + '-baski.pdf'), 39.7);
    const word = readPdf(path.join(dir, name + '.pdf'), 56.7);
    for (const [kind, r] of [['print', printed], ['Word', word]]) {
      await t.test(`${name}: ${kind}`, () => check(r));
    }
  }
  assert.deepEqual(errors, []);
});

test('screen: secondary buttons look like buttons, a document opened from the list takes the keyboard, the title leads home, the search examples fit', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFIL } });
  await page.locator('#cats button[data-kat="Veli"]').click();
  await page.locator('#cats button[data-id="veli_davet"]').click();
  await page.waitForSelector('#dform');
  const focused = await page.evaluate(() => {
    const a = document.activeElement;
    return a && a.closest('#dform') ? a.name : a && a.tagName;
  });
  assert.equal(focused, 'sinif', 'the first field of the form');

  const boxes = await page.evaluate(() => ['bDocx', 'bPdf', 'bPrint'].map(id => {
    const b = document.getElementById(id);
    const r = b.getBoundingClientRect();
    return { top: Math.round(r.top), height: Math.round(r.height), weight: getComputedStyle(b).fontWeight };
  }));
  assert.deepEqual(boxes.map(b => b.top), [boxes[0].top, boxes[0].top, boxes[0].top], 'one line of buttons');
  assert.ok(boxes.every(b => b.height === 48 && b.weight === '400'), JSON.stringify(boxes));
  await page.locator('#bProfil').click();
  const row = await page.evaluate(() => Math.round(document.querySelector('#zl .lwrow').getBoundingClientRect().height));
  assert.ok(row < 60, `a colleague's row is ${row} px high`);

  await page.locator('header h1').click();
  assert.equal(await page.locator('#work h2').first().innerText(), 'Hoş geldiniz');

  const fit = await page.evaluate(() => {
    const q = document.getElementById('q');
    const st = getComputedStyle(q, '::placeholder');
    const ctx = document.createElement('canvas').getContext('2d');
    ctx.font = `${st.fontSize} ${getComputedStyle(q).fontFamily}`;
    const inner = q.clientWidth - parseFloat(getComputedStyle(q).paddingLeft) - parseFloat(getComputedStyle(q).paddingRight);
    return { text: ctx.measureText(q.placeholder).width, inner };
  });
  assert.ok(fit.text <= fit.inner, JSON.stringify(fit));
  assert.deepEqual(errors, []);
});
