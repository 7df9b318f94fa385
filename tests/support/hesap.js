// The account tests' setting: the real launcher, the real account service on a throw-away
// database (see hizmet.js) and one browser, started before a file's first test and stopped after
// its last. Each device is a browser context of its own whose clock stands still until the test
// moves it, so the 800 ms, 4 s and 60 s triggers of a synchronisation fire exactly when a test
// says.
'use strict';
const { startLauncher } = require('./launcher.js');
const { launchBrowser } = require('./browser.js');
const { startService } = require('./hizmet.js');

const START = Date.UTC(2026, 11, 16, 9, 0, 0);
let accounts = 0;

function hesapOturumu(test, { service = true } = {}) {
  const o = { launcher: null, browser: null, service: null };
  test.before(async () => {
    o.launcher = await startLauncher();
    o.browser = await launchBrowser();
    if (service) o.service = await startService();
  });
  test.after(async () => {
    if (o.browser) await o.browser.close();
    if (o.service) await o.service.stop();
    if (o.launcher) await o.launcher.stop();
  });
  return o;
}

// A fresh e-mail address per call, so the tests of a file never share an account.
function yeniEposta(ad) { accounts++; return `${ad}.${process.pid}.${accounts}@okul.k12.tr`; }

// Lets the page start: the clock moves in small steps until the counsellor extras have run.
async function basla(page) {
  for (let i = 0; i < 400; i++) {
    if (await page.evaluate(() => document.documentElement.dataset.hazir === "1").catch(() => false)) return;
    await page.clock.runFor(5);
  }
  throw new Error('the page did not start');
}

// A device: a context with `stored` in local storage before the first script (so it predates the
// account module, as data a device held before), its clock paused at `time`, the page started.
// Every console line is kept in `console` (the token must never appear there).
async function cihaz(o, { stored = {}, time = START } = {}) {
  const context = await o.browser.newContext({ viewport: { width: 1280, height: 900 } });
  await context.addInitScript(s => {
    if (sessionStorage.getItem('tohum')) return;
    sessionStorage.setItem('tohum', '1');
    for (const [k, v] of Object.entries(s)) localStorage.setItem(k, v);
  }, stored);
  const page = await context.newPage();
  const d = { context, page, console: [], requests: [] };
  page.on('console', m => d.console.push(m.text()));
  page.on('pageerror', e => d.console.push(String(e)));
  // Every request that leaves the launcher: the service's paths.
  page.on('request', r => { if (!r.url().startsWith(o.launcher.url)) d.requests.push(new URL(r.url()).pathname); });
  await page.clock.install({ time: time - 5000 });
  await page.clock.pauseAt(time);
  await page.goto(o.launcher.url + 'yukle.html');
  await basla(page);
  return d;
}

async function panelAc(page) {
  await page.click('#bHesap');
  await page.waitForSelector('#jxMsg', { state: 'attached' });
}

async function adresKaydet(page, url) {
  await panelAc(page);
  await page.fill('#jxAdres', url);
  await page.click('#jxAdresKaydet');
  await page.waitForSelector('#jxEmail');
}

// Reads what a reload put in place: waits for the page to load again and start.
async function yenilendi(page, load) {
  await load;
  await basla(page);
}

// One synchronisation run started by `trigger`; gives the request body and the answer. When the
// run applies remote changes the page reloads: `reload` true waits for that and the new start.
async function esitle(page, trigger, { reload = false } = {}) {
  const answered = page.waitForResponse(r => r.url().endsWith('/api/sync') && r.request().method() === 'POST');
  const load = reload ? page.waitForEvent('load') : null;
  await trigger();
  const response = await answered;
  const sent = JSON.parse(response.request().postData());
  const answer = await response.json().catch(() => null);
  if (reload) await yenilendi(page, load);
  else await page.waitForFunction(() => window.JX && !window.JX.durum.busy);
  return { sent, answer, status: response.status() };
}

async function girisYap(page, email, password, { button = '#jxLogin', reload = false } = {}) {
  await page.fill('#jxEmail', email);
  await page.fill('#jxPw', password);
  return esitle(page, () => page.click(button), { reload });
}

const oku = (page, k) => page.evaluate(key => localStorage.getItem(key), k);
const depoAnahtarlari = page => page.evaluate(() => Object.keys(localStorage).sort());

module.exports = { hesapOturumu, yeniEposta, cihaz, basla, panelAc, adresKaydet, esitle, girisYap, yenilendi, oku, depoAnahtarlari, START };
