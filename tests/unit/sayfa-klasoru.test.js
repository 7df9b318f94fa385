// The page folder as the launcher embeds it, and the application page's fixed frame.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { JSDOM } = require('jsdom');

const { WWW, INDEX, SCRIPTS, read } = require('../support/sayfa.js');
const doc = new JSDOM(INDEX).window.document;

test('the folder holds every file the launcher checks for, and no sibling program', () => {
  const required = ['index.html', 'yukle.html', 'sw.js', 'rehberlik-ek.js', 'planlar.js', 'planlar-ui.js',
    'paket.js', 'ekler.js', 'bep-havuz.js', 'cz-cozumle.js', 'gizlilik.html', 'manifest.webmanifest', 'xlsx.js',
    'qr.js', 'jsqr.js', 'lib/yerel.json', 'lib/pdfjs/pdf.min.mjs', 'lib/pdfjs/pdf.worker.min.mjs'];
  const missing = required.filter(f => !fs.existsSync(path.join(WWW, f)));
  assert.deepEqual(missing, [], 'missing files (library copies come from "node tools/copy-libs.js")');
  const foreign = ['zv/index.html', 'nbt/index.html', 'Cizelgeci/manifest.json'].filter(f => fs.existsSync(path.join(WWW, f)));
  assert.deepEqual(foreign, []);
  assert.deepEqual(JSON.parse(read('lib/yerel.json')), { pdfjs: true, tess: true, pdfjs_surum: '4.10.38' });
  const tess = ['lib/tess/tesseract.min.js', 'lib/tess/worker.min.js', 'lib/tess/core/tesseract-core-lstm.wasm.js',
    'lib/tess/core/tesseract-core-simd-lstm.wasm.js', 'lib/tess/lang/tur.traineddata.gz'];
  assert.deepEqual(tess.filter(f => !fs.existsSync(path.join(WWW, f))), [], 'the local OCR build is complete');
});

test('the application page carries the marks the launcher checks and none of a sibling', () => {
  for (const mark of ['<title>Kuzeyfeni</title>', 'v1.1.7</small>', 'Pergelim']) assert.ok(INDEX.includes(mark), mark);
  for (const mark of ['v1.12.0</small>', 'Zilkutusu 1.0']) assert.ok(!INDEX.includes(mark), mark);
  const h1 = doc.querySelector('header h1');
  assert.equal(h1.firstChild.nodeType, 3, 'the product name is the first text of the heading');
  assert.equal(h1.firstChild.data, 'Kuzeyfeni ');
  assert.equal(h1.querySelector('small').textContent, 'v1.1.7');
});

test('the page\'s scripts: boot scripts in the head, the root scripts in their fixed order, every file present', () => {
  const scripts = [...doc.querySelectorAll('script[src]')].map(s => s.getAttribute('src'));
  assert.deepEqual(scripts, SCRIPTS, 'the tests\' loaders read the same list');
  assert.deepEqual([...doc.head.querySelectorAll('script')].map(s => s.getAttribute('src')),
    ['js/kabuk/tema-kilit.js', 'js/kabuk/yerel-kitaplik.js', 'js/kabuk/imlec.js'], 'the boot scripts run in the head, before the body');
  assert.deepEqual(scripts.filter(s => !s.startsWith('js/')), ['planlar.js', 'paket.js', 'bep-havuz.js', 'planlar-ui.js',
    'cz-cozumle.js', 'ekler.js', 'rehberlik-ek.js', 'olcme-kutuphanesi.js', 'nasil-calisir.js']);
  assert.equal(new Set(scripts).size, scripts.length, 'no script twice');
  const at = f => scripts.indexOf(f);
  assert.ok(at('js/kabuk/kok.js') < at('planlar.js'), 'the main screen draws itself before the root scripts run');
  assert.ok(at('paket.js') < at('js/kabuk/paket-suzgeci.js'), 'the filter reads the package record it follows');
  assert.ok(at('js/sinif/araclar.js') < at('ekler.js') && at('js/rehber/araclar.js') < at('rehberlik-ek.js'),
    'a subsystem\'s modules come before the root script that starts it');
  assert.equal(doc.querySelector('main').compareDocumentPosition(doc.querySelector('script[src="js/kabuk/depo.js"]')) &
    4, 4, 'the body scripts come after the layout they draw into');
  const links = [...doc.querySelectorAll('link[href]')].map(l => l.getAttribute('href'));
  for (const file of [...scripts, ...links]) assert.ok(fs.existsSync(path.join(WWW, file)), file);
});

test('every module names its dependencies in its first line, passes them in its last, and stays small', () => {
  const modules = SCRIPTS.filter(f => f.startsWith('js/') || ['ekler.js', 'rehberlik-ek.js', 'planlar-ui.js', 'bep-havuz.js'].includes(f));
  const faults = [];
  for (const f of modules) {
    const lines = read(f).trimEnd().split('\n');
    const first = /^\(function \(([A-Za-z0-9_, ]*)\) \{$/.exec(lines[0]);
    const last = /^\}\)\((.*)\);$/.exec(lines[lines.length - 1]);
    if (!first || !last) { faults.push(`${f}: not one function scope named in its first line`); continue; }
    const names = first[1].split(/,\s*/).filter(Boolean);
    const passed = last[1] ? last[1].split(/,\s*(?![^(]*\))/) : [];
    if (names.length !== passed.length || passed.some(p => !/^window\./.test(p.trim()))) {
      faults.push(`${f}: ${first[1]} given as ${last[1]}`);
    }
    if (lines.length > 300) faults.push(`${f}: ${lines.length} lines`);
  }
  assert.deepEqual(faults, []);
  const reserved = ['planlar.js', 'cz-cozumle.js', 'olcme-kutuphanesi.js', 'nasil-calisir.js'];
  for (const f of reserved) assert.match(read(f), /^\/\/ Reserves the name/, f);
});

test('the privacy template and the stand-alone privacy page carry the same policy', () => {
  const policyText = root => root.textContent.replace(/\s+/g, ' ').trim();
  const fromTemplate = policyText(doc.getElementById('privacy').content);
  const page = new JSDOM(read('gizlilik.html')).window.document;
  assert.equal(page.title, 'Gizlilik – Tebeşirim');
  assert.equal(policyText(page.body), fromTemplate);
  assert.match(fromTemplate, /Pergelim/);
  // The contact line names a way to reach the maker that this build can stand behind: no example
  // address; the optional account is the user's own school's or district's service.
  assert.doesNotMatch(fromTemplate, /\.example\b/);
  assert.match(fromTemplate, /Pergelim’e, uygulamayı edindiğiniz yer üzerinden/);
  assert.match(fromTemplate, /Hesap isteğe bağlıdır\. Okulunuzun, ilçenizin ya da ilinizin çalıştırdığı bir hesap hizmetinin/);
  assert.doesNotMatch(fromTemplate, /Doldur \/ Öner|Benzerini oluştur|hesap panelinden/);
});
