// The package record trims the shared catalogue, renames the header and picks the edition. Each
// case serves a changed page folder through the launcher's update folder: a fixture script that
// registers a small shared catalogue before the main screen draws, as the engine's families would, tool entries registered through
// the two modules' registries, and the paket.js of the case.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { oturumAc } = require('../support/oturum.js');
const { guncellemeKur, paketMetni, ailelerSiz, koktenOnce, WWW } = require('../support/guncelleme.js');

const SHIPPED = fs.readFileSync(path.join(WWW, 'paket.js'), 'utf8');

const CATALOGUE = `import { katalog } from "./kabuk/katalog.js";
function b() { return [{ t: "p", x: "x" }]; }
function e(id, kat, baslik, ek) {
  katalog.ekle(Object.assign({ id: id, kat: kat, baslik: baslik, kaynak: "Deneme", alan: [], build: b }, ek), "deneme");
}
e("gorusme", "Rehberlik", "Öğrenci Görüşme Formu");
e("veli_top", "Veli", "Veli Toplantısı Tutanağı");
e("yazili", "Yazılı / Sınav", "Yazılı Sınav Kâğıdı");
e("zumre", "Toplantı Tutanakları", "Zümre Toplantısı Tutanağı");
e("rpd_karar", "Kurul ve Komisyonlar", "Rehberlik ve Psikolojik Danışma Hizmetleri Yürütme Komisyonu Kararı");
e("yillik", "Yıllık Plan", "Yıllık Ders Planı");`;

// The counsellor tools (the target bank among them) register through their own modules; the
// fixture only checks that a module added before the composition root's start takes part.
const TOOLS = `export const araclarDenemesi = true;`;

// The fixture stands in for the whole shared catalogue: the engine's own template families stay out.
// The tools' fixture registers with the counsellor tools before their start-up step runs.
const WITH_LOGO = {
  'js/main.js': main => koktenOnce(ailelerSiz(main), 'js/test-katalog.js', 'js/test-araclar.js'),
  'index.html': html => html.replace(/<h1>Kuzeyfeni <small>v1\.1\.7<\/small><\/h1>/,
    '<h1><img src="icon-192.png" alt="" width="32" height="32"> Tebeşirim <small>v0.9</small></h1>'),
};

const o = oturumAc(test);

