// The preview is written piece by piece: after every keystroke, row move and choice it must equal
// the full rendering of the same block list, while a block that did not change keeps its element;
// with the row count and the list changing, a landscape switch (one block more, then one less), a
// builder that throws, and typed markup staying text.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { oturumAc } = require('../support/oturum.js');
const { openApp } = require('../support/app.js');

const o = oturumAc(test);
const PROFIL = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', il: 'Ankara', mudur: 'Mehmet Öz' });

// A form whose document holds every kind of change: a title, a key-value table, a bullet list from
// a list field, a table with as many rows as asked (each showing the name), a note; the choice
// "Yatay" adds the landscape block, the note "patla" makes the builder throw.
function kaydet() {
  const k = window.ZV.kit;
  window.ZV.T.push({
    id: 'deneme_onizleme', kat: 'Rehberlik', baslik: 'Önizleme Denemesi', kaynak: 'deneme',
    alan: [{ k: 'ad', l: 'Ad' }, { k: 'satir', l: 'Satır sayısı' }, { k: 'liste', l: 'Konular', type: 'list' },
      { k: 'yon', l: 'Yön', type: 'select', opts: ['Dikey', 'Yatay'] }, { k: 'not', l: 'Not', type: 'area' }],
    build: (p, f) => {
      if (f.not === 'patla') throw new Error('deneme hatası');
      const n = Math.min(Number(f.satir) || 3, 40);
      return (f.yon === 'Yatay' ? [{ t: 'landscape' }] : []).concat([
        { t: 'h1', x: 'DENEME' },
        k.meta(p, f, [['Ad', f.ad || '……']]),
        { t: 'ul', items: k.lines(f.liste) },
        k.tablo(['Sıra', 'Ad'], n, Array.from({ length: n }, (_, r) => [String(r + 1), f.ad || ''])),
        { t: 'p', x: f.not || '' },
      ]);
    },
  });
  window.sel('deneme_onizleme');
}

// The box against a full rendering of the blocks built from the values now in force.
function karsilastir(page) {
  return page.evaluate(() => {
    const doc = document.getElementById('doc');
    const tam = document.createElement('div');
    tam.innerHTML = window.ZV.toHtml(window.ZV.belge(window.cur, window.P, window.F));
    return { esit: doc.innerHTML === tam.innerHTML,
      doc: doc.innerHTML.slice(0, 300), tam: tam.innerHTML.slice(0, 300) };
  });
}

async function esitOlmali(page, ne) {
  const r = await karsilastir(page);
  assert.ok(r.esit, `${ne}: preview ${r.doc} … against the full rendering ${r.tam} …`);
}

test('after every change the preview equals the full rendering, and an unchanged block keeps its element', { timeout: 120000 }, async t => {
  const { page, errors } = await openApp(t, o.browser, o.launcher, { stored: { zv_profil_v1: PROFIL } });
  await page.evaluate(kaydet);
  await esitOlmali(page, 'opened');
  // The heading never changes: its element must stay while other blocks change.
  const ayniBaslik = () => page.evaluate(() => !!window.__baslik && window.__baslik === document.querySelector('#doc h1'));
  await page.evaluate(() => { window.__baslik = document.querySelector('#doc h1'); });

  // The name shows in the key-value table and in every row of the long table.
  const ad = 'Çağrı <b>İnce</b> & "Ö"';
  await page.getByLabel('Ad', { exact: true }).focus();
  for (let i = 0; i < ad.length; i++) {
    await page.keyboard.type(ad[i]);
    await esitOlmali(page, `name, key ${i + 1}`);
  }
  assert.ok(await ayniBaslik(), 'the unchanged heading keeps its element');
  assert.equal(await page.locator('#doc b').count(), 0, 'typed markup stays text');
  assert.equal(await page.locator('#doc table.grid tr').nth(3).locator('td').nth(1).textContent(), ad);

  // Rows of the table come and go.
  await page.getByLabel('Satır sayısı').focus();
  for (const key of ['1', '2', 'Backspace', 'Backspace', '7']) {
    await page.keyboard.press(key);
    await esitOlmali(page, `row count, key ${key}`);
  }
  assert.equal(await page.locator('#doc table.grid tr').count(), 8);
  assert.ok(await ayniBaslik(), 'the unchanged heading keeps its element');

  // A list field: rows added (a block that was empty gets items), typed, moved and removed.
  const liste = page.locator('[data-lw="liste"]');
  for (const konu of ['Devamsızlık', 'Sınav kaygısı', 'Akran ilişkileri']) {
    await liste.getByRole('button', { name: '+ Ekle' }).click();
    await page.keyboard.type(konu);
    await esitOlmali(page, `list row ${konu}`);
  }
  await liste.getByRole('button', { name: 'Aşağı taşı' }).first().click();
  await esitOlmali(page, 'a row moved down');
  assert.deepEqual(await page.locator('#doc ul li').allTextContents(), ['Sınav kaygısı', 'Devamsızlık', 'Akran ilişkileri']);
  await liste.getByRole('button', { name: 'Yukarı taşı' }).last().click();
  await esitOlmali(page, 'a row moved up');
  await liste.getByRole('button', { name: 'Satırı sil' }).first().click();
  await esitOlmali(page, 'a row removed');
  assert.deepEqual(await page.locator('#doc ul li').allTextContents(), ['Akran ilişkileri', 'Devamsızlık']);
  assert.ok(await ayniBaslik(), 'the unchanged heading keeps its element');

  // The landscape block comes and goes: one block more, then one less.
  await page.getByLabel('Yön').selectOption('Yatay');
  await esitOlmali(page, 'landscape');
  await page.getByLabel('Yön').selectOption('Dikey');
  await esitOlmali(page, 'portrait again');

  // A builder that throws leaves the last preview standing and says so; the next key mends it.
  await page.getByLabel('Not').focus();
  let onceki = null;
  for (const key of 'patla!') {
    await page.keyboard.type(key);
    const deger = await page.getByLabel('Not').inputValue();
    if (deger === 'patla') {
      assert.equal(await page.locator('#doc').innerHTML(), onceki, 'the builder threw: the last preview stands');
      assert.match(await page.locator('#msg').textContent(), /^Önizleme hazırlanamadı/);
    } else {
      await esitOlmali(page, `note ${deger}`);
    }
    onceki = await page.locator('#doc').innerHTML();
  }
  assert.deepEqual(errors, []);
});
