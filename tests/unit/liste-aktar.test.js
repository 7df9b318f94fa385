// Names from spreadsheets and pasted text into list fields: the header roles, the text splitter,
// the parser, grouping and row shapes as tables; files made here (by the spreadsheet library the
// page ships and by LibreOffice Calc) that must all give the same records; unreadable files; the
// duplicates, adding and the exact undo on a real form.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const XLSX = require('@e965/xlsx');
const { pencere, basla, ilerle, KOK } = require('../support/modul.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' };

let s, w, L;
test.before(async () => {
  s = await basla(pencere([KOK], { now: '2026-12-16T10:00:00', stored: { zv_profil_v1: PROFILE }, oncesi: ['xlsx.js'] }));
  w = s.window;
  L = w.listeAktar;
});

test('header roles: the table\'s forms in Turkish capitals and the fallbacks', () => {
  const cases = [
    ['ADI SOYADI', 'adsoyad'], ['Ad-Soyad', 'adsoyad'], ['AdıSoyadı', 'adsoyad'], ['ÖĞRENCİ ADI SOYADI', 'adsoyad'],
    ['İSİM', 'adsoyad'], ['Öğretmen Adı', 'adsoyad'], ['VELİ', 'adsoyad'], ['Katılımcı', 'adsoyad'],
    ['ADI', 'ad'], ['İsmi', 'ad'], ['SOYADI', 'soyad'], ['Soyisim', 'soyad'],
    ['GÖREVİ', 'gorev'], ['Ünvanı', 'gorev'], ['Asil/Yedek', 'gorev'], ['KOMİSYON', 'kurul'], ['Kulübü', 'kurul'],
    ['BRANŞI', 'brans'], ['Dersi', 'brans'], ['SINIFI/ŞUBESİ', 'sinif'], ['Okul No', 'no'], ['S.No', 'no'],
    ['Cep Telefonu', 'tel'], ['Proje / Yarışma', 'proje'],
    // Fallbacks: words around the table's forms.
    ['Öğrencinin Adı Soyadı', 'adsoyad'], ['Babasının Soyadı', 'soyad'], ['Kurumdaki Görevi', 'gorev'],
    ['Ünvanı ve Kadrosu', 'gorev'], ['Zümre Kurulu', 'kurul'], ['İlgili Komisyonlar', 'kurul'],
    ['Açıklama', null], ['', null], ['  ', null],
  ];
  for (const [baslik, rol] of cases) assert.equal(L.rolBul(baslik), rol, baslik);
});

test('pasted text to cells: tab, then semicolon, then comma on more than half the lines', () => {
  const cases = [
    ['Ali Can\t9-A\r\n"Ece Su"\t10-B', [['Ali Can', '9-A'], ['Ece Su', '10-B']]],
    ['Ali Can;Üye\nEce Su;Başkan', [['Ali Can', 'Üye'], ['Ece Su', 'Başkan']]],
    ['Ali Can, Üye\nEce Su, Başkan\nVeli Ak', [['Ali Can', ' Üye'], ['Ece Su', ' Başkan'], ['Veli Ak']]],
    ['Ali Can, Üye\nEce Su\nVeli Ak', [['Ali Can, Üye'], ['Ece Su'], ['Veli Ak']]],
    [',Ali\n,Ece\nVeli', [[',Ali'], [',Ece'], ['Veli']]],
    ['Ali Can', [['Ali Can']]],
  ];
  for (const [metin, satirlar] of cases) assert.deepEqual(plain(L.metin(metin)), satirlar, JSON.stringify(metin));
});

