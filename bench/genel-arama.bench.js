// The one search box in headless Chromium against the real launcher: from a key's keydown in the
// box (#gsQ) to the result panel rebuilt and laid out, queries typed letter by letter, over what the
// box searches in a full year's use: the real catalogue, the 60 letters, the legislation entries
// and 500 own documents. Median and 95th percentile; the target is one frame (16 ms) at p95.
// Beside it, in the same page on the same items, the box's own search (GS.find) and MiniSearch
// 7.2.0 with GS.norm as its term processing, prefix search and AND: the time of each over every
// prefix of the queries (per search, averaged over a round), the time to build each index, and the result counts per query (the box
// matches any part of a word, MiniSearch the start of a word, so the counts may differ).
'use strict';
const path = require('path');
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { pct } = require('./olcum.js');

const MINISEARCH = path.join(__dirname, '..', 'node_modules', 'minisearch', 'dist', 'umd', 'index.js');
const QUERIES = ['ogrenci gorusme', 'veli toplanti', 'nakil', 'rehberlik plani', 'bep', 'devamsizlik', 'izin dilekcesi',
  'sosyometri', 'kurul karari', 'okul aile birligi', 'risk haritasi', 'yazi'];
const ROUNDS = Number(process.env.ROUNDS || 3);

// 500 own documents under the headings a counsellor keeps, with their own headings too.
function ozelBelgeler() {
  const katlar = ['Veli', 'Rehberlik', 'Özel Eğitim', 'Proje', 'Kulüp', 'Kurul ve Komisyonlar'];
  const turler = ['Görüşme notu', 'Bilgilendirme yazısı', 'Toplantı tutanağı', 'Yönlendirme formu', 'Etkinlik planı',
    'Değerlendirme raporu', 'Veli izin dilekçesi', 'Okul aile birliği yazısı', 'Nöbet çizelgesi', 'Sınıf rehberlik notu'];
  const siniflar = ['5-A', '6-B', '7-C', '8-D', '9-A', '10-B', '11-C', '12-D'];
  const items = Array.from({ length: 500 }, (_, i) => ({
    id: 'b' + String(i).padStart(8, '0'), kat: katlar[i % katlar.length],
    baslik: `${turler[i % turler.length]} ${siniflar[i % siniflar.length]} (${1 + (i % 28)}.${1 + (i % 12)}.2026)`,
    aciklama: 'Dönem içi çalışma', dosya: null, t: i,
  }));
  return JSON.stringify({ kats: ['Proje', 'Kulüp'], items, hide: {} });
}

