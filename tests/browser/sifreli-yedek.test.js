// Encrypted backups and class transfers as two teachers meet them, through the real launcher: the
// sender backs everything up and hands a class over; the receiver, in a browser profile of its own,
// opens the transfer and takes the class with and without the overwrite box; the sender wipes the
// device and restores the backup. Storage is compared key by key before and after each step.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');
const { zarfla } = require('../support/zarf.js');

const o = oturumAc(test);
const J = JSON.stringify;
const PAROLA = 'Devir-2026!';

const SENDER = {
  zv_profil_v1: J({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' }),
  zv_siniflar: J({ '9-A': { zaman: 1765900000000, ogrenciler: [{ no: '101', ad: 'Elif Yılmaz' }, { no: '102', ad: 'Can Öztürk' }, { no: '103', ad: 'Zeynep Arslan' }] },
    '10-B': { zaman: 1765900000000, ogrenciler: [{ no: '201', ad: 'Deniz Ak' }] } }),
  zv_rehber_kayit: J([
    { id: 'rehber_ogrenci_gorusme', t: '2026-10-01', s: '9-A', o: '3772q3', z: 1760000000001 },
    { id: 'kfn_sosyometri', t: '2026-10-02', s: '9-A', o: '', z: 1760000000002, m: 'kimdir' },
    { id: 'rehber_gozlem', t: '2026-10-03', s: '10-B', o: '1a2b3c', z: 1760000000003 }]),
  zv_f_kfn_risk: J({ sinif: '9-A', tarih: '2026-11-02', liste: '101 Elif Yılmaz\n102 Can Öztürk\n103 Zeynep Arslan', risk: { 0: { dev: true } } }),
  zv_f_ev_rehber_yilsonu: J({ sinif: '9 a', sorun: 'Devamsızlık arttı.', oneri: 'Akran arabuluculuğu' }),
  zv_f_kfn_sosyometri: J({ sinif: '10-B', liste: 'Deniz Ak' }),
  zv_f_rehber_veli_gorusme: J({ sinif: '', ogrenci: 'Elif Yılmaz', konu: 'Devamsızlık' }),
  wq_tema: J('koyu'),
  jx_kuyruk: J(['zv_siniflar']),
  zv_ek20yd_once: J({ veri: {} }),
  kfn_oturum_bilgisi: J('gizli'),
};

const { storage, changed } = require('../support/depolama.js');

// The message line after an action: hidden first, so an earlier message is never read instead.
async function message(page, action) {
  await page.evaluate(() => { document.getElementById('msg').hidden = true; });
  await action();
  await page.waitForFunction(() => !document.getElementById('msg').hidden);
  return page.locator('#msg').innerText();
}

// The open card's own message line, right under its button: hidden first, as above.
async function kartMesaji(page, action) {
  await page.evaluate(() => { const m = document.getElementById('kfnAcMesaj'); if (m) m.hidden = true; });
  await action();
  await page.waitForFunction(() => !document.getElementById('kfnAcMesaj').hidden, null, { timeout: 30000 });
  return page.locator('#kfnAcMesaj').innerText();
}

async function download(page, button) {
  const [d] = await Promise.all([page.waitForEvent('download'), page.locator(button).click()]);
  return { name: d.suggestedFilename(), path: await d.path() };
}

async function open(page, file, parola) {
  await page.locator('#kfnDosya').setInputFiles(file);
  await page.getByPlaceholder('dosyanın parolası').fill(parola);
  await page.locator('#kfnAc').click();
}

test('a class handed over and taken in on a second profile; a full backup restored over a wiped device', async t => {
  const sender = await openApp(t, o.browser, o.launcher, { stored: SENDER, contextOptions: { acceptDownloads: true } });
  const s = sender.page;
  await s.evaluate(() => sel('kfn_yedek'));
  assert.equal(await s.locator('#work h2').innerText(), 'Şifreli Yedek ve Sınıf Devri');
  assert.equal(await s.locator('#kfnDevirOn').innerText(), '9-A: 3 öğrenci, 2 rehberlik kaydı, 2 form taslağı devredilecek.');

  const kart = s.locator('.kfn-kart');
  await kart.nth(1).getByPlaceholder('en az 8 karakter').fill(PAROLA);
  await kart.nth(1).getByPlaceholder('parolayı tekrar yazın').fill(PAROLA);
  let devir;
  assert.equal(await message(s, async () => { devir = await download(s, '#kfnDevirAl'); }), 'Devir dosyası indirildi.');
  assert.equal(devir.name, 'sinif-devri-9-A.kfndevir');
  assert.equal(await kart.nth(1).getByPlaceholder('en az 8 karakter').inputValue(), '');

  const once = await storage(s);
  await kart.nth(0).getByPlaceholder('en az 8 karakter').fill(PAROLA);
  await kart.nth(0).getByPlaceholder('parolayı tekrar yazın').fill(PAROLA);
  let yedek;
  const tasinan = Object.keys(once).filter(k => !/^jx_|_ek20yd_|oturum/.test(k));
  assert.equal(await message(s, async () => { yedek = await download(s, '#kfnYedekAl'); }), `${tasinan.length} kayıt alanı şifrelenip indirildi.`);
  assert.match(yedek.name, /^rehberlik-yedek-\d{4}-\d\d-\d\d\.kfnyedek$/);
  const dosya = require('fs').readFileSync(yedek.path, 'utf8');
  assert.ok(!dosya.includes(PAROLA) && !dosya.includes('Elif'), 'neither the password nor a name in the clear');
  assert.deepEqual(Object.keys(JSON.parse(dosya)), ['format', 'v', 'tur', 'uygulama', 'olusturma', 'kdf', 'iv', 'veri']);

  // The receiver: another teacher with a class of her own and a risk map of it open.
  const receiver = await openApp(t, o.browser, o.launcher, { stored: {
    zv_profil_v1: J({ ad: 'Murat Demir', okul: 'Işık Ortaokulu' }),
    zv_siniflar: J({ '11-C': { zaman: 1, ogrenciler: [{ no: '5', ad: 'Ece Tan' }] } }),
    zv_f_kfn_risk: J({ sinif: '11-C', liste: '5 Ece Tan' }),
    jx_kuyruk: J([]),
  } });
  const r = receiver.page;
  await r.evaluate(() => sel('kfn_yedek'));
  const r0 = await storage(r);
  assert.equal(await kartMesaji(r, () => open(r, devir.path, 'yanlis-parola')), 'Parola yanlış ya da dosya bozuk.');
  // The message stands under the button the user pressed, in sight, and says it as an error.
  assert.equal(await r.evaluate(() => document.getElementById('kfnAc').nextElementSibling.id), 'kfnAcMesaj');
  assert.equal(await r.locator('#kfnAcMesaj').getAttribute('class'), 'msg err');
  const kutu = await r.locator('#kfnAcMesaj').boundingBox();
  assert.ok(kutu.y >= 0 && kutu.y + kutu.height <= r.viewportSize().height + 1, 'the message is in view');
  // Enter in the password box opens the file.
  await r.getByPlaceholder('dosyanın parolası').fill(PAROLA);
  await r.getByPlaceholder('dosyanın parolası').press('Enter');
  await r.locator('#kfnDevirOzet').waitFor();
  assert.equal(await r.locator('#kfnDevirOzet').innerText(), '9-A sınıfı · 3 öğrenci · 2 kayıt · 2 form taslağı · devreden: Ayşe Kaya');
  assert.deepEqual(await storage(r), r0, 'opening wrote nothing');

  await r.locator('#kfnDevirYukle').click();
  assert.equal(await r.locator('#kfnAcMesaj').innerText(), '9-A alındı: 3 öğrenci, 2 yeni kayıt, 1 form taslağı. Atlanan taslaklar: kfn_risk');
  const r1 = await storage(r);
  assert.deepEqual(changed(r0, r1), ['zv_f_ev_rehber_yilsonu', 'zv_rehber_kayit', 'zv_siniflar']);
  assert.deepEqual(Object.keys(JSON.parse(r1.zv_siniflar)).sort(), ['11-C', '9-A']);
  // The records come without the sender's pupil fingerprints, which mean nothing on this device.
  assert.deepEqual(JSON.parse(r1.zv_rehber_kayit), JSON.parse(SENDER.zv_rehber_kayit).slice(0, 2).map(({ o, ...k }) => k));
  await r.locator('#kfnUzerine').check();
  await r.locator('#kfnDevirYukle').click();
  assert.equal(await r.locator('#kfnAcMesaj').innerText(), '9-A alındı: 3 öğrenci, 0 yeni kayıt, 2 form taslağı.');
  const r2 = await storage(r);
  assert.deepEqual(changed(r1, r2), ['zv_f_kfn_risk', 'zv_siniflar'], 'the box replaces the other class\'s risk map; the list is written again');
  assert.equal(r2.zv_f_kfn_risk, SENDER.zv_f_kfn_risk);
  assert.equal(r2.jx_kuyruk, '[]');

  // The sender wipes the device, keeps one new key, and restores the backup.
  await s.evaluate(() => { localStorage.clear(); localStorage.setItem('zv_sonradan', '"yeni"'); });
  await s.evaluate(() => sel('kfn_yedek'));
  await open(s, yedek.path, PAROLA);
  await s.locator('#kfnGeriYukle').waitFor();
  const taslak = tasinan.filter(k => k.startsWith('zv_f_')).length;
  assert.equal(await s.locator('#kfnSonuc .kfn-uyari').innerText(), `Yedek açıldı: 2 sınıf listesi (4 öğrenci), 3 rehberlik kaydı, ` +
    `${taslak} form taslağı, profil (Ayşe Kaya, Işık Ortaokulu) ve uygulama ayarları. Geri yüklerseniz bu cihazdaki aynı adlı veriler yedektekilerle değişir.`);
  // Opening the screen notes it among the recently used ones; the backup itself writes nothing yet.
  assert.deepEqual(Object.keys(await storage(s)).sort(), ['ev_son', 'zv_sonradan'], 'nothing written before the button');
  const yenilendi = s.waitForEvent('load');
  await s.locator('#kfnGeriYukle').click();
  assert.equal(await s.locator('#kfnAcMesaj').innerText(), 'Yedek geri yüklendi. Sayfa yenileniyor…');
  await yenilendi;
  await s.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  const sonra = await storage(s);
  const beklenen = Object.fromEntries(tasinan.map(k => [k, once[k]]));
  beklenen.zv_sonradan = '"yeni"';
  for (const k of Object.keys(sonra)) if (!(k in beklenen) && !(k in once)) beklenen[k] = sonra[k];
  assert.deepEqual(changed(beklenen, sonra), [], 'every backed-up key comes back as it was; the key the backup lacked stays');
  for (const k of ['jx_kuyruk', 'zv_ek20yd_once', 'kfn_oturum_bilgisi']) assert.equal(sonra[k], undefined, k);
  await s.evaluate(() => sel('zv_siniflar'));
  assert.match(await s.locator('#work').innerText(), /9-A/);
  assert.deepEqual(sender.errors, []);
  assert.deepEqual(receiver.errors, []);
});

test('hostile files in Chromium: each gives its message, shows nothing to confirm and writes nothing', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: {
    zv_profil_v1: J({ ad: 'Murat Demir', okul: 'Işık Ortaokulu' }), jx_acct: J({ token: 'hesap-anahtari' }),
    zv_siniflar: J({ '11-C': { zaman: 1, ogrenciler: [{ no: '5', ad: 'Ece Tan' }] } }) } });
  await page.evaluate(() => sel('kfn_yedek'));
  const once = await storage(page);
  const devir = { tur: 'devir', sinif: '9-A', liste: [{ no: '1', ad: 'Elif' }], kayitlar: [], formlar: {}, ogretmen: 'X', okul: '' };
  const kayit = { id: 'rehber_ogrenci_gorusme', t: '2026-10-01', s: '9-A', o: '3772q3', z: 5 };
  const GECERSIZ = 'Devir dosyasının içeriği beklenen biçimde değil; hiçbir şey yazılmadı.';
  const YEDEK_GECERSIZ = 'Yedek dosyasının içeriği beklenen biçimde değil; hiçbir şey yazılmadı.';
  const KESIK = 'Dosya okunamadı: içeriği eksik ya da bozuk (yarıda kesilmiş olabilir). Dosyayı yeniden indirip deneyin.';
  const BOS = 'Dosya boş; yedek ya da devir dosyası değil.';
  // Files on disk: the browser reads them itself, as a file chooser would give them.
  const fs = require('node:fs'), path = require('node:path');
  const klasor = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'kfn-dosya-'));
  t.after(() => fs.rmSync(klasor, { recursive: true, force: true }));
  const dosya = (v, i) => { const f = path.join(klasor, `dosya-${i}.kfndevir`); fs.writeFileSync(f, Buffer.isBuffer(v) ? v : J(v)); return f; };
  const cases = [
    ['a transfer naming the profile, the class store and the account',
      zarfla({ ...devir, formlar: { zv_profil_v1: { sinif: '9-A', ad: 'Sahte' }, zv_siniflar: { sinif: '9-A' }, jx_acct: { sinif: '9-A' } } }, 'parola12'), GECERSIZ],
    ['a record with a name for its hash', zarfla({ ...devir, kayitlar: [{ ...kayit, o: 'Elif Yılmaz' }] }, 'parola12'), GECERSIZ],
    ['a list that is not a list', zarfla({ ...devir, liste: 'Elif' }, 'parola12'), GECERSIZ],
    ['a payload of another kind', zarfla({ ...devir, tur: 'kfnrapor' }, 'parola12'), 'Tanınmayan dosya türü.'],
    ['an absurd iteration count', { ...zarfla(devir, 'parola12'), kdf: { ad: 'PBKDF2-SHA256', tekrar: 4e9, tuz: 'AQIDBAUGBwgJCgsMDQ4PEA==' } }, 'Parola yanlış ya da dosya bozuk.'],
    ['a class report file', { tur: 'kfnrapor', v: 1, sinif: '9-A' }, 'Bu dosya Kuzeyfeni şifreli dosyası değil.'],
    ['20 MB of garbage', require('node:crypto').randomBytes(20 * 1024 * 1024), KESIK],
    ['an empty file', Buffer.alloc(0), BOS],
    ['a file cut off halfway', Buffer.from(J(zarfla(devir, 'parola12'), null, 1).slice(0, 300)), KESIK],
    ['a backup whose class lists are a text', zarfla({ tur: 'yedek', veri: { zv_siniflar: J('yok'), zv_f_x: '{}' } }, 'parola12'), YEDEK_GECERSIZ],
    ['a backup with a forged profile', zarfla({ tur: 'yedek', veri: { zv_profil_v1: J({ ad: { x: 1 }, okul: ['Işık'] }) } }, 'parola12'), YEDEK_GECERSIZ],
    ['a backup whose records are not a list', zarfla({ tur: 'yedek', veri: { zv_rehber_kayit: J({ 0: kayit }) } }, 'parola12'), YEDEK_GECERSIZ],
  ];
  for (const [i, [name, icerik, want]] of cases.entries()) {
    await page.evaluate(() => sel('kfn_yedek'));
    const got = await kartMesaji(page, () => open(page, dosya(icerik, i), 'parola12'));
    if (want instanceof RegExp) assert.match(got, want, name); else assert.equal(got, want, name);
    assert.doesNotMatch(got, /JSON|Unexpected|Unterminated|position/, name);
    assert.equal(await page.locator('#kfnAcMesaj').getAttribute('class'), 'msg err', name);
    assert.equal(await page.locator('#kfnSonuc').innerText(), '', name);
    assert.deepEqual(await storage(page), once, name);
  }
  // The take-over itself refuses a file changed after it was shown, before its first write.
  assert.equal(await page.evaluate(() => { try { KFN11.devirAl({ tur: 'devir', sinif: '9-A', liste: [{ no: '1', ad: 'A' }], kayitlar: [{}], formlar: {} }, true); return 'yazdı'; } catch (e) { return e.message; } }), GECERSIZ);
  assert.deepEqual(await storage(page), once);
  assert.deepEqual(errors, []);
});

