// The school guidance summary: files checked as outside input, the newest of each class and year
// kept, the totals, the document and the workbook's sheets, in the page as a counsellor uses it.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');
const { saatiSabitle } = require('../support/saat.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' };
const CLASSES = { '9-A': { zaman: 1, ogrenciler: [{ no: '1', ad: 'X' }] }, '9-B': { zaman: 1, ogrenciler: [{ no: '2', ad: 'Y' }] },
  '10-A': { zaman: 1, ogrenciler: [{ no: '3', ad: 'Z' }] } };
const report = (sinif, o = {}) => ({ tur: 'kfnrapor', v: 1, uygulama: 'Kuzeyfeni 1.1.7', okul: 'Işık Ortaokulu', ogretmen: 'Öğretmen ' + sinif,
  sinif, egitim_yili: '2026-2027', olusturma: '2027-06-01T09:00:00.000Z', mevcut: 30, sayilar: {}, aylik: {}, risk: null, yilsonu: null, ...o });

async function page(stored = {}) {
  const p = await openPage({ stored: { zv_profil_v1: PROFILE, zv_siniflar: CLASSES, ...stored }, withXlsx: true });
  saatiSabitle(p.window, '2027-06-10T10:00:00');
  return p;
}
const file = (w, name, content) => new w.File([typeof content === 'string' ? content : JSON.stringify(content)], name);

test('importing: the newest file of a class and year is kept; bad files are named with a Turkish reason and the good ones still come in', async () => {
  const { window: w, $ } = await page();
  const newer = report('9-A', { olusturma: '2027-06-02T09:00:00.000Z' });
  const steps = [
    [[['9a.kfnrapor', newer]], '1 yeni, 0 güncellenen rapor.', 'msg'],
    [[['9a.kfnrapor', newer]], '0 yeni, 1 güncellenen rapor.', 'msg'],
    [[['9a-eski.kfnrapor', report('9-A')]], '0 yeni, 0 güncellenen rapor, 1 eski dosya atlandı.', 'msg'],
    [[['bozuk.kfnrapor', '{"tur":"kfnrapor",'], ['yedek.kfnyedek', { tur: 'kfnyedek', v: 1, veri: 'xx' }], ['dizi.json', [1, 2]],
      ['sinifsiz.kfnrapor', report('')], ['sayi-sinif.kfnrapor', report(9)], ['9b.kfnrapor', report('9-B')]],
      '1 yeni, 0 güncellenen rapor. Okunamayan: bozuk.kfnrapor: dosya okunamadı (bozuk ya da yarım kalmış); yedek.kfnyedek: rapor dosyası değil; ' +
      'dizi.json: rapor dosyası değil; sinifsiz.kfnrapor: rapor dosyası değil; sayi-sinif.kfnrapor: rapor dosyası değil', 'msg err'],
    // Another spelling of a class is that class: the later file replaces it, the older is skipped.
    [[['9-a-son.kfnrapor', report('9/a', { olusturma: '2027-06-03T09:00:00.000Z' })], ['9A-eski.kfnrapor', report('9A')]],
      '0 yeni, 1 güncellenen rapor, 1 eski dosya atlandı.', 'msg'],
  ];
  w.sel('kfn_icmal');
  for (const [files, message, cls] of steps) {
    await w.KFN.icIceAl(files.map(([n, c]) => file(w, n, c)));
    assert.deepEqual([$('msg').textContent, $('msg').className], [message, cls]);
  }
  const store = JSON.parse(w.localStorage.getItem('kfn_icmal_v1'));
  assert.deepEqual(Object.keys(store).sort(), ['2026-2027|9-A', '2026-2027|9-B']);
  assert.deepEqual([store['2026-2027|9-A'].olusturma, store['2026-2027|9-A'].sinif], ['2027-06-03T09:00:00.000Z', '9-A']);
});

