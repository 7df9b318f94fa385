import { YZ } from "../kabuk/nesneler.js";

// Letter texts: notices and assignments to the school's teachers, and staff letters to the
// district directorate. Entries as in yazi-veri-dilekce.js; a block "İlgi: a) … b) …" stays in
// the body as the letter's own references.
YZ.metinEkle("Tebliğler ve Görevlendirmeler", [
  ["Öğretmenlere Tebliğ Yazısı", "alt", "tebliğ öğretmenlere duyuru tebellüğ üst yazı", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "{konu} konulu ilgi yazı okulumuza ulaşmıştır. Yazıda belirtilen hususların incelenmesi ve ..../..../20.. tarihine " +
      "kadar gereğinin yapılması gerekmektedir.",
    "Yazının tüm öğretmenlerimizce okunarak içeriğinden haberdar olunması ve belirtilen hususlara uyulması hususunda " +
      "bilgilerinizi ve gereğini {kapanış:rica}"
  ]],
  ["Sosyal Kulüpler Tebliği", "alt", "kulüp sosyal kulüpler danışman öğretmen sosyal etkinlik", [
    "Millî Eğitim Bakanlığı Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği hükümleri gereğince okulumuzda 20..-20.. " +
      "eğitim-öğretim yılında kurulacak öğrenci kulüpleri ve danışman öğretmenleri, öğretmenler kurulunun ..../..../20.. " +
      "tarihli toplantısında belirlenmiş ve okul duyuru panosunda ilan edilmiştir.",
    "Danışman öğretmenlerin; kulüplerine seçilen öğrencilerle ilk toplantıyı yaparak kulüp yönetimini oluşturmaları, " +
      "yıllık çalışma planını ..../..../20.. tarihine kadar hazırlayarak okul müdürlüğüne teslim etmeleri, yapılan " +
      "çalışmaları kulüp dosyasına ve e-Okul sistemine işlemeleri gerekmektedir.",
    "{kapanış:gereg}"
  ]],
  ["Sınıf Rehber Öğretmenleri Tebliği", "alt", "sınıf rehber öğretmeni rehberlik planı e-rehberlik görevlendirme", [
    "Millî Eğitim Bakanlığı Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği gereğince 20..-20.. eğitim-öğretim " +
      "yılında okulumuz şubelerine görevlendirilen sınıf rehber öğretmenlerinin listesi okul duyuru panosunda ilan " +
      "edilmiştir.",
    "Sınıf rehber öğretmenlerinin; sınıf rehberlik planlarını okul rehberlik ve psikolojik danışma programı doğrultusunda " +
      "hazırlamaları, planlanan etkinlikleri uygulayarak e-Rehberlik sistemine işlemeleri, öğrencilerini ve velilerini " +
      "tanımaya yönelik çalışmaları yürütmeleri ve rehberlik servisine yönlendirilmesi gereken öğrencileri gözlem " +
      "formuyla okul rehber öğretmenine bildirmeleri gerekmektedir.",
    "Sınıf rehberlik yıllık planlarının ..../..../20.. tarihine kadar okul rehberlik servisine teslim edilmesi " +
      "gerekmektedir.",
    "{kapanış:gereg}"
  ]],
  ["Belirli Gün ve Haftalar Tebliği", "alt", "belirli gün ve haftalar kutlama anma tören etkinlik", [
    "20..-20.. eğitim-öğretim yılında okulumuzda kutlanacak ve anılacak belirli gün ve haftalar ile bunlardan sorumlu " +
      "öğretmenler öğretmenler kurulunda belirlenmiş, çizelge hâlinde okul duyuru panosunda ilan edilmiştir.",
    "Görevli öğretmenlerin; sorumlu oldukları gün ve haftalarda yapılacak etkinlikleri önceden planlamaları, programı " +
      "etkinlikten en az bir hafta önce okul müdürlüğüne sunmaları ve etkinliğin ardından düzenlenecek tutanağı okul " +
      "müdürlüğüne teslim etmeleri gerekmektedir.",
    "{kapanış:gereg}"
  ]],
  ["Belletici Öğretmen Görevlendirme Onayı", "ust", "belletici pansiyon yatılı nöbet görevlendirme onay", [
    "Okulumuz pansiyonunda 20..-20.. eğitim-öğretim yılında belletici öğretmen olarak görev almak isteyen öğretmenlerin " +
      "durumu, Millî Eğitim Bakanlığına Bağlı Resmî Okullarda Yatılılık, Bursluluk, Sosyal Yardımlar ve Okul Pansiyonları " +
      "Yönetmeliği hükümleri doğrultusunda değerlendirilmiştir.",
    "Değerlendirme sonucunda aşağıda adı yazılı öğretmenlerin ..../..../20.. - ..../..../20.. tarihleri arasında " +
      "belletici öğretmen olarak görevlendirilmeleri planlanmıştır:\n1. ........ (........ öğretmeni)\n" +
      "2. ........ (........ öğretmeni)\n3. ........ (........ öğretmeni)",
    "Söz konusu görevlendirmenin yapılması hususunu {kapanış:olurtalep}"
  ]],
  ["Nöbet Çizelgesi Tebliği", "alt", "nöbet çizelgesi nöbetçi öğretmen nöbet yeri", [
    "20..-20.. eğitim-öğretim yılı ........ dönemi öğretmen nöbet çizelgesi hazırlanmış olup okul duyuru panosunda ve " +
      "öğretmenler odasında ilan edilmiştir.",
    "Nöbetçi öğretmenlerin ilgili mevzuat ve okul nöbet talimatında belirtilen görevleri eksiksiz yerine getirmeleri, " +
      "nöbet yerlerinde okul müdürlüğünce belirlenen saatlerde hazır bulunmaları ve nöbet sırasında karşılaştıkları " +
      "durumları nöbet defterine işlemeleri gerekmektedir. Zorunlu bir nöbet değişikliği okul müdürlüğünün onayıyla yapılır.",
    "{kapanış:gereg}"
  ]],
  ["Sınav Görevlendirmesi Bildirimi", "ust", "sınav görevlendirme gözetmen salon başkanı merkezi sınav", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile ..../..../20.. tarihinde yapılacak {konu} sınavında görev alacak personelin bildirilmesi istenmiştir.",
    "Okulumuzdan söz konusu sınavda görev almak üzere aşağıda bilgileri yazılı personel belirlenmiştir:\n" +
      "1. ........ – ........ öğretmeni\n2. ........ – ........ öğretmeni\n3. ........ – ........ öğretmeni",
    "{kapanış:bilgi}"
  ]],
  ["Ders Programı Tebliğ-Tebellüğ Tutanağı", "alt", "ders programı tebliğ tebellüğ haftalık program imza", [
    "20..-20.. eğitim-öğretim yılı ........ dönemi haftalık ders programı hazırlanmış olup ..../..../20.. tarihinden " +
      "itibaren uygulanacaktır.",
    "Haftalık ders programınızı teslim aldığınızı aşağıdaki çizelgeyi imzalayarak belirtmeniz ve derslerinizi programda " +
      "gösterilen gün ve saatlerde yürütmeniz gerekmektedir.",
    "Tebellüğ edenler (adı soyadı – branşı – tarih – imza):\n1. ........ – ........ – ..../..../20.. – ........\n" +
      "2. ........ – ........ – ..../..../20.. – ........\n3. ........ – ........ – ..../..../20.. – ........",
    "Bilgilerinizi ve gereğini {kapanış:rica}"
  ]],
  ["Ders Denetimi Tebliğ Yazısı", "alt", "ders denetimi sınıf ziyareti denetim tebliğ", [
    "Okul müdürlüğümüzce 20..-20.. eğitim-öğretim yılı ........ döneminde öğretmenlerimizin derslerine sınıf ziyaretleri " +
      "yapılacaktır. Ziyaret takvimi ..../..../20.. tarihinde öğretmenlerimize ayrıca duyurulacaktır.",
    "Ziyaretlerde ders planları, ölçme ve değerlendirme çalışmaları, öğrenci çalışmaları ve ........ incelenecektir. " +
      "İlgili belge ve dosyaların ziyaret günü sınıfta hazır bulundurulması gerekmektedir.",
    "{kapanış:gerek}"
  ]],
  ["Destek Eğitim Odası Öğretmen Görevlendirme Onayı", "ust", "destek eğitim odası kaynaştırma bütünleştirme özel eğitim görevlendirme", [
    "İlgi: a) Millî Eğitim Bakanlığı Özel Eğitim Hizmetleri Yönetmeliği.\n" +
      "        b) {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi (a) Yönetmelik hükümleri doğrultusunda okulumuzda kaynaştırma / bütünleştirme yoluyla eğitimlerine devam eden ve " +
      "destek eğitim odasından yararlanması uygun görülen öğrencilerimiz için destek eğitim odası açılmıştır.",
    "İlgi (b) yazı doğrultusunda, aşağıda bilgileri yazılı öğretmenlerin 20..-20.. eğitim-öğretim yılında destek eğitim " +
      "odasında ek ders ücreti karşılığında görevlendirilmeleri planlanmıştır:\n" +
      "1. ........ (........ öğretmeni) – haftalık ........ saat\n2. ........ (........ öğretmeni) – haftalık ........ saat",
    "Söz konusu görevlendirmenin yapılması hususunu {kapanış:olurtalep}",
    "Ek: Destek eğitim odası haftalık ders programı (........ sayfa)"
  ]]
]);
YZ.metinEkle("Personel ve İzin", [
  ["Ücretli Öğretmen Göreve Başlama", "ust", "ücretli öğretmen göreve başlama ek ders", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile okulumuzda boş bulunan ........ derslerini ek ders ücreti karşılığında yürütmek üzere görevlendirilen " +
      "........, ..../..../20.. tarihinde okulumuzda göreve başlamıştır.",
    "İlgilinin haftalık ........ saatlik ders programı hazırlanarak kendisine tebliğ edilmiştir.",
    "{kapanış:bilgi}"
  ]],
  ["Ücretli Öğretmen Görevden Ayrılma", "ust", "ücretli öğretmen görevden ayrılma ayrılış istifa", [
    "Okulumuzda ek ders ücreti karşılığında ........ derslerini yürütmek üzere görevlendirilen ........, ........ " +
      "nedeniyle ..../..../20.. tarihi itibarıyla görevinden ayrılmıştır.",
    "İlgilinin ayrıldığı tarihe kadar okuttuğu derslerin ek ders ücreti ........ ayı puantajında gösterilecektir. Boşalan " +
      "dersler yeni görevlendirme yapılıncaya kadar ........ yürütülecektir.",
    "{kapanış:bilgi}"
  ]],
  ["Ek Ders Puantajı Gönderme", "ust", "ek ders puantaj ücret kbs aylık", [
    "Okulumuzda görevli yönetici ve öğretmenlerin 20.. yılı ........ ayına ait ek ders ücret puantajları, Millî Eğitim " +
      "Bakanlığı Yönetici ve Öğretmenlerinin Ders ve Ek Ders Saatlerine İlişkin Karar hükümlerine göre hazırlanmıştır.",
    "Puantajlardaki ders saatleri; haftalık ders programı, nöbet çizelgesi ile personelin izin ve rapor durumları dikkate " +
      "alınarak kontrol edilmiş, imzalı puantaj cetvelleri ..../..../20.. tarihinde ........ teslim edilmiştir.",
    "{kapanış:gereg}"
  ]]
]);
