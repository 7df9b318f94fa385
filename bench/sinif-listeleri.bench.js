// Class lists in headless Chromium against the real launcher:
// (a) importing one workbook of 40 sheets × 35 pupils, from the file being chosen to the final
//     message, beside the spreadsheet library alone reading the same bytes into rows in the same
//     page (the floor any import stands on);
// (b) keystroke to preview on a guidance form while the store holds 1,500 pupils (the suggestion
//     binding runs on every change of the work area), beside the same form with no class list.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const XLSX = require('@e965/xlsx');
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');

const RUNS = Number(process.env.RUNS || 7);
const KEYS = Number(process.env.KEYS || 150);
const { median, tuslariOlc } = require('./olcum.js');

function workbookFile(dir) {
  const wb = XLSX.utils.book_new();
  for (let s = 0; s < 40; s++) {
    const grade = 5 + (s % 8), letter = 'ABCDE'[Math.floor(s / 8)];
    const rows = [[`${grade}. Sınıf / ${letter} Şubesi Sınıf Listesi`], [], ['S.No', 'Okul No', 'T.C. Kimlik No', 'Adı', 'Soyadı']];
    for (let i = 0; i < 35; i++) rows.push([i + 1, 1000 + s * 100 + i, '10000000146', 'Öğrenci', 'Soyadı ' + i]);
    XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), `${grade}-${letter}`);
  }
  const file = path.join(dir, 'okul.xls');
  XLSX.writeFile(wb, file, { bookType: 'biff8' });
  return file;
}

async function openApp(browser, url, stored) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  await context.addInitScript(values => {
    if (sessionStorage.getItem('tohum')) return;
    sessionStorage.setItem('tohum', '1');
    for (const [k, v] of Object.entries(values)) localStorage.setItem(k, v);
  }, stored);
  const page = await context.newPage();
  await page.goto(url + 'yukle.html');
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });
  return { context, page };
}

const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' });

async function importRuns(browser, url, file) {
  const bytes = fs.readFileSync(file).toString('base64');
  const ours = [], floor = [];
  for (let r = 0; r < RUNS; r++) {
    const { context, page } = await openApp(browser, url, { zv_profil_v1: PROFILE });
    await page.evaluate(() => sel('zv_siniflar'));
    await page.evaluate(() => new Promise(ok => { const s = document.createElement('script'); s.src = 'xlsx.js'; s.onload = ok; document.head.appendChild(s); }));
    floor.push(await page.evaluate(b64 => {
      const bytes = Uint8Array.from(atob(b64), c => c.charCodeAt(0));
      const t0 = performance.now();
      const wb = XLSX.read(bytes, { type: 'array', codepage: 1254 });
      wb.SheetNames.forEach(n => XLSX.utils.sheet_to_json(wb.Sheets[n], { header: 1, raw: true, defval: '' }));
      return performance.now() - t0;
    }, bytes));
    await page.evaluate(() => { window.__t0 = 0; document.getElementById('zvekDosya').addEventListener('change', () => { window.__t0 = performance.now(); }, true); });
    await page.locator('#zvekDosya').setInputFiles(file);
    await page.waitForFunction(() => /kaydedildi|bulunamadı/.test(document.getElementById('msg').textContent), null, { polling: 'raf' });
    ours.push(await page.evaluate(() => performance.now() - window.__t0));
    if (r === 0) console.log('  message:', await page.locator('#msg').innerText());
    await context.close();
  }
  return { ours, floor };
}

async function keystrokes(browser, url, stored) {
  const { context, page } = await openApp(browser, url, stored);
  await page.evaluate(() => sel('rehber_ogrenci_gorusme'));
  await page.locator('#dform input[name="sinif"]').fill('9-A');
  await page.locator('#dform textarea[name="neden"]').focus();
  const { ms } = await tuslariOlc(page, 'Ogrenci derslere katilimda zorlaniyor. ', KEYS);
  const bound = await page.evaluate(() => document.querySelectorAll('#work [data-zvek]').length);
  await context.close();
  return { ms, bound };
}

(async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-bench-'));
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const file = workbookFile(dir);
    console.log(`(a) import of one workbook, 40 sheets × 35 pupils (${(fs.statSync(file).size / 1024).toFixed(0)} KiB .xls), ${RUNS} runs:`);
    const a = await importRuns(browser, launcher.url, file);
    console.log(`  chosen to final message: median ${median(a.ours).toFixed(0)} ms; the library alone reading it into rows: median ${median(a.floor).toFixed(0)} ms; ratio ${(median(a.ours) / median(a.floor)).toFixed(2)}`);

    const store = {};
    for (let c = 0; c < 43; c++) {
      store[`${5 + (c % 8)}-${'ABCDEF'[Math.floor(c / 8)]}`] = { zaman: 1765900000000,
        ogrenciler: Array.from({ length: 35 }, (_, i) => ({ no: String(1000 + c * 100 + i), ad: 'Öğrenci Adı Soyadı ' + i })) };
    }
    const pupils = Object.values(store).reduce((n, c) => n + c.ogrenciler.length, 0);
    const full = await keystrokes(browser, launcher.url, { zv_profil_v1: PROFILE, zv_siniflar: JSON.stringify(store) });
    const empty = await keystrokes(browser, launcher.url, { zv_profil_v1: PROFILE });
    console.log(`(b) keystroke to preview on "Öğrenci Görüşme Formu", ${KEYS} keystrokes each:`);
    console.log(`  store of ${pupils} pupils (${full.bound} fields bound): median ${median(full.ms).toFixed(2)} ms, max ${Math.max(...full.ms).toFixed(2)} ms`);
    console.log(`  no class list (nothing bound): median ${median(empty.ms).toFixed(2)} ms, max ${Math.max(...empty.ms).toFixed(2)} ms`);
    console.log(`  ratio ${(median(full.ms) / median(empty.ms)).toFixed(2)} (target: within one frame, 16 ms, at the median)`);
  } finally {
    await browser.close();
    await launcher.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
})().catch(e => { console.error(e); process.exit(1); });
