// The box above every form: the warnings about the date and the agenda on a fixed clock, the
// legislation notes, the suggestion button and what it sends, the two hosts, the fill and its
// failures, a late answer.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

const plain = x => JSON.parse(JSON.stringify(x));
const NOW = '2026-11-09T10:00:00';

const KURUL = 'Ara dönem zümre öğretmenleri toplantısı (Kasım)';
const SINAV = 'Ortak sınav: 1. dönem 1. sınav (11-12 Kasım)';
const EKSIK = 'Gündemde olağan maddeler eksik görünüyor: ';
const NEAR = 'öğrencinin aynı gün/ardışık günde fazla sınavı olmamasına dikkat edin.';

test('uyar: the warnings in order, on a fixed clock (today 2026-11-09, a Monday)', async () => {
  const { window } = await openPage({ now: NOW });
  const cases = [
    // [title, values, expected warnings]
    ['Öğrenci Görüşme Formu', { tarih: '2026-11-14' }, ['Seçilen tarih hafta sonuna denk geliyor.']],
    ['Öğrenci Görüşme Formu', { ttarih: '2026-11-18' }, ['Tarih tatil haftasında: Birinci dönem ara tatili.']],
    ['Öğrenci Görüşme Formu', { gtarih: '2026-11-20' }, ['Tarih tatil haftasında: Birinci dönem ara tatili.']],
    // The week before the break is a school week: no warning.
    ['Öğrenci Görüşme Formu', { tarih: '2026-11-10' }, []],
    ['Öğrenci Görüşme Formu', { tarih: '2026-11-23' }, []],
    ['Öğrenci Görüşme Formu', { tarih: '2026-10-29' }, ['Tarih resmî tatil: Cumhuriyet Bayramı (resmî tatil).']],
    // An eve is no holiday; a text that is no ISO date is no date.
    ['Öğrenci Görüşme Formu', { tarih: '2026-10-28' }, []],
    ['Öğrenci Görüşme Formu', { tarih: '14.11.2026' }, []],
    ['Yazılı Sınav Analizi', { tarih: '2026-11-12' }, [
      'Bu tarih ülke geneli ortak sınav günlerine çok yakın (11.11.2026): ' + NEAR,
      'Yaklaşan son tarih: 11.11.2026 (2 gün) – ' + SINAV + '.']],
    ['Yazılı Sınav Analizi', { tarih: '2026-11-13' }, ['Yaklaşan son tarih: 11.11.2026 (2 gün) – ' + SINAV + '.']],
    ['Zümre Toplantı Tutanağı', { tarih: '2026-11-09', kararlar: 'Okul kuralları okundu.' }, [
      EKSIK + 'açılış ve yoklama, önceki toplantı kararları, dilek ve temenniler (kontrol ediniz).',
      'Yaklaşan son tarih: 09.11.2026 (0 gün) – ' + KURUL + '.']],
    // "Tutanağı" is minutes too; the usual items written in capitals count.
    ['Okul Aile Birliği Tutanağı', { gundem: 'AÇILIŞ VE YOKLAMA\nÖnceki toplantının kararları\nDilek ve temenniler' }, []],
    ['Okul Aile Birliği Tutanağı', { maddeler: 'Açılış\nDilekler' }, [EKSIK + 'önceki toplantı kararları (kontrol ediniz).']],
    ['Öğretmenler Kurulu', { gundem: '  \n ' }, ['Yaklaşan son tarih: 09.11.2026 (0 gün) – ' + KURUL + '.']],
    ['Rehberlik Planı', { gundem: 'Okul kuralları okundu.' }, []],
  ];
  for (const [baslik, f, want] of cases) {
    assert.deepEqual(plain(window.EV.uyar({ baslik, kat: 'Deneme' }, f)), want, `${baslik} ${JSON.stringify(f)}`);
  }

  // A parents' event within 14 days is found whatever the case of the title.
  const eylul = await openPage({ now: '2026-09-20T09:00:00' });
  assert.deepEqual(plain(eylul.window.EV.uyar({ baslik: 'VELİ TOPLANTISI DAVETİ' }, {})),
    ['Yaklaşan son tarih: 28.09.2026 (8 gün) – Birinci veli toplantısı ve okul-aile birliği genel kurulu.']);
  assert.deepEqual(plain(eylul.window.EV.uyar({ baslik: 'Yazılı Sınav Analizi' }, {})), [], 'the exam is 52 days away');
});

