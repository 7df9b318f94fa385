import { tabloOkuyucu, metneCevir } from "./tablo-okuyucu.js";
import { dersSecici } from "./ders-secici.js";

// Reading a list of people: the role of each column from its header, the records of a table or a
// pasted text, their order, the line shown for each, and a chosen file read into a table.
var nrm = dersSecici.nz;

// Header texts by role; the first row that holds the folded text wins.
function kisiler(bas) {
  return [bas, bas + " adi", bas + " soyadi", bas + " adi soyadi"];
}
var ROLLER = [
  ["adsoyad", ["ad soyad", "adi soyadi", "ad soyadi", "adi soyad", "adsoyad", "adisoyadi", "adsoyadi", "adisoyad",
    "adi ve soyadi", "ad ve soyad", "isim soyisim", "isimsoyisim", "isim soyad"]
    .concat(kisiler("ogrenci"), kisiler("ogretmen"), kisiler("personel"), kisiler("uye"), kisiler("veli"),
      ["katilimci", "tam ad", "isim"])],
  ["ad", ["ad", "adi", "isim", "ismi", "ogrenci adi", "ogretmen adi"]],
  ["soyad", ["soyad", "soyadi", "soyisim", "soyismi"]],
  ["gorev", ["gorev", "gorevi", "unvan", "unvani", "kurul gorevi", "gorev unvani", "statu", "statusu", "asil yedek"]],
  ["kurul", ["kurul", "komisyon", "kurul komisyon", "kurul adi", "komisyon adi", "ekip", "birim", "kulup", "kulubu", "topluluk"]],
  ["brans", ["brans", "bransi", "alan", "alani", "ders", "dersi"]],
  ["sinif", ["sinif", "sinifi", "sube", "subesi", "sinif sube", "sinifi subesi"]],
  ["no", ["no", "numara", "numarasi", "okul no", "ogrenci no", "okul numarasi", "s no", "sno", "sira no"]],
  ["tel", ["tel", "telefon", "cep", "gsm", "cep telefonu", "telefon no"]],
  ["proje", ["proje", "proje adi", "yarisma", "proje yarisma"]]
];
var AD_BASLIKLARI = ROLLER[0][1];

export function rolBul(metin) {
  var k = nrm(metin);
  if (!k) return null;
  for (var i = 0; i < ROLLER.length; i++) if (ROLLER[i][1].indexOf(k) >= 0) return ROLLER[i][0];
  if (/soyad/.test(k)) return /ad/.test(k.replace(/soyad/g, "")) ? "adsoyad" : "soyad";
  if (/gorev|unvan/.test(k)) return "gorev";
  if (/kurul|komisyon/.test(k)) return "kurul";
  return null;
}

// Pasted text as rows of cells.
export function metin(s) {
  var satirlar = String(s || "").replace(/\r/g, "").split("\n");
  var ayrac = null;
  if (/\t/.test(s)) ayrac = "\t";
  else if (/;/.test(s)) ayrac = ";";
  else {
    var dolu = satirlar.filter(function (l) { return l.trim(); });
    var virgullu = dolu.filter(function (l) { return l.indexOf(",", 1) > 0; }).length;
    if (dolu.length && virgullu > dolu.length / 2) ayrac = ",";
  }
  return satirlar.map(function (l) {
    return (ayrac ? l.split(ayrac) : [l]).map(function (c) { return c.replace(/^"|"$/g, ""); });
  });
}

function hucre(c) { return c === undefined || c === null ? "" : String(c).trim(); }

// Rows of cells → {kayitlar, basliksiz, roller}.
export function coz(satirlar) {
  var rows = (satirlar || []).map(function (r) { return (Array.isArray(r) ? r : [r]).map(hucre); })
    .filter(function (r) { return r.some(Boolean); });
  var baslik = -1, harita = null, enCok = 0;
  for (var i = 0; i < Math.min(15, rows.length); i++) {
    var m = {};
    rows[i].forEach(function (c, j) { var r = rolBul(c); if (r && !(r in m)) m[r] = j; });
    if (!("adsoyad" in m) && !("ad" in m)) continue;
    var n = Object.keys(m).length;
    if (n > enCok) { enCok = n; baslik = i; harita = m; }
  }
  var basliksiz = baslik < 0, veri;
  if (basliksiz) {
    harita = {};
    var ilk = rows[0] || [];
    for (var j = 0; j < ilk.length; j++) {
      if (!("adsoyad" in harita) && /\p{L}/u.test(ilk[j]) && !/^\d/.test(ilk[j])) harita.adsoyad = j;
      if (!("no" in harita) && /^\d{1,6}$/.test(ilk[j])) harita.no = j;
    }
    veri = rows;
  } else veri = rows.slice(baslik + 1);
  var kayitlar = [];
  veri.forEach(function (r) {
    var k = {};
    Object.keys(harita).forEach(function (rol) { k[rol] = r[harita[rol]] || ""; });
    if (!("adsoyad" in harita) && ("ad" in harita || "soyad" in harita)) k.adsoyad = ((k.ad || "") + " " + (k.soyad || "")).trim();
    delete k.ad;
    delete k.soyad;
    k.adsoyad = String(k.adsoyad || "").replace(/\s+/g, " ").trim();
    var f = nrm(k.adsoyad);
    if (!f || f === "toplam" || f === "genel toplam" || f === "imza" || AD_BASLIKLARI.indexOf(f) >= 0) return;
    kayitlar.push(k);
  });
  var roller = Object.keys(harita).filter(function (r) { return r !== "ad" && r !== "soyad"; });
  return { kayitlar: kayitlar, basliksiz: basliksiz, roller: roller };
}

