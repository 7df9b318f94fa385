import { ZV, DEPO } from "./nesneler.js";
import { h, msg, cats, durum } from "./kabuk.js";
import { ekranTablosu, baslangic } from "./index.js";
import { OZ } from "./ozel.js";
import "./ozel-liste.js";
import "./ozel-yedek.js";

// The screen of an own document (flag `ozel`): name and description, the example file (open,
// add, replace), and two tabs: the blank official document with the profile's heading, or the
// similar-document screen over the example file (made on this device). The host
// configuration is passed at start-up; the state is read once (changes that arrive through the
// account reload the page).

var K = ZV.kabuk = ZV.kabuk || {};
var DOCX = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
function anahtar(id) { return "zv_ozb_" + id; }

function indir(blob, ad) {
  var adres = URL.createObjectURL(blob);
  var a = h("a", { href: adres, download: ad, hidden: true });
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(function () { URL.revokeObjectURL(adres); }, 60000);
}

function bosSekmesi(kutu, b, c) {
  if (!b.bos) b.bos = { tarih: "", icerik: b.aciklama || "" };
  var tarih = h("input", { id: "ozTarih", type: "date" });
  tarih.value = b.bos.tarih || "";
  var icerik = h("textarea", { id: "ozIcerik", rows: "6", placeholder: "Belgenin metni (boş bırakırsanız doldurulacak satırlar çıkar)" });
  icerik.value = b.bos.icerik || "";
  var doc = h("div", { id: "doc" });
  function bloklar() {
    return ZV.belge({ build: OZ.bosBloklar }, c.P, { ad: b.baslik, tarih: b.bos.tarih, icerik: b.bos.icerik });
  }
  function degisti() {
    b.bos = { tarih: tarih.value, icerik: icerik.value };
    OZ.kaydet();
    ZV.onizlemeYaz(doc, bloklar());
  }
  tarih.addEventListener("input", degisti);
  tarih.addEventListener("change", degisti);
  icerik.addEventListener("input", degisti);
  kutu.appendChild(h("div", { "class": "ozform noprint" }, [
    h("label", { "class": "ozetiket" }, ["Tarih", tarih]),
    h("label", { "class": "ozetiket" }, ["Metin", icerik]),
    h("div", { "class": "ozdugmeler" }, [
      h("button", { id: "ozDocx", type: "button", on: { click: function () {
        var bayt;
        try { bayt = ZV.toDocx(bloklar()); } catch (e) {
          if (window.console) console.error(e);
          c.msg("Word dosyası hazırlanamadı.", true);
          return;
        }
        indir(new Blob([bayt], { type: DOCX }), OZ.wordAdi(b.baslik));
        c.msg("Word dosyası indirildi.");
      } } }, "Word (.docx) indir"),
      h("button", { id: "ozPdf", type: "button", "class": "sec", on: { click: function () {
        K.yazdir(function () { return document.getElementById("ozIcerik") ? OZ.wordAdi(b.baslik).slice(0, -5) : ""; });
      } } }, "Yazdır / PDF")
    ])
  ]));
  kutu.appendChild(doc);
  ZV.onizlemeYaz(doc, bloklar());
}

// The similar-document screen (an object with `ui`), when this build has one: the composition root
// hands it over, so the shell imports nothing above it.
var BG = null;
export function benzerEkraniKullan(bg) { BG = bg && typeof bg.ui === "function" ? bg : null; }

