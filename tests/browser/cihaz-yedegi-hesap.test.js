// The device backup on two devices of one account, against the real account service on a
// throw-away PostgreSQL database: the snapshot an import takes stays on its device; a merge that
// keeps a value rewrites nothing, so it never overrules a newer change from the other device; a
// replace and its undo travel to the other device as a removal and a return.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { hesapOturumu, yeniEposta, cihaz, adresKaydet, esitle, girisYap, yenilendi, basla, oku } = require('../support/hesap.js');

const o = hesapOturumu(test);
const J = JSON.stringify;
const SIFRE = 'Rehber.2026!';

const X0 = J({ sinif: '9-A', ogrenci: 'Elif Yılmaz', konu: 'Devamsızlık', karar: 'Haftalık takip' });
const X1 = J({ sinif: '9-A', ogrenci: 'Elif Yılmaz', konu: 'Devamsızlık', karar: 'Veliyle görüşüldü, devam düzeldi' });

async function ekran(page) {
  await page.click('#bYedek');
  await page.waitForSelector('#ek20Dosya', { state: 'attached' });
}

// Imports `yedek` through the screen in `mod`; the page reloads 600 ms later and starts again.
async function iceAl(page, yedek, mod) {
  await ekran(page);
  await page.setInputFiles('#ek20Dosya', { name: 'yedek.json', mimeType: 'application/json', buffer: Buffer.from(J(yedek)) });
  await page.waitForSelector(mod === 'degistir' ? '#ek20Degistir' : '#ek20Birlestir');
  if (mod === 'degistir') page.once('dialog', d => d.accept());
  await page.click(mod === 'degistir' ? '#ek20Degistir' : '#ek20Birlestir');
  await page.waitForFunction(() => /Yenileniyor/.test(document.getElementById('msg').textContent));
  const load = page.waitForEvent('load');
  await page.clock.runFor(600);
  await yenilendi(page, load);
}

async function geriAl(page) {
  await ekran(page);
  await page.click('#ek20GeriAl');
  await page.waitForFunction(() => /geri alındı/.test(document.getElementById('msg').textContent));
  const load = page.waitForEvent('load');
  await page.clock.runFor(600);
  await yenilendi(page, load);
}

const gidenler = r => r.sent.changes.map(c => c.k);

test('two devices of one account: the snapshot stays home, a kept value is not resent, replace and undo travel', async () => {
  const email = yeniEposta('ayse');
  const a = await cihaz(o, { stored: { zv_profil_v1: J({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }), zv_f_x: X0, zv_b: J(['Rehberlik yıllık planı']) } });
  await adresKaydet(a.page, o.service.url);
  await girisYap(a.page, email, SIFRE, { button: '#jxReg' });
  await esitle(a.page, () => a.page.clock.runFor(800));
  const b = await cihaz(o);
  await adresKaydet(b.page, o.service.url);
  await girisYap(b.page, email, SIFRE, { reload: true });
  await esitle(b.page, () => b.page.clock.runFor(800));
  assert.equal(await oku(b.page, 'zv_f_x'), X0);
  const eski = await a.page.evaluate(() => EK20YD.topla(false));

  // A imports a backup with one new key: the key goes to the account, the snapshot does not.
  await iceAl(a.page, { ...eski, veri: { ...eski.veri, zv_f_yeni: J({ not: 'yeni' }) } }, 'birlestir');
  const aOnce = await oku(a.page, 'zv_ek20yd_once');
  assert.ok(aOnce);
  assert.equal(await a.page.evaluate(() => 'zv_ek20yd_once' in JSON.parse(localStorage.getItem('jx_meta_zv'))), false);
  const ilk = await esitle(a.page, () => a.page.clock.runFor(800));
  assert.deepEqual(gidenler(ilk), ['zv_f_yeni']);
  assert.equal(o.service.sql("select count(*) from entries where key like '%ek20yd%'"), '0');

  // A changes zv_f_x; B takes it in, then merges the old backup: its value is kept and not resent.
  await a.page.evaluate(v => localStorage.setItem('zv_f_x', v), X1);
  assert.deepEqual(gidenler(await esitle(a.page, () => a.page.clock.runFor(4000))), ['zv_f_x']);
  await esitle(b.page, () => b.page.clock.runFor(60000), { reload: true });
  assert.equal(await oku(b.page, 'zv_f_x'), X1);
  await iceAl(b.page, eski, 'birlestir');
  assert.equal(await oku(b.page, 'zv_f_x'), X1);
  const bGiden = await esitle(b.page, () => b.page.clock.runFor(800));
  assert.ok(!gidenler(bGiden).includes('zv_f_x') && !gidenler(bGiden).some(k => k.includes('ek20yd')), J(gidenler(bGiden)));
  await esitle(a.page, () => a.page.clock.runFor(60000));
  assert.equal(await oku(a.page, 'zv_f_x'), X1);

  // B replaces its data with a backup without zv_b: A sees it go; B undoes: A sees it come back.
  const simdi = await b.page.evaluate(() => EK20YD.topla(false));
  const { zv_b, ...zvbsiz } = simdi.veri;
  assert.ok(zv_b);
  await iceAl(b.page, { ...simdi, veri: zvbsiz }, 'degistir');
  assert.equal(await oku(b.page, 'zv_b'), null);
  assert.deepEqual(gidenler(await esitle(b.page, () => b.page.clock.runFor(800))), ['zv_b']);
  await esitle(a.page, () => a.page.clock.runFor(60000), { reload: true });
  assert.equal(await oku(a.page, 'zv_b'), null);
  await geriAl(b.page);
  assert.equal(await oku(b.page, 'zv_b'), zv_b);
  assert.equal(await oku(b.page, 'zv_ek20yd_once'), null);
  assert.deepEqual(gidenler(await esitle(b.page, () => b.page.clock.runFor(800))), ['zv_b']);
  await esitle(a.page, () => a.page.clock.runFor(60000), { reload: true });
  assert.equal(await oku(a.page, 'zv_b'), zv_b);

  // B's snapshots never reached A (its own is as it was), nor a third device, where undo has nothing to do.
  assert.equal(await oku(a.page, 'zv_ek20yd_once'), aOnce);
  const c = await cihaz(o);
  await adresKaydet(c.page, o.service.url);
  await girisYap(c.page, email, SIFRE, { reload: true });
  assert.equal(await oku(c.page, 'zv_b'), zv_b);
  assert.equal(await oku(c.page, 'zv_ek20yd_once'), null);
  await ekran(c.page);
  await c.page.click('#ek20GeriAl');
  await c.page.waitForFunction(() => !document.getElementById('msg').hidden);
  assert.equal(await c.page.textContent('#msg'), 'Geri alınacak içe alma yok.');
  for (const d of [a, b, c]) await d.context.close();
});
