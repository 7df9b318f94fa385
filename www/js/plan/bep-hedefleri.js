import { ZVX } from "../kabuk/nesneler.js";

// Sample goals of the individualised education plan (BEP), by area, each goal a measurable
// ability: what the pupil does, under which condition, by which criterion. Within an area the
// goals run from the first step to the last, so a teacher can take a long-term goal and the
// short steps that lead to it from the same list.

ZVX.hedefAlanlari = ZVX.hedefAlanlari || {};
ZVX.hedefAlanlari.BEP = [
  ["Okuma-yazma", [
    "Öğretmenin seslendirdiği sesin harfini, önüne konan dört harf kartı arasından 10 denemenin 8'inde doğru gösterebilme",
    "Gösterilen harf kartının sesini, ipucu verilmeden 10 harfin 8'inde doğru sesletebilme",
    "Öğrendiği seslerle kurulan açık ve kapalı heceleri, hece kartlarından 10 hecenin 8'inde doğru okuyabilme",
    "İki ve üç heceli sözcükleri, heceleri birleştirerek ve sözel yardım almadan 10 sözcüğün 8'inde doğru okuyabilme",
    "Noktalı model üzerinden küçük harfleri, satır çizgisine ve yazım yönüne uyarak 10 harfin 8'inde okunaklı yazabilme",
    "Öğretmenin söylediği iki heceli sözcükleri, model görmeden 10 sözcüğün 8'inde doğru harflerle yazabilme",
    "Düzeyine uygun üç-beş sözcüklü cümleleri, cümle başına en fazla bir okuma hatasıyla sesli okuyabilme",
    "Okuduğu dört-altı cümlelik kısa metne ilişkin kim, ne, nerede sorularından 5 sorunun 4'ünü doğru yanıtlayabilme",
    "Kitaptan gösterilen bir cümleyi, büyük harf ve noktalama işaretlerini koruyarak 5 denemenin 4'ünde hatasız defterine yazabilme",
    "Verilen bir resme bakarak en az üç cümlelik, büyük harf ve noktayı doğru kullandığı kısa bir paragraf yazabilme"
  ]],
  ["Dinleme-konuşma", [
    "Sözlü olarak verilen tek aşamalı yönergeyi (ör. \"Kalemini al.\"), model olunmadan 5 denemenin 4'ünde yerine getirebilme",
    "Art arda söylenen iki aşamalı yönergeyi (ör. \"Kitabını çıkar, sayfayı aç.\"), ipucu verilmeden 5 denemenin 4'ünde sırasıyla yerine getirebilme",
    "Günlük yaşamdan nesnelerin resimleri gösterildiğinde, nesnenin adını 10 resmin 8'inde doğru söyleyebilme",
    "Adı, soyadı, yaşı ve okulu sorulduğunda dört soruyu da art arda üç oturumda tam cümleyle yanıtlayabilme",
    "Dinlediği kısa bir öykünün olaylarını, dört resim kartını sıraya dizerek 5 denemenin 4'ünde doğru anlatabilme",
    "Sınıf içi konuşmalarda parmak kaldırıp sırasını bekleyerek bir ders saatinde en az üç kez söz alıp konuya uygun konuşabilme",
    "Yaşadığı bir olayı, zaman sırasına uyarak ve \"önce, sonra, en sonunda\" sözcüklerini kullanarak en az dört cümleyle anlatabilme",
    "Hazırlandığı bir konuyu, resim ya da nesne desteğiyle arkadaşlarına iki-üç dakikalık kısa bir sunumla anlatabilme"
  ]],
  ["Matematik", [
    "1'den 100'e kadar birer birer, sayı atlamadan ve tekrar etmeden 3 denemenin 2'sinde yardımsız ritmik sayabilme",
    "20'ye kadar nesneden oluşan bir topluluğu sayarak kaç tane olduğunu 10 denemenin 8'inde doğru söyleyebilme",
    "Söylenen 1-100 arasındaki sayıları rakamla 10 sayının 8'inde doğru yazabilme",
    "100'e kadar iki sayıyı karşılaştırarak büyük, küçük ya da eşit olduğunu 10 denemenin 8'inde doğru belirtebilme",
    "100'e kadar ikişer, beşer ve onar ileriye doğru 3 denemenin 2'sinde hatasız ritmik sayabilme",
    "İki basamaklı bir sayının kaç onluk ve kaç birlikten oluştuğunu, onluk çubuk ve birlik küplerle 10 denemenin 8'inde gösterebilme",
    "Toplamı 20'yi geçmeyen sayılarla eldesiz toplama işlemini, somut materyal kullanarak 10 işlemin 8'inde doğru yapabilme",
    "İki basamaklı sayılarla eldesiz toplama işlemini, alt alta yazarak ve materyal kullanmadan 10 işlemin 8'inde doğru yapabilme",
    "İki basamaklı sayılarla eldeli toplama işlemini, alt alta yazarak 10 işlemin 8'inde doğru yapabilme",
    "20'ye kadar sayılarla onluk bozmayı gerektirmeyen çıkarma işlemini 10 işlemin 8'inde doğru yapabilme",
    "Günlük yaşamdan alınmış tek işlemli toplama ve çıkarma problemlerini, gerekirse şekil çizerek 5 problemin 4'ünde doğru çözebilme",
    "Madeni paralar ile 5, 10 ve 20 TL'lik banknotları tanıyarak 20 TL'yi geçmeyen bir tutarı 5 denemenin 4'ünde doğru oluşturabilme",
    "Akrep ve yelkovanlı saatte tam ve yarım saatleri 5 denemenin 4'ünde doğru okuyabilme",
    "Bir bütünü eş parçalara ayırarak yarımı ve çeyreği model ya da şekil üzerinde 5 denemenin 4'ünde doğru gösterebilme"
  ]],
  ["Hayat bilgisi / fen / sosyal", [
    "Vücudunun temel bölümlerini sorulduğunda kendi vücudunda ya da bir model üzerinde 10 bölümün 8'inde doğru gösterebilme",
    "Ailesini oluşturan bireyleri ve evdeki görevlerini, fotoğraf ya da resim desteğiyle en az üç cümleyle anlatabilme",
    "Okul çalışanlarının (müdür, öğretmen, rehber öğretmen, hizmetli) görevlerini resim kartlarıyla 5 denemenin 4'ünde doğru eşleştirebilme",
    "Mevsimleri ve her mevsime uygun giysileri gösteren resim kartlarını 5 denemenin 4'ünde doğru gruplayabilme",
    "Canlı ve cansız varlıkları gösteren resimleri 10 resmin 8'inde doğru sınıflayabilme",
    "Trafik ışıklarının anlamını söyleyip yaya geçidinden karşıya geçme basamaklarını canlandırmada 3 denemenin 3'ünde doğru sırayla uygulayabilme",
    "Yangın ve deprem anında yapılacakları ve 112 acil çağrı numarasını tatbikatta ya da sorulduğunda yardımsız söyleyip gösterebilme"
  ]],
  ["Öz bakım ve günlük yaşam", [
    "Ellerini yıkama basamaklarını (musluğu açma, sabunlama, durulama, kurulama) sözel ipucu olmadan 5 denemenin 4'ünde sırasıyla yapabilme",
    "Tuvalet ihtiyacını sözcük ya da işaretle bildirip tuvaleti bir hafta boyunca gözlenen fırsatların en az %90'ında bağımsız kullanabilme",
    "Kaşık ve çatalı uygun biçimde kullanarak yemeğini dökmeden 5 öğünün 4'ünde bitirebilme",
    "Fermuarlı ya da düğmeli giysisini yardım almadan 5 denemenin 4'ünde giyip çıkarabilme",
    "Ayakkabısını doğru ayağına giyip cırt cırtını ya da bağcığını 5 denemenin 4'ünde yardımsız bağlayabilme",
    "Kendisine ait eşyaları (çanta, beslenme çantası, mont) tanıyıp gün sonunda art arda 5 gün eksiksiz toplayabilme",
    "Alışveriş listesindeki üç ürünü bulup ödeme basamaklarını okul kantininde ya da canlandırmada 3 denemenin 2'sinde bağımsız yapabilme"
  ]],
  ["Sosyal beceriler", [
    "Tanıdığı yetişkin ve akranlarını uygun sözcüklerle selamlayıp selamlarına gün içindeki 5 fırsatın 4'ünde karşılık verebilme",
    "Zorlandığında yardımı uygun bir cümleyle (\"Bana yardım eder misin?\") 5 fırsatın 4'ünde isteyebilme",
    "Grup oyununda 10 dakika boyunca hatırlatma gerekmeden sırasını bekleyebilme",
    "Arkadaşının eşyasını izin isteyerek alıp kullandıktan sonra 5 fırsatın 4'ünde geri verebilme",
    "Bir arkadaşıyla ortak bir işi (yapboz, resim, yapı oyunu) paylaşarak 15 dakika boyunca sürdürebilme",
    "Resim ya da canlandırmada mutlu, üzgün, kızgın ve korkmuş yüz ifadelerini 8 denemenin 7'sinde doğru adlandırabilme",
    "Bir anlaşmazlıkta vurmadan ve bağırmadan duygusunu sözle söyleyip bir ay boyunca gözlenen durumların en az %80'inde yetişkinden yardım isteyebilme"
  ]],
  ["Dikkat ve davranış", [
    "Masa başı bir etkinliğe, yerinden kalkmadan ve ilgisi dağılmadan 10 dakika boyunca 5 günün 4'ünde katılabilme",
    "Kendisine verilen bir çalışma kâğıdına en fazla bir hatırlatmayla başlayıp verilen sürede bitirebilme",
    "Görsel kural kartlarıyla hatırlatılan sınıf kurallarını (söz alma, yerinde oturma) bir ders saati boyunca en fazla bir uyarıyla uygulayabilme",
    "Etkinlikler arası geçişlerde görsel günlük programı izleyerek yeni etkinliğe iki dakika içinde başlayabilme",
    "Başkasının sözünü kesme davranışını, bir haftalık gözlemde ders saati başına ikinin altına indirebilme",
    "Üzüldüğünde ya da öfkelendiğinde öğrendiği sakinleşme yollarından birini (derin nefes, sakinleşme köşesi) gözlenen durumların dörtte üçünde kullanabilme",
    "Ders sonunda kendi davranışını öz değerlendirme çizelgesine, öğretmeninin değerlendirmesiyle 5 günün 4'ünde uyumlu biçimde işaretleyebilme"
  ]],
  ["İnce motor", [
    "Kalemi başparmak, işaret ve orta parmakla tutup bu tutuşu hatırlatma olmadan 5 yazma etkinliğinin 4'ünde sürdürebilme",
    "Düz, eğik ve dairesel çizgileri noktalı model üzerinde, çizgi dışına taşmadan 5 denemenin 4'ünde çizebilme",
    "Makasla düz ve eğri çizgiler boyunca, çizgiden yarım santimetreden fazla sapmadan kesebilme",
    "İpe 10 boncuğu üç dakika içinde yardımsız dizebilme",
    "Bir resmin sınırları içinde kalarak alanın en az %80'ini çizgi dışına taşmadan boyayabilme"
  ]],
  ["Kaba motor", [
    "Merdiveni trabzana tutunarak ve ayaklarını sırayla kullanarak yetişkin desteği olmadan 3 denemenin 3'ünde inip çıkabilme",
    "İki ayağı birlikte öne doğru en az 30 cm sıçrayıp 5 denemenin 4'ünde dengesini kaybetmeden yere konabilme",
    "İki metre uzaklıktan atılan orta boy topu iki eliyle 5 atışın 4'ünde tutabilme",
    "Yerdeki üç metrelik düz bir çizgi üzerinde, ayağını çizgiden çıkarmadan 3 denemenin 2'sinde yürüyebilme"
  ]],
  ["Çalışma becerisi", [
    "Derse gereken araç-gereçleri (kitap, defter, kalem) haftalık ders programına bakarak 5 günün 4'ünde eksiksiz getirebilme",
    "Ev ödevini ödev çizelgesine yazıp dört hafta boyunca verilen ödevlerin en az %80'ini zamanında teslim edebilme",
    "Bir çalışmayı bitirdiğinde öğretmenine haber verip ya da \"bitti\" kartını gösterip 5 denemenin 4'ünde sıradaki işe geçebilme",
    "Çok basamaklı bir görevi, öğretmeninin verdiği resimli basamak listesini izleyerek 5 denemenin 4'ünde sırasıyla tamamlayabilme",
    "Etkinlik sonunda çalışma masasını ve malzemelerini hatırlatma gerekmeden 5 günün 4'ünde yerine yerleştirebilme"
  ]]
];
