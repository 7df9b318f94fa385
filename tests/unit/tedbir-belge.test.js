// The documents of the counselling-measure forms (implementation plan, process report): what a
// fresh form prints for handwriting, which goals and meetings a filled form prints and how they are
// numbered, dates, placeholders and subject boxes, and the Word files as LibreOffice reads them.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { openPage } = require('../support/sayfa-penceresi.js');
const { pdfMetni } = require('../support/pdf-metni.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' };
const blank = s => String(s).trim() === '';

let page;
async function K() {
  if (!page) page = (await openPage({ stored: { zv_profil_v1: PROFILE } })).window;
  return page;
}
async function plan(change = {}, p = PROFILE) {
  const w = await K();
  return plain(w.KFN11.dtPlanBuild(p, Object.assign(w.KFN11.dtPlanVarsayilan(), change)));
}
async function surec(change = {}, p = PROFILE) {
  const w = await K();
  return plain(w.KFN11.dtSurecBuild(p, Object.assign(w.KFN11.dtSurecVarsayilan(), change)));
}
const kv = (blocks, label) => blocks.filter(b => b.t === 'kv').flatMap(b => b.rows).filter(r => r[0] === label).map(r => r[1]);
const goals = (blocks, after) => {
  const from = blocks.findIndex(b => b.x === after);
  const out = [];
  for (let i = from + 1; i < blocks.length && blocks[i].t === 'kv'; i++) out.push(blocks[i].rows);
  return out;
};
const tables = blocks => blocks.filter(b => b.t === 'table');

test('a fresh plan prints three blank goals each for child and family, sixteen numbered meeting rows and blanks to fill by hand', async () => {
  const d = await plan({}, {});
  assert.deepEqual(d.filter(b => b.t === 'h1' || b.t === 'h2').map(b => b.x), [
    '1.6.5.3. KORUYUCU VE DESTEKLEYİCİ TEDBİR KARARLARI UYGULAMA PLANI', 'TEDBİR KARARI BİLGİLERİ', 'ÇOCUĞUN BİLGİLERİ',
    'VELİSİ VEYA KANUNİ TEMSİLCİSİ (Velayet, Vesayet veya Kayyum)', 'Ön Görüşme Sonucunda Belirlenen Sorun Alanı/Alanları',
    'SORUN ALANLARININ ÇÖZÜMÜ İÇİN ULAŞILMASI PLANLANAN HEDEFLER (Hedef Sayısı İhtiyaca Göre Belirlenir)',
    'ÇOCUĞA İLİŞKİN HEDEFLER', 'AİLEYE İLİŞKİN HEDEFLER', 'Mahkeme kararı dışında gözlenen farklı bir husus var ise aşağıda belirtiniz.',
    'DANIŞMANLIK TEDBİRİ UYGULAMA PLANI', 'Genel Amaç ve Kazanımlar', 'Hâkim Onayı']);
  for (const heading of ['ÇOCUĞA İLİŞKİN HEDEFLER', 'AİLEYE İLİŞKİN HEDEFLER']) {
    const g = goals(d, heading);
    assert.deepEqual(g.map(rows => rows[0][0]), ['1.Hedef', '2.Hedef', '3.Hedef'], heading);
    assert.ok(g.every(rows => rows.length === 5 && rows.every(r => blank(r[1]))), heading);
  }
  const [t] = tables(d);
  assert.equal(t.tall, true);
  assert.deepEqual(t.head, ['Görüşme Yapılacak Kişi', 'Görüşme No', 'Görüşmenin Tarihi', 'Görüşmenin Konusu / Modülü',
    'Görüşmenin Amaç ve Kazanımı', 'Görüşmenin Başarı Göstergeleri']);
  assert.deepEqual(t.rows.map(r => r[0] + r[1]), [1, 2, 3, 4, 5, 6, 7, 8].map(n => 'Çocuk' + n).concat([1, 2, 3, 4, 5, 6, 7, 8].map(n => 'Aile' + n)));
  assert.ok(t.rows.every(r => r.slice(2).every(blank)));
  assert.deepEqual(kv(d, 'Tarih'), ['…… / …… / ……..'], 'the judge\'s date is a dotted placeholder');
  assert.deepEqual(kv(d, 'İmza').map(blank), [true, true]);
  assert.deepEqual(kv(d, 'Uygulama Görevlisinin Adı Soyadı'), ['', '']);
  // The problem areas and the court's other matters leave dotted lines to write on.
  const lines = d.filter(b => b.t === 'p').map(b => b.x.split('\n'));
  assert.equal(lines.length, 2);
  assert.ok(lines.every(l => l.length === 3 && l.every(s => /^…{30,}$/.test(s))), JSON.stringify(lines));
});

