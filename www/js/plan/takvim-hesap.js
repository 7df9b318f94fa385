// The school calendar of the plan tools: dates as ISO texts (YYYY-MM-DD) read as local calendar
// days, the 2026-2027 holidays, lesson hours and their times, the weekly programme and the course
// days it gives between two dates. Pure functions; no date ever goes through UTC, so the results are
// the same in every time zone and across summer-time changes.

var GUNLER = ["Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"];
// Monday to Sunday, the order of the weekly grid.
export var HAFTA_SIRASI = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"];

function iki(n) { return (n < 10 ? "0" : "") + n; }
function isoYaz(d) { return d.getFullYear() + "-" + iki(d.getMonth() + 1) + "-" + iki(d.getDate()); }
function gunlerArasi(a, b) {
  var out = [];
  for (var d = parseIso(a); d && isoYaz(d) <= b; d = new Date(d.getFullYear(), d.getMonth(), d.getDate() + 1)) out.push(isoYaz(d));
  return out;
}

// The holiday sets of the 2026-2027 school year, in the order they are applied.
export var TATIL = {
  yil: "2026-2027",
  setler: [
    { id: "ara1", etiket: "1. dönem ara tatili (16–20 Kasım 2026)", gunler: gunlerArasi("2026-11-16", "2026-11-20") },
    { id: "ara2", etiket: "2. dönem ara tatili (8–12 Mart 2027)", gunler: gunlerArasi("2027-03-08", "2027-03-12") },
    { id: "yariyil", etiket: "Yarıyıl tatili (25 Ocak–5 Şubat 2027)", gunler: gunlerArasi("2027-01-25", "2027-02-05") },
    { id: "resmi", etiket: "Resmî tatil günleri", gunler: ["2026-10-29", "2027-01-01", "2027-03-09", "2027-03-10", "2027-03-11",
      "2027-04-23", "2027-05-01", "2027-05-16", "2027-05-17", "2027-05-18", "2027-05-19"] },
    { id: "arefe", etiket: "Arefe (yarım gün)", gunler: ["2026-10-28", "2027-03-08", "2027-05-15"] }
  ]
};
var ARALAR = { ara1: 1, ara2: 1, yariyil: 1 };

// A local Date of an ISO text naming a real calendar day, else null.
export function parseIso(s) {
  var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(s === undefined || s === null ? "" : s));
  if (!m) return null;
  var y = +m[1], a = +m[2] - 1, g = +m[3];
  var d = new Date(y, a, g);
  if (d.getFullYear() !== y || d.getMonth() !== a || d.getDate() !== g) return null;
  return d;
}
export function validIso(s) { return parseIso(s) !== null; }

// The ISO date n calendar days after iso (before, when n is negative); "" for an invalid date.
export function addDays(iso, n) {
  var d = parseIso(iso);
  if (!d) return "";
  return isoYaz(new Date(d.getFullYear(), d.getMonth(), d.getDate() + (Number(n) || 0)));
}

// Every day from a to b inclusive; empty when either is invalid or a is after b.
export function range(a, b) {
  if (!validIso(a) || !validIso(b) || a > b) return [];
  return gunlerArasi(a, b);
}

export function gunAd(iso) { var d = parseIso(iso); return d ? GUNLER[d.getDay()] : ""; }
export function trDate(iso) {
  var d = parseIso(iso);
  return d ? iki(d.getDate()) + "." + iki(d.getMonth() + 1) + "." + d.getFullYear() : "…/…/20…";
}

// The days with the weekends next to them: the Saturday and Sunday before a Monday and after a
// Friday; sorted, each once.
export function haftaSonuEkle(gunler) {
  var k = Object.create(null);
  (gunler || []).forEach(function (g) {
    var d = parseIso(g);
    if (!d) return;
    k[g] = 1;
    if (d.getDay() === 1) { k[addDays(g, -2)] = 1; k[addDays(g, -1)] = 1; }
    if (d.getDay() === 5) { k[addDays(g, 1)] = 1; k[addDays(g, 2)] = 1; }
  });
  return Object.keys(k).sort();
}

// Closed and half days of the switches (a set is applied unless its switch is false): {kapali, yarim},
// each an object of ISO dates. A half day that is also closed is only closed.
export function tatilDurum(sec) {
  sec = sec || {};
  var kapali = Object.create(null), yarim = Object.create(null);
  TATIL.setler.forEach(function (t) {
    if (sec[t.id] === false) return;
    var gunler = ARALAR[t.id] ? haftaSonuEkle(t.gunler) : t.gunler;
    gunler.forEach(function (g) { if (t.id === "arefe") yarim[g] = true; else kapali[g] = true; });
  });
  Object.keys(yarim).forEach(function (g) { if (kapali[g]) delete yarim[g]; });
  return { kapali: kapali, yarim: yarim };
}

