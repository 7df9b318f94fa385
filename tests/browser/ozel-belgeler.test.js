// Own documents through the real launcher, as a new counsellor meets them: the profile, a document
// under "Veli" with an example PDF and its text, the Word file read back by LibreOffice, delete and
// undo, hide and bring back, a backup restored into a fresh browser profile with the example file's
// bytes equal, and a hostile name shown as text.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');
const { pdfMetni } = require('../support/pdf-metni.js');

const o = oturumAc(test);
const PDF = Buffer.from('%PDF-1.4\n% örnek veli görüşme tutanağı\n%%EOF\n');
const veli = page => page.locator('#cats .cat').filter({ has: page.locator('button[data-kat="Veli"]') });

test('a document with an example file: Word, delete and undo, hide, backup and restore into a fresh profile', { timeout: 180000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-ozel-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const { page, errors } = await openApp(t, o.browser, o.launcher, { saat: '2026-12-16T10:00:00', contextOptions: { acceptDownloads: true } });

  // A new user fills the profile first.
  for (const [ad, deger] of [['ad', 'Ayşe Kaya'], ['brans', 'Rehberlik'], ['okul', 'Işık Ortaokulu'], ['il', 'Ankara'],
    ['ilce', 'Çankaya'], ['mudur', 'Mehmet Öz']]) await page.fill(`#pform input[name="${ad}"]`, deger);
  await page.click('#kaydet');

  await veli(page).locator('button[data-kat="Veli"]').click();
  await veli(page).locator('[id=ozPlus]').focus();
  await page.keyboard.press('Enter');
  await page.waitForSelector('#ozAd');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'ozAd', 'the name field has the keyboard');
  await page.keyboard.type('Veli Bilgilendirme Notu');
  await page.fill('#ozAc', 'Dönem sonu veli bilgilendirmesi');
  await page.setInputFiles('#ozDosya', { name: 'ornek.pdf', mimeType: 'application/pdf', buffer: PDF });
  await page.click('#ozKaydet');
  await page.waitForSelector('#ozBaslik');
  assert.equal(await page.locator('#ozBaslik').innerText(), 'Veli Bilgilendirme Notu');
  assert.equal(await page.locator('#ozDosyaDurum').innerText(), `Örnek dosya: ornek.pdf (1 KB)`);
  assert.match(await veli(page).innerText(), /Veli Bilgilendirme Notu\s*sizin/);

  const [ac] = await Promise.all([page.waitForEvent('download'), page.click('#ozDosyaAc')]);
  assert.equal(ac.suggestedFilename(), 'ornek.pdf');
  assert.deepEqual(fs.readFileSync(await ac.path()), PDF);

  await page.click('#ozSekme_bos');
  await page.fill('#ozIcerik', 'Sayın veliler,\nDönem sonu görüşmeleri 20 Aralık günü yapılacaktır.');
  const doc = await page.locator('#doc').innerText();
  for (const s of ['ÇANKAYA KAYMAKAMLIĞI', 'VELİ BİLGİLENDİRME NOTU', 'Tarih: 16.12.2026', 'Ayşe Kaya', 'Rehber Öğretmen', 'UYGUNDUR'])
    assert.ok(doc.includes(s), s);
  const [word] = await Promise.all([page.waitForEvent('download'), page.click('#ozDocx')]);
  assert.equal(word.suggestedFilename(), 'Veli_Bilgilendirme_Notu.docx');
  const docx = path.join(dir, 'belge.docx');
  await word.saveAs(docx);
  execFileSync('soffice', ['--headless', `-env:UserInstallation=file://${dir}/lo`, '--convert-to', 'pdf', '--outdir', dir, docx],
    { stdio: 'ignore', timeout: 90000 });
  const metin = pdfMetni(path.join(dir, 'belge.pdf'));
  for (const s of ['VELİ BİLGİLENDİRME NOTU', 'Ayşe Kaya', 'Rehber Öğretmen', 'UYGUNDUR', 'Mehmet ÖZ', '20 Aralık'])
    assert.ok(metin.includes(s), `the Word file holds ${s}`);

  // Delete and undo, then hide a built-in template and bring it back.
  await veli(page).locator('[id=ozMinus]').click();
  await veli(page).locator('button[aria-label="Sil: Veli Bilgilendirme Notu"]').click();
  assert.equal(await page.locator('#ozsnack span').innerText(), '“Veli Bilgilendirme Notu” silindi.');
  assert.equal(await veli(page).locator('button[data-id^="oz_"]').count(), 0);
  await page.click('#ozUndo');
  assert.equal(await veli(page).locator('button[data-id^="oz_"]').count(), 1);
  await veli(page).locator('button[aria-label="Gizle: Veli Toplantısı Tutanağı"]').click();
  assert.equal(await veli(page).locator('button[data-id="veli"]').count(), 0);
  await page.click('#ozGizlenen');
  assert.equal(await page.locator('#ozGizList span').innerText(), 'Veli Toplantısı Tutanağı (Veli)');
  await page.locator('#ozGizList button').click();
  assert.equal(await veli(page).locator('button[data-id="veli"]').count(), 1);

  // The backup, restored into a fresh browser profile.
  const [yedek] = await Promise.all([page.waitForEvent('download'), page.click('#ozYedekAl')]);
  assert.equal(yedek.suggestedFilename(), 'zv-kendi-belgelerim-2026-12-16.json');
  const yedekYolu = path.join(dir, yedek.suggestedFilename());
  await yedek.saveAs(yedekYolu);
  assert.deepEqual(errors, []);

  const yeni = await openApp(t, o.browser, o.launcher, { saat: '2026-12-16T11:00:00', contextOptions: { acceptDownloads: true },
    stored: { zv_profil_v1: JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }) } });
  const p2 = yeni.page;
  const [secici] = await Promise.all([p2.waitForEvent('filechooser'), p2.click('#ozYedekYukle')]);
  await secici.setFiles(yedekYolu);
  await p2.waitForSelector('#ozsnack');
  assert.equal(await p2.locator('#ozsnack span').innerText(), 'Yedek geri yüklendi: 1 belge.');
  await veli(p2).locator('button[data-kat="Veli"]').click();
  await veli(p2).locator('button[data-id^="oz_"]').click();
  const [geri] = await Promise.all([p2.waitForEvent('download'), p2.click('#ozDosyaAc')]);
  assert.deepEqual(fs.readFileSync(await geri.path()), PDF, 'the restored file has the same bytes');

  // A hostile name stays text in the list, on its screen and in its preview.
  const KOTU = '<img src=x onerror=alert(1)>\u202Egnp.exe';
  await veli(p2).locator('[id=ozPlus]').click();
  await p2.fill('#ozAd', KOTU);
  await p2.click('#ozKaydet');
  await p2.waitForSelector('#ozBaslik');
  assert.equal(await p2.locator('#ozBaslik').textContent(), KOTU);
  assert.equal(await p2.locator('#cats img, #work img').count(), 0);
  assert.ok((await veli(p2).innerText()).includes('<img src=x onerror=alert(1)>'));
  assert.deepEqual(yeni.errors, []);
});

