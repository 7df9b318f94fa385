import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";
import { h, land } from "../kabuk/kabuk.js";
import * as belgeParcalari from "../arayuz/belge-parcalari.js";
import { sihirbaz } from "../arayuz/sihirbaz.js";

// The screen "Okul Rehberlik İcmali": a two-step wizard. Step 1 takes the class report files
// (dropped or chosen, several at once), keeps the newest of each class and year, lists what is
// kept with a remove button each and the classes still missing, and writes the workbook; step 2
// takes the signer, the date and the evaluation. The wizard gives the preview, Word, PDF and print.

var BASLIK = "Okul Rehberlik İcmali (sınıf raporlarını birleştir)";
var metin = ZV.metin;

function okunur(dosya) {
  return Promise.resolve().then(function () { return dosya.text(); })
    .catch(function () { throw new Error("dosya okunamadı"); });
}

// The files are read one after another and kept with one write; one message at the end: how
// many new, updated and skipped, and which files could not be taken, with the reason.
function iceAl(dosyalar) {
  var say = { yeni: 0, guncel: 0, eski: 0 }, hatalar = [], kayitlar = [];
  return [].slice.call(dosyalar || []).reduce(function (zincir, dosya) {
    return zincir.then(function () {
      return okunur(dosya).then(function (metinIcerik) { kayitlar.push(KFN.icDosyaCoz(metinIcerik)); })
        .catch(function (e) { hatalar.push(metin(dosya && dosya.name) + ": " + (e && e.message ? e.message : String(e))); });
    });
  }, Promise.resolve()).then(function () {
    try {
      KFN.icHepsiniEkle(kayitlar).forEach(function (s) { say[s]++; });
    } catch (e) {
      KFN.mesaj(e.message, true);
      return { say: say, hatalar: hatalar };
    }
    var m = say.yeni + " yeni, " + say.guncel + " güncellenen rapor";
    if (say.eski) m += ", " + say.eski + " eski dosya atlandı";
    if (hatalar.length) KFN.mesaj(m + ". Okunamayan: " + hatalar.join("; "), true);
    else KFN.mesaj(m + ".");
    return { say: say, hatalar: hatalar };
  });
}

function liste(kutu, f, guncelle) {
  kutu.textContent = "";
  var L = KFN11.icRaporlar(f.ey);
  kutu.appendChild(h("h3", { text: L.length + " sınıfın raporu (" + KFN.yilVeya(f.ey) + ")" }));
  var listede = KFN.listedeOlmayanlar(L);
  if (L.length) {
    kutu.appendChild(h("div", { "class": "kfn-tablo" }, h("table", { "class": "kfn-t" }, [
      h("thead", {}, h("tr", {}, ["Sınıf", "Öğretmen", "Mevcut", "Dosya tarihi"].map(function (b) { return h("th", { text: b }); })
        .concat(h("th", {}, h("span", { hidden: true, text: "İşlem" }))))),
      h("tbody", {}, L.map(function (ham) {
        var r = KFN.icOku(ham);
        var yok = listede.indexOf(r.sinif) >= 0;
        return h("tr", {}, [h("td", { text: yok ? r.sinif + " (sınıf listelerinde yok)" : r.sinif }), h("td", { text: r.ogretmen || "—" }),
          h("td", { text: r.mevcut ? String(r.mevcut) : "" }), h("td", { text: KFN.dosyaTarihi(r.olusturma) }),
          h("td", {}, h("button", { type: "button", title: "Raporu kaldır", "aria-label": r.sinif + " raporunu kaldır", on: {
            click: function () { KFN11.icSil(ham); liste(kutu, f, guncelle); guncelle(); }
          } }, "−"))]);
      }))
    ])));
  }
  if (listede.length) {
    kutu.appendChild(h("p", { "class": "kfn-uyari", text: "Sınıf Listelerim'de olmayan sınıfların raporu: " + listede.join(", ") +
      ". Sınıf adı yanlış yazılmış olabilir; doğruysa o sınıfın listesini ekleyin." }));
  }
  var bozuk = L.filter(function (r) { return KFN.icSayiHatasi(r); }).map(function (r) { return KFN.sinifNorm(r.sinif); });
  if (bozuk.length) {
    kutu.appendChild(h("p", { "class": "kfn-uyari", text: "Şu raporlarda geçersiz sayılar var, bunlar 0 sayıldı: " + bozuk.join(", ") +
      ". Raporu kaldırıp sınıftan yeni dosya isteyin." }));
  }
  var eksik = KFN.eksikSiniflar(L);
  if (eksik.length) {
    kutu.appendChild(h("p", { "class": "kfn-uyari", text: "Raporu gelmeyen sınıflar (Sınıf Listelerim'e göre): " + eksik.join(", ") }));
  }
  kutu.appendChild(h("div", { "class": "bar" }, h("button", { type: "button", id: "kfnIcExcel", on: {
    click: function () {
      KFN11.icExcel(f.ey).then(function (ad) { KFN.mesaj("Excel dosyası indirildi: " + ad); },
        function (e) { KFN.mesaj(e && e.message ? e.message : String(e), true); });
    }
  } }, "Excel (.xlsx) indir")));
}

