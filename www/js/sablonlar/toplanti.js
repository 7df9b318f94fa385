import { ZV } from "../kabuk/nesneler.js";
import { DATA } from "./gundem-veri.js";
import { KUNYE } from "../mevzuat/kunye.js";

// Meeting and commission minutes: the committee minutes (school safety, psychosocial team, guidance
// commission), the guidance commission's decision list, the BEP unit minutes and the parent meeting
// minutes, with the agenda, discussion and decision sections they share and the standard discussion
// text written for each agenda item. katalog.js puts the records in order.
var K = ZV.kit;
var U = ZV.U;

var KISA = ZV.bos.iki;
var SATIR = ZV.bos.yirmi;
var KISA_AD = ZV.bos.sekiz;
var metin = ZV.metin;
function veri() { return DATA; }
function tamamlama(ad) { return (veri().kalipdepo_tamamlama || {})[ad] || {}; }

// Every agenda list is used in one shape: {madde, durum}.
function normalle(liste) {
  return (Array.isArray(liste) ? liste : []).map(function (m) {
    if (m && typeof m === "object") return { madde: metin(m.madde), durum: metin(m.durum) };
    return { madde: metin(m), durum: "" };
  }).filter(function (m) { return m.madde.trim(); });
}

// Meeting sections.
function gundemBlok(items) {
  return [
    { t: "h2", x: "GÜNDEM" },
    { t: "ol", items: items.map(function (m) { return m.madde; }),
      tags: items.map(function (m) { return K.durumEt(m.durum); }) }
  ];
}

function gorusmeBlok(items, f, c) {
  return [{ t: "h2", x: "GÜNDEM MADDELERİNİN GÖRÜŞÜLMESİ" }].concat(items.map(function (m, i) {
    var madde = m.madde.trim().replace(/[.,]$/, "");
    return { t: "p", x: (i + 1) + ". " + madde + ": " + ZV.gorusMetni(m, c) };
  }));
}

function kararBlok(f, def) {
  var kararlar = K.lines((f || {}).kararlar);
  if (!kararlar.length) kararlar = def && def.length ? def.slice() : [SATIR];
  return [{ t: "h2", x: "ALINAN KARARLAR" }, { t: "ol", items: kararlar }];
}

// Fields several meeting templates share.
var ALAN = {
  tarih: { k: "tarih", l: "Tarih", type: "date" },
  saat: { k: "saat", l: "Saat", ph: "14:30" },
  yer: { k: "yer", l: "Yer", ph: "Öğretmenler odası" },
  katilimcilar: { k: "katilimcilar", l: "Üyeler (boşsa kurulun üyeleri, ad yerleri boş)", type: "list", add: "+ Üye ekle" },
  kararlar: { k: "kararlar", l: "Kararlar (boşsa taslak kararlar)", type: "list", add: "+ Karar ekle" }
};
// Each template gets copies: the list conversion and other modules may change a field in place.
function alanlar() {
  return [].slice.call(arguments).map(function (a) {
    if (typeof a !== "string") return a;
    var kopya = {};
    Object.keys(ALAN[a]).forEach(function (k) { kopya[k] = ALAN[a][k]; });
    return kopya;
  });
}

// A committee chaired by the head teacher: the head teacher (from the profile) signs first as its
// chair and nobody approves the minutes a second time. The members are those typed, else the
// counsellor and one place to sign for each of the committee's other members.
function kurulImzalari(p, f, roller) {
  var K2 = ZV.kit;
  var baskan = K2.mudurAdi(p) + "\nOkul Müdürü\n(Başkan)";
  var mudur = metin(p.mudur).trim();
  var yazilan = K2.lines((f || {}).katilimcilar).filter(function (u) { return u !== mudur; });
  var ad = metin(p.ad).trim();
  var ben = (ad || KISA_AD) + "\n" + ZV.unvan(p.brans, "Rehber Öğretmen");
  var uyeler = yazilan.length ? yazilan : [ben].concat((roller || []).map(function (r) { return KISA_AD + "\n" + metin(r); }));
  if (yazilan.length && ad && yazilan.indexOf(ad) < 0) uyeler.unshift(ben);
  return { t: "sign", names: [baskan].concat(uyeler) };
}

// Committee minutes.
var DONEM_ADLARI = { donem1_basi: "1. dönem başı", donem2_basi: "2. dönem başı", donem2_sonu: "2. dönem sonu" };
function donemAdi(anahtar) { return DONEM_ADLARI[anahtar] || anahtar; }

function kurulGundemi(grup, f) {
  var g = grup.gundem;
  if (Array.isArray(g)) return normalle(g);
  if (!g || typeof g !== "object") return [];
  var anahtarlar = Object.keys(g);
  var secilen = anahtarlar.filter(function (a) { return donemAdi(a) === metin((f || {}).tur); })[0] || anahtarlar[0];
  return normalle(g[secilen]);
}

