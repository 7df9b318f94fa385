// Projects, the year's target with the e-Rehberlik preparation, and the two course plans, used as
// a new counsellor uses them, through the real launcher and with the keyboard where a user would:
// the partnership report filled and downloaded; the target rows in the annual plan, a row ticked
// and the whole plan copied, the tick kept across a reload for 9-A only; the İYEP plan on Tuesdays
// with the break left out and its times following the hours; the exercise plan's weekly limit and
// its set printed with each part on a page of its own.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');
const { pdfMetni, pdfSayfalari } = require('../support/pdf-metni.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Öz' });
const SAAT = '2026-12-16T10:00:00';
const EKRAN = process.env.KUZEYFENI_EKRAN_GORUNTUSU;  // a folder: the screens are saved there to be looked at
const ac = (t, stored = {}) => openApp(t, o.browser, o.launcher, { saat: SAAT, stored: { zv_profil_v1: PROFILE, ...stored },
  contextOptions: { acceptDownloads: true, viewport: { width: 1280, height: 900 } } });
async function goruntu(page, ad) { if (EKRAN) await page.screenshot({ path: path.join(EKRAN, ad + '.png'), fullPage: false }); }
function geciciKlasor(t) { const d = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-proje-')); t.after(() => fs.rmSync(d, { recursive: true, force: true })); return d; }
function wordMetni(dir, dosya) {
  execFileSync('soffice', [`-env:UserInstallation=file://${dir}/profil`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, dosya], { timeout: 120000, stdio: 'ignore' });
  return pdfMetni(dosya.replace(/\.docx$/, '.pdf'));
}

test('the partnership report from the "Projeler" list: partners typed, Word file downloaded', async t => {
  const dir = geciciKlasor(t);
  const { page, errors } = await ac(t);
  await page.locator('#cats button[data-kat="Projeler"]').click();
  const ids = await page.locator('#cats button[data-id]').evaluateAll(b => b.map(x => x.dataset.id));
  for (const id of ['proj_p4006', 'proj_petw', 'proj_perasmus', 'proj_pokul', 'etw_rapor']) assert.ok(ids.includes(id), id);
  await page.locator('#cats button[data-id="etw_rapor"]').focus();
  await page.keyboard.press('Enter');
  const form = page.locator('#dform');
  await form.getByLabel('Proje adı').fill('Köprüler Kuruyoruz');
  const grup = form.getByRole('group', { name: 'Ortak okullar (okul – ülke, her satıra bir)' });
  await grup.getByRole('button', { name: '+ Satır ekle' }).click();
  await page.keyboard.type('Jean-Jacques Rousseau Lisesi – Fransa');
  await grup.getByRole('button', { name: '+ Satır ekle' }).click();
  await page.keyboard.type('Szkoła Podstawowa nr 5 - Polonya');
  await form.getByLabel('Yaş grubu').fill('12-14');
  await form.getByLabel('Ders alanları').fill('İngilizce, Görsel Sanatlar');
  const onizleme = await page.locator('#doc').innerText();
  assert.match(onizleme, /Jean-Jacques Rousseau Lisesi\s+Fransa/);
  assert.match(onizleme, /KALİTE ETİKETİ ÖZ KONTROL \(doğrulanmadı\)/);
  await goruntu(page, 'projeler');
  const [indirilen] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const dosya = path.join(dir, 'etw.docx');
  await indirilen.saveAs(dosya);
  const metin = wordMetni(dir, dosya);
  for (const s of ['eTWINNING PROJESİ YIL SONU RAPORU', 'Jean-Jacques Rousseau Lisesi Fransa', 'Szkoła Podstawowa nr 5 Polonya', 'İngilizce, Görsel Sanatlar', '☐ sonuçlar, etki ve belgeleme']) {
    assert.ok(metin.includes(s), s);
  }
  assert.deepEqual(errors, []);
});

test('the target rows in the annual plan; a row ticked on the e-Rehberlik screen stays for 9-A, not for 9-B', async t => {
  const { page, errors } = await ac(t);
  await page.addInitScript(() => { window.__pano = []; });
  await page.evaluate(() => {
    window.__pano = [];
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: x => { window.__pano.push(x); return Promise.resolve(); } } });
  });
  await page.locator('#cats button[data-kat="Rehberlik"]').click();
  await page.locator('#cats button[data-id="sinif_rehberlik"]').click();
  await page.locator('#dform').getByLabel('Sınıf/Şube').fill('9-A');
  assert.equal(await page.locator('#dform select[name="hedef"]').inputValue(), 'Evet');
  const plan = await page.locator('#doc').innerText();
  assert.equal((plan.match(/Sosyal-duygusal · Genel hedef: Selamlaşma/g) || []).length, 10);
  assert.match(plan, /"Genel hedef: Selamlaşma" satırları Bakanlığın/);
  await page.locator('#cats button[data-id="kfn_erehberlik"]').click();
  assert.equal(await page.locator('#kfnErhSayac').innerText(), '9-A · 28 satırdan 0 tanesi girildi olarak işaretli.');
  const kutu = page.locator('#work .kfn-kart input[type=checkbox]').first();
  await kutu.focus();
  await page.keyboard.press('Space');
  assert.equal(await page.locator('#kfnErhSayac').innerText(), '9-A · 28 satırdan 1 tanesi girildi olarak işaretli.');
  await page.getByRole('button', { name: 'Tüm planı sekmeli metin olarak kopyala' }).click();
  const pano = await page.evaluate(() => window.__pano);
  assert.equal(pano.length, 1);
  assert.equal(pano[0].split('\n').length, 29);
  assert.equal(pano[0].split('\n')[0], 'Ay\tHafta\tGelişim alanı\tKazanım\tEtkinlik');
  await goruntu(page, 'erehberlik');
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  await page.evaluate(() => sel('kfn_erehberlik'));
  assert.equal(await page.locator('#work .kfn-kart input[type=checkbox]').first().isChecked(), true);
  await page.evaluate(() => sel('sinif_rehberlik'));
  await page.locator('#dform').getByLabel('Sınıf/Şube').fill('9-B');
  await page.evaluate(() => sel('kfn_erehberlik'));
  assert.equal(await page.locator('#work .kfn-kart input:checked').count(), 0);
  assert.match(await page.locator('#kfnErhSayac').innerText(), /^9-B · 28 satırdan 0 tanesi/);
  assert.deepEqual(errors, []);
});

