// Official letters and petitions: closing phrases by direction, tokens, the number line, headings,
// addressees, references, attachments, distribution, the direction change, the absence letters to
// parents and the file name; every letter of the library built from an empty and a full profile.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadMotor, plain } = require('../support/motor.js');

const w = loadMotor({ ev: false, now: '2026-12-16T10:00:00' });
const { YZ, YZ_DATA, ZV } = w;

const PROFILE = {
  ad: 'Ayşe Kaya', brans: 'Rehberlik', okul: 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜ', il: 'Ankara', ilce: 'Çankaya',
  mudur: 'Mehmet Öz', detsis: '12345678',
};
const build = (name, p = PROFILE) => { const f = YZ.yeni(name, p); return { f, blocks: plain(YZ.blocks(f, p)) }; };
const texts = blocks => blocks.flatMap(b => [b.x, b.ad, b.unvan, b.tarih, ...(b.items || []), ...(b.rows || []).flat()])
  .filter(x => typeof x === 'string');

test('closing phrases: "arz" up and in petitions, "rica" across and down; an approval is always "arz"', () => {
  const cases = [
    ['bilgi', 'Bilgilerinize arz ederim.', 'Bilgilerinizi rica ederim.'],
    ['gereg', 'Bilgilerinizi ve gereğini arz ederim.', 'Bilgilerinizi ve gereğini rica ederim.'],
    ['gerek', 'Gereğini arz ederim.', 'Gereğini rica ederim.'],
    ['gerek2', 'gereğini arz ederim.', 'gereğini rica ederim.'],
    ['rica', 'arz ederim.', 'rica ederim.'],
    ['olurtalep', 'olurlarınıza arz ederim.', 'olurlarınıza arz ederim.'],
    ['baska', 'arz ederim.', 'rica ederim.'],
  ];
  for (const [tur, arz, rica] of cases) {
    assert.equal(YZ.kapanis(tur, 'ust'), arz, `${tur} ust`);
    assert.equal(YZ.kapanis(tur, 'dilekce'), arz, `${tur} dilekce`);
    assert.equal(YZ.kapanis(tur, 'alt'), rica, `${tur} alt`);
    assert.equal(YZ.kapanis(tur, 'esit'), rica, `${tur} esit`);
  }
});

test('tokens take the letter\'s values, or a blank for handwriting when a value is missing', () => {
  const text = '{gönderen}|{gonderen}|{tarih}|{sayı}|{sayi}|{konu}|{okul}|{il}|{ilçe}|{müdür}|{tarih_bugun}|{bugün}|{kapanış:bilgi}|{bilinmeyen}';
  const full = {
    ilgi_gonderen: 'Çankaya İlçe Millî Eğitim Müdürlüğünün', ilgi_tarih: '2026-12-01', ilgi_sayi: 'E-111-222', konu: 'Nakil',
    okul: 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜ', il: 'Ankara', ilce: 'Çankaya', mudur: 'Mehmet Öz', tarih: '2026-12-16',
  };
  assert.equal(YZ.doldur(text, full, 'alt'), ['Çankaya İlçe Millî Eğitim Müdürlüğünün', 'Çankaya İlçe Millî Eğitim Müdürlüğünün',
    '01.12.2026', 'E-111-222', 'E-111-222', 'Nakil', 'Atatürk Ortaokulu', 'Ankara', 'Çankaya', 'Mehmet Öz', '16.12.2026',
    '16.12.2026', 'Bilgilerinizi rica ederim.', '{bilinmeyen}'].join('|'));
  assert.equal(YZ.doldur(text, { tarih: '' }, 'ust'), ['........', '........', '..../..../20..', '........', '........',
    '........', '........', '........', '........', '........', '…/…/20…', '…/…/20…', 'Bilgilerinize arz ederim.',
    '{bilinmeyen}'].join('|'));
});

