// The measurement library's rules, run as the page runs them: folding and query words, search
// scores, order and excerpts, draft matching, the status line, file-name titles, the drafts' fixed
// lines, and the check every bundle passes before anything is written.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const zlib = require('zlib');
const { esModul } = require('../../tools/es-modul.js');

const K = p => path.join(__dirname, '..', '..', 'www', 'js', 'kitaplik', p);
const metin = esModul(K('metin.js'));
const arama = esModul(K('arama.js'));
const sayac = esModul(K('sayac.js'));
const taslak = esModul(K('taslaklar.js'));
const denetim = esModul(K('paket-denetimi.js'));

test('folding and query words', () => {
  for (const [girdi, katli, sozcukler] of [
    ['Işık ve Gölge', 'isik ve golge', ['isik', 'golge']],
    ['İNSAN HAKLARI', 'insan haklari', ['insan', 'haklari']],
    ['ve de', 've de', []],
    ['a b ç', 'a b c', []],
    ['Kuvvet, kuvvet; hareket!', 'kuvvet, kuvvet; hareket!', ['kuvvet', 'kuvvet', 'hareket']],
    ['için olan gibi ya veya ki bu bir ile da 5A', 'icin olan gibi ya veya ki bu bir ile da 5a', ['5a']],
    ['Şüphe çağı', 'suphe cagi', ['suphe', 'cagi']],
  ]) {
    assert.equal(metin.katla(girdi), katli, girdi);
    assert.deepEqual(arama.ara(arama.dizinKur([], []), girdi).sozcukler, sozcukler, girdi);
  }
});

const kitap = (id, title, grade, course) => ({ id, title, grade, course, preload: id.startsWith('odsgm_') });
const sayfa = (bookId, page, text) => ({ id: `${bookId}:${page}`, bookId, page, text });
const KITAPLAR = [kitap('odsgm_fen5', '5. Sınıf Fen', '5', 'Fen Bilimleri'), kitap('odsgm_fen6', '6. Sınıf Fen', '6', 'Fen Bilimleri'),
  kitap('kitap_1_a', 'Açık Kaynak', '5', ''), kitap('odsgm_tur5', 'Bir Türkçe', '5', 'Türkçe')];
// The store returns pages by id, so page 10 comes before page 2.
const SAYFALAR = [
  sayfa('kitap_1_a', 3, 'Gölgenin boyu ışık kaynağına göre değişir.'),
  sayfa('odsgm_fen5', 10, 'Kuvvet ve hareket konusunda etkinlik: itme ve çekme kuvveti.'),
  sayfa('odsgm_fen5', 2, 'Işık ve gölge oluşumu; kuvvet ve hareket ilişkisi de incelenir.'),
  sayfa('odsgm_fen5', 4, 'Yalnızca gölge ölçümü.'),
  sayfa('odsgm_fen6', 1, 'Işık ve gölge, 6. sınıf tekrarı.'),
  sayfa('odsgm_tur5', 1, 'Kuvvet ve hareket Türkçe okuma metni.'),
  sayfa('yok_kitap', 1, 'Işık gölge sahipsiz sayfa.'),
].sort((a, b) => (a.id < b.id ? -1 : 1));
const DIZIN = arama.dizinKur(KITAPLAR, SAYFALAR);
const bul = (q, s) => arama.ara(DIZIN, q, s).sonuclar.map(r => `${r.sayfa.id}=${r.puan}`);

