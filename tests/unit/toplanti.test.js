// Meeting and commission minutes: the standard discussion texts chosen by keyword, the agenda the
// psychosocial team's meeting period picks, the default decisions, the headings in Turkish capitals
// and the member signatures.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadMotor, plain } = require('../support/motor.js');

const w = loadMotor({ ev: false });
const { ZV, DATA } = w;
const SATIR = '…'.repeat(20);
const build = (id, p, f) => plain(ZV.build(id, p || {}, f || {}));
const blocks = (b, t) => b.filter(x => x.t === t);
const after = (b, heading) => b[b.findIndex(x => x.x === heading) + 1];

test('discussion texts: the first rule whose keyword occurs, in Turkish lower case', () => {
  const veli = { kim: 'veli', bas: 'Ayşe Kaya' };
  const cases = [
    // [item, context, words the text must hold]
    ['Açılış, tanışma', veli, ['Sınıf rehber öğretmeni Ayşe Kaya', 'öğretmenleri tanıttı']],
    ['AÇILIŞ VE TANIŞMA', veli, ['Ayşe Kaya']],
    ['Okul kuralları', veli, ['kılık-kıyafet', 'okul kuralları']],
    ['e-Okul kullanımı', veli, ['e-Okul Veli Bilgilendirme Sistemi']],
    ['Performans ödevleri', veli, ['performans görevleri', 'proje ödevleri']],
    ['Sağlıklı beslenme', veli, ['ekran süresi']],
    ['Sınıf temsilcisi seçimi', veli, ['veli temsilcisi']],
    ['Dilekler', veli, ['"Veli görüş ve talepleri"']],
    ['Kermes', veli, ['velilere bilgi verildi']],
    ['Açılış ve yoklama', {}, ['Toplantı başkanı …… toplantıyı açtı']],
    ['YOKLAMA', { bas: 'Mehmet Öz' }, ['Toplantı başkanı Mehmet Öz']],
    ['Önceki kurul kararları', {}, ['Önceki toplantıda alınan kararlar']],
    ['Yıllık planlar', { ders: 'Türkçe' }, ['Türkçe dersinin öğretim programı']],
    ['Yazılı sınav takvimi', {}, ['konu-soru dağılım tablosu']],
    ['Laboratuvar ihtiyaçları', {}, ['eksik malzeme listesinin']],
    ['Başarı analizi', {}, ['pekiştirme']],
    ['Belirli gün ve haftalar', {}, ['sorumlu öğretmenler']],
    ['BEP uygulamaları', {}, ['bireyselleştirilmiş eğitim programlarındaki']],
    ['Rehberlik çalışmaları', {}, ['yönlendirilme usulü']],
    ['Dilek, temenniler ve kapanış', {}, ['toplantıyı kapattı']],
    ['Kermes', {}, ['Konu üyelerce görüşüldü']],
  ];
  for (const [item, c, words] of cases) {
    const text = ZV.gorusMetni(item, c);
    for (const word of words) assert.ok(text.includes(word), `${item}: ${text}`);
    assert.match(text, /\.$/, 'a finished sentence');
  }
  // The opening rule comes before the closing one; an item record is read by its text.
  assert.match(ZV.gorusMetni({ madde: 'Açılış ve dilekler', durum: 'dogrulandi' }, {}), /toplantıyı açtı/);
});

test('a meeting without a lesson name speaks of the lesson once, never "dersin dersinin"', () => {
  for (const c of [{}, { ders: '' }, { ders: '   ' }]) {
    const text = ZV.gorusMetni('Öğretim programı ve yıllık planlar', c);
    assert.match(text, /^Dersin öğretim programı/);
    assert.doesNotMatch(text.toLocaleLowerCase('tr-TR'), /dersin dersinin/);
  }
});

