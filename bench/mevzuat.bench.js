// The legislation quick reference in headless Chromium against the real launcher: the time from a
// key press in the search box (#mzQ) to the results drawn and laid out, with the built-in index
// (36 entries) and with a stored index of 2,000 entries, median and 95th percentile. The keys
// alternate a letter and Backspace, so every other key redraws the whole list (the worst case).
// The peer is the same keystrokes in the letter library's search box, measured in the same run;
// both are quoted as ratios. The target is one frame (16 ms) at the median. A long list shows its
// first 40 cards at once and grows as the reader scrolls; the time to scroll to its end is printed.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { pct } = require('./olcum.js');

const KEYS = Number(process.env.KEYS || 200);
const WARM = 20;

// Key press (its keydown) to the results laid out: a listener after the screen's own input
// handler reads the size of the result area and of its last card, which lays them out now.
async function olc(page, kutu, alan) {
  await page.evaluate(({ kutu }) => {
    window.__olc = [];
    let basla = null;
    window.__olcKutu = kutu;
    if (!window.__mzOlcKuruldu) {
      window.__mzOlcKuruldu = true;
      document.addEventListener('keydown', e => { basla = e.timeStamp; }, true);
      window.addEventListener('input', () => {
        if (basla === null) return;
        const k = document.getElementById(window.__olcKutu);
        k.getBoundingClientRect();
        if (k.lastElementChild) k.lastElementChild.getBoundingClientRect();
        window.__olc.push(performance.now() - basla);
        basla = null;
      });
    }
  }, { kutu });
  await page.locator(alan).focus();
  for (let i = 0; i < WARM; i++) await page.keyboard.press(i % 2 ? 'Backspace' : 'e');
  await page.evaluate(() => { window.__olc = []; });
  for (let i = 0; i < KEYS; i++) await page.keyboard.press(i % 2 ? 'Backspace' : 'e');
  return page.evaluate(() => window.__olc);
}

function satir(ad, ms) {
  return `${ad}, ${ms.length} keystrokes: median ${pct(ms, 50).toFixed(2)} ms, p95 ${pct(ms, 95).toFixed(2)} ms`;
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });

    await page.evaluate(() => window.sel('mevzuat'));
    const gomulu = await olc(page, 'mzOut', '#mzQ');
    console.log(satir('Built-in index (36 entries)', gomulu) + ' (target 16 ms)');

    await page.evaluate(() => {
      const d = JSON.parse(JSON.stringify(window.MZDEF));
      const asil = d.maddeler;
      d.versiyon = '2099-01-01';
      d.maddeler = [];
      for (let i = 0; i < 2000; i++) {
        const g = asil[i % asil.length];
        d.maddeler.push({ ...g, m: `${g.m} (${i + 1})` });
      }
      localStorage.setItem('mz_data', JSON.stringify(d));
      window.sel('mevzuat');
    });
    const buyuk = await olc(page, 'mzOut', '#mzQ');
    console.log(satir('Stored index of 2,000 entries', buyuk) + ' (first 40 cards; target 16 ms)');
    // Scrolling to the end of the list: the cards that follow are drawn as the marker comes near.
    const kaydir = await page.evaluate(async () => {
      const q = document.getElementById('mzQ'), kutu = document.getElementById('mzOut');
      q.value = '';
      q.dispatchEvent(new Event('input'));
      const t0 = performance.now();
      for (let i = 0; i < 400 && kutu.querySelector('.mz-devam'); i++) {
        kutu.lastElementChild.scrollIntoView();
        await new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)));
      }
      return { ms: performance.now() - t0, kartlar: kutu.querySelectorAll('.mz-kart').length };
    });
    console.log(`  scrolled to the end: ${kaydir.kartlar} cards drawn in ${kaydir.ms.toFixed(0)} ms`);

    await page.evaluate(() => {
      localStorage.setItem('yz_state_v1', JSON.stringify({ open: Object.fromEntries(window.YZ.KAT_SIRASI.map(k => [k, true])) }));
      window.sel('yazi');
    });
    const yazi = await olc(page, 'yzListe', '#yzQ');
    console.log(satir('Peer: the letter library\'s search box', yazi));
    console.log(`  built-in index against the peer, median: ${(pct(gomulu, 50) / pct(yazi, 50)).toFixed(2)}×`);
    console.log(`  2,000 entries against the built-in index, median: ${(pct(buyuk, 50) / pct(gomulu, 50)).toFixed(2)}×`);
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
