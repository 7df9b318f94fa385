// The individual plan tool (BEP / ZEP): the built-in goal pool, the user's own pool on the device,
// the goal list's filter, adding goals, the screen as a teacher uses it from both catalogue entries,
// and the plan document on screen and as a Word file opened by LibreOffice.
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
const input = (w, el, value) => { el.value = value; el.dispatchEvent(new w.Event('input', { bubbles: true })); };
const change = (w, el, value) => { el.value = value; el.dispatchEvent(new w.Event('change', { bubbles: true })); };
const stored = (w, key) => JSON.parse(w.localStorage.getItem(key));

// The goal list as the user sees it: each row's goal text and, when shown, its area.
const listed = $ => [...$('dform').querySelectorAll('.zvx-hedefler > .zvx-hedef')].map(r => {
  const goal = r.querySelector('.zvx-hedef-metin'), area = r.querySelector('.zvx-hedef-alan');
  if (!goal) return [r.textContent];
  return area ? [goal.firstChild.data, area.textContent] : [goal.textContent];
});
const step = ($, i) => $('zvxAdimlar').children[i].click();

test('the built-in pool: the areas and counts of both plan types, every goal an ability statement once', async () => {
  const { window: w } = await openPage();
  const pool = plain(w.ZV_BEP_HAVUZ);
  const areas = rows => {
    const n = new Map();
    for (const r of rows) { const a = /^\[([^\]]+)\] \S/.exec(r)[1]; n.set(a, (n.get(a) || 0) + 1); }
    return [...n];
  };
  assert.deepEqual(areas(pool.BEP), [['Okuma-yazma', 10], ['Dinleme-konuşma', 8], ['Matematik', 14],
    ['Hayat bilgisi / fen / sosyal', 7], ['Öz bakım ve günlük yaşam', 7], ['Sosyal beceriler', 7], ['Dikkat ve davranış', 7],
    ['İnce motor', 5], ['Kaba motor', 4], ['Çalışma becerisi', 5]]);
  assert.deepEqual(areas(pool.ZEP), [['Derinleştirme', 4], ['Araştırma ve üretim', 4], ['İletişim ve liderlik', 4], ['Yaratıcı düşünme', 3]]);
  const goals = [...pool.BEP, ...pool.ZEP].map(r => r.replace(/^\[[^\]]+\] /, ''));
  assert.deepEqual(goals.filter(g => !/[ae]bilme$/.test(g)), [], 'each goal ends in the -ebilme / -abilme form');
  assert.equal(new Set(goals).size, goals.length, 'no goal twice');
  assert.ok(Object.isFrozen(w.ZV_BEP_HAVUZ.BEP), 'the built-in rows cannot be changed in place');
});

test('the rows in use: the own list of a type when it is a non-empty list, else a copy of the built-in rows', async () => {
  const BEP = 74, ZEP = 15;
  const cases = [
    [undefined, BEP, ZEP],
    ['{bozuk', BEP, ZEP],
    ['[1,2]', BEP, ZEP],
    [{ BEP: 'abc', ZEP: { a: 1 } }, BEP, ZEP],
    [{ BEP: [] }, BEP, ZEP],
    [{ BEP: ['', '  ', 5, null] }, BEP, ZEP],
    [{ BEP: ['[Matematik] Saat okuyabilme', '  Renkleri adlandırabilme  ', ''] }, 2, ZEP],
    [{ ZEP: ['[Proje] Bir model tasarlayabilme'] }, BEP, 1],
  ];
  for (const [own, bep, zep] of cases) {
    const { window: w } = await openPage({ stored: own === undefined ? {} : { zv_bep_havuz: own } });
    assert.deepEqual([w.ZVX.havuzOku('BEP').length, w.ZVX.havuzOku('ZEP').length, w.ZVX.havuzOku('başka').length],
      [bep, zep, bep], JSON.stringify(own));
  }
  const { window: w } = await openPage({ stored: { zv_bep_havuz: { BEP: ['[Matematik] Saat okuyabilme', '  Renkleri adlandırabilme  '] } } });
  assert.deepEqual(plain(w.ZVX.havuzOku('BEP')), ['[Matematik] Saat okuyabilme', 'Renkleri adlandırabilme']);
  w.ZVX.havuzOku('ZEP').push('[X] y');
  assert.equal(w.ZVX.havuzOku('ZEP').length, 15, 'the caller gets a copy');
  w.ZVX.havuzYaz('ZEP', ['[Proje] Bir model tasarlayabilme', '   ']);
  assert.deepEqual(stored(w, 'zv_bep_havuz'), { BEP: ['[Matematik] Saat okuyabilme', '  Renkleri adlandırabilme  '],
    ZEP: ['[Proje] Bir model tasarlayabilme'] }, 'writing one type keeps the other');
  w.localStorage.setItem('zv_bep_havuz', '{bozuk');
  w.ZVX.havuzYaz('BEP', ['[A] b']);
  assert.deepEqual(stored(w, 'zv_bep_havuz'), { BEP: ['[A] b'] }, 'an unreadable pool is written over');
  w.localStorage.setItem = () => { throw new Error('QuotaExceededError'); };
  assert.doesNotThrow(() => w.ZVX.havuzYaz('BEP', ['[A] c']));
});