function dosyaAdimi(form, f, guncelle) {
  var yil = h("input", { type: "text", name: "ey", autocomplete: "off", placeholder: KFN.egitimYili() });
  yil.value = metin(f.ey);
  var kutu = h("div", { id: "kfnIcListe", "class": "kfn-genis" });
  yil.addEventListener("input", function () { f.ey = yil.value.trim(); liste(kutu, f, guncelle); guncelle(); });
  var secici = h("input", { type: "file", id: "kfnIcDosya", multiple: true, accept: ".kfnrapor,.json", hidden: true });
  var birak = h("div", { id: "kfnIcDrop", "class": "kfn-birak", role: "button", tabindex: "0",
    "aria-label": "Sınıf rapor dosyalarını seçin" }, [
    h("b", { text: "Sınıf rapor dosyalarını (.kfnrapor)" }), " buraya bırakın ya da tıklayıp seçin", h("br"),
    h("small", { text: "Aynı sınıfın yenisi gelirse eskisinin yerine geçer." })
  ]);
  function al(dosyalar) { return iceAl(dosyalar).then(function () { liste(kutu, f, guncelle); guncelle(); }); }
  birak.addEventListener("click", function () { secici.click(); });
  birak.addEventListener("keydown", function (e) {
    if (e.key === "Enter" || e.key === " ") { e.preventDefault(); secici.click(); }
  });
  birak.addEventListener("dragover", function (e) { e.preventDefault(); birak.classList.add("ustunde"); });
  birak.addEventListener("dragleave", function () { birak.classList.remove("ustunde"); });
  birak.addEventListener("drop", function (e) {
    e.preventDefault();
    birak.classList.remove("ustunde");
    al(e.dataTransfer && e.dataTransfer.files);
  });
  secici.addEventListener("change", function () {
    var secilen = [].slice.call(secici.files || []);
    secici.value = "";
    al(secilen);
  });
  form.appendChild(h("label", {}, ["Eğitim yılı", yil]));
  form.appendChild(birak);
  form.appendChild(secici);
  form.appendChild(kutu);
  liste(kutu, f, guncelle);
}

function imzaAdimi(form, f, guncelle) {
  form.appendChild(belgeParcalari.alan(f, "rehber", "Rehber öğretmen / psikolojik danışman", "text", "", guncelle));
  form.appendChild(belgeParcalari.alan(f, "tarih", "Tarih", "date", "", guncelle));
  var not = h("textarea", { name: "not", rows: "5" });
  not.value = metin(f.not);
  not.addEventListener("input", function () { f.not = not.value; guncelle(); });
  form.appendChild(h("label", { "class": "kfn-genis" }, ["Genel değerlendirme (isteğe bağlı)", not]));
}

function ekran(id) {
  sihirbaz({
    id: id,
    baslik: BASLIK,
    dosyaAdi: "Okul Rehberlik İcmali",
    kaynak: "Sınıf rehber öğretmenlerinin Sınıf Rapor Dosyası (.kfnrapor) çıktılarından oluşturulur; öğrenci adı içermez.",
    prefill: false,
    defaults: function () { return { ey: KFN.egitimYili(), tarih: KFN.bugun(), rehber: "", not: "" }; },
    build: function (p, F) { return KFN11.icBuild(p, F); },
    steps: [{ ad: "Rapor dosyaları", render: dosyaAdimi }, { ad: "İmza ve değerlendirme", render: imzaAdimi }]
  });
  // The twelve-column table is printed across a landscape page, as the Word file has it.
  land(true);
}

KFN.icIceAl = iceAl;
KFN.arac("kfn_icmal", ekran);
