// The measurement library on the synthetic full-size bundle (bench/olcme-sentetik.js):
//  1. Search in node beside MiniSearch 7.2.0 and FlexSearch 0.8.212 on the same page texts: index
//     time, heap, p95 over fixed queries of one to four words (with and without a grade), and the
//     share of the library's results each finds (they match words, the library substrings).
//  2. In headless Chromium against the real launcher: search from Enter to the result cards laid
//     out, p95 over the same queries, the first search after opening quoted apart, and the results
//     checked against a plain reading of the search rule; the import split into inflate, parse,
//     checks and writes, with the heap's peak and the growth of the browser's storage; the first
//     screen with and without a bundle served beside the page.
//  3. The bundle builder's pages per second, text and OCR, on PDFs Chromium prints.
// Figures are printed as they are; compare them as ratios against the peers of the same run.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const esbuild = require('esbuild');
const MiniSearch = require('minisearch');
const FlexSearch = require('flexsearch');
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { guncellemeKur } = require('../tests/support/guncelleme.js');
const { pdfYaz } = require('../tests/support/kilavuz-pdf.js');
const { esModul } = require('../tools/es-modul.js');
const { paketle } = require('../tools/olcme-paketi.js');
const { yaz } = require('./olcme-sentetik.js');
const { pct, median } = require('./olcum.js');

const KITAPLIK = path.join(__dirname, '..', 'www', 'js', 'kitaplik');
const arama = esModul(path.join(KITAPLIK, 'arama.js'));
const { katla } = esModul(path.join(KITAPLIK, 'metin.js'));
const REPS = Number(process.env.REPS || 5);
const SORGULAR = [
  ['ışık', ''], ['gölge', '5'], ['değerlendirme', ''], ['kesir', '6'],
  ['ışık gölge', ''], ['dereceli puanlama', '9'], ['öz değerlendirme', ''], ['kuvvet hareket', '7'],
  ['geri bildirim düzey', ''], ['hücre bitki canlı', '10'], ['İzmir göç nüfus', ''],
  ['biçimlendirici değerlendirme öğrenme çıktısı', ''], ['deney hipotez değişken sonuç', '9'], ['Iğdır Şanlıurfa Çanakkale Muğla', ''],
];
const ms = x => `${x.toFixed(1)} ms`;
const mb = x => `${(x / 1048576).toFixed(1)} MB`;

// The search rule read plainly, as the reference the page's results are checked against.
function kural(paket, q, sinif) {
  const katla = s => s.toLocaleLowerCase('tr-TR').normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/ı/g, 'i');
  const dur = new Set(['ve', 'ile', 'bir', 'bu', 'da', 'de', 'icin', 'olan', 'gibi', 'ya', 'veya', 'ki']);
  const w = katla(q).split(/[^a-z0-9]+/).filter(x => x.length > 1 && !dur.has(x));
  const out = [];
  for (const b of paket.books) {
    if (sinif && b.grade !== sinif) continue;
    for (const p of b.pages) {
      const t = katla(p.t);
      const puan = w.filter(x => t.includes(x)).length;
      if (puan) out.push({ id: `${b.id}:${p.p}`, title: b.title, page: p.p, puan });
    }
  }
  const c = new Intl.Collator('tr').compare;
  return out.sort((a, b) => b.puan - a.puan || c(a.title, b.title) || a.page - b.page);
}

function heap() { global.gc && global.gc(); return process.memoryUsage().heapUsed; }

