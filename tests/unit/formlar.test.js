// The guidance, parent and special-education forms: registration, builds on empty and missing
// input, Turkish capitals in headings, rows typed with " - ", the signature list's row count, the
// petition's addressee, the confidentiality note and the guidance rows taken from the agenda data.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadMotor, plain } = require('../support/motor.js');

const NOW = '2026-12-16T10:00:00';   // a Wednesday in the first term of 2026-2027
const win = loadMotor({ now: NOW });
const ZV = win.ZV;

const IDS = [
  'veli_onam', 'veli_davet', 'veli_imza',
  'rehber_ogrenci_gorusme', 'rehber_veli_gorusme', 'rehber_ev_ziyareti', 'rehber_aile_bilgi',
  'rehber_gozlem', 'rehber_rpd_yonlendirme', 'sinif_rehberlik',
  'evde_takip', 'evde_rapor', 'deo_program', 'deo_izleme', 'deo_veli',
];

const PROFIL = {
  ad: 'Ayşe Kaya', okul: 'Atatürk Ortaokulu', il: 'İzmir', ilce: 'Bornova', brans: 'Türkçe',
  mudur: 'Mehmet Öz', sinif: '7-B', zumre: ['Ali Can'],
};

const build = (id, p, f) => plain(ZV.get(id).build(p, f));
const ofKind = (blocks, t) => blocks.filter(b => b.t === t);
const one = (blocks, t) => {
  const found = ofKind(blocks, t);
  assert.equal(found.length, 1, `one ${t} block`);
  return found[0];
};
const h1 = blocks => one(blocks, 'h1').x;
const kv = (blocks, i = 0) => Object.fromEntries(ofKind(blocks, 'kv')[i].rows);
const paragraphs = blocks => ofKind(blocks, 'p').map(b => b.x);

// Every text anywhere in a block list.
function texts(x) {
  if (Array.isArray(x)) return x.flatMap(texts);
  if (x && typeof x === 'object') return Object.values(x).flatMap(texts);
  return [String(x)];
}

test('the fifteen forms are in the catalogue in sidebar order with their categories and titles', () => {
  const want = [
    ['veli_onam', 'Veli', 'Veli Onam / Açık Rıza Formu (KVKK)'],
    ['veli_davet', 'Veli', 'Veli Toplantısı Davet Mektubu'],
    ['veli_imza', 'Veli', 'Veli Toplantısı İmza Listesi'],
    ['rehber_ogrenci_gorusme', 'Rehberlik', 'Öğrenci Görüşme Formu'],
    ['rehber_veli_gorusme', 'Rehberlik', 'Veli Görüşme Formu'],
    ['rehber_ev_ziyareti', 'Rehberlik', 'Ev Ziyareti Formu'],
    ['rehber_aile_bilgi', 'Rehberlik', 'Aile Bilgi Formu'],
    ['rehber_gozlem', 'Rehberlik', 'Öğrenci Gözlem Formu'],
    ['rehber_rpd_yonlendirme', 'Rehberlik', 'Rehberlik Servisine Yönlendirme Formu'],
    ['sinif_rehberlik', 'Rehberlik', 'Sınıf Rehberlik Yıllık Planı (iskelet)'],
    ['evde_takip', 'Özel Eğitim', 'Evde Eğitim Ders Takip Çizelgesi'],
    ['evde_rapor', 'Özel Eğitim', 'Evde Eğitim Dönem Değerlendirme Raporu'],
    ['deo_program', 'Özel Eğitim', 'Destek Eğitim Odası Haftalık Programı'],
    ['deo_izleme', 'Özel Eğitim', 'Destek Eğitim Odası Öğrenci İzleme Formu'],
    ['deo_veli', 'Özel Eğitim', 'Destek Eğitim Odası Veli İzin Dilekçesi'],
  ];
  const ours = ZV.T.filter(t => IDS.includes(t.id));
  assert.deepEqual(plain(ours.map(t => [t.id, t.kat, t.baslik])), want);
  for (const t of ours) {
    assert.ok(t.kaynak && typeof t.kaynak === 'string', t.id + ' has a basis line');
    // The invitation has two dates: the meeting's and the letter's (its approval).
    const tarih = t.id === 'veli_davet' ? 'Yazı / onay tarihi' : 'Tarih';
    assert.deepEqual(plain(t.alan.find(a => a.k === 'tarih')), { k: 'tarih', l: tarih, type: 'date' }, t.id);
    assert.equal(new Set(t.alan.map(a => a.k)).size, t.alan.length, t.id + ' field keys are unique');
  }
  for (const t of ours.filter(x => x.id.startsWith('rehber_'))) {
    assert.equal(t.kaynak, 'MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği (RG 14.08.2020/31213); form alanları özgün');
  }

  // Row fields keep their kinds and add captions after the start-up list conversion.
  const field = (id, k) => plain(ZV.get(id).alan.find(a => a.k === k));
  const rows = [
    ['evde_takip', 'ders', 'list', '+ Ders ekle'],
    ['evde_rapor', 'hedef', 'list', '+ Hedef ekle'],
    ['evde_rapor', 'kaz', 'list', '+ Kazanım ekle'],
    ['evde_rapor', 'oner', 'list', '+ Öneri ekle'],
    ['deo_program', 'prog', 'list', '+ Ders ekle'],
    ['deo_izleme', 'hedef', 'list', '+ Hedef ekle'],
    ['deo_izleme', 'gozlem', 'area', undefined],
  ];
  for (const [id, k, type, add] of rows) {
    const a = field(id, k);
    assert.equal(a.type, type, `${id}.${k}`);
    assert.equal(a.add, add, `${id}.${k}`);
  }
  assert.deepEqual(field('evde_rapor', 'donem').opts, ['1. Dönem', '2. Dönem']);
  assert.equal(ZV.defaults(ZV.get('evde_rapor')).donem, '1. Dönem', 'the current term by default');
  assert.equal(field('veli_onam', 'amac').opts.length, 4);
});

