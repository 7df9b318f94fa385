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
  assert.deepEqual(await page.evaluate(() => {
    const kutu = document.querySelector('.ek20');
    return [kutu.previousElementSibling.id, !!(kutu.compareDocumentPosition(document.getElementById('dform')) & Node.DOCUMENT_POSITION_FOLLOWING)];
  }), ['msg', true], 'the box stands after the message area, before the form');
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
  if (EKRAN) fs.copyFileSync(docx, path.join(EKRAN, 'uyarlama.docx'));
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

// A minutes page as it lies on a counsellor's desk: the school's heading, a title, fields, items,
// names after their cues, a phone number.
const TUTANAK_BASLIGI = 'REHBERLİK HİZMETLERİ TOPLANTI TUTANAĞI';
const TUTANAK = `<!doctype html><html lang="tr"><meta charset="utf-8"><body style="margin:0;background:#fff">
<div id="kagit" style="width:794px;padding:60px 70px;box-sizing:border-box;font:20px/1.6 'Liberation Serif',serif;color:#111;background:#fff">
<p style="text-align:center;margin:0">T.C.<br>ÇANKAYA KAYMAKAMLIĞI<br>Atatürk Ortaokulu Müdürlüğü</p>
<h1 style="text-align:center;font-size:26px;margin:24px 0">${TUTANAK_BASLIGI}</h1>
<p style="margin:0">Toplantı Tarihi: 12.09.2024</p>
<p style="margin:0">Okulu: Atatürk Ortaokulu</p>
<p style="margin:16px 0 0"><b>GÜNDEM MADDELERİ</b></p>
<p style="margin:0">1. Açılış ve yoklama yapıldı.</p>
<p style="margin:0">2. Rehberlik planı görüşüldü.</p>
<p style="margin:0">3. Veli toplantısının tarihi belirlendi.</p>
<p style="margin:16px 0 0"><b>KARARLAR</b></p>
<p style="margin:0">Öğrenci Adı Soyadı: Zeynep Arslan için görüşme yapılacak.</p>
<p style="margin:0">Veli telefonu: 0532 614 27 93</p>
<p style="margin:0">Sayın Kemal Yıldırım toplantıya katıldı.</p>
</div></body></html>`;

// The page printed as a PDF with text, its picture, the picture printed as a scanned PDF, and a
// phone photo: the picture turned on its side with the camera's rotation in EXIF.
async function tutanakDosyalari(browser) {
  const context = await browser.newContext({ viewport: { width: 794, height: 1123 } });
  const page = await context.newPage();
  await page.setContent(TUTANAK);
  const metinli = await page.pdf({ format: 'A4', printBackground: true });
  const png = await page.locator('#kagit').screenshot({ type: 'png' });
  await page.setContent(`<!doctype html><body style="margin:0"><img style="width:100%" src="data:image/png;base64,${png.toString('base64')}"></body>`);
  const taranmis = await page.pdf({ format: 'A4', printBackground: true });
  // Stored on its side (turned a quarter to the left); EXIF 6 tells the viewer to turn it back.
  await page.setContent(`<!doctype html><body style="margin:0;background:#fff"><img id="y" style="transform-origin:top left;transform:translateY(794px) rotate(-90deg);display:block" src="data:image/png;base64,${png.toString('base64')}"></body>`);
  await page.setViewportSize({ width: 1300, height: 820 });
  const boy = await page.evaluate(() => document.getElementById('y').naturalHeight);
  const yan = await page.screenshot({ type: 'jpeg', quality: 90, clip: { x: 0, y: 0, width: boy, height: 794 } });
  await context.close();
  return { metinli, png, taranmis, foto: F.exifEkle(yan, 6) };
}

async function ozelBelge(page, ad, dosya) {
  await page.locator('#cats button[data-kat="Veli"]').click();
  await page.locator('#cats .cat').filter({ has: page.locator('button[data-kat="Veli"]') }).locator('[id=ozPlus]').click();
  await page.fill('#ozAd', ad);
  await page.setInputFiles('#ozDosya', dosya);
  await page.click('#ozKaydet');
  await page.waitForSelector('#ozBaslik');
}

