// The plan tools' school calendar and outcome routines in Node, under two time zones: the file runs
// under Europe/Istanbul and runs itself again under America/New_York, whose summer time ends and
// begins inside the school year, so that a date computed through UTC or by adding 24 hours shows.
'use strict';
const ZONE = process.env.KFN_PLAN_TZ || 'Europe/Istanbul';
process.env.TZ = ZONE;
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { spawnSync } = require('child_process');
const esbuild = require('esbuild');

const WWW = path.join(__dirname, '..', '..', 'www');
function yukle(dosya) {
  const kod = esbuild.buildSync({ entryPoints: [path.join(WWW, dosya)], bundle: true, write: false, format: 'cjs', platform: 'node', logLevel: 'silent' }).outputFiles[0].text;
  const m = { exports: {} };
  new Function('module', 'exports', 'window', kod)(m, m.exports, {});
  return m.exports;
}
const T = yukle('js/plan/takvim-hesap.js');
const K = yukle('js/plan/kazanim.js');
const gun = (g, saat, baslangic = '', bitis = '') => ({ gun: g, saat, baslangic, bitis });
const tarihler = l => l.map(s => s.tarih);

test(`the process runs under ${ZONE}`, () => {
  assert.equal(Intl.DateTimeFormat().resolvedOptions().timeZone, ZONE);
});

test('valid dates, ranges across summer-time changes, Turkish dates and weekday names', () => {
  for (const [s, ok] of [['2026-11-10', true], ['2027-02-29', false], ['2028-02-29', true], ['2026-13-01', false], ['2026-1-01', false], ['', false], [null, false]]) {
    assert.equal(T.validIso(s), ok, String(s));
  }
  for (const [a, b, n] of [['2026-10-30', '2026-11-02', 4], ['2027-03-13', '2027-03-15', 3], ['2026-11-02', '2026-10-30', 0], ['2027-02-29', '2027-03-02', 0], ['2026-12-31', '2027-01-01', 2]]) {
    const r = T.range(a, b);
    assert.equal(r.length, n, `${a}..${b}`);
    if (n) assert.deepEqual([r[0], r[n - 1]], [a, b]);
  }
  assert.deepEqual(T.range('2026-10-31', '2026-11-02'), ['2026-10-31', '2026-11-01', '2026-11-02']);
  assert.equal(T.addDays('2027-03-13', 2), '2027-03-15');
  assert.equal(T.trDate('2026-11-10'), '10.11.2026');
  assert.equal(T.trDate('2026-02-30'), '…/…/20…');
  assert.deepEqual(['2026-11-08', '2026-11-09', '2026-11-10', '2026-11-14'].map(T.gunAd), ['Pazar', 'Pazartesi', 'Salı', 'Cumartesi']);
});

test('breaks close their adjacent weekends; eves stay half days unless closed', () => {
  const set = id => T.TATIL.setler.find(s => s.id === id).gunler;
  const ek = id => T.haftaSonuEkle(set(id)).filter(g => !set(id).includes(g));
  assert.deepEqual(ek('ara1'), ['2026-11-14', '2026-11-15', '2026-11-21', '2026-11-22']);
  assert.deepEqual(ek('yariyil'), ['2027-01-23', '2027-01-24', '2027-02-06', '2027-02-07']);
  assert.deepEqual(ek('ara2'), ['2027-03-06', '2027-03-07', '2027-03-13', '2027-03-14']);
  const durum = (sec, g) => { const d = T.tatilDurum(sec); return d.kapali[g] ? 'kapalı' : d.yarim[g] ? 'yarım' : 'açık'; };
  for (const [sec, g, beklenen] of [
    [{}, '2027-03-08', 'kapalı'], [{ ara2: false }, '2027-03-08', 'yarım'], [{ ara2: false, arefe: false }, '2027-03-08', 'açık'],
    [{ ara2: false }, '2027-03-09', 'kapalı'], [{ ara2: false, resmi: false }, '2027-03-09', 'açık'],
    [{}, '2026-10-28', 'yarım'], [{ arefe: false }, '2026-10-28', 'açık'], [{}, '2026-10-29', 'kapalı'],
    [{ ara1: false }, '2026-11-14', 'açık'], [{ ara1: 0 }, '2026-11-14', 'kapalı'],
  ]) assert.equal(durum(sec, g), beklenen, `${JSON.stringify(sec)} ${g}`);
});

