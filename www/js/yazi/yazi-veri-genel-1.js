import { YZ } from "../kabuk/nesneler.js";

// Letter texts: the school's general correspondence with the district directorate, first part.
// Entries as in yazi-veri-dilekce.js. A line "İlgi: …" is the simple reference, printed from the
// reference fields; "Ek: …" lines become the attachments.
YZ.metinEkle("Genel Yazışmalar", [
  ["Standart Bilgi Verme", "ust", "bilgi verme cevap yazısı üst yazı bilgi", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} hakkında okulumuzdan bilgi istenmiştir.",
    "Konuya ilişkin olarak okulumuzda ........ . Bu kapsamda ........ çalışmaları yürütülmüş olup ........ .",
    "{kapanış:bilgi}"
  ]],
  ["Uygun Görülmedi / Olumsuz", "ust", "olumsuz uygun görülmedi ret talep karşılanamadı görüş", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} hakkında okulumuzun görüşü istenmiştir.",
    "Konu okul müdürlüğümüzce incelenmiş; ........ nedeniyle talebin okulumuzca uygun görülmediği / karşılanamayacağı " +
      "sonucuna varılmıştır.",
    "{kapanış:bilgi}"
  ]],
  ["Komisyon / İnceleme Raporu", "ust", "komisyon inceleme raporu tespit tutanak komisyon kararı", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı gereğince {konu} ile ilgili olarak okul müdürlüğümüzce oluşturulan komisyon ..../..../20.. tarihinde " +
      "toplanmış ve konuyu yerinde incelemiştir.",
    "Komisyonca yapılan inceleme sonucunda ........ tespit edilmiş; ........ önerilmiştir. Komisyon raporu, komisyon " +
      "üyelerince imzalanarak okulumuz dosyasında saklanmaktadır.",
    "{kapanış:gereg}"
  ]],
  ["Süre Uzatımı Talebi", "ust", "süre uzatımı ek süre erteleme gecikme", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} ile ilgili iş ve işlemlerin ..../..../20.. tarihine kadar tamamlanması istenmiştir.",
    "Okulumuzda söz konusu çalışmalar sürdürülmekte olup ........ nedeniyle belirtilen tarihe kadar tamamlanamayacağı " +
      "anlaşılmıştır. Çalışmaların eksiksiz tamamlanabilmesi için verilen sürenin ..../..../20.. tarihine kadar uzatılması " +
      "hususunu {kapanış:olurtalep}"
  ]],
  ["İstenen Bilgi ve Belgelerin Gönderilmesi", "ust", "istenen bilgi belge gönderme cevap liste", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} ile ilgili bilgi ve belgeler istenmiştir.",
    "Okulumuza ait bilgiler aşağıda sunulmuştur:\n1. ........\n2. ........\n3. ........",
    "{kapanış:bilgi}"
  ]],
  ["Olumsuz Bildirim (Durum Bulunmamaktadır)", "ust", "olumsuz bildirim durum yoktur bulunmamaktadır menfi", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile {konu} konusunda okulumuzda bulunan durumların bildirilmesi istenmiştir.",
    "Okul müdürlüğümüzce yapılan inceleme sonucunda okulumuzda konuyla ilgili bildirilecek herhangi bir durum " +
      "bulunmamaktadır.",
    "{kapanış:bilgi}"
  ]],
  ["Eksik Evrakın Tamamlanması", "ust", "eksik evrak tamamlama düzeltme iade evrak", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile okulumuzca {konu} ile ilgili olarak gönderilen evraktaki eksikliklerin tamamlanması istenmiştir.",
    "Belirtilen eksiklikler giderilmiş olup tamamlanan evrak yazımız ekinde gönderilmiştir.",
    "{kapanış:bilgi}",
    "Ek: Tamamlanan evrak (........ sayfa)"
  ]],
  ["Toplantı / Eğitime Katılım Bildirimi", "ust", "toplantı katılım eğitim seminer temsilci görevlendirme", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ile ..../..../20.. tarihinde ........ yapılacak “{konu}” konulu toplantıya / eğitime okulumuzdan katılım " +
      "sağlanması istenmiştir.",
    "Söz konusu toplantıya / eğitime okulumuzu temsilen ........ öğretmeni ........ katılacaktır.",
    "{kapanış:bilgi}"
  ]],
  ["Ödenek Talebi", "ust", "ödenek bütçe para ihtiyaç maliyet talep", [
    "“{konu}” konusunda okulumuzun ........ ihtiyacı bulunmaktadır. Okul bütçesinin ve Okul Aile Birliği gelirlerinin bu ihtiyacı " +
      "karşılamaya yetmediği anlaşılmıştır.",
    "İhtiyacın yaklaşık maliyeti ........ TL olup ayrıntılı ihtiyaç listesi ve yaklaşık maliyet cetveli yazımız ekinde " +
      "sunulmuştur.",
    "Söz konusu ihtiyacın karşılanabilmesi için okulumuza ........ TL ödenek gönderilmesi hususunda {kapanış:gerek2}",
    "Ek: İhtiyaç listesi ve yaklaşık maliyet cetveli (........ sayfa)"
  ]],
  ["Bakım-Onarım İhtiyacı Bildirimi", "ust", "bakım onarım tamir bina arıza güvenlik ihtiyaç", [
    "Okulumuz binasında yapılan incelemede {konu} ile ilgili bakım-onarım ihtiyacı tespit edilmiştir. Tespit edilen " +
      "hususlar şunlardır:\n1. ........\n2. ........\n3. ........",
    "Belirtilen eksikliklerin eğitim-öğretimin aksamaması ve öğrencilerimizin güvenliği bakımından en kısa sürede " +
      "giderilmesi gerekmektedir. Tespit tutanağı ve fotoğraflar yazımız ekinde sunulmuştur.",
    "{kapanış:gerek}",
    "Ek: Tespit tutanağı ve fotoğraflar (........ sayfa)"
  ]],
  ["Bilgi / Belge İstenmesi (Eksik Bilgi)", "ust", "bilgi belge isteme eksik bilgi talep", [
    "İlgi: {gönderen} {tarih} tarihli ve {sayı} sayılı yazısı.",
    "İlgi yazı ekinde okulumuza gönderilen {konu} ile ilgili belgelerde ........ bilgisinin yer almadığı görülmüştür.",
    "İşlemlerin tamamlanabilmesi için eksik bilgi ve belgelerin okulumuza gönderilmesi gerekmektedir.",
    "{kapanış:gerek}"
  ]]
]);
