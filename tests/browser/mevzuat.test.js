// The legislation quick reference through the real launcher, as a counsellor meets it: "Mevzuat"
// from the sidebar by keyboard, a search, a source, a card's link opening the official text in a
// new window; and the check for a newer index against the real account service serving its data
// folder: a newer index is stored and shows from the next opening, an older or malformed one is
// not stored, and no request leaves the page offline or without a service address.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { hesapOturumu, cihaz, oku } = require('../support/hesap.js');

const o = hesapOturumu(test);
const VERI = '/data/mevzuat.json';

async function mevzuatiAc(page) {
  await page.focus('#cats button[data-kat="Mevzuat"]');
  if (!(await page.locator('#cats button[data-id="mevzuat"]').isVisible())) await page.keyboard.press('Enter');
  await page.focus('#cats button[data-id="mevzuat"]');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#mzSay');
}
const basliklar = page => page.locator('#mzOut .mz-kart strong').allInnerTexts();
const surum = page => page.locator('#work p.noprint').first().innerText().then(t => /Dizin sürümü: (.*)$/.exec(t)[1]);

test('search, a source and a card\'s link, by keyboard; without a service address nothing is asked', async () => {
  const d = await cihaz(o);
  await d.context.route('https://www.mevzuat.gov.tr/**', r => r.fulfill({ contentType: 'text/html', body: '<title>Portal</title>' }));
  await mevzuatiAc(d.page);
  assert.equal(await d.page.locator('#work h2').innerText(), 'Mevzuat Hızlı Başvuru');
  assert.equal(await d.page.textContent('#mzSay'), '36 sonuç');
  assert.equal(await d.page.evaluate(() => document.activeElement.id), 'mzQ');

  await d.page.keyboard.type('itiraz');
  assert.equal(await d.page.textContent('#mzSay'), '1 sonuç');
  assert.deepEqual(await basliklar(d.page), ['Disiplin – onay, itiraz ve tebliğ']);

  await d.page.keyboard.press('Control+A');
  await d.page.keyboard.press('Backspace');
  await d.page.keyboard.press('Tab');
  assert.equal(await d.page.evaluate(() => document.activeElement.id), 'mzK');
  await d.page.selectOption('#mzK', { label: 'Sıfır Atık Yönetmeliği (RG 12.07.2019/30829)' });
  assert.equal(await d.page.textContent('#mzSay'), '1 sonuç');
  assert.deepEqual(await basliklar(d.page), ['Sıfır atık yönetim sistemi']);

  await d.page.selectOption('#mzK', 'k6698');
  const link = d.page.locator('#mzOut a').first();
  assert.equal(await link.innerText(), 'Güncel metin: Mevzuat Bilgi Sistemi (mevzuat.gov.tr)');
  const [popup] = await Promise.all([d.context.waitForEvent('page'), link.focus().then(() => d.page.keyboard.press('Enter'))]);
  await popup.waitForLoadState('domcontentloaded');
  assert.equal(popup.url(), 'https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=6698&MevzuatTur=1&MevzuatTertip=5');
  assert.equal(await popup.evaluate(() => window.opener), null, 'the official text cannot reach back into the page');
  assert.ok(!d.requests.includes(VERI), 'no service address: no request');
  assert.deepEqual(d.console.filter(l => /error/i.test(l)), []);
  await d.context.close();
});

async function aygit() {
  return cihaz(o, { stored: { jx_adres: JSON.stringify(o.service.url) } });
}

test('a newer index from the service is stored at the opening and shows from the next one', async () => {
  const d = await aygit();
  const yeni = await d.page.evaluate(() => {
    const x = JSON.parse(JSON.stringify(window.MZDEF));
    x.versiyon = '2026-11-20';
    x.maddeler.push({ k: 'oey', m: 'Kaynaştırma öğrencisinin sınavları', o: 'Yeni özet.', e: 'kaynaştırma sınav uyarlama' });
    return x;
  });
  o.service.writeData('mevzuat.json', yeni);
  const cevap = d.page.waitForResponse(r => r.url().endsWith(VERI));
  await mevzuatiAc(d.page);
  const r = await cevap;
  assert.equal(r.request().method(), 'GET');
  assert.equal(r.status(), 200);
  await d.page.waitForFunction(() => localStorage.getItem('mz_data') !== null);
  assert.equal(JSON.parse(await oku(d.page, 'mz_data')).versiyon, '2026-11-20');
  assert.equal(await surum(d.page), '2026-10-16', 'the screen being read keeps its index');
  assert.equal(await d.page.textContent('#mzSay'), '36 sonuç');

  await mevzuatiAc(d.page);
  assert.equal(await surum(d.page), '2026-11-20');
  assert.equal(await d.page.textContent('#mzSay'), '37 sonuç');
  await d.page.fill('#mzQ', 'uyarlama');
  assert.deepEqual(await basliklar(d.page), ['Kaynaştırma öğrencisinin sınavları']);
  await d.context.close();
});

