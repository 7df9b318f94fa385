// The measurement library through the real launcher, as a counsellor meets it: first without any
// bundle; then a bundle built by tools/olcme-paketi.js from PDFs Chromium printed, imported through
// the file chooser; searching (a scanned page's word included), a rubric draft, deleting a guide,
// a newer bundle (the deleted guide stays away, a dropped page is gone), the user's own PDFs (one
// broken, one scanned), a second window; the bundle served beside the page through the update
// folder; and hostile bundles, imported and served, refused or read safely with the stores unchanged.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { oturumAc } = require('../support/oturum.js');
const { guncellemeKur } = require('../support/guncelleme.js');
const { kilavuzSeti, pdfYaz, yarisi, METIN_SAYFASI, ETKINLIK_SAYFASI, TARANMIS } = require('../support/kilavuz-pdf.js');
const { paketle } = require('../../tools/olcme-paketi.js');
const { axeCheck } = require('../support/axe.js');

const o = oturumAc(test);
const PROFIL = { zv_profil_v1: JSON.stringify({ ad: 'Ayşe Yılmaz', okul: 'Gazi Ortaokulu', brans: 'Rehber Öğretmen' }) };
let klasor, pdf, paketV1, paketV2;

// The PDFs and bundles, made once, when the first test needs them (the browser is up by then).
let hazir = null;
function hazirla() {
  if (!hazir) hazir = uret();
  return hazir;
}
async function uret() {
  klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'kfn-olcme-'));
  const b = o.browser;
  const set = await kilavuzSeti(b, klasor);
  const ikinci = path.join(klasor, 'v2');
  fs.mkdirSync(ikinci);
  pdf = {
    ...set,
    mat5: await pdfYaz(b, path.join(klasor, 'mat5.pdf'), ['<p>Kesirlerle toplama işlemi; ışık ve gölge oyunu ile kesir modeli.</p>', '<p>Ondalık gösterim ve yüzdeler, ölçme etkinliği.</p>']),
    fen5v2: await pdfYaz(b, path.join(ikinci, 'fen5.pdf'), [METIN_SAYFASI, ETKINLIK_SAYFASI]),
    kendi: await pdfYaz(b, path.join(klasor, 'Okul_rehberi--ek.pdf'), ['<p>Okulumuzun portfolyo değerlendirme yönergesi ve kontrol listesi.</p>']),
    taranmis: await pdfYaz(b, path.join(klasor, 'taranmis_kilavuz.pdf'), [{ tarama: 'Eski tarama' }]),
  };
  paketV1 = (await paketle([pdf.fen5, pdf.mat5])).bayt;
  paketV2 = (await paketle([pdf.fen5v2, pdf.mat5])).bayt;
  for (const [ad, bayt] of [['v1.json.gz', paketV1], ['v2.json.gz', paketV2]]) fs.writeFileSync(path.join(klasor, ad), bayt);
}
test.after(() => { if (klasor) fs.rmSync(klasor, { recursive: true, force: true }); });

async function ac(t, { stored = PROFIL } = {}) {
  const context = await o.browser.newContext({ viewport: { width: 1280, height: 900 } });
  t.after(() => context.close());
  await context.addInitScript(v => { for (const [k, x] of Object.entries(v)) if (localStorage.getItem(k) === null) localStorage.setItem(k, x); }, stored);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  await page.goto(o.launcher.url + 'yukle.html');
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  return { context, page, errors };
}

