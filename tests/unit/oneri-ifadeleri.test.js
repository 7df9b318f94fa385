// The starting phrasings the suggestion service offers (service/sql/*.sql): every list and text
// field of this edition's templates has some in every month of the school year, every phrasing
// belongs to a field that exists, and none names a person, a number or a place (KV marks nothing).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { openPage } = require('../support/sayfa-penceresi.js');

const SQL = path.join(__dirname, '..', '..', 'service', 'sql');
const METIN = "'((?:[^']|'')*)'";
const YA_DA_NULL = `(?:${METIN}|NULL)`;
const SATIR = new RegExp(`^\\(${METIN}, ${METIN}, ${YA_DA_NULL}, ${YA_DA_NULL}, ${METIN}, (\\d+)\\)[,;]$`, 'mg');
const ac = s => (s === undefined ? null : s.replace(/''/g, "'"));

function ifadeler() {
  const satirlar = [];
  for (const ad of fs.readdirSync(SQL).filter(f => f.endsWith('.sql')).sort()) {
    const metin = fs.readFileSync(path.join(SQL, ad), 'utf8');
    const bolum = metin.split(/INSERT INTO suggestion_phrasings[^;]*?VALUES\n/).slice(1).join('\n');
    const bulunan = [...bolum.matchAll(SATIR)].map(m => ({ dosya: ad, baslik: ac(m[1]), alan: ac(m[2]), donem: ac(m[3]), ay: ac(m[4]), metin: ac(m[5]) }));
    // Every row of an insert is read: a row the pattern missed would go unchecked.
    assert.equal(bulunan.length, (bolum.match(/^\(/mg) || []).length, ad);
    satirlar.push(...bulunan);
  }
  return satirlar;
}

// Fields whose lines are people or schools (a committee's members sign; witnesses are named; a
// project's team and its partner schools): no phrasing could be anything but a name or a place.
const KISILER = new Set(['katilimcilar', 'tanik', 'ekip', 'ortaklar']);
const AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];

test('every list and text field has phrasings in every month; every phrasing has its field; none is marked', async () => {
  const { window } = await openPage({ now: '2026-11-09T10:00:00' });
  const satirlar = ifadeler();
  assert.ok(satirlar.length >= 100, `${satirlar.length} phrasings`);
  const sablonlar = window.ZV.T.map(t => ({ baslik: t.baslik, alanlar: (t.alan || []).filter(a => a && a.k && /^(list|area|textarea)$/.test(a.type)) }))
    .filter(t => t.alanlar.length);
  assert.equal(sablonlar.length, 30);

  for (const s of satirlar) {
    const t = sablonlar.find(x => x.baslik === s.baslik);
    assert.ok(t && t.alanlar.some(a => a.k === s.alan || a.l === s.alan), `${s.dosya}: no field ${s.alan} in "${s.baslik}"`);
    assert.deepEqual(JSON.parse(JSON.stringify(window.KV.maskele(s.metin).spans)), [], s.metin);
    assert.doesNotMatch(s.metin, /\d/, s.metin);
  }

  const eksik = [];
  for (const t of sablonlar) {
    for (const a of t.alanlar) {
      if (KISILER.has(a.k)) continue;
      for (const ay of AYLAR) {
        const donem = AYLAR.indexOf(ay) < 4 || ay === 'Ocak' ? '1. Dönem' : '2. Dönem';
        const var_ = satirlar.some(s => s.baslik === t.baslik && (s.alan === a.k || s.alan === a.l) &&
          (s.donem === null || s.donem === donem) && (s.ay === null || s.ay === ay));
        if (!var_) eksik.push(`${t.baslik} / ${a.k} / ${ay}`);
      }
    }
  }
  assert.deepEqual(eksik, []);
});
