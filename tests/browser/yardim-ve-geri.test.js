// Help boxes, "← Geri" and the themes through the real launcher: back by the browser and by the
// button to the home screen; one "Nasıl çalışır?" box first on every screen the sidebar and the
// header open, each name in «…» of a fixed list present on its screen; no serious accessibility
// fault in the four themes; and own documents on a second device of one account (their files stay
// on the first).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { hesapOturumu, yeniEposta, cihaz, adresKaydet, esitle, girisYap } = require('../support/hesap.js');
const { openApp } = require('../support/app.js');
const { axeCheck } = require('../support/axe.js');

const o = hesapOturumu(test);
const PROFIL = { zv_profil_v1: JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu', il: 'Ankara', ilce: 'Çankaya' }) };
const baslik = page => page.locator('#work :is(h1, h2, h3)').first().innerText();
const kategori = (page, kat) => page.locator(`#cats button[data-kat="${kat}"]`);

test('back by the browser and by "← Geri", by mouse and keyboard, to the home screen', { timeout: 60000 }, async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: PROFIL });
  assert.ok(await page.locator('#wqGeri').isHidden());
  await kategori(page, 'Rehberlik').click();
  await page.click('#cats button[data-id="rehber_veli_gorusme"]');
  assert.equal(await baslik(page), 'Veli Görüşme Formu');
  assert.match(page.url(), /#\/veli-gorusme-formu$/);
  await page.click('#bGizlilik');
  await page.waitForURL(/#\/gizlilik-politikasi$/);
  assert.equal(await page.evaluate(() => history.state.wq), 2);

  await page.goBack();
  await page.waitForFunction(() => window.WQ.derinlik() === 1);
  assert.equal(await baslik(page), 'Veli Görüşme Formu');
  assert.ok(await page.locator('#wqGeri').isVisible());
  await page.focus('#wqGeri');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.WQ.derinlik() === 0);
  assert.equal(await baslik(page), 'Hoş geldiniz');
  assert.ok(await page.locator('#wqGeri').isHidden());
  await page.goForward();
  await page.waitForFunction(() => window.WQ.derinlik() === 1);
  assert.equal(await baslik(page), 'Veli Görüşme Formu');
  await page.click('#wqGeri');
  await page.waitForFunction(() => window.WQ.derinlik() === 0);
  assert.equal(await baslik(page), 'Hoş geldiniz');
  assert.deepEqual(errors, []);
});

test('every screen of the sidebar and the header: one box first, three steps or more, every «…» of a fixed list on the screen', { timeout: 120000 }, async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: PROFIL });
  const FIXED = ['profil', 'gizlilik', 'hesap', 'home', 'yazi', 'mevzuat', 'kfn_hedef', 'kfn_erehberlik', 'kfn_rapor', 'kfn_yedek', 'kfn_icmal',
    'kfn_dt_plan', 'kfn_dt_surec', 'zv_siniflar', 'zv_kayitlar', 'kfn_sosyometri', 'kfn_risk'];
  const ids = await page.$$eval('#cats button[data-id]', l => l.map(b => b.dataset.id));
  assert.ok(ids.length > 30, String(ids.length));
  const ekranlar = [...['#bProfil', '#bHesap', '#bGizlilik', '#bYedek'].map(s => ['header', s]), ['home', 'header h1'],
    ...ids.map(id => ['cats', `#cats button[data-id="${id}"]`])];
  const sabitGorulen = new Set();
  for (const [alan, secici] of ekranlar) {
    await page.evaluate(s => document.querySelector(s).click(), secici);
    await page.waitForSelector('#work > details.nasil-kutu:first-child');
    await page.waitForTimeout(450);  // the placements 80 and 400 ms after start and the screens' late parts
    const r = await page.evaluate(() => {
      const w = document.getElementById('work');
      const kutular = [...w.children].filter(c => c.matches('details.nasil-kutu'));
      const kutu = kutular[0];
      const adimlar = [...kutu.querySelectorAll('.nasil-govde li')].map(l => l.textContent);
      // The names the page shows: each button's, label's, heading's and link's own text (marks
      // hidden from assistive technology left out), and a field label's first line of text.
      const topla = t => t.replace(/\s+/g, ' ').trim();
      const gorunen = el => topla([...el.childNodes].map(n => n.nodeType === 3 ? n.data
        : n.nodeType === 1 && n.getAttribute('aria-hidden') !== 'true' && !n.matches('select, textarea, input') ? gorunen(n) : '').join(''));
      const adlar = new Set();
      for (const el of document.querySelectorAll('button, label, h1, h2, h3, h4, a, [role=button]')) {
        if (el.closest('.nasil-kutu')) continue;
        adlar.add(gorunen(el));
        const ilk = [...el.childNodes].find(n => n.nodeType === 3 && n.data.trim());
        if (ilk) adlar.add(topla(ilk.data));
      }
      return { sayi: kutular.length, ilk: w.firstElementChild === kutu, id: kutu.dataset.nasil, sinif: kutu.className, adimlar, adlar: [...adlar] };
    });
    const ad = `${alan} ${secici} (${r.id})`;
    assert.equal(r.sayi, 1, ad);
    assert.ok(r.ilk, ad);
    assert.equal(r.sinif, 'nasil-kutu noprint', ad);
    assert.ok(r.adimlar.length >= 3 && r.adimlar.length <= 7, `${ad}: ${r.adimlar.length}`);
    if (!FIXED.includes(r.id)) continue;
    sabitGorulen.add(r.id);
    for (const [, ad2] of r.adimlar.join(' ').matchAll(/«([^»]+)»/g)) assert.ok(r.adlar.includes(ad2), `${ad}: «${ad2}» is not on the screen`);
  }
  assert.deepEqual([...sabitGorulen].sort(), [...FIXED].sort(), 'every fixed list was met on its screen');
  assert.deepEqual(errors, []);
});

