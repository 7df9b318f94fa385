import { ZV, ZVX } from "../kabuk/nesneler.js";
import { h, durum } from "../kabuk/kabuk.js";
import { KUNYE } from "../mevzuat/kunye.js";

// The individual plan tool "BEP / ZEP Planı" under the id `ev_bep`, reached from both entries of
// the category "BEP", so both share one saved record and every output is logged as `ev_bep`.
// Its second step lists the sample goals of the plan type's pool by area and search text, adds
// one to the long- or short-term goals with a click, and lets the user rewrite the pool.

var ID = "ev_bep";
var KAYNAK = KUNYE.oey + "; BEP geliştirme birimi; uzun ve kısa dönemli amaçlar, " +
  "yöntem, değerlendirme. ZEP, özel yetenekli öğrencinin zenginleştirilmiş eğitim planıdır. Örnek hedefler " +
  "resmî bir havuz değildir; öğrencinin değerlendirme sonuçlarına göre uyarlayınız.";
var B = ZVX.belge, HV = ZVX.bepHavuzu;

function varsayilanlar() {
  return { tur: "BEP", ogr: "", sinif: "", ders: "", program: "", tarih: "", yil: "2026-2027", kurum: "",
    performans: "", uzun: "", kisa: "", yontem: "", arac: "", degerlendirme: "", ogretmen: "", rehber: "",
    birim: "", veli: "" };
}

function genis(el) { el.classList.add("zvx-genis"); return el; }

function ogrenciAdimi(c, f, upd) {
  var tur = h("select", { name: "tur" }, ["BEP", "ZEP"].map(function (t) { return h("option", { value: t }, t); }));
  tur.value = f.tur === "ZEP" ? "ZEP" : "BEP";
  tur.addEventListener("change", function () { f.tur = tur.value; upd(); });
  c.appendChild(h("label", {}, ["Program türü", tur]));
  c.appendChild(B.alan(f, "ogr", "Öğrenci (baş harf önerilir)", "text", "Örn. A.Y.", upd));
  c.appendChild(B.alan(f, "sinif", "Sınıf / şube", "text", "", upd));
  c.appendChild(B.alan(f, "ders", "Ders / alan", "text", "", upd));
  c.appendChild(B.alan(f, "program", "Uygulanan eğitim programı", "text", "", upd));
  c.appendChild(B.alan(f, "tarih", "Tarih", "date", "", upd));
  c.appendChild(B.alan(f, "yil", "Eğitim yılı", "text", "", upd));
  c.appendChild(B.alan(f, "kurum", "Kurum adı", "text", "Kurum adını yazınız", upd));
}

// The goal list: the rows read when the step was drawn, narrowed to the chosen area and query.
function hedefListesi(kutu, satirlar, f, ekle) {
  var alan = HV.gecerliAlan(satirlar, f._alan);
  var bulunan = HV.suz(satirlar, alan, f._ara || "");
  kutu.textContent = "";
  if (!bulunan.length) { kutu.appendChild(h("p", { "class": "zvx-not zvx-hedef", text: "Bu seçimde hedef yok." })); return; }
  // Each button says which goal it adds, and only one button of the list is a Tab stop (the
  // arrow keys move inside the list), so the keyboard passes the list with one Tab.
  bulunan.forEach(function (r, i) {
    kutu.appendChild(h("div", { "class": "zvx-hedef" }, [
      h("span", { "class": "zvx-hedef-metin" }, [r.hedef, alan ? null : h("span", { "class": "zvx-hedef-alan", text: r.alan })]),
      h("button", { type: "button", "class": "sec", tabindex: i ? "-1" : "0", "aria-label": "Uzun döneme ekle: " + r.hedef,
        title: "Uzun dönemli amaçlara ekle", on: { click: function () { ekle("uzun", r.hedef); } } }, "+ Uzun"),
      h("button", { type: "button", "class": "sec", tabindex: "-1", "aria-label": "Kısa döneme ekle: " + r.hedef,
        title: "Kısa dönemli amaçlara ekle", on: { click: function () { ekle("kisa", r.hedef); } } }, "+ Kısa")
    ]));
  });
}

