// Account synchronisation as counsellors meet it, through the real launcher and the real account
// service on a throw-away database: two browser contexts are two devices of one account.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { hesapOturumu, yeniEposta, cihaz, panelAc, adresKaydet, esitle, girisYap, yenilendi, oku, START } = require('../support/hesap.js');

const o = hesapOturumu(test);
const SIFRE = 'Rehber.2026!';
const FORM = 'rehber_ogrenci_gorusme';

// A device signed in to `email` (registering it with `register`), after its first run.
async function girisliCihaz(email, { register = false, stored, time } = {}) {
  const d = await cihaz(o, { stored, time });
  await adresKaydet(d.page, o.service.url);
  d.ilk = await girisYap(d.page, email, SIFRE, { button: register ? '#jxReg' : '#jxLogin', reload: !register && !!stored });
  return d;
}

async function kapat(...devices) { for (const d of devices) await d.context.close(); }

test('a form typed on one device arrives on the other; a removal travels too; the token is never shown', async () => {
  const email = yeniEposta('ayse');
  const a = await girisliCihaz(email, { register: true });
  assert.equal(await a.page.textContent('#jxStat'), '☁ ' + email);
  assert.equal(await a.page.textContent('#jxHesap'), 'Giriş yapıldı: ' + email);
  assert.match(await a.page.textContent('#jxMsg'), /^Son eşitleme: \d{2}:\d{2}:\d{2}$/);

  await a.page.evaluate(id => window.sel(id), FORM);
  await a.page.fill('#dform [name="ogrenci"]', 'Zeynep Yıldırım');
  const gidis = await esitle(a.page, () => a.page.clock.runFor(4000));
  const gonderilen = gidis.sent.changes.find(c => c.k === 'zv_f_' + FORM);
  assert.ok(gonderilen, 'the form record goes out 4 s after the typing');
  assert.match(gonderilen.v, /Zeynep Yıldırım/);
  assert.equal(gidis.sent.app, 'zv');
  assert.ok(gidis.sent.changes.every(c => c.k.startsWith('zv_') && c.k !== 'zv_open'), JSON.stringify(gidis.sent.changes.map(c => c.k)));

  // The second device signs in with nothing of its own: the record comes in and the page reloads.
  const b = await cihaz(o);
  await adresKaydet(b.page, o.service.url);
  await girisYap(b.page, email, SIFRE, { reload: true });
  assert.equal(await oku(b.page, 'zv_f_' + FORM), await oku(a.page, 'zv_f_' + FORM));
  await b.page.evaluate(id => window.sel(id), FORM);
  assert.equal(await b.page.inputValue('#dform [name="ogrenci"]'), 'Zeynep Yıldırım');

  // A removal on the first device reaches the second with its next minute's run. The second one
  // has the cursor in the form's first field: its page reloads only once the cursor leaves it.
  assert.equal(await b.page.evaluate(() => document.activeElement.tagName), 'INPUT');
  await a.page.evaluate(k => localStorage.removeItem(k), 'zv_f_' + FORM);
  const silme = await esitle(a.page, () => a.page.clock.runFor(4000));
  assert.deepEqual(silme.sent.changes.map(c => [c.k, c.v]), [['zv_f_' + FORM, null]]);
  await b.page.evaluate(() => { window.__ayniSayfa = true; });
  const gelen = await esitle(b.page, () => b.page.clock.runFor(60000));
  assert.deepEqual(gelen.answer.changes.map(c => [c.k, c.v]), [['zv_f_' + FORM, null]]);
  assert.equal(await oku(b.page, 'zv_f_' + FORM), null);
  await b.page.clock.runFor(1000);
  assert.equal(await b.page.evaluate(() => window.__ayniSayfa), true, 'no reload while typing');
  const load = b.page.waitForEvent('load');
  await b.page.evaluate(() => document.activeElement.blur());
  await yenilendi(b.page, load);
  assert.equal(await b.page.evaluate(() => window.__ayniSayfa), undefined, 'reloaded when the cursor left');

  for (const d of [a, b]) {
    const token = JSON.parse(await oku(d.page, 'jx_acct')).token;
    assert.ok(token.length >= 32);
    await panelAc(d.page);
    const html = await d.page.content();
    assert.ok(!html.includes(token), 'the token is not in the page');
    assert.ok(!d.console.some(line => line.includes(token)), 'nor in the console');
  }
  await kapat(a, b);
});
