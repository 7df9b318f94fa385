// "Nasıl çalışır?" boxes: the screen id, the steps composed from a screen's labels and buttons (a
// table of screens), the dative of a title, the fixed lists' first steps against the sidebar, and
// the placement in the whole page: one box first, kept for the same screen, replaced for a new
// one, none for an empty work area, a hostile document name shown as text.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');
const { pencere, WWW } = require('../support/modul.js');

const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' });

// The help modules alone, in a bare page with a work area.
function yardim() {
  const yol = f => JSON.stringify(path.join(WWW, f));
  const { window } = pencere(['js/motor/zv.js', 'js/rehber/ortak.js', { kod: `import * as A from ${yol('js/yardim/ekran-adimlari.js')};
import { sabitAdimlar } from ${yol('js/yardim/adim-tablosu.js')};
window.yardim = Object.assign({ sabitAdimlar }, A);
` }], { html: '<!doctype html><html><body><main><section id="work"></section></main></body></html>' });
  const w = window.document.getElementById('work');
  const ekran = (html, genislik = 1280) => {
    Object.defineProperty(window, 'innerWidth', { value: genislik, configurable: true });
    w.innerHTML = html;
    return w;
  };
  return { window, w, ekran, ...window.yardim };
}

const etiket = t => `<label>${t} <input></label>`;
const dugme = t => `<button type="button">${t}</button>`;

test('composed steps: title and dative, labels (none, one, six, one too long), buttons (excluded, preferred, none), the Word line, 800/801 px', () => {
  const { ekran, olusturulanAdimlar } = yardim();
  const cases = [
    ['no labels, no buttons', '<h2>Boş Ekran</h2><p>metin</p>', null, 1280, [
      'Soldan «Boş Ekran»a tıkla.',
      'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.',
      'İşin bitince üstteki «Yedekle» veya ilgili kaydet/çıktı düğmesini kullan.']],
    ['one label wrapping a field, colon and asterisk dropped', `<h2>X</h2><label>Okul adı: * <select><option>Seçenek metni</option></select></label>${dugme('Tamam')}`,
      { id: 'x', baslik: 'Veli Görüşme Formu' }, 1280, [
        'Soldan «Veli Görüşme Formu»na tıkla.', '«Okul adı» alanını doldur.', '«Tamam» düğmesine tıkla.']],
    ['six labels, one over 80 characters, a duplicate, one in the preview', '<h2>Rapor</h2>' + ['Ad', 'Soyad', 'x'.repeat(81), 'Ad', 'Sınıf', 'Tarih', 'Saat', 'Yer'].map(etiket).join('') +
      `<div id="doc"><label>Önizleme</label></div>`, null, 1280, [
        'Soldan «Rapor»a tıkla.', '«Ad», «Soyad», «Sınıf», «Tarih» alanlarını doldur.', 'İşin bitince üstteki «Yedekle» veya ilgili kaydet/çıktı düğmesini kullan.']],
    ['excluded buttons, none preferred: the first three of the rest', '<h2>Liste</h2>' +
      ['← Geri', 'Nasıl çalışır?', '✕', '×', '−', '+', '·', '✓', '✗', 'Kategori', '', 'y'.repeat(71), 'Birinci', 'Birinci', 'İkinci', 'Üçüncü', 'Dördüncü'].map(dugme).join('') +
      '<button disabled>Kapalı</button><div id="doc"><button>Önizlemede</button></div><dialog open><button>Pencerede</button></dialog>' +
      '<div class="wq-dp"><button>Seçicide</button></div><div role="button">Rol</div>', null, 1280, [
        'Soldan «Liste»ye tıkla.', 'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.', '«Kategori» veya «Birinci» veya «İkinci» düğmesine tıkla.']],
    ['preferred buttons first; a value and an accessible label stand for missing text', '<h2>Planı</h2>' + dugme('Önizle') + dugme('+ Satır ekle') +
      '<input type="button" value="Kopyala"><button aria-label="Listeyi dağıt"></button>' + dugme('Sil') + dugme('Hesapla'), null, 1280, [
        'Soldan «Planı»na tıkla.', 'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.', '«+ Satır ekle» veya «Kopyala» veya «Listeyi dağıt» düğmesine tıkla.']],
    ['the Word line when the Word button is not among the chosen three', '<h2>Tutanak</h2>' + ['+ Üye ekle', '+ Karar ekle', 'Kaydet', 'Word (.docx) indir'].map(dugme).join(''),
      null, 1280, ['Soldan «Tutanak»a tıkla.', 'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.',
        '«+ Üye ekle» veya «+ Karar ekle» veya «Kaydet» düğmesine tıkla.', '«Word (.docx) indir», «PDF olarak kaydet» veya «Yazdır» ile çıktı al.']],
    ['no Word line when a chosen button names Word', '<h2>Form</h2>' + ['Word (.docx) indir', 'Yazdır'].map(dugme).join(''), null, 1280, [
      'Soldan «Form»a tıkla.', 'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.', '«Word (.docx) indir» veya «Yazdır» düğmesine tıkla.']],
    ['800 px: the phone hint', '<p>yalnız metin</p>', null, 800, [
      'Soldan (telefonda önce «☰ Şablonlar ve bölümler»e tıklayıp) «bu şablon»a tıkla.',
      'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.', 'İşin bitince üstteki «Yedekle» veya ilgili kaydet/çıktı düğmesini kullan.']],
    ['801 px: none', '<p>yalnız metin</p>', null, 801, [
      'Soldan «bu şablon»a tıkla.', 'Açılan ekrandaki bilgileri kontrol et ve gerekli yerleri doldur.', 'İşin bitince üstteki «Yedekle» veya ilgili kaydet/çıktı düğmesini kullan.']]
  ];
  for (const [ad, html, kayit, genislik, want] of cases) assert.deepEqual([...olusturulanAdimlar(ekran(html, genislik), kayit)], want, ad);
});