test('the goal filter: area and query together, Turkish lower case, the area prefix searched, no folding', async () => {
  const { window: w } = await openPage();
  const rows = ['[Matematik] Eldesiz toplama işlemi yapabilme', '[Matematik] Saat okuyabilme',
    '[Okuma-yazma] Işıklı harf kartlarını okuyabilme', 'Renkleri adlandırabilme', '[ ] Boş alanlı hedef'];
  const cases = [
    ['', '', rows.length],
    ['Matematik', '', 2],
    ['', 'TOPLAMA', 1],
    ['', 'matematik', 2],
    ['Okuma-yazma', 'matematik', 0],
    ['', 'ışıklı', 1],
    ['', 'IŞIKLI', 1],
    ['', 'isikli', 0],
    ['', 'islem', 0],
    ['Diğer', '', 2],
    ['Fen', '', rows.length],
    ['Matematik', 'saat', 1],
  ];
  for (const [area, query, n] of cases) {
    assert.equal(w.ZVX.bepHavuzu.suz(rows, area, query).length, n, `${area} / ${query}`);
  }
  assert.deepEqual(plain(w.ZVX.bepHavuzu.suz(rows, 'Diğer', '')).map(r => r.hedef), ['Renkleri adlandırabilme', 'Boş alanlı hedef']);
  assert.deepEqual(plain(w.ZVX.bepHavuzu.alanlar(rows)), [{ ad: 'Matematik', sayi: 2 }, { ad: 'Okuma-yazma', sayi: 1 }, { ad: 'Diğer', sayi: 2 }]);
});

test('adding a goal: the field\'s lines trimmed, empty ones dropped, the goal once', async () => {
  const { window: w } = await openPage();
  const cases = [
    ['', 'Saat okuyabilme', 'Saat okuyabilme'],
    ['Saat okuyabilme', 'Saat okuyabilme', 'Saat okuyabilme'],
    ['  Saat okuyabilme  \n\n', 'Saat okuyabilme', 'Saat okuyabilme'],
    ['Renkleri adlandırabilme\n \nSaat okuyabilme', 'Top tutabilme', 'Renkleri adlandırabilme\nSaat okuyabilme\nTop tutabilme'],
    ['saat okuyabilme', 'Saat okuyabilme', 'saat okuyabilme\nSaat okuyabilme'],
    [undefined, 'Top tutabilme', 'Top tutabilme'],
  ];
  for (const [field, goal, want] of cases) assert.equal(w.ZVX.bepHavuzu.ekle(field, goal), want, JSON.stringify(field));
});

