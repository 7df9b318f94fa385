// Class list files as a counsellor brings them, made here with the spreadsheet library the page
// ships: an e-Okul export as .xls and .xlsx, a workbook of several sheets, CSV in UTF-8 and in the
// Turkish Windows code page, a sheet without a header, the sibling program's JSON, and files that
// cannot be read. Then one import run on the screen, and the store afterwards.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const XLSX = require('@e965/xlsx');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

const plain = x => JSON.parse(JSON.stringify(x));
const TC = ['12345678901', '23456789012', '34567890123'];

// An e-Okul "Sınıf Listesi" export: title rows, the header with the identity column, a footer.
function eOkulRows(title, pupils) {
  return [
    ['T.C. ÇANKAYA KAYMAKAMLIĞI'],
    [title],
    [],
    ['S.No', 'Okul No', 'T.C. Kimlik No', 'Adı', 'Soyadı', 'Cinsiyeti'],
    ...pupils.map((p, i) => [i + 1, p[0], TC[i % TC.length], p[1], p[2], 'Kız']),
    [],
    ['OOG01001R020', '', '', '', '', '16.12.2026'],
  ];
}
function workbook(sheets, bookType) {
  const wb = XLSX.utils.book_new();
  for (const [name, rows] of sheets) XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), name);
  return new Uint8Array(XLSX.write(wb, { type: 'buffer', bookType }));
}
const CP1254 = { 'ç': 0xe7, 'ğ': 0xf0, 'ı': 0xfd, 'ö': 0xf6, 'ş': 0xfe, 'ü': 0xfc, 'Ç': 0xc7, 'Ğ': 0xd0, 'İ': 0xdd, 'Ö': 0xd6, 'Ş': 0xde, 'Ü': 0xdc };
const cp1254 = s => new Uint8Array([...s].map(c => CP1254[c] || c.charCodeAt(0)));
const utf8 = s => new Uint8Array(Buffer.from(s, 'utf8'));

const NINE_A = [[101, 'Ayşe', 'Kaya'], ['0102', 'Ömer Faruk', 'İnce'], [103, 'Işıl', 'Çelik']];
const FILES = {
  'eokul.xls': () => workbook([['Sayfa1', eOkulRows('AMP - 9. Sınıf / A Şubesi (ALAN) Sınıf Listesi', NINE_A)]], 'biff8'),
  'eokul.xlsx': () => workbook([['Sayfa1', eOkulRows('11. Sınıf / F Şubesi Sınıf Listesi', [[201, 'Şule', 'Öztürk']])]], 'xlsx'),
  'okul.xlsx': () => workbook([
    ['10-A', [['Okul No', 'Adı Soyadı'], [301, 'Ali Veli'], [302, 'Can Su']]],
    ['10 B', [['Okul No', 'Adı Soyadı'], [311, 'Deniz Ak']]],
    ['Dersler', [['Okul No', 'Adı Soyadı'], [999, 'Ders Satırı']]],
    ['Boş', [['Not'], ['yok']]],
  ], 'xlsx'),
  'liste.xls': () => workbook([['Sayfa1', [['Okul No', 'Adı Soyadı'], [401, 'Gül Ertaş']]]], 'biff8'),
  '7-C utf8.csv': () => utf8('\ufeffOkul No;Adı Soyadı;Veli Adı Soyadı\n501;Çağrı Güneş;Şükrü Güneş\n502;İpek Öz;Ümran Öz\n'),
  '7-D ansi.csv': () => cp1254('Okul No,Adı Soyadı\n511,Ilgın Şahin\n512,Öykü Çiğdem\n'),
  'numaralar 8-E.xlsx': () => workbook([['S', [['', 1201, ''], ['x', 1202, ''], ['y', 1203, 'z']]]], 'xlsx'),
  'cizelgeci.json': () => utf8(JSON.stringify({ siniflar: { '9-A': [{ no: '101', ad: 'Ayşe Kaya' }], '9-B': { ogrenciler: [] } } })),
  'duz.json': () => utf8(JSON.stringify({ '12-c': { ogrenciler: [{ no: 7, ad: 'Ece Tan' }] }, 'ANA-A': [{ ad: 'Minik Bulut' }] })),
  // Member names that are object internals elsewhere; written as text, as a file would hold them.
  'kotu.json': () => utf8('{"siniflar": {"__proto__": [{"no": "1", "ad": "Kötü"}], "constructor": [{"no": "2", "ad": "Niyet"}]}}'),
};

