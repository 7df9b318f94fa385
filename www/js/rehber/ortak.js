import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";
import { ZV_PAKET } from "../../paket.js";
import * as kayitDefteri from "../sinif/kayit-defteri.js";
import * as sinifDeposu from "../sinif/sinif-deposu.js";

// What the counsellor tools share as data and rules: the module version, the month list of a
// school year, the nine work types a report shows, the twelve risk areas, the school-year range,
// the month of a date, today, the current school year, classes (normalised, ready, in order), the
// safe file-name part and the reading of a count from a file made elsewhere.

var SURUM = "1.1.7";
var AYLAR = ["Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos"];

// The work types people see, in their fixed order: the full label on screens and in the workbook,
// the short one in the summary's Word table.
var ISLER = [
  { id: "rehber_ogrenci_gorusme", ad: "Öğrenci görüşmesi", kisa: "Öğr. gör." },
  { id: "rehber_veli_gorusme", ad: "Veli görüşmesi", kisa: "Veli gör." },
  { id: "rehber_ev_ziyareti", ad: "Ev ziyareti", kisa: "Ev ziy." },
  { id: "rehber_aile_bilgi", ad: "Aile bilgi formu", kisa: "Aile bilgi" },
  { id: "rehber_gozlem", ad: "Gözlem formu", kisa: "Gözlem" },
  { id: "rehber_rpd_yonlendirme", ad: "Rehberlik servisine yönlendirme", kisa: "Yönlendirme" },
  { id: "kfn_sosyometri", ad: "Sosyometri / Kimdir Bu?", kisa: "Sosyometri" },
  { id: "kfn_risk", ad: "Risk haritası", kisa: "Risk har." },
  { id: "veli", ad: "Veli toplantısı", kisa: "Veli topl." }
];

var RISK_ALANLARI = [
  { kod: "dev", ad: "Devamsızlık" }, { kod: "bas", ad: "Akademik güçlük" },
  { kod: "uyum", ad: "Uyum / davranış güçlüğü" }, { kod: "akm", ad: "Akran zorbalığına maruz kalma" },
  { kod: "aku", ad: "Akran zorbalığı uygulama" }, { kod: "aile", ad: "Aile içi güçlük" },
  { kod: "eko", ad: "Ekonomik güçlük" }, { kod: "sag", ad: "Süreğen sağlık sorunu" },
  { kod: "izo", ad: "Sosyal yalnızlık" }, { kod: "terk", ad: "Okulu bırakma riski" },
  { kod: "tek", ad: "Teknoloji / ekran bağımlılığı belirtisi" }, { kod: "dig", ad: "Diğer" }
];

var metin = ZV.metin;

// 2026-2027 → 2026-09-01 … 2027-08-31; a text that does not begin with a year gives the school
// year of today (the record log's rule, so the counts and the log screen agree).
function yilAraligi(egitimYili) { var a = kayitDefteri.yilAraligi(egitimYili); return { bas: a.bas, son: a.son }; }

// "2026-09-14" → "Eylül"; a date without a month number → "".
function ayAdi(iso) {
  var m = parseInt(metin(iso).slice(5, 7), 10);
  return m >= 1 && m <= 12 ? AYLAR[(m + 3) % 12] : "";
}

// The local calendar date: in Turkey the UTC date is yesterday until 03:00.
function bugun() { return ZV.todayIso(); }
function egitimYili() { return metin(ZV.egitimYili()) || "2026-2027"; }
// A year field left empty stands for the current school year.
function yilVeya(ey) { return metin(ey).trim() || egitimYili(); }

function sinifNorm(s) { return sinifDeposu.sinifNorm(s); }
// The class keys of the store that are not waiting for a name, in class order.
function hazirSiniflar() { return sinifDeposu.hazirAnahtarlar(); }
// A class that no class list holds, while lists exist.
function listedeYok(s) { return sinifDeposu.listedeYok(s); }
function sinifSirasi(a, b) { return sinifDeposu.sinifSirasi(metin(a), metin(b)); }

// "9 A" → "9-A", "2026/2027" → "2026-2027": letters (Turkish ones too), digits, "_", "." and "-"
// stay; every other run becomes one hyphen, and no hyphen leads, trails or doubles.
function dosyaAdi(s) {
  return metin(s).replace(/[^A-Za-z0-9_çğıöşüÇĞİÖŞÜ.\-]+/g, "-").replace(/-+/g, "-").replace(/^-|-$/g, "");
}

// A count read from a file made on another computer: a finite number, anything else 0 (a text
// "3" would otherwise join a total as text and give "03").
function sayi(v) { return typeof v === "number" && isFinite(v) ? v : 0; }
// A map read from such a file: a plain object, anything else none.
function nesne(v) { return v && typeof v === "object" && !Array.isArray(v) ? v : null; }
function has(o, k) { return Object.prototype.hasOwnProperty.call(o, k); }
// The program and version that wrote a file, as files and backups record it ("Kuzeyfeni 1.1.7").
function uygulama() { return (ZV.metin((ZV_PAKET || {}).ad).trim() || "Kuzeyfeni") + " " + SURUM; }

KFN.SURUM = SURUM;
KFN.AYLAR = AYLAR;
KFN.ISLER = ISLER;
KFN.RISK_ALANLARI = RISK_ALANLARI;
KFN.yilAraligi = yilAraligi;
KFN.ayAdi = ayAdi;
KFN.bugun = bugun;
KFN.egitimYili = egitimYili;
KFN.yilVeya = yilVeya;
KFN.sinifNorm = sinifNorm;
KFN.hazirSiniflar = hazirSiniflar;
KFN.listedeYok = listedeYok;
KFN.sinifSirasi = sinifSirasi;
KFN.dosyaAdi = dosyaAdi;
KFN.sayi = sayi;
KFN.nesne = nesne;
KFN.has = has;
KFN.uygulama = uygulama;
KFN11.SURUM = SURUM;
