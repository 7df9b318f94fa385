// Sociometry and "Kimdir Bu?": who-said-what in the scoring, the tallies and the reports, and the
// sociogram drawn from them (rings, mutual lines, arrows, names as text).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');

const plain = x => JSON.parse(JSON.stringify(x));
let page;
const Z = async () => (page = page || (await openPage())).window.ZVEK;

// Pupils "1 Ad1" … "n Adn"; choices as {chooser: [ranks…]} with numbers or texts.
const liste = n => Array.from({ length: n }, (_, i) => `${i + 1} Öğrenci${i + 1} Soyad`).join('\n');

test('scoring: choices received, weighted points, first choices, mutual pairs, status and respondents', async () => {
  const Z_ = await Z();
  const cases = [
    {
      name: 'k = 3: 3, 2 and 1 points; a pupil who chose nobody is no respondent',
      f: { liste: liste(4), k: 3, sec: { 0: ['1', '2', '3'], 1: ['0', '', ''], 2: ['', '', ''] } },
      say: [1, 1, 1, 1], puan: [3, 3, 2, 1], ilk: [1, 1, 0, 0], cevap: 2, ciftler: [[0, 1]],
      durum: ['Az seçilen', 'Az seçilen', 'Az seçilen', 'Az seçilen'],
    },
    {
      name: 'oneself, positions past the list, and "1" as 1 alike',
      f: { liste: liste(3), k: '2', sec: { 0: [0, 7], 1: ['0', 2], 2: [' 1 ', 'x'] } },
      say: [1, 1, 1], puan: [2, 2, 1], ilk: [1, 1, 0], cevap: 3, ciftler: [[1, 2]], durum: ['Az seçilen', 'Az seçilen', 'Az seçilen'],
    },
    {
      name: 'the same classmate at two ranks counts twice, the pair once',
      f: { liste: liste(3), k: 3, sec: { 0: ['1', '1', ''], 1: ['2', '0', ''] } },
      say: [1, 2, 1], puan: [2, 5, 3], ilk: [0, 1, 1], cevap: 2, ciftler: [[0, 1]], durum: ['Az seçilen', '', 'Az seçilen'],
    },
    {
      name: 'k lowered to 1: later ranks no longer score, the chooser still answered',
      f: { liste: liste(3), k: 1, sec: { 0: ['', '1'], 1: ['2'] } },
      say: [0, 0, 1], puan: [0, 0, 1], ilk: [0, 0, 1], cevap: 2, ciftler: [], durum: ['Hiç seçilmeyen', 'Hiç seçilmeyen', 'Az seçilen'],
    },
    {
      name: 'k not a number counts 3, above 5 counts 5',
      f: { liste: liste(2), k: 'üç', sec: { 0: ['1'] } }, say: [0, 1], puan: [0, 3], ilk: [0, 1], cevap: 1, ciftler: [],
      durum: ['Hiç seçilmeyen', 'Az seçilen'],
    },
  ];
  for (const c of cases) {
    const h = plain(Z_.sosHesap(c.f));
    assert.deepEqual(h.sonuclar.map(s => s.say), c.say, c.name + ': say');
    assert.deepEqual(h.sonuclar.map(s => s.puan), c.puan, c.name + ': puan');
    assert.deepEqual(h.sonuclar.map(s => s.ilk), c.ilk, c.name + ': ilk');
    assert.deepEqual(h.ciftler, c.ciftler, c.name + ': pairs');
    assert.equal(h.cevap, c.cevap, c.name + ': respondents');
    assert.deepEqual(h.sonuclar.map(s => s.durum), c.durum, c.name + ': status');
  }
  assert.equal(Z_.sosHesap({ liste: liste(2), k: 9 }).k, 5);
  assert.deepEqual([1, 2, 3, 4, 5].map(k => Z_.sosHesap({ liste: liste(2), k }).esik), [3, 4, 6, 7, 9]);
});