test('importing: a count that is not a whole number from 0 up refuses its file, with the reason in plain words', async () => {
  const { window: w, $ } = await page();
  const refused = [
    ['eksi.kfnrapor', { sayilar: { rehber_ogrenci_gorusme: -5 } }, '"Öğrenci görüşmesi" sayısı -5 kabul edilmedi'],
    ['otuz.kfnrapor', { mevcut: 'otuz' }, 'sınıf mevcudu "otuz" kabul edilmedi'],
    ['metin.kfnrapor', { sayilar: { veli: '3' } }, '"Veli toplantısı" sayısı "3" kabul edilmedi'],
    ['kesir.kfnrapor', { mevcut: 28.5 }, 'sınıf mevcudu 28.5 kabul edilmedi'],
    ['bep.kfnrapor', { sayilar: { bep_zep: -1 } }, '"BEP / ZEP planı" sayısı -1 kabul edilmedi'],
    ['ay.kfnrapor', { aylik: { 'Ekim': { veli: -2 } } }, 'Ekim ayındaki "Veli toplantısı" sayısı -2 kabul edilmedi'],
    ['ay-adi.kfnrapor', { aylik: { 'Ekm': { veli: 2 } } }, 'ay adı "Ekm" tanınmadı'],
    ['ay-metin.kfnrapor', { aylik: { 'Kasım': 'çok' } }, 'Kasım ayının sayıları okunamadı'],
    ['risk.kfnrapor', { risk: { ogrenci: 30, riskli: 2, alanlar: { dev: -1 } } }, 'risk alanı "Devamsızlık" sayısı -1 kabul edilmedi'],
    ['risk-ogr.kfnrapor', { risk: { ogrenci: '30', riskli: 2 } }, 'risk haritasındaki öğrenci sayısı "30" kabul edilmedi'],
    ['risk-metin.kfnrapor', { risk: 'çok' }, 'risk haritası bölümü okunamadı'],
    ['sayilar.kfnrapor', { sayilar: [5] }, 'çalışma sayıları okunamadı'],
  ];
  w.sel('kfn_icmal');
  for (const [name, fields, reason] of refused) {
    await w.KFN.icIceAl([file(w, name, report('9-A', fields))]);
    const words = reason.startsWith('ay adı') || reason.endsWith('okunamadı') ? '' : '; sayılar 0 ya da daha büyük tam sayı olmalı';
    assert.deepEqual([$('msg').textContent, $('msg').className], [`0 yeni, 0 güncellenen rapor. Okunamayan: ${name}: ${reason}${words}`, 'msg err'], name);
  }
  // Names that would reach an object's prototype are one refused name, not two classes.
  await w.KFN.icIceAl([file(w, 'p1.kfnrapor', report('__proto__')), file(w, 'p2.kfnrapor', report('__PROTO__')), file(w, 'iyi.kfnrapor', report('9-B', { mevcut: 0 }))]);
  assert.equal($('msg').textContent, '1 yeni, 0 güncellenen rapor. Okunamayan: p1.kfnrapor: sınıf adı "__proto__" bir sınıf adı değil; ' +
    'p2.kfnrapor: sınıf adı "__PROTO__" bir sınıf adı değil');
  assert.deepEqual(Object.keys(JSON.parse(w.localStorage.getItem('kfn_icmal_v1'))), ['2026-2027|9-B']);
  assert.doesNotMatch($('msg').textContent, /JSON/);
});

