// The exercise plan and the DYK/İYEP course plan as a teacher uses them: the weekly grid and its
// times, the holiday switches, the feedback boxes, the typed topics, the documents, a record of the
// older data-driven form, and the student-list wording with and without an account.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');
const { pencere, basla, KOK } = require('../support/modul.js');

const PROFILE = { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', il: 'Ankara', ilce: 'Çankaya' };
const change = (w, el, value) => { el.value = value; el.dispatchEvent(new w.Event('change', { bubbles: true })); };
const input = (w, el, value) => { el.value = value; el.dispatchEvent(new w.Event('input', { bubbles: true })); };
const stored = (w, key) => JSON.parse(w.localStorage.getItem(key));
const step = ($, ad) => [...$('zvxAdimlar').children].find(b => b.textContent.endsWith(ad)).click();
const q = ($, sel) => $('dform').querySelector(sel);
const kutular = $ => [...$('zvxUyari').children].map(k => [k.className, k.textContent]);
const doc = $ => $('doc').textContent;

async function ac(id, values = {}, extra = {}) {
  const s = await openPage({ stored: { zv_profil_v1: PROFILE, [`zv_f_${id}`]: values, ...extra } });
  s.window.sel(id);
  return s;
}

test('the weekly grid suggests times from the hours and keeps a typed end time', async () => {
  const { window: w, $ } = await ac('ev_egzersiz');
  step($, 'Tarih ve Saat');
  assert.deepEqual([...$('dform').querySelectorAll('.zvx-gunler .zvx-gh')].map(e => e.textContent), ['Gün', 'Saat', 'Başlangıç', 'Bitiş']);
  assert.deepEqual([...$('dform').querySelectorAll('.zvx-gun')].map(e => e.textContent), ['Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi', 'Pazar']);
  assert.equal(q($, '[name="bas_Salı"]').disabled, true);
  change(w, q($, '[name="saat_Salı"]'), '2');
  assert.deepEqual([q($, '[name="bas_Salı"]').value, q($, '[name="bit_Salı"]').value, q($, '[name="bas_Salı"]').disabled], ['15:00', '16:20', false]);
  change(w, q($, '[name="saat_Cumartesi"]'), '3');
  assert.deepEqual([q($, '[name="bas_Cumartesi"]').value, q($, '[name="bit_Cumartesi"]').value], ['10:00', '12:00']);
  change(w, q($, '[name="bit_Salı"]'), '16:30');
  change(w, q($, '[name="bas_Salı"]'), '14:00');
  assert.equal(q($, '[name="bit_Salı"]').value, '16:30', 'a typed end stays when the start changes');
  change(w, q($, '[name="saat_Salı"]'), '3');
  assert.equal(q($, '[name="bit_Salı"]').value, '16:00', 'new hours compute the end from the start');
  change(w, q($, '[name="bas_Salı"]'), '');
  assert.equal(q($, '[name="bas_Salı"]').value, '15:00', 'a cleared start returns to the default');
  change(w, q($, '[name="saat_Cumartesi"]'), '0');
  assert.deepEqual([q($, '[name="bas_Cumartesi"]').value, q($, '[name="bas_Cumartesi"]').disabled], ['', true]);
  const hafta = stored(w, 'zv_f_ev_egzersiz').hafta;
  assert.equal(hafta.length, 7);
  assert.deepEqual(hafta[1], { gun: 'Salı', saat: 3, baslangic: '15:00', bitis: '16:00' });
});

test('exercise feedback: positive box, the weekly limit, missing times; the document follows', async () => {
  const hafta = [{ gun: 'Salı', saat: 2, baslangic: '15:00', bitis: '16:20' }];
  let { window: w, $ } = await ac('ev_egzersiz', { hafta, bas: '2026-11-10', bit: '2026-11-24', alan: 'Satranç' });
  assert.deepEqual(kutular($), [['zvx-ok', 'Haftalık süre 2 saat. Toplam plan süresi 4 saat.']]);
  assert.match(doc($), /10\.11\.2026Salı15:00–16:202 saatIsınma ve temel çalışma24\.11\.2026Salı15:00–16:202 saatTeknik beceri çalışması/);
  assert.match(doc($), /Haftalık süre 2 saattir \(karardaki azami süre 6 saattir\)/);
  step($, 'Tarih ve Saat');
  change(w, q($, '[name="saat_Perşembe"]'), '5');
  assert.deepEqual(kutular($)[0], ['zvx-uyari', 'Haftalık süre 7 saat. Karar md. 17 uyarınca ders dışı eğitimde haftada azami 6 saat uygulanır.']);
  assert.match(doc($), /Uyarı: Yönetici ve Öğretmenlerin Ders ve Ek Ders Saatlerine İlişkin Karar md\. 17 .* Girdiğiniz haftalık süre 7 saattir/);
  ({ window: w, $ } = await ac('ev_egzersiz', { hafta: [{ gun: 'Salı', saat: 2, baslangic: '15:00', bitis: '' }], bas: '2026-11-10', bit: '2026-11-24' }));
  assert.equal(kutular($)[1][1], 'Süre girilen günlerde başlangıç ve bitiş saatini yazınız. Saat sütunu bu aralığı gösterir; boşsa süre “Süre” sütununda kalır.');
  step($, 'Tarih ve Saat');
  assert.equal(q($, '[name="bit_Salı"]').value, '16:20', 'drawn, a missing time is filled');
  assert.equal(kutular($).length, 1);
});

test('holiday switches and typed topics change the calendar', async () => {
  const hafta = [{ gun: 'Salı', saat: 2, baslangic: '15:00', bitis: '16:20' }];
  const { window: w, $ } = await ac('ev_egzersiz', { hafta, bas: '2026-11-10', bit: '2026-11-24' });
  step($, 'Tatiller');
  const kutu = q($, '[name="ara1"]');
  assert.equal(kutu.checked, true);
  assert.match(kutu.parentNode.textContent, /1\. dönem ara tatili \(16–20 Kasım 2026\)/);
  assert.match(q($, '[name="resmi"]').parentNode.textContent, /19 Mayıs aynı zamanda Gençlik ve Spor Bayramı\)$/);
  kutu.checked = false; kutu.dispatchEvent(new w.Event('change'));
  assert.match(doc($), /17\.11\.2026Salı/);
  step($, 'Plan Bilgileri');
  const konu = q($, '[name="konu_2026-11-17"]');
  assert.equal(konu.value, 'Teknik beceri çalışması');
  input(w, konu, 'Açılış oyunları');
  assert.match(doc($), /17\.11\.2026Salı15:00–16:202 saatAçılış oyunları/);
  assert.deepEqual(stored(w, 'zv_f_ev_egzersiz').konular, { '2026-11-17': 'Açılış oyunları' });
});

