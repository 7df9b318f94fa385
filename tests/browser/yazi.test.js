// Official letters as a new counsellor meets them, through the real launcher: the letter library
// from the sidebar, a search, a letter opened, its direction changed after an edit, attachments and
// distribution, the Word file opened by LibreOffice, the print view, and the letter kept across a
// reload.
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
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜ', il: 'Ankara',
  ilce: 'Çankaya', mudur: 'Mehmet Öz' });

test('a letter found by "nakil", edited, turned to an equal unit, taken as Word and printed', { timeout: 120000 }, async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, {
    stored: { zv_profil_v1: PROFILE }, saat: '2026-12-16T10:00:00', contextOptions: { acceptDownloads: true } });
  await page.evaluate(() => { window.print = () => { window.__baslik = document.title; }; });

  await page.locator('#cats button[data-kat="Yazı Şablonları"]').click();
  await page.locator('#cats button[data-id="yazi"]').click();
  assert.equal(await page.locator('#work h2').innerText(), 'Yazı Şablonları');
  assert.match(await page.locator('#work p').first().innerText(), /^60 resmî yazı ve dilekçe şablonu\./);
  assert.equal(await page.locator('#yzListe button[data-yazi]:visible').count(), 0, 'the categories start closed');
  await page.locator('#yzQ').fill('nakil');
  assert.deepEqual(await page.locator('#yzListe button[data-yazi]:visible').allInnerTexts(), ['Öğrenci Nakil / Kayıt Bildirimi']);
  await page.locator('#yzListe button[data-yazi="Öğrenci Nakil / Kayıt Bildirimi"]').click();

  const doc = page.locator('#doc');
  assert.equal(await page.locator('#work h2').innerText(), 'Öğrenci Nakil / Kayıt Bildirimi');
  let text = await doc.innerText();
  for (const line of ['T.C.', 'ÇANKAYA KAYMAKAMLIĞI', 'Atatürk Ortaokulu Müdürlüğü', 'Konu : Öğrenci Nakil / Kayıt Bildirimi',
    'ÇANKAYA İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE', 'İlgi: ........ ..../..../20.. tarihli ve ........ sayılı yazısı.',
    'Bilgilerinize arz ederim.', 'Mehmet ÖZ', 'Okul Müdürü']) assert.ok(text.includes(line), line);
  assert.match(text, /Sayı : E-\.{8}-\.{8}-\.{8}\s+16\.12\.2026/);

  await page.locator('#yzForm input[name="ilgi_gonderen"]').fill('Çankaya İlçe Millî Eğitim Müdürlüğünün');
  await page.locator('#yzForm input[name="ilgi_tarih"]').fill('2026-12-10');
  const body = page.locator('#yzForm textarea[name="metin"]');
  await body.fill((await body.inputValue()).replace('ilgili okuldan istenmiştir.', 'ilgili okuldan istenmiş ve 15.12.2026 tarihinde okulumuza ulaşmıştır.'));
  await page.locator('#yzForm select[name="yon"]').selectOption('esit');
  text = await doc.innerText();
  assert.ok(text.includes('İlgi: Çankaya İlçe Millî Eğitim Müdürlüğünün 10.12.2026 tarihli ve ........ sayılı yazısı.'));
  assert.ok(text.includes('15.12.2026 tarihinde okulumuza ulaşmıştır.'), 'the edit stays');
  assert.ok(text.includes('Bilgilerinizi rica ederim.') && !text.includes('Bilgilerinize arz ederim.'));

  await page.locator('#yzForm button[data-ekle="ek"]').click();
  await page.keyboard.type('Öğrenci nakil belgesi (1 sayfa)');
  await page.locator('#yzForm button[data-ekle="dagitim"]').click();
  await page.keyboard.type('Gereği: Çankaya İlçe Millî Eğitim Müdürlüğü');
  await page.locator('#yzForm button[data-ekle="dagitim"]').click();
  await page.keyboard.type('Bilgi: Okul Aile Birliği');
  text = await doc.innerText();
  assert.match(text, /Ek:\s+Öğrenci nakil belgesi \(1 sayfa\)\s+Dağıtım:\s+Gereği:\s+Çankaya İlçe Millî Eğitim Müdürlüğü\s+Bilgi:\s+Okul Aile Birliği/);

  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#yzDocx').click()]);
  assert.equal(download.suggestedFilename(), 'Öğrenci_Nakil_Kayıt_Bildirimi_16.12.2026.docx');
  assert.match(await page.locator('#msg').innerText(), /^Word dosyası indirildi: Öğrenci_Nakil_Kayıt_Bildirimi_16\.12\.2026\.docx$/);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-yazi-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, 'yazi.docx');
  await download.saveAs(file);
  execFileSync('soffice', ['--headless', `-env:UserInstallation=file://${dir}/lo`, '--convert-to', 'pdf', '--outdir', dir, file],
    { stdio: 'ignore', timeout: 90000 });
  const pdf = pdfMetni(path.join(dir, 'yazi.pdf'));
  for (const line of ['ÇANKAYA KAYMAKAMLIĞI', 'Konu : Öğrenci Nakil / Kayıt Bildirimi', '15.12.2026 tarihinde okulumuza ulaşmıştır.',
    'Bilgilerinizi rica ederim.', 'Gereği:', 'Okul Aile Birliği']) assert.ok(pdf.includes(line), `Word: ${line}`);

  await page.locator('#yzPdf').click();
  await page.waitForFunction(() => window.__baslik);
  assert.equal(await page.evaluate(() => window.__baslik), 'Öğrenci_Nakil_Kayıt_Bildirimi_16.12.2026');
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.locator('#yzForm').isVisible(), false, 'the form is not printed');
  assert.equal(await page.locator('#work h2').isVisible(), false);
  assert.equal(await doc.isVisible(), true);
  await page.emulateMedia({ media: 'screen' });

  // The letter stays as it was left, across a reload and after going back to the list.
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  await page.evaluate(() => sel('yazi'));
  assert.ok((await page.locator('#yzForm textarea[name="metin"]').inputValue()).includes('15.12.2026 tarihinde okulumuza ulaşmıştır.'));
  assert.equal(await page.locator('#yzForm select[name="yon"]').inputValue(), 'esit');
  await page.locator('#yzGeri').click();
  assert.equal(await page.locator('#yzQ').inputValue(), 'nakil');
  assert.equal(await page.locator('#yzSon').innerText(), 'Son yazıya dön: Öğrenci Nakil / Kayıt Bildirimi');
  await page.locator('#yzSon').click();
  assert.ok((await doc.innerText()).includes('Okul Aile Birliği'));
  assert.deepEqual(errors, []);
});