test('the İYEP plan on Tuesdays: the break left out, the feedback boxes, times that follow the hours, the Word file', async t => {
  const dir = geciciKlasor(t);
  const { page, errors } = await ac(t);
  await page.locator('#cats button[data-kat="Kurs ve Egzersiz"]').click();
  await page.locator('#cats button[data-id="ev_dyk"]').click();
  assert.equal(await page.locator('#work h2').first().innerText(), 'DYK ve İYEP Kurs Planı');
  const form = page.locator('#dform');
  await form.getByLabel('Program türü').selectOption('İYEP');
  await form.getByLabel('Ders / alan').fill('Türkçe');
  await form.getByLabel('Sınıf', { exact: true }).fill('3');
  await page.locator('#zvxAdimlar button', { hasText: '2. Tarih ve Saat' }).click();
  await form.getByLabel('Başlama tarihi').fill('2026-11-10');
  await form.getByLabel('Bitiş tarihi').fill('2026-11-24');
  await page.getByRole('combobox', { name: 'Salı süresi (saat)' }).selectOption('2');
  assert.deepEqual([await form.getByLabel('Salı başlangıç saati').inputValue(), await form.getByLabel('Salı bitiş saati').inputValue()], ['15:00', '16:20']);
  let belge = await page.locator('#doc').innerText();
  assert.match(belge, /10\.11\.2026\s+Salı\s+15:00–16:20\s+2 saat/);
  assert.match(belge, /24\.11\.2026\s+Salı/);
  assert.doesNotMatch(belge, /17\.11\.2026/);
  assert.match(belge, /İYEP ÖĞRENCİ İZLEME \(İSKELET\)/);
  assert.equal(await page.locator('#zvxUyari').innerText(), 'Bu ders-sınıf için kazanım kütüphanesi boş; konuları elle yazınız.');
  await page.getByRole('combobox', { name: 'Salı süresi (saat)' }).selectOption('3');
  assert.equal(await form.getByLabel('Salı bitiş saati').inputValue(), '17:00');
  belge = await page.locator('#doc').innerText();
  assert.match(belge, /10\.11\.2026\s+Salı\s+15:00–17:00\s+3 saat/);
  assert.match(belge, /Toplam süre\s+6 saat/);
  await form.getByLabel('Salı bitiş saati').fill('');
  assert.match(await page.locator('#zvxUyari').innerText(), /Süre girilen günlerde başlangıç ve bitiş saatini yazınız/);
  await form.getByLabel('Salı bitiş saati').fill('17:10');
  await page.locator('#zvxAdimlar button', { hasText: '3. Tatiller' }).click();
  await form.getByRole('checkbox', { name: /1\. dönem ara tatili/ }).press('Space');
  assert.match(await page.locator('#doc').innerText(), /17\.11\.2026\s+Salı/);
  await form.getByRole('checkbox', { name: /1\. dönem ara tatili/ }).press('Space');
  await goruntu(page, 'dyk');
  const [indirilen] = await Promise.all([page.waitForEvent('download'), page.locator('#bDocx').click()]);
  const dosya = path.join(dir, 'dyk.docx');
  await indirilen.saveAs(dosya);
  const metin = wordMetni(dir, dosya);
  for (const s of ['İYEP KURS PLANI', '10.11.2026 Salı 15:00–17:10 3 saat Kazanım girilmedi', 'YOKLAMA ÇİZELGESİ (İSKELET)', 'İYEP ÖĞRENCİ İZLEME (İSKELET)']) assert.ok(metin.includes(s), s);
  assert.ok(!metin.includes('17.11.2026'));
  assert.deepEqual(errors, []);
});