test('a record of the older form opens with no programme and keeps its texts until that part is edited', async () => {
  for (const id of ['ev_egzersiz', 'ev_dyk']) {
    const eski = { hafta: '8', konular: 'Kesirler\nOndalık sayılar', gunsaat: 'Cumartesi 09.00-11.30' };
    const { window: w, $, errors } = await ac(id, eski);
    assert.deepEqual(errors, []);
    assert.doesNotMatch(doc($), /Önizleme hatası/);
    assert.match(doc($), id === 'ev_dyk' ? /Tarih ve haftalık saatleri giriniz\./ : /Haftalık gün ve saat seçildiğinde/);
    step($, 'Tarih ve Saat');
    assert.deepEqual(stored(w, `zv_f_${id}`).hafta, '8', 'drawing the grid writes nothing');
    assert.equal(stored(w, `zv_f_${id}`).konular, 'Kesirler\nOndalık sayılar');
    change(w, q($, '[name="saat_Pazartesi"]'), '1');
    assert.equal(stored(w, `zv_f_${id}`).hafta.length, 7);
  }
  const { $ } = await ac('ev_dyk', { hafta: [{ gun: 'Salı', saat: 12, baslangic: '15:00', bitis: '23:00' }], bas: '2026-11-10', bit: '2026-11-24' });
  assert.match(doc($), /Tarih ve haftalık saatleri giriniz\./);
});