test('both entries open one plan; the goal list by area and search; + Uzun / + Kısa once each', async () => {
  const { window: w, $, errors } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const bep = plain(w.ZV.T.filter(t => t.kat === 'BEP').map(t => [t.id, t.baslik]));
  assert.deepEqual(bep.filter(([id]) => id === 'ev_bep' || id === 'bep_zep'),
    [['ev_bep', 'Bireyselleştirilmiş Eğitim Programı (BEP) Formu'], ['bep_zep', 'BEP / ZEP Planı']]);
  w.sel('ev_bep');
  assert.equal($('work').querySelector('h2').textContent, 'BEP / ZEP Planı');
  assert.match($('work').querySelector('p.zvx-not').textContent, /^Dayanak \/ durum: .*BEP geliştirme birimi.*resmî bir havuz değildir/);
  assert.deepEqual([...$('zvxAdimlar').children].map(b => b.textContent), ['1. Öğrenci ve program', '2. Hedefler', '3. Yöntem ve imza']);
  assert.equal($('dform').elements.ogr.placeholder, 'Örn. A.Y.');
  assert.equal($('dform').elements.kurum.value, '', 'the institution is never filled in');
  input(w, $('dform').elements.ogr, 'A.Y.');
  step($, 1);
  const area = $('dform').elements._alan, search = $('dform').elements._ara;
  assert.equal(area.getAttribute('aria-label'), 'Gelişim / ders alanı');
  assert.deepEqual([...area.options].slice(0, 4).map(o => [o.value, o.textContent]),
    [['', 'Tüm alanlar (74 hedef)'], ['Okuma-yazma', 'Okuma-yazma (10)'], ['Dinleme-konuşma', 'Dinleme-konuşma (8)'], ['Matematik', 'Matematik (14)']]);
  assert.equal(listed($).length, 74);
  input(w, search, 'toplama');
  const found = listed($);
  assert.ok(found.length >= 2 && found.every(([g, a]) => a === 'Matematik' && /toplama/.test(g)), JSON.stringify(found));
  change(w, area, 'Matematik');
  assert.deepEqual(listed($), found.map(([g]) => [g]), 'one area chosen: no area names');
  input(w, search, 'TOPLAMA İŞLEMİNİ');
  assert.ok(listed($).length >= 2, 'Turkish capitals find the lower-case goal');
  input(w, search, 'toplama islemi');
  assert.deepEqual(listed($), [['Bu seçimde hedef yok.']], 'no folding of accents');
  input(w, search, 'eldesiz');
  const goal = listed($)[0][0];
  const uzunButton = $('dform').querySelector('.zvx-hedefler .zvx-hedef button');
  assert.equal(uzunButton.textContent, '+ Uzun');
  uzunButton.click();
  uzunButton.click();
  $('dform').querySelectorAll('.zvx-hedefler .zvx-hedef button')[1].click();
  assert.equal(w.F.uzun, goal);
  assert.equal($('dform').elements.uzun.value, goal, 'the text area below shows the new text');
  assert.equal($('dform').elements.kisa.value, goal);
  assert.equal($('doc').querySelectorAll('ul')[0].textContent, goal);
  assert.deepEqual([stored(w, 'zv_f_ev_bep')._alan, stored(w, 'zv_f_ev_bep')._ara], ['Matematik', 'eldesiz']);
  // The other entry shows the same plan, the same step state restored.
  w.sel('bep_zep');
  assert.equal(w.cur.id, 'ev_bep');
  assert.equal($('dform').elements.ogr.value, 'A.Y.');
  step($, 1);
  assert.equal($('dform').elements._alan.value, 'Matematik');
  assert.equal($('dform').elements.uzun.value, goal);
  assert.deepEqual(errors, []);
});

test('switching to ZEP shows the ZEP pool, and an area of the other pool counts as none', async () => {
  const { window: w, $ } = await openPage({ stored: { zv_f_ev_bep: { tur: 'BEP', _alan: 'Matematik', _ara: '' } } });
  w.sel('ev_bep');
  step($, 1);
  assert.equal(listed($).length, 14);
  step($, 0);
  change(w, $('dform').elements.tur, 'ZEP');
  step($, 1);
  assert.equal($('dform').elements._alan.value, '');
  assert.equal($('dform').elements._alan.options[0].textContent, 'Tüm alanlar (15 hedef)');
  assert.equal(listed($).length, 15, 'not "Bu seçimde hedef yok."');
  assert.match($('doc').querySelector('h1').textContent, /ZENGİNLEŞTİRİLMİŞ EĞİTİM PROGRAMI \(ZEP\)$/);
});