// Grouped by commission: a blank commission is the one above it.
export function sirala(kayitlar) {
  if (!kayitlar.some(function (k) { return k.kurul; })) return kayitlar.slice();
  var onceki = "", sira = [], gruplar = {};
  kayitlar.forEach(function (k) {
    var kurul = k.kurul || onceki;
    onceki = kurul;
    var yeni = Object.assign({}, k);
    if (kurul) yeni.kurul = kurul;
    if (!(kurul in gruplar)) { gruplar[kurul] = []; sira.push(kurul); }
    gruplar[kurul].push(yeni);
  });
  return [].concat.apply([], sira.map(function (g) { return gruplar[g]; }));
}

// The row shape a field's label asks for, as "(Ad Soyad | Görevi | Kurul)".
export function kalip(etiket) {
  var m = /\(([^()]*\|[^()]*)\)/.exec(String(etiket || ""));
  if (!m) return null;
  var ic = m[1].split("•")[0];
  var iki = ic.indexOf(":");
  if (iki >= 0) ic = ic.slice(iki + 1);
  var k = ic.split("|").map(function (p) {
    var f = nrm(p);
    if (f.indexOf("ogretmen") >= 0 || f === "ad") return "adsoyad";
    return rolBul(p) || f;
  });
  return k.indexOf("adsoyad") >= 0 ? k : null;
}

export function satir(k, desen, ekli) {
  if (desen) return desen.map(function (r) { return k[r] || ""; }).join(" | ");
  var ek = ["gorev", "brans", "sinif", "no"].map(function (r) { return k[r]; }).filter(Boolean);
  return k.adsoyad + (ekli && ek.length ? " – " + ek.join(" / ") : "");
}

// --- Reading files ---------------------------------------------------------------------------

var METIN_DOSYASI = /\.(csv|txt|tsv)$/i;

function imza(bayt, dizi) { return dizi.every(function (b, i) { return bayt[i] === b; }); }
function kontrolVar(bayt) {
  for (var i = 0; i < Math.min(bayt.length, 4096); i++) {
    var b = bayt[i];
    if (b < 9 || (b > 13 && b < 32 && b !== 27)) return true;
  }
  return false;
}

function okumaHatasi(e) {
  if (window.console) window.console.error(e);
  var m = String((e && e.message) || e);
  if (/password|encrypt|ecma-376/i.test(m)) return new Error("dosya parolayla korunuyor; parolasını Excel'de kaldırıp yeniden kaydedin.");
  return new Error("dosya bozuk, eksik ya da bir tablo dosyası değil.");
}

// A chosen file → the parse result of its best sheet. Text tables are decoded like the class
// lists' (UTF-8 when strict, else the Turkish Windows code page); spreadsheets are read as the
// texts their cells show, and the sheet with the most records is used.
export function dosyaOku(dosya) {
  var ad = String((dosya && dosya.name) || "");
  return Promise.resolve().then(function () { return dosya.arrayBuffer(); }).then(function (tampon) {
    var bayt = new Uint8Array(tampon);
    if (!bayt.length) throw new Error("dosya boş.");
    if (METIN_DOSYASI.test(ad)) return coz(metin(metneCevir(bayt)));
    var zip = imza(bayt, [0x50, 0x4b, 0x03, 0x04]), ole = imza(bayt, [0xd0, 0xcf, 0x11, 0xe0]);
    // Random bytes under a spreadsheet's name would be read as a text table of noise.
    if (!zip && !ole && kontrolVar(bayt)) throw okumaHatasi(new Error("not a spreadsheet: unknown signature"));
    return tabloOkuyucu().then(function (XLSX) {
      var kitap;
      try {
        kitap = XLSX.read(bayt, { type: "array", codepage: 1254, cellDates: false });
      } catch (e) { throw okumaHatasi(e); }
      var enIyi = null;
      (kitap.SheetNames || []).forEach(function (s) {
        var rows = XLSX.utils.sheet_to_json(kitap.Sheets[s], { header: 1, raw: false, defval: "", blankrows: false });
        var sonuc = coz(rows);
        if (!enIyi || sonuc.kayitlar.length > enIyi.kayitlar.length) enIyi = sonuc;
      });
      return enIyi || coz([]);
    });
  });
}

