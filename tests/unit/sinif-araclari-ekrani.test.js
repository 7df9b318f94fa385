// The screens of sociometry and of the risk map: the class chosen from the lists, the answer grids
// with names as text and answers stored under their pupils, the question before a class change
// would clear the answers, and the stored record matching the screen.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');

const plain = x => JSON.parse(JSON.stringify(x));
const AD = '<b>&"x';
const CLASSES = {
  '9-A': { zaman: 1, ogrenciler: [{ no: '101', ad: 'Elif Yılmaz' }, { no: '102', ad: AD }, { no: '103', ad: 'Can Öz' }] },
  '9-B': { zaman: 1, ogrenciler: [{ no: '201', ad: 'Işıl Şen' }, { no: '202', ad: 'Ömer Çelik' }] },
};
const SORU = /^9-B listesini yüklerseniz bu listenin (yanıtları|işaretleri ve notları) silinir\./;

async function open(id) {
  const p = await openPage({ stored: { zv_profil_v1: { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }, zv_siniflar: CLASSES } });
  p.window.sel(id);
  return p;
}
// A select is focused before it is changed, as by a user: the answer grid fills its lists then.
const choose = (w, el, value) => {
  el.focus();
  el.value = value;
  assert.equal(el.value, value, 'the option is there');
  el.dispatchEvent(new w.Event('change', { bubbles: true }));
};
// The report and the sociogram follow the grid a moment later; printing draws them at once.
const drawn = w => w.dispatchEvent(new w.Event('beforeprint'));
const confirm = ($, caption) => [...$('zvekSinifUyari').querySelectorAll('button')].find(b => b.textContent.startsWith(caption)).click();
const stored = (w, id) => JSON.parse(w.localStorage.getItem('zv_f_' + id));
const step = ($, i) => $('zvxAdimlar').children[i].click();

test('sociometry: the class from the lists, the grid with names as text, the sociogram card', async () => {
  const { window: w, $, errors } = await open('kfn_sosyometri');
  assert.deepEqual([...$('zvekSinifSec').options].map(o => [o.value, o.textContent]), [['', '— Sınıf listelerimden seç —'], ['9-A', '9-A (3)'], ['9-B', '9-B (2)']]);
  choose(w, $('zvekSinifSec'), '9-A');
  assert.equal($('dform').elements.liste.value, `101 Elif Yılmaz\n102 ${AD}\n103 Can Öz`);
  assert.equal($('dform').elements.sinif.value, '9-A');
  assert.equal($('zvxUyari').querySelectorAll('.zvek-sg svg').length, 1, 'the sociogram card');
  step($, 1);
  const grid = $('zvekSec');
  assert.deepEqual([...grid.querySelectorAll('th')].map(t => t.textContent), ['Seçen öğrenci', '1. seçim', '2. seçim', '3. seçim']);
  assert.equal(grid.querySelectorAll('tbody tr')[1].cells[0].textContent, `102 ${AD}`);
  const first = grid.querySelectorAll('tbody tr')[0].querySelector('select');
  first.focus();
  assert.deepEqual([...first.options].map(o => o.textContent), ['—', `102 ${AD}`, '103 Can Öz'], 'focused: every other pupil, as typed');
  assert.equal(w.document.querySelectorAll('#work b').length, 1, 'no name became an element (the one b is the card title)');
  assert.equal(w.document.querySelector('#zvekPng').textContent, 'Sosyogramı resim (PNG) olarak indir');
  choose(w, grid.querySelectorAll('tbody tr')[0].querySelectorAll('select')[0], 'no:103');
  choose(w, $('zvekSec').querySelectorAll('tbody tr')[2].querySelectorAll('select')[0], 'no:101');
  choose(w, $('zvekSec').querySelectorAll('tbody tr')[1].querySelectorAll('select')[1], 'no:101');
  assert.deepEqual(stored(w, 'kfn_sosyometri').sec,
    { 'no:101': ['no:103', '', ''], 'no:102': ['', 'no:101', ''], 'no:103': ['no:101', '', ''] }, 'stored at once, under the pupils');
  drawn(w);
  assert.match($('doc').textContent, /Karşılıklı seçimlerE\.Y\. \(101\) ↔ C\.Ö\. \(103\)/);
  // The check box draws later choices too and is stored.
  $('zvekTumOk').click();
  assert.equal(stored(w, 'kfn_sosyometri').tumOk, true);
  assert.equal($('zvxUyari').querySelectorAll('svg > line[stroke-dasharray="5 4"]').length, 1);
  assert.match($('zvekLejant').textContent, /2\. ve sonraki seçimler/, 'the legend names the dashed arrows when they are drawn');
  // The negative question adds its column; "Kimdir Bu?" has its own grid and no sociogram.
  step($, 0);
  $('dform').elements.osoru.value = 'Kiminle çalışmak istemezsin?';
  $('dform').elements.osoru.dispatchEvent(new w.Event('input', { bubbles: true }));
  step($, 1);
  assert.equal([...$('zvekSec').querySelectorAll('th')].pop().textContent, 'Olumsuz');
  step($, 0);
  choose(w, $('dform').elements.mod, 'kimdir');
  assert.equal($('zvxUyari').textContent, '');
  step($, 1);
  const kim = $('zvekKim');
  assert.equal(kim.querySelectorAll('thead th')[1].title, 'Arkadaşlarına en çok yardım eden');
  const input = kim.querySelectorAll('tbody tr')[1].querySelectorAll('input')[8];
  input.value = '4';
  input.dispatchEvent(new w.Event('input', { bubbles: true }));
  assert.deepEqual(stored(w, 'kfn_sosyometri').kim, { 'no:102': { 8: '4' } });
  drawn(w);
  assert.match($('doc').textContent, /Olumsuz özelliklerle 2 ve daha çok anılanlar<\. \(102\) – 4/);
  assert.deepEqual(errors, []);
});