test('a restore that does not fit the browser\'s storage writes nothing and says so', { timeout: 120000 }, async t => {
  const stored = {
    zv_profil_v1: J({ ad: 'Murat Demir', okul: 'Işık Ortaokulu' }),
    zv_siniflar: J({ '11-C': { zaman: 1, ogrenciler: [{ no: '5', ad: 'Ece Tan' }] } }),
    zv_f_kfn_risk: J({ sinif: '11-C', liste: '5 Ece Tan' }),
  };
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored });
  await page.evaluate(() => sel('kfn_yedek'));
  // How many characters still fit into one new key of this device's storage.
  const bos = await page.evaluate(() => {
    let a = 0, b = 20 * 1024 * 1024;
    while (b - a > 1024) {
      const m = Math.floor((a + b) / 2);
      try { localStorage.setItem('__olcu', 'x'.repeat(m)); a = m; } catch (e) { b = m; }
      localStorage.removeItem('__olcu');
    }
    return a;
  });
  assert.ok(bos > 100000, `${bos} characters free`);
  const once = await storage(page);
  // The class lists and the profile come first and fit; the third key fits; the fourth does not.
  const parca = Math.floor(bos * 0.6);
  const veri = {
    zv_siniflar: J({ '9-A': { zaman: 2, ogrenciler: [{ no: '101', ad: 'Elif Yılmaz' }] } }),
    zv_profil_v1: J({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }),
    zv_f_kfn_risk: J({ sinif: '9-A', not: 'a'.repeat(parca) }),
    zv_f_ev_rehber_yilsonu: J({ sinif: '9-A', not: 'b'.repeat(parca) }),
  };
  const fs = require('node:fs'), path = require('node:path');
  const dosya = path.join(fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'kfn-buyuk-')), 'buyuk.kfnyedek');
  t.after(() => fs.rmSync(path.dirname(dosya), { recursive: true, force: true }));
  fs.writeFileSync(dosya, J(zarfla({ tur: 'yedek', veri }, PAROLA)));
  await open(page, dosya, PAROLA);
  await page.locator('#kfnGeriYukle').waitFor({ timeout: 30000 });
  const mesaj = await kartMesaji(page, () => page.locator('#kfnGeriYukle').click());
  assert.equal(mesaj, 'Yedek bu cihazın tarayıcı depolamasına sığmadı; hiçbir şey geri yüklenmedi, bu cihazdaki veriler olduğu gibi duruyor.');
  assert.deepEqual(changed(once, await storage(page)), [], 'the device keeps exactly what it had');
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('zv_siniflar'))['11-C'].ogrenciler[0].ad), 'Ece Tan');
  assert.deepEqual(errors, []);
});
