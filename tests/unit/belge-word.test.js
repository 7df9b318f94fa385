// The Word writer: the document part of every block kind, characters XML forbids, the element
// order Word insists on, the three-part package and the stored ZIP around it.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('zlib');
const { loadBelge, ORNEK } = require('../support/belge.js');

// The reference checksum: Node's own, or the bitwise definition where Node is older than 20.15.
const refCrc = zlib.crc32 || (bytes => {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xEDB88320 & -(c & 1));
  }
  return ~c >>> 0;
});

const win = loadBelge();
const ZV = win.ZV;

function parse(xml) {
  const doc = new win.DOMParser().parseFromString(xml, 'application/xml');
  assert.equal(doc.getElementsByTagName('parsererror').length, 0, 'well-formed XML');
  return doc;
}
const kids = el => [...el.children];
const attr = (el, name) => (el ? el.getAttribute(name) : null);
const first = (el, name) => el.getElementsByTagName(name)[0] || null;
const body = blocks => first(parse(ZV.toDocXml(blocks)), 'w:body');

// A paragraph as the tests compare it: its text (line breaks as "\n", tabs as "\t") and its look.
function para(p) {
  const pPr = kids(p).find(e => e.tagName === 'w:pPr');
  const runs = kids(p).filter(e => e.tagName === 'w:r');
  const rPr = runs.length ? first(runs[0], 'w:rPr') : null;
  const out = {
    text: runs.map(r => kids(r).map(e => (e.tagName === 'w:br' ? '\n' : e.tagName === 'w:tab' ? '\t' : e.tagName === 'w:t' ? e.textContent : '')).join('')).join(''),
    after: Number(attr(first(pPr, 'w:spacing'), 'w:after')),
  };
  if (attr(first(pPr, 'w:spacing'), 'w:before')) out.before = Number(attr(first(pPr, 'w:spacing'), 'w:before'));
  if (first(pPr, 'w:jc')) out.jc = attr(first(pPr, 'w:jc'), 'w:val');
  if (first(pPr, 'w:keepNext')) out.keepNext = true;
  if (rPr && first(rPr, 'w:b')) out.b = true;
  if (rPr && first(rPr, 'w:i')) out.i = true;
  const sz = Number(attr(first(rPr || p, 'w:sz'), 'w:val'));
  if (sz !== 24) out.sz = sz;
  return out;
}

function summary(blocks) {
  return kids(body(blocks)).filter(e => e.tagName !== 'w:sectPr').map(e => (e.tagName === 'w:p' ? para(e) : e.tagName));
}

test('crc32 is the ZIP checksum', () => {
  const enc = new TextEncoder();
  const cases = [
    ['123456789', 0xCBF43926],
    ['', 0],
    ['a', 0xE8B7BE43],
    ['The quick brown fox jumps over the lazy dog', 0x414FA339],
  ];
  for (const [s, want] of cases) assert.equal(ZV.crc32(enc.encode(s)), want, s);
  const bytes = new Uint8Array(5000).map((_, i) => (i * 7919 + (i >> 3)) & 0xff);
  assert.equal(ZV.crc32(bytes), refCrc(bytes));
  assert.equal(ZV.crc32(new Uint8Array([0xff, 0xff, 0xff, 0xff])), 0xffffffff, 'unsigned, never negative');
});