test('an own document drafted from a photo and from a scanned PDF with the real recognition', { timeout: 600000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-benzer-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const dosyalar = await tutanakDosyalari(o.browser);
  if (EKRAN) for (const [ad, b] of Object.entries(dosyalar)) fs.writeFileSync(path.join(EKRAN, 'ornek-' + ad + (ad === 'foto' ? '.jpg' : ad === 'png' ? '.png' : '.pdf')), b);
  const { page, errors, istekler } = await yeniKullanici(t);

  await ozelBelge(page, 'Rehberlik Toplantı Tutanağı', { name: 'tutanak-foto.jpg', mimeType: 'image/jpeg', buffer: dosyalar.foto });
  // The sample is read at once: the recognition's progress, then the marks.
  await page.waitForFunction(() => /Metin çıkarıldı|okunamadı/.test((document.getElementById('bgMsg') || {}).textContent || ''), null, { timeout: 240000 });
  const mesaj = await page.locator('#bgMsg').innerText();
  assert.match(mesaj, /^Metin çıkarıldı; \d+ kişisel bilgi işaretlendi\. Sarı işaretleri kontrol edip "Benzerini oluştur"a basın\.$/);
  const isaretli = await page.locator('#bgMark').innerText();
  assert.ok(isaretli.includes(TUTANAK_BASLIGI), `the title comes back letter for letter:\n${isaretli}`);
  for (const s of ['Zeynep Arslan', '0532 614 27 93', 'Kemal Yıldırım']) assert.ok(!isaretli.includes(s), `${s} is hidden in the review`);
  await resim(page, 'benzer-isaret');

  // Open one mark (the keyboard), hide a word by selecting it.
  const ilk = page.locator('#bgMark .bgm').first();
  const gizli = await ilk.getAttribute('title');
  await ilk.focus();
  await page.keyboard.press('Enter');
  assert.match(await page.locator('#bgInfo').innerText(), /\(1 tanesini siz açtınız\)/);
  await page.locator('#bgMark .bgm').first().press(' ');
  assert.doesNotMatch(await page.locator('#bgInfo').innerText(), /siz açtınız/);
  assert.equal(await page.locator('#bgMark .bgm').first().getAttribute('title'), gizli);
  await page.evaluate(() => {
    const dugum = [...document.getElementById('bgMark').childNodes].find(n => n.nodeType === 3 && n.textContent.includes('Atatürk'));
    const i = dugum.textContent.indexOf('Atatürk');
    const r = document.createRange();
    r.setStart(dugum, i); r.setEnd(dugum, i + 'Atatürk'.length);
    getSelection().removeAllRanges(); getSelection().addRange(r);
  });
  await page.click('#bgSecGizle');
  assert.equal(await page.locator('#bgMsg').innerText(), '"Atatürk" metnin tamamında gizlendi.');
  assert.ok(!(await page.locator('#bgMark').innerText()).includes('Atatürk'));

  await page.click('#bgGonder');
  await page.waitForSelector('#bgEdit');
  assert.equal(await page.locator('#bgMsg').innerText(), 'Zümre / öğretmenler kurulu tutanağı olarak tanındı; yeni taslak hazır. Taslak bu bilgisayarda hazırlandı, kontrol ediniz.');
  const baslik = page.getByLabel('Başlık', { exact: true });
  assert.equal(await baslik.inputValue(), TUTANAK_BASLIGI);
  const on = await page.locator('#doc').innerText();
  for (const s of ['Cumhuriyet Ortaokulu', TUTANAK_BASLIGI, 'Açılış ve yoklama', 'Ayşe Kaya', 'UYGUNDUR', 'Hasan']) assert.ok(on.includes(s), `draft holds ${s}\n${on}`);
  for (const s of ['Zeynep', 'Arslan', '0532', 'Kemal', 'Yıldırım', 'Atatürk']) assert.ok(!on.includes(s), `draft still holds ${s}`);

  // Edit: a new item in the first section, by keyboard.
  await page.locator('#bgEdit').getByRole('button', { name: '+ Madde ekle' }).first().press('Enter');
  await page.keyboard.type('Yeni karar: rehberlik panosu güncellenecek.');
  await page.waitForFunction(() => document.getElementById('doc').textContent.includes('rehberlik panosu'));
  // The shell's move buttons move an item within its section, never the section's title.
  const gundem = page.locator('#bgEdit fieldset').filter({ hasText: 'Bölüm 2' });
  await gundem.locator('.bgsatir').nth(1).getByRole('button', { name: 'Aşağı taşı' }).click();
  const tasindi = JSON.parse(await page.evaluate(() => Object.entries(localStorage).find(([k]) => k.startsWith('zv_ozb_'))[1]));
  assert.equal(tasindi.bolumler[1].baslik, 'GÜNDEM MADDELERİ');
  assert.deepEqual(tasindi.bolumler[1].maddeler.slice(0, 2), ['2. Rehberlik planı görüşüldü.', '1. Açılış ve yoklama yapıldı.']);
  assert.equal(await gundem.locator('.bgsatir').first().getByRole('button', { name: 'Yukarı taşı' }).count(), 0);
  await resim(page, 'benzer-taslak');
  const [word] = await Promise.all([page.waitForEvent('download'), page.click('#bgDocx')]);
  assert.equal(word.suggestedFilename(), 'REHBERLİK_HİZMETLERİ_TOPLANTI_TUTANAĞI.docx');
  assert.equal(await page.locator('#bgMsg').innerText(), 'Word dosyası indirildi: REHBERLİK_HİZMETLERİ_TOPLANTI_TUTANAĞI.docx');
  const docx = path.join(dir, 'taslak.docx');
  await word.saveAs(docx);
  if (EKRAN) fs.copyFileSync(docx, path.join(EKRAN, 'taslak.docx'));
  const pdf = libreOffice(dir, docx);
  for (const s of [TUTANAK_BASLIGI, 'Cumhuriyet Ortaokulu', 'rehberlik panosu']) assert.ok(pdf.includes(katla(s)), `Word file holds ${s}`);
  const baski = await page.pdf({ format: 'A4' });
  fs.writeFileSync(path.join(dir, 'baski.pdf'), baski);
  if (EKRAN) fs.writeFileSync(path.join(EKRAN, 'baski.pdf'), baski);
  assert.ok(pdfMetni(path.join(dir, 'baski.pdf')).includes(katla(TUTANAK_BASLIGI)), 'the print view holds the title');

  // The scanned PDF in place of the photo: the text layer is empty, so the page is recognised.
  await page.evaluate(() => {
    window.__mesajlar = [];
    new MutationObserver(() => {
      const m = document.getElementById('bgMsg');
      if (m && m.textContent !== window.__mesajlar[window.__mesajlar.length - 1]) window.__mesajlar.push(m.textContent);
    }).observe(document.getElementById('work'), { childList: true, characterData: true, subtree: true });
  });
  await page.setInputFiles('#ozDosyaDegis', { name: 'tutanak-taranmis.pdf', mimeType: 'application/pdf', buffer: dosyalar.taranmis });
  await page.waitForFunction(() => /Metin çıkarıldı|okunamadı/.test((document.getElementById('bgMsg') || {}).textContent || ''), null, { timeout: 240000 });
  assert.match(await page.locator('#bgMsg').innerText(), /^Metin çıkarıldı/);
  assert.ok((await page.locator('#bgMark').innerText()).includes(TUTANAK_BASLIGI));
  const taramaMesajlari = await page.evaluate(() => window.__mesajlar.splice(0));
  assert.ok(taramaMesajlari.includes('PDF okunuyor…'), taramaMesajlari.join(' | '));
  assert.ok(taramaMesajlari.some(m => /^Fotoğraftaki yazı okunuyor \(OCR\)… %\d+$/.test(m)), taramaMesajlari.join(' | '));

  // The same page as a PDF with text is read from its text layer, without recognition.
  await page.setInputFiles('#bgFile', { name: 'tutanak-metinli.pdf', mimeType: 'application/pdf', buffer: dosyalar.metinli });
  await page.waitForFunction(() => window.__mesajlar.some(m => /Metin çıkarıldı|okunamadı/.test(m)));
  const mesajlar = await page.evaluate(() => window.__mesajlar);
  assert.ok(mesajlar.includes('PDF okunuyor…'), mesajlar.join(' | '));
  assert.ok(!mesajlar.some(m => /OCR/.test(m)), mesajlar.join(' | '));
  assert.ok((await page.locator('#bgMark').innerText()).includes(TUTANAK_BASLIGI));

  const kayitlar = await depo(page);
  for (const [k, v] of Object.entries(kayitlar)) {
    for (const s of ['Zeynep', 'Arslan', '0532 614', 'Kemal', 'Yıldırım']) assert.ok(!v.includes(s), `${k} holds ${s}`);
  }
  assert.deepEqual(istekler.filter(u => !u.startsWith(o.launcher.url) && !u.startsWith('blob:') && !u.startsWith('data:')), []);
  assert.deepEqual(errors, []);
});

