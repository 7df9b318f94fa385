// Sample files as counsellors bring them, made by the test: a school's Word form written with the
// `docx` package (deflated, as Word writes), a workbook and a Windows-1254 CSV, a text PDF and a
// scanned one printed by the browser (the scan is a picture of the text page), a phone photo of a
// minutes page (a JPEG whose pixels lie on their side, with the EXIF rotation that stands them up),
// and hostile files: a ZIP bomb in .docx and .xlsx, a sheet declaring a million rows, a PDF of
// thousands of pages, a broken and a password-protected PDF, pictures claiming too many pixels.
'use strict';
const zlib = require('zlib');
const docx = require('docx');
const XLSX = require('@e965/xlsx');

const HOSTILE = '<img src=x onerror="window.__xss=1">';

// A Word form: a table of labels with values, numbered items, a 3-column table, signatures.
async function okulFormu() {
  const { Document, Packer, Paragraph, Table, TableRow, TableCell, TextRun, WidthType } = docx;
  const hucre = t => new TableCell({ width: { size: 3000, type: WidthType.DXA }, children: [new Paragraph(t)] });
  const satir = c => new TableRow({ children: c.map(hucre) });
  const d = new Document({ sections: [{ children: [
    new Paragraph({ children: [new TextRun({ text: 'VELİ GÖRÜŞME FORMU', bold: true })] }),
    new Table({ rows: [
      satir(['Okulu:', 'Atatürk Ortaokulu']),
      satir(['İLİ:', 'Muş']),
      satir(['Eğitim-Öğretim Yılı:', '2024-2025']),
      satir(['Öğrencinin Adı Soyadı:', 'Elif Yılmaz']),
      satir(['Öğrencinin Okul Numarası:', '245']),
      satir(['Öğrencinin Sınıfı:', '7/B']),
      satir(['Görüşmeyi Yapan Öğretmen:', 'Mehmet Demir']),
      satir(['Not:', HOSTILE]),
    ] }),
    new Paragraph('1. Öğrencinin derslere devamı görüşüldü; veli bilgilendirildi ve tutanak okunmuştur.'),
    new Paragraph('2. ATATÜRK ORTAOKULU rehberlik servisinin 2024-2025 planı Atatürk Ortaokulu velilerine anlatıldı.'),
    new Paragraph('3. Bir sonraki görüşme tarihi belirlendi.'),
    new Table({ rows: [satir(['Tarih', 'Konu', 'Sonuç']), satir(['12.09.2024', 'Devamsızlık', 'Takip edilecek'])] }),
    new Paragraph('Mehmet Demir'),
    new Paragraph('Rehber Öğretmen'),
    new Paragraph('Okul Müdürü'),
  ] }] });
  return Buffer.from(await Packer.toBuffer(d));
}

function u16(n) { const b = Buffer.alloc(2); b.writeUInt16LE(n); return b; }
function u32(n) { const b = Buffer.alloc(4); b.writeUInt32LE(n >>> 0); return b; }

// A ZIP with the given entries ({name, data, method}), written by hand so that a test controls
// every field (sizes, offsets) the reader must check.
function zip(entries, { cdOffsetDelta = 0 } = {}) {
  const locals = [], centrals = [];
  let offset = 0;
  for (const e of entries) {
    const name = Buffer.from(e.name);
    const data = e.method === 8 ? zlib.deflateRawSync(e.data) : Buffer.from(e.data);
    const common = Buffer.concat([u16(20), u16(0x0800), u16(e.method || 0), u16(0), u16(0x21),
      u32(0), u32(data.length), u32(e.data.length), u16(name.length), u16(0)]);
    const local = Buffer.concat([u32(0x04034b50), common, name, data]);
    centrals.push(Buffer.concat([u32(0x02014b50), u16(20), common, u16(0), u16(0), u16(0), u32(0), u32(offset), name]));
    locals.push(local);
    offset += local.length;
  }
  const cd = Buffer.concat(centrals);
  const end = Buffer.concat([u32(0x06054b50), u16(0), u16(0), u16(entries.length), u16(entries.length), u32(cd.length),
    u32(offset + cdOffsetDelta), u16(0)]);
  return Buffer.concat([...locals, cd, end]);
}

const BELGE_XML = metin => '<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">' +
  `<w:body><w:p><w:r><w:t>${metin}</w:t></w:r></w:p></w:body></w:document>`;

// A deflate stream that unpacks to `boyut` bytes of zeros (about 1000:1).
function bombaVerisi(boyut) { return Buffer.alloc(boyut, 0x20); }

function bombaDocx() {
  return zip([{ name: 'word/document.xml', data: bombaVerisi(300 * 1024 * 1024), method: 8 }]);
}

function bombaXlsx() {
  return zip([{ name: '[Content_Types].xml', data: Buffer.from('<Types/>'), method: 8 },
    { name: 'xl/worksheets/sheet1.xml', data: bombaVerisi(300 * 1024 * 1024), method: 8 }]);
}