test('every block kind becomes the paragraphs of its rule', () => {
  const cases = [
    [{ t: 'center', x: 'T.C.' }, [{ text: 'T.C.', after: 0, jc: 'center', b: true }]],
    [{ t: 'h1', x: 'BAŞLIK' }, [{ text: 'BAŞLIK', before: 240, after: 200, jc: 'center', b: true, sz: 26 }]],
    // A section heading stays with what follows it, as on paper.
    [{ t: 'h2', x: 'Bölüm' }, [{ text: 'Bölüm', before: 240, after: 80, b: true, keepNext: true }]],
    // A justified line ending in a manual break would be stretched: each line is a paragraph.
    [{ t: 'p', x: 'bir\niki\nüç' }, [
      { text: 'bir', after: 0, jc: 'both' }, { text: 'iki', after: 0, jc: 'both' }, { text: 'üç', after: 120, jc: 'both' }]],
    [{ t: 'note', x: 'Not' }, [{ text: 'Not', after: 120, i: true, sz: 20 }]],
    [{ t: 'note', x: 'Kontrol ediniz', ekran: true }, []],
    [{ t: 'ol', items: ['a', 'b'], tags: ['resmî kaynak', 'x'] }, [{ text: '1. a', after: 60 }, { text: '2. b', after: 60 }]],
    [{ t: 'ul', items: ['a'] }, [{ text: '• a', after: 60 }]],
    [{ t: 'onay', x: 'UYGUNDUR', tarih: '16.12.2026', ad: 'Gül Kılıç', unvan: 'Okul Müdürü' }, [
      { text: '', after: 120 }, { text: 'UYGUNDUR', after: 0, jc: 'center', b: true }, { text: '16.12.2026', after: 0, jc: 'center' },
      { text: '\nGül KILIÇ', after: 0, jc: 'center' }, { text: 'Okul Müdürü', after: 0, jc: 'center' }]],
    [{ t: 'kv', rows: [['Tarih', '2'], ['Konu', 'Gezi.'], ['Sayı', '1']] }, [
      { text: 'Sayı : 1\t2', after: 0 }, { text: 'Konu : Gezi', after: 240 }]],
    [{ t: 'q', n: 2, x: 'Soru', puan: 10, sec: ['A) x', 'B) y'], dogru: 'B', bos: 3, cevap: 'y' }, [
      { text: '2. Soru (10 puan)', after: 60, jc: 'both', b: true }, { text: 'A) x', after: 20 }, { text: '✔ B) y', after: 20 },
      { text: '\n\n', after: 120 }, { text: 'Cevap: y', after: 120, i: true }, { text: '', after: 60 }]],
    [{ t: 'q', n: 3, x: 'Kısa', bos: 'iki' }, [{ text: '3. Kısa', after: 60, jc: 'both', b: true }, { text: '', after: 60 }]],
    [{ t: 'landscape' }, []],
    [{ t: 'bilinmeyen', x: 'görünmez' }, []],
    [{ t: 'p' }, [{ text: '', after: 120, jc: 'both' }]],
  ];
  for (const [block, want] of cases) assert.deepEqual(summary([block]), want, block.t);
});

test('a line feed starts a new run that begins with a line break; every run carries its own fonts and size', () => {
  const p = first(body([{ t: 'center', x: 'bir\niki\nüç' }]), 'w:p');
  const runs = kids(p).filter(e => e.tagName === 'w:r');
  assert.deepEqual(runs.map(r => kids(r).map(e => e.tagName).join(' ')), [
    'w:rPr w:t', 'w:rPr w:br w:t', 'w:rPr w:br w:t']);
  for (const r of runs) {
    const fonts = first(r, 'w:rFonts');
    assert.deepEqual(['w:ascii', 'w:hAnsi', 'w:cs'].map(a => fonts.getAttribute(a)), Array(3).fill('Times New Roman'));
    assert.equal(first(r, 'w:t').getAttribute('xml:space'), 'preserve');
  }
});

