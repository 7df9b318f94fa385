// The preview of a block list: the official number line, every block kind, and escaping (the
// preview is the one place where data becomes HTML).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadBelge, ORNEK } = require('../support/belge.js');

const win = loadBelge();
const ZV = win.ZV;
const plain = x => JSON.parse(JSON.stringify(x));

function render(blocks) {
  const doc = win.document.getElementById('doc');
  doc.innerHTML = ZV.toHtml(blocks);
  return doc;
}

test('preSayi turns Sayı, Tarih and Konu rows, in any order, into the number line', () => {
  const rows = { S: ['Sayı', 'E-1'], T: ['Tarih', '01.02.2027'], K: ['Konu', 'Gezi hk.'], E: ['Ek', '2 sayfa'] };
  for (const order of ['STKE', 'KSTE', 'TKSE', 'EKTS', 'SEKT', 'KTES']) {
    const got = plain(ZV.preSayi([{ t: 'h1', x: 'Başlık' }, { t: 'kv', rows: [...order].map(k => rows[k]) }]));
    assert.deepEqual(got, [
      { t: 'h1', x: 'Başlık' },
      { t: 'sayi', sayi: 'E-1', tarih: '01.02.2027', konu: 'Gezi hk' },
      { t: 'kv', rows: [['Ek', '2 sayfa']] },
    ], `row order ${order}`);
  }
});

test('preSayi removes the whole trailing punctuation run from the subject and nothing else', () => {
  const cases = [
    ['Toplantı hk.;', 'Toplantı hk'],
    ['Toplantı hk', 'Toplantı hk'],
    ['Rehberlik planı:,.;', 'Rehberlik planı'],
    ['Rehberlik planı. ;', 'Rehberlik planı'],
    ['4.B sınıfı, ziyaret.', '4.B sınıfı, ziyaret'],
    ['…………', '…………'],
    ['', ''],
  ];
  for (const [konu, want] of cases) {
    const [b] = ZV.preSayi([{ t: 'kv', rows: [['Sayı', '1'], ['Tarih', '2'], ['Konu', konu]] }]);
    assert.equal(b.konu, want, JSON.stringify(konu));
  }
});

test('preSayi leaves a table without all three rows, an empty table and other blocks as they are', () => {
  const input = [
    { t: 'kv', rows: [['Sayı', '1'], ['Tarih', '2']] },
    { t: 'kv', rows: [] },
    { t: 'kv', rows: [['Sayı:', '1'], ['Tarih', '2'], ['Konu', '3']] },
    { t: 'p', x: 'Sayı' },
  ];
  const before = JSON.stringify(input);
  assert.deepEqual(plain(ZV.preSayi(input)), JSON.parse(before));
  assert.equal(JSON.stringify(input), before, 'the builder’s list is not changed');
});

test('preSayi matches trimmed labels, takes the first of a repeated label and keeps the rest in order', () => {
  const got = plain(ZV.preSayi([{ t: 'kv', rows: [
    [' Sayı ', 'A'], ['Tarih', 'B'], ['Sayı', 'ikinci'], ['Konu ', 'C'], ['Ek', 'D'], ['Konu'],
  ] }]));
  assert.deepEqual(got, [
    { t: 'sayi', sayi: 'A', tarih: 'B', konu: 'C' },
    { t: 'kv', rows: [['Sayı', 'ikinci'], ['Ek', 'D'], ['Konu']] },
  ]);
});

test('the number line shows the number left, the date right and the subject below across both cells', () => {
  const doc = render([{ t: 'kv', rows: [['Sayı', 'E-9'], ['Konu', 'Toplantı hk.;'], ['Tarih', '16.12.2026'], ['Ek', 'Liste']] }]);
  const tables = doc.querySelectorAll('table');
  assert.equal(tables.length, 2);
  const [first, second] = tables[0].rows;
  assert.equal(first.cells[0].textContent, 'Sayı : E-9');
  assert.equal(first.cells[1].textContent, '16.12.2026');
  assert.ok(first.cells[1].classList.contains('sag'));
  assert.equal(second.cells.length, 1);
  assert.equal(second.cells[0].colSpan, 2);
  assert.equal(second.cells[0].textContent, 'Konu : Toplantı hk');
  assert.ok(tables[1].classList.contains('kv'));
  assert.deepEqual([...tables[1].rows].map(r => [...r.cells].map(c => c.tagName + ':' + c.textContent)), [['TH:Ek', 'TD:Liste']]);
});

