// Reminders, the this-week card, the recently used templates, the all-documents view and the daily
// notification: when a reminder next falls (across month ends and the year end), the window of due
// reminders and its colours, the template a reminder prepares, the month tags, the seeding that
// happens once, and the screens as a user meets them. Today is passed in as a date.
'use strict';
// Local dates are Turkey's, as the page's clock moments below are.
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadMotor, plain } = require('../support/motor.js');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

const KEY = 'ev_hat_zv';
const seeded = w => JSON.parse(w.localStorage.getItem(KEY));
const text = el => el.textContent.replace(/\s+/g, ' ').trim();
function type(window, el, value, event = 'input') {
  el.value = value;
  el.dispatchEvent(new window.Event(event, { bubbles: true }));
}
// A stand-in for the browser's notifications that records what was shown.
function notifications(window, permission) {
  const shown = [];
  window.Notification = function (title, o) { shown.push({ title, body: o && o.body }); };
  window.Notification.permission = permission;
  window.Notification.requestPermission = () => {
    window.Notification.permission = 'granted';
    return Promise.resolve('granted');
  };
  return shown;
}

test('the next occurrence: once on its date, weekly by 7 days, monthly on its day cut to the month\'s end', () => {
  const w = loadMotor();
  const next = (t, tek, today) => w.EV.hat.sonraki({ t, tek }, today);
  const cases = [
    // [first date, repeat, today, next]
    ['2026-11-11', '', '2026-11-12', '2026-11-11'],
    ['2026-09-21', 'h', '2026-10-01', '2026-10-05'],
    ['2026-09-21', 'h', '2026-09-21', '2026-09-21'],
    ['2026-09-21', 'h', '2026-09-01', '2026-09-21'],
    ['2026-12-28', 'h', '2027-01-01', '2027-01-04'],
    // "her ay sonu": the last day of every month, never the first days of the next one.
    ['2026-11-30', 'a', '2026-12-01', '2026-12-31'],
    ['2026-11-30', 'a', '2027-01-01', '2027-01-31'],
    ['2026-11-30', 'a', '2027-02-01', '2027-02-28'],
    ['2026-11-30', 'a', '2027-03-01', '2027-03-31'],
    ['2026-11-30', 'a', '2027-04-30', '2027-04-30'],
    // A day that some months lack is cut to their end and comes back in the others.
    ['2027-01-30', 'a', '2027-02-01', '2027-02-28'],
    ['2027-01-30', 'a', '2027-03-01', '2027-03-30'],
    ['2027-01-31', 'a', '2027-02-01', '2027-02-28'],
    ['2027-01-31', 'a', '2027-03-01', '2027-03-31'],
    ['2027-12-31', 'a', '2028-02-01', '2028-02-29'],
    // Across the year end.
    ['2026-10-15', 'a', '2026-12-16', '2027-01-15'],
    ['2026-10-15', 'a', '2026-12-15', '2026-12-15'],
  ];
  for (const [t, tek, today, want] of cases) assert.equal(next(t, tek, today), want, `${t} ${tek || 'once'} on ${today}`);
  assert.equal(next('2026-02-30', '', '2026-03-01'), null, 'a date that does not exist has no occurrence');
});

test('the reminder list is seeded once from the school-year events and six fixed reminders, then kept', () => {
  const w = loadMotor();
  assert.equal(w.localStorage.getItem(KEY), null);
  const list = plain(w.EV.hat.liste());
  assert.deepEqual(seeded(w), list, 'stored at once');
  assert.equal(list.length, 26);
  assert.deepEqual(list.slice(0, 2), [
    { id: 's0', t: '2026-09-07', ad: 'Mesleki çalışma dönemi; yıl başı öğretmenler kurulu toplantısı (kontrol ediniz)', tip: 'kurul', on: true, tek: '' },
    { id: 's1', t: '2026-09-08', ad: 'Yıl başı zümre öğretmenleri toplantısı (kontrol ediniz)', tip: 'kurul', on: true, tek: '' },
  ]);
  assert.deepEqual(list.filter(r => !r.on).map(r => r.id), ['s6', 's12', 'r1'], 'holidays and the duty day start switched off');
  assert.deepEqual(list.slice(20).map(r => [r.id, r.t, r.tip, r.tek]), [
    ['r1', '2026-09-21', 'nobet', 'h'], ['r2', '2026-11-30', 'plan', 'a'], ['r3', '2027-01-15', 'plan', ''],
    ['r4', '2026-09-21', 'sinav', ''], ['r5', '2027-01-18', 'sinav', ''], ['r6', '2027-06-21', 'sinav', ''],
  ]);

  // The user's edits stay: an emptied list is not seeded again; an unreadable one is.
  const kept = loadMotor({ stored: { [KEY]: '[]' } });
  assert.deepEqual(plain(kept.EV.hat.liste()), []);
  assert.equal(kept.localStorage.getItem(KEY), '[]');
  for (const bad of ['{bozuk', '{"a":1}', 'null']) {
    const again = loadMotor({ stored: { [KEY]: bad } });
    assert.equal(again.EV.hat.liste().length, 26, bad);
    assert.equal(seeded(again).length, 26, bad);
  }
});

