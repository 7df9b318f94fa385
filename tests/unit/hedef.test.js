// The year's guidance target: the bank, the target rows merged into the class guidance annual plan
// (once), the bank screen, and the e-Rehberlik preparation screen with its ticks per class and year.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');

const PROFILE = { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', brans: 'Rehberlik' };
const plain = x => JSON.parse(JSON.stringify(x));
const AYLAR = ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran'];
const sayfa = (stored = {}, now = '2026-12-16T10:00:00') => openPage({ now, stored: { zv_profil_v1: PROFILE, ...stored } });
const plan = (w, f) => plain(w.ZV.get('sinif_rehberlik').build(PROFILE, { ...w.ZV.defaults(w.ZV.get('sinif_rehberlik')), ...f }));
const ayTablosu = b => b.find(x => x.t === 'table' && x.head[0] === 'Ay');
const hedefSatiri = r => /Genel hedef: Selamlaşma$/.test(r[2]);

test('the bank: both years, the year of a text or of today', async () => {
  const { window: w } = await sayfa();
  const H = w.KFN11.HEDEF;
  assert.deepEqual(Object.keys(H).sort(), ['2025-2026', '2026-2027']);
  const e = plain(H['2026-2027']);
  assert.deepEqual([e.ad, e.amac.length, e.veli.length, e.ogretmen.length, e.etk.length], ['Selamlaşma', 5, 2, 2, 10]);
  assert.deepEqual(e.etk.map(r => r[0]), AYLAR);
  assert.ok(e.etk.every(r => r.length === 4 && r[1] === 'Sosyal-duygusal' && r[2] && r[3]));
  assert.match(e.kaynak, /17\.09\.2026/);
  assert.match(e.kaynak, /“Selamlaşma”/);
  assert.deepEqual(plain(H['2025-2026']), { ad: 'Aile İçi İletişim-Çocuk Hakları ve Çocuk Kıymeti', kaynak: 'RAM bilgilendirmeleri (2025-2026).', amac: [], etk: [], veli: [], ogretmen: [] });
  assert.equal(w.KFN11.hedefYil('  2025-2026 ').ad, 'Aile İçi İletişim-Çocuk Hakları ve Çocuk Kıymeti');
  assert.equal(w.KFN11.hedefYil('').ad, 'Selamlaşma');
  assert.equal(w.KFN11.hedefYil('2027-2028'), null);
});

test('the target rows join the annual plan in month order, once', async () => {
  const { window: w } = await sayfa();
  const t = w.ZV.get('sinif_rehberlik');
  assert.deepEqual(plain(t.alan.filter(a => a.k === 'hedef')), [{ k: 'hedef', l: 'Genel hedef etkinliklerini ekle', type: 'select', opts: ['Evet', 'Hayır'] }]);
  assert.equal(w.ZV.defaults(t).hedef, 'Evet');
  const kontrol = () => {
    const b = plan(w, { egitim_yili: '2026-2027', sinif: '9-A' });
    const rows = ayTablosu(b).rows;
    assert.equal(rows.length, 28);
    const sira = rows.map(r => AYLAR.indexOf(r[0]));
    assert.deepEqual(sira, [...sira].sort((a, c) => a - c), 'month order');
    for (const ay of AYLAR) {
      const ayin = rows.filter(r => r[0] === ay);
      assert.ok(hedefSatiri(ayin[ayin.length - 1]) && ayin.filter(hedefSatiri).length === 1, ay);
    }
    assert.deepEqual(rows.find(hedefSatiri).slice(1, 3), ['', 'Sosyal-duygusal · Genel hedef: Selamlaşma']);
    const not = b.findIndex(x => x.t === 'note' && /^"Genel hedef: Selamlaşma" satırları/.test(x.x));
    assert.equal(not, b.length - 3, 'the note stands just before the signature and the approval');
    assert.equal(b[not + 1].t, 'sign');
  };
  kontrol();
  w.KFN11.plaNaHedefEkle();
  delete t._kfn11;
  w.KFN11.plaNaHedefEkle();
  assert.equal(t.alan.filter(a => a.k === 'hedef').length, 1);
  kontrol();
  const ornekli = ayTablosu(plan(w, { egitim_yili: '2026-2027', ornek: 'Hayır' })).rows;
  assert.equal(ornekli.length, 20);
  assert.deepEqual(ornekli.slice(0, 4).map(r => [r[0], hedefSatiri(r)]), [['Eylül', false], ['Eylül', true], ['Ekim', false], ['Ekim', true]]);
  const yalin = plan(w, { egitim_yili: '2026-2027', hedef: 'Hayır' });
  assert.equal(ayTablosu(yalin).rows.length, 18);
  for (const f of [{ egitim_yili: '2025-2026' }, { egitim_yili: '2027-2028' }]) {
    assert.deepEqual(plan(w, f).filter(x => x.t !== 'h1' && x.t !== 'meta'), plan(w, { ...f, hedef: 'Hayır' }).filter(x => x.t !== 'h1' && x.t !== 'meta'), f.egitim_yili);
    assert.ok(!plan(w, f).some(x => /Genel hedef/.test(JSON.stringify(x))));
  }
});

test('the bank screen, and its warning in a year without an entry', async () => {
  let { window: w, $ } = await sayfa();
  w.sel('kfn_hedef');
  const t = $('work').textContent;
  for (const s of ['2026-2027 genel hedefi: Selamlaşma', 'Amaçlar', 'Sınıf etkinlikleri (aylara göre)', 'Velilere yönelik', 'Öğretmenlere yönelik', '“Genel hedef etkinliklerini ekle: Evet”', 'Yıllık plana git']) assert.ok(t.includes(s), s);
  const tablo = $('kfnHedefTablo');
  assert.deepEqual([...tablo.querySelectorAll('th')].map(x => x.textContent), ['Ay', 'Gelişim alanı', 'Konu', 'Etkinlik önerisi', '']);
  assert.equal(tablo.querySelectorAll('tbody tr').length, 10);
  const kopyalanan = [];
  Object.defineProperty(w.navigator, 'clipboard', { value: { writeText: async x => { kopyalanan.push(x); } }, configurable: true });
  tablo.querySelector('tbody tr button').click();
  await new Promise(r => setImmediate(r));
  assert.deepEqual(kopyalanan, [w.KFN11.HEDEF['2026-2027'].etk[0].join('\t')]);
  [...$('work').querySelectorAll('button')].find(b => b.textContent === 'Yıllık plana git').click();
  assert.ok(w.document.querySelector('#dform [name="hedef"]'), "the annual plan's form is open");
  ({ window: w, $ } = await sayfa({}, '2027-10-01T10:00:00'));
  w.sel('kfn_hedef');
  assert.equal($('work').querySelector('.kfn-uyari').textContent, '2027-2028 eğitim yılı için genel hedef bu sürümde tanımlı değil. Güncellemeyle eklenecektir.');
  assert.equal($('work').querySelector('table'), null);
});

test('e-Rehberlik preparation: a card per row, copy lines for filled cells, ticks per class and year', async () => {
  const { window: w, $ } = await sayfa({ zv_f_sinif_rehberlik: { sinif: '9-a', egitim_yili: '2026-2027' } });
  w.sel('kfn_erehberlik');
  const kartlar = () => [...$('work').querySelectorAll('.kfn-kart')];
  assert.equal(kartlar().length, 28);
  assert.equal($('kfnErhSayac').textContent, '9-a · 28 satırdan 0 tanesi girildi olarak işaretli.');
  const ilk = kartlar()[0];
  assert.equal(ilk.querySelector('h3').textContent, '1. Eylül  girildi');
  assert.deepEqual([...ilk.querySelectorAll('.kfn-kopya b')].map(b => b.textContent), ['Ay', 'Gelişim alanı', 'Kazanım', 'Etkinlik'], 'no copy line for the empty week cell');
  const kutu = ilk.querySelector('input[type=checkbox]');
  kutu.checked = true; kutu.dispatchEvent(new w.Event('change'));
  assert.ok(ilk.classList.contains('tamam'));
  assert.equal($('kfnErhSayac').textContent, '9-a · 28 satırdan 1 tanesi girildi olarak işaretli.');
  const kayit = JSON.parse(w.localStorage.getItem('kfn_erh_tamam'));
  assert.deepEqual(Object.keys(kayit), ['9-A|2026-2027']);
  assert.deepEqual(kayit['9-A|2026-2027'], { '0|Eylül|Okula ve okul kurallarına uyum': 1 });
  const kopyalanan = [];
  Object.defineProperty(w.navigator, 'clipboard', { value: { writeText: async x => { kopyalanan.push(x); } }, configurable: true });
  [...$('work').querySelectorAll('button')].find(b => b.textContent === 'Tüm planı sekmeli metin olarak kopyala').click();
  await new Promise(r => setImmediate(r));
  const satirlar = kopyalanan[0].split('\n');
  assert.deepEqual([satirlar.length, satirlar[0], satirlar[2].split('\t').length], [29, 'Ay\tHafta\tGelişim alanı\tKazanım\tEtkinlik', 5]);
  const isaretli = () => kartlar().filter(k => k.querySelector('input').checked).length;
  for (const [sinif, n] of [['9-B', 0], ['9-A', 1]]) {
    w.localStorage.setItem('zv_f_sinif_rehberlik', JSON.stringify({ sinif, egitim_yili: '2026-2027' }));
    w.sel('kfn_erehberlik');
    assert.equal(isaretli(), n, sinif);
  }
});

test('e-Rehberlik preparation without a plan table, and with ticks stored in another shape', async () => {
  for (const bozuk of ['"metin"', '[1,2]', '{"9-A|2026-2027":"x"}', '{bozuk']) {
    const { window: w, $, errors } = await sayfa({ zv_f_sinif_rehberlik: { sinif: '9-A', egitim_yili: '2026-2027' }, kfn_erh_tamam: bozuk });
    w.sel('kfn_erehberlik');
    assert.equal($('work').querySelectorAll('input:checked').length, 0, bozuk);
    assert.match($('kfnErhSayac').textContent, /28 satırdan 0 tanesi/);
    assert.deepEqual(errors, []);
  }
  const { window: w, $ } = await sayfa();
  w.ZV.get('sinif_rehberlik').build = () => [{ t: 'p', x: 'boş' }];
  w.sel('kfn_erehberlik');
  assert.equal($('work').querySelector('.kfn-uyari').textContent, "Önce Sınıf Rehberlik Yıllık Planı'nı açıp sınıfınızı seçin.");
  assert.ok([...$('work').querySelectorAll('button')].some(b => b.textContent === 'Yıllık plana git'));
});
