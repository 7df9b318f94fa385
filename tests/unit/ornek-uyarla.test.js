// Adapting a form from the school's own example: the structure found in a read document, the
// profile put in (student fields kept, whole words, year spans, signatures), the ZIP and Word
// readers on good and hostile archives, the row editor's undo, and the box's storage.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('zlib');
const docx = require('docx');
const { pencere, moduller } = require('../support/modul.js');
const F = require('../support/ornek-dosyalar.js');

const ic = require('path').join(__dirname, '..', '..', 'www', 'js', 'ornek');
const s = pencere([...moduller({ through: 'js/motor/docx.js' }), 'js/sablonlar/maskeleme.js', 'js/kabuk/tablo-okuyucu.js',
  'js/ornek/uyarla-kutu.js', 'js/ornek/benzer-ekran.js',
  { kod: `import { listeDuz } from ${JSON.stringify(ic + '/satir-duzenleyici.js')};
import { zipGirisi } from ${JSON.stringify(ic + '/zip-oku.js')};
window.T = { listeDuz, zipGirisi };` }], {
  now: '2026-12-16T10:00:00',
  hazirla: w => { w.DecompressionStream = DecompressionStream; },
});
const { window } = s;
const E = window.EK20;
const plain = x => JSON.parse(JSON.stringify(x));
const bayt = b => new window.Uint8Array(b);

const PROFIL = { ad: 'Ayşe Kaya', okul: 'Cumhuriyet Ortaokulu', il: 'Ankara', ilce: 'Çankaya', brans: 'Türkçe', mudur: 'Hasan Öztürk',
  sinif: '7/B', zumre: ['Ali Can', 'Deniz Er'], zumre_baskani: 'Selin Ak' };

test('yapi: title, fields, items, signatures and the fallback items, line by line', () => {
  const cases = [
    // [lines, what the adaptation must hold]
    [['T.C.', 'ANKARA VALİLİĞİ', 'ZÜMRE TOPLANTI TUTANAĞI', '1. Açılış ve yoklama'], { baslik: 'ZÜMRE TOPLANTI TUTANAĞI' }],
    [['ANKARA VALİLİĞİ', 'Bir metin satırı burada'], { baslik: 'ANKARA VALİLİĞİ' }],
    [['Küçük harfli başlık', 'Bir metin satırı'], { baslik: 'Küçük harfli başlık' }],
    [['T.C. İZMİR', 'ayrıca'], { baslik: 'T.C. İZMİR' }],               // six capital letters, İ among them
    [['A'.repeat(200) + ' FORM'], { baslik: 'A'.repeat(160) }],
    [['İLİ: Muş', 'Okulu : Atatürk Ortaokulu', 'http: adres', 'www.meb: x'], { alanlar: [{ l: 'İLİ', v: 'Muş' }, { l: 'Okulu', v: 'Atatürk Ortaokulu' }] }],
    [['Çok uzun bir etiket ki kırk bir karakteri aşıyor burada: değer'], { alanlar: [] }],
    [['Açıklama: ' + 'x'.repeat(121)], { alanlar: [] }],
    [Array.from({ length: 25 }, (_, i) => `Alan ${String.fromCharCode(65 + i)}: ${i}`), { alanSayisi: 20 }],
    [['1) Açılış', '12 - Karar metni burada', '123. çok haneli', '4.Boşluksuz'], { maddeler: ['Açılış', 'Karar metni burada'] }],
    [['TOPLANTI TUTANAĞI', '3. Öğretmenlerin nöbet görevleri', 'Mehmet Demir', 'Türkçe Öğretmeni', 'Okul Müdürü', 'Müdür: Ali'],
      { imza: ['Türkçe Öğretmeni', 'Okul Müdürü'] }],
    [['BAŞLIK SATIRI', 'Bu satır on beş karakterden uzun', 'kısa satır', 'İki nokta: olan satır uzun olsa da', 'BÜYÜK HARFLİ UZUN BİR SATIR'],
      { maddeler: ['Bu satır on beş karakterden uzun'] }],
  ];
  for (const [satirlar, beklenen] of cases) {
    const a = plain(E.yapi({ satirlar, tablo: [] }));
    if ('baslik' in beklenen) assert.equal(a.baslik, beklenen.baslik, satirlar.join(' / '));
    if ('alanlar' in beklenen) assert.deepEqual(a.alanlar, beklenen.alanlar, satirlar.join(' / '));
    if ('alanSayisi' in beklenen) assert.equal(a.alanlar.length, beklenen.alanSayisi);
    if ('maddeler' in beklenen) assert.deepEqual(a.maddeler.map(m => m.x), beklenen.maddeler, satirlar.join(' / '));
    if ('imza' in beklenen) assert.deepEqual(a.imza.map(i => i.x), beklenen.imza, satirlar.join(' / '));
  }
});

