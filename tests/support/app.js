// The application opened the way a user's window opens it: /yukle.html in a fresh browser
// context, optionally with values already in local storage, waiting until the package hooks are
// done. Page errors are collected for the test to check.
'use strict';

async function openApp(t, browser, launcher, { stored, contextOptions } = {}) {
  const context = await browser.newContext(contextOptions);
  t.after(() => context.close());
  if (stored) {
    await context.addInitScript(values => {
      if (sessionStorage.getItem('tohum')) return;  // only before the first load, not on reload
      sessionStorage.setItem('tohum', '1');
      for (const [k, v] of Object.entries(values)) localStorage.setItem(k, v);
    }, stored);
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  await page.goto(launcher.url + 'yukle.html');
  await page.waitForFunction(() => window.__kfn11 === true, null, { timeout: 10000 });
  return { page, errors };
}

module.exports = { openApp };