let page;
test.before(async () => { page = await openPage({ withXlsx: true }); });

async function read(name, bytes = FILES[name]()) {
  const w = page.window;
  return plain(await w.ZVEK.dosyaOku(new w.File([bytes], name)));
}

test('each kind of file gives its classes with number and name only', async () => {
  assert.deepEqual(await read('eokul.xls'), { '9-A': [{ no: '101', ad: 'Ayşe Kaya' }, { no: '0102', ad: 'Ömer Faruk İnce' }, { no: '103', ad: 'Işıl Çelik' }] });
  assert.deepEqual(await read('eokul.xlsx'), { '11-F': [{ no: '201', ad: 'Şule Öztürk' }] });
  assert.deepEqual(await read('okul.xlsx'), { '10-A': [{ no: '301', ad: 'Ali Veli' }, { no: '302', ad: 'Can Su' }], '10-B': [{ no: '311', ad: 'Deniz Ak' }] },
    'sheet names name the classes of a workbook; "Dersler" and a sheet without numbers are skipped');
  assert.deepEqual(await read('liste.xls'), { '?liste': [{ no: '401', ad: 'Gül Ertaş' }] }, 'no class clue: a pending class');
  assert.deepEqual(await read('7-C utf8.csv'), { '7-C': [{ no: '501', ad: 'Çağrı Güneş' }, { no: '502', ad: 'İpek Öz' }] },
    'the first header is read past the byte-order mark; the parent column is not the name');
  assert.deepEqual(await read('7-D ansi.csv'), { '7-D': [{ no: '511', ad: 'Ilgın Şahin' }, { no: '512', ad: 'Öykü Çiğdem' }] });
  assert.deepEqual(await read('numaralar 8-E.xlsx'), { '8-E': [{ no: '1201', ad: '' }, { no: '1202', ad: '' }, { no: '1203', ad: '' }] });
  assert.deepEqual(await read('cizelgeci.json'), { '9-A': [{ no: '101', ad: 'Ayşe Kaya' }], '9-B': [] });
  assert.deepEqual(await read('duz.json'), { '12-c': [{ no: 7, ad: 'Ece Tan' }], 'ANA-A': [{ ad: 'Minik Bulut' }] });
});

test('files that cannot be read fail with a Turkish message', async () => {
  const random = new Uint8Array(4096).map((_, i) => (i * 7919 + 13) % 251);
  const xlsx = FILES['eokul.xlsx']();
  const cases = [
    ['rastgele.xls', random, /Okul No sütunu bulunamadı|Tablo okunamadı/],
    ['yarim.xlsx', xlsx.slice(0, xlsx.length / 2), /Tablo okunamadı|Okul No sütunu bulunamadı/],
    ['bozuk.json', utf8('{"siniflar": {"9-A": ['), /^JSON dosyası okunamadı/],
    ['bos.xls', new Uint8Array(0), /^Dosya boş\.$/],
    ['bos.json', utf8('{}'), /^dosyada sınıf listesi yok$/],
    ['dersler.xlsx', workbook([['Dersler', [['Okul No', 'Adı'], [1, 'A']]]], 'xlsx'), /^Okul No sütunu bulunamadı$/],
  ];
  for (const [name, bytes, want] of cases) {
    await assert.rejects(read(name, bytes), e => want.test(e.message) && !/[A-Za-z]+Error|Unexpected|undefined/.test(e.message), name);
  }
});