function fixture(window, extra = {}) {
  return Object.assign({
    id: 'deneme_tutanak', kat: 'Toplantı', baslik: 'Zümre Öğretmenler Kurulu Toplantı Tutanağı',
    alan: [{ k: 'tarih', l: 'Tarih', type: 'date' }, { k: 'yer', l: 'Yer' },
      { k: 'gundem', l: 'Gündem', type: 'list' }, { k: 'kararlar', l: 'Kararlar', type: 'area' },
      { k: 'notlar', l: 'Notlar', type: 'textarea' }],
  }, extra);
}

test('the box: notes, warnings, the button only with a callback and list or text fields; ev_last kept', async () => {
  const { window } = await openPage({ now: NOW });
  const t = fixture(window);
  const box = window.EV.ipucu(t, { tarih: '2026-11-14', kararlar: 'Okul kuralları okundu.', ders: 'Türkçe', sinif: '7-A' }, () => {});
  assert.equal(box.id, 'evMz');
  assert.equal(box.className, 'evmz noprint');
  assert.equal(box.firstElementChild.tagName, 'B');
  assert.equal(box.firstElementChild.textContent, 'Mevzuat');
  const notes = plain(window.EV.mzFor(t));
  assert.equal(notes.length, 2);
  const paras = [...box.children].filter(e => e.tagName === 'P' && !e.classList.contains('evwarn'));
  assert.equal(paras.length, 2);
  paras.forEach((p, i) => {
    assert.equal(p.querySelector('b').textContent, notes[i].k + ' – ' + notes[i].m.trim().replace(/\.$/, '') + ': ');
    assert.ok(!p.querySelector('b').textContent.includes('.:'));
    assert.ok(p.textContent.includes(notes[i].o));
    const a = p.querySelector('a');
    assert.deepEqual([a.textContent, a.getAttribute('href'), a.target], ['Kaynak', notes[i].u, '_blank']);
    assert.equal(p.querySelector('.evtag').textContent, ' (' + notes[i].d + ')');
  });
  const warns = [...box.querySelectorAll('p.evwarn')].map(p => p.textContent);
  assert.deepEqual(warns, plain(window.EV.uyar(t, { tarih: '2026-11-14', kararlar: 'Okul kuralları okundu.' })).map(x => '⚠ ' + x));
  assert.equal(warns.length, 3);
  const button = box.querySelector('button.evOner');
  assert.equal(button.textContent, 'Doldur / Öner');
  assert.equal(button.nextElementSibling.textContent,
    'Boş liste/metin alanlarını öneri hizmeti doldurur. Öneridir, kontrol ediniz. Kişisel veri gönderilmez.');
  assert.ok(!/yapay zek/i.test(box.textContent));
  assert.deepEqual(JSON.parse(window.localStorage.getItem('ev_last')), { ders: 'Türkçe', sinif: '7-A' });

  assert.equal(window.EV.ipucu(t, {}).querySelector('button'), null, 'no callback, no button');
  const noLists = fixture(window, { alan: [{ k: 'yer', l: 'Yer' }, { k: 'tur', l: 'Tür', type: 'select', opts: ['a'] }] });
  assert.equal(window.EV.ipucu(noLists, {}, () => {}).querySelector('button'), null, 'no list or text field, no button');
  const plainForm = window.EV.ipucu({ id: 'x', kat: 'Diğer', baslik: 'Teşekkür', alan: [] }, {}, () => {});
  assert.equal(plainForm.childNodes.length, 0);
});

