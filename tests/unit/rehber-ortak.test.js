// The counsellor tools' shared rules and the report record of one class: the catalogue order and
// the edition switch, file names, months and years, the local "today", the downloads and the copy
// button, and what `raporVeri` counts (and never carries).
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pencere, moduller, basla, KOK } = require('../support/modul.js');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');
const { saatiSabitle } = require('../support/saat.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' };

// The page with the edition `tur` and tools registered by `afterAll` after every module, in
// whatever order their modules come; the tools' own screens (js/rehber/*-ekrani.js) are left out,
// so `afterAll` stands in for all of them.
async function edition(tur, afterAll) {
  const ekranlar = /^js\/rehber\/.*-ekrani\.js$/;
  const s = pencere([...moduller({ through: 'paket.js', without: ekranlar }),
    { kod: `ZV_PAKET.tur = ${JSON.stringify(tur)}; ZV_PAKET.haric = ["kfn_erehberlik"];` }, KOK],
  { haric: ekranlar, stored: { zv_profil_v1: PROFILE } });
  s.window.eval(afterAll);
  await basla(s);
  return { w: s.window, errors: s.errors };
}

test('the subsystem\'s entries stand in the catalogue in their fixed order, whatever order their modules register in; the edition decides the counsellor-only ones', async () => {
  const register = `window.acilan = [];
    ["kfn_icmal", "kfn_yedek", "kfn_erehberlik", "kfn_hedef", "kfn_rapor"].forEach(function (id) {
      KFN.arac(id, function (id, w) { acilan.push(id + ":" + w.id); });
    });`;
  const tam = await edition('tam', register);
  const ids = w => plain(w.ZV.T.map(t => t.id).filter(id => /^kfn_(hedef|erehberlik|rapor|yedek|icmal|dt_)/.test(id)));
  assert.deepEqual(ids(tam.w), ['kfn_hedef', 'kfn_rapor', 'kfn_yedek', 'kfn_icmal', 'kfn_dt_plan', 'kfn_dt_surec'],
    'the package\'s excluded id is gone; the rest in the list\'s order');
  const rapor = tam.w.ZV.get('kfn_rapor');
  assert.deepEqual(plain([rapor.kat, rapor.baslik, rapor.kaynak, rapor.alan, rapor.zvx, rapor.build()]),
    ['Sınıf Listeleri ve Kayıtlar', 'Sınıf Rapor Dosyası (rehberlik servisine)', 'Kuzeyfeni 1.1.7 (özgün)', [], true, []]);
  assert.match(tam.w.ZV.get('kfn_hedef').baslik, /^Yıllık Hedef ve Etkinlik Bankası \(\d{4}-\d{4}\)$/);
  tam.w.sel('kfn_icmal');
  assert.deepEqual(plain(tam.w.acilan), ['kfn_icmal:work']);
  assert.deepEqual(tam.errors, []);

  const sinif = await edition('sinif', register);
  assert.deepEqual(ids(sinif.w), ['kfn_hedef', 'kfn_rapor', 'kfn_yedek'], 'the class teachers\' edition has no summary or measure forms');
  sinif.w.sel('kfn_icmal');
  assert.deepEqual(plain(sinif.w.acilan), [], 'an id the edition lacks opens nothing');
});

test('safe file-name parts, month names and school-year ranges', async () => {
  const { window: w } = await openPage();
  for (const [s, want] of [['9 A', '9-A'], ['2026/2027', '2026-2027'], ['  9/Ç  şube ', '9-Ç-şube'], ['--a -- b--', 'a-b'],
    ['İĞÜŞÖÇ ığüşöç', 'İĞÜŞÖÇ-ığüşöç'], ['a.b_c-d', 'a.b_c-d'], ['x\\..\\y', 'x-..-y'], ['é<>:"|?*', ''], ['', '']]) {
    assert.equal(w.KFN.dosyaAdi(s), want, JSON.stringify(s));
  }
  for (const [iso, ay] of [['2026-09-01', 'Eylül'], ['2027-01-31', 'Ocak'], ['2027-08-31', 'Ağustos'], ['2026-12-15', 'Aralık'], ['2026', ''], ['2026-13-01', ''], ['', '']]) {
    assert.equal(w.KFN.ayAdi(iso), ay, iso);
  }
  assert.deepEqual(plain(w.KFN.yilAraligi('2026-2027')), { bas: '2026-09-01', son: '2027-08-31' });
  assert.deepEqual(plain(w.KFN.yilAraligi('2025 - 2026')), { bas: '2025-09-01', son: '2026-08-31' });
  assert.equal(w.KFN.AYLAR.length, 12);
  assert.deepEqual(plain(w.KFN.ISLER.map(i => i.kisa)), ['Öğr. gör.', 'Veli gör.', 'Ev ziy.', 'Aile bilgi', 'Gözlem', 'Yönlendirme', 'Sosyometri', 'Risk har.', 'Veli topl.']);
  assert.deepEqual(plain(w.KFN.RISK_ALANLARI.map(a => a.kod)), ['dev', 'bas', 'uyum', 'akm', 'aku', 'aile', 'eko', 'sag', 'izo', 'terk', 'tek', 'dig']);
  for (const [v, n] of [[3, 3], ['3', 0], [NaN, 0], [Infinity, 0], [null, 0], [{}, 0], [2.5, 2.5]]) assert.equal(w.KFN.sayi(v), n, String(v));
});