async function kutuphaneyiAc(page) {
  await page.focus('#cats button[data-kat="Ölçme ve Değerlendirme"]');
  if (!(await page.locator('#cats button[data-id="zv_olcme_kutuphanesi"]').isVisible())) await page.keyboard.press('Enter');
  await page.focus('#cats button[data-id="zv_olcme_kutuphanesi"]');
  await page.keyboard.press('Enter');
  await page.waitForSelector('.ok-panel .ok-kart');
  await page.waitForFunction(() => !/hazırlanıyor|yükleniyor/.test(document.querySelector('.ok-durum').textContent));
}
const durum = page => page.locator('.ok-durum').innerText();
const hataMi = page => page.locator('.ok-durum').evaluate(e => e.classList.contains('ok-hata'));
async function sekme(page, ad) {
  await page.locator('.ok-sekme', { hasText: ad }).focus();
  await page.keyboard.press('Enter');
  await page.waitForSelector('.ok-panel .ok-kart');
}
async function paketAktar(page, dosya) {
  await sekme(page, 'Kitaplarım');
  await page.setInputFiles('#okPaket', dosya);
  const once = await durum(page);
  await page.locator('button', { hasText: 'Paketi içe aktar' }).focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction(o => { const t = document.querySelector('.ok-durum').textContent; return t !== o && !/denetleniyor|kaydediliyor/.test(t); }, once);
  return durum(page);
}
async function ara(page, q, sinif = '') {
  await sekme(page, 'Kaynaklarda Ara');
  await page.selectOption('#okAraSinif', sinif);
  await page.fill('#okAra', q);
  await page.focus('#okAra');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#okSonuclar > *');
  return page.locator('#okSonuclar').innerText();
}
// Books and pages as the store holds them.
const depo = page => page.evaluate(() => new Promise((tamam, red) => {
  const r = indexedDB.open('kf_olcme_kutuphanesi_v1');
  r.onerror = () => red(r.error);
  r.onsuccess = () => {
    const db = r.result;
    if (!db.objectStoreNames.contains('books')) { db.close(); tamam({ books: [], pages: [], seed: null }); return; }
    const tx = db.transaction(['books', 'pages', 'meta']);
    const out = {};
    tx.objectStore('books').getAll().onsuccess = e => { out.books = e.target.result; };
    tx.objectStore('pages').getAll().onsuccess = e => { out.pages = e.target.result; };
    tx.objectStore('meta').get('seed').onsuccess = e => { out.seed = e.target.result || null; };
    tx.oncomplete = () => { db.close(); tamam(out); };
  };
}));