test('yapi: table rows give fields before the header, columns and at most 60 body rows after it', () => {
  const bos = ['', '', ''];
  const govde = n => Array.from({ length: n }, (_, i) => [`${i + 1}`, `Ad ${i + 1}`, 'Üye']);
  const cases = [
    // [rows, docx, expected fields, head, body row count, first body row]
    [[['Okulu:', 'Atatürk'], ['Yıl', '2024-2025'], ['12345', 'sayı'], ['Sıra', '', 'Adı', 'Görev'], ...govde(70)], false,
      [['Okulu', 'Atatürk'], ['Yıl', '2024-2025']], ['Sıra', 'Sütun 2', 'Adı', 'Görev'], 60, '1 | Ad 1 | Üye | '],
    [[['No', '', 'Ad', 'Görev'], ['1', 'x', 'y', 'z'], bos, ['2', 'z', 'w', 'q']], false, [], ['No', 'Sütun 2', 'Ad', 'Görev'], 2, '1 | x | y | z'],
    [[['No', '', 'Ad', 'Görev'], ['1', 'x', 'y', 'z'], bos, ['2', 'z', 'w', 'q']], true, [], ['No', 'Sütun 2', 'Ad', 'Görev'], 1, '1 | x | y | z'],
    [[['No', 'Ad', 'Görev'], ['1', 'x', 'y'], bos, ['Tek hücre', '', '']], false, [], ['No', 'Ad', 'Görev'], 1, '1 | x | y'],
    [[['No', 'Ad', 'Görev'], ['1', 'x', 'y'], bos, bos], false, [], ['No', 'Ad', 'Görev'], 1, '1 | x | y'],
    [[['No', 'Ad', 'Görev', 'Fazla'], ['1', 'x', 'y', 'z', 'taşan']], false, [], ['No', 'Ad', 'Görev', 'Fazla'], 1, '1 | x | y | z'],
  ];
  for (const [tablo, isDocx, alanlar, head, n, ilk] of cases) {
    const satirlar = tablo.map(r => r.filter(Boolean).join(' ')).filter(Boolean);
    const a = plain(E.yapi({ satirlar, tablo, docx: isDocx }));
    assert.deepEqual(a.alanlar.map(f => [f.l, f.v]), alanlar, JSON.stringify(tablo[0]));
    assert.deepEqual(a.tablo.head, head);
    assert.equal(a.tablo.rows.length, n, JSON.stringify(tablo));
    assert.equal(a.tablo.rows[0].h, ilk);
  }
  // A Word table row of a label and its value gives its field once, not again from its line.
  const a = plain(E.yapi({ satirlar: ['Okulu: Atatürk Ortaokulu', 'Tarih: 12.09.2024'], tablo: [['Okulu:', 'Atatürk Ortaokulu']], docx: true }));
  assert.deepEqual(a.alanlar.map(f => f.l), ['Okulu', 'Tarih']);
});

