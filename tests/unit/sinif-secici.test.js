// Class and student suggestions in the forms, and what the class lists add to the guidance forms:
// the student and content fields of the six record forms and the rows they fill, the yearly plan's
// sample themes, and the two new forms.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz', sinif: '8-B' };

function store(classes) {
  const s = {};
  for (const [k, pupils] of Object.entries(classes)) s[k] = { zaman: 1765900000000, ogrenciler: pupils };
  return s;
}
const pupils = (n, from = 1) => Array.from({ length: n }, (_, i) => ({ no: String(from + i), ad: `Öğrenci ${from + i}` }));
const options = (w, id) => [...w.document.getElementById(id).querySelectorAll('option')].map(o => o.value);

test('with no class list no field is bound; after an import the open form is bound at its next change', async () => {
  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  w.sel('rehber_ogrenci_gorusme');
  assert.equal($('dform').querySelector('[data-zvek]'), null);
  w.ZVEK.birlestir({ '9-A': [{ no: '101', ad: 'Ayşe Nur Kaya' }] });
  $('work').appendChild(w.document.createElement('span'));
  await ilerle(w, 0);
  assert.equal($('dform').elements.sinif.getAttribute('data-zvek'), 's');
  assert.equal($('dform').elements.ogrenci.getAttribute('list'), 'zvekDLOgr');
  assert.deepEqual(options(w, 'zvekDLSinif'), ['9-A']);
});

test('class fields suggest ready classes; student fields the pupils of the form\'s class, else whole classes up to 600', async () => {
  const classes = { '10-A': pupils(250, 1000), '9-A': [{ no: '101', ad: 'Ayşe Nur Kaya' }, { no: '', ad: 'Can Öz' }], '9-B': pupils(300, 2000),
    'HAZ-A': pupils(100, 3000), '?liste': pupils(5, 4000) };
  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, zv_siniflar: store(classes) } });
  w.sel('rehber_ogrenci_gorusme');
  const f = $('dform').elements;
  assert.deepEqual(options(w, 'zvekDLSinif'), ['HAZ-A', '9-A', '9-B', '10-A'], 'ready classes in class order');
  assert.equal(f.sinif.getAttribute('autocomplete'), 'off');
  f.sinif.value = '9 - a';
  f.ogrenci.dispatchEvent(new w.FocusEvent('focus'));
  assert.deepEqual(options(w, 'zvekDLOgr'), ['Ayşe Nur Kaya (101)', 'Can Öz']);
  f.sinif.value = '';
  f.ogrenci.dispatchEvent(new w.FocusEvent('focus'));
  const all = options(w, 'zvekDLOgr');
  assert.equal(all.length, 100 + 2 + 300 + 250, 'whole classes in class order until 600 are collected');
  assert.equal(all[0], 'Öğrenci 3000 (3000)');
  // Initials where the label asks for them; dates and other inputs are left alone.
  w.ZV.T.push({ id: 'bas_harf', kat: 'Rehberlik', baslik: 'Baş harf', alan: [{ k: 'sinif', l: 'Sınıf' }, { k: 'kim', l: 'Öğrenci (baş harf önerilir)' },
    { k: 'sinif_tarih', l: 'Sınıf gezisi tarihi', type: 'date' }, { k: 'not', l: 'Not' }], build: () => [] });
  w.sel('bas_harf');
  const g = $('dform').elements;
  assert.equal(g.kim.getAttribute('data-zvek'), 'o');
  assert.equal(g.sinif_tarih.hasAttribute('data-zvek'), false);
  assert.equal(g.not.hasAttribute('data-zvek'), false);
  g.sinif.value = '9-A';
  g.kim.dispatchEvent(new w.FocusEvent('focus'));
  assert.deepEqual(options(w, 'zvekDLOgr'), ['A.N.K. (101)', 'C.Ö.']);
  // The profile's class field is bound as well.
  w.profil();
  await ilerle(w, 0);
  assert.equal($('pform').elements.sinif.getAttribute('data-zvek'), 's');
});

