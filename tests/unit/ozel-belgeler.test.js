// Own headings and documents in the whole page: the list's bars (a new heading, a document with
// its example file, delete with undo, hide and bring back), the file checks, the Word file's name,
// the blank document's blocks, the backup and its restore against files of every shape, and a
// stored record of another shape. The browser database is replaced by a store in memory (jsdom has
// none); the browser test runs the real one.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu', ilce: 'Çankaya', mudur: 'Mehmet Öz' };
const plain = x => JSON.parse(JSON.stringify(x));

function bellek() {
  const m = new Map();
  return {
    m,
    koy: async (k, v) => { m.set(k, v); },
    al: async k => m.get(k) || null,
    sil: async k => { m.delete(k); },
    anahtarlar: async () => [...m.keys()],
  };
}

async function sayfa(stored = {}, now) {
  const s = await openPage({ stored: { zv_profil_v1: PROFILE, ...stored }, now });
  const depo = bellek();
  s.window.OZ.depo.degistir(depo);
  s.depo = depo;
  return s;
}

function type(window, el, value, kind = 'input') {
  el.value = value;
  el.dispatchEvent(new window.Event(kind, { bubbles: true }));
}
function dosyaSec(window, input, ad, bayt, tur = '') {
  const f = new window.File([bayt], ad, { type: tur });
  Object.defineProperty(input, 'files', { value: [f], configurable: true });
  return f;
}
// A file of `n` bytes without holding them (only its name and size are checked).
function buyukDosya(window, ad, n) {
  const f = new window.File([''], ad);
  Object.defineProperty(f, 'size', { value: n });
  return f;
}
const kat = ($, ad) => [...$('cats').querySelectorAll('.cat')].find(c => c.querySelector('button[data-kat]').getAttribute('data-kat') === ad);
const girdiler = ($, ad) => [...kat($, ad).querySelectorAll('li > button[data-id]')].map(b => b.textContent);
const bar = ($, ad) => kat($, ad).querySelector('.ozbar');
const stored = window => JSON.parse(window.localStorage.getItem('zv_ozel'));
const kaydir = async window => { for (let i = 0; i < 5; i++) await ilerle(window, 0); };

test('a new heading: blanks collapsed, a built-in category refused, its add panel opens; a document with a file is listed as the user\'s', async () => {
  const { window, $, depo } = await sayfa();
  $('ozYeniBaslik').click();
  for (const [ad, hata] of [['   ', 'Başlık adını yazın.'], ['Veli', 'Bu adla bir başlık zaten var.']]) {
    type(window, $('ozKatAd'), ad);
    $('ozKatKaydet').click();
    assert.equal(($('msg') || $('ozsnack')).textContent, hata, ad);
  }
  type(window, $('ozKatAd'), '  Yeni    proje ');
  $('ozKatKaydet').click();
  assert.deepEqual(stored(window).kats, ['Yeni proje']);
  assert.equal($('ozsnack').textContent, '“Yeni proje” başlığı eklendi. Şimdi içine belge ekleyebilirsiniz.');
  assert.ok($('ozAd'), 'the new heading\'s add panel is open');
  assert.match(kat($, 'Yeni proje').textContent, /“Yeni proje” başlığına yeni belge/);

  $('ozKaydet').click();
  assert.equal(($('msg') || $('ozsnack')).textContent, 'Belgenin adını yazın.');
  type(window, $('ozAd'), 'Proje ekibi toplantı tutanağı');
  dosyaSec(window, $('ozDosya'), 'ornek.PDF', new Uint8Array([37, 80, 68, 70]), 'application/pdf');
  $('ozKaydet').click();
  await kaydir(window);
  const belge = stored(window).items[0];
  assert.equal(belge.baslik, 'Proje ekibi toplantı tutanağı');
  assert.deepEqual({ ...belge.dosya, fid: 'f' }, { fid: 'f', ad: 'ornek.PDF', tur: 'application/pdf', boyut: 4 });
  assert.ok(depo.m.has(belge.dosya.fid), 'the file is in the database under the document\'s key');
  assert.equal($('ozBaslik').textContent, 'Proje ekibi toplantı tutanağı', 'the new document is opened');
  assert.deepEqual(girdiler($, 'Yeni proje'), ['Proje ekibi toplantı tutanağısizin']);
  assert.equal($('ozDosyaDurum').textContent, 'Örnek dosya: ornek.PDF (1 KB)');
});

