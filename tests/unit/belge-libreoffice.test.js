// A Word file is only good if a word processor opens it: the files written for the sample
// document, a landscape document and an empty one are checked by unzip, converted by LibreOffice
// in one run, and the PDFs read back with poppler.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { loadBelge, ORNEK, ORNEK_METINLER } = require('../support/belge.js');
const { katla, pdfMetni, pdfSayfalari, pdfDuzeni, yaziTipleriniDogrula } = require('../support/pdf-metni.js');

const ZV = loadBelge().ZV;
const FILES = {
  ornek: ORNEK,
  yatay: [
    { t: 'landscape' },
    { t: 'h1', x: 'YILLIK ÇALIŞMA PLANI' },
    { t: 'colstart' },
    { t: 'p', x: 'Sol sütun metni' },
    { t: 'p', x: 'Sağ sütun metni' },
    { t: 'colend' },
    { t: 'table', head: ['Ay', 'Hafta', 'Etkinlik'], rows: [['Eylül', '1', 'Uyum haftası'], ['Ekim', '2', 'Meslek tanıtımı']] },
    { t: 'p', x: 'Planın son satırı' },
  ],
  bos: [],
};

const run = (cmd, args, opts) => execFileSync(cmd, args, { encoding: 'utf8', ...opts });

function pages(pdf) {
  const info = run('pdfinfo', ['-f', '1', '-l', '999', pdf]);
  return [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/gm)].map(m => [Number(m[1]), Number(m[2])]);
}
const A4 = [595.3, 841.9];
const isA4 = ([w, h], landscape) => {
  const [ew, eh] = landscape ? [A4[1], A4[0]] : A4;
  return Math.abs(w - ew) < 1 && Math.abs(h - eh) < 1;
};

test('LibreOffice opens every Word file and gives back its pages and text', { timeout: 180000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-word-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const docx = Object.keys(FILES).map(name => {
    const file = path.join(dir, name + '.docx');
    fs.writeFileSync(file, ZV.toDocx(FILES[name]));
    // A standard unzip tool extracts every part and finds every checksum right.
    const out = run('unzip', ['-t', file]);
    assert.match(out, /No errors detected in compressed data/, out);
    assert.deepEqual(run('unzip', ['-Z1', file]).trim().split('\n'), ['[Content_Types].xml', '_rels/.rels', 'word/document.xml']);
    return file;
  });

  // A profile of its own, so that the run neither meets nor waits for another LibreOffice.
  const profile = 'file://' + path.join(dir, 'lo-profil');
  run('soffice', [`-env:UserInstallation=${profile}`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, ...docx],
    { timeout: 150000, stdio: ['ignore', 'pipe', 'pipe'] });
  const pdf = name => {
    const file = path.join(dir, name + '.pdf');
    assert.ok(fs.existsSync(file), `LibreOffice made no PDF of ${name}.docx`);
    return file;
  };

  const ornek = pdf('ornek');
  const ornekPages = pages(ornek);
  assert.ok(ornekPages.length >= 1 && ornekPages.every(p => isA4(p, false)), JSON.stringify(ornekPages));
  const text = pdfMetni(ornek);
  for (const want of ORNEK_METINLER) assert.ok(text.includes(katla(want)), `the PDF lacks ${JSON.stringify(want)}`);
  assert.doesNotMatch(text, /toplantısı hk[.;]/, 'the subject loses its trailing punctuation');
  assert.match(text, /✔ B\) Sevinç/);
  assert.doesNotMatch(text, /resmî kaynak|uygulama örneği/, 'status tags stay on screen');
  assert.doesNotMatch(text, /gelecekte/);
  // Where lines break, measured in the documents' fonts.
  yaziTipleriniDogrula(ornek);
  const layout = pdfDuzeni(ornek);
  assert.match(layout, /Sayı : E-12345678 +16\.12\.2026\n/, 'the date stands on the number line');
  assert.match(layout, /ikinci +satır *\n *üçüncü +satır/, 'the manual line break is a line break');
  // The text after the two-column stretch goes on on the page where the stretch ends.
  const onPage = pdfSayfalari(ornek);
  assert.equal(onPage.length, ornekPages.length);
  const pageOf = s => onPage.findIndex(p => p.includes(s));
  assert.equal(pageOf('Adı Soyadı: Deniz Yıldız'), pageOf('İkinci sütundaki metin'));

  const yatay = pdf('yatay');
  const yatayPages = pages(yatay);
  assert.ok(yatayPages.length >= 1 && yatayPages.every(p => isA4(p, true)), `every page landscape: ${JSON.stringify(yatayPages)}`);
  const yText = pdfMetni(yatay);
  for (const want of ['YILLIK ÇALIŞMA PLANI', 'Sol sütun metni', 'Sağ sütun metni', 'Meslek tanıtımı', 'Planın son satırı']) {
    assert.ok(yText.includes(want), `the landscape PDF lacks ${want}`);
  }

  const bos = pdf('bos');
  assert.deepEqual(pages(bos).map(p => isA4(p, false)), [true]);
  assert.equal(pdfMetni(bos), '');
});
