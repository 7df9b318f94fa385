import { ZV, ZVX } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";
import { sihirbaz } from "../arayuz/sihirbaz.js";
import { alan, metinAlani } from "../arayuz/belge-parcalari.js";
import * as T from "./takvim-hesap.js";
import { ALANLAR } from "./plan-cekirdek.js";
import { kutu, eksikSaatKutusu, haftaIzgarasi, tatilAdimi, konuIzgarasi, listeSaklamaYeri } from "./plan-adimlari.js";
import { egzBuild, egzersizGunleri } from "./egzersiz-belge.js";

// The exercise plan tool `ev_egzersiz`: an out-of-class activity laid on the school calendar, with
// its student list, consent form and petition.

var ID = "ev_egzersiz";
var BASLIK = "Egzersiz (Ders Dışı Eğitim) Çalışma Planı";
var KAYNAK = "2010/49 sayılı Genelge (Ders Dışı Eğitim Çalışmaları); Yönetici ve Öğretmenlerin Ders ve Ek Ders Saatlerine İlişkin Karar (RG 16.12.2006/26378) md. 17. İlçe duyurularındaki evrak setini kontrol ediniz.";

export function egzVarsayilan() {
  return { alan: "", alanDiger: "", bas: "2026-10-05", bit: "2027-05-31", hafta: [], ara1: true, ara2: true, yariyil: true,
    resmi: true, arefe: true, yer: "", yil: "2026-2027", kurum: "", mudur: "", mudurYrd: "", ogretmen: "", ogrenciler: "",
    konular: {}, sinif: "" };
}

function genis(el) { el.classList.add("zvx-genis"); return el; }
function not(x) { return h("p", { "class": "zvx-not zvx-genis", text: x }); }

function temel(c, f, upd) {
  // (The element builder leaves an empty attribute out, so the empty choice gets its value here.)
  var secinizOgesi = h("option", {}, "Seçiniz");
  secinizOgesi.value = "";
  // An area saved by an earlier form that the list does not hold stays shown and chosen.
  var eski = ZV.metin(f.alan).trim() && ALANLAR.indexOf(f.alan) < 0 ? [ZV.metin(f.alan)] : [];
  var sec = h("select", { name: "alan" }, [secinizOgesi].concat(eski.concat(ALANLAR).map(function (a) { return h("option", { value: a }, a); })));
  sec.value = ZV.metin(f.alan);
  sec.addEventListener("change", function () { f.alan = sec.value; upd(); });
  c.appendChild(h("label", {}, ["Egzersiz alanı", sec]));
  c.appendChild(alan(f, "alanDiger", "Diğer alan (gerekirse)", "text", "Diğer ise alanı yazınız", upd));
  c.appendChild(not("Liste, 2010/49 sayılı Genelgedeki izcilik, spor, halk oyunları, güzel sanatlar ve TÜBİTAK proje dallarını ve okullarda sık kullanılan alanları içerir; ilçe onayındaki alan adıyla karşılaştırınız."));
}

export function tarihAdimi(c, f, upd, notMetni) {
  c.appendChild(alan(f, "bas", "Başlama tarihi", "date", "", upd));
  c.appendChild(alan(f, "bit", "Bitiş tarihi", "date", "", upd));
  if (notMetni) c.appendChild(not(notMetni));
  haftaIzgarasi(c, f, upd);
}

function planBilgileri(c, f, upd) {
  c.appendChild(alan(f, "yil", "Eğitim yılı", "text", "", upd));
  c.appendChild(alan(f, "kurum", "Kurum adı", "text", "Kurum adını yazınız (otomatik doldurulmaz)", upd));
  c.appendChild(alan(f, "mudur", "Müdür adı", "text", "", upd));
  c.appendChild(alan(f, "mudurYrd", "Müdür yardımcısı", "text", "", upd));
  c.appendChild(alan(f, "ogretmen", "Öğretmen adı", "text", "", upd));
  c.appendChild(alan(f, "sinif", "Sınıf / şube (liste için)", "text", "", upd));
  c.appendChild(genis(metinAlani(f, "ogrenciler", "Öğrenci listesi (" + listeSaklamaYeri() + ")", upd, "Her satıra bir öğrenci: Ad Soyad | sınıf | okul no")));
  c.appendChild(not("Konu sütununu satır satır düzenleyebilirsiniz; öneriler kısa bir iskelettir, resmî içerik değildir."));
  var gunler = egzersizGunleri(f);
  if (gunler.length) {
    c.appendChild(konuIzgarasi(gunler, f, upd, ["Tarih", "Gün", "Saat", "Süre", "Konu"], function (s) {
      return [T.trDate(s.tarih), s.gun, s.saat, s.sure ? s.sure + " saat" : ""];
    }));
  }
}

export function egzGeriBildirim(f, box) {
  box.textContent = "";
  var haftalik = T.haftalikSaat(f.hafta);
  if (haftalik > 6) box.appendChild(kutu("uyari", "Haftalık süre " + haftalik + " saat. Karar md. 17 uyarınca ders dışı eğitimde haftada azami 6 saat uygulanır."));
  else if (haftalik > 0) box.appendChild(kutu("ok", "Haftalık süre " + haftalik + " saat. Toplam plan süresi " + T.toplamSaat(egzersizGunleri(f)) + " saat."));
  var e = eksikSaatKutusu(f);
  if (e) box.appendChild(e);
}

export function egzUI() {
  sihirbaz({
    id: ID, baslik: BASLIK, kaynak: KAYNAK, defaults: egzVarsayilan, build: egzBuild, onUpd: egzGeriBildirim,
    steps: [
      { ad: "Temel Bilgiler", render: temel },
      { ad: "Tarih ve Saat", render: function (c, f, upd) { tarihAdimi(c, f, upd, "2026-2027 için yaygın uygulama aralığı 5 Ekim 2026 – 31 Mayıs 2027’dir; ilçe duyurusu farklıysa tarihleri düzeltiniz."); } },
      { ad: "Tatiller", render: tatilAdimi },
      { ad: "Çalışma Alanı", render: function (c, f, upd) { c.appendChild(alan(f, "yer", "Çalışma yeri", "text", "Örn. spor salonu, müzik odası", upd)); } },
      { ad: "Plan Bilgileri", render: planBilgileri }
    ]
  });
}

ZVX.ui = ZVX.ui || {};
ZVX.ui.egzUI = egzUI;
ZVX.SABLONLAR = ZVX.SABLONLAR || [];
ZVX.SABLONLAR.push({ id: ID, kat: "Kurs ve Egzersiz", baslik: BASLIK, kaynak: KAYNAK, ac: egzUI });