test('due reminders: active ones from 3 days ago to the window\'s end, by date, with the distance', () => {
  const r = (id, t, extra = {}) => Object.assign({ id, t, ad: id, tip: 'plan', on: true, tek: '' }, extra);
  const w = loadMotor({ stored: { [KEY]: [
    r('ileri8', '2026-11-20'), r('ileri7', '2026-11-19'), r('geri4', '2026-11-08'), r('geri3', '2026-11-09'),
    r('bugun', '2026-11-12'), r('kapali', '2026-11-13', { on: false }), r('haftalik', '2026-10-01', { tek: 'h' }),
    r('bozuk', 'yarın'),
  ] } });
  const due = days => plain(w.EV.yaklasan(days, '2026-11-12')).map(x => [x.r.id, x.sonraki, x.fark]);
  assert.deepEqual(due(7), [
    ['geri3', '2026-11-09', -3], ['bugun', '2026-11-12', 0], ['haftalik', '2026-11-12', 0], ['ileri7', '2026-11-19', 7],
  ]);
  assert.deepEqual(due(8).map(x => x[0]), ['geri3', 'bugun', 'haftalik', 'ileri7', 'ileri8']);
});

// A catalogue with the disciplinary referral first, so a board reminder that fell back to "kurul"
// would land on it.
const KATALOG = [
  ['olay', 'Disiplin Kuruluna Sevk Önerisi / Olay Bildirimi'], ['zumre', 'Zümre Öğretmenler Toplantı Tutanağı'],
  ['sok', 'ŞÖK Toplantı Tutanağı'], ['ogk', 'Öğretmenler Kurulu Toplantı Tutanağı'], ['veli', 'Veli Toplantısı Tutanağı'],
  ['yillik', 'Sınıf Rehberlik Yıllık Planı'], ['kulup', 'Kulüp Aylık Faaliyet Raporu'], ['bep', 'BEP Dönem Değerlendirmesi'],
  ['nobet', 'Nöbet Çizelgesi'], ['yazili', 'Yazılı Sınav Analizi'], ['rpd_karar', 'Rehberlik Hizmetleri Yürütme Komisyonu Kararları'],
  ['yilsonu', 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu'], ['sosyo', 'Sosyometri ve "Kimdir Bu?" Uygulaması'],
  ['risk', 'Sınıf Risk Haritası'], ['gorusme', 'Öğrenci Görüşme Formu'],
].map(([id, baslik]) => ({ id, baslik, kat: 'Deneme' }));

test('the template of a reminder: its own, else the document its text names, never one its type alone suggests', () => {
  const w = loadMotor();
  const tpl = (r, list = KATALOG) => { const t = w.EV.hat.tplFor(r, list); return t ? t.id : null; };
  const want = {
    s0: 'ogk', s1: 'zumre', s2: 'kulup', s3: 'veli', s4: 'zumre', s5: 'yazili', s6: null, s7: 'sok', s8: 'yazili',
    s9: null, s10: 'ogk', s11: 'zumre', s12: null, s13: 'yazili', s14: 'zumre', s15: 'sok', s16: 'yazili',
    s17: null, s18: 'ogk', s19: 'zumre', r1: 'nobet', r2: 'kulup', r3: 'bep', r4: 'yazili', r5: null, r6: null,
  };
  const list = w.EV.hat.liste();
  assert.deepEqual(Object.fromEntries(list.map(r => [r.id, tpl(r)])), want);
  for (const r of list.filter(x => x.tip === 'kurul')) {
    assert.match(r.ad.toLocaleLowerCase('tr'), /zümre|öğretmenler kurulu|şube öğretmenler/, `${r.id} names its board`);
  }
  // A board's text whose minutes the catalogue lacks offers nothing, never the disciplinary form.
  const withoutBoards = KATALOG.filter(t => !['zumre', 'sok', 'ogk'].includes(t.id));
  assert.deepEqual(plain(list.filter(x => x.tip === 'kurul').map(r => tpl(r, withoutBoards))), Array(10).fill(null));

  const cases = [
    [{ ad: 'Veli toplantısı', tip: 'veli', tpl: 'bep' }, 'bep'],
    [{ ad: 'Rehberlik raporları', tip: 'plan' }, 'yilsonu', 'the year-end report before the other guidance titles'],
    [{ ad: 'Sorumluluk sınavı', tip: 'plan' }, 'yazili'],
    [{ ad: '2. veli toplantısı', tip: 'plan' }, 'veli'],
    [{ ad: 'Sosyometri uygulaması 9-B', tip: 'plan' }, 'sosyo'],
    [{ ad: '"Kimdir Bu?" 10-A', tip: 'plan' }, 'sosyo'],
    [{ ad: '7-C risk haritası', tip: 'plan' }, 'risk'],
    [{ ad: 'Elif için öğrenci görüşme formu', tip: 'plan' }, 'gorusme', 'a whole title in the text'],
    // The type alone never picks a template: a new reminder ("plan"), a built-in one rewritten
    // (keeping its board, exam or parent type).
    [{ ad: 'Yeni hatırlatma', tip: 'plan' }, null],
    [{ ad: 'Evrak teslimi', tip: 'plan' }, null],
    [{ ad: 'Karneler', tip: 'plan' }, null],
    [{ ad: 'Okul gezisi izinleri', tip: 'kurul' }, null, 'never the disciplinary referral'],
    [{ ad: 'Kariyer günü', tip: 'sinav' }, null],
    [{ ad: 'Okul-aile birliği', tip: 'veli' }, null],
    [{ ad: 'Yeni hatırlatma', tip: 'tatil' }, null],
    [{ ad: 'Bir şey', tip: 'plan', tpl: 'yok_boyle' }, null],
  ];
  for (const [r, id, why] of cases) assert.equal(tpl(r), id, why || r.ad);
});

test('month tags: a data record\'s own list, else the first title rule that matches, in any case', () => {
  const w = loadMotor();
  const ay = t => plain(w.EV.aylar(t));
  assert.deepEqual(ay(w.ZV.get('ev_rehber_yilsonu')), [6, 1]);
  assert.deepEqual(ay(w.ZV.get('ev_olay')), [], 'an empty list is a list: no title rule');
  const cases = [
    ['ZÜMRE ÖĞRETMENLERİ TOPLANTISI', [9, 2, 6]],
    ['Şube Öğretmenler Kurulu Tutanağı', [9, 2, 6]],
    ['ŞÖK Kararları', [10, 11, 4, 5]],
    ['OAB Genel Kurulu', [9, 10, 2]],
    ['Sosyal Etkinlik Planı', [9, 1, 6]],
    ['Sınıf Rehberlik Yıllık Planı', [9]],
    ['Rehberlik Hizmetleri Faaliyet Planı', [9, 10]],
    ['Rehberlik Komisyonu Toplantı Tutanağı', [], 'a meeting ("toplantı") is no plan'],
    ['Cevap Anahtarı', [11, 1, 4, 6]],
    ['Dönem Sonu Raporu', [1, 6]],
    ['Proje Ödevi Listesi', [10, 2, 5]],
    ['BEP Geliştirme Birimi Toplantı Tutanağı', [10, 2, 6]],
    ['İl Dışı Gezi İzni', [10, 4, 5]],
    ['Sınıf Rehberlik Aylık Faaliyet Raporu', [9, 10, 11, 12, 1, 2, 3, 4, 5, 6]],
    ['Öğrenci Görüşme Formu', []],
  ];
  for (const [baslik, want, why] of cases) assert.deepEqual(ay({ baslik }), want, why || baslik);
});

async function home(today, stored = {}) {
  const p = await openPage({ stored: Object.assign({ zv_profil_v1: { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' } }, stored) });
  const kart = p.window.EV.home(p.$('work'), today);
  const rows = [...kart.querySelectorAll('.evrow')].map(r => [text(r.querySelector('b')), r.className,
    r.querySelector('.evHazirla') ? r.querySelector('.evHazirla').title : '']);
  return Object.assign(p, { kart, rows });
}

test('the this-week card: after the heading, late and soon rows, "Hazırla" to the template, the next exam', async () => {
  const { window, $, kart, rows, errors } = await home('2026-11-12');
  assert.equal($('work').querySelector(':scope > h2').nextElementSibling, kart, 'right after the home screen\'s heading');
  assert.equal(kart.querySelector('h3').textContent, 'Bu hafta yapmanız gerekenler');
  assert.deepEqual(rows, [['09.11.2026 (3 gün geçti)', 'evrow evgec', ''], ['11.11.2026 (1 gün geçti)', 'evrow evgec', '']],
    'the holiday of 16.11 is seeded switched off');
  assert.equal(kart.querySelector('.evnot').textContent, 'Sıradaki sınav dönemi: 05.01.2027 – Ortak sınav: 1. dönem 2. sınav');
  assert.deepEqual([...kart.querySelectorAll('.bar button')].map(b => b.textContent), ['Bu ay gerekenler', 'Tüm Evraklar', 'Hatırlatıcılar']);
  assert.equal(window.document.querySelectorAll('#evBuHafta').length, 1, 'drawn again, the card replaces itself');

  const soon = await home('2026-09-26');
  assert.deepEqual(soon.rows, [['28.09.2026 (2 gün)', 'evrow evyakin', 'Veli Toplantısı Tutanağı']]);
  soon.kart.querySelector('.evHazirla').click();
  assert.equal(soon.window.cur.id, 'veli');
  assert.equal(soon.$('work').querySelector('h2').textContent, 'Veli Toplantısı Tutanağı');

  const today = await home('2026-11-23');
  assert.deepEqual(today.rows.map(r => r.slice(0, 2)), [['23.11.2026 (bugün)', 'evrow evyakin'], ['30.11.2026 (7 gün)', 'evrow']]);
  assert.deepEqual(errors, []);
});

test('with nothing due in 7 days the card offers the next three of 45 days; buttons lead to the views', async () => {
  const { window, $, kart, rows } = await home('2026-12-10');
  assert.equal(kart.querySelector('p').textContent, 'Önümüzdeki 7 günde hazırlanacak evrak yok. Yaklaşan evraklar:');
  assert.deepEqual(rows.map(r => r[0]), ['31.12.2026 (21 gün)', '05.01.2027 (26 gün)', '15.01.2027 (36 gün)']);
  [...kart.querySelectorAll('.bar button')].find(b => b.textContent === 'Bu ay gerekenler').click();
  assert.equal($('evGruplar').querySelector('.evgrup').firstChild.data, 'Aralık ayında gerekenler (1) ');

  // A summer day: nothing within 45 days either.
  const yaz = await home('2027-07-20', { [KEY]: JSON.stringify(seeded(window).filter(r => r.id !== 'r2')) });
  assert.equal(yaz.kart.querySelector('p').textContent, 'Önümüzdeki 7 günde hazırlanacak evrak yok.');
  assert.equal(yaz.rows.length, 0);
  assert.equal(yaz.kart.querySelector('.evnot'), null, 'no exam left in the school year');
});

test('recently used: every opened form, the eight newest first, titles of templates still in the catalogue', async () => {
  const { window, $ } = await openPage({ stored: { ev_son: ['silinmis_sablon'] } });
  const ids = plain(window.ZV.T.filter(t => !t.evgo && !t.ozel && t.build && !t.id.startsWith('zv_')).slice(0, 10).map(t => t.id));
  assert.equal(ids.length, 10);
  ids.forEach(id => window.sel(id));
  const newest = ids.slice().reverse().slice(0, 8);
  assert.deepEqual(JSON.parse(window.localStorage.getItem('ev_son')), newest);
  window.sel(ids[5]);
  assert.deepEqual(JSON.parse(window.localStorage.getItem('ev_son')).slice(0, 2), [ids[5], ids[9]], 'reopened moves to the front');

  window.localStorage.setItem('ev_son', JSON.stringify(['silinmis_sablon', ids[1], 42]));
  window.home();
  const kart = window.EV.home($('work'), '2026-12-10');
  const h3 = [...kart.querySelectorAll('h3')].map(h => h.textContent);
  assert.deepEqual(h3, ['Bu hafta yapmanız gerekenler', 'Son kullanılanlar']);
  const son = [...kart.querySelectorAll('.evson button')];
  assert.deepEqual(son.map(b => b.textContent), [window.ZV.get(ids[1]).baslik]);
  son[0].click();
  assert.equal(window.cur.id, ids[1]);

  window.localStorage.removeItem('ev_son');
  assert.equal(window.EV.home($('work'), '2026-12-10').querySelector('.evson'), null, 'nothing used, no list');
});

test('recently used: tools and screens of the list count as much as forms; calendar views and refused ids do not', async () => {
  const { window } = await openPage({ stored: { zv_profil_v1: { ad: 'A', okul: 'B' } } });
  const son = () => JSON.parse(window.localStorage.getItem('ev_son') || '[]');
  for (const id of ['rehber_ogrenci_gorusme', 'kfn_sosyometri', 'zv_siniflar', 'kfn_risk', 'yazi', 'kfn_bireysel']) window.sel(id);
  window.sel('ev_tum');
  window.evGo('hatir');
  window.sel('bu_pakette_yok');
  assert.deepEqual(son(), ['kfn_bireysel', 'yazi', 'kfn_risk', 'zv_siniflar', 'kfn_sosyometri', 'rehber_ogrenci_gorusme']);
  window.home();
  const kart = window.EV.home(window.document.getElementById('work'), '2026-12-10');
  assert.deepEqual([...kart.querySelectorAll('.evson button')].map(b => b.dataset.id), son());
});

test('all documents: by category, by month with the untagged last, one month, search, remembered groups', async () => {
  const { window, $ } = await openPage({ stored: { zv_profil_v1: { ad: 'A', okul: 'B' } } });
  const groups = () => [...$('evGruplar').querySelectorAll('.evgrupkutu')].map(g => {
    const b = g.querySelector('.evgrup');
    return { ad: b.firstChild.data.trim(), acik: b.getAttribute('aria-expanded') === 'true',
      ogeler: [...g.querySelectorAll('.evoge span')].map(s => s.textContent) };
  });
  window.evGo('tum');
  const total = window.EV.hat.katalog().length;
  assert.equal($('work').querySelector('h2').textContent, `Tüm Evraklar (${total})`);
  assert.equal($('evQ').placeholder, 'Evrak ara (ör. zümre, gezi, BEP, nöbet)');
  assert.equal($('evQ').getAttribute('aria-label'), 'Evrak ara');
  const byKat = groups();
  assert.ok(byKat.every(g => !g.acik), 'closed until opened');
  assert.ok(byKat[0].ogeler.every(s => !s.includes(' — ')), 'by category, no category after the title');
  assert.equal(byKat.reduce((n, g) => n + g.ogeler.length, 0), total);

  // The month grouping is remembered; a template tagged twice stands in both months.
  [...$('work').querySelectorAll('button')].find(b => b.textContent === 'Aya göre (Eylül–Haziran)').click();
  assert.equal(JSON.parse(window.localStorage.getItem('ev_tummod')), 'ay');
  window.evGo('tum');
  const byAy = groups();
  assert.deepEqual(byAy.map(g => g.ad.replace(/ \(\d+\)$/, '')).filter(a => ['Eylül', 'Temmuz', 'Her zaman / gerektiğinde'].includes(a)).slice(-1),
    ['Her zaman / gerektiğinde']);
  const yilsonu = 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu — Rehberlik';
  assert.deepEqual(byAy.filter(g => g.ogeler.includes(yilsonu)).map(g => g.ad.split(' ')[0]), ['Ocak', 'Haziran']);
  assert.ok(byAy[byAy.length - 1].ogeler.includes('Öğrenci Görüşme Formu — Rehberlik'), 'untagged: last group');
  assert.ok(!byAy.some(g => /undefined/.test(g.ad)));

  // A heading opens its group and remembers it.
  const ocak = () => [...$('evGruplar').querySelectorAll('.evgrup')].find(b => b.textContent.startsWith('Ocak'));
  ocak().click();
  assert.deepEqual(JSON.parse(window.localStorage.getItem('ev_open')), { Ocak: true });
  assert.equal(ocak().getAttribute('aria-expanded'), 'true');
  assert.equal(window.document.activeElement, ocak(), 'the keyboard stays on the heading');

  // Typing filters in Turkish case and opens every group; a query with no match says so.
  type(window, $('evQ'), 'YIL SONU');
  assert.ok(groups().every(g => g.acik && g.ogeler.every(s => /yıl sonu/i.test(s.toLocaleLowerCase('tr')))));
  assert.deepEqual([...new Set(groups().flatMap(g => g.ogeler).map(s => s.split(' — ')[0]))].sort(),
    ['Sınıf Rehber Öğretmeni Yıl Sonu Raporu', 'eTwinning Proje Yıl Sonu Raporu']);
  assert.equal($('work').querySelector('h2').textContent, 'Tüm Evraklar (2)');
  type(window, $('evQ'), 'bulunmayan evrak');
  assert.equal($('evGruplar').textContent, 'Sonuç yok.');

  // One month: its group only, open; outside the school year there is none.
  window.evGo('tum', { ay: 6 });
  assert.deepEqual(groups().map(g => [g.ad.replace(/ \(\d+\)$/, ''), g.acik]), [['Haziran ayında gerekenler', true]]);
  for (const ay of [7, 8]) {
    window.evGo('tum', { ay });
    assert.equal($('evGruplar').textContent, 'Sonuç yok.', `month ${ay}`);
  }
  // "Bu ay gerekenler" is the month of the page's clock: none in the summer holiday.
  for (const [now, want] of [['2026-12-31T23:30:00', ['Aralık ayında gerekenler']], ['2027-03-01T00:30:00', ['Mart ayında gerekenler']],
    ['2027-07-20T10:00:00', []]]) {
    const p = await openPage({ stored: { zv_profil_v1: { ad: 'A', okul: 'B' } }, now });
    p.window.evGo('tum');
    p.$('evBuAy').click();
    const shown = [...p.$('evGruplar').querySelectorAll('.evgrup')].map(b => b.firstChild.data.trim().replace(/ \(\d+\)$/, ''));
    assert.deepEqual(shown, want, now);
    if (!want.length) assert.equal(p.$('evGruplar').textContent, 'Sonuç yok.');
  }

  window.evGo('tum', { q: 'görüşme' });
  $('evGruplar').querySelector('.evHazirla').click();
  assert.equal(window.cur.id, 'rehber_ogrenci_gorusme');
});

test('the daily notification: only with permission, at most once a day even after a reload, three lines', async () => {
  const w = loadMotor();
  const none = notifications(w, 'denied');
  assert.equal(w.EV.hat.bildir('2027-06-24'), 'izinsiz');
  assert.deepEqual(none, []);
  const shown = notifications(w, 'granted');
  assert.equal(w.EV.hat.bildir('2027-06-24'), 'oldu');
  assert.equal(w.EV.hat.bildir('2027-06-24'), 'gosterildi');
  assert.deepEqual(plain(shown), [{ title: 'Bu hafta 5 iş var', body: '21.06.2027 2. dönem not girişlerinin tamamlanması ' +
    '(kontrol ediniz)\n25.06.2027 Eğitim-öğretim yılının sona ermesi; karneler\n28.06.2027 Yıl sonu öğretmenler kurulu ' +
    'toplantısı (kontrol ediniz)' }]);
  assert.ok(w.localStorage.getItem('ev_bildi_2027-06-24'));

  // Reloaded on the same day: the flag of the day holds; the next day has its own.
  const again = loadMotor({ stored: { [KEY]: w.localStorage.getItem(KEY), 'ev_bildi_2027-06-24': w.localStorage.getItem('ev_bildi_2027-06-24') } });
  const later = notifications(again, 'granted');
  assert.equal(again.EV.hat.bildir('2027-06-24'), 'gosterildi');
  assert.equal(again.EV.hat.bildir('2027-06-25'), 'oldu');
  assert.equal(later.length, 1);
  assert.equal(again.EV.hat.bildir('2026-12-10'), 'yok', 'nothing due within 7 days');

  const broken = loadMotor();
  broken.Notification = function () { throw new Error('kapalı'); };
  broken.Notification.permission = 'granted';
  assert.equal(broken.EV.hat.bildir('2027-06-24'), 'hata', 'a failing notification is no error of the page');
});

test('the permission button shows while the browser has not been asked, asks, notifies and goes', async () => {
  const { window, $ } = await openPage({ stored: { zv_profil_v1: { ad: 'A', okul: 'B' } } });
  const izin = kart => [...kart.querySelectorAll('button')].find(b => b.textContent === 'Bildirimlere izin ver');
  assert.equal(izin(window.EV.home($('work'), '2027-06-24')), undefined, 'no notifications in the browser: no button');
  notifications(window, 'denied');
  assert.equal(izin(window.EV.home($('work'), '2027-06-24')), undefined, 'denied: no button');
  const shown = notifications(window, 'default');
  const dugme = izin(window.EV.home($('work'), '2027-06-24'));
  dugme.click();
  await ilerle(window, 5);
  assert.equal(dugme.isConnected, false);
  assert.equal(shown.length, 1);
  assert.equal(shown[0].title, 'Bu hafta 5 iş var');
});

test('the reminders screen: by date, every change stored at once, "Hazırla" follows the text, add and delete', async () => {
  const { window, $, errors } = await openPage({ stored: { zv_profil_v1: { ad: 'A', okul: 'B' } }, now: '2026-12-16T10:00:00' });
  window.evGo('hatir');
  assert.equal($('work').querySelector('h2').textContent, 'Hatırlatıcılar');
  const rows = () => [...$('evHatList').children];
  const row = id => rows().find(li => li.dataset.id === id);
  const dates = rows().map(li => li.querySelector('input[type=date]').value);
  assert.equal(dates.length, 26);
  assert.deepEqual(dates, dates.slice().sort(), 'sorted by date');
  const labels = [...row('s3').querySelectorAll('label')].map(l => l.firstChild.nodeType === 3 ? l.firstChild.data.trim() : l.textContent.trim());
  assert.deepEqual(labels, ['Açık', 'Tarih', 'Tekrar', 'Hatırlatma']);
  assert.deepEqual([...row('s3').querySelectorAll('option')].map(o => [o.value, o.textContent]),
    [['', 'Tek sefer'], ['h', 'Her hafta'], ['a', 'Her ay']]);
  assert.deepEqual(['s3', 'r1', 'r2'].map(id => row(id).querySelector('select').selectedOptions[0].textContent),
    ['Tek sefer', 'Her hafta', 'Her ay'], 'each shows its repeat');
  assert.equal(row('s3').querySelector('.evHazirla').title, 'Veli Toplantısı Tutanağı');
  assert.equal(row('s6').querySelector('input[type=checkbox]').checked, false);

  const stored = id => seeded(window).find(r => r.id === id);
  const r1 = row('r1');
  r1.querySelector('input[type=checkbox]').click();
  type(window, r1.querySelector('input[type=date]'), '2026-12-17', 'change');
  type(window, r1.querySelector('select'), 'a', 'change');
  assert.equal(r1.querySelector('.evHazirla'), null);
  type(window, r1.querySelector('.evad'), 'BEP değerlendirmesi');
  assert.deepEqual(plain(stored('r1')), { id: 'r1', t: '2026-12-17', ad: 'BEP değerlendirmesi', tip: 'nobet', on: true, tek: 'a' });
  assert.equal(r1.querySelector('.evHazirla').title, 'BEP Geliştirme Birimi Toplantı Tutanağı', 'the button follows the text');
  type(window, r1.querySelector('input[type=date]'), '', 'change');
  assert.equal(stored('r1').t, '2026-12-17', 'a cleared date keeps the last one');

  row('s0').querySelector('button[aria-label="Sil"]').click();
  assert.equal(row('s0'), undefined);
  assert.equal(seeded(window).some(r => r.id === 's0'), false);
  assert.match($('msg').textContent, /^Hatırlatma silindi: Mesleki çalışma/);

  $('evHatEkle').click();
  const added = seeded(window).filter(r => r.id.startsWith('u'));
  assert.equal(added.length, 1);
  assert.deepEqual(Object.assign(plain(added[0]), { id: 'u' }),
    { id: 'u', t: '2026-12-16', ad: 'Yeni hatırlatma', tip: 'plan', on: true, tek: '' });
  assert.equal(window.document.activeElement, row(added[0].id).querySelector('.evad'), 'the new text is ready to type over');

  // Reopened, the screen shows the user's list, not a new seed.
  window.evGo('hatir');
  assert.equal(rows().length, 26);
  [...$('work').querySelectorAll('button')].find(b => b.textContent === 'Bildirimleri yenile').click();
  assert.equal($('msg').textContent, 'Bildirim için tarayıcının izni yok.');
  assert.deepEqual(errors, []);
});