test('a class of 45: six choices make "Çok seçilen", two to five nothing; three negatives mark the pupil', async () => {
  const Z_ = await Z();
  const sec = {}, osec = {};
  // Pupils 1-6 choose pupil 0 first; pupils 7-11 choose pupil 44 first; pupils 12-14 reject pupil 3.
  for (let i = 1; i <= 6; i++) sec[i] = ['0'];
  for (let i = 7; i <= 11; i++) sec[i] = ['44'];
  for (let i = 12; i <= 14; i++) osec[i] = [3];
  const h = Z_.sosHesap({ liste: liste(45), k: 3, sec, osec, osoru: 'Kimi istemezsin?' });
  assert.equal(h.n, 45);
  assert.equal(h.sonuclar[0].durum, 'Çok seçilen');
  assert.equal(h.sonuclar[0].puan, 18);
  assert.deepEqual(plain(h.sonuclar[0].kimden), [1, 2, 3, 4, 5, 6]);
  assert.equal(h.sonuclar[44].durum, '', 'five choices: no status');
  assert.equal(h.sonuclar[3].olum, 3);
  assert.equal(h.sonuclar[3].durum, 'Hiç seçilmeyen; Olumsuz tercihte öne çıkan');
  assert.equal(h.cevap, 11);
  const rapor = Z_.sosBuild({}, { liste: liste(45), k: 3, sec, osec, osoru: 'Kimi istemezsin?' });
  const tablo = rapor.find(b => b.t === 'table');
  assert.deepEqual(plain(tablo.head), ['Sıra', 'Öğrenci', 'Seçilme', '1. seçim', 'Puan', 'Karşılıklı', 'Olumsuz', 'Durum']);
  assert.deepEqual(plain(tablo.rows.slice(0, 2).map(r => r.slice(0, 5))), [['1', 'Ö.S. (1)', '6', '6', '18'], ['2', 'Ö.S. (45)', '5', '5', '15']]);
  assert.equal(tablo.rows.length, 45);
  const ozet = plain(rapor.find((b, i) => b.t === 'kv' && rapor[i - 1].x === 'ÖZET').rows);
  assert.deepEqual(ozet.map(r => r[0]), ['Çok seçilen (6 ve üzeri)', 'Hiç seçilmeyen', 'Az seçilen (1 seçim)', 'Olumsuz tercihte öne çıkan (3+)', 'Karşılıklı seçimler']);
  assert.equal(ozet[0][1], 'Ö.S. (1)');
  assert.equal(ozet[3][1], 'Ö.S. (4)');
  assert.equal(ozet[4][1], '—');
});

test('report: ties keep list order, full names only when chosen, no pupil ends the report early', async () => {
  const Z_ = await Z();
  const f = { liste: '12. Ayşe Kaya\n13-Can Öz\nDeniz Ak', k: 2, sec: { 0: ['1'], 1: ['0'], 2: ['0', '1'] }, basHarf: 'false' };
  let b = Z_.sosBuild({ ad: 'Mehmet Öz' }, f);
  const rows = plain(b.find(x => x.t === 'table').rows);
  assert.deepEqual(rows.map(r => r[1]), ['Ayşe Kaya (12)', 'Can Öz (13)', 'Deniz Ak'], 'the string "false" is not true: full names');
  assert.deepEqual(rows.map(r => r[4]), ['4', '3', '0']);
  assert.equal(b.find(x => x.t === 'kv' && x.rows[0][0].startsWith('Çok')).rows[3][1], 'Ayşe Kaya (12) ↔ Can Öz (13)');
  assert.deepEqual(plain(b[b.length - 1].names), ['……………………\nSınıf Rehber Öğretmeni', 'Mehmet Öz\nRehber Öğretmen'],
    'the counsellor signs as the counsellor; the class guidance teacher by hand');
  assert.deepEqual(plain(Z_.sosBuild({ ad: 'Mehmet Öz' }, { ...f, ogretmen: 'Can Er' }).at(-1).names),
    ['Can Er\nSınıf Rehber Öğretmeni', 'Mehmet Öz\nRehber Öğretmen']);
  const resim = b.find(x => x.t === 'resim');
  assert.equal(resim.svg, Z_.sosyogramSVG(f), 'the sociogram goes into the report as a picture');
  assert.deepEqual(plain(Z_.sosBuild({}, { ...f, basHarf: true }).find(x => x.t === 'table').rows.map(r => r[1])), ['A.K. (12)', 'C.Ö. (13)', 'D.A.']);

  b = Z_.sosBuild({}, { liste: '  \n', mod: 'sosyometri' });
  assert.deepEqual(plain(b.slice(-2).map(x => x.t === 'p' ? x.x : x.t)), ['kv', 'Öğrenci listesini giriniz.']);
  assert.ok(!b.some(x => x.t === 'sign' || x.t === 'resim'));
  assert.deepEqual(plain(Z_.sosBuild({}, { liste: 'Tek Kişi' }).filter(x => x.t === 'resim')), [], 'one pupil: no sociogram');
  assert.equal(Z_.sosyogramSVG({ liste: 'Tek Kişi' }), '');
});

