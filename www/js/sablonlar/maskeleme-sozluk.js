// The fixed word lists of the masking (lower-case): words that are never names, names that are
// also ordinary words, words that may stand before a title without being names, the title words
// that follow a name and the words that make a capitalised sequence a place or an institution.

function liste(x) { return new Set(x.split(" ")); }

export const DURAK = liste("t.c tc fen bilimleri bilim okul okulu okulumuz müdürü müdür müdürlüğü müdürlüğüne " +
  "müdürlüğünce yardımcısı zümre zümresi başkanı başkan başkanlığı öğretmen öğretmeni öğretmenleri öğretmenler " +
  "öğretmenlerimiz öğretmenim öğr türkçe matematik sosyal bilgiler bilgisi milli millî eğitim eğitimi kaymakamlığı " +
  "valiliği ilçe il ortaokulu lisesi ilkokulu anaokulu anadolu imam hatip mesleki teknik toplantı toplantısı tutanağı " +
  "tutanak gündem gündemi karar kararlar kararları alınan sınıf sınıfı sınıflar şube ders dersi dersleri dönem dönemi " +
  "yazılı sınav sınavı sınavları uygundur türkiye türk yüzyılı maarif modeli bakanlığı cumhuriyeti atatürk din kültürü " +
  "ahlak beden spor görsel sanatlar müzik tarih tarihi coğrafya fizik kimya biyoloji felsefe ingilizce almanca " +
  "edebiyatı edebiyat dili dil rehberlik rehber servisi laboratuvar laboratuvarı salonu salon odası oda birimi kurulu " +
  "kurul komisyonu komisyon ocak şubat mart nisan mayıs haziran temmuz ağustos eylül ekim kasım aralık pazartesi salı " +
  "çarşamba perşembe cuma cumartesi pazar ünite ünitesi tema öğrenme çıktıları çıktısı kazanım başarılar başarı dilerim " +
  "adı soyadı ad soyad no numara numarası imza saat yer katılanlar katılımcılar üyeler üye madde maddeleri " +
  "maddelerinin görüşülmesi açılış yoklama dilek temenniler hazırlayan onaylayan onay sayı konu ilgi ek ekler bep rpd " +
  "oab mebi eba e-okul veli velisi velimiz veliler velilerimiz sayın öğrenci öğrencinin öğrenciler öğrencimiz aile " +
  "proje ödev performans görev görevi kulüp kulübü etkinlik etkinliği plan planı yıllık günlük haftalık rapor raporu " +
  "form formu dilekçe dilekçesi izin belge belgesi liste listesi çizelge çizelgesi a b c d e soru sorular cevap " +
  "anahtarı puan toplam açıklama not notlar önceki yılın değerlendirilmesi programı programının incelenmesi ölçme " +
  "değerlendirme değerlendirmesi deney föyleri ortak ayında kitapçık kitapçığı gezi sağlık güvenlik güvenliği iş " +
  "işleri kurum kurumu genel müdürlük merkez mah mahallesi cad caddesi sok sokak");

// "ışık" stands beside "işık", as the word is written.
export const BELIRSIZ = liste(
  "veli can su deniz nur gül ay umut ümit yıldız bilge derya barış kaya sevgi sevda bahar ceylan doğan ekin erdem " +
  "güneş hayat ilke kader mutlu nehir özgür pınar şafak tan toprak tuna yağmur zafer cemre cihan dilek emel gönül " +
  "hilal inci lale melek nazlı neşe oya seher sevinç şükran yasemin demir çelik aslan arslan kartal kurt er altan " +
  "aydın kasım nisan ekim mart mayıs eylül defne ela asya selim sami şahin turan tekin metin onur engin savaş " +
  "uğur yavuz yüksel kemal cengiz yaşar genç güzel temiz öz kara ak sarı gök bulut ateş taş dağ eren erol şeker " +
  "azra miray irem ece efe ege kaan doruk umay alp hakan kenan nail fatih mert canan nergis gonca tülin işık " +
  "polat koç acar keskin yalın uysal duman çınar kılıç güler ünal ozan bayram oktay erkan sezer orhan arda duru " +
  "nisa sude ışık");

export const UNVAN_ONCESI = liste(
  "rehber sınıf şube ders branş nöbetçi danışman müdür yardımcı ingilizce almanca türkçe matematik fen kimya " +
  "fizik biyoloji tarih coğrafya felsefe din müzik resim beden görsel teknoloji tasarım bilişim sosyal hayat okul " +
  "öncesi özel eğitim destek usta stajyer aday ücretli kadrolu sözleşmeli emekli yeni eski genç yaşlı her bu şu o " +
  "bir iki üç tüm diğer ilgili sorumlu nöbet kulüp zümre koordinatör alan meslek atölye laboratuvar okutman uzman " +
  "ana baş");

export const UNVAN = liste(
  "hanım hanımın hanıma hanımla hanımefendi bey beyin beye beyle beyefendi hoca hocanın hocaya hocam öğretmen " +
  "öğretmenin öğretmene öğretmenle abla ağabey abi amca teyze dayı");

export const YER = liste(
  "ilkokulu ortaokulu lisesi okulu anadolu imam caddesi cad sokak sok mahallesi mah üniversitesi kaymakamlığı " +
  "valiliği müdürlüğü camii parkı bulvarı koleji merkezi hastanesi kurumu vakfı derneği stadyumu salonu meydanı " +
  "köyü ilçesi");
