// The home screen's week as a counsellor meets it, through the real launcher with the page's clock
// set in Turkey's time zone: the this-week card with its late and soon rows, "Hazırla" landing on
// the template, the recently used templates, the month view in and out of the school year, the
// reminders screen, and the one notification of the day surviving a reload.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { oturumAc } = require('../support/oturum.js');
const { axeCheck } = require('../support/axe.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' });

// The application at a given local time; `bildirim` puts a recorder in place of the browser's
// notifications with the permission granted (headless Chromium shows none of its own).
async function ac(t, saat, { stored = {}, bildirim = false } = {}) {
  const context = await o.browser.newContext({ timezoneId: 'Europe/Istanbul', viewport: { width: 1280, height: 1000 } });
  t.after(() => context.close());
  await context.addInitScript(({ values, bildirim }) => {
    if (!sessionStorage.getItem('tohum')) {
      sessionStorage.setItem('tohum', '1');
      for (const [k, v] of Object.entries(values)) localStorage.setItem(k, v);
    }
    if (bildirim) {
      window.Notification = function (title, o) {
        const l = JSON.parse(localStorage.getItem('test_bildirimler') || '[]');
        l.push({ title, body: o.body });
        localStorage.setItem('test_bildirimler', JSON.stringify(l));
      };
      window.Notification.permission = 'granted';
    }
  }, { values: Object.assign({ zv_profil_v1: PROFILE }, stored), bildirim });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  await page.clock.install({ time: new Date(saat) });
  await page.goto(o.launcher.url + 'yukle.html');
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 10000 });
  await page.locator('#evBuHafta').waitFor();
  return { page, errors };
}

const rows = page => page.$$eval('#evBuHafta .evrow', rs => rs.map(r => [r.querySelector('b').textContent,
  getComputedStyle(r).backgroundColor, r.querySelector('.evHazirla') ? 'Hazırla' : '']));

test('a week with the first parent meeting: the card, "Hazırla" lands on the minutes, then recently used', async t => {
  const { page, errors } = await ac(t, '2026-09-26T08:30:00+03:00');
  assert.equal(await page.evaluate(() => document.querySelector('#work > h2').nextElementSibling.id), 'evBuHafta', 'right after the heading');
  assert.equal(await page.locator('#evBuHafta h3').first().textContent(), 'Bu hafta yapmanız gerekenler');
  assert.deepEqual(await rows(page), [['28.09.2026 (2 gün)', 'rgb(255, 243, 176)', 'Hazırla']]);
  assert.equal(await page.locator('#evBuHafta .evnot').textContent(), 'Sıradaki sınav dönemi: 11.11.2026 – Ortak sınav: 1. dönem 1. sınav (11-12 Kasım)');
  await axeCheck(page, 'the home screen with the card');

  await page.locator('#evBuHafta .evHazirla').click();
  assert.equal(await page.locator('#work > h2').textContent(), 'Veli Toplantısı Tutanağı');
  assert.equal(await page.locator('#cats button.on').getAttribute('data-id'), 'veli');
  assert.match(await page.locator('#doc').innerText(), /Işık Ortaokulu Müdürlüğü[^]*VELİ TOPLANTISI TUTANAĞI/, 'the document is drawn');

  await page.locator('header h1').click();
  // The home screen adds its cards on a zero timer after drawing itself.
  await page.locator('#evBuHafta .evson').waitFor();
  assert.deepEqual(await page.locator('#evBuHafta .evson button').allTextContents(), ['Veli Toplantısı Tutanağı']);
  assert.deepEqual(errors, []);
});

test('the exam week of November: late in red, soon in yellow; one notification a day, also after a reload', async t => {
  const { page, errors } = await ac(t, '2026-11-10T01:30:00+03:00', { bildirim: true });
  assert.deepEqual(await rows(page), [
    ['09.11.2026 (1 gün geçti)', 'rgb(255, 214, 214)', ''],
    ['11.11.2026 (1 gün)', 'rgb(255, 243, 176)', ''],
  ], 'the local date: at 01:30 in Turkey it is still the 9th in UTC');
  await page.clock.runFor(1600);
  const shown = () => page.evaluate(() => JSON.parse(localStorage.getItem('test_bildirimler') || '[]'));
  assert.deepEqual(await shown(), [{ title: 'Bu hafta 2 iş var', body:
    '09.11.2026 Ara dönem zümre öğretmenleri toplantısı (Kasım) (kontrol ediniz)\n11.11.2026 Ortak sınav: 1. dönem 1. sınav (11-12 Kasım)' }]);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1");
  await page.clock.runFor(3000);
  assert.equal((await shown()).length, 1, 'not again the same day');

  await page.locator('#evBuHafta button', { hasText: 'Hatırlatıcılar' }).click();
  assert.equal(await page.locator('#evHatList > li').count(), 26);
  await axeCheck(page, 'the reminders screen');
  assert.deepEqual(errors, []);
});