// Runs in the page: the items as the box's source makes them, MiniSearch over them, and the two
// searches over every prefix of the queries.
function karsilastir({ queries, rounds }) {
  const { ZV, YZ, MZ, GS, MiniSearch } = window;
  const grup = t => t.yillikPlan || t.kat === 'Yıllık Plan' ? 'Yıllık plan' : t.mevzuat ? 'Mevzuat' : t.yazi ? 'Yazı şablonları'
    : String(t.kat || '').indexOf('Rapor') >= 0 ? 'Raporlar' : 'Şablonlar ve formlar';
  const items = ZV.T.filter(Boolean).map(t => ({ g: grup(t), t: String(t.baslik || ''), s: String(t.kat || ''), k: String(t.id || '') }));
  YZ.keys(YZ.suzgec).forEach(ad => items.push({ g: 'Yazı şablonları', t: ad, s: 'Resmî yazı / dilekçe', k: '' }));
  const dizin = MZ.data();
  (dizin.maddeler || []).forEach(x => items.push({ g: 'Mevzuat', t: String(x.m), s: (dizin.kaynaklar[x.k] || {}).ad || '', k: String(x.e || '') }));
  items.push({ g: 'Bölümler', t: 'Profilim', s: '', k: 'profil ad okul brans' }, { g: 'Bölümler', t: 'Hesap ve eşitleme', s: '', k: 'hesap' },
    { g: 'Bölümler', t: 'Gizlilik politikası', s: '', k: 'gizlilik kvkk' });
  items.forEach((x, i) => { x.id = i; });
  const prefixes = queries.flatMap(q => Array.from({ length: q.length }, (_, i) => q.slice(0, i + 1)).filter(p => p.trim()));

  let t0 = performance.now();
  GS.reset();
  GS.find('a');
  const gsBuild = performance.now() - t0;
  t0 = performance.now();
  const ms = new MiniSearch({ fields: ['t', 's', 'k', 'g'], processTerm: term => GS.norm(term) || null,
    searchOptions: { prefix: true, combineWith: 'AND' } });
  ms.addAll(items);
  const msBuild = performance.now() - t0;

  // The page's clock is coarse (0.1 ms): each sample is one round over every prefix, per search.
  const gsTimes = [], msTimes = [];
  for (let r = 0; r < rounds; r++) {
    let s = performance.now();
    for (const p of prefixes) GS.find(p);
    gsTimes.push((performance.now() - s) / prefixes.length);
    s = performance.now();
    for (const p of prefixes) ms.search(p);
    msTimes.push((performance.now() - s) / prefixes.length);
  }
  const counts = queries.map(q => [q, GS.find(q).length, ms.search(q).length]);
  return { items: items.length, prefixes: prefixes.length, gsBuild, msBuild, gsTimes, msTimes, counts };
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(ozel => {
      if (localStorage.getItem('zv_profil_v1')) return;
      localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', il: 'Ankara' }));
      localStorage.setItem('zv_ozel', ozel);
    }, ozelBelgeler());
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === '1', null, { timeout: 20000 });

    // Keydown to the panel laid out: the box redraws in its own input listener; a listener on the
    // window runs after it, and reading the panel's size lays it out now.
    await page.evaluate(() => {
      window.__olc = [];
      let basla = null;
      document.addEventListener('keydown', e => { basla = e.timeStamp; }, true);
      window.addEventListener('input', e => {
        if (basla === null || e.target.id !== 'gsQ') return;
        document.getElementById('gsRes').getBoundingClientRect();
        window.__olc.push(performance.now() - basla);
        basla = null;
      });
    });
    const ilk = async () => {
      await page.click('#gsQ');
      for (const q of QUERIES) {
        for (const c of q) await page.keyboard.press(c === ' ' ? 'Space' : c);
        await page.keyboard.press('Escape');
      }
    };
    await ilk();  // warm-up: the items' normalised texts are made on the first key
    await page.evaluate(() => { window.__olc = []; });
    for (let r = 0; r < ROUNDS; r++) await ilk();
    const ms = await page.evaluate(() => window.__olc);

    await page.addScriptTag({ path: MINISEARCH });
    const k = await page.evaluate(karsilastir, { queries: QUERIES, rounds: 20 });
    const f = x => x.toFixed(3);
    console.log(`${k.items} items (the catalogue with 500 own documents, 60 letters, the legislation entries, 3 sections); ${QUERIES.length} queries typed letter by letter, ${ROUNDS} rounds`);
    console.log(`  keydown to result panel laid out: median ${pct(ms, 50).toFixed(2)} ms, p95 ${pct(ms, 95).toFixed(2)} ms, max ${Math.max(...ms).toFixed(2)} ms over ${ms.length} keys (target p95 16 ms)`);
    console.log(`  search alone, per search, 20 rounds over ${k.prefixes} prefixes: GS.find median ${f(pct(k.gsTimes, 50))} ms, p95 ${f(pct(k.gsTimes, 95))} ms; ` +
      `MiniSearch median ${f(pct(k.msTimes, 50))} ms, p95 ${f(pct(k.msTimes, 95))} ms; GS.find / MiniSearch at the median ${(pct(k.gsTimes, 50) / pct(k.msTimes, 50)).toFixed(2)}×`);
    console.log(`  build: GS (normalised texts) ${f(k.gsBuild)} ms, MiniSearch (index) ${f(k.msBuild)} ms; ratio ${(k.gsBuild / k.msBuild).toFixed(2)}×`);
    console.log('  result counts (GS.find / MiniSearch): ' + k.counts.map(([q, a, b]) => `"${q}" ${a}/${b}`).join(', '));
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