test('the pool editor stores every edit for the current type; "Hazır havuza dön" brings back the built-in rows', async () => {
  const { window: w, $ } = await openPage();
  w.sel('ev_bep');
  step($, 1);
  const editor = () => $('dform').elements._havuz;
  assert.equal(editor().value.split('\n').length, 74);
  assert.match($('dform').querySelector('details.zvx-havuz summary').textContent, /\[Alan\] hedef.*cihazda saklanır/);
  input(w, editor(), '[Matematik] Saat okuyabilme\n\n  Renkleri adlandırabilme  \n');
  assert.deepEqual(stored(w, 'zv_bep_havuz'), { BEP: ['[Matematik] Saat okuyabilme', 'Renkleri adlandırabilme'] });
  assert.equal(listed($).length, 74, 'the list keeps the rows it was drawn with');
  step($, 1);
  assert.deepEqual(listed($), [['Saat okuyabilme', 'Matematik'], ['Renkleri adlandırabilme', 'Diğer']]);
  assert.deepEqual([...$('dform').elements._alan.options].map(o => o.textContent), ['Tüm alanlar (2 hedef)', 'Matematik (1)', 'Diğer (1)']);
  // The ZEP pool is its own.
  step($, 0);
  change(w, $('dform').elements.tur, 'ZEP');
  step($, 1);
  assert.equal(listed($).length, 15);
  step($, 0);
  change(w, $('dform').elements.tur, 'BEP');
  step($, 1);
  // An own pool is only given up on the second click.
  const back = [...$('dform').querySelectorAll('button')].find(b => b.textContent === 'Hazır havuza dön');
  back.click();
  assert.notEqual(back.textContent, 'Hazır havuza dön');
  assert.equal(listed($).length, 2);
  back.click();
  assert.equal(back.textContent, 'Hazır havuza dön');
  assert.deepEqual(stored(w, 'zv_bep_havuz'), {});
  assert.equal(listed($).length, 74);
  assert.equal(editor().value, plain(w.ZV_BEP_HAVUZ.BEP).join('\n'));
  assert.equal($('dform').elements._alan.options.length, 11);
  // Emptying the editor stores an empty list: the built-in rows are in use again.
  input(w, editor(), 'Renkleri adlandırabilme');
  input(w, editor(), '  \n');
  assert.deepEqual(stored(w, 'zv_bep_havuz'), { BEP: [] });
  step($, 1);
  assert.equal(listed($).length, 74);
});

const FILLED = {
  tur: 'BEP', ogr: 'A.Y. (112)', sinif: '3-B', ders: 'Türkçe, Matematik', program: 'Özel Eğitim Sınıfı İlkokul Programı',
  tarih: '2026-10-12', yil: '2026-2027', kurum: 'Çamlık İlkokulu', performans: 'Harfleri tanıyor, hece okumada zorlanıyor.',
  uzun: 'Eldesiz toplama işlemi yapabilme\n\n  Hece okuyabilme  ', kisa: 'Saat okuyabilme', yontem: 'Doğrudan öğretim',
  arac: 'Hece kartları', degerlendirme: 'Aylık kontrol listesi, 15.01.2027', ogretmen: 'Elif Demir', rehber: 'Ayşe Kaya',
  birim: 'Mehmet Öz', veli: 'Fatma Yıldız',
};

