// Keystroke to preview in headless Chromium against the real launcher: the time from a key press in
// a field of the largest form to the preview rebuilt and laid out again, median and 95th percentile.
// The form measured is the catalogue template with the most fields and, beside it, a large form
// registered here (40 fields, three filled list fields, a long table), so that the figure means
// something while the catalogue is still small. The support room follow-up form is measured twice,
// typing into its pupil field: once as it is and once with 200 KB stored in its observation field
// (a long text pasted once), so that a large value elsewhere in a form is seen not to slow typing;
// the two are quoted as a ratio. The course plan is measured with about 120 course days and an
// outcome table of the full size. The target is one frame (16 ms).
'use strict';
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { pct, tuslariOlc } = require('./olcum.js');

const KEYS = Number(process.env.KEYS || 200);
// Keys of the US layout, so that every one sends a real keydown before its input.
const TEXT = 'Ogrencinin derse katilimi artti, odevlerini duzenli yapiyor. ';


// Registers the large form; its build makes a heading, a key-value table of every field, the lists
// as bullet lists and a table of 60 rows.
function registerLarge() {
  const alan = [];
  for (let i = 0; i < 30; i++) alan.push({ k: 'a' + i, l: 'Alan ' + (i + 1) });
  for (let i = 0; i < 4; i++) alan.push({ k: 's' + i, l: 'Seçim ' + (i + 1), type: 'select', opts: ['Bir', 'İki', 'Üç'] });
  for (let i = 0; i < 3; i++) alan.push({ k: 'l' + i, l: 'Liste ' + (i + 1), type: 'list' });
  for (let i = 0; i < 3; i++) alan.push({ k: 'm' + i, l: 'Açıklama ' + (i + 1), type: 'area' });
  const k = window.ZV.kit;
  window.ZV.T.push({
    id: 'bench_buyuk', kat: 'Rehberlik', baslik: 'Büyük Form', kaynak: 'ölçüm', alan,
    build: (p, f) => k.baslikBlok(p, 'BÜYÜK FORM').concat([
      k.meta(p, f, alan.filter(a => a.type !== 'list').map(a => [a.l, f[a.k] || '……………'])),
      ...[0, 1, 2].map(i => ({ t: 'ul', items: k.lines(f['l' + i]) })),
      k.tablo(['Sıra', 'Öğrenci', 'Gözlem', 'Karar'], 60,
        Array.from({ length: 60 }, (_, r) => [String(r + 1), f.a0 || '', f.m0 || '', f.s0 || ''])),
      k.mudurOnay(p, f), k.imza([p.ad]),
    ]),
  });
  const rows = Array.from({ length: 20 }, (_, i) => 'Satır ' + (i + 1)).join('\n');
  localStorage.setItem('zv_f_bench_buyuk', JSON.stringify({ l0: rows, l1: rows, l2: rows }));
}

// 200 KB of ordinary Turkish prose, in paragraphs, as a long observation pasted into one field.
function buyukDeger() {
  const cumle = 'Öğrenci derse katılımında belirgin bir artış gösterdi; arkadaşlarıyla iş birliği içinde çalıştı. ';
  const paragraf = cumle.repeat(8).trim();
  const out = [];
  let n = 0;
  while (n < 200 * 1024) { out.push(paragraf); n += Buffer.byteLength(paragraf, 'utf8') + 1; }
  return out.join('\n');
}

async function measure(page, id, stored, fieldName) {
  const field = await page.evaluate(([id, fieldName, stored]) => {
    // As a click in the list does, the field typed in last loses the focus (and is stored) first.
    if (document.activeElement) document.activeElement.blur();
    if (stored) window.DEPO.yaz('zv_f_' + id, stored);
    window.sel(id);
    const t = window.ZV.get(id);
    const a = fieldName ? { k: fieldName } : (t.alan || []).find(x => !x.type || x.type === 'area' || x.type === 'textarea');
    return { name: a ? a.k : 'egitim_yili', fields: (t.alan || []).length, title: t.baslik };
  }, [id, fieldName, stored]);
  await page.locator(`#dform [name="${field.name}"]`).focus();
  const { ms, handler } = await tuslariOlc(page, TEXT, KEYS, 60);
  const size = await page.evaluate(() => document.getElementById('doc').getElementsByTagName('*').length);
  const chars = await page.evaluate(() => document.getElementById('doc').textContent.length);
  return { ...field, ms, handler, size, chars };
}

