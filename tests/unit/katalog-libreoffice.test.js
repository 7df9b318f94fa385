// Every document of the registered catalogue, built once from empty values and once from filled
// ones, is written as a Word file that LibreOffice opens and converts; the PDF carries the
// document's title. A template added later that breaks its build or its Word file fails here.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { loadMotor, plain } = require('../support/motor.js');
const { katla, pdfMetni } = require('../support/pdf-metni.js');

// The templates this edition's engine registers itself; modules add more later.
const ENGINE_IDS = [
  'rpd_karar', 'veli_onam', 'veli', 'veli_davet', 'veli_imza',
  'rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_aile_bilgi', 'rehber_gozlem',
  'rehber_rpd_yonlendirme', 'sinif_rehberlik', 'etw_rapor', 'bep', 'omy', 'psiko', 'rpd',
  'proj_p4006', 'proj_petw', 'proj_perasmus', 'proj_pokul',
  'evde_takip', 'evde_rapor', 'deo_program', 'deo_izleme', 'deo_veli',
  'ev_rehber_yilsonu', 'ev_bep', 'ev_kaynastirma', 'ev_dyk', 'ev_egzersiz', 'ev_odul', 'ev_olay',
];
// Entries that open a screen of their own rather than a document form.
const isScreen = t => t.zvx || t.evgo || t.mevzuat || t.yazi || t.ozel || t.olcmeKutuphane;

const PROFILE = {
  ad: 'Işıl Çağlayan', okul: 'İnönü Ortaokulu', il: 'İzmir', ilce: 'Karşıyaka', brans: 'Rehber Öğretmen',
  mudur: 'Ümit Şahin', sinif: '7-İ', zumre: ['Gökçe Işık', 'Oğuz Öztürk'], my: 'Can Ilgaz',
};

function filled(t) {
  const f = { egitim_yili: '2026-2027', tarih: '2027-03-15' };
  for (const a of t.alan || []) {
    if (a.type === 'date') f[a.k] = '2027-03-16';
    else if (a.type === 'select') f[a.k] = a.opts[a.opts.length - 1];
    else if (a.type === 'list') f[a.k] = 'Pazartesi - 10.00 - Türkçe - Öğretmen\nİkinci satır; iki; üç\nÜçüncü satır';
    else if (a.type === 'area' || a.type === 'textarea') f[a.k] = 'Gözlenen durum ayrıntılı yazıldı.\nİkinci paragraf.';
    else f[a.k] = 'Şule Güneş 12';
  }
  return f;
}

const titleOf = blocks => (blocks.find(b => b.t === 'h1') || blocks.find(b => typeof b.x === 'string' && b.x.trim()) || {}).x;

test('LibreOffice opens the Word file of every catalogue document, empty and filled', { timeout: 300000 }, async t => {
  const w = loadMotor({ profile: PROFILE });
  const ZV = w.ZV;
  const ids = ZV.T.map(x => x.id);
  assert.deepEqual(ENGINE_IDS.filter(id => !ids.includes(id)), [], 'every engine template is registered');

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-katalog-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const expected = [];
  for (const tpl of ZV.T.filter(x => !isScreen(x))) {
    for (const [kind, p, f] of [['bos', {}, {}], ['dolu', PROFILE, { ...plain(ZV.defaults(tpl)), ...filled(tpl) }]]) {
      const blocks = plain(tpl.build(p, f));
      assert.ok(Array.isArray(blocks) && blocks.length > 2, `${tpl.id} ${kind}: a document`);
      assert.doesNotMatch(JSON.stringify(blocks), /undefined|null|NaN|\[object/, `${tpl.id} ${kind}`);
      const title = titleOf(blocks);
      assert.ok(title, `${tpl.id} ${kind}: a title`);
      const name = `${tpl.id}-${kind}`;
      fs.writeFileSync(path.join(dir, name + '.docx'), ZV.toDocx(blocks));
      expected.push([name, title]);
    }
  }

  const profile = 'file://' + path.join(dir, 'lo-profil');
  execFileSync('soffice', [`-env:UserInstallation=${profile}`, '--headless', '--norestore', '--convert-to', 'pdf',
    '--outdir', dir, ...expected.map(([name]) => path.join(dir, name + '.docx'))],
  { timeout: 280000, stdio: ['ignore', 'pipe', 'pipe'] });
  for (const [name, title] of expected) {
    const pdf = path.join(dir, name + '.pdf');
    assert.ok(fs.existsSync(pdf), `${name}: converted`);
    const text = pdfMetni(pdf);
    assert.ok(text.includes(katla(title)), `${name}: "${title}" in ${text.slice(0, 200)}`);
  }
});
