// The school summary at the size of a large school (40 class report files) in headless Chromium
// against the real launcher: importing the 40 files (read, check, keep), beside parsing their JSON
// alone; opening the summary screen with its preview, beside opening an ordinary form; the Word
// file of the summary, beside the Word file of an ordinary form; and the three-sheet workbook.
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');

const RUNS = Number(process.env.RUNS || 15);
const { median } = require('./olcum.js');

const IDS = ['rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_aile_bilgi', 'rehber_gozlem',
  'rehber_rpd_yonlendirme', 'kfn_sosyometri', 'kfn_risk', 'veli', 'bep_zep'];
const MONTHS = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
function files() {
  return Array.from({ length: 40 }, (_, i) => {
    const sinif = `${5 + (i % 8)}-${'ABCDE'[Math.floor(i / 8)]}`;
    const sayilar = Object.fromEntries(IDS.map((id, k) => [id, (i + k) % 7]));
    const aylik = Object.fromEntries(MONTHS.map((m, k) => [m, Object.fromEntries(IDS.slice(0, 4).map(id => [id, (i + k) % 3]))]));
    return JSON.stringify({ tur: 'kfnrapor', v: 1, uygulama: 'Kuzeyfeni 1.1.7', okul: 'Işık Ortaokulu', ogretmen: `Öğretmen ${i + 1}`, sinif,
      egitim_yili: '2026-2027', olusturma: `2027-06-01T08:00:${String(i % 60).padStart(2, '0')}.000Z`, mevcut: 20 + (i % 12), sayilar, aylik,
      risk: { ogrenci: 25, riskli: i % 5, alanlar: { dev: i % 3, bas: i % 2, eko: 1 }, tarih: '2026-11-02' },
      yilsonu: { yapilan: ['Meslek tanıtımı'], veli: ['Veli toplantısı'], sorun: '', oneri: [`Öneri ${i + 1}`, 'Akran arabuluculuğu'] } }, null, 1);
  });
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(() => {
      if (sessionStorage.getItem('tohum')) return;
      sessionStorage.setItem('tohum', '1');
      localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Deniz Ak', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' }));
    });
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });
    await page.evaluate(() => KFN.xlsx());  // the library's first load is not what is measured
    const r = await page.evaluate(async ({ runs, texts }) => {
      const lap = async f => { const a = performance.now(); await f(); document.getElementById('work').getBoundingClientRect(); return performance.now() - a; };
      URL.createObjectURL = () => 'blob:olcum';
      HTMLAnchorElement.prototype.click = function () {};
      const out = { ice: [], parse: [], open: [], form: [], word: [], formWord: [], excel: [] };
      for (let i = 0; i < runs; i++) {
        localStorage.removeItem('kfn_icmal_v1');
        sel('kfn_icmal');
        const dosyalar = texts.map((t, k) => new File([t], `sinif-${k}.kfnrapor`));
        out.ice.push(await lap(() => KFN.icIceAl(dosyalar)));
        out.parse.push(await lap(() => texts.forEach(t => JSON.parse(t))));
        out.open.push(await lap(() => sel('kfn_icmal')));
        out.word.push(await lap(() => ZV.toDocx(ZV.belge(cur, P, F))));
        out.excel.push(await lap(() => KFN11.icExcel('2026-2027')));
        out.form.push(await lap(() => sel('rehber_ogrenci_gorusme')));
        out.formWord.push(await lap(() => ZV.toDocx(ZV.belge(cur, P, F))));
      }
      return out;
    }, { runs: RUNS, texts: files() });
    const m = k => median(r[k]);
    console.log(`school summary of 40 class files, ${RUNS} runs each, median:`);
    console.log(`  importing the 40 files (read, check, keep): ${m('ice').toFixed(2)} ms; parsing their JSON alone: ${m('parse').toFixed(2)} ms; ratio ${(m('ice') / m('parse')).toFixed(1)}`);
    console.log(`  opening the summary with its preview: ${m('open').toFixed(2)} ms; opening an ordinary form: ${m('form').toFixed(2)} ms; ratio ${(m('open') / m('form')).toFixed(1)}`);
    console.log(`  Word file of the summary: ${m('word').toFixed(2)} ms; of an ordinary form: ${m('formWord').toFixed(2)} ms; ratio ${(m('word') / m('formWord')).toFixed(1)}`);
    console.log(`  workbook (three sheets): ${m('excel').toFixed(2)} ms; ratio to the summary's Word file ${(m('excel') / m('word')).toFixed(1)}`);
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
