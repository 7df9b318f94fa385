// Every letter of the library, made from an empty and from a full profile, is written as a Word
// file; LibreOffice converts them all in one run and each PDF carries the letter's subject line (a
// petition, which has none, its addressee and signer) and its closing.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { loadMotor, plain } = require('../support/motor.js');
const { katla, pdfMetni } = require('../support/pdf-metni.js');

const PROFILE = {
  ad: 'Işıl Çağlayan', brans: 'Rehberlik', okul: 'İnönü Ortaokulu', il: 'İzmir', ilce: 'Karşıyaka', mudur: 'Ümit Şahin',
  detsis: '98765432',
};

test('LibreOffice opens the Word file of every letter, empty and filled', { timeout: 300000 }, async t => {
  const w = loadMotor({ ev: false });
  const { YZ, ZV } = w;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-yazilar-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const expected = [];
  YZ.keys(YZ.suzgec).forEach((name, i) => {
    for (const [kind, p] of [['bos', {}], ['dolu', PROFILE]]) {
      const f = YZ.yeni(name, p);
      const blocks = plain(YZ.blocks(f, p));
      const file = `yazi-${i}-${kind}`;
      fs.writeFileSync(path.join(dir, file + '.docx'), ZV.toDocx(blocks));
      const lines = f.yon === 'dilekce' ? [f.muhatap, ZV.SU(f.imza_ad || '……………………')] : ['Konu : ' + f.konu.replace(/[\s.,;:]+$/, ''), f.muhatap];
      const last = blocks.filter(b => b.t === 'p').map(b => b.x).filter(x => !/^(Ek|Ekler|Dağıtım):$/.test(x)).pop();
      expected.push([file, name, lines.concat([last.split('\n').pop()])]);
    }
  });
  assert.equal(expected.length, 120);
  execFileSync('soffice', [`-env:UserInstallation=file://${path.join(dir, 'lo-profil')}`, '--headless', '--norestore',
    '--convert-to', 'pdf', '--outdir', dir, ...expected.map(([file]) => path.join(dir, file + '.docx'))],
  { timeout: 280000, stdio: ['ignore', 'pipe', 'pipe'] });
  for (const [file, name, lines] of expected) {
    const pdf = path.join(dir, file + '.pdf');
    assert.ok(fs.existsSync(pdf), `${name} (${file}): converted`);
    const text = pdfMetni(pdf);
    for (const line of lines) assert.ok(text.includes(katla(line)), `${name} (${file}): "${line}" in ${text.slice(0, 300)}`);
  }
});
