// The library copy step rewrites a copy only when it changed and stops when a source is missing.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { kopyala, KOPYALAR, kaynakYolu } = require('../../tools/copy-libs.js');

function tempTree(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kf-copy-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const modules = path.join(root, 'node_modules'), www = path.join(root, 'www');
  const tessdata = path.join(root, 'tessdata');
  for (const k of KOPYALAR) {
    const source = kaynakYolu(k, { modul: modules, tessdata });
    fs.mkdirSync(path.dirname(source), { recursive: true });
    fs.writeFileSync(source, `/* ${k.kaynak} */`);
  }
  return { modules, www, tessdata };
}

test('copies every library, then leaves unchanged copies untouched and refreshes a changed one', t => {
  const { modules, www, tessdata } = tempTree(t);
  const kopyala2 = (m, w) => kopyala(m, w, { tessdata });
  assert.deepEqual(kopyala2(modules, www).sort(), KOPYALAR.map(k => k.hedef).sort());
  assert.match(fs.readFileSync(path.join(www, 'qr.js'), 'utf8'), /qrcode\.stringToBytes = qrcode\.stringToBytesFuncs\['UTF-8'\]/);

  const old = new Date(2000, 0, 1);
  for (const k of KOPYALAR) fs.utimesSync(path.join(www, k.hedef), old, old);
  fs.writeFileSync(path.join(modules, 'jsqr/dist/jsQR.js'), '/* newer */');
  assert.deepEqual(kopyala2(modules, www), ['jsqr.js']);
  for (const k of KOPYALAR.filter(k => k.hedef !== 'jsqr.js')) {
    assert.equal(fs.statSync(path.join(www, k.hedef)).mtimeMs, old.getTime(), `${k.hedef} was rewritten`);
  }
  assert.equal(fs.readFileSync(path.join(www, 'jsqr.js'), 'utf8'), '/* newer */');
});

test('a missing source names the file and writes nothing', t => {
  const { modules, www, tessdata } = tempTree(t);
  fs.rmSync(path.join(modules, 'pdfjs-dist/build/pdf.worker.min.mjs'));
  fs.rmSync(path.join(tessdata, 'tur.traineddata'));
  assert.throws(() => kopyala(modules, www, { tessdata }), /pdf\.worker\.min\.mjs[\s\S]*tur\.traineddata/);
  assert.equal(fs.existsSync(www), false);
});

test('the Turkish recognition data is stored gzipped, byte for byte the same on every run', t => {
  const { modules, www, tessdata } = tempTree(t);
  const data = Buffer.from('tur '.repeat(1000));
  fs.writeFileSync(path.join(tessdata, 'tur.traineddata'), data);
  kopyala(modules, www, { tessdata });
  const target = path.join(www, 'lib/tess/lang/tur.traineddata.gz');
  const first = fs.readFileSync(target);
  assert.deepEqual(zlib.gunzipSync(first), data);
  fs.rmSync(target);
  kopyala(modules, www, { tessdata });
  assert.deepEqual(fs.readFileSync(target), first);
});