test('today and the current school year are those of the calendar in Turkey: at 01:30 on 1 September the school year has begun', async () => {
  const { window: w } = await openPage();
  saatiSabitle(w, '2026-09-01T01:30:00');
  assert.equal(w.KFN.bugun(), '2026-09-01', 'the UTC date would still be 31 August');
  assert.equal(w.KFN.egitimYili(), '2026-2027');
  assert.deepEqual(plain(w.KFN.yilAraligi('bu yıl')), { bas: '2026-09-01', son: '2027-08-31' });
  assert.equal(w.KFN.yilVeya('  '), '2026-2027');
});

test('a JSON download is indented by one blank a level and named as asked; the link and the address go after 3 seconds', async () => {
  const { window: w } = await openPage();
  const made = [], freed = [];
  w.URL.createObjectURL = b => { made.push(b); return 'blob:x' + made.length; };
  w.URL.revokeObjectURL = u => freed.push(u);
  let clicked = null;
  w.HTMLAnchorElement.prototype.click = function () { clicked = [this.download, this.href, this.isConnected]; };
  w.KFN.jsonIndir({ a: { b: [1] } }, 'rehberlik-raporu-9-A-2026-2027.kfnrapor');
  assert.deepEqual(clicked, ['rehberlik-raporu-9-A-2026-2027.kfnrapor', 'blob:x1', true]);
  assert.equal(made[0].type, 'application/json');
  assert.equal(await made[0].text(), '{\n "a": {\n  "b": [\n   1\n  ]\n }\n}');
  assert.deepEqual(freed, []);
  await ilerle(w, 3100);
  assert.deepEqual(freed, ['blob:x1']);
  assert.equal(w.document.querySelectorAll('a[download]').length, 0);
});

test('the copy button: the clipboard, then the copy command, then a message saying to copy by hand', async () => {
  const { window: w, $ } = await openPage();
  w.sel('zv_kayitlar');
  const copied = [];
  Object.defineProperty(w.navigator, 'clipboard', { configurable: true, value: { writeText: t => { copied.push(t); return Promise.resolve(); } } });
  const d = w.KFN.kopyaDugmesi('Kopyala', () => 'Öğrenci görüşmesi: 3');
  w.document.getElementById('work').appendChild(d);
  d.click();
  await ilerle(w, 5);
  assert.deepEqual([copied, d.textContent, d.classList.contains('kfn-kopyalandi')], [['Öğrenci görüşmesi: 3'], 'Kopyalandı ✓', true]);
  await ilerle(w, 1450);
  assert.deepEqual([d.textContent, d.classList.contains('kfn-kopyalandi')], ['Kopyala', false]);

  Object.defineProperty(w.navigator, 'clipboard', { configurable: true, value: { writeText: () => Promise.reject(new Error('izin yok')) } });
  w.document.execCommand = cmd => { copied.push(cmd + ':' + w.document.querySelector('textarea[aria-hidden]').value); return true; };
  d.click();
  await ilerle(w, 5);
  assert.deepEqual([copied.at(-1), d.textContent], ['copy:Öğrenci görüşmesi: 3', 'Kopyalandı ✓']);

  w.document.execCommand = () => false;
  const d2 = w.KFN.kopyaDugmesi('Kopyala', () => 'x');
  w.document.getElementById('work').appendChild(d2);
  d2.click();
  await ilerle(w, 5);
  assert.deepEqual([$('msg').className, $('msg').textContent, d2.textContent], ['msg err', 'Kopyalanamadı; metni elle seçip kopyalayın.', 'Kopyala']);
});

