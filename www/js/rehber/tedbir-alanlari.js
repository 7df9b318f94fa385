import { ZV, KFN } from "../kabuk/nesneler.js";
import { h, durum } from "../kabuk/kabuk.js";
import * as sinifDeposu from "../sinif/sinif-deposu.js";
import { sihirbaz } from "../arayuz/sihirbaz.js";

// The pieces the counselling-measure forms' steps are made of: the class and student selectors,
// text fields, growing row tables, goal cards and the subject boxes. Every piece writes into the
// form values and calls the wizard's update; a piece whose rows change redraws itself only.

var D = KFN.tedbir;
var metin = ZV.metin;
var sayac = 0;

function not(metinler) { return h("p", { "class": "zvx-not kfn-dt-not wide", text: metinler }); }
function baslik(metinler, id) { return h("h3", { "class": "kfn-dt-bas wide", id: id, text: metinler }); }
function yeniId(on) { sayac++; return on + sayac; }

// One control for a value: a date input, a four-row text area or a one-line input.
function kontrol(tur, deger, ozellik) {
  var el = tur === "area" ? h("textarea", Object.assign({ rows: 4 }, ozellik))
    : h("input", Object.assign({ type: tur === "date" ? "date" : "text" }, ozellik));
  el.value = metin(deger);
  return el;
}

// A labelled field bound to f[k]; `sonra` runs after each change, before the update.
function alan(f, k, etiket, tur, guncelle, sonra) {
  var el = kontrol(tur, f[k], { name: k });
  el.addEventListener("input", function () {
    f[k] = el.value;
    if (sonra) sonra(el.value);
    guncelle();
  });
  return h("label", { "class": tur === "area" ? "wide" : "" }, [etiket, el]);
}

function ogrenciDegeri(o) { return metin(o.ad) + (metin(o.no) ? " (" + metin(o.no) + ")" : ""); }
function addan(deger) { return metin(deger).replace(/\s\([^()]*\)$/, "").trim(); }
function ogrenciler(sinif) {
  return sinifDeposu.ogrenciler(sinif).filter(function (o) { return o && typeof o === "object"; });
}
// Whether `ogrenci` names a pupil of the form's class as the selector gives it.
function seciliMi(f) {
  var o = metin(f.ogrenci);
  return !!o && ogrenciler(f.sinif).some(function (x) { return ogrenciDegeri(x) === o; });
}

function secenek(deger, yazi, secili) {
  // Set as a property: the element builder leaves out an empty attribute, and an option without
  // a value would take its text as the value.
  var o = h("option", { text: yazi });
  o.value = deger;
  if (secili) o.selected = true;
  return o;
}

// The class and student selectors; `adAlani` is the key of the form's name field, whose input (in
// the same form) follows a chosen pupil.
function seciciler(f, adAlani, guncelle) {
  var sinifSec = h("select", { name: "dtSinif" });
  var ogrSec = h("select", { name: "dtOgrenci" });
  var hazir = KFN.hazirSiniflar();
  var sinif = KFN.sinifNorm(f.sinif);
  sinifSec.appendChild(secenek("", hazir.length ? "— Sınıf listelerimden seç —" : "Sınıf listesi yok (Sınıf Listelerim)", false));
  hazir.forEach(function (k) {
    sinifSec.appendChild(secenek(k, k + " (" + ogrenciler(k).length + ")", k === sinif));
  });

  function ogrencileriDoldur() {
    ogrSec.textContent = "";
    ogrSec.appendChild(secenek("", "— Öğrenci seç —", false));
    var secildi = false;
    ogrenciler(f.sinif).forEach(function (o) {
      var deger = ogrenciDegeri(o);
      var bu = !secildi && (deger === metin(f.ogrenci) || (!!metin(o.ad) && metin(o.ad) === metin(f[adAlani]).trim()));
      secildi = secildi || bu;
      ogrSec.appendChild(secenek(deger, (metin(o.no) ? metin(o.no) + " " : "") + metin(o.ad), bu));
    });
  }
  ogrencileriDoldur();

  sinifSec.addEventListener("change", function () {
    f.sinif = sinifSec.value;
    ogrencileriDoldur();
    guncelle();
  });
  ogrSec.addEventListener("change", function () {
    // Going back to no choice leaves the pupil named by the name field.
    f.ogrenci = ogrSec.value || metin(f[adAlani]);
    var ad = addan(ogrSec.value);
    if (ad) {
      f[adAlani] = ad;
      var girdi = ogrSec.form && ogrSec.form.elements[adAlani];
      if (girdi) girdi.value = ad;
    }
    guncelle();
  });
  return [h("label", {}, ["Sınıf/Şube (listeden seçim)", sinifSec]), h("label", {}, ["Öğrenci (listeden seçim)", ogrSec])];
}

