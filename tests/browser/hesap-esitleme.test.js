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
  // The start-up run (800 ms after the page started) finds the account and runs too.
  await esitle(d.page, () => d.page.clock.runFor(800));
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

test('conflicts: per key the later change time wins; on equal times every device ends with the service\'s value', async () => {
  const email = yeniEposta('cakisma');
  const a = await girisliCihaz(email, { register: true });
  const b = await girisliCihaz(email);
  const T = START + 3600000;
  const keys = { eski: 'zv_f_cakisma_eski', esit: 'zv_f_cakisma_esit', yeni: 'zv_f_cakisma_yeni' };
  const yaz = (d, time, k, v) => d.page.clock.setSystemTime(time).then(() => d.page.evaluate(([k, v]) => localStorage.setItem(k, v), [k, v]));

  for (const k of Object.values(keys)) await yaz(a, T, k, '"A cihazı"');
  const gidis = await esitle(a.page, () => a.page.clock.runFor(4000));
  assert.deepEqual(gidis.sent.changes.map(c => c.t), [T, T, T]);

  // The second device changed the same keys before, at the same moment as, and after the first.
  await yaz(b, T - 1000, keys.eski, '"B cihazı"');
  await yaz(b, T, keys.esit, '"B cihazı"');
  await yaz(b, T + 1000, keys.yeni, '"B cihazı"');
  await esitle(b.page, () => b.page.clock.runFor(4000), { reload: true });
  const table = [
    // key, second device, first device after its next run
    [keys.eski, '"A cihazı"', '"A cihazı"'],
    [keys.esit, '"A cihazı"', '"A cihazı"'],
    [keys.yeni, '"B cihazı"', '"B cihazı"'],
  ];
  await esitle(a.page, () => a.page.clock.runFor(60000), { reload: true });
  for (const [k, onB, onA] of table) {
    assert.equal(await oku(b.page, k), onB, `${k} on the second device`);
    assert.equal(await oku(a.page, k), onA, `${k} on the first device`);
  }
  // Settled: the next runs send nothing and change nothing.
  const sakin = await esitle(b.page, () => b.page.clock.runFor(60000));
  assert.deepEqual(sakin.sent.changes, []);
  assert.deepEqual(sakin.answer.changes, []);
  await kapat(a, b);
});

test('signing in on a device that already holds data: the service\'s keys replace local ones, the rest goes up', async () => {
  const email = yeniEposta('ikinci');
  const a = await girisliCihaz(email, { register: true });
  const profil = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', brans: 'Rehberlik' });
  await a.page.evaluate(p => localStorage.setItem('zv_profil_v1', p), profil);
  await esitle(a.page, () => a.page.clock.runFor(4000));

  const b = await girisliCihaz(email, {
    stored: {
      zv_profil_v1: JSON.stringify({ ad: 'Eski Ad', okul: 'Eski Okul' }),
      zv_f_yalniz_evde: JSON.stringify({ konu: 'Ev bilgisayarında yazılan not' }),
      zv_open: '["Rehberlik"]', zv_yedek_ek20yd_1: '{"x":1}', wq_tema: 'koyu', ev_son: '["x"]',
    },
  });
  const sent = Object.fromEntries(b.ilk.sent.changes.map(c => [c.k, c.t]));
  assert.deepEqual(sent, { zv_profil_v1: 1, zv_f_yalniz_evde: 1 }, 'local keys go out with the time 1; device keys never');
  assert.equal(await oku(b.page, 'zv_profil_v1'), profil);
  assert.equal(await b.page.evaluate(() => window.P.ad), 'Ayşe Kaya', 'the reloaded page shows the account\'s profile');

  await esitle(a.page, () => a.page.clock.runFor(60000), { reload: true });
  assert.equal(await oku(a.page, 'zv_f_yalniz_evde'), JSON.stringify({ konu: 'Ev bilgisayarında yazılan not' }));
  assert.equal(await oku(a.page, 'zv_open'), null);
  await kapat(a, b);
});

test('typing in a form for ten seconds gives one run, four seconds after the last key', async () => {
  const a = await girisliCihaz(yeniEposta('yazma'), { register: true });
  await a.page.evaluate(id => window.sel(id), FORM);
  await a.page.click('#dform [name="ogrenci"]');
  const runs = () => a.requests.filter(p => p === '/api/sync').length;
  const before = runs();
  for (const ch of 'Can Demir') {
    await a.page.keyboard.type(ch);
    await a.page.clock.runFor(1000);
  }
  await a.page.clock.runFor(2900);
  assert.equal(runs(), before, 'no run while typing, nor 3.9 s after the last key');
  const run = await esitle(a.page, () => a.page.clock.runFor(200));
  assert.equal(runs(), before + 1);
  assert.match(run.sent.changes.find(c => c.k === 'zv_f_' + FORM).v, /Can Demir/);
  await kapat(a);
});