test('totals: counts read from files are numbers or 0, months and areas that are not objects are skipped', async () => {
  const { window: w } = await page();
  const cases = [
    ['two classes add up', [report('9-A', { mevcut: 30, sayilar: { veli: 2, bep_zep: 1 }, aylik: { 'Ekim': { veli: 2 }, 'Temmuz': { bep_zep: 1 } } }),
      report('9-B', { mevcut: 28, sayilar: { veli: 1 }, aylik: { 'Ekim': { veli: 1 } } })],
      { mevcut: 58, sayilar: { veli: 3, bep_zep: 1 }, aylik: { 'Ekim': 3, 'Temmuz': 1 }, risk: { sinif: 0, ogrenci: 0, riskli: 0, alanlar: {} } }],
    ['text counts are 0, never joined as text', [report('9-A', { mevcut: '31', sayilar: { veli: '3', rehber_gozlem: 2 }, aylik: { 'Ekim': { veli: '3' } } }),
      report('9-B', { mevcut: 1, sayilar: { veli: 1 }, aylik: { 'Ekim': { veli: 1 } } })],
      { mevcut: 1, sayilar: { veli: 1, rehber_gozlem: 2 }, aylik: { 'Ekim': 1 }, risk: { sinif: 0, ogrenci: 0, riskli: 0, alanlar: {} } }],
    ['maps that are not objects contribute nothing', [report('9-A', { mevcut: null, sayilar: [5], aylik: { 'Ekim': 7, 'Kasım': [1] }, risk: { ogrenci: 'x', riskli: 2, alanlar: 'dev' } }),
      report('9-B', { sayilar: 'çok', aylik: 'yok', risk: [] })],
      { mevcut: 30, sayilar: {}, aylik: {}, risk: { sinif: 1, ogrenci: 0, riskli: 2, alanlar: {} } }],
    ['risk maps pool; a class without one does not count', [report('9-A', { risk: { ogrenci: 30, riskli: 4, alanlar: { dev: 3, eko: 1 }, tarih: '' } }),
      report('9-B', { risk: { ogrenci: 28, riskli: 2, alanlar: { dev: 1, izo: 2, bilinmez: 1 } } }), report('10-A')],
      { mevcut: 90, sayilar: {}, aylik: {}, risk: { sinif: 2, ogrenci: 58, riskli: 6, alanlar: { dev: 4, eko: 1, izo: 2, bilinmez: 1 } } }],
    ['a record kept before counts were checked: a negative or broken count is 0, never subtracted',
      [report('9-A', { mevcut: -30, sayilar: { veli: -5, rehber_gozlem: 2.5 }, aylik: { 'Ekim': { veli: -5 } }, risk: { ogrenci: 30, riskli: -4, alanlar: { dev: -1 } } }),
        report('9-B', { mevcut: 20, sayilar: { veli: 2 }, aylik: { 'Ekim': { veli: 2 } } })],
      { mevcut: 20, sayilar: { veli: 2, rehber_gozlem: 0 }, aylik: { 'Ekim': 2 }, risk: { sinif: 1, ogrenci: 30, riskli: 0, alanlar: { dev: 0 } } }],
    ['keys that name the prototype stay data', [report('9-A', { sayilar: JSON.parse('{"__proto__": 4, "constructor": 2}'), aylik: JSON.parse('{"__proto__": {"veli": 1}}') })],
      JSON.parse('{"mevcut":30,"sayilar":{"__proto__":4,"constructor":2},"aylik":{"__proto__":1},"risk":{"sinif":0,"ogrenci":0,"riskli":0,"alanlar":{}}}')],
  ];
  for (const [name, L, want] of cases) {
    const got = w.KFN11.topla(w.JSON.parse(JSON.stringify(L)));
    assert.deepEqual(JSON.parse(w.JSON.stringify(got)), JSON.parse(JSON.stringify(want)), name);
  }
  assert.equal(Object.getPrototypeOf(w.KFN11.topla([]).sayilar), w.Object.prototype, 'the totals\' prototype was not replaced');
});

test('the list of a year: exact year, class order, the empty year being the current one; the file date is the local one', async () => {
  const store = {};
  for (const r of [report('10-A'), report('9-B', { olusturma: '2027-06-01T21:30:00.000Z' }), report('9-A'), report('9-C', { egitim_yili: '2026 - 2027' }),
    report('9-D', { egitim_yili: '2025-2026' }), report('9-E', { egitim_yili: '' })]) store[r.egitim_yili + '|' + r.sinif] = r;
  const { window: w } = await page({ kfn_icmal_v1: store });
  assert.deepEqual(plain(w.KFN11.icRaporlar('2026-2027').map(r => r.sinif)), ['9-A', '9-B', '10-A']);
  assert.deepEqual(plain(w.KFN11.icRaporlar('').map(r => r.sinif)), ['9-A', '9-B', '10-A'], 'no mixing of every year\'s files');
  assert.deepEqual(plain(w.KFN11.icRaporlar('2026 - 2027').map(r => r.sinif)), ['9-C']);
  assert.equal(w.KFN.dosyaTarihi('2027-06-01T21:30:00.000Z'), '02.06.2027', 'half past midnight in Turkey is the next day');
  for (const [v, want] of [['2027-06-01', '01.06.2027'], ['dün', '—'], [5, '—'], ['', '—']]) assert.equal(w.KFN.dosyaTarihi(v), want, String(v));
  w.KFN11.icSil(report('9-B'));
  assert.deepEqual(plain(w.KFN11.icRaporlar('2026-2027').map(r => r.sinif)), ['9-A', '10-A']);
});