function kurul(id, baslik, grupAdi) {
  var grup = veri()[grupAdi] || {};
  var donemli = grup.gundem && typeof grup.gundem === "object" && !Array.isArray(grup.gundem);
  var alan = alanlar("tarih", "saat", "yer", "katilimcilar", "kararlar");
  if (donemli) alan.unshift({ k: "tur", l: "Toplantı", type: "select", opts: Object.keys(grup.gundem).map(donemAdi) });
  return {
    id: id, kat: "Kurul ve Komisyonlar", baslik: baslik,
    kaynak: metin(grup.dayanak) || metin(grup.siklik) || "MEB",
    alan: alan,
    build: function (p, f) {
      p = p || {}; f = f || {};
      var items = kurulGundemi(grup, f);
      var bloklar = K.baslikBlok(p, U(baslik)).concat([K.meta(p, f)]);
      // How often the committee meets is a reminder for the user, not part of the minutes.
      if (metin(grup.siklik)) bloklar.push({ t: "note", ekran: true, x: "Toplanma sıklığı: " + grup.siklik });
      return bloklar.concat(gundemBlok(items), gorusmeBlok(items, f, { bas: K.mudurAdi(p) }), kararBlok(f, null), [
        { t: "h2", x: "ÜYELER" }, kurulImzalari(p, f, grup.uyeler)
      ]);
    }
  };
}

// The guidance commission's decision list.
var KOMISYON_KARARLARI = [
  "Rehberlik ihtiyacı belirleme anketi (RİBA) sonuçlarına göre hazırlanan okul rehberlik ve psikolojik danışma planı görüşülerek onaylandı.",
  "Sınıf rehberlik planları onaylandı; planların uygulanmasının sınıf rehber öğretmenlerince izlenmesine karar verildi.",
  "Sınıf rehberlik dosyalarının yıl boyunca güncel tutulmasına karar verildi.",
  "Öğrenci bilgi formlarının ve sınıf risk haritalarının belirlenen sürede tamamlanmasına karar verildi.",
  "Rehberlik servisine yapılacak yönlendirmelerin yönlendirme formuyla yapılmasına karar verildi.",
  "Devamsızlık yapan öğrencilerin devamsızlık nedenlerinin belirlenmesine ve önleyici çalışmalar yapılmasına karar verildi.",
  "Risk altında olduğu belirlenen öğrenciler için eylem planı hazırlanarak uygulanmasına karar verildi.",
  "Ekonomik desteğe ihtiyacı olan öğrencilerin belirlenmesine ve ilgili kurum ve kuruluşlarla iş birliği yapılmasına karar verildi.",
  "Kaynaştırma/bütünleştirme yoluyla eğitim alan öğrencilerin bireyselleştirilmiş eğitim programlarının hazırlanmasına ve destek eğitim odası ihtiyacının belirlenmesine karar verildi.",
  "Yabancı uyruklu öğrencilerin okula uyumlarının izlenmesine karar verildi.",
  "Öğrencilerin üst öğrenime ve iş hayatına yönelik mesleki rehberlik çalışmalarının planlanmasına karar verildi."
];

var rpdKarar = {
  id: "rpd_karar", kat: "Kurul ve Komisyonlar", baslik: "Rehberlik Hizmetleri Yürütme Komisyonu Kararları",
  kaynak: KUNYE.rpd + "; okulda kullanılan karar listesi düzeni (başlık + numaralı kararlar)",
  alan: [{ k: "tur", l: "Toplantı", type: "select", opts: ["Sene Başı", "1. Dönem Sonu", "2. Dönem Başı", "Sene Sonu"] }]
    .concat(alanlar("tarih", "katilimcilar", "kararlar")),
  build: function (p, f) {
    p = p || {}; f = f || {};
    var yil = (metin(f.egitim_yili).trim() || ZV.egitimYili()).replace(/-/g, "/");
    var baslik = yil + " Yılı " + (ZV.okulKoku(p.okul) || KISA) + " " + (metin(f.tur).trim() || "Sene Başı") +
      " Rehberlik Hizmetleri Yürütme Komisyonu Kararları";
    var kararlar = K.lines(f.kararlar);
    return [
      { t: "h1", x: U(baslik) },
      K.bilgi([["Tarih", ZV.trDate(f.tarih)]]),
      { t: "ol", items: kararlar.length ? kararlar : KOMISYON_KARARLARI.slice() },
      { t: "h2", x: "KOMİSYON ÜYELERİ" }, kurulImzalari(p, f, (veri().rehberlik_komisyonu || {}).uyeler)
    ];
  }
};

// BEP unit minutes.
var BEP_KARARLARI = [
  "Öğrencinin eğitsel performans düzeyi göz önünde bulundurularak uzun ve kısa dönemli amaçlarının belirlenmesine karar verildi.",
  "Derslerde öğrenciye uygun uyarlanmış materyal ve yöntemlerin kullanılmasına karar verildi.",
  "Öğrencinin amaçlara ulaşma durumunun dönem sonunda birim tarafından gözden geçirilmesine karar verildi."
];

