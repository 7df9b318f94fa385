import { ZV, YZ } from "../kabuk/nesneler.js";
import { durum } from "../kabuk/kabuk.js";
import { ekranTablosu } from "../kabuk/index.js";

// The letters entry (flag `yazi`): the letter screen gets the profile, the filter of the letters
// a counsellor writes, and a letter to open at once, taken once from the global YZ_OPEN (the
// global search sets it). The letter templates and their screen `YZ.ui` are a module of their
// own; a page without it shows that letters are not in this package.

var YAZI_KATLARI = ["Öğretmen Dilekçeleri", "Genel Yazışmalar", "Öğrenci İşleri"];
var YAZI_ANAHTARLARI = ["Öğretmen", "Rehber", "Kulüp", "Belirli", "Nöbet", "Sınav", "Egzersiz", "Gezi", "Ders "];

function suzgec(ad, kat) {
  if (YAZI_KATLARI.indexOf(kat) >= 0) return true;
  return YAZI_ANAHTARLARI.some(function (k) { return ZV.metin(ad).indexOf(k) >= 0; });
}

ekranTablosu.sahiplen({ bayrak: "yazi" }, "yazi", function (w, t) {
  var acilacak = window.YZ_OPEN;
  window.YZ_OPEN = undefined;
  if (typeof YZ.ui !== "function") return ZV.kabuk.modulYok(w, t);
  return YZ.ui(w, durum.P, suzgec, acilacak);
});

YZ.suzgec = suzgec;
