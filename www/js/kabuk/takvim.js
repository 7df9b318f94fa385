import { ZV } from "./nesneler.js";
import { h, sagla } from "./kabuk.js";
import { kancalar, ekranTablosu } from "./index.js";

// The calendar screens (`evGo(view, option)`) and the catalogue entries flagged `evgo` that lead
// to them. The views themselves ("tum": all documents by category and month; any other: the
// reminders) belong to the module that claims the named screen "takvim"; without it the screen
// says they are not in this package.

function ciz(w, view, option) {
  var sahip = ekranTablosu.ekranSahibi("takvim");
  if (sahip) {
    ZV.guvenli(function () { sahip.ciz(w, view, option); }, "takvim ekranı");
    return;
  }
  w.insertBefore(h("h2", { text: view === "tum" ? "Tüm Evraklar" : "Hatırlatıcılar" }), w.firstChild);
  w.appendChild(h("p", { text: "Takvim ve hatırlatıcılar bu pakette yok." }));
}

function evGo(view, option) {
  ciz(ekranTablosu.ac({ cur: null, mesaj: true }), view, option);
  kancalar.calistir("ekranCizildi", "evGo");
}

ekranTablosu.sahiplen({ bayrak: "evgo" }, "takvim", function (w, t) {
  ciz(w, t.evgo === true ? "tum" : t.evgo);
}, { cur: null, mesaj: true });

sagla("evGo", evGo);