test('the course plan: İYEP for grade 3 on Tuesdays, the break left out, attendance and monitoring tables', async () => {
  const hafta = [{ gun: 'Salı', saat: 2, baslangic: '15:00', bitis: '16:20' }];
  const { window: w, $ } = await ac('ev_dyk', { tur: '', hafta, bas: '2026-11-10', bit: '2026-11-24', ogrenciler: 'Ali Veli | 3-A | 12\nAyşe Demir | 3-A | 15' });
  assert.equal(q($, '[name="tur"]').value, 'DYK', 'an empty type becomes DYK');
  change(w, q($, '[name="tur"]'), 'İYEP');
  input(w, q($, '[name="sinif"]'), '3');
  input(w, q($, '[name="ders"]'), 'Türkçe');
  // The shipped table states no outcomes yet: the warning and the note, never a find of 0.
  assert.deepEqual(kutular($), [['zvx-uyari', 'Bu ders-sınıf için kazanım kütüphanesi boş; konuları elle yazınız.']]);
  const t = doc($);
  assert.match(t, /İYEP KURS PLANI/);
  assert.match(t, /kazanım kütüphanesinde kayıt bulunamadı/);
  assert.doesNotMatch(t, /0 kazanım|yerleştirildi/);
  assert.match(t, /10\.11\.2026Salı15:00–16:202 saatKazanım girilmedi24\.11\.2026/);
  assert.doesNotMatch(t, /17\.11\.2026/);
  assert.match(t, /Toplam süre4 saat/);
  const bloklar = JSON.parse(JSON.stringify(w.ZVX.ui.dykBuild(PROFILE, stored(w, 'zv_f_ev_dyk'))));
  const yoklama = bloklar.find(b => b.t === 'table' && b.head[0] === 'Okul no');
  assert.equal(yoklama.head.length, 2 + 12);
  assert.deepEqual(yoklama.rows.map(r => r.slice(0, 2)), [['12', 'Ali Veli'], ['15', 'Ayşe Demir']]);
  const izleme = bloklar.find(b => b.t === 'table' && b.head[1] === 'Modül');
  assert.deepEqual(izleme.rows[0], ['Ali Veli', 'Türkçe', '', '', '']);
  assert.match(bloklar.find(b => b.t === 'h1').x, /İYEP KURS PLANI$/);
  for (const [n, sutun] of [['30', 24], ['0', 8], ['-3', 0], ['abc', 8], ['5', 5]]) {
    const b = w.ZVX.ui.dykBuild(PROFILE, { ...stored(w, 'zv_f_ev_dyk'), yoklamaHafta: n, tur: 'DYK', ogrenciler: '' });
    const y = b.find(x => x.t === 'table' && x.head[0] === 'Okul no');
    assert.deepEqual([y.head.length - 2, y.rows.length], [sutun, 3], n);
    assert.ok(!b.some(x => x.t === 'h2' && /İYEP/.test(x.x)), 'no monitoring table for DYK');
  }
});

test('with outcomes in the table the course plan places them and says how many it found', async () => {
  const kaz = n => Array.from({ length: n }, (_, i) => [`M.6.1.${i + 1}.`, `Örnek kazanım ${i + 1}`]);
  const tablo = [{ d: 'Beden Eğitimi ve Spor Dersi', s: '6', un: [] }, { d: 'Ortaokul Matematik Dersi', s: '6', un: [{ a: 'Sayılar', o: kaz(24), h: 30 }] }];
  const s = await basla(pencere([KOK], {
    stored: { zv_profil_v1: PROFILE, zv_f_ev_dyk: { ders: 'Matematik', sinif: '6-A', bas: '2026-11-10', bit: '2026-11-24', hafta: [{ gun: 'Salı', saat: 2, baslangic: '15:00', bitis: '16:20' }] } },
    degistir: { 'js/kabuk/tymmk.js': `export const TYMMK = { liste: ${JSON.stringify(tablo)} };\nwindow.TYMMK = TYMMK;\n` },
  }));
  s.window.sel('ev_dyk');
  assert.deepEqual(kutular(s.$), [['zvx-ok', 'Kütüphaneden 24 kazanım bulundu: Ortaokul Matematik Dersi / 6']]);
  assert.match(doc(s.$), /Kazanımlar, uygulamadaki öğretim programı verisinden/);
  assert.match(doc(s.$), /10\.11\.2026Salı15:00–16:202 saatM\.6\.1\.1\. Örnek kazanım 1 \/ .* \/ M\.6\.1\.12\. Örnek kazanım 12/);
});

