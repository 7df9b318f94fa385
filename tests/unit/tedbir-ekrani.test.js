// The counselling-measure forms' screens: the form date and the practitioner at opening, the class
// and student selectors and the name field, growing row tables and goal cards, the subject boxes,
// a damaged saved state, and the record log entry of an output (no name).
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');
const { saatiSabitle } = require('../support/saat.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu' };
const CLASSES = {
  '9-A': { zaman: 1, ogrenciler: [{ no: '123', ad: 'Ali Veli' }, { no: '', ad: 'Zehra Ak' }] },
  '10-B': { zaman: 1, ogrenciler: [{ no: '7', ad: 'Emre Şahin' }] },
  '?liste.xls': { zaman: 1, ogrenciler: [{ no: '1', ad: 'Bekleyen' }] },
};

function type(w, el, value) {
  el.value = value;
  el.dispatchEvent(new w.Event('input', { bubbles: true }));
}
function choose(w, el, value) {
  el.value = value;
  el.dispatchEvent(new w.Event('change', { bubbles: true }));
}
const saved = (w, id) => JSON.parse(w.localStorage.getItem('zv_f_' + id));
const options = sel => [...sel.options].map(o => [o.value, o.textContent, o.selected]);

test('at every opening the form date is today and an empty practitioner is the profile\'s name; the teacher prefill stays off', async () => {
  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE,
    zv_f_kfn_dt_plan: { tarih: '2026-10-01', gorevliAd: '' }, zv_f_kfn_dt_surec: { tarih: '2026-10-01', gorevliAd: 'Can Öz' } } });
  saatiSabitle(w, '2026-12-16T01:30:00');
  w.sel('kfn_dt_plan');
  assert.deepEqual([w.F.tarih, w.F.gorevliAd, w.F.ogretmen, w.F.planTarih], ['2026-12-16', 'Ayşe Kaya', undefined, '2026-12-16'],
    'the local date in Turkey, not the UTC date');
  assert.equal($('work').querySelector('.zvx-not').textContent,
    'Dayanak / durum: Danışmanlık Tedbiri Uygulamaları El Kitabı, 1.6.5.3 Koruyucu ve Destekleyici Tedbir Kararları Uygulama Planı / Danışmanlık Tedbiri Uygulama Planı');
  assert.match($('zvxUyari').textContent, /tek bir taslak tutar.*Word dosyası olarak indirip saklayın/);
  assert.equal(saved(w, 'kfn_dt_plan').tarih, '2026-12-16');
  w.sel('kfn_dt_surec');
  assert.deepEqual([w.F.tarih, w.F.gorevliAd, w.F.imzaTarih], ['2026-12-16', 'Can Öz', '2026-12-16']);
  assert.deepEqual([...$('zvxAdimlar').children].map(b => b.textContent),
    ['1. Kimlik ve tedbir bilgileri', '2. Gerçekleşen görüşmeler ve değerlendirme', '3. Planlanan görüşmeler ve imza']);
});

