// The engine's shared rules: Turkish case, the official heading, school year, term, dates, work
// days, catalogue search, default values, the list conversion rule and the builder kit.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pencere, moduller } = require('../support/modul.js');

const plain = x => JSON.parse(JSON.stringify(x));

// Loads the storage helper, the yearly data and the engine into a fresh window. `today` fixes the
// clock the engine reads (a local date, YYYY-MM-DD); `stored` seeds local storage first.
function engine({ today, stored = {} } = {}) {
  return pencere(moduller({ through: 'js/motor/zv.js' }), {
    html: '<!doctype html><body></body>', stored, now: today && today + 'T10:00:00', konsol: true,
  }).window;
}

const ZV = engine().ZV;

test('Turkish case: capitals, title case and surname capitals', () => {
  const upper = [['izmir', 'İZMİR'], ['ışık', 'IŞIK'], ['çiğdem öztürk', 'ÇİĞDEM ÖZTÜRK'], ['', ''], [undefined, '']];
  for (const [input, want] of upper) assert.equal(ZV.U(input), want, String(input));

  const title = [
    ['ATATÜRK İLKOKULU', 'Atatürk İlkokulu'],
    ['bilim ve sanat merkezi', 'Bilim ve Sanat Merkezi'],
    ['  IŞIK   ORTAOKULU ', 'Işık Ortaokulu'],
    ['ve ile okulu', 'Ve ile Okulu'],
    ['izmir ile ilçe', 'İzmir ile İlçe'],
  ];
  for (const [input, want] of title) assert.equal(ZV.titleTR(input), want, input);

  const surname = [
    ['Ayşe Nur Kaya', 'Ayşe Nur KAYA'],
    ['ali işık', 'ali İŞIK'],
    ['Mehmet', 'Mehmet'],
    ['……………………', '……………………'],
    ['Ali ... Veli', 'Ali ... Veli'],
    ['Ayşe Kaya\nOkul Müdürü', 'Ayşe Kaya\nOkul Müdürü'],
    ['', ''],
  ];
  for (const [input, want] of surname) assert.equal(ZV.SU(input), want, input);
});

test('the official heading: authority line and school line', () => {
  const cases = [
    [{ ilce: 'Merkez', il: 'Ankara' }, 'ANKARA VALİLİĞİ'],
    [{ ilce: 'MERKEZ', il: 'izmir' }, 'İZMİR VALİLİĞİ'],
    [{ ilce: 'Çankaya', il: 'Ankara' }, 'ÇANKAYA KAYMAKAMLIĞI'],
    [{ ilce: ' bayraklı ', il: '' }, 'BAYRAKLI KAYMAKAMLIĞI'],
    [{ ilce: '', il: '' }, '…………… KAYMAKAMLIĞI'],
    [{}, '…………… KAYMAKAMLIĞI'],
  ];
  for (const [p, authority] of cases) {
    const blocks = plain(ZV.resmiUst(p));
    assert.equal(blocks.length, 3);
    assert.deepEqual(blocks.map(b => b.t), ['center', 'center', 'center']);
    assert.equal(blocks[0].x, 'T.C.');
    assert.equal(blocks[1].x, authority, JSON.stringify(p));
  }
  const schools = [
    ['ATATÜRK ORTAOKULU MÜDÜRLÜĞÜ', 'Atatürk Ortaokulu Müdürlüğü'],
    ['atatürk ortaokulu', 'Atatürk Ortaokulu Müdürlüğü'],
    ['Gazi Anadolu Lisesi Müdürlüğü', 'Gazi Anadolu Lisesi Müdürlüğü'],
    ['  ışıklar ilkokulu   müdürlüğü ', 'Işıklar İlkokulu Müdürlüğü'],
    ['Işık Ortaokulu Müdürlüğüne', 'Işık Ortaokulu Müdürlüğü'],
    ['', '…………… Okulu Müdürlüğü'],
    [undefined, '…………… Okulu Müdürlüğü'],
  ];
  for (const [okul, want] of schools) assert.equal(ZV.resmiUst({ okul }).at(2).x, want, String(okul));
  assert.deepEqual(plain(ZV.resmiUst(null)).map(b => b.x), ['T.C.', '…………… KAYMAKAMLIĞI', '…………… Okulu Müdürlüğü']);
  assert.deepEqual(plain(ZV.baslikBlok({}, 'Tutanak')).at(-1), { t: 'h1', x: 'Tutanak' });
});

