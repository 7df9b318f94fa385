// The page folder as the launcher embeds it, and the application page's fixed frame.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { JSDOM } = require('jsdom');

const esbuild = require('esbuild');

const { WWW, INDEX, ANA, KOK, read } = require('../support/modul.js');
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

// Every module the two entries reach, by path under www/, with the format the bundler found.
function modulGrafi() {
  const sonuc = esbuild.buildSync({
    entryPoints: ['js/bas.js', KOK].map(f => path.join(WWW, f)), bundle: true, write: false, metafile: true,
    format: 'esm', outdir: path.join(WWW, '.grafik'), logLevel: 'silent',
  });
  return Object.fromEntries(Object.entries(sonuc.metafile.inputs).map(([f, g]) => [path.relative(WWW, path.resolve(f)).split(path.sep).join('/'), g]));
}

test('the page names exactly its two module entries: the head\'s, then the composition root after the layout; every file it names is there', () => {
  const scripts = [...doc.querySelectorAll('script[src], script[type=module]')]
    .map(s => [s.parentNode.localName, s.getAttribute('type'), s.getAttribute('src')]);
  assert.deepEqual(scripts, [['head', 'module', 'js/bas.js'], ['body', 'module', KOK]]);
  assert.equal(doc.querySelector('main').compareDocumentPosition(doc.querySelector(`script[src="${KOK}"]`)) & 4, 4,
    'the composition root comes after the layout it draws into');
  const links = [...doc.querySelectorAll('link[href]')].map(l => l.getAttribute('href'));
  for (const file of [...scripts.map(s => s[2]), ...links]) assert.ok(fs.existsSync(path.join(WWW, file)), file);
  assert.deepEqual(ANA.filter(s => !s.startsWith('js/')), ['paket.js', 'bep-havuz.js', 'planlar-ui.js', 'ekler.js', 'rehberlik-ek.js', 'nasil-calisir.js'],
    'the root scripts the composition root imports');
  assert.equal(new Set(ANA).size, ANA.length);
  const at = f => ANA.indexOf(f);
  assert.ok(at('paket.js') < at('js/kabuk/paket-suzgeci.js'), 'the filter reads the package record it follows');
  assert.ok(at('js/sinif/sinif-araclari.js') < at('ekler.js') && at('js/rehber/rehber-araclari.js') < at('rehberlik-ek.js') &&
    at('js/plan/plan-araclari.js') < at('planlar-ui.js'), 'a subsystem\'s modules come before the root script that starts it');
  assert.ok(at('js/kabuk/kabuk-adimlari.js') > at('js/rehber/tedbir-surec.js'), 'the shell\'s steps are declared after every module has been set up');
});

test('every script under js/ is an ES module the two entries reach, none in the old function-scope shape, none above 300 lines', () => {
  const graf = modulGrafi();
  const altinda = (kok, alt) => fs.readdirSync(path.join(kok, alt), { withFileTypes: true })
    .flatMap(g => g.isDirectory() ? altinda(kok, `${alt}/${g.name}`) : g.name.endsWith('.js') ? [`${alt}/${g.name}`] : []);
  const dosyalar = altinda(WWW, 'js');
  assert.ok(dosyalar.length > 100, `${dosyalar.length} modules`);
  assert.deepEqual(dosyalar.filter(f => !graf[f]), [], 'a file under js/ that no entry imports');
  const faults = [];
  for (const f of [...dosyalar, ...Object.keys(graf).filter(f => !f.startsWith('js/'))]) {
    const text = read(f);
    const lines = text.trimEnd().split('\n');
    if (graf[f] && graf[f].format === 'cjs') faults.push(`${f}: CommonJS`);
    if (/^\(function\b/m.test(text) || /^\}\)\(window\./m.test(text)) faults.push(`${f}: a function scope over window`);
    if (lines.length > 300) faults.push(`${f}: ${lines.length} lines`);
  }
  assert.deepEqual(faults, []);
  assert.deepEqual(Object.keys(graf).filter(f => !f.startsWith('js/')).sort(), ['bep-havuz.js', 'ekler.js', 'nasil-calisir.js', 'paket.js', 'planlar-ui.js', 'rehberlik-ek.js'],
    'the root scripts the modules import');
  const reserved = ['planlar.js', 'cz-cozumle.js', 'olcme-kutuphanesi.js'];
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
  assert.doesNotMatch(fromTemplate, /Benzerini oluştur|hesap panelinden/);
  // The suggestion button: what is sent, where, when, and what never is.
  assert.match(fromTemplate, /“Doldur \/ Öner” düğmesine bastığınızda ve yalnızca o anda/);
  assert.match(fromTemplate, /Gönderilen yalnızca şablonun başlığı ve kategorisi, liste ve metin alanlarının adları/);
  assert.match(fromTemplate, /Alanlara yazdıklarınız, profil bilgileriniz, sınıf listeleriniz, çerezler ve oturum anahtarınız gönderilmez/);
});
