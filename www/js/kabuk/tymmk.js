// The curriculum outcome table `TYMMK`: one entry per course and grade, {d: course name, s: grade
// as text, un: units [{a: title, o: [[code, outcome], …], h: hours}]}. The course plan takes a
// course's outcomes from here; the course pickers take the courses' grades.
//
// Only what could be stated truthfully is written: the courses and grades of the 2026-2027
// programmes. No unit or outcome list has been entered yet, because none could be checked
// against the published programme texts word for word; until one is, every entry has an empty
// unit list, and the course plan says that the library has no record and asks for the topics to
// be typed.

// [course name, first grade, last grade], in the order the table lists them within a grade.
var DERSLER = [
  ["Beden Eğitimi ve Oyun Dersi", 1, 4],
  ["Beden Eğitimi ve Spor Dersi", 5, 12],
  ["Bilişim Teknolojileri ve Yazılım Dersi", 5, 6],
  ["Biyoloji Dersi", 9, 12],
  ["Coğrafya Dersi", 9, 12],
  ["Din Kültürü ve Ahlak Bilgisi Dersi", 4, 12],
  ["Felsefe Dersi", 10, 11],
  ["Fen Bilimleri Dersi", 3, 8],
  ["Fizik Dersi", 9, 12],
  ["Görsel Sanatlar Dersi", 1, 8],
  ["Hayat Bilgisi Dersi", 1, 3],
  ["İlkokul Matematik Dersi", 1, 4],
  ["İlkokullarda Yetiştirme Programı (İYEP)", 2, 3],
  ["İngilizce Dersi", 2, 12],
  ["İnsan Hakları, Yurttaşlık ve Demokrasi Dersi", 4, 4],
  ["Kimya Dersi", 9, 12],
  ["Müzik Dersi", 1, 8],
  ["Ortaokul Matematik Dersi", 5, 8],
  ["Ortaöğretim Matematik Dersi", 9, 12],
  ["Sosyal Bilgiler Dersi", 4, 7],
  ["Tarih Dersi", 9, 11],
  ["T.C. İnkılap Tarihi ve Atatürkçülük Dersi", 8, 8],
  ["T.C. İnkılap Tarihi ve Atatürkçülük Dersi", 12, 12],
  ["Teknoloji ve Tasarım Dersi", 7, 8],
  ["Türk Dili ve Edebiyatı Dersi", 9, 12],
  ["Türkçe Dersi", 1, 8]
];

function liste() {
  var out = [];
  for (var s = 1; s <= 12; s++) {
    DERSLER.forEach(function (d) { if (s >= d[1] && s <= d[2]) out.push({ d: d[0], s: String(s), un: [] }); });
  }
  return out;
}

export const TYMMK = { liste: liste() };

window.TYMMK = TYMMK;