test('search: score by words found as substrings, order by score, title, page; grade filter; orphan pages skipped', () => {
  assert.deepEqual(bul('ışık gölge'), ['odsgm_fen5:2=2', 'odsgm_fen6:1=2', 'kitap_1_a:3=2', 'odsgm_fen5:4=1']);
  assert.deepEqual(bul('ışık gölge', '5'), ['odsgm_fen5:2=2', 'kitap_1_a:3=2', 'odsgm_fen5:4=1']);
  // Equal scores: titles in Turkish collation ("5. Sınıf Fen" before "Açık Kaynak"), then pages.
  assert.deepEqual(bul('gol'), ['odsgm_fen5:2=1', 'odsgm_fen5:4=1', 'odsgm_fen6:1=1', 'kitap_1_a:3=1']);
  assert.deepEqual(bul('gölge gölge'), ['odsgm_fen5:2=2', 'odsgm_fen5:4=2', 'odsgm_fen6:1=2', 'kitap_1_a:3=2'], 'a repeated word counts twice');
  assert.deepEqual(bul('ışık', '8'), []);
  assert.deepEqual(bul('ve de'), []);
});

test('excerpt: 80 characters before the first word, 160 after, marks where cut; else the first 280', () => {
  const uzun = 'A'.repeat(100) + ' Işık ' + 'B'.repeat(300);
  const katli = metin.katla(uzun);
  const a = arama.alinti(uzun, katli, ['isik']);
  assert.equal(a, '…' + uzun.slice(21, 101 + 4 + 160) + '…');
  assert.equal(arama.alinti('Işık burada.', 'isik burada.', ['isik']), 'Işık burada.');
  assert.equal(arama.alinti(uzun, katli, ['yok']), uzun.slice(0, 280) + '…');
  assert.equal(arama.alinti('Kısa metin', 'kisa metin', ['yok']), 'Kısa metin');
});

test('draft matching: exact grade, course either way, any course for a book without one, min(2, k) words, store order on ties, at most 8', () => {
  const es = (s, d, k) => arama.taslakKaynaklari(DIZIN, s, d, k).map(r => r.sayfa.id);
  assert.deepEqual(es('5', 'Fen', 'kuvvet ve hareket'), ['odsgm_fen5:10', 'odsgm_fen5:2']);
  assert.deepEqual(es('5', 'Fen Bilimleri Dersi', 'kuvvet hareket'), ['odsgm_fen5:10', 'odsgm_fen5:2'], 'the typed course holds the book\'s');
  assert.deepEqual(es('5', 'Türkçe', 'kuvvet hareket'), ['odsgm_tur5:1']);
  assert.deepEqual(es('5', 'Matematik', 'gölge'), ['kitap_1_a:3'], 'a book without a course is considered for any course');
  assert.deepEqual(es('5', 'Fen', 'gölge'), ['kitap_1_a:3', 'odsgm_fen5:2', 'odsgm_fen5:4'], 'one word: one is enough');
  assert.deepEqual(es('5', 'Fen', 've de'), []);
  const cok = arama.dizinKur([KITAPLAR[0]], Array.from({ length: 12 }, (_, i) => sayfa('odsgm_fen5', i + 1, 'kuvvet hareket')));
  assert.equal(arama.taslakKaynaklari(cok, '5', 'Fen', 'kuvvet hareket').length, 8);
});

test('status line and bar', () => {
  const resmi = n => Array.from({ length: n }, (_, i) => kitap(`odsgm_x${i}`, 't', '5', 'c'));
  for (const [books, paketYok, beklenen, yuzde] of [
    [resmi(36), false, '36 / 36 ODSGM kılavuzu hazır yüklü. Ek PDF isteğe bağlı.', 100],
    [resmi(35), false, '35 / 36 ODSGM kılavuzu hazır yüklü (1 eksik veya silindi). Ek PDF isteğe bağlı.', 35 / 36 * 100],
    [[...resmi(35), kitap('kitap_1_x', 't', '', '')], false, '36 kitap kayıtlı: 35 / 36 ODSGM kılavuzu + 1 ek yükleme', 35 / 36 * 100],
    [[kitap('kitap_1_x', 't', '', '')], true, '1 kitap kayıtlı: 0 / 36 ODSGM kılavuzu + 1 ek yükleme', 0],
    [[], true, 'Kılavuz paketi henüz kaydedilmedi (0 / 36 ODSGM kılavuzu). Paket dosyasını içe aktarabilir veya PDF ekleyebilirsiniz.', 0],
  ]) {
    assert.equal(sayac.statusLine(books, paketYok), beklenen);
    assert.equal(sayac.ilerlemeYuzde(books), yuzde);
  }
  sayac.hedefKoy('40'); sayac.hedefKoy(0); sayac.hedefKoy(2.5);
  assert.equal(sayac.hedefSayi(), 36, 'only a positive whole number replaces the target');
  sayac.hedefKoy(2);
  assert.equal(sayac.ilerlemeYuzde(resmi(3)), 100, 'the bar stops at 100');
  sayac.hedefKoy(36);
});

