import { ZV } from "../kabuk/nesneler.js";

// Values on their way into a document: the stored profile made regular, each value isolated in
// its writing direction, and the one rule for a signer's title.
var metin = ZV.metin;
function kucuk(s) { return metin(s).toLocaleLowerCase("tr-TR"); }

// A signer's title, by one rule for every signature block: a branch that already names the role
// ("Rehber Öğretmen", "Psikolojik Danışman", "Sınıf Öğretmeni") stands as typed; the counsellors'
// branch ("Rehberlik", "Rehberlik ve Psikolojik Danışmanlık", "PDR") is the role "Rehber Öğretmen";
// any other branch is the branch's teacher ("Türkçe" → "Türkçe Öğretmeni").
var ROL = /(^|\s)(öğretmen|öğretmeni|danışman|danışmanı)(\s|\/|\)|$)/;
var REHBERLIK_BRANSI = /^(rehberlik|pdr|rehberlik ve psikolojik danışma(nlık)?|psikolojik danışma ve rehberlik)$/;
function unvan(brans, yoksa) {
  var b = metin(brans).trim().replace(/\s+/g, " ");
  if (!b) return yoksa === undefined ? "Öğretmen" : yoksa;
  var k = kucuk(b);
  if (REHBERLIK_BRANSI.test(k)) return "Rehber Öğretmen";
  return ROL.test(k) ? b : b + " Öğretmeni";
}

// The stored profile as every reader needs it: each field a text, `zumre` a list of texts (a
// synced or hand-edited profile may hold one text with a name a line, or a number).
var PROFIL_METINLERI = ["ad", "brans", "okul", "il", "ilce", "mudur", "sinif", "zumre_baskani", "my"];
function profilDuzelt(p) {
  var kaynak = p && typeof p === "object" && !Array.isArray(p) ? p : {};
  var out = {};
  Object.keys(kaynak).forEach(function (k) {
    var v = kaynak[k];
    if (k === "zumre") return;
    out[k] = v !== null && typeof v === "object" ? "" : metin(v);
  });
  PROFIL_METINLERI.forEach(function (k) { if (!out.hasOwnProperty(k)) out[k] = ""; });
  var z = kaynak.zumre;
  var liste = Array.isArray(z) ? z : typeof z === "string" ? z.split(/[\n;,]/) : [];
  out.zumre = liste.map(function (u) { return u !== null && typeof u === "object" ? "" : metin(u).trim(); })
    .filter(Boolean);
  return out;
}

// A value typed or pasted with a bidirectional override (U+202E) would turn the rest of its
// paragraph around; wrapped in an isolate it turns only itself. Isolates inside the value are
// dropped first, so it cannot close the wrapper early.
var YON = /[\u202a-\u202e\u2066-\u2069]/;
function yalit(v) {
  if (typeof v !== "string" || !YON.test(v)) return v;
  return "\u2068" + v.replace(/[\u2066-\u2069]/g, "") + "\u2069";
}
function yalitilmis(o) {
  var out = {};
  Object.keys(o || {}).forEach(function (k) {
    out[k] = Array.isArray(o[k]) ? o[k].map(yalit) : yalit(o[k]);
  });
  return out;
}

// The blocks of the open document, as the preview, the print view and the Word file all take them.
function belge(t, p, f) {
  return t.build(yalitilmis(profilDuzelt(p)), yalitilmis(f || {}));
}

ZV.unvan = unvan;
ZV.profilDuzelt = profilDuzelt;
ZV.yalit = yalit;
ZV.belge = belge;
