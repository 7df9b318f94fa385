import { ZV } from "./nesneler.js";
import { h } from "./kabuk.js";
import { kancalar } from "./index.js";
import { OZ } from "./ozel.js";

// The own entries in the category list: the bar under each category (add a document, remove mode
// with "Sil" and "Gizle"), the lower areas (a new heading at the top; the hidden list and the backup
// at the bottom), and the shell's hooks that put own entries, hidden templates and own headings
// into the list. Modes and open panels last for the page's life only.

var modlar = {};
var yeniBaslikAcik = false, gizliAcik = false;

function mod(kat) {
  if (!Object.prototype.hasOwnProperty.call(modlar, kat)) OZ.koy(modlar, kat, { sil: false, ekle: false });
  return modlar[kat];
}
function cfg() { return OZ.cfg(); }
function odakla(el) { setTimeout(function () { if (el.isConnected) el.focus(); }, 30); }

function etiketli(yazi, kontrol) { return h("label", { "class": "ozetiket" }, [yazi, kontrol]); }

// The add panel of a category.
function eklePaneli(kat, ekle) {
  var ad = h("input", { id: "ozAd", type: "text", maxlength: "120", placeholder: "Örn. Proje ekibi toplantı tutanağı" });
  var ac = h("textarea", { id: "ozAc", rows: "2", placeholder: "Örn. Erasmus projesi aylık toplantısı" });
  var dosya = h("input", { id: "ozDosya", type: "file",
    accept: ".pdf,.docx,.jpg,.jpeg,.png,application/pdf,application/vnd.openxmlformats-officedocument.wordprocessingml.document,image/jpeg,image/png" });
  var kaydetDugmesi = h("button", { id: "ozKaydet", type: "button" }, "Kaydet");
  var vazgec = h("button", { id: "ozVazgec", type: "button", "class": "sec", on: { click: function () {
    mod(kat).ekle = false;
    cfg().refresh();
  } } }, "Vazgeç");
  kaydetDugmesi.addEventListener("click", function () {
    var isim = ad.value.trim();
    if (!isim) { cfg().msg("Belgenin adını yazın.", true); ad.focus(); return; }
    var f = dosya.files && dosya.files[0];
    var k = OZ.dosyaKontrol(f);
    if (typeof k === "string") { cfg().msg(k, true); dosya.value = ""; return; }
    var b = { id: OZ.yeniId(), kat: kat, baslik: isim.slice(0, 120), aciklama: ac.value.trim(), dosya: null, t: Date.now() };
    var once = Promise.resolve();
    if (k === true) {
      var fid = "f" + OZ.yeniId();
      once = OZ.depo.koy(fid, { blob: f, ad: f.name, tur: f.type || "" }).then(function () {
        b.dosya = { fid: fid, ad: f.name, tur: f.type || "", boyut: f.size };
      });
    }
    kaydetDugmesi.disabled = true;
    once.then(function () {
      OZ.st().items.push(b);
      OZ.kaydet();
      mod(kat).ekle = false;
      cfg().refresh();
      OZ.snack("“" + b.baslik + "” eklendi.");
      if (ekle) ekle(b);
    }, function (e) {
      kaydetDugmesi.disabled = false;
      cfg().msg("Dosya kaydedilemedi: " + (e && e.message || e), true);
    });
  });
  odakla(ad);
  return h("li", { "class": "ozpanel" }, [
    h("b", { text: "“" + kat + "” başlığına yeni belge" }),
    etiketli("Belgenin adı", ad),
    etiketli("Kısa açıklama (isteğe bağlı)", ac),
    etiketli("Örnek dosya (isteğe bağlı: PDF, Word, JPG, PNG)", dosya),
    h("p", { "class": "oznot", text: "Dosya yalnızca bu cihazda saklanır, hiçbir yere gönderilmez. Benzerini oluştururken kişisel bilgiler gizlenip yalnızca metin gönderilir." }),
    h("div", { "class": "ozdugmeler" }, [kaydetDugmesi, vazgec])
  ]);
}

