// The application opened the way a user's window opens it: /yukle.html in a fresh browser
// context, optionally with values already in local storage, waiting until the package hooks are
// done. Page errors are collected for the test to check. `saat` (a local time in Turkey, such as
// '2026-12-16T10:00:00') runs the page in Turkey's time zone with its clock set to that moment
// from the first script on, running on from there.
'use strict';
const { SAAT_DILIMI, sayfaSaatiniKur } = require('./saat.js');

async function openApp(t, browser, launcher, { stored, contextOptions, saat } = {}) {
  const context = await browser.newContext(saat ? { timezoneId: SAAT_DILIMI, ...contextOptions } : contextOptions);
  t.after(() => context.close());
  if (stored) {
    await context.addInitScript(values => {
      if (sessionStorage.getItem('tohum')) return;  // only before the first load, not on reload
      sessionStorage.setItem('tohum', '1');
      for (const [k, v] of Object.entries(values)) localStorage.setItem(k, v);
    }, stored);
  }
  const page = await context.newPage();
  if (saat) await sayfaSaatiniKur(page, saat);
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  await page.goto(launcher.url + 'yukle.html');
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 10000 });
  return { page, errors };
}

module.exports = { openApp };