const blockTexts = bl => bl.map(b => b.t + ':' + (b.x || (b.rows || b.items || b.names || []).map(r => [].concat(r).join('|')).join(' / ')));

test('the summary document with no report: zeros, a sentence, every ready class missing, no month or risk section', async () => {
  const { window: w } = await page();
  const bl = plain(w.KFN11.icBuild(PROFILE, { ey: '', tarih: '' }));
  assert.equal(bl[0].t, "landscape");
  assert.deepEqual(blockTexts(bl).slice(4), [
    'h1:2026-2027 EĞİTİM-ÖĞRETİM YILI OKUL REHBERLİK ÇALIŞMALARI İCMALİ',
    'kv:Eğitim-Öğretim Yılı|2026-2027 / Rapor gelen sınıf|0 / Toplam öğrenci (rapor gelen sınıflar)|0 / Hazırlanma tarihi|10.06.2027',
    'h2:SINIFLARA GÖRE REHBERLİK ÇALIŞMALARI', 'p:Henüz rapor dosyası eklenmedi.',
    'h2:RAPORU GELMEYEN SINIFLAR', 'p:9-A, 9-B, 10-A',
    'note:Bu icmal, sınıf rehber öğretmenlerinin gönderdiği rapor dosyalarından oluşturulmuştur; öğrenci adı içermez.',
    'sign:Ayşe Kaya\nRehber Öğretmen / Psikolojik Danışman', 'onay:UYGUNDUR']);
  assert.deepEqual([bl.at(-1).tarih, bl.at(-1).ad], ['10.06.2027', 'Mehmet Öz']);
});

test('the summary document: classes with totals, months (never July or August), risk areas, suggestions, missing classes, evaluation', async () => {
  const store = {};
  for (const r of [
    report('10-A', { ogretmen: '', mevcut: 0, sayilar: { veli: 1, rehber_ogrenci_gorusme: 4, ev_bep: 2 }, aylik: { 'Ekim': { rehber_ogrenci_gorusme: 4 }, 'Temmuz': { ev_bep: 2 }, 'Mart': { veli: 1 } },
      yilsonu: { yapilan: ['x'], veli: [], sorun: 'gizli sorun', oneri: ['Veli semineri', 5, ' '] } }),
    report('9-A', { sayilar: { rehber_ogrenci_gorusme: 2, kfn_risk: 1 }, aylik: { 'Kasım': { rehber_ogrenci_gorusme: 2, kfn_risk: 1 } },
      risk: { ogrenci: 30, riskli: 3, alanlar: { dev: 2, terk: 1, eko: 0 } }, yilsonu: { oneri: ['Akran arabuluculuğu'] } }),
  ]) store[r.egitim_yili + '|' + r.sinif] = r;
  const { window: w } = await page({ kfn_icmal_v1: store });
  const bl = plain(w.KFN11.icBuild(PROFILE, { ey: '2026-2027', tarih: '2027-06-15', rehber: 'Deniz Ak', not: 'Genel olarak iyi.' }));
  const table = bl.find(b => b.t === 'table' && b.small);
  assert.deepEqual(table.head, ['Sınıf', 'Sınıf rehber öğretmeni', 'Mevcut', 'Öğr. gör.', 'Veli gör.', 'Ev ziy.', 'Aile bilgi', 'Gözlem', 'Yönlendirme', 'Sosyometri', 'Risk har.', 'Veli topl.']);
  assert.deepEqual(table.rows, [
    ['9-A', 'Öğretmen 9-A', '30', '2', '0', '0', '0', '0', '0', '0', '1', '0'],
    ['10-A', '……', '', '4', '0', '0', '0', '0', '0', '0', '0', '1'],
    ['TOPLAM', '', '30', '6', '0', '0', '0', '0', '0', '0', '1', '1']]);
  const t = blockTexts(bl);
  const at = s => t.indexOf(s);
  assert.ok(at('h2:AYLARA GÖRE TOPLAM ÇALIŞMA SAYISI') > 0);
  assert.equal(t[at('h2:AYLARA GÖRE TOPLAM ÇALIŞMA SAYISI') + 1], 'table:Ekim|4 / Kasım|3 / Mart|1');
  assert.deepEqual(t.slice(at('h2:SINIF RİSK HARİTALARI ÖZETİ') + 1, at('h2:SINIF RİSK HARİTALARI ÖZETİ') + 3), [
    'p:1 sınıfta risk haritası çalışması yapıldı; 30 öğrenciden 3 öğrencide en az bir alan işaretlendi. Öğrenci adları sınıf rehber öğretmenlerindedir.',
    'table:Devamsızlık|2 / Okulu bırakma riski|1']);
  assert.equal(t[at('h2:SINIF REHBER ÖĞRETMENLERİNİN ÖNERİLERİ') + 1], 'ul:Akran arabuluculuğu (9-A) / Veli semineri (10-A)');
  assert.equal(t[at('h2:RAPORU GELMEYEN SINIFLAR') + 1], 'p:9-B');
  assert.equal(t[at('h2:DEĞERLENDİRME') + 1], 'p:Genel olarak iyi.');
  assert.ok(t.includes('sign:Deniz Ak\nRehber Öğretmen / Psikolojik Danışman'));
  assert.ok(!JSON.stringify(bl).includes('gizli sorun'), 'problems, activities and parent items are not used');
  assert.ok(bl.find(b => b.t === 'p' && /^Kısaltmalar: Öğr\. gör\. = Öğrenci görüşmesi; .*; Veli topl\. = Veli toplantısı\.$/.test(b.x)));
});