test('another class while answers are stored: the drop-down only asks, the button loads and clears, the open class keeps them', async () => {
  const { window: w, $ } = await open('kfn_sosyometri');
  choose(w, $('zvekSinifSec'), '9-A');
  step($, 1);
  choose(w, $('zvekSec').querySelector('select'), 'no:102');
  step($, 0);
  choose(w, $('zvekSinifSec'), '9-B');
  choose(w, $('zvekSinifSec'), '9-B');
  assert.equal($('zvekSinifSec').value, '9-A', 'nothing changed yet, however often the class is chosen');
  assert.equal($('zvekSinifUyari').hidden, false);
  assert.match($('zvekSinifUyari').textContent, SORU);
  assert.deepEqual([...$('zvekSinifSec').options].map(o => o.textContent), ['— Sınıf listelerimden seç —', '9-A (3)', '9-B (2)']);
  assert.deepEqual(stored(w, 'kfn_sosyometri').sec, { 'no:101': ['no:102', '', ''] });
  // Going back to the open class keeps the answers and drops the question; so does "Vazgeç".
  choose(w, $('zvekSinifSec'), '9-A');
  assert.equal($('zvekSinifUyari').hidden, true);
  choose(w, $('zvekSinifSec'), '9-B');
  confirm($, 'Vazgeç');
  assert.equal($('zvekSinifUyari').hidden, true);
  assert.deepEqual(stored(w, 'kfn_sosyometri').sec, { 'no:101': ['no:102', '', ''] });
  choose(w, $('zvekSinifSec'), '9-B');
  confirm($, '9-B listesini yükle, yanıtları sil');
  const f = stored(w, 'kfn_sosyometri');
  assert.deepEqual([f.sinif, f.liste, f.sec, f.osec, f.kim], ['9-B', '201 Işıl Şen\n202 Ömer Çelik', {}, {}, {}]);
  assert.equal($('dform').elements.liste.value, f.liste);
  assert.equal($('zvekSinifUyari').hidden, true);
  // Reopened, the screen shows what is stored.
  w.sel('rehber_gozlem');
  w.sel('kfn_sosyometri');
  assert.equal($('zvekSinifSec').value, '9-B');
  assert.equal($('dform').elements.liste.value, f.liste);
});

test('risk map: boxes stored as true and false by position, the class change asks, the record is what the screen shows', async () => {
  const { window: w, $, errors } = await open('kfn_risk');
  choose(w, $('zvekSinifSec'), '9-A');
  step($, 1);
  const rows = () => $('zvekRisk').querySelectorAll('tbody tr');
  assert.deepEqual([...$('zvekRisk').querySelectorAll('thead th')].map(t => t.textContent),
    ['Öğrenci', ...Array.from({ length: 12 }, (_, i) => String(i + 1)), 'Planlanan çalışma']);
  assert.equal(rows()[1].cells[0].textContent, `102 ${AD}`);
  assert.equal(rows()[1].querySelector('input').title, 'Devamsızlık');
  rows()[1].querySelectorAll('input[type=checkbox]')[0].click();
  rows()[1].querySelectorAll('input[type=checkbox]')[6].click();
  rows()[0].querySelectorAll('input[type=checkbox]')[0].click();
  rows()[0].querySelectorAll('input[type=checkbox]')[0].click();
  const not = rows()[1].querySelector('input[type=text]');
  not.value = 'Aile ile görüşme';
  not.dispatchEvent(new w.Event('input', { bubbles: true }));
  assert.deepEqual(stored(w, 'kfn_risk').risk, { 'no:101': { dev: false }, 'no:102': { dev: true, eko: true } });
  assert.deepEqual(stored(w, 'kfn_risk').notlar, { 'no:102': 'Aile ile görüşme' });
  assert.match($('doc').textContent, /<\. \(102\)2Devamsızlık, Ekonomik güçlükAile ile görüşme/);
  step($, 0);
  choose(w, $('zvekSinifSec'), '9-B');
  assert.equal(stored(w, 'kfn_risk').sinif, '9-A');
  assert.match($('zvekSinifUyari').textContent, SORU);
  confirm($, '9-B listesini yükle, işaretleri ve notları sil');
  const f = stored(w, 'kfn_risk');
  assert.deepEqual([f.sinif, f.liste, f.risk, f.notlar], ['9-B', '201 Işıl Şen\n202 Ömer Çelik', {}, {}]);
  step($, 1);
  assert.equal([...$('zvekRisk').querySelectorAll('input[type=checkbox]')].filter(c => c.checked).length, 0);
  assert.match($('doc').textContent, /İşaretlenen öğrenci yok\./);
  assert.deepEqual(errors, []);
});

