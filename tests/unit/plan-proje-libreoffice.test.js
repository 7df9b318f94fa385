// The course plans' and the projects' documents as Word files, empty and filled, converted by
// LibreOffice in one run: every heading is found, and each part of the exercise set after the
// first begins a page of its own.
'use strict';
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { openPage } = require('../support/sayfa-penceresi.js');
const { katla, pdfMetni, pdfSayfalari } = require('../support/pdf-metni.js');

const PROFILE = { ad: 'Işıl Çağlayan', okul: 'İnönü Ortaokulu', il: 'İzmir', ilce: 'Karşıyaka', brans: 'Matematik', mudur: 'Ümit Şahin' };
const HAFTA = [{ gun: 'Salı', saat: 2, baslangic: '15:00', bitis: '16:20' }, { gun: 'Perşembe', saat: 2, baslangic: '15:00', bitis: '16:20' }];
const OGRENCI = 'Şule Güneş | 6-A | 112\nOğuz Işık; 6-B; 87\nÇağla Öztürk';
const EGZ = { alan: 'Satranç', bas: '2026-10-05', bit: '2027-05-31', hafta: HAFTA, yer: 'Kütüphane', kurum: 'İnönü Ortaokulu',
  mudur: 'Ümit Şahin', mudurYrd: 'Gökçe Işık', ogretmen: 'Işıl Çağlayan', sinif: '6-A', ogrenciler: OGRENCI };
const EGZ_BASLIKLARI = ['DERS DIŞI EĞİTİM (EGZERSİZ) ÇALIŞMA PLANI', 'ÇALIŞMA TAKVİMİ', 'EGZERSİZ ÖĞRENCİ LİSTESİ', 'VELİ İZİN BELGESİ (İSKELET)', 'ÖĞRETMEN DİLEKÇESİ'];
const DYK_BASLIKLARI = ['HAFTALIK / GÜNLÜK KAZANIM PLANI', 'YOKLAMA ÇİZELGESİ (İSKELET)'];
const PROJE_BASLIKLARI = ['PROJE TASLAĞI', 'ADIM ADIM REHBER', 'TAKVİM', 'TASLAK'];

test('LibreOffice opens every new document, empty and filled; the exercise set\'s parts start new pages', { timeout: 300000 }, async t => {
  const { window: w } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const U = w.ZVX.ui;
  const belgeler = [
    ['egz-bos', U.egzBuild({}, {}), EGZ_BASLIKLARI],
    ['egz-dolu', U.egzBuild(PROFILE, EGZ), [...EGZ_BASLIKLARI, '“Satranç”', '13.10.2026', 'Şule Güneş']],
    ['dyk-bos', U.dykBuild({}, {}), ['DYK KURS PLANI', ...DYK_BASLIKLARI, 'Tarih ve haftalık saatleri giriniz.']],
    ['dyk-dolu', U.dykBuild(PROFILE, { ...EGZ, tur: 'DYK', ders: 'Matematik', sinif: '6', yoklamaHafta: '12' }), ['DYK KURS PLANI', ...DYK_BASLIKLARI, 'Kazanım girilmedi']],
    ['iyep-dolu', U.dykBuild(PROFILE, { ...EGZ, tur: 'İYEP', ders: 'Türkçe', modul: 'Türkçe', sinif: '3' }), ['İYEP KURS PLANI', ...DYK_BASLIKLARI, 'İYEP ÖĞRENCİ İZLEME (İSKELET)']],
  ];
  for (const id of ['proj_p4006', 'proj_petw', 'proj_perasmus', 'proj_pokul']) {
    const tpl = w.ZV.get(id);
    const ekstra = id === 'proj_pokul' ? ['SONUÇ RAPORU'] : [];
    belgeler.push([`${id}-bos`, tpl.build({}, {}), [...PROJE_BASLIKLARI, ...ekstra]]);
    belgeler.push([`${id}-dolu`, tpl.build(PROFILE, { proje: 'Köprüler', ekip: 'Gökçe Işık\nOğuz Öztürk', tarih: '2027-03-16' }), [...PROJE_BASLIKLARI, ...ekstra, 'EKİP', 'Gökçe Işık']]);
  }
  const etw = ['eTWINNING PROJESİ YIL SONU RAPORU', 'ORTAK OKULLAR', 'Kalite etiketi başvurusu', 'KALİTE ETİKETİ ÖZ KONTROL (doğrulanmadı)', '☐ sonuçlar, etki ve belgeleme'];
  belgeler.push(['etw-bos', w.ZV.get('etw_rapor').build({}, {}), [...etw, 'Proje Yürütücüsü']]);
  belgeler.push(['etw-dolu', w.ZV.get('etw_rapor').build(PROFILE, { proje: 'Köprüler', ortaklar: 'Jean-Jacques Rousseau Lisesi – Fransa\nSzkoła nr 5 - Polonya', yas: '12-14' }), [...etw, 'Jean-Jacques Rousseau Lisesi', 'Polonya']]);

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-plan-proje-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  for (const [ad, bloklar] of belgeler) fs.writeFileSync(path.join(dir, ad + '.docx'), w.ZV.toDocx(bloklar));
  execFileSync('soffice', [`-env:UserInstallation=file://${dir}/profil`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir,
    ...belgeler.map(([ad]) => path.join(dir, ad + '.docx'))], { timeout: 280000, stdio: 'ignore' });
  for (const [ad, , basliklar] of belgeler) {
    const metin = pdfMetni(path.join(dir, ad + '.pdf'));
    for (const b of basliklar) assert.ok(metin.includes(katla(b)), `${ad}: ${b}`);
  }
  for (const ad of ['egz-bos', 'egz-dolu']) {
    const sayfalar = pdfSayfalari(path.join(dir, ad + '.pdf'));
    for (const b of EGZ_BASLIKLARI.slice(2)) {
      const i = sayfalar.findIndex(s => s.includes(b));
      assert.ok(i > 0 && sayfalar[i].startsWith(b), `${ad}: "${b}" begins page ${i + 1}: ${sayfalar[i].slice(0, 60)}`);
    }
  }
});
