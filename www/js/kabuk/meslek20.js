// The vocational curriculum table and the branch table. `liste` holds the vocational courses
// ({d, s, alan, ihl}); it is empty in this edition. `brans` lists the teaching branches of state
// schools as [title, description]: a branch input offers the title without a trailing
// " Öğretmeni", and that value gives the signer's title back through ZV.unvan ("Türkçe" →
// "Türkçe Öğretmeni", "Rehberlik" → "Rehber Öğretmen").
//
// Titles follow the ministry's list of teaching branches. A title whose exact spelling in that
// list could not be checked carries the mark "doğrulanmadı" beside it, so that it is checked
// before anyone relies on it.

export const MESLEK20 = {
  liste: [],
  brans: [
    ["Rehberlik", "Rehber öğretmen / psikolojik danışman (PDR)"],
    ["Sınıf Öğretmeni", "İlkokul 1-4. sınıflar"],
    ["Okul Öncesi Öğretmeni", "Anaokulu ve ana sınıfları"],
    ["Özel Eğitim Öğretmeni", "Özel eğitim sınıfları, özel eğitim okulları ve kaynaştırma"],
    ["Türkçe Öğretmeni", "Ortaokul Türkçe"],
    ["İlköğretim Matematik Öğretmeni", "Ortaokul matematik"],
    ["Matematik Öğretmeni", "Lise matematik"],
    ["Fen Bilimleri Öğretmeni", "Ortaokul fen bilimleri"], // doğrulanmadı: listede "Fen Bilimleri/Fen ve Teknoloji" olarak geçebilir
    ["Sosyal Bilgiler Öğretmeni", "Ortaokul sosyal bilgiler"],
    ["Türk Dili ve Edebiyatı Öğretmeni", "Lise Türk dili ve edebiyatı"],
    ["Tarih Öğretmeni", "Lise tarih ve T.C. İnkılap Tarihi ve Atatürkçülük"],
    ["Coğrafya Öğretmeni", "Lise coğrafya"],
    ["Fizik Öğretmeni", "Lise fizik"],
    ["Kimya Öğretmeni", "Lise kimya"],
    ["Biyoloji Öğretmeni", "Lise biyoloji"],
    ["Felsefe Öğretmeni", "Felsefe, psikoloji, sosyoloji ve mantık"],
    ["Din Kültürü ve Ahlak Bilgisi Öğretmeni", "Din kültürü ve ahlak bilgisi ile seçmeli din dersleri"],
    ["İmam-Hatip Meslek Dersleri Öğretmeni", "İmam hatip ortaokulu ve lisesinin meslek dersleri"],
    ["İngilizce Öğretmeni", "Yabancı dil: İngilizce"],
    ["Almanca Öğretmeni", "Yabancı dil: Almanca"],
    ["Fransızca Öğretmeni", "Yabancı dil: Fransızca"],
    ["Arapça Öğretmeni", "Yabancı dil: Arapça"],
    ["Rusça Öğretmeni", "Yabancı dil: Rusça"], // doğrulanmadı
    ["Beden Eğitimi Öğretmeni", "Beden eğitimi ve spor, oyun ve fiziki etkinlikler"], // doğrulanmadı: listede "Beden Eğitimi ve Spor" olarak geçebilir
    ["Görsel Sanatlar Öğretmeni", "Görsel sanatlar / resim"], // doğrulanmadı: listede "Görsel Sanatlar/Resim" olarak geçebilir
    ["Müzik Öğretmeni", "Müzik"],
    ["Bilişim Teknolojileri Öğretmeni", "Bilişim teknolojileri ve yazılım, bilgisayar bilimi"],
    ["Teknoloji ve Tasarım Öğretmeni", "Ortaokul teknoloji ve tasarım"],
    ["Elektrik-Elektronik Teknolojisi Öğretmeni", "Mesleki ve teknik ortaöğretim: elektrik-elektronik alanı"],
    ["Makine Teknolojisi Öğretmeni", "Mesleki ve teknik ortaöğretim: makine alanı"],
    ["Motorlu Araçlar Teknolojisi Öğretmeni", "Mesleki ve teknik ortaöğretim: motorlu araçlar alanı"],
    ["Metal Teknolojisi Öğretmeni", "Mesleki ve teknik ortaöğretim: metal alanı"],
    ["İnşaat Teknolojisi Öğretmeni", "Mesleki ve teknik ortaöğretim: inşaat alanı"],
    ["Muhasebe ve Finansman Öğretmeni", "Mesleki ve teknik ortaöğretim: muhasebe ve finansman alanı"],
    ["Büro Yönetimi Öğretmeni", "Mesleki ve teknik ortaöğretim: büro yönetimi alanı"], // doğrulanmadı
    ["Pazarlama ve Perakende Öğretmeni", "Mesleki ve teknik ortaöğretim: pazarlama ve perakende alanı"], // doğrulanmadı
    ["Çocuk Gelişimi ve Eğitimi Öğretmeni", "Mesleki ve teknik ortaöğretim: çocuk gelişimi ve eğitimi alanı"],
    ["Sağlık Hizmetleri Öğretmeni", "Mesleki ve teknik ortaöğretim: sağlık hizmetleri alanı"], // doğrulanmadı
    ["Yiyecek İçecek Hizmetleri Öğretmeni", "Mesleki ve teknik ortaöğretim: yiyecek içecek hizmetleri alanı"],
    ["Konaklama ve Seyahat Hizmetleri Öğretmeni", "Mesleki ve teknik ortaöğretim: konaklama ve seyahat hizmetleri alanı"],
    ["Güzellik ve Saç Bakım Hizmetleri Öğretmeni", "Mesleki ve teknik ortaöğretim: güzellik ve saç bakım hizmetleri alanı"],
    ["Moda Tasarım Teknolojileri Öğretmeni", "Mesleki ve teknik ortaöğretim: moda tasarım teknolojileri alanı"],
    ["Grafik ve Fotoğraf Öğretmeni", "Mesleki ve teknik ortaöğretim: grafik ve fotoğraf alanı"],
    ["Tarım Öğretmeni", "Mesleki ve teknik ortaöğretim: tarım alanı"], // doğrulanmadı
    ["Kimya Teknolojisi Öğretmeni", "Mesleki ve teknik ortaöğretim: kimya teknolojisi alanı"],
    ["Mobilya ve İç Mekân Tasarımı Öğretmeni", "Mesleki ve teknik ortaöğretim: mobilya ve iç mekân tasarımı alanı"], // doğrulanmadı
    ["Tesisat Teknolojisi ve İklimlendirme Öğretmeni", "Mesleki ve teknik ortaöğretim: tesisat teknolojisi ve iklimlendirme alanı"]
  ]
};

window.MESLEK20 = MESLEK20;
