// Templates described by data: registration into the catalogue, field rows and their defaults with
// the remembered lesson and class, the generic builder's rows, value and fill rules, date line and
// signers, and the shipped records, legislation notes and school-year events.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadMotor, plain } = require('../support/motor.js');

const ELL = n => '…'.repeat(n);
const SEVEN = ['ev_rehber_yilsonu', 'ev_bep', 'ev_kaynastirma', 'ev_dyk', 'ev_egzersiz', 'ev_odul', 'ev_olay'];

// The engine without the data-driven templates, `records` added to the bundle, then EV.init as the
// main screen calls it.
function withRecords(records, { profile = {}, stored = {}, now, before } = {}) {
  const w = loadMotor({ ev: false, stored, now });
  if (before) before(w);
  w.__ek = records;
  w.__profil = profile;
  w.eval('EVP.sablonlar = EVP.sablonlar.concat(window.__ek);' +
    'EV.init({ app: "zv", ZV: ZV, P: function () { return window.__profil; }, list: function () { return ZV.T; },' +
    ' open: function () {}, go: function () {}, msg: function () {} });');
  return w;
}

// As the main screen does: the template's defaults with the given values laid over them.
function doc(w, id, values = {}, profile = w.__profil) {
  const t = w.ZV.get(id);
  return plain(t.build(profile, Object.assign(w.ZV.defaults(t), values)));
}

// The block that follows the h2 with the given text.
function under(blocks, heading) {
  const i = blocks.findIndex(b => b.t === 'h2' && b.x === heading);
  assert.ok(i >= 0, `no heading ${heading}`);
  return blocks[i + 1];
}

