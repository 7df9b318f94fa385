// The one search box in the whole page: the normalisation, the order of what it finds over the
// real catalogue, letters, legislation and sections, the panel (groups, the 40-button cap, the
// count), the keys, and own documents added, renamed or deleted after the first search.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');

const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu', ilce: 'Çankaya', mudur: 'Mehmet Öz' };
const plain = x => JSON.parse(JSON.stringify(x));
async function sayfa(stored = {}) { return openPage({ stored: { zv_profil_v1: PROFILE, ...stored } }); }
function type(window, el, value) {
  el.value = value;
  el.dispatchEvent(new window.Event('input', { bubbles: true }));
}
function key(window, el, k, o = {}) {
  const e = new window.KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true, ...o });
  el.dispatchEvent(e);
  return e.defaultPrevented;
}

test('normalisation: Turkish capitals, letters with marks, blanks', async () => {
  const { window } = await sayfa();
  const cases = [['ISIK', 'isik'], ['ışık', 'isik'], ['İzin', 'izin'], ['  Öğrenci   GÖRÜŞME ', 'ogrenci gorusme'],
    ['Âşık Îmâ Ûmran àìù', 'asik ima umran aiu'], [null, ''], [undefined, ''], [42, '42']];
  for (const [x, want] of cases) assert.equal(window.GS.norm(x), want, String(x));
});

test('find: every word anywhere, titles beginning with the first word first, the four sources in order', async () => {
  const { window } = await sayfa();
  const f = q => plain(window.GS.find(q)).map(x => `${x.g}|${x.t}`);
  assert.deepEqual(f(''), []);
  assert.deepEqual(f('   '), []);
  assert.deepEqual(f('ogrenci gorusme'), ['Şablonlar ve formlar|Öğrenci Görüşme Formu']);
  const vt = f('veli toplantı'), tv = f('toplantı veli');
  assert.ok(vt.length >= 3);
  assert.deepEqual([...tv].sort(), [...vt].sort(), 'the same items in any order of words');
  assert.ok(vt.every(x => window.GS.norm(x).includes('veli')));
  const bas = t => window.GS.norm(t.split('|')[1]).startsWith('toplanti');
  const ilkOlmayan = tv.findIndex(x => !bas(x));
  assert.ok(ilkOlmayan < 0 || tv.slice(ilkOlmayan).every(x => !bas(x)), 'titles beginning with toplanti first');
  assert.deepEqual(f('nakil'), ['Yazı şablonları|Öğrenci Nakil / Kayıt Bildirimi']);
  assert.deepEqual(f('itiraz'), ['Mevzuat|Disiplin – onay, itiraz ve tebliğ']);
  assert.deepEqual(f('kvkk').slice(-1), ['Bölümler|Gizlilik politikası']);
  assert.deepEqual(f('eşitleme'), ['Bölümler|Hesap ve eşitleme']);
});

test('the panel: count line, groups with 40 buttons at most, a result opened by Enter; Escape clears', async () => {
  const items = Array.from({ length: 55 }, (_, i) => ({ id: `kkkkk${String(i).padStart(4, '0')}`, kat: 'Proje', baslik: `Proje tutanağı ${i + 1}`, aciklama: '', dosya: null, t: i }));
  const { window, $ } = await sayfa({ zv_ozel: { kats: ['Proje'], items, hide: {} } });
  const q = $('gsQ');
  assert.equal(q.closest('header').tagName, 'HEADER');
  assert.equal($('gsRes').previousElementSibling.tagName, 'HEADER');
  type(window, q, 'proje tutanağı');
  assert.equal($('gsSay').textContent, '55 sonuç: "proje tutanağı"');
  const grp = $('gsRes').querySelector('.gsGrp');
  assert.equal(grp.querySelector('h3').textContent, 'Şablonlar ve formlar (55)');
  assert.equal(grp.querySelectorAll('.gsItem').length, 40);
  assert.equal(grp.querySelector('.gsSub').textContent, 'Proje');

  type(window, q, 'zzzz');
  assert.equal($('gsRes').textContent, '0 sonuç: "zzzz"✕ Kapat' + 'Sonuç yok. Farklı bir kelime deneyin.');
  assert.equal(key(window, q, 'Enter'), false, 'Enter with no results does nothing');
  key(window, q, 'Escape');
  assert.equal(q.value, '');
  assert.ok($('gsRes').hidden);

  type(window, q, 'proje tutanağı 7');
  key(window, q, 'Enter');
  assert.equal($('ozBaslik').textContent, 'Proje tutanağı 7');
  assert.equal(q.value, '');
  assert.ok($('gsRes').hidden);
});

test('keys: Ctrl+K and "/" reach the box, "/" in a text field types; Arrow-down goes to the first result', async () => {
  const { window, $ } = await sayfa();
  const doc = window.document;
  assert.equal(key(window, doc.body, 'k', { ctrlKey: true }), true);
  assert.equal(doc.activeElement.id, 'gsQ');
  $('q').focus();
  assert.equal(key(window, $('q'), '/'), false, '"/" in the sidebar search is a character');
  assert.equal(doc.activeElement.id, 'q');
  doc.querySelector('#cats button').focus();
  assert.equal(key(window, doc.activeElement, '/'), true);
  assert.equal(doc.activeElement.id, 'gsQ');
  type(window, $('gsQ'), 'gizlilik');
  key(window, $('gsQ'), 'ArrowDown');
  assert.ok(doc.activeElement.classList.contains('gsItem'));
  key(window, doc.activeElement, 'Escape');
  assert.equal(doc.activeElement.id, 'gsQ');
  assert.equal($('gsQ').value, '');
});

test('own documents added, renamed or deleted after the first search are found as they are now', async () => {
  const KOTU = '<img src=x onerror=alert(1)>';
  const { window, $ } = await sayfa({ zv_ozel: { kats: [], items: [{ id: 'aaaaa0001', kat: 'Veli', baslik: 'Eski ad', aciklama: '', dosya: null, t: 1 }], hide: {} } });
  const f = q => plain(window.GS.find(q)).map(x => x.t);
  assert.deepEqual(f('eski ad'), ['Eski ad']);
  window.sel('oz_aaaaa0001');
  $('ozDuzAc').click();
  type(window, $('ozDuzenle').querySelector('input'), KOTU);
  $('ozDuzKaydet').click();
  assert.deepEqual(f('eski ad'), []);
  assert.deepEqual(f('onerror'), [KOTU]);
  type(window, $('gsQ'), 'onerror');
  assert.equal($('gsRes').querySelector('img'), null);
  assert.equal($('gsRes').querySelector('.gsItem b').textContent, KOTU);
  window.OZ.sil('aaaaa0001');
  assert.deepEqual(f('onerror'), []);
  window.document.getElementById('ozUndo').click();
  assert.deepEqual(f('onerror'), [KOTU], 'back after undo');
});
