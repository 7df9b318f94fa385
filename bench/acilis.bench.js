// Start-up of the page in headless Chromium against the real launcher: time from opening
// /yukle.html to the first screen drawn, and the bytes transferred by then (and once the package
// hooks have run). Every run uses a fresh browser context, so nothing comes from a cache.
'use strict';
const fs = require('fs');
const path = require('path');
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { median } = require('./olcum.js');

const RUNS = Number(process.env.RUNS || 9);
// The page folder the launcher embeds: the bundler's output.
const SAYFA = process.env.KUZEYFENI_SAYFA || path.join(__dirname, '..', 'build', 'native', 'sayfa');


function folderBytes(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).reduce((sum, e) => {
    const p = path.join(dir, e.name);
    return sum + (e.isDirectory() ? folderBytes(p) : fs.statSync(p).size);
  }, 0);
}

async function once(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  let bytes = 0, requests = 0;
  cdp.on('Network.loadingFinished', e => { bytes += e.encodedDataLength; requests += 1; });

  await page.goto(url + 'yukle.html', { waitUntil: 'commit' });
  // Polled at every frame: the value is the page's own clock (from the start of the navigation)
  // at the first frame in which the work area holds a screen.
  const drawn = await (await page.waitForFunction(
    () => document.querySelector('#work h2') && performance.now(), null, { polling: 'raf', timeout: 20000 })).jsonValue();
  const atFirstScreen = { bytes, requests };
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });
  await page.waitForLoadState('networkidle');
  const afterHooks = { bytes, requests };
  await context.close();
  return { ms: drawn, atFirstScreen, afterHooks };
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    await once(browser, launcher.url);   // warm-up: launcher pages, browser processes
    const runs = [];
    for (let i = 0; i < RUNS; i++) runs.push(await once(browser, launcher.url));
    const kb = n => (n / 1024).toFixed(1) + ' KiB';
    const ms = runs.map(r => r.ms);
    console.log(`runs: ${RUNS} (fresh context each, after one warm-up)`);
    console.log(`time to first screen: median ${median(ms).toFixed(0)} ms (min ${Math.min(...ms).toFixed(0)}, max ${Math.max(...ms).toFixed(0)})`);
    console.log(`bytes at first screen: median ${kb(median(runs.map(r => r.atFirstScreen.bytes)))} in ${median(runs.map(r => r.atFirstScreen.requests))} responses`);
    console.log(`bytes once the page was ready: median ${kb(median(runs.map(r => r.afterHooks.bytes)))} in ${median(runs.map(r => r.afterHooks.requests))} responses`);
    console.log(`page folder as embedded (libraries included): ${kb(folderBytes(SAYFA))}`);
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