test('file checks: 15 MB is the limit, the extension decides with case ignored', async () => {
  const { window } = await sayfa();
  const cases = [
    ['a.pdf', 15728640, true],
    ['a.pdf', 15728641, "Dosya 15 MB'tan büyük olamaz."],
    ['TUTANAK.PDF', 10, true],
    ['foto.jpeg', 10, true],
    ['yazi.docx', 10, true],
    ['eski.doc', 10, 'Bu dosya türü desteklenmiyor. PDF, Word (.docx), JPG ya da PNG seçin.'],
    ['kur.exe', 10, 'Bu dosya türü desteklenmiyor. PDF, Word (.docx), JPG ya da PNG seçin.'],
  ];
  for (const [ad, n, want] of cases) assert.equal(window.OZ.dosyaKontrol(buyukDosya(window, ad, n)), want, `${ad} ${n}`);
  assert.equal(window.OZ.dosyaKontrol(null), null);
});

test('Word file names and the blank document\'s blocks', async () => {
  const { window } = await sayfa();
  const names = [
    ['Veli Görüşme Tutanağı', 'Veli_Görüşme_Tutanağı.docx'],
    ['  a/b:c*?  d ', 'a_b_c_d.docx'],
    ['<img src=x onerror=alert(1)>', 'img_src_x_onerror_alert_1.docx'],
    ['/:*?"<>|', 'belge.docx'],
    ['x'.repeat(100), 'x'.repeat(80) + '.docx'],
  ];
  for (const [ad, want] of names) assert.equal(window.OZ.wordAdi(ad), want, ad);

  const blocks = plain(window.OZ.bosBloklar(PROFILE, { ad: 'izin dilekçesi', tarih: '2026-03-09', icerik: '' }));
  assert.deepEqual(blocks.slice(3, 5), [{ t: 'h1', x: 'İZİN DİLEKÇESİ' }, { t: 'p', x: 'Tarih: 09.03.2026' }]);
  const paras = blocks.slice(5, -2);
  assert.deepEqual(paras[0], { t: 'p', x: '' }, 'an empty text gives one empty paragraph');
  assert.equal(paras.length, 9);
  assert.ok(paras.slice(1).every(p => p.x === '…'.repeat(38)), 'then eight dotted lines of 38');
  assert.deepEqual(blocks.slice(-2), [
    { t: 'sign', names: ['Ayşe Kaya\nRehber Öğretmen'] },
    { t: 'onay', x: 'UYGUNDUR', tarih: '09.03.2026', ad: 'Mehmet Öz', unvan: 'Okul Müdürü' }]);
  const titles = [[{ brans: 'Müdür Yardımcısı' }, 'Müdür Yardımcısı'], [{ brans: 'Türkçe' }, 'Türkçe Öğretmeni'],
    [{ brans: 'Türkçe', unvan: 'Okul Müdürü' }, 'Okul Müdürü'], [{}, '']];
  for (const [p, want] of titles) {
    const sign = plain(window.OZ.bosBloklar(p, { ad: 'x', icerik: 'a\nb' })).find(b => b.t === 'sign');
    assert.equal(sign.names[0], '……………………'.slice(0, 8) + '\n' + want, JSON.stringify(p));
  }
});

test('delete with undo puts the document back in place; a second delete finalises the first (file and similar state gone)', async () => {
  const items = ['aaaaa0001', 'bbbbb0002', 'ccccc0003'].map((id, i) => ({ id, kat: 'Veli', baslik: `Belge ${i + 1}`, aciklama: '',
    dosya: { fid: 'f' + id, ad: 'a.pdf', tur: 'application/pdf', boyut: 3 }, t: i }));
  const { window, $, depo } = await sayfa({ zv_ozel: { kats: [], items, hide: {} }, zv_open: { Veli: true },
    zv_ozb_aaaaa0001: { x: 1 } });
  for (const b of items) depo.m.set(b.dosya.fid, { blob: new window.Blob(['abc']), ad: 'a.pdf', tur: 'application/pdf' });
  bar($, 'Veli').querySelector('[id=ozMinus]').click();
  assert.match(bar($, 'Veli').textContent, /Hazır şablonlar silinmez/);
  const silDugmesi = ad => [...kat($, 'Veli').querySelectorAll('.ozx')].find(b => b.getAttribute('aria-label') === ad);
  assert.ok(silDugmesi('Gizle: Veli Görüşme Formu') || kat($, 'Veli').querySelector('.ozx.ozg'), 'built-in entries can be hidden');
  silDugmesi('Sil: Belge 2').click();
  assert.deepEqual(stored(window).items.map(b => b.id), ['aaaaa0001', 'ccccc0003']);
  assert.equal($('ozsnack').textContent, '“Belge 2” silindi.Geri al');
  $('ozUndo').click();
  assert.deepEqual(stored(window).items.map(b => b.id), ['aaaaa0001', 'bbbbb0002', 'ccccc0003'], 'back in its old place');
  assert.equal($('ozsnack'), null);
  await ilerle(window, 8000);
  assert.ok(depo.m.has('fbbbbb0002'), 'undone: its file stays');

  silDugmesi('Sil: Belge 1').click();
  silDugmesi('Sil: Belge 3').click();
  await kaydir(window);
  assert.ok(!depo.m.has('faaaaa0001') && window.localStorage.getItem('zv_ozb_aaaaa0001') === null, 'the first is final at once');
  assert.ok(depo.m.has('fccccc0003'), 'the second waits for its notice');
  await ilerle(window, 7000);
  await kaydir(window);
  assert.ok(!depo.m.has('fccccc0003'));
  assert.deepEqual(stored(window).items.map(b => b.id), ['bbbbb0002']);
});

