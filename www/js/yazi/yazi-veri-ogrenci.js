import { YZ } from "../kabuk/nesneler.js";

// Letter texts: pupils' affairs (activities, transfers, certificates, absence letters to parents)
// and the payment approvals of extra lessons. Entries as in yazi-veri-dilekce.js. Certificates and
// absence letters end with a sentence of their own instead of a closing phrase.
YZ.metinEkle("Öğrenci İşleri", [
  ["Faaliyet / Etkinlik Raporu", "ust", "faaliyet raporu etkinlik raporu fotoğraf sonuç", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı doğrultusunda okulumuzda ..../..../20.. tarihinde “{konu}” konulu etkinlik düzenlenmiştir.",
    "Etkinliğe ........ öğrenci, ........ öğretmen ve ........ veli katılmış; etkinlik kapsamında ........ çalışmaları " +
      "yapılmıştır. Etkinliğin amacını, uygulanışını ve sonuçlarını gösteren rapor ile fotoğraflar yazımız ekinde " +
      "sunulmuştur.",
    "{kapanış:bilgi}",
    "Ek: Etkinlik raporu ve fotoğraflar (........ sayfa)"
  ]],
  ["Öğrenci ve Velilere Duyuruldu", "ust", "duyuru öğrenci veli bilgilendirme duyuruldu", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} hakkında öğrenci ve velilerin bilgilendirilmesi istenmiştir.",
    "Söz konusu husus ..../..../20.. tarihinde sınıf rehber öğretmenleri aracılığıyla tüm öğrencilerimize duyurulmuş; " +
      "velilerimize okul internet sitesi, e-Okul Veli Bilgilendirme Sistemi ve ........ aracılığıyla bildirilmiştir.",
    "{kapanış:bilgi}"
  ]],
  ["Öğrenci Disiplin Kurulu Kararı Bildirimi", "ust", "disiplin kurulu karar ceza öğrenci davranış", [
    "Okulumuz ........ sınıfı ........ numaralı öğrencisi ........, “{konu}” konusunda okulumuz öğrenci disiplin kurulunca " +
      "..../..../20.. tarihinde görüşülmüştür.",
    "Kurul, öğrencinin savunmasını almış ve eylemini Ortaöğretim Kurumları Yönetmeliğinin ........ maddesi kapsamında " +
      "değerlendirerek öğrenciye “........” cezası verilmesine oy birliği / oy çokluğu ile karar vermiştir.",
    "Kararın bir örneği öğrenciye ve velisine tebliğ edilmiş, karar e-Okul sistemine işlenmiştir.",
    "{kapanış:bilgi}"
  ]],
  ["Öğrenci Nakil / Kayıt Bildirimi", "ust", "nakil kayıt nakil gelen nakil giden e-okul öğrenci dosyası", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} hakkında bilgi istenmiştir.",
    "........ okulundan okulumuza nakil talebinde bulunan ........ (T.C. Kimlik No: ........) isimli öğrencinin nakil " +
      "işlemleri ..../..../20.. tarihinde e-Okul sistemi üzerinden tamamlanmış ve öğrenci okulumuz ........ sınıfı " +
      "........ şubesine kaydedilmiştir.",
    "Öğrencinin öğrenci dosyası ilgili okuldan istenmiştir.",
    "{kapanış:bilgi}"
  ]],
  ["e-Okul Yeni Şube Açılması", "ust", "e-okul şube açma yeni şube sınıf mevcudu", [
    "Okulumuzda 20..-20.. eğitim-öğretim yılında ........ sınıf düzeyindeki öğrenci sayısının artması nedeniyle bu " +
      "düzeydeki şubelerin öğrenci mevcudu ........ öğrenciye ulaşmıştır.",
    "Eğitim-öğretimin verimli yürütülebilmesi için ........ sınıf düzeyinde ........ şubesinin açılması ve e-Okul Yönetim " +
      "Bilgi Sisteminde tanımlanması gerekmektedir. Okulumuzun derslik durumu yeni şubenin açılmasına uygundur.",
    "{kapanış:gereg}"
  ]],
  ["Gezi / Sosyal Etkinlik İzin Talebi", "ust", "gezi izin sosyal etkinlik gezi planı veli izni", [
    "Okulumuz ........ sınıfı öğrencilerinden ........ öğrenci ile ........ öğretmenin katılımıyla ..../..../20.. tarihinde " +
      "saat ........ ile ........ arasında ........ güzergâhında “{konu}” konulu gezi düzenlenmesi planlanmaktadır.",
    "Gezi, Millî Eğitim Bakanlığı Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği hükümleri doğrultusunda planlanmış; " +
      "katılacak öğrencilerin velilerinden yazılı izin alınmış, ulaşım için gerekli belgeleri tam olan araç sağlanmıştır. " +
      "Gezi planı, katılımcı listesi ve veli izin belgeleri yazımız ekinde sunulmuştur.",
    "Söz konusu gezinin yapılması hususunu {kapanış:olurtalep}",
    "Ek: Gezi planı (........ sayfa)",
    "Ek: Öğrenci ve görevli öğretmen listesi (........ sayfa)",
    "Ek: Veli izin belgeleri (........ adet)"
  ]],
  ["Veli Toplantısı Yapıldı Bildirimi", "ust", "veli toplantısı yapıldı tutanak katılım", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı doğrultusunda okulumuzda 20..-20.. eğitim-öğretim yılı ........ dönemi veli toplantıları ..../..../20.. " +
      "tarihinde yapılmıştır.",
    "Toplantılarda öğrencilerin başarı ve devam durumları ile ........ konuları görüşülmüş, toplantılara toplam ........ " +
      "veli katılmıştır. Şubelere göre düzenlenen toplantı tutanakları yazımız ekinde sunulmuştur.",
    "{kapanış:bilgi}",
    "Ek: Veli toplantısı tutanakları (........ sayfa)"
  ]],
  ["Taşımalı Eğitim Bilgileri Bildirimi", "ust", "taşımalı eğitim taşıma servis öğle yemeği", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile okulumuza taşıma yoluyla eğitime erişen öğrencilere ilişkin bilgilerin bildirilmesi istenmiştir.",
    "20..-20.. eğitim-öğretim yılında okulumuza ........ yerleşim biriminden toplam ........ öğrenci taşınmaktadır. " +
      "Öğrenci bilgileri e-Okul Taşımalı Eğitim Modülünde güncellenmiştir. Taşıma hizmetinde ........ araç kullanılmakta, " +
      "öğle yemeği dağıtımı düzenli olarak yapılmaktadır.",
    "{kapanış:bilgi}"
  ]],
  ["Sosyal Etkinlik Uygunluk Görüşü", "ust", "sosyal etkinlik uygunluk görüşü etkinlik teklifi kurul kararı", [
    "........ tarafından okulumuz öğrencilerine yönelik ..../..../20.. tarihinde “........” konulu bir etkinlik " +
      "düzenlenmesi teklif edilmiştir.",
    "Etkinliğin içeriği okulumuz sosyal etkinlikler kurulunca incelenmiş; Türk millî eğitiminin genel amaçlarına ve " +
      "öğrencilerin yaş ve gelişim düzeyine uygun olduğu, ticari amaç taşımadığı ve eğitim-öğretimi aksatmayacağı " +
      "değerlendirilmiştir. Kurul kararı ve etkinlik programı yazımız ekinde sunulmuştur.",
    "Söz konusu etkinliğin okulumuzda yapılması hususunu {kapanış:olurtalep}",
    "Ek: Sosyal etkinlikler kurulu kararı (........ sayfa)",
    "Ek: Etkinlik programı (........ sayfa)"
  ]],
  ["Öğrenim Durum Belgesi", "ust", "öğrenim durum belgesi belge öğrenim durumu ayrılma", [
    "Aşağıda kimlik bilgileri yazılı öğrenci, {okul} ........ sınıfı ........ numaralı öğrencisidir / ..../..../20.. " +
      "tarihinde ........ nedeniyle okulumuzdan ayrılmıştır.",
    "Adı Soyadı: ........\nT.C. Kimlik No: ........\nBaba Adı / Anne Adı: ........ / ........\n" +
      "Doğum Yeri ve Tarihi: ........ / ..../..../20..\nKayıt Tarihi: ..../..../20..\nÖğrenim Durumu: ........",
    "Öğrencinin öğrenim durumunu gösteren bu belge, ilgilinin isteği üzerine ........ kurumuna verilmek üzere " +
      "düzenlenmiştir."
  ]],
  ["Diploma Kayıt Örneği", "ust", "diploma kayıt örneği diploma kaybı mezuniyet", [
    "Aşağıda kimlik bilgileri yazılı kişi, {okul} ........ yılında mezun olmuştur. Diploma kayıt bilgileri okulumuz " +
      "kayıtlarında aşağıdaki gibidir:",
    "Adı Soyadı: ........\nT.C. Kimlik No: ........\nBaba Adı / Anne Adı: ........ / ........\n" +
      "Doğum Yeri ve Tarihi: ........ / ..../..../........\nOkul Numarası: ........\n" +
      "Diploma Tarihi ve Numarası: ..../..../........ – ........",
    "Diplomasını kaybettiğini beyan eden ilgilinin isteği üzerine düzenlenen bu diploma kayıt örneği, diploma yerine " +
      "kullanılmak üzere verilmiştir."
  ]],
  ["Eğitsel Değerlendirme İsteği Gönderme", "ust", "eğitsel değerlendirme ram tanılama özel eğitim yönlendirme", [
    "Okulumuz ........ sınıfı ........ numaralı öğrencisi ........ ile ilgili olarak sınıf öğretmeni ve okul rehber " +
      "öğretmenince yapılan gözlemler sonucunda öğrencinin özel eğitim ihtiyacı olabileceği değerlendirilmiştir.",
    "Millî Eğitim Bakanlığı Özel Eğitim Hizmetleri Yönetmeliği hükümleri gereğince öğrencinin eğitsel değerlendirme ve " +
      "tanılamasının yapılması için velisinin yazılı izniyle hazırlanan eğitsel değerlendirme isteği formu ve ekleri " +
      "yazımız ekinde gönderilmiştir. Öğrencinin ........ Rehberlik ve Araştırma Merkezine yönlendirilmesi gerekmektedir.",
    "{kapanış:gerek}",
    "Ek: Eğitsel değerlendirme isteği formu (........ sayfa)",
    "Ek: Öğrenci gözlem formu ve veli izin belgesi (........ sayfa)"
  ]],
  ["Ders Dışı Eğitim (Egzersiz) Çalışması Oluru", "ust", "egzersiz ders dışı eğitim spor sanat çalışma olur", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı doğrultusunda okulumuzda 20..-20.. eğitim-öğretim yılında öğrencilerimizin ilgi ve yeteneklerini " +
      "geliştirmek amacıyla ........ alanında ders dışı eğitim (egzersiz) çalışması yapılması planlanmaktadır.",
    "Çalışma, ........ öğretmeni ........ tarafından ........ öğrenciyle ........ günleri saat ........ ile ........ " +
      "arasında haftada ........ saat olarak yürütülecektir. Çalışma planı ve öğrenci listesi yazımız ekinde sunulmuştur.",
    "Söz konusu ders dışı eğitim çalışmasının yapılması hususunu {kapanış:olurtalep}",
    "Ek: Egzersiz çalışma planı (........ sayfa)",
    "Ek: Öğrenci listesi (........ sayfa)"
  ]],
  ["Devamsızlık Mektubu (İlkokul ve Ortaokul)", "alt", "devamsızlık mektubu veli devamsızlık ilkokul ortaokul", [
    "DEVAMSIZLIK MEKTUBU",
    "Sayın Veli,",
    "{okul} ........ sınıfı ........ numaralı öğrencisi ........, ..../..../20.. tarihi itibarıyla ........ gün özürsüz, " +
      "........ gün özürlü olmak üzere toplam ........ gün okula devam etmemiştir.",
    "Zorunlu eğitim çağındaki çocuğunun okula devamını sağlamak velinin yasal yükümlülüğüdür. Çocuğunun okula devamını " +
      "sağlamayan veli hakkında 222 sayılı İlköğretim ve Eğitim Kanunu hükümleri gereğince idari para cezası uygulanabilir.",
    "Öğrencinizin devamsızlık nedenini okul müdürlüğüne bildirmeniz, varsa özür belgesini teslim etmeniz ve öğrencinizin " +
      "okula düzenli devamını sağlamanız gerekmektedir. Konuyla ilgili görüşmek için okul müdürlüğüne veya rehberlik " +
      "servisine başvurabilirsiniz.",
    "Bilginizi ve öğrencinizin okula devamının sağlanmasını rica ederim."
  ]],
  ["Devamsızlık Mektubu (Ortaöğretim - Lise)", "alt", "devamsızlık mektubu veli devamsızlık lise ortaöğretim", [
    "DEVAMSIZLIK MEKTUBU",
    "Sayın Veli,",
    "{okul} ........ sınıfı ........ numaralı öğrencisi ........, ..../..../20.. tarihi itibarıyla ........ gün özürsüz, " +
      "........ gün özürlü olmak üzere toplam ........ gün devamsızlık yapmıştır.",
    "Öğrencinin özürsüz devamsızlığı ........ günü, toplam devamsızlığı ........ günü aştığında ders puanları ne olursa " +
      "olsun başarısız sayılır.",
    "Öğrencinizin devamsızlık nedenini okul müdürlüğüne bildirmeniz, varsa özür belgesini ........ iş günü içinde teslim " +
      "etmeniz ve öğrencinizin okula düzenli devamını sağlamanız gerekmektedir. Konuyla ilgili görüşmek için okul " +
      "müdürlüğüne veya rehberlik servisine başvurabilirsiniz.",
    "Bilginizi ve öğrencinizin okula devamının sağlanmasını rica ederim."
  ]],
  ["Öğrenci Belgesi", "ust", "öğrenci belgesi belge okul kaydı", [
    "Aşağıda kimlik bilgileri yazılı öğrenci, {il} ili {ilçe} ilçesi {okul} ........ sınıfı ........ numaralı öğrencisidir.",
    "Adı Soyadı: ........\nT.C. Kimlik No: ........\nBaba Adı / Anne Adı: ........ / ........\n" +
      "Doğum Yeri ve Tarihi: ........ / ..../..../20..\nKayıt Tarihi: ..../..../20..",
    "Bu belge, öğrencinin isteği üzerine ........ kurumuna verilmek üzere düzenlenmiştir."
  ]]
]);
YZ.metinEkle("Mali İşler ve Doğrudan Temin", [
  ["Toplu Ücret Onayı (Ek Ders Olur)", "ust", "ek ders olur toplu ücret onayı ek ders ücreti", [
    "Okulumuzda 20..-20.. eğitim-öğretim yılında görev yapan yönetici ve öğretmenlerin aylık karşılığı ders yükünü aşan " +
      "derslerini, Millî Eğitim Bakanlığı Yönetici ve Öğretmenlerinin Ders ve Ek Ders Saatlerine İlişkin Karar hükümleri " +
      "doğrultusunda ek ders ücreti karşılığında okutmaları gerekmektedir.",
    "Bu kapsamda ..../..../20.. - ..../..../20.. tarihleri arasında ek ders görevi verilen yönetici ve öğretmenlere ödenecek " +
      "ek ders ücretlerine ilişkin toplu onay listesi hazırlanmıştır. Ücretler, aylık puantajlarda gösterilen ve fiilen " +
      "okutulan ders saatleri üzerinden ödenecektir.",
    "Söz konusu ek ders ücretlerinin ödenmesi hususunu {kapanış:olurtalep}"
  ]],
  ["Birleştirilmiş Sınıf Ek Ders Ücret Onayı", "ust", "birleştirilmiş sınıf ek ders ücret onay köy okulu", [
    "Okulumuzda 20..-20.. eğitim-öğretim yılında ........ ve ........ sınıfları birleştirilmiş sınıf olarak eğitim " +
      "görmektedir. Birleştirilmiş sınıflarda görev yapan öğretmenlere, Millî Eğitim Bakanlığı Yönetici ve Öğretmenlerinin " +
      "Ders ve Ek Ders Saatlerine İlişkin Kararın ........ maddesi gereğince ek ders ücreti ödenmektedir.",
    "Bu kapsamda birleştirilmiş sınıfta görev yapan ........ (........ öğretmeni) için ..../..../20.. - ..../..../20.. " +
      "tarihleri arasında haftalık ........ saat ek ders ücreti ödenmesi planlanmıştır.",
    "Söz konusu ek ders ücretinin ödenmesi hususunu {kapanış:olurtalep}"
  ]]
]);
