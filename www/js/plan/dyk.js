import { ZVX } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";
import { sihirbaz } from "../arayuz/sihirbaz.js";
import { alan, metinAlani } from "../arayuz/belge-parcalari.js";
import * as T from "./takvim-hesap.js";
import { kutu, eksikSaatKutusu, tatilAdimi, konuIzgarasi, listeSaklamaYeri } from "./plan-adimlari.js";
import { tarihAdimi, egzVarsayilan } from "./egzersiz.js";
import { dykBuild, dykGunleri } from "./dyk-belge.js";

// The course plan tool `ev_dyk`: a support course (DYK) or the primary catch-up programme (İYEP)
// laid on the school calendar, with the curriculum's outcomes on its days.

var ID = "ev_dyk";
var BASLIK = "DYK ve İYEP Kurs Planı";
var KAYNAK = "Destekleme ve Yetiştirme Kursları Yönergesi; İlkokullarda Yetiştirme Programı (İYEP) Yönergesi. Madde numaraları buraya yazılmamıştır; güncel resmî metinden kontrol ediniz.";

function dykVarsayilan() {
  return Object.assign(egzVarsayilan(), { tur: "DYK", ders: "", modul: "", yoklamaHafta: "12" });
}
function genis(el) { el.classList.add("zvx-genis"); return el; }

function program(c, f, upd) {
  var tur = h("select", { name: "tur" }, ["DYK", "İYEP"].map(function (t) { return h("option", { value: t }, t); }));
  tur.value = f.tur === "İYEP" ? "İYEP" : "DYK";
  tur.addEventListener("change", function () { f.tur = tur.value; upd(); });
  c.appendChild(h("label", {}, ["Program türü", tur]));
  c.appendChild(alan(f, "ders", "Ders / alan", "text", "Örn. Matematik, Türkçe", upd));
  c.appendChild(alan(f, "sinif", "Sınıf", "text", "Örn. 6 veya 3", upd));
  c.appendChild(alan(f, "modul", "Modül (İYEP için, isteğe bağlı)", "text", "Türkçe / Matematik", upd));
  c.appendChild(alan(f, "yil", "Eğitim yılı", "text", "", upd));
}

function kurumVeListe(c, f, upd) {
  c.appendChild(alan(f, "yer", "Kurs yeri", "text", "", upd));
  c.appendChild(alan(f, "kurum", "Kurum adı", "text", "Kurum adını yazınız", upd));
  c.appendChild(alan(f, "mudur", "Müdür adı", "text", "", upd));
  c.appendChild(alan(f, "ogretmen", "Öğretmen adı", "text", "", upd));
  c.appendChild(alan(f, "yoklamaHafta", "Yoklama sütunu (hafta) sayısı", "number", "", upd));
  var yer = listeSaklamaYeri();
  c.appendChild(genis(metinAlani(f, "ogrenciler", "Öğrenci listesi (" + (yer === "yalnızca bu cihazda saklanır" ? "cihazda kalır" : yer) + ")", upd, "Her satıra: Ad Soyad | sınıf | okul no")));
  var gunler = dykGunleri(f).gunler;
  if (gunler.length) {
    c.appendChild(h("p", { "class": "zvx-not zvx-genis", text: "Yerleşen kazanımları ihtiyaç halinde düzeltiniz." }));
    c.appendChild(konuIzgarasi(gunler, f, upd, ["Tarih", "Kazanım / konu"], function (s) { return [T.trDate(s.tarih)]; }));
  }
}

export function dykGeriBildirim(f, box) {
  box.textContent = "";
  var c = dykGunleri(f).ciktilar;
  box.appendChild(c.bulundu ? kutu("ok", "Kütüphaneden " + c.kazanimlar.length + " kazanım bulundu: " + c.d + " / " + c.s)
    : kutu("uyari", "Bu ders-sınıf için kazanım kütüphanesi boş; konuları elle yazınız."));
  var e = eksikSaatKutusu(f);
  if (e) box.appendChild(e);
}

export function dykUI() {
  sihirbaz({
    id: ID, baslik: BASLIK, kaynak: KAYNAK, defaults: dykVarsayilan, build: dykBuild, onUpd: dykGeriBildirim,
    yukle: function (f) { if (!String(f.tur || "").trim()) f.tur = "DYK"; },
    steps: [
      { ad: "Program", render: program },
      { ad: "Tarih ve Saat", render: function (c, f, upd) { tarihAdimi(c, f, upd); } },
      { ad: "Tatiller", render: tatilAdimi },
      { ad: "Kurum ve liste", render: kurumVeListe }
    ]
  });
}

ZVX.ui = ZVX.ui || {};
ZVX.ui.dykUI = dykUI;
ZVX.SABLONLAR = ZVX.SABLONLAR || [];
ZVX.SABLONLAR.push({ id: ID, kat: "Kurs ve Egzersiz", baslik: BASLIK, kaynak: KAYNAK, ac: dykUI });