test('a petition to the school: the teacher signs with the date, no number line, the school addressed once', async t => {
  // A Wednesday: the petition's date and the leave's first day are both that day.
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE }, saat: '2026-12-16T10:00:00' });
  await page.evaluate(() => sel('yazi'));
  await page.locator('#yzQ').fill('izin dilekçesi');
  await page.locator('#yzListe button[data-yazi="İzin Dilekçesi (Öğretmen)"]').click();
  assert.equal(await page.locator('#yzForm input[name="sayi"]').count(), 0);
  assert.equal(await page.locator('#yzForm input[name="ilgi_gonderen"]').count(), 0);
  const text = await page.locator('#doc').innerText();
  assert.ok(text.includes('ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE') && !text.includes('MÜDÜRLÜĞÜ MÜDÜRLÜĞÜNE'));
  assert.ok(!text.includes('Sayı :') && !text.includes('KAYMAKAMLIĞI'));
  assert.match(text, /Gereğini arz ederim\.\s+16\.12\.2026\s+Ayşe KAYA\s+Rehber Öğretmen\s+Adres \/ Telefon: \.{8}/);
  // The petition says the writer's post from the profile, and its date stands once, by the signature.
  assert.match(text, /Okulunuzda rehber öğretmen olarak görev yapmaktayım\./);
  assert.ok(!text.includes('........ öğretmeni'), 'no blank for the branch the profile holds');
  assert.equal(text.split('16.12.2026').length - 1, 2, 'the date once over the signature, once as the leave\'s first day in the text');
  assert.ok(!/^Tarih:/m.test(text));
  assert.deepEqual(errors, []);
});

test('letters to parents about absence quote the statutory day limits and notifications', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE } });
  const letter = async name => {
    await page.evaluate(() => sel('yazi'));
    const back = page.locator('button', { hasText: '← Şablon listesi' });
    if (await back.count()) await back.click();
    await page.locator('#yzQ').fill('devamsızlık');
    await page.locator(`#yzListe button[data-yazi="${name}"]`).click();
    return (await page.locator('#doc').innerText()).replace(/\s+/g, ' ');
  };
  const lise = await letter('Devamsızlık Mektubu (Ortaöğretim - Lise)');
  assert.match(lise, /Ortaöğretim Kurumları Yönetmeliğinin 36 ncı maddesinin beşinci fıkrası gereğince, bir ders yılı içinde özürsüz devamsızlığı 10 günü veya toplam devamsızlığı 30 günü aşan öğrenci, ders puanları ne olursa olsun başarısız sayılır\./);
  assert.match(lise, /dördüncü fıkrası gereğince devamsızlığın 5 inci, 15 inci ve 25 inci günlerinde veliye bildirim yapılır\./);
  assert.doesNotMatch(lise, /devamsızlığı \.{8} günü/, 'no sentence with blank day limits');
  const ilk = await letter('Devamsızlık Mektubu (İlkokul ve Ortaokul)');
  assert.match(ilk, /idari para cezası uygulanabilir\. Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliğinin 18 inci maddesi gereğince öğrencinin özürsüz devamsızlığı 5, 10 ve 15 güne ulaştığında veliye ayrıca bildirim yapılır\./);
  assert.deepEqual(errors, []);
});