function dugumAramasi(paket, beklenen) {
  const books = paket.books.map(({ pages, ...b }) => b);
  const pages = paket.books.flatMap(b => b.pages.map(p => ({ id: `${b.id}:${p.p}`, bookId: b.id, page: p.p, text: p.t })))
    .sort((a, b) => (a.id < b.id ? -1 : 1));
  const grade = Object.fromEntries(paket.books.map(b => [b.id, b.grade]));
  const satirlar = [];
  // The library: its folded pages (what the page keeps between searches), then the rule.
  let h0 = heap(), t0 = performance.now();
  const dizin = arama.dizinKur(books, pages);
  satirlar.push(['library (fold, no index)', performance.now() - t0, heap() - h0, q => arama.ara(dizin, q[0], q[1]).sonuclar.map(r => r.sayfa.id)]);
  h0 = heap(); t0 = performance.now();
  // The peers get the library's folding, so what differs is only words against substrings; both
  // combine the query's words with OR, as the library's score does.
  const mini = new MiniSearch({ fields: ['text'], storeFields: ['bookId'], processTerm: t => katla(t) });
  mini.addAll(pages);
  satirlar.push(['MiniSearch 7.2.0', performance.now() - t0, heap() - h0,
    q => mini.search(q[0], { filter: r => !q[1] || grade[r.bookId] === q[1] }).map(r => r.id)]);
  h0 = heap(); t0 = performance.now();
  const flex = new FlexSearch.Document({ document: { id: 'id', index: ['text'] }, tokenize: 'strict', encoder: 'Normalize' });
  for (const p of pages) flex.add({ id: p.id, text: katla(p.text) });
  satirlar.push(['FlexSearch 0.8.212', performance.now() - t0, heap() - h0, q => {
    // The grade is filtered after the search: FlexSearch's tag filter with suggest returned only a
    // small part of the pages here.
    const r = flex.search(katla(q[0]), { limit: 10000, suggest: true });
    return [...new Set(r.flatMap(x => x.result))].filter(id => !q[1] || grade[id.split(':')[0]] === q[1]);
  }]);
  console.log('Search in node over the same 5,204 pages (index time, heap growth, p95 per query, share of the library\'s pages found):');
  for (const [ad, sure, bellek, bul] of satirlar) {
    const sureler = [], paylar = [];
    for (let r = 0; r < REPS; r++) {
      for (const q of SORGULAR) {
        const t = performance.now();
        const bulunan = bul(q);
        sureler.push(performance.now() - t);
        if (r === 0) {
          const ref = beklenen.get(q);
          const set = new Set(bulunan);
          paylar.push(ref.length ? ref.filter(x => set.has(x.id)).length / ref.length : 1);
        }
      }
    }
    console.log(`  ${ad}: build ${ms(sure)}, heap ${mb(bellek)}, p95 ${ms(pct(sureler, 95))}, median ${ms(median(sureler))}, ` +
      `share found ${(100 * paylar.reduce((a, b) => a + b, 0) / paylar.length).toFixed(1)} %`);
  }
}

async function olcumBetigi() {
  const nesne = { name: 'nesneler', setup(b) { b.onLoad({ filter: /kabuk[\\/]nesneler\.js$/ }, () => ({ contents: 'export const ZV = window.ZV;', loader: 'js' })); } };
  const r = await esbuild.build({
    stdin: { contents: `import { ac, denetle } from "./paket-denetimi.js"; import { paketiYaz } from "./tohum.js"; window.__okOlc = { ac, denetle, paketiYaz };`, resolveDir: KITAPLIK },
    bundle: true, format: 'iife', write: false, plugins: [nesne], logLevel: 'silent',
  });
  return r.outputFiles[0].text;
}

async function tarayici(paket, bayt, beklenen) {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const acil = async (context) => {
      const page = await context.newPage();
      const t0 = Date.now();
      await page.goto(launcher.url + 'yukle.html');
      await page.waitForFunction(() => document.documentElement.dataset.hazir === '1', null, { timeout: 30000 });
      return { page, sure: Date.now() - t0 };
    };
    const ilkEkran = async etiket => {
      const sureler = [];
      for (let i = 0; i < 3; i++) {
        const context = await browser.newContext();
        const { sure } = await acil(context);
        sureler.push(sure);
        await context.close();
      }
      console.log(`  first screen ${etiket}: median ${median(sureler)} ms of ${sureler.join(', ')}`);
    };
    console.log('In Chromium through the real launcher:');
    await guncellemeKur(launcher.dataDir);
    await ilkEkran('without a served bundle');

    // The import split, in a fresh profile: the page's own modules run phase by phase.
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const { page } = await acil(context);
    await page.addScriptTag({ content: await olcumBetigi() });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const yigin = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'JSHeapUsedSize').value;
    const once = await page.evaluate(() => navigator.storage.estimate().then(e => e.usage));
    let tepe = await yigin(), izle = true;
    const h0 = tepe;
    const izci = (async () => { while (izle) { tepe = Math.max(tepe, await yigin()); await new Promise(r => setTimeout(r, 25)); } })();
    const parca = await page.evaluate(async b64 => {
      const bayt = Uint8Array.from(atob(b64), c => c.charCodeAt(0));
      const O = window.__okOlc, t = [performance.now()];
      const acik = await O.ac(bayt); t.push(performance.now());
      const veri = JSON.parse(new TextDecoder().decode(acik)); t.push(performance.now());
      const paket = O.denetle(veri); t.push(performance.now());
      await O.paketiYaz(paket, null, 'ice-aktarim'); t.push(performance.now());
      return t.slice(1).map((x, i) => x - t[i]);
    }, bayt.toString('base64'));
    izle = false;
    await izci;
    const sonra = await page.evaluate(() => navigator.storage.estimate().then(e => e.usage));
    console.log(`  import of ${mb(bayt.length)} gzip: inflate ${ms(parca[0])}, parse ${ms(parca[1])}, checks ${ms(parca[2])}, writes ${ms(parca[3])}; ` +
      `JS heap peak +${mb(tepe - h0)}; storage +${mb(sonra - once)}`);

    // Search from Enter to the cards laid out.
    await page.evaluate(() => window.ZV_OLCME_KUTUPHANE.open());
    await page.waitForSelector('.ok-sekme');
    await page.locator('.ok-sekme', { hasText: 'Kaynaklarda Ara' }).click();
    await page.waitForSelector('#okAra');
    await page.evaluate(() => {
      document.addEventListener('keydown', e => { if (e.key === 'Enter') window.__basla = e.timeStamp; }, true);
      new MutationObserver(() => {
        const k = document.getElementById('okSonuclar');
        if (!k || !k.firstChild || window.__basla == null) return;
        k.getBoundingClientRect();
        if (k.lastElementChild && k.lastElementChild.lastElementChild) k.lastElementChild.lastElementChild.getBoundingClientRect();
        window.__sure = performance.now() - window.__basla;
        window.__basla = null;
      }).observe(document.getElementById('work'), { childList: true, subtree: true });
    });
    const ara = async ([q, s]) => {
      await page.selectOption('#okAraSinif', s);
      await page.fill('#okAra', q);
      await page.evaluate(() => { window.__sure = null; document.getElementById('okSonuclar').textContent = ''; });
      await page.locator('#okAra').press('Enter');
      await page.waitForFunction(() => window.__sure != null);
      return page.evaluate(() => window.__sure);
    };
    const ilk = await ara(SORGULAR[0]);
    const sureler = [];
    let uyusmaz = 0;
    for (let r = 0; r < REPS; r++) {
      for (const q of SORGULAR) {
        sureler.push(await ara(q));
        if (r === 0) {
          const ref = beklenen.get(q);
          const durum = await page.locator('.ok-durum').innerText();
          const kartlar = await page.locator('.ok-sonuc .ok-kucuk').allInnerTexts();
          const refKart = ref.slice(0, 40).map(x => `Kaynak: ${x.title}, s. ${x.page}`);
          if (durum !== `${ref.length} sayfada eşleşme bulundu.` || JSON.stringify(kartlar) !== JSON.stringify(refKart)) uyusmaz++;
        }
      }
    }
    console.log(`  search, Enter to cards laid out: first after opening ${ms(ilk)}; then ${sureler.length} searches p95 ${ms(pct(sureler, 95))}, ` +
      `median ${ms(median(sureler))} (target p95 ≤ 100 ms); queries whose count or first 40 differ from the rule: ${uyusmaz} of ${SORGULAR.length}`);
    await context.close();

    await guncellemeKur(launcher.dataDir, { dosyalar: { 'olcme-kitaplar.json.gz': bayt } });
    await ilkEkran('with the synthetic bundle served (seeding runs after the first screen)');
  } finally {
    await browser.close();
    await launcher.stop();
  }
}

