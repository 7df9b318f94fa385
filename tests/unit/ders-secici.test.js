// Searchable pickers over long course lists and long suggestion inputs, the branch suggestions and
// the grade warning of the school year, on the whole page in a window whose clock the test moves.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');
const { pencere, basla, KOK } = require('../support/modul.js');

const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' };
const plain = x => JSON.parse(JSON.stringify(x));

// The page with a course table in place of the curriculum table (none: an empty one).
const DERSLER = [
  { d: 'Ortaokul Fen Bilimleri Dersi Öğretim Programı', s: 5, alan: '' },
  { d: 'Fen Bilimleri', s: 6, alan: '' },
  { d: 'Fen Lisesi Fizik', s: 9, alan: 'Fen' },
  { d: 'Kuran-ı Kerim', s: 9, alan: '', ihl: true },
  { d: 'İlkokul Hayat Bilgisi Dersi', s: 2, alan: '' },
];
async function sayfa({ now = '2026-12-16T10:00:00', stored = {}, tablo = DERSLER } = {}) {
  return basla(pencere([KOK], {
    now, stored: { zv_profil_v1: PROFILE, ...stored },
    degistir: { 'js/kabuk/tymmk.js': `export const TYMMK = { liste: ${JSON.stringify(tablo || [])} };\nwindow.TYMMK = TYMMK;\n` },
  }));
}