test('the exercise plan warns above 6 weekly hours and prints each part of its set on a page of its own', async t => {
  const dir = geciciKlasor(t);
  const { page, errors } = await ac(t);
  await page.locator('#cats button[data-kat="Kurs ve Egzersiz"]').click();
  await page.locator('#cats button[data-id="ev_egzersiz"]').click();
  // The 40 areas form a long list, so the list carries the page's search box in front of it.
  const alanSecimi = page.locator('#dform select[name="alan"]');
  assert.equal(await alanSecimi.inputValue(), '');
  await alanSecimi.selectOption('Satranç');
  await page.locator('#zvxAdimlar button', { hasText: '2. Tarih ve Saat' }).click();
  await page.getByRole('combobox', { name: 'Salı süresi (saat)' }).selectOption('4');
  await page.getByRole('combobox', { name: 'Perşembe süresi (saat)' }).selectOption('3');
  assert.equal(await page.locator('#zvxUyari').innerText(), 'Haftalık süre 7 saat. Karar md. 17 uyarınca ders dışı eğitimde haftada azami 6 saat uygulanır.');
  assert.match(await page.locator('#doc').innerText(), /Uyarı: Yönetici ve Öğretmenlerin Ders ve Ek Ders Saatlerine İlişkin Karar md\. 17/);
  await goruntu(page, 'egzersiz');
  await page.getByRole('combobox', { name: 'Perşembe süresi (saat)' }).selectOption('2');
  assert.match(await page.locator('#zvxUyari').innerText(), /^Haftalık süre 6 saat\. Toplam plan süresi \d+ saat\.$/);
  await page.emulateMedia({ media: 'print' });
  const pdf = path.join(dir, 'egzersiz.pdf');
  await page.pdf({ path: pdf, format: 'A4', printBackground: true });
  const sayfalar = pdfSayfalari(pdf);
  for (const b of ['EGZERSİZ ÖĞRENCİ LİSTESİ', 'VELİ İZİN BELGESİ (İSKELET)', 'ÖĞRETMEN DİLEKÇESİ']) {
    const i = sayfalar.findIndex(s => s.includes(b));
    assert.ok(i > 0 && sayfalar[i].startsWith(b), `"${b}" begins page ${i + 1}: ${String(sayfalar[i]).slice(0, 80)}`);
  }
  assert.deepEqual(errors, []);
});