test('characters XML forbids never reach the file: breaks become line breaks, the rest is dropped', () => {
  const cases = [
    ['a\r\nb', 'a\nb'],
    ['a\rb', 'a\nb'],
    ['a\u000bb', 'a\nb'],
    ['a\u000cb', 'a\nb'],
    ['a\u0000\u0001\u0008\u000e\u001fb', 'ab'],
    ['a\ufffe\uffffb', 'ab'],
    ['a\ud800b\udfffc', 'abc'],
    ['a\ud83d\ude00b', 'a\ud83d\ude00b'],
    ['a\tb', 'a\tb'],
    ['Ağaç & <kök> "gövde" \'dal\' …', 'Ağaç & <kök> "gövde" \'dal\' …'],
  ];
  for (const [input, want] of cases) {
    const blocks = [{ t: 'center', x: input }, { t: 'table', head: [input], rows: [[input]] }, { t: 'ol', items: [input] }];
    const xml = ZV.toDocXml(blocks);
    assert.doesNotMatch(xml, /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]|[\ud800-\udfff](?<![\ud800-\udbff][\udc00-\udfff])(?![\udc00-\udfff])|\n/u);
    const texts = summary(blocks).filter(x => typeof x === 'object').map(x => x.text);
    assert.deepEqual(texts, [want, '', '1. ' + want], JSON.stringify(input));
    const cells = [...body(blocks).getElementsByTagName('w:tc')].map(tc => para(first(tc, 'w:p')).text);
    assert.deepEqual(cells, [want, want]);
  }
  assert.match(ZV.toDocXml([{ t: 'p', x: '& < > " \'' }]), /&amp; &lt; &gt; &quot; '/);
});

test('bordered tables: header row grey and bold, labels bold, short rows kept short, one empty paragraph after', () => {
  const b = body([
    { t: 'table', head: ['No', 'Ad'], rows: [['1', 'Ali'], ['2']], small: true },
    { t: 'kv', rows: [['Ad', 'Ali']] },
    { t: 'ogr', x: ['Ad', 'No', 'Sınıf'] },
    { t: 'table', head: ['A'], rows: [] },
  ]);
  assert.deepEqual(kids(b).map(e => e.tagName), ['w:tbl', 'w:p', 'w:tbl', 'w:p', 'w:tbl', 'w:p', 'w:tbl', 'w:p', 'w:sectPr']);
  const tables = [...b.getElementsByTagName('w:tbl')];
  for (const t of tables) {
    const tblPr = first(t, 'w:tblPr');
    assert.equal(attr(first(tblPr, 'w:tblW'), 'w:w'), '5000');
    assert.equal(attr(first(tblPr, 'w:tblW'), 'w:type'), 'pct');
    assert.deepEqual(kids(first(tblPr, 'w:tblBorders')).map(e => [e.tagName, attr(e, 'w:val'), attr(e, 'w:sz'), attr(e, 'w:color')].join(' ')),
      ['top', 'left', 'bottom', 'right', 'insideH', 'insideV'].map(n => `w:${n} single 6 000000`));
    assert.equal(para(t.nextElementSibling).text, '');
    assert.equal(para(t.nextElementSibling).after, 0);
  }
  const cells = t => [...t.getElementsByTagName('w:tr')].map(tr => kids(tr).filter(e => e.tagName === 'w:tc').map(tc => {
    const p = para(first(tc, 'w:p'));
    return (first(tc, 'w:shd') ? attr(first(tc, 'w:shd'), 'w:fill') + ' ' : '') + (p.b ? 'B ' : '') + p.text + ' ' + (p.sz || 24);
  }));
  assert.deepEqual(cells(tables[0]), [['D9D9D9 B No 16', 'D9D9D9 B Ad 16'], ['1 16', 'Ali 16'], ['2 16']]);
  assert.deepEqual(cells(tables[1]), [['B Ad 22', 'Ali 22']]);
  assert.deepEqual(cells(tables[2]), [['Ad 22', 'No 22', 'Sınıf 22']]);
  assert.deepEqual(cells(tables[3]), [['D9D9D9 B A 22']]);
  // As on paper: no row is split between two pages, and the header row is repeated on each page.
  const rowProps = t => [...t.getElementsByTagName('w:tr')].map(tr => kids(first(tr, 'w:trPr')).map(e => e.tagName).join(' '));
  assert.deepEqual(rowProps(tables[0]), ['w:cantSplit w:tblHeader', 'w:cantSplit', 'w:cantSplit']);
  assert.deepEqual(rowProps(tables[1]), ['w:cantSplit']);
});

