// The masking's word lists: the sizes, lower-case Turkish, no name twice, the given-name lists
// apart, the usual names and surnames in, and the certain names never ordinary words: in none of
// the fixed lists and rejected by the Turkish dictionary (hunspell tr_TR) as words.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const esbuild = require('esbuild');

// An ES module of www/ with what it imports, as an object of its exports.
function ihraclar(ad) {
  const { outputFiles } = esbuild.buildSync({
    entryPoints: [path.join(__dirname, '..', '..', 'www', ad)], bundle: true, format: 'cjs', write: false, platform: 'neutral',
  });
  const module = { exports: {} };
  new Function('module', 'exports', outputFiles[0].text)(module, module.exports);
  return module.exports;
}
const A = ihraclar('js/sablonlar/ad-listeleri.js');
const S = ihraclar('js/sablonlar/maskeleme-sozluk.js');

test('sizes, letters, no name twice, the given-name lists apart', () => {
  assert.equal(A.YAYGIN_KESIN.length, 403);
  assert.equal(A.YAYGIN_KESIN.length + A.YAYGIN_DIGER.length, 453);
  assert.equal(A.DIGER_ADLAR.length, 3559);
  assert.equal(A.SOYADLAR.length, 346);
  assert.deepEqual([S.DURAK.size, S.BELIRSIZ.size, S.UNVAN_ONCESI.size, S.UNVAN.size, S.YER.size], [264, 141, 69, 24, 30]);
  for (const [ad, liste] of Object.entries(A)) {
    assert.equal(new Set(liste).size, liste.length, `${ad} holds a name twice`);
    const kotu = liste.filter(w => !/^[a-zçğıöşüâîû]{2,}$/.test(w));
    assert.deepEqual(kotu, [], `${ad}: not a lower-case Turkish word`);
  }
  const verilen = [...A.YAYGIN_KESIN, ...A.YAYGIN_DIGER, ...A.DIGER_ADLAR];
  assert.equal(new Set(verilen).size, verilen.length, 'a given name stands in two lists');
});

test('the usual given names and surnames are in; the ambiguous given names are known, the months are not', () => {
  const yaygin = new Set([...A.YAYGIN_KESIN, ...A.YAYGIN_DIGER]);
  for (const ad of ['ahmet', 'mehmet', 'ayşe', 'fatma', 'zeynep', 'elif']) assert.ok(yaygin.has(ad), ad);
  const soyad = new Set(A.SOYADLAR);
  for (const ad of ['yılmaz', 'kaya', 'demir', 'şahin', 'çelik', 'öztürk']) assert.ok(soyad.has(ad), ad);
  const bilinen = new Set([...yaygin, ...A.DIGER_ADLAR]);
  for (const ad of ['veli', 'dilek', 'hayat', 'can', 'deniz', 'nur', 'umut', 'ışık', 'işık']) assert.ok(bilinen.has(ad), ad);
  // Months are no names: "Kasım'da" is a date.
  for (const ay of ['kasım', 'nisan', 'eylül', 'ekim']) assert.ok(!bilinen.has(ay), ay);
});

test('certain names are in none of the fixed lists and are no word of the Turkish dictionary', (t) => {
  const sabit = [S.DURAK, S.BELIRSIZ, S.UNVAN_ONCESI, S.UNVAN, S.YER];
  assert.deepEqual(A.YAYGIN_KESIN.filter(ad => sabit.some(l => l.has(ad))), []);
  const sor = isimler => execFileSync('hunspell', ['-d', 'tr_TR', '-G'], { input: isimler.join('\n') + '\n', encoding: 'utf8' })
    .split('\n').filter(Boolean);
  const kurulu = fs.existsSync('/usr/share/hunspell/tr_TR.dic') && !spawnSync('hunspell', ['-v']).error;
  if (!kurulu) { t.skip('hunspell and hunspell-tr are not installed (make deps installs them)'); return; }
  // The dictionary knows ordinary words that are also names, so the review can fail.
  assert.deepEqual(sor(['kiraz', 'gül', 'deniz']), ['kiraz', 'gül', 'deniz']);
  assert.deepEqual(sor(A.YAYGIN_KESIN), []);
});
