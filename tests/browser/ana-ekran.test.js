// What a new user does on the main screen, through the real launcher: the profile form of a fresh
// profile, a document picked in the category list, the preview following every keystroke, the Word
// file (read back by LibreOffice), the PDF and print buttons, values that survive reopening and a
// reload, list fields, search, the small-screen folding, keyboard use and an accessibility check.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { startLauncher } = require('../support/launcher.js');
const { launchBrowser } = require('../support/browser.js');
const { openApp } = require('../support/app.js');
const { axeCheck } = require('../support/axe.js');
const { guncellemeKur, ailelerSiz, koktenOnce } = require('../support/guncelleme.js');

const { katla, pdfMetni } = require('../support/pdf-metni.js');

// A template registered before the main screen runs, as the engine's own families are (they are
// left out of the page, so the fixture is the catalogue); its area field labelled for one entry per
// line must become a list field.
const KATALOG = `import { ZV } from "./kabuk/nesneler.js";
import { katalog } from "./kabuk/katalog.js";
const k = ZV.kit;
katalog.ekle({
  id: "deneme_gorusme", kat: "Rehberlik", baslik: "Öğrenci Görüşme Formu", kaynak: "Deneme kaynağı",
  alan: [
    { k: "ogrenci", l: "Öğrencinin adı soyadı", ph: "Ad Soyad" },
    { k: "tur", l: "Görüşme türü", type: "select", opts: ["Bireysel", "Grup"] },
    { k: "tarih", l: "Görüşme tarihi", type: "date" },
    { k: "konu", l: "Görüşmenin konusu", type: "area" },
    { k: "talepler", l: "Veli görüş ve talepleri (HER SATIRA BİR)", type: "area" },
    { k: "katilimcilar", l: "Katılımcılar", type: "list", add: "+ Katılımcı ekle" }
  ],
  build: function (p, f) {
    return k.baslikBlok(p, "ÖĞRENCİ GÖRÜŞME FORMU").concat([
      k.meta(p, f, [["Öğrenci", f.ogrenci || "……………"], ["Tür", f.tur]]),
      { t: "p", x: "Konu: " + (f.konu || "") },
      { t: "ul", items: k.lines(f.talepler) },
      k.imza([p.ad])
    ]);
  }
}, "deneme");
katalog.ekle({ id: "deneme_veli", kat: "Veli", baslik: "Veli Toplantısı Tutanağı", kaynak: "",
  alan: [], build: function () { return [{ t: "p", x: "Veli" }]; } }, "deneme");`;

let launcher, browser, dir;
test.before(async () => {
  launcher = await startLauncher();
  await guncellemeKur(launcher.dataDir, {
    dosyalar: { 'js/test-katalog.js': KATALOG, 'js/main.js': main => koktenOnce(ailelerSiz(main), 'js/test-katalog.js') },
  });
  browser = await launchBrowser();
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-ana-'));
});
test.after(async () => {
  if (browser) await browser.close();
  if (launcher) await launcher.stop();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

function open(t, { viewport = { width: 1280, height: 900 }, stored, saat } = {}) {
  return openApp(t, browser, launcher, { stored, saat, contextOptions: { viewport, acceptDownloads: true } });
}

const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });
const docText = page => page.locator('#doc').innerText();
const cell = (page, head) => page.evaluate(h => {
  const th = [...document.querySelectorAll('#doc th')].find(e => e.textContent === h);
  return th ? th.nextElementSibling.textContent : null;
}, head);
const stored = (page, key) => page.evaluate(k => JSON.parse(localStorage.getItem(k)), key);

