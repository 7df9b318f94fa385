// The document writer against the npm "docx" library (version 9) writing the same content in the
// same run: median time and output size of a large document (60 table rows, 40 paragraphs), and the
// preview of the same block list. Run by `make bench` through bench/run.sh.
'use strict';
const path = require('path');
const vm = require('vm');
const esbuild = require('esbuild');
const docx = require('docx');

const WWW = path.join(__dirname, '..', 'www');
const RUNS = Number(process.env.BENCH_RUNS || 40);

// The engine's modules bundled as the page build bundles them, run in a bare context.
function loadEngine() {
  const { outputFiles } = esbuild.buildSync({
    stdin: { contents: ['js/motor/zv.js', 'js/motor/resim.js', 'js/motor/blok.js', 'js/motor/zip.js', 'js/motor/docx.js']
      .map(f => `import "./${f}";`).join('\n'), resolveDir: WWW },
    bundle: true, format: 'iife', write: false, logLevel: 'silent',
  });
  const context = vm.createContext({ TextEncoder });
  context.window = context;
  vm.runInContext(outputFiles[0].text, context);
  return context.ZV;
}

// The content, once as a block list and once as plain data for the library.
const paragraphs = Array.from({ length: 40 }, (_, i) =>
  `${i + 1}. Rehberlik servisi, öğrencinin gelişimini izlemek amacıyla görüşme yapmış; veli ile iş birliği ` +
  `içinde çalışılmasına, sınıf rehber öğretmeninin gözlemlerinin düzenli olarak paylaşılmasına karar vermiştir.`);
const head = ['Sıra', 'Adı Soyadı', 'Sınıfı', 'Görüşme Konusu', 'Sonuç'];
const rows = Array.from({ length: 60 }, (_, i) =>
  [String(i + 1), `Öğrenci ${i + 1} Çağlayan`, `${5 + (i % 4)}/${'ABCD'[i % 4]}`, 'Devamsızlık ve ders çalışma alışkanlığı', 'İzlenecek']);
const kv = [['Eğitim-Öğretim Yılı', '2026-2027'], ['Tarih', '16.12.2026'], ['Yer', 'Rehberlik servisi']];
const names = ['Ayşe Kaya\nRehber Öğretmen', 'Mehmet Öz\nSınıf Öğretmeni', 'Zeynep Ak\nMüdür Yardımcısı'];

const BLOCKS = [
  { t: 'center', x: 'T.C.' }, { t: 'center', x: 'ÇANKAYA KAYMAKAMLIĞI' }, { t: 'center', x: 'Atatürk Ortaokulu Müdürlüğü' },
  { t: 'h1', x: 'ÖĞRENCİ GÖRÜŞMELERİ DÖNEM RAPORU' },
  { t: 'kv', rows: kv },
  { t: 'h2', x: 'Görüşmeler' },
  { t: 'table', head, rows },
  { t: 'h2', x: 'Değerlendirme' },
  ...paragraphs.map(x => ({ t: 'p', x })),
  { t: 'sign', names },
];

const FONT = 'Times New Roman';
const border = { style: docx.BorderStyle.SINGLE, size: 6, color: '000000' };
const borders = { top: border, bottom: border, left: border, right: border, insideHorizontal: border, insideVertical: border };
const run = (text, o = {}) => text.split('\n').map((t, i) => new docx.TextRun({ text: t, break: i ? 1 : 0, font: FONT, size: o.sz || 24, bold: o.b }));
const para = (text, o = {}) => new docx.Paragraph({ children: run(text, o), spacing: { after: o.after ?? 120 }, alignment: o.jc });
const table = (all, o) => new docx.Table({
  width: { size: 100, type: docx.WidthType.PERCENTAGE },
  borders: o.borders === false ? docx.TableBorders.NONE : borders,
  rows: all.map((r, ri) => new docx.TableRow({
    children: r.map((c, ci) => new docx.TableCell({
      shading: o.head && ri === 0 ? { fill: 'D9D9D9', type: docx.ShadingType.CLEAR, color: 'auto' } : undefined,
      children: [para(c, { after: 0, sz: 22, b: (o.head && ri === 0) || (o.kv && ci === 0), jc: o.jc })],
    })),
  })),
});

