// The page's architecture as rules that a change cannot break unnoticed: modules meet through
// imports (no shell globals read through window, no page name used without its import), the
// import graph has no cycles and reaches every module from the two entries, and the catalogue
// refuses a second entry under one id.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const esbuild = require('esbuild');

const WWW = path.join(__dirname, '..', '..', 'www');
const GIRISLER = ['js/main.js', 'js/bas.js'];

function jsDosyalari(klasor) {
  return fs.readdirSync(path.join(WWW, klasor), { withFileTypes: true }).flatMap(g => {
    const ad = `${klasor}/${g.name}`;
    return g.isDirectory() ? jsDosyalari(ad) : g.name.endsWith('.js') ? [ad] : [];
  });
}
const MODULLER = jsDosyalari('js');
const oku = ad => fs.readFileSync(path.join(WWW, ad), 'utf8');

// The modules a module imports, resolved to paths under www/.
function importlari(ad, metin = oku(ad)) {
  return [...metin.matchAll(/^\s*(?:import|export)\s+(?:[^'"]*?\sfrom\s+)?["']([^"']+)["'];?\s*$/mg)]
    .map(m => path.posix.normalize(path.posix.join(path.posix.dirname(ad), m[1])));
}

function grafik() {
  const kenarlar = new Map();
  const bekleyen = [...GIRISLER];
  while (bekleyen.length) {
    const ad = bekleyen.pop();
    if (kenarlar.has(ad)) continue;
    const hedefler = importlari(ad);
    kenarlar.set(ad, hedefler);
    bekleyen.push(...hedefler.filter(h => fs.existsSync(path.join(WWW, h))));
  }
  return kenarlar;
}

// A cycle as the list of modules along it, or null.
function dongu(kenarlar) {
  const durum = new Map();
  const yigin = [];
  function gez(ad) {
    durum.set(ad, 'yolda');
    yigin.push(ad);
    for (const h of kenarlar.get(ad) || []) {
      if (durum.get(h) === 'yolda') return [...yigin.slice(yigin.indexOf(h)), h];
      if (!durum.has(h)) {
        const bulunan = gez(h);
        if (bulunan) return bulunan;
      }
    }
    yigin.pop();
    durum.set(ad, 'bitti');
    return null;
  }
  for (const ad of kenarlar.keys()) {
    if (!durum.has(ad)) {
      const bulunan = gez(ad);
      if (bulunan) return bulunan;
    }
  }
  return null;
}

test('no module outside the shell reads or writes the shell state or operations through window', () => {
  const kural = /window\.(msg|P|F|cur|sel|cats|land|__zvekSel|__kfn11)\b/;
  const bulunan = [];
  for (const ad of MODULLER.filter(m => !m.startsWith('js/kabuk/'))) {
    oku(ad).split('\n').forEach((satir, i) => { if (kural.test(satir)) bulunan.push(`${ad}:${i + 1}: ${satir.trim()}`); });
  }
  assert.deepEqual(bulunan, []);
});

test('the import graph: every import resolves, nothing is imported in a cycle, every module is reached', () => {
  const kenarlar = grafik();
  const cozulmeyen = [];
  for (const [ad, hedefler] of kenarlar) {
    for (const h of hedefler) if (!fs.existsSync(path.join(WWW, h))) cozulmeyen.push(`${ad} → ${h}`);
  }
  assert.deepEqual(cozulmeyen, []);
  assert.equal(dongu(kenarlar), null);
  assert.deepEqual(MODULLER.filter(m => !kenarlar.has(m)), [], 'modules that neither entry reaches');
});

test('the cycle finder and the import reader see what they must (a cycle, a side-effect import, an export from)', () => {
  assert.deepEqual(dongu(new Map([['a', ['b']], ['b', ['c']], ['c', ['a']], ['d', ['a']]])), ['a', 'b', 'c', 'a']);
  assert.equal(dongu(new Map([['a', ['b', 'c']], ['b', ['c']], ['c', []]])), null);
  assert.deepEqual(importlari('js/x/y.js', 'import "./a.js";\nimport { b } from "../b.js";\nexport { c } from "./c.js";\n// import "./d.js"\n'),
    ['js/x/a.js', 'js/b.js', 'js/x/c.js']);
});

test('no module uses a name another module exports without importing it', () => {
  // Every exported name and every public object, defined away when it is used without a binding:
  // esbuild replaces only free identifiers, so what gets replaced is a use with no import.
  const adlar = new Set();
  for (const ad of MODULLER) {
    for (const m of oku(ad).matchAll(/^export\s+(?:const|let|var|function|class)\s+([A-Za-z_$][\w$]*)/mg)) adlar.add(m[1]);
  }
  const define = Object.fromEntries([...adlar].map(a => [a, `__serbest_${a}__`]));
  const bulunan = [];
  for (const ad of MODULLER) {
    const cikti = esbuild.transformSync(oku(ad), { format: 'esm', loader: 'js', define, sourcefile: ad }).code;
    const serbest = [...new Set([...cikti.matchAll(/__serbest_([\w$]+?)__/g)].map(m => m[1]))];
    if (serbest.length) bulunan.push(`${ad}: ${serbest.join(', ')}`);
  }
  assert.ok(adlar.has('msg') && adlar.has('ZV') && adlar.has('katalog'), 'the exported names were read');
  assert.deepEqual(bulunan, []);
});

test('the catalogue refuses a second entry under one id, naming both owners; a declared replacement goes through it', async () => {
  const { outputFiles } = await esbuild.build({
    stdin: { contents: 'import { katalog } from "./js/kabuk/katalog.js"; import { ZV } from "./js/kabuk/nesneler.js"; globalThis.sonuc = { katalog, ZV };', resolveDir: WWW },
    bundle: true, format: 'iife', write: false,
  });
  const ortam = { window: {} };
  ortam.globalThis = ortam;
  vm.runInNewContext(outputFiles[0].text, ortam);
  const { katalog, ZV } = ortam.sonuc;
  const duz = x => JSON.parse(JSON.stringify(x));
  katalog.ekle({ id: 'veli', baslik: 'Veli' }, 'sablonlar');
  assert.throws(() => katalog.ekle({ id: 'veli', baslik: 'Başka' }, 'rehber'), /"veli".*sablonlar.*rehber/);
  assert.equal(katalog.yoksaEkle({ id: 'veli' }, 'plan'), false);
  assert.equal(katalog.yoksaEkle({ id: 'bep' }, 'plan'), true);
  katalog.basaKoy([{ id: 'bep', baslik: 'Takvim' }], 'takvim');
  assert.deepEqual(duz(ZV.T.map(t => t.id + ':' + katalog.sahibi(t.id))), ['bep:takvim', 'veli:sablonlar']);
  katalog.suz(t => t.id !== 'veli');
  assert.deepEqual(duz(ZV.T.map(t => t.id)), ['bep']);
  assert.equal(katalog.sahibi('veli'), null);
  katalog.ekle({ id: 'veli' }, 'rehber');
  assert.throws(() => katalog.ekle({ baslik: 'kimliksiz' }, 'rehber'), /kimliği yok/);
  assert.equal(ortam.window.ZV, ZV, 'the public object is on window');
});