// The bar under a category's list.
function bas(ul, kat, o) {
  o = o || {};
  var m = mod(kat);
  var kendi = OZ.katlar().indexOf(kat) >= 0;
  [].forEach.call(ul.querySelectorAll("li > button[data-id]"), function (dugme) {
    var id = dugme.getAttribute("data-id");
    var t = ZV.get(id);
    if (!t) return;
    if (t.ozel) dugme.appendChild(h("span", { "class": "oztag", text: "sizin" }));
    if (!m.sil) return;
    var ozelMi = !!t.ozel;
    dugme.parentNode.appendChild(h("button", {
      type: "button", "class": ozelMi ? "ozx" : "ozx ozg", "aria-label": (ozelMi ? "Sil: " : "Gizle: ") + t.baslik,
      on: { click: function (e) {
        e.stopPropagation();
        if (ozelMi) OZ.sil(OZ.ozId(t.id)); else OZ.gizle(t);
      } }
    }, ozelMi ? "Sil" : "Gizle"));
  });
  var arti = h("button", { id: "ozPlus", type: "button", "class": "sec", "aria-expanded": m.ekle ? "true" : "false",
    on: { click: function () { m.ekle = !m.ekle; m.sil = false; cfg().refresh(); odaklaAyni("ozPlus", kat); } } },
    m.ekle ? "× Kapat" : "+ Ekle");
  var eksi = h("button", { id: "ozMinus", type: "button", "class": "sec", "aria-pressed": m.sil ? "true" : "false",
    on: { click: function () { m.sil = !m.sil; m.ekle = false; cfg().refresh(); odaklaAyni("ozMinus", kat); } } },
    m.sil ? "✓ Bitti" : "− Çıkar");
  var satir = [arti, eksi];
  if (kendi && m.sil) {
    satir.push(h("button", { id: "ozKatSil", type: "button", "class": "sec", on: { click: function () {
      m.sil = false;
      OZ.katSil(kat);
    } } }, "Başlığı sil"));
  }
  if (m.sil) {
    satir.push(h("p", { "class": "oznot", text: "Kendi eklediklerinizi “Sil” kaldırır (Geri al ile geri gelir). Hazır şablonlar silinmez, “Gizle” ile listeden çıkar; aşağıdaki “Gizlenenler”den geri getirilir." }));
  }
  ul.appendChild(h("li", { "class": "ozbar", "data-ozkat": kat }, satir));
  if (m.ekle) ul.appendChild(eklePaneli(kat, o.ekle));
}

// After a redraw the keyboard stays on the same button of the same category.
function odaklaAyni(id, kat) {
  var bar = [].filter.call(document.querySelectorAll(".ozbar"), function (b) { return b.getAttribute("data-ozkat") === kat; })[0];
  var d = bar && bar.querySelector("[id=" + id + "]");
  if (d) d.focus();
}

function yeniBaslikPaneli() {
  var ad = h("input", { id: "ozKatAd", type: "text", maxlength: "80", placeholder: "Örn. eTwinning Projesi" });
  function ekle() {
    var isim = ad.value.trim().replace(/\s+/g, " ");
    if (!isim) { cfg().msg("Başlık adını yazın.", true); ad.focus(); return; }
    if (OZ.katlar().indexOf(isim) >= 0 || cfg().mevcut(isim)) { cfg().msg("Bu adla bir başlık zaten var.", true); ad.focus(); return; }
    OZ.st().kats.push(isim);
    OZ.kaydet();
    yeniBaslikAcik = false;
    mod(isim).ekle = true;
    cfg().openKat(isim);
    cfg().refresh();
    OZ.snack("“" + isim + "” başlığı eklendi. Şimdi içine belge ekleyebilirsiniz.");
  }
  ad.addEventListener("keydown", function (e) { if (e.key === "Enter") ekle(); });
  odakla(ad);
  return h("div", { "class": "ozpanel" }, [
    etiketli("Yeni başlığın adı", ad),
    h("div", { "class": "ozdugmeler" }, [
      h("button", { id: "ozKatKaydet", type: "button", on: { click: ekle } }, "Başlığı ekle"),
      h("button", { type: "button", "class": "sec", on: { click: function () { yeniBaslikAcik = false; cfg().refresh(); } } }, "Vazgeç")
    ])
  ]);
}

function dosyaSec(accept, sonra) {
  var girdi = h("input", { id: "ozYedekDosya", type: "file", accept: accept, hidden: true });
  girdi.addEventListener("change", function () {
    var f = girdi.files && girdi.files[0];
    girdi.remove();
    if (f) sonra(f);
  });
  document.body.appendChild(girdi);
  girdi.click();
}