test('every block kind renders by its rule', () => {
  const cases = [
    [{ t: 'center', x: 'T.C.' }, d => d.querySelector('p.c.b').textContent === 'T.C.'],
    [{ t: 'h1', x: 'Başlık' }, d => d.querySelector('h1').textContent === 'Başlık'],
    [{ t: 'h2', x: 'Bölüm' }, d => d.querySelector('h2').textContent === 'Bölüm'],
    // A line feed is a line break in the preview as it is in Word (tick boxes, paragraphs, name and title).
    [{ t: 'p', x: 'bir\niki' }, d => d.querySelector('p').innerHTML === 'bir<br>iki'],
    [{ t: 'note', x: 'Not' }, d => d.querySelector('p').className === 'note' && d.querySelector('p').textContent === 'Not'],
    [{ t: 'note', x: 'Kontrol ediniz', ekran: true }, d => d.querySelector('p').className === 'note noprint'],
    [{ t: 'ol', items: ['a', 'b', 'c'], tags: ['resmî kaynak', '', 'doğrulanmadı'] }, d =>
      [...d.querySelectorAll('ol > li')].map(li => li.textContent).join('|') === 'a resmî kaynak|b|c doğrulanmadı' &&
      [...d.querySelectorAll('li > span')].every(s => s.className === 'tag noprint') && d.querySelectorAll('span').length === 2],
    [{ t: 'ul', items: ['x', 'y'] }, d => [...d.querySelectorAll('ul > li')].map(li => li.textContent).join('|') === 'x|y'],
    [{ t: 'kv', rows: [['Ad', 'Ali'], ['Sınıf']] }, d =>
      d.querySelector('table.kv').rows.length === 2 && d.querySelector('th').textContent === 'Ad' &&
      d.querySelectorAll('td')[1].textContent === '' && d.querySelector('table.kv').rows[1].className === 'yaz'],
    [{ t: 'table', head: ['A', 'B'], rows: [], small: true, optik: true }, d =>
      d.querySelector('table').className === 'grid small optik' && d.querySelectorAll('thead th').length === 2 &&
      d.querySelectorAll('tbody tr').length === 0],
    [{ t: 'table', head: [], rows: [['x']] }, d => !d.querySelector('thead') && d.querySelectorAll('td').length === 1],
    // Rows left for handwriting are marked for their writing height; widths come only as numbers.
    [{ t: 'table', head: ['No', 'Ad', 'İmza'], rows: [['1', '', ' '], ['2', 'Ali', '']], gen: [10, 60, 30] }, d =>
      [...d.querySelectorAll('tbody tr')].map(r => r.className).join('|') === 'yaz|' &&
      [...d.querySelectorAll('col')].map(c => c.style.width).join('|') === '10%|60%|30%'],
    [{ t: 'table', head: ['A', 'B'], rows: [['', '']], gen: ['50%"><script>', 50] }, d =>
      !d.querySelector('colgroup') && !d.querySelector('script') && d.querySelector('tbody tr').className === 'yaz'],
    [{ t: 'table', head: ['A'], rows: [['bir\niki'], []], tall: true }, d =>
      d.querySelector('table').className === 'grid tall' && d.querySelector('tbody td').innerHTML === 'bir<br>iki' &&
      d.querySelectorAll('tbody tr').length === 2],
    [{ t: 'sign', names: ['Ali Veli\nÖğretmen', 'B', 'C', 'D'] }, d =>
      d.querySelectorAll('.sign > div').length === 4 && d.querySelectorAll('.sign .cizgi').length === 4 &&
      d.querySelector('.sign > div').innerHTML === '<div class="cizgi"></div>Ali Veli<br>Öğretmen'],
    [{ t: 'sign', names: ['A', 'B', 'C', 'D'], sutun: 2 }, d => d.querySelector('.sign').className === 'sign s2'],
    [{ t: 'sign', names: ['A'], sutun: 7 }, d => d.querySelector('.sign').className === 'sign'],
    [{ t: 'onay', x: 'OLUR', tarih: '01.01.2027', ad: 'Emine Şimşek', unvan: 'Okul Müdürü' }, d =>
      d.querySelector('.onay').innerHTML === '<b>OLUR</b><br>01.01.2027<br><br>Emine ŞİMŞEK<br>Okul Müdürü'],
    [{ t: 'onay', x: 'OLUR', ad: '……………………', unvan: 'Okul Müdürü' }, d =>
      d.querySelector('.onay').textContent === 'OLUR……………………Okul Müdürü'],
    [{ t: 'ogr', x: ['Ad', 'No', 'Sınıf'] }, d => [...d.querySelectorAll('.ogr > span')].map(s => s.textContent).join('|') === 'Ad|No|Sınıf'],
    [{ t: 'landscape' }, d => d.innerHTML === ''],
    [{ t: 'bilinmeyen', x: 'görünmez' }, d => d.innerHTML === ''],
  ];
  for (const [block, ok] of cases) {
    assert.ok(ok(render([block])), `${block.t}: ${render([block]).innerHTML}`);
  }
});