test('a typed list with cleared boxes only changes class without asking; no pupils, no grid', async () => {
  const { window: w, $ } = await open('kfn_risk');
  step($, 1);
  assert.equal($('dform').querySelector('.zvx-uyari').textContent, 'Önce 1. adımda öğrenci listesini girin.');
  step($, 0);
  $('dform').elements.liste.value = 'Ali Veli\nAyşe Fatma';
  $('dform').elements.liste.dispatchEvent(new w.Event('input', { bubbles: true }));
  step($, 1);
  $('zvekRisk').querySelector('input[type=checkbox]').click();
  $('zvekRisk').querySelector('input[type=checkbox]').click();
  step($, 0);
  choose(w, $('zvekSinifSec'), '9-B');
  assert.equal(stored(w, 'kfn_risk').sinif, '9-B', 'nothing entered, nothing to lose');
  assert.deepEqual(plain(stored(w, 'kfn_risk').risk), {});
});

test('a class typed by hand first is no way round the question: its list would leave the answers with nobody', async () => {
  const { window: w, $ } = await open('kfn_sosyometri');
  const f = $('dform').elements;
  f.sinif.value = '9-B';
  f.sinif.dispatchEvent(new w.Event('input', { bubbles: true }));
  f.liste.value = 'Deniz Ak\nEmre Su';
  f.liste.dispatchEvent(new w.Event('input', { bubbles: true }));
  step($, 1);
  choose(w, $('zvekSec').querySelector('select'), 'ad:Emre Su');
  step($, 0);
  choose(w, $('zvekSinifSec'), '9-B');
  assert.match($('zvekSinifUyari').textContent, SORU);
  assert.deepEqual(stored(w, 'kfn_sosyometri').sec, { 'ad:Deniz Ak': ['ad:Emre Su', '', ''] });
  assert.equal(stored(w, 'kfn_sosyometri').liste, 'Deniz Ak\nEmre Su');
  assert.equal($('zvekSinifSec').value, '', 'the class asked about is not shown as chosen');
  confirm($, '9-B listesini yükle');
  assert.deepEqual([stored(w, 'kfn_sosyometri').sec, stored(w, 'kfn_sosyometri').liste], [{}, '201 Işıl Şen\n202 Ömer Çelik']);
});

test('the counsellor\'s profile signs as "Rehber Öğretmen": not filled in as the class guidance teacher, an old fill-in cleared, a typed name kept', async () => {
  const cases = [
    ['no teacher stored', undefined, ''],
    ['the profile\'s name, filled in by an earlier version', 'Ayşe Kaya', ''],
    ['a class guidance teacher typed', 'Can Er', 'Can Er'],
  ];
  for (const id of ['kfn_sosyometri', 'kfn_risk']) {
    for (const [name, ogretmen, want] of cases) {
      const stored = { zv_profil_v1: { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }, zv_siniflar: CLASSES };
      stored['zv_f_' + id] = ogretmen === undefined ? { liste: 'Ali Can\nBurak Er' } : { liste: 'Ali Can\nBurak Er', ogretmen };
      const { window: w, $ } = await openPage({ stored });
      w.sel(id);
      $('zvxAdimlar').children[id === 'kfn_risk' ? 0 : 2].click();
      if (id !== 'kfn_risk') assert.equal($('dform').elements.ogretmen.value, want, `${id}, ${name}: the field`);
      const sign = [...$('doc').querySelectorAll('.sign')].map(s => s.textContent).join(' | ');
      assert.match(sign, new RegExp(`${want || '…+'}\\s*Sınıf Rehber Öğretmeni.*Ayşe Kaya\\s*Rehber Öğretmen`), `${id}, ${name}: ${sign}`);
    }
  }
});
