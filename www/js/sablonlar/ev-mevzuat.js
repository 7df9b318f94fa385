import { KUNYE, PORTAL, kanunAdresi } from "../mevzuat/kunye.js";

// The legislation notes shown above the forms, in the order that decides which two a template
// gets. Each note: matching words `a` (lower case), the regulation `k`, the articles `m`, a summary
// `o` in the program's own words, the official text `u` and a remark `d` that asks the user to
// check what is not certain ("........" stands for a figure that is not).

var IKI_KADEME = KUNYE.ooy + "; " + KUNYE.oiy;

export const MEVZUAT_NOTLARI = [
  {
    id: "sinav",
    a: ["sınav", "yazılı", "ortak sınav", "sorumluluk"],
    k: KUNYE.ody,
    m: "Sınavların planlanması ve duyurulması; ortak sınavlar; mazeret ve sorumluluk sınavları (madde " +
      "numaraları doğrulanmadı).",
    o: "Sınav tarihleri önceden öğrencilere duyurulur ve okulun sınav takvimine işlenir. Aynı dersin sınavları " +
      "zümre kararıyla okul genelinde ya da il, ilçe veya Bakanlık düzeyinde ortak sınav olarak yapılabilir. " +
      "Mazeret ve sorumluluk sınavlarının koşulları yönetmelikte ayrıca düzenlenmiştir.",
    u: PORTAL,
    d: "Sınav sayıları (........) ve madde numaraları doğrulanmadı; yönetmeliğin güncel metnini kontrol ediniz."
  },
  {
    id: "kurul",
    a: ["öğretmenler kurulu", "kurul toplantı", "gündem"],
    k: IKI_KADEME,
    m: "Öğretmenler kurulunun oluşumu, toplanma zamanları ve kararların kaydı (madde numaraları doğrulanmadı).",
    o: "Öğretmenler kurulu okul müdürünün başkanlığında okulun öğretmenleriyle toplanır; ders yılı başında ve " +
      "sonunda, gerektiğinde de yıl içinde toplantı yapılır. Gündem toplantıdan önce duyurulur; görüşmeler ve " +
      "kararlar tutanağa geçirilir ve katılanlarca imzalanır.",
    u: PORTAL,
    d: "Okulunuzun kademesine göre uygulanacak yönetmeliği ve madde numaralarını kontrol ediniz."
  },
  {
    id: "zumre",
    a: ["zümre"],
    k: IKI_KADEME + "; zümre toplantılarına ilişkin yıllık duyurular",
    m: "Zümre öğretmenleri kurulunun oluşumu, toplanma zamanları ve görüşeceği konular (madde numaraları " +
      "doğrulanmadı).",
    o: "Zümre öğretmenleri kurulu aynı dersi okutan öğretmenlerden oluşur. Ders yılı başında ve yıl içinde " +
      "belirlenen dönemlerde toplanarak yıllık planları, ortak sınavları, ölçme araçlarını ve öğrenci başarısını " +
      "görüşür; kararlar tutanakla okul müdürünün onayına sunulur.",
    u: PORTAL,
    d: "Toplantı zamanları her yıl yayımlanan duyurularla değişebilir; yönetmeliği ve o yılın duyurusunu kontrol ediniz."
  },
  {
    id: "sok",
    a: ["şube öğretmenler", "şök"],
    k: IKI_KADEME,
    m: "Şube öğretmenler kurulunun oluşumu ve görüşeceği konular (madde numaraları doğrulanmadı).",
    o: "Şube öğretmenler kurulu bir şubede ders okutan öğretmenlerden oluşur ve okul müdürü ya da görevlendirdiği " +
      "müdür yardımcısı başkanlığında toplanır. Şubenin başarı durumu, öğrencilerin davranışları ve alınacak " +
      "önlemler görüşülür; okul rehber öğretmeni gerektiğinde toplantıya katılır.",
    u: PORTAL,
    d: "Toplantı zamanları ve madde numaraları doğrulanmadı; yönetmeliğin güncel metnini kontrol ediniz."
  },
  {
    id: "disiplin",
    a: ["disiplin", "savunma", "olay tespit", "sevk"],
    k: KUNYE.ooy + " (ödül ve disiplin); " + KUNYE.oiy + " (ödül ve davranış kuralları)",
    m: "Ortaöğretimde ödüller, disiplin cezaları ve disiplin kuruluna sevk; ilköğretimde öğrenci " +
      "davranışlarını değerlendirme kurulu ve ödüller (madde numarası doğrulanmadı).",
    o: "Olumsuz bir davranışta önce rehberlik yoluyla çözüm aranır. Olay tarafsız bir dille yazılı " +
      "olarak tespit edilir ve okul yönetimine bildirilir; kurula sevk edilen öğrenciye savunma hakkı " +
      "tanınır. Örnek davranışlar için ödül önerisi gerekçesiyle birlikte yazılı olarak yapılır.",
    u: PORTAL,
    d: "Okulunuzun kademesine göre uygulanacak yönetmeliği ve madde numaralarını kontrol ediniz."
  },
  {
    id: "nobet",
    a: ["nöbet"],
    k: IKI_KADEME,
    m: "Öğretmenlerin nöbet görevi, nöbet çizelgesi ve nöbetçi öğretmenin görevleri (madde numaraları " +
      "doğrulanmadı).",
    o: "Nöbet çizelgesi okul müdürlüğünce hazırlanır ve öğretmenlere duyurulur. Nöbetçi öğretmen nöbet süresince " +
      "öğrencilerin güvenliğini gözetir, okulun düzenini izler ve önemli olayları nöbet defterine yazarak okul " +
      "yönetimine bildirir.",
    u: PORTAL,
    d: "Nöbet saatleri ve muafiyetler okul nöbet talimatına bağlıdır; yönetmeliğin güncel metnini kontrol ediniz."
  },
  {
    id: "veli",
    a: ["veli toplantı", "veli"],
    k: "MEB Okul-Aile Birliği Yönetmeliği; " + IKI_KADEME,
    m: "Okul-aile birliğinin kuruluşu ve genel kurulu; veli toplantıları ve velinin bilgilendirilmesi (madde " +
      "numaraları doğrulanmadı).",
    o: "Okulda velilerin katılımıyla okul-aile birliği kurulur; birliğin genel kurulu ders yılının başında " +
      "toplanır. Veli toplantıları yıl içinde düzenli olarak yapılır, öğrencinin başarısına ilişkin bilgiler " +
      "veliyle paylaşılır ve toplantılar tutanakla kayda geçirilir.",
    u: PORTAL,
    d: "Genel kurulun tarih aralığı (........) ve madde numaraları doğrulanmadı; güncel metni kontrol ediniz."
  },
  {
    id: "ekders",
    a: ["ek ders", "puantaj", "ücretli öğretmen"],
    k: "Millî Eğitim Bakanlığı Yönetici ve Öğretmenlerinin Ders ve Ek Ders Saatlerine İlişkin Karar",
    m: "Aylık karşılığı ve ek ders karşılığı okutulacak ders saatleri; ek ders ücretinin ödenme koşulları (madde " +
      "numaraları doğrulanmadı).",
    o: "Öğretmenlerin aylık karşılığı okutacakları ders saati ile ek ders karşılığı yürütülecek görevler bu " +
      "kararda belirlenir. Okutulan ek dersler puantaj çizelgesine işlenir ve okul müdürlüğünün onayıyla " +
      "ödemeye esas olur; ücretli öğretmenlerin dersleri de aynı çizelgeyle izlenir.",
    u: PORTAL,
    d: "Saat sınırları (........) ve madde numaraları doğrulanmadı; kararın güncel metnini kontrol ediniz."
  },
  {
    id: "izin",
    a: ["izin", "mazeret", "rapor", "hastalık"],
    k: KUNYE.k657,
    m: "Yıllık izin, mazeret izni ve hastalık izni hükümleri (madde numaraları doğrulanmadı).",
    o: "Memurların yıllık izin süresi hizmet süresine göre belirlenir; öğretmenlerin izni ders yılı tatilleriyle " +
      "ilişkilidir. Mazeret izinleri kanunda sayılan hâllerde, hastalık izinleri sağlık raporuna dayanılarak " +
      "verilir; izin dilekçesi ve rapor okul müdürlüğüne zamanında iletilmelidir.",
    u: kanunAdresi(657),
    d: "Gün sayıları (........) ve madde numaraları doğrulanmadı; kanunun güncel metnini kontrol ediniz."
  },
  {
    id: "gezi",
    a: ["gezi", "muvafakat", "sosyal etkinlik"],
    k: KUNYE.sey,
    m: "Okul dışı gezi ve etkinliklerin planlanması, onayı ve veli izni (madde numaraları doğrulanmadı).",
    o: "Okul dışı gezi ve etkinlikler amacı, yeri, tarihi ve sorumlu öğretmenleriyle birlikte plana bağlanır ve " +
      "okul müdürünün onayıyla yapılır. Katılacak her öğrenci için velisinin yazılı izni (muvafakat) alınır; il " +
      "dışı gezilerde ek onay ve görevlendirme koşulları aranır.",
    u: PORTAL,
    d: "Sorumlu öğretmen sayısı (........) ve madde numaraları doğrulanmadı; yönetmeliği kontrol ediniz."
  },
  {
    id: "bep",
    a: ["bep", "kaynaştırma", "özel eğitim", "destek eğitim", "evde eğitim"],
    k: KUNYE.oey,
    m: "Bireyselleştirilmiş eğitim programı geliştirme birimi; kaynaştırma/bütünleştirme yoluyla " +
      "eğitim uygulamaları; destek eğitim odası (madde numarası doğrulanmadı).",
    o: "Kaynaştırma/bütünleştirme yoluyla eğitim alan her öğrenci için okulda kurulan BEP geliştirme " +
      "birimi, öğrencinin eğitsel performansına göre bireyselleştirilmiş eğitim programını hazırlar. " +
      "Programda uzun ve kısa dönemli amaçlar, yöntemler ve değerlendirme yer alır; öğrencinin " +
      "ilerlemesi dönem sonlarında değerlendirilir; veli bu sürecin içinde yer alır.",
    u: PORTAL,
    d: "Madde numaraları doğrulanmadı; yönetmeliğin güncel metnini kontrol ediniz."
  },
  {
    id: "dyk",
    a: ["dyk", "destekleme ve yetiştirme", "iyep", "egzersiz", "ders dışı"],
    k: "MEB Destekleme ve Yetiştirme Kursları Yönergesi; İlkokullarda Yetiştirme Programı (İYEP) " +
      "uygulama yönergesi; ders dışı eğitim ve öğretim faaliyetlerine ilişkin düzenleme",
    m: "Kursların açılması, süresi, yoklama ve değerlendirme; egzersiz çalışmalarının planlanması " +
      "(madde numarası doğrulanmadı).",
    o: "Destekleme ve yetiştirme kursları öğrencilerin ihtiyaç duyduğu derslerde, kurs planına ve " +
      "haftalık programa göre açılır; kursa katılım yoklama çizelgesiyle izlenir. Egzersiz (ders " +
      "dışı eğitim) çalışmaları yıllık ve aylık çalışma planına göre yürütülür ve okul müdürünün " +
      "onayıyla uygulanır.",
    u: PORTAL,
    d: "Yönergeler her yıl değişebilir; yürürlükteki metni ve o yılın duyurularını kontrol ediniz."
  },
  {
    id: "rehberlik",
    a: ["rehberlik", "rehber öğretmen", "görüşme", "ram"],
    k: KUNYE.rpd,
    m: "Sınıf rehber öğretmeninin görevleri; okul rehberlik ve psikolojik danışma servisi; " +
      "rehberlik ve psikolojik danışma hizmetleri yürütme komisyonu (madde numaraları doğrulanmadı).",
    o: "Sınıf rehber öğretmeni, sınıf rehberlik planını okulun rehberlik ve psikolojik danışma " +
      "servisiyle iş birliği içinde uygular; yaptığı çalışmalar yıl sonunda raporlanarak servise " +
      "iletilir. Öğrenciyle ilgili bilgiler gizlilik içinde tutulur; özel durumdaki öğrenciler " +
      "servise yönlendirilir.",
    u: PORTAL,
    d: "Yönetmeliğin yürürlükteki metnini ve ilgili madde numaralarını mevzuat.gov.tr üzerinden kontrol ediniz."
  },
  {
    id: "isg",
    a: ["isg", "acil durum", "tatbikat", "sivil savunma", "güvenlik"],
    k: KUNYE.k6331,
    m: "Acil durum planları, yangınla mücadele ve ilk yardım (madde 11); tahliye ve tatbikat hükümlerinin " +
      "madde numaraları doğrulanmadı.",
    o: "İşveren, okulda olası acil durumları belirleyerek acil durum planını hazırlar ve yangınla mücadele ile " +
      "ilk yardım için görevlileri belirler. Plan tahliye tatbikatlarıyla denenir; tatbikatın tarihi, katılım ve " +
      "gözlenen eksikler tutanakla kaydedilir.",
    u: kanunAdresi(6331),
    d: "Tatbikat sıklığı (........) ve alt düzenlemeler doğrulanmadı; güncel metni kontrol ediniz."
  },
  {
    id: "tasinir",
    a: ["taşınır", "zimmet", "sayım", "demirbaş"],
    k: "Taşınır Mal Yönetmeliği",
    m: "Taşınırların kaydı, zimmeti, devri ve yıl sonu sayımı (madde numaraları doğrulanmadı).",
    o: "Okulun taşınırları taşınır kayıt yetkilisince kayda alınır ve kullanacak kişilere zimmetle teslim " +
      "edilir. Görev değişikliğinde zimmetteki taşınırlar devredilir; yıl sonunda sayım yapılarak sonuçlar " +
      "tutanağa bağlanır.",
    u: PORTAL,
    d: "Madde numaraları ve sayım takvimi doğrulanmadı; yönetmeliğin güncel metnini kontrol ediniz."
  },
  {
    id: "yazi",
    a: ["resmî yazı", "dilekçe", "olur", "tebliğ", "üst yazı"],
    k: KUNYE.ryy,
    m: "Resmî yazının bölümleri, ekler ve dağıtım; onay (olur) yazıları (madde numaraları doğrulanmadı).",
    o: "Resmî yazı başlık, sayı, tarih, konu, muhatap, metin, imza, ek ve dağıtım bölümleriyle düzenlenir. " +
      "İlgi tutulan belgeler metnin üstünde sıralanır; bir makamın onayını isteyen yazılar olur bölümüyle " +
      "sunulur. Dilekçelerde 3071 sayılı Dilekçe Hakkının Kullanılmasına Dair Kanun da gözetilir.",
    u: PORTAL,
    d: "Sayfa düzeni ayrıntıları ve madde numaraları doğrulanmadı; yönetmeliğin güncel metnini kontrol ediniz."
  }
];
