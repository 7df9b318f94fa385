// The encrypted backup of a store of about 5 MB in headless Chromium against the real launcher:
// the whole backup (collecting the keys, encrypting, the file's text) and the whole restore (parsing
// the file, decrypting, checking, writing every key back), each beside the key derivation alone at
// the same 600,000 iterations, so the rest (AES, Base64, JSON, storage) shows as the difference.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');

const RUNS = Number(process.env.RUNS || 5);
const { median } = require('./olcum.js');

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });
    const r = await page.evaluate(async runs => {
      // 48 drafts of 100,000 characters: Turkish text, digits and JSON punctuation.
      const parca = 'Öğrenci görüşmesi; veli ile "devamsızlık" konuşuldu. 9-A, 2026-10-01. ';
      const deger = JSON.stringify({ sinif: '9-A', not: parca.repeat(Math.ceil(100000 / parca.length)).slice(0, 99970) });
      for (let i = 0; i < 48; i++) localStorage.setItem('zv_f_bench_' + i, deger);
      let karakter = 0;
      for (let i = 0; i < localStorage.length; i++) { const k = localStorage.key(i); karakter += k.length + localStorage.getItem(k).length; }
      const parola = 'Bench-parola-1';
      async function turet() {
        const c = window.crypto.subtle;
        const k = await c.importKey('raw', new TextEncoder().encode(parola), { name: 'PBKDF2' }, false, ['deriveKey']);
        return c.deriveKey({ name: 'PBKDF2', hash: 'SHA-256', salt: crypto.getRandomValues(new Uint8Array(16)), iterations: KFN.TEKRAR },
          k, { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
      }
      const out = { kdf: [], yedek: [], geri: [], karakter, dosya: 0, tekrar: KFN.TEKRAR };
      for (let i = 0; i < runs; i++) {
        let a = performance.now();
        await turet();
        out.kdf.push(performance.now() - a);
        a = performance.now();
        const metin = JSON.stringify(await KFN11.sifrele({ tur: 'yedek', veri: KFN11.tumVeri() }, parola, 'yedek'), null, 1);
        out.yedek.push(performance.now() - a);
        out.dosya = metin.length;
        a = performance.now();
        const yuk = await KFN11.coz(JSON.parse(metin), parola);
        const sonuc = KFN.geriYukle(KFN.yedekDenetle(yuk));
        out.geri.push(performance.now() - a);
        if (sonuc.yazilamayan) throw new Error(sonuc.yazilamayan + ' keys not written');
      }
      return out;
    }, RUNS);
    const kdf = median(r.kdf), yedek = median(r.yedek), geri = median(r.geri);
    console.log(`encrypted backup of ${(r.karakter / 1e6).toFixed(2)} million stored characters (file ${(r.dosya / 1e6).toFixed(2)} MB), ${r.tekrar} iterations, ${RUNS} runs, median:`);
    console.log(`  key derivation alone: ${kdf.toFixed(0)} ms`);
    console.log(`  whole backup: ${yedek.toFixed(0)} ms (rest beyond the derivation ${(yedek - kdf).toFixed(0)} ms); ratio to the derivation ${(yedek / kdf).toFixed(2)}`);
    console.log(`  whole restore: ${geri.toFixed(0)} ms (rest beyond the derivation ${(geri - kdf).toFixed(0)} ms); ratio to the derivation ${(geri / kdf).toFixed(2)}`);
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