test('the class and student selectors fill the name field and name the pupil; typing a name names the pupil until one is picked', async () => {
  const none = await openPage({ stored: { zv_profil_v1: PROFILE } });
  none.window.sel('kfn_dt_plan');
  assert.deepEqual(options(none.window.document.querySelector('select[name=dtSinif]')), [['', 'Sınıf listesi yok (Sınıf Listelerim)', true]]);

  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES } });
  w.sel('kfn_dt_plan');
  const form = $('dform');
  const sinif = form.querySelector('select[name=dtSinif]'), ogr = form.querySelector('select[name=dtOgrenci]');
  assert.deepEqual(options(sinif), [['', '— Sınıf listelerimden seç —', true], ['9-A', '9-A (2)', false], ['10-B', '10-B (1)', false]]);
  assert.deepEqual(options(ogr), [['', '— Öğrenci seç —', true]]);
  type(w, form.elements.adSoyad, 'Ali');
  assert.equal(w.F.ogrenci, 'Ali', 'a typed name names the pupil');
  choose(w, sinif, '9-A');
  assert.deepEqual(options(ogr), [['', '— Öğrenci seç —', true], ['Ali Veli (123)', '123 Ali Veli', false], ['Zehra Ak', 'Zehra Ak', false]]);
  choose(w, ogr, 'Ali Veli (123)');
  assert.deepEqual([w.F.sinif, w.F.ogrenci, w.F.adSoyad, form.elements.adSoyad.value], ['9-A', 'Ali Veli (123)', 'Ali Veli', 'Ali Veli']);
  assert.match($('doc').textContent, /Adı-SoyadıAli Veli/);
  type(w, form.elements.adSoyad, 'Ali Veli Can');
  assert.equal(w.F.ogrenci, 'Ali Veli (123)', 'the picked pupil stays while the name is corrected');
  // Reopened, the selectors show the stored choice.
  w.sel('kfn_dt_surec');
  w.sel('kfn_dt_plan');
  assert.deepEqual([...$('dform').querySelectorAll('select')].map(s => s.value), ['9-A', 'Ali Veli (123)']);
  // In the report a pupil without a number is picked by name and found again by the name field.
  w.sel('kfn_dt_surec');
  choose(w, $('dform').querySelector('select[name=dtSinif]'), '9-A');
  choose(w, $('dform').querySelector('select[name=dtOgrenci]'), 'Zehra Ak');
  assert.deepEqual([w.F.ogrenci, w.F.cocukAd], ['Zehra Ak', 'Zehra Ak']);
  w.sel('kfn_dt_plan');
  w.sel('kfn_dt_surec');
  assert.equal($('dform').querySelector('select[name=dtOgrenci]').value, 'Zehra Ak');
});

test('row tables and goal cards grow, shrink, empty their last row and are padded to their minimum when shown', async () => {
  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  w.sel('kfn_dt_plan');
  $('zvxAdimlar').children[2].click();
  const group = n => $('dform').querySelectorAll('[role=group]')[n];
  const rows = n => group(n).querySelectorAll('tbody tr');
  assert.deepEqual([rows(0).length, rows(1).length], [8, 8]);
  assert.deepEqual([...group(0).querySelectorAll('th')].map(th => th.textContent),
    ['Görüşme No', 'Görüşmenin Tarihi', 'Görüşmenin Konusu / Modülü', 'Görüşmenin Amaç ve Kazanımı', 'Görüşmenin Başarı Göstergeleri', '']);
  const add = group(0).querySelector(':scope > button');
  assert.equal(add.textContent, '+ Çocuk görüşmesi ekle');
  add.click();
  assert.equal(rows(0).length, 9);
  assert.equal(w.document.activeElement, rows(0)[8].querySelector('input'), 'the new row takes the keyboard');
  type(w, rows(0)[8].querySelectorAll('input, textarea')[2], 'Okul kuralları');
  assert.equal(saved(w, 'kfn_dt_plan').cocukGorusme[8].konu, 'Okul kuralları');
  assert.match($('doc').textContent, /Okul kuralları/);
  const del = (n, i) => rows(n)[i].querySelector('button[title="Satırı sil"]').click();
  del(0, 0);
  assert.deepEqual(saved(w, 'kfn_dt_plan').cocukGorusme.map(r => r.no), ['2', '3', '4', '5', '6', '7', '8', '']);
  for (let i = 0; i < 7; i++) del(1, 0);
  assert.equal(rows(1).length, 1);
  del(1, 0);
  assert.deepEqual(saved(w, 'kfn_dt_plan').aileGorusme, [{ no: '', tarih: '', konu: '', amac: '', gosterge: '' }], 'the only row is emptied');
  $('zvxAdimlar').children[2].click();
  assert.deepEqual([rows(0).length, rows(1).length], [8, 8], 'padded again when the step is shown');

  $('zvxAdimlar').children[1].click();
  const cards = () => $('dform').querySelectorAll('[role=group]')[0].querySelectorAll('.kfn-dt-kart');
  assert.deepEqual([...cards()].map(c => c.querySelector('span').textContent), ['1. Hedef', '2. Hedef', '3. Hedef']);
  assert.deepEqual([...cards()[0].querySelectorAll('label')].map(l => l.firstChild.textContent), ['Hedef', 'Gerçekleştirilecek Faaliyetler',
    'Görev Alacak Kişi/Kuruluşlar', 'Tarih/Süre', 'İlerlemenin Nasıl Ölçüleceği (Ara Değerlendirme Takviminin Oluşturulması)']);
  type(w, cards()[1].querySelector('textarea'), 'Okula düzenli devam eder.');
  assert.match($('doc').textContent, /1\.HedefOkula düzenli devam eder\./, 'the only filled goal prints as the first');
  [...$('dform').querySelectorAll('button')].find(b => b.textContent === '+ Hedef ekle').click();
  assert.equal(cards().length, 4);
  cards()[0].querySelector('button[title="Hedefi sil"]').click();
  assert.deepEqual(saved(w, 'kfn_dt_plan').cocukHedef.map(g => g.hedef), ['Okula düzenli devam eder.', '', '']);
});

