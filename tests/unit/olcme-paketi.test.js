// The bundle builder on guide PDFs Chromium prints at test time, offline: page texts by the page's
// rule, the scanned page read by OCR, the activity found by the summary rule, the same bytes on a
// second run, and each broken file named with its Turkish reason while the rest is built.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { launchBrowser } = require('../support/browser.js');
const { kilavuzSeti, pdfYaz, TARANMIS } = require('../support/kilavuz-pdf.js');
const { paketle } = require('../../tools/olcme-paketi.js');

test('the builder: text, OCR, summary, failures named, same bytes twice', async t => {
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'kfn-paket-'));
  t.after(() => fs.rmSync(klasor, { recursive: true, force: true }));
  const browser = await launchBrowser();
  let set, kendi;
  try {
    set = await kilavuzSeti(browser, klasor);
    kendi = await pdfYaz(browser, path.join(klasor, 'okulumuzun-rehberi.pdf'), ['<p>Okulumuzun kendi ölçme rehberi, ikinci baskı.</p>']);
  } finally {
    await browser.close();
  }
  const degil = path.join(klasor, 'sos5.pdf');
  fs.writeFileSync(degil, 'Bu bir metin dosyasıdır, PDF değil.');
  const adsiz = path.join(klasor, 'notlar.pdf');
  fs.copyFileSync(set.fen5, adsiz);
  const aciklama = { 'okulumuzun-rehberi.pdf': { id: 'odsgm_rehber8', title: 'Okul Rehberi', grade: '8', course: '' } };
  const ilerleme = [];
  const dosyalar = [set.fen5, set.yarim, set.sifreli, degil, adsiz, kendi];
  const bir = await paketle(dosyalar, { aciklama, bildir: s => ilerleme.push(s) });
  const iki = await paketle(dosyalar, { aciklama });

  assert.ok(bir.bayt.equals(iki.bayt), 'the same PDFs give the same bytes');
  assert.deepEqual(bir.hatalar, [
    'mat6.pdf: PDF bozuk ya da eksik; okunamadı.',
    'tur7.pdf: PDF parola ile korunuyor (şifreli); parolasız bir kopyasını ekleyin.',
    'sos5.pdf: Dosya bir PDF değil.',
    'notlar.pdf: Dosya adı resmî kılavuz adlarından değil ve açıklama dosyasında yok.',
  ]);
  const paket = JSON.parse(zlib.gunzipSync(bir.bayt));
  assert.deepEqual(paket, JSON.parse(JSON.stringify(bir.paket)));
  assert.deepEqual(paket.books.map(b => b.id), ['odsgm_fen5', 'odsgm_rehber8']);
  const [fen5, rehber] = paket.books;
  assert.equal(fen5.title, '5. Sınıf Fen Bilimleri Dersi Sınıf İçi Ölçme ve Değerlendirme Etkinlikleri Kılavuz Kitabı');
  assert.deepEqual([fen5.grade, fen5.course, fen5.fileName, fen5.pageCount, fen5.indexedPages, fen5.status], ['5', 'Fen Bilimleri', 'fen5.pdf', 3, 3, 'indexed']);
  assert.equal(fen5.pages[0].t, 'Işık ve Gölge Öğrenciler ışık kaynağının önüne konan cisimlerin gölgesini gözlemler; çağdaş ölçme yaklaşımıyla süreç izlenir.');
  assert.ok(fen5.pages[2].t.includes(TARANMIS), 'the scanned page read by OCR');
  assert.deepEqual(bir.ocrSayfalari, ['odsgm_fen5:3']);
  assert.ok(ilerleme.includes('fen5.pdf: sayfa 3/3 (OCR)') && ilerleme.includes('fen5.pdf: sayfa 1/3'), 'progress per page, OCR marked');
  assert.deepEqual(fen5.summary, { kind: 'extractive', from: 'etkinlik başlangıç sayfaları (kitabın kendi metni)',
    items: [{ n: 1, name: 'Gölgemi Ölçüyorum', page: 2, theme: '3. Tema Işığın Yayılması', outcomes: ['FB.5.3.1.1. Işığın doğrusal yolla yayıldığını gösterir.'] }] });
  assert.equal(rehber.summary, null, 'no activity label: no summary, nothing made up');
  assert.deepEqual([rehber.title, rehber.grade, rehber.course], ['Okul Rehberi', '8', '']);
  assert.deepEqual([paket.bookCount, paket.pageCount, paket.indexedPages, paket.activityCount], [2, 4, 4, 1]);
  assert.match(paket.seedVersion, /^odsgm-[0-9a-f]{12}$/);
});