test('a counsellor\'s walk: no bundle, import, search, rubric, delete, newer bundle, own PDFs, a second window', async t => {
  await hazirla();
  const { context, page, errors } = await ac(t);
  await kutuphaneyiAc(page);
  assert.equal(await page.locator('#work h2').innerText(), 'Sınıf İçi Ölçme ve Değerlendirme Kütüphanesi');
  assert.equal(await durum(page), 'Kılavuz paketi henüz kaydedilmedi (0 / 36 ODSGM kılavuzu). Paket dosyasını içe aktarabilir veya PDF ekleyebilirsiniz.');
  assert.equal(await hataMi(page), false, 'a build without a bundle is no error');
  assert.doesNotMatch(await page.locator('#work').innerText(), /hazır yüklü/);
  assert.deepEqual(await page.locator('.ok-sekme').evaluateAll(b => b.map(x => [x.textContent, x.getAttribute('aria-pressed')])),
    [['Kitaplarım', 'true'], ['Kaynaklarda Ara', 'false'], ['Etkinlik / Ölçme Aracı', 'false']]);

  const v1 = path.join(klasor, 'v1.json.gz');
  assert.match(await paketAktar(page, v1), /^Kılavuz paketi aktarıldı \(odsgm-[0-9a-f]{12}\): 2 kitap, 5 sayfa kaydedildi\.$/);
  assert.equal(await page.locator('.ok-kart', { hasText: 'Kütüphane durumu' }).locator('p').innerText(), '2 / 2 ODSGM kılavuzu hazır yüklü. Ek PDF isteğe bağlı.');
  assert.match(await paketAktar(page, v1), /^Bu paket \(odsgm-[0-9a-f]{12}\) zaten kayıtlı; hiçbir şey yazılmadı\.$/);
  let s = await depo(page);
  assert.deepEqual([s.books.length, s.pages.length, s.seed.kaynak, s.seed.bookCount], [2, 5, 'ice-aktarim', 2]);

  const bulunan = await ara(page, 'ışık gölge');
  assert.equal(await durum(page), '3 sayfada eşleşme bulundu.');
  const kartlar = await page.locator('.ok-sonuc').evaluateAll(l => l.map(x => x.querySelector('.ok-kucuk').textContent));
  assert.deepEqual(kartlar.map(k => k.replace(/ Dersi Sınıf İçi.*Kitabı/, '')), ['Kaynak: 5. Sınıf Fen Bilimleri, s. 1', 'Kaynak: 5. Sınıf Matematik, s. 1', 'Kaynak: 5. Sınıf Fen Bilimleri, s. 2'],
    'both words (score 2) before one ("Işığın" does not hold "isik")');
  assert.match(bulunan, /Işık ve Gölge Öğrenciler ışık kaynağının/);
  await axeCheck(page, 'the search tab with results');
  assert.match(await ara(page, 'karınca yuvası'), /Sayfa 3/, 'a word only the scanned page holds');
  assert.equal(await ara(page, 'ışık', '8'), 'Eşleşme bulunamadı.');
  await ara(page, 'ışık', '');
  await page.fill('#okAra', 've de');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('.ok-durum').textContent === 'Aramak için bir sözcük yazın.');
  assert.equal(await hataMi(page), true);

  await sekme(page, 'Etkinlik / Ölçme Aracı');
  await page.selectOption('#okTSinif', '5');
  await page.fill('#okTDers', 'Fen');
  await page.fill('#okTKonu', 'Işık ve gölge');
  await page.selectOption('#okTTur', 'Dereceli puanlama anahtarı');
  await page.locator('#okTaslakDugme').focus();
  await page.keyboard.press('Enter');
  await page.waitForSelector('#okTaslak:not(:empty)');
  const taslak = await page.locator('#okTaslak').innerText();
  assert.match(taslak, /^ÖĞRETMEN TASLAĞI · Dereceli puanlama anahtarı\n5\. sınıf · Fen\n/);
  assert.equal((taslak.match(/^ {3}(Başlangıç \(1\)|Gelişmekte \(2\)|Yeterli \(3\)|İleri \(4\)) – /mg) || []).length, 16);
  assert.match(taslak, /\n- 5\. Sınıf Fen Bilimleri Dersi .* \(5\. sınıf, Fen Bilimleri\), s\. 1: Işık ve Gölge/);
  assert.doesNotMatch(taslak, /Matematik/, 'the course keeps other books out');
  await axeCheck(page, 'the drafting tab with a draft');

  await sekme(page, 'Kitaplarım');
  page.once('dialog', d => { assert.equal(d.message(), 'Bu kitabı ve indeksini silmek istiyor musunuz?'); d.accept(); });
  await page.locator('.ok-kitap', { hasText: 'Matematik' }).locator('button', { hasText: 'Sil' }).click();
  await page.waitForFunction(() => document.querySelectorAll('.ok-kitap').length === 1 && /silindi/.test(document.querySelector('.ok-durum').textContent));
  assert.equal(await durum(page), '1 / 2 ODSGM kılavuzu hazır yüklü (1 eksik veya silindi). Ek PDF isteğe bağlı.');
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  await kutuphaneyiAc(page);
  assert.deepEqual(await page.locator('.ok-kitap strong').allInnerTexts(), ['5. Sınıf Fen Bilimleri Dersi Sınıf İçi Ölçme ve Değerlendirme Etkinlikleri Kılavuz Kitabı']);
  s = await depo(page);
  assert.deepEqual(s.seed.removed, ['odsgm_mat5']);
  assert.equal(s.pages.filter(p => p.bookId === 'odsgm_mat5').length, 0);

  assert.match(await paketAktar(page, path.join(klasor, 'v2.json.gz')), /: 1 kitap, 2 sayfa kaydedildi; sildiğiniz 1 kitap dışarıda bırakıldı\.$/);
  assert.equal(await ara(page, 'karınca'), 'Eşleşme bulunamadı.', 'the page the newer bundle lacks is gone');
  s = await depo(page);
  assert.deepEqual(s.books.map(b => b.id), ['odsgm_fen5']);

  // The user's own PDFs: one good, one broken, one scanned; a typed title is not used for three files.
  await sekme(page, 'Kitaplarım');
  await page.fill('#okBaslik', 'Yok sayılacak başlık');
  await page.selectOption('#okSinif', '5');
  await page.fill('#okDers', '  Rehberlik  ');
  await page.setInputFiles('#okDosya', [pdf.kendi, pdf.yarim, pdf.taranmis]);
  await page.locator('button', { hasText: 'PDF’leri aktar' }).focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => /kitap aktarıldı/.test(document.querySelector('.ok-durum').textContent));
  assert.equal(await durum(page), '2 kitap aktarıldı. Aktarılamayan: mat6.pdf: PDF bozuk ya da eksik; okunamadı.');
  assert.equal(await hataMi(page), false);
  await page.waitForFunction(() => document.querySelectorAll('.ok-kitap').length === 3);
  const liste = await page.locator('.ok-kitap').evaluateAll(l => l.map(x => [x.querySelector('strong').textContent,
    x.querySelector('.ok-kucuk').textContent, [...x.querySelectorAll('.ok-etiket')].map(e => e.textContent).join(' | ')]));
  assert.deepEqual(liste.slice(1), [
    ['Okul rehberi ek', '5. sınıf · Rehberlik · 1 sayfa · 1 metin sayfası', 'Ek yükleme | Metin indekslendi'],
    ['taranmis kilavuz', '5. sınıf · Rehberlik · 1 sayfa · 0 metin sayfası', 'Ek yükleme | Metin çıkarılamadı / tarama olabilir'],
  ]);
  assert.equal(await page.locator('.ok-kart', { hasText: 'Kütüphane durumu' }).locator('p').innerText(), '3 kitap kayıtlı: 1 / 2 ODSGM kılavuzu + 2 ek yükleme');
  s = await depo(page);
  const taranmis = s.books.find(b => b.title === 'taranmis kilavuz');
  assert.deepEqual([taranmis.status, taranmis.indexedPages, s.pages.filter(p => p.bookId === taranmis.id).length], ['image_only', 0, 0]);
  assert.match(taranmis.id, /^kitap_\d{13}_[0-9a-z]{1,6}$/);
  await axeCheck(page, 'the library tab with books');

  // The page's own PDF reading gives the builder's texts: the same PDF imported here and built there.
  await page.setInputFiles('#okDosya', [pdf.fen5v2]);
  await page.fill('#okBaslik', 'Fen kopyası');
  await page.locator('button', { hasText: 'PDF’leri aktar' }).click();
  await page.waitForFunction(() => document.querySelectorAll('.ok-kitap').length === 4);
  s = await depo(page);
  const kopya = s.books.find(b => b.title === 'Fen kopyası');
  const paket = JSON.parse(zlib.gunzipSync(paketV2));
  assert.deepEqual(s.pages.filter(p => p.bookId === kopya.id).sort((a, b) => a.page - b.page).map(p => p.text),
    paket.books.find(b => b.id === 'odsgm_fen5').pages.map(p => p.t));

  // A second window sees the first one's change in its next search.
  const ikinci = await context.newPage();
  await ikinci.goto(o.launcher.url + 'yukle.html');
  await ikinci.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  await kutuphaneyiAc(ikinci);
  assert.match(await ara(ikinci, 'portfolyo'), /Okul rehberi ek/);
  await sekme(page, 'Kitaplarım');
  page.once('dialog', d => d.accept());
  await page.locator('.ok-kitap', { hasText: 'Okul rehberi ek' }).locator('button', { hasText: 'Sil' }).click();
  await page.waitForFunction(() => document.querySelectorAll('.ok-kitap').length === 3);
  await ikinci.fill('#okAra', 'portfolyo');
  await ikinci.focus('#okAra');
  await ikinci.keyboard.press('Enter');
  await ikinci.waitForFunction(() => document.querySelector('#okSonuclar').textContent === 'Eşleşme bulunamadı.');
  assert.deepEqual(errors, []);
});

