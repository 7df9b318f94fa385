// The project templates: the four guides with their steps, calendar and proposal skeleton, and the
// partnership's year-end report with its partner table, sections and quality-label checklist.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage } = require('../support/sayfa-penceresi.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu', brans: 'Matematik', mudur: 'Mehmet Öz' };
const build = (w, id, f = {}, p = PROFILE) => plain(w.ZV.build(id, p, { ...w.ZV.defaults(w.ZV.get(id)), ...f }));
const after = (b, h2) => b[b.findIndex(x => x.t === 'h2' && x.x === h2) + 1];

test('the records, the reference data and the catalogue entries', async () => {
  const { window: w } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  assert.deepEqual(plain(w.ZV.PROJ.map(r => [r.id, r.ad, r.rehber.length])), [['p4006', 'TÜBİTAK 4006 Bilim Fuarı', 5], ['petw', 'eTwinning', 4], ['perasmus', 'Erasmus+ Okul Eğitimi', 4], ['pokul', 'Okul Projeleri', 4]]);
  const P = plain(w.DATA.projeler);
  assert.equal(P.c_etwinning.plan_alanlari.length, 9);
  assert.deepEqual(P.c_etwinning.kalite_etiketi_kriterleri.length, 5);
  assert.equal(P.c_etwinning.kalite_etiketi_kriterleri[4], 'sonuçlar, etki ve belgeleme');
  assert.deepEqual([P.e_okul_ici_proje.plan_alanlari.ogretmen.length, P.e_okul_ici_proje.plan_alanlari.otomatik.length, P.e_okul_ici_proje.rapor_alanlari.length], [6, 5, 6]);
  assert.equal(w.DATA.kalipdepo_tamamlama.etwinning_kulubu_raporu.bolumler.length, 6);
  assert.doesNotMatch(w.ZV.PROJ[2].durum, /https?:|www\.|\.eu\b|\.tr\b/, 'the Erasmus+ status names no address');
  for (const id of ['proj_p4006', 'proj_petw', 'proj_perasmus', 'proj_pokul', 'etw_rapor']) {
    const t = w.ZV.get(id);
    assert.equal(t.kat, 'Projeler', id);
  }
  assert.equal(w.ZV.get('proj_petw').baslik, 'eTwinning – Rehber ve Taslak');
  assert.equal(w.ZV.get('proj_petw').kaynak, 'Doğrulanmadı – genel bilgi; resmî kaynaktan kontrol edin');
  assert.equal(w.ZV.get('proj_pokul').proje.id, 'pokul');
  assert.deepEqual(plain(w.ZV.get('proj_pokul').alan.map(a => [a.k, a.type || ''])), [['proje', ''], ['ekip', 'list'], ['tarih', 'date']]);
  assert.equal(w.ZV.get('etw_rapor').alan.find(a => a.k === 'ortaklar').type, 'list');
});

test('a guide: heading, data rows, status, steps, calendar, proposal and result report, team', async () => {
  const { window: w } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const b = build(w, 'proj_pokul', { proje: 'Okul Bahçesi' });
  assert.equal(b.find(x => x.t === 'h1').x, 'OKUL PROJELERİ PROJE TASLAĞI');
  const meta = b.find(x => x.t === 'kv').rows;
  assert.deepEqual(meta.slice(-2), [['Proje adı', 'Okul Bahçesi'], ['Yürütücü', 'Ayşe Kaya']]);
  assert.equal(b.find(x => x.t === 'note').x, 'Durum: Uygulama örneği (çıkarım)');
  assert.equal(after(b, 'ADIM ADIM REHBER').items.length, 4);
  assert.deepEqual(after(b, 'TAKVİM').rows, [['1. ay', 'Plan ve onay'], ['2-5. ay', 'Uygulama'], ['Son ay', 'Değerlendirme raporu']]);
  const taslak = after(b, 'TASLAK');
  assert.deepEqual([taslak.tall, taslak.head, taslak.rows.length, taslak.rows[0], taslak.rows[6][0]], [true, ['Bölüm', 'İçerik'], 11, ['Proje adı', '\n'], 'Gerekçe']);
  const rapor = after(b, 'SONUÇ RAPORU');
  assert.deepEqual([rapor.tall, rapor.rows.length, rapor.rows[0][0]], [true, 6, 'uygulanan faaliyetler']);
  assert.ok(!b.some(x => x.x === 'EKİP'));
  assert.equal(b[b.length - 1].t, 'onay');
  const ekipli = build(w, 'proj_pokul', { ekip: 'Ali Demir\n\n  Zeynep Er  ' });
  assert.deepEqual(after(ekipli, 'EKİP'), { t: 'sign', names: ['Ali Demir', 'Zeynep Er'] });
  for (const id of ['proj_p4006', 'proj_petw', 'proj_perasmus']) assert.ok(!build(w, id).some(x => x.x === 'SONUÇ RAPORU'), id);
  assert.equal(after(build(w, 'proj_petw'), 'TASLAK').rows[0][0], 'Proje adı');
  const bos = build(w, 'proj_petw', {}, {});
  assert.deepEqual(bos.find(x => x.t === 'kv').rows.slice(-2), [['Proje adı', '……'], ['Yürütücü', '……']]);
});

