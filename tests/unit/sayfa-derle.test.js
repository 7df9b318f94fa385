// The page build (tools/sayfa-derle.js) on a small page folder: the two entries become classic
// scripts named by index.html, the source map leads back to each module's file and line, the
// offline worker's list and the list of files to carry come from the output, a warning fails the
// build, and a second build that changes nothing writes nothing and leaves no stale file.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');
const { SourceMap } = require('module');
const { derle } = require('../../tools/sayfa-derle.js');

const KOK_BETIKLERI = ['rehberlik-ek.js', 'planlar.js', 'planlar-ui.js', 'paket.js', 'ekler.js', 'bep-havuz.js', 'cz-cozumle.js'];
const SAYFA = {
  'index.html': '<!doctype html><html><head>\n<script type="module" src="js/bas.js"></script>\n' +
    '<link rel="stylesheet" href="css/a.css">\n<link rel="stylesheet" href="css/b.css">\n' +
    '<link rel="stylesheet" href="css/imlec.css" id="imlec">\n</head><body>\n<div id="w"></div>\n<script type="module" src="js/main.js"></script>\n</body></html>\n',
  'js/bas.js': 'window.sira = ["bas"];\n',
  'js/main.js': 'import { ekle } from "./alt/liste.js";\nimport "./alt/ikinci.js";\nekle("main");\n',
  'js/alt/liste.js': '// the list every module adds to\nexport function ekle(ad) {\n  window.sira.push(ad);\n}\nekle("liste");\n',
  'js/alt/ikinci.js': 'import { ekle } from "./liste.js";\n\nekle("ikinci");\nexport function patla() {\n  throw new Error("ikinci patladı");\n}\nwindow.patla = patla;\n',
  'css/a.css': 'body{margin:0}\np{color:red}\n',
  'css/b.css': 'p{color:blue}\n',
  'css/imlec.css': 'a{cursor:pointer}\n',
  'sw.js': '"use strict";\nvar ONCEDEN = ["./", "paket.js"];\n',
  'yukle.html': '<!doctype html>', 'gizlilik.html': '<!doctype html>', 'manifest.webmanifest': '{}', 'xlsx.js': '',
  ...Object.fromEntries(KOK_BETIKLERI.map(ad => [ad, `// ${ad}\n`])),
};

function klasor(t, dosyalar) {
  const kok = fs.mkdtempSync(path.join(os.tmpdir(), 'sayfa-derle-'));
  t.after(() => fs.rmSync(kok, { recursive: true, force: true }));
  for (const [ad, metin] of Object.entries(dosyalar)) {
    fs.mkdirSync(path.dirname(path.join(kok, 'www', ad)), { recursive: true });
    fs.writeFileSync(path.join(kok, 'www', ad), metin);
  }
  return { kaynak: path.join(kok, 'www'), hedef: path.join(kok, 'cikti') };
}

