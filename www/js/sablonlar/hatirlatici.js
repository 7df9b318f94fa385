import { ZV, DEPO, EV } from "../kabuk/nesneler.js";
import { EVP } from "./ev-veri.js";
import { baslangic } from "../kabuk/index.js";

// Reminders and the calendar of documents: the reminder list (seeded once from the school-year
// events, then the user's), when a reminder next falls, which template it prepares, what is due
// around today, the months in which a template is usually needed, the recently used templates and
// the one browser notification a day.
//
// "Today" is the local calendar date at noon; every function that depends on it takes an ISO date
// that stands in for today, so the screens and the tests agree on one clock.

var GUN = 86400000;
var ISO = /^(\d{4})-(\d{2})-(\d{2})$/;
var SON = "ev_son", SON_EN_COK = 8;
var AY_ADLARI = { 9: "Eylül", 10: "Ekim", 11: "Kasım", 12: "Aralık", 1: "Ocak", 2: "Şubat", 3: "Mart",
  4: "Nisan", 5: "Mayıs", 6: "Haziran" };
var OKUL_AYLARI = [9, 10, 11, 12, 1, 2, 3, 4, 5, 6];

var metin = ZV.metin;
function kucuk(s) { return metin(s).toLocaleLowerCase("tr-TR"); }
function iki(n) { return (n < 10 ? "0" : "") + n; }
function ayar() { return (typeof EV.ayar === "function" && EV.ayar()) || {}; }
function veri() { return EVP; }

// A date of the calendar at noon, so that day differences survive summer time.
function gunOku(iso) {
  var m = ISO.exec(metin(iso).trim());
  if (!m) return null;
  var d = new Date(+m[1], +m[2] - 1, +m[3], 12);
  return d.getMonth() === +m[2] - 1 ? d : null;
}
function isoYaz(d) { return d.getFullYear() + "-" + iki(d.getMonth() + 1) + "-" + iki(d.getDate()); }
function bugun(iso) {
  if (gunOku(iso)) return isoYaz(gunOku(iso));
  var d = new Date();
  return isoYaz(new Date(d.getFullYear(), d.getMonth(), d.getDate(), 12));
}
function gunFarki(a, b) { return Math.round((gunOku(a) - gunOku(b)) / GUN); }

// The k-th monthly occurrence after the first date. It keeps its day of the month, cut to the
// month's last day; a first date on its month's last day stays on the last day of every month.
function ayEkle(ilk, k) {
  var d = gunOku(ilk), y = d.getFullYear(), m = d.getMonth() + k;
  var ilkAySonu = new Date(y, d.getMonth() + 1, 0).getDate();
  var aySonu = new Date(y, m + 1, 0).getDate();
  var gun = d.getDate() === ilkAySonu ? aySonu : Math.min(d.getDate(), aySonu);
  return isoYaz(new Date(y, m, gun, 12));
}

// The first occurrence of the reminder on or after today (a one-time one: its date, even past).
function sonraki(r, bugunIso) {
  if (!r || !gunOku(r.t)) return null;
  var t = isoYaz(gunOku(r.t)), g = bugun(bugunIso);
  if (r.tek === "h") {
    var d = gunOku(t);
    while (isoYaz(d) < g) d.setDate(d.getDate() + 7);
    return isoYaz(d);
  }
  if (r.tek === "a") {
    var k = 0, x = t;
    while (x < g) x = ayEkle(t, ++k);
    return x;
  }
  return t;
}

// What the main screen gave the module: open a template, show a calendar view, say a message.
function ac(id) { if (typeof ayar().open === "function") ayar().open(id); }
function git(view, option) { if (typeof ayar().go === "function") ayar().go(view, option); }
function mesaj(t, hata) { if (typeof ayar().msg === "function") ayar().msg(t, hata); }

function anahtar() { return "ev_hat_" + (ayar().app || "zv"); }