// The name field: typing also names the pupil for the record log, unless a pupil of the class
// was chosen in the selector.
function adAlani(f, k, etiket, guncelle) {
  return alan(f, k, etiket, "text", guncelle, function (v) {
    if (!seciliMi(f)) f.ogrenci = v;
  });
}

function pad(f, k, tur, en) {
  if (!Array.isArray(f[k])) f[k] = [];
  while (f[k].length < en) f[k].push(D.satir(tur, null));
}

// Removes row i, or empties it when it is the only one.
function satirSil(liste, tur, i) {
  if (liste.length > 1) liste.splice(i, 1);
  else liste[0] = D.satir(tur, null);
}

var UZUN = { amac: true, gosterge: true, aciklama: true };

// A growing table of rows of one kind under its caption, padded to `en` rows when drawn.
function satirTablosu(f, k, tur, secim, guncelle) {
  pad(f, k, tur, secim.en);
  var id = yeniId("kfnDtT");
  var kutu = h("div", { "class": "wide", role: "group", "aria-labelledby": id });
  function ciz(odakSatir) {
    kutu.textContent = "";
    var alanlar = D.ALANLAR[tur];
    var govde = h("tbody");
    f[k].forEach(function (r, i) {
      var tr = h("tr");
      alanlar.forEach(function (a, j) {
        var el = kontrol(a === "tarih" ? "date" : UZUN[a] ? "area" : "text", r[a], { "aria-label": secim.sutunlar[j] + " (" + (i + 1) + ". satır)" });
        if (el.tagName === "TEXTAREA") el.rows = 2;
        el.addEventListener("input", function () { r[a] = el.value; guncelle(); });
        tr.appendChild(h("td", {}, el));
      });
      tr.appendChild(h("td", {}, h("button", { type: "button", "class": "sec kfn-dt-sil", title: "Satırı sil",
        "aria-label": "Satırı sil (" + (i + 1) + ". satır)", on: { click: function () {
          satirSil(f[k], tur, i);
          ciz(Math.min(i, f[k].length - 1));
          guncelle();
        } } }, "−")));
      govde.appendChild(tr);
    });
    kutu.appendChild(baslik(secim.baslik, id));
    kutu.appendChild(h("div", { "class": "kfn-tablo" }, h("table", { "class": "kfn-dt-t" }, [
      h("thead", {}, h("tr", {}, secim.sutunlar.map(function (s) { return h("th", { text: s }); }).concat([h("th", {})]))), govde])));
    kutu.appendChild(h("button", { type: "button", "class": "sec", on: { click: function () {
      f[k].push(D.satir(tur, null));
      ciz(f[k].length - 1);
      guncelle();
    } } }, secim.ekle));
    if (odakSatir !== undefined && govde.rows[odakSatir]) govde.rows[odakSatir].querySelector("input,textarea").focus();
  }
  ciz();
  return kutu;
}

var HEDEF_ALANLARI = [["hedef", "Hedef", "area"], ["faaliyet", "Gerçekleştirilecek Faaliyetler", "area"],
  ["gorev", "Görev Alacak Kişi/Kuruluşlar", "text"], ["sure", "Tarih/Süre", "text"],
  ["olcum", "İlerlemenin Nasıl Ölçüleceği (Ara Değerlendirme Takviminin Oluşturulması)", "area"]];