test('answers belong to the pupil: an old draft reads by position, a keyed one follows its pupils through list edits', async () => {
  const Z_ = await Z();
  const eski = { liste: '101 Ali Can\n102 Burak Er\nCem Su', osoru: 'x', sec: { 0: ['1', '2'], 1: ['0'], 2: ['1'], 7: ['0'] },
    osec: { 1: ['2'] }, kim: { 2: { 0: '3' } } };
  const f = plain(Z_.ogrenciyeGore(eski));
  assert.deepEqual([f.anahtar, f.sec, f.osec, f.kim, f.eskiKonum], ['ogrenci',
    { 'no:101': ['no:102', 'ad:Cem Su'], 'no:102': ['no:101'], 'ad:Cem Su': ['no:102'] }, { 'no:102': ['ad:Cem Su'] },
    { 'ad:Cem Su': { 0: '3' } }, { sec: { 7: ['0'] } }], 'positions past the list are kept aside, not given to anyone');
  assert.deepEqual(plain(Z_.sosHesap(eski).sonuclar), plain(Z_.sosHesap(f).sonuclar), 'the old draft scores as it did');
  const say = v => plain(Z_.sosHesap(v).sonuclar.map(s => [s.say, s.olum, s.karsilikli]));
  const cases = [
    ['a pupil joins as the 2nd line', '101 Ali Can\n103 Yeni Gelen\n102 Burak Er\nCem Su', [[1, 0, 1], [0, 0, 0], [2, 0, 1], [1, 1, 0]]],
    ['the list reordered, a name corrected where the number is', '102 Burak Er\nCem Su\n101 Ali Can Yılmaz', [[2, 0, 1], [1, 1, 0], [1, 0, 1]]],
    ['a pupil leaves and takes away his answers and the choices of him', '101 Ali Can\nCem Su', [[0, 0, 0], [1, 0, 0]]],
  ];
  for (const [name, liste, want] of cases) assert.deepEqual(say({ ...f, liste }), want, name);
  assert.deepEqual(say({ ...eski, liste: 'Yeni Gelen\n' + eski.liste }), [[1, 0, 1], [2, 0, 1], [1, 1, 0], [0, 0, 0]],
    'an old draft is read by position against the list it is given');
  assert.deepEqual(plain(Z_.listedeOlmayanlar({ ...f, liste: '101 Ali Can\nCem Su', adlar: { 'no:102': '102 Burak Er' } }, ['sec', 'osec', 'kim'])),
    [{ anahtar: 'no:102', ad: '102 Burak Er' }]);
  assert.deepEqual(plain(Z_.ogrenciAnahtarlari(Z_.ogrenciSatirlari('Ali  Can\n5 Ali Can\nAli Can\n5. Başka'))),
    ['ad:Ali Can', 'no:5', 'ad:Ali Can#2', 'no:5#2'], 'two pupils of one key are told apart in list order');
});

