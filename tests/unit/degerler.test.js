// Values on their way into a document: the one rule for a signer's title, the profile made
// regular when it is read, values isolated in their writing direction, and a school's acronyms
// kept in its heading.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadMotor, plain } = require('../support/motor.js');

const win = loadMotor({ now: '2026-12-16T10:00:00' });
const ZV = win.ZV;

test('a signer\'s title: a branch that names the role stands, any other is the branch\'s teacher', () => {
  const cases = [
    ['Rehber Öğretmen', 'Rehber Öğretmen'],
    ['Rehber Öğretmen / Psikolojik Danışman', 'Rehber Öğretmen / Psikolojik Danışman'],
    ['Psikolojik Danışman', 'Psikolojik Danışman'],
    ['REHBER ÖĞRETMENİ', 'REHBER ÖĞRETMENİ'],
    ['Sınıf Öğretmeni', 'Sınıf Öğretmeni'],
    ['Okul Öncesi Öğretmeni', 'Okul Öncesi Öğretmeni'],
    ['Özel Eğitim Öğretmeni', 'Özel Eğitim Öğretmeni'],
    ['  Türkçe  ', 'Türkçe Öğretmeni'],
    ['Fen   Bilimleri', 'Fen Bilimleri Öğretmeni'],
    ['Rehberlik ve Psikolojik Danışmanlık', 'Rehber Öğretmen'],
    ['Rehberlik', 'Rehber Öğretmen'],
    ['PDR', 'Rehber Öğretmen'],
    ['Rehber Öğretmen (Psikolojik Danışman)', 'Rehber Öğretmen (Psikolojik Danışman)'],
    ['Öğretmen', 'Öğretmen'],
    ['Öğretmenlik Uygulaması', 'Öğretmenlik Uygulaması Öğretmeni'],
    ['', 'Öğretmen'],
    [undefined, 'Öğretmen'],
  ];
  for (const [brans, want] of cases) assert.equal(ZV.unvan(brans), want, JSON.stringify(brans));
  assert.equal(ZV.unvan('', 'Rehber Öğretmen'), 'Rehber Öğretmen', 'a caller\'s own word for no branch');

  // Every signature block of the catalogue uses it: no "Öğretmen Öğretmeni", no "Danışman Öğretmeni".
  const p = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', mudur: 'Mehmet Öz', okul: 'Atatürk Ortaokulu', sinif: '7-B' };
  for (const t of ZV.T) {
    const names = plain(t.build(p, ZV.defaults(t))).filter(b => b.t === 'sign').flatMap(b => b.names);
    for (const n of names) {
      assert.doesNotMatch(n, /Öğretmen(i)? Öğretmeni|Danışman Öğretmeni/, `${t.id}: ${n}`);
      // The head teacher is written one way: the surname in capitals, as in the approval block.
      if (n.includes('Mehmet')) assert.match(n, /^Mehmet ÖZ\n/, `${t.id}: ${n}`);
    }
  }
});

test('the stored profile is made regular once: every field a text, the colleagues a list of texts', () => {
  const cases = [
    // [stored, fields to compare]
    [{ ad: 'Ayşe', zumre: ['Can', ' Ece ', '', null, 7] }, { ad: 'Ayşe', zumre: ['Can', 'Ece', '7'] }],
    [{ zumre: 'Can Ak\nEce Su' }, { zumre: ['Can Ak', 'Ece Su'] }],
    [{ zumre: 'Can Ak; Ece Su, Deniz Er' }, { zumre: ['Can Ak', 'Ece Su', 'Deniz Er'] }],
    [{ zumre: { 0: 'Can' } }, { zumre: [] }],
    [{ zumre: null }, { zumre: [] }],
    [{ ad: 42, okul: null, mudur: { ad: 'x' }, sinif: ['7-B'], il: true }, { ad: '42', okul: '', mudur: '', sinif: '', il: 'true' }],
    [{}, { ad: '', brans: '', okul: '', il: '', ilce: '', mudur: '', sinif: '', zumre_baskani: '', zumre: [] }],
    [null, { ad: '', zumre: [] }],
    [['Ayşe'], { ad: '', zumre: [] }],
    ['Ayşe', { ad: '', zumre: [] }],
  ];
  for (const [stored, want] of cases) {
    const got = plain(ZV.profilDuzelt(stored));
    for (const k of Object.keys(want)) assert.deepEqual(got[k], want[k], `${JSON.stringify(stored)} → ${k}`);
  }
});

