import { nz } from "../kabuk/ders-ogeleri.js";
import { TYMMK } from "../kabuk/tymmk.js";

// The outcomes of a course and grade from the curriculum table, and their placing on course days.

// The outcomes of the first entry of the class's grade that matches the course text, unit by unit:
// {bulundu, d, s, kazanimlar: [{kod, metin, unite}]}. An entry without outcomes is not a find.
export function programCiktilar(ders, sinif, tablo) {
  var liste = Array.isArray(tablo) ? tablo : TYMMK.liste;
  var sinifNo = (/^\s*(\d*)/.exec(String(sinif === undefined || sinif === null ? "" : sinif)) || ["", ""])[1];
  var bos = { bulundu: false, d: "", s: sinifNo, kazanimlar: [] };
  if (!sinifNo) return bos;
  var ayni = liste.filter(function (r) { return r && String(r.s) === sinifNo; });
  var dn = nz(ders);
  var kisa = dn.replace(/ dersi$/, "");
  var aday = ayni.filter(function (r) { return nz(r.d).indexOf(kisa) >= 0; });
  if (!aday.length) {
    aday = ayni.filter(function (r) {
      var n = nz(r.d), i = n.indexOf(" dersi");
      var bas = i >= 0 ? n.slice(0, i) : n;
      return (bas && dn.indexOf(bas) >= 0) || n.indexOf(dn) >= 0;
    });
  }
  if (!aday.length) aday = ayni.filter(function (r) { var n = nz(r.d); return n.indexOf("iyep") >= 0 || n.indexOf("yetistirme programi") >= 0; });
  if (!aday.length) return bos;
  var r = aday[0];
  var kazanimlar = [];
  (Array.isArray(r.un) ? r.un : []).forEach(function (u) {
    (u && Array.isArray(u.o) ? u.o : []).forEach(function (o) {
      if (!Array.isArray(o)) return;
      kazanimlar.push({ kod: String(o[0] || ""), metin: String(o[1] || ""), unite: String(u.a || "") });
    });
  });
  return { bulundu: kazanimlar.length > 0, d: String(r.d || ""), s: String(r.s), kazanimlar: kazanimlar };
}

function konusu(k) { return k.kod ? k.kod + " " + k.metin : k.metin; }

// The outcomes laid on the course days in order: each outcome on consecutive days (the further ones
// "Pekiştirme: "), or, with fewer days than outcomes, several outcomes per day joined by " / ".
export function yerlestir(kazanimlar, gunler) {
  var C = (kazanimlar || []).length, S = (gunler || []).length;
  if (!S) return [];
  if (!C) return gunler.map(function (s) { return Object.assign({}, s, { konu: s.konu || "Kazanım girilmedi" }); });
  var out = [];
  if (S >= C) {
    var taban = Math.floor(S / C), artan = S % C, j = 0;
    kazanimlar.forEach(function (k, i) {
      var n = i < artan ? taban + 1 : taban;
      for (var t = 0; t < n; t++, j++) {
        out.push(Object.assign({}, gunler[j], { konu: (t ? "Pekiştirme: " : "") + konusu(k), kod: k.kod, unite: k.unite }));
      }
    });
    return out;
  }
  var her = Math.ceil(C / S);
  return gunler.map(function (s, i) {
    var parca = kazanimlar.slice(i * her, Math.min((i + 1) * her, C));
    if (!parca.length) parca = [kazanimlar[C - 1]];
    return Object.assign({}, s, {
      konu: parca.map(konusu).join(" / "),
      kod: parca.map(function (k) { return k.kod; }).filter(Boolean).join(", "),
      unite: parca[0].unite
    });
  });
}
