// The two large libraries load on demand: from the page folder when it carries them, otherwise from
// their network addresses, whose code must match the pinned hashes. Every host but 127.0.0.1 fails
// to resolve here, so "offline" is the normal state of these tests.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { oturumAc } = require('../support/oturum.js');
const { guncellemeKur } = require('../support/guncelleme.js');

const PDF_FAIL = 'PDF okuyucu yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';
const OCR_FAIL = 'OCR bileşeni yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).';

// A one-page PDF with one line of text in a standard font, offsets computed as written.
function smallPdf(text) {
  const content = `BT /F1 18 Tf 20 60 Td (${text}) Tj ET`;
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 144] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>',
    `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  let out = '%PDF-1.4\n';
  const offsets = objects.map((body, i) => {
    const at = out.length;
    out += `${i + 1} 0 obj\n${body}\nendobj\n`;
    return at;
  });
  const xref = out.length;
  out += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  out += offsets.map(o => String(o).padStart(10, '0') + ' 00000 n \n').join('');
  out += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return [...Buffer.from(out, 'latin1')];
}

// Draws Turkish text on a canvas in the page and recognises it.
async function readCanvas(page, lines) {
  return page.evaluate(async satirlar => {
    const c = document.createElement('canvas');
    c.width = 900;
    c.height = 90 * satirlar.length + 40;
    const x = c.getContext('2d');
    x.fillStyle = '#fff';
    x.fillRect(0, 0, c.width, c.height);
    x.fillStyle = '#000';
    x.font = '48px sans-serif';
    satirlar.forEach((s, i) => x.fillText(s, 20, 80 + 90 * i));
    const durumlar = new Set();
    const sonuc = await WQ_OCR(c, m => durumlar.add(m.status));
    return { text: sonuc.data.text, progress: [...durumlar] };
  }, lines);
}

async function pdfText(page, bytes) {
  return page.evaluate(async data => {
    const pdfjs = await WQ_PDF();
    const doc = await pdfjs.getDocument({ data: new Uint8Array(data) }).promise;
    const content = await (await doc.getPage(1)).getTextContent();
    return content.items.map(i => i.str).join('');
  }, bytes);
}

const o = oturumAc(test);

async function open(t) {
  const context = await o.browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  const requests = [];
  context.on('request', r => requests.push(r.url()));
  await page.goto(o.launcher.url + 'yukle.html');
  await page.waitForFunction(() => typeof window.ZV === 'object' && typeof window.WQ_OCR === 'function');
  return { page, requests };
}

const SAMPLE = ['Öğrenci görüşme çizelgesi', 'İzmir ışık Şubat'];

test('the built-in copies: PDF text and Turkish OCR, with nothing asked of the network', async t => {
  await guncellemeKur(o.launcher.dataDir);
  const { page, requests } = await open(t);

  const same = await page.evaluate(() => WQ_PDF() === WQ_PDF());
  assert.equal(same, true, 'a pending load is shared');
  assert.equal(await pdfText(page, smallPdf('Rehberlik Servisi Raporu 2026')), 'Rehberlik Servisi Raporu 2026');
  assert.equal(await page.evaluate(() => WQ_PDF().then(m => m.GlobalWorkerOptions.workerSrc)),
    o.launcher.url + 'lib/pdfjs/pdf.worker.min.mjs');

  const { text, progress } = await readCanvas(page, SAMPLE);
  assert.deepEqual(text.trim().split('\n').map(s => s.trim()), SAMPLE);
  assert.ok(progress.includes('recognizing text'), 'progress reaches the caller: ' + progress.join(', '));

  const outside = requests.filter(u => !u.startsWith(o.launcher.url) && !u.startsWith('blob:') && !u.startsWith('data:'));
  assert.deepEqual(outside, []);
  assert.ok(requests.includes(o.launcher.url + 'lib/tess/lang/tur.traineddata.gz'), 'the local Turkish data was used');
});

test('without local copies and without a network both loaders fail with their messages, and try again next time', async t => {
  await guncellemeKur(o.launcher.dataDir, { dosyalar: { 'lib/yerel.json': null } });
  const { page } = await open(t);
  const result = await page.evaluate(async () => {
    const first = WQ_PDF();
    const pending = WQ_PDF();
    const pdf = await first.then(() => 'yüklendi', e => e.message);
    const retry = WQ_PDF();
    const fresh = retry !== first;
    await retry.catch(() => {});
    const ocr = await WQ_OCR(document.createElement('canvas')).then(() => 'tanındı', e => e.message);
    const ocrAgain = await WQ_OCR(document.createElement('canvas')).then(() => 'tanındı', e => e.message);
    return { same: first === pending, pdf, fresh, ocr, ocrAgain, tesseract: typeof window.Tesseract };
  });
  assert.deepEqual(result, { same: true, pdf: PDF_FAIL, fresh: true, ocr: OCR_FAIL, ocrAgain: OCR_FAIL, tesseract: 'undefined' });
});

test('code from a network address runs only when it matches its pinned hash', async t => {
  // The launcher stands in for the network copy: the same files, reached as network addresses.
  await guncellemeKur(o.launcher.dataDir, { dosyalar: { 'lib/yerel.json': null } });
  const { page } = await open(t);
  const origin = o.launcher.url;
  await page.evaluate(o => {
    WQ_PDF.ag.adres = o + 'lib/pdfjs/';
    WQ_OCR.ag.adres = o + 'lib/tess/';
    WQ_OCR.ag.cekirdek = o + 'lib/tess/core/';
    WQ_OCR.ag.dil = o + 'lib/tess/lang';
  }, origin);

  const tampered = await page.evaluate(async () => {
    const right = WQ_PDF.ag.ozet['pdf.worker.min.mjs'];
    WQ_PDF.ag.ozet['pdf.worker.min.mjs'] = right.slice(0, -4) + 'AAAA';
    const message = await WQ_PDF().then(() => 'yüklendi', e => e.message);
    WQ_PDF.ag.ozet['pdf.worker.min.mjs'] = right;
    return { message, pdfjsLib: typeof globalThis.pdfjsLib };
  });
  assert.deepEqual(tampered, { message: PDF_FAIL, pdfjsLib: 'undefined' });

  assert.equal(await pdfText(page, smallPdf('Dogrulanmis kopya')), 'Dogrulanmis kopya');
  assert.match(await page.evaluate(() => WQ_PDF().then(m => m.GlobalWorkerOptions.workerSrc)), /^blob:/);

  const ocrTampered = await page.evaluate(async () => {
    const right = WQ_OCR.ag.ozet['tesseract.min.js'];
    WQ_OCR.ag.ozet['tesseract.min.js'] = right.slice(0, -4) + 'AAAA';
    const message = await WQ_OCR(document.createElement('canvas')).then(() => 'tanındı', e => e.message);
    WQ_OCR.ag.ozet['tesseract.min.js'] = right;
    return { message, tesseract: typeof window.Tesseract };
  });
  assert.deepEqual(ocrTampered, { message: OCR_FAIL, tesseract: 'undefined' });

  const { text } = await readCanvas(page, SAMPLE.slice(1));
  assert.equal(text.trim(), SAMPLE[1]);
});