function bepToplantilari() {
  var t = tamamlama("bep").toplantilar;
  return Array.isArray(t) && t.length ? t.map(metin) : ["Yıl başı", "Dönem sonu", "Yıl sonu"];
}

var bep = {
  id: "bep", kat: "BEP", baslik: "BEP Geliştirme Birimi Toplantı Tutanağı",
  kaynak: KUNYE.oey + "; madde no doğrulanmadı",
  alan: [
    { k: "tur", l: "Toplantı", type: "select", opts: bepToplantilari() },
    { k: "ogrenci", l: "Öğrenci (gizlilik için baş harfler önerilir)" },
    { k: "ogrenci_sinif", l: "Öğrencinin sınıfı/şubesi" }
  ].concat(alanlar("tarih", "saat", "yer", "katilimcilar", "kararlar")),
  build: function (p, f) {
    p = p || {}; f = f || {};
    var items = normalle(tamamlama("bep").gundem);
    var tur = metin(f.tur).trim();
    return K.baslikBlok(p, "BEP GELİŞTİRME BİRİMİ " + (tur ? U(tur) : "YIL BAŞI") + " TOPLANTI TUTANAĞI").concat(
      // The pupil's class is the pupil's own, never the class the counsellor guides.
      [K.meta(p, f, [["Öğrenci", metin(f.ogrenci).trim() || KISA], ["Sınıf", metin(f.ogrenci_sinif).trim() || KISA]])],
      gundemBlok(items), gorusmeBlok(items, f, { bas: K.mudurAdi(p) }), kararBlok(f, BEP_KARARLARI),
      [
        { t: "note", ekran: true, x: "Öğrenciye ait özel bilgiler içerir; kişisel verilerin korunmasına dikkat ediniz." },
        { t: "h2", x: "BİRİM ÜYELERİ" }, kurulImzalari(p, f, tamamlama("bep").uyeler)
      ]);
  }
};

// Parent meeting minutes.
var VELI_KARARLARI = [
  "Velilerin e-Okul Veli Bilgilendirme Sistemini düzenli olarak takip etmelerine karar verildi.",
  "Öğrencilerin devam durumunun sınıf rehber öğretmeni ile velilerce birlikte izlenmesine karar verildi."
];

var veli = {
  id: "veli", kat: "Veli", baslik: "Veli Toplantısı Tutanağı",
  kaynak: "Okul uygulaması",
  alan: [
    { k: "donem", l: "Dönem", type: "select", opts: ["1. Dönem", "2. Dönem"] },
    { k: "sinif", l: "Sınıf/Şube" },
    { k: "veli_sayisi", l: "Katılan veli sayısı" },
    { k: "talepler", l: "Veli görüş ve talepleri (her satıra bir)", type: "area" }
  ].concat(alanlar("tarih", "saat", "yer", "kararlar")),
  build: function (p, f) {
    p = p || {}; f = f || {};
    var sinif = metin(f.sinif).trim() || metin(p.sinif).trim() || KISA;
    var donem = metin(f.donem).trim() || ZV.donem();
    var ad = metin(p.ad).trim();
    var items = normalle(tamamlama("veli_toplantisi").gundem);
    var talepler = K.lines(f.talepler);
    var bloklar = K.baslikBlok(p, U(sinif) + " SINIFI " + U(donem) + " VELİ TOPLANTISI TUTANAĞI").concat([
      K.meta(p, f, [
        ["Sınıf/Şube", sinif],
        ["Sınıf Rehber Öğretmeni", ad || KISA],
        ["Katılan Veli Sayısı", metin(f.veli_sayisi).trim() || KISA]
      ])
    ], gundemBlok(items), gorusmeBlok(items, f, { kim: "veli", bas: ad }));
    if (talepler.length) bloklar.push({ t: "h2", x: "VELİ GÖRÜŞ VE TALEPLERİ" }, { t: "ul", items: talepler });
    return bloklar.concat(kararBlok(f, VELI_KARARLARI), [K.imza([ad || "Sınıf Rehber Öğretmeni"]), K.mudurOnay(p, f)]);
  }
};

export const toplantiKaliplari = [
  rpdKarar, veli, bep,
  kurul("omy", "Okul Güvenliği Toplantı Tutanağı", "omy_okul_guvenligi"),
  kurul("psiko", "Psikososyal Ekip Toplantı Tutanağı", "psikososyal_ekip"),
  kurul("rpd", "RPD Yürütme Komisyonu Toplantı Tutanağı", "rehberlik_komisyonu")
];

ZV.toplanti = { normalle: normalle, gundemBlok: gundemBlok, gorusmeBlok: gorusmeBlok, kararBlok: kararBlok };
