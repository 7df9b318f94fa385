// The guidance record log: what one line holds (and never holds), the hash, de-duplication, the
// cap, the dates of Turkey's calendar day, the counts per class and period, and the fill box of the
// two reports, in the page as a counsellor uses it.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');
const { saatiSabitle } = require('../support/saat.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' };
const log = w => JSON.parse(w.localStorage.getItem('zv_rehber_kayit') || '[]');

// The page with its clock fixed at a local moment (Date only; timers run as usual).
async function at(iso, stored = {}) {
  const page = await openPage({ stored: { zv_profil_v1: PROFILE, ...stored } });
  saatiSabitle(page.window, iso);
  return page;
}

// The fingerprint Node computes: HMAC-SHA-256 under the secret, 16 hex digits.
const nodeOzet = (anahtar, text) => require('node:crypto').createHmac('sha256', Buffer.from(anahtar, 'hex'))
  .update(text, 'utf8').digest('hex').slice(0, 16);
const SECRET = 'kfn_kayit_sifre_tuzu';
// djb2 in base 36, the unkeyed hash that lines of earlier versions carried.
const djb2 = s => { let h = 5381; for (const c of s) h = (Math.imul(h, 33) + c.charCodeAt(0)) | 0; return (h >>> 0).toString(36); };

test('the pupil fingerprint is keyed with the device\'s secret, and what one record holds', async () => {
  const { window: w } = await at('2026-12-16T10:00:00');
  const anahtar = '00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff';
  for (const [text, folded] of [['abc', 'abc'], ['  ABC ', 'abc'], ['A  b\tC', 'a b c'], ['IŞIK Çelik', 'ışık çelik'],
    ['x'.repeat(55), 'x'.repeat(55)], ['Ö'.repeat(40), 'ö'.repeat(40)]]) {
    assert.equal(w.ZVEK.ogrenciOzeti(text, anahtar), nodeOzet(anahtar, folded), JSON.stringify(text));
  }
  assert.equal(w.ZVEK.ogrenciOzeti('  ', anahtar), '');
  w.ZVEK.kayitEkle('rehber_ogrenci_gorusme', { tarih: '2026-12-14', sinif: '9 a', ogrenci: 'Elif Yılmaz (101)', neden: 'gizli içerik' });
  w.ZVEK.kayitEkle('kfn_sosyometri', { sinif: '9-A', mod: 'kimdir' });
  w.ZVEK.kayitEkle('bilinmeyen', { sinif: '9-A' });
  w.ZVEK.kayitEkle('rehber_gozlem');
  const l = log(w);
  assert.deepEqual(l.map(k => Object.keys(k).sort()), [['id', 'o', 's', 't', 'z'], ['id', 'm', 's', 't', 'z']],
    'a form without a pupil leaves no `o` at all');
  const secret = JSON.parse(w.localStorage.getItem(SECRET));
  assert.match(secret, /^[0-9a-f]{64}$/, 'the secret was made on first use and kept');
  assert.deepEqual([l[0].id, l[0].t, l[0].s, l[0].o], ['rehber_ogrenci_gorusme', '2026-12-14', '9-A', nodeOzet(secret, 'elif yılmaz (101)')]);
  assert.deepEqual([l[1].t, l[1].m], ['2026-12-16', 'kimdir']);
});

test('the log and the class list together do not give the pupil back: the secret is the device\'s own and travels nowhere', async () => {
  const names = ['Elif Naz Yılmaz', 'Ömer Faruk Çelik', 'Işıl Şen'];
  const f = { tarih: '2026-12-14', sinif: '9-A', ogrenci: names[1] };
  const a = await at('2026-12-16T10:00:00');
  const b = await at('2026-12-16T10:00:00');
  a.window.ZVEK.kayitEkle('rehber_ogrenci_gorusme', f);
  b.window.ZVEK.kayitEkle('rehber_ogrenci_gorusme', f);
  const oa = log(a.window)[0].o, ob = log(b.window)[0].o;
  assert.notEqual(oa, ob, 'two devices give one pupil two unrelated fingerprints');
  // Whoever has the log (a backup, a transfer, the account) and the class list, but not the secret,
  // hashes every name in vain: neither the unkeyed hash of earlier versions nor a plain SHA-256 finds it.
  for (const n of names) {
    const folded = n.toLocaleLowerCase('tr-TR');
    assert.ok(![djb2(folded), require('node:crypto').createHash('sha256').update(folded).digest('hex').slice(0, 16)].includes(oa), n);
  }
  const w = a.window;
  assert.equal(w.DEPO.tasinmazMi(SECRET), true, 'no file, backup or restore carries the secret');
  assert.ok(!SECRET.startsWith('zv_'), 'the account carries only zv_ keys');
  assert.ok(w.localStorage.getItem(SECRET));
  assert.equal(Object.keys(w.KFN11.tumVeri()).includes(SECRET), false);
  assert.doesNotMatch(JSON.stringify(w.KFN11.devirVeri('9-A')), new RegExp(oa), 'a class transfer carries no fingerprint');
});

