#!/usr/bin/env node
// Builds the measurement library's book bundle (olcme-kitaplar.json.gz) from the guide PDFs a user
// has, offline:
//   node tools/olcme-paketi.js [-a aciklama.json] [-o olcme-kitaplar.json.gz] PDF_or_folder...
// Page text follows the page's own rule (www/js/kitaplik/metin.js, the same module); a page with
// 12 characters of text or fewer is rendered and read by the OCR library with the Turkish model
// Debian ships. The official file names (mat5.pdf, fen6.pdf, …) give id, title, grade and course;
// any other file needs an entry in the description file. Activity summaries come only from the
// documented rule in tools/olcme-ozet.js, else null. The version and the counts come from the
// content, so the same PDFs give the same bytes. A file that cannot be read is named with a
// Turkish reason and left out; the others are built.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const crypto = require('crypto');
const { esModul } = require('./es-modul.js');
const { resmiKitap } = require('./olcme-kitaplari.js');
const { ozetCikar } = require('./olcme-ozet.js');

const metin = esModul(path.join(__dirname, '..', 'www', 'js', 'kitaplik', 'metin.js'));
const TESSDATA = process.env.KUZEYFENI_TESSDATA || '/usr/share/tesseract-ocr/5/tessdata';
const KAYNAK_LISTESI = 'https://odsgm.meb.gov.tr/';

function pdfKutuphanesi() {
  return import('pdfjs-dist/legacy/build/pdf.mjs');
}

// The OCR worker, made on first need and reused for every scanned page.
let ocrSozu = null;
function ocr() {
  if (!ocrSozu) {
    const Tesseract = require('tesseract.js');
    const dil = fs.mkdtempSync(path.join(require('os').tmpdir(), 'kfn-tessdata-'));
    fs.copyFileSync(path.join(TESSDATA, 'tur.traineddata'), path.join(dil, 'tur.traineddata'));
    ocrSozu = Tesseract.createWorker('tur', 1, { langPath: dil, cachePath: dil, gzip: false, cacheMethod: 'none' })
      .then(w => ({ w, dil }));
  }
  return ocrSozu;
}

async function ocrKapat() {
  if (!ocrSozu) return;
  const { w, dil } = await ocrSozu;
  await w.terminate();
  fs.rmSync(dil, { recursive: true, force: true });
  ocrSozu = null;
}

// A page drawn at 200 dpi and read by the OCR library; its text collapsed like any page's.
async function sayfayiOku(belge, n) {
  const sayfa = await belge.getPage(n);
  const gorunum = sayfa.getViewport({ scale: 200 / 72 });
  const { canvas, context } = belge.canvasFactory.create(Math.ceil(gorunum.width), Math.ceil(gorunum.height));
  await sayfa.render({ canvasContext: context, viewport: gorunum }).promise;
  const png = canvas.toBuffer('image/png');
  const { w } = await ocr();
  const { data } = await w.recognize(png);
  return data.text.replace(/\s+/g, ' ').trim();
}

// The pages of one PDF: the page's rule first, OCR for pages without text.
async function kitabiOku(pdfjs, dosya, bildir) {
  const bayt = new Uint8Array(fs.readFileSync(dosya));
  const bas = bayt.slice(0, 1024);
  let sonuc;
  try {
    sonuc = await metin.pdfMetniCikar(pdfjs, bayt.slice(), (i, n) => bildir(`sayfa ${i}/${n}`));
  } catch (e) {
    const hata = new Error(metin.pdfHataNedeni(e, bas));
    hata.ingilizce = e && e.message;
    throw hata;
  }
  const bos = sonuc.pages.filter(s => s.text.length <= metin.METIN_ESIGI);
  if (bos.length) {
    const belge = await pdfjs.getDocument({ data: bayt.slice() }).promise;
    try {
      for (const s of bos) {
        bildir(`sayfa ${s.page}/${sonuc.pageCount} (OCR)`);
        s.text = await sayfayiOku(belge, s.page);
        s.ocr = true;
      }
    } finally {
      await belge.destroy();
    }
  }
  return sonuc;
}

function pdfDosyalari(girdiler) {
  const out = [];
  for (const g of girdiler) {
    const st = fs.statSync(g);
    if (st.isDirectory()) {
      for (const ad of fs.readdirSync(g).sort()) if (/\.pdf$/i.test(ad)) out.push(path.join(g, ad));
    } else out.push(g);
  }
  return out;
}

