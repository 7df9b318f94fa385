(function (ZV, DEPO, ZVEK, h) {
  "use strict";
  // The box "Kayıtlardan doldur" before the form of the year-end report and the monthly report:
  // it counts the class's records of the school year (or of the chosen month) into the report.

  var ACIKLAMA = {
    kfn_aylik: "Seçilen ayda bu sınıf için aldığınız rehberlik formlarını sayar.",
    ev_rehber_yilsonu: "Bu eğitim yılında bu sınıf için aldığınız rehberlik formlarını sayar (Rehberlik Kayıtlarım)."
  };

  function doldur(id) {
    var form = document.getElementById("dform");
    var F = window.F;
    if (form) [].forEach.call(form.elements, function (el) { if (el.name) F[el.name] = el.value; });
    var aralik = ZVEK.yilAraligi(F.egitim_yili);
    if (id === "kfn_aylik") {
      var ay = ZVEK.ayAraligi(F.egitim_yili, F.ay);
      if (!ay) { window.msg("Önce ayı seçin.", "err"); return; }
      aralik = ay;
    }
    var bulunan = ZVEK.raporDoldur(F, aralik.bas, aralik.son);
    DEPO.yaz("zv_f_" + id, F);
    window.sel(id);
    if (bulunan > 0) {
      window.msg("Sayılar kayıtlardan dolduruldu. \"(kayıtlardan)\" yazan satırlar her doldurmada yenilenir; kendi satırlarınız korunur.");
    } else {
      window.msg("Bu dönem ve sınıf için kayıt bulunamadı. Formlardan Word/PDF aldıkça kayıt oluşur.", "err");
    }
  }

  function kutuEkle(ekran, id) {
    if (ekran !== "sel" || !ACIKLAMA.hasOwnProperty(id)) return;
    var form = document.getElementById("dform");
    if (!form || document.getElementById("zvekOto") || !window.cur || window.cur.id !== id) return;
    ZVEK.stilEkle();
    form.before(h("div", { id: "zvekOto", "class": "zvek-oto noprint" }, [
      h("b", { text: "Kayıtlardan doldur: " }),
      h("span", { "class": "zvek-kucuk", text: ACIKLAMA[id] + " " }),
      h("button", { id: "zvekOtoBtn", type: "button", on: { click: function () { doldur(id); } } }, "Kayıtlardan doldur")
    ]));
  }

  ZVEK.doldurKutusuKur = function () { ZV.kanca.ekle("ekranCizildi", kutuEkle); };
})(window.ZV, window.DEPO, window.ZVEK = window.ZVEK || {}, window.h);
