import { ZV, DEPO, ZVEK } from "../kabuk/nesneler.js";
import { durum } from "../kabuk/kabuk.js";

// The guidance record log `zv_rehber_kayit`: one line each time a guidance document is taken as
// Word, PDF or print: its kind, date and class, a keyed fingerprint of the student text (to tell
// two pupils' forms apart) and the time it was made. No name and no content is ever stored.
//
// A line: {id, t, s, z} with `m` on sociometry lines and `o` when the form named a pupil. `o` is
// an HMAC-SHA-256 of the pupil text under a secret of this device, cut to 16 hex digits. The
// secret never leaves the device (its key is of the kind no file, backup or account carries), so
// whoever holds the log and the class list cannot find the pupil by hashing every name. Lines of
// earlier versions carried an unkeyed 32-bit hash that can be found that way; it is dropped.

var ANAHTAR = "zv_rehber_kayit";
var EN_COK = 3000;
var ISO = /^\d{4}-\d{2}-\d{2}$/;
var AYLAR = ["Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran"];

var KAYIT_AD = [
  ["rehber_ogrenci_gorusme", "Öğrenci görüşmesi"], ["kfn_bireysel", "Bireysel görüşme (rehberlik servisi)"],
  ["rehber_veli_gorusme", "Veli görüşmesi"], ["rehber_ev_ziyareti", "Ev ziyareti"], ["rehber_aile_bilgi", "Aile bilgi formu"],
  ["rehber_gozlem", "Öğrenci gözlem formu"], ["rehber_rpd_yonlendirme", "Rehberlik servisine yönlendirme"],
  ["kfn_sosyometri", "Sosyometri / Kimdir Bu? uygulaması"], ["kfn_risk", "Sınıf risk haritası"], ["ev_bep", "BEP"],
  ["bep_zep", "BEP / ZEP planı"], ["ev_kaynastirma", "Kaynaştırma dönem değerlendirmesi"], ["veli", "Veli toplantısı"],
  ["bep", "BEP geliştirme birimi toplantısı"], ["deo_izleme", "Destek eğitim odası izleme"],
  ["evde_rapor", "Evde eğitim dönem raporu"], ["kfn_dt_plan", "Danışmanlık tedbiri uygulama planı"],
  ["kfn_dt_surec", "Danışmanlık tedbiri süreç raporu"]
];
var ETKINLIK = [["rehber_ogrenci_gorusme", "Öğrenci görüşmesi"], ["rehber_gozlem", "Öğrenci gözlem formu"],
  ["kfn_sosyometri_sosyometri", "Sosyometri uygulaması"], ["kfn_sosyometri_kimdir", "Kimdir Bu? uygulaması"],
  ["kfn_risk", "Sınıf risk haritası çalışması"], ["ev_bep", "BEP hazırlanan öğrenci"], ["bep_zep", "BEP / ZEP planı"],
  ["ev_kaynastirma", "Kaynaştırma dönem değerlendirmesi"]];
var VELI = [["rehber_veli_gorusme", "Veli görüşmesi"], ["rehber_ev_ziyareti", "Ev ziyareti"],
  ["rehber_aile_bilgi", "Aile bilgi formu"], ["veli", "Veli toplantısı"]];
var ISARET = " (kayıtlardan)";

var metin = ZV.metin;
function turMu(id) { return KAYIT_AD.some(function (k) { return k[0] === id; }); }
function etiket(id) { var k = KAYIT_AD.filter(function (x) { return x[0] === id; })[0]; return k ? k[1] : ""; }

// The device's secret: 32 random bytes as hex, made once. Its key holds "sifre", so every feature
// that writes storage into a file leaves it out, and it is not an account key (`zv_`).
var TUZ_ANAHTARI = "kfn_kayit_sifre_tuzu";
var OZET = /^[0-9a-f]{16}$/;
var tuz = null;
function cihazTuzu() {
  if (tuz) return tuz;
  var kayitli = DEPO.oku(TUZ_ANAHTARI, null);
  if (typeof kayitli === "string" && /^[0-9a-f]{64}$/.test(kayitli)) return (tuz = kayitli);
  var b = new Uint8Array(32);
  window.crypto.getRandomValues(b);
  tuz = [].map.call(b, function (x) { return (x < 16 ? "0" : "") + x.toString(16); }).join("");
  // Kept in memory for the page's life even when the write fails (storage full).
  DEPO.yaz(TUZ_ANAHTARI, tuz);
  return tuz;
}

// The pupil text folded to Turkish lower case and single blanks, keyed with the device's secret;
// an empty text gives the empty fingerprint. `anahtarHex` stands in for the secret in tests.
function ogrenciOzeti(text, anahtarHex) {
  var s = metin(text).toLocaleLowerCase("tr-TR").replace(/\s+/g, " ").trim();
  if (!s) return "";
  var mac = ZV.hmacSha256(ZV.hexBayt(anahtarHex || cihazTuzu()), new TextEncoder().encode(s));
  var hex = "";
  for (var i = 0; i < 8; i++) hex += (mac[i] < 16 ? "0" : "") + mac[i].toString(16);
  return hex;
}