test('hide a built-in template, undo, hide again and bring it back from the hidden list', async () => {
  const { window, $ } = await sayfa({ zv_open: { Veli: true } });
  const ilk = kat($, 'Veli').querySelector('li > button[data-id]');
  const id = ilk.getAttribute('data-id'), ad = window.ZV.get(id).baslik;
  bar($, 'Veli').querySelector('[id=ozMinus]').click();
  const gizle = () => [...kat($, 'Veli').querySelectorAll('.ozx.ozg')].find(b => b.getAttribute('aria-label') === 'Gizle: ' + ad).click();
  gizle();
  assert.ok(!girdiler($, 'Veli').includes(ad));
  assert.equal($('ozsnack').textContent, `“${ad}” gizlendi.Geri al`);
  $('ozUndo').click();
  assert.ok(girdiler($, 'Veli').includes(ad));
  gizle();
  $('ozGizlenen').click();
  assert.equal($('ozGizlenen').textContent, 'Gizlenenler (1) −');
  assert.equal($('ozGizList').querySelector('span').textContent, `${ad} (Veli)`);
  $('ozGizList').querySelector('button').click();
  assert.ok(girdiler($, 'Veli').includes(ad));
  assert.deepEqual(stored(window).hide, {});
  assert.equal($('ozGizList').textContent, 'Gizlenen şablon yok.');
});

test('a stored record of another shape never breaks the list; a hostile name shows literally', async () => {
  const KOTU = '<img src=x onerror=alert(1)>\u202Egnp.exe';
  const shapes = [
    'not json', 5, [], { items: 'x', kats: [1, null, 'Kendi'], hide: [] },
    { kats: ['Kendi'], items: [null, 7, { id: 'zzzzz0001', kat: 'Kendi', baslik: KOTU }, { id: '__proto__', kat: 'Kendi', baslik: 'x' },
      { id: 'zzzzz0002', kat: 'Kendi' }, { id: 'zzzzz0003', kat: 'Kendi', baslik: 'y', dosya: 'x' }], hide: JSON.parse('{"__proto__":1}') },
  ];
  for (const s of shapes) {
    const { window, $, errors } = await sayfa({ zv_ozel: typeof s === 'string' ? s : JSON.stringify(s) });
    assert.deepEqual(errors, [], JSON.stringify(s));
    assert.ok($('cats').querySelector('.cat'), 'the list is drawn');
    assert.equal(Object.getPrototypeOf(window.OZ.st().hide), window.Object.prototype);
  }
  const { window, $ } = await sayfa({ zv_ozel: shapes[4], zv_open: { Kendi: true } });
  assert.deepEqual(girdiler($, 'Kendi'), [KOTU + 'sizin']);
  assert.equal($('cats').querySelector('img'), null);
  window.sel('oz_zzzzz0001');
  assert.equal($('ozBaslik').textContent, KOTU);
  assert.equal($('doc').querySelector('img'), null);
  assert.match($('doc').textContent, /<İMG SRC=X ONERROR=ALERT\(1\)>/);
});

