import { YZ } from "../kabuk/nesneler.js";

// Letter texts: a teacher's petitions to the school. Each entry is [name, direction, search
// keywords, paragraphs]; "........" is a blank for handwriting, tokens in braces are filled when
// the letter is made (yazi-kurallari.js).
YZ.metinEkle("Öğretmen Dilekçeleri", [
  ["İzin Dilekçesi (Öğretmen)", "dilekce", "izin mazeret izni dilekçe öğretmen gün rapor", [
    "Okulunuzda {görev} olarak görev yapmaktayım. ........ nedeniyle {tarih_bugun} tarihinden başlamak üzere " +
      "........ (........) gün süreyle mazeret izni kullanmak istiyorum.",
    "İzinli olacağım günlerdeki derslerimin aksamaması için ........ ile görüşülmüş olup derslerimin telafisi, döndüğümde " +
      "okul müdürlüğünce uygun görülecek program çerçevesinde yapılacaktır.",
    "İzin süresince adresim: ........ Telefonum: ........",
    "657 sayılı Devlet Memurları Kanununun 104 üncü maddesi uyarınca belirttiğim süre için izinli sayılmamı istiyorum.",
    "{kapanış:gerek}"
  ]],
  ["Görev Yeri Belgesi Talep Dilekçesi", "dilekce", "görev yeri belgesi görev belgesi hizmet belgesi kadro", [
    "Okulunuzda ..../..../20.. tarihinden bu yana {görev} olarak görev yapmaktayım.",
    "........ kurumuna verilmek üzere görev yerimi, kadro durumumu ve göreve başlama tarihimi gösterir belgenin tarafıma " +
      "verilmesi hususunda gereğini {kapanış:rica}"
  ]],
  ["Ders Değişikliği / Ders Telafisi Dilekçesi", "dilekce", "ders değişikliği telafi ders saati program değişikliği", [
    "Okulunuzda {görev} olarak görev yapmaktayım. ..../..../20.. tarihinde ........ nedeniyle ........ sınıfında " +
      "işleyemediğim / işleyemeyeceğim ........ dersinin ........ saatini aşağıda belirttiğim şekilde telafi etmek istiyorum.",
    "Telafi edilecek ders: ........\nSınıf / şube: ........\nTelafi tarihi ve saati: ..../..../20.. – ........\n" +
      "Değişiklik yapılan öğretmen (varsa): ........",
    "Ders değişikliğinin / telafi programının uygun görülerek onaylanmasını istiyorum.",
    "{kapanış:gerek}"
  ]],
  ["Hizmet İçi Eğitime Katılım İzni Dilekçesi", "dilekce", "hizmet içi eğitim kurs seminer mebbis görevlendirme katılım", [
    "Bakanlığımızca / ........ Millî Eğitim Müdürlüğünce ..../..../20.. - ..../..../20.. tarihleri arasında ........ " +
      "düzenlenecek “........” konulu hizmet içi eğitim faaliyetine (faaliyet no: ........) katılımcı olarak seçildim.",
    "Söz konusu faaliyete katılabilmem için görevlendirmemin yapılmasını ve bu süre içindeki derslerimin okul müdürlüğünce " +
      "uygun görülecek şekilde düzenlenmesini istiyorum.",
    "{kapanış:gerek}"
  ]],
  ["Sınıf / Kulüp Etkinliği İzin Dilekçesi", "dilekce", "etkinlik kulüp sınıf etkinliği izin sosyal etkinlik", [
    "Danışmanlığını yürüttüğüm ........ sınıfı / ........ kulübü öğrencileriyle ..../..../20.. tarihinde saat ........ ile " +
      "........ arasında okulumuzun ........ bölümünde “........” konulu bir etkinlik düzenlemeyi planlıyoruz.",
    "Etkinliğe ........ öğrenci katılacak olup etkinlik süresince öğrencilerin gözetimi tarafımca sağlanacaktır. Etkinlik " +
      "ders saatlerini aksatmayacak şekilde planlanmıştır ve Millî Eğitim Bakanlığı Eğitim Kurumları Sosyal Etkinlikler " +
      "Yönetmeliği hükümlerine uygundur.",
    "Etkinliğin yapılabilmesi için izin verilmesini istiyorum.",
    "{kapanış:gerek}"
  ]],
  ["Malzeme / Araç-Gereç İhtiyacı Dilekçesi", "dilekce", "malzeme araç gereç ihtiyaç talep kırtasiye", [
    "Okulunuzda yürüttüğüm ........ dersi / rehberlik hizmetleri kapsamında kullanılmak üzere aşağıda belirtilen " +
      "malzemelere ihtiyaç duyulmaktadır:",
    "1. ........ (........ adet)\n2. ........ (........ adet)\n3. ........ (........ adet)",
    "Belirtilen malzemelerin okul bütçesi veya Okul Aile Birliği imkânlarıyla temin edilmesi hususunda gereğini {kapanış:rica}"
  ]],
  ["Tutanak / Bilgi Notu (Öğrenci Olayı)", "dilekce", "tutanak bilgi notu olay kavga kaza öğrenci olayı nöbet", [
    "..../..../20.. tarihinde saat ........ sıralarında okulumuzun ........ bölümünde ........ sınıfı öğrencisi ........ " +
      "ile ........ sınıfı öğrencisi ........ arasında ........ olayı yaşanmıştır.",
    "Olayı görmem / tarafıma bildirilmesi üzerine öğrencileri ayırarak ........ . Öğrencilerin anlatımına göre olay ........ " +
      "nedeniyle başlamıştır. Olayda yaralanan veya zarar gören öğrenci ........ .",
    "Öğrencilerin velileri ........ tarafından bilgilendirilmiş, öğrenciler okul rehberlik servisine yönlendirilmiştir.",
    "Olayla ilgili gördüklerimi ve yaptıklarımı bu bilgi notuyla okul müdürlüğüne sunuyorum.",
    "{kapanış:bilgi}"
  ]]
]);