// A line as the log keeps it: an `o` of any other form (the unkeyed hash of earlier versions) is
// dropped, so it never travels again.
function temizSatir(k) {
  if (!k || typeof k !== "object" || Array.isArray(k)) return null;
  if (!("o" in k) || (typeof k.o === "string" && OZET.test(k.o))) return k;
  var c = {};
  Object.keys(k).forEach(function (a) { if (a !== "o") c[a] = k[a]; });
  return c;
}

function kayitlar() {
  var l = DEPO.oku(ANAHTAR, []);
  return Array.isArray(l) ? l.map(temizSatir).filter(Boolean) : [];
}

// Rewrites a stored log that still holds lines of the old form; once per page start.
function kayitlariTasi() {
  var l = DEPO.oku(ANAHTAR, null);
  if (!Array.isArray(l)) return false;
  var eski = l.some(function (k) { return temizSatir(k) !== k; });
  if (eski) DEPO.yaz(ANAHTAR, kayitlar());
  return eski;
}

function sayimAnahtari(k) {
  return k.id === "kfn_sosyometri" ? "kfn_sosyometri_" + (k.m === "kimdir" ? "kimdir" : "sosyometri") : k.id;
}

// A record's stamp is its identity (deleting and class transfers go by it), so a new one is the
// time of now, or one past the largest stamp stored when that is not earlier: two records in one
// millisecond, or after the clock was set back, still get stamps of their own.
function yeniDamga(l) {
  var simdi = Date.now(), en = -1;
  l.forEach(function (k) { if (Number.isSafeInteger(k.z) && k.z > en) en = k.z; });
  return Number.isSafeInteger(en + 1) && en + 1 > simdi ? en + 1 : simdi;
}

// Two lines are the same record when every field a line may hold is the same.
function ayniSatir(a, b) {
  return a.z === b.z && a.id === b.id && a.t === b.t && a.s === b.s && metin(a.o) === metin(b.o) && metin(a.m) === metin(b.m);
}

function kayitEkle(id, f) {
  if (!turMu(id) || !f || typeof f !== "object") return;
  var k = { id: id, t: ISO.test(metin(f.tarih)) ? metin(f.tarih) : ZV.isGunuBugun(), s: ZVEK.sinifNorm(f.sinif) };
  var o = ogrenciOzeti(metin(f.ogrenci).trim() ? f.ogrenci : f.ogr);
  if (o) k.o = o;
  var l = kayitlar();
  k.z = yeniDamga(l);
  if (id === "kfn_sosyometri") k.m = f.mod === "kimdir" ? "kimdir" : "sosyometri";
  var ayni = l.some(function (x) {
    return x.id === k.id && x.t === k.t && x.s === k.s && metin(x.o) === metin(k.o) && metin(x.m) === metin(k.m);
  });
  if (ayni) return;
  l.push(k);
  DEPO.yaz(ANAHTAR, l.slice(-EN_COK));
}

// Records taken over from another teacher's device, already reduced to the record's fields (no
// pupil fingerprint): appended in their order unless the record is here already, i.e. a line with
// the same stamp, kind, date, class and technique not yet matched by another line of the same
// take (so taking the same class twice adds nothing, while two records of one millisecond, or two
// records of two devices that share a stamp, are both kept); the log keeps its last 3000. Gives
// how many were added.
function kayitlariAl(gelen) {
  var l = kayitlar();
  function anahtar(k) { return [k.z, k.id, k.t, k.s, metin(k.m)].join("\u0000"); }
  var bilinen = new Map();
  l.forEach(function (k) { var a = anahtar(k); bilinen.set(a, (bilinen.get(a) || 0) + 1); });
  var eklenen = 0;
  gelen.forEach(function (k) {
    k = temizSatir(k);
    if (!k) return;
    var a = anahtar(k), n = bilinen.get(a) || 0;
    if (n) { bilinen.set(a, n - 1); return; }
    l.push(k);
    eklenen++;
  });
  if (eklenen) DEPO.yaz(ANAHTAR, l.slice(-EN_COK));
  return eklenen;
}

// Deletes one record: the stored line equal to the given one (a bare stamp deletes the first line
// with that stamp). Lines of earlier versions may share a stamp; only the chosen one goes.
function kayitSil(kayit) {
  var l = kayitlar();
  var i = l.findIndex(function (k) {
    return typeof kayit === "number" ? k.z === kayit : !!kayit && typeof kayit === "object" && ayniSatir(k, kayit);
  });
  if (i < 0) return;
  l.splice(i, 1);
  DEPO.yaz(ANAHTAR, l);
}
function tumunuSil() { DEPO.yaz(ANAHTAR, []); }