// A page with the service address set and the form of the fixture open; fetch answers from `cevaplar`
// (a function of the url, or an Error to throw) and records every call.
async function formPage({ stored = { jx_adres: JSON.stringify('https://bir.okul.k12.tr') }, cevap } = {}) {
  const s = await openPage({ now: NOW, stored });
  const { window } = s;
  const calls = [];
  window.fetch = (url, init) => {
    calls.push({ url, init });
    const r = cevap(url, init);
    if (r instanceof Error) return Promise.reject(r);
    const status = r.status || 200;
    return Promise.resolve({ ok: status >= 200 && status < 300, status, text: () => Promise.resolve(r.body) });
  };
  window.ZV.T.push(Object.assign(fixture(window), { build: () => [{ t: 'p', x: 'Tutanak' }] }));
  window.sel('deneme_tutanak');
  return Object.assign(s, { calls });
}

const json = (o, status = 200) => ({ body: JSON.stringify(o), status });
const $ = (window, sel) => window.document.querySelector(sel);

test('Doldur / Öner: what is sent, empty fields filled in form order, filled ones kept, the count', async () => {
  const s = await formPage({ cevap: () => json({ degerler: { gundem: ['Açılış ve yoklama', 'Dilek ve temenniler'], kararlar: 'Başka', notlar: 42, yer: 'x' } }) });
  const { window, calls } = s;
  const form = $(window, '#dform');
  form.elements.kararlar.value = 'Okul kuralları okundu.';
  form.elements.kararlar.dispatchEvent(new window.Event('input', { bubbles: true }));
  const button = $(window, '#evMz button.evOner');
  button.click();
  assert.equal(button.disabled, true);
  assert.equal(button.textContent, 'Hazırlanıyor…');
  await ilerle(window, 10);
  assert.equal(calls.length, 1);
  const { url, init } = calls[0];
  assert.equal(url, 'https://bir.okul.k12.tr/api/evrak/oner');
  assert.equal(init.method, 'POST');
  assert.equal(init.credentials, 'omit');
  assert.deepEqual(plain(init.headers), { 'Content-Type': 'application/json' });
  assert.deepEqual(JSON.parse(init.body), {
    baslik: 'Zümre Öğretmenler Kurulu Toplantı Tutanağı', kat: 'Toplantı',
    alanlar: [{ k: 'gundem', l: 'Gündem', type: 'list', dolu: false }, { k: 'kararlar', l: 'Kararlar', type: 'area', dolu: true },
      { k: 'notlar', l: 'Notlar', type: 'area', dolu: false }],
    baglam: { donem: '1. Dönem', ay: 'Kasım' },
  });
  assert.ok(!init.body.includes('Okul kuralları'), 'no value leaves the device');
  const saved = JSON.parse(window.localStorage.getItem('zv_f_deneme_tutanak'));
  assert.equal(saved.gundem, 'Açılış ve yoklama\nDilek ve temenniler');
  assert.equal(saved.kararlar, 'Okul kuralları okundu.', 'a filled field stays');
  assert.equal(saved.notlar || '', '', 'a value that is no text is skipped');
  assert.equal(saved.yer || '', '', 'only list and text fields are filled');
  assert.equal($(window, '#dform').elements.kararlar.value, 'Okul kuralları okundu.');
  assert.match($(window, '#msg').textContent, /^1 alan dolduruldu\. Öneri hizmetinin önerisi, kontrol ediniz\.$/);
});

