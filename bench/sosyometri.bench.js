// Sociometry for a class of 40 (three choices each and a negative choice) in headless Chromium
// against the real launcher: scoring plus the sociogram's SVG, one answer changed on the screen
// (store, report preview and sociogram card), and the 1800 × 1800 PNG; each beside opening an
// ordinary form in the same run. Then the answer step of a class of 34 and of a year group of 300
// (every pupil with three choices): showing the step, opening one choice list, one choice made
// (what the browser does before it can draw the next frame) and the full redraw of report and
// sociogram that follows.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');

const RUNS = Number(process.env.RUNS || 15);
const { median } = require('./olcum.js');

function values(n = 40) {
  const sec = {}, osec = {};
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
    await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });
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
        s.focus();
        // The change and the redraw of report and sociogram it brings (at once, or after the grid's
        // short wait, which printing cuts short).
        out.degisim.push(t(() => {
          s.selectedIndex = 1 + ((10 + i) % (s.options.length - 1));
          s.dispatchEvent(new Event('change'));
          window.dispatchEvent(new Event('beforeprint'));
        }));
        const svg = ZVEK.sosyogramSVG(f);
        const a = performance.now();
        const olcu = svg.match(/width="(\d+)" height="(\d+)"/);
        const png = await ZV.resim.svgdenPng(svg, 2 * olcu[1], 2 * olcu[2]);
        out.png.push(performance.now() - a);
        out.boyut = png.length;
        out.olcu = [png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19], png[20] << 24 | png[21] << 16 | png[22] << 8 | png[23]];
      }
      return out;
    }, RUNS);
    const m = k => median(r[k]);
    console.log(`sociometry, class of 40, 3 choices and a negative choice each, ${RUNS} runs, median:`);
    console.log(`  scoring alone: ${m('hesap').toFixed(2)} ms; scoring plus sociogram SVG: ${m('svg').toFixed(2)} ms; ` +
      `opening an ordinary form: ${m('form').toFixed(2)} ms; ratio SVG/form ${(m('svg') / m('form')).toFixed(2)}`);
    console.log(`  one answer changed on the screen (store, report preview, sociogram card): ${m('degisim').toFixed(2)} ms; ratio to the form ${(m('degisim') / m('form')).toFixed(2)}`);
    console.log(`  PNG ${r.olcu[0]} × ${r.olcu[1]} (${Math.round(r.boyut / 1024)} KiB): ${m('png').toFixed(2)} ms; ratio to the form ${(m('png') / m('form')).toFixed(2)}`);
    await context.close();

    for (const n of [34, 300]) {
      const runs = n > 100 ? Math.max(3, Math.round(RUNS / 3)) : RUNS;
      const ctx = await browser.newContext({ viewport: { width: 1280, height: 900 } });
      await ctx.addInitScript(f => {
        if (sessionStorage.getItem('tohum')) return;
        sessionStorage.setItem('tohum', '1');
        localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }));
        localStorage.setItem('zv_f_kfn_sosyometri', JSON.stringify(f));
      }, values(n));
      const p = await ctx.newPage();
      await p.goto(launcher.url + 'yukle.html');
      await p.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });
      const q = await p.evaluate(async ({ runs, n }) => {
        const kare = () => new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)));
        const lay = () => document.getElementById('work').getBoundingClientRect();
        const out = { adim: [], ac: [], secim: [], tam: [] };
        for (let i = 0; i < runs; i++) {
          sel('kfn_sosyometri');
          await kare();
          let a = performance.now();
          document.querySelectorAll('#zvxAdimlar button')[1].click();
          lay();
          out.adim.push(performance.now() - a);
          await kare();
          const s = document.querySelector(`#zvekSec tbody tr:nth-child(${1 + (i * 7) % n}) td:nth-child(2) select`);
          a = performance.now();
          s.focus();
          lay();
          out.ac.push(performance.now() - a);
          await kare();
          const hedef = 1 + (i * 13 + 5) % (s.options.length - 1) === s.selectedIndex ? 1 + (i * 13 + 6) % (s.options.length - 1) : 1 + (i * 13 + 5) % (s.options.length - 1);
          a = performance.now();
          s.selectedIndex = hedef;
          s.dispatchEvent(new Event('change', { bubbles: true }));
          lay();
          out.secim.push(performance.now() - a);
          a = performance.now();
          document.getElementById('dform').guncelle();
          lay();
          out.tam.push(performance.now() - a);
          await kare();
        }
        return out;
      }, { runs, n });
      const mq = k => median(q[k]).toFixed(1);
      console.log(`answer step, class of ${n}, 3 choices each, ${runs} runs, median: showing the step ${mq('adim')} ms; ` +
        `focusing a choice list ${mq('ac')} ms; one choice (change handler and layout) ${mq('secim')} ms; ` +
        `full redraw of report and sociogram ${mq('tam')} ms`);
      await ctx.close();
    }
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