test('the psychosocial team lists the agenda of the chosen meeting period, else of the first', () => {
  const g = DATA.psikososyal_ekip.gundem;
  const texts = list => plain(list).map(m => (typeof m === 'string' ? m : m.madde));
  const tur = ZV.get('psiko').alan.find(a => a.k === 'tur');
  assert.deepEqual(plain(tur.opts), ['1. dönem başı', '2. dönem başı', '2. dönem sonu']);
  assert.equal(ZV.defaults(ZV.get('psiko')).tur, '1. dönem başı');
  const cases = [
    ['1. dönem başı', g.donem1_basi, 4], ['2. dönem başı', g.donem2_basi, 3], ['2. dönem sonu', g.donem2_sonu, 3],
    ['', g.donem1_basi, 4], ['3. dönem', g.donem1_basi, 4],
  ];
  for (const [value, items, n] of cases) {
    const b = build('psiko', {}, { tur: value });
    const agenda = after(b, 'GÜNDEM');
    assert.deepEqual(agenda.items, texts(items), value);
    assert.equal(agenda.items.length, n);
    // The discussion section walks the same items in the same order.
    const i = b.findIndex(x => x.x === 'GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ');
    assert.deepEqual(b.slice(i + 1, i + 1 + n).map(x => x.x.split(':')[0]), agenda.items.map((m, k) => `${k + 1}. ${m}`));
  }
});

test('decisions: the lines entered, else the template\'s default decisions, else one line to fill in', () => {
  const cases = [
    ['omy', 1], ['psiko', 1], ['rpd', 1], ['bep', 3], ['veli', 2], ['rpd_karar', 11],
  ];
  for (const [id, n] of cases) {
    const decisions = b => (id === 'rpd_karar' ? blocks(b, 'ol')[0] : after(b, 'ALINAN KARARLAR')).items;
    const empty = decisions(build(id, {}, { kararlar: '\n  \n' }));
    assert.equal(empty.length, n, id);
    if (n === 1) assert.deepEqual(empty, [SATIR], id);
    else for (const d of empty) assert.match(d, /(karar verildi|onaylandı)\.$/, `${id}: ${d}`);
    assert.deepEqual(decisions(build(id, {}, { kararlar: ' Birinci karar \n\n İkinci karar' })), ['Birinci karar', 'İkinci karar'], id);
  }
  assert.match(after(build('bep'), 'ALINAN KARARLAR').items[2], /karar verildi\.$/);
});

test('headings are in Turkish capitals, dotted and dotless i kept apart', () => {
  const p = { okul: 'işitme engelliler ilkokulu', sinif: '9-i', ad: 'Ayşe Kaya' };
  const h1 = (id, f) => blocks(build(id, p, { egitim_yili: '2026-2027', ...f }), 'h1')[0].x;
  const cases = [
    ['veli', { donem: '1. Dönem' }, '9-İ SINIFI 1. DÖNEM VELİ TOPLANTISI TUTANAĞI'],
    ['veli', { sinif: 'ilk 7-ı', donem: '2. Dönem' }, 'İLK 7-I SINIFI 2. DÖNEM VELİ TOPLANTISI TUTANAĞI'],
    ['bep', { tur: 'Yıl sonu' }, 'BEP GELİŞTİRME BİRİMİ YIL SONU TOPLANTI TUTANAĞI'],
    ['bep', {}, 'BEP GELİŞTİRME BİRİMİ YIL BAŞI TOPLANTI TUTANAĞI'],
    ['rpd_karar', { tur: '2. Dönem Başı' }, '2026/2027 YILI İŞİTME ENGELLİLER İLKOKULU 2. DÖNEM BAŞI REHBERLİK HİZMETLERİ YÜRÜTME KOMİSYONU KARARLARI'],
    ['omy', {}, 'OKUL GÜVENLİĞİ TOPLANTI TUTANAĞI'],
    ['psiko', {}, 'PSİKOSOSYAL EKİP TOPLANTI TUTANAĞI'],
    ['rpd', {}, 'RPD YÜRÜTME KOMİSYONU TOPLANTI TUTANAĞI'],
  ];
  for (const [id, f, want] of cases) assert.equal(h1(id, f), want, id);
  // The decision list names the school in its title and carries no official heading.
  assert.equal(blocks(build('rpd_karar', {}, { egitim_yili: '2026-2027' }), 'h1')[0].x,
    '2026/2027 YILI …… SENE BAŞI REHBERLİK HİZMETLERİ YÜRÜTME KOMİSYONU KARARLARI');
  assert.equal(blocks(build('rpd_karar', p, {}), 'center').length, 0);
  // A school typed with its "Müdürlüğü" is named once, as the school.
  assert.equal(blocks(build('rpd_karar', { okul: 'Gazi Anadolu Lisesi MÜDÜRLÜĞÜ ' }, { egitim_yili: '2026-2027', tur: 'Sene Sonu' }), 'h1')[0].x,
    '2026/2027 YILI GAZİ ANADOLU LİSESİ SENE SONU REHBERLİK HİZMETLERİ YÜRÜTME KOMİSYONU KARARLARI');
});

