// A new counsellor through the real launcher: the branch chosen from the branch list by keyboard
// signs as "Rehber Öğretmen"; a committee's members come from a workbook LibreOffice Calc saved
// (grouped, a duplicate left out), are undone exactly, added again next to a row of one's own,
// and pasted as semicolon text; the Word file, opened by LibreOffice, lists them. A long course
// list is searched, starred and chosen by keyboard alone, the favourite first after a reload, and
// the pickers are absent from print. Screenshots of the dialog and a picker at 1280 and 800 px.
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
const { axeCheck } = require('../support/axe.js');

const o = oturumAc(test);
const run = (cmd, args, opts) => execFileSync(cmd, args, { encoding: 'utf8', ...opts });
const EKRAN = process.env.KUZEYFENI_EKRAN || path.join(os.tmpdir(), 'kuzeyfeni-liste-ekran');

const UYELER = [
  ['Adı', 'Soyadı', 'Görevi', 'Komisyon'],
  ['Şükrü', 'Işık', 'Başkan', 'Rehberlik Hizmetleri Yürütme Komisyonu'],
  ['Ayşe', 'Çağlar', 'Üye', ''],
  ['Ömer Faruk', 'İnce', 'Üye', 'Sosyal Etkinlikler Kurulu'],
  ['Gülşen', 'Öztürk', 'Raportör', ''],
];
const DERSLER = ['Türkçe', 'Matematik', 'Fen Bilimleri', 'Sosyal Bilgiler', 'İngilizce', 'Din Kültürü ve Ahlak Bilgisi',
  'Görsel Sanatlar', 'Müzik', 'Beden Eğitimi ve Spor', 'Teknoloji ve Tasarım', 'Bilişim Teknolojileri ve Yazılım',
  'T.C. İnkılap Tarihi ve Atatürkçülük', 'Fizik', 'Kimya', 'Biyoloji', 'Tarih', 'Coğrafya', 'Felsefe',
  'Türk Dili ve Edebiyatı', 'Almanca', 'Arapça', 'Peygamberimizin Hayatı', 'Kuran-ı Kerim', 'Temel Dini Bilgiler',
  'Matematik Uygulamaları', 'Fen Uygulamaları', 'Okuma Becerileri', 'Yazarlık ve Yazma Becerileri', 'Drama',
  'Zekâ Oyunları', 'Halk Kültürü', 'Medya Okuryazarlığı', 'Girişimcilik', 'Hukuk ve Adalet', 'Çevre Eğitimi'];

// A committee workbook saved by LibreOffice Calc.
function calcKitabi(dir) {
  const kaynak = path.join(dir, 'kurul-uyeleri.csv');
  fs.writeFileSync(kaynak, UYELER.map(r => r.join(';')).join('\n') + '\n');
  run('soffice', [`-env:UserInstallation=file://${path.join(dir, 'lo-profil')}`, '--headless', '--norestore',
    '--infilter=CSV:59,34,76,1', '--convert-to', 'xlsx:Calc MS Excel 2007 XML', '--outdir', dir, kaynak],
  { timeout: 120000, stdio: 'ignore' });
  const f = path.join(dir, 'kurul-uyeleri.xlsx');
  assert.ok(fs.existsSync(f));
  return f;
}

const satirlar = page => page.locator('[data-lw=katilimcilar] input[type=text]').evaluateAll(g => g.map(x => x.value));

