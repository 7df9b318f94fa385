import { ZV, EV } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";
import { kancalar } from "../kabuk/index.js";

// The this-week card of the home screen: what is due in the next seven days (late ones in red,
// those within two days in yellow), each with a "Hazırla" button that opens its template, the
// next exam period, the ways to all documents and to the reminders, the notification permission
// and the recently used templates. Also notes every entry that opens as recently used.

var H = EV.hat, ac = H.ac, git = H.git;
var metin = ZV.metin;

function uzaklik(fark) {
  if (fark < 0) return "(" + -fark + " gün geçti)";
  if (fark === 0) return "(bugün)";
  return "(" + fark + " gün)";
}

function satir(x, liste) {
  var t = H.tplFor(x.r, liste);
  var sinif = "evrow" + (x.fark < 0 ? " evgec" : x.fark <= 2 ? " evyakin" : "");
  return h("div", { "class": sinif, "data-id": x.r.id }, [
    h("b", { text: ZV.trDate(x.sonraki) + " " + uzaklik(x.fark) }),
    h("span", { text: metin(x.r.ad) }),
    t ? h("button", { type: "button", "class": "evHazirla", title: t.baslik, "aria-label": "Hazırla: " + t.baslik,
      on: { click: function () { ac(t.id); } } }, "Hazırla") : null
  ]);
}

function izinDugmesi(bugun) {
  var N = window.Notification;
  if (typeof N !== "function" || N.permission !== "default" || typeof N.requestPermission !== "function") return null;
  var dugme = h("button", { type: "button", "class": "sec", on: { click: function () {
    function sonra() {
      ZV.guvenli(function () { H.bildir(bugun); }, "bildirim");
      dugme.remove();
    }
    try {
      var s = N.requestPermission(sonra);
      if (s && typeof s.then === "function") s.then(sonra, sonra);
    } catch (e) { sonra(); }
  } } }, "Bildirimlere izin ver");
  return dugme;
}

function sonKullanilanlar(liste) {
  var byId = {};
  liste.forEach(function (t) { byId[t.id] = t; });
  var ogeler = H.sonlar().filter(function (id) { return byId.hasOwnProperty(id); }).map(function (id) { return byId[id]; });
  if (!ogeler.length) return [];
  return [h("h3", { text: "Son kullanılanlar" }), h("div", { "class": "bar evson" }, ogeler.map(function (t) {
    return h("button", { type: "button", "data-id": t.id, on: { click: function () { ac(t.id); } } }, t.baslik);
  }))];
}

// The card, placed right after the home screen's heading; drawn again, it replaces itself.
function home(w, bugunIso) {
  if (!w) return null;
  var g = H.bugun(bugunIso), liste = H.katalog();
  var kart = h("div", { "class": "evcard", id: "evBuHafta" }, h("h3", { text: "Bu hafta yapmanız gerekenler" }));
  var hafta = EV.yaklasan(7, g);
  if (!hafta.length) {
    var sonra = EV.yaklasan(45, g).slice(0, 3);
    kart.appendChild(h("p", { text: "Önümüzdeki 7 günde hazırlanacak evrak yok." + (sonra.length ? " Yaklaşan evraklar:" : "") }));
    hafta = sonra;
  }
  hafta.forEach(function (x) { kart.appendChild(satir(x, liste)); });

  var sinav = H.siradakiSinav(g);
  if (sinav) {
    kart.appendChild(h("p", { "class": "evnot",
      text: "Sıradaki sınav dönemi: " + ZV.trDate(sinav[0]) + " – " + metin(sinav[1]) }));
  }
  var ay = +g.slice(5, 7);
  kart.appendChild(h("div", { "class": "bar" }, [
    h("button", { type: "button", on: { click: function () { git("tum", { ay: ay }); } } }, "Bu ay gerekenler"),
    h("button", { type: "button", on: { click: function () { git("tum"); } } }, "Tüm Evraklar"),
    h("button", { type: "button", on: { click: function () { git("hatir"); } } }, "Hatırlatıcılar"),
    izinDugmesi(g)
  ]));
  sonKullanilanlar(liste).forEach(function (e) { kart.appendChild(e); });

  var eski = w.querySelector("#evBuHafta");
  if (eski) eski.parentNode.replaceChild(kart, eski);
  else {
    // Right after the screen's heading (a help box may stand above it).
    var baslik = [].filter.call(w.children, function (c) { return c.tagName === "H2"; })[0] || w.firstChild;
    if (baslik) w.insertBefore(kart, baslik.nextSibling); else w.appendChild(kart);
  }
  return kart;
}

kancalar.ekle("anaSayfaKartlari", function (w) { home(w); });
// Every entry of the list that opens counts as used: forms and tools alike (the calendar views
// and own documents are no templates of the list).
kancalar.ekle("formAcildi", function (t) { if (t) EV.used(t.id); });
kancalar.ekle("ekranCizildi", function (ekran, id) {
  if (ekran !== "sel" || typeof id !== "string") return;
  if (H.katalog().some(function (t) { return t.id === id; })) EV.used(id);
});

EV.home = home;