test('the six record forms get a student field and their content fields, and their tables are filled', async () => {
  const { window: w } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const keys = id => plain(w.ZV.get(id).alan.map(a => a.k));
  const fields = {
    rehber_ogrenci_gorusme: ['ogrenci', 'neden', 'ozet', 'yonlendirme'],
    rehber_veli_gorusme: ['ogrenci', 'veli_ad', 'konu', 'karar'],
    rehber_ev_ziyareti: ['ogrenci', 'adres', 'ziyaret', 'gozlem', 'oneri'],
    rehber_aile_bilgi: ['ogrenci', 'aile', 'kardes', 'saglik', 'iletisim'],
    rehber_gozlem: ['ogrenci', 'ortam', 'davranis', 'siklik', 'yorum'],
    rehber_rpd_yonlendirme: ['ogrenci', 'yneden', 'calisma'],
  };
  for (const [id, added] of Object.entries(fields)) {
    const all = keys(id);
    const at = all.indexOf('sinif');
    assert.deepEqual(all.slice(at + 1, at + 1 + added.length), added, id);
  }
  assert.equal(w.ZV.get('rehber_gozlem').alan.find(a => a.k === 'ogrenci').l, 'Öğrenci (ad soyad / no)');
  const t = w.ZV.get('rehber_ogrenci_gorusme');
  const table = plain(t.build(PROFILE, { sinif: '9-A', tarih: '2026-12-16', ogrenci: 'Ayşe Nur Kaya (101)', neden: 'Ders başarısında düşüş', ozet: '' }))
    .find(b => b.t === 'table' && b.head[0] === 'Alan');
  assert.deepEqual(table.rows, [['Öğrenci', 'Ayşe Nur Kaya (101)'], ['Tarih', '16.12.2026'], ['Görüşme nedeni', 'Ders başarısında düşüş'],
    ['Görüşme özeti', '\n\n'], ['Yönlendirme', '\n\n']]);
  const ref = plain(w.ZV.get('rehber_rpd_yonlendirme').build(PROFILE, { sinif: '9-A', tarih: '' })).find(b => b.t === 'table' && b.head[0] === 'Alan');
  assert.deepEqual(ref.rows.find(r => r[0] === 'Öğretmen'), ['Öğretmen', 'Ayşe Kaya']);
  const veli = plain(w.ZV.get('rehber_veli_gorusme').build({}, { tarih: '', veli_ad: 'Fatma Kaya' })).find(b => b.t === 'table' && b.head[0] === 'Alan');
  assert.deepEqual(veli.rows.slice(0, 3), [['Veli', 'Fatma Kaya'], ['Öğrenci', '\n\n'], ['Tarih', '\n\n']], 'no date: room to write one');
  // Running the extension again changes nothing.
  w.ZVEK.formlariGenislet();
  assert.deepEqual(keys('rehber_rpd_yonlendirme').filter(k => k === 'ogrenci').length, 1);
});

test('the yearly plan: its title, eighteen sample themes unless "Hayır"; the two new forms', async () => {
  const { window: w } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const plan = w.ZV.get('sinif_rehberlik');
  assert.equal(plan.baslik, 'Sınıf Rehberlik Yıllık Planı');
  assert.equal(w.ZV.defaults(plan).ornek, 'Evet');
  // (Without the year's target rows, which the counsellor step adds after these.)
  const withThemes = plain(plan.build(PROFILE, Object.assign(w.ZV.defaults(plan), { hedef: 'Hayır' })));
  const table = withThemes.find(b => b.t === 'table' && b.head[0] === 'Ay');
  assert.equal(table.rows.length, 18);
  assert.equal(table.small, true);
  assert.deepEqual(table.rows.map(r => r[0]).filter((m, i, a) => a.indexOf(m) === i),
    ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran']);
  assert.ok(!JSON.stringify(withThemes).includes('iskelet'));
  assert.deepEqual(withThemes.filter(b => b.t === 'note').map(b => b.ekran), [true], 'the instruction stays on screen');
  const plain_ = plain(plan.build(PROFILE, Object.assign(w.ZV.defaults(plan), { ornek: 'Hayır', hedef: 'Hayır' })));
  assert.equal(plain_.find(b => b.t === 'table' && b.head[0] === 'Ay').rows.length, 10);

  const ids = plain(w.ZV.T.map(t => t.id));
  assert.ok(ids.indexOf('kfn_bireysel') >= 0 && ids.indexOf('kfn_aylik') === ids.indexOf('kfn_bireysel') + 1);
  const aylik = w.ZV.get('kfn_aylik');
  const doc = plain(aylik.build(PROFILE, Object.assign(w.ZV.defaults(aylik), { sinif: '9-a', ay: 'Ekim' })));
  assert.equal(doc.find(b => b.t === 'h1').x, '9-A SINIFI EKİM AYI REHBERLİK FAALİYET RAPORU');
  const bireysel = w.ZV.get('kfn_bireysel');
  const titles = [['Rehber Öğretmen', 'Rehber Öğretmen / Psikolojik Danışman'], ['PDR', 'Rehber Öğretmen / Psikolojik Danışman'],
    ['Matematik', 'Matematik Öğretmeni'], ['Matematik Öğretmeni', 'Matematik Öğretmeni'], ['', 'Öğretmen']];
  for (const [brans, want] of titles) {
    const sign = plain(bireysel.build({ ad: 'Ayşe Kaya', brans }, w.ZV.defaults(bireysel))).find(b => b.t === 'sign');
    assert.deepEqual(sign.names, ['Ayşe Kaya\n' + want], brans);
  }
  const kv = plain(bireysel.build({}, { tarih: '2026-12-16', saat: '10.40' })).find(b => b.t === 'kv').rows;
  assert.deepEqual(kv.find(r => r[0] === 'Tarih / saat'), ['Tarih / saat', '16.12.2026 – 10.40']);
});
