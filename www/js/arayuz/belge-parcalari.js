import { ZV, ZVX } from "../kabuk/nesneler.js";
import { ZV_PAKET } from "../../paket.js";
import { h } from "../kabuk/kabuk.js";

// Small pieces the plan tools' documents and screens share: the plan heading, the office note,
// the signature block, and the labelled text field a step draws.

// The official heading from the school, province and district given, then the school year and
// the title in capitals.
function planBasligi(p, baslik, yil) {
  p = p || {};
  return ZV.resmiUst({ okul: p.okul, il: p.il, ilce: p.ilce }).concat([{
    t: "h1", x: ((ZV.metin(yil).trim() || "2026-2027") + " EĞİTİM-ÖĞRETİM YILI " + ZV.metin(baslik)).toLocaleUpperCase("tr-TR")
  }]);
}

// Advice to the user: on screen beside the preview, never on the signed paper or in the Word file.
function ofisNotu() {
  return { t: "note", ekran: true, x: "Çıktıyı kullanmadan önce kurumunuzun ve ilçe millî eğitim müdürlüğünün güncel evrak formatını kontrol ediniz. Bu belge resmî onay yerine geçmez." };
}

// Whether the profile is a guidance counsellor's: a branch that names guidance or counselling,
// but not a class guidance teacher's ("Sınıf Rehber Öğretmeni"), or, with no branch entered,
// this counsellor edition itself. A counsellor signs in the guidance
// teacher's place, never in the class or subject teacher's.
var REHBERLIK = /(^|\s)(rehber|rehberlik|pdr|psikolojik)(\s|$)/;
function rehberProfili(p) {
  var b = ZV.metin((p || {}).brans).trim().toLocaleLowerCase("tr-TR");
  if (b) return REHBERLIK.test(b) && b.indexOf("sınıf") < 0;
  return (ZV_PAKET.tur || "tam") === "tam";
}

// sutun: 2 or 4 names a row instead of three.
function imzaBlogu(adlar, sutun) {
  var b = { t: "sign", names: (adlar || []).map(ZV.metin) };
  if (sutun) b.sutun = sutun;
  return b;
}

// A text field in a label carrying the field label as its own text (so the class-list
// suggestions recognise class and student fields); it writes the values and updates.
function alan(f, k, etiket, tur, ph, guncelle) {
  var girdi = h("input", { name: k, type: tur || "text", placeholder: ph });
  girdi.value = ZV.metin(f[k]);
  girdi.addEventListener("input", function () { f[k] = girdi.value; guncelle(); });
  return h("label", {}, [etiket, girdi]);
}

// The same for a text of several lines.
function metinAlani(f, k, etiket, guncelle, ph) {
  var kutu = h("textarea", { name: k, rows: 4, placeholder: ph || "" });
  kutu.value = ZV.metin(f[k]);
  kutu.addEventListener("input", function () { f[k] = kutu.value; guncelle(); });
  return h("label", {}, [etiket, kutu]);
}

ZVX.belge = { planBasligi: planBasligi, ofisNotu: ofisNotu, rehberProfili: rehberProfili, imzaBlogu: imzaBlogu, alan: alan, metinAlani: metinAlani };

export { planBasligi, ofisNotu, rehberProfili, imzaBlogu, alan, metinAlani };