test('file-name titles', () => {
  for (const [ad, baslik] of [['mat5.pdf', 'mat5'], ['Fen__Bilimleri--5.PDF', 'Fen Bilimleri 5'], ['  a _ b .pdf', 'a b'],
    ['rapor.pdf.pdf', 'rapor.pdf'], ['ölçme-kılavuzu', 'ölçme kılavuzu']]) {
    assert.equal(metin.dosyaAdiKoku(ad), baslik, ad);
  }
});

test('drafts: each type\'s fixed lines, the rubric\'s four criteria of four rising levels, sources or the no-match line', () => {
  const kaynak = [{ kitap: KITAPLAR[0], sayfa: sayfa('odsgm_fen5', 2, 'x'.repeat(400)) }];
  for (const tur of taslak.ICERIK_TURLERI) {
    const t = taslak.taslakMetni(tur, '5', 'Fen Bilimleri', 'Kuvvet ve hareket', kaynak).split('\n');
    assert.deepEqual(t.slice(0, 4), [`ÖĞRETMEN TASLAĞI · ${tur}`, '5. sınıf · Fen Bilimleri', 'Konu / öğrenme çıktısı: Kuvvet ve hareket', '']);
    assert.ok(t.includes('KAYNAK DURUMU'));
    assert.ok(t.includes(`- 5. Sınıf Fen (5. sınıf, Fen Bilimleri), s. 2: ${'x'.repeat(360)}…`));
    assert.equal(t.at(-1), 'Not: Taslak öğretmen tarafından kontrol edilmeli; resmî öğrenme çıktısı, ölçüt ve puanlama dersin güncel öğretim programıyla doğrulanmalıdır.');
  }
  const govde = tur => taslak.taslakMetni(tur, '7', 'Türkçe', 'Söz sanatları', []);
  const etkinlik = govde('Etkinlik');
  for (const s of ['1. Amaç', '2. Süre ve materyal', '3. Uygulama adımları', '4. Değerlendirme', '5. Uyarlama', 'a) Giriş', 'b) Keşif', 'c) Açıklama', 'ç) Transfer', '“Söz sanatları”']) {
    assert.ok(etkinlik.includes(s), s);
  }
  assert.match(etkinlik, /Bu sınıf\/ders\/konu için kılavuzlarda doğrudan eşleşme bulunamadı\./);
  const acik = govde('Açık uçlu ölçme aracı');
  for (const s of ['Soru 1 (… puan) – Bilgiyi açıklama', 'Soru 2 (… puan) – Uygulama', 'Soru 3 (… puan) – Gerekçelendirme / değerlendirme', 'CEVAP ANAHTARI ÖLÇÜTLERİ']) assert.ok(acik.includes(s), s);
  assert.equal(acik.split('“Söz sanatları”').length - 1, 2, 'questions 1 and 2 name the topic');
  const rubrik = govde('Dereceli puanlama anahtarı').split('\n');
  assert.ok(rubrik.includes('Konu / görev: Söz sanatları'));
  assert.ok(rubrik.includes('Düzeyler: Başlangıç (1) · Gelişmekte (2) · Yeterli (3) · İleri (4)'));
  for (const o of ['Kavramsal doğruluk', 'Süreç / yöntem', 'Gerekçelendirme / kanıt', 'İletişim / sunum']) {
    const i = rubrik.indexOf(o + ':');
    assert.ok(i > 0, o);
    assert.deepEqual(rubrik.slice(i + 1, i + 5).map(s => s.split(' – ')[0]), ['   Başlangıç (1)', '   Gelişmekte (2)', '   Yeterli (3)', '   İleri (4)']);
    assert.equal(rubrik[i + 5], '');
  }
  assert.ok(rubrik.includes('Toplam: … / 16  (100 üzerinden puana çevirmek için ×6,25)'));
  const oz = govde('Öz değerlendirme formu').split('\n').filter(s => /^\d\. /.test(s) && !s.includes('sınıf ·'));
  assert.deepEqual(oz.map(s => s.split(' ')[1]), ['Ben', 'Ben', 'Ben', 'Ben', 'Ben']);
  const akran = govde('Akran değerlendirme formu');
  assert.equal(akran.split('\n').filter(s => /^\d\. Arkadaşım /.test(s)).length, 5);
  assert.ok(akran.includes('Değerlendiren: …   Değerlendirilen: …'));
  const gb = govde('Geri bildirim örneği');
  for (const s of ['Örnek 1 (yeterli düzey)', 'Örnek 2 (gelişmekte)', 'Örnek 3 (ileri düzey)']) assert.ok(gb.includes(s), s);
  const dz = govde('Destekleme ve zenginleştirme').split('\n');
  const d = dz.indexOf('DESTEKLEME (öğrenme çıktısına henüz ulaşamayanlar)'), z = dz.indexOf('ZENGİNLEŞTİRME (öğrenme çıktısına ulaşanlar)');
  assert.equal(dz.slice(d + 1, z).filter(s => s.startsWith('- ')).length, 4);
  assert.ok(dz[d + 1].includes('“Söz sanatları”'));
  assert.equal(dz.slice(z + 1).filter(s => s.startsWith('- ')).length, 3);
  assert.ok(dz.some(s => s.startsWith('İzleme:')));
});

