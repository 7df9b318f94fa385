import { ZV } from "./nesneler.js";
import { h, sagla, cats, profil } from "./kabuk.js";
import { kancalar, ekranTablosu } from "./index.js";

// The home screen (`home`): how many templates are ready, the four steps, and one button per
// category that opens it in the list. Modules add their cards through the "anaSayfaKartlari" hook,
// on a zero timer, and place them themselves (the this-week card goes right after the heading).

var K = ZV.kabuk = ZV.kabuk || {};

function kategoriyeGit(g) {
  K.kategoriAc(g.kat);
  cats();
  if (K.kucukEkran()) K.listeyiAc(true);
  var hedef = [].filter.call(document.querySelectorAll("#cats .cat"), function (c) {
    return c.firstChild && c.firstChild.firstChild && c.firstChild.firstChild.data === g.kat + " (" + g.sablonlar.length + ") ";
  })[0];
  if (hedef && hedef.scrollIntoView) hedef.scrollIntoView({ block: "center" });
}

function home() {
  var w = ekranTablosu.ac();
  var baslik = h("h2", { text: "Hoş geldiniz" });
  w.appendChild(baslik);
  setTimeout(function () { if (baslik.isConnected) kancalar.calistir("anaSayfaKartlari", w); }, 0);
  w.appendChild(h("p", { id: "homeSay",
    text: ZV.T.length + " şablon hazır. " + ZV.egitimYili() + " eğitim-öğretim yılı, " + ZV.donem() + "." }));
  w.appendChild(h("p", { text: "1) Profilinizi bir kez girin. 2) Şablonu soldaki listeden (küçük ekranda ☰ düğmesinden " +
    "ya da aşağıdaki bölümlerden) seçin. 3) Gerekirse tarihleri ve kararları düzenleyin. 4) Word, PDF veya yazdır." }));
  w.appendChild(h("p", { text: "Gündem maddelerinin yanındaki etiketler (yalnızca ekranda görünür): \"resmî kaynak\", \"uygulama örneği\", \"doğrulanmadı\"." }));
  w.appendChild(h("button", { type: "button", on: { click: function () { profil(); } } }, "Profilimi gir"));
  w.appendChild(h("h3", { text: "Bölümler" }));
  w.appendChild(h("div", { id: "homeCats", "class": "bar" }, K.gruplar(ZV.T).map(function (g) {
    return h("button", { type: "button", on: { click: function () { kategoriyeGit(g); } } },
      g.kat + " (" + g.sablonlar.length + ")");
  })));
  kancalar.calistir("ekranCizildi", "home");
}

sagla("home", home);
