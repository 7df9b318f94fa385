import { ZV, DEPO, KFN, KFN11 } from "../kabuk/nesneler.js";
import { durum } from "../kabuk/kabuk.js";
import { HEDEF } from "./hedef-veri.js";

// The year's general target in the class guidance annual plan: the bank entry of a school year,
// the plan extension (a field `hedef` and the target's monthly rows merged into the month table,
// with a note), and the plan's rows as the plan builds them for the profile.

var PLAN = "sinif_rehberlik";
var metin = ZV.metin;

// The bank entry of the school year typed (trimmed), or of the current one when none is; null
// when the bank has none.
export function hedefYil(ey) {
  var y = metin(ey).trim() || KFN.egitimYili();
  return Object.prototype.hasOwnProperty.call(HEDEF, y) ? HEDEF[y] : null;
}

function ayNo(ay) {
  var i = KFN.AYLAR.indexOf(metin(ay).trim());
  return i < 0 ? KFN.AYLAR.length : i;
}

// The rows of a month table with the target's rows: the plan's rows of a month first, then the
// target's, months in school-year order, a month not in the list after all months.
export function satirlariBirlestir(rows, e) {
  var hepsi = (Array.isArray(rows) ? rows : []).concat(e.etk.map(function (r) {
    return [r[0], "", r[1] + " · Genel hedef: " + e.ad, r[2], r[3]];
  }));
  return hepsi.map(function (r, i) { return { r: r, i: i, ay: ayNo(Array.isArray(r) ? r[0] : "") }; })
    .sort(function (a, b) { return a.ay - b.ay || a.i - b.i; })
    .map(function (x) { return x.r; });
}

function notBlogu(e) {
  return { t: "note", x: "\"Genel hedef: " + e.ad + "\" satırları Bakanlığın bu yıl için belirlediği genel hedefe yönelik etkinlik önerileridir; okulunuzun rehberlik programı ve RAM materyalleriyle karşılaştırarak düzenleyiniz." };
}

// Extends the annual plan once per page; nothing when the template is missing.
export function plaNaHedefEkle() {
  var t = ZV.get(PLAN);
  if (!t || typeof t.build !== "function" || t._kfn11 || t.build._hedefli) return;
  t._kfn11 = true;
  t.alan = Array.isArray(t.alan) ? t.alan : [];
  if (!t.alan.some(function (a) { return a && a.k === "hedef"; })) {
    t.alan.push({ k: "hedef", l: "Genel hedef etkinliklerini ekle", type: "select", opts: ["Evet", "Hayır"] });
  }
  var onceki = t.build;
  t.build = hedefli;
  hedefli._hedefli = true;
  function hedefli(p, f) {
    var bloklar = onceki.call(this, p, f);
    if (!f || metin(f.hedef) === "Hayır") return bloklar;
    var e = hedefYil(f.egitim_yili);
    if (!e || !e.etk.length || !Array.isArray(bloklar)) return bloklar;
    var yeni = bloklar.map(function (b) {
      if (b && b.t === "table" && Array.isArray(b.head) && b.head[0] === "Ay") return Object.assign({}, b, { rows: satirlariBirlestir(b.rows, e) });
      return b;
    });
    var yer = yeni.length > 2 ? yeni.length - 2 : yeni.length;
    yeni.splice(yer, 0, notBlogu(e));
    return yeni;
  }
}

// The annual plan's form values (its defaults with the saved form laid over them) and the header
// and rows of its month table as built for the profile; null without the plan or its table.
export function planSatirlari() {
  var t = ZV.get(PLAN);
  if (!t || typeof t.build !== "function") return null;
  var F = ZV.defaults(t);
  var kayitli = DEPO.okuNesne("zv_f_" + PLAN, {});
  Object.keys(kayitli).forEach(function (k) { F[k] = kayitli[k]; });
  var bloklar;
  try { bloklar = t.build(durum.P || {}, F); } catch (e) { return null; }
  var tablo = (Array.isArray(bloklar) ? bloklar : []).filter(function (b) {
    return b && b.t === "table" && Array.isArray(b.head) && b.head[0] === "Ay";
  })[0];
  if (!tablo) return null;
  return { F: F, head: tablo.head.slice(), rows: (Array.isArray(tablo.rows) ? tablo.rows : []).map(function (r) { return Array.isArray(r) ? r.map(metin) : []; }) };
}

KFN11.HEDEF = HEDEF;
KFN11.hedefYil = hedefYil;
KFN11.plaNaHedefEkle = plaNaHedefEkle;
KFN11.planSatirlari = planSatirlari;