test('lines of earlier versions lose their unkeyed hash at start; every line, date, class and stamp stays', async () => {
  const keyed = '0123456789abcdef';
  const stored = [
    { id: 'rehber_ogrenci_gorusme', t: '2026-10-01', s: '9-A', o: djb2('elif yılmaz'), z: 1 },
    { id: 'kfn_sosyometri', t: '2026-10-02', s: '9-A', o: '', z: 2, m: 'kimdir' },
    { id: 'rehber_veli_gorusme', t: '2026-10-03', s: '', o: keyed, z: 3 },
    { id: 'veli', t: '2026-10-04', s: '', z: 4 },
    { id: 'rehber_gozlem', t: '2026-10-05', s: '9-B', o: 12345, z: 5 },
  ];
  const { window: w } = await at('2026-12-16T10:00:00', { zv_rehber_kayit: stored });
  assert.deepEqual(log(w), [
    { id: 'rehber_ogrenci_gorusme', t: '2026-10-01', s: '9-A', z: 1 },
    { id: 'kfn_sosyometri', t: '2026-10-02', s: '9-A', z: 2, m: 'kimdir' },
    { id: 'rehber_veli_gorusme', t: '2026-10-03', s: '', o: keyed, z: 3 },
    { id: 'veli', t: '2026-10-04', s: '', z: 4 },
    { id: 'rehber_gozlem', t: '2026-10-05', s: '9-B', z: 5 },
  ]);
  // A copy of the old log arriving later (the account, a restore) is read the same way.
  w.localStorage.setItem('zv_rehber_kayit', JSON.stringify(stored));
  assert.deepEqual(plain(w.ZVEK.kayitlar()).map(k => k.o), [undefined, undefined, keyed, undefined, undefined]);
  const tumu = await at('2026-12-16T10:00:00', { zv_rehber_kayit: stored });
  tumu.window.sel('zv_kayitlar');
  assert.equal(tumu.$('work').querySelector('h3').textContent, 'Özet (5 kayıt)', 'the counts are as before');
});

test('the repeat-print check survives a restart of the page: the secret is kept', async () => {
  const f = { tarih: '2026-12-14', sinif: '9-A', ogrenci: 'Elif Yılmaz' };
  const first = await at('2026-12-16T10:00:00');
  first.window.ZVEK.kayitEkle('rehber_ogrenci_gorusme', f);
  const kept = { zv_rehber_kayit: first.window.localStorage.getItem('zv_rehber_kayit'),
    [SECRET]: first.window.localStorage.getItem(SECRET) };
  const later = await at('2026-12-17T10:00:00', kept);
  later.window.ZVEK.kayitEkle('rehber_ogrenci_gorusme', { ...f, ogrenci: ' ELİF  yılmaz ' });
  assert.equal(log(later.window).length, 1, 'the same interview printed again the next day');
  later.window.ZVEK.kayitEkle('rehber_ogrenci_gorusme', { ...f, ogrenci: 'Can Öz' });
  assert.equal(log(later.window).length, 2);
});

