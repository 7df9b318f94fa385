// The legislation quick reference: the built-in index (sources, titles, links, the marking of what
// is not certain), its search, the index in force against stored copies of every shape, the
// screen over the built-in index and over a hostile stored one, and the legislation notes a
// template gets.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pencere } = require('../support/modul.js');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

const PORTAL = 'https://www.mevzuat.gov.tr/';
const plain = x => JSON.parse(JSON.stringify(x));

function dizinPenceresi(stored = {}) {
  return pencere(['js/mevzuat/mevzuat.js'], { stored, konsol: true }).window;
}

const KAYNAKLAR = [
  ['ooy', 'MEB Ortaöğretim Kurumları Yönetmeliği', ['Disiplin – kurula sevk ve savunma',
    'Disiplin – savunma vermeyen / gelmeyen öğrenci', 'Disiplin – kurulun karar süresi',
    'Disiplin – onay, itiraz ve tebliğ', 'Devamsızlık', 'Sınavlar ve ortak sınav', 'Sınıf geçme ve sorumluluk',
    'Öğretmenler kurulu', 'Zümre öğretmenleri kurulu', 'Şube öğretmenler kurulu']],
  ['oiy', 'MEB Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği', ['Devamsızlık (ilkokul/ortaokul)',
    'Davranış kuralları ve yaptırımlar', 'Ödül ve teşekkür-takdir']],
  ['ody', 'MEB Ölçme ve Değerlendirme Yönetmeliği (RG 09.09.2023/32304)', ['Ölçme araçları', 'Sınava katılamayan öğrenci']],
  ['sey', 'MEB Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği (RG 08.06.2017/30090)', ['Öğrenci kulüpleri',
    'Toplum hizmeti', 'Gezi ve etkinlik izinleri', 'Belirli gün ve haftalar']],
  ['pan', 'MEB Resmî Okullarda Yatılılık, Bursluluk, Sosyal Yardımlar ve Okul Pansiyonları Yönetmeliği',
    ['Pansiyon disiplin', 'Pansiyon izinleri ve belletmenlik', 'Pansiyonda sosyal etkinlik ve rehberlik']],
  ['oey', 'MEB Özel Eğitim Hizmetleri Yönetmeliği (RG 07.07.2018/30471)', ['Evde eğitim', 'Destek eğitim odası',
    'BEP geliştirme birimi']],
  ['rpd', 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği (RG 14.08.2020/31213)',
    ['Okul rehberlik ve psikolojik danışma servisi', 'Rehberlik ve psikolojik danışma hizmetleri yürütme komisyonu']],
  ['k1739', '1739 sayılı Millî Eğitim Temel Kanunu', ['Türk millî eğitiminin genel amaçları ve temel ilkeleri']],
  ['k657', '657 sayılı Devlet Memurları Kanunu', ['İzinler (yıllık, mazeret, hastalık)', 'Disiplin cezaları (personel)']],
  ['k6698', '6698 sayılı Kişisel Verilerin Korunması Kanunu', ['Açık rıza ve aydınlatma']],
  ['k6331', '6331 sayılı İş Sağlığı ve Güvenliği Kanunu', ['Acil durum planı ve tatbikat']],
  ['k3071', '3071 sayılı Dilekçe Hakkının Kullanılmasına Dair Kanun', ['Dilekçe hakkı']],
  ['k4982', '4982 sayılı Bilgi Edinme Hakkı Kanunu', ['Bilgi edinme başvurusu']],
  ['ryy', 'Resmî Yazışmalarda Uygulanacak Usul ve Esaslar Hakkında Yönetmelik', ['Resmî yazı düzeni']],
  ['syy', 'Sıfır Atık Yönetmeliği (RG 12.07.2019/30829)', ['Sıfır atık yönetim sistemi']],
];

test('the built-in index: 15 sources and 36 entries in order, laws linked by number, what is not certain marked', () => {
  const w = dizinPenceresi();
  const d = plain(w.MZDEF);
  assert.equal(d.versiyon, '2026-10-16');
  assert.match(d.not, /resmî metin değildir/);
  assert.deepEqual(Object.entries(d.kaynaklar).map(([k, s]) => [k, s.ad]), KAYNAKLAR.map(([k, ad]) => [k, ad]));
  assert.deepEqual(d.maddeler.map(g => [g.k, g.m]), KAYNAKLAR.flatMap(([k, , basliklar]) => basliklar.map(m => [k, m])));
  for (const [k, s] of Object.entries(d.kaynaklar)) {
    const no = /^k(\d+)$/.exec(k);
    assert.equal(s.url, no ? `${PORTAL}mevzuat?MevzuatNo=${no[1]}&MevzuatTur=1&MevzuatTertip=5` : PORTAL, k);
    if (no) assert.ok(s.ad.startsWith(`${no[1]} sayılı `), k);
  }
  for (const g of d.maddeler) {
    assert.deepEqual(Object.keys(g).sort(), ['e', 'k', 'm', 'o'], g.m);
    const cumleler = g.o.split(/(?<=[.!?])\s+(?=\p{Lu})/u).length;
    assert.ok(cumleler >= 1 && cumleler <= 3, `${g.m}: ${cumleler} sentences`);
    assert.ok(g.e && g.e === g.e.toLocaleLowerCase('tr-TR'), `${g.m}: search words in lower case`);
    if (g.o.includes('........')) assert.match(g.o, /doğrulanmadı\)?\.$/, `${g.m}: a figure left open says so at its end`);
  }
});

