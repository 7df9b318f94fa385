import { KUNYE, PORTAL, kanunAdresi } from "./kunye.js";

// The legislation index built into the page: short summaries in the program's own words, each
// under the regulation or law it summarises, with a link to the official text. A figure or an
// article number stands only where it is certain; elsewhere "........" stands in its place and the
// summary says "doğrulanmadı". Laws link to their page on the legislation portal by number; a
// regulation links to the portal's home, where the current text is found by its name.

function kaynak(anahtar, url) { return { ad: KUNYE[anahtar], url: url || PORTAL }; }

export const MZDEF = {
  versiyon: "2026-10-16",
  not: "Özetler programın kendi ifadesidir, resmî metin değildir. Mevzuat değiştikçe madde numaraları ve " +
    "süreler kayabilir; \"........\" ile gösterilen sayılar ve \"doğrulanmadı\" notu taşıyan bilgiler " +
    "bağlantıdaki güncel metinden kontrol edilmelidir.",
  kaynaklar: {
    ooy: kaynak("ooy"),
    oiy: kaynak("oiy"),
    ody: kaynak("ody"),
    sey: kaynak("sey"),
    pan: kaynak("pan"),
    oey: kaynak("oey"),
    rpd: kaynak("rpd"),
    k1739: kaynak("k1739", kanunAdresi(1739)),
    k657: kaynak("k657", kanunAdresi(657)),
    k6698: kaynak("k6698", kanunAdresi(6698)),
    k6331: kaynak("k6331", kanunAdresi(6331)),
    k3071: kaynak("k3071", kanunAdresi(3071)),
    k4982: kaynak("k4982", kanunAdresi(4982)),
    ryy: kaynak("ryy"),
    syy: kaynak("syy")
  },
  maddeler: [
    {
      k: "ooy", m: "Disiplin – kurula sevk ve savunma",
      o: "Disiplin kuruluna sevk, okul müdürlüğünce olayın yazılı tespitine dayanılarak yapılır. Kurul karar " +
        "vermeden önce öğrenciye hakkındaki iddia yazılı olarak bildirilir ve savunması istenir; savunma için " +
        "verilecek süre ........ (doğrulanmadı).",
      e: "disiplin kurul sevk savunma olay tespit tutanak ödül"
    },
    {
      k: "ooy", m: "Disiplin – savunma vermeyen / gelmeyen öğrenci",
      o: "Kendisine tanınan süre içinde savunma vermeyen ya da çağrıldığı hâlde gelmeyen öğrenci savunma " +
        "hakkını kullanmamış sayılır ve kurul dosyadaki belgelere göre karar verir. Savunma çağrısının yazılı " +
        "yapılması ve tebliğinin belgelenmesi bu nedenle önemlidir; madde numarası doğrulanmadı.",
      e: "disiplin savunma vermeyen gelmeyen çağrı süre"
    },
    {
      k: "ooy", m: "Disiplin – kurulun karar süresi",
      o: "Disiplin kurulu, kendisine sevk edilen olayı yönetmelikte öngörülen süre içinde (........ iş günü) " +
        "görüşüp karara bağlar; kurul toplantısı ve kararlar tutanakla kayda geçirilir. Süre doğrulanmadı.",
      e: "disiplin kurul süre karar iş günü toplantı"
    },
    {
      k: "ooy", m: "Disiplin – onay, itiraz ve tebliğ",
      o: "Kurul kararı, verilen cezanın türüne göre okul müdürünün ya da yetkili üst makamın onayıyla " +
        "kesinleşir ve öğrenciye ve velisine yazılı olarak tebliğ edilir. Karara itiraz yolu ve süresi " +
        "(........ gün) tebliğ yazısında gösterilmelidir; süre doğrulanmadı.",
      e: "disiplin karar onay itiraz tebliğ kesinleşme"
    },
    {
      k: "ooy", m: "Devamsızlık",
      o: "Ortaöğretimde devamsızlık özürlü ve özürsüz olarak ayrı ayrı izlenir ve velisine düzenli olarak " +
        "bildirilir. Yönetmelikteki sınırları (özürsüz ........ gün, toplam ........ gün) aşan öğrenci o " +
        "yıl başarısız sayılır; sınırlar ve istisnalar doğrulanmadı.",
      e: "devamsızlık özürlü özürsüz devam sınır rapor"
    },
    {
      k: "ooy", m: "Sınavlar ve ortak sınav",
      o: "Derslerin sınavları dönem içinde planlanır ve tarihleri öğrencilere önceden duyurulur; aynı dersin " +
        "sınavları zümre kararıyla okul genelinde ya da il, ilçe veya Bakanlık düzeyinde ortak sınav olarak " +
        "yapılabilir. Sınav sayıları doğrulanmadı.",
      e: "sınav yazılı ortak sınav uygulamalı takvim zümre"
    },
    {
      k: "ooy", m: "Sınıf geçme ve sorumluluk",
      o: "Öğrencinin yıl sonu başarısı derslerin yıl sonu puanlarına göre belirlenir; yönetmelikteki koşulları " +
        "taşıyan öğrenci başarısız olduğu derslerden sorumlu olarak bir üst sınıfa geçebilir. Sorumluluk " +
        "sınavları belirlenen dönemlerde yapılır; ders ve puan sınırları doğrulanmadı.",
      e: "sınıf geçme sorumluluk sorumlu ders yıl sonu başarı puan"
    },
    {
      k: "ooy", m: "Öğretmenler kurulu",
      o: "Okul müdürünün başkanlığında okuldaki öğretmenlerden oluşur; ders yılı başında ve sonunda, " +
        "gerektiğinde de ara dönemlerde toplanır. Gündem önceden duyurulur, görüşmeler ve kararlar tutanağa " +
        "geçirilir.",
      e: "öğretmenler kurulu toplantı gündem tutanak karar"
    },
    {
      k: "ooy", m: "Zümre öğretmenleri kurulu",
      o: "Aynı dersi okutan öğretmenlerden oluşur; ders yılı başında ve gerektiğinde yıl içinde toplanarak " +
        "planları, ortak ölçme araçlarını ve öğretim yöntemlerini görüşür. Kararlar tutanakla okul müdürünün " +
        "onayına sunulur.",
      e: "zümre kurul toplantı plan tutanak"
    },
    {
      k: "ooy", m: "Şube öğretmenler kurulu",
      o: "Bir şubede ders okutan öğretmenlerden oluşur ve okul müdürü ya da görevlendirdiği müdür yardımcısı " +
        "başkanlığında toplanır. Şubenin başarısı, öğrencilerin davranışları ve alınacak önlemler görüşülür; " +
        "okul rehber öğretmeni gerektiğinde katılır.",
      e: "şube öğretmenler kurulu şök sınıf rehber öğretmeni önlem"
    },
    {
      k: "oiy", m: "Devamsızlık (ilkokul/ortaokul)",
      o: "İlkokul ve ortaokulda öğrencinin devamı günlük izlenir; özürsüz devamsızlıklar velisine bildirilir ve " +
        "gerektiğinde okul rehberlik servisi bilgilendirilir. Devamsızlığın sınıf tekrarına etkisini belirleyen " +
        "gün sınırı ........ (doğrulanmadı).",
      e: "devamsızlık ilkokul ortaokul özürsüz devam bildirim"
    },
    {
      k: "oiy", m: "Davranış kuralları ve yaptırımlar",
      o: "Okul öncesi ve ilkokulda olumsuz davranışlar öncelikle rehberlik yoluyla ele alınır. Ortaokulda " +
        "öğrenci davranışlarını değerlendirme kurulu, yönetmelikte sayılan davranışlar için öngörülen " +
        "yaptırımlardan birine karar verebilir; yaptırım türleri ve madde numaraları doğrulanmadı.",
      e: "davranış kural yaptırım öğrenci davranışlarını değerlendirme kurulu ortaokul"
    },
    {
      k: "oiy", m: "Ödül ve teşekkür-takdir",
      o: "Başarılı ve örnek davranışlı öğrencilere dönem sonunda teşekkür ya da takdir belgesi verilebilir; " +
        "belge için dönem puan ortalamasının yönetmelikteki sınırı (........) geçmesi ve davranış koşulu aranır. " +
        "Puan sınırları doğrulanmadı.",
      e: "ödül teşekkür takdir belge ortalama başarı"
    },
    {
      k: "ody", m: "Ölçme araçları",
      o: "Öğrenci başarısı yazılı ve uygulamalı sınavlar, performans görevleri, projeler ve derse katılım gibi " +
        "farklı araçlarla ölçülür; araçlar dersin kazanımlarına göre seçilir ve ölçütleri öğrencilere önceden " +
        "açıklanır. Kapsam ve madde numaraları doğrulanmadı.",
      e: "ölçme değerlendirme araç performans görevi proje dereceli puanlama"
    },
    {
      k: "ody", m: "Sınava katılamayan öğrenci",
      o: "Geçerli bir mazeret nedeniyle sınava katılamayan öğrenci mazeretini belgelendirir ve okul yönetiminin " +
        "belirlediği tarihte sınava alınır. Mazeretsiz katılmama ile mazeret sınavının süresi ve sayısı için " +
        "güncel metne bakılmalıdır; ayrıntılar doğrulanmadı.",
      e: "sınav mazeret katılamayan telafi belge"
    },
    {
      k: "sey", m: "Öğrenci kulüpleri",
      o: "Öğrenciler ilgi ve yeteneklerine göre okulda kurulan kulüplerden birine katılır; her kulübün " +
        "danışman öğretmeni ve yıllık çalışma planı olur. Kulüp çalışmaları yıl sonunda değerlendirilir.",
      e: "kulüp danışman öğretmen plan sosyal etkinlik"
    },
    {
      k: "sey", m: "Toplum hizmeti",
      o: "Öğrencilerin gönüllülük ve sosyal sorumluluk bilinci kazanması için toplum hizmeti çalışmaları " +
        "planlanır ve kulüpler aracılığıyla yürütülür. Yapılan çalışmalar kayda geçirilir; yıllık süre " +
        "(........ saat) doğrulanmadı.",
      e: "toplum hizmeti gönüllülük sosyal sorumluluk"
    },
    {
      k: "sey", m: "Gezi ve etkinlik izinleri",
      o: "Okul dışı gezi ve etkinlikler plana bağlanır ve okul müdürünün onayıyla yapılır; öğrencinin " +
        "katılımı için velisinin yazılı izni (muvafakat) alınır. İl dışına çıkan gezilerde ek onay ve " +
        "görevlendirme koşulları aranır; ayrıntılar doğrulanmadı.",
      e: "gezi izin muvafakat onay etkinlik sorumlu öğretmen"
    },
    {
      k: "sey", m: "Belirli gün ve haftalar",
      o: "Belirli gün ve haftalar çalışma takviminde gösterilen tarihlerde, eğitim-öğretimi aksatmayacak " +
        "biçimde kutlanır ya da anılır. Etkinlikler görevlendirilen öğretmen ve kulüplerce hazırlanır.",
      e: "belirli gün hafta kutlama anma tören"
    },
    {
      k: "pan", m: "Pansiyon disiplin",
      o: "Pansiyonda kalan öğrencilerin pansiyon kurallarına aykırı davranışları, öğrencinin öğrenim gördüğü " +
        "kademenin yönetmeliğindeki disiplin hükümlerine göre değerlendirilir. Pansiyon kuralları yıl başında " +
        "öğrencilere duyurulur; madde numaraları doğrulanmadı.",
      e: "pansiyon yatılı disiplin kural"
    },
    {
      k: "pan", m: "Pansiyon izinleri ve belletmenlik",
      o: "Pansiyon öğrencilerinin hafta sonu ve diğer izinleri, velisinin bildirdiği koşullarla ve " +
        "pansiyon yönetiminin onayıyla kullanılır. Etüt, yatma ve kalkma saatlerindeki gözetim, nöbetçi " +
        "belletmen öğretmenlerce yürütülür.",
      e: "pansiyon izin belletmen nöbet etüt yatılı"
    },
    {
      k: "pan", m: "Pansiyonda sosyal etkinlik ve rehberlik",
      o: "Pansiyonda kalan öğrenciler için etüt dışındaki zamanlarda sosyal, kültürel ve sportif etkinlikler " +
        "düzenlenir. Uyum ve kişisel sorunlar için okulun rehberlik servisiyle iş birliği yapılır.",
      e: "pansiyon sosyal etkinlik rehberlik uyum yatılı"
    },
    {
      k: "oey", m: "Evde eğitim",
      o: "Sağlık raporuyla belgelenen nedenle örgün eğitime belirli bir süre (en az ........ ay) " +
        "katılamayacak öğrenciler evde ya da hastanede eğitimden yararlanabilir. Karar, raporun ve velinin " +
        "başvurusunun değerlendirilmesiyle verilir; süreler ve haftalık ders saati doğrulanmadı.",
      e: "evde eğitim hastanede eğitim sağlık raporu özel eğitim"
    },
    {
      k: "oey", m: "Destek eğitim odası",
      o: "Kaynaştırma/bütünleştirme yoluyla eğitim alan öğrencilere, bireyselleştirilmiş eğitim programlarına " +
        "uygun olarak destek eğitim odasında ek eğitim verilir. Haftalık ders saati ve gruplama koşulları " +
        "(........) doğrulanmadı.",
      e: "destek eğitim odası kaynaştırma bütünleştirme özel yetenekli"
    },
    {
      k: "oey", m: "BEP geliştirme birimi",
      o: "Kaynaştırma öğrencisi bulunan okulda, okul yöneticisinin başkanlığında öğretmenler, rehber öğretmen, " +
        "veli ve uygun olduğunda öğrenciden oluşan birim kurulur. Birim bireyselleştirilmiş eğitim programını " +
        "hazırlar, uygulanmasını izler ve dönem sonlarında değerlendirir.",
      e: "bep bireyselleştirilmiş eğitim programı birim kaynaştırma"
    },
    {
      k: "rpd", m: "Okul rehberlik ve psikolojik danışma servisi",
      o: "Servis, okuldaki rehber öğretmenlerden oluşur ve okulun rehberlik programını hazırlayıp yürütür. " +
        "Öğrencilerle bireysel ve grup çalışmaları yapar, öğretmen ve ailelere müşavirlik verir, gerektiğinde " +
        "rehberlik ve araştırma merkezine yönlendirir.",
      e: "rehberlik servis rehber öğretmen psikolojik danışman ram yönlendirme"
    },
    {
      k: "rpd", m: "Rehberlik ve psikolojik danışma hizmetleri yürütme komisyonu",
      o: "Okul müdürünün başkanlığında kurulan komisyon, okulun rehberlik hizmetlerini planlar, izler ve " +
        "değerlendirir. Yılın başında ve gerektiğinde toplanır; kararları tutanakla kayda geçirilir.",
      e: "yürütme komisyonu rehberlik plan toplantı karar"
    },
    {
      k: "k1739", m: "Türk millî eğitiminin genel amaçları ve temel ilkeleri",
      o: "Kanun, millî eğitimin genel amaçlarını ve bütün eğitim kurumlarında uyulacak temel ilkeleri " +
        "düzenler. Genellik ve eşitlik, yöneltme, eğitim hakkı, fırsat ve imkân eşitliği, laiklik ve " +
        "bilimsellik bu ilkeler arasındadır.",
      e: "millî eğitim amaç ilke yöneltme fırsat eşitliği"
    },
    {
      k: "k657", m: "İzinler (yıllık, mazeret, hastalık)",
      o: "Memurların yıllık izin süresi hizmet yılına göre belirlenir (........ gün); öğretmenlerin izni ders " +
        "yılı tatilleriyle ilişkilidir. Mazeret izni kanunda sayılan hâllerde, hastalık izni sağlık raporuna " +
        "dayanılarak verilir; gün sayıları doğrulanmadı.",
      e: "izin yıllık mazeret hastalık rapor memur"
    },
    {
      k: "k657", m: "Disiplin cezaları (personel)",
      o: "Devlet memurlarına verilecek disiplin cezaları uyarma, kınama, aylıktan kesme, kademe ilerlemesinin " +
        "durdurulması ve devlet memurluğundan çıkarmadır (madde 125). Memurun savunması alınmadan disiplin " +
        "cezası verilemez.",
      e: "disiplin ceza memur personel uyarma kınama savunma"
    },
    {
      k: "k6698", m: "Açık rıza ve aydınlatma",
      o: "Kişisel veriler ilgili kişinin açık rızası olmadan işlenemez; kanunda sayılan hâllerde rıza " +
        "aranmayabilir (madde 5). Sağlık gibi özel nitelikli veriler için ek şartlar vardır (madde 6); veri " +
        "sorumlusu veriyi elde ederken ilgili kişiyi aydınlatmakla yükümlüdür (madde 10).",
      e: "kvkk kişisel veri açık rıza aydınlatma onam gizlilik"
    },
    {
      k: "k6331", m: "Acil durum planı ve tatbikat",
      o: "İşveren, olası acil durumları belirleyip acil durum planını hazırlar ve yangınla mücadele ile ilk " +
        "yardım için görevlileri belirler (madde 11). Plan tahliye tatbikatlarıyla denenir; tatbikatların " +
        "sıklığı (........) doğrulanmadı.",
      e: "isg iş sağlığı güvenliği acil durum tatbikat tahliye yangın"
    },
    {
      k: "k3071", m: "Dilekçe hakkı",
      o: "Vatandaşlar kendileriyle ya da kamuyla ilgili dilek ve şikâyetleri hakkında yetkili makamlara yazıyla " +
        "başvurabilir; dilekçede ad, soyad, imza ve adres bulunmalıdır. Başvurunun sonucu ........ gün içinde " +
        "bildirilir; süre doğrulanmadı.",
      e: "dilekçe başvuru şikâyet dilek cevap"
    },
    {
      k: "k4982", m: "Bilgi edinme başvurusu",
      o: "Herkes kurumların elindeki bilgi ve belgelere erişmek için yazılı ya da elektronik ortamda başvurabilir. " +
        "Kurum ........ iş günü içinde yanıt verir; kanunda sayılan sır ve kişisel bilgiler kapsam dışıdır. " +
        "Süre doğrulanmadı.",
      e: "bilgi edinme başvuru belge erişim"
    },
    {
      k: "ryy", m: "Resmî yazı düzeni",
      o: "Resmî yazı başlık, sayı, tarih, konu, muhatap, metin, imza, ek ve dağıtım bölümlerinden oluşur. " +
        "Sayfa düzeni, yazı tipi ve elektronik imza kuralları yönetmelikte ayrıntılı olarak belirlenmiştir.",
      e: "resmî yazı üst yazı yazışma dilekçe olur ek dağıtım"
    },
    {
      k: "syy", m: "Sıfır atık yönetim sistemi",
      o: "Kamu kurumları, okullar da içinde olmak üzere, atıkların kaynağında ayrı toplandığı sıfır atık " +
        "yönetim sistemini kurar ve sürdürür. Sistemin kurulma takvimi ve belge koşulları (........) " +
        "doğrulanmadı.",
      e: "sıfır atık geri dönüşüm atık kutusu çevre"
    }
  ]
};