test('the chart after the counts table: only with a count above zero, one bar per class with its total, every text escaped', async () => {
  const hostile = '9-Z<script>&"x"';
  const teacher = '</text><script>alert(1)</script>';
  const cases = [
    ['no records', [], null],
    ['zero and text counts only', [report('9-A', { sayilar: { veli: '3', rehber_gozlem: 0, kfn_risk: '2' } }), report('9-B')], null],
    ['counts, a text count, a hostile class and teacher', [report('9-A', { sayilar: { veli: '3', kfn_risk: 2 } }),
      report(hostile, { ogretmen: teacher, sayilar: { rehber_ogrenci_gorusme: 4, veli: 1 } }), report('10-A')],
      [['9-A', '2'], [hostile.toLocaleUpperCase('tr-TR'), '5'], ['10-A', '0']]],
  ];
  for (const [name, records, bars] of cases) {
    const store = {};
    for (const r of records) store[r.egitim_yili + '|' + r.sinif] = r;
    const { window: w } = await page({ kfn_icmal_v1: store });
    const bl = plain(w.KFN11.icBuild(PROFILE, { ey: '2026-2027' }));
    const pictures = bl.filter(b => b.t === 'resim');
    if (!bars) {
      assert.deepEqual(pictures, [], name);
      assert.ok(!blockTexts(bl).some(t => t.includes('GRAFİK')), name);
      continue;
    }
    assert.equal(pictures.length, 1, name);
    const at = bl.indexOf(bl.find(b => b.t === 'table' && b.small));
    assert.match(bl[at + 1].x, /^Kısaltmalar: /, name);
    assert.deepEqual(bl[at + 2], { t: 'h2', x: 'GRAFİK: SINIFLARA GÖRE ÇALIŞMA SAYILARI' }, name);
    const pic = bl[at + 3];
    assert.deepEqual([pic.t, pic.alt], ['resim', 'Sınıflara göre çalışma sayıları grafiği'], name);
    assert.doesNotMatch(pic.svg, /<script|<\/text><script/, name);
    const svg = new w.DOMParser().parseFromString(pic.svg, 'image/svg+xml');
    assert.equal(svg.getElementsByTagName('parsererror').length, 0, name + ': the SVG is well-formed');
    const root = svg.documentElement;
    assert.deepEqual([Number(root.getAttribute('width')), Number(root.getAttribute('height'))], [pic.en, pic.boy], name + ': the PNG keeps the drawing\'s proportions');
    const groups = [...svg.querySelectorAll('g.sinif')].map(g => [g.querySelector('text').textContent, g.querySelector('text.toplam').textContent]);
    assert.deepEqual(groups, bars, name);
    const legend = [...root.querySelectorAll('text')].map(t => t.textContent);
    for (const is of w.KFN.ISLER) assert.ok(legend.includes(is.kisa), is.kisa);
  }
});