function benzerSekmesi(kutu, b, c, yeniden) {
  if (!BG) {
    kutu.appendChild(h("p", { text: "Dosyadan benzer belge oluşturma bu pakette yok." }));
    return;
  }
  var ac = b.dosya ? OZ.depo.al(b.dosya.fid).catch(function () { return null; }) : Promise.resolve(null);
  ac.then(function (k) {
    if (!kutu.isConnected) return;
    if (b.dosya && !k) c.msg("Dosya bu cihazda bulunamadı; aşağıdan yeniden seçebilirsiniz.", true);
    var dosya = k && k.blob ? new File([k.blob], k.ad || b.dosya.ad, { type: k.tur || "" }) : null;
    BG.ui(kutu, { h: h, msg: c.msg, P: c.P, sinav: c.exam, key: anahtar(b.id), docx: true, dosya: dosya,
      baslik: "Örnek dosyaya benzer yeni belge" });
    if (DEPO.oku(anahtar(b.id), null) !== null && kutu.firstElementChild) {
      kutu.firstElementChild.after(h("div", { "class": "ozdugmeler noprint" }, [
        h("button", { id: "ozYeniden", type: "button", "class": "sec", on: { click: function () {
          DEPO.sil(anahtar(b.id));
          yeniden();
        } } }, "Dosyadan baştan oluştur")]));
    }
  });
}

// The document screen of own document `id` in `w`; `c` gives the builder, the message function,
// the profile and the exam callback.
function ui(w, id, c) {
  c = Object.assign({ msg: msg, P: durum.P }, c || {});
  w.textContent = "";
  var b = OZ.item(OZ.ozId(id));
  if (!b) { w.appendChild(h("p", { text: "Bu belge bulunamadı (silinmiş olabilir)." })); return; }
  function yeniden() { ui(w, id, c); }
  w.appendChild(h("h2", { id: "ozBaslik", text: b.baslik }));
  w.appendChild(h("p", { "class": "ozalti", text: "Başlık: " + b.kat + " · Sizin eklediğiniz belge" + (b.aciklama ? " · " + b.aciklama : "") }));
  w.appendChild(K.mesajAlani());

  var ad = h("input", { type: "text", maxlength: "120", "aria-label": "Belgenin adı" });
  ad.value = b.baslik;
  var aciklama = h("textarea", { rows: "2", "aria-label": "Kısa açıklama" });
  aciklama.value = b.aciklama || "";
  var duzenle = h("div", { id: "ozDuzenle", "class": "ozpanel noprint", hidden: true }, [
    h("label", { "class": "ozetiket" }, ["Belgenin adı", ad]),
    h("label", { "class": "ozetiket" }, ["Kısa açıklama (isteğe bağlı)", aciklama]),
    h("div", { "class": "ozdugmeler" }, [
      h("button", { id: "ozDuzKaydet", type: "button", on: { click: function () {
        var isim = ad.value.trim();
        if (!isim) { c.msg("Belgenin adını yazın.", true); ad.focus(); return; }
        b.baslik = isim.slice(0, 120);
        b.aciklama = aciklama.value.trim();
        OZ.kaydet();
        cats();
        yeniden();
        c.msg("Kaydedildi.");
      } } }, "Kaydet"),
      h("button", { type: "button", "class": "sec", on: { click: function () { duzenle.hidden = true; } } }, "Vazgeç")
    ])
  ]);

  var degis = h("input", { id: "ozDosyaDegis", type: "file", hidden: true,
    accept: ".pdf,.docx,.jpg,.jpeg,.png,application/pdf," + DOCX + ",image/jpeg,image/png" });
  degis.addEventListener("change", function () {
    var f = degis.files && degis.files[0];
    var k = OZ.dosyaKontrol(f);
    if (typeof k === "string") { c.msg(k, true); degis.value = ""; return; }
    if (k !== true) return;
    var fid = "f" + OZ.yeniId(), eski = b.dosya;
    OZ.depo.koy(fid, { blob: f, ad: f.name, tur: f.type || "" }).then(function () {
      b.dosya = { fid: fid, ad: f.name, tur: f.type || "", boyut: f.size };
      OZ.kaydet();
      DEPO.sil(anahtar(b.id));
      if (eski) OZ.depo.sil(eski.fid).catch(function () {});
      yeniden();
      c.msg("Dosya kaydedildi: " + f.name);
    }, function (e) { c.msg("Dosya kaydedilemedi: " + (e && e.message || e), true); });
  });
  var dugmeler = [];
  if (b.dosya) {
    dugmeler.push(h("button", { id: "ozDosyaAc", type: "button", on: { click: function () {
      OZ.depo.al(b.dosya.fid).catch(function () { return null; }).then(function (k) {
        if (!k || !k.blob) { c.msg("Dosya bu cihazda bulunamadı. Yedekten geri yükleyin ya da yeniden ekleyin.", true); return; }
        indir(k.blob, k.ad || b.dosya.ad);
      });
    } } }, "Dosyayı aç"));
  }
  dugmeler.push(h("button", { id: "ozDosyaSec", type: "button", "class": "sec", on: { click: function () { degis.click(); } } },
    b.dosya ? "Dosyayı değiştir" : "+ Dosya ekle"));
  dugmeler.push(h("button", { id: "ozDuzAc", type: "button", "class": "sec", on: { click: function () {
    duzenle.hidden = !duzenle.hidden;
    if (!duzenle.hidden) ad.focus();
  } } }, "Adı / açıklamayı düzenle"));
  dugmeler.push(degis);
  w.appendChild(h("div", { id: "ozDosyaKutu", "class": "ozdosya noprint" }, [
    h("p", { id: "ozDosyaDurum", text: b.dosya ? "Örnek dosya: " + b.dosya.ad + " (" + OZ.boyutMetni(b.dosya.boyut) + ")" : "Örnek dosya eklenmedi." }),
    h("div", { "class": "ozdugmeler" }, dugmeler)
  ]));
  w.appendChild(duzenle);

  var sekme = b.dosya ? (b.sekme || "benzer") : "bos";
  var sekmeler = [["bos", "Boş belge (profil başlıklı)"], ["benzer", "Dosyadan benzerini oluştur"]];
  w.appendChild(h("div", { "class": "ozsekmeler noprint", role: "tablist" }, sekmeler.map(function (s) {
    var secili = s[0] === sekme;
    return h("button", { id: "ozSekme_" + s[0], type: "button", role: "tab", "aria-selected": secili ? "true" : "false",
      "class": secili ? "" : "sec", disabled: !b.dosya && s[0] === "benzer",
      on: { click: function () {
        b.sekme = s[0];
        OZ.kaydet();
        yeniden();
        var d = document.getElementById("ozSekme_" + s[0]);
        if (d) d.focus();
      } } }, s[1]);
  })));
  var alan = h("div", { id: "ozSekmeAlani", role: "tabpanel" });
  w.appendChild(alan);
  if (sekme === "benzer") benzerSekmesi(alan, b, c, yeniden); else bosSekmesi(alan, b, c);
}