test('which goals and meeting rows a filled plan prints, and how it numbers them', async () => {
  const g = h => ({ hedef: h, faaliyet: '', gorev: '', sure: '', olcum: '' });
  const empty = { hedef: '', faaliyet: '', gorev: '', sure: '', olcum: '' };
  const goalCases = [
    ['only the second goal filled: one goal, numbered 1', [empty, g('Okula düzenli devam eder.'), empty], [['1.Hedef', 'Okula düzenli devam eder.']]],
    ['two filled among blanks keep their order', [g('A'), empty, g('B'), empty], [['1.Hedef', 'A'], ['2.Hedef', 'B']]],
    ['none filled: every stored goal, blank', [empty, empty, empty, empty], [1, 2, 3, 4].map(n => [n + '.Hedef', ''])],
    ['an empty list: one blank goal', [], [['1.Hedef', '']]],
    ['a list that is not a list: one blank goal', 'abc', [['1.Hedef', '']]],
    ['a row that is not an object counts as blank', [null, 7, g('C')], [['1.Hedef', 'C']]],
  ];
  for (const [name, cocukHedef, want] of goalCases) {
    const rows = goals(await plan({ cocukHedef }), 'ÇOCUĞA İLİŞKİN HEDEFLER').map(r => [r[0][0], r[0][1].trim()]);
    assert.deepEqual(rows, want, name);
  }

  const row = (no, tarih, konu = '') => ({ no, tarih, konu, amac: '', gosterge: '' });
  const meetingCases = [
    ['numbers deleted, rows otherwise blank: eight rows numbered 1 to 8', Array.from({ length: 3 }, () => row('', '')),
      [1, 2, 3, 4, 5, 6, 7, 8].map(n => ['Çocuk', String(n), '', ''])],
    ['no rows stored: eight rows numbered 1 to 8', [], [1, 2, 3, 4, 5, 6, 7, 8].map(n => ['Çocuk', String(n), '', ''])],
    ['every stored row printed; a missing number is the row\'s place', [row('1', '2026-11-17', 'Tanışma'), row('', '12/03/27', 'Öfke'), row('', '')],
      [['Çocuk', '1', '17.11.2026', 'Tanışma'], ['Çocuk', '2', '12/03/27', 'Öfke'], ['Çocuk', '3', '', '']]],
    ['own numbers stand as typed', [row('4a', ''), row('7', '2027-01-04')], [['Çocuk', '4a', '', ''], ['Çocuk', '7', '04.01.2027', '']]],
  ];
  for (const [name, cocukGorusme, want] of meetingCases) {
    const t = tables(await plan({ cocukGorusme, aileGorusme: [row('1', '')] }))[0];
    assert.deepEqual(t.rows.filter(r => r[0] === 'Çocuk').map(r => r.slice(0, 4).map(c => c.trim())), want, name);
    assert.deepEqual(t.rows.filter(r => r[0] === 'Aile').map(r => r[1]), ['1'], name);
  }
});

test('the plan\'s names and dates: the child from the name field or the picked pupil, the practitioner or the profile\'s name', async () => {
  const cases = [
    [{ adSoyad: 'Emre Şahin', ogrenci: 'Emre Şahin (123)' }, PROFILE, 'Emre Şahin', 'Ayşe Kaya'],
    [{ adSoyad: '  ', ogrenci: 'Emre Şahin (123)', gorevliAd: 'Can Öz' }, PROFILE, 'Emre Şahin (123)', 'Can Öz'],
    [{}, {}, '', ''],
  ];
  for (const [f, p, child, practitioner] of cases) {
    const d = await plan(f, p);
    assert.deepEqual([kv(d, 'Adı-Soyadı')[0], ...kv(d, 'Uygulama Görevlisinin Adı Soyadı')], [child, practitioner, practitioner], JSON.stringify(f));
  }
  const d = await plan({ tebligTarih: '2026-11-10', planTarih: '2026-11-17', hakimTarih: '2026-11-20' });
  assert.deepEqual([kv(d, 'Kararın Uygulayıcıya Tebliğ Tarihi')[0], kv(d, 'Uygulama Planı Hazırlama Tarihi')[0], kv(d, 'Tarih')[0]],
    ['10.11.2026', '17.11.2026', '20.11.2026']);
  // A direction override typed into a table cell turns only itself, as single values do.
  const rtl = tables(await plan({ cocukGorusme: [{ no: '1', konu: 'a\u202eb' }] }))[0].rows[0][3];
  assert.equal(rtl, '\u2068a\u202eb\u2069');
});