const rastgele = n => require('crypto').randomBytes(n);

// Each hostile file is refused with its message, stores nothing and leaves the page answering; a
// good file read next still works. Both screens, one file after another.
test('hostile files: each refused with its message, storage unchanged, the page responsive', { timeout: 300000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-dusman-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const { page, errors, istekler } = await yeniKullanici(t);
  const bomba = 'Dosyanın içi açıldığında çok büyüyor (sıkıştırma bombası olabilir); okunmadı.';
  const wordBozuk = 'Word dosyası açılamadı (bozuk ya da eski .doc biçimi; Word\'de "Farklı kaydet → .docx" deneyin).';
  const pdfBozuk = 'PDF dosyası bozuk ya da PDF değil.';
  const parola = 'PDF parola korumalı; parolasız bir kopyasını seçin.';
  const buyuk = 'Dosya 15 MB\'tan büyük olamaz.';
  const resimBozuk = 'Resim dosyası okunamadı (bozuk ya da JPG/PNG değil).';
  const parolali = F.parolaliPdf(dir);
  const ofsetli = F.zip([{ name: 'word/document.xml', data: Buffer.from(F.BELGE_XML('Merhaba')), method: 8 }], { cdOffsetDelta: 1 << 30 });
  const UYARLA = [
    ['buyuk.docx', Buffer.alloc(15 * 1048576 + 1, 0x41), buyuk],
    ['bomba.docx', F.bombaDocx(), bomba],
    ['bomba.xlsx', F.bombaXlsx(), bomba],
    ['ofset.docx', ofsetli, wordBozuk],
    ['rastgele.docx', rastgele(4096), wordBozuk],
    ['rastgele.pdf', rastgele(4096), pdfBozuk],
    ['parolali.pdf', parolali, parola],
    ['eski.doc', rastgele(100), 'Eski Word (.doc) biçimi okunamıyor: Word\'de açıp "Farklı kaydet → Word Belgesi (.docx)" seçin.'],
    ['resim.png', rastgele(100), 'PDF, Word (.docx) ya da Excel/CSV dosyası seçin.'],
  ];
  await page.evaluate(() => sel('rehber_veli_gorusme'));
  await page.waitForSelector('.ek20');
  const secici = page.locator('.ek20 input[type=file]');
  const durum = page.locator('.ek20durum');
  const once = await depo(page);
  for (const [ad, bayt, beklenen] of UYARLA) {
    const bas = Date.now();
    await secici.setInputFiles({ name: ad, mimeType: 'application/octet-stream', buffer: bayt });
    await page.waitForFunction(() => /^(Okunamadı|✓)/.test(document.querySelector('.ek20durum').textContent), null, { timeout: 60000 });
    assert.equal(await durum.innerText(), 'Okunamadı: ' + beklenen, ad);
    assert.deepEqual(await depo(page), once, `${ad} changed the storage`);
    assert.equal(await page.evaluate(() => 1 + 1), 2);
    t.diagnostic(`${ad}: ${Date.now() - bas} ms`);
  }
  // A scanned PDF (no text layer) is named as such here, and nothing is stored.
  await secici.setInputFiles({ name: 'taranmis.pdf', mimeType: 'application/pdf', buffer: F.cokSayfaliPdf(2, { metinsiz: true }) });
  await page.waitForFunction(() => /bulunamadı/.test(document.querySelector('.ek20durum').textContent));
  assert.equal(await durum.innerText(), 'Dosyada okunabilir metin bulunamadı (taranmış PDF olabilir). Excel ya da metinli PDF deneyin.');
  assert.deepEqual(await depo(page), once);

  // Thousands of pages cost the ten that are read; a sheet declaring a million rows gives 60.
  for (const [ad, bayt, desen] of [
    ['binlerce.pdf', F.cokSayfaliPdf(5000), /^✓ binlerce\.pdf: 0 alan, 9 madde uyarlandı\./],
    ['milyon.xlsx', F.milyonSatir(), /^✓ milyon\.xlsx: 0 alan, 0 madde, 3 sütunlu tablo \(60 satır\) uyarlandı\./],
    ['liste.csv', F.csv1254(), /^✓ liste\.csv: 1 alan, 0 madde, 3 sütunlu tablo \(2 satır\) uyarlandı\./],
  ]) {
    const bas = Date.now();
    await page.evaluate(() => { document.querySelector('.ek20durum').textContent = ''; });
    await page.locator('.ek20 input[type=file]').setInputFiles({ name: ad, mimeType: 'application/octet-stream', buffer: bayt });
    await page.waitForFunction(() => /^(Okunamadı|✓)/.test(document.querySelector('.ek20durum').textContent), null, { timeout: 60000 });
    assert.match(await page.locator('.ek20durum').innerText(), desen);
    t.diagnostic(`${ad}: ${Date.now() - bas} ms`);
  }
  assert.ok((await page.locator('.ek20onizleme').innerText()).includes('Işıklı Ortaokulu') === false, 'the school is the profile\'s');
  assert.ok((await page.locator('.ek20onizleme').innerText()).includes('Öğretim programı'), 'the 1254 CSV decodes');
  await page.locator('.ek20 input[type=file]').setInputFiles({ name: 'iyi.docx', mimeType: 'application/octet-stream', buffer: await F.okulFormu() });
  await page.waitForFunction(() => /^✓ iyi\.docx/.test(document.querySelector('.ek20durum').textContent));

  // The similar-document screen of an own document, through its own file chooser.
  await ozelBelge(page, 'Deneme Belgesi', { name: 'ilk.pdf', mimeType: 'application/pdf', buffer: F.cokSayfaliPdf(3) });
  await page.waitForFunction(() => /Metin çıkarıldı/.test((document.getElementById('bgMsg') || {}).textContent || ''));
  const BENZER = [
    ['buyuk.pdf', Buffer.alloc(15 * 1048576 + 1, 0x41), buyuk],
    ['bomba.docx', F.bombaDocx(), bomba],
    ['rastgele.docx', rastgele(4096), 'Word dosyası okunamadı.'],
    ['rastgele.pdf', rastgele(4096), pdfBozuk],
    ['parolali.pdf', parolali, parola],
    ['rastgele.png', rastgele(4096), resimBozuk],
    ['foto50mp.jpg', F.jpegBasligi(8660, 5774), 'Fotoğraf çok büyük (50 megapiksel); en çok 40 megapiksel okunabilir. Fotoğrafı küçültüp yeniden deneyin.'],
    ['dev.png', F.pngBasligi(100000, 100000), 'Fotoğraf çok büyük (10000 megapiksel); en çok 40 megapiksel okunabilir. Fotoğrafı küçültüp yeniden deneyin.'],
  ];
  const isaretOnce = await page.locator('#bgMark').innerText();
  const once2 = await depo(page);
  for (const [ad, bayt, beklenen] of BENZER) {
    const bas = Date.now();
    await page.evaluate(() => { document.getElementById('bgMsg').textContent = ''; });
    await page.setInputFiles('#bgFile', { name: ad, mimeType: ad.endsWith('.pdf') ? 'application/pdf' : '', buffer: bayt });
    await page.waitForFunction(() => /okunamadı|Metin çıkarıldı/.test((document.getElementById('bgMsg') || {}).textContent || ''), null, { timeout: 60000 });
    assert.equal(await page.locator('#bgMsg').innerText(), 'Belge okunamadı: ' + beklenen, ad);
    assert.deepEqual(await depo(page), once2, `${ad} changed the storage`);
    assert.equal(await page.locator('#bgMark').innerText(), isaretOnce, `${ad} changed the text under review`);
    t.diagnostic(`${ad}: ${Date.now() - bas} ms`);
  }
  // A page that declares itself five metres wide, without text, is drawn for recognition no larger
  // than an ordinary scan: it is read (nothing on it) instead of failing or stalling the page.
  await page.evaluate(() => { document.getElementById('bgMsg').textContent = ''; });
  let bas = Date.now();
  await page.setInputFiles('#bgFile', { name: 'dev-sayfa.pdf', mimeType: 'application/pdf', buffer: F.cokSayfaliPdf(1, { kutu: '0 0 14400 14400', metinsiz: true }) });
  await page.waitForFunction(() => /Metin çıkarıldı|okunamadı/.test((document.getElementById('bgMsg') || {}).textContent || ''), null, { timeout: 120000 });
  assert.equal(await page.locator('#bgMsg').innerText(), 'Metin çıkarıldı; 0 kişisel bilgi işaretlendi. Sarı işaretleri kontrol edip "Benzerini oluştur"a basın.');
  t.diagnostic(`dev-sayfa.pdf: ${Date.now() - bas} ms`);
  await page.evaluate(() => { document.getElementById('bgMsg').textContent = ''; });
  await page.setInputFiles('#bgFile', { name: 'binlerce.pdf', mimeType: 'application/pdf', buffer: F.cokSayfaliPdf(5000) });
  await page.waitForFunction(() => /Metin çıkarıldı|okunamadı/.test((document.getElementById('bgMsg') || {}).textContent || ''), null, { timeout: 60000 });
  assert.match(await page.locator('#bgMsg').innerText(), /^Metin çıkarıldı/);
  const okunan = await page.locator('#bgMark').innerText();
  assert.equal((okunan.match(/Sayfa metni/g) || []).length, 15, `fifteen pages are read:\n${okunan}`);
  assert.deepEqual(istekler.filter(u => !u.startsWith(o.launcher.url) && !u.startsWith('blob:') && !u.startsWith('data:')), []);
  assert.deepEqual(errors, []);
});
