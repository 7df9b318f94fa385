// A sample file chosen to an editable form, beside the bare library on the same file in the same
// browser (headless Chromium against the real launcher):
//   1. a 10-page text PDF into the adapt box above a form (status "✓ … uyarlandı."), and
//   2. the same PDF into the similar-document review (marks drawn), both beside the PDF reader's
//      getDocument + getTextContent of its pages;
//   3. a scanned A4 page (PNG) into the review and on to the draft editor (#bgEdit), beside the
//      recognition library's createWorker("tur") + recognize with the same local files and the
//      same page segmentation (automatic).
// Cold: each run in a fresh browser context (the libraries and the model loaded anew); warm: runs
// repeated in one page. Medians and the ratio to the anchor of the same row; the target is 1.2×.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { median } = require('./olcum.js');

const SOGUK = Number(process.env.SOGUK || 3);
const ILIK = Number(process.env.ILIK || 5);
const PROFIL = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Cumhuriyet Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Hasan Öztürk', brans: 'Türkçe' });

const PARAGRAF = 'Zümre öğretmenleri toplantısında öğretim programının uygulanması, ölçme ve değerlendirme çalışmaları, ' +
  'öğrencilerin derslere katılımı ve veli iş birliği ayrıntılı olarak görüşülmüş, alınan kararlar oy birliğiyle kabul edilmiştir.';

async function dosyalar(browser) {
  const page = await browser.newPage({ viewport: { width: 794, height: 1123 } });
  const sayfalar = Array.from({ length: 10 }, (_, i) => `<section style="page-break-after:always"><h1>ZÜMRE TOPLANTI TUTANAĞI ${i + 1}</h1>` +
    `<p>Okulu: Atatürk Ortaokulu</p>` + Array.from({ length: 12 }, (_, j) => `<p>${j + 1}. ${PARAGRAF}</p>`).join('') + '</section>').join('');
  await page.setContent(`<!doctype html><html lang="tr"><meta charset="utf-8"><body style="font:13px serif">${sayfalar}</body></html>`);
  const pdf = await page.pdf({ format: 'A4' });
  await page.setContent(`<!doctype html><html lang="tr"><meta charset="utf-8"><body style="margin:0;background:#fff">
    <div style="width:794px;height:1123px;padding:60px;box-sizing:border-box;font:18px/1.6 serif">
    <h1 style="text-align:center;font-size:24px">REHBERLİK HİZMETLERİ TOPLANTI TUTANAĞI</h1>
    <p>Toplantı Tarihi: 12.09.2024</p><p>Okulu: Atatürk Ortaokulu</p>
    ${Array.from({ length: 8 }, (_, j) => `<p>${j + 1}. ${PARAGRAF.slice(0, 120)}</p>`).join('')}</div></body></html>`);
  // A page scanned at about 150 dpi.
  await page.setViewportSize({ width: 794, height: 1123 });
  const png = await page.screenshot({ type: 'png', scale: 'device' });
  await page.close();
  return { pdf, png };
}

async function sayfaAc(browser, launcher, b64) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, deviceScaleFactor: 1 });
  await context.addInitScript(p => { localStorage.setItem('zv_profil_v1', p); }, PROFIL);
  const page = await context.newPage();
  await page.goto(launcher.url + 'yukle.html');
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  await page.evaluate(d => {
    window.__dosya = {};
    for (const [k, v] of Object.entries(d)) window.__dosya[k] = Uint8Array.from(atob(v), c => c.charCodeAt(0));
  }, b64);
  return { context, page };
}

// Puts the file into a chooser as a user's choice does and waits for `bitti` (a function of the page).
const SECIM = `(async ({ secici, ad, tur, anahtar, bitti, sonra }) => {
  const input = document.querySelector(secici);
  const dt = new DataTransfer();
  dt.items.add(new File([window.__dosya[anahtar]], ad, { type: tur }));
  const bas = performance.now();
  input.files = dt.files;
  input.dispatchEvent(new Event('change'));
  const kosul = new Function('return (' + bitti + ')()');
  await new Promise((tamam, hata) => {
    const son = Date.now() + 120000;
    (function bak() { if (kosul()) tamam(); else if (Date.now() > son) hata(new Error('süre doldu: ' + bitti)); else setTimeout(bak, 2); })();
  });
  if (sonra) {
    document.querySelector(sonra).click();
    await new Promise(tamam => (function bak() { if (document.getElementById('bgEdit')) tamam(); else setTimeout(bak, 2); })());
  }
  return performance.now() - bas;
})`;