test('a new user: profile, a document from the list, the preview per keystroke, Word, PDF and print', { timeout: 240000 }, async t => {
  // A Wednesday in Turkey: the form's date and the file's name take that day.
  const { page, errors } = await open(t, { saat: '2026-12-16T10:00:00' });

  // A fresh profile folder shows the welcome box and the profile form.
  assert.equal(await page.locator('#work .welcome b').textContent(), 'Hoş geldiniz! 1 dakikada başlayın.');
  assert.equal(await page.locator('#work h2').textContent(), 'Profilim');
  await axeCheck(page, 'the profile form');

  // Filled by keyboard: the label names the field, Enter in a field saves like the button.
  await page.getByLabel('Adınız soyadınız').fill('  Ayşe Kaya ');
  await page.getByLabel('Okulunuz').fill('Işık Ortaokulu');
  await page.getByLabel('Zümre üyesi').fill('Can Demir');
  await page.getByRole('button', { name: '+ Üye ekle' }).press('Enter');
  await page.keyboard.type('Deniz Ak');
  await page.getByRole('button', { name: '+ Üye ekle' }).press('Enter');
  await page.getByLabel('Okulunuz').press('Enter');
  assert.equal(await page.locator('#msg').textContent(), 'Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.');
  const profile = await stored(page, 'zv_profil_v1');
  assert.equal(profile.ad, 'Ayşe Kaya', 'stored trimmed');
  assert.deepEqual(profile.zumre, ['Can Demir', 'Deniz Ak'], 'empty member rows dropped');

  // The category list: closed at first, opened by keyboard, and the entry opened by keyboard.
  const header = page.locator('#cats .cat > button', { hasText: 'Rehberlik (' });
  assert.equal(await header.getAttribute('aria-expanded'), 'false');
  await header.focus();
  await page.keyboard.press('Enter');
  assert.equal(await header.getAttribute('aria-expanded'), 'true');
  assert.deepEqual(await stored(page, 'zv_open'), { Rehberlik: true });
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-kat')), 'Rehberlik', 'the focus stays on the header');
  await page.keyboard.press('Tab');
  const entry = page.locator('#cats button[data-id="deneme_gorusme"]');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.id), 'deneme_gorusme', 'Tab leads into the open category');
  const outline = await entry.evaluate(b => getComputedStyle(b).outlineStyle + ' ' + parseFloat(getComputedStyle(b).outlineWidth));
  assert.match(outline, /^solid [3-9]/, 'visible focus');
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#work h2').textContent(), 'Öğrenci Görüşme Formu');
  assert.equal(await page.locator('#work h2 + p').textContent(), 'Dayanak / durum: Deneme kaynağı');
  assert.equal(await page.locator('#cats button.on').getAttribute('data-id'), 'deneme_gorusme');
  assert.equal(await page.locator('#work .msg.err').count(), 0, 'a complete profile has no warning');
  assert.equal(await page.getByLabel('Eğitim-öğretim yılı').inputValue(), await page.evaluate(() => ZV.egitimYili()));
  assert.equal(await page.getByLabel('Görüşme türü').inputValue(), 'Bireysel');
  await axeCheck(page, 'a document form');

  // Every keystroke is stored at once and rebuilds the preview.
  const name = 'Çağrı İnce';
  await page.getByLabel('Öğrencinin adı soyadı').focus();
  for (let i = 0; i < name.length; i++) {
    await page.keyboard.type(name[i]);
    const typed = name.slice(0, i + 1);
    assert.equal(await cell(page, 'Öğrenci'), typed, 'the preview after each keystroke');
    assert.equal((await stored(page, 'zv_f_deneme_gorusme')).ogrenci, typed);
  }
  await page.getByLabel('Görüşme türü').selectOption('Grup');
  await page.getByLabel('Görüşmenin konusu').fill('Ders çalışma alışkanlığı');
  const preview = katla(await docText(page));
  for (const want of ['Işık Ortaokulu Müdürlüğü', 'ÖĞRENCİ GÖRÜŞME FORMU', 'Tür Grup',
    'Konu: Ders çalışma alışkanlığı', 'Ayşe Kaya']) assert.ok(preview.includes(want), `the preview lacks ${want}: ${preview}`);

  // The Word file: its name from the title and the date, the message, and LibreOffice reads it.
  const date = '16.12.2026';
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const fileName = `Öğrenci_Görüşme_Formu_${date}.docx`;
  assert.equal(download.suggestedFilename(), fileName);
  assert.equal(await page.locator('#msg').textContent(), 'Word dosyası indirildi: ' + fileName);
  const docx = path.join(dir, 'gorusme.docx');
  await download.saveAs(docx);
  execFileSync('soffice', [`-env:UserInstallation=file://${path.join(dir, 'lo-profil')}`, '--headless', '--norestore',
    '--convert-to', 'pdf', '--outdir', dir, docx], { timeout: 150000, stdio: ['ignore', 'pipe', 'pipe'] });
  const pdfText = pdfMetni(path.join(dir, 'gorusme.pdf'));
  for (const want of ['ÖĞRENCİ GÖRÜŞME FORMU', 'Işık Ortaokulu Müdürlüğü', name, 'Grup', 'Ders çalışma alışkanlığı', date]) {
    assert.ok(pdfText.includes(want), `the Word file lacks ${want}: ${pdfText}`);
  }

  // The PDF button: the file name is the title while the print dialog is up, 300 ms after the
  // press; the old title comes back afterwards. The print button prints at once.
  await page.evaluate(() => {
    window.__prints = [];
    window.print = () => window.__prints.push({ title: document.title, at: performance.now() });
  });
  const pressed = await page.evaluate(() => { const at = performance.now(); document.getElementById('bPdf').click(); return at; });
  assert.equal(await page.locator('#msg').textContent(), 'Yazdırma ekranında hedef olarak "PDF olarak kaydet"i seçin.');
  await page.waitForFunction(() => window.__prints.length === 1);
  const printed = await page.evaluate(() => window.__prints[0]);
  assert.equal(printed.title, fileName.replace(/\.docx$/, ''));
  assert.ok(printed.at - pressed >= 290, `the dialog opened ${printed.at - pressed} ms after the press`);
  assert.equal(await page.title(), 'Kuzeyfeni', 'the title restored');
  await page.locator('#bPrint').click();
  assert.deepEqual(await page.evaluate(() => window.__prints.map(p => p.title)), [fileName.replace(/\.docx$/, ''), 'Kuzeyfeni']);

  // Values survive reopening and a reload; the date always starts from today's default.
  const defaultIso = '2026-12-16';
  await page.getByLabel('Görüşme tarihi').fill('2026-01-05');
  assert.equal((await stored(page, 'zv_f_deneme_gorusme')).tarih, '2026-01-05');
  assert.ok(katla(await docText(page)).includes('05.01.2026'));
  await page.locator('#bProfil').click();
  await page.locator('#cats button[data-id="deneme_gorusme"]').click();
  const check = async () => {
    assert.equal(await page.getByLabel('Öğrencinin adı soyadı').inputValue(), name);
    assert.equal(await page.getByLabel('Görüşme türü').inputValue(), 'Grup');
    assert.equal(await page.getByLabel('Görüşme tarihi').inputValue(), defaultIso);
    assert.ok(katla(await docText(page)).includes('Öğrenci ' + name));
  };
  await check();
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  assert.equal(await page.locator('#work h2').textContent(), 'Hoş geldiniz', 'a complete profile opens the home screen');
  await axeCheck(page, 'the home screen');
  await page.locator('#cats button[data-id="deneme_gorusme"]').click();
  await check();
  assert.deepEqual(errors, []);
});