// Arrow keys in the goal list: up and down to the same button of the previous or next goal,
// left and right between "+ Uzun" and "+ Kısa", Home and End to the first and last goal. The
// button reached becomes the list's one Tab stop.
function listeKlavyesi(kutu) {
  kutu.addEventListener("keydown", function (e) {
    var satirlar = [].slice.call(kutu.querySelectorAll(".zvx-hedef")).filter(function (s) { return s.querySelector("button"); });
    var dugme = e.target.closest ? e.target.closest("button") : null;
    if (!dugme || !satirlar.length) return;
    var satir = satirlar.indexOf(dugme.parentNode);
    var sutun = [].indexOf.call(dugme.parentNode.querySelectorAll("button"), dugme);
    var yeniSatir = satir, yeniSutun = sutun;
    if (e.key === "ArrowDown") yeniSatir = Math.min(satir + 1, satirlar.length - 1);
    else if (e.key === "ArrowUp") yeniSatir = Math.max(satir - 1, 0);
    else if (e.key === "ArrowRight") yeniSutun = 1;
    else if (e.key === "ArrowLeft") yeniSutun = 0;
    else if (e.key === "Home") yeniSatir = 0;
    else if (e.key === "End") yeniSatir = satirlar.length - 1;
    else return;
    e.preventDefault();
    var hedef = satirlar[yeniSatir].querySelectorAll("button")[yeniSutun];
    if (!hedef) return;
    [].forEach.call(kutu.querySelectorAll("button"), function (b) { b.setAttribute("tabindex", b === hedef ? "0" : "-1"); });
    hedef.focus();
  });
}

function alanSecimi(satirlar, f) {
  var tumu = h("option", {}, "Tüm alanlar (" + satirlar.length + " hedef)");
  tumu.value = ""; // the element builder leaves out empty attributes, and an option without one has its text as value
  var sec = h("select", { name: "_alan", "aria-label": "Gelişim / ders alanı" },
    [tumu].concat(HV.alanlar(satirlar).map(function (a) { return h("option", { value: a.ad }, a.ad + " (" + a.sayi + ")"); })));
  sec.value = HV.gecerliAlan(satirlar, f._alan);
  return sec;
}

// The pool editor: every edit is the type's own pool at once; the list above keeps the rows it
// was drawn with. Going back to the built-in pool asks first when an own pool would be lost.
function havuzDuzenleyici(f, yenile) {
  var kutu = h("textarea", { name: "_havuz", "aria-label": "Hedef havuzu (her satıra bir hedef)", spellcheck: "false" });
  kutu.value = ZVX.havuzOku(f.tur).join("\n");
  kutu.addEventListener("input", function () { ZVX.havuzYaz(f.tur, kutu.value.split("\n")); });
  var geri = h("button", { type: "button", "class": "sec" }, "Hazır havuza dön");
  geri.addEventListener("click", function () {
    if (HV.kendiVar(f.tur) && geri.getAttribute("data-emin") !== "1") {
      geri.setAttribute("data-emin", "1");
      geri.textContent = "Kendi havuzunuz silinecek. Emin misiniz? Tekrar tıklayın";
      return;
    }
    geri.removeAttribute("data-emin");
    geri.textContent = "Hazır havuza dön";
    HV.sifirla(f.tur);
    kutu.value = ZVX.havuzOku(f.tur).join("\n");
    yenile();
  });
  geri.addEventListener("blur", function () {
    if (geri.getAttribute("data-emin") !== "1") return;
    geri.removeAttribute("data-emin");
    geri.textContent = "Hazır havuza dön";
  });
  return h("details", { "class": "zvx-havuz zvx-genis" }, [
    h("summary", { text: "Hedef havuzunu düzenle: her satıra bir hedef, \"[Alan] hedef\" biçiminde yazılır; havuz bu cihazda saklanır." }),
    kutu, h("div", { "class": "bar" }, [geri])
  ]);
}