test('every form builds from empty values, without a profile and filled, with no stray texts', () => {
  const filled = {
    tarih: '2026-12-16', egitim_yili: '2026-2027', sinif: '9-A', n: '12', saat: '14:30', yer: 'Konferans salonu',
    amac: 'Gezi ve etkinliğe katılım', etkinlik: 'Bilim Şenliği', ogr: 'Can Yıldız', karar: '12.09.2026/4',
    ders: '14.12.2026 - Türkçe - Okuma', donem: '1. Dönem', hedef: 'Harfleri tanır - gerçekleşti',
    kaz: 'Okuma hızı arttı', oner: 'Günlük okuma', prog: 'Pazartesi - 10.00 - Türkçe', gozlem: 'İlgili.',
  };
  const cases = [
    ['empty values, empty profile', {}, {}],
    ['no profile, no values', undefined, undefined],
    ['values of the wrong kind', { ad: null, okul: 42, zumre: null }, { sinif: null, n: null, hedef: 7, tarih: null }],
    ['the defaults of the form', PROFIL, null],
    ['filled', PROFIL, filled],
  ];
  for (const id of IDS) {
    for (const [name, p, f] of cases) {
      const values = f === null ? ZV.defaults(ZV.get(id)) : f;
      const blocks = build(id, p, values);
      const where = `${id}, ${name}`;
      assert.ok(Array.isArray(blocks) && blocks.length > 3, where);
      for (const b of blocks) {
        assert.ok(b && typeof b.t === 'string', where + ': no empty entries');
        for (const key of ['items', 'rows', 'head', 'names']) {
          if (key in b) assert.ok(Array.isArray(b[key]), `${where}: ${b.t}.${key} is a list`);
        }
      }
      for (const s of texts(blocks)) assert.doesNotMatch(s, /undefined|null|NaN|\[object/, where);
      const html = ZV.toHtml(blocks);
      assert.doesNotMatch(html, /undefined|null|NaN/, where + ' (preview)');
      const xml = new win.DOMParser().parseFromString(ZV.toDocXml(blocks), 'application/xml');
      assert.equal(xml.getElementsByTagName('parsererror').length, 0, where + ' (Word part is well-formed)');
    }
  }
});

test('headings put the class, the term and the school in Turkish capitals', () => {
  const cases = [
    ['veli_imza', {}, { sinif: '9-i' }, '9-İ SINIFI VELİ TOPLANTISI İMZA LİSTESİ'],
    ['veli_imza', { sinif: '10-ı' }, {}, '10-I SINIFI VELİ TOPLANTISI İMZA LİSTESİ'],
    ['veli_imza', {}, {}, '…… SINIFI VELİ TOPLANTISI İMZA LİSTESİ'],
    ['sinif_rehberlik', {}, { sinif: '11-fen i' }, '11-FEN İ SINIFI REHBERLİK YILLIK PLANI'],
    ['sinif_rehberlik', { sinif: '5-i' }, { sinif: '  ' }, '5-İ SINIFI REHBERLİK YILLIK PLANI'],
    ['rehber_ev_ziyareti', {}, {}, 'EV ZİYARETİ FORMU'],
    ['rehber_aile_bilgi', {}, {}, 'AİLE BİLGİ FORMU'],
    ['rehber_rpd_yonlendirme', {}, {}, 'REHBERLİK SERVİSİNE YÖNLENDİRME FORMU'],
    ['rehber_ogrenci_gorusme', {}, {}, 'ÖĞRENCİ GÖRÜŞME FORMU'],
    ['evde_rapor', {}, { donem: '2. Dönem' }, 'EVDE EĞİTİM 2. DÖNEM DEĞERLENDİRME RAPORU'],
    ['evde_rapor', {}, {}, 'EVDE EĞİTİM 1. DÖNEM DEĞERLENDİRME RAPORU'],
  ];
  for (const [id, p, f, want] of cases) assert.equal(h1(build(id, p, f)), want, `${id} ${JSON.stringify(f)}`);

  const okul = { okul: 'işitme engelliler ilkokulu', ilce: 'merkez', il: 'izmir' };
  const heading = build('rehber_gozlem', okul, {}).slice(0, 3).map(b => b.x);
  assert.deepEqual(heading, ['T.C.', 'İZMİR VALİLİĞİ', 'İşitme Engelliler İlkokulu Müdürlüğü']);
  assert.equal(build('deo_veli', okul, {})[0].x, 'İŞİTME ENGELLİLER İLKOKULU MÜDÜRLÜĞÜNE');
});

test('the signature list has 1 to 60 numbered rows; anything else gives 30', () => {
  const cases = [
    [undefined, 30], ['', 30], ['   ', 30], ['0', 30], ['-5', 30], ['abc', 30], ['12abc', 30], ['0.5', 30],
    ['12', 12], [' 12 ', 12], [12, 12], ['7.9', 7], ['1', 1], ['60', 60], ['61', 60],
    ['1000000', 60], ['1e308', 60], ['Infinity', 60],
  ];
  for (const [n, want] of cases) {
    const started = Date.now();
    const table = one(build('veli_imza', PROFIL, { n }), 'table');
    assert.ok(Date.now() - started < 500, `row count ${n} builds at once`);
    assert.deepEqual(table.head, ['Sıra', 'Öğrencinin Adı Soyadı', 'Velinin Adı Soyadı', 'İmza']);
    assert.equal(table.rows.length, want, `row count ${JSON.stringify(n)}`);
    table.rows.forEach((row, i) => assert.deepEqual(row, [String(i + 1), '', '', '']));
  }
  const meta = kv(build('veli_imza', PROFIL, { tarih: '2026-12-16', egitim_yili: '2026-2027' }));
  assert.deepEqual(meta, { 'Eğitim-Öğretim Yılı': '2026-2027', Tarih: '16.12.2026' });
});

test('the petition is addressed to the school once, in capitals, with no official heading', () => {
  const cases = [
    ['Atatürk Ortaokulu', 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE'],
    ['Atatürk Ortaokulu Müdürlüğü', 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE'],
    ['ATATÜRK ORTAOKULU MÜDÜRLÜĞÜ   ', 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE'],
    ['atatürk ortaokulu müdürlüğü', 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE'],
    ['Atatürk Ortaokulu Müdürlüğüne', 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE'],
    ['  istiklal ilkokulu  ', 'İSTİKLAL İLKOKULU MÜDÜRLÜĞÜNE'],
    ['', '…………… OKULU MÜDÜRLÜĞÜNE'],
    ['   ', '…………… OKULU MÜDÜRLÜĞÜNE'],
    ['Müdürlüğü', '…………… OKULU MÜDÜRLÜĞÜNE'],
    [undefined, '…………… OKULU MÜDÜRLÜĞÜNE'],
  ];
  for (const [okul, want] of cases) {
    const blocks = build('deo_veli', { okul }, {});
    assert.deepEqual(blocks[0], { t: 'center', x: want }, JSON.stringify(okul));
    assert.equal(ofKind(blocks, 'center').length, 1, 'no official heading in a petition');
  }

  const blocks = build('deo_veli', PROFIL, { ogr: 'Can Yıldız', sinif: '3-A', no: '112', tarih: '2026-12-16' });
  const [istek, kapanis] = paragraphs(blocks);
  assert.match(istek, /^Okulunuzun 3-A sınıfında 112 numarayla kayıtlı Can Yıldız adlı öğrencinin velisiyim\./);
  assert.match(istek, /Can Yıldız/);
  assert.match(istek, /destek eğitim odası/);
  assert.equal(kapanis, 'Gereğini bilgilerinize arz ederim. 16.12.2026');
  assert.deepEqual(kv(blocks), { 'Veli adı soyadı': '', Telefon: '', Adres: '' });
  assert.deepEqual(blocks.at(-1), { t: 'sign', names: ['Veli imzası'] });
  assert.match(paragraphs(build('deo_veli', {}, {}))[0], /…… sınıfında …… numarayla kayıtlı …………………… adlı/);
});

test('rows typed with " - " are cut only at hyphens with white space on both sides', () => {
  const program = build('deo_program', PROFIL, {
    prog: [
      'Pazartesi - 10.00 - Türkçe',
      'Salı-11.00',
      'Çarşamba - 09.00 - Matematik - Ali Can',
      '  Perşembe   -   13.40  ',
      '',
      'Cuma - 08.30 - Okuma - yazma - Ali Can',
      'Cumartesi - - Oyun',
    ].join('\n'),
  });
  assert.deepEqual(one(program, 'table').rows, [
    ['Pazartesi', '10.00', 'Türkçe', 'Ayşe Kaya'],
    ['Salı-11.00', '', '', 'Ayşe Kaya'],
    ['Çarşamba', '09.00', 'Matematik', 'Ali Can'],
    ['Perşembe', '13.40', '', 'Ayşe Kaya'],
    ['Cuma', '08.30', 'Okuma', 'yazma - Ali Can'],
    ['Cumartesi', '', 'Oyun', 'Ayşe Kaya'],
  ]);
  const bos = one(build('deo_program', {}, { prog: 'Salı - 11.00' }), 'table');
  assert.deepEqual(bos.rows, [['Salı', '11.00', '', ''], ['', '', '', ''], ['', '', '', ''], ['', '', '', ''], ['', '', '', '']],
    'no teacher name without a profile name; at least 5 rows');
  assert.deepEqual(kv(program), { 'Öğrenci': '……', 'Sınıf/Şube': '……', 'Eğitim-öğretim yılı': '2026-2027' });
  assert.equal(kv(build('deo_program', {}, { egitim_yili: '2019-2020' }))['Eğitim-öğretim yılı'], '2019-2020',
    'the school year typed in the form');
  assert.equal(one(program, 'note').x, 'Program öğrencinin BEP hedefleri doğrultusunda hazırlanmıştır.');
  assert.equal(one(program, 'onay').ad, 'Mehmet Öz');

  const takip = build('evde_takip', PROFIL, {
    ders: '14.12.2026 - Türkçe - Okuma\n2026-12-15 - Matematik\n16.12.2026 - Hayat Bilgisi - Aile - ev',
  });
  const tablo = one(takip, 'table');
  assert.deepEqual(tablo.head, ['Tarih', 'Ders', 'Konu / etkinlik', 'Süre', 'Veli imzası']);
  assert.equal(tablo.rows.length, 10, 'three lessons still print ten rows');
  assert.deepEqual(tablo.rows.slice(0, 4), [
    ['14.12.2026', 'Türkçe', 'Okuma', '', ''],
    ['2026-12-15', 'Matematik', '', '', ''],
    ['16.12.2026', 'Hayat Bilgisi', 'Aile - ev', '', ''],
    ['', '', '', '', ''],
  ]);
  assert.equal(tablo.rows.slice(3).filter(r => r.every(c => c === '')).length, 7);
  assert.equal(one(build('evde_takip', {}, { ders: Array(14).fill('a - b').join('\n') }), 'table').rows.length, 14);

  const izleme = build('deo_izleme', PROFIL, { hedef: 'Harfleri tanır - gerçekleşti\n\nSayıları sayar\nOkur - yazar - kısmen' });
  assert.deepEqual(one(izleme, 'table').rows, [
    ['1', 'Harfleri tanır', 'gerçekleşti'],
    ['2', 'Sayıları sayar', ''],
    ['3', 'Okur', 'yazar - kısmen'],
    ['', '', ''],
    ['', '', ''],
  ]);
});

test('the consent form names photographs only for the photograph purpose, and promises no privacy for publication', () => {
  const purposes = ZV.get('veli_onam').alan.find(a => a.k === 'amac').opts;
  for (const amac of purposes) {
    const blocks = build('veli_onam', PROFIL, { amac, etkinlik: 'Bilim Şenliği', sinif: '6-C', tarih: '2026-12-16' });
    const text = paragraphs(blocks)[1];
    assert.ok(text.includes(`\u201C${amac}\u201D`), amac + ': the purpose in quotation marks');
    assert.ok(text.includes('Bilim Şenliği'), amac + ': the activity');
    assert.ok(text.startsWith('Atatürk Ortaokulu '), amac + ': the school');
    assert.equal(/görüntü/.test(text.replace(amac, '')), amac.includes('Fotoğraf'), amac + ': photographs');
  }
  // Photographs put on the school's web site or social media are seen by everyone: no promise
  // that they stay with the school.
  const promise = /üçüncü kişilerle paylaşılmayacaktır/;
  for (const amac of purposes) {
    const text = paragraphs(build('veli_onam', PROFIL, { amac }))[1];
    if (/web sitesi|sosyal medya/.test(amac)) {
      assert.doesNotMatch(text, promise, amac);
      assert.match(text, /herkesin erişimine açık/, amac);
    } else assert.match(text, promise, amac);
  }
  const blocks = build('veli_onam', {}, {});
  const p = paragraphs(blocks);
  assert.equal(p[0], 'Sayın Velimiz,');
  assert.ok(p[1].startsWith('Okulumuz '), 'no school: "Okulumuz"');
  assert.doesNotMatch(p[1], /kapsamında/, 'no activity named');
  assert.match(p[2], /6698 sayılı.*11\. madde/);
  assert.match(p[2], /eğitim hakkını/);
  assert.deepEqual(kv(blocks), { 'Öğrencinin adı soyadı': '', 'Sınıfı / numarası': '', 'Velinin adı soyadı': '', 'Yakınlığı': '' });
  const [onay, ret] = p[3].split('\n');
  assert.match(onay, /^☐ \S/);
  assert.equal(ret, '☐ Onay vermiyorum.');
  assert.equal(p[4], 'Tarih: …/…/20…' + ' '.repeat(20) + 'Veli imzası: ………………');
  assert.equal(paragraphs(build('veli_onam', {}, { tarih: '2026-12-16' }))[4].slice(0, 17), 'Tarih: 16.12.2026');
});

test('the invitation names the class, the day, the time and the place, and has a reply slip', () => {
  // The meeting is on Friday; the letter is written and approved on the Wednesday before.
  const blocks = build('veli_davet', PROFIL, { toplanti_tarihi: '2026-12-18', tarih: '2026-12-16', saat: '14:30', yer: 'Konferans salonu' });
  const p = paragraphs(blocks);
  assert.equal(p[0], 'Sayın Veli,');
  for (const part of ['7-B sınıfı', '18.12.2026 Cuma', '14:30', 'Konferans salonu']) assert.ok(p[1].includes(part), part);
  assert.doesNotMatch(p[1], /16\.12\.2026/);
  assert.deepEqual(one(blocks, 'sign').names, ['Ayşe Kaya\n7-B Sınıf Rehber Öğretmeni']);
  assert.equal(one(blocks, 'onay').ad, 'Mehmet Öz');
  assert.equal(one(blocks, 'onay').tarih, '16.12.2026');
  assert.equal(p[3], '✂' + ' -'.repeat(39));
  assert.equal(one(blocks, 'h2').x, 'VELİ DÖNÜŞ BÖLÜMÜ (kesip öğretmene geri gönderiniz)');
  assert.equal(kv(blocks, ofKind(blocks, 'kv').length - 1)['Toplantıya'], '☐ Katılacağım     ☐ Katılamayacağım');

  const bos = build('veli_davet', {}, { sinif: '9-A' });
  assert.match(paragraphs(bos)[1], /9-A sınıfı .*…\/…\/20… günü saat …… .*sınıfımızda/);
  assert.deepEqual(one(bos, 'sign').names, ['……………………\n9-A Sınıf Rehber Öğretmeni']);
  assert.equal(one(bos, 'onay').ad, '……………………');
});

test('guidance record forms: rows from the agenda data, class and teacher, and the confidentiality note', () => {
  const note = 'Bu form öğrenciye ait özel bilgi içerir; yalnızca rehberlik servisiyle paylaşınız.';
  const confidential = {
    rehber_ogrenci_gorusme: false, rehber_veli_gorusme: false, rehber_ev_ziyareti: false,
    rehber_aile_bilgi: false, rehber_gozlem: true, rehber_rpd_yonlendirme: true,
  };
  const data = win.DATA.kalipdepo_tamamlama.rehberlik_formlari.formlar;
  for (const [id, hasNote] of Object.entries(confidential)) {
    const blocks = build(id, PROFIL, { tarih: '2026-12-16' });
    assert.equal(ofKind(blocks, 'note').some(b => b.x === note), hasNote, id);
    const table = one(blocks, 'table');
    assert.equal(table.tall, true, id);
    assert.deepEqual(table.head, ['Alan', 'Bilgi']);
    assert.deepEqual(table.rows, plain(data[id.slice('rehber_'.length)]).map(l => [l, '\n\n']), id);
    assert.ok(table.rows.length >= 4, id);
    assert.deepEqual(one(blocks, 'sign').names, ['Ayşe Kaya\nTürkçe Öğretmeni']);
    // The column one writes in has at least half of the width.
    assert.ok(table.gen[1] >= 50 && table.gen[0] + table.gen[1] === 100, id);
  }
  const meta = (p, f) => kv(build('rehber_gozlem', p, f));
  assert.deepEqual(meta(PROFIL, { sinif: '8-D', tarih: '2026-12-16', egitim_yili: '2026-2027' }), {
    'Eğitim-Öğretim Yılı': '2026-2027', Tarih: '16.12.2026', 'Sınıf/Şube': '8-D', 'Öğretmen': 'Ayşe Kaya',
  });
  assert.equal(meta(PROFIL, {})['Sınıf/Şube'], '7-B', 'the profile class when the form has none');
  assert.deepEqual([meta({}, {})['Sınıf/Şube'], meta({}, {})['Öğretmen']], ['……', '……']);
  assert.deepEqual(one(build('rehber_gozlem', {}, {}), 'sign').names, ['……………………\nÖğretmen']);
});

test('guidance record forms survive missing agenda data and use newer data loaded later', () => {
  const w = loadMotor({ now: NOW });
  const rows = id => plain(w.ZV.get(id).build({}, {})).find(b => b.t === 'table').rows;
  w.DATA.kalipdepo_tamamlama.rehberlik_formlari.formlar.gozlem = ['Öğrenci', 'Davranış'];
  assert.deepEqual(rows('rehber_gozlem'), [['Öğrenci', '\n\n'], ['Davranış', '\n\n']]);
  const broken = [
    () => { delete w.DATA.kalipdepo_tamamlama.rehberlik_formlari.formlar.gozlem; },
    () => { w.DATA.kalipdepo_tamamlama.rehberlik_formlari.formlar.gozlem = 'Öğrenci'; },
    () => { w.DATA.kalipdepo_tamamlama.rehberlik_formlari = null; },
    () => { delete w.DATA.kalipdepo_tamamlama; },
    () => { w.DATA = undefined; },
  ];
  for (const breakIt of broken) {
    breakIt();
    assert.deepEqual(rows('rehber_gozlem'), [], breakIt.toString());
    assert.ok(w.ZV.toHtml(w.ZV.get('rehber_gozlem').build({}, {})).includes('Alan'));
  }

  // Loaded without the agenda data at all, the forms are still registered.
  const bare = loadMotor({ now: NOW });
  assert.equal(bare.ZV.T.filter(t => t.id.startsWith('rehber_')).length, 6);
});

test('home education report, support room follow-up and class plan: lists, fallbacks and signatures', () => {
  const rapor = build('evde_rapor', PROFIL, { ogr: 'Can Yıldız', hedef: 'Okuma\n  \nYazma', kaz: '', tarih: '2026-12-16' });
  assert.deepEqual(kv(rapor), { 'Öğrenci': 'Can Yıldız', 'Eğitim-öğretim yılı': '2026-2027', 'Öğretmen': 'Ayşe Kaya', Tarih: '16.12.2026' });
  assert.deepEqual(ofKind(rapor, 'h2').map(b => b.x), ['Çalışılan Hedefler', 'Gerçekleşen Kazanımlar', 'Öneriler']);
  assert.deepEqual(ofKind(rapor, 'ol').map(b => b.items), [['Okuma', 'Yazma'], ['……'], ['……']]);

  const signatures = [
    [PROFIL, 'Ayşe Kaya\nTürkçe Öğretmeni'],
    [{ ad: 'Ayşe Kaya' }, 'Ayşe Kaya\nÖğretmen'],
    [{}, '……………………\nÖğretmen'],
  ];
  for (const [p, want] of signatures) {
    for (const id of ['evde_rapor', 'deo_izleme']) assert.deepEqual(one(build(id, p, {}), 'sign').names, [want], id);
  }
  assert.deepEqual(one(build('evde_takip', {}, {}), 'sign').names, ['……………………\nÖğretmen', '……………………\nVeli']);

  // The teacher's branch is never taken for the lesson.
  const ders = [[{ ders: 'Matematik' }, PROFIL, 'Matematik'], [{}, PROFIL, '……'], [{}, {}, '……']];
  for (const [f, p, want] of ders) assert.equal(kv(build('deo_izleme', p, f)).Ders, want);
  const izleme = build('deo_izleme', {}, { gozlem: 'Derse katılımı arttı.' });
  assert.equal(one(izleme, 'h2').x, 'Gözlem');
  assert.equal(paragraphs(izleme)[0], 'Derse katılımı arttı.');
  assert.equal(paragraphs(build('deo_izleme', {}, {}))[0], '……');

  const plan = build('sinif_rehberlik', PROFIL, {});
  const table = one(plan, 'table');
  assert.deepEqual(table.head, ['Ay', 'Hafta', 'Gelişim alanı', 'Kazanım', 'Etkinlik']);
  assert.deepEqual(table.rows.map(r => r[0]),
    ['Eylül', 'Ekim', 'Kasım', 'Aralık', 'Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran']);
  assert.deepEqual(one(plan, 'sign').names, ['Ayşe Kaya\n7-B Sınıf Rehber Öğretmeni']);
  assert.deepEqual(one(build('sinif_rehberlik', {}, {}), 'sign').names, ['……………………\n…… Sınıf Rehber Öğretmeni']);
  // The reminder to take the objectives from the programme is for the user, not for the page.
  assert.equal(one(plan, 'note').ekran, true);
  assert.equal(plan.at(-1).t, 'onay');
});

test('the search box\'s examples each find a template of this edition', () => {
  const { INDEX } = require('../support/modul.js');
  const ph = /id="q"[^>]*placeholder="([^"]+)"/.exec(INDEX)[1];
  const m = /^Şablon ara \(ör\. (.+)\)$/.exec(ph);
  assert.ok(m, ph);
  const words = m[1].split(', ');
  assert.equal(words.length, 3);
  for (const w of words) assert.ok(ZV.search(w).length > 0, w);
});