function secimKur(w, { n, etiket = '', ad, multiple, icinde = 'work', secenekler }) {
  const d = w.document;
  const sel = d.createElement('select');
  if (ad) sel.name = ad;
  if (multiple) sel.multiple = true;
  const ops = secenekler || Array.from({ length: n }, (_, i) => [`d${i}`, `Ders ${i}`]);
  for (const [v, t] of ops) { const o = d.createElement('option'); o.value = v; o.textContent = t; sel.appendChild(o); }
  const lab = d.createElement('label');
  lab.append(etiket, sel);
  (icinde === 'work' ? d.getElementById('work') : d.getElementById(icinde)).appendChild(lab);
  return sel;
}
function girdiKur(w, { n, zvek, id }) {
  const d = w.document;
  const dl = d.createElement('datalist');
  dl.id = id;
  for (let i = 0; i < n; i++) { const o = d.createElement('option'); o.value = `Öneri ${i}`; dl.appendChild(o); }
  const g = d.createElement('input');
  g.type = 'text';
  g.setAttribute('list', id);
  if (zvek) g.setAttribute('data-zvek', zvek);
  d.getElementById('work').append(dl, g);
  return g;
}
const tus = (w, el, key) => el.dispatchEvent(new w.KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
function yaz(w, kutu, metin) {
  kutu.focus();
  kutu.value = metin;
  kutu.dispatchEvent(new w.Event('input', { bubbles: true }));
}
const listeKutusu = kutu => kutu.ownerDocument.getElementById(kutu.getAttribute('aria-controls'));
const metinler = kutu => [...listeKutusu(kutu).children].map(e => e.classList.contains('wq-dp-grup') ? '# ' + e.textContent
  : e.querySelector('.wq-dp-metin').textContent);

test('folding: Turkish capitals, dotted i in either spelling, punctuation to single spaces', async () => {
  const { window: w } = await sayfa();
  const cases = [
    ['İSTANBUL', 'istanbul'], ['ISPARTA', 'isparta'], ['i\u0307stanbul', 'istanbul'], ['I\u0307ZMI\u0307R', 'izmir'],
    ['Fen/Bilimleri (5)', 'fen bilimleri 5'], ['  Çağrı Şükrü  Işık ', 'cagri sukru isik'], ['Âşık Îmâ Ûmit', 'asik ima umit'],
    ['', ''], [null, ''],
  ];
  for (const [girdi, beklenen] of cases) assert.equal(w.dersSecici.nz(girdi), beklenen, JSON.stringify(girdi));
  assert.equal(w.listeAktar.nrm, w.dersSecici.nz, 'the list import folds with the same function');
});

test('which lists become pickers', async () => {
  const { window: w, $ } = await sayfa();
  w.sel('rehber_ogrenci_gorusme');
  const d = w.document;
  const cases = [
    ['29 options labelled "Ders"', () => secimKur(w, { n: 29, etiket: 'Ders' }), true],
    ['29 options labelled "Tür"', () => secimKur(w, { n: 29, etiket: 'Tür' }), false],
    ['30 options, no label', () => secimKur(w, { n: 30 }), true],
    ['8 options named alan', () => secimKur(w, { n: 8, ad: 'alan' }), true],
    ['7 options named alan', () => secimKur(w, { n: 7, ad: 'alan' }), false],
    ['8 options labelled "Branşı"', () => secimKur(w, { n: 8, etiket: 'BRANŞI' }), true],
    ['a multiple select of 40', () => secimKur(w, { n: 40, multiple: true }), false],
    ['40 options inside the preview', () => secimKur(w, { n: 40, icinde: 'doc' }), false],
    ['an input with 19 suggestions', () => girdiKur(w, { n: 19, id: 'dl19' }), false],
    ['an input with 20 suggestions', () => girdiKur(w, { n: 20, id: 'dl20' }), true],
    ['a student field with 35 pupils', () => girdiKur(w, { n: 35, zvek: 'o', id: 'dlOgr' }), false],
  ];
  const els = cases.map(([, kur]) => kur());
  await ilerle(w, 130);
  cases.forEach(([ad, , beklenen], i) => assert.equal(els[i].hasAttribute('data-wqders'), beklenen, ad));
  assert.equal(els[10].getAttribute('list'), 'dlOgr', 'the student field keeps its suggestions');
  assert.equal(els[9].hasAttribute('list'), false, 'a picker input is its own search box');
  assert.equal(els[9].getAttribute('role'), 'combobox');
  const kutu = els[0].previousElementSibling.querySelector('input');
  assert.equal(kutu.placeholder, '🔎 Ders ara (ad, alan, sınıf)…');
  assert.equal(kutu.getAttribute('aria-label'), 'Ders ara');
  assert.ok(listeKutusu(kutu).classList.contains('wq-dp'));
  await ilerle(w, 500);
  assert.equal(d.querySelectorAll('[data-wqders]').length, 5, 'a rescan wraps nothing twice');
  assert.equal($('doc').querySelector('.wq-ders-sar'), null);
});

test('search by name, area and grade; keys; recent and favourite lists', async () => {
  const { window: w } = await sayfa();
  w.sel('rehber_ogrenci_gorusme');
  const ops = [['', 'Seçiniz'], ['fen5', 'Fen Bilimleri'], ['fiz', 'Fen Lisesi Fizik'], ['kur', 'Kuran-ı Kerim'],
    ['hb', 'Hayat Bilgisi'], ['x', 'Kapalı ders']].concat(Array.from({ length: 30 }, (_, i) => [`m${i}`, `Matematik ${i}`]));
  const sel = secimKur(w, { secenekler: ops, etiket: 'Ders' });
  sel.options[5].disabled = true;
  const olaylar = [];
  sel.addEventListener('input', () => olaylar.push('input'));
  sel.addEventListener('change', () => olaylar.push('change:' + sel.value));
  await ilerle(w, 130);
  const kutu = sel.previousElementSibling.querySelector('input');

  yaz(w, kutu, 'fen 5');
  assert.deepEqual(metinler(kutu), ['# 1 sonuç', 'Fen Bilimleri'], 'grade 5 from the course table, its name without "Ortaokul … Dersi"');
  const rozetler = [...listeKutusu(kutu).querySelectorAll('.wq-dp-rozet')].map(e => e.textContent);
  assert.deepEqual(rozetler, ['5,6. sınıf']);
  yaz(w, kutu, 'İHL');
  assert.deepEqual(metinler(kutu), ['# 1 sonuç', 'Kuran-ı Kerim']);
  yaz(w, kutu, 'fen');
  assert.deepEqual(metinler(kutu), ['# 2 sonuç', 'Fen Bilimleri', 'Fen Lisesi Fizik']);
  yaz(w, kutu, 'fizik');
  assert.deepEqual(metinler(kutu), ['# 1 sonuç', 'Fen Lisesi Fizik'], 'a word inside the text matches too');
  yaz(w, kutu, 'kapalı');
  assert.deepEqual(metinler(kutu), ['# 0 sonuç'], 'disabled options are not offered');

  yaz(w, kutu, '');
  tus(w, kutu, 'Enter');
  assert.equal(sel.value, '', 'Enter on an empty query with nothing highlighted chooses nothing');
  yaz(w, kutu, 'fen');
  tus(w, kutu, 'Enter');
  assert.equal(sel.value, 'fen5', 'Enter without a highlight takes the first result');
  assert.deepEqual(olaylar, ['input', 'change:fen5']);
  assert.equal(kutu.value, '', 'the search box is cleared');
  assert.equal(listeKutusu(kutu).hidden, true);

  yaz(w, kutu, 'fen');
  tus(w, kutu, 'ArrowUp');
  tus(w, kutu, 'Enter');
  assert.equal(sel.value, 'fiz', 'Up from no highlight wraps to the last item');
  yaz(w, kutu, 'fen');
  tus(w, kutu, 'Escape');
  assert.equal(listeKutusu(kutu).hidden, true, 'Escape closes');
  tus(w, kutu, 'ArrowDown');
  assert.equal(listeKutusu(kutu).hidden, false, 'Down opens a closed list');

  yaz(w, kutu, '');
  assert.deepEqual(metinler(kutu).slice(0, 4), ['# 🕘 Son seçilenler', 'Fen Lisesi Fizik', 'Fen Bilimleri', '# Tüm dersler (34) — yazarak daraltın']);
  // The star of "Fen Bilimleri" in the recent group.
  const fen = [...listeKutusu(kutu).querySelectorAll('.wq-dp-oge')].find(e => e.textContent.includes('Fen Bilimleri'));
  const yildiz = fen.querySelector('.wq-dp-yildiz');
  assert.equal(yildiz.getAttribute('aria-label'), 'Favorilere ekle');
  yildiz.click();
  assert.deepEqual(metinler(kutu).slice(0, 5), ['# ★ Favoriler', 'Fen Bilimleri', '# 🕘 Son seçilenler', 'Fen Lisesi Fizik', '# Tüm dersler (34) — yazarak daraltın']);
  assert.deepEqual(JSON.parse(w.localStorage.getItem('wq_ders_fav')), ['Fen Bilimleri']);
  assert.equal(listeKutusu(kutu).querySelector('.wq-dp-yildiz').getAttribute('aria-label'), 'Favoriden çıkar');
  assert.equal(listeKutusu(kutu).querySelectorAll('.wq-dp-oge').length, 1 + 1 + 34, 'favourite, recent, then all (fewer than 40)');

  // Eleven choices: the recent list keeps the newest eight, no repeats.
  for (let i = 0; i < 11; i++) { yaz(w, kutu, `Matematik ${i}`); tus(w, kutu, 'Enter'); }
  yaz(w, kutu, 'Matematik 3'); tus(w, kutu, 'Enter');
  const son = JSON.parse(w.localStorage.getItem('wq_ders_son'));
  assert.deepEqual(son, ['Matematik 3', 'Matematik 10', 'Matematik 9', 'Matematik 8', 'Matematik 7', 'Matematik 6', 'Matematik 5', 'Matematik 4']);
});

test('favourites keep the newest thirty; the list of a picker input writes the value, the label shown beside it', async () => {
  const fav = Array.from({ length: 30 }, (_, i) => `Öneri ${i}`);
  const { window: w } = await sayfa({ stored: { wq_ders_fav: fav } });
  w.sel('rehber_ogrenci_gorusme');
  const g = girdiKur(w, { n: 31, id: 'dlUzun' });
  g.ownerDocument.querySelector('#dlUzun option').label = 'ilk öneri';
  await ilerle(w, 130);
  yaz(w, g, '');
  const l = listeKutusu(g);
  assert.equal(l.firstChild.textContent, '★ Favoriler');
  [...l.querySelectorAll('.wq-dp-oge')].find(e => e.textContent.includes('Öneri 30')).querySelector('button').click();
  const yeni = JSON.parse(w.localStorage.getItem('wq_ders_fav'));
  assert.equal(yeni.length, 30);
  assert.equal(yeni[0], 'Öneri 30');
  assert.ok(!yeni.includes('Öneri 29'), 'the oldest favourite falls off');
  yaz(w, g, 'ilk');
  assert.deepEqual(metinler(g), ['# 1 sonuç', 'Öneri 0 — ilk öneri']);
  tus(w, g, 'ArrowDown');
  tus(w, g, 'Enter');
  assert.equal(g.value, 'Öneri 0');
});

test('branch inputs get the branch table; every value gives the signer\'s title back', async () => {
  const { window: w, $ } = await sayfa();
  w.profil();
  await ilerle(w, 200);
  const g = $('pform').elements.brans;
  const dl = w.document.getElementById('ek20Brans');
  assert.ok(dl.options.length >= 20);
  assert.equal(g.hasAttribute('data-wqders'), true, 'the branch list is long enough for a picker');
  for (const [baslik, aciklama] of w.MESLEK20.brans) {
    const deger = baslik.replace(/ Öğretmeni$/, '');
    const o = [...dl.options].find(x => x.value === deger);
    assert.ok(o, baslik);
    assert.equal(o.label, aciklama);
    assert.equal(w.ZV.unvan(deger), baslik === 'Rehberlik' ? 'Rehber Öğretmen' : baslik, baslik);
  }
  assert.deepEqual(plain(w.MESLEK20.liste), [], 'no vocational courses in this edition');
  yaz(w, g, 'rehb');
  tus(w, g, 'ArrowDown');
  tus(w, g, 'Enter');
  assert.equal(g.value, 'Rehberlik');

  // Inputs named as branch inputs otherwise; a class field and an input with its own list are left.
  const d = w.document;
  const yeni = ['id=xBransi', 'aria-label=Branşı', 'placeholder=Branş', 'data-k=brans', 'name=sinif', 'list=baska'].map(s => {
    const [k, v] = s.split('=');
    const i = d.createElement('input');
    i.setAttribute(k, v);
    $('work').appendChild(i);
    return i;
  });
  w.bransBagla();
  assert.deepEqual(yeni.map(i => i.getAttribute('list')), ['ek20Brans', 'ek20Brans', 'ek20Brans', 'ek20Brans', null, 'baska']);
});

test('grade options of this school year\'s previous curriculum are marked; the note follows the choice', async () => {
  const secenekler = [['4', '4. Sınıf'], ['7', '7. sınıf'], ['8', '8. SINIF'], ['12', '12.sınıf'], ['8a', '8. sınıf A'], ['3', '3. sınıf']];
  for (const [now, isaretli] of [['2026-12-16T10:00:00', ['4', '8', '12']], ['2027-10-01T10:00:00', []], ['2026-06-01T10:00:00', []]]) {
    const { window: w } = await sayfa({ now });
    w.sel('rehber_ogrenci_gorusme');
    const sel = secimKur(w, { secenekler, etiket: 'Sınıf' });
    await ilerle(w, 20);
    await ilerle(w, 20);
    const ekli = [...sel.options].filter(o => o.textContent.endsWith(' ⚠ bu yıl önceki program')).map(o => o.value);
    assert.deepEqual(ekli, isaretli, now);
    assert.ok([...sel.options].every(o => !o.textContent.includes('program ⚠')), 'marked once');
    sel.value = '8';
    sel.dispatchEvent(new w.Event('change', { bubbles: true }));
    const not = () => sel.parentNode.querySelector('.wq-sinif-not');
    if (!isaretli.length) { assert.equal(not(), null, now); continue; }
    assert.equal(not().getAttribute('role'), 'note');
    assert.ok(not().classList.contains('err') && not().classList.contains('noprint'));
    assert.match(not().textContent, /^2026-2027'de 4\., 8\. ve 12\. sınıflar önceki öğretim programıyla okutulur/);
    sel.value = '7';
    sel.dispatchEvent(new w.Event('change', { bubbles: true }));
    assert.equal(not(), null);
    sel.value = '8a';
    sel.dispatchEvent(new w.Event('change', { bubbles: true }));
    assert.equal(not(), null, '"8a" is not a grade');
    // A change of the page rescans without marking twice.
    w.document.getElementById('work').appendChild(w.document.createElement('p'));
    await ilerle(w, 40);
    assert.equal(sel.options[2].textContent, '8. SINIF ⚠ bu yıl önceki program');
  }
});
