import { ZV, YZ, YZ_DATA } from "../kabuk/nesneler.js";

// Official letters and petitions: a letter is made from its text in the bundle (yazi-veri-*.js)
// and the profile, and laid out by the rules of official correspondence: heading, number line,
// addressee, reference, body, signature, attachments and distribution; a petition to the school
// has its own layout. The letter screen (yazi-arayuzu.js) edits the letter these rules make.

var metin = ZV.metin;
var BOS = "........";
var BOS_TARIH = "..../..../20..";
var T = YZ_DATA.T = YZ_DATA.T || {};
var C = YZ_DATA.C = YZ_DATA.C || {};
var D = YZ_DATA.D = YZ_DATA.D || {};
var H = YZ_DATA.H = YZ_DATA.H || {};

// The text files of the bundle add their letters here: [name, direction, keywords, paragraphs].
function metinEkle(kategori, liste) {
  liste.forEach(function (y) {
    T[y[0]] = y[3].join("\n\n");
    C[y[0]] = kategori;
    if (y[1] !== "ust") D[y[0]] = y[1];
    H[y[0]] = y[2];
  });
}

var KAT_SIRASI = ["Öğretmen Dilekçeleri", "Genel Yazışmalar", "Tebliğler ve Görevlendirmeler", "Personel ve İzin",
  "Öğrenci İşleri", "Mali İşler ve Doğrudan Temin"];
// Letters to the school's own staff go to all teachers: the addressee is the distribution.
var DAGITIMLI = ["Öğretmenlere", "Kurul ve Komisyon", "Kulüpler", "Rehber Öğretmenleri", "Belirli Gün", "Nöbet Çizelgesi",
  "Ders Programı", "Evrak Teslimi", "Toplantı Duyurusu", "Toplu Tebliği", "Ders Denetimi"];

function kat(ad) { return C[ad] || "Genel Yazışmalar"; }
function dolu(s) { return metin(s).trim(); }
function devamsizlikMi(ad) { return metin(ad).indexOf("Devamsızlık Mektubu") === 0; }

// "arz" goes up (and from a person to the school), "rica" across and down.
function fiil(yon) { return yon === "alt" || yon === "esit" ? "rica" : "arz"; }
function kapanis(tur, yon) {
  var v = fiil(yon);
  if (tur === "bilgi") return v === "arz" ? "Bilgilerinize arz ederim." : "Bilgilerinizi rica ederim.";
  if (tur === "gereg") return "Bilgilerinizi ve gereğini " + v + " ederim.";
  if (tur === "gerek") return "Gereğini " + v + " ederim.";
  if (tur === "gerek2") return "gereğini " + v + " ederim.";
  if (tur === "olurtalep") return "olurlarınıza arz ederim.";
  return v + " ederim.";
}

// The school's name as it stands in a sentence: without "Müdürlüğü", in the heading's case.
function okulAdi(okul) {
  var kok = ZV.okulKoku(okul);
  return kok ? ZV.okulBasligi(kok) : "";
}

// The writer's post as a petition says it ("Türkçe öğretmeni", "rehber öğretmen"), from the
// profile's branch; without a branch, a blank before "öğretmeni".
function gorev(brans) {
  var u = ZV.unvan(brans, "");
  if (!u) return BOS + " öğretmeni";
  var m = /^(.*) Öğretmeni$/.exec(u);
  if (m && !/^(Rehber|Sınıf|Sınıf Rehber)$/.test(m[1])) return m[1] + " öğretmeni";
  return u.toLocaleLowerCase("tr-TR");
}

function doldur(sablon, f, yon) {
  return metin(sablon).replace(/\{([^{}]+)\}/g, function (tam, ad) {
    var k = /^kapanış:(.*)$/.exec(ad);
    if (k) return kapanis(k[1].trim(), yon);
    switch (ad) {
      case "gönderen": case "gonderen": return dolu(f.ilgi_gonderen) || BOS;
      case "tarih": return dolu(f.ilgi_tarih) ? ZV.trDate(dolu(f.ilgi_tarih)) : BOS_TARIH;
      case "sayı": case "sayi": return dolu(f.ilgi_sayi) || BOS;
      case "konu": return dolu(f.konu) || BOS;
      case "okul": return okulAdi(f.okul) || BOS;
      case "il": return dolu(f.il) || BOS;
      case "ilçe": return dolu(f.ilce) || BOS;
      case "müdür": return dolu(f.mudur) || BOS;
      case "görev": case "gorev": return gorev(f.brans);
      case "tarih_bugun": case "bugün": return ZV.trDate(dolu(f.tarih));
      default: return tam;
    }
  });
}

