// The similar-document screen over a sample: the kind read from the words, the draft made from a
// reviewed text (hidden marks as "……"), the cleaning (invented numbers, placeholders, signature
// lines), the blocks (signatures by kind, an official letter's subject, closing and distribution),
// and the screen itself on a Word sample, with nothing sent.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const docx = require('docx');
const path = require('path');
const { pencere, moduller } = require('../support/modul.js');

const ic = path.join(__dirname, '..', '..', 'www', 'js', 'ornek');
const yol = f => JSON.stringify(path.join(ic, f));
const istekler = [];
const { window } = pencere([...moduller({ through: 'js/motor/docx.js' }), 'js/sablonlar/maskeleme.js', 'js/kabuk/tablo-okuyucu.js',
  'js/ornek/benzer-ekran.js',
  { kod: `import { taslakYap, turBul } from ${yol('benzer-taslak.js')};
import { temizleTaslak } from ${yol('benzer-temizle.js')};
import { taslakBloklari, yer } from ${yol('benzer-blok.js')};
window.T = { taslakYap, turBul, temizleTaslak, taslakBloklari, yer };` }], {
  now: '2026-12-16T10:00:00',
  hazirla: w => {
    w.DecompressionStream = DecompressionStream;
    w.fetch = (...a) => { istekler.push(String(a[0])); return Promise.reject(new Error('no network')); };
  },
});
const T = window.T;
const plain = x => JSON.parse(JSON.stringify(x));
const P = { ad: 'Ayşe Kaya', okul: 'Cumhuriyet Ortaokulu', il: 'Ankara', ilce: 'Çankaya', brans: 'Türkçe', mudur: 'Hasan Öztürk',
  sinif: '7/B', zumre: ['Ali Can', 'Ayşe Kaya'], zumre_baskani: 'Ayşe Kaya' };
const metinler = bloklar => plain(bloklar).map(b => [b.t, b.x || (b.rows && JSON.stringify(b.rows)) || (b.names && b.names.join(' / ')) || (b.items && b.items.join(' / ')) || '', b.ad || ''].join(' '));

test('the kind of a sample by its words: a letter by its "Sayı" and "Konu" lines, then the title', () => {
  const cases = [
    ['SAYI : 123\nKONU : Gezi', 'resmi_yazi'],
    ['Sayı: E-1\nBir satır', 'tutanak'.replace('tutanak', 'diger')],
    ['VELİ TOPLANTISI TUTANAĞI\nGündem', 'veli_toplantisi'],
    ['REHBERLİK TOPLANTI TUTANAĞI\nVeli toplantısının tarihi belirlendi', 'tutanak'],
    ['TÜRKÇE DERSİ 1. DÖNEM 1. YAZILI SINAV SORULARI\n1. Soru (10 puan)', 'sinav'],
    ['ÜNİTELENDİRİLMİŞ YILLIK PLAN\nHafta', 'yillik_plan'],
    ['PROJE DEĞERLENDİRME RUBRİĞİ\nÖlçüt', 'rubrik'],
    ['Bir dilekçe metni\nsaygılarımla', 'diger'],
  ];
  for (const [metin, tur] of cases) assert.equal(T.turBul(metin), tur, metin);
});

test('a draft from a reviewed text: title, sections, the table, placeholders, no signature lines', () => {
  const metin = [
    'T.C.', 'ÇANKAYA KAYMAKAMLIĞI', 'Atatürk Ortaokulu Müdürlüğü',
    '2024-2025 EĞİTİM ÖĞRETİM YILI TÜRKÇE ZÜMRE TOPLANTI TUTANAĞI',
    'Toplantı Tarihi: 12.09.2024', 'Okulu: Atatürk Ortaokulu', 'Zümre Başkanı: ……',
    'GÜNDEM MADDELERİ', '1. Açılış ve yoklama', '2. Atatürk Ortaokulu programının incelenmesi',
    'No\tAdı Soyadı\tGörevi', '1\t……\tÜye',
    'İMZALAR', 'Okul Müdürü: ……', '…… Türkçe Öğretmeni', 'UYGUNDUR',
  ].join('\n');
  const d = plain(T.temizleTaslak(T.taslakYap(metin), metin));
  assert.equal(d.tur, 'tutanak');
  assert.equal(d.baslik, '2026-2027 EĞİTİM ÖĞRETİM YILI TÜRKÇE ZÜMRE TOPLANTI TUTANAĞI');
  assert.deepEqual(d.bolumler, [
    { baslik: '', maddeler: ['Toplantı Tarihi: {TARIH}', 'Okulu: {OKUL}'] },
    { baslik: 'GÜNDEM MADDELERİ', maddeler: ['1. Açılış ve yoklama', '2. {OKUL} programının incelenmesi'] },
  ]);
  assert.deepEqual(d.tablo, { basliklar: ['No', 'Adı Soyadı', 'Görevi'], satirlar: [['1', '……', 'Üye']] });
  const b = metinler(T.taslakBloklari(d, P));
  assert.ok(b.includes('p Toplantı Tarihi: 16.12.2026 '), b.join('\n'));
  assert.ok(b.includes('p Okulu: Cumhuriyet Ortaokulu '));
  assert.ok(b.includes('p 2. Cumhuriyet Ortaokulu programının incelenmesi '));
  // A "Zümre" minutes whose group head is the user lists the user once, as the group head.
  assert.ok(b.includes('sign Ayşe Kaya\nZümre Başkanı / Ali Can\nÜye '), b.join('\n'));
  assert.ok(b.includes('onay UYGUNDUR Hasan Öztürk'));
});