// A bundle with every hostile but readable thing: markup in texts, a javascript: link, a page
// number as a string, a book count as a string.
function kotuPaket() {
  const zararli = '<img src=x onerror="window.__xss=1">';
  return {
    seedVersion: 'odsgm-kotu-1', sourceList: 'javascript:window.__xss=4', bookCount: '36',
    books: [{
      id: 'odsgm_kotu5', title: zararli + 'Kötü Kılavuz', fileName: 'kotu5.pdf', grade: '5', course: '<b>Fen</b>', pageCount: 4,
      indexedPages: 2, status: 'indexed', url: 'javascript:window.__xss=2',
      summary: { kind: 'extractive', from: 'x', items: [{ n: 1, name: zararli + 'Etkinlik', page: 1, theme: '<i>Tema</i>', outcomes: [zararli] }] },
      pages: [{ p: '3', t: 'dize numaralı sayfa ışık' }, { p: 1, t: '<script>window.__xss=3</script> zararsız metin ' + zararli }],
    }, {
      id: 'odsgm_iyi6', title: 'Bağlantılı Kılavuz', grade: '6', course: 'Türkçe', url: 'https://yayinci.example/iyi6.pdf',
      pages: [{ p: 1, t: 'Bağlantılı kılavuzun tek sayfası.' }],
    }],
  };
}
const gz = o => zlib.gzipSync(Buffer.from(typeof o === 'string' ? o : JSON.stringify(o)));
function kesik() { return paketV1.subarray(0, paketV1.length - 40); }
function kimlikli(id) { return gz({ seedVersion: 'x', books: [{ id, title: 'Başlık', pages: [{ p: 1, t: 'metin metin metin' }] }] }); }
const REDLER = () => [
  ['plain JSON', Buffer.from(JSON.stringify(kotuPaket())), 'Dosya bir kılavuz paketi değil (gzip ile sıkıştırılmış değil).'],
  ['truncated', kesik(), 'Paket dosyası eksik ya da bozuk (sıkıştırılmış veri yarıda kesiliyor).'],
  ['inflating past the cap', zlib.gzipSync(Buffer.alloc(65 * 1024 * 1024, 0x20), { level: 9 }), 'Paket açıldığında 64 MB sınırını aşıyor; kaydedilmedi.'],
  ['not JSON', gz('<html>merhaba</html>'), 'Paketin içeriği okunamadı (JSON değil).'],
  ['wrong shape', gz({ seedVersion: 'x', books: 'hepsi' }), 'Paketin yapısı beklenen biçimde değil: kitap listesi yok.'],
  ['a kitap_ id', kimlikli('kitap_1_abc'), 'Paketteki kitap kimliği geçersiz: “kitap_1_abc” (yalnızca odsgm_ ile başlayan resmî kimlikler).'],
  ['a __proto__ id', gz('{"books":[{"id":"__proto__","title":"x","pages":[]}]}'), 'Paketteki kitap kimliği geçersiz: “__proto__” (yalnızca odsgm_ ile başlayan resmî kimlikler).'],
  ['a repeated id', gz({ books: [{ id: 'odsgm_mat5', title: 'a', pages: [] }, { id: 'odsgm_mat5', title: 'b', pages: [] }] }), 'Pakette aynı kitap iki kez var: odsgm_mat5.'],
];

