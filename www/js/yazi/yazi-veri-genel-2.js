import { YZ } from "../kabuk/nesneler.js";

// Letter texts: the school's general correspondence with the district directorate, second part.
// Entries as in yazi-veri-dilekce.js.
YZ.metinEkle("Genel Yazışmalar", [
  ["Yazının İlgisi Olmadığı / İade", "ust", "ilgisi yok iade yanlış gönderilen yazı", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} konusunda okulumuzdan işlem yapılması istenmiştir.",
    "Yapılan incelemede yazıda adı geçen ........ okulumuzla ilgisinin bulunmadığı, okulumuz kayıtlarında ........ yer " +
      "almadığı anlaşılmıştır. Yazının ilgili kuruma yönlendirilmesi için bilgi verilmektedir.",
    "{kapanış:bilgi}"
  ]],
  ["Web Sitesinde Yayımlandı / Panoda Duyuruldu", "ust", "duyuru web sitesi internet sitesi pano ilan yayımlandı", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} hakkında gerekli duyurunun yapılması istenmiştir.",
    "Söz konusu duyuru ..../..../20.. tarihinde okulumuzun internet sitesinde yayımlanmış, okul duyuru panosuna asılmış " +
      "ve okulumuz personeline imza karşılığında tebliğ edilmiştir.",
    "{kapanış:bilgi}"
  ]],
  ["Hizmet İçi Eğitim Katılım Bildirimi", "ust", "hizmet içi eğitim katılım kurs seminer personel", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile ..../..../20.. - ..../..../20.. tarihleri arasında düzenlenen “{konu}” konulu hizmet içi eğitim faaliyetine " +
      "okulumuz personelinin katılımı istenmiştir.",
    "Okulumuz ........ öğretmeni ........ söz konusu faaliyete katılmak üzere ..../..../20.. tarihinde görev yerinden " +
      "ayrılmış, faaliyetin sona ermesinin ardından ..../..../20.. tarihinde görevine başlamıştır.",
    "{kapanış:bilgi}"
  ]],
  ["Olay Bildirimi (Tutanak ve Rapor)", "ust", "olay bildirimi kaza yaralanma tutanak rapor acil", [
    "Okulumuzda ..../..../20.. tarihinde saat ........ sıralarında “{konu}” ile ilgili bir olay meydana gelmiştir.",
    "Olay, okulumuz ........ sınıfı öğrencisi ........ ile ilgili olup olay yerinde bulunan nöbetçi öğretmen ve okul " +
      "yöneticilerince gerekli ilk müdahale yapılmış, öğrencinin velisi bilgilendirilmiştir. Olayla ilgili düzenlenen " +
      "tutanak ve rapor yazımız ekinde sunulmuştur.",
    "Olayla ilgili olarak okul müdürlüğümüzce ........ işlemleri başlatılmıştır.",
    "{kapanış:gereg}",
    "Ek: Olay tutanağı (........ sayfa)",
    "Ek: ........ raporu (........ sayfa)"
  ]],
  ["Denetim / Rehberlik Bulgularının Giderildiği", "ust", "denetim rehberlik bulgu eksiklik giderildi maarif müfettişi", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile okulumuzda ..../..../20.. tarihinde yapılan denetim / rehberlik çalışmasına ilişkin “{konu}” konusunda " +
      "tespit edilen eksikliklerin giderilmesi istenmiştir.",
    "Raporda belirtilen hususlar okul müdürlüğümüzce değerlendirilmiş, eksikliklerin tamamı giderilmiştir. Her bulgu için " +
      "yapılan işlem yazımız ekindeki çizelgede gösterilmiştir.",
    "{kapanış:bilgi}",
    "Ek: Bulguların giderilmesine ilişkin çizelge (........ sayfa)"
  ]],
  ["Aylıksız İzin Dilekçesi Gönderme", "ust", "aylıksız izin ücretsiz izin dilekçe gönderme personel", [
    "Okulumuz ........ öğretmeni ........, ........ nedeniyle 657 sayılı Devlet Memurları Kanununun 108 inci maddesi " +
      "uyarınca ..../..../20.. tarihinden itibaren ........ süreyle aylıksız izin talebinde bulunmuştur.",
    "İlgilinin dilekçesi ve dayanak belgeleri yazımız ekinde gönderilmiştir. Aylıksız izin süresince ilgilinin dersleri " +
      "........ yürütülecektir.",
    "{kapanış:gereg}",
    "Ek: Dilekçe ve dayanak belgeleri (........ sayfa)"
  ]],
  ["Öğretmen İhtiyacı Bildirimi", "ust", "öğretmen ihtiyacı norm kadro boş ders ücretli öğretmen", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} kapsamında okulumuzun öğretmen ihtiyacının bildirilmesi istenmiştir.",
    "Okulumuzda 20..-20.. eğitim-öğretim yılında ........ alanında haftalık ........ saat ders boşta kalmakta olup bu " +
      "alanda ........ öğretmen ihtiyacı bulunmaktadır. Boşta kalan dersler hâlen ........ yürütülmektedir.",
    "{kapanış:gereg}"
  ]],
  ["Okul Sosyal Medya Hesabı Oluru", "ust", "sosyal medya hesap olur internet paylaşım", [
    "Okulumuzun eğitim-öğretim faaliyetlerinin kamuoyuyla paylaşılması amacıyla okulumuz adına ........ platformunda " +
      "resmî bir sosyal medya hesabı açılması planlanmaktadır.",
    "Hesap, okul müdürlüğümüzün sorumluluğunda ........ tarafından yönetilecektir. Paylaşımlarda Bakanlığımızın konuya " +
      "ilişkin düzenlemelerine ve 6698 sayılı Kişisel Verilerin Korunması Kanununa uyulacak, öğrencilere ait görseller " +
      "yalnızca velilerinin yazılı izniyle paylaşılacaktır.",
    "Okulumuz adına resmî sosyal medya hesabı açılması hususunu {kapanış:olurtalep}"
  ]],
  ["Güvenli Okul Raporu Gönderme", "ust", "güvenli okul güvenlik raporu okul güvenliği", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile okul güvenliğine ilişkin raporların gönderilmesi istenmiştir.",
    "Okulumuzda okul güvenliğine yönelik yapılan çalışmaları ve tespitleri içeren 20..-20.. eğitim-öğretim yılı ........ " +
      "dönemi raporu hazırlanmış olup yazımız ekinde gönderilmiştir.",
    "{kapanış:bilgi}",
    "Ek: Güvenli okul raporu (........ sayfa)"
  ]],
  ["Kurum Bilgileri Güncellendi (MEBBİS)", "ust", "mebbis kurum bilgileri güncelleme kurum standartları", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} kapsamında kurum bilgilerinin MEBBİS üzerinde güncellenmesi istenmiştir.",
    "Okulumuzun ........ bilgileri ..../..../20.. tarihi itibarıyla MEBBİS Kurum Bilgileri modülünde güncellenmiş, " +
      "girilen bilgilerin doğruluğu okul müdürlüğümüzce kontrol edilmiştir.",
    "{kapanış:bilgi}"
  ]],
  ["Yeni Mühür Talep Yazısı", "ust", "mühür yeni mühür kaşe talep", [
    "Okulumuzda kullanılan resmî mühür ........ nedeniyle kullanılamaz hâle gelmiştir / okulumuzun adının değişmesi " +
      "nedeniyle yeni mühre ihtiyaç duyulmaktadır.",
    "Kullanılmakta olan mühür, yenisi teslim alındığında tutanakla iade edilecektir.",
    "Okulumuz adına ........ adet yeni resmî mühür yaptırılması hususunda {kapanış:gerek2}"
  ]]
]);