test('the entries become classic scripts in index.html, run in import order, and map back to their modules', async t => {
  const { kaynak, hedef } = klasor(t, SAYFA);
  await derle({ kaynak, hedef });
  const oku = ad => fs.readFileSync(path.join(hedef, ad), 'utf8');
  const html = oku('index.html');
  assert.match(html, /<script src="js\/kuzeyfeni-bas\.js"><\/script>/);
  assert.match(html, /<script src="js\/kuzeyfeni\.js"><\/script>/);
  assert.doesNotMatch(html, /type="module"/);
  assert.equal(fs.existsSync(path.join(hedef, 'js/main.js')), false, 'the modules themselves are not carried');
  // The plain sheets join in their order (the later rule still wins); a sheet with an id stays.
  assert.match(html, /<link rel="stylesheet" href="css\/kuzeyfeni\.css">\n<link rel="stylesheet" href="css\/imlec\.css" id="imlec">/);
  assert.doesNotMatch(html, /css\/a\.css|css\/b\.css/);
  assert.match(oku('css/kuzeyfeni.css'), /margin:0.*color:red.*color:blue/s);
  assert.equal(fs.existsSync(path.join(hedef, 'css/a.css')), false);

  const pencere = {};
  pencere.window = pencere;
  vm.runInNewContext(oku('js/kuzeyfeni-bas.js') + '\n' + oku('js/kuzeyfeni.js'), pencere, { filename: 'js/kuzeyfeni.js' });
  assert.deepEqual([...pencere.sira], ['bas', 'liste', 'ikinci', 'main']);

  // The throw in ikinci.js, found in the bundle, leads back to that file and line through the map.
  const paket = oku('js/kuzeyfeni.js');
  const satirlar = paket.split('\n');
  const satir = satirlar.findIndex(s => s.includes('ikinci patlad'));
  const sutun = satirlar[satir].indexOf('throw');
  const harita = new SourceMap(JSON.parse(oku('js/kuzeyfeni.js.map')));
  const yer = harita.findEntry(satir, sutun);
  assert.equal(yer.originalSource, 'alt/ikinci.js');
  assert.equal(yer.originalLine + 1, 5);
  assert.match(paket, /\/\/# sourceMappingURL=kuzeyfeni\.js\.map\s*$/);
});

test('the worker precaches the page files first; the list to carry names the page, its files and the root scripts', async t => {
  const { kaynak, hedef } = klasor(t, SAYFA);
  const { tasinacak } = await derle({ kaynak, hedef });
  const sw = fs.readFileSync(path.join(hedef, 'sw.js'), 'utf8');
  const liste = JSON.parse(/^var ONCEDEN = (\[.*\]);$/m.exec(sw)[1]);
  assert.deepEqual(liste, ['js/kuzeyfeni-bas.js', 'css/kuzeyfeni.css', 'css/imlec.css', 'js/kuzeyfeni.js', './', 'paket.js']);
  assert.deepEqual(fs.readFileSync(path.join(hedef, 'tasinacaklar.txt'), 'utf8').trim().split('\n'), tasinacak);
  for (const ad of ['index.html', 'js/kuzeyfeni.js', 'js/kuzeyfeni-bas.js', 'css/kuzeyfeni.css', 'css/imlec.css', 'sw.js', 'yukle.html', ...KOK_BETIKLERI]) {
    assert.ok(tasinacak.includes(ad), ad);
  }
});

test('a built guide bundle is carried and named in the page; without one the page names none', async t => {
  const meta = '<meta name="olcme-paketi" content="olcme-kitaplar.json.gz">';
  for (const [ek, tasinir] of [[{}, false], [{ 'olcme-kitaplar.json.gz': 'gz' }, true]]) {
    const { kaynak, hedef } = klasor(t, { ...SAYFA, ...ek });
    await derle({ kaynak, hedef });
    const html = fs.readFileSync(path.join(hedef, 'index.html'), 'utf8');
    assert.equal(html.includes(meta), tasinir);
    assert.equal(fs.existsSync(path.join(hedef, 'olcme-kitaplar.json.gz')), tasinir);
    if (tasinir) assert.ok(html.indexOf(meta) < html.indexOf('</head>'), 'in the head');
  }
});

test('a page fault fails the build with the module and line: a missing export, a missing module, a root script gone', async t => {
  const durumlar = [
    [{ 'js/main.js': 'import { yok } from "./alt/liste.js";\nyok();\n' }, /js\/main\.js:1:\d+: .*yok/],
    [{ 'js/main.js': 'import "./alt/olmayan.js";\n' }, /js\/main\.js:1:\d+: Could not resolve/],
    [{ 'ekler.js': null }, /lacks ekler\.js/],
    [{ 'index.html': SAYFA['index.html'].replace('<script type="module" src="js/main.js"></script>', '') }, /no <script type="module" src="js\/main\.js">/],
  ];
  for (const [degisen, beklenen] of durumlar) {
    const dosyalar = { ...SAYFA, ...degisen };
    for (const [ad, metin] of Object.entries(degisen)) if (metin === null) delete dosyalar[ad];
    const { kaynak, hedef } = klasor(t, dosyalar);
    await assert.rejects(derle({ kaynak, hedef }), e => {
      const metin = [e.message, ...(e.errors || []).map(h => `${h.location ? `${h.location.file}:${h.location.line}:${h.location.column}: ` : ''}${h.text}`)].join('\n');
      assert.match(metin, beklenen);
      return true;
    });
  }
});

test('a second build that changes nothing rewrites nothing; a file the page no longer has leaves the output', async t => {
  const { kaynak, hedef } = klasor(t, { ...SAYFA, 'eski.txt': 'x' });
  await derle({ kaynak, hedef });
  const zamanlar = ad => fs.statSync(path.join(hedef, ad)).mtimeMs;
  const once = Object.fromEntries(['index.html', 'js/kuzeyfeni.js', 'js/kuzeyfeni.js.map', 'sw.js'].map(ad => [ad, zamanlar(ad)]));
  await new Promise(ok => setTimeout(ok, 20));
  fs.rmSync(path.join(kaynak, 'eski.txt'));
  await derle({ kaynak, hedef });
  for (const [ad, zaman] of Object.entries(once)) assert.equal(zamanlar(ad), zaman, ad);
  assert.equal(fs.existsSync(path.join(hedef, 'eski.txt')), false);
});