ekranTablosu.sahiplen({ bayrak: "ozel" }, "ozel", function (w, t) {
  ui(w, t.id, { msg: msg, P: durum.P, build: null, exam: null });
});

// The host configuration: storage, the hidden templates, the list and the message line.
baslangic.ekle({ ad: "ozelBelgeler", sonra: ["takvimGirdileri"], is: function () {
  var durumKaydi = null;
  function get() {
    if (!durumKaydi) durumKaydi = OZ.durumDuzelt(DEPO.oku("zv_ozel", null));
    return durumKaydi;
  }
  OZ.init({
    app: "zv",
    get: get,
    set: function (s) { durumKaydi = s; DEPO.yaz("zv_ozel", s); },
    hide: function (id, on) {
      var s = get();
      if (on) OZ.koy(s.hide, id, 1); else delete s.hide[id];
      DEPO.yaz("zv_ozel", s);
    },
    hiddenList: function () {
      return Object.keys(get().hide).map(function (id) {
        var t = ZV.get(id);
        return { id: id, metin: t ? t.baslik + " (" + t.kat + ")" : id };
      });
    },
    refresh: function () { cats(); },
    openKat: function (ad) { K.kategoriAc(ad); },
    mevcut: function (ad) { return ZV.T.some(function (t) { return t && !t.ozel && t.kat === ad; }); },
    onDelete: function (b) { DEPO.sil(anahtar(b.id)); },
    // A screen without a message area (the home screen) would drop the message: the notice at
    // the bottom of the window shows it instead.
    msg: function (t, e) { if (document.getElementById("msg")) msg(t, e); else OZ.snack(t); }
  });
} });

OZ.ui = ui;