// The goal cards of one list under its caption, padded to three goals when drawn.
function hedefKartlari(f, k, basligi, guncelle) {
  pad(f, k, "hedef", 3);
  var id = yeniId("kfnDtH");
  var kutu = h("div", { "class": "wide", role: "group", "aria-labelledby": id });
  function ciz(odak) {
    kutu.textContent = "";
    kutu.appendChild(baslik(basligi, id));
    f[k].forEach(function (g, i) {
      var kart = h("section", { "class": "kfn-dt-kart", "aria-label": basligi + ", " + (i + 1) + ". Hedef" }, [
        h("div", { "class": "kfn-dt-kart-bas" }, [h("span", { text: (i + 1) + ". Hedef" }),
          h("button", { type: "button", "class": "sec kfn-dt-sil", title: "Hedefi sil", "aria-label": "Hedefi sil (" + (i + 1) + ". Hedef)",
            on: { click: function () {
              satirSil(f[k], "hedef", i);
              ciz(Math.min(i, f[k].length - 1));
              guncelle();
            } } }, "−")])
      ].concat(HEDEF_ALANLARI.map(function (a) {
        var el = kontrol(a[2], g[a[0]], { name: k + "_" + i + "_" + a[0] });
        el.addEventListener("input", function () { g[a[0]] = el.value; guncelle(); });
        return h("label", {}, [a[1], el]);
      })));
      kutu.appendChild(kart);
    });
    kutu.appendChild(h("button", { type: "button", "class": "sec", on: { click: function () {
      f[k].push(D.satir("hedef", null));
      ciz(f[k].length - 1);
      guncelle();
    } } }, "+ Hedef ekle"));
    var kartlar = kutu.querySelectorAll(".kfn-dt-kart");
    if (odak !== undefined && kartlar[odak]) kartlar[odak].querySelector("textarea").focus();
  }
  ciz();
  return kutu;
}

// The three subjects of the measure as check boxes under their caption.
function konuKutulari(f, guncelle) {
  if (!f.konu || typeof f.konu !== "object") f.konu = {};
  return h("fieldset", { "class": "kfn-dt-kutular wide" }, [h("legend", { text: "Danışmanlık Tedbirinin Konusu" })]
    .concat(D.KONULAR.map(function (s) {
      var kutu = h("input", { type: "checkbox", name: "konu_" + s.kod });
      kutu.checked = f.konu[s.kod] === true;
      kutu.addEventListener("change", function () { f.konu[s.kod] = kutu.checked; guncelle(); });
      return h("label", { "class": "kfn-dt-kutu" }, [kutu, s.ad]);
    })));
}

// The help line under the form: one draft per form, kept until it is overwritten; the Word file
// is the record of each child.
var YARDIM = "Bu ekran her form için tek bir taslak tutar; başka bir çocuk için doldurduğunuzda önceki bilgilerin yerine " +
  "yazılır. Her çocuğun formunu Word dosyası olarak indirip saklayın: kayıt o dosyadır.";
function yardim(f, kutu) {
  if (kutu.textContent === YARDIM) return;
  kutu.className = "zvx-not noprint";
  kutu.textContent = YARDIM;
}

// Opens a measure form on the step-by-step screen, without the teacher prefill: at opening the
// saved state is made regular over the defaults, the form date is today and an empty
// practitioner is the profile's name.
function formAc(o) {
  sihirbaz({
    id: o.id, baslik: o.baslik, kaynak: o.kaynak, defaults: o.varsayilan, prefill: false,
    yukle: function (f) {
      D.duzelt(f, o.varsayilan(), o.satirAlanlari);
      D.acilistaDoldur(f, durum.P);
    },
    build: o.build, onUpd: yardim,
    // The forms' own rules (css/rehber.css) reach only the form container of these tools.
    steps: o.steps.map(function (s) {
      return { ad: s.ad, render: function (c, f, guncelle) { c.classList.add("kfn-dt"); s.render(c, f, guncelle); } };
    })
  });
}

KFN.tedbirUI = {
  formAc: formAc, yardim: yardim,
  not: not, baslik: baslik, alan: alan, seciciler: seciciler, adAlani: adAlani,
  satirTablosu: satirTablosu, hedefKartlari: hedefKartlari, konuKutulari: konuKutulari
};