test('discussion paragraphs number the items and drop one trailing full stop or comma', () => {
  const items = ZV.toplanti.normalle(['Açılış, tanışma.', 'Takvim,,', { madde: 'Dilekler', durum: 'dogrulandi' }, '  ']);
  const b = plain(ZV.toplanti.gorusmeBlok(items, {}, { kim: 'veli', bas: 'Ayşe Kaya' }));
  assert.equal(b.length, 4);
  assert.match(b[1].x, /^1\. Açılış, tanışma: Sınıf rehber öğretmeni Ayşe Kaya /);
  assert.match(b[2].x, /^2\. Takvim,: Eğitim-öğretim yılının/);
  assert.match(b[3].x, /^3\. Dilekler: Velilerin görüşleri/);
  const agenda = plain(ZV.toplanti.gundemBlok(items));
  assert.deepEqual(agenda[1].tags, ['', '', 'resmî kaynak']);
});

test('the guidance commission\'s agenda carries each item\'s status tag', () => {
  const agenda = after(build('rpd'), 'GÜNDEM');
  const statuses = DATA.rehberlik_komisyonu.gundem.map(m => m.durum);
  assert.equal(agenda.tags.length, statuses.length);
  statuses.forEach((s, i) => assert.equal(agenda.tags[i], s.includes('dogrulanmadi') ? 'doğrulanmadı'
    : s.includes('cikarim') ? 'uygulama örneği' : s.includes('dogrulandi') ? 'resmî kaynak' : '', s));
  assert.ok(agenda.tags.includes('resmî kaynak'));
});

test('committees: the head teacher chairs and signs first, nobody approves twice, members are the committee\'s', () => {
  const P = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', mudur: 'Mehmet Öz', zumre: ['Can Ak', 'Ece Su'] };
  const BOS = '……………………';
  const signs = (id, p, f) => blocks(build(id, p, f), 'sign')[0].names;
  const cases = [
    // [id, profile, form, signatures]
    ['omy', P, {}, ['Mehmet ÖZ\nOkul Müdürü\n(Başkan)', 'Ayşe Kaya\nRehber Öğretmen',
      `${BOS}\nMüdür Yardımcısı`, `${BOS}\nNöbetçi Öğretmen`, `${BOS}\nOkul-Aile Birliği Temsilcisi`]],
    ['rpd', { ...P, brans: 'Psikolojik Danışman' }, {}, ['Mehmet ÖZ\nOkul Müdürü\n(Başkan)', 'Ayşe Kaya\nPsikolojik Danışman',
      `${BOS}\nMüdür Yardımcısı`, `${BOS}\nSınıf Rehber Öğretmeni`, `${BOS}\nSınıf Rehber Öğretmeni`, `${BOS}\nOkul-Aile Birliği Başkanı`]],
    ['psiko', {}, {}, [`${BOS}\nOkul Müdürü\n(Başkan)`, `${BOS}\nRehber Öğretmen`,
      `${BOS}\nMüdür Yardımcısı`, `${BOS}\nÖğretmen`, `${BOS}\nÖğretmen`]],
    // Members typed: they stand, the counsellor first; the head teacher typed again is not doubled.
    ['rpd_karar', P, { katilimcilar: 'Deniz Er\nMehmet Öz\nMert Su' },
      ['Mehmet ÖZ\nOkul Müdürü\n(Başkan)', 'Ayşe Kaya\nRehber Öğretmen', 'Deniz Er', 'Mert Su']],
    ['bep', P, {}, ['Mehmet ÖZ\nOkul Müdürü\n(Başkan)', 'Ayşe Kaya\nRehber Öğretmen',
      `${BOS}\nSınıf / Ders Öğretmeni`, `${BOS}\nÖzel Eğitim Öğretmeni`, `${BOS}\nÖğrencinin Velisi`]],
  ];
  for (const [id, p, f, want] of cases) {
    const b = build(id, p, f);
    assert.deepEqual(signs(id, p, f), want, id);
    assert.equal(blocks(b, 'onay').length, 0, `${id}: the chair does not approve their own minutes`);
    assert.ok(!JSON.stringify(b).includes('Can Ak'), `${id}: colleagues of the subject group are no members`);
  }
  // The opening item names the chair as the signature does.
  assert.match(build('omy', P, {}).find(x => /^1\. /.test(x.x || '')).x, /Toplantı başkanı Mehmet ÖZ toplantıyı açtı/);
  // The parent meeting is signed by the class guidance teacher alone and approved by the head teacher.
  assert.deepEqual(blocks(build('veli', {}, {}), 'sign')[0].names, ['Sınıf Rehber Öğretmeni']);
  assert.equal(blocks(build('veli', P, {}), 'onay').length, 1);
});