async function kotuPaketiDenetle(page, errors) {
  const s = await depo(page);
  const kotu = s.books.find(b => b.id === 'odsgm_kotu5');
  assert.equal(kotu.url, undefined, 'a javascript: link is not stored');
  assert.deepEqual(s.pages.filter(p => p.bookId === 'odsgm_kotu5').map(p => p.page), [1], 'a page numbered "3" is skipped');
  assert.equal(s.seed.sourceList, 'javascript:window.__xss=4', 'stored, never shown');
  await sekme(page, 'Kitaplarım');
  const satir = page.locator('.ok-kitap', { hasText: 'Kötü Kılavuz' });
  assert.equal(await satir.locator('strong').innerText(), '<img src=x onerror="window.__xss=1">Kötü Kılavuz');
  assert.equal(await satir.locator('button', { hasText: 'PDF’yi aç' }).count(), 0);
  await satir.locator('button', { hasText: 'Özet' }).click();
  await page.waitForSelector('.ok-ozet');
  assert.match(await page.locator('.ok-ozet').innerText(), /<img src=x onerror="window.__xss=1">Etkinlik/);
  assert.match(await ara(page, 'zararsız'), /<script>window.__xss=3<\/script> zararsız metin/);
  assert.doesNotMatch(await page.locator('#work').innerText(), /javascript:/);
  assert.equal(await page.evaluate(() => window.__xss), undefined, 'nothing from the bundle ran');
  // An http(s) link opens in a new window that cannot reach back into the page.
  await sekme(page, 'Kitaplarım');
  await page.context().route('https://yayinci.example/**', r => r.fulfill({ contentType: 'text/html', body: '<title>PDF</title>' }));
  const [pencere] = await Promise.all([page.context().waitForEvent('page'),
    page.locator('.ok-kitap', { hasText: 'Bağlantılı Kılavuz' }).locator('button', { hasText: 'PDF’yi aç' }).click()]);
  await pencere.waitForLoadState('domcontentloaded');
  assert.equal(pencere.url(), 'https://yayinci.example/iyi6.pdf');
  assert.equal(await pencere.evaluate(() => window.opener), null);
  await pencere.close();
  assert.equal(await page.locator('#work img, #work script, #work b, #work i').count(), 0);
  assert.deepEqual(errors, []);
}