test('tables Word would refuse are mended: a table without rows is left out, a row without cells gets one', () => {
  assert.deepEqual(summary([{ t: 'table', head: [], rows: [] }, { t: 'kv', rows: [] }, { t: 'ogr', x: [] }, { t: 'sign', names: [] }]),
    ['w:tbl', { text: '', after: 0 }]);
  const tr = first(body([{ t: 'table', head: ['A'], rows: [[]] }]), 'w:tr').nextElementSibling;
  assert.equal(tr.getElementsByTagName('w:tc').length, 1);
});

test('signatures: three borderless cells a row, names left to right, empty cells after the last', () => {
  const b = body([{ t: 'sign', names: ['Ayşe Kaya\nÖğretmen', 'B', 'C', 'D', 'E'] }, { t: 'p', x: 'sonra' }]);
  const t = first(b, 'w:tbl');
  assert.equal(first(t, 'w:tblBorders'), null);
  assert.equal(first(t, 'w:tcPr'), null);
  const cells = tr => kids(tr).filter(e => e.tagName === 'w:tc');
  assert.deepEqual([...t.getElementsByTagName('w:tr')].map(tr => cells(tr).map(tc => para(first(tc, 'w:p')))), [
    [{ text: '\n\n……………………\nAyşe Kaya\nÖğretmen', after: 0, jc: 'center', keepNext: true },
      { text: '\n\n……………………\nB', after: 0, jc: 'center', keepNext: true }, { text: '\n\n……………………\nC', after: 0, jc: 'center', keepNext: true }],
    [{ text: '\n\n……………………\nD', after: 0, jc: 'center' }, { text: '\n\n……………………\nE', after: 0, jc: 'center' },
      { text: '', after: 0, jc: 'center' }],
  ]);
  assert.equal(para(t.nextElementSibling).text, 'sonra', 'no empty paragraph after the signatures');
  const rows = (names, sutun) => [...first(body([{ t: 'sign', names, sutun }]), 'w:tbl').getElementsByTagName('w:tr')]
    .map(tr => cells(tr).map(tc => para(first(tc, 'w:p')).text.split('\n').pop()));
  assert.deepEqual(rows(['A', 'B', 'C', 'D'], 2), [['A', 'B'], ['C', 'D']], 'a block may ask for two a row');
  assert.deepEqual(rows(['A', 'B', 'C', 'D'], 4), [['A', 'B', 'C', 'D']]);
  assert.deepEqual(rows(['A', 'B', 'C', 'D'], 5), [['A', 'B', 'C'], ['D', '', '']], 'any other count: three');
  // The signers stay on one page: no row splits, and every row but the last keeps with the next.
  const trs = [...first(body([{ t: 'sign', names: ['A', 'B', 'C', 'D', 'E', 'F', 'G'], sutun: 2 }]), 'w:tbl').getElementsByTagName('w:tr')];
  assert.deepEqual(trs.map(tr => [!!first(tr, 'w:cantSplit'), cells(tr).map(tc => !!first(tc, 'w:keepNext'))]),
    [[true, [true, true]], [true, [true, true]], [true, [true, true]], [true, [false, false]]]);
  // Nor do they stand alone: the last line of the paragraph they sign keeps with them, past a note
  // that only the screen shows; other paragraphs do not.
  const ps = [...body([{ t: 'p', x: 'önce' }, { t: 'p', x: 'bir\niki' }, { t: 'note', ekran: true, x: 'ekranda' }, { t: 'sign', names: ['A'] }])
    .getElementsByTagName('w:p')].filter(p => p.parentNode.tagName === 'w:body');
  assert.deepEqual(ps.map(p => [para(p).text, !!first(p, 'w:keepNext')]), [['önce', false], ['bir', false], ['iki', true]]);
});

