// The colour theme in the whole page: the stored choice as the head's lock leaves it, a choice of
// another value, "Otomatik" following the system, the selector, the luminance rule and the pass
// that marks light panels in the dark themes (never inside the document preview).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' });

test('the stored choice decides data-tema; anything else is acik; the selector stores what is chosen', async () => {
  const cases = [['koyu', 'koyu'], ['yk', 'yk'], ['eokul', 'eokul'], ['acik', 'acik'], ['"koyu"', 'acik'], ['mor', 'acik'], [null, 'acik']];
  for (const [stored, want] of cases) {
    const { window, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, ...(stored === null ? {} : { wq_tema: stored }) } });
    assert.equal(window.document.documentElement.getAttribute('data-tema'), want, String(stored));
    assert.equal($('wqTema').value, want === 'acik' && stored !== 'acik' ? 'acik' : stored, String(stored));
  }
  const { window, $ } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  assert.deepEqual([...$('wqTema').options].map(o => [o.value, o.textContent]), [['oto', 'Otomatik'], ['acik', 'Açık'], ['koyu', 'Koyu'],
    ['yk', 'Yüksek karşıtlık'], ['eokul', 'e-Okul renkleri']]);
  assert.equal($('wqTema').closest('label').className, 'wq-tema noprint');
  assert.equal($('wqTema').closest('header').tagName, 'HEADER');
  $('wqTema').value = 'koyu';
  $('wqTema').dispatchEvent(new window.Event('change', { bubbles: true }));
  assert.equal(window.localStorage.getItem('wq_tema'), 'koyu');
  assert.equal(window.document.documentElement.getAttribute('data-tema'), 'koyu');
});

test('"Otomatik" follows the system preference, also when it changes without a reload', async () => {
  const sistem = { dark: true, dinleyenler: [] };
  const { window } = await openPage({ stored: { zv_profil_v1: PROFILE, wq_tema: 'oto' }, hazirla: w => {
    w.matchMedia = q => ({ get matches() { return /dark/.test(q) && sistem.dark; }, media: q,
      addEventListener: (e, f) => { if (/dark/.test(q)) sistem.dinleyenler.push(f); } });
  } });
  const tema = () => window.document.documentElement.getAttribute('data-tema');
  assert.equal(tema(), 'koyu');
  sistem.dark = false;
  for (const f of sistem.dinleyenler) f();
  assert.equal(tema(), 'acik');
  assert.equal(window.WQ.ayarla('yk'), 'yk');
  sistem.dark = true;
  for (const f of sistem.dinleyenler) f();
  assert.equal(tema(), 'yk', 'a fixed choice ignores the system');
});

test('luminance, and the light-card pass in the dark themes only, never inside #doc', async () => {
  const { window, $ } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const L = window.WQ.parlaklik;
  const cases = [['rgb(255, 255, 255)', 1], ['rgb(0, 0, 0)', 0], ['rgba(255, 255, 255, 0)', null], ['transparent', null], ['rgb(1, 2)', null]];
  for (const [c, want] of cases) assert.equal(want === null ? L(c) : Math.round(L(c) * 1000) / 1000, want, c);
  assert.ok(Math.abs(L('rgb(128, 128, 128)') - 0.2159) < 0.001);
  const kart = window.document.createElement('div');
  kart.style.backgroundColor = 'rgb(255, 247, 239)';
  const doc = window.document.createElement('div');
  doc.id = 'doc';
  doc.innerHTML = '<p style="background-color: #fff">belge</p>';
  $('work').append(kart, doc);
  for (const [tema, isaretli] of [['koyu', true], ['yk', true], ['eokul', false], ['acik', false]]) {
    window.WQ.ayarla(tema);
    await ilerle(window, 60);
    assert.equal(kart.classList.contains('wq-ak'), isaretli, tema);
    assert.equal(doc.querySelector('.wq-ak'), null, `${tema}: nothing inside the preview`);
  }
});