test('the dative after a title: its last word, a closing note in brackets not read', () => {
  const { yonelme } = yardim();
  const cases = [['Veli Görüşme Formu', 'na'], ['Şifreli Yedek ve Sınıf Devri', 'ne'], ['Rehberlik Kayıtlarım', 'a'], ['Sınıf Listelerim (e-Okul / Çizelgeci)', 'e'],
    ['Mevzuat Hızlı Başvuru (çevrimdışı)', 'ya'], ['Veli Toplantısı İmza Listesi', 'ne'], ['Ana Sayfa', 'ya'], ['Bölümler', 'e'], ['BEP', 'e'],
    ['Sosyometri ve "Kimdir Bu?" Uygulaması', 'na'], ['Ölçme ve Değerlendirme Kütüphanesi', 'ne'], ['Gözlem Ödevi', 'ne'], ['Ölçü', 'ye']];
  for (const [baslik, want] of cases) assert.equal(yonelme(baslik), want, baslik);
});

test('screen ids: privacy, profile, home and account by their heading, else the open entry, else the heading, else home', () => {
  const { ekran, ekranKimligi } = yardim();
  const cases = [['<h2>Gizlilik Politikası</h2>', { id: 'a' }, 'gizlilik'], ['<h3>KVKK ve GİZLİLİK</h3>', null, 'gizlilik'],
    ['<h2>Profilim</h2>', { id: 'a' }, 'profil'], ['<h2>Profilim ve okul</h2>', { id: 'a' }, 'a'], ['<h2> Hoş \n geldiniz </h2>', null, 'home'],
    ['<h2>Hesap ve eşitleme</h2>', { id: 'a' }, 'hesap'], ['<h1>Bulut eşitleme</h1>', null, 'hesap'], ['<h3>GİRİŞ YAP</h3>', null, 'hesap'],
    ['<h2>Veli Toplantısı</h2>', { id: 'veli' }, 'veli'], ['<h2>Yalnız  Başlık</h2>', null, 'Yalnız Başlık'], ['<p>başlıksız</p>', null, 'home'],
    ['<p>önce</p><h3>Sonra</h3><h2>Profilim</h2>', null, 'Sonra']];
  for (const [html, kayit, want] of cases) assert.equal(ekranKimligi(ekran(html), kayit), want, html);
});