function hedefAdimi(c, f, upd) {
  var satirlar = ZVX.havuzOku(f.tur);
  c.appendChild(genis(B.metinAlani(f, "performans", "Mevcut performans düzeyi", upd)));
  c.appendChild(h("p", { "class": "zvx-not zvx-genis", text: "Aşağıdaki örnek hedefler düzenlenebilir bir havuzdur; resmî amaç " +
    "listesi değildir. Alan seçip istediğinizi uzun veya kısa döneme ekleyiniz." }));
  var alan = alanSecimi(satirlar, f);
  var ara = h("input", { type: "search", name: "_ara", placeholder: "Hedeflerde ara" });
  ara.value = ZV.metin(f._ara);
  var ipucu = h("p", { id: "zvxHedefIpucu", "class": "zvx-not zvx-genis",
    text: "Listede hedefler arasında ok tuşlarıyla gezinin; Tab ile listeden çıkılır." });
  var liste = h("div", { "class": "zvx-hedefler", role: "group", "aria-label": "Örnek hedefler", "aria-describedby": "zvxHedefIpucu" });
  listeKlavyesi(liste);
  var uzun = genis(B.metinAlani(f, "uzun", "Uzun dönemli amaçlar", upd));
  var kisa = genis(B.metinAlani(f, "kisa", "Kısa dönemli amaçlar", upd));
  var alanlar = { uzun: uzun.querySelector("textarea"), kisa: kisa.querySelector("textarea") };
  alanlar.uzun.rows = alanlar.kisa.rows = 7;

  function ekle(k, hedef) {
    f[k] = HV.ekle(f[k], hedef);
    upd();
    alanlar[k].value = f[k];
  }
  function ciz() { hedefListesi(liste, satirlar, f, ekle); }
  alan.addEventListener("change", function () { f._alan = alan.value; ciz(); upd(); });
  ara.addEventListener("input", function () { f._ara = ara.value; ciz(); upd(); });
  c.appendChild(h("label", {}, ["Alan", alan]));
  c.appendChild(h("label", {}, ["Ara", ara]));
  c.appendChild(liste);
  c.appendChild(ipucu);
  c.appendChild(havuzDuzenleyici(f, function () {
    satirlar = ZVX.havuzOku(f.tur);
    var yeni = alanSecimi(satirlar, f);
    alan.textContent = "";
    [].slice.call(yeni.options).forEach(function (o) { alan.appendChild(o); });
    alan.value = HV.gecerliAlan(satirlar, f._alan);
    ciz();
  }));
  c.appendChild(uzun);
  c.appendChild(kisa);
  ciz();
}

function imzaAdimi(c, f, upd) {
  c.appendChild(genis(B.metinAlani(f, "yontem", "Yöntem ve uyarlamalar", upd)));
  c.appendChild(genis(B.metinAlani(f, "arac", "Araç-gereç ve materyal", upd)));
  c.appendChild(genis(B.metinAlani(f, "degerlendirme", "Değerlendirme ve izleme (yol, tarih)", upd)));
  c.appendChild(B.alan(f, "ogretmen", "Öğretmen", "text", "", upd));
  c.appendChild(B.alan(f, "rehber", "Rehber öğretmen", "text", "", upd));
  c.appendChild(B.alan(f, "birim", "BEP birimi başkanı", "text", "", upd));
  c.appendChild(B.alan(f, "veli", "Veli (ad, isteğe bağlı)", "text", "", upd));
}

// The profile's name goes into the signer's slot that is the user's own: a counsellor's into the
// guidance teacher's, anyone else's into the teacher's. A plan saved when the counsellor's name
// was put under "Öğretmen" by default gets it moved to its place.
function imzaciyiYerlestir(f) {
  var ad = ZV.metin(durum.P.ad).trim();
  if (!ad) return;
  var bos = function (k) { return !ZV.metin(f[k]).trim(); };
  if (!B.rehberProfili(durum.P)) {
    if (bos("ogretmen")) f.ogretmen = ad;
    return;
  }
  if (bos("rehber")) {
    if (ZV.metin(f.ogretmen).trim() === ad) f.ogretmen = "";
    f.rehber = ad;
  }
}

function bepUI() {
  ZVX.ui.wizard({
    id: ID, baslik: "BEP / ZEP Planı", kaynak: KAYNAK, defaults: varsayilanlar, build: ZVX.ui.bepBuild,
    yukle: imzaciyiYerlestir, prefill: false,
    steps: [
      { ad: "Öğrenci ve program", render: ogrenciAdimi },
      { ad: "Hedefler", render: hedefAdimi },
      { ad: "Yöntem ve imza", render: imzaAdimi }
    ]
  });
}

ZVX.ui = ZVX.ui || {};
ZVX.ui.bepUI = bepUI;
ZVX.SABLONLAR = ZVX.SABLONLAR || [];
ZVX.SABLONLAR.push(
  { id: ID, kat: "BEP", baslik: "Bireyselleştirilmiş Eğitim Programı (BEP) Formu", kaynak: KAYNAK, ac: bepUI },
  { id: "bep_zep", kat: "BEP", baslik: "BEP / ZEP Planı", kaynak: KAYNAK, ac: bepUI }
);
