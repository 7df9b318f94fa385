// The letter screen in headless Chromium against the real launcher: the time to open the letter
// library (the list of all letters drawn and laid out), and the time from a key press in the body of
// the longest letter to its preview rebuilt and laid out, median and 95th percentile. The peer is
// the same keystroke in the body field of the catalogue form with the most fields, measured in the
// same run; both are quoted as a ratio. The target is one frame (16 ms) at the median.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { pct, tuslariOlc } = require('./olcum.js');

const KEYS = Number(process.env.KEYS || 200);
const OPENS = Number(process.env.OPENS || 40);
const TEXT = 'Okulumuzda konuya iliskin calismalar tamamlanmistir. ';

// Key press to preview laid out, for the field focused.
async function keystrokes(page, selector) {
  await page.locator(selector).focus();
  await page.keyboard.press('End');
  return (await tuslariOlc(page, TEXT, KEYS)).ms;
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(() => {
      if (!localStorage.getItem('zv_profil_v1')) {
        localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu',
          il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Öz', detsis: '12345678' }));
      }
    });
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });

    // Opening the library: the list view drawn with every category open, and laid out.
    const opens = await page.evaluate(n => {
      localStorage.setItem('yz_state_v1', JSON.stringify({ open: Object.fromEntries(window.YZ.KAT_SIRASI.map(k => [k, true])) }));
      const out = [];
      for (let i = 0; i < n; i++) {
        const t0 = performance.now();
        window.sel('yazi');
        document.getElementById('work').getBoundingClientRect();
        out.push(performance.now() - t0);
      }
      return out;
    }, OPENS);
    const shown = await page.locator('#yzListe button[data-yazi]').count();
    console.log(`Opening the letter library (${shown} letters listed), ${opens.length} times: median ${pct(opens, 50).toFixed(2)} ms, ` +
      `p95 ${pct(opens, 95).toFixed(2)} ms`);

    const longest = await page.evaluate(() => window.YZ.keys(window.YZ.suzgec)
      .sort((a, b) => window.YZ_DATA.T[b].length - window.YZ_DATA.T[a].length)[0]);
    await page.evaluate(name => { window.YZ_OPEN = name; window.sel('yazi'); }, longest);
    const letter = await keystrokes(page, '#yzForm textarea[name="metin"]');
    console.log(`Longest letter "${longest}", ${letter.length} keystrokes in its body: median ${pct(letter, 50).toFixed(2)} ms, ` +
      `p95 ${pct(letter, 95).toFixed(2)} ms (target 16 ms)`);

    const peer = await page.evaluate(() => {
      const forms = window.ZV.T.filter(t => t && typeof t.build === 'function' && (t.alan || []).some(a => a.type === 'area' || a.type === 'textarea') &&
        !['evgo', 'ozel', 'sinav', 'yplan', 'belge', 'mevzuat', 'yazi', 'zvx'].some(f => t[f]));
      forms.sort((a, b) => (b.alan || []).length - (a.alan || []).length);
      const t = forms[0];
      window.sel(t.id);
      return { id: t.id, title: t.baslik, field: t.alan.find(a => a.type === 'area' || a.type === 'textarea').k };
    });
    const form = await keystrokes(page, `#dform [name="${peer.field}"]`);
    console.log(`Peer: "${peer.title}", ${form.length} keystrokes in "${peer.field}": median ${pct(form, 50).toFixed(2)} ms, ` +
      `p95 ${pct(form, 95).toFixed(2)} ms`);
    console.log(`  letter against the peer form, median: ${(pct(letter, 50) / pct(form, 50)).toFixed(2)}×`);
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