test('the one search box by keyboard: a template, a letter, and an own document added after the first search', { timeout: 60000 }, async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu' }) } });
  await page.keyboard.press('Control+K');
  await page.keyboard.type('ogrenci gorusme');
  assert.match(await page.locator('#gsSay').innerText(), /^\d+ sonuç: "ogrenci gorusme"$/);
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#work h2').first().innerText(), 'Öğrenci Görüşme Formu');
  assert.ok(await page.locator('#gsRes').isHidden());

  await page.keyboard.press('Control+K');
  await page.keyboard.type('nakil');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#yzForm');
  assert.equal(await page.locator('#work h2').first().innerText(), 'Öğrenci Nakil / Kayıt Bildirimi');

  await veli(page).locator('button[data-kat="Veli"]').click();
  await veli(page).locator('[id=ozPlus]').click();
  await page.fill('#ozAd', 'Okul aile birliği yazısı');
  await page.click('#ozKaydet');
  await page.waitForSelector('#ozBaslik');
  await page.click('#gsQ');
  await page.keyboard.type('aile birligi');
  assert.deepEqual(await page.locator('#gsRes .gsItem b').allInnerTexts(), ['Okul aile birliği yazısı']);
  await page.keyboard.press('Escape');
  assert.equal(await page.inputValue('#gsQ'), '');
  assert.deepEqual(errors, []);
});

test('"Koyu" lasts until the page is loaded again; a form printed in it is black on white without the selector', { timeout: 60000 }, async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu' }) } });
  await page.selectOption('#wqTema', 'koyu');
  assert.equal(await page.getAttribute('html', 'data-tema'), 'koyu');
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(17, 20, 24)');
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(255, 255, 255)');
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).color), 'rgb(0, 0, 0)');
  assert.ok(await page.locator('#wqTema').isHidden());
  await page.emulateMedia({ media: 'screen' });
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  assert.equal(await page.getAttribute('html', 'data-tema'), 'acik');
  assert.equal(await page.inputValue('#wqTema'), 'acik');
  assert.deepEqual(errors, []);
});