test('no serious or critical accessibility fault in the four themes: home, a form, the letters, a tool', { timeout: 120000 }, async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: PROFIL });
  for (const tema of ['acik', 'koyu', 'yk', 'eokul']) {
    await page.selectOption('#wqTema', tema);
    await page.click('header h1');
    await page.waitForTimeout(100);  // the light-card pass
    await axeCheck(page, `home (${tema})`);
    await page.evaluate(() => window.sel('rehber_veli_gorusme'));
    await page.click('#work .nasil-baslik');
    await page.waitForTimeout(100);
    await axeCheck(page, `a form with its help box open (${tema})`);
    await page.evaluate(() => window.sel('yazi'));
    await page.waitForTimeout(100);
    await axeCheck(page, `the letters (${tema})`);
    await page.evaluate(() => window.sel('kfn_risk'));
    await page.waitForTimeout(100);
    await axeCheck(page, `a step-by-step tool (${tema})`);
  }
  assert.deepEqual(errors, []);
});

test('a second device of the account gets the own documents but not their files; "Dosyayı aç" says so', { timeout: 90000 }, async () => {
  const email = yeniEposta('ozel');
  const SIFRE = 'Rehber.2026!';
  const a = await cihaz(o, { stored: PROFIL });
  await adresKaydet(a.page, o.service.url);
  await girisYap(a.page, email, SIFRE, { button: '#jxReg' });
  await esitle(a.page, () => a.page.clock.runFor(800));
  const veli = page => page.locator('#cats .cat').filter({ has: page.locator('button[data-kat="Veli"]') });
  await kategori(a.page, 'Veli').click();
  await veli(a.page).locator('[id=ozPlus]').click();
  await a.page.fill('#ozAd', 'Veli Bilgilendirme Notu');
  await a.page.setInputFiles('#ozDosya', { name: 'ornek.pdf', mimeType: 'application/pdf', buffer: Buffer.from('%PDF-1.4\n%%EOF\n') });
  await a.page.click('#ozKaydet');
  await a.page.waitForSelector('#ozBaslik');
  const gidis = await esitle(a.page, () => a.page.clock.runFor(4000));
  const ozel = gidis.sent.changes.find(c => c.k === 'zv_ozel');
  assert.ok(ozel && /Veli Bilgilendirme Notu/.test(ozel.v), 'the list goes up');
  assert.ok(!/JVBERi0|%PDF/.test(JSON.stringify(gidis.sent)), 'the file does not');

  const b = await cihaz(o);
  await adresKaydet(b.page, o.service.url);
  await girisYap(b.page, email, SIFRE, { reload: true });
  await kategori(b.page, 'Veli').click();
  await veli(b.page).locator('button[data-id^="oz_"]').click();
  assert.equal(await b.page.locator('#ozBaslik').innerText(), 'Veli Bilgilendirme Notu');
  let indi = false;
  b.page.on('download', () => { indi = true; });
  await b.page.click('#ozDosyaAc');
  await b.page.getByText('Dosya bu cihazda bulunamadı. Yedekten geri yükleyin ya da yeniden ekleyin.').waitFor({ timeout: 5000 });
  assert.equal(indi, false, 'nothing is downloaded');
  await a.context.close();
  await b.context.close();
});