test('an expired sign-in signs the device out and keeps its data', async () => {
  const email = yeniEposta('suresi');
  const a = await girisliCihaz(email, { register: true });
  await a.page.evaluate(() => localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Ali Veli', okul: 'Deniz Lisesi' })));
  await esitle(a.page, () => a.page.clock.runFor(4000));
  o.service.sql(`DELETE FROM tokens WHERE account_id = (SELECT id FROM accounts WHERE email = '${email}')`);

  await panelAc(a.page);
  const run = await esitle(a.page, () => a.page.click('#jxSync'));
  assert.equal(run.status, 401);
  assert.equal(await a.page.textContent('#jxMsg'), 'Eşitleme hatası: Oturumunuz sona erdi. Lütfen yeniden giriş yapın.');
  assert.equal(await oku(a.page, 'jx_acct'), null);
  assert.equal(await a.page.textContent('#jxStat'), '☁ Hesapsız (yalnız bu cihaz)');
  assert.ok(await a.page.isVisible('#jxEmail'), 'the panel offers to sign in again');
  assert.equal(JSON.parse(await oku(a.page, 'zv_profil_v1')).ad, 'Ali Veli');
  await kapat(a);
});

test('deleting the account takes two presses within three seconds and keeps this device\'s data', async () => {
  const email = yeniEposta('silme');
  const a = await girisliCihaz(email, { register: true });
  await a.page.evaluate(() => localStorage.setItem('zv_f_not', '"kalacak"'));
  await esitle(a.page, () => a.page.clock.runFor(4000));
  await panelAc(a.page);

  await a.page.click('#jxDel');
  assert.equal(await a.page.textContent('#jxDel'), 'Sunucudaki tüm verileriniz silinsin mi? Tekrar basın');
  await a.page.clock.runFor(3000);
  assert.equal(await a.page.textContent('#jxDel'), 'Hesabı sil');
  assert.ok(!a.requests.includes('/api/delete-account'), 'one press sends nothing');

  await a.page.click('#jxDel');
  const deleted = a.page.waitForResponse(r => r.url().endsWith('/api/delete-account'));
  await a.page.click('#jxDel');
  assert.equal((await deleted).status(), 200);
  await a.page.waitForFunction(() => document.getElementById('jxMsg').textContent !== 'Eşitleniyor…' && !localStorage.getItem('jx_acct'));
  assert.equal(await a.page.textContent('#jxMsg'), 'Hesap ve sunucudaki veriler silindi. Bu cihazdaki veriler duruyor.');
  assert.equal(await oku(a.page, 'zv_f_not'), '"kalacak"');
  assert.equal(Number(o.service.sql(`SELECT count(*) FROM accounts WHERE email = '${email}'`)), 0);

  await a.page.fill('#jxEmail', email);
  await a.page.fill('#jxPw', SIFRE);
  await a.page.click('#jxLogin');
  await a.page.waitForFunction(() => document.getElementById('jxMsg').textContent !== 'Bekleyin…');
  assert.equal(await a.page.textContent('#jxMsg'), 'E-posta adresi ya da şifre hatalı.');
  await kapat(a);
});

test('offline nothing is sent; coming back online runs at once; a reload runs after 800 ms', async () => {
  const a = await girisliCihaz(yeniEposta('cevrimdisi'), { register: true });
  const sent = () => a.requests.length;
  await a.context.setOffline(true);
  const before = sent();
  await a.page.evaluate(() => localStorage.setItem('zv_f_yolda', '"otobüste yazıldı"'));
  await a.page.clock.runFor(4000);
  await a.page.clock.runFor(120000);
  await panelAc(a.page);
  await a.page.click('#jxSync');
  await a.page.waitForFunction(() => document.getElementById('jxMsg').textContent !== 'Eşitleniyor…');
  assert.equal(await a.page.textContent('#jxMsg'), 'İnternet bağlantısı yok; bağlantı gelince eşitlenecek.');
  assert.equal(sent(), before, 'neither the 4 s run, the minute\'s runs nor the button send anything');

  const run = await esitle(a.page, () => a.context.setOffline(false));
  assert.deepEqual(run.sent.changes.map(c => [c.k, c.v]), [['zv_f_yolda', '"otobüste yazıldı"']]);

  const load = a.page.waitForEvent('load');
  await a.page.reload();
  await yenilendi(a.page, load);
  const first = await esitle(a.page, () => a.page.clock.runFor(800));
  assert.deepEqual(first.sent.changes, []);
  await kapat(a);
});

test('signing out while a run is on its way: the answer does not sign the device in again', async () => {
  const email = yeniEposta('cikis');
  const a = await girisliCihaz(email, { register: true });
  await panelAc(a.page);
  const answered = a.page.waitForResponse(r => r.url().endsWith('/api/sync'));
  await a.page.evaluate(() => {
    document.getElementById('jxSync').click();
    document.getElementById('jxOut').click();
  });
  await answered;
  await a.page.waitForFunction(() => !window.JX.durum.busy);
  assert.equal(await oku(a.page, 'jx_acct'), null);
  assert.equal(await a.page.textContent('#jxMsg'), 'Çıkış yapıldı. Veriler bu cihazda duruyor.');
  assert.equal(await a.page.textContent('#jxStat'), '☁ Hesapsız (yalnız bu cihaz)');
  assert.ok(a.requests.includes('/api/logout'));
  await kapat(a);
});