function tohum() {
  var liste = (veri().takvim || []).map(function (e, i) {
    var not = metin(e[3]).trim();
    return { id: "s" + i, t: metin(e[0]), ad: metin(e[1]) + (not ? " (" + not + ")" : ""), tip: metin(e[2]),
      on: e[2] !== "tatil", tek: "" };
  });
  return liste.concat([
    { id: "r1", t: "2026-09-21", ad: "Nöbet günüm (her hafta) – günü düzenleyin", tip: "nobet", on: false, tek: "h" },
    { id: "r2", t: "2026-11-30", ad: "Kulüp aylık raporu (her ay sonu)", tip: "plan", on: true, tek: "a" },
    { id: "r3", t: "2027-01-15", ad: "BEP dönem değerlendirmesi", tip: "plan", on: true, tek: "" },
    { id: "r4", t: "2026-09-21", ad: "Sorumluluk sınavları (Eylül; tarihleri okul belirler – kontrol ediniz)",
      tip: "sinav", on: true, tek: "" },
    { id: "r5", t: "2027-01-18", ad: "1. dönem not girişlerinin tamamlanması (karne öncesi – kontrol ediniz)",
      tip: "sinav", on: true, tek: "" },
    { id: "r6", t: "2027-06-21", ad: "2. dönem not girişlerinin tamamlanması (kontrol ediniz)", tip: "sinav", on: true, tek: "" }
  ]);
}

// The stored list; absent or unreadable, it is seeded and stored. After that it is the user's.
function hatir() {
  var liste = DEPO.oku(anahtar(), null);
  if (Array.isArray(liste)) return liste.filter(function (r) { return r && typeof r === "object"; });
  liste = tohum();
  DEPO.yaz(anahtar(), liste);
  return liste;
}
function hatirYaz(liste) { DEPO.yaz(anahtar(), liste); }

function katalog() {
  var c = ayar();
  var l = typeof c.list === "function" ? c.list() : (c.ZV || ZV).T;
  return Array.isArray(l) ? l.filter(Boolean) : [];
}

// Which titles a reminder's text points at, most fitting first. Its type says nothing about which
// document it needs (a reminder the user adds is always a "plan"; one the user rewrites keeps the
// type of the event it was), so a text that names no document gets no template.
var METIN_KURALLARI = [
  [["zümre"], ["zümre"]],
  [["şube öğretmenler"], ["şube öğretmenler", "şök"]],
  [["öğretmenler kurulu"], ["öğretmenler kurulu"]],
  [["rehberlik", "yıl sonu"], ["yıl sonu", "rehber"]],
  [["kulüp"], ["kulüp"]],
  [["bep"], ["bep"]],
  [["nöbet"], ["nöbet"]],
  [["sorumluluk"], ["sorumluluk", "sınav"]],
  [["veli toplant"], ["veli toplant"]],
  [["sosyometri", "kimdir bu"], ["sosyometri"]],
  [["risk harita"], ["risk harita"]],
  [["sınav"], ["sınav", "yazılı"]]
];

function icerir(s, parcalar) { return parcalar.some(function (p) { return s.indexOf(p) >= 0; }); }
// In a title a pattern must begin a word: "plan" is a plan, not the middle of "toplantı".
var HARF = "a-zçğıöşüâîû0-9";
function basliktaVar(baslik, parcalar) {
  return parcalar.some(function (p) { return new RegExp("(^|[^" + HARF + "])" + p).test(baslik); });
}

// The reminder's own template; else the first rule its text meets, whose patterns are tried in
// their order (the year-end report before any other guidance title); else a template whose whole
// title the text holds; else none.
function tplFor(r, liste) {
  if (!r) return null;
  liste = liste || katalog();
  if (r.tpl) return liste.filter(function (t) { return t.id === r.tpl; })[0] || null;
  var ad = kucuk(r.ad), desen = null;
  for (var i = 0; i < METIN_KURALLARI.length && !desen; i++) {
    if (icerir(ad, METIN_KURALLARI[i][0])) desen = METIN_KURALLARI[i][1];
  }
  if (desen) {
    for (var j = 0; j < desen.length; j++) {
      var t = liste.filter(function (x) { return basliktaVar(kucuk(x.baslik), [desen[j]]); })[0];
      if (t) return t;
    }
    return null;
  }
  return liste.filter(function (x) { var b = kucuk(x.baslik).trim(); return b && ad.indexOf(b) >= 0; })[0] || null;
}

