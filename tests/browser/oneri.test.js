// "Doldur / Öner" through the real launcher and the real service on PostgreSQL, as a new user
// meets it: no address yet, then the address set in the panel, a profile and a form holding personal
// data, the button pressed: the request carries none of it, no cookie and no sign-in, and only the
// empty fields fill. The second host after a closed port and after a 404; offline nothing is sent.
// A signed-in device sends its sign-in token nowhere with it. A stand-in answers only what the
// real service never does (a 500 with a message, a 503 not JSON).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { hesapOturumu, cihaz, adresKaydet, girisYap, yeniEposta, oku } = require('../support/hesap.js');

const o = hesapOturumu(test);
const ID = 'ev_rehber_yilsonu';
const YOL = '/api/evrak/oner';
const PROFIL = JSON.stringify({ ad: 'Ayşe Yılmaz', okul: 'Atatürk Ortaokulu', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Demir', sinif: '7-A' });
const DUSMANCA = "Ayşe'nin velisi 0532 123 45 67 numaradan aradı; T.C. 12345678901; ayse.yilmaz@okul.k12.tr";

async function formAc(page) {
  await page.evaluate(id => window.sel(id), ID);
  await page.waitForSelector('#evMz button.evOner');
}

async function bas(page) {
  await page.keyboard.press('Escape').catch(() => {});
  await page.focus('#evMz button.evOner');
  await page.keyboard.press('Enter');
}

const mesaj = page => page.waitForFunction(() => {
  const m = document.getElementById('msg');
  return m && m.textContent.trim() ? m.textContent : false;
}).then(h => h.jsonValue());

test('a new user: no address sends nothing; with the address the empty fields fill and nothing personal leaves', async () => {
  const d = await cihaz(o, { stored: { zv_profil_v1: PROFIL } });
  const { page } = d;
  await formAc(page);
  await bas(page);
  assert.equal(await mesaj(page), 'Öneri hizmetinin adresi ayarlanmamış: “Hesap ve eşitleme” ekranında hizmetin adresini yazın.');
  assert.deepEqual(d.requests.filter(p => p.endsWith(YOL)), []);

  await adresKaydet(page, o.service.url);
  await formAc(page);
  const form = '#dform';
  await page.fill(`${form} [name=sorun]`, DUSMANCA);
  await page.fill(`${form} [name=mevcut]`, '28');
  const box = await page.$('#evMz');
  assert.match(await box.textContent(), /Boş liste\/metin alanlarını öneri hizmeti doldurur\. Öneridir, kontrol ediniz\. Kişisel veri gönderilmez\./);
  fs.mkdirSync(path.join(__dirname, '..', '..', 'build'), { recursive: true });
  await box.screenshot({ path: path.join(__dirname, '..', '..', 'build', 'oneri-kutusu.png') });

  const istek = page.waitForRequest(r => r.url().endsWith(YOL) && r.method() === 'POST');
  const cevap = page.waitForResponse(r => r.url().endsWith(YOL) && r.request().method() === 'POST');
  await bas(page);
  const r = await istek;
  assert.equal((await cevap).status(), 200);
  assert.equal(r.url(), o.service.url + YOL);
  const headers = await r.allHeaders();
  assert.equal(headers.cookie, undefined);
  assert.equal(headers.authorization, undefined);
  const body = r.postData();
  for (const gizli of ['Ayşe', 'Yılmaz', '0532', '12345678901', 'ayse.yilmaz', 'Atatürk', 'Mehmet', 'Demir', '7-A', '28']) {
    assert.ok(!body.includes(gizli), `${gizli} left the device`);
  }
  assert.deepEqual(JSON.parse(body), {
    baslik: 'Sınıf Rehber Öğretmeni Yıl Sonu Raporu', kat: 'Rehberlik',
    alanlar: [{ k: 'yapilan', l: 'Yapılan rehberlik etkinlikleri', type: 'list', dolu: false },
      { k: 'veli', l: 'Veli görüşmeleri ve toplantılar', type: 'list', dolu: false },
      { k: 'sorun', l: 'Gözlenen genel sorunlar', type: 'area', dolu: true },
      { k: 'oneri', l: 'Gelecek yıl için öneriler', type: 'list', dolu: false }],
    baglam: { donem: '1. Dönem', ay: 'Aralık' },
  });
  assert.equal(await mesaj(page), '3 alan dolduruldu. Öneri hizmetinin önerisi, kontrol ediniz.');
  const kayit = JSON.parse(await page.evaluate(id => localStorage.getItem('zv_f_' + id), ID));
  assert.equal(kayit.sorun, DUSMANCA, 'a filled field stays');
  assert.equal(kayit.yapilan.split('\n')[0], 'Sınıf rehberlik planındaki etkinlikler haftalık olarak uygulandı.');
  assert.ok(kayit.veli && kayit.oneri);
  assert.match(await page.textContent('#doc'), /Sınıf rehberlik planındaki etkinlikler haftalık olarak uygulandı\./);
  assert.equal(await page.$eval('#evMz button.evOner', b => b.textContent), 'Doldur / Öner');
  await d.context.close();
});

test('a signed-in device: the suggestion request carries no token, no cookie and none of the personal texts', async () => {
  const d = await cihaz(o, { stored: { zv_profil_v1: PROFIL } });
  const { page } = d;
  await adresKaydet(page, o.service.url);
  const kayit = await girisYap(page, yeniEposta('oneri'), 'Rehber.2026!', { button: '#jxReg' });
  assert.equal(kayit.status, 200);
  const token = JSON.parse(await oku(page, 'jx_acct')).token;
  assert.ok(token && token.length >= 32, 'signed in');

  await formAc(page);
  const form = '#dform';
  await page.fill(`${form} [name=sorun]`, DUSMANCA);
  for (const satir of ["Ayşe Yılmaz'ın velisiyle görüşüldü.", 'ELİF YILMAZ, Okul No: 245, Adres: Çiçek Sok. 5']) {
    await page.focus(`${form} [data-lw=veli] .lwadd`);
    await page.keyboard.press('Enter');
    await page.keyboard.type(satir);
  }
  const istek = page.waitForRequest(r => r.url().endsWith(YOL) && r.method() === 'POST');
  await bas(page);
  const r = await istek;
  assert.equal(await mesaj(page), '2 alan dolduruldu. Öneri hizmetinin önerisi, kontrol ediniz.');
  const headers = await r.allHeaders();
  assert.equal(headers.authorization, undefined);
  assert.equal(headers.cookie, undefined);
  const giden = r.url() + JSON.stringify(headers) + r.postData();
  for (const gizli of [token, 'Ayşe', 'Yılmaz', 'YILMAZ', 'ELİF', '0532', '12345678901', 'ayse.yilmaz', '245', 'Çiçek',
    'Atatürk', 'Mehmet', 'Demir', 'Ankara', 'Çankaya']) {
    assert.ok(!giden.includes(gizli), `${gizli === token ? 'the token' : gizli} left with the suggestion request`);
  }
  assert.deepEqual(JSON.parse(r.postData()).alanlar.map(a => [a.k, a.dolu]), [['yapilan', false], ['veli', true], ['sorun', true], ['oneri', false]]);
  const f = JSON.parse(await oku(page, 'zv_f_' + ID));
  assert.equal(f.sorun, DUSMANCA);
  assert.match(f.veli, /^Ayşe Yılmaz'ın velisiyle/);
  assert.ok(f.yapilan && f.oneri);
  await d.context.close();
});

test('the second host answers after a closed port or a 404 of the first; offline nothing is sent', async () => {
  for (const birinci of ['http://127.0.0.1:9', o.service.url + '/yok']) {
    const d = await cihaz(o, { stored: { jx_adres: JSON.stringify(birinci) } });
    const { page } = d;
    await page.evaluate(u => { window.ZV_PAKET.oner = u; }, o.service.url);
    await formAc(page);
    await bas(page);
    assert.equal(await mesaj(page), '4 alan dolduruldu. Öneri hizmetinin önerisi, kontrol ediniz.', birinci);
    assert.equal(d.requests.filter(p => p.endsWith(YOL)).length, 2, birinci);
    await d.context.close();
  }

  const d = await cihaz(o, { stored: { jx_adres: JSON.stringify(o.service.url) } });
  await formAc(d.page);
  await d.context.setOffline(true);
  await d.page.evaluate(() => window.dispatchEvent(new Event('offline')));
  await bas(d.page);
  assert.equal(await mesaj(d.page), 'İnternet yok; Doldur/Öner internet gerektirir.');
  assert.deepEqual(d.requests.filter(p => p.endsWith(YOL)), []);
  await d.context.close();
});

test('answers the real service never gives: a 500 with a message, a 503 that is not JSON', async () => {
  const STAND_IN = 'https://oneri.okul.k12.tr';
  const cases = [
    [500, JSON.stringify({ message: 'Öneri veritabanı bakımda.' }), 'Öneri veritabanı bakımda.'],
    [503, '<html>Bakım</html>', 'hata 503'],
  ];
  for (const [status, body, want] of cases) {
    const d = await cihaz(o, { stored: { jx_adres: JSON.stringify(STAND_IN) } });
    await d.context.route(STAND_IN + '/**', route => route.fulfill({
      status, body, headers: { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': 'content-type' },
    }));
    await formAc(d.page);
    await bas(d.page);
    assert.equal(await mesaj(d.page), want);
    assert.equal(await d.page.$eval('#msg', m => m.className), 'msg err');
    assert.equal(await d.page.$eval('#evMz button.evOner', b => [b.disabled, b.textContent].join()), 'false,Doldur / Öner');
    assert.equal(await d.page.evaluate(id => localStorage.getItem('zv_f_' + id), ID), null, 'nothing stored');
    await d.context.close();
  }
});