test('"Bu ay gerekenler": the month\'s documents in the school year, "Sonuç yok." in July', async t => {
  const kasim = await ac(t, '2026-11-10T10:00:00+03:00');
  await kasim.page.locator('#evBuHafta button', { hasText: 'Bu ay gerekenler' }).click();
  assert.match(await kasim.page.locator('#evGruplar .evgrup').first().textContent(), /^Kasım ayında gerekenler \(\d+\) −$/);
  await axeCheck(kasim.page, 'all documents of a month');

  const temmuz = await ac(t, '2027-07-15T10:00:00+03:00');
  await temmuz.page.locator('#evBuHafta button', { hasText: 'Bu ay gerekenler' }).click();
  assert.equal(await temmuz.page.locator('#evGruplar').innerText(), 'Sonuç yok.');
  assert.deepEqual([...kasim.errors, ...temmuz.errors], []);
});

test('"Hazırla" only where a template fits the reminder\'s text; "Son kullanılanlar" lists the tools used too', async t => {
  const hat = [
    { id: 'u1', t: '2026-12-11', ad: 'Sosyometri uygulaması 9-B', tip: 'plan', on: true, tek: '' },
    { id: 'u2', t: '2026-12-11', ad: 'Yeni hatırlatma', tip: 'plan', on: true, tek: '' },
    // A built-in board reminder the counsellor rewrote: it keeps the type "kurul".
    { id: 's0', t: '2026-12-14', ad: 'Okul gezisi izin dilekçeleri', tip: 'kurul', on: true, tek: '' },
    { id: 's3', t: '2026-12-15', ad: '2. veli toplantısı', tip: 'veli', on: true, tek: '' },
  ];
  const { page, errors } = await ac(t, '2026-12-10T10:00:00+03:00', { stored: { ev_hat_zv: JSON.stringify(hat) } });
  const hazirla = () => page.$$eval('#evBuHafta .evrow', rs => rs.map(r => [r.querySelector('span').textContent,
    r.querySelector('.evHazirla') ? r.querySelector('.evHazirla').title : '']));
  assert.deepEqual(await hazirla(), [
    ['Sosyometri uygulaması 9-B', 'Sosyometri ve "Kimdir Bu?" Uygulaması'],
    ['Yeni hatırlatma', ''],
    ['Okul gezisi izin dilekçeleri', ''],
    ['2. veli toplantısı', 'Veli Toplantısı Tutanağı'],
  ]);
  await page.locator('#evBuHafta .evrow[data-id="u1"] .evHazirla').click();
  assert.equal(await page.locator('#work > h2').first().textContent(), 'Sosyometri ve "Kimdir Bu?" Uygulaması');

  // Tools and forms opened from the list on the left, then home.
  for (const [ara, id] of [['risk', 'kfn_risk'], ['görüşme formu', 'rehber_ogrenci_gorusme'], ['kayıtlarım', 'zv_kayitlar']]) {
    await page.locator('#q').fill(ara);
    await page.locator(`#cats button[data-id="${id}"]`).click();
  }
  await page.locator('header h1').click();
  await page.locator('#evBuHafta .evson').waitFor();
  assert.deepEqual(await page.locator('#evBuHafta .evson button').allTextContents(),
    ['Rehberlik Kayıtlarım', 'Öğrenci Görüşme Formu', 'Sınıf Risk Haritası', 'Sosyometri ve "Kimdir Bu?" Uygulaması']);
  await page.locator('#evBuHafta .evson button', { hasText: 'Sınıf Risk Haritası' }).click();
  assert.equal(await page.locator('#work > h2').first().textContent(), 'Sınıf Risk Haritası');
  assert.deepEqual(errors, []);
});