test('kisisel: labels by their rules, student and parent fields kept, Turkish case, the changed kinds', () => {
  const cases = [
    // [label, old value, new value, kind or null]
    ['Okul Müdürü', 'Veli Bey', 'Hasan Öztürk', 'Okul Müdürü'],
    ['Müdür Yardımcısı', 'Can Bey', 'Can Bey', null],
    ['Öğrencinin Okul Numarası', '245', '245', null],
    ['Öğrencinin Sınıfı', '6/A', '6/A', null],
    ['Öğrencinin Doğum Tarihi', '01.02.2014', '01.02.2014', null],
    ['Veli Adı Soyadı', 'Ali Yılmaz', 'Ali Yılmaz', null],
    ['Okulu', 'Atatürk Ortaokulu', 'Cumhuriyet Ortaokulu', 'Okul'],
    ['Kurum Adı', 'X Lisesi', 'Cumhuriyet Ortaokulu', 'Okul'],
    ['İLİ', 'Muş', 'Ankara', 'İl'],
    ['İl Adı', 'Muş', 'Ankara', 'İl'],
    ['Bilim', 'Fizik', 'Fizik', null],
    ['İlçesi', 'Varto', 'Çankaya', 'İlçe'],
    ['Eğitim-Öğretim Yılı', '2024-2025', '2026-2027', 'Eğitim-öğretim yılı'],
    ['Yıl', '2024', '2026-2027', 'Eğitim-öğretim yılı'],
    ['Dönem', '2. Dönem', '1. Dönem', 'Dönem'],
    ['Toplantı Tarihi', '12.09.2024', '16.12.2026', 'Tarih'],
    ['Dersi', 'Matematik', 'Türkçe', 'Branş'],
    ['Alanı', 'Fen', 'Türkçe', 'Branş'],
    ['Şube', '5/C', '7/B', 'Sınıf'],
    ['Hazırlayan', 'Mehmet Demir', 'Ayşe Kaya', 'Ad Soyad'],
    ['Adı Soyadı', '……', 'Ayşe Kaya', 'Ad Soyad'],
    ['Açıklama', 'serbest', 'serbest', null],
  ];
  for (const [l, v, yeni, tur] of cases) {
    const a = { baslik: '', alanlar: [{ l, v }], maddeler: [], tablo: { head: [], rows: [] }, imza: [] };
    const turler = E.kisisel(a, PROFIL);
    assert.equal(a.alanlar[0].v, yeni, l);
    assert.deepEqual(plain(turler), tur ? [tur] : [], l);
  }
});

test('kisisel: old values replaced as whole words in every text, year spans, signatures', () => {
  const a = {
    baslik: 'ATATÜRK ORTAOKULU 2024 / 2025 ZÜMRE TUTANAĞI',
    alanlar: [{ l: 'İli', v: 'Muş' }, { l: 'Okulu', v: 'Atatürk Ortaokulu' }, { l: 'Not', v: '2023–2024 ve 1999-2000' }],
    maddeler: [{ x: 'Tutanak okunmuştur; MUŞ ve muş ilinde Atatürk ortaokulu', karar: 'Muşlu veliler' }],
    tablo: { head: ['A', 'B'], rows: [{ h: 'Muş | 2025-2026' }] },
    imza: ['Okul Müdürü', 'Müdür Yardımcısı', '7/B Sınıf Rehber Öğretmeni', 'Zümre Başkanı', 'Matematik Öğretmeni',
      'Matematik Öğretmeni', 'Matematik Öğretmeni', 'Matematik Öğretmeni', 'Komisyon Üyesi'].map(x => ({ x })),
  };
  const turler = plain(E.kisisel(a, PROFIL));
  assert.deepEqual(turler, ['İl', 'Okul', 'İmzalar', 'Yıl']);
  assert.equal(a.baslik, 'CUMHURİYET ORTAOKULU 2026-2027 ZÜMRE TUTANAĞI');
  assert.equal(a.alanlar[2].v, '2026-2027 ve 1999-2000');
  assert.equal(a.maddeler[0].x, 'Tutanak okunmuştur; ANKARA ve Ankara ilinde Cumhuriyet Ortaokulu');
  assert.equal(a.maddeler[0].karar, 'Muşlu veliler');
  assert.equal(a.tablo.rows[0].h, 'Ankara | 2026-2027');
  assert.deepEqual(a.imza.map(i => i.x), ['Hasan Öztürk – Okul Müdürü', '…………………… – Müdür Yardımcısı',
    'Ayşe Kaya – Sınıf Rehber Öğretmeni', 'Selin Ak – Zümre Başkanı', 'Ayşe Kaya – Türkçe Öğretmeni', 'Ali Can – Türkçe Öğretmeni',
    'Deniz Er – Türkçe Öğretmeni', '…………………… – Türkçe Öğretmeni', '…………………… – Üyesi']);
  // Run again, nothing is left to change; with no profile nothing changes at all.
  assert.deepEqual(plain(E.kisisel(a, PROFIL)), []);
  const b = { baslik: 'X 2024-2025', alanlar: [{ l: 'Okulu', v: 'A' }], maddeler: [], tablo: { head: [], rows: [] }, imza: [{ x: 'Okul Müdürü' }] };
  assert.deepEqual(plain(E.kisisel(b, {})), ['İmzalar', 'Yıl']);
  assert.equal(b.alanlar[0].v, 'A');
  assert.equal(b.imza[0].x, '…………………… – Okul Müdürü');
});

