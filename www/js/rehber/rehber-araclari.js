import { ZV, KFN } from "../kabuk/nesneler.js";
import { cats } from "../kabuk/kabuk.js";
import { katalog } from "../kabuk/katalog.js";
import { ekranTablosu } from "../kabuk/index.js";

// The counsellor tools (report file, school summary, backup, target bank, measure forms) and the
// edition switch: when the class-list step has run, the subsystem's step (started by
// rehberlik-ek.js) adds this edition's entries in the catalogue's order below, removes what the
// package excludes, claims the tools' screens for ids the catalogue holds, renames the header
// again and redraws.

var KAYNAK = "Kuzeyfeni " + "1.1.7" + " (özgün)";
var KLS = "Sınıf Listeleri ve Kayıtlar";
// The subsystem's entries in catalogue order; `tam`: counsellor edition only. A title given as a
// function is made when the entry is registered.
var KATALOG = [
  { id: "kfn_hedef", kat: "Rehberlik", baslik: function () { return "Yıllık Hedef ve Etkinlik Bankası (" + KFN.egitimYili() + ")"; } },
  { id: "kfn_erehberlik", kat: "Rehberlik", baslik: "e-Rehberlik'e Giriş Hazırlığı (kopyala-yapıştır)" },
  { id: "kfn_rapor", kat: KLS, baslik: "Sınıf Rapor Dosyası (rehberlik servisine)" },
  { id: "kfn_yedek", kat: KLS, baslik: "Şifreli Yedek ve Sınıf Devri" },
  { id: "kfn_icmal", kat: "Rehberlik", baslik: "Okul Rehberlik İcmali (sınıf raporlarını birleştir)", tam: true },
  { id: "kfn_dt_plan", kat: "Rehberlik", baslik: "Danışmanlık Tedbiri Uygulama Planı (1.6.5.3)", tam: true },
  { id: "kfn_dt_surec", kat: "Rehberlik", baslik: "Danışmanlık Tedbiri Süreç Raporu Formu (1.6.5.4)", tam: true }
];

var araclar = [];

function satir(id) { return KATALOG.filter(function (s) { return s.id === id; })[0] || null; }
function idsi(a) { return typeof a.kayit === "string" ? a.kayit : a.kayit.id; }
// A listed tool takes its place in the list, whenever its module registers; others follow.
function sira(a) { var i = KATALOG.indexOf(satir(idsi(a))); return i < 0 ? KATALOG.length : i; }

// The catalogue entry of a listed tool: no fields, the module's basis line, an empty document.
function kayit(id) {
  var s = satir(id);
  if (!s) throw new Error("Rehberlik araçları listesinde olmayan araç: " + id);
  return {
    id: s.id, kat: s.kat, baslik: typeof s.baslik === "function" ? s.baslik() : s.baslik,
    kaynak: KAYNAK, alan: [], zvx: true, build: function () { return []; }
  };
}

// A tool: its catalogue entry (or the id of a listed tool, whose entry is made at registration),
// the function that draws its screen (given the id and the work area), and, for a tool outside
// the list, whether it belongs to the counsellor edition only.
function arac(k, ekran, yalnizTam) {
  var s = satir(typeof k === "string" ? k : k.id);
  araclar.push({ kayit: k, ekran: ekran, yalnizTam: s ? !!s.tam : !!yalnizTam });
}

function kanca() {
  var tam = ZV.paket.TUR() === "tam";
  var sirali = araclar.map(function (a, i) { return { a: a, i: i }; }).sort(function (x, y) {
    return sira(x.a) - sira(y.a) || x.i - y.i;
  }).map(function (x) { return x.a; });
  sirali.forEach(function (a) {
    var t = typeof a.kayit === "string" ? kayit(a.kayit) : a.kayit;
    if (tam || !a.yalnizTam) katalog.ekle(t, "rehber");
    ekranTablosu.sahiplen(t.id, "rehber", function (w, g) { return a.ekran(g.id, w); });
  });
  ZV.paket.haricSuz();
  ZV.paket.basligiYenile();
  cats();
  // The home screen counts entries; it is drawn again as after the filter, or it would miss these.
  ZV.paket.anaEkraniYenile();
}

KFN.arac = arac;
KFN.kayit = kayit;
KFN.KATALOG = KATALOG.map(function (s) { return s.id; });
KFN.kanca = kanca;
KFN.TUR = function () { return ZV.paket.TUR(); };
KFN.haricSuz = function () { ZV.paket.haricSuz(); };