test('search: Turkish lower-casing, every word somewhere in the entry, no folding, index order', () => {
  const w = dizinPenceresi();
  const titles = (q, k) => plain(w.MZ.ara(q, k)).map(g => g.m);
  const all = plain(w.MZDEF.maddeler).map(g => g.m);
  const cases = [
    ['itiraz', '', ['Disiplin – onay, itiraz ve tebliğ']],
    ['İTİRAZ', '', ['Disiplin – onay, itiraz ve tebliğ']],
    ['devamsızlık veli', '', ['Devamsızlık', 'Devamsızlık (ilkokul/ortaokul)']],
    ['  VELİ   DEVAMSIZLIK ', '', ['Devamsızlık', 'Devamsızlık (ilkokul/ortaokul)']],
    ['devamsizlik', '', []],
    ['evde eğitim', '', ['Evde eğitim']],
    ['', 'syy', ['Sıfır atık yönetim sistemi']],
    ['disiplin', 'k657', ['Disiplin cezaları (personel)']],
    ['disiplin savunma', 'ooy', ['Disiplin – kurula sevk ve savunma', 'Disiplin – savunma vermeyen / gelmeyen öğrenci']],
    ['sıfır atık yönetmeliği', '', ['Sıfır atık yönetim sistemi']],
    ['Dilekçe Hakkının', '', ['Dilekçe hakkı']],
    ['', '', all],
    ['   ', '', all],
    ['itiraz', 'oiy', []],
    ['', 'yok', []],
  ];
  for (const [q, k, want] of cases) assert.deepEqual(titles(q, k), want, `"${q}" in "${k}"`);
});

test('the index in force: a stored copy counts only when it is an index and newer than the built-in one', () => {
  const w = dizinPenceresi();
  const yeni = { versiyon: '2026-11-20', not: '', kaynaklar: { x: { ad: 'X', url: PORTAL } }, maddeler: [{ k: 'x', m: 'Yeni madde', o: '', e: '' }] };
  const cases = [
    ['nothing stored', null, '2026-10-16'],
    ['older', { ...yeni, versiyon: '2026-10-01' }, '2026-10-16'],
    ['the same version', { ...yeni, versiyon: '2026-10-16' }, '2026-10-16'],
    ['newer', yeni, '2026-11-20'],
    ['not JSON', '{"versiyon": "2027-01-01", ', '2026-10-16'],
    ['without maddeler', { ...yeni, maddeler: undefined }, '2026-10-16'],
    ['maddeler not a list', { ...yeni, maddeler: { 0: {} } }, '2026-10-16'],
    ['versiyon "9999"', { ...yeni, versiyon: '9999' }, '2026-10-16'],
    ['versiyon not a date', { ...yeni, versiyon: 'yeni sürüm' }, '2026-10-16'],
    ['versiyon a number', { ...yeni, versiyon: 20261120 }, '2026-10-16'],
    ['a list', [yeni], '2026-10-16'],
    ['newer with no entries', { ...yeni, maddeler: [] }, '2026-11-20'],
  ];
  for (const [name, stored, want] of cases) {
    if (stored === null) w.localStorage.removeItem('mz_data');
    else w.localStorage.setItem('mz_data', typeof stored === 'string' ? stored : JSON.stringify(stored));
    assert.equal(w.MZ.data().versiyon, want, name);
    assert.ok(Array.isArray(w.MZ.data().maddeler), name);
  }
  w.localStorage.setItem('mz_data', JSON.stringify(yeni));
  assert.deepEqual(plain(w.MZ.ara('yeni', '')).map(g => g.m), ['Yeni madde'], 'search reads the index in force');
});

const type = (window, el, value, kind = 'input') => {
  el.value = value;
  el.dispatchEvent(new window.Event(kind, { bubbles: true }));
};
const cards = $ => [...$('mzOut').querySelectorAll('.mz-kart')];

