// The list on the left of a wide window, through the real launcher: it is longer than the window
// once its sections are open, so the page scrolls; an entry opened low in it must show its screen,
// not leave the counsellor looking at the list's end with the form above the view.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });

// Where the work area's top stands in the window, and how far the page is scrolled.
const yer = page => page.evaluate(() => ({ ust: Math.round(document.getElementById('work').getBoundingClientRect().top),
  kaydirma: Math.round(window.scrollY), yukseklik: window.innerHeight }));

test('an entry opened low in the long list brings the top of its screen into view; one opened in view moves nothing', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE }, contextOptions: { viewport: { width: 1280, height: 720 } } });
  // Every section open, as a counsellor who has opened them one by one.
  await page.evaluate(() => {
    const acik = {};
    for (const b of document.querySelectorAll('#cats .cat > button')) acik[b.textContent.replace(/\s*\(\d+\)\s*[−+]\s*$/, '')] = true;
    localStorage.setItem('zv_open', JSON.stringify(acik));
    cats();
  });
  const girdiler = page.locator('#cats li button[data-id]');
  const son = girdiler.last();
  const id = await son.getAttribute('data-id');
  await son.scrollIntoViewIfNeeded();
  const once = await yer(page);
  assert.ok(once.kaydirma > 300, `the page is scrolled down to the list's end (${once.kaydirma} px)`);
  await son.click();
  assert.equal(await page.evaluate(() => window.cur && window.cur.id), id);
  const sonra = await yer(page);
  assert.ok(sonra.ust >= 0 && sonra.ust < 40, `the work area starts at the top of the window (${JSON.stringify(sonra)})`);
  await page.locator('#work h2').first().waitFor();
  assert.ok(await page.locator('#work h2').first().evaluate(e => { const r = e.getBoundingClientRect(); return r.top >= 0 && r.bottom <= innerHeight; }),
    'the title of the opened screen is in view');

  // An entry near the top, with the page at its top: nothing jumps.
  await page.evaluate(() => window.scrollTo(0, 0));
  await girdiler.nth(1).click();
  assert.equal((await yer(page)).kaydirma, 0);
  assert.deepEqual(errors, []);
});