test('end times, default times and the time column', () => {
  for (const [bas, saat, bitis] of [['15:00', 2, '16:20'], ['10:00', 3, '12:00'], ['', 1, '15:40'], ['1500', 1, '15:40'], ['23:30', 2, '00:50'], ['00:10', -1, '00:00'], ['09:05', 1.5, '10:05']]) {
    assert.equal(T.bitisHesap(bas, saat), bitis, `${bas} + ${saat}`);
  }
  assert.deepEqual(T.varsayilanAralik('Cumartesi', 3), { baslangic: '10:00', bitis: '12:00' });
  assert.deepEqual(T.varsayilanAralik('Pazartesi', 3), { baslangic: '15:00', bitis: '17:00' });
  assert.deepEqual(T.varsayilanAralik(0, 1), { baslangic: '10:00', bitis: '10:40' });
  for (const [s, x] of [[{ baslangic: '15:00', bitis: '16:20' }, '15:00–16:20'], [{ baslangic: '15:00' }, '15:00'], [{ bitis: '16:20', yarim: true }, '16:20 · yarım gün'], [{ yarim: true }, 'yarım gün'], [{}, '']]) {
    assert.equal(T.saatYazi(s), x);
  }
  assert.equal(T.saatEksik([gun('Salı', 2, '15:00', '')]), true);
  assert.equal(T.saatEksik([gun('Salı', 0), gun('Cuma', 1, '15:00', '15:40')]), false);
});

test('course days of the calendar cases', () => {
  const sali = T.seanslar('2026-11-10', '2026-11-24', [gun('Salı', 2, '15:00', '16:20')], {});
  assert.deepEqual(tarihler(sali), ['2026-11-10', '2026-11-24']);
  assert.equal(T.toplamSaat(sali), 4);
  assert.deepEqual(sali.map(s => s.saat), ['15:00–16:20', '15:00–16:20']);
  const cts = T.seanslar('2026-11-07', '2026-11-29', [gun('Cumartesi', 2, '10:00', '11:20'), gun('Pazar', 2, '10:00', '11:20')], {});
  assert.deepEqual(tarihler(cts), ['2026-11-07', '2026-11-08', '2026-11-28', '2026-11-29']);
  const car = T.seanslar('2026-10-28', '2026-10-28', [gun('Çarşamba', 3, '15:00', '17:00')], {});
  assert.deepEqual([car[0].saat, car[0].sure, car[0].yarim], ['15:00–17:00 · yarım gün', 3, true]);
  assert.equal(T.seanslar('2026-10-28', '2026-10-28', [gun('Çarşamba', 3, '15:00', '17:00')], { arefe: false })[0].saat, '15:00–17:00');
  const pzt = [gun('Pazartesi', 1, '15:00', '15:40')];
  assert.deepEqual(tarihler(T.seanslar('2027-03-01', '2027-03-15', pzt, {})), ['2027-03-01', '2027-03-15']);
  const arasiz = T.seanslar('2027-03-01', '2027-03-15', pzt, { ara2: false });
  assert.deepEqual(arasiz.map(s => [s.tarih, s.yarim]), [['2027-03-01', false], ['2027-03-08', true], ['2027-03-15', false]]);
  assert.deepEqual(tarihler(T.seanslar('2027-03-01', '2027-03-16', [gun(2, 1, '15:00', '15:40')], { ara2: false })), ['2027-03-02', '2027-03-16']);
  // A later entry for the same weekday wins; a day without hours gives nothing.
  assert.deepEqual(T.seanslar('2026-11-10', '2026-11-10', [gun('Salı', 1, '15:00', '15:40'), gun('Salı', 2, '09:00', '10:20')], {}).map(s => s.saat), ['09:00–10:20']);
  assert.deepEqual(T.seanslar('2026-11-10', '2026-11-10', [gun('Salı', 0)], {}), []);
  assert.deepEqual(T.seanslar('2026-11-24', '2026-11-10', [gun('Salı', 2)], {}), []);
});

test('a whole school year counts the same days as an independent count in UTC', () => {
  const hafta = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe'].map(g => gun(g, 2, '15:00', '16:20'));
  const s = T.seanslar('2026-10-05', '2027-05-31', hafta, {});
  const kapali = new Set(Object.keys(T.tatilDurum({}).kapali));
  const beklenen = [];
  for (let t = Date.UTC(2026, 9, 5); t <= Date.UTC(2027, 4, 31); t += 86400000) {
    const d = new Date(t), iso = d.toISOString().slice(0, 10);
    if (d.getUTCDay() >= 1 && d.getUTCDay() <= 4 && !kapali.has(iso)) beklenen.push(iso);
  }
  assert.deepEqual(tarihler(s), beklenen);
  assert.ok(s.length > 100 && s.length < 130, `${s.length} course days`);
  assert.equal(T.haftalikSaat(hafta), 8);
});