test('the chart at forty classes: one bar each, the drawing taller rather than the bars thinner, a long class name cut', async () => {
  const store = {};
  for (let i = 0; i < 40; i++) {
    const r = report((9 + i % 4) + '-' + String.fromCharCode(65 + Math.floor(i / 4)) + (i === 0 ? ' Fen ve Teknoloji Şubesi' : ''),
      { sayilar: { veli: i + 1, rehber_gozlem: 3 } });
    store[r.egitim_yili + '|' + r.sinif] = r;
  }
  const { window: w } = await page({ kfn_icmal_v1: store });
  const parse = g => new w.DOMParser().parseFromString(g.svg, 'image/svg+xml');
  const forty = w.KFN11.icBuild(PROFILE, { ey: '2026-2027' }).find(b => b.t === 'resim');
  const three = w.KFN.icGrafik([{ sinif: '9-A', sayilar: { veli: 1 } }, { sinif: '9-B', sayilar: {} }, { sinif: '9-C', sayilar: {} }]);
  const groups = [...parse(forty).querySelectorAll('g.sinif')];
  assert.equal(groups.length, 40);
  const barHeight = g => g.querySelector('rect').getAttribute('height');
  assert.equal(barHeight(groups[39]), barHeight(parse(three).querySelector('g.sinif')));
  assert.ok(forty.boy > 3 * three.boy, [forty.boy, three.boy].join(' > 3 × '));
  const labels = groups.map(g => g.querySelector('text').textContent);
  assert.ok(labels.every(l => [...l].length <= 16), labels.join());
  assert.ok(labels.some(l => /^9-AFENVETEKNO.*…$/.test(l)), labels.join());
});

test('the workbook: three sheets, numbers as numbers, a teacher\'s "=" text stays text, an empty year named after the current one', async () => {
  const store = {};
  for (const r of [report('9-A', { ogretmen: '=HYPERLINK("http://x","y")', mevcut: 30, sayilar: { veli: 2, rehber_gozlem: '5' }, aylik: { 'Ekim': { veli: 2 }, 'Ağustos': { veli: 9 } },
    risk: { ogrenci: 30, riskli: 2, alanlar: { dev: 2 } } }), report('9-B', { ogretmen: '', mevcut: 28, sayilar: { veli: 1 } })]) store[r.egitim_yili + '|' + r.sinif] = r;
  const { window: w } = await page({ kfn_icmal_v1: store });
  const blobs = [];
  let name = null;
  w.URL.createObjectURL = b => { blobs.push(b); return 'blob:x'; };
  w.URL.revokeObjectURL = () => {};
  w.HTMLAnchorElement.prototype.click = function () { name = this.download; };
  assert.equal(await w.KFN11.icExcel(''), 'rehberlik-icmali-2026-2027.xlsx');
  assert.equal(name, 'rehberlik-icmali-2026-2027.xlsx');
  const XLSX = require('@e965/xlsx');
  const wb = XLSX.read(new Uint8Array(await blobs[0].arrayBuffer()), { type: 'array' });
  assert.deepEqual(wb.SheetNames, ['Sınıflar', 'Risk özeti', 'Aylar']);
  const rows = s => XLSX.utils.sheet_to_json(wb.Sheets[s], { header: 1, defval: null });
  assert.deepEqual(rows('Sınıflar'), [
    ['Sınıf', 'Sınıf rehber öğretmeni', 'Mevcut', 'Öğrenci görüşmesi', 'Veli görüşmesi', 'Ev ziyareti', 'Aile bilgi formu', 'Gözlem formu', 'Rehberlik servisine yönlendirme', 'Sosyometri / Kimdir Bu?', 'Risk haritası', 'Veli toplantısı'],
    ['9-A', '=HYPERLINK("http://x","y")', 30, 0, 0, 0, 0, 0, 0, 0, 0, 2],
    ['9-B', null, 28, 0, 0, 0, 0, 0, 0, 0, 0, 1],
    ['TOPLAM', null, 58, 0, 0, 0, 0, 0, 0, 0, 0, 3]]);
  assert.equal(wb.Sheets['Sınıflar'].B2.t, 's');
  assert.equal(wb.Sheets['Sınıflar'].B2.f, undefined, 'no formula');
  assert.deepEqual(rows('Risk özeti').slice(0, 3), [['Risk alanı', 'Öğrenci sayısı'], ['Devamsızlık', 2], ['Akademik güçlük', 0]]);
  assert.equal(rows('Risk özeti').length, 13);
  assert.deepEqual(rows('Aylar').map(r => r[0]), ['Ay', 'Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran']);
  assert.deepEqual(rows('Aylar')[2], ['Ekim', 2]);
});