test('the science fair calendar comes from the yearly data; without it the table is empty', async () => {
  let { window: w } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const rows = after(build(w, 'proj_p4006'), 'TAKVİM').rows;
  assert.deepEqual(rows.map(r => r[0]), ['22.09.2026', '13.11.2026 17:30', '01.03.2027', '05.06.2027', 'Fuardan sonra']);
  const yeni = JSON.parse(JSON.stringify(plain(w.MEBDEF)));
  yeni.yil = '2027-2028';
  delete yeni.tubitak_4006_takvim;
  ({ window: w } = await openPage({ stored: { zv_profil_v1: PROFILE, meb_data: yeni } }));
  assert.equal(w.MEB.yil, '2027-2028');
  assert.deepEqual(after(build(w, 'proj_p4006'), 'TAKVİM'), { t: 'table', head: ['Tarih', 'İş'], rows: [] });
  assert.doesNotMatch(w.document.body.textContent, /Önizleme hatası/);
});

test('the partnership report: partners cut at a dash between blanks, at least three rows; lessons; checklist', async () => {
  const { window: w } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  for (const [satir, okul, ulke] of [
    ['Lycée Victor Hugo – Fransa', 'Lycée Victor Hugo', 'Fransa'], ['Lycée Victor Hugo - Fransa', 'Lycée Victor Hugo', 'Fransa'],
    ['Jean-Jacques Rousseau Lisesi – Fransa', 'Jean-Jacques Rousseau Lisesi', 'Fransa'], ['Jean-Jacques Rousseau Lisesi - Fransa', 'Jean-Jacques Rousseau Lisesi', 'Fransa'],
    ['Szkoła Podstawowa nr 5–Polonya', 'Szkoła Podstawowa nr 5', 'Polonya'], ['Colegio San José', 'Colegio San José', ''],
  ]) {
    const t = after(build(w, 'etw_rapor', { ortaklar: satir }), 'ORTAK OKULLAR');
    assert.deepEqual(t.rows[0], [okul, ulke], satir);
    assert.equal(t.rows.length, 3);
  }
  const b = build(w, 'etw_rapor', { ortaklar: 'A – B\nC – D\nE – F\nG – H', proje: 'Köprüler', yas: '12-14' });
  assert.equal(after(b, 'ORTAK OKULLAR').rows.length, 4);
  assert.equal(b.find(x => x.t === 'h1').x, 'eTWINNING PROJESİ YIL SONU RAPORU');
  assert.deepEqual(b.find(x => x.t === 'kv').rows.slice(-4), [['Proje', 'Köprüler'], ['Yürütücü', 'Ayşe Kaya'], ['Yaş grubu', '12-14'], ['Dersler', 'Matematik']]);
  const bolum = b.find(x => x.t === 'table' && x.head[1] === 'Açıklama');
  assert.deepEqual([bolum.tall, bolum.rows.map(r => r[0])], [true, ['Proje amacı', 'Etkinlikler (ay ay)', 'Kullanılan araçlar', 'Öğrenci çıktıları', 'Yaygınlaştırma', 'Kalite etiketi başvurusu']]);
  const liste = after(b, 'KALİTE ETİKETİ ÖZ KONTROL (doğrulanmadı)').items;
  assert.deepEqual([liste.length, liste[4]], [5, '☐ sonuçlar, etki ve belgeleme']);
  assert.deepEqual(b.find(x => x.t === 'sign').names, ['Ayşe Kaya']);
  for (const [brans, dersler] of [['Matematik Öğretmeni', 'Matematik'], ['Rehberlik', '……'], ['Rehber Öğretmen', '……'], ['Psikolojik Danışman', '……'], ['', '……']]) {
    const kv = build(w, 'etw_rapor', {}, { ...PROFILE, brans }).find(x => x.t === 'kv').rows;
    assert.deepEqual(kv[kv.length - 1], ['Dersler', dersler], brans);
  }
  assert.deepEqual(build(w, 'etw_rapor', { dersler: 'İngilizce' }, { ...PROFILE, brans: 'Rehberlik' }).find(x => x.t === 'kv').rows.pop(), ['Dersler', 'İngilizce']);
  assert.deepEqual(build(w, 'etw_rapor', {}, {}).find(x => x.t === 'sign').names, ['Proje Yürütücüsü']);
});