// Word files and ZIP archives, good and hostile: each row the read text or the message.
test('zipDosya, docxOku and docxText: stored, deflated, random bytes, no document, offsets past the end, a bomb', async () => {
  const { Document, Packer, Paragraph, Table, TableRow, TableCell } = docx;
  const deflated = await Packer.toBuffer(new Document({ sections: [{ children: [
    new Paragraph('VELİ GÖRÜŞME & FORMU <1>'),
    new Table({ rows: [new TableRow({ children: [new TableCell({ children: [new Paragraph('Okulu:')] }),
      new TableCell({ children: [new Paragraph('Atatürk'), new Paragraph('Ortaokulu')] })] })] }),
  ] }] }));
  const stored = window.ZV.toDocx([{ t: 'h1', x: 'ÖRNEK TUTANAK' }, { t: 'p', x: 'Satır "bir"' }]);
  const xml = F.BELGE_XML('Merhaba dünya');
  const cases = [
    // [name, bytes, docxOku: lines or message, docxText: text (contains) or message]
    ['deflated', deflated, ['VELİ GÖRÜŞME & FORMU <1>', 'Okulu: Atatürk Ortaokulu'], 'Okulu:\tAtatürk\nOrtaokulu'],
    ['stored', stored, ['ÖRNEK TUTANAK', 'Satır "bir"'], 'Satır "bir"'],
    ['random', require('crypto').randomBytes(3000),
      'Word dosyası açılamadı (bozuk ya da eski .doc biçimi; Word\'de "Farklı kaydet → .docx" deneyin).', 'Word dosyası okunamadı.'],
    ['no document', F.zip([{ name: 'word/styles.xml', data: Buffer.from('<x/>'), method: 8 }]),
      'Word belgesinde metin bulunamadı (word/document.xml).', 'Word dosyasında metin bulunamadı.'],
    ['offsets', F.zip([{ name: 'word/document.xml', data: Buffer.from(xml), method: 8 }], { cdOffsetDelta: 5000 }),
      'Word dosyası açılamadı (bozuk ya da eski .doc biçimi; Word\'de "Farklı kaydet → .docx" deneyin).', 'Word dosyası okunamadı.'],
    ['method 12', F.zip([{ name: 'word/document.xml', data: Buffer.from(xml), method: 12 }]),
      'Bu tarayıcı Word dosyasını açamıyor; güncel Chrome/Edge kullanın.', 'Bu tarayıcı Word dosyasını açamıyor; güncel Chrome/Edge kullanın.'],
    ['bomb', F.bombaDocx(), 'Dosyanın içi açıldığında çok büyüyor (sıkıştırma bombası olabilir); okunmadı.',
      'Dosyanın içi açıldığında çok büyüyor (sıkıştırma bombası olabilir); okunmadı.'],
    ['no body', F.zip([{ name: 'word/document.xml', data: Buffer.from('<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"/>'), method: 0 }]),
      'Word belgesi okunamadı.', ''],
  ];
  for (const [ad, b, oku, metin] of cases) {
    const r = await E.docxOku(bayt(b)).then(x => plain(x.satirlar), e => e.message);
    assert.deepEqual(r, oku, ad);
    const m = await window.BG.docxText(bayt(b)).then(x => x, e => e.message);
    if (typeof oku === 'string' && metin) assert.equal(m, metin, ad); else assert.ok(m.includes(metin), `${ad}: ${JSON.stringify(m)}`);
  }
  // The bomb costs the limit, not its 300 MB: inflation stops as soon as the output passes it.
  // The browser's stream is wrapped to count what it unpacks.
  const Gercek = window.DecompressionStream;
  let uretilen = 0;
  window.DecompressionStream = class {
    constructor(bicim) {
      const d = new Gercek(bicim);
      this.writable = d.writable;
      this.readable = d.readable.pipeThrough(new TransformStream({ transform(c, k) { uretilen += c.length; k.enqueue(c); } }));
    }
  };
  try {
    const sinir = 8 * 1048576;
    const hata = await window.T.zipGirisi(bayt(F.bombaDocx()), 'word/document.xml', sinir).then(() => null, e => e);
    assert.equal(hata && hata.kod, 'buyuk');
    assert.ok(uretilen > sinir && uretilen < sinir + 16 * 1048576, `${uretilen} bytes unpacked`);
    uretilen = 0;
    const iyi = await window.T.zipGirisi(bayt(F.zip([{ name: 'a', data: Buffer.alloc(2 * 1048576, 0x41), method: 8 }])), 'a', sinir);
    assert.equal(iyi.length, 2 * 1048576);
  } finally { window.DecompressionStream = Gercek; }
  assert.equal(await E.zipDosya(bayt(stored), 'word/document.xml').then(x => x.slice(0, 5)), '<?xml');
});