const PAGE = {
  portrait: { w: '11906', h: '16838', orient: null, m: '1134' },
  landscape: { w: '16838', h: '11906', orient: 'landscape', m: '567' },
};
function page(sectPr) {
  const sz = first(sectPr, 'w:pgSz');
  const mar = first(sectPr, 'w:pgMar');
  assert.deepEqual(['w:header', 'w:footer', 'w:gutter'].map(a => attr(mar, a)), ['567', '567', '0']);
  const m = ['w:top', 'w:right', 'w:bottom', 'w:left'].map(a => attr(mar, a));
  assert.ok(m.every(x => x === m[0]), 'the same margin on all four sides');
  return { w: attr(sz, 'w:w'), h: attr(sz, 'w:h'), orient: attr(sz, 'w:orient'), m: m[0] };
}

test('the page is A4 portrait with 2 cm margins, or landscape with 1 cm when any block asks for it', () => {
  const empty = body([]);
  assert.deepEqual(kids(empty).map(e => e.tagName), ['w:sectPr'], 'an empty list gives an empty body');
  assert.deepEqual(page(first(empty, 'w:sectPr')), PAGE.portrait);
  assert.deepEqual(page(first(body([{ t: 'p', x: 'a' }, { t: 'landscape' }]), 'w:sectPr')), PAGE.landscape);
});

test('a two-column stretch is a section of its own, and the text after it goes on on the same page', () => {
  for (const [blocks, want] of [
    [[{ t: 'p', x: 'önce' }, { t: 'colstart' }, { t: 'p', x: 'iki sütun' }, { t: 'colend' }, { t: 'p', x: 'sonra' }], PAGE.portrait],
    [[{ t: 'landscape' }, { t: 'colstart' }, { t: 'p', x: 'iki sütun' }, { t: 'colend' }], PAGE.landscape],
  ]) {
    const sections = [...body(blocks).getElementsByTagName('w:sectPr')];
    assert.equal(sections.length, 3);
    assert.deepEqual(sections.map(page), [want, want, want], 'every section has the document’s page');
    assert.deepEqual(sections.map(s => attr(first(s, 'w:type'), 'w:val')), ['continuous', 'continuous', 'continuous']);
    assert.deepEqual(sections.map(s => ['w:num', 'w:space', 'w:sep'].map(a => attr(first(s, 'w:cols'), a))),
      [['1', null, null], ['2', '567', '1'], [null, null, null]]);
    assert.deepEqual(sections.slice(0, 2).map(s => s.parentNode.tagName), ['w:pPr', 'w:pPr']);
  }
});

// Element order of the WordprocessingML schema (ECMA-376, transitional), for the elements written.
const ORDER = {
  'w:pPr': ['w:pStyle', 'w:keepNext', 'w:keepLines', 'w:pageBreakBefore', 'w:framePr', 'w:widowControl', 'w:numPr',
    'w:suppressLineNumbers', 'w:pBdr', 'w:shd', 'w:tabs', 'w:suppressAutoHyphens', 'w:kinsoku', 'w:wordWrap',
    'w:overflowPunct', 'w:topLinePunct', 'w:autoSpaceDE', 'w:autoSpaceDN', 'w:bidi', 'w:adjustRightInd', 'w:snapToGrid',
    'w:spacing', 'w:ind', 'w:contextualSpacing', 'w:mirrorIndents', 'w:suppressOverlap', 'w:jc', 'w:textDirection',
    'w:textAlignment', 'w:textboxTightWrap', 'w:outlineLvl', 'w:divId', 'w:cnfStyle', 'w:rPr', 'w:sectPr', 'w:pPrChange'],
  'w:rPr': ['w:rStyle', 'w:rFonts', 'w:b', 'w:bCs', 'w:i', 'w:iCs', 'w:caps', 'w:smallCaps', 'w:strike', 'w:dstrike',
    'w:outline', 'w:shadow', 'w:emboss', 'w:imprint', 'w:noProof', 'w:snapToGrid', 'w:vanish', 'w:webHidden', 'w:color',
    'w:spacing', 'w:w', 'w:kern', 'w:position', 'w:sz', 'w:szCs', 'w:highlight', 'w:u'],
  'w:r': ['w:rPr', '*'],
  'w:p': ['w:pPr', '*'],
  'w:tbl': ['w:tblPr', 'w:tblGrid', 'w:tr'],
  'w:tblPr': ['w:tblStyle', 'w:tblpPr', 'w:tblOverlap', 'w:bidiVisual', 'w:tblStyleRowBandSize', 'w:tblStyleColBandSize',
    'w:tblW', 'w:jc', 'w:tblCellSpacing', 'w:tblInd', 'w:tblBorders', 'w:shd', 'w:tblLayout', 'w:tblCellMar', 'w:tblLook'],
  'w:tblBorders': ['w:top', 'w:left', 'w:start', 'w:bottom', 'w:right', 'w:end', 'w:insideH', 'w:insideV'],
  'w:tc': ['w:tcPr', '*'],
  'w:tcPr': ['w:cnfStyle', 'w:tcW', 'w:gridSpan', 'w:hMerge', 'w:vMerge', 'w:tcBorders', 'w:shd', 'w:noWrap', 'w:tcMar',
    'w:textDirection', 'w:tcFitText', 'w:vAlign', 'w:hideMark'],
  'w:sectPr': ['w:headerReference', 'w:footerReference', 'w:footnotePr', 'w:endnotePr', 'w:type', 'w:pgSz', 'w:pgMar',
    'w:paperSrc', 'w:pgBorders', 'w:lnNumType', 'w:pgNumType', 'w:cols', 'w:formProt', 'w:vAlign', 'w:noEndnote',
    'w:titlePg', 'w:textDirection', 'w:bidi', 'w:rtlGutter', 'w:docGrid'],
};