(async () => {
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(() => {
      if (!localStorage.getItem('zv_profil_v1')) {
        localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', il: 'Ankara', mudur: 'Mehmet Öz' }));
      }
    });
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 20000 });
    const largest = await page.evaluate(() => {
      const forms = window.ZV.T.filter(t => t && typeof t.build === 'function' &&
        !['evgo', 'ozel', 'sinav', 'yplan', 'belge', 'mevzuat', 'yazi', 'zvx'].some(f => t[f]));
      forms.sort((a, b) => (b.alan || []).length - (a.alan || []).length);
      return forms.length ? forms[0].id : null;
    });
    await page.evaluate(registerLarge);
    const ids = largest ? [largest, 'bench_buyuk'] : ['bench_buyuk'];
    if (!largest) console.log('the catalogue holds no ordinary template yet; only the registered large form is measured');
    const report = (r, label) => {
      console.log(`${r.title}${label || ''} (${r.fields} fields, preview of ${r.size} elements, ${Math.round(r.chars / 1024)} K characters), field "${r.name}", ${r.ms.length} keystrokes:`);
      console.log(`  keystroke to preview rebuilt and laid out: median ${pct(r.ms, 50).toFixed(2)} ms, p95 ${pct(r.ms, 95).toFixed(2)} ms, max ${Math.max(...r.ms).toFixed(2)} ms (target 16 ms)`);
      console.log(`  of which the input handler (store, rebuild, layout): median ${pct(r.handler, 50).toFixed(2)} ms, p95 ${pct(r.handler, 95).toFixed(2)} ms`);
    };
    const olculen = [];
    for (const id of ids) { const r = await measure(page, id); olculen.push(r); report(r); }
    // The largest step-by-step form: the implementation plan of a counselling measure, typing into
    // its first step's problem-area field with every goal and meeting row of a fresh plan printed.
    const tedbir = await page.evaluate(() => !!window.ZV.get('kfn_dt_plan'));
    if (tedbir) {
      const r = await measure(page, 'kfn_dt_plan', null, 'sorunAlan');
      r.fields = await page.evaluate(() => Object.keys(window.F).length);
      report(r);
      console.log(`  against ${olculen[0].title}, median: ${(pct(r.ms, 50) / pct(olculen[0].ms, 50)).toFixed(2)}×`);
    }
    // The same form in the dark theme, with the help box and the back button on: the light-card
    // pass must not run for changes inside the preview. Class changes outside the preview while
    // typing would be that pass; they are counted once the form has been drawn and its own pass
    // has run.
    await page.evaluate(() => {
      window.WQ.ayarla('koyu');
      new MutationObserver(l => { if (window.__sayac && l.some(m => !m.target.closest('#doc'))) window.__passlar++; })
        .observe(document.body, { attributes: true, attributeFilter: ['class'], subtree: true });
    });
    const ilk = olculen[0];
    await page.evaluate(id => { if (document.activeElement) document.activeElement.blur(); window.sel(id); }, ids[0]);
    await page.locator(`#dform [name="${ilk.name}"]`).focus();
    await page.waitForTimeout(300);
    await page.evaluate(() => { window.__passlar = 0; window.__sayac = true; });
    const koyuOlcum = await tuslariOlc(page, TEXT, KEYS, 60);
    const passlar = await page.evaluate(() => { window.__sayac = false; return window.__passlar; });
    await page.evaluate(() => window.WQ.ayarla('acik'));
    const koyu = { ...ilk, ...koyuOlcum };
    report(koyu, ', theme "koyu"');
    console.log(`  against the light theme, median: ${(pct(koyu.ms, 50) / pct(ilk.ms, 50)).toFixed(2)}×, p95: ${(pct(koyu.ms, 95) / pct(ilk.ms, 95)).toFixed(2)}×; class changes outside the preview while typing: ${passlar}`);
    // The course plan: an İYEP course on four weekdays over the default dates (about 120 course
    // days, printed in the plan, the attendance sheet and the monitoring table), its outcomes
    // looked up in an outcome table of the full size (208 entries of 24 outcomes; the shipped
    // table states no outcomes yet, so a made-up one of that size stands in), typing its module.
    const kurs = await page.evaluate(() => !!(window.ZVX.ui && window.ZVX.ui.dykUI));
    if (kurs) {
      await page.evaluate(() => {
        const liste = [];
        for (let i = 0; i < 208; i++) {
          const s = String(i % 12 + 1);
          const d = i === 5 ? 'Ortaokul Matematik Dersi' : 'Ölçüm Dersi ' + (i + 1);
          liste.push({ d, s: i === 5 ? '6' : s, un: [0, 1, 2].map(u => ({ a: 'Ünite ' + (u + 1), h: 20,
            o: Array.from({ length: 8 }, (_, k) => ['ÖD.' + s + '.' + (u + 1) + '.' + (k + 1) + '.', 'Öğrenme çıktısı metni ' + (k + 1) + ', birkaç sözcükten oluşan bir cümle.']) })) });
        }
        window.TYMMK.liste.splice(0, window.TYMMK.liste.length, ...liste);
      });
      const hafta = ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe'].map(gun => ({ gun, saat: 2, baslangic: '15:00', bitis: '16:20' }));
      const r = await measure(page, 'ev_dyk', { tur: 'İYEP', ders: 'Matematik', sinif: '6', hafta, ogrenciler: 'Ali Veli | 6-A | 12\nAyşe Demir | 6-A | 15' }, 'modul');
      const satir = await page.evaluate(() => [document.querySelectorAll('#doc tr').length, window.ZVX.ui.dykBuild({}, window.DEPO.okuNesne('zv_f_ev_dyk', {})).filter(b => b.t === 'table').length]);
      r.title = `Kurs planı, ${satir[1]} tables of ${satir[0]} rows`;
      report(r);
      console.log(`  against ${olculen[0].title}, median: ${(pct(r.ms, 50) / pct(olculen[0].ms, 50)).toFixed(2)}×`);
    }
    const kucuk = await measure(page, 'deo_izleme', { gozlem: 'Derse katılımı arttı.' }, 'ogr');
    report(kucuk, ', observation of one line');
    const buyuk = await measure(page, 'deo_izleme', { gozlem: buyukDeger() }, 'ogr');
    report(buyuk, ', observation of 200 KB');
    console.log(`  200 KB against one line, median: ${(pct(buyuk.ms, 50) / pct(kucuk.ms, 50)).toFixed(2)}×`);
    await context.close();
  } finally {
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