test('one document taken three ways is one record; another pupil is another; the log keeps the last 3000', async () => {
  const old = Array.from({ length: 3000 }, (_, i) => ({ id: 'veli', t: '2026-10-01', s: '', o: '', z: i + 1 }));
  const { window: w } = await at('2026-12-16T10:00:00', { zv_rehber_kayit: old });
  const f = { tarih: '2026-12-16', sinif: '9-A', ogrenci: 'Elif Yılmaz' };
  for (let i = 0; i < 3; i++) w.ZVEK.kayitEkle('rehber_ogrenci_gorusme', f);
  w.ZVEK.kayitEkle('rehber_ogrenci_gorusme', { ...f, ogrenci: 'Can Öz' });
  const l = log(w);
  assert.equal(l.length, 3000);
  assert.deepEqual(l.slice(0, 2).map(k => k.z), [3, 4], 'the two oldest gave way');
  assert.equal(l.filter(k => k.id === 'rehber_ogrenci_gorusme').length, 2);
});

test('a form without a date records the calendar day in Turkey: at 01:30 on the first, the first (the UTC date is the day before)', async () => {
  const cases = [['2027-02-01T01:30:00', '2027-02-01'], ['2026-11-01T01:30:00', '2026-11-02'], ['2027-01-01T10:00:00', '2027-01-04']];
  for (const [now, want] of cases) {
    const { window: w } = await at(now);
    assert.equal(w.ZV.todayIso(), now.slice(0, 10));
    w.ZVEK.kayitEkle('rehber_gozlem', { tarih: '', sinif: '9-A' });
    assert.equal(log(w)[0].t, want, `${now}: a weekend or holiday moves to the next work day`);
  }
});

test('counts per class and period: classless records count for every class, user lines are kept, a second fill does not repeat', async () => {
  const rec = (id, t, s, extra = {}) => ({ id, t, s, o: '', z: Math.random(), ...extra });
  const stored = {
    zv_rehber_kayit: [
      rec('rehber_ogrenci_gorusme', '2026-09-01', '9-A'), rec('rehber_ogrenci_gorusme', '2027-08-31', '9-A'),
      rec('rehber_ogrenci_gorusme', '2027-09-01', '9-A'), rec('rehber_ogrenci_gorusme', '2026-10-05', '9-B'),
      rec('rehber_gozlem', '2026-10-05', ''), rec('kfn_sosyometri', '2026-10-06', '9-A', { m: 'kimdir' }),
      rec('kfn_sosyometri', '2026-10-07', '9-A'), rec('rehber_veli_gorusme', '2027-01-15', '9-A'),
      rec('rehber_rpd_yonlendirme', '2027-01-31', '9-A'), rec('kfn_bireysel', '2027-01-10', '9-A'),
    ],
    zv_siniflar: { '9-A': { zaman: 1, ogrenciler: [{ no: '1', ad: 'A' }, { no: '2', ad: 'B' }] } },
  };
  const { window: w } = await at('2026-12-16T10:00:00', stored);
  const f = { sinif: '9 a', yapilan: 'Kendi etkinliğim\nEski: 1 (kayıtlardan)', veli: '', mevcut: '' };
  const found = w.ZVEK.raporDoldur(f, '2026-09-01', '2027-08-31');
  assert.deepEqual(ZVlines(f.yapilan), ['Kendi etkinliğim', 'Öğrenci görüşmesi: 2 (kayıtlardan)', 'Öğrenci gözlem formu: 1 (kayıtlardan)',
    'Sosyometri uygulaması: 1 (kayıtlardan)', 'Kimdir Bu? uygulaması: 1 (kayıtlardan)']);
  assert.equal(f.veli, 'Veli görüşmesi: 1 (kayıtlardan)');
  assert.equal(f.bireysel, 'Bireysel görüşme: 2, rehberlik servisine yönlendirme: 1');
  assert.equal(f.mevcut, '2');
  assert.equal(found, 4 + 1 + 2 + 1);
  const again = plain(f);
  w.ZVEK.raporDoldur(f, '2026-09-01', '2027-08-31');
  assert.deepEqual(plain(f), again, 'a second fill replaces its own lines');
  const empty = { sinif: '10-C' };
  assert.equal(w.ZVEK.raporDoldur(empty, '2030-01-01', '2030-01-31'), 0);
  assert.equal(empty.bireysel, 'Bireysel görüşme: 0, rehberlik servisine yönlendirme: 0');
  assert.deepEqual(plain(w.ZVEK.ayAraligi('2026-2027', 'Ocak')), { bas: '2027-01-01', son: '2027-01-31' });
  assert.deepEqual(plain(w.ZVEK.ayAraligi('2027-2028', 'Şubat')), { bas: '2028-02-01', son: '2028-02-29' });
  assert.deepEqual(plain(w.ZVEK.ayAraligi('2026-2027', 'Ekim')), { bas: '2026-10-01', son: '2026-10-31' });
  assert.equal(w.ZVEK.ayAraligi('2026-2027', 'Temmuz'), null);
  assert.deepEqual(plain(w.ZVEK.yilAraligi('')), { bas: '2026-09-01', son: '2027-08-31', yil: 2026 });
});
function ZVlines(s) { return s.split('\n'); }