test('the number line, the heading in Turkish capitals and the addressee by direction', () => {
  const { f, blocks } = build('Standart Bilgi Verme');
  assert.equal(f.sayi, 'E-12345678-........-........');
  assert.deepEqual(blocks.slice(0, 5), [
    { t: 'center', x: 'T.C.' }, { t: 'center', x: 'ÇANKAYA KAYMAKAMLIĞI' }, { t: 'center', x: 'Atatürk Ortaokulu Müdürlüğü' },
    { t: 'kv', rows: [['Sayı', 'E-12345678-........-........'], ['Konu', 'Standart Bilgi Verme'], ['Tarih', '16.12.2026']] },
    { t: 'center', x: '\nÇANKAYA İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE\n' },
  ]);
  // The rendering turns the three rows into the number line: number left, date right, subject below.
  assert.match(ZV.toHtml(blocks), /Sayı : E-12345678-\.{8}-\.{8}<\/td><td class="sag">16\.12\.2026<\/td><\/tr><tr><td colspan="2">Konu : Standart Bilgi Verme/);

  const bare = build('Standart Bilgi Verme', {});
  assert.equal(bare.f.sayi, '');
  assert.deepEqual(bare.blocks[3].rows[0], ['Sayı', 'E-........-........-........']);
  assert.equal(bare.blocks[4].x, '\n........ İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE\n');

  // A province's central district has no district governor: the province heads the letter.
  const merkez = build('Standart Bilgi Verme', { il: 'Kırşehir', ilce: 'Merkez', okul: 'ışık ilkokulu' });
  assert.deepEqual(merkez.blocks.slice(1, 3).map(b => b.x), ['KIRŞEHİR VALİLİĞİ', 'Işık İlkokulu Müdürlüğü']);
  assert.equal(merkez.blocks[4].x.trim(), 'KIRŞEHİR İL MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE');

  const cases = [
    ['Öğretmenlere Tebliğ Yazısı', 'DAĞITIM YERLERİNE', ['Okul öğretmenleri']],
    ['Nöbet Çizelgesi Tebliği', 'DAĞITIM YERLERİNE', ['Okul öğretmenleri']],
    ['Devamsızlık Mektubu (Ortaöğretim - Lise)', 'Sayın ........ (Öğrenci Velisi)', []],
    ['İzin Dilekçesi (Öğretmen)', 'ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE', []],
    ['Öğrenci Nakil / Kayıt Bildirimi', 'ÇANKAYA İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE', []],
  ];
  for (const [name, muhatap, dagitim] of cases) {
    const x = YZ.yeni(name, PROFILE);
    assert.equal(x.muhatap, muhatap, name);
    assert.deepEqual(plain(x.dagitim), dagitim, name);
  }
  // The petition's addressee never doubles a "Müdürlüğü" typed in the profile, in any case.
  for (const okul of ['Işık İlkokulu Müdürlüğü', 'ışık ilkokulu müdürlüğüne', 'Işık İlkokulu']) {
    assert.equal(YZ.yeni('Görev Yeri Belgesi Talep Dilekçesi', { okul }).muhatap, 'IŞIK İLKOKULU MÜDÜRLÜĞÜNE', okul);
  }
  assert.equal(YZ.yeni('Görev Yeri Belgesi Talep Dilekçesi', {}).muhatap, '.......... MÜDÜRLÜĞÜNE');
});

test('a petition: no number line or reference, its date once over the writer\'s signature, an address line below', () => {
  const { f, blocks } = build('İzin Dilekçesi (Öğretmen)');
  assert.deepEqual([f.yon, f.imza_ad, f.imza_unvan, f.konu], ['dilekce', 'Ayşe Kaya', 'Rehber Öğretmen', 'İzin Dilekçesi']);
  assert.deepEqual(blocks[0], { t: 'center', x: '\nATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE\n' }, 'the addressee first');
  assert.equal(blocks.filter(b => /^Tarih\b/.test(b.x || '')).length, 0, 'no second date line');
  assert.equal(blocks.filter(b => b.t === 'kv' || (b.x || '').startsWith('İlgi:') || b.x === 'Dağıtım:').length, 0);
  assert.deepEqual(blocks.find(b => b.t === 'onay'), { t: 'onay', sag: true, x: '', tarih: '16.12.2026', ad: 'Ayşe Kaya', unvan: 'Rehber Öğretmen' });
  assert.deepEqual(blocks.at(-1), { t: 'note', x: 'Adres / Telefon: ........' });
  assert.ok(texts(blocks).some(x => x.includes('16.12.2026 tarihinden başlamak üzere')), 'today\'s date in the text');
  assert.equal(YZ.yeni('İzin Dilekçesi (Öğretmen)', { ad: 'Can Ak', brans: 'Türkçe' }).imza_unvan, 'Türkçe Öğretmeni');
});

