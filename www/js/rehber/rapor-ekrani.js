import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";

// The screen "Sınıf Rapor Dosyası": a class and a school year, a preview of exactly what the file
// will carry (work counts, risk map numbers, year-end items), and the download of the
// `.kfnrapor` file for the school's counsellor. Nothing is stored; every preview recomputes.

var BASLIK = "Sınıf Rapor Dosyası (rehberlik servisine)";
var BOLUMLER = [["yapilan", "Yapılan rehberlik etkinlikleri"], ["veli", "Veli görüşmeleri ve toplantılar"],
  ["sorun", "Gözlenen genel sorunlar"], ["oneri", "Gelecek yıl için öneriler"]];

function satirlar(ys, k) { return k === "sorun" ? ZV.lines(ys.sorun) : ys[k]; }

// The year-end texts go to the counsellor as typed: the teacher is reminded of every section
// that carries free text, so no pupil's name leaves with it.
function adUyarisi(ys) {
  var dolu = BOLUMLER.filter(function (b) { return satirlar(ys, b[0]).length; }).map(function (b) { return "\"" + b[1] + "\""; });
  if (!dolu.length) return null;
  var adlar = dolu.length === 1 ? dolu[0] : dolu.slice(0, -1).join(", ") + " ve " + dolu[dolu.length - 1];
  return h("p", { "class": "kfn-uyari", text: adlar + (dolu.length === 1 ? " metni" : " metinleri") +
    " dosyaya eklenir. Öğrenci adı yazmadığınızdan emin olun." });
}

function riskSatirlari(risk) {
  var alanlar = KFN.RISK_ALANLARI.filter(function (a) { return KFN.has(risk.alanlar, a.kod); })
    .map(function (a) { return a.ad + ": " + risk.alanlar[a.kod]; });
  return [h("p", { text: "Risk haritası: " + risk.riskli + " öğrencide en az bir alan işaretli (adlar dosyaya yazılmaz)." }),
    alanlar.length ? h("p", { "class": "kfn-kucuk", text: "Alanlara göre öğrenci sayısı: " + alanlar.join("; ") + "." }) : null];
}

function yilSonuOgeleri(ys) {
  var parcalar = [h("p", { text: "Yıl sonu raporu maddeleri dosyaya eklenecek (" + ys.oneri.length + " öneri)." })];
  BOLUMLER.forEach(function (b) {
    var l = satirlar(ys, b[0]);
    if (!l.length) return;
    parcalar.push(h("p", { "class": "kfn-kucuk" }, h("b", { text: b[1] })));
    parcalar.push(h("ul", { "class": "kfn-kucuk" }, l.map(function (s) { return h("li", { text: s }); })));
  });
  return parcalar;
}

// Draws the preview of the record for the fields' values; gives the record, null without a class.
function onizle(kutu, sinif, yil) {
  kutu.textContent = "";
  var r = KFN11.raporVeri(sinif, yil);
  if (!r) {
    kutu.appendChild(h("p", { "class": "kfn-uyari", text: "Sınıfı yazın ya da listeden seçin." }));
    return null;
  }
  kutu.appendChild(h("h3", { text: r.sinif + " · " + r.egitim_yili + " · mevcut " + (r.mevcut || "—") }));
  if (KFN.listedeYok(r.sinif)) {
    kutu.appendChild(h("p", { "class": "kfn-uyari", text: r.sinif + " Sınıf Listelerim'de yok. Sınıf adını denetleyin; " +
      "dosya bu adla gider ve rehber öğretmen onu ayrı bir sınıf olarak görür." }));
  }
  kutu.appendChild(h("div", { "class": "kfn-tablo" }, h("table", { "class": "kfn-t" }, [
    h("thead", {}, h("tr", {}, [h("th", { text: "Çalışma" }), h("th", { text: "Sayı" })])),
    h("tbody", {}, KFN.ISLER.map(function (is) {
      return h("tr", {}, [h("td", { text: is.ad }), h("td", { text: String(r.sayilar[is.id] || 0) })]);
    }))
  ])));
  (r.risk ? riskSatirlari(r.risk) : [h("p", { text: "Bu sınıf için kayıtlı risk haritası yok (isteğe bağlı)." })])
    .forEach(function (e) { if (e) kutu.appendChild(e); });
  if (r.yilsonu) {
    yilSonuOgeleri(r.yilsonu).forEach(function (e) { kutu.appendChild(e); });
    var uyari = adUyarisi(r.yilsonu);
    if (uyari) kutu.appendChild(uyari);
  } else {
    kutu.appendChild(h("p", { text: "Bu sınıf için doldurulmuş yıl sonu raporu yok; yalnız sayılar gönderilir." }));
  }
  return r;
}

function ekran(id) {
  var w = KFN.cerceve(id, BASLIK);
  w.appendChild(h("p", { text: "Bu dosya sınıfınızın bu eğitim yılındaki rehberlik çalışmalarını toplar ve okulunuzun rehber " +
    "öğretmenine gider; rehber öğretmen bütün sınıfların dosyalarını tek adımda birleştirir. Dosyada öğrenci adı ve görüşme " +
    "içeriği yoktur: yalnız form sayıları, risk alanlarına göre öğrenci sayıları ve yıl sonu raporunun maddeleri bulunur." }));
  var sinif = KFN.sinifAlani(KFN.hazirSiniflar()[0] || "");
  sinif.id = "kfnRaporSinif";
  var yil = h("input", { type: "text", id: "kfnRaporYil", autocomplete: "off" });
  yil.value = KFN.egitimYili();
  w.appendChild(h("div", { "class": "kfn-izgara" }, [
    h("label", { "for": "kfnRaporSinif" }, ["Sınıf/Şube", sinif]),
    h("label", { "for": "kfnRaporYil" }, ["Eğitim yılı", yil])
  ]));
  var on = h("div", { id: "kfnRaporOn", "class": "kfn-kart", "aria-live": "polite" });
  function yenile() { return onizle(on, sinif.value, yil.value); }
  sinif.addEventListener("input", yenile);
  yil.addEventListener("input", yenile);
  var indir = h("button", { type: "button", id: "kfnRaporIndir" }, "Rapor dosyasını indir");
  indir.addEventListener("click", function () {
    var r = yenile();
    if (!r) return;
    KFN.jsonIndir(r, KFN.raporDosyaAdi(r));
    KFN.mesaj("Dosya indirildi. Rehber öğretmene e-posta, EBYS eki ya da USB ile iletebilirsiniz.");
  });
  w.appendChild(on);
  w.appendChild(h("div", { "class": "bar" }, indir));
  yenile();
}

KFN.arac("kfn_rapor", ekran);
