import { ZV, EV } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";

// The reminders screen: every reminder by date with its switch, date, repeat and text, the
// "Hazırla" button of its template and a button that deletes it; a new one is added for today.
// Every change is stored at once.

var H = EV.hat, ac = H.ac, mesaj = H.mesaj;
var metin = ZV.metin;
var TEKRAR = [["", "Tek sefer"], ["h", "Her hafta"], ["a", "Her ay"]];
var DURUM = {
  yok: "Önümüzdeki 7 günde hatırlatma yok; bildirim gösterilmedi.",
  izinsiz: "Bildirim için tarayıcının izni yok.",
  gosterildi: "Bugünün bildirimi zaten gösterildi.",
  oldu: "Bildirim gösterildi.",
  hata: "Tarayıcı bildirimi gösteremedi."
};

// Changes one reminder in the stored list, found by its id.
function degistir(id, is) {
  var liste = H.liste();
  liste.forEach(function (r) { if (r.id === id) is(r); });
  H.yaz(liste);
}

function hazirlaDugmesi(r) {
  var t = H.tplFor(r);
  if (!t) return h("span", { "class": "evbos" });
  return h("button", { type: "button", "class": "evHazirla", title: t.baslik, "aria-label": "Hazırla: " + t.baslik,
    on: { click: function () { ac(t.id); } } }, "Hazırla");
}

function satir(r, yenile) {
  var id = r.id;
  var dugmeYeri = h("span", { "class": "evhazyer" }, hazirlaDugmesi(r));
  var acik = h("input", { type: "checkbox", on: { change: function () {
    degistir(id, function (x) { x.on = acik.checked; });
    if (acik.closest) acik.closest("li").classList.toggle("evkapali", !acik.checked);
  } } });
  acik.checked = !!r.on;
  var tarih = h("input", { type: "date", value: metin(r.t), on: { change: function () {
    if (!tarih.value) { tarih.value = metin(r.t); return; }
    degistir(id, function (x) { x.t = tarih.value; });
    r.t = tarih.value;
  } } });
  var tekrar = h("select", { on: { change: function () {
    degistir(id, function (x) { x.tek = tekrar.value; });
  } } }, TEKRAR.map(function (o) {
    var secenek = h("option", {}, o[1]);
    secenek.value = o[0];   // "" too: the builder leaves empty attributes out
    return secenek;
  }));
  tekrar.value = r.tek === "h" || r.tek === "a" ? r.tek : "";
  var ad = h("input", { type: "text", value: metin(r.ad), "class": "evad", on: { input: function () {
    degistir(id, function (x) { x.ad = ad.value; });
    r.ad = ad.value;
    dugmeYeri.textContent = "";
    dugmeYeri.appendChild(hazirlaDugmesi(r));
  } } });
  var sil = h("button", { type: "button", title: "Sil", "aria-label": "Sil", on: { click: function () {
    H.yaz(H.liste().filter(function (x) { return x.id !== id; }));
    mesaj("Hatırlatma silindi: " + metin(r.ad));
    yenile();
  } } }, "−");
  return h("li", { "class": "evhat" + (r.on ? "" : " evkapali"), "data-id": id }, [
    h("label", { "class": "evac" }, [acik, " Açık"]),
    h("label", {}, ["Tarih", tarih]),
    h("label", {}, ["Tekrar", tekrar]),
    h("label", { "class": "evmetin" }, ["Hatırlatma", ad]),
    dugmeYeri, sil
  ]);
}

function hatUI(w) {
  var kutu = h("div", { id: "evHatirlatici" });
  var liste = h("ul", { id: "evHatList", "class": "evhatlar" });

  function yenile(odakId) {
    liste.textContent = "";
    H.liste().slice().sort(function (a, b) {
      var x = metin(a.t), y = metin(b.t);
      return x < y ? -1 : x > y ? 1 : 0;
    }).forEach(function (r) { liste.appendChild(satir(r, yenile)); });
    if (odakId) {
      var li = [].filter.call(liste.children, function (x) { return x.getAttribute("data-id") === odakId; })[0];
      var giris = li && li.querySelector(".evad");
      if (giris) { giris.focus(); giris.select(); }
    }
  }

  kutu.appendChild(h("h2", { text: "Hatırlatıcılar" }));
  kutu.appendChild(h("p", { text: "2026-2027 MEB çalışma takvimi ve ÖDSGM sınav takviminden hazırlandı. " +
    "\"kontrol ediniz\" yazanları okulunuzun takvimiyle karşılaştırın. Veriler yalnızca bu cihazda tutulur." }));
  kutu.appendChild(liste);
  kutu.appendChild(h("div", { "class": "bar" }, [
    h("button", { id: "evHatEkle", type: "button", on: { click: function () {
      var yeni = { id: "u" + Date.now(), t: H.bugun(), ad: "Yeni hatırlatma", tip: "plan", on: true, tek: "" };
      H.yaz(H.liste().concat([yeni]));
      yenile(yeni.id);
    } } }, "+ Hatırlatma ekle"),
    h("button", { type: "button", "class": "sec", on: { click: function () {
      var s = H.bildir();
      mesaj(DURUM[s] || "", s === "hata");
    } } }, "Bildirimleri yenile")
  ]));
  yenile();
  var eski = w.querySelector("#evHatirlatici");
  if (eski) eski.parentNode.replaceChild(kutu, eski); else w.appendChild(kutu);
  return kutu;
}

EV.hatUI = hatUI;