var COKLU_ILGI = /^\s*İlgi\s*:\s*a\)/;
var BASIT_ILGI = /^\s*İlgi\s*:/;
var EK_SATIRI = /^\s*Ek(?:ler)?\s*:\s*(.*)$/;

// The statutory absence rules the letters to parents quote.
var LISE_KURALI = "Ortaöğretim Kurumları Yönetmeliğinin 36 ncı maddesinin beşinci fıkrası gereğince, bir ders yılı " +
  "içinde özürsüz devamsızlığı 10 günü veya toplam devamsızlığı 30 günü aşan öğrenci, ders puanları ne olursa olsun " +
  "başarısız sayılır. Aynı maddenin dördüncü fıkrası gereğince devamsızlığın 5 inci, 15 inci ve 25 inci günlerinde " +
  "veliye bildirim yapılır.";
var ILKOKUL_BILDIRIMI = "Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliğinin 18 inci maddesi gereğince " +
  "öğrencinin özürsüz devamsızlığı 5, 10 ve 15 güne ulaştığında veliye ayrıca bildirim yapılır.";

// A letter to parents speaks of "our school", names no school in its opening and quotes the rule.
function devamsizlikDuzelt(ad, s, f) {
  var okul = okulAdi(f.okul) || BOS;
  s = s.split("\n").filter(function (l) {
    var t = l.trim();
    return t.indexOf("DEVAMSIZLIK MEKTUBU") !== 0 && t !== "Sayın Veli,";
  }).join("\n");
  s = s.split(okul + " ........ sınıfı").join("okulumuz ........ sınıfı").replace(/(^|\n)okulumuz /g, "$1Okulumuz ");
  if (ad.indexOf("Lise") >= 0) {
    s = s.replace(/[^.\n]*özürsüz devamsızlığı \.{8} günü(?:[^.\n]|\.{8})*\./, LISE_KURALI);
  } else {
    s = s.replace(/([^\n]*idari para cezası[^.\n]*\.)/, "$1 " + ILKOKUL_BILDIRIMI);
  }
  return s;
}

// The body of a letter from its text: tokens filled for the direction, attachment lines taken out,
// reference lines left to the reference fields unless the text carries a block of its own.
function govde(ad, f) {
  var s = doldur(T[ad], f, f.yon);
  var ek = [];
  var satirlar = s.split("\n").filter(function (l) {
    var m = EK_SATIRI.exec(l);
    if (!m) return true;
    if (m[1].trim()) ek.push(m[1].trim());
    return false;
  });
  var ilgiMetinde = satirlar.some(function (l) { return COKLU_ILGI.test(l); });
  satirlar = satirlar.filter(function (l) {
    if (!BASIT_ILGI.test(l) || COKLU_ILGI.test(l)) return true;
    return ilgiMetinde && f.ilgi_var;
  });
  s = satirlar.join("\n");
  if (devamsizlikMi(ad)) s = devamsizlikDuzelt(ad, s, f);
  return { metin: s.replace(/\n{3,}/g, "\n\n").trim(), ek: ek, ilgiMetinde: ilgiMetinde };
}

function ilceMakami(f) {
  var ilce = dolu(f.ilce), il = dolu(f.il);
  // A province's central district has no district governor: its schools write to the province.
  if (ilce && ZV.U(ilce) === "MERKEZ" && il) return ZV.U(il) + " İL MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE";
  return ZV.U(ilce || BOS) + " İLÇE MİLLÎ EĞİTİM MÜDÜRLÜĞÜNE";
}

function muhatap(ad, yon, f) {
  if (devamsizlikMi(ad)) return "Sayın ........ (Öğrenci Velisi)";
  if (yon === "alt") {
    return DAGITIMLI.some(function (k) { return ad.indexOf(k) >= 0; }) ? "DAĞITIM YERLERİNE" : "Sayın ........";
  }
  // The same rule as the forms: "… MÜDÜRLÜĞÜ" typed in the profile is not doubled.
  if (yon === "dilekce") return ZV.U(ZV.okulKoku(f.okul) || "..........") + " MÜDÜRLÜĞÜNE";
  return ilceMakami(f);
}

