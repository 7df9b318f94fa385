// Pickers and list import in headless Chromium against the real launcher.
// (a) A course select of 1,833 generated names (the size of the vocational course table): the time
//     from a keydown in the picker's search box to its list redrawn and laid out, median and p95
//     (target one frame, 16 ms), beside tom-select 2.6.2 (a bench-only devDependency) on a copy of
//     the same select typed the same queries.
// (b) A 2,000-row .xlsx chosen in the import dialog: from the file input's change to the preview
//     drawn (target 400 ms), beside the spreadsheet library's bare read and sheet_to_json of the
//     same bytes in the same page (the floor); then 200 pasted rows added into "Üyeler": from the
//     click on "Seçilenleri ekle" to the preview of the document updated (target 1 s).
'use strict';
const fs = require('fs');
const path = require('path');
const XLSX = require('@e965/xlsx');
const { startLauncher } = require('../tests/support/launcher.js');
const { launchBrowser } = require('../tests/support/browser.js');
const { pct, median } = require('./olcum.js');

const TUR = 3;
const SORGULAR = ['fen', 'mat 9', 'turk dili', 'biyoloji', 'tarih 10', 'elektrik atolye', 'ingilizce 11', 'muhasebe'];

// 1,833 course names as a vocational table would hold them: area, course and grade.
function dersAdlari() {
  const alanlar = ['Elektrik-Elektronik Teknolojisi', 'Makine Teknolojisi', 'Bilişim Teknolojileri', 'Muhasebe ve Finansman',
    'Çocuk Gelişimi ve Eğitimi', 'Sağlık Hizmetleri', 'Motorlu Araçlar Teknolojisi', 'Yiyecek İçecek Hizmetleri',
    'Konaklama ve Seyahat Hizmetleri', 'Metal Teknolojisi', 'İnşaat Teknolojisi', 'Grafik ve Fotoğraf', 'Tarım',
    'Kimya Teknolojisi', 'Moda Tasarım Teknolojileri', 'Güzellik ve Saç Bakım Hizmetleri', 'Büro Yönetimi'];
  const dersler = ['Atölyesi', 'Meslek Esasları', 'Temel Uygulamalar', 'Teknik Resim', 'Meslek Matematiği', 'Mesleki Gelişim',
    'İş Sağlığı ve Güvenliği', 'Ölçme ve Kontrol', 'Bilgisayar Destekli Tasarım', 'Bakım ve Onarım', 'Proje Hazırlama',
    'İşletmelerde Beceri Eğitimi', 'Girişimcilik', 'Mesleki Yabancı Dil', 'Uygulamalı İletişim', 'Üretim Teknikleri',
    'Kalite Yönetimi', 'Dijital Uygulamalar'];
  const genel = ['Türk Dili ve Edebiyatı', 'Matematik', 'Fizik', 'Kimya', 'Biyoloji', 'Tarih', 'Coğrafya', 'Felsefe',
    'İngilizce', 'Almanca', 'Din Kültürü ve Ahlak Bilgisi', 'Beden Eğitimi ve Spor', 'Fen Bilimleri', 'Türkçe',
    'Sosyal Bilgiler', 'Görsel Sanatlar', 'Müzik'];
  const out = [];
  for (const s of [9, 10, 11, 12]) {
    for (const a of alanlar) for (const d of dersler) out.push(`${a} ${d} ${s}`);
    for (const g of genel) out.push(`${g} ${s}`);
  }
  for (let i = 0; out.length < 1833; i++) out.push(`Seçmeli Meslek Dersi ${i + 1}`);
  return out.slice(0, 1833);
}

// Both pickers over copies of one select; measuring listeners as the keystroke benchmark has them.
function kur({ adlar, tomSelect }) {
  const w = document.getElementById('work');
  const yap = (id, isaretle) => {
    const lab = document.createElement('label');
    const sel = document.createElement('select');
    sel.id = id;
    if (isaretle) sel.setAttribute('data-wqders', '');
    sel.appendChild(new Option('Seçiniz', ''));
    for (const a of adlar) sel.appendChild(new Option(a, a));
    lab.append('Ders', sel);
    w.prepend(lab);
    return sel;
  };
  yap('benchDers', false);
  const kopya = yap('benchTom', true);
  const betik = document.createElement('script');
  betik.textContent = tomSelect;
  document.head.appendChild(betik);
  // tom-select waits refreshThrottle (300 ms) after a key before it filters; with 0 it filters on
  // the next timer, and the time is taken when its list has been redrawn and laid out.
  window.__tom = new window.TomSelect(kopya, { maxOptions: 80, refreshThrottle: 0 });
  window.__olc = [];
  let basla = null;
  const olc = liste => {
    if (basla === null) return;
    liste.getBoundingClientRect();
    window.__olc.push(performance.now() - basla);
    basla = null;
  };
  document.addEventListener('keydown', e => { basla = e.timeStamp; }, true);
  // Ours redraws in the search box's input handler, which has run when the event reaches window.
  window.addEventListener('input', () => {
    if (window.__hedef === 'biz') olc(document.querySelector('label:has(#benchDers) .wq-dp'));
  });
  const yenile = window.__tom.refreshOptions;
  window.__tom.refreshOptions = function () {
    const r = yenile.apply(this, arguments);
    if (window.__hedef === 'tom') olc(document.querySelector('.ts-dropdown'));
    return r;
  };
}

