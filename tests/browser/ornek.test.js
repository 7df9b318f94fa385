// The school's own examples through the real launcher, as a new counsellor with the network cable
// out (navigator.onLine false): a guidance form adapted from the school's Word form (profile in
// place, a row edited and undone, the Word file read back by LibreOffice), an own document drafted
// from a phone photo and from a scanned PDF with the real recognition and its Turkish model, and a
// table of hostile files, each refused with its message and nothing stored.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');
const { pdfMetni, katla } = require('../support/pdf-metni.js');
const F = require('../support/ornek-dosyalar.js');

const o = oturumAc(test);
const EKRAN = process.env.ORNEK_EKRAN || '';
const PROFIL = [['ad', 'Ayşe Kaya'], ['brans', 'Türkçe'], ['okul', 'Cumhuriyet Ortaokulu'], ['il', 'Ankara'],
  ['ilce', 'Çankaya'], ['mudur', 'Hasan Öztürk']];

// A fresh profile, offline as far as the page can tell, every request recorded.
async function yeniKullanici(t) {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { saat: '2026-12-16T10:00:00', contextOptions: { acceptDownloads: true } });
  const istekler = [];
  page.on('request', r => istekler.push(r.url()));
  await page.context().addInitScript(() => Object.defineProperty(Navigator.prototype, 'onLine', { get: () => false }));
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  for (const [ad, deger] of PROFIL) await page.fill(`#pform input[name="${ad}"]`, deger);
  await page.click('#kaydet');
  return { page, errors, istekler };
}

async function depo(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).sort().map(k => [k, localStorage.getItem(k)])));
}

function libreOffice(dir, dosya) {
  execFileSync('soffice', ['--headless', `-env:UserInstallation=file://${dir}/lo`, '--convert-to', 'pdf', '--outdir', dir, dosya],
    { stdio: 'ignore', timeout: 90000 });
  return pdfMetni(dosya.replace(/\.docx$/, '.pdf'));
}

async function resim(page, ad) {
  if (!EKRAN) return;
  for (const en of [1280, 800]) {
    await page.setViewportSize({ width: en, height: 900 });
    await page.screenshot({ path: path.join(EKRAN, `${ad}-${en}.png`), fullPage: true });
  }
  await page.setViewportSize({ width: 1280, height: 720 });
}