test('the class field offers the ready classes in class order through one shared list; the frame opens a screen with its title and a hidden message line', async () => {
  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, zv_siniflar: {
    '10-B': { zaman: 1, ogrenciler: [{ no: '1', ad: 'A' }] }, '9-A': { zaman: 1, ogrenciler: [{ no: '2', ad: 'B' }] },
    '?liste.xls': { zaman: 1, ogrenciler: [{ no: '3', ad: 'C' }] } } } });
  const work = w.KFN.cerceve('kfn_deneme', 'Deneme Ekranı');
  assert.deepEqual([w.cur.id, w.cur.baslik, w.cur.kaynak], ['kfn_deneme', 'Deneme Ekranı', '']);
  assert.deepEqual([...work.children].map(e => [e.tagName, e.id, e.hidden, e.textContent]), [['H2', '', false, 'Deneme Ekranı'], ['DIV', 'msg', true, '']]);
  const a = w.KFN.sinifAlani('9-A'), b = w.KFN.sinifAlani();
  assert.deepEqual([a.value, a.placeholder, a.getAttribute('list'), b.getAttribute('list')], ['9-A', 'ör. 9-A', 'kfnDLSinif', 'kfnDLSinif']);
  assert.equal(w.document.querySelectorAll('#kfnDLSinif').length, 1);
  assert.deepEqual([...$('kfnDLSinif').options].map(o => o.value), ['9-A', '10-B']);
});

// A class with a list, a log, a risk map and a year-end report.
const LIST = ['Elif Yılmaz', 'Can Öztürk', 'Zeynep Arslan', 'Mert Demir'];
const rec = (id, t, s) => ({ id, t, s, o: '', z: 1 });
function classData(extra = {}) {
  return {
    zv_profil_v1: PROFILE,
    zv_siniflar: { '9-A': { zaman: 1, ogrenciler: LIST.map((ad, i) => ({ no: String(101 + i), ad })) } },
    zv_rehber_kayit: [
      rec('rehber_ogrenci_gorusme', '2026-09-01', '9-A'), rec('rehber_ogrenci_gorusme', '2026-10-12', '9-A'),
      rec('rehber_veli_gorusme', '2027-08-31', '9-A'), rec('veli', '2027-03-04', '9-A'), rec('ev_bep', '2027-03-05', '9-A'),
      rec('rehber_gozlem', '2026-08-31', '9-A'), rec('rehber_gozlem', '2027-09-01', '9-A'),
      rec('rehber_ogrenci_gorusme', '2026-10-13', ''), rec('rehber_ogrenci_gorusme', '2026-10-14', '9-B'),
    ],
    zv_f_kfn_risk: { sinif: '9 a', tarih: '2026-11-02', liste: LIST.map((ad, i) => `${101 + i} ${ad}`).join('\n') + '\n\n',
      risk: { 0: { dev: true, bas: true, eko: true }, 2: { dev: true, izo: false }, 3: { dev: false } } },
    zv_f_ev_rehber_yilsonu: { sinif: '9-A', mevcut: '31',
      yapilan: 'Öğrenci görüşmesi: 2 (kayıtlardan)\nAkran desteği (kayıtlardan) grubu\n\n', veli: 'Veli toplantısı: 1 (kayıtlardan)',
      sorun: 'Devamsızlık arttı.', oneri: 'Akran arabuluculuğu\n  Veli semineri  ' },
    ...extra,
  };
}