// The active reminders falling between 3 days ago and `gun` days ahead, by date, each with the
// day it falls on (`sonraki`) and its distance from today in days (`fark`, negative when past).
function yaklasan(gun, bugunIso) {
  var g = bugun(bugunIso);
  return hatir().filter(function (r) { return r.on; }).map(function (r) {
    var s = sonraki(r, g);
    return s ? { r: r, sonraki: s, fark: gunFarki(s, g) } : null;
  }).filter(function (x) { return x && x.fark >= -3 && x.fark <= gun; })
    .sort(function (a, b) { return a.sonraki < b.sonraki ? -1 : a.sonraki > b.sonraki ? 1 : 0; });
}

// The next national exam of the school-year events, today or later.
function siradakiSinav(bugunIso) {
  var g = bugun(bugunIso);
  return (veri().takvim || []).filter(function (e) { return e[2] === "sinav" && metin(e[0]) >= g; })[0] || null;
}

// The months in which a template is usually due: a data record's own list, else the title rules.
var AY_KURALLARI = [
  [/zümre|öğretmenler kurulu/, [9, 2, 6]],
  [/şube öğretmenler|şök/, [10, 11, 4, 5]],
  [/veli toplant|oab genel/, [9, 10, 2]],
  [/kulüp|sosyal etkinlik/, [9, 1, 6]],
  [/yıllık plan|nöbet çizelge|görev dağılım|görevlendirme/, [9]],
  [/sınav|yazılı|optik|cevap anahtar/, [11, 1, 4, 6]],
  [/rehberlik.*(^|[^a-zçğıöşüâîû])plan/, [9, 10]],
  [/yıl sonu|sayım|dönem sonu/, [1, 6]],
  [/proje ödevi|performans/, [10, 2, 5]],
  [/bep/, [10, 2, 6]],
  [/gezi/, [10, 4, 5]],
  [/aylık/, OKUL_AYLARI]
];
function aylar(t) {
  if (!t) return [];
  if (t.ev && Array.isArray(t.ev.ay)) return t.ev.ay.slice();
  var b = kucuk(t.baslik);
  for (var i = 0; i < AY_KURALLARI.length; i++) if (AY_KURALLARI[i][0].test(b)) return AY_KURALLARI[i][1].slice();
  return [];
}

function sonlar() {
  var l = DEPO.oku(SON, []);
  return Array.isArray(l) ? l.filter(function (x) { return typeof x === "string" && x; }) : [];
}
function used(id) {
  if (typeof id !== "string" || !id) return;
  var l = sonlar().filter(function (x) { return x !== id; });
  l.unshift(id);
  DEPO.yaz(SON, l.slice(0, SON_EN_COK));
}

// At most one notification a day, only with the permission granted. Says what it did: "yok"
// (nothing due), "izinsiz", "gosterildi" (already today), "oldu" or "hata".
function bildir(bugunIso) {
  var g = bugun(bugunIso), due = yaklasan(7, g);
  if (!due.length) return "yok";
  var N = window.Notification;
  if (typeof N !== "function" || N.permission !== "granted") return "izinsiz";
  var bayrak = "ev_bildi_" + g;
  if (DEPO.oku(bayrak, null)) return "gosterildi";
  DEPO.yaz(bayrak, "1");
  try {
    new N("Bu hafta " + due.length + " iş var", { body: due.slice(0, 3).map(function (x) {
      return ZV.trDate(x.sonraki) + " " + metin(x.r.ad);
    }).join("\n") });
  } catch (e) { return "hata"; }
  return "oldu";
}

// The day's notification is checked once, a moment after the templates and reminders started.
baslangic.ekle({ ad: "gunlukBildirim", sonra: ["sablonVerisi"], is: function () {
  setTimeout(function () { ZV.guvenli(function () { bildir(); }, "günlük bildirim"); }, 1500);
} });

EV.yaklasan = yaklasan;
EV.aylar = aylar;
EV.used = used;
EV.hat = {
  AY_ADLARI: AY_ADLARI, OKUL_AYLARI: OKUL_AYLARI, bugun: bugun, gunFarki: gunFarki, sonraki: sonraki,
  liste: hatir, yaz: hatirYaz, tplFor: tplFor, katalog: katalog, siradakiSinav: siradakiSinav, sonlar: sonlar,
  bildir: bildir, kucuk: kucuk, ac: ac, git: git, mesaj: mesaj
};