function yedekAl() {
  OZ.yedek().then(function (y) {
    var adres = URL.createObjectURL(new Blob([JSON.stringify(y.veri)], { type: "application/json" }));
    var a = h("a", { href: adres, download: y.ad, hidden: true });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(adres); }, 60000);
    cfg().msg("Yedek indirildi (dosyalar dahil).");
  }, function (e) { cfg().msg("Yedek alınamadı: " + (e && e.message || e), true); });
}

function yedekYukle() {
  dosyaSec(".json,application/json", function (f) {
    f.text().then(function (metin) { return OZ.geriYukle(JSON.parse(metin)); }).then(function (n) {
      cfg().refresh();
      cfg().msg("Yedek geri yüklendi: " + n + " belge.");
    }, function () { cfg().msg("Bu dosya geçerli bir yedek değil.", true); });
  });
}

// The lower area: `o.yalnizYeni` the new-heading control only (top); `o.yeniYok` without it, and
// `o.yedek` with the hidden list and the backup (bottom).
function alt(kutu, o) {
  o = o || {};
  var alan = h("div", { id: o.yalnizYeni ? "ozAlt" : "ozAlt2", "class": "ozalt" });
  if (!o.yeniYok) {
    alan.appendChild(h("button", { id: "ozYeniBaslik", type: "button", "class": "sec", "aria-expanded": yeniBaslikAcik ? "true" : "false",
      on: { click: function () {
        yeniBaslikAcik = !yeniBaslikAcik;
        cfg().refresh();
        var d = document.getElementById("ozYeniBaslik");
        if (d && !yeniBaslikAcik) d.focus();
      } } }, yeniBaslikAcik ? "× Yeni başlığı kapat" : "+ Yeni başlık ekle (ör. yeni proje)"));
    if (yeniBaslikAcik) alan.appendChild(yeniBaslikPaneli());
  }
  if (!o.yalnizYeni && o.yedek) {
    var gizli = cfg().hiddenList();
    alan.appendChild(h("button", { id: "ozGizlenen", type: "button", "class": "sec", "aria-expanded": gizliAcik ? "true" : "false",
      on: { click: function () {
        gizliAcik = !gizliAcik;
        cfg().refresh();
        var d = document.getElementById("ozGizlenen");
        if (d) d.focus();
      } } }, "Gizlenenler (" + gizli.length + ") " + (gizliAcik ? "−" : "+")));
    if (gizliAcik) {
      alan.appendChild(h("div", { id: "ozGizList" }, gizli.length ? gizli.map(function (g) {
        return h("div", { "class": "ozgsatir" }, [h("span", { text: g.metin }),
          h("button", { type: "button", "class": "sec ozGeri", on: { click: function () {
            cfg().hide(g.id, false);
            cfg().refresh();
            OZ.snack("“" + g.metin + "” listeye geri geldi.");
          } } }, "+ Geri getir")]);
      }) : [h("p", { text: "Gizlenen şablon yok." })]));
    }
    alan.appendChild(h("div", { "class": "ozdugmeler" }, [
      h("button", { id: "ozYedekAl", type: "button", "class": "sec", on: { click: yedekAl } }, "Kendi belgelerimi yedekle"),
      h("button", { id: "ozYedekYukle", type: "button", "class": "sec", on: { click: yedekYukle } }, "Yedekten geri yükle")
    ]));
  }
  kutu.appendChild(alan);
  return alan;
}

kancalar.ekle("ozelBelgeler", function () { return OZ.cfg() ? OZ.girdiler() : undefined; });
kancalar.ekle("listeSuz", function (liste) {
  if (!OZ.cfg()) return liste;
  var gizli = OZ.st().hide;
  return liste.filter(function (t) { return t.ozel || !Object.prototype.hasOwnProperty.call(gizli, t.id); });
});
kancalar.ekle("bosKategoriler", function (adlar) { return OZ.cfg() ? adlar.concat(OZ.katlar()) : adlar; });
kancalar.ekle("listeUstu", function (kutu) { if (OZ.cfg()) alt(kutu, { yalnizYeni: true }); });
kancalar.ekle("listeAlti", function (kutu) { if (OZ.cfg()) alt(kutu, { yeniYok: true, yedek: true }); });
kancalar.ekle("kategoriCubugu", function (ul, kat, ekle) { if (OZ.cfg()) bas(ul, kat, { ekle: ekle }); });

OZ.bas = bas;
OZ.alt = alt;