test('every guidance form produced with a class list\'s names leaves no name, no part of one and no content in the log', async () => {
  const names = ['Elif Naz Yılmaz', 'Ömer Faruk Çelik', 'Işıl Şen'];
  const { window: w, $ } = await at('2026-12-16T10:00:00', {
    zv_siniflar: { '9-A': { zaman: 1, ogrenciler: names.map((ad, i) => ({ no: String(101 + i), ad })) } } });
  w.print = () => {};
  w.URL.createObjectURL = () => 'blob:x';
  w.URL.revokeObjectURL = () => {};
  w.HTMLAnchorElement.prototype.click = function () {};
  const ids = w.ZVEK.KAYIT_AD.map(k => k[0]).filter(id => w.ZV.get(id) && !w.ZV.get(id).evgo);
  assert.ok(ids.length >= 12, ids.join());
  for (const [i, id] of ids.entries()) {
    w.sel(id);
    const form = $('dform');
    for (const el of form.elements) {
      if (!el.name || el.type === 'hidden' || el.tagName === 'SELECT' || el.type === 'date') continue;
      el.value = el.name === 'sinif' ? '9-A' : `${names[i % 3]} gizli ayrıntı ${el.name}`;
      el.dispatchEvent(new w.Event('input', { bubbles: true }));
    }
    for (const b of ['bDocx', 'bPdf', 'bPrint']) $(b).click();
  }
  const raw = w.localStorage.getItem('zv_rehber_kayit');
  assert.equal(JSON.parse(raw).length, ids.length);
  for (const part of names.join(' ').split(' ').concat(['gizli', 'ayrıntı'])) {
    assert.ok(!raw.toLocaleLowerCase('tr-TR').includes(part.toLocaleLowerCase('tr-TR')), part);
  }
});

test('a document whose build fails is not recorded; the fill box fills through sel and stays', async () => {
  const { window: w, $ } = await at('2026-12-16T10:00:00', {
    zv_rehber_kayit: [{ id: 'rehber_ogrenci_gorusme', t: '2026-10-05', s: '9-A', o: '', z: 1 }] });
  w.print = () => {};
  w.ZV.get('rehber_gozlem').build = () => { throw new Error('bozuk'); };
  w.sel('rehber_gozlem');
  $('bDocx').click();
  assert.equal(log(w).length, 1, 'nothing recorded');
  w.sel('kfn_aylik');
  assert.ok($('zvekOto'));
  assert.equal($('dform').previousElementSibling.id, 'zvekOto');
  $('dform').elements.sinif.value = '9-A';
  $('dform').elements.ay.value = 'Ekim';
  $('zvekOtoBtn').click();
  assert.equal($('msg').textContent, 'Sayılar kayıtlardan dolduruldu. "(kayıtlardan)" yazan satırlar her doldurmada yenilenir; kendi satırlarınız korunur.');
  assert.ok($('zvekOto'), 'the form was reopened with its box');
  assert.equal($('dform').elements.sinif.value, '9-A');
  assert.equal($('dform').elements.bireysel.value, 'Bireysel görüşme: 1, rehberlik servisine yönlendirme: 0');
  assert.equal(JSON.parse(w.localStorage.getItem('zv_f_kfn_aylik')).bireysel, 'Bireysel görüşme: 1, rehberlik servisine yönlendirme: 0');
  $('dform').elements.ay.value = 'Kasım';
  $('zvekOtoBtn').click();
  assert.deepEqual([$('msg').className, $('msg').textContent],
    ['msg err', 'Bu dönem ve sınıf için kayıt bulunamadı. Formlardan Word/PDF aldıkça kayıt oluşur.']);
  w.sel('ev_rehber_yilsonu');
  assert.match($('zvekOto').textContent, /Bu eğitim yılında bu sınıf için/);
  w.sel('rehber_gozlem');
  assert.equal($('zvekOto'), null, 'only the two reports get the box');
});

