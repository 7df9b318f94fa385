// The picture block: the preview shows the drawing as an image, never as markup; the Word file
// carries the PNG as a picture part sized to the page, LibreOffice opens it and poppler finds the
// picture in the PDF; a document without pictures keeps its three parts.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { loadBelge } = require('../support/belge.js');
const { pdfMetni } = require('../support/pdf-metni.js');

const win = loadBelge();
const ZV = win.ZV;

// A real PNG of the given size: a red and white chequer, so a converter cannot drop it as empty.
function png(en, boy) {
  const crc = zlib.crc32;
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const td = Buffer.concat([Buffer.from(type), data]);
    const c = Buffer.alloc(4); c.writeUInt32BE(crc(td) >>> 0);
    return Buffer.concat([len, td, c]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(en, 0); ihdr.writeUInt32BE(boy, 4); ihdr[8] = 8; ihdr[9] = 2;
  const raw = Buffer.alloc((en * 3 + 1) * boy);
  for (let y = 0; y < boy; y++) {
    for (let x = 0; x < en; x++) {
      const o = y * (en * 3 + 1) + 1 + x * 3, kirmizi = ((x >> 3) + (y >> 3)) % 2;
      raw[o] = 255; raw[o + 1] = kirmizi ? 0 : 255; raw[o + 2] = kirmizi ? 0 : 255;
    }
  }
  return new Uint8Array(Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]));
}

// The stored entries of a ZIP archive: name → bytes.
function entries(zip) {
  const b = Buffer.from(zip), out = {};
  let p = 0;
  while (b.readUInt32LE(p) === 0x04034b50) {
    const size = b.readUInt32LE(p + 18), nlen = b.readUInt16LE(p + 26);
    const name = b.subarray(p + 30, p + 30 + nlen).toString();
    out[name] = b.subarray(p + 30 + nlen, p + 30 + nlen + size);
    p += 30 + nlen + size;
  }
  return out;
}

test('the PNG header gives the picture\'s size; anything else is no PNG', () => {
  assert.deepEqual({ ...ZV.resim.pngBoyutu(png(40, 30)) }, { en: 40, boy: 30 });
  const bozuk = png(40, 30); bozuk[1] = 0;
  assert.equal(ZV.resim.pngBoyutu(bozuk), null);
  assert.equal(ZV.resim.pngBoyutu(new Uint8Array(10)), null);
  assert.equal(ZV.resim.pngBoyutu(undefined), null);
});

test('the preview shows the drawing as an image whose markup holds nothing of the data', () => {
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><text>&lt;img src=x onerror=alert(1)&gt; "</text></svg>';
  const doc = win.document.getElementById('doc');
  ZV.onizlemeYaz(doc, [{ t: 'h2', x: 'SOSYOGRAM' }, { t: 'resim', svg, alt: 'Sosyogram "9/A"' }, { t: 'resim', svg: '<p>not a drawing</p>' }]);
  const imgs = doc.querySelectorAll('img');
  assert.equal(imgs.length, 1, 'only an SVG drawing or a PNG becomes a picture');
  assert.equal(decodeURIComponent(imgs[0].getAttribute('src').split(',')[1]), svg);
  assert.equal(imgs[0].getAttribute('alt'), 'Sosyogram "9/A"');
  assert.equal(doc.querySelectorAll('text, svg').length, 0);
  ZV.onizlemeYaz(doc, [{ t: 'resim', png: png(4, 4) }]);
  assert.match(doc.querySelector('img').getAttribute('src'), /^data:image\/png;base64,iVBORw0KGgo/);
});

test('a Word file with a picture: its parts, its size on the page, LibreOffice opens it and the PDF holds the picture', { timeout: 180000 }, async t => {
  const blocks = [{ t: 'h1', x: 'SOSYOMETRİ UYGULAMASI SONUÇ RAPORU' }, { t: 'h2', x: 'SOSYOGRAM' },
    { t: 'resim', png: png(180, 180), alt: 'Sosyogram & "9-A"' }, { t: 'p', x: 'Resimden sonraki paragraf.' },
    { t: 'resim', png: png(300, 100) }];
  const zip = ZV.toDocx(blocks);
  const parts = entries(zip);
  assert.deepEqual(Object.keys(parts), ['[Content_Types].xml', '_rels/.rels', 'word/document.xml', 'word/_rels/document.xml.rels',
    'word/media/resim1.png', 'word/media/resim2.png']);
  assert.match(parts['[Content_Types].xml'].toString(), /<Default Extension="png" ContentType="image\/png"\/>/);
  assert.match(parts['word/_rels/document.xml.rels'].toString(), /Id="rIdResim2" Type="http:\/\/schemas.openxmlformats.org\/officeDocument\/2006\/relationships\/image" Target="media\/resim2.png"/);
  assert.deepEqual(Buffer.compare(parts['word/media/resim1.png'], Buffer.from(blocks[2].png)), 0);
  const xml = parts['word/document.xml'].toString();
  const d = new win.DOMParser().parseFromString(xml, 'application/xml');
  assert.equal(d.getElementsByTagName('parsererror').length, 0);
  // The text between 2 cm margins of A4 is 9638 twips wide (635 EMU each): a square picture that wide,
  // a wide one as wide and a third as high.
  assert.deepEqual([...d.getElementsByTagName('wp:extent')].map(e => [e.getAttribute('cx'), e.getAttribute('cy')]),
    [[String(9638 * 635), String(9638 * 635)], [String(9638 * 635), String(3213 * 635)]]);
  assert.equal(d.getElementsByTagName('wp:docPr')[0].getAttribute('descr'), 'Sosyogram & "9-A"');
  const h2 = d.getElementsByTagName('w:p')[1];
  assert.equal(h2.getElementsByTagName('w:keepNext').length, 1, 'the heading above a picture keeps with it');
  assert.equal(d.getElementsByTagName('w:keepNext').length, 1);
  // A landscape page makes the square picture as high as four fifths of its text height.
  const yatay = entries(ZV.toDocx([{ t: 'landscape' }, blocks[2]]))['word/document.xml'].toString();
  assert.match(yatay, new RegExp(`<wp:extent cx="${Math.round(10772 * 0.8) * 635}" cy="${Math.round(10772 * 0.8) * 635}"/>`));
  assert.equal(Object.keys(entries(ZV.toDocx([{ t: 'resim', svg: '<svg/>' }, { t: 'p', x: 'metin' }]))).length, 3,
    'a picture not drawn yet writes nothing, and the file keeps its three parts');

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-resim-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const docx = path.join(dir, 'resim.docx');
  fs.writeFileSync(docx, zip);
  assert.match(execFileSync('unzip', ['-t', docx], { encoding: 'utf8' }), /No errors detected/);
  execFileSync('soffice', [`-env:UserInstallation=file://${dir}/profil`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, docx],
    { timeout: 150000, stdio: 'ignore' });
  const pdf = path.join(dir, 'resim.pdf');
  assert.match(pdfMetni(pdf), /Resimden sonraki paragraf\./);
  const list = execFileSync('pdfimages', ['-list', pdf], { encoding: 'utf8' }).trim().split('\n').slice(2)
    .map(l => l.trim().split(/\s+/)).map(c => [Number(c[3]), Number(c[4])]);
  assert.deepEqual(list.filter(([w, h]) => w === 180 && h === 180).length, 1, 'the square picture, at its own pixel size');
  assert.deepEqual(list.filter(([w, h]) => w === 300 && h === 100).length, 1, 'the wide picture');
});
