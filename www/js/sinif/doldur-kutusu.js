import { ZV, DEPO, ZVEK } from "../kabuk/nesneler.js";
import { h, msg, sel, durum } from "../kabuk/kabuk.js";
import { kancalar } from "../kabuk/index.js";

// The box "Kayıtlardan doldur" before the form of the year-end report and the monthly report:
// it counts the class's records of the school year (or of the chosen month) into the report.

var ACIKLAMA = {
  kfn_aylik: "Seçilen ayda bu sınıf için aldığınız rehberlik formlarını sayar.",
  ev_rehber_yilsonu: "Bu eğitim yılında bu sınıf için aldığınız rehberlik formlarını sayar (Rehberlik Kayıtlarım)."
};

function doldur(id) {
  var form = document.getElementById("dform");
  var F = durum.F;
  if (form) [].forEach.call(form.elements, function (el) { if (el.name) F[el.name] = el.value; });
  var aralik = ZVEK.yilAraligi(F.egitim_yili);
  if (id === "kfn_aylik") {
    var ay = ZVEK.ayAraligi(F.egitim_yili, F.ay);
    if (!ay) { msg("Önce ayı seçin.", "err"); return; }
    aralik = ay;
  }
  var bulunan = ZVEK.raporDoldur(F, aralik.bas, aralik.son);
  DEPO.yaz("zv_f_" + id, F);
  sel(id);
  if (bulunan > 0) {
    msg("Sayılar kayıtlardan dolduruldu. \"(kayıtlardan)\" yazan satırlar her doldurmada yenilenir; kendi satırlarınız korunur.");
  } else {
    msg("Bu dönem ve sınıf için kayıt bulunamadı. Formlardan Word/PDF aldıkça kayıt oluşur.", "err");
  }
}

function kutuEkle(ekran, id) {
  if (ekran !== "sel" || !ACIKLAMA.hasOwnProperty(id)) return;
  var form = document.getElementById("dform");
  if (!form || document.getElementById("zvekOto") || !durum.cur || durum.cur.id !== id) return;
  form.before(h("div", { id: "zvekOto", "class": "zvek-oto noprint" }, [
    h("b", { text: "Kayıtlardan doldur: " }),
    h("span", { "class": "zvek-kucuk", text: ACIKLAMA[id] + " " }),
    h("button", { id: "zvekOtoBtn", type: "button", on: { click: function () { doldur(id); } } }, "Kayıtlardan doldur")
  ]));
}

// The monthly report opens on the month we are in (July and August: June, the school year's last).
function buAy() {
  var m = new Date().getMonth();
  return ZVEK.AYLAR[m >= 8 ? m - 8 : m <= 5 ? m + 4 : 9];
}
function varsayilanlar(f, t) {
  if (t && t.id === "kfn_aylik") f.ay = buAy();
  return f;
}

// "Öğrenci mevcudu" follows the class list of the chosen class while it is empty or still holds
// the number this box wrote; a number the user typed stays.
function mevcutBagla(t, F, ortam) {
  var form = ortam && ortam.form;
  if (!t || !ACIKLAMA.hasOwnProperty(t.id) || !form) return;
  var sinif = form.querySelector("input[name=\"sinif\"]"), mevcut = form.querySelector("input[name=\"mevcut\"]");
  if (!sinif || !mevcut) return;
  var yazilan = null;
  function doldur() {
    var s = sinif.value.trim() || ZV.metin(durum.P.sinif).trim();
    var n = s ? ZVEK.ogrenciler(s).length : 0;
    var yeni = n ? String(n) : "";
    if ((mevcut.value.trim() && mevcut.value !== yazilan) || mevcut.value === yeni) return;
    mevcut.value = yazilan = yeni;
    mevcut.dispatchEvent(new Event("input", { bubbles: true }));
  }
  sinif.addEventListener("input", doldur);
  sinif.addEventListener("change", doldur);
  doldur();
}

ZVEK.doldurKutusuKur = function () {
  kancalar.ekle("ekranCizildi", kutuEkle);
  kancalar.ekle("varsayilanlar", varsayilanlar);
  kancalar.ekle("formAcildi", mevcutBagla);
};