// A bundle for the check: one good book unless a case changes it.
const kitapGirdisi = (id, ek = {}) => ({ id, title: 'Kitap ' + id, fileName: id.slice(6) + '.pdf', grade: '5', course: 'Matematik',
  pageCount: 3, indexedPages: 2, status: 'indexed', url: 'https://example.org/' + id + '.pdf',
  summary: { kind: 'extractive', from: 'x', items: [{ n: 1, name: 'Etkinlik', page: 2, theme: 'Tema 1', outcomes: ['M.5.1.1. …'] }] },
  pages: [{ p: 2, t: 'İkinci  sayfa\n metni' }, { p: 3, t: 'Üçüncü sayfa' }], ...ek });
const paket = (ek = {}) => ({ seedVersion: 'test-v1', sourceList: 'https://example.org/', bookCount: 1, books: [kitapGirdisi('odsgm_mat5')], ...ek });
const gz = o => zlib.gzipSync(Buffer.from(typeof o === 'string' ? o : JSON.stringify(o)));

test('a bundle is refused whole with a Turkish message: not gzip, truncated, too large inflated, not JSON, wrong shape, bad or repeated ids', async () => {
  const tam = gz(paket());
  const buyuk = zlib.gzipSync(Buffer.alloc(3 * 1024 * 1024, 0x20));
  for (const [ad, bayt, ileti, sinir] of [
    ['plain JSON', Buffer.from(JSON.stringify(paket())), /gzip ile sıkıştırılmış değil/],
    ['a PDF', Buffer.from('%PDF-1.4\n'), /gzip ile sıkıştırılmış değil/],
    ['truncated', tam.subarray(0, tam.length - 20), /eksik ya da bozuk/],
    ['inflating past the cap', buyuk, /2 MB sınırını aşıyor/, 2 * 1024 * 1024],
    ['gzip of text', gz('merhaba'), /JSON değil/],
    ['an array', gz([]), /üst düzey bir nesne değil/],
    ['no books', gz(paket({ books: [] })), /kitap listesi yok/],
    ['a book not an object', gz(paket({ books: ['x'] })), /1\. kitap bir nesne değil/],
    ['a kitap_ id', gz(paket({ books: [kitapGirdisi('kitap_1_x')] })), /kitap kimliği geçersiz: “kitap_1_x”/],
    ['__proto__ id', gz('{"books":[{"id":"__proto__","title":"x","pages":[]}]}'), /kitap kimliği geçersiz: “__proto__”/],
    ['a number id', gz(paket({ books: [kitapGirdisi('odsgm_mat5', { id: 5 })] })), /kitap kimliği geçersiz/],
    ['repeated id', gz(paket({ books: [kitapGirdisi('odsgm_mat5'), kitapGirdisi('odsgm_mat5')] })), /aynı kitap iki kez var: odsgm_mat5/],
    ['no title', gz(paket({ books: [kitapGirdisi('odsgm_mat5', { title: 7 })] })), /adı yok/],
    ['pages not a list', gz(paket({ books: [kitapGirdisi('odsgm_mat5', { pages: {} })] })), /sayfa listesi yok/],
  ]) {
    await assert.rejects(denetim.paketiAc(new Uint8Array(bayt), sinir), e => e.name === 'PaketHatasi' && ileti.test(e.message), ad);
  }
});