test('a new counsellor: branch by keyboard, members from a Calc workbook, undo, paste, Word; a course picker by keyboard', { timeout: 300000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-liste-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  fs.mkdirSync(EKRAN, { recursive: true });
  const kitap = calcKitabi(dir);
  const { page, errors } = await openApp(t, o.browser, o.launcher, { saat: '2026-12-16T10:00:00' });
  await page.setViewportSize({ width: 1280, height: 900 });

  // The profile of a new user: the branch from the branch list, by keyboard.
  await page.waitForSelector('#pform');
  await page.locator('#pform input[name=ad]').fill('Zehra Aydın');
  await page.locator('#pform input[name=okul]').fill('Atatürk Ortaokulu');
  const brans = page.locator('#pform input[name=brans]');
  await page.waitForFunction(() => document.querySelector('#pform input[name=brans]').hasAttribute('data-wqders'));
  await brans.focus();
  await page.keyboard.type('rehb');
  await page.waitForSelector('.wq-dp:not([hidden]) .wq-dp-oge');
  assert.match(await page.locator('.wq-dp:not([hidden])').innerText(), /Rehberlik — Rehber öğretmen \/ psikolojik danışman \(PDR\)/);
  await page.screenshot({ path: path.join(EKRAN, 'secici-1280.png') });
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal(await brans.inputValue(), 'Rehberlik');
  assert.equal(await page.evaluate(() => localStorage.getItem('zv_profil_v1')), null, 'Enter in the open list chose; it did not save the form');
  await page.keyboard.press('Tab');
  await page.locator('#kaydet').focus();
  await page.keyboard.press('Enter');

  await page.waitForFunction(() => /Profil kaydedildi/.test(document.getElementById('msg').textContent));
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('zv_profil_v1')).brans), 'Rehberlik');
  // A form signed by the counsellor alone: the title from the branch.
  await page.evaluate(() => window.sel('rehber_ogrenci_gorusme'));
  await page.waitForSelector('#doc p');
  assert.match(await page.locator('#doc').innerText(), /Zehra Aydın\s+Rehber Öğretmen/);

  // The committee's minutes: members from the workbook.
  await page.evaluate(() => window.sel('rpd_karar'));
  await page.waitForSelector('[data-lw=katilimcilar] + .wq-la-bar');
  // One member is already written in by hand.
  await page.locator('[data-lw=katilimcilar] .lwadd').click();
  await page.keyboard.type('Ayşe Çağlar');
  await page.locator('[data-lw=katilimcilar] + .wq-la-bar button', { hasText: "📎 Excel'den ekle" }).click();
  const kutu = page.getByRole('dialog', { name: "Excel'den ekle" });
  await kutu.locator('input[type=file]').setInputFiles(kitap);
  await kutu.locator('.wq-la-ozet').waitFor();
  assert.equal(await kutu.locator('.wq-la-ozet').innerText(), '4 kişi bulundu · sütunlar: Görev, Kurul · kurullara göre gruplandı');
  const onizleme = await kutu.locator('.wq-la-satir').evaluateAll(l => l.map(x => [x.querySelector('input').checked, x.textContent]));
  assert.deepEqual(onizleme, [
    [true, 'Şükrü Işık'], [false, 'Ayşe Çağlar  (zaten var, atlanır)'], [true, 'Ömer Faruk İnce'], [true, 'Gülşen Öztürk'],
  ]);
  assert.deepEqual(await kutu.locator('.wq-la-grup').allInnerTexts(), ['Rehberlik Hizmetleri Yürütme Komisyonu', 'Sosyal Etkinlikler Kurulu']);
  await kutu.locator('.wq-la-ek input').check();
  await axeCheck(page, 'the import dialog');
  await page.screenshot({ path: path.join(EKRAN, 'pencere-1280.png') });
  await page.setViewportSize({ width: 800, height: 900 });
  await page.screenshot({ path: path.join(EKRAN, 'pencere-800.png') });
  await page.setViewportSize({ width: 1280, height: 900 });
  await kutu.getByRole('button', { name: 'Seçilenleri ekle' }).click();
  const ilk = ['Ayşe Çağlar', 'Şükrü Işık – Başkan', 'Ömer Faruk İnce – Üye', 'Gülşen Öztürk – Raportör'];
  assert.deepEqual(await satirlar(page), ilk);
  assert.equal(await page.locator('#msg').innerText(), '3 satır eklendi. Geri almak için "↶ İçe aktarmayı geri al".');

  const geriAl = page.locator('[data-lw=katilimcilar] + .wq-la-bar button', { hasText: '↶ İçe aktarmayı geri al' });
  await geriAl.click();
  assert.deepEqual(await satirlar(page), ['Ayşe Çağlar']);

  // Again, then a row of one's own; the undo keeps it.
  await page.locator('[data-lw=katilimcilar] + .wq-la-bar button', { hasText: "📎 Excel'den ekle" }).click();
  await kutu.locator('input[type=file]').setInputFiles(kitap);
  await kutu.locator('.wq-la-ozet').waitFor();
  await kutu.getByRole('button', { name: 'Seçilenleri ekle' }).click();
  await page.locator('[data-lw=katilimcilar] .lwadd').click();
  await page.keyboard.type('Kendi Satırım');
  await geriAl.click();
  assert.deepEqual(await satirlar(page), ['Ayşe Çağlar', 'Kendi Satırım']);

  // Semicolon text pasted from another list.
  await page.locator('[data-lw=katilimcilar] + .wq-la-bar button', { hasText: "📎 Excel'den ekle" }).click();
  await kutu.locator('textarea').fill('Ad Soyad;Görevi\nHasan Tahsin Yılmaz;Üye\nİclal Şen;Üye');
  assert.match(await kutu.locator('.wq-la-ozet').innerText(), /^2 kişi bulundu · sütunlar: Ad Soyad, Görev$/);
  await kutu.getByRole('button', { name: 'Seçilenleri ekle' }).click();
  assert.deepEqual(await satirlar(page), ['Ayşe Çağlar', 'Kendi Satırım', 'Hasan Tahsin Yılmaz', 'İclal Şen']);

  // The Word file, opened by LibreOffice, lists the members.
  const [indirilen] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const docx = path.join(dir, 'tutanak.docx');
  await indirilen.saveAs(docx);
  run('soffice', [`-env:UserInstallation=file://${path.join(dir, 'lo-profil')}`, '--headless', '--norestore',
    '--convert-to', 'pdf', '--outdir', dir, docx], { timeout: 120000, stdio: 'ignore' });
  const metin = pdfMetni(path.join(dir, 'tutanak.pdf'));
  for (const ad of ['Ayşe Çağlar', 'Kendi Satırım', 'Hasan Tahsin Yılmaz', 'İclal Şen', 'Rehber Öğretmen']) assert.ok(metin.includes(ad), ad);
  run('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', path.join(dir, 'tutanak.pdf'), path.join(EKRAN, 'tutanak-word')]);

  // A long course list, by keyboard alone.
  const dersListesi = dersler => {
    const w = document.getElementById('work');
    const lab = document.createElement('label');
    const sel = document.createElement('select');
    sel.id = 'testDers';
    for (const d of [''].concat(dersler)) { const o = document.createElement('option'); o.value = d; o.textContent = d || 'Seçiniz'; sel.appendChild(o); }
    lab.append('Ders', sel);
    w.prepend(lab);
  };
  await page.evaluate(dersListesi, DERSLER);
  const ara = page.locator('label:has(#testDers) .wq-ders-ara');
  await ara.waitFor();
  await ara.focus();
  await page.keyboard.type('fen');
  await page.keyboard.press('ArrowDown');
  const acik = page.locator('label:has(#testDers) .wq-dp');
  assert.deepEqual(await acik.locator('.wq-dp-metin').allTextContents(), ['Fen Bilimleri', 'Fen Uygulamaları']);
  await axeCheck(page, 'an open course picker');
  await page.setViewportSize({ width: 800, height: 900 });
  await page.screenshot({ path: path.join(EKRAN, 'secici-800.png'), fullPage: true });
  await page.setViewportSize({ width: 1280, height: 900 });
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Favorilere ekle');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Favoriden çıkar');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#testDers').inputValue(), 'Fen Bilimleri');

  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  await page.evaluate(() => window.sel('rpd_karar'));
  await page.waitForSelector('#dform');
  await page.evaluate(dersListesi, DERSLER);
  await ara.waitFor();
  await ara.focus();
  const gruplar = await acik.locator('.wq-dp-grup, .wq-dp-metin').allTextContents();
  // The favourite first; the course chosen is a favourite now, and the branch chosen on the profile
  // is no item of this list, so there is no recent group.
  assert.deepEqual(gruplar.slice(0, 4), ['★ Favoriler', 'Fen Bilimleri', `Tüm dersler (${DERSLER.length}) — yazarak daraltın`, 'Türkçe']);

  // Print: the document without pickers or import bars.
  await page.emulateMedia({ media: 'print' });
  const gorunen = await page.evaluate(() => ['.wq-ders-ara', '.wq-dp', '.wq-la-bar'].map(s =>
    [...document.querySelectorAll(s)].filter(e => getComputedStyle(e).display !== 'none').length));
  assert.deepEqual(gorunen, [0, 0, 0]);
  await page.pdf({ path: path.join(dir, 'baski.pdf'), preferCSSPageSize: true });
  const baski = pdfMetni(path.join(dir, 'baski.pdf'));
  assert.doesNotMatch(baski, /Ders ara|Excel'den ekle|Tüm dersler/);
  assert.ok(baski.includes('Hasan Tahsin Yılmaz'));
  assert.deepEqual(errors, []);
});
