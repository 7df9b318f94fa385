// The device backup writes Turkish text into QR codes with the shipped writer and reads them
// back with the shipped reader; the writer must encode UTF-8 for that to survive.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const WWW = path.join(__dirname, '..', '..', 'www');

function loadLibraries() {
  const context = vm.createContext({});
  for (const file of ['qr.js', 'jsqr.js']) vm.runInContext(fs.readFileSync(path.join(WWW, file), 'utf8'), context, { filename: file });
  return context;
}

// Draws the code black on white, 4 pixels a module with a 4-module quiet zone, as RGBA.
function render(code) {
  const n = code.getModuleCount(), scale = 4, quiet = 4, width = (n + 2 * quiet) * scale;
  const pixels = new Uint8ClampedArray(width * width * 4).fill(255);
  for (let r = 0; r < n; r++) for (let c = 0; c < n; c++) {
    if (!code.isDark(r, c)) continue;
    for (let y = 0; y < scale; y++) for (let x = 0; x < scale; x++) {
      const i = (((r + quiet) * scale + y) * width + (c + quiet) * scale + x) * 4;
      pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
    }
  }
  return { pixels, width };
}

test('Turkish text survives a QR round trip through the shipped libraries', () => {
  const { qrcode, jsQR } = loadLibraries();
  for (const text of ['Öğrenci Görüşme Formu – ıİ şŞ çÇ ğĞ üÜ öÖ', '{"parca":1,"veri":"Işık Ünal, 9/Ç"}']) {
    const code = qrcode(0, 'M');
    code.addData(text, 'Byte');
    code.make();
    const { pixels, width } = render(code);
    const read = jsQR(pixels, width, width);
    assert.ok(read, 'the reader found no code');
    assert.equal(read.data, text);
  }
});