test('every committee agenda item gets the discussion text written for it', () => {
  const D = DATA;
  // [agenda item, rule]: all 23 items of the three committees, then the BEP unit's four.
  const cases = [
    ['Açılış, yoklama ve gündemin okunması', 'acilis'],
    ['Önceki toplantı kararlarının değerlendirilmesi', 'onceki'],
    ['Okul giriş-çıkışları, bahçe ve okul çevresinin güvenlik durumunun gözden geçirilmesi', 'guvenlik'],
    ['Öğretmen nöbet düzeni ve teneffüslerde öğrenci gözetimi', 'nobet'],
    ['Akran zorbalığı, şiddet ve bağımlılığa karşı önleyici çalışmalar; rehberlik servisine yönlendirme', 'zorbalik'],
    ['Dilek, temenniler ve kapanış', 'kapanis'],
    ['Açılış, yoklama ve ekip üyelerinin görev dağılımı', 'acilis_gorev'],
    ['Okulun psikososyal risk ve ihtiyaçlarının belirlenmesi (ihtiyaç analizi sonuçları)', 'psikososyal_ihtiyac'],
    ['Yıl boyunca yapılacak koruyucu ve önleyici çalışmaların planlanması', 'onleyici_plan'],
    ['Kriz anında iletişim zinciri ve görev dağılımının gözden geçirilmesi', 'kriz'],
    ['Açılış ve yoklama', 'acilis'],
    ['Birinci dönemde risk altında olduğu belirlenen öğrencilere yönelik çalışmaların izlenmesi', 'risk_izleme'],
    ['İkinci dönem önleyici etkinliklerinin planlanması', 'onleyici_plan'],
    ['Açılış ve yoklama', 'acilis'],
    ['Yıl içinde yapılan çalışmaların gözden geçirilmesi ve yeni eğitim-öğretim yılı için önerilerin belirlenmesi', 'yil_degerlendirme'],
    ['Dilek, temenniler ve kapanış', 'kapanis'],
    ['Açılış ve yoklama', 'acilis'],
    ['Önceki toplantı kararlarının değerlendirilmesi', 'onceki'],
    ['İhtiyaç analizi (RİBA) sonuçlarına göre okul rehberlik ve psikolojik danışma planının görüşülmesi', 'riba_plan'],
    ['Sınıf rehberlik planlarının görüşülmesi ve rehberlik hizmetlerinin izlenmesi', 'sinif_plan'],
    ['Risk altındaki öğrencilere yönelik çalışmalar ve yönlendirmeler', 'risk_izleme'],
    ['Özel eğitim ihtiyacı olan ve kaynaştırma yoluyla eğitim alan öğrencilere yönelik çalışmalar', 'ozel_egitim'],
    ['Dilek, temenniler ve kapanış', 'kapanis'],
    ['Açılış ve yoklama', 'acilis'],
    ['Önceki toplantı kararlarının değerlendirilmesi', 'onceki'],
    ['Öğrencinin eğitsel performansına göre BEP amaçlarının belirlenmesi ve gözden geçirilmesi', 'bep_amac'],
    ['Dilek, temenniler ve kapanış', 'kapanis'],
  ];
  const madde = m => (typeof m === 'string' ? m : m.madde);
  const psiko = D.psikososyal_ekip.gundem;
  const all = [...D.omy_okul_guvenligi.gundem, ...psiko.donem1_basi, ...psiko.donem2_basi, ...psiko.donem2_sonu,
    ...D.rehberlik_komisyonu.gundem, ...D.kalipdepo_tamamlama.bep.gundem].map(madde);
  assert.deepEqual(all, cases.map(c => c[0]), 'the table lists every agenda item of the data, in order');
  for (const [item, rule] of cases) assert.equal(ZV.gorusKurali(item, {}), rule, item);
  // Texts that fit: the needs analysis is about this year's needs, not last year's exams.
  const riba = ZV.gorusMetni(cases[18][0], {});
  assert.match(riba, /ihtiyaç/);
  assert.doesNotMatch(riba, /Geçen yılın|sınav analiz/);
  assert.doesNotMatch(ZV.gorusMetni(cases[7][0], {}), /Geçen yılın|sınav/);
  // No two different rules write the same sentence.
  const texts = new Set(cases.map(([item]) => ZV.gorusMetni(item, { bas: 'X' })));
  assert.equal(texts.size, new Set(cases.map(c => c[1])).size);
  // The parent meeting's agenda finds its own texts, none of them the fallback.
  for (const item of D.kalipdepo_tamamlama.veli_toplantisi.gundem) assert.notEqual(ZV.gorusKurali(item, { kim: 'veli' }), 'genel', item);
});