test('the report record of a class: counts of the school year, the risk map as numbers, the year-end items, and no name', async () => {
  const { window: w } = await openPage({ stored: classData() });
  saatiSabitle(w, '2027-05-20T10:00:00');
  const r = plain(w.KFN11.raporVeri('9 a', ' 2026-2027 '));
  assert.deepEqual(Object.keys(r), ['tur', 'v', 'uygulama', 'okul', 'ogretmen', 'sinif', 'egitim_yili', 'olusturma', 'mevcut', 'sayilar', 'aylik', 'risk', 'yilsonu']);
  assert.deepEqual([r.tur, r.v, r.uygulama, r.okul, r.ogretmen, r.sinif, r.egitim_yili, r.olusturma, r.mevcut],
    ['kfnrapor', 1, 'Kuzeyfeni 1.1.7', 'Işık Ortaokulu', 'Ayşe Kaya', '9-A', '2026-2027', new Date('2027-05-20T10:00:00').toISOString(), 4]);
  assert.deepEqual(r.sayilar, { rehber_ogrenci_gorusme: 2, rehber_veli_gorusme: 1, veli: 1, ev_bep: 1 },
    '1 September and 31 August count, the days outside do not; classless records and other classes never count');
  assert.deepEqual(r.aylik, { 'Eylül': { rehber_ogrenci_gorusme: 1 }, 'Ekim': { rehber_ogrenci_gorusme: 1 }, 'Ağustos': { rehber_veli_gorusme: 1 }, 'Mart': { veli: 1, ev_bep: 1 } });
  assert.deepEqual(r.risk, { ogrenci: 4, riskli: 2, alanlar: { dev: 2, bas: 1, eko: 1 }, tarih: '2026-11-02' });
  assert.deepEqual(r.yilsonu, { yapilan: ['Öğrenci görüşmesi: 2', 'Akran desteği (kayıtlardan) grubu'], veli: ['Veli toplantısı: 1'],
    sorun: 'Devamsızlık arttı.', oneri: ['Akran arabuluculuğu', 'Veli semineri'] });
  const text = JSON.stringify(r).toLocaleLowerCase('tr-TR');
  for (const ad of LIST) for (const part of ad.split(' ')) assert.ok(!text.includes(part.toLocaleLowerCase('tr-TR')), part);
});

test('the report record when pieces are missing or belong to another class', async () => {
  const cases = [
    ['no list: the year-end report\'s size', { zv_siniflar: {} }, r => [r.mevcut, r.risk.ogrenci], [31, 4]],
    ['no list, no number in the year-end report: the risk map\'s lines', { zv_siniflar: {}, zv_f_ev_rehber_yilsonu: { sinif: '9-A', mevcut: 'otuz' } }, r => r.mevcut, 4],
    ['a risk map and a year-end report of another class', { zv_f_kfn_risk: { sinif: '9-B', liste: 'A' }, zv_f_ev_rehber_yilsonu: { sinif: '10-A' } }, r => [r.risk, r.yilsonu], [null, null]],
    ['nothing stored, or stored values unreadable', { zv_siniflar: '{bozuk', zv_rehber_kayit: 'bozuk', zv_f_kfn_risk: '[1,', zv_f_ev_rehber_yilsonu: '"metin"' },
      r => [r.mevcut, r.sayilar, r.aylik, r.risk, r.yilsonu], [0, {}, {}, null, null]],
    ['a risk map whose marks are not objects', { zv_f_kfn_risk: { sinif: '9-A', liste: 'A\nB', risk: { 0: 'dev', 1: { dev: 'true', bas: true } } } }, r => r.risk, { ogrenci: 2, riskli: 1, alanlar: { bas: 1 }, tarih: '' }],
  ];
  for (const [name, extra, pick, want] of cases) {
    const stored = classData();
    for (const [k, v] of Object.entries(extra)) stored[k] = v;
    const { window: w } = await openPage({ stored });
    assert.deepEqual(plain(pick(w.KFN11.raporVeri('9-A', '2026-2027'))), want, name);
  }
  const { window: w } = await openPage({ stored: classData() });
  saatiSabitle(w, '2026-10-20T10:00:00');
  assert.equal(w.KFN11.raporVeri('', '2026-2027'), null, 'an empty class gives nothing, not the classless records');
  assert.equal(w.KFN11.raporVeri('   ', '2026-2027'), null);
  const buYil = plain(w.KFN11.raporVeri('9-A', 'bu yıl'));
  assert.deepEqual([buYil.egitim_yili, buYil.sayilar.rehber_ogrenci_gorusme], ['bu yıl', 2], 'a year text without a year counts the current school year and is carried as typed');
  assert.equal(w.KFN11.raporVeri('9-A', '').egitim_yili, '2026-2027', 'an empty year is the current school year');
  assert.equal(w.KFN.raporDosyaAdi(w.KFN11.raporVeri('9 a', '2026/2027')), 'rehberlik-raporu-9-A-2026-2027.kfnrapor');
});