test('list fields: the per-line area becomes a list; add, move up, move down and remove', async t => {
  const { page, errors } = await open(t, { stored: { zv_profil_v1: PROFILE } });
  await page.evaluate(() => sel('deneme_gorusme'));
  const field = page.locator('#dform .lw[data-lw="talepler"]');
  assert.equal(await field.locator('input:not([type=hidden])').count(), 0, 'an empty list shows no row');
  const hidden = () => page.locator('#dform input[name="talepler"]').inputValue();
  const add = field.getByRole('button', { name: '+ Satır ekle' });
  for (const line of ['Birinci', 'İkinci', 'Üçüncü']) {
    await add.click();
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Veli görüş ve talepleri (HER SATIRA BİR)');
    await page.keyboard.type(' ' + line + ' ');
  }
  assert.equal(await hidden(), 'Birinci\nİkinci\nÜçüncü');
  const rows = field.locator('.lwrow');
  // The move buttons come from the page's observer, before the remove button.
  await page.waitForFunction(() => document.querySelectorAll('#dform .lw[data-lw="talepler"] button[aria-label="Yukarı taşı"]').length === 3);
  assert.deepEqual(await rows.nth(0).locator('button').allTextContents(), ['↑', '↓', '−']);
  await rows.nth(2).getByRole('button', { name: 'Yukarı taşı' }).click();
  assert.equal(await hidden(), 'Birinci\nÜçüncü\nİkinci');
  assert.equal(await page.evaluate(() => document.activeElement.value.trim()), 'Üçüncü', 'the focus moves with the value');
  await rows.nth(0).getByRole('button', { name: 'Yukarı taşı' }).click();
  await rows.nth(2).getByRole('button', { name: 'Aşağı taşı' }).click();
  assert.equal(await hidden(), 'Birinci\nÜçüncü\nİkinci', 'nothing moves past the ends');
  await rows.nth(0).getByRole('button', { name: 'Aşağı taşı' }).press('Enter');
  assert.equal(await hidden(), 'Üçüncü\nBirinci\nİkinci');
  assert.deepEqual((await page.locator('#doc ul li').allTextContents()).map(s => s.trim()), ['Üçüncü', 'Birinci', 'İkinci']);
  assert.equal((await stored(page, 'zv_f_deneme_gorusme')).talepler, 'Üçüncü\nBirinci\nİkinci');

  // Reopened, one row per stored line; removing every row leaves the empty value.
  await page.evaluate(() => sel('deneme_gorusme'));
  assert.equal(await rows.count(), 3);
  for (let i = 0; i < 3; i++) await rows.first().getByRole('button', { name: 'Satırı sil' }).click();
  assert.equal(await hidden(), '');
  assert.equal((await stored(page, 'zv_f_deneme_gorusme')).talepler, '');
  assert.equal(await page.locator('#doc ul li').count(), 0);
  assert.deepEqual(errors, []);
});