test('two hosts: a network failure, 404 or 405 of the first goes to the second; another answer is final', async () => {
  const paket = 'https://iki.okul.k12.tr';
  const cases = [
    [new Error('ağ'), 2, null],
    [json({}, 404), 2, null],
    [json({}, 405), 2, null],
    [json({ message: 'Bu şablon tanınmıyor.' }, 400), 1, 'Bu şablon tanınmıyor.'],
    [{ body: 'ağ geçidi', status: 503 }, 1, 'hata 503'],
  ];
  for (const [birinci, n, hata] of cases) {
    const s = await formPage({
      cevap: url => url.startsWith(paket) ? json({ degerler: { gundem: 'İkinci' } }) : birinci,
    });
    const { window, calls } = s;
    window.ZV_PAKET.oner = paket;
    $(window, '#evMz button.evOner').click();
    await ilerle(window, 10);
    assert.equal(calls.length, n, JSON.stringify(birinci));
    if (n === 2) assert.equal(calls[1].url, paket + '/api/evrak/oner');
    if (n === 2) assert.equal(calls[1].init.body, calls[0].init.body);
    const button = $(window, '#evMz button.evOner');
    assert.equal(button.disabled, false);
    assert.equal(button.textContent, 'Doldur / Öner');
    if (hata) {
      assert.equal($(window, '#msg').textContent, hata);
      assert.ok($(window, '#msg').className.includes('err'));
      assert.equal(window.localStorage.getItem('zv_f_deneme_tutanak') && JSON.parse(window.localStorage.getItem('zv_f_deneme_tutanak')).gundem || '', '');
    } else {
      assert.equal(JSON.parse(window.localStorage.getItem('zv_f_deneme_tutanak')).gundem, 'İkinci');
    }
  }
});

test('no address or offline: nothing is sent and the reason is shown', async () => {
  const s = await formPage({ stored: {}, cevap: () => json({}) });
  $(s.window, '#evMz button.evOner').click();
  await ilerle(s.window, 10);
  assert.equal(s.calls.length, 0);
  assert.equal($(s.window, '#msg').textContent,
    'Öneri hizmetinin adresi ayarlanmamış: “Hesap ve eşitleme” ekranında hizmetin adresini yazın.');

  const o = await formPage({ cevap: () => json({}) });
  Object.defineProperty(o.window.navigator, 'onLine', { configurable: true, get: () => false });
  $(o.window, '#evMz button.evOner').click();
  await ilerle(o.window, 10);
  assert.equal(o.calls.length, 0);
  assert.equal($(o.window, '#msg').textContent, 'İnternet yok; Doldur/Öner internet gerektirir.');
  assert.equal($(o.window, '#evMz button.evOner').disabled, false);
});

test('a late answer: typing meanwhile stays; a form the user left is not touched', async () => {
  let release;
  const s = await formPage({ cevap: () => json({ degerler: { gundem: 'Önerilen gündem', kararlar: 'Önerilen karar', notlar: 'Önerilen not' } }) });
  const { window } = s;
  const realFetch = window.fetch;
  window.fetch = (u, i) => new Promise(r => { release = () => r(realFetch(u, i)); });
  $(window, '#evMz button.evOner').click();
  const form = $(window, '#dform');
  form.elements.kararlar.value = 'Yazılan karar';
  form.elements.kararlar.dispatchEvent(new window.Event('input', { bubbles: true }));
  release();
  await ilerle(window, 10);
  const saved = JSON.parse(window.localStorage.getItem('zv_f_deneme_tutanak'));
  assert.deepEqual([saved.gundem, saved.kararlar, saved.notlar], ['Önerilen gündem', 'Yazılan karar', 'Önerilen not']);
  assert.equal($(window, '#dform').elements.kararlar.value, 'Yazılan karar');

  const t = await formPage({ cevap: () => json({ degerler: { gundem: 'Önerilen gündem' } }) });
  const fetch2 = t.window.fetch;
  t.window.fetch = (u, i) => new Promise(r => { release = () => r(fetch2(u, i)); });
  $(t.window, '#evMz button.evOner').click();
  t.window.home();
  release();
  await ilerle(t.window, 10);
  const kayit = t.window.localStorage.getItem('zv_f_deneme_tutanak');
  assert.equal(kayit && JSON.parse(kayit).gundem || '', '');
  assert.equal($(t.window, '#dform'), null, 'the form is not reopened');
});