function yeni(ad, P) {
  P = P || {};
  var yon = D[ad] || "ust";
  var detsis = dolu(P.detsis);
  var f = {
    sablon: ad, yon: yon, tarih: ZV.isGunuBugun(), sayi: detsis ? "E-" + detsis + "-........-........" : "",
    konu: metin(ad).replace(/\s*\([^()]*\)\s*$/, ""), ilgi_var: metin(T[ad]).indexOf("İlgi:") >= 0,
    ilgi_gonderen: "", ilgi_tarih: "", ilgi_sayi: "", ilgiMetinde: false,
    okul: metin(P.okul), il: metin(P.il), ilce: metin(P.ilce), mudur: metin(P.mudur), brans: metin(P.brans),
    muhatap: "", metin: "", ek: [], dagitim: [], imza_ad: "", imza_unvan: ""
  };
  f.muhatap = muhatap(ad, yon, f);
  if (f.muhatap === "DAĞITIM YERLERİNE") f.dagitim = ["Okul öğretmenleri"];
  if (devamsizlikMi(ad)) f.konu = "Öğrenci Devamsızlığı";
  var g = govde(ad, f);
  f.metin = f.otoMetin = g.metin;
  f.ek = g.ek;
  f.ilgiMetinde = g.ilgiMetinde;
  if (yon === "dilekce") {
    f.imza_ad = metin(P.ad);
    f.imza_unvan = ZV.unvan(P.brans);
  } else {
    f.imza_ad = metin(P.mudur);
    f.imza_unvan = "Okul Müdürü";
  }
  return f;
}

// A new direction: a body the user has not touched is made again from the text; an edited body
// keeps the user's words and only its closing phrases change.
function yonDegistir(f, yon) {
  var eski = f.yon;
  f.yon = yon;
  if (eski === yon || !T[f.sablon]) return f;
  if (metin(f.metin) === metin(f.otoMetin)) return tazele(f);
  var turler = [];
  metin(T[f.sablon]).replace(/\{kapanış:([^{}]+)\}/g, function (tam, tur) {
    if (turler.indexOf(tur.trim()) < 0) turler.push(tur.trim());
    return tam;
  });
  var s = metin(f.metin);
  turler.forEach(function (tur) {
    var once = kapanis(tur, eski), sonra = kapanis(tur, yon);
    var i = s.lastIndexOf(once);
    if (once !== sonra && i >= 0) s = s.slice(0, i) + sonra + s.slice(i + once.length);
  });
  f.metin = s;
  return f;
}

// A field the body quotes (the subject, the reference) changed: a body the user has not touched
// is made again, so that it quotes the new value; an edited body stays as the user wrote it.
function tazele(f) {
  if (!T[f.sablon] || metin(f.metin) !== metin(f.otoMetin)) return f;
  var g = govde(f.sablon, f);
  f.metin = f.otoMetin = g.metin;
  f.ilgiMetinde = g.ilgiMetinde;
  return f;
}

function adlar() {
  var hepsi = Object.keys(T);
  return hepsi.map(function (ad, i) { return { ad: ad, i: i, k: KAT_SIRASI.indexOf(kat(ad)) }; })
    .sort(function (a, b) {
      var ka = a.k < 0 ? KAT_SIRASI.length : a.k, kb = b.k < 0 ? KAT_SIRASI.length : b.k;
      return ka - kb || a.i - b.i;
    }).map(function (x) { return x.ad; });
}

function keys(filt) {
  return adlar().filter(function (ad) { return typeof filt !== "function" || filt(ad, kat(ad)); });
}

// Word file name: the name and the date, with Turkish letters kept ("İzin_Dilekçesi_…").
function dosyaAdi(f) {
  var ad = metin(f && f.sablon) + " " + ZV.trDate(dolu(f && f.tarih));
  return ad.replace(/[^A-Za-z0-9_çğıöşüÇĞIİÖŞÜ.\-]+/g, "_") + ".docx";
}

// The catalogue record of the letters screen; katalog.js puts it in order.
export const yaziKalibi = {
  id: "yazi", kat: "Yazı Şablonları", baslik: "Resmî Yazı ve Dilekçe Şablonları",
  kaynak: "Resmî Yazışmalarda Uygulanacak Usul ve Esaslar Hakkında Yönetmelik", alan: [], yazi: true,
  build: function () { return []; }
};

YZ.KAT_SIRASI = KAT_SIRASI;
YZ.kat = kat;
YZ.kapanis = kapanis;
YZ.doldur = doldur;
YZ.yeni = yeni;
YZ.yonDegistir = yonDegistir;
YZ.tazele = tazele;
YZ.keys = keys;
YZ.count = function () { return Object.keys(T).length; };
YZ.dosyaAdi = dosyaAdi;
YZ.metinEkle = metinEkle;
