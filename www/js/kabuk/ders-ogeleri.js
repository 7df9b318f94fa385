import { MESLEK20 } from "./meslek20.js";
import { TYMMK } from "./tymmk.js";

// The items the course pickers list: the folding every search uses, a course's name as the tables
// write it, and each item with its areas and grades from the curriculum table.
// Folding for matching: Turkish lower case, Turkish letters to their plain forms, every run of
// other characters one space.
var HARF = { "ç": "c", "ğ": "g", "ı": "i", "ö": "o", "ş": "s", "ü": "u", "â": "a", "î": "i", "û": "u" };
// (The plain lower case serves: it gives "I" → "i" and "İ" → "i" with a combining dot, which is
// dropped, so the folded text is the Turkish one, at a fraction of the locale's cost.)
export function nz(s) {
  return String(s === undefined || s === null ? "" : s).toLowerCase()
    .replace(/i\u0307/g, "i")
    .replace(/[çğıöşüâîû]/g, function (c) { return HARF[c]; })
    .replace(/[^a-z0-9]+/g, " ").trim();
}

// A course's name as the curriculum tables and the lists both write it.
export function dersAdi(s) {
  return String(s === undefined || s === null ? "" : s).replace(/^\s*(Ortaokul|İlkokul)\s+/, "")
    .replace(/\s+Dersi(\s[\s\S]*|)$/, "").replace(/\s+/g, " ").trim();
}

// The curriculum table's courses: folded name → areas and grades. Built on first use from the
// course table when the page holds one, else the vocational table; without either, empty.
var meta = null;
function dersBilgisi() {
  if (meta) return meta;
  var tablo = Array.isArray(TYMMK.liste) && TYMMK.liste.length ? TYMMK.liste
    : Array.isArray(MESLEK20.liste) ? MESLEK20.liste : [];
  meta = Object.create(null);
  tablo.forEach(function (r) {
    if (!r || typeof r !== "object") return;
    var k = nz(dersAdi(r.d));
    if (!k) return;
    var m = meta[k] || (meta[k] = { a: [], s: [] });
    var alan = String(r.alan === undefined || r.alan === null ? "" : r.alan).trim();
    if (alan && m.a.indexOf(alan) < 0) m.a.push(alan);
    if (r.ihl && m.a.indexOf("İHL") < 0) m.a.push("İHL");
    var s = r.s === undefined || r.s === null ? "" : String(r.s).trim();
    if (s && m.s.indexOf(s) < 0) m.s.push(s);
  });
  return meta;
}

// An item from its value and text. Items are made anew from the options at every drawing; what
// depends on the text alone (areas, grades, folded texts) is kept per text.
var katlanmis = new Map();
export function oge(v, t) {
  var k = katlanmis.get(t);
  if (!k) {
    var m = dersBilgisi()[nz(dersAdi(t))] || { a: [], s: [] };
    var parca = [t].concat(m.a);
    m.s.forEach(function (s) { parca.push(s, " sinif ", s, ". sinif"); });
    k = { a: m.a, s: m.s, nt: nz(t), ara: nz(parca.join(" ")) };
    if (katlanmis.size > 20000) katlanmis.clear();
    katlanmis.set(t, k);
  }
  return { v: v, t: t, a: k.a, s: k.s, nt: k.nt, ara: k.ara };
}