test('cleaning a draft given directly: invented numbers, placeholders, "İmzalar" and approval lines', () => {
  const gonderilen = 'Toplantı 2025-2026 yılında 3 madde ile yapıldı. 9/A sınıfı 12.09.2025 saat 14:30.';
  const d = plain(T.temizleTaslak({
    tur: 'tutanak', baslik: '………… Okulu 2025-2026 Zümre Tutanağı',
    bolumler: [
      { baslik: 'Kararlar', maddeler: ['Veli telefonu 0532 999 88 77 ile arandı; 2025-2026 yılı planı görüşüldü.',
        '3. madde: 9/A sınıfı 12.09.2025 saat 14:30, 2. dönem, 4. hafta; {SINIF} [KİŞİ] 17 kişi',
        'Okul Müdürü: ……', 'Okul Müdürü (imza)', 'Zümre Başkanı: ……', 'Uygundur.', 'Onaylayan: ……', 'X | uygundur',
        'Zümre başkanı ..... ile görüşüldü', '….. dersi öğretmenleri', 'Öğretmeni: ……', 'Müdür ...... bilgilendirildi'] },
      { baslik: 'İmzalar', maddeler: ['Ali Can'] },
      { baslik: 'ONAY', maddeler: ['Hasan'] },
    ],
  }, gonderilen));
  assert.equal(d.baslik, '2025-2026 Zümre Tutanağı');
  assert.deepEqual(d.bolumler.map(b => b.baslik), ['Kararlar']);
  assert.deepEqual(d.bolumler[0].maddeler, [
    'Veli telefonu …… …… …… …… ile arandı; 2025-2026 yılı planı görüşüldü.',
    '3. madde: 9/A sınıfı 12.09.2025 saat 14:30, 2. dönem, 4. hafta; {SINIF} [KİŞİ] …… kişi',
    'Zümre başkanı {ZUMRE_BASKANI} ile görüşüldü', '{BRANS} dersi öğretmenleri', 'Öğretmeni: {OGRETMEN}', 'Müdür {MUDUR} bilgilendirildi',
  ]);
  const b = metinler(T.taslakBloklari(d, P));
  assert.ok(b.includes('onay UYGUNDUR Hasan Öztürk'), 'the application prints its own approval');
  assert.ok(b.includes('p Zümre başkanı Ayşe Kaya ile görüşüldü '));
  assert.ok(b.includes('p Türkçe dersi öğretmenleri '));
});