test('search opens every matching category, shows when nothing matches and restores the stored open states', async t => {
  const { page, errors } = await open(t, { stored: { zv_profil_v1: PROFILE, zv_open: '{"Veli": true}' } });
  const state = () => page.evaluate(() => [...document.querySelectorAll('#cats .cat')].map(c =>
    c.querySelector('button').textContent.trim() + (c.querySelector('ul').classList.contains('hidden') ? ' kapalı' : ' açık')));
  const before = await state();
  assert.ok(before.includes('Veli (1) − açık') && before.includes('Rehberlik (10) + kapalı'), before.join(' | '));
  await page.locator('#q').fill('VELİ');
  // The interview record matches through its choices ("Veli talebi"); the fixture's form only through a
  // field label, which is not searched.
  assert.deepEqual(await state(), ['Veli (1) − açık', 'Rehberlik (1) − açık'],
    'titles, categories and choices are searched in Turkish case, field labels are not');
  await page.locator('#q').fill('gorusme');
  assert.deepEqual(await state(), ['Rehberlik (2) − açık']);
  await page.locator('#q').fill('zzzz');
  assert.deepEqual(await state(), []);
  assert.equal(await page.locator('#cats p').textContent(), 'Sonuç bulunamadı.');
  await page.locator('#q').fill('');
  assert.deepEqual(await state(), before);
  assert.deepEqual(errors, []);
});

test('at 800 px the list folds after a screen change and unfolds by its button; at 801 px it stays', async t => {
  for (const [width, folds] of [[800, true], [801, false]]) {
    const { page, errors } = await open(t, { viewport: { width, height: 700 }, stored: { zv_profil_v1: PROFILE } });
    const folded = () => page.evaluate(() => document.body.classList.contains('akapali'));
    assert.equal(await folded(), folds, `${width} px at start`);
    if (folds) {
      assert.equal(await page.locator('#cats').isVisible(), false);
      await page.locator('#asideTg').click();
      assert.equal(await page.locator('#asideTg').getAttribute('aria-expanded'), 'true');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'q', 'unfolding focuses the search');
    }
    await page.locator('#homeCats button', { hasText: 'Rehberlik' }).click();
    assert.equal(await page.locator('#cats button[data-id="deneme_gorusme"]').isVisible(), true, `${width} px: the home button shows the category`);
    await page.locator('#cats button[data-id="deneme_gorusme"]').click();
    assert.equal(await folded(), folds, `${width} px after opening an entry`);
    assert.equal(await page.locator('#cats').isVisible(), !folds);
    if (folds) {
      await page.waitForFunction(() => Math.abs(document.getElementById('work').getBoundingClientRect().top - 70) < 2);
      await page.locator('#bProfil').click();
      await page.locator('#kaydet').click();
      assert.equal(await page.locator('#msg').textContent(),
        'Profil kaydedildi. Üstteki "☰ Şablonlar ve bölümler" düğmesine dokunup bir şablon seçin.');
    }
    assert.deepEqual(errors, []);
  }
});

test('an incomplete profile still builds documents, with the warning; stored values that are not JSON count as missing', async t => {
  const { page, errors } = await open(t, {
    stored: { zv_profil_v1: '{"ad": "   "}', zv_open: '{"Rehberlik": tr', zv_f_deneme_gorusme: '{"ogrenci": "Ali' },
  });
  assert.equal(await page.locator('#work h2').textContent(), 'Profilim', 'blanks in the name leave the profile incomplete');
  await page.locator('#cats .cat > button', { hasText: 'Rehberlik' }).click();
  await page.locator('#cats button[data-id="deneme_gorusme"]').click();
  assert.equal(await page.locator('#work .msg.err').textContent(),
    'Profiliniz eksik: önce üstteki "Profilim" bölümünden ad ve okul bilgisini girin.');
  assert.equal(await page.getByLabel('Öğrencinin adı soyadı').inputValue(), '');
  assert.ok(katla(await docText(page)).includes('…………… Okulu Müdürlüğü'), 'the builder uses its placeholders');
  await page.getByLabel('Öğrencinin adı soyadı').fill('Ali');
  assert.equal((await stored(page, 'zv_f_deneme_gorusme')).ogrenci, 'Ali', 'the unreadable record is replaced');
  assert.deepEqual(errors, []);
});

test('a message hides itself 6 s after the last one was shown', async t => {
  const { page, errors } = await open(t, { stored: { zv_profil_v1: PROFILE } });
  await page.evaluate(() => sel('deneme_gorusme'));
  await page.clock.install();
  const visible = () => page.locator('#msg').isVisible();
  await page.evaluate(() => msg('Birinci'));
  await page.clock.runFor(5000);
  await page.evaluate(() => msg('İkinci', 'err'));
  await page.clock.runFor(5000);
  assert.equal(await visible(), true, 'a new message restarts the wait');
  assert.equal(await page.locator('#msg').textContent(), 'İkinci');
  await page.clock.runFor(1001);
  assert.equal(await visible(), false);
  assert.deepEqual(errors, []);
});