test('the screen: heading, intro with the version, search and source over the index, cards that link out safely', async () => {
  const { window, $ } = await openPage();
  window.sel('mevzuat');
  const work = $('work');
  assert.equal(work.querySelector('h2').textContent, 'Mevzuat Hızlı Başvuru');
  const intro = work.querySelector('p.noprint');
  assert.match(intro.textContent, /^Anahtar kelime yazın \(ör\. "itiraz", "devamsızlık", "evde eğitim"\)\. Özetler kendi ifademizdir/);
  assert.ok(intro.textContent.endsWith('Dizin sürümü: 2026-10-16'));
  const q = $('mzQ');
  assert.deepEqual([q.type, q.placeholder, q.labels[0].textContent.trim()], ['search', 'Ara…', 'Mevzuatta ara']);
  assert.equal(window.document.activeElement, q, 'the keyboard starts in the search box');
  const k = $('mzK');
  assert.equal(k.labels[0].textContent.startsWith('Kaynak'), true);
  assert.deepEqual([...k.options].map(o => [o.value, o.textContent]),
    [['', 'Tüm mevzuat'], ...KAYNAKLAR.map(([key, ad]) => [key, ad])]);
  assert.equal($('mzSay').textContent, '36 sonuç');
  assert.equal(cards($).length, 36);

  type(window, q, 'itiraz');
  assert.equal($('mzSay').textContent, '1 sonuç');
  const [kart] = cards($);
  assert.equal(kart.querySelector('strong').textContent, 'Disiplin – onay, itiraz ve tebliğ');
  assert.equal(kart.querySelector('.mz-kaynak').textContent, 'MEB Ortaöğretim Kurumları Yönetmeliği');
  const a = kart.querySelector('a');
  assert.deepEqual([a.href, a.target, a.rel, a.textContent],
    [PORTAL, '_blank', 'noopener', 'Güncel metin: Mevzuat Bilgi Sistemi (mevzuat.gov.tr)']);

  type(window, q, '');
  type(window, k, 'syy', 'change');
  assert.equal($('mzSay').textContent, '1 sonuç');
  type(window, k, 'k6698', 'change');
  assert.equal(cards($)[0].querySelector('a').href, `${PORTAL}mevzuat?MevzuatNo=6698&MevzuatTur=1&MevzuatTertip=5`);

  // Opened with a query, as the global search opens an entry.
  window.MZ.ac('Evde eğitim');
  assert.equal($('mzQ').value, 'Evde eğitim');
  assert.deepEqual(cards($).map(c => c.querySelector('strong').textContent), ['Evde eğitim']);
  assert.equal($('mzK').value, '');
});