test('records of this program enter the catalogue after the engine templates, in bundle order, once', () => {
  const other = id => ({ app: 'yz', id, kat: 'Yönetim', baslik: 'Başka program', alan: [], y: [], imza: [] });
  let engineIds;
  const w = withRecords([{ app: 'zv', id: 'ev_deneme', kat: 'Deneme', baslik: 'Deneme', y: [], imza: [] }], {
    before: w => {
      engineIds = w.ZV.T.map(t => t.id);
      w.EVP.sablonlar.splice(0, 0, other('yz_bir'));
      w.EVP.sablonlar.splice(3, 0, other('yz_iki'));
    },
  });
  const ids = w.ZV.T.map(t => t.id);
  assert.deepEqual(ids, engineIds.concat(SEVEN, ['ev_deneme']));
  assert.ok(!ids.includes('yz_bir') && !ids.includes('yz_iki'), 'records of another program stay out');

  // A second start does not register the records twice.
  w.eval('EV.init({ app: "zv", ZV: ZV, P: function () { return {}; } })');
  assert.deepEqual(w.ZV.T.map(t => t.id), ids);

  const catalogue = [
    ['ev_rehber_yilsonu', 'Rehberlik', 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu', [6, 1]],
    ['ev_bep', 'BEP', 'Bireyselleştirilmiş Eğitim Programı (BEP) Formu', [10, 2]],
    ['ev_kaynastirma', 'BEP', 'Kaynaştırma Öğrencisi Dönem Değerlendirme Formu', [1, 6]],
    ['ev_dyk', 'Kurs ve Egzersiz', 'DYK Kurs Planı ve Yoklama Çizelgesi', [10, 2]],
    ['ev_egzersiz', 'Kurs ve Egzersiz', 'Egzersiz (Ders Dışı Eğitim) Çalışma Planı', [9, 10]],
    ['ev_odul', 'Öğrenci', 'Öğrenci Ödül Önerisi Formu', [1, 5, 6]],
    ['ev_olay', 'Öğrenci', 'Disiplin Kuruluna Sevk Önerisi / Olay Bildirimi', []],
  ];
  assert.deepEqual(SEVEN.map(id => w.ZV.get(id)).map(t => [t.id, t.kat, t.baslik, plain(t.ev.ay)]), catalogue);
});

test('field rows become form fields; their defaults fill only what is missing or empty', () => {
  const w = withRecords([{
    app: 'zv', id: 'ev_alanlar', kat: 'Deneme', baslik: 'Alan denemesi',
    alan: [
      ['a', 'Düz'],
      ['b', 'Yer tutuculu', '', 'Cumartesi 09.00'],
      ['c', 'Liste', 'list', ['bir', 'iki']],
      ['d', 'Uzun metin', 'area', 'ilk satır'],
      ['e', 'Gün', 'date', '2027-01-15'],
      ['s', 'Seçim', 'select', ['Birinci', 'İkinci']],
      ['k', 'Sınıf', '{sinif}'],
      ['t', 'Notlar (her satıra bir)', 'textarea'],
    ],
    y: [], imza: [],
  }], { profile: { sinif: '9-C' } });
  const t = w.ZV.get('ev_alanlar');
  assert.deepEqual(plain(t.alan), [
    { k: 'a', l: 'Düz' },
    { k: 'b', l: 'Yer tutuculu', ph: 'Cumartesi 09.00' },
    { k: 'c', l: 'Liste', type: 'list' },
    { k: 'd', l: 'Uzun metin', type: 'area' },
    { k: 'e', l: 'Gün', type: 'date' },
    { k: 's', l: 'Seçim', type: 'select', opts: ['Birinci', 'İkinci'] },
    { k: 'k', l: 'Sınıf' },
    { k: 't', l: 'Notlar (her satıra bir)', type: 'area' },
  ]);
  const f = plain(w.ZV.defaults(t));
  assert.match(f.tarih, /^\d{4}-\d{2}-\d{2}$/);
  assert.match(f.egitim_yili, /^\d{4}-\d{4}$/);
  delete f.tarih;
  delete f.egitim_yili;
  assert.deepEqual(f, { s: 'Birinci', b: 'Cumartesi 09.00', c: 'bir\niki', d: 'ilk satır', e: '2027-01-15', k: '9-C' });

  assert.deepEqual(plain(w.EV.defs(t, { b: 'Pazar', c: '', d: '  ', k: '10-A' })),
    { b: 'Pazar', c: 'bir\niki', d: 'ilk satır', e: '2027-01-15', k: '10-A' });

  const dyk = plain(w.ZV.defaults(w.ZV.get('ev_dyk')));
  assert.equal(dyk.gunsaat, 'Cumartesi 09.00-11.30');
  assert.equal(dyk.hafta, '8');
});

// The class falls back to the profile's; the lesson never to the teacher's branch ("Rehber
// Öğretmen" is no lesson).
test('"{sinif}" and "{ders}": the remembered value, else the profile\'s class, else empty', () => {
  const profile = { sinif: '8-B', brans: 'Matematik' };
  const cases = [
    ['nothing anywhere', undefined, {}, '', ''],
    ['profile only', undefined, profile, '8-B', ''],
    ['remembered over profile', { sinif: '7-A', ders: 'Türkçe' }, profile, '7-A', 'Türkçe'],
    ['remembered lesson only', { ders: 'Fen Bilimleri' }, profile, '8-B', 'Fen Bilimleri'],
    ['remembered values empty', { sinif: '', ders: '  ' }, profile, '8-B', ''],
    ['remembered without profile', { sinif: '6-D', ders: 'Müzik' }, {}, '6-D', 'Müzik'],
    ['unreadable stored value', '{bozuk', profile, '8-B', ''],
    ['stored value of another shape', '["7-A"]', profile, '8-B', ''],
    ['remembered values that are no texts', { sinif: { a: 1 }, ders: ['x'] }, profile, '8-B', ''],
    ['no profile at all', { ders: 'Görsel Sanatlar' }, null, '', 'Görsel Sanatlar'],
  ];
  for (const [name, last, p, sinif, ders] of cases) {
    const stored = last === undefined ? {} : { ev_last: last };
    const w = loadMotor({ stored, profile: p });
    const f = w.ZV.defaults(w.ZV.get('ev_bep'));
    assert.deepEqual([f.sinif, f.ders], [sinif, ders], name);
    const kv = plain(w.ZV.build('ev_bep', {})).find(b => b.t === 'kv');
    assert.deepEqual(kv.rows.slice(1), [['Sınıf', sinif || ELL(2)], ['Ders', ders || ELL(2)]], name);
  }
});

test('ev_odul defaults to the profile class 8-B, then to 7-A once a form held 7-A, also after a reload', () => {
  const profile = { ad: 'Ayşe Kaya', sinif: '8-B' };
  const w = loadMotor({ profile });
  const odul = w.ZV.get('ev_odul');
  assert.equal(w.ZV.defaults(odul).sinif, '8-B');

  const olay = w.ZV.get('ev_olay');
  const f = w.ZV.defaults(olay);
  f.sinif = ' 7-A ';
  assert.equal(w.EV.ipucu(olay, f, () => {}).id, 'evMz');
  assert.deepEqual(JSON.parse(w.localStorage.getItem('ev_last')), { sinif: '7-A' });
  assert.equal(w.ZV.defaults(odul).sinif, '7-A');

  // The lesson is merged into what is stored; empty values never overwrite it.
  w.EV.ipucu(w.ZV.get('ev_bep'), { ders: 'Türkçe', sinif: '' }, () => {});
  assert.deepEqual(JSON.parse(w.localStorage.getItem('ev_last')), { sinif: '7-A', ders: 'Türkçe' });

  const again = loadMotor({ profile, stored: { ev_last: w.localStorage.getItem('ev_last') } });
  assert.equal(again.ZV.defaults(again.ZV.get('ev_odul')).sinif, '7-A');
  const kv = doc(again, 'ev_odul').find(b => b.t === 'kv');
  assert.deepEqual(kv.rows, [['Öğrenci', ELL(2)], ['Sınıf/Şube', '7-A'], ['Önerilen ödül', 'Teşekkür belgesi']]);
});

test('ev_olay: empty text prints 20 ellipses under "OLAY", empty lists two rows of 14; text keeps its lines', () => {
  const w = loadMotor();
  for (const olay of [undefined, '', '  \n ']) {
    const blocks = doc(w, 'ev_olay', olay === undefined ? {} : { olay });
    assert.deepEqual(under(blocks, 'OLAY'), { t: 'p', x: ELL(20) });
    assert.deepEqual(under(blocks, 'TANIKLAR'), { t: 'ul', items: [ELL(14), ELL(14)] });
  }
  const blocks = doc(w, 'ev_olay', { olay: 'Teneffüste kavga çıktı.\nİki öğrenci yaralandı.', tanik: ' Ali \n\n Veli ',
    otarih: '2026-12-01', ogr: 'Can Er', sinif: '9-B' });
  assert.deepEqual(under(blocks, 'OLAY'), { t: 'p', x: 'Teneffüste kavga çıktı.\nİki öğrenci yaralandı.' });
  assert.deepEqual(under(blocks, 'TANIKLAR'), { t: 'ul', items: ['Ali', 'Veli'] });
  assert.deepEqual(blocks.find(b => b.t === 'kv').rows,
    [['Öğrenci', 'Can Er'], ['Sınıf/Şube', '9-B'], ['Olay tarihi', '01.12.2026'], ['Yer', ELL(2)]]);
  const closing = blocks[blocks.findIndex(b => b.t === 'p' && b.x.startsWith('Tarih: ')) - 1];
  assert.equal(closing.t, 'p');
  assert.match(closing.x, /^9-B sınıfı öğrencisi Can Er ile ilgili .* arz ederim\.$/);
});

test('tablo rows: split at ";", trimmed, padded and cut to the head, at least three rows', () => {
  const w = loadMotor();
  const head = ['Ay', 'Çalışma konusu', 'Süre'];
  const empty = ['', '', ''];
  const cases = [
    ['Ali;12', [['Ali', '12', ''], empty, empty]],
    ['a;b;c;d', [['a', 'b', 'c'], empty, empty]],
    [' Ekim ; Açılış ; 2 saat \n\n Kasım;Turnuva', [['Ekim', 'Açılış', '2 saat'], ['Kasım', 'Turnuva', ''], empty]],
    ['', [empty, empty, empty]],
    ['1\n2\n3\n4', [['1', '', ''], ['2', '', ''], ['3', '', ''], ['4', '', '']]],
  ];
  for (const [aylik, rows] of cases) {
    assert.deepEqual(under(doc(w, 'ev_egzersiz', { aylik }), 'AYLIK ÇALIŞMA PLANI'), { t: 'table', head, rows }, aylik);
  }
});

test('participant rows and attendance weeks: defaults for what is not a positive number, capped', () => {
  const w = loadMotor();
  const rows = [['', 20], ['abc', 20], ['12 kişi', 20], ['0', 20], ['-3', 20], ['5', 5], [' 7 ', 7], ['60', 60],
    ['61', 60], ['500', 60]];
  for (const [katilim, n] of rows) {
    const t = under(doc(w, 'ev_egzersiz', { katilim }), 'KATILIMCI LİSTESİ');
    assert.deepEqual(t.head, ['No', 'Öğrencinin Adı Soyadı', 'Sınıfı', 'İmza']);
    assert.equal(t.rows.length, n, katilim);
    assert.ok(t.rows.every(r => r.length === 4 && r.every(c => c === '')), katilim);
  }
  const weeks = [['', 8], ['sekiz', 8], ['0', 8], ['-2', 8], ['3', 3], ['16', 16], ['17', 16], ['99', 16]];
  for (const [hafta, n] of weeks) {
    const t = under(doc(w, 'ev_dyk', { hafta }), 'YOKLAMA ÇİZELGESİ');
    assert.deepEqual(t.head, ['No', 'Öğrenci'].concat(Array.from({ length: n }, (_, i) => `${i + 1}. hf`)), hafta);
    assert.deepEqual(t.rows.map(r => r[0]), Array.from({ length: 20 }, (_, i) => String(i + 1)));
    assert.ok(t.rows.every(r => r.length === n + 2 && r.slice(1).every(c => c === '')), hafta);
  }
});

test('date line: the document date, else the next work day; signers and the head teacher\'s approval', () => {
  const record = { app: 'zv', id: 'ev_imza', kat: 'Deneme', baslik: 'İmza denemesi', y: [],
    imza: ['ogretmen', 'mudur', 'mudur_yrd', 'Rehberlik servisi'], olur: true };
  const bare = { app: 'zv', id: 'ev_imzasiz', kat: 'Deneme', baslik: 'İmzasız', y: [], imza: [] };
  // 29 October 2026 is a public holiday, so the first work day is the 30th.
  const w = withRecords([record, bare], { now: '2026-10-29T10:00:00' });
  const tail = (p, f) => {
    const blocks = plain(w.ZV.get('ev_imza').build(p, f));
    return blocks.slice(blocks.findIndex(b => b.t === 'p' && b.x.startsWith('Tarih: ')));
  };
  const cases = [
    // Name and title on two lines, the title by the one rule, the head teacher as in the approval.
    [{ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', mudur: 'Ali Veli' }, '2027-01-15',
      ['Ayşe Kaya\nRehber Öğretmen', 'Ali VELİ\nOkul Müdürü', 'Ayşe Kaya\nMüdür Yardımcısı'], 'Ali Veli', '15.01.2027'],
    [{ ad: 'Ayşe Kaya', brans: 'REHBER ÖĞRETMENİ' }, '',
      ['Ayşe Kaya\nREHBER ÖĞRETMENİ', `${ELL(8)}\nOkul Müdürü`, 'Ayşe Kaya\nMüdür Yardımcısı'], ELL(2), '30.10.2026'],
    [{ ad: 'Ayşe Kaya', brans: 'Türkçe', mudur: '  ' }, undefined,
      ['Ayşe Kaya\nTürkçe Öğretmeni', `${ELL(8)}\nOkul Müdürü`, 'Ayşe Kaya\nMüdür Yardımcısı'], ELL(2), '30.10.2026'],
    [{}, undefined, [`${ELL(5)}\nÖğretmen`, `${ELL(8)}\nOkul Müdürü`, `${ELL(5)}\nMüdür Yardımcısı`], ELL(2), '30.10.2026'],
    [{ my: 'Can Er', brans: 'Psikolojik Danışman' }, '2027-03-01',
      ['Can Er\nPsikolojik Danışman', `${ELL(8)}\nOkul Müdürü`, 'Can Er\nMüdür Yardımcısı'], ELL(2), '01.03.2027'],
  ];
  for (const [p, tarih, names, mudur, gun] of cases) {
    assert.deepEqual(tail(p, tarih === undefined ? {} : { tarih }), [
      { t: 'p', x: `Tarih: ${gun}` },
      { t: 'sign', names: names.concat('Rehberlik servisi') },
      { t: 'onay', x: 'OLUR', tarih: gun, ad: mudur, unvan: 'Okul Müdürü' },
    ], JSON.stringify(p));
  }
  // Without approval or signers the document ends with its date.
  const last = plain(w.ZV.get('ev_imzasiz').build({}, {})).slice(-1);
  assert.deepEqual(last, [{ t: 'p', x: 'Tarih: 30.10.2026' }]);
});

test('value and fill rules in label rows, sentences and addressee lines; a petition has no heading', () => {
  const record = {
    app: 'zv', id: 'ev_dilekce', kat: 'Dilekçeler', baslik: 'Dilekçe',
    y: [
      ['kv', [['Öğretmen', 'ogretmen'], ['Branş', 'brans'], ['Dönem', 'donem'], ['Gün', 'gun'], ['Boş', 'bos'], ['Metin', 'm']]],
      ['muhatap', '{OKUL} MÜDÜRLÜĞÜNE'],
      ['txt', '{yil} yılı, {gun} günü: {m} / {bos}.'],
      ['checklist', 'isler'],
    ],
    imza: [],
  };
  const cases = [
    ['filled', '2027-03-10T10:00:00', { ad: 'Ayşe Kaya', brans: 'Türkçe', okul: 'istiklal ortaokulu' },
      { gun: '2026-12-01', m: 'Metin', donem: '1. Dönem', egitim_yili: '2027-2028', isler: 'Dilekçe\n\n Ek belge ' },
      ['Ayşe Kaya', 'Türkçe', '1. Dönem', '01.12.2026', ELL(2), 'Metin'],
      'İSTİKLAL ORTAOKULU MÜDÜRLÜĞÜNE', '2027-2028 yılı, 01.12.2026 günü: Metin / …….',
      [['Dilekçe', '☐', ''], ['Ek belge', '☐', ''], ['', '☐', '']]],
    ['empty in spring', '2027-03-10T10:00:00', {}, {},
      [ELL(2), ELL(2), '2. Dönem', ELL(2), ELL(2), ELL(2)],
      `${ELL(5)} MÜDÜRLÜĞÜNE`, '2026-2027 yılı, …… günü: …… / …….',
      [['', '☐', ''], ['', '☐', ''], ['', '☐', '']]],
    ['deputy head\'s name in autumn', '2026-10-05T10:00:00', { my: 'Can Er' }, {},
      ['Can Er', ELL(2), '1. Dönem', ELL(2), ELL(2), ELL(2)],
      `${ELL(5)} MÜDÜRLÜĞÜNE`, '2026-2027 yılı, …… günü: …… / …….',
      [['', '☐', ''], ['', '☐', ''], ['', '☐', '']]],
  ];
  for (const [name, now, p, f, values, center, sentence, checks] of cases) {
    const w = withRecords([record], { now });
    const blocks = plain(w.ZV.get('ev_dilekce').build(p, f));
    assert.deepEqual(blocks.slice(0, 4), [
      { t: 'kv', rows: record.y[0][1].map((r, i) => [r[0], values[i]]) },
      { t: 'center', x: center },
      { t: 'p', x: sentence },
      { t: 'table', head: ['Evrak / iş', 'Durum', 'Not'], rows: checks },
    ], name);
  }
});

test('the heading: official heading and the school year with the title in Turkish capitals', () => {
  const w = withRecords([{ app: 'zv', id: 'ev_kulup', kat: 'Deneme', baslik: 'Bilişim kulübü işleri', y: [], imza: [] }]);
  const p = { okul: 'Atatürk Ortaokulu', il: 'İzmir', ilce: 'Bornova' };
  const head = f => plain(w.ZV.get('ev_rehber_yilsonu').build(p, f)).slice(0, 4);
  assert.deepEqual(head({ egitim_yili: '2027-2028' }), [
    { t: 'center', x: 'T.C.' }, { t: 'center', x: 'BORNOVA KAYMAKAMLIĞI' }, { t: 'center', x: 'Atatürk Ortaokulu Müdürlüğü' },
    { t: 'h1', x: '2027-2028 EĞİTİM-ÖĞRETİM YILI SINIF REHBER ÖĞRETMENİ YIL SONU RAPORU' },
  ]);
  assert.deepEqual(head({})[3], { t: 'h1', x: `${w.EVP.yil} EĞİTİM-ÖĞRETİM YILI SINIF REHBER ÖĞRETMENİ YIL SONU RAPORU` });
  assert.equal(plain(w.ZV.get('ev_kulup').build({}, {}))[3].x, '2026-2027 EĞİTİM-ÖĞRETİM YILI BİLİŞİM KULÜBÜ İŞLERİ');
});

test('the basis line names the regulation of the record\'s note, and only a note that exists', () => {
  const w = withRecords([
    { app: 'zv', id: 'ev_notsuz', kat: 'Deneme', baslik: 'Notu yok', mz: 'olmayan_not', y: [], imza: [] },
    { app: 'zv', id: 'ev_dayanaksiz', kat: 'Deneme', baslik: 'Dayanağı yok', y: [], imza: [] },
  ]);
  const notes = plain(w.EVP.mevzuat);
  assert.deepEqual(notes.map(n => n.id), ['sinav', 'kurul', 'zumre', 'sok', 'disiplin', 'nobet', 'veli', 'ekders',
    'izin', 'gezi', 'bep', 'dyk', 'rehberlik', 'isg', 'tasinir', 'yazi']);
  for (const n of notes) {
    assert.deepEqual(Object.keys(n).sort(), ['a', 'd', 'id', 'k', 'm', 'o', 'u'], n.id);
    assert.ok(n.a.length && n.a.every(x => x === x.toLocaleLowerCase('tr-TR')), n.id);
    assert.ok(n.k && n.m && n.o, n.id);
    assert.ok(n.u.startsWith('https://www.mevzuat.gov.tr/'), n.id);
    assert.match(n.d, /kontrol/, n.id);
  }
  for (const id of SEVEN) {
    const t = w.ZV.get(id);
    const note = notes.find(n => n.id === t.ev.mz);
    assert.ok(note, `${id} names a shipped note`);
    assert.equal(t.kaynak, `Kendi ifademizle hazırlandı; dayanak: ${note.k}`);
  }
  assert.equal(w.ZV.get('ev_notsuz').kaynak, 'Kendi ifademizle hazırlandı');
  assert.equal(w.ZV.get('ev_dayanaksiz').kaynak, 'Kendi ifademizle hazırlandı');
});

test('every shipped template builds a whole document for empty and for filled values', () => {
  const w = loadMotor({ profile: { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Atatürk Ortaokulu', il: 'Ankara' } });
  const filled = t => Object.fromEntries(t.alan.map(a => [a.k,
    a.type === 'list' ? `${a.k} bir\n${a.k} iki` : a.type === 'date' ? '2027-01-15'
      : a.type === 'select' ? a.opts[a.opts.length - 1] : `${a.k} değeri`]));
  for (const id of SEVEN) {
    const t = w.ZV.get(id);
    const values = filled(t);
    const runs = [['without values', plain(w.ZV.build(id))], ['empty', plain(t.build({}, {}))],
      ['filled', doc(w, id, values)]];
    for (const [name, blocks] of runs) {
      const text = JSON.stringify(blocks);
      assert.doesNotMatch(text, /undefined|null|NaN|\[object/, `${id} ${name}`);
      assert.equal(blocks.filter(b => b.t === 'h1').length, 1, `${id} ${name}`);
      assert.equal(blocks.filter(b => b.t === 'sign').length, 1, `${id} ${name}`);
      assert.match(blocks.find(b => b.t === 'p' && b.x.startsWith('Tarih: ')).x, /^Tarih: \d{2}\.\d{2}\.\d{4}$/);
      const html = w.ZV.toHtml(w.eval(`(${text})`));
      assert.doesNotMatch(html, /undefined|null|NaN/, `${id} ${name}`);
      assert.ok(w.ZV.toDocx(w.eval(`(${text})`)).length > 500, `${id} ${name} gives a Word file`);
    }
    const text = JSON.stringify(doc(w, id, values));
    for (const [k, v] of Object.entries(values)) {
      const shown = v.split('\n')[0].split(';')[0];
      if (k !== 'katilim') assert.ok(text.includes(shown), `${id} shows ${k}`);
    }
  }
});

test('the school-year events: twenty dated rows of the known types, in date order', () => {
  const w = loadMotor({ ev: false });
  const rows = plain(w.EVP.takvim);
  assert.deepEqual(rows.map(r => [r[0], r[2], r[3]]), [
    ['2026-09-07', 'kurul', 'kontrol ediniz'], ['2026-09-08', 'kurul', 'kontrol ediniz'], ['2026-09-14', 'plan', ''],
    ['2026-09-28', 'veli', 'kontrol ediniz'], ['2026-11-09', 'kurul', 'kontrol ediniz'], ['2026-11-11', 'sinav', ''],
    ['2026-11-16', 'tatil', ''], ['2026-11-23', 'kurul', 'kontrol ediniz'], ['2027-01-05', 'sinav', ''],
    ['2027-01-22', 'plan', ''], ['2027-02-08', 'kurul', 'kontrol ediniz'], ['2027-02-09', 'kurul', 'kontrol ediniz'],
    ['2027-03-08', 'tatil', ''], ['2027-04-06', 'sinav', ''], ['2027-04-12', 'kurul', 'kontrol ediniz'],
    ['2027-04-19', 'kurul', 'kontrol ediniz'], ['2027-06-08', 'sinav', ''], ['2027-06-25', 'plan', ''],
    ['2027-06-28', 'kurul', 'kontrol ediniz'], ['2027-06-29', 'kurul', 'kontrol ediniz'],
  ]);
  assert.ok(rows.every(r => r.length === 4 && typeof r[1] === 'string' && r[1].trim().length > 5));
  assert.deepEqual([w.EVP.versiyon, w.EVP.yil], ['2026-10-16', '2026-2027']);
  assert.match(w.EVP.not, /kontrol|karşılaştır/);
});
