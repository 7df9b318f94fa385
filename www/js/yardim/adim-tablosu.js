// The fixed steps of the screens that have them, by screen id. Every name in «…» is written as the
// screen shows it; the first step says where the screen is opened: the sidebar entry (its title
// with the dative ending of its last word), or the header button. An entry whose sidebar title
// carries the school year is made when it is asked for.
import { KFN } from "../kabuk/nesneler.js";

var TELEFON = "(telefonda önce «☰ Şablonlar ve bölümler»e tıkla)";

export const ADIMLAR = {
  profil: [
    "Üstteki «Profilim» düğmesine tıkla.",
    "«Adınız soyadınız», «Branşınız», «Okulunuz», «İl» ve «İlçe» alanlarını doldur.",
    "Varsa «Okul müdürü», «Sınıf/Şube (rehber öğretmeni olduğunuz)» ve «Zümre başkanı» alanlarını da yaz.",
    "Kurul üyelerini «+ Üye ekle» ile ekle, fazla satırı «−» ile sil.",
    "«Kaydet» düğmesine tıkla; bilgiler bu cihazda saklanır, eşitlemeyi açtıysan hesabına da gider."
  ],
  gizlilik: [
    "Üstteki «Gizlilik» düğmesine tıkla.",
    "Hesapsız kullanımı, isteğe bağlı eşitlemeyi ve KVKK notlarını oku.",
    "Çalışmaya dönmek için soldaki listeden bir bölüm seç " + TELEFON + "."
  ],
  hesap: [
    "Üstteki ☁ işaretli hesap düğmesine tıkla (hesabın yoksa «☁ Hesapsız (yalnız bu cihaz)» yazar, varsa e-posta adresin).",
    "Okulunun ya da ilçenin hesap hizmeti varsa adresini «Hesap hizmetinin adresi» alanına yaz ve «Adresi kaydet»e tıkla.",
    "E-posta adresin ve parolanla giriş yap ya da yeni hesap aç; verilerin cihazların arasında eşitlenir.",
    "Hesap istemiyorsan bu ekranı kapat ve hesapsız devam et; uygulama hesapsız da tam çalışır."
  ],
  home: [
    "Önce üstteki «Profilim» düğmesine tıkla, bilgilerini yaz ve kaydet.",
    "Soldaki listeden bir şablon seç " + TELEFON + ".",
    "Tarihi ve alanları doldur, önizlemeyi kontrol et.",
    "Word dosyasını indir, PDF olarak kaydet ya da yazdır."
  ],
  yazi: [
    "Soldan «Resmî Yazı ve Dilekçe Şablonları»na tıkla.",
    "Bir kategori aç ve yazı şablonunu seç ya da arama kutusuna konuyu yaz.",
    "Alanları doldur; profilinden gelen okul ve imza bilgilerini kontrol et.",
    "Yazıyı Word dosyası olarak indir ya da yazdır."
  ],
  mevzuat: [
    "Soldan «Mevzuat Hızlı Başvuru (çevrimdışı)»ya tıkla.",
    "«Mevzuatta ara» kutusuna konuyu yaz (ör. devamsızlık, itiraz); istersen «Kaynak» listesinden bir mevzuat seç.",
    "Bir maddeyi aç ve özetini oku.",
    "Özetler resmî metin değildir: işlem yapmadan önce bağlantıdaki güncel metinle karşılaştır."
  ],
  kfn_hedef: function () {
    return [
      "Soldan «Yıllık Hedef ve Etkinlik Bankası (" + KFN.egitimYili() + ")»na tıkla.",
      "Eğitim yılını kontrol et, bu yılın genel hedefini ve «Amaçlar» bölümünü oku.",
      "«Sınıf etkinlikleri (aylara göre)» bölümünden sınıfına uyan önerileri seç; birini almak için yanındaki «Kopyala»ya tıkla.",
      "Önerileri yıllık plana eklemek için «Yıllık plana git» düğmesine tıkla; etkinlikler yalnızca öneridir."
    ];
  },
  kfn_erehberlik: [
    "Soldan «e-Rehberlik'e Giriş Hazırlığı (kopyala-yapıştır)»na tıkla.",
    "Yıllık planının satırlarını sırayla gözden geçir.",
    "Bir alanı yanındaki «Kopyala» düğmesiyle al ya da «Tüm planı sekmeli metin olarak kopyala»ya tıkla.",
    "Metni e-Rehberlik'te ilgili alana kendin yapıştır ve satırı «girildi» diye işaretle; bu ekran hiçbir sisteme bağlanmaz."
  ],
  kfn_rapor: [
    "Soldan «Sınıf Rapor Dosyası (rehberlik servisine)»na tıkla.",
    "«Sınıf/Şube» alanına sınıfını yaz ya da listeden seç, «Eğitim yılı»nı kontrol et.",
    "Yıl sonu ve aylık sayıları, risk haritasının dağılımını kontrol et; dosyada öğrenci adı yer almaz.",
    "«Rapor dosyasını indir» düğmesine tıkla ve dosyayı okulunun rehber öğretmenine ilet."
  ],
  kfn_yedek: [
    "Soldan «Şifreli Yedek ve Sınıf Devri»ne tıkla.",
    "«Parola» ve «Parola (tekrar)» alanlarına en az 8 karakterlik bir parola yaz; dosya bu cihazda AES-GCM ile şifrelenir, ağa bir şey gitmez.",
    "«Şifreli yedek indir» ile tüm verilerini, «Devir dosyası indir» ile tek sınıfı dosyaya al.",
    "Geri almak için «Dosya seç» ile dosyayı seç, aynı parolayı yaz ve «Dosyayı aç»a tıkla."
  ],
  kfn_icmal: [
    "Soldan «Okul Rehberlik İcmali (sınıf raporlarını birleştir)»ne tıkla.",
    "Sınıflardan gelen rapor dosyalarını (.kfnrapor) kutuya bırak ya da tıklayıp seç; dosyalarda öğrenci adı yoktur.",
    "Birleşen özeti ve «2. İmza ve değerlendirme» bölümünü kontrol et.",
    "«Word (.docx) indir», «PDF olarak kaydet», «Yazdır» ya da «Excel (.xlsx) indir» ile çıktı al."
  ],
  kfn_dt_plan: [
    "Soldan «Danışmanlık Tedbiri Uygulama Planı (1.6.5.3)»na tıkla.",
    "«1. Tedbir ve çocuk bilgileri» bölümünde çocuğun, ailenin ve tedbir kararının bilgilerini doldur.",
    "«2. Hedefler» bölümüne hedefleri, sorumluları ve ara değerlendirme takvimini yaz.",
    "«3. Görüşme planı ve onay» bölümüne çocuk ve aileyle görüşme tarihlerini ve etkinlikleri gir.",
    "«Word (.docx) indir» ya da «Yazdır» ile çıktı al."
  ],
  kfn_dt_surec: [
    "Soldan «Danışmanlık Tedbiri Süreç Raporu Formu (1.6.5.4)»na tıkla.",
    "«1. Kimlik ve tedbir bilgileri» bölümünü doldur.",
    "«2. Gerçekleşen görüşmeler ve değerlendirme» bölümüne yapılan görüşmeleri ve değerlendirmeni yaz.",
    "«3. Planlanan görüşmeler ve imza» bölümünü tamamla.",
    "«Word (.docx) indir» ya da «Yazdır» ile çıktı al."
  ],
  zv_siniflar: [
    "Soldan «Sınıf Listelerim (e-Okul / Çizelgeci)»e tıkla.",
    "e-Okul'dan aldığın sınıf listesi (.xls) dosyalarını kutuya bırak ya da tıklayıp seç; Çizelgeci'nin sinif-listeleri.json dosyası da olur.",
    "Yüklenen sınıfı seç ve öğrenci listesini kontrol et.",
    "Bu listeyi sosyometride, risk haritasında ve rehberlik formlarında öğrenci seçerken kullan."
  ],
  zv_kayitlar: [
    "Soldan «Rehberlik Kayıtlarım»a tıkla.",
    "Bir rehberlik formundan Word ya da PDF al veya formu yazdır: buraya kendiliğinden bir kayıt satırı eklenir.",
    "Özet tablosunda kayıt türlerinin sayısını, «Kayıtlar» tablosunda tarih ve sınıfı kontrol et.",
    "Yanlış bir satırı kendi düğmesiyle, hepsini «Tüm kayıtları sil» ile sil; kayıtlar bu cihazda, eşitleme açıksa hesabında durur."
  ],
  kfn_sosyometri: [
    "Soldan «Sosyometri ve \"Kimdir Bu?\" Uygulaması»na tıkla.",
    "«1. Sınıf ve uygulama» bölümünde uygulamayı ve sınıf listesini seç.",
    "«2. Yanıtları gir» bölümüne öğrencilerin seçimlerini ya da \"Kimdir Bu?\" yanıtlarını gir.",
    "«3. Değerlendirme ve imza» bölümünde sonuçları ve sosyogramı incele.",
    "Raporda baş harfleri kullanarak öğrencilerin mahremiyetini koru; «Yazdır» ya da «Word (.docx) indir» ile çıktı al."
  ],
  kfn_risk: [
    "Soldan «Sınıf Risk Haritası»na tıkla.",
    "«1. Sınıf» bölümünde sınıf listesini seç.",
    "«2. Risk alanlarını işaretle» bölümünde öğrencilerin alanlarını işaretle; gerekmedikçe tam ad kullanma.",
    "Haritayı «Word (.docx) indir» ya da «Yazdır» ile al; dağılım sınıf rapor dosyasına öğrenci adı olmadan geçer."
  ]
};

// The entry of a screen as a list, or null.
export function sabitAdimlar(id) {
  if (!Object.prototype.hasOwnProperty.call(ADIMLAR, id)) return null;
  var a = ADIMLAR[id];
  return typeof a === "function" ? a() : a;
}
