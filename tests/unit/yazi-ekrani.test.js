// The letter screen in the whole page: the list by category, the search by keyword, a letter opened
// by name (as the global search opens it), the state kept under yz_state_v1, a stored state that is
// not JSON, and the form that stores every change.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');

const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu', ilce: 'Çankaya', mudur: 'Mehmet Öz' };
const shown = $ => [...$('yzListe').querySelectorAll('ul:not(.hidden) button[data-yazi]')].map(b => b.textContent);
function type(window, el, value, kind = 'input') {
  el.value = value;
  el.dispatchEvent(new window.Event(kind, { bubbles: true }));
}

test('the library lists the letters by category, finds them by keyword and remembers the open categories', async () => {
  const { window, $ } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  window.sel('yazi');
  const heads = [...$('yzListe').querySelectorAll('button[data-kat]')].map(b => b.textContent.replace(/\s*[+−]$/, ''));
  assert.deepEqual(heads, ['Öğretmen Dilekçeleri (7)', 'Genel Yazışmalar (22)', 'Tebliğler ve Görevlendirmeler (10)',
    'Personel ve İzin (3)', 'Öğrenci İşleri (16)', 'Mali İşler ve Doğrudan Temin (2)']);
  assert.deepEqual(shown($), []);
  $('yzListe').querySelector('button[data-kat="Personel ve İzin"]').click();
  assert.deepEqual(shown($), ['Ücretli Öğretmen Göreve Başlama', 'Ücretli Öğretmen Görevden Ayrılma', 'Ek Ders Puantajı Gönderme']);
  assert.equal(window.document.activeElement.getAttribute('data-kat'), 'Personel ve İzin', 'the keyboard stays on the header');
  assert.deepEqual(JSON.parse(window.localStorage.getItem('yz_state_v1')).open, { 'Personel ve İzin': true });

  const cases = [
    ['nakil', ['Öğrenci Nakil / Kayıt Bildirimi']],
    ['PUANTAJ', ['Ek Ders Puantajı Gönderme']],
    ['mühür', ['Yeni Mühür Talep Yazısı']],
    ['belletici', ['Belletici Öğretmen Görevlendirme Onayı']],
    ['zzz', []],
  ];
  for (const [q, want] of cases) {
    type(window, $('yzQ'), q);
    assert.deepEqual(shown($), want, q);
  }
  type(window, $('yzQ'), 'ogretmen dilekceleri');
  assert.equal(shown($).length, 7, 'a category name finds its letters, with Turkish letters folded');
  type(window, $('yzQ'), 'zzz');
  assert.equal($('yzListe').textContent, 'Aramanıza uyan şablon yok.');
});

test('a letter opened by name shows its form; every change is stored and the preview follows', async () => {
  const { window, $ } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  window.YZ_OPEN = 'Sınav Görevlendirmesi Bildirimi';
  window.sel('yazi');
  assert.equal($('work').querySelector('h2').textContent, 'Sınav Görevlendirmesi Bildirimi');
  assert.equal(window.document.activeElement.name, 'yon', 'the keyboard starts in the first field');
  const form = $('yzForm');
  type(window, form.elements.konu, 'LGS');
  assert.match($('doc').textContent, /Konu : LGS/);
  assert.match(form.elements.metin.value, /yapılacak LGS sınavında/, 'the untouched body follows the subject');
  form.elements.ilgi_var.checked = false;
  form.elements.ilgi_var.dispatchEvent(new window.Event('change'));
  assert.doesNotMatch($('doc').textContent, /İlgi:/);
  const state = JSON.parse(window.localStorage.getItem('yz_state_v1'));
  assert.equal(state.view, 'f');
  assert.equal(state.f.konu, 'LGS');
  assert.equal(state.f.ilgi_var, false);

  form.querySelector('button[data-ekle="dagitim"]').click();
  type(window, window.document.activeElement, 'Gereği: İlçe MEM  Bilgi: Okul Aile Birliği');
  assert.match($('doc').textContent, /Dağıtım:\s*Gereği:\s*İlçe MEM\s*Bilgi:\s*Okul Aile Birliği/);
  $('yzSifirla').click();
  assert.equal($('yzForm').elements.konu.value, 'Sınav Görevlendirmesi Bildirimi', 'the letter is made afresh from its text');
  assert.deepEqual(JSON.parse(window.localStorage.getItem('yz_state_v1')).f.dagitim, []);
});

test('a stored state that is not JSON opens the list; a letter name that is not in the library opens the list too', async () => {
  for (const [stored, open] of [['{bozuk', undefined], [JSON.stringify({ f: { sablon: 'Olmayan Yazı' }, view: 'f' }), undefined],
    [JSON.stringify({ q: 'nakil' }), 'Olmayan Yazı']]) {
    const { window, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, yz_state_v1: stored } });
    window.YZ_OPEN = open;
    window.sel('yazi');
    assert.equal($('work').querySelector('h2').textContent, 'Yazı Şablonları', stored);
    assert.equal($('yzSon'), null);
  }
});