test('a record of the older form, or hours out of range, is no weekly programme and no typed topics', () => {
  for (const hafta of ['8', [gun('Salı', 11, '15:00', '22:20')], [gun('Salı', -1)], [gun('Salı', 1.5)], [null], [gun('Bayram', 2)], { 0: gun('Salı', 2) }]) {
    assert.deepEqual(T.seanslar('2026-11-10', '2026-11-24', hafta, {}), [], JSON.stringify(hafta));
    assert.equal(T.haftalikSaat(hafta), 0);
    assert.equal(T.saatEksik(hafta), false);
  }
  const gunler = T.seanslar('2026-11-10', '2026-11-24', [gun('Salı', 2, '15:00', '16:20')], {});
  assert.deepEqual(T.konuDoldur(gunler, 'Kesirler\nOndalık', ['A', 'B']).map(s => s.konu), ['A', 'B']);
  assert.deepEqual(T.konuDoldur(gunler, { '2026-11-24': '  Oyun  ', '2026-11-10': '   ' }, ['A', 'B', 'C']).map(s => s.konu), ['A', 'Oyun']);
});

test('student lines split at a bar, a semicolon or a comma', () => {
  assert.deepEqual(T.ogrenciSatirlari('Ali Veli | 6-A | 123\n\n  Ayşe Demir;6-B;45 \nCan Er , , 7\nZeynep'), [
    { ad: 'Ali Veli', sinif: '6-A', no: '123' }, { ad: 'Ayşe Demir', sinif: '6-B', no: '45' },
    { ad: 'Can Er', sinif: '', no: '7' }, { ad: 'Zeynep', sinif: '', no: '' }]);
});

// A small table that honours the anchors of the real one.
const kaz = (kisa, n, u = 1) => Array.from({ length: n }, (_, i) => [`${kisa}.${u}.${i + 1}.`, `Kazanım ${i + 1}`]);
const TABLO = [
  { d: 'Beden Eğitimi ve Spor Dersi', s: '6', un: [] },
  { d: 'Fen Bilimleri Dersi', s: '6', un: [{ a: 'Güneş Sistemi', o: kaz('FB.6', 3), h: 10 }] },
  { d: 'Ortaokul Matematik Dersi', s: '6', un: [{ a: 'Sayılar', o: kaz('M.6', 12), h: 30 }, { a: 'Geometri', o: kaz('M.6', 12, 2), h: 30 }] },
  { d: 'Türkçe Dersi', s: '3', un: [{ a: 'Okuma', o: kaz('T.3', 5), h: 20 }] },
  { d: 'İlkokullarda Yetiştirme Programı (İYEP)', s: '2', un: [{ a: 'Türkçe', o: kaz('İYEP.2', 8), h: 40 }] },
  { d: 'İlkokullarda Yetiştirme Programı (İYEP)', s: '3', un: [1, 2, 3, 4, 5].map(u => ({ a: `Ünite ${u}`, o: kaz('İYEP.3', u === 5 ? 4 : 5, u), h: 20 })) },
  { d: 'Sosyal Bilgiler Dersi', s: '7', un: [{ a: 'Birey ve Toplum', o: [], h: 10 }] },
];

test('the outcomes of a course and grade', () => {
  for (const [ders, sinif, d, n] of [
    ['Matematik', '6', 'Ortaokul Matematik Dersi', 24], ['matematik dersi', '6-A', 'Ortaokul Matematik Dersi', 24],
    ['İYEP', '3', 'İlkokullarda Yetiştirme Programı (İYEP)', 24], ['Türkçe Okuma Yazma', '2', 'İlkokullarda Yetiştirme Programı (İYEP)', 8],
    ['Fen Bilimleri Dersi 6. sınıf', '6', 'Fen Bilimleri Dersi', 3], ['FEN', '6', 'Fen Bilimleri Dersi', 3],
  ]) {
    const r = K.programCiktilar(ders, sinif, TABLO);
    assert.deepEqual([r.bulundu, r.d, r.kazanimlar.length], [true, d, n], `${ders} / ${sinif}`);
  }
  const m = K.programCiktilar('Matematik', '6', TABLO).kazanimlar;
  assert.deepEqual([m[0], m[12].unite], [{ kod: 'M.6.1.1.', metin: 'Kazanım 1', unite: 'Sayılar' }, 'Geometri']);
  // The first course of the grade, found, has no outcomes: not a find. So are other grades and a grade
  // without digits, and an entry whose units hold no outcomes.
  for (const [ders, sinif] of [['', '6'], ['Matematik', 'Hazırlık'], ['Matematik', '9'], ['Sosyal Bilgiler', '7'], ['Matematik', '']]) {
    const r = K.programCiktilar(ders, sinif, TABLO);
    assert.deepEqual([r.bulundu, r.kazanimlar], [false, []], `${ders} / ${sinif}`);
  }
  assert.equal(K.programCiktilar('', '6', TABLO).d, 'Beden Eğitimi ve Spor Dersi');
});

