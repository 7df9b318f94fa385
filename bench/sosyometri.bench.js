// Sociometry for a class of 40 (three choices each and a negative choice) in headless Chromium
// against the real launcher: scoring plus the sociogram's SVG, one answer changed on the screen
// (store, report preview and sociogram card), and the 1800 × 1800 PNG; each beside opening an
// ordinary form in the same run.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');

const RUNS = Number(process.env.RUNS || 15);
const { median } = require('./olcum.js');

function values() {
  const n = 40, sec = {}, osec = {};
  const liste = Array.from({ length: n }, (_, i) => `${300 + i} Öğrenci${i + 1} Soyadı${i + 1}`).join('\n');
  for (let i = 0; i < n; i++) {
    sec[i] = [1, 3, 7].map(d => String((i + d * (1 + (i % 3))) % n));
    osec[i] = [String((i + 20) % n)];
  }
  return { mod: 'sosyometri', sinif: '9-A', liste, k: 3, sec, osec, osoru: 'Birlikte çalışmak istemediğin arkadaşın kimdir?', tumOk: true };
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(f => {
      if (sessionStorage.getItem('tohum')) return;
      sessionStorage.setItem('tohum', '1');
      localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }));
      localStorage.setItem('zv_f_kfn_sosyometri', JSON.stringify(f));
    }, values());
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => window.__kfn11 === true, null, { timeout: 20000 });
    const r = await page.evaluate(async runs => {
      const t = f => { const a = performance.now(); f(); document.getElementById('work').getBoundingClientRect(); return performance.now() - a; };
      const out = { hesap: [], svg: [], degisim: [], png: [], form: [] };
      const f = JSON.parse(localStorage.getItem('zv_f_kfn_sosyometri'));
      for (let i = 0; i < runs; i++) {
        out.hesap.push(t(() => ZVEK.sosHesap(f)));
        out.svg.push(t(() => { ZVEK.sosHesap(f); ZVEK.sosyogramSVG(f); }));
        out.form.push(t(() => sel('rehber_ogrenci_gorusme')));
        sel('kfn_sosyometri');
        document.querySelectorAll('#zvxAdimlar button')[1].click();
        const s = document.querySelector('#zvekSec tbody tr:nth-child(5) select');
        out.degisim.push(t(() => { s.value = String(10 + (i % 20)); s.dispatchEvent(new Event('change')); }));
        const svg = ZVEK.sosyogramSVG(f);
        const a = performance.now();
        const png = await ZV.resim.svgdenPng(svg, 1800, 1800);
        out.png.push(performance.now() - a);
        out.boyut = png.length;
      }
      return out;
    }, RUNS);
    const m = k => median(r[k]);
    console.log(`sociometry, class of 40, 3 choices and a negative choice each, ${RUNS} runs, median:`);
    console.log(`  scoring alone: ${m('hesap').toFixed(2)} ms; scoring plus sociogram SVG: ${m('svg').toFixed(2)} ms; ` +
      `opening an ordinary form: ${m('form').toFixed(2)} ms; ratio SVG/form ${(m('svg') / m('form')).toFixed(2)}`);
    console.log(`  one answer changed on the screen (store, report preview, sociogram card): ${m('degisim').toFixed(2)} ms; ratio to the form ${(m('degisim') / m('form')).toFixed(2)}`);
    console.log(`  PNG 1800 × 1800 (${Math.round(r.boyut / 1024)} KiB): ${m('png').toFixed(2)} ms; ratio to the form ${(m('png') / m('form')).toFixed(2)}`);
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
