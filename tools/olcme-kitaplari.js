// The official guide books by file name: mat5.pdf is odsgm_mat5, the grade-5 mathematics guide.
// Titles are written as the publisher writes them: grade, ". Sınıf ", course, and the guide's name.
'use strict';

const DERSLER = {
  tur: 'Türkçe', mat: 'Matematik', fen: 'Fen Bilimleri', sos: 'Sosyal Bilgiler', dkab: 'Din Kültürü ve Ahlak Bilgisi',
  ing: 'İngilizce', edb: 'Türk Dili ve Edebiyatı', fiz: 'Fizik', kim: 'Kimya', biyo: 'Biyoloji', tarih: 'Tarih',
  cog: 'Coğrafya', fel: 'Felsefe',
};
const SINIFLAR = {
  5: ['tur', 'mat', 'fen', 'sos', 'dkab', 'ing'],
  6: ['tur', 'mat', 'fen', 'sos', 'dkab', 'ing'],
  7: ['tur', 'mat', 'fen', 'sos', 'dkab'],
  9: ['edb', 'mat', 'fiz', 'kim', 'biyo', 'tarih', 'cog', 'dkab', 'ing'],
  10: ['edb', 'mat', 'fiz', 'kim', 'biyo', 'tarih', 'cog', 'fel', 'dkab', 'ing'],
};
const KITAP_ADI = ' Dersi Sınıf İçi Ölçme ve Değerlendirme Etkinlikleri Kılavuz Kitabı';

const RESMI = [];
for (const [sinif, kodlar] of Object.entries(SINIFLAR)) {
  for (const kod of kodlar) {
    RESMI.push({ id: `odsgm_${kod}${sinif}`, kod, grade: sinif, course: DERSLER[kod], title: `${sinif}. Sınıf ${DERSLER[kod]}${KITAP_ADI}` });
  }
}

// The book a file name stands for (its stem, case ignored), or null.
function resmiKitap(dosyaAdi) {
  const kok = String(dosyaAdi).replace(/\.pdf$/i, '').toLowerCase();
  const b = RESMI.find(x => x.id === `odsgm_${kok}`);
  return b ? { id: b.id, title: b.title, grade: b.grade, course: b.course } : null;
}

module.exports = { RESMI, DERSLER, resmiKitap };
