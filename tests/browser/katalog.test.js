// The catalogue as this edition shows it, through the real launcher: after the package filter the
// sidebar lists the categories in their fixed order, each with its templates in order, and a
// meeting template opens as a form whose preview follows the chosen meeting.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');

const SIDEBAR = [
  ['Kurul ve Komisyonlar', ['rpd_karar', 'omy', 'psiko', 'rpd']],
  ['Veli', ['veli_onam', 'veli', 'veli_davet', 'veli_imza']],
  ['Rehberlik', ['rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_aile_bilgi',
    'rehber_gozlem', 'rehber_rpd_yonlendirme', 'sinif_rehberlik', 'ev_rehber_yilsonu', 'kfn_bireysel', 'kfn_aylik', 'kfn_sosyometri', 'kfn_risk', 'kfn_hedef',
    'kfn_erehberlik', 'kfn_icmal', 'kfn_dt_plan', 'kfn_dt_surec']],
  ['Projeler', ['etw_rapor', 'proj_p4006', 'proj_petw', 'proj_perasmus', 'proj_pokul']],
  ['BEP', ['bep', 'ev_bep', 'ev_kaynastirma', 'bep_zep']],
  ['Özel Eğitim', ['evde_takip', 'evde_rapor', 'deo_program', 'deo_izleme', 'deo_veli']],
  ['Yazı Şablonları', ['yazi']],
  ['Mevzuat', ['mevzuat']],
  ['Kurs ve Egzersiz', ['ev_dyk', 'ev_egzersiz']],
  ['Öğrenci', ['ev_odul', 'ev_olay']],
  ['Sınıf Listeleri ve Kayıtlar', ['zv_siniflar', 'zv_kayitlar', 'kfn_rapor', 'kfn_yedek']],
];

const o = oturumAc(test);

const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz', sinif: '8-B' });

test('the sidebar lists this edition\'s categories in order, each with its templates in order', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE } });
  const sidebar = await page.evaluate(() => [...document.querySelectorAll('#cats .cat')].map(c => [
    c.querySelector('button[data-kat]').getAttribute('data-kat'),
    [...c.querySelectorAll('button[data-id]')].map(b => b.getAttribute('data-id')),
  ]));
  assert.deepEqual(sidebar, SIDEBAR);
  // Each header counts its entries; the home screen's buttons follow the same order.
  assert.equal(await page.locator('#cats button[data-kat="Rehberlik"]').innerText(), 'Rehberlik (17) +');
  const home = await page.locator('#homeCats button').allInnerTexts();
  assert.deepEqual(home.map(s => s.replace(/\s*\(\d+\)\s*$/, '')), SIDEBAR.map(([kat]) => kat));
  assert.deepEqual(errors, []);
});

test('the psychosocial team\'s minutes follow the chosen meeting, with status tags on screen only', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE } });
  await page.locator('#cats button[data-kat="Kurul ve Komisyonlar"]').click();
  await page.locator('#cats button[data-id="psiko"]').click();
  await page.selectOption('#dform select[name="tur"]', '2. dönem başı');
  const doc = page.locator('#doc');
  await assert.doesNotReject(doc.locator('h1', { hasText: 'PSİKOSOSYAL EKİP TOPLANTI TUTANAĞI' }).waitFor());
  assert.equal(await doc.locator('ol').first().locator('li').count(), 3);
  // The chair is the head teacher of the profile.
  assert.match(await doc.innerText(), /1\. Açılış ve yoklama: Toplantı başkanı Mehmet ÖZ toplantıyı açtı/);
  const tagsShown = () => doc.evaluate(d => [...d.querySelectorAll('ol li *')].filter(e => getComputedStyle(e).display !== 'none' &&
    /doğrulanmadı|uygulama örneği|resmî kaynak/.test(e.textContent)).length);
  assert.equal(await tagsShown(), 3, 'each agenda item shows its tag on screen');
  await page.emulateMedia({ media: 'print' });
  assert.equal(await tagsShown(), 0, 'the printed page shows no status tags');
  assert.deepEqual(errors, []);
});

test('a data-driven form offers the profile\'s class until a form held another class, then that one', async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFILE } });
  const classOf = async id => {
    await page.evaluate(i => sel(i), id);
    return page.locator('#dform input[name="sinif"]').inputValue();
  };
  assert.equal(await classOf('ev_odul'), '8-B');
  assert.match(await page.locator('#doc').innerText(), /ÖĞRENCİ ÖDÜL ÖNERİSİ FORMU/);
  await page.evaluate(() => sel('veli'));
  const sinif = page.locator('#dform input[name="sinif"]');
  await sinif.fill('7-A');
  await page.evaluate(() => sel('veli'));  // the form opens holding 7-A
  assert.equal(await classOf('ev_olay'), '7-A');
  assert.equal(await classOf('ev_rehber_yilsonu'), '7-A');
  assert.deepEqual(errors, []);
});
