import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { msg, cats } from "../kabuk/kabuk.js";
import { katalog } from "../kabuk/katalog.js";
import { kancalar, ekranTablosu } from "../kabuk/index.js";

// The class-list tools (class lists, records, sociometry, risk map): each registers its catalogue
// entry and its screen with `ZVEK.arac`. When the document has been parsed, the subsystem's step
// (started by ekler.js) adds the class-list forms and extensions, puts the tools' entries into the
// catalogue, applies the package filter, claims the tools' screens, refuses ids the package lacks
// and starts binding class and student suggestions to the work area's fields.

var YOK = "Bu bölüm bu pakette yok.";
var araclar = [];

// A tool: its catalogue entry (registered unless its id is already present) and the function that
// draws its screen into the work area, given the id and the work area.
function arac(kayit, ekran) { araclar.push({ kayit: kayit, ekran: ekran }); }

function kanca() {
  ZVEK.formlariGenislet();
  araclar.forEach(function (a) { katalog.ekle(a.kayit, "sinif"); });
  ZV.paket.suz();
  araclar.forEach(function (a) {
    ekranTablosu.sahiplen(a.kayit.id, "sinif", function (w, t) { return a.ekran(t.id, w); }, { katalogsuz: true });
  });
  kancalar.ekle("acilmadan", function (id) {
    if (ZV.get(id)) return true;
    msg(YOK, "err");
    return false;
  });
  cats();
  ZV.paket.anaEkraniYenile();
  ZVEK.gozcuKur();
  ZVEK.doldurKutusuKur();
  ZVEK.kayitlariTasi();
  ZVEK.kayitDinle();
}

ZVEK.arac = arac;
ZVEK.kanca = kanca;
ZVEK.paketSuz = function () { ZV.paket.suz(); };
ZVEK.anaEkraniYenile = function () { ZV.paket.anaEkraniYenile(); };
