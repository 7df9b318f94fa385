// The library copy step rewrites a copy only when it changed and stops when a source is missing.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { kopyala, KOPYALAR } = require('../../tools/copy-libs.js');

function tempTree(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kf-copy-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const modules = path.join(root, 'node_modules'), www = path.join(root, 'www');
  for (const k of KOPYALAR) {
    fs.mkdirSync(path.dirname(path.join(modules, k.kaynak)), { recursive: true });
    fs.writeFileSync(path.join(modules, k.kaynak), `/* ${k.kaynak} */`);
  }
  return { modules, www };
}

test('copies every library, then leaves unchanged copies untouched and refreshes a changed one', t => {
  const { modules, www } = tempTree(t);
  assert.deepEqual(kopyala(modules, www).sort(), KOPYALAR.map(k => k.hedef).sort());
  assert.match(fs.readFileSync(path.join(www, 'qr.js'), 'utf8'), /qrcode\.stringToBytes = qrcode\.stringToBytesFuncs\['UTF-8'\]/);

  const old = new Date(2000, 0, 1);
  for (const k of KOPYALAR) fs.utimesSync(path.join(www, k.hedef), old, old);
  fs.writeFileSync(path.join(modules, 'jsqr/dist/jsQR.js'), '/* newer */');
  assert.deepEqual(kopyala(modules, www), ['jsqr.js']);
  for (const k of KOPYALAR.filter(k => k.hedef !== 'jsqr.js')) {
    assert.equal(fs.statSync(path.join(www, k.hedef)).mtimeMs, old.getTime(), `${k.hedef} was rewritten`);
  }
  assert.equal(fs.readFileSync(path.join(www, 'jsqr.js'), 'utf8'), '/* newer */');
});

test('a missing source names the file and writes nothing', t => {
  const { modules, www } = tempTree(t);
  fs.rmSync(path.join(modules, 'pdfjs-dist/build/pdf.worker.min.mjs'));
  assert.throws(() => kopyala(modules, www), /pdf\.worker\.min\.mjs/);
  assert.equal(fs.existsSync(www), false);
});
