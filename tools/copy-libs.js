#!/usr/bin/env node
// Copies the browser builds of the npm libraries into www/. A target is rewritten only when its
// content changes, so the launcher's embedding step sees an unchanged file as unchanged.
'use strict';
const fs = require('fs');
const path = require('path');

// The QR writer encodes text byte by byte unless told otherwise; Turkish letters would then
// be cut to their low byte and a reader would decode nothing.
const QR_UTF8 = "\n;qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];\n";

const KOPYALAR = [
  { kaynak: '@e965/xlsx/dist/xlsx.full.min.js', hedef: 'xlsx.js' },
  { kaynak: 'qrcode-generator/dist/qrcode.js', hedef: 'qr.js', ek: QR_UTF8 },
  { kaynak: 'jsqr/dist/jsQR.js', hedef: 'jsqr.js' },
  { kaynak: 'pdfjs-dist/build/pdf.min.mjs', hedef: 'lib/pdfjs/pdf.min.mjs' },
  { kaynak: 'pdfjs-dist/build/pdf.worker.min.mjs', hedef: 'lib/pdfjs/pdf.worker.min.mjs' },
];

// Returns the targets that were written; throws naming every missing source before writing anything.
function kopyala(modulKok, wwwKok) {
  const eksik = KOPYALAR.map(k => path.join(modulKok, k.kaynak)).filter(p => !fs.existsSync(p));
  if (eksik.length) {
    throw new Error('kitaplık kaynağı yok (önce "npm ci" çalıştırın):\n  ' + eksik.join('\n  '));
  }
  const yazilan = [];
  for (const k of KOPYALAR) {
    let icerik = fs.readFileSync(path.join(modulKok, k.kaynak));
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

module.exports = { kopyala, KOPYALAR };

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