test('a question marks the right option, leaves bos × 1.6 em and shows points and answer', () => {
  const cases = [
    [{ t: 'q', n: 3, x: 'Soru\nikinci satır', puan: 5, sec: ['A) bir', 'B) iki', 'Bb'], dogru: 'B', bos: 3, cevap: 'iki' },
      { p: '<b>3.</b> Soru<br>ikinci satır<i> (5 puan)</i>', dogru: ['B) iki', 'Bb'], bos: '4.8em', cvp: 'Cevap: iki' }],
    [{ t: 'q', n: 4, x: 'Açık uçlu', bos: '2' }, { p: '<b>4.</b> Açık uçlu', dogru: [], bos: '3.2em', cvp: null }],
    [{ t: 'q', n: 5, x: 'Puan sıfır', puan: 0, sec: ['A) x'], dogru: '' }, { p: '<b>5.</b> Puan sıfır<i> (0 puan)</i>', dogru: [], bos: null, cvp: null }],
  ];
  for (const [block, want] of cases) {
    const d = render([block]);
    assert.equal(d.querySelector('.q > p').innerHTML, want.p);
    assert.deepEqual([...d.querySelectorAll('.q .opts .dogru')].map(e => e.textContent), want.dogru);
    const bos = d.querySelector('.q .bos');
    assert.equal(bos ? bos.style.height : null, want.bos);
    const cvp = d.querySelector('.q p.cvp');
    assert.equal(cvp ? cvp.textContent : null, want.cvp);
  }
});

test('two-column stretches open and close in pairs, so a stray end never closes the page’s own boxes', () => {
  const cases = [
    [[{ t: 'colstart' }, { t: 'p', x: 'içeride' }, { t: 'colend' }, { t: 'p', x: 'dışarıda' }], 'içeride', 'dışarıda'],
    [[{ t: 'colend' }, { t: 'p', x: 'dışarıda' }, { t: 'colstart' }, { t: 'p', x: 'içeride' }], 'içeride', 'dışarıda'],
  ];
  for (const [blocks, inside, outside] of cases) {
    const html = ZV.toHtml(blocks);
    assert.equal((html.match(/<div/g) || []).length, (html.match(/<\/div>/g) || []).length, html);
    const d = render(blocks);
    assert.equal(d.querySelector('.cols2 p').textContent, inside);
    assert.equal(d.querySelector(':scope > p').textContent, outside);
  }
});

test('fragments are joined by line feeds, and missing texts render as empty text', () => {
  assert.equal(ZV.toHtml([{ t: 'h1', x: 'A' }, { t: 'p', x: 'B' }]), '<h1>A</h1>\n<p>B</p>');
  assert.equal(ZV.toHtml([]), '');
  const bare = ['center', 'h1', 'h2', 'p', 'note', 'onay', 'q'].map(t => ({ t }));
  const d = render(bare);
  assert.equal(d.textContent.replace(/\s/g, ''), '.', 'only the question’s own full stop is left');
  assert.doesNotMatch(d.innerHTML, /undefined|null|NaN/);
});

