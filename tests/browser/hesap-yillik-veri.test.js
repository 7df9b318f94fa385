// The yearly ministry data check against the real account service, which serves the record from
// its data folder: a newer record is announced and takes effect after "Şimdi uygula"; an older one
// or one of another shape leaves the built-in record in force.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { hesapOturumu, cihaz, panelAc, yenilendi, oku } = require('../support/hesap.js');

const o = hesapOturumu(test);

async function aygit() {
  return cihaz(o, { stored: { jx_adres: JSON.stringify(o.service.url) } });
}

test('a newer yearly record is announced at start and in force after "Şimdi uygula"', async () => {
  const d = await aygit();
  const base = await d.page.evaluate(() => JSON.parse(JSON.stringify(window.MEBDEF)));
  const yeni = { ...base, yil: '2027-2028', versiyon: 2, yayin: '2027-06-30',
    takvim: { ...base.takvim, yil: '2027-2028', bas: '2027-09-13', son: '2028-06-23', gun: [['2027-10-29', 'Cumhuriyet Bayramı (resmî tatil)']] } };
  o.service.writeData('meb-guncel.json', yeni);

  const fetched = d.page.waitForResponse(r => r.url().endsWith('/data/meb-guncel.json'));
  await d.page.clock.runFor(800);
  assert.equal((await fetched).request().method(), 'GET');
  await d.page.waitForFunction(() => /Yeni MEB verisi hazır/.test(document.getElementById('jxStat').textContent));
  assert.equal(await d.page.textContent('#jxStat'), '☁ Hesapsız (yalnız bu cihaz) • Yeni MEB verisi hazır');
  assert.equal(JSON.parse(await oku(d.page, 'meb_data')).yil, '2027-2028');

  await panelAc(d.page);
  assert.equal(await d.page.textContent('#jxMeb'), 'MEB verisi: 2026-2027 eğitim-öğretim yılı, sürüm 1 (uygulamaya gömülü).');
  assert.equal(await d.page.textContent('#jxMebYeni'), 'Yeni MEB verisi indirildi: 2027-2028 sürüm 2. Şimdi uygula');
  const load = d.page.waitForEvent('load');
  await d.page.click('#jxMebApply');
  await yenilendi(d.page, load);
  assert.equal(await d.page.evaluate(() => window.MEB.__kaynak), 'sunucudan güncellendi');
  assert.equal(await d.page.evaluate(() => window.MEB.takvim.bas), '2027-09-13');
  await panelAc(d.page);
  assert.equal(await d.page.textContent('#jxMeb'), 'MEB verisi: 2027-2028 eğitim-öğretim yılı, sürüm 2 (sunucudan güncellendi).');
  assert.equal(await d.page.$('#jxMebYeni'), null, 'the record in force is not announced again');
  await d.context.close();
});

test('records that are not newer, or not of the right shape, leave the built-in one in force', async () => {
  const d = await aygit();
  const base = await d.page.evaluate(() => JSON.parse(JSON.stringify(window.MEBDEF)));
  await d.context.close();
  const cases = [
    // name, file, announced, kept in meb_data
    ['same year, version "5" against 1', JSON.stringify({ ...base, versiyon: '5' }), true, true],
    ['an earlier school year', JSON.stringify({ ...base, yil: '2025-2026', versiyon: 9 }), false, true],
    ['same year and version', JSON.stringify(base), false, true],
    ['a later year without a calendar', JSON.stringify({ ...base, yil: '2027-2028', takvim: undefined }), false, false],
    ['a later year written another way', JSON.stringify({ ...base, yil: '2027/28' }), false, false],
    ['holidays without dates', JSON.stringify({ ...base, yil: '2027-2028', takvim: { ...base.takvim, gun: [['Ekim', 'Bayram']] } }), false, false],
    ['not JSON', '{"yil": "2027-2028", ', false, false],
  ];
  for (const [name, file, announced, kept] of cases) {
    o.service.writeData('meb-guncel.json', file);
    const c = await aygit();
    await c.page.evaluate(() => window.JX.mebCheck());
    assert.equal(/Yeni MEB verisi hazır/.test(await c.page.textContent('#jxStat')), announced, name);
    assert.equal(await oku(c.page, 'meb_data') !== null, kept, `${name}: meb_data`);
    const load = c.page.waitForEvent('load');
    await c.page.reload();
    await yenilendi(c.page, load);
    assert.equal(await c.page.evaluate(() => window.MEB.__kaynak), announced ? 'sunucudan güncellendi' : 'uygulamaya gömülü', name);
    await c.context.close();
  }
});
