import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { h, msg } from "../kabuk/kabuk.js";

// The screen "Sınıf Listelerim": the drop zone and file chooser, the help card for the sibling
// program's file, and the table of stored classes with their pupils, pending rows to name and
// two-click deletes. An import run reads the files one after another, each merged into the store
// before the next is read, and ends with one message.

var KAYIT = { id: "zv_siniflar", kat: "Sınıf Listeleri ve Kayıtlar", baslik: "Sınıf Listelerim (e-Okul / Çizelgeci)", kaynak: "", alan: [] };
var tarihBicimi = null;   // made when a date is first shown: it loads locale data
function tarih(zaman) {
  tarihBicimi = tarihBicimi || new Intl.DateTimeFormat("tr-TR", { day: "2-digit", month: "2-digit", year: "numeric" });
  return tarihBicimi.format(new Date(zaman));
}

function $(id) { return document.getElementById(id); }

// A destructive button: the first click asks by changing its caption, the second acts.
function ikiTik(etiket, soru, is, baslik) {
  var b = h("button", { type: "button", title: baslik, on: {
    click: function () {
      if (b.getAttribute("data-emin") !== "1") { b.setAttribute("data-emin", "1"); b.textContent = soru; return; }
      is();
    }
  } }, etiket);
  return b;
}

function ogrenciSatiri(o) { return o.no ? o.no + " " + o.ad : o.ad; }

function hazirSatir(k, kayit, liste) {
  var ogr = Array.isArray(kayit.ogrenciler) ? kayit.ogrenciler : [];
  var ayrinti = h("tr", { hidden: true }, h("td", { colspan: 4, "class": "zvek-kucuk", text: ogr.map(ogrenciSatiri).join(" · ") }));
  var goster = h("button", { type: "button", "aria-expanded": "false", on: {
    click: function () {
      ayrinti.hidden = !ayrinti.hidden;
      goster.setAttribute("aria-expanded", ayrinti.hidden ? "false" : "true");
    }
  } }, "Göster");
  var zaman = Number(kayit.zaman);
  return [h("tr", { "data-sinif": k }, [
    h("td", {}, h("b", { text: k })),
    h("td", { text: String(ogr.length) }),
    h("td", { text: isFinite(zaman) && zaman > 0 ? tarih(zaman) : "" }),
    h("td", {}, [goster, ikiTik("Sil", "Emin misiniz?", function () { ZVEK.sinifSil(k); liste(); },
      "Bu sınıfın listesini cihazdan sil")])
  ]), ayrinti];
}

function bekleyenSatir(k, kayit, liste) {
  var girdi = h("input", { type: "text", placeholder: "ör. 9-A", size: 8, "aria-label": "Sınıf (" + k.slice(1) + ")" });
  var islendi = false;
  function kaydet() {
    if (islendi || !girdi.value.trim()) return;
    var yeni = ZVEK.adlandir(k, girdi.value);
    if (!yeni) return;
    islendi = true;
    liste();
    msg(yeni + " olarak kaydedildi.");
  }
  girdi.addEventListener("keydown", function (e) { if (e.key === "Enter") { e.preventDefault(); kaydet(); } });
  girdi.addEventListener("change", kaydet);
  var ogr = Array.isArray(kayit.ogrenciler) ? kayit.ogrenciler : [];
  return [h("tr", { "class": "zvek-bekleyen", "data-sinif": k }, [
    h("td", {}, [h("b", { text: "Sınıf bulunamadı: " }), k.slice(1), " → ", girdi]),
    h("td", { text: String(ogr.length) }),
    h("td", {}),
    h("td", { "class": "zvek-kucuk", text: "Sınıfı yazıp Enter'a basın" })
  ])];
}