test('listeDuz: undo brings a deleted row back; the 61st step drops the oldest', async () => {
  const kutu = window.document.createElement('div');
  window.document.body.appendChild(kutu);
  const satirlar = [{ l: 'Okulu', v: 'A' }];
  let degisim = 0;
  window.T.listeDuz(kutu, satirlar, [{ k: 'l', l: 'Etiket' }, { k: 'v', l: 'Değer' }], () => ({ l: '', v: '' }), () => degisim++, 'Alan');
  const dugme = ad => [...kutu.querySelectorAll('button')].find(b => b.textContent === ad || b.getAttribute('aria-label') === ad);
  assert.equal(kutu.querySelector('input').getAttribute('aria-label'), 'Etiket 1');
  dugme('Satırı sil (1)').click();
  assert.equal(satirlar.length, 0);
  dugme('↶ Geri al').click();
  assert.deepEqual(plain(satirlar), [{ l: 'Okulu', v: 'A' }]);
  for (let i = 0; i < 61; i++) dugme('+ Alan').click();
  assert.equal(satirlar.length, 62);
  let geri = 0;
  while (!dugme('↶ Geri al').disabled) { dugme('↶ Geri al').click(); geri++; }
  assert.equal(geri, 60);
  assert.equal(satirlar.length, 2, 'the state before the first of the 61 steps is gone');
  assert.ok(degisim > 120);
  // Typing stores through the change handler; a focus saves the snapshot undo goes back to.
  const girdi = kutu.querySelector('input');
  girdi.dispatchEvent(new window.Event('focus'));
  girdi.value = 'Değişti';
  girdi.dispatchEvent(new window.Event('input'));
  assert.equal(satirlar[0].l, 'Değişti');
  dugme('↶ Geri al').click();
  assert.equal(satirlar[0].l, 'Okulu');
});