test('the student list says where it is kept: this device only, or the account too when signed in', async () => {
  for (const [extra, etiket, notu] of [
    [{}, 'Öğrenci listesi (yalnızca bu cihazda saklanır)', 'Öğrenci adları yalnızca bu cihazda saklanır'],
    [{ jx_acct: { email: 'ayse@okul.example', token: 't', pushed: {} } }, 'Öğrenci listesi (bu cihazda ve hesabınızda saklanır)', 'Öğrenci adları bu cihazda ve hesabınızda saklanır'],
  ]) {
    const { $ } = await ac('ev_egzersiz', {}, extra);
    step($, 'Plan Bilgileri');
    assert.equal(q($, '[name="ogrenciler"]').parentNode.firstChild.textContent, etiket);
    assert.ok(doc($).includes(notu), notu);
    const d = await ac('ev_dyk', {}, extra);
    step(d.$, 'Kurum ve liste');
    assert.equal(q(d.$, '[name="ogrenciler"]').parentNode.firstChild.textContent, extra.jx_acct ? etiket : 'Öğrenci listesi (cihazda kalır)');
  }
});

test('the area list starts at "Seçiniz" and keeps a chosen area, one saved by the older form too', async () => {
  for (const [alan, gorunen, n] of [[undefined, 'Seçiniz', 41], ['Satranç', 'Satranç', 41], ['Ebru', 'Ebru', 42]]) {
    const { $ } = await ac('ev_egzersiz', alan === undefined ? {} : { alan });
    const s = q($, '[name="alan"]');
    assert.deepEqual([s.options.length, s.selectedOptions[0] && s.selectedOptions[0].textContent], [n, gorunen], String(alan));
    assert.match(doc($), new RegExp('Egzersiz alanı' + (alan || '…………')));
  }
});

test('the exercise set: heading with the institution, five empty numbered rows, consent and petition each from a new page', async () => {
  const { window: w, $ } = await ac('ev_egzersiz', { kurum: 'Çamlık Ortaokulu', alan: 'Diğer (aşağıya yazınız)', alanDiger: 'Ebru', sinif: '7-B' });
  const b = JSON.parse(JSON.stringify(w.ZVX.ui.egzBuild(PROFILE, stored(w, 'zv_f_ev_egzersiz'))));
  const h1 = b.filter(x => x.t === 'h1');
  assert.deepEqual(h1.map(x => [x.x, !!x.yeniSayfa]), [['2026-2027 EĞİTİM-ÖĞRETİM YILI DERS DIŞI EĞİTİM (EGZERSİZ) ÇALIŞMA PLANI', false],
    ['EGZERSİZ ÖĞRENCİ LİSTESİ', true], ['VELİ İZİN BELGESİ (İSKELET)', true], ['ÖĞRETMEN DİLEKÇESİ', true]]);
  assert.match(doc($), /^ÇANKAYA KAYMAKAMLIĞI\nÇamlık Ortaokulu Müdürlüğü\n/m, 'the heading names the institution typed, not the profile school');
  const liste = b.find(x => x.t === 'table' && x.head[0] === 'Sıra');
  assert.deepEqual(liste.rows, [1, 2, 3, 4, 5].map(i => [String(i), '', '7-B', '', '']));
  assert.match(doc($), /“Ebru” ders dışı eğitim/);
  assert.match(doc($), /Çamlık Ortaokulu Müdürlüğüne/);
  assert.equal($('doc').querySelectorAll('h1.yeni-sayfa').length, 3);
});