test('a browser without IndexedDB: the screen says so and stays usable', async t => {
  const { page, errors } = await ac(t);
  await page.evaluate(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  await kutuphaneyiAc(page);
  await page.waitForFunction(() => document.querySelector('.ok-durum').textContent === 'Bu tarayıcı IndexedDB desteklemiyor.');
  assert.equal(await hataMi(page), true);
  await sekme(page, 'Etkinlik / Ölçme Aracı');
  await page.selectOption('#okTSinif', '6');
  await page.fill('#okTDers', 'Türkçe');
  await page.fill('#okTKonu', 'Okuma');
  await page.locator('#okTaslakDugme').click();
  await page.waitForSelector('#okTaslak:not(:empty)');
  assert.equal(await page.locator('#okTaslak').innerText(), 'Taslak oluşturulamadı: Bu tarayıcı IndexedDB desteklemiyor.');
  assert.deepEqual(errors, []);
});

test('hostile bundle files: each refused with its message and the stores unchanged, or read as text', async t => {
  await hazirla();
  const { page, errors } = await ac(t);
  await kutuphaneyiAc(page);
  await paketAktar(page, path.join(klasor, 'v1.json.gz'));
  const once = await depo(page);
  for (const [ad, bayt, ileti] of REDLER()) {
    const dosya = path.join(klasor, 'kotu.json.gz');
    fs.writeFileSync(dosya, bayt);
    assert.equal(await paketAktar(page, dosya), 'Paket aktarılamadı: ' + ileti, ad);
    assert.equal(await hataMi(page), true, ad);
    assert.deepEqual(await depo(page), once, `${ad}: the stores are unchanged`);
  }
  const dosya = path.join(klasor, 'kotu.json.gz');
  fs.writeFileSync(dosya, gz(kotuPaket()));
  assert.equal(await paketAktar(page, dosya), 'Kılavuz paketi aktarıldı (odsgm-kotu-1): 2 kitap, 2 sayfa kaydedildi.');
  assert.equal(await page.locator('.ok-kart', { hasText: 'Kütüphane durumu' }).locator('p').innerText(),
    '4 / 2 ODSGM kılavuzu hazır yüklü. Ek PDF isteğe bağlı.', 'a bookCount "36" leaves the target as the last bundle set it');
  await kotuPaketiDenetle(page, errors);
});

test('the bundle served beside the page: seeded at start, refused whole when hostile, never over an imported one', async t => {
  await hazirla();
  const sun = bayt => guncellemeKur(o.launcher.dataDir, { dosyalar: { 'olcme-kitaplar.json.gz': bayt } });

  await sun(paketV1);
  let a = await ac(t);
  await a.page.waitForFunction(() => window.ZV_OLCME_KUTUPHANE.ensureSeed().then(() => true));
  await kutuphaneyiAc(a.page);
  assert.equal(await durum(a.page), '2 / 2 ODSGM kılavuzu hazır yüklü. Ek PDF isteğe bağlı.');
  let s = await depo(a.page);
  assert.deepEqual([s.books.length, s.pages.length, s.seed.kaynak], [2, 5, 'paket']);
  assert.ok(s.books.every(b => b.preload === true && b.source === 'odsgm-preload' && b.addedAt === '2026-11-24T00:00:00.000Z'));
  // The user imports a newer bundle; the served one no longer replaces it.
  assert.match(await paketAktar(a.page, path.join(klasor, 'v2.json.gz')), /2 kitap, 4 sayfa kaydedildi\.$/);
  const iceAktarilan = await depo(a.page);
  await a.page.reload();
  await a.page.waitForFunction(() => document.documentElement.dataset.hazir === '1');
  await kutuphaneyiAc(a.page);
  assert.deepEqual(await depo(a.page), iceAktarilan);
  assert.equal(await hataMi(a.page), false);

  for (const [ad, bayt, ileti] of REDLER().filter(r => ['truncated', 'a __proto__ id', 'not JSON'].includes(r[0]))) {
    await sun(bayt);
    const b = await ac(t);
    await kutuphaneyiAc(b.page);
    assert.equal(await durum(b.page), `Hazır kılavuzlar yüklenemedi: ${ileti} Elle PDF ekleyebilirsiniz.`, ad);
    assert.equal(await hataMi(b.page), true);
    assert.deepEqual((await depo(b.page)).books, [], `${ad}: nothing written`);
    assert.equal(await b.page.locator('.ok-panel h3', { hasText: 'Ek kılavuz PDF’si ekle (isteğe bağlı)' }).count(), 1, 'imports stay possible');
    await b.context.close();
  }

  await sun(gz(kotuPaket()));
  const c = await ac(t);
  await kutuphaneyiAc(c.page);
  await kotuPaketiDenetle(c.page, c.errors);
});