test('school year, term and document dates', () => {
  const years = [['2026-08-31', '2025-2026'], ['2026-09-01', '2026-2027'], ['2027-01-15', '2026-2027'], ['2026-12-31', '2026-2027']];
  for (const [d, want] of years) assert.equal(ZV.egitimYili(d), want, d);
  const terms = [['2027-01-31', '1. Dönem'], ['2027-02-01', '2. Dönem'], ['2027-07-15', '2. Dönem'],
    ['2026-09-01', '1. Dönem'], ['2026-12-31', '1. Dönem'], ['2026-08-31', '2. Dönem']];
  for (const [d, want] of terms) assert.equal(ZV.donem(d), want, d);
  const dates = [['', '…/…/20…'], [undefined, '…/…/20…'], ['2026-09-07', '07.09.2026'], ['2026-9-7', '7.9.2026'],
    ['bugün', 'bugün'], ['07.09.2026', '07.09.2026']];
  for (const [iso, want] of dates) assert.equal(ZV.trDate(iso), want, String(iso));
  assert.equal(ZV.trDateGun('2026-09-07'), '07.09.2026 Pazartesi');
  assert.equal(ZV.trDateGun('2027-01-03'), '03.01.2027 Pazar');
  assert.equal(ZV.trDateGun(''), '…/…/20…');
});

test('work days skip weekends and the public holidays, never eves', () => {
  const cases = [
    ['2027-01-01', '2027-01-04'],   // Friday, New Year
    ['2027-03-09', '2027-03-12'],   // first of three holiday days
    ['2027-05-15', '2027-05-20'],   // Saturday before three holidays
    ['2026-12-16', '2026-12-16'],   // ordinary Wednesday
    ['2026-10-28', '2026-10-28'],   // half-day eve is a work day
    ['2026-10-29', '2026-10-30'],
    ['2027-04-24', '2027-04-26'],   // Saturday
    ['2027-07-15', '2027-07-16'],
    ['2026-08-30', '2026-08-31'],   // Sunday and holiday
  ];
  for (const [iso, want] of cases) assert.equal(ZV.isGunu(iso), want, iso);
});

test('today is the local calendar date, and its work day is the default document date', () => {
  const w = engine({ today: '2027-01-01' });
  assert.equal(w.ZV.todayIso(), '2027-01-01');
  assert.equal(w.ZV.isGunuBugun(), '2027-01-04');
  assert.equal(w.ZV.egitimYili(), '2026-2027');
  assert.equal(w.ZV.donem(), '1. Dönem');
  const t = { id: 'x', alan: [
    { k: 'donem', type: 'select', opts: ['1. Dönem', '2. Dönem'] },
    { k: 'tur', type: 'select', opts: ['Bireysel', 'Grup'] },
    { k: 'bos', type: 'select', opts: [] },
    { k: 'ad' },
  ] };
  assert.deepEqual(plain(w.ZV.defaults(t)), { tarih: '2027-01-04', egitim_yili: '2026-2027', donem: '1. Dönem', tur: 'Bireysel' });
  const spring = engine({ today: '2027-03-03' });
  assert.equal(spring.ZV.defaults(t).donem, '2. Dönem');
  assert.equal(spring.ZV.defaults(t).tarih, '2027-03-03');
});

test('catalogue search folds Turkish letters, needs every word and finds option texts', () => {
  const w = engine();
  w.ZV.T.push(
    { id: 'zumre', kat: 'Toplantı Tutanakları', baslik: 'Zümre Öğretmenler Kurulu Tutanağı', alan: [] },
    { id: 'veli', kat: 'Veli', baslik: 'Veli Toplantısı Tutanağı', alan: [] },
    { id: 'gorusme', kat: 'Rehberlik', baslik: 'Öğrenci Görüşme Formu',
      alan: [{ k: 'konu', type: 'select', opts: ['Akran zorbalığı', 'Sınav kaygısı'] }, { k: 'not', ph: 'Kulüp' }] },
    { id: 'isik', kat: 'Rehberlik', baslik: 'IŞIK Projesi', alan: [] },
  );
  const ids = q => plain(w.ZV.search(q).map(t => t.id));
  const cases = [
    ['', ['zumre', 'veli', 'gorusme', 'isik']],
    ['   ', ['zumre', 'veli', 'gorusme', 'isik']],
    ['zumre', ['zumre']],
    ['ogretmen kurulu', ['zumre']],
    ['VELİ toplantı', ['veli']],
    ['veli toplanti', ['veli']],
    ['tutanagi', ['zumre', 'veli']],
    ['tutanak', ['zumre']],   // its category, Toplantı Tutanakları
    ['sinav kaygisi', ['gorusme']],
    ['AKRAN zorbalığı', ['gorusme']],
    ['kulüp', []],
    ['rehberlik', ['gorusme', 'isik']],
    ['ışık', ['isik']],
    ['isik', ['isik']],
    ['veli zümre', []],
  ];
  for (const [q, want] of cases) assert.deepEqual(ids(q), want, q);
});

