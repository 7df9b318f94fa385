#!/usr/bin/env node
// Copies the browser builds of the npm libraries into www/. A target is rewritten only when its
// content changes, so the launcher's embedding step sees an unchanged file as unchanged.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// Debian's tesseract-ocr-tur puts the Turkish recognition data here.
const TESSDATA = '/usr/share/tesseract-ocr/5/tessdata';

// The QR writer encodes text byte by byte unless told otherwise; Turkish letters would then
// be cut to their low byte and a reader would decode nothing.
const QR_UTF8 = "\n;qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];\n";

const KOPYALAR = [
  { kaynak: '@e965/xlsx/dist/xlsx.full.min.js', hedef: 'xlsx.js' },
  { kaynak: 'qrcode-generator/dist/qrcode.js', hedef: 'qr.js', ek: QR_UTF8 },
  { kaynak: 'jsqr/dist/jsQR.js', hedef: 'jsqr.js' },
  { kaynak: 'pdfjs-dist/build/pdf.min.mjs', hedef: 'lib/pdfjs/pdf.min.mjs' },
  { kaynak: 'pdfjs-dist/build/pdf.worker.min.mjs', hedef: 'lib/pdfjs/pdf.worker.min.mjs' },
  // OCR: the library, its worker, the two engine cores it chooses between (with and without SIMD;
  // recognition runs the LSTM engine only) and the Turkish data, which the library reads gzipped.
  { kaynak: 'tesseract.js/dist/tesseract.min.js', hedef: 'lib/tess/tesseract.min.js' },
  { kaynak: 'tesseract.js/dist/worker.min.js', hedef: 'lib/tess/worker.min.js' },
  { kaynak: 'tesseract.js-core/tesseract-core-lstm.wasm.js', hedef: 'lib/tess/core/tesseract-core-lstm.wasm.js' },
  { kaynak: 'tesseract.js-core/tesseract-core-simd-lstm.wasm.js', hedef: 'lib/tess/core/tesseract-core-simd-lstm.wasm.js' },
  { kok: 'tessdata', kaynak: 'tur.traineddata', hedef: 'lib/tess/lang/tur.traineddata.gz', gzip: true },
];

function kaynakYolu(k, kokler) {
  return path.join(k.kok === 'tessdata' ? kokler.tessdata : kokler.modul, k.kaynak);
}

// Returns the targets that were written; throws naming every missing source before writing anything.
// The gzip header carries no time stamp, so the same data always gives the same bytes.
function kopyala(modulKok, wwwKok, { tessdata = TESSDATA } = {}) {
  const kokler = { modul: modulKok, tessdata };
  const eksik = KOPYALAR.map(k => kaynakYolu(k, kokler)).filter(p => !fs.existsSync(p));
  if (eksik.length) {
    throw new Error('kitaplık kaynağı yok (önce "make deps" çalıştırın):\n  ' + eksik.join('\n  '));
  }
  const yazilan = [];
  for (const k of KOPYALAR) {
    let icerik = fs.readFileSync(kaynakYolu(k, kokler));
    if (k.gzip) icerik = zlib.gzipSync(icerik, { level: 9 });
    if (k.ek) icerik = Buffer.concat([icerik, Buffer.from(k.ek, 'utf8')]);
    const hedef = path.join(wwwKok, k.hedef);
    let eski = null;
    try { eski = fs.readFileSync(hedef); } catch (e) { if (e.code !== 'ENOENT') throw e; }
    if (eski && eski.equals(icerik)) continue;
    fs.mkdirSync(path.dirname(hedef), { recursive: true });
    fs.writeFileSync(hedef, icerik);
    yazilan.push(k.hedef);
  }
  return yazilan;
}

module.exports = { kopyala, KOPYALAR, kaynakYolu };

if (require.main === module) {
  const kok = path.join(__dirname, '..');
  try {
    const yazilan = kopyala(path.join(kok, 'node_modules'), path.join(kok, 'www'));
    console.log(yazilan.length ? 'kopyalandı: ' + yazilan.join(', ') : 'kitaplıklar güncel');
  } catch (e) {
    console.error('copy-libs: ' + e.message);
    process.exit(1);
  }
}
