import { ZV } from "./nesneler.js";
import { h, land, sagla } from "./kabuk.js";
import { kancalar, ekranTablosu } from "./index.js";

// `sel(id)`: opens a catalogue entry; every screen change of the page goes through here.
//  1. An id claimed in the screen table opens its owner's screen, when the catalogue holds the id
//     (or the claim opens without it).
//  2. The "acilmadan" hook may refuse the id (the class-list module refuses ids the package
//     lacks, with a message).
//  3. An entry carrying a claimed screen flag opens that flag owner's screen.
//  4. An entry flagged for a module this package lacks shows that it is not in the package.
//  5. Any other entry opens as a template form.
// After the screen is drawn the "ekranCizildi" hook runs.

var K = ZV.kabuk = ZV.kabuk || {};
// Flags whose screens belong to modules: own documents, legislation, letters.
var MODUL_BAYRAKLARI = ["ozel", "mevzuat", "yazi"];

function sahibinEkrani(sahip, t) {
  var o = sahip.secenek;
  var w = ekranTablosu.ac({ cur: o.hasOwnProperty("cur") ? o.cur : t, mesaj: !!o.mesaj });
  return ZV.guvenli(function () { return sahip.ciz(w, t); }, "\"" + sahip.ad + "\" ekranı (" + sahip.sahip + ")");
}

function modulYok(w, t) {
  w.appendChild(h("h2", { text: t.baslik }));
  w.appendChild(K.mesajAlani());
  w.appendChild(h("p", { text: "Bu bölüm bu pakette yok." }));
}

function ac(id) {
  land(false);
  var t = ZV.get(id);
  var sahip = ekranTablosu.idSahibi(id);
  if (sahip && (t || sahip.secenek.katalogsuz)) return sahibinEkrani(sahip, t || { id: id });
  if (!kancalar.calistir("acilmadan", id)) return undefined;
  if (!t) return undefined;
  var bayrak = ekranTablosu.bayrakSahibi(t);
  if (bayrak) return sahibinEkrani(bayrak, t);
  if (MODUL_BAYRAKLARI.some(function (b) { return t[b]; })) return modulYok(ekranTablosu.ac({ cur: t }), t);
  return K.sablonAc(t);
}

K.modulYok = modulYok;
sagla("sel", function sel(id) {
  var sonuc = ac(id);
  kancalar.calistir("ekranCizildi", "sel", id);
  return sonuc;
});