test('parsing: title rows above the header, a header below row 15, first and last names, totals and signatures', () => {
  const cases = [
    ['title rows above the header', [['KURUL LİSTESİ'], ['2026-2027'], ['Adı', 'Soyadı', 'Görevi'], ['Ali', 'Kaya', 'Başkan'], ['Ece', 'Su', '']],
      { kayitlar: [{ adsoyad: 'Ali Kaya', gorev: 'Başkan' }, { adsoyad: 'Ece Su', gorev: '' }], basliksiz: false, roller: ['gorev'] }],
    ['"Adı" + "Soyadı" with extra spaces', [['ADI', 'SOYADI'], ['  Ömer   Faruk ', ' İnce ']],
      { kayitlar: [{ adsoyad: 'Ömer Faruk İnce' }], basliksiz: false, roller: [] }],
    ['the row with the most roles wins', [['Ad Soyad'], ['Ad Soyad', 'Görevi', 'Sınıf'], ['Can Öz', 'Üye', '9-A']],
      { kayitlar: [{ adsoyad: 'Can Öz', gorev: 'Üye', sinif: '9-A' }], basliksiz: false, roller: ['adsoyad', 'gorev', 'sinif'] }],
    ['a header below row 15 is data', [...Array.from({ length: 15 }, (_, i) => [`${i + 1}`, `Kişi ${i + 1}`]), ['No', 'Ad Soyad'], ['16', 'Son Kişi']],
      { count: 16, first: { adsoyad: 'Kişi 1', no: '1' }, basliksiz: true }],
    ['"Toplam", "GENEL TOPLAM", "İMZA" and a repeated header are skipped', [['Ad Soyad'], ['Ali Kaya'], ['Toplam'], ['GENEL TOPLAM'], ['İMZA'], ['ADI SOYADI'], ['Ece Su']],
      { kayitlar: [{ adsoyad: 'Ali Kaya' }, { adsoyad: 'Ece Su' }], basliksiz: false, roller: ['adsoyad'] }],
    ['no header: the first text column and a number column', [['', '12', 'Zeynep Ak', 'x'], ['', '13', 'Deniz Öz'], [], ['Toplam']],
      { kayitlar: [{ adsoyad: 'Zeynep Ak', no: '12' }, { adsoyad: 'Deniz Öz', no: '13' }], basliksiz: true, roller: ['no', 'adsoyad'] }],
    ['nothing usable', [[''], ['   ']], { kayitlar: [], basliksiz: true, roller: [] }],
  ];
  for (const [ad, satirlar, beklenen] of cases) {
    const sonuc = plain(L.coz(satirlar));
    if ('count' in beklenen) {
      assert.equal(sonuc.kayitlar.length, beklenen.count, ad);
      assert.deepEqual(sonuc.kayitlar[0], beklenen.first, ad);
      assert.equal(sonuc.basliksiz, beklenen.basliksiz, ad);
    } else assert.deepEqual({ ...sonuc, roller: [...sonuc.roller].sort() }, { ...beklenen, roller: [...beklenen.roller].sort() }, ad);
  }
});

test('grouping by commission: blanks take the one above, groups in order of first appearance', () => {
  const k = (adsoyad, kurul) => kurul === undefined ? { adsoyad } : { adsoyad, kurul };
  const cases = [
    [[k('A', 'Rehberlik'), k('B', ''), k('C', 'Sosyal'), k('D', ''), k('E', 'Rehberlik')],
      [k('A', 'Rehberlik'), k('B', 'Rehberlik'), k('E', 'Rehberlik'), k('C', 'Sosyal'), k('D', 'Sosyal')]],
    [[k('A', ''), k('B', 'Sosyal'), k('C')], [k('A', ''), k('B', 'Sosyal'), k('C', 'Sosyal')]],
    [[k('B'), k('A')], [k('B'), k('A')]],
  ];
  for (const [girdi, beklenen] of cases) assert.deepEqual(plain(L.sirala(girdi)), beklenen);
});

test('row shapes from labels and row texts', () => {
  const kaliplar = [
    ['Üyeler (Ad Soyad | Görevi | Kurul)', ['adsoyad', 'gorev', 'kurul']],
    ['Öğretmenler (Satır: Öğretmen | Branş • örnek: Ali | Türkçe)', ['adsoyad', 'brans']],
    ['Katılımcılar (Ad | Sınıf | Okul)', ['adsoyad', 'sinif', 'okul']],
    ['Projeler (Proje | Danışman)', null],
    ['Üyeler (boşsa kurulun üyeleri)', null],
    ['Üyeler', null],
  ];
  for (const [etiket, kalip] of kaliplar) assert.deepEqual(plain(L.kalip(etiket)), kalip, etiket);
  const k = { adsoyad: 'Ali Kaya', gorev: 'Başkan', brans: 'Türkçe', no: '12', tel: '555' };
  const satirlar = [
    [k, ['adsoyad', 'gorev', 'kurul'], false, 'Ali Kaya | Başkan | '],
    [k, null, false, 'Ali Kaya'],
    [k, null, true, 'Ali Kaya – Başkan / Türkçe / 12'],
    [{ adsoyad: 'Ece Su' }, null, true, 'Ece Su'],
  ];
  for (const [kayit, desen, ekli, metin] of satirlar) assert.equal(L.satir(kayit, desen, ekli), metin);
});