test('outcomes placed on course days', () => {
  const gunler = n => Array.from({ length: n }, (_, i) => ({ tarih: `2026-11-${String(i + 1).padStart(2, '0')}`, konu: '' }));
  const k = n => Array.from({ length: n }, (_, i) => ({ kod: `K${i + 1}`, metin: `metin ${i + 1}`, unite: `U${Math.floor(i / 5) + 1}` }));
  const on4 = K.yerlestir(k(10), gunler(4));
  assert.deepEqual(on4.map(s => s.konu.split(' / ').length), [3, 3, 3, 1]);
  assert.deepEqual([on4[0].konu, on4[0].kod, on4[3].unite], ['K1 metin 1 / K2 metin 2 / K3 metin 3', 'K1, K2, K3', 'U2']);
  const on6 = K.yerlestir(k(10), gunler(6));
  assert.deepEqual(on6.map(s => s.kod), ['K1, K2', 'K3, K4', 'K5, K6', 'K7, K8', 'K9, K10', 'K10']);
  const uc7 = K.yerlestir(k(3), gunler(7));
  assert.deepEqual(uc7.map(s => s.konu), ['K1 metin 1', 'Pekiştirme: K1 metin 1', 'Pekiştirme: K1 metin 1', 'K2 metin 2', 'Pekiştirme: K2 metin 2', 'K3 metin 3', 'Pekiştirme: K3 metin 3']);
  assert.deepEqual(K.yerlestir([{ kod: '', metin: 'Kodsuz', unite: '' }], gunler(1))[0].konu, 'Kodsuz');
  assert.deepEqual(K.yerlestir([], [{ konu: 'Yazılan' }, { konu: '' }]).map(s => s.konu), ['Yazılan', 'Kazanım girilmedi']);
  assert.deepEqual(K.yerlestir(k(3), []), []);
});

test('the shipped outcome table: courses by grade, the anchors present, no outcome unstated', () => {
  const { TYMMK } = yukle('js/kabuk/tymmk.js');
  const l = TYMMK.liste;
  assert.ok(l.length > 100, `${l.length} entries`);
  assert.equal(l.find(r => r.s === '6').d, 'Beden Eğitimi ve Spor Dersi');
  assert.ok(l.some(r => r.s === '6' && r.d === 'Ortaokul Matematik Dersi'));
  assert.deepEqual(l.filter(r => /İYEP/.test(r.d)).map(r => r.s), ['2', '3']);
  for (const r of l) {
    assert.ok(r.d && /^(\d{1,2}|Hazırlık|Lise seçmeli|Ortaokul seçmeli)$/.test(r.s) && Array.isArray(r.un), JSON.stringify(r));
    for (const u of r.un) for (const o of u.o) assert.match(o[0], /^[A-ZÇĞİÖŞÜ]+\.\d+\.\d+\.\d+\.$/);
  }
  assert.equal(new Set(l.map(r => r.d + '|' + r.s)).size, l.length, 'each course and grade once');
});

if (!process.env.KFN_PLAN_TZ) {
  test('the same tables under America/New_York', () => {
    const env = { ...process.env, KFN_PLAN_TZ: 'America/New_York' };
    delete env.NODE_TEST_CONTEXT;
    const r = spawnSync(process.execPath, ['--test', '--test-reporter=tap', __filename], { env, encoding: 'utf8' });
    assert.equal(r.status, 0, r.stdout + r.stderr);
    assert.match(r.stdout, /# fail 0/);
    assert.match(r.stdout, /ok \d+ - the process runs under America\/New_York/);
  });
}