function libraryDocument() {
  const C = docx.AlignmentType.CENTER;
  return new docx.Document({
    sections: [{
      properties: { page: { size: { width: 11906, height: 16838 }, margin: { top: 1134, right: 1134, bottom: 1134, left: 1134, header: 567, footer: 567, gutter: 0 } } },
      children: [
        para('T.C.', { jc: C, b: true, after: 0 }), para('ÇANKAYA KAYMAKAMLIĞI', { jc: C, b: true, after: 0 }),
        para('Atatürk Ortaokulu Müdürlüğü', { jc: C, b: true, after: 0 }),
        para('ÖĞRENCİ GÖRÜŞMELERİ DÖNEM RAPORU', { jc: C, b: true, sz: 26, after: 200 }),
        table(kv, { kv: true }), para('', { after: 0 }),
        para('Görüşmeler', { b: true, after: 80 }),
        table([head, ...rows], { head: true }), para('', { after: 0 }),
        para('Değerlendirme', { b: true, after: 80 }),
        ...paragraphs.map(x => para(x, { jc: docx.AlignmentType.JUSTIFIED })),
        table([names.map(n => '\n\n……………………\n' + n)], { borders: false, jc: C }),
      ],
    }],
  });
}

async function measure(fn) {
  for (let i = 0; i < 5; i++) await fn();
  const times = [];
  let out;
  for (let i = 0; i < RUNS; i++) {
    const t0 = process.hrtime.bigint();
    out = await fn();
    times.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  times.sort((a, b) => a - b);
  return { ms: times[Math.floor(times.length / 2)], size: typeof out === 'string' ? Buffer.byteLength(out) : out.length };
}

// Parts and their uncompressed size, from the archive's central directory.
function parts(bytes) {
  const buf = Buffer.from(bytes);
  const end = buf.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  let pos = buf.readUInt32LE(end + 16);
  const count = buf.readUInt16LE(end + 10);
  let size = 0;
  for (let i = 0; i < count; i++) {
    size += buf.readUInt32LE(pos + 24);
    pos += 46 + buf.readUInt16LE(pos + 28) + buf.readUInt16LE(pos + 30) + buf.readUInt16LE(pos + 32);
  }
  return { count, size };
}

async function main() {
  const ZV = loadEngine();
  const ours = await measure(() => ZV.toDocx(BLOCKS));
  const lib = await measure(() => docx.Packer.toBuffer(libraryDocument()));
  const html = await measure(() => ZV.toHtml(BLOCKS));
  const fmt = (name, r) => `${name.padEnd(34)} ${r.ms.toFixed(3).padStart(9)} ms ${String(r.size).padStart(9)} bytes`;
  console.log(`Large document: ${rows.length} table rows, ${paragraphs.length} paragraphs; median of ${RUNS} runs`);
  console.log(fmt('ZV.toDocx (stored ZIP)', ours));
  console.log(fmt(`docx ${require(path.join(require.resolve('docx'), '..', '..', 'package.json')).version} Packer.toBuffer`, lib));
  console.log(fmt('ZV.toHtml (preview)', html));
  const p1 = parts(ZV.toDocx(BLOCKS));
  const p2 = parts(await docx.Packer.toBuffer(libraryDocument()));
  console.log(`Parts: ZV ${p1.count} (${p1.size} bytes unpacked), docx library ${p2.count} (${p2.size} bytes unpacked)`);
  console.log(`docx library / ZV.toDocx: ${(lib.ms / ours.ms).toFixed(1)}× the time, ${(lib.size / ours.size).toFixed(2)}× the file size, ` +
    `${(p2.size / p1.size).toFixed(2)}× the unpacked size`);
}

main().catch(e => { console.error(e); process.exit(1); });