async function yazVeOlc(page, kutu, hedef) {
  await page.evaluate(h => { window.__hedef = h; window.__olc = []; }, hedef);
  for (let tur = 0; tur < TUR; tur++) {
    for (const q of SORGULAR) {
      await kutu.click();
      await page.keyboard.press('Control+a');
      await page.keyboard.press('Delete');
      await page.evaluate(() => { window.__atla = window.__olc.length; });
      for (const c of q) await page.keyboard.press(c === ' ' ? 'Space' : c);
      await page.evaluate(() => { window.__tuslar = (window.__tuslar || []).concat(window.__olc.slice(window.__atla)); window.__olc.length = window.__atla; });
      await page.keyboard.press('Escape');
    }
  }
  return page.evaluate(() => { const t = window.__tuslar; window.__tuslar = []; return t; });
}

function uyeKitabi(n) {
  const adlar = ['Ayşe', 'Mehmet', 'Zeynep', 'Mustafa', 'Elif', 'Ahmet', 'Şükrü', 'Gülşen', 'İpek', 'Ömer'];
  const soyadlar = ['Yılmaz', 'Kaya', 'Demir', 'Çelik', 'Şahin', 'Öztürk', 'Işık', 'Aydın', 'Özdemir', 'Arslan'];
  const rows = [['Adı', 'Soyadı', 'Görevi', 'Komisyon', 'Telefon']];
  for (let i = 0; i < n; i++) {
    rows.push([adlar[i % 10] + (i >= 100 ? ' ' + adlar[(i * 7) % 10] : ''), soyadlar[Math.floor(i / 10) % 10], i % 5 ? 'Üye' : 'Başkan',
      i % 40 ? '' : `Komisyon ${i / 40 + 1}`, 5320000000 + i]);
  }
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), 'Üyeler');
  return XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' });
}