test('get, build and their failures', () => {
  const w = engine({ today: '2026-12-16' });
  w.ZV.T.push({ id: 'a', kat: 'Veli', baslik: 'A', alan: [{ k: 'donem', type: 'select', opts: ['x'] }],
    build: (p, f) => [{ t: 'p', x: (p.ad || '…') + '|' + f.tarih + '|' + f.donem }] });
  w.ZV.T.push({ id: 'a', kat: 'Veli', baslik: 'ikinci', alan: [] });
  assert.equal(w.ZV.get('a').baslik, 'A');
  assert.equal(w.ZV.get('yok'), undefined);
  assert.deepEqual(plain(w.ZV.build('a')), [{ t: 'p', x: '…|2026-12-16|1. Dönem' }]);
  assert.deepEqual(plain(w.ZV.build('a', { ad: 'Ali' }, { tarih: '2027-01-04', donem: '2. Dönem' })),
    [{ t: 'p', x: 'Ali|2027-01-04|2. Dönem' }]);
  assert.throws(() => w.ZV.build('yok'), /yok/);
});

test('multi-line fields that ask for one entry per line become row lists', () => {
  const w = engine();
  const alan = [
    { k: 'a', type: 'area', l: 'Ortak okullar (okul – ülke, her satıra bir)' },
    { k: 'b', type: 'textarea', l: 'Kararlar (ALT ALTA yazın)' },
    { k: 'c', type: 'area', l: 'Hedefler (satır başına bir hedef)' },
    { k: 'd', type: 'area', l: 'Katılımcılar (HER SATIRA BİR AD)' },
    { k: 'e', type: 'area', l: 'Açıklama' },
    { k: 'f', l: 'her satıra bir (tek satırlık alan)' },
    { k: 'g', type: 'list', l: 'Üyeler', add: '+ Üye ekle' },
  ];
  w.ZV.T.push({ id: 't', kat: 'Veli', baslik: 'T', alan });
  w.ZV.listeKurali();
  assert.deepEqual(alan.map(a => [a.k, a.type || '', a.add || '']), [
    ['a', 'list', '+ Satır ekle'], ['b', 'list', '+ Satır ekle'], ['c', 'list', '+ Satır ekle'],
    ['d', 'list', '+ Satır ekle'], ['e', 'area', ''], ['f', '', ''], ['g', 'list', '+ Üye ekle'],
  ]);
});

test('builder kit', () => {
  const k = ZV.kit;
  assert.deepEqual(plain(k.lines(' bir \n\n iki\r\n  \nüç')), ['bir', 'iki', 'üç']);
  assert.deepEqual(plain(k.lines(undefined)), []);
  assert.deepEqual(plain(k.meta({}, { egitim_yili: '2026-2027', tarih: '2026-09-07' })),
    { t: 'kv', rows: [['Eğitim-Öğretim Yılı', '2026-2027'], ['Tarih', '07.09.2026']] });
  assert.deepEqual(plain(k.meta({}, { tarih: '', saat: '14.00', yer: ' ', egitim_yili: '2026-2027' }, [['Gündem', '3']])).rows,
    [['Eğitim-Öğretim Yılı', '2026-2027'], ['Tarih', '…/…/20…'], ['Saat', '14.00'], ['Gündem', '3']]);
  assert.equal(k.meta({}, {}).rows[0][1], ZV.egitimYili());
  assert.deepEqual(plain(k.mudurOnay({ mudur: 'Ayşe Kaya' }, { tarih: '2026-09-07' })),
    { t: 'onay', x: 'UYGUNDUR', tarih: '07.09.2026', ad: 'Ayşe Kaya', unvan: 'Okul Müdürü' });
  assert.equal(k.mudurOnay({}, {}).ad, '……………………');
  assert.deepEqual(plain(k.imza([])), { t: 'sign', names: ['……………………'] });
  assert.deepEqual(plain(k.imza(['A', '', 'B'])), { t: 'sign', names: ['A', 'B'] });
  assert.deepEqual(plain(k.tablo(['a', 'b'], 3, [['1', '2']])), { t: 'table', head: ['a', 'b'], rows: [['1', '2'], ['', ''], ['', '']] });
  assert.equal(k.tablo(['a'], 1, [['1'], ['2'], ['3']]).rows.length, 3);
  const p = { ad: 'Ali Veli', zumre: ['Ayşe', 'Ali Veli', 'Can'] };
  assert.deepEqual(plain(k.uyeler(p, {})), ['Ayşe', 'Ali Veli', 'Can']);
  assert.deepEqual(plain(k.uyeler({ ad: 'Ali', zumre: ['Can'] }, {})), ['Ali', 'Can']);
  assert.deepEqual(plain(k.uyeler({ ad: 'Ali', zumre: ['Can'] }, { katilimcilar: 'Deniz\n\nEce' })), ['Ali', 'Deniz', 'Ece']);
  assert.deepEqual(plain(k.uyeler({}, {})), []);
  assert.equal(p.zumre.length, 3, 'the profile list is not changed');
  const tags = [['dogrulanmadi', 'doğrulanmadı'], ['DOGRULANDI (resmi)', 'resmî kaynak'], ['cikarim', 'uygulama örneği'],
    ['cikarim; dogrulanmadi', 'doğrulanmadı'], ['Doğrulanmadı', 'doğrulanmadı'], ['ÇIKARIM', 'uygulama örneği'], ['', ''], [undefined, '']];
  for (const [s, want] of tags) assert.equal(k.durumEt(s), want, String(s));
});