// The end of `saat` lesson hours of 40 minutes from the start (empty or without a colon: 15:00).
export function bitisHesap(bas, saat) {
  var m = /^\s*(\d{1,2}):(\d{2})/.exec(String(bas === undefined || bas === null ? "" : bas));
  var dk = m ? (+m[1]) * 60 + (+m[2]) : 15 * 60;
  dk += Math.round((Number(saat) || 0) * 40);
  if (dk < 0) dk = 0;
  return iki(Math.floor(dk / 60) % 24) + ":" + iki(dk % 60);
}

// The suggested times of a weekday: 15:00 on school days, 10:00 at the weekend.
export function varsayilanAralik(gun, saat) {
  var no = gunNo(gun);
  var bas = no === 0 || no === 6 ? "10:00" : "15:00";
  return { baslangic: bas, bitis: bitisHesap(bas, saat) };
}

// The time column of a course day; never the duration.
export function saatYazi(s) {
  s = s || {};
  var b = s.baslangic || "", e = s.bitis || "";
  var x = b && e ? b + "–" + e : b || e;
  if (s.yarim) x = x ? x + " · yarım gün" : "yarım gün";
  return x;
}

// A weekday as its number (0 = Sunday) from its Turkish name or a number 0-6; -1 otherwise.
export function gunNo(g) {
  if (typeof g === "number") return g >= 0 && g <= 6 && g % 1 === 0 ? g : -1;
  return GUNLER.indexOf(String(g === undefined || g === null ? "" : g).trim());
}

// The weekly programme of a saved record: a list of {gun, saat, baslangic, bitis} with whole hours
// 0 to 10. Anything else (a text of an older form, hours out of range) is no programme at all.
export function haftaOku(hafta) {
  if (!Array.isArray(hafta)) return [];
  var out = [];
  for (var i = 0; i < hafta.length; i++) {
    var e = hafta[i];
    if (!e || typeof e !== "object") return [];
    var s = e.saat === "" || e.saat === undefined || e.saat === null ? 0 : Number(e.saat);
    if (!(s >= 0 && s <= 10) || s % 1 !== 0 || gunNo(e.gun) < 0) return [];
    out.push({ gun: e.gun, saat: s, baslangic: typeof e.baslangic === "string" ? e.baslangic : "",
      bitis: typeof e.bitis === "string" ? e.bitis : "" });
  }
  return out;
}

export function saatEksik(hafta) {
  return haftaOku(hafta).some(function (e) { return e.saat > 0 && (!e.baslangic || !e.bitis); });
}

// The course days from bas to bit of the weekly programme, holidays of the switches left out.
export function seanslar(bas, bit, hafta, sec) {
  var gunler = range(bas, bit);
  if (!gunler.length) return [];
  var plan = {};
  haftaOku(hafta).forEach(function (e) { if (e.saat > 0) plan[gunNo(e.gun)] = e; });
  var td = tatilDurum(sec);
  var out = [];
  gunler.forEach(function (g) {
    var e = plan[parseIso(g).getDay()];
    if (!e || td.kapali[g]) return;
    var s = { tarih: g, gun: gunAd(g), baslangic: e.baslangic, bitis: e.bitis, sure: e.saat, yarim: !!td.yarim[g], konu: "" };
    s.saat = saatYazi(s);
    out.push(s);
  });
  return out;
}

export function haftalikSaat(hafta) {
  return haftaOku(hafta).reduce(function (t, e) { return t + (e.saat > 0 ? e.saat : 0); }, 0);
}
export function toplamSaat(gunler) {
  return (gunler || []).reduce(function (t, s) { return t + (Number(s.sure) || 0); }, 0);
}

// The typed topics of a saved record: an object of ISO date → text; anything else is none.
export function konularOku(k) {
  return k && typeof k === "object" && !Array.isArray(k) ? k : {};
}

// Each course day's topic: the text typed for its date, else the suggestion at its position.
export function konuDoldur(gunler, konular, oneriler) {
  var k = konularOku(konular);
  oneriler = oneriler || [];
  return (gunler || []).map(function (s, i) {
    var yazi = typeof k[s.tarih] === "string" ? k[s.tarih].trim() : "";
    return Object.assign({}, s, { konu: yazi || (oneriler.length ? oneriler[i % oneriler.length] : s.konu || "") });
  });
}

// Student lines: name, class and school number split at "|", ";" or ",".
export function ogrenciSatirlari(metin) {
  return String(metin === undefined || metin === null ? "" : metin).split(/\r?\n/)
    .map(function (l) { return l.trim(); }).filter(Boolean)
    .map(function (l) { var p = l.split(/\s*[|;,]\s*/); return { ad: p[0] || "", sinif: p[1] || "", no: p[2] || "" }; });
}