test('a profile stored with colleagues as one text builds every document of the catalogue', () => {
  // What a synced or hand-edited profile may hold; before, the meeting documents stopped on it.
  const stored = { ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu', mudur: 'Mehmet Öz', zumre: 'Can Ak\nEce Su', brans: 7 };
  const w = loadMotor({ stored: { zv_profil_v1: stored }, ve: ['js/kabuk/durum.js'] });
  assert.deepEqual(plain(w.P.zumre), ['Can Ak', 'Ece Su']);
  assert.equal(w.P.brans, '7');
  for (const t of w.ZV.T.filter(x => !x.yazi && !x.mevzuat)) {
    const html = w.ZV.toHtml(w.ZV.belge(t, stored, w.ZV.defaults(t)));
    assert.ok(html.includes('<'), t.id);
  }
});

test('a right-to-left override in a value turns only that value, never the rest of its paragraph', () => {
  const RLO = '\u202e', FSI = '\u2068', PDI = '\u2069';
  const t = ZV.get('deo_veli');
  const blocks = plain(ZV.belge(t, { okul: 'Atatürk Ortaokulu' }, { ogr: `Can${RLO}Yıldız`, sinif: '3-A', no: `1${PDI}2${RLO}` }));
  const p = blocks.find(b => b.t === 'p').x;
  assert.ok(p.includes(`${FSI}Can${RLO}Yıldız${PDI} adlı öğrencinin`), p);
  // An isolate end typed inside the value cannot close the wrapper early.
  assert.ok(p.includes(`${FSI}12${RLO}${PDI} numarayla`), p);
  // Values without direction marks pass untouched; so does the text of the template.
  assert.equal(ZV.yalit('Ayşe Kaya'), 'Ayşe Kaya');
  assert.equal(ZV.yalit(5), 5);
  // The preview and the Word file keep the isolate around the value.
  assert.ok(ZV.toHtml(blocks).includes(`${FSI}Can${RLO}Yıldız${PDI}`));
  assert.ok(ZV.toDocXml(blocks).includes(`${FSI}Can${RLO}Yıldız${PDI}`));
});

test('a school\'s acronyms keep their capitals in the official heading', () => {
  const cases = [
    ['TOBB Fen Lisesi', 'TOBB Fen Lisesi Müdürlüğü'],
    ['TED Ankara Koleji', 'TED Ankara Koleji Müdürlüğü'],
    ['tobb fen lisesi', 'Tobb Fen Lisesi Müdürlüğü'],
    ['TOBB FEN LİSESİ', 'TOBB Fen Lisesi Müdürlüğü'],
    ['ATATÜRK ORTAOKULU', 'Atatürk Ortaokulu Müdürlüğü'],
    ['MEB Şehit Ali Ortaokulu Müdürlüğü', 'MEB Şehit Ali Ortaokulu Müdürlüğü'],
    ['bilim ve sanat merkezi', 'Bilim ve Sanat Merkezi Müdürlüğü'],
  ];
  for (const [okul, want] of cases) assert.equal(ZV.resmiUst({ okul })[2].x, want, okul);
  const onam = plain(ZV.get('veli_onam').build({ okul: 'TOBB Fen Lisesi' }, {}));
  assert.match(onam.find(b => b.t === 'p' && b.x.includes('tarafından')).x, /^TOBB Fen Lisesi tarafından/);
});

test('every form that asks for the school year writes the year typed; a form that writes none does not ask', () => {
  const p = { ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu', mudur: 'Mehmet Öz', sinif: '7-B' };
  const asked = [], silent = [];
  // The letters and the legislation entries open screens of their own; they carry no school year.
  for (const t of ZV.T.filter(x => !x.yazi && !x.mevzuat)) {
    const f = { ...ZV.defaults(t), egitim_yili: '2019-2020' };
    const text = JSON.stringify(plain(t.build(p, f)));
    if (t.yil === false) {
      silent.push(t.id);
      assert.doesNotMatch(text, /2019/, t.id);
    } else {
      asked.push(t.id);
      assert.match(text, /2019[-/]2020/, `${t.id} ignores the year typed`);
      assert.doesNotMatch(text, /2026[-/]2027/, `${t.id} writes the current year instead`);
    }
  }
  assert.ok(asked.length > 20, asked.join());
  assert.deepEqual(silent.sort(), ['deo_veli', 'veli_davet', 'veli_onam'].concat(silent.filter(id => id.startsWith('ev_'))).sort());
});