(async () => {
  let tomYolu, tomCss;
  try {
    tomYolu = require.resolve('tom-select/dist/js/tom-select.complete.min.js');
    tomCss = require.resolve('tom-select/dist/css/tom-select.css');
  } catch (e) {
    throw new Error('tom-select 2.6.2 (a devDependency) is not installed: run npm ci');
  }
  const launcher = await startLauncher();
  const browser = await launchBrowser();
  const dir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'kuzeyfeni-bench-liste-'));
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(() => {
      if (!localStorage.getItem('zv_profil_v1')) {
        localStorage.setItem('zv_profil_v1', JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' }));
      }
    });
    const page = await context.newPage();
    await page.goto(launcher.url + 'yukle.html');
    await page.waitForFunction(() => document.documentElement.dataset.hazir === '1', null, { timeout: 20000 });

    // (a)
    await page.evaluate(() => window.sel('rpd_karar'));
    await page.addStyleTag({ content: fs.readFileSync(tomCss, 'utf8') });
    const adlar = dersAdlari();
    await page.evaluate(kur, { adlar, tomSelect: fs.readFileSync(tomYolu, 'utf8') });
    const bizimKutu = page.locator('label:has(#benchDers) .wq-ders-ara');
    await bizimKutu.waitFor();
    const tomKutu = page.locator('.ts-control input');
    const biz = await yazVeOlc(page, bizimKutu, 'biz');
    const tom = await yazVeOlc(page, tomKutu, 'tom');
    console.log(`(a) keydown to list drawn, select of ${adlar.length} courses, ${biz.length} keys of ${SORGULAR.length} queries × ${TUR}:`);
    console.log(`  picker:     median ${pct(biz, 50).toFixed(2)} ms, p95 ${pct(biz, 95).toFixed(2)} ms, max ${Math.max(...biz).toFixed(2)} ms (target 16 ms)`);
    console.log(`  tom-select: median ${pct(tom, 50).toFixed(2)} ms, p95 ${pct(tom, 95).toFixed(2)} ms, max ${Math.max(...tom).toFixed(2)} ms`);
    console.log(`  picker against tom-select: median ${(pct(biz, 50) / pct(tom, 50)).toFixed(2)}×, p95 ${(pct(biz, 95) / pct(tom, 95)).toFixed(2)}×`);

    // (b)
    const dosya = path.join(dir, 'uyeler-2000.xlsx');
    fs.writeFileSync(dosya, uyeKitabi(2000));
    await page.evaluate(() => window.sel('rpd_karar'));
    await page.waitForSelector('[data-lw=katilimcilar] + .wq-la-bar');
    const onizlemeler = [], tabanlar = [];
    for (let i = 0; i < 6; i++) {
      await page.locator('[data-lw=katilimcilar] + .wq-la-bar button').first().click();
      await page.evaluate(() => {
        const g = document.querySelector('.wq-la-kutu input[type=file]');
        window.__b = new Promise(tamam => {
          let bas = 0;
          g.addEventListener('change', e => { bas = performance.now(); }, true);
          new MutationObserver(function () {
            if (!document.querySelector('.wq-la-ozet')) return;
            this.disconnect();
            document.querySelector('.wq-la-onizleme').getBoundingClientRect();
            tamam(performance.now() - bas);
          }).observe(document.querySelector('.wq-la-onizleme'), { childList: true });
        });
      });
      await page.locator('.wq-la-kutu input[type=file]').setInputFiles(dosya);
      const ms = await page.evaluate(() => window.__b);
      const taban = await page.evaluate(async () => {
        const bayt = new Uint8Array(await document.querySelector('.wq-la-kutu input[type=file]').files[0].arrayBuffer());
        const t0 = performance.now();
        const k = window.XLSX.read(bayt, { type: 'array' });
        window.XLSX.utils.sheet_to_json(k.Sheets[k.SheetNames[0]], { header: 1 });
        return performance.now() - t0;
      });
      const kisi = await page.locator('.wq-la-ozet').innerText();
      await page.locator('.wq-la-kutu button', { hasText: 'Vazgeç' }).click();
      if (i === 0) { console.log(`(b) ${kisi.split(' · ')[0]} (first read, the library loaded: ${ms.toFixed(0)} ms, not counted)`); continue; }
      onizlemeler.push(ms);
      tabanlar.push(taban);
    }
    console.log(`  2,000-row .xlsx, file chosen to preview drawn: median ${median(onizlemeler).toFixed(1)} ms, max ${Math.max(...onizlemeler).toFixed(1)} ms (target 400 ms)`);
    console.log(`  bare XLSX.read + sheet_to_json of the same bytes: median ${median(tabanlar).toFixed(1)} ms; preview against it ${(median(onizlemeler) / median(tabanlar)).toFixed(2)}×`);

    const ekleme = [];
    for (let i = 0; i < 3; i++) {
      await page.evaluate(() => window.sel('rpd_karar'));
      await page.waitForSelector('[data-lw=katilimcilar] + .wq-la-bar');
      await page.locator('[data-lw=katilimcilar] + .wq-la-bar button').first().click();
      const metin = 'Ad Soyad;Görevi\n' + Array.from({ length: 200 }, (_, k) => `Üye ${i}-${k} Yılmaz;Üye`).join('\n');
      await page.locator('.wq-la-kutu textarea').fill(metin);
      const ms = await page.evaluate(() => {
        const t0 = performance.now();
        [...document.querySelectorAll('.wq-la-kutu button')].find(b => b.textContent === 'Seçilenleri ekle').click();
        document.getElementById('doc').getBoundingClientRect();
        return performance.now() - t0;
      });
      const n = await page.locator('[data-lw=katilimcilar] input[type=text]').count();
      if (n !== 200) throw new Error(`200 rows expected, ${n} found`);
      ekleme.push(ms);
      // The next round starts from an empty list.
      await page.evaluate(() => { window.DEPO.yaz('zv_f_rpd_karar', {}); });
    }
    console.log(`  200 pasted rows added into "Üyeler" to the preview updated: median ${median(ekleme).toFixed(0)} ms, max ${Math.max(...ekleme).toFixed(0)} ms (target 1000 ms)`);
    await context.close();
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
    await browser.close();
    await launcher.stop();
  }
})().catch(e => { console.error(e); process.exit(1); });
