// The chain the desktop window goes through: the launcher serves the start page, which loads the
// application page and writes it over itself at the start page's address.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startLauncher } = require('../support/launcher.js');
const { launchBrowser } = require('../support/browser.js');

test('the start page served by the launcher turns into the application page', async t => {
  const launcher = await startLauncher();
  t.after(() => launcher.stop());
  const browser = await launchBrowser();
  t.after(() => browser.close());

  const ping = await fetch(launcher.url + '__ok_ping');
  assert.equal(await ping.text(), 'kuzeyfeni-1.1.7');

  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(`page error: ${e.message}`));
  page.on('console', m => { if (m.type() === 'error') errors.push(`console: ${m.text()} (${m.location().url})`); });
  page.on('requestfailed', r => errors.push(`request failed: ${r.url()} ${r.failure() && r.failure().errorText}`));

  await page.goto(launcher.url + 'yukle.html');
  // The module scripts are written in with the page; once the package record is there they ran.
  await page.waitForFunction(() => document.readyState === 'complete' && typeof window.ZV_PAKET === 'object',
    null, { timeout: 10000 });

  assert.equal(new URL(page.url()).pathname, '/yukle.html');
  assert.equal(await page.title(), 'Kuzeyfeni');
  assert.equal(await page.locator('#s').count(), 0, 'the loading line is gone');
  assert.equal(await page.locator('#work').count(), 1);
  assert.equal((await page.locator('header h1').innerText()).replace(/\s+/g, ' ').trim(), 'Kuzeyfeni v1.1.7 Pergelim', 'the title, the version, the brand label');
  assert.equal(await page.locator('header h1 small').innerText(), 'v1.1.7');
  assert.equal(await page.evaluate(() => window.ZV_PAKET.tur), 'tam');
  assert.deepEqual(errors, []);
});