test('the process report: subject boxes, the report period\'s placeholders, held and planned meetings', async () => {
  const d = await surec({}, {});
  assert.deepEqual(d.filter(b => b.t === 'h1' || b.t === 'h2').map(b => b.x), [
    '1.6.5.4. DANIŞMANLIK TEDBİRİ ÇALIŞMALARINI VE ETKİLERİNİ DEĞERLENDİRME SÜREÇ RAPORU FORMU',
    'ÇOCUK VE AİLE İLE GERÇEKLEŞTİRİLEN GÖRÜŞMELERİN DEĞERLENDİRİLMESİ',
    'Hedeflere ilişkin çalışmalar etkili oldu mu? “Evet” ise nasıl bu karara vardığınızı kısaca açıklayınız. “Hayır” ise neden ulaşılamadığını açıklayın',
    'Çocuğun nasıl bir gelişme gösterdiğini, gayretini ve başarısını değerlendiriniz.',
    'Çocuk hakkında yapılmasının faydalı olacağını düşündüğünüz herhangi bir çalışma var mıdır? Evet ise nedenleri ile birlikte bu çalışmaları açıklayınız.',
    'ÇOCUK VE AİLE İLE PLANLANAN GÖRÜŞMELER', 'Danışmanlık Tedbirini Uygulayanın']);
  assert.deepEqual(kv(d, 'Danışmanlık Tedbirinin Konusu'), ['☐ Adli Süreçteki Çocuk\n☐ Mağdur Çocuk\n☐ Korunma İhtiyacı Olan Çocuk']);
  // The second placeholder as the form has it: an ellipsis and one full stop after "20".
  assert.deepEqual(kv(d, 'Rapor Dönemi'), ['…/ …/ 20.... - …/ …/ 20….']);
  const [held, planned] = tables(d);
  assert.equal(held.rows.length, 4, 'four blank rows for the meetings held');
  assert.ok(held.rows.every(r => r.length === 5 && r.every(blank)));
  assert.deepEqual(planned.rows.map(r => r[0]), Array(6).fill('Çocuk').concat(Array(6).fill('Aile')));
  assert.ok(planned.rows.every(r => r.slice(1).every(blank)));
  assert.deepEqual(kv(d, 'İmza').map(blank), [true]);

  const f = await surec({
    konu: { adli: false, magdur: true, korunma: 'true' }, raporBas: '2026-11-10', raporBit: '',
    gorusmeler: [{}, { tarih: '2026-11-24', kim: 'Anne', konu: 'Aile içi iletişim', amac: '', aciklama: '' }, {}],
    cocukIleri: [{ tarih: '12/03/27', konu: 'Akran ilişkileri' }], aileIleri: [],
  });
  assert.deepEqual(kv(f, 'Danışmanlık Tedbirinin Konusu'), ['☐ Adli Süreçteki Çocuk\n☑ Mağdur Çocuk\n☐ Korunma İhtiyacı Olan Çocuk'],
    'only a real tick counts');
  assert.deepEqual(kv(f, 'Rapor Dönemi'), ['10.11.2026 - …/ …/ 20….']);
  const [h, p] = tables(f);
  assert.deepEqual(h.rows.map(r => r.map(c => c.trim())), [['24.11.2026', 'Anne', 'Aile içi iletişim', '', '']], 'exactly the one filled row');
  assert.deepEqual(p.rows.map(r => r.slice(0, 3).map(c => c.trim())),
    [['Çocuk', '12/03/27', 'Akran ilişkileri']].concat(Array(6).fill(['Aile', '', ''])));
  assert.deepEqual([kv(f, 'Adı Soyadı')[0], kv(f, 'Uygulama Görevlisinin Adı ve Soyadı')[0]], ['Ayşe Kaya', 'Ayşe Kaya']);
  assert.equal(kv(await surec({ cocukAd: '', ogrenci: 'Ali Veli (123)' }), 'Çocuğun Adı ve Soyadı')[0], 'Ali Veli (123)');
});