// A workbook whose sheet declares a million rows and holds them as XML, written by hand so it
// stays small: every row is the same, and deflate packs it well.
function milyonSatir() {
  const wb = XLSX.utils.book_new();
  const rows = [['Sıra', 'Adı Soyadı', 'Görev'], ...Array.from({ length: 70 }, (_, i) => [i + 1, `Kişi ${i + 1}`, 'Üye'])];
  XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet(rows), 'Sayfa1');
  const ws = wb.Sheets.Sayfa1;
  ws['!ref'] = 'A1:C1000000';
  return Buffer.from(XLSX.write(wb, { type: 'buffer', bookType: 'xlsx' }));
}

function csv1254() {
  const CP = { 'ç': 0xe7, 'ğ': 0xf0, 'ı': 0xfd, 'ö': 0xf6, 'ş': 0xfe, 'ü': 0xfc, 'Ç': 0xc7, 'Ğ': 0xd0, 'İ': 0xdd, 'Ö': 0xd6, 'Ş': 0xde, 'Ü': 0xdc };
  const s = 'ZÜMRE TOPLANTI TUTANAĞI\r\nOkulu;Işıklı Ortaokulu\r\nSıra;Gündem;Karar\r\n1;Açılış;Yapıldı\r\n2;Öğretim programı;İncelendi\r\n';
  return Buffer.from([...s].map(c => CP[c] || c.charCodeAt(0)));
}

// A PNG header claiming w × h pixels (nothing after it decodes).
function pngBasligi(w, h) {
  const b = Buffer.alloc(33);
  Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]).copy(b, 0);
  b.writeUInt32BE(13, 8); b.write('IHDR', 12); b.writeUInt32BE(w, 16); b.writeUInt32BE(h, 20);
  b[24] = 8; b[25] = 2;
  return b;
}

// A JPEG start claiming w × h (a baseline frame header and nothing decodable).
function jpegBasligi(w, h) {
  return Buffer.from([0xff, 0xd8, 0xff, 0xc0, 0x00, 0x11, 0x08, h >> 8, h & 255, w >> 8, w & 255, 0x03,
    1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1, 0xff, 0xd9]);
}

// An EXIF APP1 segment with one orientation entry, put after a JPEG's start marker.
function exifEkle(jpeg, yon) {
  const tiff = Buffer.concat([Buffer.from('MM'), Buffer.from([0, 42]), Buffer.from([0, 0, 0, 8]), Buffer.from([0, 1]),
    Buffer.from([0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, yon, 0, 0]), Buffer.from([0, 0, 0, 0])]);
  const veri = Buffer.concat([Buffer.from('Exif\0\0'), tiff]);
  const seg = Buffer.concat([Buffer.from([0xff, 0xe1]), Buffer.from([(veri.length + 2) >> 8, (veri.length + 2) & 255]), veri]);
  return Buffer.concat([jpeg.subarray(0, 2), seg, jpeg.subarray(2)]);
}

// A PDF of `n` pages, each sharing one content stream (small however many pages it declares).
function cokSayfaliPdf(n, { kutu = '0 0 612 792', metinsiz = false } = {}) {
  const parca = [];
  let pdf = '%PDF-1.4\n';
  const nesne = (no, govde) => { parca[no] = pdf.length; pdf += `${no} 0 obj\n${govde}\nendobj\n`; };
  const akis = metinsiz ? '0 0 m' : 'BT /F1 12 Tf 72 720 Td (Sayfa metni burada yer alir ve her sayfada ayni sekilde okunur.) Tj ET';
  nesne(1, '<< /Type /Catalog /Pages 2 0 R >>');
  const kids = Array.from({ length: n }, (_, i) => `${5 + i} 0 R`).join(' ');
  nesne(2, `<< /Type /Pages /Kids [${kids}] /Count ${n} >>`);
  nesne(3, `<< /Length ${akis.length} >>\nstream\n${akis}\nendstream`);
  nesne(4, '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>');
  for (let i = 0; i < n; i++) nesne(5 + i, '<< /Type /Page /Parent 2 0 R /MediaBox [${kutu}] /Contents 3 0 R /Resources << /Font << /F1 4 0 R >> >> >>');
  const xref = pdf.length;
  pdf += `xref\n0 ${5 + n}\n0000000000 65535 f \n`;
  for (let i = 1; i < 5 + n; i++) pdf += String(parca[i]).padStart(10, '0') + ' 00000 n \n';
  pdf += `trailer\n<< /Size ${5 + n} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(pdf, 'latin1');
}

// A PDF that opens only with a password, exported by LibreOffice.
function parolaliPdf(klasor) {
  const fs = require('fs'), path = require('path');
  const { execFileSync } = require('child_process');
  fs.writeFileSync(path.join(klasor, 'parolali.txt'), 'Gizli tutanak');
  execFileSync('soffice', ['--headless', `-env:UserInstallation=file://${klasor}/lo`, '--convert-to',
    'pdf:writer_pdf_Export:{"EncryptFile":{"type":"boolean","value":"true"},"DocumentOpenPassword":{"type":"string","value":"gizli"}}',
    '--outdir', klasor, path.join(klasor, 'parolali.txt')], { stdio: 'ignore', timeout: 90000 });
  return fs.readFileSync(path.join(klasor, 'parolali.pdf'));
}

module.exports = { HOSTILE, okulFormu, zip, BELGE_XML, bombaDocx, bombaXlsx, milyonSatir, csv1254, pngBasligi, jpegBasligi,
  exifEkle, cokSayfaliPdf, parolaliPdf };
