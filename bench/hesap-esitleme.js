// One synchronisation run with 200 changed keys on the device and 200 changed keys waiting on the
// service from another device: the time of JX.sync() (collect, send, the service's merge, apply,
// store) beside the same exchange made by bare fetch requests from the same page for an account
// of their own (the network and the service alone, nothing collected or applied), and the main thread's longest blocking stretch during each
// (a MessageChannel ping loop: the longest gap between two pings). Two headless Chromium contexts
// are the two devices; the device that measures keeps the cursor in a text field, so the reload
// after the run waits, as it does for a user typing. Run by bench/hesap-esitleme.sh.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { startService } = require('../tests/support/hizmet.js');

const RUNS = Number(process.env.RUNS || 9);
const KEYS = 200;
const median = v => { const s = [...v].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };

async function device(browser, launcher, service, email, register) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(launcher.url + 'yukle.html');
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 30000 });
  await page.click('#bHesap');
  await page.fill('#jxAdres', service.url);
  await page.click('#jxAdresKaydet');
  await page.fill('#jxEmail', email);
  await page.fill('#jxPw', 'Rehber.2026!');
  await page.click(register ? '#jxReg' : '#jxLogin');
  await page.waitForFunction(() => /^Son eşitleme/.test(document.getElementById('jxMsg').textContent), null, { timeout: 30000 });
  // The cursor in a text field: the reload after incoming changes waits for it to leave.
  await page.evaluate(() => {
    const i = document.createElement('input');
    i.id = 'benchOdak';
    document.body.appendChild(i);
    i.focus();
  });
  return { context, page };
}

// Writes KEYS form records of about 1 KB, as typing in many forms would.
function yaz(page, round, who) {
  return page.evaluate(([n, round, who]) => {
    const text = `Görüşme notu ${who} ${round}: öğrenci derse katılımını artırdı; veliyle görüşüldü. `.repeat(12);
    for (let i = 0; i < n; i++) localStorage.setItem(`zv_f_bench_${who}_${i}`, JSON.stringify({ not: text, i }));
  }, [KEYS, round, who]);
}

// The peer: the same exchange as bare requests from the same page, for a second account of its
// own (two sign-ins of it are its two devices): one pushes 200 changes, then the measured request
// sends 200 fresh changes and receives the other's 200, as the run does.
async function peerSetup(page, email) {
  await page.evaluate(async email => {
    const post = (path, body, token) => fetch(window.JX_BASE + path, { method: 'POST',
      headers: Object.assign({ 'content-type': 'application/json' }, token ? { authorization: 'Bearer ' + token } : {}),
      body: JSON.stringify(body) }).then(r => r.json());
    const one = await post('/api/register', { email, password: 'Rehber.2026!' });
    const two = await post('/api/login', { email, password: 'Rehber.2026!' });
    window.__peer = { post, one: one.token, two: two.token, since: 0 };
  }, email);
}
function peerPush(page, round) {
  return page.evaluate(async ([n, round]) => {
    const p = window.__peer;
    const text = `Görüşme notu b ${round}: öğrenci derse katılımını artırdı; veliyle görüşüldü. `.repeat(12);
    const changes = Array.from({ length: n }, (_, i) => ({ k: 'zv_f_bench_b_' + i, v: JSON.stringify({ not: text, i }), t: Date.now() }));
    await p.post('/api/sync', { app: 'zv', since: 9e15, changes }, p.two);
  }, [KEYS, round]);
}

// Runs `what` in the page with a ping loop beside it; gives [ms, longest gap ms].
const measure = (page, what, round) => page.evaluate(async ([what, n, round]) => {
  const ch = new MessageChannel();
  let last = performance.now(), longest = 0, on = true;
  ch.port1.onmessage = () => { const t = performance.now(); longest = Math.max(longest, t - last); last = t; if (on) ch.port2.postMessage(0); };
  ch.port2.postMessage(0);
  const t0 = performance.now();
  if (what === 'sync') {
    await window.JX.sync();
  } else {
    const p = window.__peer;
    const text = `Görüşme notu a ${round}: öğrenci derse katılımını artırdı; veliyle görüşüldü. `.repeat(12);
    const changes = Array.from({ length: n }, (_, i) => ({ k: 'zv_f_bench_a_' + i, v: JSON.stringify({ not: text, i }), t: Date.now() }));
    const answer = await p.post('/api/sync', { app: 'zv', since: p.since, changes }, p.one);
    p.since = answer.now;
    window.__peerIn = answer.changes.length;
  }
  const ms = performance.now() - t0;
  on = false;
  return [ms, longest];
}, [what, KEYS, round]);

(async () => {
  const service = await startService();
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const email = `bench.${process.pid}@okul.k12.tr`;
    const a = await device(browser, launcher, service, email, true);
    const b = await device(browser, launcher, service, email, false);
    await peerSetup(a.page, `bench-peer.${process.pid}@okul.k12.tr`);
    const out = { sync: [], syncGap: [], bare: [], bareGap: [], applied: [], peerIn: [] };
    for (let round = 0; round < RUNS; round++) {
      await yaz(b.page, round, 'b');
      await b.page.evaluate(() => window.JX.sync());
      await yaz(a.page, round, 'a');
      await peerPush(a.page, round);
      const [bare, bareGap] = await measure(a.page, 'bare', round);
      const [ms, gap] = await measure(a.page, 'sync', round);
      const applied = await a.page.evaluate(() => Object.keys(localStorage).filter(k => k.startsWith('zv_f_bench_b_')).length);
      const peerIn = await a.page.evaluate(() => window.__peerIn);
      Object.entries({ sync: ms, syncGap: gap, bare, bareGap, applied, peerIn }).forEach(([k, v]) => out[k].push(v));
    }
    const m = k => median(out[k]);
    console.log(`one run, ${KEYS} keys out and ${KEYS} in (~1 KB each), median of ${RUNS}; incoming keys on the device after the first run: ${out.applied[0]}, in the peer's answer: ${out.peerIn[0]}`);
    console.log(`JX.sync()            ${m('sync').toFixed(1)} ms   longest main-thread stretch ${m('syncGap').toFixed(1)} ms`);
    console.log(`bare requests, same exchange ${m('bare').toFixed(1)} ms   longest main-thread stretch ${m('bareGap').toFixed(1)} ms`);
    console.log(`ratio sync / bare request: ${(m('sync') / m('bare')).toFixed(2)}; longest stretch ratio: ${(m('syncGap') / m('bareGap')).toFixed(2)}`);
  } finally {
    await browser.close();
    await launcher.stop();
    await service.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
