// A module whose start-up step throws: the error reaches the browser with the bundle's position,
// which the bundle's source map turns back into the module's own file and line; the console names
// the failing step; the other modules' steps still run, the page becomes ready, and only the failing
// subsystem's entries are missing. Each case builds the page with one step changed and serves it
// through the launcher's update folder.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { SourceMap } = require('module');
const { oturumAc } = require('../support/oturum.js');
const { guncellemeKur } = require('../support/guncelleme.js');

const o = oturumAc(test);
const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu' });
const YOK = 'Bu bölüm bu pakette yok.';

async function open(t) {
  const context = await o.browser.newContext();
  t.after(() => context.close());
  await context.addInitScript(p => localStorage.setItem('zv_profil_v1', p), PROFILE);
  const page = await context.newPage();
  const hatalar = [];
  const konsol = [];
  page.on('pageerror', e => hatalar.push(e));
  page.on('console', m => { if (m.type() === 'error') konsol.push(m.text()); });
  await page.goto(o.launcher.url + 'yukle.html');
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1', null, { timeout: 10000 });
  // The step's error is thrown again on a zero timer after the step: let it arrive.
  await page.evaluate(() => new Promise(r => setTimeout(r, 50)));
  const ids = await page.evaluate(() => ZV.T.map(t => t.id));
  return { page, hatalar, konsol, ids };
}

// Opens an entry through the shell and tells what the work area and the message area then say.
async function ac(page, id) {
  return page.evaluate(i => {
    sel(i);
    const m = document.getElementById('msg');
    return { baslik: document.querySelector('#work h2').textContent, msg: m ? m.textContent : '' };
  }, id);
}

// The launcher's own copy, opened before any update folder exists: what a page with no faults holds.
let yerlesik;
async function yerlesikKimlikler(t) {
  if (!yerlesik) yerlesik = (await open(t)).ids;
  return yerlesik;
}

const CASES = [
  {
    name: 'the counsellor tools\' registration',
    modul: 'rehber/rehber-araclari.js', islev: 'function kanca() {\n', adim: 'surumKancasi',
    eksik: ['kfn_rapor', 'kfn_yedek', 'kfn_hedef', 'kfn_erehberlik', 'kfn_icmal', 'kfn_dt_plan', 'kfn_dt_surec'],
    acilan: { zv_siniflar: 'Sınıf Listelerim (e-Okul / Çizelgeci)', ev_bep: 'BEP / ZEP Planı' },
  },
  {
    name: 'the plan tools\' registration',
    modul: 'plan/plan-araclari.js', islev: 'function kaydet() {\n', adim: 'planAraclari',
    eksik: ['bep_zep'],
    acilan: { zv_siniflar: 'Sınıf Listelerim (e-Okul / Çizelgeci)', kfn_icmal: 'Okul Rehberlik İcmali (sınıf raporlarını birleştir)' },
  },
];

for (const c of CASES) {
  test(`a fault in ${c.name} is reported at its own line and stops nothing else`, async t => {
    const yerlesik = await yerlesikKimlikler(t);
    const HATA = `Deneme: ${c.adim} kurulamadı`;
    let satir, sutun;
    await guncellemeKur(o.launcher.dataDir, {
      dosyalar: {
        ['js/' + c.modul]: kaynak => {
          const i = kaynak.indexOf(c.islev);
          assert.ok(i >= 0, `${c.modul} has ${c.islev.trim()}`);
          const atma = `  throw new Error("${HATA}");\n`;
          const yeni = kaynak.slice(0, i + c.islev.length) + atma + kaynak.slice(i + c.islev.length);
          satir = kaynak.slice(0, i + c.islev.length).split('\n').length;   // 1-based line of the throw
          sutun = atma.indexOf('new Error');
          return yeni;
        },
      },
    });
    t.after(() => fs.rmSync(path.join(o.launcher.dataDir, 'Pergelim'), { recursive: true, force: true }));

    const { page, hatalar, konsol, ids } = await open(t);

    // One uncaught error, at a position in the bundle.
    assert.deepEqual(hatalar.map(e => e.message), [HATA]);
    const cerceve = /\/js\/kuzeyfeni\.js:(\d+):(\d+)\)?$/m.exec(hatalar[0].stack);
    assert.ok(cerceve, 'the stack names the bundle: ' + hatalar[0].stack);
    const harita = await (await fetch(o.launcher.url + 'js/kuzeyfeni.js.map')).json();
    const yer = new SourceMap(harita).findEntry(Number(cerceve[1]) - 1, Number(cerceve[2]) - 1);
    assert.deepEqual({ dosya: yer.originalSource, satir: yer.originalLine + 1, sutun: yer.originalColumn },
      { dosya: c.modul, satir, sutun }, 'the source map leads to the throw in the changed module');

    // The console names the step that failed.
    assert.ok(konsol.some(m => m.includes(`Kuzeyfeni: başlangıç adımı "${c.adim}" hata verdi:`)), konsol.join('\n'));

    // Only the failing subsystem's entries are missing; every other step ran.
    assert.deepEqual(ids, yerlesik.filter(id => !c.eksik.includes(id)));
    assert.deepEqual(c.eksik.filter(id => !yerlesik.includes(id)), [], 'the built-in page has the entries');
    assert.equal(await page.locator('#work h2').textContent(), 'Hoş geldiniz', 'the first screen was drawn');
    for (const [id, baslik] of Object.entries(c.acilan)) {
      assert.deepEqual(await ac(page, id), { baslik, msg: '' }, id);
    }
    assert.deepEqual(await ac(page, c.eksik[0]), { baslik: Object.values(c.acilan).pop(), msg: YOK },
      'a missing entry is refused and the open screen stays');
  });
}
