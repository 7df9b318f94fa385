// The device backup in headless Chromium against the real launcher, each figure beside a bare peer
// measured in the same page and run:
//  (a) drawing the largest set of codes the screen shows, beside bare qrcode-generator
//      (createSvgTag(3, 8) of the same texts put into the page);
//  (b) one 1280 × 720 camera frame through the scan loop (copy, decode, reassembly), beside bare
//      jsQR on the same frame's pixels, and the time to read a 10-code set frame by frame;
//  (c) export, merge and replace of a 2 MB store up to the reload (snapshot included), beside
//      JSON.stringify of the map and a setItem of every key.
// Every operation runs as a task of its own, so its time is the main thread's task; the longest
// is quoted too.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { median } = require('./olcum.js');

const RUNS = Number(process.env.RUNS || 7);

async function olc(page, RUNS) {
  return page.evaluate(async RUNS => {
    const E = window.EK20YD;
    const gorev = f => new Promise(ok => setTimeout(() => { const t = performance.now(); f(); ok(performance.now() - t); }, 0));
    const uzun = [];
    new PerformanceObserver(l => l.getEntries().forEach(e => uzun.push(e.duration))).observe({ type: 'longtask', buffered: true });
    await E.qrYazici();
    await E.qrOkuyucu();
    const yedekOlustur = (n, boy) => {
      const veri = {};
      for (let i = 0; i < n; i++) veri['zv_f_' + String(i).padStart(4, '0')] = JSON.stringify({ sinif: '9-A', not: ('Öğrenci görüşmesi ' + i + ': devamsızlık, çalışma alışkanlığı. ').repeat(boy) });
      return { tur: 'pergelim-yedek', uyg: 'zv', sema: 1, tarih: new Date().toISOString(), veri };
    };
    // A backup that needs exactly `hedef` codes.
    const kodluYedek = hedef => {
      for (let boy = 1; boy < 4000; boy++) {
        const y = yedekOlustur(4, boy), n = E.parcala(y).length;
        if (n === hedef) return y;
        if (n > hedef) break;
      }
      throw new Error('no backup of ' + hedef + ' codes');
    };

    // (a) the largest set the screen draws.
    const metinler = E.parcala(kodluYedek(E.EN_COK_KOD));
    const alan = document.createElement('div'), es = document.createElement('div');
    document.body.append(alan, es);
    const a = { biz: [], es: [] };
    for (let r = 0; r < RUNS; r++) {
      a.biz.push(await gorev(() => { E.kodlariCiz(alan, metinler); void alan.offsetHeight; }));
      a.es.push(await gorev(() => {
        let html = '';
        for (const m of metinler) { const q = qrcode(0, 'L'); q.addData(m, 'Byte'); q.make(); html += '<figure>' + q.createSvgTag(3, 8) + '<figcaption>x</figcaption></figure>'; }
        es.innerHTML = html; void es.offsetHeight;
      }));
    }
    // As the screen draws them: one code per task, the page responsive in between.
    a.adimli = []; a.uzun = [];
    for (let r = 0; r < Math.max(3, Math.ceil(RUNS / 2)); r++) {
      const once = uzun.length, bas = performance.now();
      await E.kodlariCiz(alan, metinler, true);
      a.adimli.push(performance.now() - bas);
      await new Promise(ok => setTimeout(ok, 20));
      a.uzun.push(Math.max(0, ...uzun.slice(once)));
    }
    alan.remove(); es.remove();

    // (b) camera frames of 1280 × 720 with one code each, drawn from the page's own SVG.
    const onlu = E.parcala(kodluYedek(10));
    const kareler = [];
    for (const m of onlu) {
      const kutu = document.createElement('div');
      E.kodlariCiz(kutu, [m]);
      const svg = kutu.querySelector('svg');
      const img = new Image();
      img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(new XMLSerializer().serializeToString(svg));
      await img.decode();
      const c = document.createElement('canvas');
      c.width = 1280; c.height = 720;
      const g = c.getContext('2d');
      g.fillStyle = '#fff'; g.fillRect(0, 0, 1280, 720);
      g.imageSmoothingEnabled = false;
      const s = 540 / img.width;
      g.drawImage(img, (1280 - img.width * s) / 2, (720 - img.height * s) / 2, img.width * s, img.height * s);
      kareler.push(c);
    }
    const pikseller = kareler.map(c => c.getContext('2d').getImageData(0, 0, 1280, 720).data);
    const b = { biz: [], es: [], set: [] };
    const t = E.yeniTarama();
    for (let r = 0; r < RUNS; r++) {
      const i = r % kareler.length;
      b.biz.push(await gorev(() => { t.gorulen.clear(); t.metinler.length = 0; E.kareIsle(t, kareler[i], 1280, 720); }));
      b.es.push(await gorev(() => { jsQR(pikseller[i], 1280, 720, { inversionAttempts: 'dontInvert' }); }));
    }
    for (let r = 0; r < Math.max(3, Math.ceil(RUNS / 2)); r++) {
      const bas = performance.now();
      const tt = E.yeniTarama();
      let sonuc = null;
      for (const k of kareler.slice().reverse()) sonuc = await new Promise(ok => setTimeout(() => ok(E.kareIsle(tt, k, 1280, 720)), 0));
      if (!sonuc || !sonuc.yedek) throw new Error('the 10-code set was not read');
      b.set.push(performance.now() - bas);
    }

    // (c) a 2 MB store.
    const taban = yedekOlustur(200, 175).veri;
    const boyut = Object.values(taban).reduce((n, v) => n + v.length, 0);
    const doldur = () => { localStorage.clear(); for (const k in taban) localStorage.setItem(k, taban[k]); };
    const gelenVeri = {};
    for (const k in taban) { const o = JSON.parse(taban[k]); o.ek = 'yedekten'; gelenVeri[k] = JSON.stringify(o); }
    const gelen = { tur: 'pergelim-yedek', uyg: 'zv', sema: 1, tarih: new Date().toISOString(), veri: gelenVeri };
    const c = { aktar: [], birlestir: [], degistir: [], es: [] };
    for (let r = 0; r < RUNS; r++) {
      doldur();
      c.aktar.push(await gorev(() => { new Blob([JSON.stringify(E.topla(false))], { type: 'application/json' }); }));
      c.birlestir.push(await gorev(() => E.uygula(gelen, 'birlestir')));
      doldur();
      c.degistir.push(await gorev(() => E.uygula(gelen, 'degistir')));
      doldur();
      c.es.push(await gorev(() => { JSON.stringify(gelenVeri); for (const k in gelenVeri) localStorage.setItem(k, gelenVeri[k]); }));
    }
    localStorage.clear();
    await new Promise(ok => setTimeout(ok, 50));
    return { a, b, c, boyut, kodlar: metinler.length, enUzunDepo: Math.max(...c.aktar, ...c.birlestir, ...c.degistir) };
  }, RUNS);
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === '1', null, { timeout: 20000 });
    const r = await olc(page, RUNS);
    const m = x => median(x);
    const f = x => m(x).toFixed(1) + ' ms';
    const oran = (x, y) => (m(x) / m(y)).toFixed(2) + '×';
    console.log(`runs: ${RUNS} (medians)`);
    console.log(`(a) ${r.kodlar} codes drawn: ${f(r.a.biz)}; bare createSvgTag(3, 8): ${f(r.a.es)}; ratio ${oran(r.a.biz, r.a.es)}`);
    console.log(`    as the screen draws them (a task per code): all drawn in ${f(r.a.adimli)}, longest task ${m(r.a.uzun).toFixed(0)} ms`);
    console.log(`(b) one 1280×720 frame through the scan loop: ${f(r.b.biz)}; bare jsQR on its pixels: ${f(r.b.es)}; ratio ${oran(r.b.biz, r.b.es)}`);
    console.log(`    a 10-code set read frame by frame: ${f(r.b.set)}`);
    console.log(`(c) store of ${(r.boyut / 1e6).toFixed(2)} M characters: export ${f(r.c.aktar)}, merge ${f(r.c.birlestir)}, replace ${f(r.c.degistir)}; ` +
      `JSON.stringify + setItem of every key: ${f(r.c.es)}; ratios ${oran(r.c.aktar, r.c.es)}, ${oran(r.c.birlestir, r.c.es)}, ${oran(r.c.degistir, r.c.es)}`);
    console.log(`longest main-thread task in (b): one frame, ${Math.max(...r.b.biz).toFixed(0)} ms; in (c): the slowest export, merge or replace, ${r.enUzunDepo.toFixed(0)} ms`);
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