test('elements stand in the order the WordprocessingML schema requires', () => {
  const doc = parse(ZV.toDocXml(ORNEK.concat([{ t: 'landscape' }])));
  let checked = 0;
  for (const el of doc.getElementsByTagName('*')) {
    const order = ORDER[el.tagName];
    if (!order) continue;
    const pos = kids(el).map(c => (order.includes(c.tagName) ? order.indexOf(c.tagName) : order.indexOf('*')));
    assert.ok(pos.every(p => p >= 0), `${el.tagName} holds ${kids(el).map(c => c.tagName)}`);
    assert.deepEqual(pos, [...pos].sort((a, b) => a - b), `${el.tagName}: ${kids(el).map(c => c.tagName)}`);
    checked++;
  }
  assert.ok(checked > 200, `${checked} elements checked`);
  const b = first(doc, 'w:body');
  assert.equal(b.lastElementChild.tagName, 'w:sectPr');
  for (const t of doc.getElementsByTagName('w:tbl')) assert.ok(t.getElementsByTagName('w:tr').length > 0);
  for (const tc of doc.getElementsByTagName('w:tc')) assert.equal(tc.lastElementChild.tagName, 'w:p', 'a cell ends with a paragraph');
});

// A ZIP reader of its own, for the fields that matter to Word and to the fixed output.
function readZip(bytes) {
  const buf = Buffer.from(bytes);
  const eocd = buf.length - 22;
  assert.equal(buf.readUInt32LE(eocd), 0x06054b50, 'end record at the very end (no comment)');
  const count = buf.readUInt16LE(eocd + 10);
  assert.equal(buf.readUInt16LE(eocd + 8), count);
  const cdSize = buf.readUInt32LE(eocd + 12);
  let pos = buf.readUInt32LE(eocd + 16);
  assert.equal(pos + cdSize, eocd);
  const entries = [];
  for (let i = 0; i < count; i++) {
    assert.equal(buf.readUInt32LE(pos), 0x02014b50);
    const e = {
      made: buf.readUInt16LE(pos + 4), need: buf.readUInt16LE(pos + 6), flags: buf.readUInt16LE(pos + 8),
      method: buf.readUInt16LE(pos + 10), time: buf.readUInt16LE(pos + 12), date: buf.readUInt16LE(pos + 14),
      crc: buf.readUInt32LE(pos + 16), csize: buf.readUInt32LE(pos + 20), size: buf.readUInt32LE(pos + 24),
      extra: buf.readUInt16LE(pos + 30) + buf.readUInt16LE(pos + 32), attrs: buf.readUInt32LE(pos + 38),
      offset: buf.readUInt32LE(pos + 42),
    };
    const nameLen = buf.readUInt16LE(pos + 28);
    e.name = buf.toString('utf8', pos + 46, pos + 46 + nameLen);
    pos += 46 + nameLen;
    const l = e.offset;
    assert.equal(buf.readUInt32LE(l), 0x04034b50);
    const local = [4, 6, 8, 10, 12].map(o => buf.readUInt16LE(l + o)).concat([14, 18, 22].map(o => buf.readUInt32LE(l + o)));
    assert.deepEqual(local, [e.need, e.flags, e.method, e.time, e.date, e.crc, e.csize, e.size], `${e.name}: local header agrees`);
    const localName = buf.readUInt16LE(l + 26);
    assert.equal(buf.readUInt16LE(l + 28), 0, 'no extra field');
    e.data = buf.subarray(l + 30 + localName, l + 30 + localName + e.csize);
    entries.push(e);
  }
  return entries;
}

