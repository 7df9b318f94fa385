import { ZVX } from "../kabuk/nesneler.js";

// Sample goals of the enrichment plan (ZEP) of a gifted pupil, by area: each names a product or
// a performance that can be seen and judged, with the measure it is judged by.

ZVX.hedefAlanlari = ZVX.hedefAlanlari || {};
ZVX.hedefAlanlari.ZEP = [
  ["Derinleştirme", [
    "Sınıfta işlenen bir konuyu en az üç farklı kaynaktan karşılaştırarak derinleştirebilme ve benzerlikleri ile farklılıkları bir tabloda gösterebilme",
    "Öğrendiği bir kavramı sınıf düzeyinin üstündeki bir problem durumuna uygulayıp çözüm yolunu dönem içinde verilen 5 problemin en az 3'ünde gerekçeleriyle açıklayabilme",
    "Bir konunun kavramları arasındaki ilişkileri, en az 10 kavram ve bağlantı sözcükleri içeren bir kavram haritasıyla gösterebilme",
    "Disiplinler arası bir konuyu en az iki dersin bakış açısıyla inceleyip bir sayfalık yazılı bir sentez hazırlayabilme"
  ]],
  ["Araştırma ve üretim", [
    "Merak ettiği bir konuda araştırılabilir bir soru ve bu soruyla sınanabilecek bir hipotez yazabilme",
    "Amaç, yöntem, takvim ve kaynakları içeren bir araştırma planı hazırlayıp danışman öğretmeniyle kararlaştırdığı takvime uyarak yürütebilme",
    "Topladığı verileri tablo ve grafikle düzenleyip sonuçlarını verilere dayanarak en az iki cümleyle yorumlayabilme",
    "Araştırmasının sonunda bir ürün (model, poster, rapor, yazılım) ortaya koyup kullandığı kaynakları doğru göstererek sunabilme"
  ]],
  ["İletişim ve liderlik", [
    "Bir grup çalışmasında görev dağılımı önerip grubun işi kararlaştırılan sürede bitirmesini düzenleyebilme",
    "Bir tartışmada kendi görüşünü en az iki kanıtla savunurken karşı görüşü özetleyerek dinlediğini gösterebilme",
    "Hazırladığı bir çalışmayı dinleyicilerine uygun bir dille beş-on dakikalık bir sunumla anlatıp sorulara yanıt verebilme",
    "Akranlarından ve öğretmeninden aldığı geri bildirimi değerlendirip çalışmasında en az iki somut düzeltme yapabilme"
  ]],
  ["Yaratıcı düşünme", [
    "Bir soruna ya da gündelik bir nesneye ilişkin beş dakikada en az sekiz farklı kullanım ya da çözüm önerisi üretebilme",
    "Var olan bir ürünü ya da öyküyü en az iki özelliğini değiştirerek özgün biçimde yeniden tasarlayabilme",
    "Ürettiği fikirleri kendi belirlediği ölçütlerle (uygulanabilirlik, maliyet, etki) değerlendirip en uygun olanı gerekçesiyle seçebilme"
  ]]
];