test('a library that fails to load is reported in Turkish', async () => {
  const { window: w, $ } = await page();
  w.sel('kfn_icmal');
  // The page loads the library as a script on first use; here that load fails.
  delete w.XLSX;
  $('kfnIcExcel').click();
  w.document.head.querySelector('script[src="xlsx.js"]').dispatchEvent(new w.Event('error'));
  await ilerle(w, 5);
  assert.deepEqual([$('msg').className, $('msg').textContent], ['msg err', 'Excel yazıcı yüklenemedi.']);
});

test('a hostile file on the screen is refused; one kept before counts were checked is listed with a warning, its bad counts 0', async () => {
  const hostile = { tur: 'kfnrapor', sinif: '9-A', egitim_yili: '2026-2027', olusturma: { x: 1 }, ogretmen: ['<b>x</b>'], mevcut: '30',
    sayilar: { veli: '3', rehber_gozlem: 1e400, kfn_risk: 2 }, aylik: [['Ekim', 3]], risk: 'çok', yilsonu: { oneri: '<img src=x onerror=alert(1)>' } };
  const { window: w, $ } = await page({ kfn_icmal_v1: { '2026-2027|9-A': hostile } });
  w.sel('kfn_icmal');
  const input = $('kfnIcDosya');
  Object.defineProperty(input, 'files', { configurable: true, value: [file(w, 'kotu.kfnrapor', hostile)] });
  input.dispatchEvent(new w.Event('change'));
  await ilerle(w, 20);
  assert.equal($('msg').textContent, '0 yeni, 0 güncellenen rapor. Okunamayan: kotu.kfnrapor: sınıf mevcudu "30" kabul edilmedi; ' +
    'sayılar 0 ya da daha büyük tam sayı olmalı');
  const row = [...$('kfnIcListe').querySelectorAll('tbody td')].map(td => td.textContent);
  assert.deepEqual(row.slice(0, 4), ['9-A', '—', '', '—']);
  assert.match($('kfnIcListe').textContent, /Şu raporlarda geçersiz sayılar var, bunlar 0 sayıldı: 9-A\./);
  const doc = $('doc').textContent;
  assert.doesNotMatch(doc, /Önizleme hatası/);
  assert.match(doc, /9-A……000000020TOPLAM/, 'the bad counts are 0, the good one counts');
  assert.deepEqual([...$('doc').querySelectorAll('img')].map(i => [i.alt, i.src.slice(0, 26)]),
    [['Sınıflara göre çalışma sayıları grafiği', 'data:image/svg+xml;charset']], 'the chart is the only picture');
  $('kfnIcListe').querySelector('tbody button').click();
  assert.match($('kfnIcListe').textContent, /^0 sınıfın raporu \(2026-2027\)/);
  assert.match($('doc').textContent, /Henüz rapor dosyası eklenmedi\./, 'the preview follows the remove at once');
});

test('a full store keeps nothing and says so, instead of counting files as kept', async () => {
  const { window: w, $ } = await page();
  w.sel('kfn_icmal');
  w.Storage.prototype.setItem = function () { throw new w.DOMException('dolu', 'QuotaExceededError'); };
  await w.KFN.icIceAl([file(w, '9a.kfnrapor', report('9-A')), file(w, '9b.kfnrapor', report('9-B'))]);
  assert.deepEqual([$('msg').className, $('msg').textContent], ['msg err', 'Raporlar kaydedilemedi: tarayıcının deposu dolu olabilir.']);
  assert.equal(w.localStorage.getItem('kfn_icmal_v1'), null);
});
