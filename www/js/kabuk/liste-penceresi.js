import { h, msg } from "./kabuk.js";
import { dersSecici } from "./ders-secici.js";
import { metin, coz, sirala, kalip, satir, dosyaOku } from "./liste-cozumleme.js";
import { etiketi, mevcut, ekle } from "./liste-ekleme.js";

// The import dialog: a file or pasted text, the preview with its columns and groups, duplicates
// unticked, and the rows added to the list field.
var nrm = dersSecici.nz;


var ROL_ADI = { adsoyad: "Ad Soyad", gorev: "Görev", kurul: "Kurul", brans: "Branş", sinif: "Sınıf", no: "No", tel: "Telefon", proje: "Proje" };

function kelimeIcinde(buyuk, kucuk) {
  return !!kucuk && (" " + buyuk + " ").indexOf(" " + kucuk + " ") >= 0;
}

export function pencere(kap, acan) {
  var etiket = etiketi(kap);
  var desen = kalip(etiket);
  var sonuc = null;
  var onceki = document.activeElement;
  var dosyaG = h("input", { type: "file", accept: ".xlsx,.xls,.ods,.csv,.txt,.tsv", "aria-label": "Dosya seçin" });
  var yapistir = h("textarea", { rows: 4, "class": "wq-la-yapistir", "aria-label": "Yapıştırılan liste",
    placeholder: "veya buraya yapıştırın (Excel'den kopyala-yapıştır, her satır bir kişi)" });
  var ekliKutu = h("input", { type: "checkbox" });
  var onizleme = h("div", { "class": "wq-la-onizleme", "aria-live": "polite" });
  var ekleB = h("button", { type: "button" }, "Seçilenleri ekle");
  var vazgecB = h("button", { type: "button", "class": "sec" }, "Vazgeç");
  var not = "Dosya bilgisayarınızda okunur, hiçbir yere gönderilmez. Excel (.xlsx/.xls/.ods), CSV veya yapıştırılan metin." +
    (desen ? " Satır biçimi: " + desen.join(" | ") : "");
  var kutu = h("div", { "class": "wq-la-kutu", role: "dialog", "aria-modal": "true", "aria-label": "Excel'den ekle" }, [
    h("h3", { text: "📎 Excel'den ekle — " + (etiket.slice(0, 80) || "liste") }),
    h("p", { "class": "wq-la-not", text: not }),
    dosyaG, yapistir,
    desen ? null : h("label", { "class": "wq-la-ek" }, [ekliKutu, "Görev/branş/sınıf/no sütunlarını da isme ekle"]),
    onizleme,
    h("div", { "class": "bar" }, [ekleB, vazgecB])
  ]);
  var ort = h("div", { "class": "wq-la-ort" }, [kutu]);

  function kapat() {
    ort.remove();
    document.removeEventListener("keydown", tus, true);
    var geri = acan || onceki;
    if (geri && geri.focus && document.contains(geri)) geri.focus();
  }
  function tus(e) {
    if (e.key === "Escape") { e.preventDefault(); kapat(); }
    else if (e.key === "Tab") {
      // The keyboard stays inside the dialog.
      var odak = [].filter.call(kutu.querySelectorAll("input,textarea,button"), function (x) { return !x.disabled; });
      var ilk = odak[0], son = odak[odak.length - 1];
      if (e.shiftKey && document.activeElement === ilk) { e.preventDefault(); son.focus(); }
      else if (!e.shiftKey && document.activeElement === son) { e.preventDefault(); ilk.focus(); }
    }
  }
  function hata(t) {
    sonuc = null;
    onizleme.textContent = "";
    onizleme.appendChild(h("div", { "class": "msg err", role: "alert", text: t }));
  }
  function ciz() {
    onizleme.textContent = "";
    if (!sonuc) return;
    var kayitlar = sirala(sonuc.kayitlar);
    if (!kayitlar.length) {
      hata("Ad Soyad bulunamadı. İlk satırda \"Ad Soyad\" (veya \"Adı\" + \"Soyadı\") başlığı olsun ya da tek sütun isim listesi verin.");
      return;
    }
    var kurullu = kayitlar.some(function (k) { return k.kurul; });
    onizleme.appendChild(h("p", { "class": "wq-la-ozet", text: kayitlar.length + " kişi bulundu" +
      (sonuc.basliksiz ? " (başlık yok: ilk metin sütunu Ad Soyad sayıldı)"
        : " · sütunlar: " + sonuc.roller.map(function (r) { return ROL_ADI[r] || r; }).join(", ")) +
      (kurullu ? " · kurullara göre gruplandı" : "") }));
    var var_ = mevcut(kap).map(nrm).filter(Boolean);
    var varKume = new Set(var_);
    var gorulen = new Set();
    var ekli = !desen && ekliKutu.checked;
    var sonKurul = null, parca = document.createDocumentFragment();
    kayitlar.forEach(function (k) {
      if (kurullu && k.kurul !== sonKurul) {
        sonKurul = k.kurul;
        parca.appendChild(h("div", { "class": "wq-la-grup", text: k.kurul || "—" }));
      }
      var t = satir(k, desen, ekli), f = nrm(t), ad = nrm(k.adsoyad);
      var tekrar = varKume.has(f) || gorulen.has(f) || var_.some(function (v) { return kelimeIcinde(v, ad); });
      gorulen.add(f);
      var kutucuk = h("input", { type: "checkbox", "data-satir": t });
      kutucuk.checked = !tekrar;
      parca.appendChild(h("label", { "class": "wq-la-satir" + (tekrar ? " wq-la-tekrar" : "") },
        [kutucuk, t + (tekrar ? "  (zaten var, atlanır)" : "")]));
    });
    onizleme.appendChild(parca);
  }

  dosyaG.addEventListener("change", function () {
    var f = dosyaG.files && dosyaG.files[0];
    if (!f) return;
    onizleme.textContent = "Okunuyor…";
    return dosyaOku(f).then(function (s) { sonuc = s; ciz(); }, function (e) {
      if (window.console && !/dosya /.test(String(e && e.message))) window.console.error(e);
      hata("Okunamadı: " + ((e && e.message) || "dosya okunamadı."));
    });
  });
  yapistir.addEventListener("input", function () {
    sonuc = yapistir.value.trim() ? coz(metin(yapistir.value)) : null;
    ciz();
  });
  ekliKutu.addEventListener("change", ciz);
  vazgecB.addEventListener("click", kapat);
  ort.addEventListener("click", function (e) { if (e.target === ort) kapat(); });
  ekleB.addEventListener("click", function () {
    var secilen = [].filter.call(onizleme.querySelectorAll("input[type=checkbox]"), function (c) { return c.checked; })
      .map(function (c) { return c.getAttribute("data-satir"); });
    kapat();
    var n = ekle(kap, secilen);
    msg(n + " satır eklendi. Geri almak için \"↶ İçe aktarmayı geri al\".");
  });
  document.addEventListener("keydown", tus, true);
  document.body.appendChild(ort);
  dosyaG.focus();
  return ort;
}

