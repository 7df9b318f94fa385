// The class report screen as a class guidance teacher uses it: the preview shows what the file will
// carry, the warning names every free-text section, an empty class gives no file, and the file
// downloaded is the record the preview showed.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');
const { saatiSabitle } = require('../support/saat.js');

const PROFILE = { ad: 'Ayşe Kaya', brans: 'Sınıf Öğretmeni', okul: 'Işık Ortaokulu' };
const LIST = ['Elif Yılmaz', 'Can Öztürk', 'Zeynep Arslan'];
const rec = (id, t, s) => ({ id, t, s, o: '', z: 1 });
const STORED = {
  zv_profil_v1: PROFILE,
  zv_siniflar: { '9-A': { zaman: 1, ogrenciler: LIST.map((ad, i) => ({ no: String(1 + i), ad })) }, '10-B': { zaman: 1, ogrenciler: [] } },
  zv_rehber_kayit: [rec('rehber_ogrenci_gorusme', '2026-10-01', '9-A'), rec('rehber_ogrenci_gorusme', '2026-11-01', '9-A'),
    rec('veli', '2026-11-02', '9-A'), rec('bep_zep', '2026-11-03', '9-A')],
  zv_f_kfn_risk: { sinif: '9-A', liste: LIST.join('\n'), risk: { 1: { dev: true, aile: true } }, tarih: '2026-11-10' },
  zv_f_ev_rehber_yilsonu: { sinif: '9-A', yapilan: 'Öğrenci görüşmesi: 2 (kayıtlardan)', veli: '', sorun: '', oneri: 'Akran arabuluculuğu' },
};

async function screen(stored = STORED) {
  const page = await openPage({ stored });
  saatiSabitle(page.window, '2027-05-20T10:00:00');
  page.window.sel('kfn_rapor');
  return page;
}
const texts = root => [...root.querySelectorAll('h3, p, li, tr')].map(e => e.textContent.trim());

test('the preview shows the counts, the risk map in numbers and the year-end items the file will carry', async () => {
  const { window: w, $ } = await screen();
  assert.equal(w.document.querySelector('#work h2').textContent, 'Sınıf Rapor Dosyası (rehberlik servisine)');
  assert.deepEqual([$('kfnRaporSinif').value, $('kfnRaporYil').value], ['9-A', '2026-2027'], 'the first ready class and the current year');
  const t = texts($('kfnRaporOn'));
  assert.equal(t[0], '9-A · 2026-2027 · mevcut 3');
  assert.deepEqual(t.slice(1, 11), ['ÇalışmaSayı', 'Öğrenci görüşmesi2', 'Veli görüşmesi0', 'Ev ziyareti0', 'Aile bilgi formu0', 'Gözlem formu0',
    'Rehberlik servisine yönlendirme0', 'Sosyometri / Kimdir Bu?0', 'Risk haritası0', 'Veli toplantısı1'], 'the nine work types; a BEP plan is not among them');
  assert.ok(t.includes('Risk haritası: 1 öğrencide en az bir alan işaretli (adlar dosyaya yazılmaz).'));
  assert.ok(t.includes('Alanlara göre öğrenci sayısı: Devamsızlık: 1; Aile içi güçlük: 1.'));
  assert.ok(t.includes('Yıl sonu raporu maddeleri dosyaya eklenecek (1 öneri).'));
  assert.ok(t.includes('Öğrenci görüşmesi: 2') && t.includes('Akran arabuluculuğu'), 'the items as they will leave');
  assert.equal($('kfnRaporOn').querySelector('.kfn-uyari').textContent,
    '"Yapılan rehberlik etkinlikleri" ve "Gelecek yıl için öneriler" metinleri dosyaya eklenir. Öğrenci adı yazmadığınızdan emin olun.',
    'the warning about names covers every free-text section that is filled, not only the problems');
  for (const ad of LIST) assert.ok(!$('kfnRaporOn').textContent.includes(ad));

  $('kfnRaporSinif').value = '10 b';
  $('kfnRaporSinif').dispatchEvent(new w.Event('input'));
  const b = texts($('kfnRaporOn'));
  assert.equal(b[0], '10-B · 2026-2027 · mevcut —');
  assert.ok(b.includes('Bu sınıf için kayıtlı risk haritası yok (isteğe bağlı).'));
  assert.ok(b.includes('Bu sınıf için doldurulmuş yıl sonu raporu yok; yalnız sayılar gönderilir.'));
  assert.equal($('kfnRaporOn').querySelector('.kfn-uyari'), null);
});

test('a lone problems text is named alone; an empty class warns and downloads nothing', async () => {
  const { window: w, $ } = await screen({ ...STORED, zv_f_ev_rehber_yilsonu: { sinif: '9-A', sorun: 'Devamsızlık arttı.' } });
  assert.equal($('kfnRaporOn').querySelector('.kfn-uyari').textContent,
    '"Gözlenen genel sorunlar" metni dosyaya eklenir. Öğrenci adı yazmadığınızdan emin olun.');
  let clicks = 0;
  w.HTMLAnchorElement.prototype.click = () => { clicks++; };
  $('kfnRaporSinif').value = '  ';
  $('kfnRaporSinif').dispatchEvent(new w.Event('input'));
  assert.deepEqual(texts($('kfnRaporOn')), ['Sınıfı yazın ya da listeden seçin.']);
  $('kfnRaporIndir').click();
  assert.equal(clicks, 0);
  assert.equal($('msg').hidden, true);
});

test('the file downloaded is the record the preview showed, named after class and year, without a pupil\'s name', async () => {
  const { window: w, $ } = await screen();
  const blobs = [];
  w.URL.createObjectURL = b => { blobs.push(b); return 'blob:r'; };
  w.URL.revokeObjectURL = () => {};
  let name = null;
  w.HTMLAnchorElement.prototype.click = function () { name = this.download; };
  $('kfnRaporYil').value = '2026/2027';
  $('kfnRaporYil').dispatchEvent(new w.Event('input'));
  $('kfnRaporIndir').click();
  assert.equal(name, 'rehberlik-raporu-9-A-2026-2027.kfnrapor');
  const text = await blobs[0].text();
  const r = JSON.parse(text);
  assert.deepEqual([r.sinif, r.egitim_yili, r.mevcut, r.sayilar, r.risk.riskli, r.yilsonu.oneri],
    ['9-A', '2026/2027', 3, { rehber_ogrenci_gorusme: 2, veli: 1, bep_zep: 1 }, 1, ['Akran arabuluculuğu']]);
  for (const ad of LIST) for (const part of ad.split(' ')) assert.ok(!text.includes(part), part);
  assert.equal($('msg').textContent, 'Dosya indirildi. Rehber öğretmene e-posta, EBYS eki ya da USB ile iletebilirsiniz.');
  await ilerle(w, 1);
});