test('the subject boxes tick the report\'s lines; a damaged saved state opens as a usable form', async () => {
  const { window: w, $, errors } = await openPage({ stored: { zv_profil_v1: PROFILE,
    zv_f_kfn_dt_surec: { konu: 'adli', gorusmeler: 'x', cocukIleri: [null, 5, { tarih: ['a'], konu: 3 }], cocukAd: 42, mahkeme: { a: 1 } } } });
  w.sel('kfn_dt_surec');
  assert.deepEqual(plain([w.F.konu, w.F.cocukAd, w.F.mahkeme, w.F.gorusmeler.length, w.F.cocukIleri[2]]),
    [{ adli: false, magdur: false, korunma: false }, '42', '', 8, { tarih: '', konu: '3', amac: '', aciklama: '' }]);
  const labels = [...$('dform').children].map(e => (e.tagName === 'FIELDSET' ? 'KUTULAR' : e.firstChild && e.firstChild.textContent));
  assert.equal(labels[labels.indexOf('Tedbir Kararını Veren Mahkeme') + 1], 'KUTULAR', 'the boxes stand after the court');
  assert.equal($('dform').querySelector('legend').textContent, 'Danışmanlık Tedbirinin Konusu');
  const box = $('dform').querySelector('input[name=konu_magdur]');
  box.click();
  assert.equal(saved(w, 'kfn_dt_surec').konu.magdur, true);
  assert.match($('doc').textContent, /☐ Adli Süreçteki Çocuk☑ Mağdur Çocuk☐ Korunma İhtiyacı Olan Çocuk/);
  for (const i of [1, 2, 0]) $('zvxAdimlar').children[i].click();
  assert.doesNotMatch($('doc').textContent, /Önizleme hatası/);
  assert.deepEqual(errors, []);
});

test('a Word, PDF or print output logs the form under its date, class and a hash of the pupil; another day makes another record', async () => {
  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES } });
  w.URL.createObjectURL = () => 'blob:x';
  w.URL.revokeObjectURL = () => {};
  w.HTMLAnchorElement.prototype.click = function () {};
  w.print = () => {};
  saatiSabitle(w, '2026-12-16T10:00:00');
  w.sel('kfn_dt_plan');
  choose(w, $('dform').querySelector('select[name=dtSinif]'), '9-A');
  choose(w, $('dform').querySelector('select[name=dtOgrenci]'), 'Ali Veli (123)');
  type(w, $('dform').elements.tc, '12345678901');
  $('bDocx').click();
  assert.match($('msg').textContent, /^Word dosyası indirildi: Danışmanlık_Tedbiri_Uygulama_Planı_1\.6\.5\.3_16\.12\.2026\.docx$/);
  $('bPrint').click();
  saatiSabitle(w, '2027-01-11T09:00:00');
  w.sel('kfn_dt_plan');
  $('bPdf').click();
  w.sel('kfn_dt_surec');
  $('bDocx').click();
  const log = w.localStorage.getItem('zv_rehber_kayit');
  assert.deepEqual(JSON.parse(log).map(k => [k.id, k.t, k.s, k.o === w.ZVEK.ogrenciOzeti('Ali Veli (123)')]), [
    ['kfn_dt_plan', '2026-12-16', '9-A', true], ['kfn_dt_plan', '2027-01-11', '9-A', true], ['kfn_dt_surec', '2027-01-11', '', false]]);
  assert.doesNotMatch(log, /Ali|Veli|12345678901/);
});