async function uyarla(page) {
  await page.evaluate(() => { localStorage.removeItem('zv_ek20_uy_zv_rehber_veli_gorusme'); sel('rehber_veli_gorusme'); });
  return page.evaluate(`${SECIM}(${JSON.stringify({ secici: '.ek20 input[type=file]', ad: 'on-sayfa.pdf', tur: 'application/pdf', anahtar: 'pdf',
    bitti: "() => /^(✓|Okunamadı)/.test(document.querySelector('.ek20durum').textContent)" })})`);
}

async function benzerEkrani(page) {
  await page.evaluate(() => {
    const w = document.getElementById('work');
    w.textContent = '';
    localStorage.removeItem('zv_bench_taslak');
    window.BG.ui(w, { key: 'zv_bench_taslak', docx: true });
  });
}

async function inceleme(page, anahtar, ad, tur, sonra) {
  await benzerEkrani(page);
  return page.evaluate(`${SECIM}(${JSON.stringify({ secici: '#bgFile', ad, tur, anahtar, sonra,
    bitti: "() => /^(Metin çıkarıldı|Belge okunamadı)/.test(document.getElementById('bgMsg').textContent)" })})`);
}

function pdfCapasi(page) {
  return page.evaluate(async () => {
    const bas = performance.now();
    const pdfjs = await window.WQ_PDF();
    const belge = await pdfjs.getDocument({ data: window.__dosya.pdf.slice() }).promise;
    for (let i = 1; i <= belge.numPages; i++) await (await belge.getPage(i)).getTextContent();
    await belge.destroy();
    return performance.now() - bas;
  });
}

// The recognition library itself, from the page's own local copies.
function ocrCapasi(page) {
  return page.evaluate(async () => {
    const bas = performance.now();
    if (!window.Tesseract) {
      await new Promise((tamam, hata) => {
        const s = document.createElement('script');
        s.src = 'lib/tess/tesseract.min.js'; s.onload = tamam; s.onerror = hata;
        document.head.appendChild(s);
      });
    }
    const isci = await window.Tesseract.createWorker('tur', 1, { workerPath: 'lib/tess/worker.min.js', corePath: 'lib/tess/core/',
      langPath: 'lib/tess/lang', workerBlobURL: false });
    await isci.setParameters({ tessedit_pageseg_mode: '3' });
    await isci.recognize(new Blob([window.__dosya.png], { type: 'image/png' }));
    await isci.terminate();
    return performance.now() - bas;
  });
}

const SATIRLAR = [
  ['10 sayfalık metinli PDF → uyarlama kutusu', uyarla, pdfCapasi],
  ['10 sayfalık metinli PDF → işaret incelemesi', p => inceleme(p, 'pdf', 'on-sayfa.pdf', 'application/pdf'), pdfCapasi],
  ['taranmış A4 sayfa → inceleme → taslak düzenleyici', p => inceleme(p, 'png', 'tarama.png', 'image/png', '#bgGonder'), ocrCapasi],
];

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const f = await dosyalar(browser);
    const b64 = { pdf: f.pdf.toString('base64'), png: f.png.toString('base64') };
    console.log(`PDF ${f.pdf.length} bayt, 10 sayfa; tarama ${f.png.length} bayt PNG`);
    for (const [ad, bizim, capa] of SATIRLAR) {
      const soguk = { biz: [], capa: [] }, ilik = { biz: [], capa: [] };
      for (let i = 0; i < SOGUK; i++) {
        for (const [liste, is] of [[soguk.biz, bizim], [soguk.capa, capa]]) {
          const { context, page } = await sayfaAc(browser, launcher, b64);
          liste.push(await is(page));
          await context.close();
        }
      }
      const { context, page } = await sayfaAc(browser, launcher, b64);
      await bizim(page); await capa(page);
      for (let i = 0; i < ILIK; i++) { ilik.biz.push(await bizim(page)); ilik.capa.push(await capa(page)); }
      await context.close();
      for (const [tur, o] of [['soğuk', soguk], ['ılık', ilik]]) {
        const m = median(o.biz), c = median(o.capa);
        console.log(`${ad} (${tur}): ${m.toFixed(0)} ms; kitaplığın kendisi ${c.toFixed(0)} ms; oran ${(m / c).toFixed(2)}×`);
      }
    }
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