test('an older, malformed or missing file is not stored and leaves the built-in index', async () => {
  const d = await aygit();
  const base = await d.page.evaluate(() => JSON.parse(JSON.stringify(window.MZDEF)));
  const cases = [
    ['older', JSON.stringify({ ...base, versiyon: '2026-10-01' })],
    ['the same version', JSON.stringify(base)],
    ['not JSON', '{"versiyon": "2027-01-01", '],
    ['without maddeler', JSON.stringify({ ...base, versiyon: '2027-01-01', maddeler: undefined })],
    ['a version that is not a date', JSON.stringify({ ...base, versiyon: '9999' })],
    ['no file', null],
  ];
  for (const [name, file] of cases) {
    const yol = path.join(o.service.dataDir, 'mevzuat.json');
    if (file === null) fs.rmSync(yol, { force: true }); else o.service.writeData('mevzuat.json', file);
    const cevap = d.page.waitForResponse(r => r.url().endsWith(VERI));
    await mevzuatiAc(d.page);
    await cevap;
    assert.equal(await d.page.evaluate(() => window.MZ.guncelle()), false, name);
    assert.equal(await oku(d.page, 'mz_data'), null, name);
    await mevzuatiAc(d.page);
    assert.equal(await surum(d.page), '2026-10-16', name);
  }
  assert.deepEqual(d.console.filter(l => /mevzuat/i.test(l)), [], 'every failure is silent');
  await d.context.close();
});

test('offline, opening the screen asks the service nothing', async () => {
  const d = await aygit();
  o.service.writeData('mevzuat.json', { versiyon: '2027-01-01', kaynaklar: {}, maddeler: [] });
  await d.context.setOffline(true);
  await mevzuatiAc(d.page);
  assert.equal(await d.page.evaluate(() => window.MZ.guncelle()), false);
  assert.ok(!d.requests.includes(VERI));
  assert.equal(await oku(d.page, 'mz_data'), null);
  await d.context.setOffline(false);
  const cevap = d.page.waitForResponse(r => r.url().endsWith(VERI));
  await mevzuatiAc(d.page);
  await cevap;
  await d.page.waitForFunction(() => localStorage.getItem('mz_data') !== null);
  assert.equal(JSON.parse(await oku(d.page, 'mz_data')).versiyon, '2027-01-01', 'back online, the check runs again');
  await d.context.close();
});

test('a long downloaded index shows its first cards at once and grows as the reader scrolls', async () => {
  const d = await cihaz(o);
  await d.page.evaluate(() => {
    const x = JSON.parse(JSON.stringify(window.MZDEF));
    x.versiyon = '2026-12-01';
    x.maddeler = Array.from({ length: 2000 }, (_, i) => ({ ...x.maddeler[i % x.maddeler.length], m: `Madde ${i + 1}` }));
    localStorage.setItem('mz_data', JSON.stringify(x));
  });
  await mevzuatiAc(d.page);
  assert.equal(await d.page.textContent('#mzSay'), '2000 sonuç');
  const say = () => d.page.locator('#mzOut .mz-kart').count();
  assert.ok(await say() < 200, 'not every card is built at once');
  for (let i = 0; i < 200 && await d.page.locator('#mzOut .mz-devam').count(); i++) {
    await d.page.locator('#mzOut .mz-kart').last().scrollIntoViewIfNeeded();
    await d.page.clock.runFor(20);
  }
  assert.equal(await say(), 2000);
  assert.equal(await d.page.locator('#mzOut .mz-kart strong').last().innerText(), 'Madde 2000');
  await d.page.fill('#mzQ', 'madde 2000');
  assert.deepEqual(await basliklar(d.page), ['Madde 2000']);
  await d.page.fill('#mzQ', '');
  assert.ok(await say() < 200, 'a new search starts short again');
  await d.page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  assert.equal(await say(), 2000, 'printing draws the whole list first');
  await d.context.close();
});