function listeyiCiz() {
  var kutu = $("zvekSListe");
  if (!kutu) return;
  kutu.textContent = "";
  var depo = ZVEK.siniflar();
  var anahtarlar = ZVEK.anahtarlar();
  if (!anahtarlar.length) {
    kutu.appendChild(h("p", { "class": "zvek-kucuk", text: "Henüz sınıf listesi yok." }));
    return;
  }
  var satirlar = [];
  anahtarlar.forEach(function (k) {
    satirlar = satirlar.concat(ZVEK.bekleyenMi(k) ? bekleyenSatir(k, depo[k] || {}, listeyiCiz) : hazirSatir(k, depo[k] || {}, listeyiCiz));
  });
  kutu.appendChild(h("div", { "class": "zvek-tablo" }, h("table", { "class": "zvek-t" }, [
    h("thead", {}, h("tr", {}, [h("th", { text: "Sınıf" }), h("th", { text: "Öğrenci" }), h("th", { text: "Güncelleme" }),
      h("th", {}, h("span", { "class": "hidden", text: "İşlem" }))])),
    h("tbody", {}, satirlar)
  ])));
  var tumu = ikiTik("Tüm listeleri sil", "Emin misiniz? Tekrar tıklayın", function () {
    ZVEK.tumunuSil();
    listeyiCiz();
    msg("Tüm sınıf listeleri bu cihazdan silindi.");
  });
  tumu.id = "zvekTumSil";
  kutu.appendChild(h("div", { "class": "bar" }, tumu));
}

function ilerleme(metin) {
  var alan = $("zvekIlerleme");
  if (alan) alan.textContent = metin;
}

// A list in which many pupils carry one and the same name was most likely read from a column that
// names someone else (a parent, the class teacher). It is found per class: a name shared by at
// least three pupils and by at least half of the pupils that have a name.
function ortakAd(gelen) {
  var bulunan = null;
  Object.keys(gelen || {}).some(function (k) {
    var sayac = new Map(), adli = 0;
    (Array.isArray(gelen[k]) ? gelen[k] : []).forEach(function (o) {
      var ad = o && o.ad !== undefined && o.ad !== null ? String(o.ad).trim() : "";
      if (!ad) return;
      adli++;
      var anahtar = ad.toLocaleUpperCase("tr-TR").replace(/\s+/g, " ");
      var v = sayac.get(anahtar) || { ad: ad, sayi: 0 };
      v.sayi++;
      sayac.set(anahtar, v);
    });
    sayac.forEach(function (v) {
      if (!bulunan && v.sayi >= 3 && v.sayi * 2 >= adli) bulunan = { sinif: k, ad: v.ad, sayi: v.sayi, toplam: adli };
    });
    return !!bulunan;
  });
  return bulunan;
}

// Asks on the screen whether such a list is to be saved; the promise gives true for "save".
function sor(dosyaAdi, o) {
  var yer = $("zvekSoru");
  if (!yer) return Promise.resolve(false);
  return new Promise(function (cevap) {
    function bitir(kaydet) { yer.textContent = ""; yer.hidden = true; cevap(kaydet); }
    var sinif = o.sinif.charAt(0) === "?" ? o.sinif.slice(1) : o.sinif;
    var hayir = h("button", { type: "button", on: { click: function () { bitir(false); } } }, "Kaydetme");
    yer.textContent = "";
    yer.appendChild(h("p", {}, [h("b", { text: dosyaAdi + ": " }),
      sinif + " listesinde " + o.toplam + " öğrenciden " + o.sayi + " tanesinin adı aynı: \u201c" + o.ad + "\u201d. " +
      "Ad sütunu öğrencinin değil, veli ya da öğretmen gibi başka birinin adı olabilir. Bu liste yine de kaydedilsin mi?"]));
    yer.appendChild(h("div", { "class": "bar" }, [
      h("button", { type: "button", on: { click: function () { bitir(true); } } }, "Yine de kaydet"), hayir]));
    yer.hidden = false;
    hayir.focus();
  });
}

// One run: the files strictly one after another; a failing file is named in the final message.
function iceAktar(dosyalar) {
  dosyalar = [].slice.call(dosyalar || []);
  if (!dosyalar.length) return Promise.resolve();
  var toplam = { sinif: 0, ogrenci: 0 }, hatalar = [];
  var zincir = Promise.resolve();
  dosyalar.forEach(function (dosya, i) {
    zincir = zincir.then(function () {
      ilerleme((i + 1) + "/" + dosyalar.length + ": " + dosya.name + " okunuyor…");
      return ZVEK.dosyaOku(dosya).then(function (gelen) {
        var supheli = ortakAd(gelen);
        return (supheli ? sor(dosya.name, supheli) : Promise.resolve(true)).then(function (kaydet) {
          if (!kaydet) { hatalar.push(dosya.name + ": kaydedilmedi (aynı ad tekrarlanıyor)"); return; }
          var s = ZVEK.birlestir(gelen);
          toplam.sinif += s.sinif;
          toplam.ogrenci += s.ogrenci;
          ilerleme((i + 1) + "/" + dosyalar.length + ": " + dosya.name + " – " + s.sinif + " sınıf, " + s.ogrenci + " öğrenci");
        });
      }, function (e) {
        hatalar.push(dosya.name + ": " + ((e && e.message) || "okunamadı"));
      });
    });
  });
  return zincir.then(function () {
    ilerleme("");
    listeyiCiz();
    if (toplam.sinif) {
      msg(toplam.sinif + " sınıf, " + toplam.ogrenci + " öğrenci kaydedildi." +
        (hatalar.length ? " Okunamayan: " + hatalar.join(" · ") : ""));
    } else {
      msg("Liste bulunamadı. " + hatalar.join(" · "), "err");
    }
  });
}