// --- Files ------------------------------------------------------------------------------------

const BASLIK = ['Adı', 'Soyadı', 'Görevi', 'Komisyon', 'Cep Telefonu'];
const UYELER = [
  ['Şükrü', 'Işık', 'Başkan', 'Rehberlik Hizmetleri Yürütme Komisyonu', '5321234567'],
  ['Ayşe', 'Çağlar', 'Üye', '', '5337654321'],
  ['Ömer Faruk', 'İnce', 'Üye', 'Sosyal Etkinlikler Kurulu', ''],
  ['Gülşen', 'Öztürk', 'Raportör', '', '5051112233'],
];
const SATIRLAR = [['OKUL KURULLARI 2026-2027'], [], BASLIK, ...UYELER, [], ['Toplam', '', '', '', '']];
const BEKLENEN = [
  { adsoyad: 'Şükrü Işık', gorev: 'Başkan', kurul: 'Rehberlik Hizmetleri Yürütme Komisyonu', tel: '5321234567' },
  { adsoyad: 'Ayşe Çağlar', gorev: 'Üye', kurul: '', tel: '5337654321' },
  { adsoyad: 'Ömer Faruk İnce', gorev: 'Üye', kurul: 'Sosyal Etkinlikler Kurulu', tel: '' },
  { adsoyad: 'Gülşen Öztürk', gorev: 'Raportör', kurul: '', tel: '5051112233' },
];
// Phone numbers as numbers in the spreadsheets (the cell shows the number as typed).
const sayili = rows => rows.map(r => r.map((c, i) => i === 4 && /^\d+$/.test(c) ? Number(c) : c));
function kitap(sayfalar, bookType) {
  const wb = XLSX.utils.book_new();
  for (const [ad, rows] of sayfalar) XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), ad);
  return new Uint8Array(XLSX.write(wb, { type: 'buffer', bookType }));
}
const CP1254 = { 'ç': 0xe7, 'ğ': 0xf0, 'ı': 0xfd, 'ö': 0xf6, 'ş': 0xfe, 'ü': 0xfc, 'Ç': 0xc7, 'Ğ': 0xd0, 'İ': 0xdd, 'Ö': 0xd6, 'Ş': 0xde, 'Ü': 0xdc };
const cp1254 = t => new Uint8Array([...t].map(c => CP1254[c] || c.charCodeAt(0)));
const csv = (rows, ayrac) => rows.map(r => r.join(ayrac)).join('\r\n') + '\r\n';

async function oku(ad, bayt) {
  return plain(await L.dosyaOku(new w.File([bayt], ad)));
}