test('esc escapes the ampersand, angle brackets and double quote, and mends what XML forbids', () => {
  const cases = [
    ['Ali & Veli <b>"x"</b>', 'Ali &amp; Veli &lt;b&gt;&quot;x&quot;&lt;/b&gt;'],
    ["Öğretmen'in", "Öğretmen'in"],
    ['&amp;', '&amp;amp;'],
    [12, '12'],
    [0, '0'],
    [null, ''],
    [undefined, ''],
    ['a\r\nb\rc\u000bd\u000ce', 'a\nb\nc\nd\ne'],
    ['a\u0000\u0007\u001f\ufffe\uffff\udc00\ud800b\ud83d\ude00\tc', 'ab\ud83d\ude00\tc'],
  ];
  for (const [input, want] of cases) assert.equal(ZV.esc(input), want, JSON.stringify(input));
  // The preview mends pasted text by the Word file's rule, so both show the same text.
  assert.equal(ZV.toHtml([{ t: 'table', head: ['x\u000by'], rows: [] }]),
    '<table class="grid"><thead><tr><th>x<br>y</th></tr></thead><tbody></tbody></table>');
});

test('no value of any block becomes markup: hostile texts, numbers and tags stay text', () => {
  const evil = '<img src=x onerror="alert(1)"><b>kalın</b>"\'&amp;';
  // The same list twice: every value hostile, and every value a plain word.
  const fill = v => JSON.parse(JSON.stringify(ORNEK, (k, x) => (typeof x === 'string' && k !== 't' ? v : x)))
    .map(b => (b.t === 'q' ? { ...b, n: v, puan: v, dogru: v.charAt(0), bos: `3" onmouseover="${v}`, sec: [v + 'A', 'B' + v] } : b))
    .concat([{ t: 'q', n: 2, x: v, bos: `2;background:url(http://${v}/)` }]);
  const shape = el => [...el.querySelectorAll('*')].map(e => e.tagName + '.' + e.className).join(',');
  const plainShape = shape(render(fill('x')));
  const d = render(fill(evil));
  assert.equal(shape(d), plainShape, 'data added no element');
  assert.equal(d.querySelectorAll('img, script').length, 0);
  for (const el of d.querySelectorAll('*')) {
    for (const a of el.attributes) assert.ok(['class', 'colspan'].includes(a.name), `attribute ${a.name} on ${el.tagName}`);
  }
  assert.equal(d.querySelectorAll('.bos').length, 0, 'a non-numeric bos makes no blank area');
  assert.ok(d.textContent.includes(evil));
  assert.ok(d.querySelector('.tag').textContent === evil, 'a status tag is text too');
});

test('the preview box is rewritten piece by piece: unchanged pieces keep their nodes, the box equals the full render', () => {
  const doc = win.document.createElement('div');
  const long = 'Uzun gözlem metni. '.repeat(2000);
  const v1 = [
    { t: 'h1', x: 'FORM' },
    { t: 'kv', rows: [['Öğrenci', 'A']] },
    { t: 'colstart' }, { t: 'p', x: 'sol' }, { t: 'p', x: 'sağ' }, { t: 'colend' },
    { t: 'p', x: long },
    { t: 'sign', names: ['Ayşe Kaya\nRehber Öğretmen'] },
  ];
  ZV.onizlemeYaz(doc, v1);
  assert.equal(doc.innerHTML, ZV.toHtml(v1));
  const longNode = [...doc.children].find(e => e.textContent === long);
  const cases = [
    // [blocks, whether the long paragraph's node stays]
    [v1.map((b, i) => (i === 1 ? { t: 'kv', rows: [['Öğrenci', 'Ali <b>']] } : b)), true],
    [v1.map((b, i) => (i === 3 ? { t: 'p', x: 'sol 2' } : b)), true],
    [v1.map((b, i) => (i === 7 ? { t: 'sign', names: ['B'] } : b)), true],
    [v1.concat([{ t: 'p', x: 'yeni' }]), false],
    [v1.slice(0, 3), false],
    [[], false],
    [v1, false],
  ];
  for (const [blocks, stays] of cases) {
    ZV.onizlemeYaz(doc, blocks);
    assert.equal(doc.innerHTML, ZV.toHtml(blocks), JSON.stringify(blocks).slice(0, 80));
    if (stays) assert.ok(longNode.parentNode === doc, 'the long paragraph was not parsed again');
  }
  // A box changed behind its back is written whole.
  doc.innerHTML = '<p>başka</p>';
  ZV.onizlemeYaz(doc, v1);
  assert.equal(doc.innerHTML, ZV.toHtml(v1));
});