test('the parent meeting: its extra rows, the requests section only when there are requests, the term by default', () => {
  const t = ZV.get('veli');
  assert.equal(ZV.defaults(t).donem, ZV.donem());
  const b = build('veli', { ad: 'Ayşe Kaya', sinif: '8-B' }, { veli_sayisi: '21', tarih: '2026-10-02', saat: '15:00' });
  assert.deepEqual(blocks(b, 'kv')[0].rows, [['Eğitim-Öğretim Yılı', ZV.egitimYili()], ['Tarih', '02.10.2026'], ['Saat', '15:00'],
    ['Sınıf/Şube', '8-B'], ['Sınıf Rehber Öğretmeni', 'Ayşe Kaya'], ['Katılan Veli Sayısı', '21']]);
  assert.ok(!b.some(x => x.x === 'VELİ GÖRÜŞ VE TALEPLERİ'));
  const withRequests = build('veli', {}, { talepler: 'Servis saatleri\n\nKantin fiyatları' });
  assert.deepEqual(after(withRequests, 'VELİ GÖRÜŞ VE TALEPLERİ'), { t: 'ul', items: ['Servis saatleri', 'Kantin fiyatları'] });
  assert.equal(blocks(withRequests, 'kv')[0].rows.find(r => r[0] === 'Sınıf/Şube')[1], '……');
});

test('the BEP minutes name the pupil and the pupil\'s class, and warn about personal data on screen only', () => {
  const b = build('bep', { sinif: '8-A' }, { ogrenci: 'A. K.', ogrenci_sinif: '6-C' });
  const rows = blocks(b, 'kv')[0].rows;
  assert.deepEqual(rows.slice(-2), [['Öğrenci', 'A. K.'], ['Sınıf', '6-C']]);
  // The class the counsellor guides is not the pupil's.
  assert.deepEqual(blocks(build('bep', { sinif: '8-A' }), 'kv')[0].rows.slice(-2), [['Öğrenci', '……'], ['Sınıf', '……']]);
  const note = blocks(b, 'note').find(n => /kişisel verilerin korunmasına/.test(n.x));
  assert.equal(note.ekran, true);
});

test('basis lines come from each committee\'s data; without the agenda data the minutes still build', () => {
  assert.equal(ZV.get('omy').kaynak, DATA.omy_okul_guvenligi.dayanak);
  assert.equal(ZV.get('psiko').kaynak, DATA.psikososyal_ekip.siklik);
  assert.equal(ZV.get('rpd').kaynak, DATA.rehberlik_komisyonu.dayanak);
  const bare = loadMotor({ ev: false, degistir: { 'js/sablonlar/gundem-veri.js': 'export const DATA = {};' } });
  for (const id of ['omy', 'psiko', 'rpd', 'bep', 'veli', 'rpd_karar']) {
    const t = bare.ZV.get(id);
    const text = JSON.stringify(plain(t.build({}, {})));
    assert.doesNotMatch(text, /undefined|null|NaN/, id);
    if (['omy', 'psiko', 'rpd'].includes(id)) assert.equal(t.kaynak, 'MEB');
  }
});