// The book's fields: the official file names by their stem, any other from the description file
// ({ "file.pdf": { id, title, grade, course, url } }).
function kimlikBilgisi(dosya, aciklama) {
  const ad = path.basename(dosya);
  const a = aciklama[ad];
  const resmi = resmiKitap(ad);
  if (!resmi && !a) throw new Error('Dosya adı resmî kılavuz adlarından değil ve açıklama dosyasında yok.');
  const b = { ...(resmi || {}), ...(a || {}) };
  if (typeof b.id !== 'string' || !/^odsgm_[a-z]{2,8}[0-9]{1,2}$/.test(b.id)) throw new Error('Açıklamadaki kimlik odsgm_ ile başlayan bir resmî kimlik değil.');
  for (const k of ['title', 'grade', 'course']) if (typeof b[k] !== 'string') throw new Error(`Açıklamada "${k}" eksik.`);
  if (b.url !== undefined && !/^https?:\/\//i.test(b.url)) throw new Error('Açıklamadaki bağlantı http(s) değil.');
  return b;
}

async function paketle(dosyalar, { aciklama = {}, bildir = () => {} } = {}) {
  const pdfjs = await pdfKutuphanesi();
  const kitaplar = [], hatalar = [], ocrSayfalari = [];
  try {
    for (const dosya of dosyalar) {
      const ad = path.basename(dosya);
      try {
        const k = kimlikBilgisi(dosya, aciklama);
        if (kitaplar.some(x => x.id === k.id)) throw new Error(`${k.id} kimliği başka bir dosyaya verildi.`);
        const sonuc = await kitabiOku(pdfjs, dosya, s => bildir(`${ad}: ${s}`));
        const sayfalar = sonuc.pages.filter(s => s.text.length > metin.METIN_ESIGI);
        sayfalar.filter(s => s.ocr).forEach(s => ocrSayfalari.push(`${k.id}:${s.page}`));
        kitaplar.push({
          id: k.id, title: k.title, fileName: ad, grade: k.grade, course: k.course,
          pageCount: sonuc.pageCount, indexedPages: sayfalar.length, status: sayfalar.length ? 'indexed' : 'image_only',
          url: k.url || null, summary: ozetCikar(sayfalar),
          pages: sayfalar.map(s => ({ p: s.page, t: s.text })),
        });
      } catch (e) {
        hatalar.push(`${ad}: ${e.message}`);
        if (e.ingilizce) console.error(`${ad}: ${e.ingilizce}`);
      }
    }
  } finally {
    await ocrKapat();
  }
  kitaplar.sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
  const govde = {
    sourceList: KAYNAK_LISTESI,
    bookCount: kitaplar.length,
    pageCount: kitaplar.reduce((t, b) => t + b.pageCount, 0),
    indexedPages: kitaplar.reduce((t, b) => t + b.indexedPages, 0),
    activityCount: kitaplar.reduce((t, b) => t + (b.summary ? b.summary.items.length : 0), 0),
    books: kitaplar,
  };
  const ozet = crypto.createHash('sha256').update(JSON.stringify(govde)).digest('hex').slice(0, 12);
  const paket = { seedVersion: `odsgm-${ozet}`, ...govde };
  return { paket, bayt: zlib.gzipSync(Buffer.from(JSON.stringify(paket)), { level: 9 }), hatalar, ocrSayfalari };
}

async function ana(argv) {
  let cikti = 'olcme-kitaplar.json.gz', aciklama = {};
  const girdiler = [];
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '-o') cikti = argv[++i];
    else if (argv[i] === '-a') aciklama = JSON.parse(fs.readFileSync(argv[++i], 'utf8'));
    else girdiler.push(argv[i]);
  }
  if (!girdiler.length) {
    console.error('Kullanım: node tools/olcme-paketi.js [-a aciklama.json] [-o olcme-kitaplar.json.gz] PDF_veya_klasör…');
    return 2;
  }
  const { paket, bayt, hatalar } = await paketle(pdfDosyalari(girdiler), { aciklama, bildir: s => process.stderr.write(s + '\n') });
  for (const h of hatalar) console.error(`Atlandı: ${h}`);
  if (!paket.books.length) { console.error('Hiçbir kitap okunamadı; paket yazılmadı.'); return 1; }
  fs.writeFileSync(cikti, bayt);
  console.log(`${cikti}: ${paket.bookCount} kitap, ${paket.pageCount} sayfa (${paket.indexedPages} metinli), ${paket.activityCount} etkinlik; sürüm ${paket.seedVersion}`);
  return 0;
}

if (require.main === module) ana(process.argv.slice(2)).then(k => { process.exitCode = k; }, e => { console.error(e); process.exitCode = 1; });

module.exports = { paketle, kimlikBilgisi };