test('the box: a failed storage write is reported and not called a success; removing takes two presses', async () => {
  window.localStorage.clear();
  window.document.body.textContent = '';
  const kutu = E.uyKutu('zv_deneme', 'Deneme');
  window.document.body.appendChild(kutu);
  const girdi = kutu.querySelector('input[type=file]');
  const durum = () => kutu.querySelector('.ek20durum').textContent;
  const dosya = new window.File([bayt(await F.okulFormu())], 'okul.docx');
  Object.defineProperty(girdi, 'files', { configurable: true, value: [dosya] });
  const yaz = window.Storage.prototype.setItem;
  window.Storage.prototype.setItem = () => { throw new window.DOMException('dolu', 'QuotaExceededError'); };
  try {
    girdi.dispatchEvent(new window.Event('change'));
    for (let i = 0; i < 50 && !/Kaydedilemedi|✓|Okunamadı/.test(durum()); i++) await new Promise(r => setImmediate(r));
    await new Promise(r => setTimeout(r, 50));
  } finally { window.Storage.prototype.setItem = yaz; }
  assert.match(durum(), /^⚠ Kaydedilemedi/);
  assert.equal(window.localStorage.getItem('zv_ek20_uy_zv_deneme'), null);

  girdi.dispatchEvent(new window.Event('change'));
  for (let i = 0; i < 200 && !/✓/.test(durum()); i++) await new Promise(r => setTimeout(r, 5));
  assert.match(durum(), /^✓ okul\.docx: 8 alan, 3 madde/);
  const kaldir = () => [...kutu.querySelectorAll('button')].find(b => /Uyarlamayı kaldır|yeniden basın/.test(b.textContent));
  kaldir().click();
  assert.notEqual(window.localStorage.getItem('zv_ek20_uy_zv_deneme'), null);
  kaldir().click();
  assert.equal(window.localStorage.getItem('zv_ek20_uy_zv_deneme'), null);
  assert.ok([...kutu.querySelectorAll('button')].some(b => b.textContent === '+ Örnek dosya yükle'));
});

test('the box: an empty profile is named after loading; "Bilgilerimi uygula" reports what it did', async () => {
  window.localStorage.clear();
  window.document.body.textContent = '';
  const kutu = E.uyKutu('zv_profilsiz', 'Deneme');
  window.document.body.appendChild(kutu);
  const durum = () => kutu.querySelector('.ek20durum').textContent;
  const girdi = kutu.querySelector('input[type=file]');
  Object.defineProperty(girdi, 'files', { configurable: true, value: [new window.File([bayt(await F.okulFormu())], 'okul.docx')] });
  window.P = {};
  girdi.dispatchEvent(new window.Event('change'));
  for (let i = 0; i < 200 && !/✓|Okunamadı/.test(durum()); i++) await new Promise(r => setTimeout(r, 5));
  assert.match(durum(), /uyarlandı\. ⚠ Profiliniz boş: kendi bilgilerinizin yazılması için önce Profilim'i doldurup "Bilgilerimi uygula"ya basın\.$/);
  const uygula = () => [...kutu.querySelectorAll('button')].find(b => b.textContent === '👤 Bilgilerimi uygula');
  uygula().click();
  assert.equal(durum(), '⚠ Profiliniz boş: önce Profilim\'i doldurun.');
  window.P = PROFIL;
  uygula().click();
  assert.match(durum(), /^✓ Kendi bilgilerinizle değiştirildi: .*Okul/);
  assert.equal(JSON.parse(window.localStorage.getItem('zv_ek20_uy_zv_profilsiz')).alanlar[0].v, 'Cumhuriyet Ortaokulu');
  uygula().click();
  assert.equal(durum(), '✓ Bilgileriniz zaten güncel.');
});
