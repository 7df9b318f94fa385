// The record log at its cap (3,000 records) in headless Chromium against the real launcher: the time
// of "Kayıtlardan doldur" on the monthly report for one class and month, beside reading and parsing
// the log alone; and the time of opening "Rehberlik Kayıtlarım", beside opening an ordinary form.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');

const RUNS = Number(process.env.RUNS || 25);
const { median } = require('./olcum.js');

const KINDS = ['rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_gozlem', 'kfn_sosyometri', 'veli', 'rehber_ev_ziyareti'];
function log() {
  return Array.from({ length: 3000 }, (_, i) => ({
    id: KINDS[i % KINDS.length], t: `2026-${String(9 + (i % 4)).padStart(2, '0')}-${String(1 + (i % 28)).padStart(2, '0')}`,
    s: `${5 + (i % 8)}-${'ABCD'[i % 4]}`, o: (i * 7919).toString(36), z: 1765900000000 + i,
  }));
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(l => {
      if (sessionStorage.getItem('tohum')) return;
      sessionStorage.setItem('tohum', '1');
      localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }));
      localStorage.setItem('zv_rehber_kayit', JSON.stringify(l));
      localStorage.setItem('zv_f_kfn_aylik', JSON.stringify({ sinif: '9-B', ay: 'Ekim', egitim_yili: '2026-2027' }));
    }, log());
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });
    const r = await page.evaluate(runs => {
      const t = f => { const a = performance.now(); f(); document.getElementById('work').getBoundingClientRect(); return performance.now() - a; };
      const out = { fill: [], parse: [], open: [], form: [] };
      for (let i = 0; i < runs; i++) {
        sel('kfn_aylik');
        out.fill.push(t(() => document.getElementById('zvekOtoBtn').click()));
        out.parse.push(t(() => JSON.parse(localStorage.getItem('zv_rehber_kayit'))));
        out.open.push(t(() => sel('zv_kayitlar')));
        out.form.push(t(() => sel('rehber_ogrenci_gorusme')));
      }
      return out;
    }, RUNS);
    console.log(`record log at its cap (3000 records), ${RUNS} runs each, median:`);
    console.log(`  "Kayıtlardan doldur" (count, store, reopen the form): ${median(r.fill).toFixed(2)} ms; reading and parsing the log alone: ${median(r.parse).toFixed(2)} ms; ratio ${(median(r.fill) / median(r.parse)).toFixed(1)}`);
    console.log(`  opening "Rehberlik Kayıtlarım" (summary, 300 rows): ${median(r.open).toFixed(2)} ms; opening an ordinary form: ${median(r.form).toFixed(2)} ms; ratio ${(median(r.open) / median(r.form)).toFixed(1)}`);
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