test('signatures by the kind and title of a draft', () => {
  const cases = [
    [{ tur: 'tutanak', baslik: '7/B Şube Öğretmenler Kurulu Tutanağı' }, 'sign Ayşe Kaya\n7/B Sınıf Rehber Öğretmeni / ……………………\nDers Öğretmeni / ……………………\nDers Öğretmeni / ……………………\nDers Öğretmeni ', true],
    [{ tur: 'tutanak', baslik: 'Öğretmenler Kurulu Toplantısı' }, 'sign Hasan Öztürk\nKurul Başkanı (Okul Müdürü) / Ayşe Kaya\nYazman ', false],
    [{ tur: 'diger', baslik: 'Veli Toplantısı Notu' }, 'sign Ayşe Kaya\n7/B Sınıf Rehber Öğretmeni ', true],
    [{ tur: 'tutanak', baslik: 'Rehberlik Komisyonu Tutanağı' }, 'sign Ayşe Kaya\nTürkçe Öğretmeni / ……………………\nÜye / ……………………\nÜye ', true],
    [{ tur: 'diger', baslik: 'Gezi Planı' }, 'sign Ayşe Kaya\nTürkçe Öğretmeni ', true],
  ];
  for (const [d, imza, onay] of cases) {
    const b = metinler(T.taslakBloklari({ ...d, bolumler: [] }, P));
    assert.ok(b.includes(imza), `${d.baslik}\n${b.join('\n')}`);
    assert.equal(b.some(x => x.startsWith('onay UYGUNDUR')), onay, d.baslik);
  }
  assert.equal(T.yer('9/A. SINIF ve 9/A. sınıf, {OKUL} {IL} {ILCE} {BRANS}', {}), '9/A SINIFI ve 9/A sınıfı, …………… Okulu …… …… ……');
});

test('an official letter: number line, subject, addressee, references, closing, attachments, distribution', () => {
  const metin = ['T.C.', 'ÇANKAYA KAYMAKAMLIĞI', 'Atatürk Ortaokulu Müdürlüğü', 'Sayı : E-1234-100-99', 'Konu : REHBERLİK VE ÇALIŞMALARI HK.',
    '12.09.2024', 'İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE', 'İlgi: a) 01.09.2024 tarihli yazı.', 'b) Rehberlik yönergesi.',
    'Okulumuzda yürütülen rehberlik', 'çalışmaları ekte sunulmuştur.', '……', 'Müdür',
    'Ekler:', '1. Çalışma raporu', '2. Fotoğraflar', 'Dağıtım:', 'Gereği:', 'ÇANKAYA İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE', 'Bilgi:', 'ANKARA VALİLİĞİNE'].join('\n');
  const d = plain(T.temizleTaslak(T.taslakYap(metin), metin));
  assert.equal(d.tur, 'resmi_yazi');
  const b = metinler(T.taslakBloklari(d, { ...P, detsis: '765432' }));
  for (const s of ['kv [["Sayı","E-765432-……-……"],["Konu","Rehberlik ve Çalışmaları Hk"],["Tarih","16.12.2026"]] ',
    'center İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE ', 'p İlgi: a) 01.09.2024 tarihli yazı. ', 'p \u00a0'.repeat(1) + '\u00a0'.repeat(9) + 'b) Rehberlik yönergesi. ',
    'p Okulumuzda yürütülen rehberlik çalışmaları ekte sunulmuştur. Bilgilerinize arz ederim. ',
    'onay  Hasan Öztürk', 'p Ek: ', 'ol Çalışma raporu / Fotoğraflar ', 'p Dağıtım: ', 'p Gereği: ',
    'ul Çankaya İlçe Millî Eğitim Müdürlüğü ', 'p Bilgi: ', 'ul Ankara Valiliği ']) assert.ok(b.includes(s), `${s}\n${b.join('\n')}`);
  // An addressee that is a person is asked, not reported to; a closing already written stands.
  const rica = metinler(T.taslakBloklari({ tur: 'resmi_yazi', konu: 'veli ile görüşme ve değerlendirme', muhatap: 'Sayın Veli',
    paragraflar: ['Görüşmeye davetlisiniz.'] }, P));
  assert.ok(rica.includes('p Görüşmeye davetlisiniz. Bilgilerinizi rica ederim. '), rica.join('\n'));
  assert.ok(rica.some(x => x.includes('"Konu","Veli ile Görüşme ve Değerlendirme"')));
  const arz = metinler(T.taslakBloklari({ tur: 'resmi_yazi', konu: 'X', muhatap: 'MÜDÜRLÜĞÜNE', paragraflar: ['Gereğini arz ederim'] }, P));
  assert.ok(arz.includes('p Gereğini arz ederim '));
});