test('a hostile stored index: the screen draws from text only and every link is http(s)', async () => {
  const maddeler = [];
  for (let i = 0; i < 2000; i++) {
    const tur = i % 8;
    maddeler.push(
      tur === 0 ? { k: 'js', m: `<img src=x onerror="window.__x=1"> ${i}`, o: '<b>kalın</b>', e: 'saldırı' } :
      tur === 1 ? { k: 'veri', m: `Veri adresi ${i}` } :
      tur === 2 ? { k: 'bilinmeyen', m: `Bilinmeyen kaynak ${i}`, o: 'özet', e: 'ek' } :
      tur === 3 ? null :
      tur === 4 ? { k: 'http', m: { x: 1 }, o: ['liste'], e: 7 } :
      tur === 5 ? { k: '__proto__', m: `Proto ${i}` } :
      tur === 6 ? 'metin' :
      { k: 'bos', m: `Adressiz ${i}`, o: 'özet' });
  }
  const kotu = {
    versiyon: '2099-01-01', not: 5,
    kaynaklar: {
      js: { ad: '<script>window.__x=2</script>', url: 'javascript:window.__x=3' },
      veri: { ad: 'Veri', url: 'data:text/html,<script>alert(1)</script>' },
      http: { ad: 'Düz http', url: 'http://ornek.gov.tr/a b' },
      bos: { ad: 'Adressiz' },
      garip: 'metin',
    },
    maddeler,
  };
  const { window, $ } = await openPage({ stored: { mz_data: kotu } });
  window.sel('mevzuat');
  const intro = $('work').querySelector('p.noprint');
  assert.ok(intro.textContent.endsWith('Dizin sürümü: 2099-01-01'));
  assert.equal($('mzSay').textContent, '1500 sonuç', 'entries that are not objects are left out');
  assert.equal(cards($).length, 40, 'the first cards come at once');
  type(window, $('mzQ'), 'x');
  type(window, $('mzQ'), '');
  await ilerle(window, 100);
  assert.equal(cards($).length, 1500, 'the rest follow in slices, once, after the last keystroke');
  assert.equal($('work').querySelector('img, script, b'), null, 'no markup from the index becomes an element');
  const hrefs = [...$('mzOut').querySelectorAll('a')].map(a => a.href);
  assert.equal(hrefs.length, 1500);
  assert.ok(hrefs.every(h => /^https?:\/\//.test(h)), 'every link is http(s)');
  assert.deepEqual([...new Set(hrefs)].sort(), [PORTAL, 'http://ornek.gov.tr/a%20b'].sort());
  assert.ok([...$('mzOut').querySelectorAll('a')].every(a => a.rel === 'noopener' && a.target === '_blank'));
  assert.deepEqual([...$('mzK').options].map(o => o.textContent),
    ['Tüm mevzuat', '<script>window.__x=2</script>', 'Veri', 'Düz http', 'Adressiz', 'garip']);

  type(window, $('mzQ'), 'bilinmeyen kaynak 2');
  const ilk = cards($)[0];
  assert.equal(ilk.querySelector('.mz-kaynak').textContent, 'bilinmeyen', 'an unknown source shows its key');
  type(window, $('mzQ'), '');
  type(window, $('mzK'), 'http', 'change');
  await ilerle(window, 100);
  assert.equal($('mzSay').textContent, '250 sonuç');
  assert.equal(cards($).length, 250);
  assert.equal(cards($)[0].querySelector('strong').textContent, '', 'a title that is not text counts as empty');
  assert.equal(window.__x, undefined);
  assert.equal(window.MZ.ara('proto', '__proto__').length, 250);
});

test('legislation notes: 16 in bundle order; mzFor gives the basis note first, then matching ones, at most two', async () => {
  const { window } = await openPage();
  const notes = plain(window.EVP.mevzuat);
  assert.deepEqual(notes.map(n => n.id), ['sinav', 'kurul', 'zumre', 'sok', 'disiplin', 'nobet', 'veli', 'ekders',
    'izin', 'gezi', 'bep', 'dyk', 'rehberlik', 'isg', 'tasinir', 'yazi']);
  for (const n of notes) {
    assert.deepEqual(Object.keys(n).sort(), ['a', 'd', 'id', 'k', 'm', 'o', 'u'], n.id);
    assert.ok(n.a.length && n.a.every(x => x === x.toLocaleLowerCase('tr-TR')), n.id);
    assert.ok(n.u.startsWith(PORTAL), n.id);
    const acik = [n.m, n.o, n.d].some(x => /\.{8}|doğrulanmadı/.test(x));
    if (acik) assert.match(n.d, /kontrol ediniz/, `${n.id}: what is not certain is to be checked`);
  }
  const ids = t => plain(window.EV.mzFor(t)).map(n => n.id);
  const T = id => window.ZV.get(id);
  const cases = [
    ['ev_olay', ['disiplin']],
    ['veli', ['veli']],
    ['bep', ['bep']],
    ['ev_rehber_yilsonu', ['rehberlik', 'izin']],
  ];
  for (const [id, want] of cases) assert.deepEqual(ids(T(id)), want, id);
  for (const bad of [null, undefined, 5, {}, { baslik: 7, kat: null }, { ev: { mz: 'olmayan' }, baslik: 'Nöbet çizelgesi' },
    { ev: 'metin', baslik: 'Zümre' }]) {
    assert.doesNotThrow(() => window.EV.mzFor(bad));
  }
  assert.deepEqual(ids({ ev: { mz: 'olmayan' }, baslik: 'Nöbet Çizelgesi', kat: 'Yönetim' }), ['nobet']);
  assert.deepEqual(ids({ ev: { mz: 'veli' }, baslik: 'Veli Toplantısı ve Şube Öğretmenler Kurulu', kat: 'Zümre' }),
    ['veli', 'kurul'], 'the basis note first, no duplicate, then the first match in bundle order');

  const ozel = t => t.zvx || t.evgo || t.mevzuat || t.yazi || t.ozel || t.olcmeKutuphane;
  const walked = window.ZV.T.filter(t => !ozel(t));
  assert.ok(walked.length > 20);
  const byId = new Map(notes.map(n => [n.id, n]));
  for (const t of walked) {
    const got = ids(t);
    assert.ok(got.length <= 2 && new Set(got).size === got.length && got.every(id => byId.has(id)), `${t.id}: ${got}`);
    if (t.ev && t.ev.mz) assert.equal(got[0], t.ev.mz, t.id);
    const text = `${t.baslik} ${t.kat}`.toLocaleLowerCase('tr-TR');
    for (const id of got) {
      if (t.ev && t.ev.mz === id) continue;
      assert.ok(byId.get(id).a.some(a => text.includes(a)), `${t.id}: ${id} matches`);
    }
  }
});

test('the entry joins the catalogue in the legislation category, after the letters', async () => {
  const { window } = await openPage();
  const ids = window.ZV.T.map(t => t.id);
  assert.equal(ids.indexOf('mevzuat'), ids.indexOf('yazi') + 1);
  const t = window.ZV.get('mevzuat');
  assert.deepEqual([t.kat, t.baslik, t.mevzuat], ['Mevzuat', 'Mevzuat Hızlı Başvuru (çevrimdışı)', true]);
});