test('a petition names the writer\'s post from the profile\'s branch, and leaves the blank only without one', () => {
  const cases = [
    ['Rehberlik', 'Okulunuzda rehber öğretmen olarak görev yapmaktayım.'],
    ['Rehber Öğretmen', 'Okulunuzda rehber öğretmen olarak görev yapmaktayım.'],
    ['Psikolojik Danışman', 'Okulunuzda psikolojik danışman olarak görev yapmaktayım.'],
    ['Türkçe', 'Okulunuzda Türkçe öğretmeni olarak görev yapmaktayım.'],
    ['Din Kültürü ve Ahlak Bilgisi', 'Okulunuzda Din Kültürü ve Ahlak Bilgisi öğretmeni olarak görev yapmaktayım.'],
    ['Sınıf Öğretmeni', 'Okulunuzda sınıf öğretmeni olarak görev yapmaktayım.'],
    ['', 'Okulunuzda ........ öğretmeni olarak görev yapmaktayım.'],
  ];
  for (const [brans, want] of cases) {
    for (const ad of ['İzin Dilekçesi (Öğretmen)', 'Ders Değişikliği / Ders Telafisi Dilekçesi']) {
      assert.ok(YZ.yeni(ad, { ...PROFILE, brans }).metin.startsWith(want), `${ad} / ${brans}`);
    }
  }
  assert.match(YZ.yeni('Görev Yeri Belgesi Talep Dilekçesi', PROFILE).metin, /tarihinden bu yana rehber öğretmen olarak görev yapmaktayım\./);
});

test('the reference: printed once from its fields, or kept as the letter\'s own a)/b) block with its attachment moved out', () => {
  const { f, blocks } = build('Standart Bilgi Verme');
  assert.equal(f.ilgi_var, true);
  const ilgi = blocks.filter(b => (b.x || '').includes('İlgi:'));
  assert.deepEqual(ilgi, [{ t: 'p', x: 'İlgi: ........ ..../..../20.. tarihli ve ........ sayılı yazısı.' }]);
  Object.assign(f, { ilgi_gonderen: 'Çankaya İlçe Millî Eğitim Müdürlüğünün', ilgi_tarih: '2026-12-01', ilgi_sayi: 'E-99-1' });
  assert.ok(plain(YZ.blocks(f, PROFILE)).some(b => b.x === 'İlgi: Çankaya İlçe Millî Eğitim Müdürlüğünün 01.12.2026 tarihli ve E-99-1 sayılı yazısı.'));
  f.ilgi_var = false;
  assert.ok(!JSON.stringify(plain(YZ.blocks(f, PROFILE))).includes('İlgi:'));
  assert.ok(!f.metin.includes('İlgi:'), 'the body never repeats the reference');

  const deo = build('Destek Eğitim Odası Öğretmen Görevlendirme Onayı');
  assert.equal(deo.f.ilgiMetinde, true);
  const refs = deo.blocks.filter(b => (b.x || '').includes('İlgi:'));
  assert.equal(refs.length, 1);
  assert.match(refs[0].x, /^İlgi: a\) Millî Eğitim Bakanlığı Özel Eğitim Hizmetleri Yönetmeliği\.\n\s+b\) \.{8} /);
  assert.deepEqual(plain(deo.f.ek), ['Destek eğitim odası haftalık ders programı (........ sayfa)']);
  assert.ok(!deo.f.metin.includes('Ek:'));
  const at = deo.blocks.findIndex(b => b.x === 'Ek:');
  assert.ok(at > deo.blocks.findIndex(b => b.t === 'onay'), 'attachments after the signature');
  assert.deepEqual(deo.blocks[at + 1], { t: 'ul', items: ['Destek eğitim odası haftalık ders programı (........ sayfa)'] });
  const gezi = build('Gezi / Sosyal Etkinlik İzin Talebi');
  const ekler = gezi.blocks.findIndex(b => b.x === 'Ekler:');
  assert.equal(gezi.blocks[ekler + 1].t, 'ol');
  assert.equal(gezi.blocks[ekler + 1].items.length, 3);
});