test('the screen on a Word sample: marks reviewed, a hidden name never stored, no request, short text refused', async () => {
  const { Document, Packer, Paragraph } = docx;
  const bayt = await Packer.toBuffer(new Document({ sections: [{ children: [
    'ÇANKAYA KAYMAKAMLIĞI', 'VELİ TOPLANTISI TUTANAĞI', 'Toplantı Tarihi: 12.09.2024', 'Sayın Kemal Yıldırım toplantıya katıldı.',
    'Veli telefonu: 0532 614 27 93', '1. Dönem başı bilgilendirme yapıldı.', '<img src=x onerror="window.__xss=1">',
  ].map(t => new Paragraph(t)) }] }));
  window.localStorage.clear();
  const w = window.document.createElement('div');
  window.document.body.appendChild(w);
  window.BG.ui(w, { key: 'zv_ozb_deneme', docx: true, P });
  const $ = id => window.document.getElementById(id);
  $('bgGonder').click();
  assert.equal($('bgMsg').textContent, 'Önce belge seçin; yeterli metin yok.');
  assert.equal(window.localStorage.getItem('zv_ozb_deneme'), null);
  Object.defineProperty($('bgFile'), 'files', { configurable: true, value: [new window.File([new window.Uint8Array(bayt)], 'ornek.docx')] });
  $('bgFile').dispatchEvent(new window.Event('change'));
  for (let i = 0; i < 200 && !/Metin çıkarıldı|okunamadı/.test($('bgMsg').textContent); i++) await new Promise(r => setTimeout(r, 5));
  assert.match($('bgMsg').textContent, /^Metin çıkarıldı; 2 kişisel bilgi işaretlendi\./);
  assert.ok($('bgMark').textContent.includes('<img src=x onerror="window.__xss=1">'), 'outside text shows as text');
  assert.equal($('bgMark').querySelectorAll('img').length, 0);
  const isaretler = [...$('bgMark').querySelectorAll('.bgm')];
  assert.deepEqual(isaretler.map(m => m.textContent), ['[KİŞİ]', '[TEL]']);
  assert.equal(isaretler[0].title, 'Gizlendi: Kemal Yıldırım – değiştirmek için dokunun');
  // Open the phone (keyboard), then hide it again; the name stays hidden.
  isaretler[1].dispatchEvent(new window.KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
  assert.equal($('bgMark').querySelectorAll('.bgm')[1].textContent, '0532 614 27 93');
  assert.match($('bgInfo').textContent, /^2 bilgi işaretlendi \(1 tanesini siz açtınız\)\./);
  $('bgMark').querySelectorAll('.bgm')[1].dispatchEvent(new window.KeyboardEvent('keydown', { key: ' ', bubbles: true }));
  // By keyboard: a word selected in the text editor is hidden in the whole text.
  $('bgDuzenle').click();
  assert.equal($('bgDuzenle').textContent, 'Düzenlemeyi bitir');
  const bas = $('bgText').value.indexOf('Dönem');
  $('bgText').setSelectionRange(bas, bas + 'Dönem'.length);
  $('bgSecGizle').click();
  assert.equal($('bgMsg').textContent, '"Dönem" metnin tamamında gizlendi.');
  assert.equal($('bgDuzenle').textContent, 'Metni elle düzenle');
  assert.ok(!$('bgMark').textContent.includes('Dönem') && $('bgMark').textContent.includes('[GİZLİ]'));
  $('bgGonder').click();
  const kayit = window.localStorage.getItem('zv_ozb_deneme');
  assert.ok(kayit, $('bgMsg').textContent);
  for (const s of ['Kemal', 'Yıldırım', '0532', '614', 'Dönem']) assert.ok(!kayit.includes(s), `${s} stored: ${kayit}`);
  assert.equal($('bgMsg').textContent, 'Veli toplantısı olarak tanındı; yeni taslak hazır. Taslak bu bilgisayarda hazırlandı, kontrol ediniz.');
  assert.ok($('doc').textContent.includes('Sayın …… toplantıya katıldı.'));
  assert.ok($('doc').textContent.includes('<img src=x onerror="window.__xss=1">'));
  assert.equal($('doc').querySelectorAll('img').length, 0);
  assert.equal(window.__xss, undefined);
  assert.deepEqual(istekler, []);
  assert.equal(window.BG.API, undefined);
  // The editor stores every change; the draft is read again when the screen opens.
  const baslik = $('bgEdit').querySelector('input');
  baslik.value = 'VELİ TOPLANTISI TUTANAĞI (EKİM)';
  baslik.dispatchEvent(new window.Event('input'));
  assert.equal(JSON.parse(window.localStorage.getItem('zv_ozb_deneme')).baslik, 'VELİ TOPLANTISI TUTANAĞI (EKİM)');
  window.BG.ui(w, { key: 'zv_ozb_deneme', docx: true, P });
  assert.equal($('bgEdit').querySelector('input').value, 'VELİ TOPLANTISI TUTANAĞI (EKİM)');
});
