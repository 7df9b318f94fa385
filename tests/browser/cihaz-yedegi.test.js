// The device backup through the real launcher, as two devices (two browser profiles): A exports its
// data as a file; B merges it, then replaces its data with a copy that also carries account and
// snapshot keys, then undoes. Storage is compared key by key at every step. Hostile files change
// nothing; a store filled near the quota stays intact; the codes drawn on the page, rasterised by
// Chromium and read with jsQR, rebuild the backup exactly.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');

const o = oturumAc(test);
const J = JSON.stringify;

const R1 = { id: 'rehber_ogrenci_gorusme', t: '2026-10-01', s: '9-A', z: 1760000000001 };
const R2 = { id: 'rehber_gozlem', t: '2026-10-03', s: '10-B', z: 1760000000003 };
const R3 = { id: 'kfn_sosyometri', t: '2026-11-02', s: '9-A', z: 1760000000005, m: 'kimdir' };
const R4 = { id: 'rehber_veli_gorusme', t: '2026-11-20', s: '11-C', z: 1760000000009 };

const A = {
  zv_profil_v1: J({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', il: 'Eskişehir', mudur: 'Mehmet Öz' }),
  zv_siniflar: J({ '9-A': { zaman: 1765900000000, ogrenciler: [{ no: '101', ad: 'Elif Yılmaz' }, { no: '102', ad: 'Can Öztürk' }] },
    '10-B': { zaman: 1765900000000, ogrenciler: [{ no: '201', ad: 'Deniz Ak' }] } }),
  zv_rehber_kayit: J([R1, R2, R3]),
  zv_f_rehber_veli_gorusme: J({ sinif: '9-A', ogrenci: 'Elif Yılmaz', konu: 'Devamsızlık', karar: 'Haftalık takip' }),
  wq_tema: J('koyu'),
  zv_not: J('Veli toplantısı cuma.'),
  jx_acct: J({ email: 'ayse@isik.k12.tr', token: 'A-GIZLI-TOKEN', pushed: {} }),
  jx_meta_zv: J({ zv_siniflar: 1765900000000 }),
  zv_ek20yd_once: J({ tur: 'pergelim-yedek', uyg: 'zv', sema: 1, tarih: '2026-01-01T00:00:00.000Z', veri: { zv_eski: '1' } }),
  kfn_oturum_bilgisi: J('gizli'),
};
const B = {
  zv_profil_v1: J({ ad: 'Murat Demir', okul: 'Deniz Lisesi' }),
  zv_siniflar: J({ '11-C': { zaman: 1765000000000, ogrenciler: [{ no: '5', ad: 'Ece Tan' }] } }),
  zv_rehber_kayit: J([R2, R4]),
  wq_tema: J('acik'),
  zv_not: J('Rehberlik haftası planı.'),
  zv_f_yalniz_b: J({ not: 'B\'nin taslağı' }),
  jx_acct: J({ email: 'murat@deniz.k12.tr', token: 'B-TOKEN', pushed: { zv_siniflar: 5 } }),
  jx_last_zv: '12345',
  jx_adres: J('https://hesap.ornek.tr'),
};

const { storage, changed } = require('../support/depolama.js');
const without = (s, ...keys) => Object.fromEntries(Object.entries(s).filter(([k]) => !keys.includes(k)));

// The message line after an action: hidden first, so an earlier message is never read instead.
async function message(page, action) {
  await page.evaluate(() => { const m = document.getElementById('msg'); if (m) m.hidden = true; });
  await action();
  await page.waitForFunction(() => !document.getElementById('msg').hidden);
  return page.locator('#msg').innerText();
}

async function ekran(page) {
  await page.locator('#bYedek').focus();
  await page.keyboard.press('Enter');
  await page.locator('#ek20Aktar').waitFor();
}

// An action that ends in the page reloading itself; the reloaded page must come up ready.
async function yenilenir(page, action) {
  const yuklendi = page.waitForEvent('load', { timeout: 5000 });
  const metin = await message(page, action);
  await yuklendi;
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  return metin;
}

async function dosyaSec(page, dosya) {
  await page.locator('#ek20Dosya').setInputFiles(dosya);
}

test('A exports; B merges, replaces (its account and snapshot keys stay) and undoes, storage compared key by key', async t => {
  const a = (await openApp(t, o.browser, o.launcher, { stored: A, contextOptions: { acceptDownloads: true } })).page;
  await ekran(a);
  assert.equal(await a.locator('#bYedek').getAttribute('title'), 'Yedeği dışa aktar / içe al');
  assert.equal(await a.locator('#work h2').innerText(), 'Yedeği dışa aktar / içe al');
  const aOnce = await storage(a);
  await a.locator('#ek20Aktar').focus();
  const [d] = await Promise.all([a.waitForEvent('download'), a.keyboard.press('Enter')]);
  const bugun = await a.evaluate(() => { const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()].map(n => String(n).padStart(2, '0')).join('-'); });
  assert.equal(d.suggestedFilename(), `tebesirim-yedek-${bugun}.json`);
  const metin = fs.readFileSync(await d.path(), 'utf8');
  const dosya = JSON.parse(metin);
  assert.deepEqual(Object.keys(dosya), ['tur', 'uyg', 'sema', 'tarih', 'veri']);
  assert.equal(dosya.tur, 'pergelim-yedek');
  assert.match(dosya.tarih, /Z$/);
  const beklenen = Object.keys(aOnce).filter(k => !/^jx_|_ek20yd_|oturum/.test(k)).sort();
  assert.deepEqual(Object.keys(dosya.veri), beklenen);
  for (const k of beklenen) assert.equal(dosya.veri[k], aOnce[k], k);
  assert.ok(!metin.includes('A-GIZLI-TOKEN') && !metin.includes('zv_eski'));

  const bCtx = await openApp(t, o.browser, o.launcher, { stored: B });
  const b = bCtx.page;
  await ekran(b);
  const b0 = await storage(b);
  await dosyaSec(b, await d.path());
  await b.locator('#ek20Ozet').waitFor();
  const ozet = await b.locator('#ek20Ozet').innerText();
  assert.match(ozet, /^Yedek: \d{4}-\d\d-\d\d \d\d:\d\d · şema 1 · \d+ kayıt grubu \(/);
  assert.ok(ozet.includes(`· ${beklenen.length} kayıt grubu (${beklenen.slice(0, 8).join(', ')}${beklenen.length > 8 ? '…' : ''})`), ozet);
  // The preview's time is the backup's moment in local time.
  const yerel = await b.evaluate(t => { const d = new Date(t); const p = n => String(n).padStart(2, '0'); return `${d.getFullYear()}-${p(d.getMonth() + 1)}-${p(d.getDate())} ${p(d.getHours())}:${p(d.getMinutes())}`; }, dosya.tarih);
  assert.ok(ozet.startsWith('Yedek: ' + yerel));
  assert.deepEqual(await storage(b), b0, 'the preview writes nothing');

  // Merge, from the keyboard: the merge button has the focus after the preview.
  assert.equal(await b.evaluate(() => document.activeElement.id), 'ek20Birlestir');
  assert.equal(await yenilenir(b, () => b.keyboard.press('Enter')), 'Birleştirildi. Yenileniyor…');
  const b1 = await storage(b);
  const yeniAnahtarlar = beklenen.filter(k => !(k in b0));
  assert.deepEqual(changed(b0, b1), ['zv_ek20yd_once', 'zv_profil_v1', 'zv_rehber_kayit', 'zv_siniflar', ...yeniAnahtarlar].sort());
  assert.deepEqual(JSON.parse(b1.zv_profil_v1), { ad: 'Murat Demir', okul: 'Deniz Lisesi', brans: 'Rehber Öğretmen', il: 'Eskişehir', mudur: 'Mehmet Öz' });
  assert.deepEqual(Object.keys(JSON.parse(b1.zv_siniflar)), ['11-C', '9-A', '10-B']);
  assert.deepEqual(JSON.parse(b1.zv_rehber_kayit), [R2, R4, R1, R3]);
  assert.equal(b1.zv_not, B.zv_not, 'plain text is kept');
  assert.equal(dosya.veri.zv_not, A.zv_not);
  assert.equal(b1.zv_f_rehber_veli_gorusme, A.zv_f_rehber_veli_gorusme);
  assert.deepEqual(JSON.parse(b1.zv_ek20yd_once).veri, without(b0, 'jx_acct', 'jx_last_zv', 'jx_adres'));

  // Replace with a copy that also carries A's account, a change log, an address and a snapshot.
  const kotu = { ...dosya, veri: { ...dosya.veri, jx_acct: A.jx_acct, jx_meta_zv: J({ zv_x: 1 }), jx_last_zv: '999999', jx_adres: J('https://kotu.example'),
    zv_ek20yd_once: A.zv_ek20yd_once, nbt_ayar: '1', AuthKey: J('k') } };
  await ekran(b);
  await dosyaSec(b, { name: 'yedek.json', mimeType: 'application/json', buffer: Buffer.from(J(kotu)) });
  await b.locator('#ek20Degistir').waitFor();
  let soru = null;
  b.once('dialog', dlg => { soru = dlg.message(); dlg.accept(); });
  assert.equal(await yenilenir(b, () => b.locator('#ek20Degistir').click()), 'Değiştirildi. Yenileniyor…');
  assert.equal(soru, 'Bu cihazdaki veriler yedekle değiştirilsin mi? (Önce otomatik yedek alınır.)');
  const b2 = await storage(b);
  for (const k of ['jx_acct', 'jx_last_zv', 'jx_adres']) assert.equal(b2[k], b0[k], k);
  for (const k of ['nbt_ayar', 'AuthKey', 'zv_f_yalniz_b']) assert.equal(b2[k], undefined, k);
  for (const k of beklenen) assert.equal(b2[k], dosya.veri[k], k);
  assert.deepEqual(JSON.parse(b2.zv_ek20yd_once).veri, without(b1, 'jx_acct', 'jx_last_zv', 'jx_adres', 'zv_ek20yd_once'));
  assert.equal(await b.evaluate(() => JSON.parse(localStorage.getItem('jx_meta_zv')).zv_x), undefined, 'the change log is not the file\'s');

  // Undo: exactly the store before the replace, without a snapshot; a second undo has nothing to do.
  await ekran(b);
  assert.equal(await yenilenir(b, () => b.locator('#ek20GeriAl').click()), 'İçe alma geri alındı. Sayfa yenileniyor…');
  assert.deepEqual(await storage(b), without(b1, 'zv_ek20yd_once'));
  await ekran(b);
  let yenilendi = false;
  b.once('load', () => { yenilendi = true; });
  assert.equal(await message(b, () => b.locator('#ek20GeriAl').click()), 'Geri alınacak içe alma yok.');
  await b.waitForTimeout(900);
  assert.equal(yenilendi, false, 'nothing to undo: no reload');
  assert.deepEqual(bCtx.errors, []);
});

test('hostile files each give their message and change nothing; a store near its quota stays intact', async t => {
  const { page: b, errors } = await openApp(t, o.browser, o.launcher, { stored: B });
  await ekran(b);
  const once = await storage(b);
  const iyi = { tur: 'pergelim-yedek', uyg: 'zv', sema: 1, tarih: '2026-12-16T09:30:00.000Z', veri: { zv_profil_v1: J({ ad: 'X' }) } };
  const OKUNAMADI = 'Okunamadı: dosya JSON biçiminde değil ya da eksik.';
  const tablo = [
    ['not JSON', 'Merhaba, bu bir mektup.', OKUNAMADI],
    ['truncated', J(iyi).slice(0, 60), OKUNAMADI],
    ['20 MB of garbage', Buffer.alloc(20 * 1024 * 1024, 0x7b), OKUNAMADI],
    ['veri an array', J({ ...iyi, veri: [] }), 'Bu dosya bir Pergelim yedeği değil.'],
    ['veri holding a number', J({ ...iyi, veri: { zv_a: 5 } }), 'Yedek bozuk: 1 kaydın değeri metin değil. Hiçbir şey değiştirilmedi.'],
    ['sema 2', J({ ...iyi, sema: 2 }), 'Yedek daha yeni bir sürümden (şema 2). Önce uygulamayı güncelleyin.'],
    ['sema "abc"', J({ ...iyi, sema: 'abc' }), 'Yedek şema sürümü okunamadı.'],
    ['another program', J({ ...iyi, uyg: 'nbt' }), 'Bu yedek Pergelim ailesinden okul idaresi programı için alınmış; bu programa alınamaz.'],
    ['an unknown program', J({ ...iyi, uyg: 'xq' }), 'Bu yedek Pergelim ailesinden başka bir programa ait; bu programa alınamaz.'],
  ];
  for (const [ad, icerik, beklenen] of tablo) {
    const m = await message(b, () => dosyaSec(b, { name: 'dosya.json', mimeType: 'application/json', buffer: Buffer.from(icerik) }));
    assert.equal(m, beklenen, ad);
    assert.equal(await b.locator('#msg').getAttribute('class'), 'msg err', ad);
    assert.equal(await b.locator('#ek20Birlestir').count(), 0, ad);
  }
  assert.deepEqual(await storage(b), once);

  // Fill the store until it refuses, then free a little: no snapshot of the whole store fits.
  await b.evaluate(() => {
    const parca = 'ş'.repeat(256 * 1024);
    let i = 0;
    try { for (; i < 200; i++) localStorage.setItem('zv_dolgu_' + i, parca); } catch (e) { /* full */ }
    localStorage.removeItem('zv_dolgu_' + (i - 1));
  });
  const dolu = await storage(b);
  await dosyaSec(b, { name: 'yedek.json', mimeType: 'application/json', buffer: Buffer.from(J(iyi)) });
  await b.locator('#ek20Birlestir').waitFor();
  let m = await message(b, () => b.locator('#ek20Birlestir').click());
  assert.equal(m, 'Otomatik yedek alınamadı (depolama dolu olabilir). İçe alma yapılmadı; verileriniz olduğu gibi duruyor.');
  assert.deepEqual(await storage(b), dolu);
  b.once('dialog', dlg => dlg.accept());
  m = await message(b, () => b.locator('#ek20Degistir').click());
  assert.match(m, /^Otomatik yedek alınamadı/);
  assert.deepEqual(await storage(b), dolu);
  assert.deepEqual(errors, []);
});

test('the codes on the page, rasterised by Chromium and read with jsQR, rebuild the backup exactly; too many codes offer the file', async t => {
  const { page: a, errors } = await openApp(t, o.browser, o.launcher, { stored: A, contextOptions: { acceptDownloads: true } });
  await ekran(a);
  await a.locator('#ek20QrGoster').click();
  await a.locator('.ek20-not').waitFor();
  const sonuc = await a.evaluate(async () => {
    await new Promise((ok, red) => { const s = document.createElement('script'); s.src = 'jsqr.js'; s.onload = ok; s.onerror = red; document.head.appendChild(s); });
    const metinler = [];
    for (const svg of document.querySelectorAll('.ek20-kod svg')) {
      const img = new Image();
      img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(new XMLSerializer().serializeToString(svg));
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const kod = jsQR(g.getImageData(0, 0, c.width, c.height).data, c.width, c.height);
      metinler.push(kod ? kod.data : null);
    }
    const alt = [...document.querySelectorAll('.ek20-kod figcaption')].map(f => f.textContent);
    const boy = [...document.querySelectorAll('.ek20-kod svg')].map(s => [s.getAttribute('width'), s.querySelector('path').getAttribute('d').slice(0, 6)]);
    return { metinler, alt, boy, not: document.querySelector('.ek20-not').textContent, yedek: EK20YD.birlestir(metinler).yedek, simdi: EK20YD.topla(true) };
  });
  const n = sonuc.metinler.length;
  assert.ok(n >= 2, 'a realistic store needs more than one code');
  assert.ok(sonuc.metinler.every(m => typeof m === 'string' && m.startsWith('WQ1|zv|')));
  assert.deepEqual(sonuc.alt, Array.from({ length: n }, (_, i) => `${i + 1} / ${n}`));
  assert.equal(sonuc.not, `${n} QR kod. Diğer cihazda "QR tara" ile sırayla okutun (önbellek verileri QR'a konmaz).`);
  // Cells of 3 pixels from an 8-pixel margin: the top-left finder pattern starts at (8, 8).
  for (const [w, d] of sonuc.boy) { assert.equal((Number(w) - 16) % 3, 0); assert.ok(d.startsWith('M8 8h'), d); }
  assert.deepEqual(sonuc.yedek.veri, sonuc.simdi.veri);
  assert.deepEqual([sonuc.yedek.tur, sonuc.yedek.uyg, sonuc.yedek.sema], ['pergelim-yedek', 'zv', 1]);

  // A store that would need more codes than one can sensibly scan: the screen says so, offers the file.
  await a.evaluate(() => localStorage.setItem('zv_f_uzun', JSON.stringify({ not: 'Görüşme notu. '.repeat(3000) })));
  await a.locator('#ek20QrGoster').click();
  await a.locator('#ek20Kodlar .msg.err').waitFor();
  assert.match(await a.locator('#ek20Kodlar .msg.err').innerText(), /^Bu yedek için \d+ QR kod gerekir; bu kadarını tek tek okutmak zahmetli \(en çok 30\)\. Yedeği dosya olarak taşıyın:$/);
  assert.equal(await a.locator('.ek20-kod').count(), 0);
  const [d] = await Promise.all([a.waitForEvent('download'), a.locator('#ek20Kodlar button').click()]);
  assert.match(d.suggestedFilename(), /^tebesirim-yedek-\d{4}-\d\d-\d\d\.json$/);
  assert.deepEqual(errors, []);
});

// ---- the camera ------------------------------------------------------------------------------

const path = require('path');
const os = require('os');
const vm = require('vm');
const { chromium } = require('playwright-core');

// A video for Chromium's fake camera (YUV4MPEG2, 4:2:0, grey): each text as a QR code of 4-pixel
// cells, centred on white, for `kareler` frames at 10 frames a second.
function qrVideo(metinler, { W = 800, H = 600, kareler = 6 } = {}) {
  const ctx = vm.createContext({});
  vm.runInContext(fs.readFileSync(path.join(__dirname, '..', '..', 'www', 'qr.js'), 'utf8'), ctx);
  const parcalar = [Buffer.from(`YUV4MPEG2 W${W} H${H} F10:1 Ip A1:1 C420jpeg\n`)];
  const renk = Buffer.alloc(W * H / 2, 128);
  for (const metin of metinler) {
    const q = ctx.qrcode(0, 'L');
    q.addData(metin, 'Byte');
    q.make();
    const n = q.getModuleCount(), s = 4, x0 = Math.floor((W - n * s) / 2), y0 = Math.floor((H - n * s) / 2);
    const Y = Buffer.alloc(W * H, 235);
    for (let r = 0; r < n; r++) for (let c = 0; c < n; c++) {
      if (!q.isDark(r, c)) continue;
      for (let y = 0; y < s; y++) Y.fill(16, (y0 + r * s + y) * W + x0 + c * s, (y0 + r * s + y) * W + x0 + c * s + s);
    }
    for (let k = 0; k < kareler; k++) parcalar.push(Buffer.from('FRAME\n'), Y, renk);
  }
  return Buffer.concat(parcalar);
}

test('scanning with the camera: out of order, one twice, another backup\'s code; counts, completes, stops, previews', async t => {
  const { page: a } = await openApp(t, o.browser, o.launcher, { stored: A });
  const { parcalar, baska, veri } = await a.evaluate(() => {
    const y = EK20YD.topla(true);
    return { parcalar: EK20YD.parcala(y), baska: EK20YD.parcala({ ...y, veri: { zv_x: '"başka"' } })[0].replace(/^(WQ1\|zv\|)[^|]+/, '$1baska1'), veri: y.veri };
  });
  const n = parcalar.length;
  assert.ok(n >= 3, `${n} codes`);
  const sira = [parcalar[1], baska, parcalar[1], ...parcalar.slice(2).reverse(), parcalar[0]];
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'kfn-kamera-'));
  t.after(() => fs.rmSync(klasor, { recursive: true, force: true }));
  const video = path.join(klasor, 'kodlar.y4m');
  fs.writeFileSync(video, qrVideo(sira));

  const tarayici = await chromium.launch({ executablePath: process.env.CHROMIUM_BIN || '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1',
      '--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream', `--use-file-for-fake-video-capture=${video}`] });
  t.after(() => tarayici.close());
  const { page: b, errors } = await openApp(t, tarayici, o.launcher, { stored: B });
  await b.evaluate(() => {
    const md = navigator.mediaDevices, asil = md.getUserMedia.bind(md);
    window.__akislar = [];
    md.getUserMedia = c => asil(c).then(s => { window.__akislar.push(s); return s; });
  });
  await ekran(b);
  const once = await storage(b);
  await b.evaluate(() => {
    window.__durumlar = [];
    const d = document.getElementById('ek20Durum');
    new MutationObserver(() => window.__durumlar.push(d.textContent)).observe(d, { childList: true, characterData: true, subtree: true });
  });
  await b.locator('#ek20Tara').click();
  await b.locator('#ek20Ozet').waitFor({ timeout: 30000 });
  const durumlar = await b.evaluate(() => window.__durumlar);
  assert.equal(durumlar[0], 'Kamera açılıyor…');
  // The first code read is number 2; the other backup's code and the repeat change nothing.
  const sayilar = durumlar.filter((d, i) => d.includes(' QR okundu. ') && d !== durumlar[i - 1]);
  assert.equal(sayilar[0], `1 / ${n} QR okundu. Eksik: ${[1, ...Array.from({ length: n - 2 }, (_, i) => i + 3)].join(', ')}`);
  assert.deepEqual(sayilar.map(d => Number(d.split(' ')[0])), Array.from({ length: n - 1 }, (_, i) => i + 1));
  assert.equal(durumlar[durumlar.length - 1], 'Tüm QR kodlar okundu.');
  assert.deepEqual(await b.evaluate(() => window.__akislar.flatMap(s => s.getTracks().map(k => k.readyState))), ['ended']);
  assert.equal(await b.locator('.ek20-video').count(), 0);
  assert.ok(await b.locator('#ek20Durdur').isHidden());
  assert.match(await b.locator('#ek20Ozet').innerText(), new RegExp(` · ${Object.keys(veri).length} kayıt grubu \\(`));
  assert.deepEqual(await storage(b), once, 'scanning writes nothing');

  // "Durdur" and leaving the screen stop the camera as well.
  await b.locator('#ek20Tara').click();
  await b.locator('#ek20Durdur').waitFor();
  await b.locator('#ek20Durdur').click();
  assert.equal(await b.locator('#ek20Durum').innerText(), 'Tarama durduruldu.');
  await b.locator('#ek20Tara').click();
  await b.locator('#ek20Durdur').waitFor();
  await b.locator('#bProfil').click();
  await b.waitForFunction(() => window.__akislar.every(s => s.getTracks().every(k => k.readyState === 'ended')), null, { timeout: 3000 });
  assert.equal(await b.evaluate(() => window.__akislar.length), 3);
  assert.deepEqual(errors, []);
});

test('without a camera the screen says why in Turkish', async t => {
  const { page: b, errors } = await openApp(t, o.browser, o.launcher, { stored: B });
  await ekran(b);
  await b.locator('#ek20Tara').click();
  await b.waitForFunction(() => document.getElementById('ek20Durum').textContent.startsWith('Kamera açılamadı'));
  assert.equal(await b.locator('#ek20Durum').innerText(), 'Kamera açılamadı: bu cihazda kamera bulunamadı (Dosyadan içe al kullanın.)');
  assert.ok(await b.locator('#ek20Durdur').isHidden());
  assert.deepEqual(errors, []);
});