test('backup and restore: the whole file is checked before the first write; files never overwrite one held here', async () => {
  const doc = (id, baslik, fid) => ({ id, kat: 'Veli', baslik, aciklama: '', dosya: fid ? { fid, ad: 'a.pdf', tur: 'application/pdf', boyut: 3 } : null, t: 1 });
  const b64 = s => Buffer.from(s).toString('base64');
  const bir = { uygulama: 'zv-kendi-belgelerim', tarih: '2026-03-05T10:00:00.000Z',
    oz: { kats: ['Proje'], items: [doc('yyyyy0001', 'Yeni', 'fyyyyy0001')], hide: JSON.parse('{"__proto__":1,"ev_x":1}') },
    dosyalar: { fyyyyy0001: { ad: 'a.pdf', tur: 'application/pdf', veri: b64('YEN') } } };
  const cases = [
    ['valid', bir, 1, ['hhhhh0001', 'yyyyy0001'], { fyyyyy0001: 'YEN', fhhhhh0001: 'HER' }],
    ['items an object', { oz: { items: {} } }, 'ret', ['hhhhh0001'], { fhhhhh0001: 'HER' }],
    ['a document without its name is skipped', { oz: { items: [{ id: 'ttttt0001', kat: 'Veli' }, doc('uuuuu0001', 'U')] } }, 2,
      ['hhhhh0001', 'uuuuu0001'], { fhhhhh0001: 'HER' }],
    ['a present document\'s file with other bytes', { oz: { items: [doc('hhhhh0001', 'Burada', 'fhhhhh0001')] },
      dosyalar: { fhhhhh0001: { ad: 'a.pdf', tur: '', veri: b64('XXX') } } }, 1, ['hhhhh0001'], { fhhhhh0001: 'HER' }],
    ['bad Base64 fails it, nothing written', { oz: { items: [doc('vvvvv0001', 'V', 'fvvvvv0001'), doc('wwwww0001', 'W', 'fwwwww0001')] },
      dosyalar: { fvvvvv0001: { ad: 'a', veri: b64('ok') }, fwwwww0001: { ad: 'a', veri: '%%%' } } }, 'ret', ['hhhhh0001'], { fhhhhh0001: 'HER' }],
  ];
  for (const [ad, yedek, want, ids, files] of cases) {
    const { window, depo } = await sayfa({ zv_ozel: { kats: [], items: [doc('hhhhh0001', 'Burada', 'fhhhhh0001')], hide: {} } });
    depo.m.set('fhhhhh0001', { blob: new window.Blob(['HER']), ad: 'a.pdf', tur: '' });
    const sonuc = await window.OZ.geriYukle(JSON.parse(JSON.stringify(yedek))).then(n => n, e => (assert.equal(e.message, 'Bu dosya geçerli bir yedek değil.'), 'ret'));
    assert.equal(sonuc, want, ad);
    assert.deepEqual(plain(window.OZ.st().items.map(b => b.id)), ids, ad);
    const icerik = {};
    for (const [k, v] of depo.m) icerik[k] = (await blobMetni(window, v.blob)).toString();
    assert.deepEqual(icerik, files, ad);
    if (ad === 'valid') {
      const s = window.OZ.st();
      assert.equal(Object.getPrototypeOf(s.hide), window.Object.prototype, '__proto__ stays a key');
      assert.deepEqual(Object.keys(s.hide).sort(), ['__proto__', 'ev_x']);
      assert.equal(await window.OZ.geriYukle(JSON.parse(JSON.stringify(yedek))), 1, 'twice: the count again');
      assert.equal(window.OZ.st().items.length, 2, 'twice: nothing added');
    }
  }
});

function blobMetni(window, blob) {
  return new Promise(de => { const r = new window.FileReader(); r.onload = () => de(Buffer.from(new Uint8Array(r.result))); r.readAsArrayBuffer(blob); });
}

test('the backup file carries the files and is named for the local date', async () => {
  const { window, depo } = await sayfa({ zv_ozel: { kats: ['Proje'], items: [{ id: 'hhhhh0001', kat: 'Proje', baslik: 'B', aciklama: '',
    dosya: { fid: 'fhhhhh0001', ad: 'a.pdf', tur: 'application/pdf', boyut: 3 }, t: 1 }], hide: {} } }, '2026-03-05T01:30:00');
  depo.m.set('fhhhhh0001', { blob: new window.Blob([new Uint8Array([0, 255, 7])]), ad: 'a.pdf', tur: 'application/pdf' });
  const y = await window.OZ.yedek();
  assert.equal(y.ad, 'zv-kendi-belgelerim-2026-03-05.json');
  assert.equal(y.veri.uygulama, 'zv-kendi-belgelerim');
  assert.equal(y.veri.tarih, '2026-03-04T22:30:00.000Z');
  assert.deepEqual(plain(y.veri.dosyalar), { fhhhhh0001: { ad: 'a.pdf', tur: 'application/pdf', veri: 'AP8H' } });
  assert.deepEqual(plain(y.veri.oz).kats, ['Proje']);
});