async function insaci() {
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'kfn-insaci-'));
  const browser = await launchBrowser();
  try {
    const sayfalar = Array.from({ length: 30 }, (_, i) => `<h2>Etkinlik ${i + 1}</h2><p>${'Öğrenciler ışık ve gölge gözlemini grupla yapar; ölçüt ve kanıt tartışılır. '.repeat(12)}</p>`);
    await pdfYaz(browser, path.join(klasor, 'fen5.pdf'), sayfalar);
    await pdfYaz(browser, path.join(klasor, 'fen6.pdf'), [{ tarama: 'Karınca yuvası gözlemi' }, { tarama: 'Işık ve gölge deneyi' }, { tarama: 'Öz değerlendirme formu' }]);
  } finally {
    await browser.close();
  }
  let son = performance.now(), metin = 0, metinSure = 0, ocr = 0, ocrSure = 0, ocrBasi = null;
  await paketle([path.join(klasor, 'fen5.pdf'), path.join(klasor, 'fen6.pdf')], { bildir: s => {
    const simdi = performance.now();
    if (/\(OCR\)$/.test(s)) { ocr++; if (ocrBasi === null) ocrBasi = simdi; return; }
    metin++; metinSure += simdi - son; son = simdi;
  } });
  ocrSure = performance.now() - ocrBasi;
  fs.rmSync(klasor, { recursive: true, force: true });
  // The OCR lines report the start of a page; the time to the next line (or the end) is its reading.
  console.log(`Builder: text ${(metin / (metinSure / 1000)).toFixed(1)} pages/s (${metin} pages), ` +
    `OCR ${(ocr / (ocrSure / 1000)).toFixed(2)} pages/s (${ocr} pages, engine start included)`);
}

(async () => {
  const hedef = path.join(os.tmpdir(), `kfn-olcme-sentetik-${process.pid}.json.gz`);
  const { paket, bayt } = yaz(hedef);
  fs.rmSync(hedef, { force: true });
  const beklenen = new Map(SORGULAR.map(q => [q, kural(paket, q[0], q[1])]));
  console.log(`Synthetic bundle: ${paket.books.length} books, ${paket.indexedPages} text pages, ${mb(bayt.length)} gzip`);
  dugumAramasi(paket, beklenen);
  await tarayici(paket, bayt, beklenen);
  await insaci();
})().catch(e => { console.error(e); process.exitCode = 1; });