test('an import run: files one after another, the failures named, the store holds numbers and names only', async () => {
  const { window: w, $ } = await openPage({ withXlsx: true, stored: { zv_profil_v1: { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' } } });
  w.sel('zv_siniflar');
  assert.equal($('zvekSListe').textContent, 'Henüz sınıf listesi yok.');
  const names = ['eokul.xls', 'okul.xlsx', 'bozuk.json', 'liste.xls', 'kotu.json', '7-C utf8.csv'];
  const files = names.map(n => new w.File([n === 'bozuk.json' ? utf8('{') : FILES[n]()], n));
  await w.ZVEK.iceAktar(files);
  assert.equal($('msg').textContent, '7 sınıf, 11 öğrenci kaydedildi. Okunamayan: bozuk.json: JSON dosyası okunamadı: dosya bozuk ya da eksik.');
  const store = JSON.parse(w.localStorage.getItem('zv_siniflar'));
  assert.deepEqual(Object.keys(store).sort(w.ZVEK.sinifSirasi), ['7-C', '9-A', '10-A', '10-B', '?liste', 'CONSTRUCTOR', '__PROTO__']
    .sort(w.ZVEK.sinifSirasi));
  assert.equal(Object.getPrototypeOf(w.ZVEK.siniflar()), w.Object.prototype, 'a key read from a file never becomes a prototype');
  const raw = Object.entries(w.localStorage).map(([k, v]) => k + v).join('\n');
  for (const tc of TC) assert.ok(!raw.includes(tc), 'no identity number in local storage');
  for (const cls of Object.values(store)) for (const p of cls.ogrenciler) assert.deepEqual(Object.keys(p), ['no', 'ad']);
  assert.deepEqual([...$('zvekSListe').querySelectorAll('tbody tr[data-sinif]')].map(r => r.dataset.sinif),
    ['7-C', '9-A', '10-A', '10-B', '?liste', 'CONSTRUCTOR', '__PROTO__'].sort(w.ZVEK.sinifSirasi));

  // Name the pending class; then delete one class and then all, each with two clicks.
  const pending = $('zvekSListe').querySelector('tr.zvek-bekleyen input');
  pending.value = '10-b';
  pending.dispatchEvent(new w.KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
  assert.equal($('msg').textContent, '10-B olarak kaydedildi.');
  assert.deepEqual(JSON.parse(w.localStorage.getItem('zv_siniflar'))['10-B'].ogrenciler, [{ no: '401', ad: 'Gül Ertaş' }],
    'the named list replaces the class stored under that key');
  assert.ok(!('?liste' in JSON.parse(w.localStorage.getItem('zv_siniflar'))));
  const del = () => [...$('zvekSListe').querySelectorAll('tr[data-sinif="7-C"] button')].find(b => /Sil|Emin/.test(b.textContent));
  del().click();
  assert.equal(del().textContent, 'Emin misiniz?');
  assert.ok('7-C' in JSON.parse(w.localStorage.getItem('zv_siniflar')), 'the first click only asks');
  del().click();
  assert.ok(!('7-C' in JSON.parse(w.localStorage.getItem('zv_siniflar'))));
  $('zvekTumSil').click();
  assert.equal($('zvekTumSil').textContent, 'Emin misiniz? Tekrar tıklayın');
  $('zvekTumSil').click();
  assert.equal(w.localStorage.getItem('zv_siniflar'), '{}');
  assert.equal($('msg').textContent, 'Tüm sınıf listeleri bu cihazdan silindi.');
  assert.equal($('zvekSListe').textContent, 'Henüz sınıf listesi yok.');

  await w.ZVEK.iceAktar([new w.File([utf8('{}')], 'bos.json')]);
  assert.deepEqual([$('msg').className, $('msg').textContent], ['msg err', 'Liste bulunamadı. bos.json: dosyada sınıf listesi yok']);
  assert.equal(w.localStorage.getItem('zv_siniflar'), '{}', 'a run that writes nothing leaves the store as it was');
});

test('the store: lookups by any spelling of a class, whole-class replacement, counts per class written', async () => {
  const { window: w } = await openPage();
  const Z = w.ZVEK;
  assert.deepEqual(plain(Z.birlestir({ '9-a': [{ no: ' 1 ', ad: ' Ali ' }, null, { no: '', ad: '' }], '9-B': [{}], '?x': [{ ad: 'Y' }] })),
    { sinif: 2, ogrenci: 2 });
  assert.deepEqual(plain(Z.ogrenciler('9 - a')), [{ no: '1', ad: 'Ali' }]);
  assert.deepEqual(plain(Z.ogrenciler('')), []);
  assert.deepEqual(plain(Z.hazirAnahtarlar()), ['9-A'], 'a pending class is never ready');
  Z.birlestir({ '9-A': [{ no: '2', ad: 'Veli' }] });
  assert.deepEqual(plain(Z.ogrenciler('9-A')), [{ no: '2', ad: 'Veli' }], 'replaced whole, never merged');
  w.localStorage.setItem('zv_siniflar', '{"9a": {"ogrenciler": [{"no": "3", "ad": "Eski"}]}, "x": 5}');
  assert.deepEqual(plain(Z.ogrenciler('9A')), [{ no: '3', ad: 'Eski' }], 'a stored key found by its normalisation');
  assert.deepEqual(plain(Z.ogrenciler('x')), [], 'a malformed record gives no pupils');
  w.localStorage.setItem('zv_siniflar', 'bozuk');
  assert.deepEqual(plain(Z.siniflar()), {});
  await ilerle(w, 0);
});