test('LibreOffice opens the Word file of each form, empty and filled, and shows its form number, headings and signature titles', { timeout: 180000 }, async t => {
  const w = await K();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-tedbir-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const filledPlan = Object.assign(w.KFN11.dtPlanVarsayilan(), {
    adSoyad: 'Emre Şahin', tc: '12345678901', mahkeme: 'Ankara 2. Çocuk Mahkemesi', veliAd: 'Gülşen Şahin', hakimAd: 'Hâkim Deniz Yurt',
    cocukHedef: [{ hedef: 'Devamsızlığını haftada bir günün altına indirir.', faaliyet: 'Haftalık görüşme', gorev: 'Rehber öğretmen', sure: '3 ay', olcum: 'e-Okul kaydı' }],
  });
  const filledReport = Object.assign(w.KFN11.dtSurecVarsayilan(), {
    cocukAd: 'Emre Şahin', konu: { magdur: true }, raporBas: '2026-11-10', raporBit: '2027-02-10', unvan: 'Rehber Öğretmen',
    gorusmeler: [{ tarih: '2026-11-24', kim: 'Çocuk', konu: 'Öfke yönetimi', amac: 'Tetikleyicileri tanır', aciklama: 'İstekli' }],
  });
  const files = {
    plan_bos: w.KFN11.dtPlanBuild({}, w.KFN11.dtPlanVarsayilan()), plan_dolu: w.KFN11.dtPlanBuild(PROFILE, filledPlan),
    surec_bos: w.KFN11.dtSurecBuild({}, w.KFN11.dtSurecVarsayilan()), surec_dolu: w.KFN11.dtSurecBuild(PROFILE, filledReport),
  };
  const docx = Object.entries(files).map(([name, blocks]) => {
    const file = path.join(dir, name + '.docx');
    fs.writeFileSync(file, Buffer.from(w.ZV.toDocx(blocks)));
    return file;
  });
  execFileSync('soffice', [`-env:UserInstallation=file://${dir}/profil`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, ...docx],
    { timeout: 150000, stdio: 'ignore' });
  const text = name => pdfMetni(path.join(dir, name + '.pdf'));
  const PLAN = ['1.6.5.3. KORUYUCU VE DESTEKLEYİCİ TEDBİR KARARLARI UYGULAMA PLANI', 'TEDBİR KARARI BİLGİLERİ', 'ÇOCUĞA İLİŞKİN HEDEFLER',
    'AİLEYE İLİŞKİN HEDEFLER', 'DANIŞMANLIK TEDBİRİ UYGULAMA PLANI', 'Uygulama Görevlisinin Adı Soyadı', 'Ünvanı', 'Hâkim Onayı', 'İmza'];
  const REPORT = ['1.6.5.4. DANIŞMANLIK TEDBİRİ ÇALIŞMALARINI VE ETKİLERİNİ DEĞERLENDİRME SÜREÇ RAPORU FORMU',
    'ÇOCUK VE AİLE İLE PLANLANAN GÖRÜŞMELER', 'Danışmanlık Tedbirini Uygulayanın', 'Adı Soyadı', 'Ünvanı', 'İmza'];
  const cases = [
    ['plan_bos', PLAN.concat(['…… / …… / ……..', '3.Hedef'])],
    ['plan_dolu', PLAN.concat(['Emre Şahin', 'Ankara 2. Çocuk Mahkemesi', 'Devamsızlığını haftada bir günün altına indirir.', 'Hâkim Deniz Yurt', 'Ayşe Kaya'])],
    ['surec_bos', REPORT.concat(['☐ Adli Süreçteki Çocuk', '…/ …/ 20.... - …/ …/ 20….'])],
    ['surec_dolu', REPORT.concat(['☑ Mağdur Çocuk', '10.11.2026 - 10.02.2027', 'Öfke yönetimi', 'Rehber Öğretmen'])],
  ];
  for (const [name, wants] of cases) {
    const s = text(name);
    for (const want of wants) assert.ok(s.includes(want), `${name}.pdf lacks ${JSON.stringify(want)}`);
  }
});