test('"Kimdir Bu?": tallies, the five most named, the negatives named twice, the never named', async () => {
  const Z_ = await Z();
  const oz = 'Yardımsever\nNeşeli\n(-)   Kavgacı\n(-) Yalnız';
  const kim = { 0: { 0: '3', 2: '1' }, 1: { 1: 'abc', 2: '2', 3: '1' }, 2: { 0: '1' }, 3: { 0: '1' }, 4: { 1: 1 }, 5: { 0: '2' }, 6: { 0: ' 1 ' } };
  const f = { mod: 'kimdir', liste: liste(8), oz, kim };
  const h = plain(Z_.kimHesap(f));
  assert.deepEqual(h.ozellikler.map(o => [o.ad, o.olumsuz]), [['Yardımsever', false], ['Neşeli', false], ['Kavgacı', true], ['Yalnız', true]]);
  assert.deepEqual(h.sonuclar.map(s => [s.arti, s.eksi]), [[3, 1], [0, 3], [1, 0], [1, 0], [1, 0], [2, 0], [1, 0], [0, 0]]);
  const b = Z_.sosBuild({}, f);
  assert.equal(b.find(x => x.t === 'h1').x, '"KİMDİR BU?" TEKNİĞİ SONUÇ ÇİZELGESİ');
  assert.deepEqual(plain(b.find(x => x.t === 'ol').items), ['Yardımsever', 'Neşeli', 'Kavgacı (olumsuz)', 'Yalnız (olumsuz)']);
  const t = b.find(x => x.t === 'table');
  assert.deepEqual(plain(t.head), ['Öğrenci', '1', '2', '3', '4', 'Olumlu', 'Olumsuz']);
  assert.deepEqual(plain(t.gen), [58, 6, 6, 6, 6, 9, 9], 'a wide name column, narrow number columns');
  const gen12 = plain(Z_.sosBuild({}, { ...f, oz: Array.from({ length: 12 }, (_, i) => 'Özellik ' + i).join('\n') }).find(x => x.t === 'table').gen);
  assert.deepEqual([gen12.length, gen12[0], gen12[1], gen12.reduce((a, x) => a + x)], [15, 34, 4, 100]);
  assert.deepEqual(plain(t.rows[1]), ['Ö.S. (2)', '', '', '2', '1', '0', '3'], 'an empty cell for 0, a non-number counts 0');
  const one = plain(b.find(x => x.t === 'kv' && x.rows[0][0].startsWith('Olumlu')).rows);
  assert.equal(one[0][1], 'Ö.S. (1) – 3, Ö.S. (6) – 2, Ö.S. (3) – 1, Ö.S. (4) – 1, Ö.S. (5) – 1', 'at most five, ties in list order');
  assert.equal(one[1][1], 'Ö.S. (2) – 3');
  assert.equal(one[2][1], 'Ö.S. (8)');
  assert.ok(!b.some(x => x.t === 'resim'), 'no sociogram in "Kimdir Bu?"');
});

function svgDoc(w, svg) {
  const d = new w.DOMParser().parseFromString(svg, 'image/svg+xml');
  assert.equal(d.getElementsByTagName('parsererror').length, 0, 'well-formed SVG');
  return d;
}