test('fixed lists: 3 to 7 steps; a sidebar screen\'s first step names its catalogue title with its dative', async () => {
  const { window } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const { sabitAdimlar, yonelme } = yardim();
  const BASLIK = { profil: 'Profilim', gizlilik: 'Gizlilik' };
  const ids = ['profil', 'gizlilik', 'hesap', 'home', 'yazi', 'mevzuat', 'kfn_hedef', 'kfn_erehberlik', 'kfn_rapor', 'kfn_yedek', 'kfn_icmal',
    'kfn_dt_plan', 'kfn_dt_surec', 'zv_siniflar', 'zv_kayitlar', 'kfn_sosyometri', 'kfn_risk'];
  for (const id of ids) {
    const a = sabitAdimlar(id);
    assert.ok(a.length >= 3 && a.length <= 7, id);
    for (const s of a) assert.match(s, /^\S.*[.]$/, `${id}: ${s}`);
    if (BASLIK[id]) { assert.equal(a[0], `Üstteki «${BASLIK[id]}» düğmesine tıkla.`); continue; }
    if (id === 'hesap') { assert.match(a[0], /^Üstteki ☁ işaretli hesap düğmesine tıkla/); continue; }
    if (id === 'home') continue;
    const baslik = window.ZV.get(id).baslik;
    assert.equal(a[0], `Soldan «${baslik}»${yonelme(baslik)} tıkla.`, id);
  }
  assert.equal(sabitAdimlar('__proto__'), null);
  assert.equal(sabitAdimlar('yok'), null);
});

test('in the page: one box first on every screen, kept for the same screen, replaced for a new one, none on an empty work area', async () => {
  const { window, $ } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const w = $('work');
  const kutular = () => [...w.children].filter(c => c.matches('details.nasil-kutu'));
  assert.equal(kutular().length, 1);
  const kutu = kutular()[0];
  assert.equal(w.firstElementChild, kutu);
  assert.equal(kutu.className, 'nasil-kutu noprint');
  assert.equal(kutu.dataset.nasil, 'home');
  assert.equal(kutu.open, false);
  assert.equal(kutu.querySelector('summary.nasil-baslik').textContent, 'Nasıl çalışır?');
  assert.equal(kutu.querySelectorAll('.nasil-govde ol > li').length, 4);
  assert.ok(window.document.getElementById('nasil-calisir-css'));

  window.sel('rehber_veli_gorusme');
  await ilerle(window, 0);
  const form = kutular()[0];
  assert.equal(kutular().length, 1);
  assert.equal(form.dataset.nasil, 'rehber_veli_gorusme');
  assert.equal(w.firstElementChild, form);
  form.open = true;
  // A redraw inside the screen and a new element before the box: the same box, still open, first again.
  w.querySelector('form, .form, div').append(window.document.createElement('table'));
  w.insertBefore(window.document.createElement('p'), w.firstChild);
  await ilerle(window, 0);
  assert.equal(w.firstElementChild, form);
  assert.equal(form.open, true);
  assert.equal(kutular().length, 1);

  w.replaceChildren();
  await ilerle(window, 0);
  assert.equal(kutular().length, 0, 'an empty work area gets no box');
  const yalniz = window.document.createElement('div');
  yalniz.textContent = '   ';
  w.append(yalniz);
  await ilerle(window, 0);
  assert.equal(kutular().length, 0, 'blank text is no screen');
});

test('a hostile own document name shows as text in its box', async () => {
  const ad = '<img src=x onerror=alert(1)>\u202Egpj.exe';
  const items = [{ id: 'kkkkk0001', kat: 'Veli', baslik: ad, aciklama: '', dosya: null, t: 1 }];
  const { window, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, zv_ozel: { kats: [], items, hide: {} } } });
  window.alert = () => assert.fail('a name ran as markup');
  window.sel('oz_kkkkk0001');
  await ilerle(window, 0);
  const kutu = $('work').firstElementChild;
  assert.equal(kutu.className, 'nasil-kutu noprint');
  assert.equal(kutu.querySelector('img'), null);
  assert.ok(kutu.querySelector('li').textContent.includes(`«${ad}»`), kutu.querySelector('li').textContent);
  // The name sits in an isolate of its own: its override does not turn the step's words around.
  assert.deepEqual([...kutu.querySelector('li').querySelectorAll('bdi')].map(b => b.textContent), [ad]);
});