test('distribution: one list, or the groups "Gereği" and "Bilgi" when both are named', () => {
  const cases = [
    [['Okul öğretmenleri'], [{ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: ['Okul öğretmenleri'] }]],
    [['Gereği: İlçe MEM', 'Bilgi: Okul Aile Birliği'], [{ t: 'p', x: 'Dağıtım:' }, { t: 'p', x: 'Gereği:' },
      { t: 'ul', items: ['İlçe MEM'] }, { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: ['Okul Aile Birliği'] }]],
    [['  gereği :  A', 'B', 'BİLGİ: C', 'D'], [{ t: 'p', x: 'Dağıtım:' }, { t: 'p', x: 'Gereği:' }, { t: 'ul', items: ['A', 'B'] },
      { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: ['C', 'D'] }]],
    [['Kaymakamlık  Bilgi: Okul Aile Birliği  Bilgi: Muhtarlık'], [{ t: 'p', x: 'Dağıtım:' }, { t: 'p', x: 'Gereği:' },
      { t: 'ul', items: ['Kaymakamlık'] }, { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: ['Okul Aile Birliği', 'Muhtarlık'] }]],
    [['Bilgi: Valilik'], [{ t: 'p', x: 'Dağıtım:' }, { t: 'p', x: 'Bilgi:' }, { t: 'ul', items: ['Valilik'] }]],
    [['Gereği: A', 'B'], [{ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: ['A', 'B'] }]],
    [['Kurul Bilgi: tek boşluk'], [{ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: ['Kurul Bilgi: tek boşluk'] }]],
    [['', '   ', 'Gereği:'], []],
  ];
  for (const [lines, want] of cases) assert.deepEqual(plain(YZ.dagB(lines)), want, JSON.stringify(lines));
  const { f } = build('Öğretmenlere Tebliğ Yazısı');
  assert.deepEqual(plain(YZ.blocks(f, PROFILE)).slice(-2), [{ t: 'p', x: 'Dağıtım:' }, { t: 'ul', items: ['Okul öğretmenleri'] }]);
});

test('a new direction rebuilds an untouched body and only swaps the closing phrase of an edited one', () => {
  const f = YZ.yeni('Standart Bilgi Verme', PROFILE);
  YZ.yonDegistir(f, 'alt');
  assert.ok(f.metin.endsWith('Bilgilerinizi rica ederim.'));
  assert.equal(plain(YZ.blocks(f, PROFILE)).filter(b => (b.x || '').startsWith('İlgi:')).length, 1, 'the reference still once');

  f.metin = f.metin.replace('........ . Bu kapsamda', 'rehberlik servisimizce sınıf rehber öğretmenleriyle toplantı yapılmıştır. Bu kapsamda');
  const edited = f.metin;
  YZ.yonDegistir(f, 'ust');
  assert.equal(f.metin, edited.replace('Bilgilerinizi rica ederim.', 'Bilgilerinize arz ederim.'));
  YZ.yonDegistir(f, 'esit');
  assert.ok(f.metin.includes('rehberlik servisimizce sınıf rehber öğretmenleriyle toplantı yapılmıştır.'));
  assert.ok(f.metin.endsWith('Bilgilerinizi rica ederim.'));

  // A closing phrase inside a sentence changes too; the user's words around it stay.
  const g = YZ.yeni('Ödenek Talebi', PROFILE);
  g.metin = g.metin.replace('“Ödenek Talebi” konusunda', 'Yeni binamızın ısıtılması konusunda');
  YZ.yonDegistir(g, 'esit');
  assert.match(g.metin, /^Yeni binamızın ısıtılması konusunda okulumuzun/);
  assert.match(g.metin, /ödenek gönderilmesi hususunda gereğini rica ederim\.$/);
  assert.deepEqual(plain(g.ek), ['İhtiyaç listesi ve yaklaşık maliyet cetveli (........ sayfa)'], 'attachments kept');

  // An untouched body follows the subject typed afterwards.
  const h = YZ.yeni('Standart Bilgi Verme', PROFILE);
  h.konu = 'Kaynaştırma öğrencileri';
  YZ.tazele(h);
  assert.match(h.metin, /^İlgi yazı ile Kaynaştırma öğrencileri hakkında/);
});

