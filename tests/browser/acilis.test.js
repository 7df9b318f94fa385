// What the boot scripts leave behind in the desktop window: the light theme, the manifest and the
// registered worker, the hand cursor, and a first screen even when stored values are corrupt.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const fs = require('fs');
const os = require('os');
const { pathToFileURL } = require('url');
const { derle } = require('../../tools/sayfa-derle.js');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');

const WWW = path.join(__dirname, '..', '..', 'www');
const o = oturumAc(test);

function boot(t, stored) {
  return openApp(t, o.browser, o.launcher, { stored });
}

test('the theme is forced to light, the manifest is linked and the worker registered', async t => {
  const { page, errors } = await boot(t, { wq_tema: '"koyu"' });
  assert.equal(new URL(page.url()).pathname, '/yukle.html');
  assert.equal(await page.evaluate(() => localStorage.getItem('wq_tema')), 'acik');
  const links = await page.evaluate(() => [...document.head.querySelectorAll('link[rel=manifest], link[rel=icon]')]
    .map(l => l.rel + ' ' + new URL(l.href).pathname));
  assert.ok(links.filter(l => l === 'manifest /manifest.webmanifest').length >= 1, links.join());
  assert.ok(links.includes('icon /icon-192.png'));
  const scope = await page.evaluate(async () => {
    for (let i = 0; i < 100; i++) {
      const r = await navigator.serviceWorker.getRegistration();
      if (r) return r.scope;
      await new Promise(ok => setTimeout(ok, 50));
    }
    return null;
  });
  assert.equal(scope, o.launcher.url);
  assert.deepEqual(errors, []);
});

test('corrupt stored values count as missing and the first screen is drawn', async t => {
  const { page, errors } = await boot(t, { zv_profil_v1: '{"ad": "Ali', zv_open: '[', meb_data: '{{' });
  assert.deepEqual(errors, []);
  assert.equal(await page.locator('#work h2').textContent(), 'Profilim');
  assert.equal(await page.evaluate(() => MEB.__kaynak), 'uygulamaya gömülü');
  await page.fill('#pform input[name=ad]', 'Ayşe Kaya');
  await page.fill('#pform input[name=okul]', 'Işık Ortaokulu');
  await page.click('#kaydet');
  assert.equal(await page.locator('#msg').textContent(), 'Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.');
  assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('zv_profil_v1'))).okul, 'Işık Ortaokulu');
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  assert.equal(await page.locator('#work h2').textContent(), 'Hoş geldiniz');
});

test('a hand cursor over clickable things, and only there', async t => {
  const { page } = await boot(t, {});
  await page.evaluate(() => {
    const w = document.getElementById('work');
    w.insertAdjacentHTML('beforeend', '<div id="kart" style="height:40px">kart</div>' +
      '<div id="kapsar" style="height:40px"><button type="button" id="ic">iç</button></div>' +
      '<div id="duz" style="height:40px">düz</div><button id="kapali" disabled>kapalı</button>' +
      '<span id="ozellik" style="display:inline-block;height:40px">özellik</span>');
    document.getElementById('kart').addEventListener('click', () => {});
    document.getElementById('kapsar').addEventListener('dblclick', () => {});
    document.getElementById('ozellik').onclick = () => {};
  });
  for (const id of ['kart', 'kapsar', 'duz', 'ozellik']) await page.hover('#' + id);
  const state = await page.evaluate(() => Object.fromEntries(['kart', 'kapsar', 'duz', 'ozellik', 'kapali', 'bProfil']
    .map(id => { const el = document.getElementById(id); return [id, [el.hasAttribute('data-wq-imlec'), getComputedStyle(el).cursor]]; })));
  assert.deepEqual(state, {
    kart: [true, 'pointer'],
    kapsar: [false, 'auto'],
    duz: [false, 'auto'],
    ozellik: [true, 'pointer'],
    kapali: [false, 'not-allowed'],
    bProfil: [false, 'pointer'],
  });
});

test('the built copy opened from disk: no manifest link or worker added, and the loader turns to the network copies', async t => {
  const built = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-derlenmis-'));
  t.after(() => fs.rmSync(built, { recursive: true, force: true }));
  await derle({ kaynak: WWW, hedef: built });
  const context = await o.browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  await page.goto(pathToFileURL(path.join(built, 'index.html')).href);
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 10000 });
  assert.deepEqual(errors, []);
  assert.equal(await page.title(), 'Kuzeyfeni');
  assert.equal(await page.locator('link[rel=manifest]').count(), 1, 'only the link written in the page');
  const requested = [];
  page.on('request', r => requested.push(r.url()));
  assert.equal(await page.evaluate(() => WQ_PDF().then(() => 'yüklendi', e => e.message)),
    'PDF okuyucu yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).');
  assert.ok(requested.some(u => u.startsWith('https://') && u.endsWith('/pdf.min.mjs')), requested.join('\n'));
});

test('the sources opened from disk say how to serve them', async t => {
  const context = await o.browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  await page.goto(pathToFileURL(path.join(WWW, 'index.html')).href, { waitUntil: 'load' });
  const work = page.locator('#work');
  await work.filter({ hasText: 'Bu kopya diskten açılamaz' }).waitFor();
  assert.equal(await work.getAttribute('class'), 'msg err');
  assert.match(await work.innerText(), /python3 -m http\.server/);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.hazir), undefined);
});