test('a guidance form adapted from the school\'s Word form: profile in place, edit and undo, Word file', { timeout: 180000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-ornek-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const { page, errors, istekler } = await yeniKullanici(t);
  await page.evaluate(() => sel('rehber_veli_gorusme'));
  const kutu = page.locator('.ek20');
  await kutu.waitFor();
  assert.equal(await page.evaluate(() => document.querySelector('.ek20').nextElementSibling.id), 'dform', 'the box stands right before the form');
  assert.match(await kutu.innerText(), /Kendi örneğimden uyarla \(PDF \/ Word \/ Excel\)/);

  // Keyboard only: the load button opens the file chooser.
  const [secici] = await Promise.all([page.waitForEvent('filechooser'),
    kutu.getByRole('button', { name: '+ Örnek dosya yükle' }).press('Enter')]);
  await secici.setFiles({ name: 'okul-veli-gorusme.docx', mimeType: 'application/octet-stream', buffer: await F.okulFormu() });
  await page.waitForFunction(() => /uyarlandı/.test(document.querySelector('.ek20durum').textContent));
  const durum = await kutu.locator('.ek20durum').innerText();
  assert.match(durum, /^✓ okul-veli-gorusme\.docx: \d+ alan, 3 madde, 3 sütunlu tablo \(1 satır\) uyarlandı\. Kendi bilgilerinizle değiştirildi: .*Okul.*İl.*Eğitim-öğretim yılı.*Ad Soyad.*İmzalar — kontrol ediniz\.$/);

  const onizleme = page.locator('.ek20onizleme');
  const metin = await onizleme.innerText();
  for (const s of ['CUMHURİYET ORTAOKULU', 'Cumhuriyet Ortaokulu', 'Ankara', '2026-2027', 'Elif Yılmaz', '245', '7/B', 'Ayşe Kaya',
    'okunmuştur', 'Hasan Öztürk – Okul Müdürü', F.HOSTILE]) assert.ok(metin.includes(s), `preview holds ${s}\n${metin}`);
  for (const s of ['Atatürk Ortaokulu', 'Muş', '2024-2025', 'Mehmet Demir']) assert.ok(!metin.includes(s), `preview still holds ${s}`);
  assert.equal(await page.evaluate(() => window.__xss), undefined, 'the sample\'s markup never runs');
  assert.equal(await page.locator('.ek20 img, .ek20onizleme img').count(), 0);

  // The field of each table row comes once.
  const etiketler = await page.locator('.ek20grup').first().locator('input[placeholder="Etiket"]').evaluateAll(l => l.map(i => i.value));
  assert.equal(etiketler.filter(e => e === 'Okulu').length, 1, etiketler.join(', '));

  // Edit a row, undo it.
  const deger = page.getByLabel('Değer 1', { exact: true });
  await deger.focus();
  await page.keyboard.press('End');
  await page.keyboard.type(' (Merkez)');
  await page.waitForFunction(() => document.querySelector('.ek20onizleme').textContent.includes('(Merkez)'));
  const kayit = JSON.parse(await page.evaluate(() => localStorage.getItem('zv_ek20_uy_zv_rehber_veli_gorusme')));
  assert.equal(kayit.alanlar[0].v, 'Cumhuriyet Ortaokulu (Merkez)');
  await page.locator('.ek20grup').first().getByRole('button', { name: '↶ Geri al' }).click();
  await page.waitForFunction(() => !document.querySelector('.ek20onizleme').textContent.includes('(Merkez)'));
  assert.equal(JSON.parse(await page.evaluate(() => localStorage.getItem('zv_ek20_uy_zv_rehber_veli_gorusme'))).alanlar[0].v, 'Cumhuriyet Ortaokulu');
  await resim(page, 'uyarla');

  const [word] = await Promise.all([page.waitForEvent('download'), kutu.getByRole('button', { name: 'Uyarlanmış belgeyi Word (.docx) indir' }).click()]);
  assert.equal(word.suggestedFilename(), 'VELİ_GÖRÜŞME_FORMU.docx');
  const docx = path.join(dir, 'uyarlama.docx');
  await word.saveAs(docx);
  const pdf = libreOffice(dir, docx);
  for (const s of ['VELİ GÖRÜŞME FORMU', 'Cumhuriyet Ortaokulu', 'Elif Yılmaz', F.HOSTILE]) assert.ok(pdf.includes(katla(s)), `Word file holds ${s}`);

  // Opened again, the box shows the adaptation; removing takes two presses.
  await page.evaluate(() => sel('rehber_veli_gorusme'));
  await page.waitForSelector('.ek20onizleme');
  const kaldir = page.getByRole('button', { name: 'Uyarlamayı kaldır (standart şablon)' });
  await kaldir.click();
  assert.notEqual(await page.evaluate(() => localStorage.getItem('zv_ek20_uy_zv_rehber_veli_gorusme')), null, 'one press removes nothing');
  await page.getByRole('button', { name: 'Kaldırmak için yeniden basın' }).click();
  await page.getByRole('button', { name: '+ Örnek dosya yükle' }).waitFor();
  assert.equal(await page.evaluate(() => localStorage.getItem('zv_ek20_uy_zv_rehber_veli_gorusme')), null);

  assert.deepEqual(istekler.filter(u => !u.startsWith(o.launcher.url) && !u.startsWith('blob:') && !u.startsWith('data:')), []);
  assert.deepEqual(errors, []);
});