test('the package: three stored parts in order, UTF-8 names, 1 January 1980, matching checksums', () => {
  const entries = readZip(ZV.toDocx(ORNEK));
  assert.deepEqual(entries.map(e => e.name), ['[Content_Types].xml', '_rels/.rels', 'word/document.xml']);
  let next = 0;
  for (const e of entries) {
    assert.deepEqual([e.made, e.need, e.flags, e.method, e.time, e.date, e.extra, e.attrs], [20, 20, 0x0800, 0, 0, 0x0021, 0, 0], e.name);
    assert.equal(e.offset, next, 'entries follow one another');
    next += 30 + Buffer.byteLength(e.name) + e.size;
    assert.equal(e.csize, e.size);
    assert.equal(e.crc, refCrc(e.data), `${e.name}: CRC-32`);
    const xml = e.data.toString('utf8');
    assert.ok(xml.startsWith('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><'), e.name);
    assert.doesNotMatch(xml, /\n/);
  }
  const [types, rels, main] = entries.map(e => parse(e.data.toString('utf8')).documentElement);
  assert.equal(types.namespaceURI, 'http://schemas.openxmlformats.org/package/2006/content-types');
  assert.deepEqual(kids(types).map(e => [e.tagName, e.getAttribute('Extension') || e.getAttribute('PartName'), e.getAttribute('ContentType')]), [
    ['Default', 'rels', 'application/vnd.openxmlformats-package.relationships+xml'],
    ['Default', 'xml', 'application/xml'],
    ['Override', '/word/document.xml', 'application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'],
  ]);
  assert.equal(rels.namespaceURI, 'http://schemas.openxmlformats.org/package/2006/relationships');
  assert.deepEqual(kids(rels).map(e => ['Id', 'Type', 'Target'].map(a => e.getAttribute(a))), [
    ['rId1', 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument', 'word/document.xml']]);
  assert.equal(main.tagName, 'w:document');
  assert.equal(main.namespaceURI, 'http://schemas.openxmlformats.org/wordprocessingml/2006/main');
  assert.equal(entries[2].data.toString('utf8'), ZV.toDocXml(ORNEK));
});

test('the same block list always gives the same bytes', () => {
  const a = Buffer.from(ZV.toDocx(ORNEK));
  const b = Buffer.from(ZV.toDocx(JSON.parse(JSON.stringify(ORNEK))));
  const other = loadBelge();
  const c = Buffer.from(other.ZV.toDocx(ORNEK));
  assert.ok(a.equals(b) && a.equals(c));
  assert.ok(!a.equals(Buffer.from(ZV.toDocx(ORNEK.concat([{ t: 'p', x: '.' }])))), 'a different list, different bytes');
  assert.equal(ZV.toHtml(ORNEK), other.ZV.toHtml(ORNEK));
});