function birakmaAlani() {
  var secici = h("input", { id: "zvekDosya", type: "file", multiple: true, hidden: true,
    accept: ".xls,.xlsx,.csv,.txt,.json", on: {
      change: function () {
        var dosyalar = [].slice.call(secici.files || []);
        secici.value = "";
        iceAktar(dosyalar);
      }
    } });
  var alan = h("div", { id: "zvekDrop", "class": "zvek-drop", role: "button", tabindex: "0",
    "aria-label": "e-Okul sınıf listesi dosyalarını seçin", on: {
      click: function () { secici.click(); },
      keydown: function (e) {
        if (e.key === "Enter" || e.key === " ") { e.preventDefault(); secici.click(); }
      },
      dragover: function (e) { e.preventDefault(); alan.classList.add("on"); },
      dragenter: function (e) { e.preventDefault(); alan.classList.add("on"); },
      dragleave: function () { alan.classList.remove("on"); },
      drop: function (e) {
        e.preventDefault();
        alan.classList.remove("on");
        iceAktar(e.dataTransfer && e.dataTransfer.files);
      }
    } }, [
    h("b", { text: "e-Okul Sınıf Listesi" }), " (.xls) dosyalarını buraya bırakın ya da tıklayıp seçin",
    h("div", { "class": "zvek-kucuk", text: "Birden çok sınıfın dosyasını birlikte seçebilirsiniz; Çizelgeci'nin sinif-listeleri.json dosyası da olur." })
  ]);
  return [alan, secici];
}

function yardimKarti() {
  return h("details", { "class": "zvek-kart" }, [
    h("summary", { text: "Çizelgeci'den nasıl aktarırım?" }),
    h("ol", {}, [
      h("li", { text: "e-Okul not girişi ekranında \"Sınıf listelerini otomatik öğren\" düğmesine bir kez basın." }),
      h("li", { text: "Eklentinin \"Excel'den not girişi\" sayfasında \"Tebeşirim / Kuzeyfeni için sınıf listelerini indir\" düğmesine basın." }),
      h("li", { text: "İnen sinif-listeleri.json dosyasını bu sayfaya bırakın." })
    ])
  ]);
}

function ekran(id, w) {
  w.appendChild(h("h2", { text: KAYIT.baslik }));
  w.appendChild(ZV.kabuk.mesajAlani());
  w.appendChild(h("p", { text: "Her sınıfın listesini bir kez yükleyin; rehberlik formlarında, BEP'te, sosyometride ve risk haritasında " +
    "sınıf ve öğrenci buradan seçilir. Yalnızca okul numarası ile ad soyad saklanır; T.C. kimlik numarası okunmaz. " +
    "Listeler bu cihazda kalır; yalnızca eşitlemeyi açarsanız kendi hesabınıza gider." }));
  birakmaAlani().forEach(function (el) { w.appendChild(el); });
  w.appendChild(h("p", { id: "zvekIlerleme", "class": "zvek-kucuk", role: "status", "aria-live": "polite" }));
  w.appendChild(h("div", { id: "zvekSoru", "class": "zvek-kart zvek-soru", role: "alert", hidden: true }));
  w.appendChild(yardimKarti());
  w.appendChild(h("div", { id: "zvekSListe" }));
  listeyiCiz();
}

ZVEK.arac(KAYIT, ekran);
ZVEK.iceAktar = iceAktar;
ZVEK.ortakAd = ortakAd;
