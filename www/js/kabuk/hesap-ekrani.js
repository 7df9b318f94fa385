import { ZV } from "./nesneler.js";
import { h } from "./kabuk.js";
import { ekranTablosu } from "./index.js";

// The account screen behind the header's account button. Its panel belongs to the module that
// claims the named screen "hesap"; without it the screen says the account is not in this package.
function hesap() {
  var w = ekranTablosu.ac({ cur: null });
  var sahip = ekranTablosu.ekranSahibi("hesap");
  if (sahip) ZV.guvenli(function () { sahip.ciz(w); }, "hesap ekranı");
  else w.appendChild(h("p", { text: "Hesap bölümü bu pakette yok." }));
}
ZV.kabuk.hesap = hesap;