test('letters to parents speak of "our school", quote the absence rules and drop their title and salutation', () => {
  const lise = build('Devamsızlık Mektubu (Ortaöğretim - Lise)').f;
  assert.equal(lise.konu, 'Öğrenci Devamsızlığı');
  assert.match(lise.metin, /^Okulumuz \.{8} sınıfı \.{8} numaralı öğrencisi/);
  assert.ok(!/DEVAMSIZLIK MEKTUBU|Sayın Veli,|Atatürk/.test(lise.metin));
  assert.match(lise.metin, /36 ncı maddesinin beşinci fıkrası gereğince, bir ders yılı içinde özürsüz devamsızlığı 10 günü veya toplam devamsızlığı 30 günü aşan öğrenci/);
  assert.match(lise.metin, /dördüncü fıkrası gereğince devamsızlığın 5 inci, 15 inci ve 25 inci günlerinde veliye bildirim/);
  assert.ok(!lise.metin.includes('özürsüz devamsızlığı ........ günü'), 'the sentence with blank limits is replaced');
  const ilk = build('Devamsızlık Mektubu (İlkokul ve Ortaokul)', {}).f;
  assert.match(ilk.metin, /^Okulumuz \.{8} sınıfı/);
  assert.match(ilk.metin, /idari para cezası uygulanabilir\. Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliğinin 18 inci maddesi gereğince öğrencinin özürsüz devamsızlığı 5, 10 ve 15 güne ulaştığında/);
  assert.deepEqual(plain(ilk.dagitim), []);
});

test('the Word file name keeps Turkish letters and the date', () => {
  const cases = [
    [{ sablon: 'İzin Dilekçesi (Öğretmen)', tarih: '2026-12-16' }, 'İzin_Dilekçesi_Öğretmen_16.12.2026.docx'],
    [{ sablon: 'Öğrenci Nakil / Kayıt Bildirimi', tarih: '2027-01-04' }, 'Öğrenci_Nakil_Kayıt_Bildirimi_04.01.2027.docx'],
    [{ sablon: 'Çağrı Ücret Onayı', tarih: '2027-02-01' }, 'Çağrı_Ücret_Onayı_01.02.2027.docx'],
  ];
  for (const [f, want] of cases) assert.equal(YZ.dosyaAdi(f), want);
  assert.match(YZ.dosyaAdi({ sablon: 'Devamsızlık Mektubu (Ortaöğretim - Lise)', tarih: '' }),
    /^Devamsızlık_Mektubu_Ortaöğretim_-_Lise_[_.0-9]*\.docx$/);
});

test('every letter of the library builds from an empty and a full profile, with its closing and no stray token', () => {
  const names = YZ.keys(YZ.suzgec);
  assert.equal(names.length, 60);
  assert.equal(YZ.count(), 60);
  assert.deepEqual([...new Set(names.map(YZ.kat))], ['Öğretmen Dilekçeleri', 'Genel Yazışmalar', 'Tebliğler ve Görevlendirmeler',
    'Personel ve İzin', 'Öğrenci İşleri', 'Mali İşler ve Doğrudan Temin']);
  for (const name of names) {
    const closing = /\{kapanış:([a-z0-9]+)\}/.exec(YZ_DATA.T[name]);
    assert.ok(YZ_DATA.H[name] && YZ_DATA.H[name] === YZ_DATA.H[name].toLocaleLowerCase('tr-TR'), `${name}: keywords`);
    for (const [kind, p] of [['empty', {}], ['full', PROFILE]]) {
      const { f, blocks } = build(name, p);
      const json = JSON.stringify(blocks);
      assert.doesNotMatch(json, /undefined|null|NaN|\[object/, `${name} ${kind}`);
      assert.ok(!texts(blocks).join('\n').includes('{'), `${name} ${kind}: a token left`);
      const body = blocks.filter(b => b.t === 'p').map(b => b.x).join('\n');
      if (closing) assert.ok(body.includes(YZ.kapanis(closing[1], f.yon)), `${name} ${kind}: closing phrase`);
      else assert.match(body, /(düzenlenmiştir|verilmiştir|rica ederim)\.$/, `${name} ${kind}: its own ending`);
      assert.ok(!/(^|\n)\s*Ek(ler)?\s*:/.test(f.metin), `${name}: attachments are out of the body`);
      assert.ok(!/\n{3,}/.test(f.metin) && f.metin === f.metin.trim(), `${name}: body tidy`);
    }
  }
});