test('what passes keeps only the known fields with their types; bad pages are skipped; links only http(s)', async () => {
  const b = await denetim.paketiAc(new Uint8Array(gz(paket({ bookCount: '36', extra: 1, books: [
    kitapGirdisi('odsgm_mat5', { url: 'javascript:alert(1)', evil: '<img src=x onerror=alert(1)>', title: '<b>Başlık</b>',
      pages: [{ p: '3', t: 'dize numara' }, { p: 0, t: 'sıfır' }, { p: 1.5, t: 'kesir' }, { t: 'numarasız' }, { p: 4, t: '' }, { p: 5, t: 7 },
        { p: 6, t: '  altı \n\t sayfa ' }, null],
      summary: { kind: 'extractive', items: [{ n: '1', name: 3, page: 'x', outcomes: ['ok', 4] }, 'x'] } }),
    kitapGirdisi('odsgm_fen5', { summary: 'yok', status: 'bilinmez', grade: 5 }),
  ] }))));
  assert.equal(b.bookCount, null, 'a bookCount that is not a positive integer does not count');
  assert.equal(b.seedVersion, 'test-v1');
  const [m, f] = b.books;
  assert.deepEqual(Object.keys(m.kitap).sort(), ['course', 'fileName', 'grade', 'id', 'indexedPages', 'pageCount', 'status', 'summary', 'title', 'url']);
  assert.equal(m.kitap.url, null);
  assert.equal(m.kitap.title, '<b>Başlık</b>', 'markup stays text, to be set as text');
  assert.deepEqual(m.sayfalar, [{ p: 6, t: 'altı sayfa' }]);
  assert.equal(m.kitap.indexedPages, 1);
  assert.deepEqual(JSON.parse(JSON.stringify(m.kitap.summary)), { kind: 'extractive', from: '', items: [{ n: null, name: '', page: null, theme: '', outcomes: ['ok'] }] });
  assert.equal(f.kitap.summary, null);
  assert.equal(f.kitap.status, 'indexed');
  assert.equal(f.kitap.grade, '');
  assert.equal(f.kitap.url, 'https://example.org/odsgm_fen5.pdf');
  assert.deepEqual(f.sayfalar, [{ p: 2, t: 'İkinci sayfa metni' }, { p: 3, t: 'Üçüncü sayfa' }]);
  assert.equal(b.pageCount, 6 + 3);
  assert.equal(b.activityCount, 1);
  const dogru = await denetim.paketiAc(new Uint8Array(gz(paket())));
  assert.equal(dogru.bookCount, 1);
});