test('every kind of file gives the same members: SheetJS and LibreOffice workbooks, CSV in two encodings, TSV, a second sheet', { timeout: 180000 }, async t => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-liste-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const dosyalar = {
    'uyeler.xlsx': kitap([['Kurullar', sayili(SATIRLAR)]], 'xlsx'),
    'uyeler.xls': kitap([['Kurullar', sayili(SATIRLAR)]], 'biff8'),
    'uyeler.ods': kitap([['Kurullar', sayili(SATIRLAR)]], 'ods'),
    'iki-sayfa.xlsx': kitap([['Kapak', [['Okul Kurulları'], ['Hazırlayan', 'Müdür Yardımcısı']]], ['Liste', sayili(SATIRLAR)]], 'xlsx'),
    'utf8.csv': new Uint8Array(Buffer.from('\ufeff' + csv(SATIRLAR, ','), 'utf8')),
    'ansi.csv': cp1254(csv(SATIRLAR, ';')),
    'uyeler.tsv': new Uint8Array(Buffer.from(csv(SATIRLAR, '\t'), 'utf8')),
    'uyeler.txt': cp1254(csv(SATIRLAR, '\t')),
  };
  // LibreOffice Calc reads the UTF-8 text table and saves it in its three formats.
  const kaynak = path.join(dir, 'calc.csv');
  fs.writeFileSync(kaynak, csv(SATIRLAR, ';'));
  const profil = 'file://' + path.join(dir, 'lo-profil');
  for (const [uzanti, filtre] of [['xlsx', 'xlsx:Calc MS Excel 2007 XML'], ['xls', 'xls:MS Excel 97'], ['ods', 'ods']]) {
    execFileSync('soffice', [`-env:UserInstallation=${profil}`, '--headless', '--norestore', '--infilter=CSV:59,34,76,1',
      '--convert-to', filtre, '--outdir', dir, kaynak], { timeout: 120000, stdio: 'ignore' });
    const f = path.join(dir, 'calc.' + uzanti);
    assert.ok(fs.existsSync(f), `LibreOffice made no calc.${uzanti}`);
    dosyalar['libreoffice.' + uzanti] = new Uint8Array(fs.readFileSync(f));
  }
  for (const [ad, bayt] of Object.entries(dosyalar)) {
    const sonuc = await oku(ad, bayt);
    assert.deepEqual(sonuc.kayitlar, BEKLENEN, ad);
    assert.deepEqual([...sonuc.roller].sort(), ['gorev', 'kurul', 'tel'], ad);
  }
  // Read as UTF-8 alone, the Windows code page would lose the Turkish letters.
  assert.ok(!new TextDecoder('utf-8').decode(dosyalar['ansi.csv']).includes('Şükrü Işık'));
});

test('cells are read as they show: a number formatted with leading zeros', async () => {
  const ws = XLSX.utils.aoa_to_sheet([['Ad Soyad', 'Okul No'], ['Ece Su', 12]]);
  ws.B2.z = '0000';
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, ws, 'S');
  for (const tur of ['xlsx', 'biff8']) {
    const sonuc = await oku('numara.' + (tur === 'biff8' ? 'xls' : tur), new Uint8Array(XLSX.write(wb, { type: 'buffer', bookType: tur })));
    assert.deepEqual(sonuc.kayitlar, [{ adsoyad: 'Ece Su', no: '0012' }], tur);
  }
});

// A workbook saved with a password: a compound file holding the encrypted package.
function parolali() {
  const cfb = XLSX.CFB.utils.cfb_new();
  const bilgi = Buffer.alloc(64);
  bilgi.writeUInt16LE(4, 0); bilgi.writeUInt16LE(4, 2); bilgi.writeUInt32LE(0x40, 4);
  XLSX.CFB.utils.cfb_add(cfb, '/EncryptionInfo', bilgi);
  XLSX.CFB.utils.cfb_add(cfb, '/EncryptedPackage', Buffer.alloc(4096, 7));
  return new Uint8Array(XLSX.CFB.write(cfb, { type: 'buffer' }));
}