// Boots the page with the given paket.js and profile and waits for both package hooks.
async function boot(t, { paket, profile }) {
  await guncellemeKur(o.launcher.dataDir, {
    dosyalar: { ...WITH_LOGO, 'paket.js': paket, 'js/test-katalog.js': CATALOGUE, 'js/test-araclar.js': TOOLS },
  });
  const context = await o.browser.newContext();
  t.after(() => context.close());
  // One own document, kept by the own-documents module, which appends it to the catalogue.
  await context.addInitScript(() => {
    if (!localStorage.getItem('zv_ozel')) {
      localStorage.setItem('zv_ozel', JSON.stringify({ kats: [], items: [{ id: 'kendi1', kat: 'Yıllık Plan', baslik: 'Kendi Belgem', dosya: null }] }));
    }
  });
  if (profile) {
    await context.addInitScript(p => {
      if (!localStorage.getItem('zv_profil_v1')) localStorage.setItem('zv_profil_v1', p);
    }, JSON.stringify(profile));
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  await page.goto(o.launcher.url + 'yukle.html');
  await page.waitForFunction(() => document.documentElement.dataset.hazir === "1", null, { timeout: 10000 });
  const state = await page.evaluate(() => ({
    ids: ZV.T.map(t => t.id),
    listed: [...document.querySelectorAll('#cats button[data-id]')].map(b => b.dataset.id),
    // The title as the package names it, without the family's brand label after it.
    header: [...document.querySelector('header h1').childNodes].filter(n => !(n.classList && n.classList.contains('ek20brand')))
      .map(n => n.textContent).join('').replace(/\s+/g, ' ').trim(),
    small: document.querySelector('header h1 small').textContent,
    title: document.title,
    // The screen itself, without the help box above it.
    work: [...document.getElementById('work').children].filter(c => !c.matches('.nasil-kutu')).map(c => c.innerText).join('\n'),
  }));
  assert.deepEqual(errors, []);
  return { page, state };
}

const PROFILE = { ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu' };

test('the shipped package keeps its categories, its listed ids and own documents, and renames a header with a logo', async t => {
  const { page, state } = await boot(t, { paket: SHIPPED, profile: PROFILE });
  assert.deepEqual(state.ids, ['zv_olcme_kutuphanesi', 'gorusme', 'veli_top', 'rpd_karar', 'ev_bep', 'bep_zep', 'ev_egzersiz', 'ev_dyk', 'kfn_bireysel',
    'kfn_aylik', 'zv_siniflar', 'zv_kayitlar', 'kfn_sosyometri', 'kfn_risk', 'kfn_hedef', 'kfn_erehberlik', 'kfn_rapor',
    'kfn_yedek', 'kfn_icmal', 'kfn_dt_plan', 'kfn_dt_surec', 'oz_kendi1']);
  assert.deepEqual([...state.listed].sort(), [...state.ids].sort(), 'the category list shows the filtered catalogue');
  assert.equal(state.header, 'Kuzeyfeni v1.1.7');
  assert.equal(state.small, 'v1.1.7');
  assert.equal(state.title, 'Kuzeyfeni');
  assert.equal(await page.locator('header h1 img:not(#wqLogo)').count(), 1, 'the logo stays');
  // The home screen was redrawn after the edition hook, so its count includes the edition's tools.
  assert.match(state.work, /^Hoş geldiniz\n/);
  assert.match(state.work, /\n22 şablon hazır\. \d{4}-\d{4} eğitim-öğretim yılı, [12]\. Dönem\./);
  assert.deepEqual(await page.locator('#homeCats button').allTextContents(), ['Ölçme ve Değerlendirme (1)', 'Rehberlik (10)', 'Veli (1)',
    'Kurul ve Komisyonlar (1)', 'BEP (2)', 'Kurs ve Egzersiz (2)', 'Sınıf Listeleri ve Kayıtlar (4)', 'Yıllık Plan (1)']);
});

test('a filtered id leaves the open screen as it was and says so in the error style', async t => {
  const { page } = await boot(t, { paket: SHIPPED, profile: PROFILE });
  const work = () => page.evaluate(() => {
    const m = document.getElementById('msg');
    return { heading: document.querySelector('#work h2').textContent, doc: !!document.getElementById('doc'),
      msg: m && { text: m.textContent, cls: m.className, visible: !!(m.offsetWidth || m.offsetHeight) } };
  });

  await page.evaluate(() => sel('yazili'));
  assert.equal((await work()).heading, 'Hoş geldiniz', 'on the home screen, which has no message area, nothing is shown');
  assert.equal((await work()).msg, null);

  await page.locator('#cats button[data-id="gorusme"]').evaluate(b => b.closest('.cat').querySelector('button').click());
  await page.locator('#cats button[data-id="gorusme"]').click();
  const before = await work();
  assert.equal(before.heading, 'Öğrenci Görüşme Formu');
  assert.equal(before.msg.visible, false);

  await page.evaluate(() => sel('yazili'));
  const after = await work();
  assert.equal(after.heading, 'Öğrenci Görüşme Formu');
  assert.equal(after.doc, true);
  assert.deepEqual(after.msg, { text: 'Bu bölüm bu pakette yok.', cls: 'msg err', visible: true });
  const colour = await page.locator('#msg').evaluate(m => getComputedStyle(m).color);
  assert.equal(colour, 'rgb(138, 28, 17)');

  // Tool ids open their modules' screens through the chain of wrappers.
  await page.evaluate(() => sel('zv_siniflar'));
  assert.equal((await work()).heading, 'Sınıf Listelerim (e-Okul / Çizelgeci)');
  await page.evaluate(() => sel('kfn_icmal'));
  assert.equal((await work()).heading, 'Okul Rehberlik İcmali (sınıf raporlarını birleştir)');
});

test('the class-teacher edition drops the counsellor tools and the excluded ids; defaults stand in for missing lists', async t => {
  const paket = paketMetni({ ad: 'Sınıf Kuzeyfeni', surum: '2.0', tur: 'sinif', haric: ['veli_top', 'kfn_hedef'] });
  const { page, state } = await boot(t, { paket, profile: PROFILE });
  // The main screen's two calendar entries belong to "Tüm Evraklar", one of the default categories.
  assert.deepEqual(state.ids, ['ev_tum', 'ev_hatir', 'gorusme', 'rpd_karar', 'ev_bep', 'bep_zep',
    'kfn_bireysel', 'kfn_aylik', 'zv_siniflar', 'zv_kayitlar', 'kfn_sosyometri', 'kfn_risk', 'kfn_erehberlik',
    'kfn_rapor', 'kfn_yedek', 'oz_kendi1']);
  assert.deepEqual([...state.listed].sort(), [...state.ids].sort());
  assert.equal(state.header, 'Sınıf Kuzeyfeni v2.0');
  assert.equal(state.title, 'Sınıf Kuzeyfeni');
  assert.match(state.work, /\n16 şablon hazır\./);
  await page.evaluate(() => sel('gorusme'));
  await page.evaluate(() => sel('kfn_icmal'));
  assert.equal(await page.locator('#work h2').textContent(), 'Öğrenci Görüşme Formu');
  assert.equal(await page.locator('#msg').textContent(), 'Bu bölüm bu pakette yok.');
});

test('any edition other than "sinif" counts as the counsellor edition', async t => {
  const paket = paketMetni({ ad: 'Kuzeyfeni', surum: '1.1.7', tur: 'Sinif', katlar: ['Rehberlik'], idler: [], haric: ['kfn_dt_plan'] });
  const { state } = await boot(t, { paket });
  assert.deepEqual(state.ids, ['gorusme', 'kfn_bireysel', 'kfn_aylik', 'kfn_sosyometri', 'kfn_risk',
    'kfn_hedef', 'kfn_erehberlik', 'kfn_rapor', 'kfn_yedek', 'kfn_icmal', 'kfn_dt_surec', 'oz_kendi1']);
  assert.match(state.work, /^Hoş geldiniz! 1 dakikada başlayın\.\n[^]*\nProfilim\n/,
    'an incomplete profile opens the profile form, which the hooks leave alone');
});

test('without a package record nothing is filtered or renamed', async t => {
  const { state } = await boot(t, { paket: '// Bu pakette kayıt yok.\nexport const ZV_PAKET = undefined;\n', profile: PROFILE });
  assert.deepEqual(state.ids, ['ev_tum', 'ev_hatir', 'zv_olcme_kutuphanesi', 'gorusme', 'veli_top', 'yazili', 'zumre', 'rpd_karar',
    'yillik', 'ev_bep', 'bep_zep', 'ev_egzersiz', 'ev_dyk', 'kfn_bireysel', 'kfn_aylik', 'zv_siniflar', 'zv_kayitlar',
    'kfn_sosyometri', 'kfn_risk', 'kfn_hedef', 'kfn_erehberlik', 'kfn_rapor', 'kfn_yedek', 'kfn_icmal', 'kfn_dt_plan',
    'kfn_dt_surec', 'oz_kendi1']);
  assert.equal(state.header, 'Tebeşirim v0.9');
  assert.equal(state.title, 'Kuzeyfeni');
  assert.match(state.work, /\n10 şablon hazır\./, 'without a record the hooks do not redraw the home screen');
});