test('the log screen: the summary by kind, the newest 300, deletes', async () => {
  const recs = [];
  for (let i = 0; i < 320; i++) recs.push({ id: i % 2 ? 'rehber_gozlem' : 'kfn_sosyometri', t: `2026-10-${String(1 + (i % 28)).padStart(2, '0')}`, s: i % 3 ? '9-A' : '', o: '', z: i + 1, ...(i % 4 === 0 ? { m: 'kimdir' } : {}) });
  recs.push({ id: 'eski_tur', t: '2026-12-01', s: '', o: '', z: 999 });
  const { window: w, $ } = await at('2026-12-16T10:00:00', { zv_rehber_kayit: recs });
  w.sel('zv_kayitlar');
  const h3 = [...$('work').querySelectorAll('h3')].map(e => e.textContent);
  assert.deepEqual(h3, ['Özet (321 kayıt)', 'Kayıtlar']);
  const tables = $('work').querySelectorAll('table');
  assert.deepEqual([...tables[0].querySelectorAll('tbody tr')].map(r => r.textContent),
    ['Öğrenci gözlem formu160', 'Sosyometri uygulaması80', 'Kimdir Bu? uygulaması80']);
  const rows = [...tables[1].querySelectorAll('tbody tr')];
  assert.equal(rows.length, 300);
  assert.deepEqual([...rows[0].children].slice(0, 3).map(c => c.textContent), ['01.12.2026', 'eski_tur', '—']);
  rows[0].querySelector('button').click();
  assert.equal(log(w).length, 320);
  $('zvekKayitSil').click();
  assert.equal(log(w).length, 320, 'the first click asks');
  $('zvekKayitSil').click();
  assert.deepEqual(log(w), []);
  assert.equal($('work').querySelector('h3').textContent, 'Özet (0 kayıt)');
});

test('records of one millisecond, or made after the clock was set back, each keep a stamp of their own; deleting one leaves the others', async () => {
  const now = new Date('2026-12-16T10:00:00').getTime();
  // A line written before the clock was set back an hour, and two lines of an earlier version that share a stamp.
  const stored = [
    { id: 'veli', t: '2026-12-16', s: '9-A', o: '', z: now + 3600000 },
    { id: 'rehber_gozlem', t: '2026-12-01', s: '9-B', z: 5 },
    { id: 'rehber_ev_ziyareti', t: '2026-12-02', s: '9-B', z: 5 },
  ];
  const { window: w, $ } = await at('2026-12-16T10:00:00', { zv_rehber_kayit: stored });
  const f = { tarih: '2026-12-14', sinif: '9-A' };
  w.ZVEK.kayitEkle('rehber_ogrenci_gorusme', { ...f, ogrenci: 'Elif Yılmaz' });
  w.ZVEK.kayitEkle('rehber_ogrenci_gorusme', { ...f, ogrenci: 'Can Öz' });
  const l = log(w);
  assert.equal(l.length, 5);
  assert.deepEqual(l.slice(3).map(k => k.z), [now + 3600001, now + 3600002], 'each new stamp is past every stored one');
  for (const k of l.slice(3)) assert.ok(Number.isSafeInteger(k.z), 'the stamp stays a whole number of milliseconds');

  w.sel('zv_kayitlar');
  const row = (label) => [...$('work').querySelectorAll('table')[1].querySelectorAll('tbody tr')]
    .filter(r => r.children[1].textContent === label);
  assert.equal(row('Öğrenci görüşmesi').length, 2);
  row('Öğrenci görüşmesi')[0].querySelector('button').click();
  assert.deepEqual(log(w).filter(k => k.id === 'rehber_ogrenci_gorusme').length, 1, 'one of the two interviews of one millisecond stays');
  row('Ev ziyareti')[0].querySelector('button').click();
  assert.deepEqual(log(w).filter(k => k.z === 5), [stored[1]], 'of two earlier lines sharing a stamp, only the deleted one goes');
  assert.equal(log(w).length, 3);
});