test('sociogram: rings by times chosen, one line a mutual pair, arrows for first choices, names as text', async () => {
  const Z_ = await Z();
  const w = page.window;
  const ad = '<b>&"x';
  const f = {
    liste: `7 ${ad}\n8 Burak Er\n9 Cem Su\nDeniz Ak`, k: 3,
    // 0 and 1 choose each other at two ranks each; 2 chooses 0 first and 1 second; 3 chooses 0, then 2.
    sec: { 0: ['1', '1', ''], 1: ['0', '0', ''], 2: ['0', '1', ''], 3: ['0', '2', ''] }, osec: { 1: ['2'], 3: ['2'], 0: ['2'] },
  };
  let d = svgDoc(w, Z_.sosyogramSVG(f));
  const svg = d.documentElement;
  const boy = Number(svg.getAttribute('height'));
  assert.deepEqual([svg.getAttribute('viewBox'), svg.getAttribute('width'), svg.getAttribute('font-family')], [`0 0 900 ${boy}`, '900', 'Arial,sans-serif']);
  assert.ok(boy > 900 && boy < 1000, 'a band for the legend under the 900 × 900 drawing');
  const lines = [...d.getElementsByTagName('line')].filter(l => !l.closest('g'));
  const blue = lines.filter(l => l.getAttribute('stroke') === '#1565c0');
  assert.equal(blue.length, 1, 'one line for the pair, though each chose the other twice');
  const arrows = lines.filter(l => l.getAttribute('stroke') === '#777');
  assert.equal(arrows.length, 2, 'first choices of 2 and 3 only');
  assert.ok(arrows.every(l => l.getAttribute('marker-end') === 'url(#ok)' && l.getAttribute('stroke-width') === '1.8'));
  const nodes = [...d.getElementsByTagName('circle')].filter(c => c.getAttribute('r') === '22');
  // say: 0 → 4 (m), 1 → 3, 2 → 1, 3 → 0. Radius 90 + 300 (1 − say / m); alone on its ring, pupil i
  // stands at angle i/n·360° − 90°.
  const expect = [[450, 450 - 90], [450 + 165, 450], [450, 450 + 315], [450 - 390, 450]];
  nodes.forEach((c, i) => {
    assert.ok(Math.abs(Number(c.getAttribute('cx')) - expect[i][0]) < 0.1 && Math.abs(Number(c.getAttribute('cy')) - expect[i][1]) < 0.1, `pupil ${i} on its ring`);
  });
  assert.deepEqual(nodes.map(c => c.getAttribute('fill')), ['#c8e6c9', '#c8e6c9', '#ffe0b2', '#ef9a9a']);
  assert.deepEqual(nodes.map(c => c.getAttribute('stroke')), ['#333', '#333', '#b71c1c', '#333'], 'three negative choices: dark red border');
  assert.equal(d.getElementsByTagName('b').length, 0, 'a name creates no element');
  const lejant = d.getElementById('zvekLejant');
  assert.ok(Number(lejant.querySelector('rect').getAttribute('y')) >= 900, 'the legend is under the drawing, not over it');
  assert.deepEqual([...lejant.getElementsByTagName('circle')].map(c => c.getAttribute('fill')), ['#ffd54f', '#c8e6c9', '#ffe0b2', '#ef9a9a', '#fff'],
    'every fill colour, and the border');
  assert.match(lejant.textContent, /Çok seçilen \(6 ve üzeri seçim.*Orta \(2-5 seçim\).*Az seçilen.*Hiç seçilmeyen.*olumsuz tercihte öne çıkan.*Karşılıklı seçim.*1\. seçim/);
  const texts = [...d.getElementsByTagName('text')].map(t => t.textContent);
  assert.ok(texts.includes('<. (4)'), 'initials of the name as typed');
  assert.ok(texts.includes('4') && texts.includes('7'), 'the school number, or the position when there is none');
  d = svgDoc(w, Z_.sosyogramSVG({ ...f, basHarf: false }));
  assert.ok([...d.getElementsByTagName('text')].some(t => t.textContent === '<b>&"x (4)'), 'the first word of the full name, as typed');

  d = svgDoc(w, Z_.sosyogramSVG({ ...f, tumOk: true }));
  const all = [...d.getElementsByTagName('line')].filter(l => !l.closest('g'));
  assert.equal(all.filter(l => l.getAttribute('stroke') === '#1565c0').length, 1, 'still one line for the pair');
  assert.equal(all.filter(l => l.getAttribute('stroke-dasharray') === '5 4').length, 2, 'the second choices of 2 and 3');
  d = svgDoc(w, Z_.sosyogramSVG({ ...f, tumOk: 'false' }));
  assert.equal([...d.getElementsByTagName('line')].filter(l => l.getAttribute('stroke-dasharray') === '5 4').length, 0, '"false" draws first choices only');
});

test('the PNG is named after the class', async () => {
  const Z_ = await Z();
  assert.deepEqual(['9/A', '', '10 - B şubesi!', 'Özel/Çağ İ'].map(Z_.sosyogramPngAdi),
    ['sosyogram-9_A.png', 'sosyogram-sinif.png', 'sosyogram-10_-_B_şubesi_.png', 'sosyogram-Özel_Çağ_İ.png']);
});