// 2026-2027 → 2026-09-01 … 2027-08-31; a text that names no year gives the current school year.
function yilAraligi(egitimYili) {
  var m = /^(\d{4})/.exec(metin(egitimYili));
  var bugun = new Date();
  var y = m ? Number(m[1]) : bugun.getMonth() >= 8 ? bugun.getFullYear() : bugun.getFullYear() - 1;
  return { bas: y + "-09-01", son: (y + 1) + "-08-31", yil: y };
}

function ayAraligi(egitimYili, ay) {
  var i = AYLAR.indexOf(ay);
  if (i < 0) return null;
  var y = yilAraligi(egitimYili).yil + (i >= 4 ? 1 : 0);
  var a = i < 4 ? i + 9 : i - 3;
  var son = new Date(y, a, 0).getDate();
  var iki = function (n) { return (n < 10 ? "0" : "") + n; };
  return { bas: y + "-" + iki(a) + "-01", son: y + "-" + iki(a) + "-" + iki(son) };
}

function satirlar(eski, yeni) {
  return ZV.lines(eski).filter(function (s) { return s.indexOf(ISARET) < 0; })
    .concat(yeni.map(function (s) { return s + ISARET; })).join("\n");
}

// Writes the counts of the class's records from `bas` to `son` into a report's values, keeping the
// user's own lines; records without a class count for every class. Gives how much was found.
function raporDoldur(f, bas, son) {
  var sinif = ZVEK.sinifNorm(f.sinif);
  var sayi = {};
  kayitlar().forEach(function (k) {
    var t = metin(k.t);
    if (t < bas || t > son) return;
    if (sinif && k.s && ZVEK.sinifNorm(k.s) !== sinif) return;
    var a = sayimAnahtari(k);
    sayi[a] = (sayi[a] || 0) + 1;
  });
  function cizgiler(liste) {
    return liste.filter(function (x) { return sayi[x[0]] > 0; }).map(function (x) { return x[1] + ": " + sayi[x[0]]; });
  }
  var etkinlik = cizgiler(ETKINLIK), veli = cizgiler(VELI);
  f.yapilan = satirlar(f.yapilan, etkinlik);
  f.veli = satirlar(f.veli, veli);
  f.bireysel = "Bireysel görüşme: " + (sayi.rehber_ogrenci_gorusme || 0) +
    ", rehberlik servisine yönlendirme: " + (sayi.rehber_rpd_yonlendirme || 0);
  if (!metin(f.mevcut).trim() && sinif) {
    var n = ZVEK.ogrenciler(sinif).length;
    if (n) f.mevcut = String(n);
  }
  return etkinlik.length + veli.length + (sayi.rehber_ogrenci_gorusme || 0) + (sayi.rehber_rpd_yonlendirme || 0);
}

// Every Word, PDF or print click of a form or tool screen, before the button's own action. A
// document whose build fails is not produced, so it is not recorded either.
function dinle() {
  document.addEventListener("click", function (e) {
    try {
      var hedef = e.target && e.target.closest ? e.target.closest("#bDocx, #bPdf, #bPrint") : null;
      var cur = durum.cur;
      if (!hedef || !cur || !turMu(cur.id)) return;
      if (typeof cur.build === "function") ZV.belge(cur, durum.P, durum.F);
      kayitEkle(cur.id, durum.F);
    } catch (err) { /* recording never stands in the way of the document */ }
  }, true);
}

// A form counted here keeps the date typed into its draft when it opens again (when it has a date
// field): printed again, it is the same event on the same day, so it is recorded once.
ZV.kabuk = ZV.kabuk || {};
ZV.kabuk.tarihKalir = function (t) {
  return !!t && turMu(t.id) && (t.alan || []).some(function (a) { return a && a.k === "tarih" && a.type === "date"; });
};

ZVEK.KAYIT_AD = KAYIT_AD;
ZVEK.kayitlar = kayitlar;
ZVEK.kayitEkle = kayitEkle;
ZVEK.raporDoldur = raporDoldur;
ZVEK.kayitlariAl = kayitlariAl;
ZVEK.kayitSil = kayitSil;
ZVEK.kayitlariSil = tumunuSil;
ZVEK.ogrenciOzeti = ogrenciOzeti;
ZVEK.kayitlariTasi = kayitlariTasi;
ZVEK.KAYIT_OZETI = OZET;
ZVEK.KAYIT_TUZU = TUZ_ANAHTARI;
ZVEK.kayitEtiketi = etiket;
ZVEK.yilAraligi = yilAraligi;
ZVEK.ayAraligi = ayAraligi;
ZVEK.kayitDinle = dinle;
ZVEK.AYLAR = AYLAR;

export { etiket as kayitEtiketi, kayitlar, kayitlariAl, yilAraligi };