test('the plan document: empty values as dotted blanks, filled values in place, four signatures over their titles', async () => {
  const { window: w } = await openPage();
  const build = (p, f) => plain(w.ZVX.ui.bepBuild(p, f));
  const text = b => b.x;
  const after = (blocks, title) => blocks[blocks.findIndex(b => b.t === 'h2' && b.x === title) + 1];
  const empty = build({}, {});
  assert.deepEqual(empty.slice(0, 4).map(text), ['T.C.', '…………… KAYMAKAMLIĞI', '…………… Okulu Müdürlüğü',
    '2026-2027 EĞİTİM-ÖĞRETİM YILI BİREYSELLEŞTİRİLMİŞ EĞİTİM PROGRAMI (BEP)']);
  assert.match(empty[4].x, /baş harf.*BEP geliştirme biriminin hazırladığı planı destekleyen bir çalışma kâğıdıdır/);
  assert.equal(empty[4].ekran, true, 'advice to the user stays on screen');
  assert.deepEqual(empty.find(b => b.t === 'kv').rows, [['Program türü', 'BEP'], ['Öğrenci', '…………'], ['Sınıf', '…………'],
    ['Ders / alan', '…………'], ['Eğitim programı', '…………'], ['Tarih', '…………']]);
  for (const title of ['MEVCUT PERFORMANS DÜZEYİ', 'YÖNTEM, ARAÇ-GEREÇ VE UYARLAMALAR', 'DEĞERLENDİRME VE İZLEME']) {
    assert.deepEqual(after(empty, title), { t: 'p', x: '…………………………………………' }, title);
  }
  for (const title of ['UZUN DÖNEMLİ AMAÇLAR', 'KISA DÖNEMLİ AMAÇLAR']) assert.deepEqual(after(empty, title), { t: 'ul', items: ['……………………'] });
  assert.match(empty[empty.length - 2].x, /^Çıktıyı kullanmadan önce/);
  assert.equal(empty[empty.length - 2].ekran, true, 'advice to the user stays on screen');
  assert.equal(empty[empty.length - 1].sutun, 2, 'two signatures a row');
  assert.deepEqual(empty[empty.length - 1].names, ['……………………\nÖğretmen', '……………………\nRehber öğretmen',
    '……………………\nBEP geliştirme birimi başkanı', '……………………\nVeli']);
  // The profile's name signs in the user's own slot: a teacher's as the teacher, a counsellor's as
  // the guidance teacher (a counsellor edition with no branch entered is a counsellor's).
  const imzalar = p => build({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', ...p }, {}).slice(-1)[0].names.slice(0, 2);
  const cases = [
    [{ brans: 'Türkçe' }, ['Ayşe Kaya\nÖğretmen', '……………………\nRehber öğretmen']],
    [{ brans: 'Sınıf Rehber Öğretmeni' }, ['Ayşe Kaya\nÖğretmen', '……………………\nRehber öğretmen']],
    [{ brans: 'Rehber Öğretmen' }, ['……………………\nÖğretmen', 'Ayşe Kaya\nRehber öğretmen']],
    [{ brans: 'Psikolojik Danışman' }, ['……………………\nÖğretmen', 'Ayşe Kaya\nRehber öğretmen']],
    [{ brans: 'PDR' }, ['……………………\nÖğretmen', 'Ayşe Kaya\nRehber öğretmen']],
    [{}, ['……………………\nÖğretmen', 'Ayşe Kaya\nRehber öğretmen']],
  ];
  for (const [p, want] of cases) assert.deepEqual(imzalar(p), want, JSON.stringify(p));
  // The heading names the district (or the province) of the profile, as every other document does.
  assert.deepEqual(build({ okul: 'Işık Ortaokulu', il: 'Ankara', ilce: 'Çankaya' }, {}).slice(0, 3).map(text),
    ['T.C.', 'ÇANKAYA KAYMAKAMLIĞI', 'Işık Ortaokulu Müdürlüğü']);
  assert.equal(build({ okul: 'Işık Ortaokulu', il: 'Ankara', ilce: 'Merkez' }, {})[1].x, 'ANKARA VALİLİĞİ');
  assert.equal(build({ okul: 'Işık Ortaokulu', il: 'Ankara', ilce: 'Çankaya' }, { kurum: 'Çamlık İlkokulu' })[1].x, 'ÇANKAYA KAYMAKAMLIĞI');
  assert.equal(build({ okul: 'Işık Ortaokulu' }, {})[2].x, 'Işık Ortaokulu Müdürlüğü', 'the profile\'s school without a given one');

  const full = build({ ad: 'Başka Ad', okul: 'Işık Ortaokulu' }, FILLED);
  assert.equal(full[2].x, 'Çamlık İlkokulu Müdürlüğü');
  assert.deepEqual(full.find(b => b.t === 'kv').rows, [['Program türü', 'BEP'], ['Öğrenci', 'A.Y. (112)'], ['Sınıf', '3-B'],
    ['Ders / alan', 'Türkçe, Matematik'], ['Eğitim programı', 'Özel Eğitim Sınıfı İlkokul Programı'], ['Tarih', '12.10.2026']]);
  assert.deepEqual(after(full, 'UZUN DÖNEMLİ AMAÇLAR').items, ['Eldesiz toplama işlemi yapabilme', 'Hece okuyabilme']);
  assert.equal(after(full, 'YÖNTEM, ARAÇ-GEREÇ VE UYARLAMALAR').x, 'Doğrudan öğretim\nHece kartları');
  assert.equal(build({}, { arac: 'Hece kartları' }).find((b, i, a) => a[i - 1] && a[i - 1].x === 'YÖNTEM, ARAÇ-GEREÇ VE UYARLAMALAR').x, 'Hece kartları');
  assert.deepEqual(full[full.length - 1].names, ['Elif Demir\nÖğretmen', 'Ayşe Kaya\nRehber öğretmen',
    'Mehmet Öz\nBEP geliştirme birimi başkanı', 'Fatma Yıldız\nVeli']);
  const zep = build({}, { tur: 'ZEP', yil: '2027-2028' });
  assert.equal(zep[3].x, '2027-2028 EĞİTİM-ÖĞRETİM YILI ZENGİNLEŞTİRİLMİŞ EĞİTİM PROGRAMI (ZEP)');
  assert.deepEqual(zep.find(b => b.t === 'kv').rows[0], ['Program türü', 'ZEP']);
});

test('the plan as Word, empty and filled, opens in LibreOffice; the output is logged as ev_bep without names', async t => {
  const docs = [];
  for (const values of [{}, FILLED]) {
    const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, zv_f_ev_bep: values } });
    const downloads = [];
    w.URL.createObjectURL = blob => { downloads.push(blob); return 'blob:x'; };
    w.URL.revokeObjectURL = () => {};
    w.HTMLAnchorElement.prototype.click = function () {};
    w.sel('bep_zep');
    $('bDocx').click();
    assert.equal(downloads.length, 1);
    docs.push(Buffer.from(await downloads[0].arrayBuffer()));
    const log = stored(w, 'zv_rehber_kayit');
    assert.deepEqual(log.map(k => [k.id, k.s]), [['ev_bep', values.sinif ? '3-B' : '']]);
    assert.doesNotMatch(w.localStorage.getItem('zv_rehber_kayit'), /A\.Y\.|Fatma|Elif/);
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-bep-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const files = ['bos.docx', 'dolu.docx'].map((n, i) => { const f = path.join(dir, n); fs.writeFileSync(f, docs[i]); return f; });
  execFileSync('soffice', [`-env:UserInstallation=file://${dir}/profil`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, ...files],
    { timeout: 150000, stdio: 'ignore' });
  const text = n => pdfMetni(path.join(dir, n));
  const empty = text('bos.pdf'), full = text('dolu.pdf');
  for (const s of [empty, full]) {
    for (const heading of ['BİREYSELLEŞTİRİLMİŞ EĞİTİM PROGRAMI (BEP)', 'MEVCUT PERFORMANS DÜZEYİ', 'UZUN DÖNEMLİ AMAÇLAR',
      'KISA DÖNEMLİ AMAÇLAR', 'YÖNTEM, ARAÇ-GEREÇ VE UYARLAMALAR', 'DEĞERLENDİRME VE İZLEME', 'Öğretmen', 'Rehber öğretmen',
      'BEP geliştirme birimi başkanı', 'Veli']) assert.ok(s.includes(heading), heading);
  }
  assert.ok(empty.includes('…………………………………………'), 'the dotted lines for handwriting');
  for (const v of ['ÇAMLIK İLKOKULU', 'A.Y. (112)', '12.10.2026', 'Eldesiz toplama işlemi yapabilme', 'Doğrudan öğretim', 'Fatma Yıldız']) {
    assert.ok(full.toLocaleUpperCase('tr-TR').includes(v.toLocaleUpperCase('tr-TR')), v);
  }
});