test('files that cannot be read say why in Turkish, add nothing, and leave the library\'s text to the console', async () => {
  w.sel('rpd_karar');
  await ilerle(w, 100);
  const kap = w.document.querySelector('[data-lw=katilimcilar]');
  const once = kap.querySelectorAll('input[type=text]').length;
  const tam = kitap([['S', SATIRLAR]], 'xlsx');
  const cases = [
    ['random bytes named .xlsx', 'rastgele.xlsx', new Uint8Array(3000).map((_, i) => (i * 7919 + 13) % 251), /^Okunamadı: dosya bozuk, eksik ya da bir tablo dosyası değil\.$/],
    ['a truncated workbook', 'yarim.xlsx', tam.slice(0, Math.floor(tam.length / 2)), /^Okunamadı: dosya bozuk, eksik ya da bir tablo dosyası değil\.$/],
    ['an empty file', 'bos.xlsx', new Uint8Array(0), /^Okunamadı: dosya boş\.$/],
    ['a password-protected workbook', 'parolali.xlsx', parolali(), /^Okunamadı: dosya parolayla korunuyor; parolasını Excel'de kaldırıp yeniden kaydedin\.$/],
    ['a sheet without names', 'sayilar.ods', kitap([['S', [[1, 2], [3, 4]]]], 'ods'), /^Ad Soyad bulunamadı\. İlk satırda "Ad Soyad" \(veya "Adı" \+ "Soyadı"\) başlığı olsun ya da tek sütun isim listesi verin\.$/],
  ];
  for (const [ad, dosyaAdi, bayt, beklenen] of cases) {
    const hataSayisi = s.errors.length;
    const ort = L.pencere(kap);
    const dosyaG = ort.querySelector('input[type=file]');
    Object.defineProperty(dosyaG, 'files', { value: [new w.File([bayt], dosyaAdi)], configurable: true });
    dosyaG.dispatchEvent(new w.Event('change'));
    for (let i = 0; i < 20 && /Okunuyor/.test(ort.querySelector('.wq-la-onizleme').textContent); i++) await ilerle(w, 10);
    const hata = ort.querySelector('.wq-la-onizleme [role=alert]');
    assert.ok(hata, ad);
    assert.match(hata.textContent, beklenen, ad);
    assert.equal(ort.querySelectorAll('.wq-la-onizleme input[type=checkbox]').length, 0, ad);
    if (!/boş|Ad Soyad/.test(hata.textContent)) {
      assert.ok(s.errors.length > hataSayisi && /[a-z]{4}/i.test(s.errors.slice(hataSayisi).join(' ')), `${ad}: the reason went to the console`);
    }
    [...ort.querySelectorAll('button')].find(b => b.textContent === 'Seçilenleri ekle').click();
    assert.equal(w.document.querySelector('.wq-la-ort'), null);
  }
  assert.equal(kap.querySelectorAll('input[type=text]').length, once);
  assert.deepEqual([...kap.querySelectorAll('input[type=text]')].map(g => g.value).filter(Boolean), []);
});

// --- The form ---------------------------------------------------------------------------------

const acKutucuklar = ort => [...ort.querySelectorAll('.wq-la-satir')].map(l => [l.querySelector('input').checked, l.textContent]);

test('the bar, the dialog, duplicates by whole words, adding, and an undo that takes back only the import', async () => {
  w.sel('rpd_karar');
  await ilerle(w, 100);
  const d = w.document;
  const kap = d.querySelector('[data-lw=katilimcilar]');
  const bar = kap.nextElementSibling;
  assert.deepEqual([...bar.querySelectorAll('button')].map(b => b.textContent), ['📎 Excel\'den ekle', '↶ İçe aktarmayı geri al']);
  assert.equal(bar.querySelector('button').title, 'Excel/CSV/yapıştır ile toplu ekle (yerel)');
  const degerler = () => [...kap.querySelectorAll('input[type=text]')].map(g => g.value);
  const gizli = () => d.querySelector('#dform input[name=katilimcilar]').value;

  // The user's own rows: "Halil Kaya" and an empty row.
  assert.deepEqual(degerler(), []);
  kap.querySelector('.lwadd').click();
  const ilk = kap.querySelector('input[type=text]');
  ilk.value = 'Halil Kaya';
  ilk.dispatchEvent(new w.Event('input', { bubbles: true }));
  kap.querySelector('.lwadd').click();

  bar.querySelector('button').click();
  const ort = d.querySelector('.wq-la-ort');
  const kutu = ort.querySelector('[role=dialog]');
  assert.equal(kutu.getAttribute('aria-label'), 'Excel\'den ekle');
  assert.equal(kutu.querySelector('h3').textContent, '📎 Excel\'den ekle — Üyeler (boşsa kurulun üyeleri, ad yerleri boş)');
  const yapistir = kutu.querySelector('textarea');
  assert.equal(yapistir.placeholder, 'veya buraya yapıştırın (Excel\'den kopyala-yapıştır, her satır bir kişi)');
  yapistir.value = 'Ad Soyad;Görevi;Kurul\nAli;Üye;Rehberlik\nHalil Kaya;Başkan;\nEce Su;Üye;Sosyal\nAli;Üye;';
  yapistir.dispatchEvent(new w.Event('input'));
  const ozet = kutu.querySelector('.wq-la-ozet').textContent;
  assert.equal(ozet, '4 kişi bulundu · sütunlar: Ad Soyad, Görev, Kurul · kurullara göre gruplandı');
  assert.deepEqual(acKutucuklar(kutu), [
    [true, 'Ali'], [false, 'Halil Kaya  (zaten var, atlanır)'], [true, 'Ece Su'], [false, 'Ali  (zaten var, atlanır)'],
  ], '"Ali" is not inside "Halil Kaya"; the second "Ali" (under Sosyal) repeats this import');
  assert.deepEqual([...kutu.querySelectorAll('.wq-la-grup')].map(e => e.textContent), ['Rehberlik', 'Sosyal']);
  kutu.querySelector('.wq-la-ek input').click();
  assert.deepEqual(acKutucuklar(kutu).map(x => x[1]), ['Ali – Üye', 'Halil Kaya – Başkan  (zaten var, atlanır)', 'Ece Su – Üye', 'Ali – Üye  (zaten var, atlanır)']);
  [...kutu.querySelectorAll('button')].find(b => b.textContent === 'Seçilenleri ekle').click();
  assert.equal(d.querySelector('.wq-la-ort'), null);
  assert.deepEqual(degerler(), ['Halil Kaya', 'Ali – Üye', 'Ece Su – Üye'], 'the empty row is filled first, then one row added');
  assert.equal(gizli(), 'Halil Kaya\nAli – Üye\nEce Su – Üye', 'the form took the rows');
  assert.equal(d.getElementById('msg').textContent, '2 satır eklendi. Geri almak için "↶ İçe aktarmayı geri al".');

  // The user adds a row of their own after the import; undo leaves it and their first row.
  kap.querySelector('.lwadd').click();
  const benim = [...kap.querySelectorAll('input[type=text]')].pop();
  benim.value = 'Kendi Satırım';
  benim.dispatchEvent(new w.Event('input', { bubbles: true }));
  bar.querySelectorAll('button')[1].click();
  assert.deepEqual(degerler(), ['Halil Kaya', '', 'Kendi Satırım']);
  assert.equal(gizli(), 'Halil Kaya\nKendi Satırım');
  assert.equal(L.geriAl(kap), 0, 'an undo is taken once');
});

test('a text area: appended after its text, undone only while unchanged', async () => {
  w.sel('rpd_karar');
  await ilerle(w, 100);
  const d = w.document;
  const lab = d.createElement('label');
  const ta = d.createElement('textarea');
  lab.append('KATILANLAR', ta);
  d.getElementById('dform').appendChild(lab);
  const baska = d.createElement('textarea');
  d.getElementById('dform').appendChild(baska);
  const barlar = d.querySelectorAll('.wq-la-bar').length;
  await ilerle(w, 100);
  assert.ok(ta.nextElementSibling.classList.contains('wq-la-bar'), 'a text area asking for names gets the bar');
  assert.ok(!baska.nextElementSibling || !baska.nextElementSibling.classList.contains('wq-la-bar'));
  await ilerle(w, 100);
  assert.equal(d.querySelectorAll('.wq-la-bar').length, barlar + 1, 'each target once');

  ta.value = 'Müdür Bey\n\n';
  assert.equal(L.ekle(ta, ['Ali Can', 'Ece Su']), 2);
  assert.equal(ta.value, 'Müdür Bey\nAli Can\nEce Su');
  ta.value += '\nElle yazılan';
  assert.equal(L.geriAl(ta), 0);
  assert.equal(ta.value, 'Müdür Bey\nAli Can\nEce Su\nElle yazılan');
  assert.equal(d.getElementById('msg').textContent, 'Alan içe aktarmadan sonra değişti; geri alınmadı.');
  assert.ok(d.getElementById('msg').classList.contains('err'));

  ta.value = '';
  L.ekle(ta, ['Can Öz']);
  assert.equal(ta.value, 'Can Öz', 'no leading line break into an empty area');
  assert.equal(L.geriAl(ta), 1);
  assert.equal(ta.value, '');
});
