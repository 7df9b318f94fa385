(function (ZV, ZVEK, ZVX, h) {
  "use strict";
  // The student list step of the class tools: a class from "Sınıf Listelerim" or a typed list, the
  // class text, the date, how names are shown, and the pupils one a line. Answers are stored by
  // position, so choosing another class while answers are stored would hand them to other pupils:
  // the first choice only asks ("Yanıtlar silinecek: tekrar tıklayın"), choosing the same class
  // again clears the answers and loads the list. Choosing the class already open (same list) keeps
  // them.

  var SORU = "Yanıtlar silinecek: tekrar tıklayın";

  // Anything a user entered: a ticked box, a count, a choice, a note. Empty texts, zeros and
  // cleared boxes are nothing.
  function doluMu(v) {
    if (v === true) return true;
    if (typeof v === "number") return v !== 0 && isFinite(v);
    if (typeof v === "string") { var s = v.trim(); return s !== "" && s !== "0"; }
    if (v && typeof v === "object") return Object.keys(v).some(function (k) { return doluMu(v[k]); });
    return false;
  }

  function satirlar(sinif) {
    return ZVEK.ogrenciler(sinif).map(function (o) {
      var no = ZV.metin(o && o.no).trim(), ad = ZV.metin(o && o.ad).trim();
      return no ? no + " " + ad : ad;
    }).filter(Boolean).join("\n");
  }

  // An option whose value is set as a property: the element builder leaves an empty value out,
  // and an option without one would take its caption as its value.
  function secenek(deger, yazi) {
    var op = h("option", {}, yazi);
    op.value = deger;
    return op;
  }

  // A labelled select of [value, caption] pairs that hands the chosen value on.
  function secim(etiket, ad, secenekler, deger, degisti, sinif) {
    var s = h("select", { name: ad, on: { change: function () { degisti(s.value); } } },
      secenekler.map(function (o) { return secenek(o[0], o[1]); }));
    s.value = deger;
    return h("label", { "class": sinif || "" }, [etiket, s]);
  }

  // c: the step's container; f: the values; upd: the screen's update; o.yanitlar: the keys of the
  // answers that belong to list positions; o.sonra: run after a class was loaded.
  function ogrenciAdimi(c, f, upd, o) {
    o = o || {};
    var yanitlar = o.yanitlar || [];
    var hazir = ZVEK.hazirAnahtarlar(), depo = ZVEK.siniflar();
    var bekleyen = null;
    var sinifSec = h("select", { id: "zvekSinifSec", name: "sinifListesi" });
    var uyari = h("div", { id: "zvekSinifUyari", "class": "zvx-uyari", role: "alert", hidden: true });
    var secenekler = [secenek("", hazir.length ? "— Sınıf listelerimden seç —" : "Sınıf listesi yok (Sınıf Listelerim)")];
    hazir.forEach(function (k) {
      var n = depo[k] && Array.isArray(depo[k].ogrenciler) ? depo[k].ogrenciler.length : 0;
      var op = secenek(k, k + " (" + n + ")");
      op.setAttribute("data-ad", op.textContent);
      secenekler.push(op);
    });
    secenekler.forEach(function (op) { sinifSec.appendChild(op); });

    function acik() {
      var k = ZVEK.sinifNorm(f.sinif);
      return hazir.filter(function (x) { return ZVEK.sinifNorm(x) === k; })[0] || "";
    }
    function etiketler() {
      [].forEach.call(sinifSec.options, function (op) {
        if (op.value) op.textContent = op.getAttribute("data-ad") + (op.value === bekleyen ? " – " + SORU : "");
      });
      uyari.hidden = !bekleyen;
      uyari.textContent = "";
      if (bekleyen) {
        uyari.appendChild(h("b", { text: SORU }));
        uyari.appendChild(document.createTextNode(" (" + bekleyen + " listesine geçmek için " + bekleyen + " sınıfını listeden bir kez daha seçin.)"));
      }
    }
    sinifSec.value = acik();

    var sinifAlani = ZVX.belge.alan(f, "sinif", "Sınıf/Şube", "text", "ör. 9-A", upd);
    var listeEtiketi = document.createTextNode("");
    var liste = h("textarea", { name: "liste", rows: "8", style: "min-height:160px",
      placeholder: "Her satıra bir öğrenci: Okul No ve Ad Soyad (ör. 123 Ayşe Kaya)" });
    liste.value = ZV.metin(f.liste);
    liste.addEventListener("input", function () { f.liste = liste.value; upd(); });
    function sayiYaz() { listeEtiketi.data = "Öğrenciler (" + ZVEK.ogrenciSatirlari(f.liste).length + ")"; }
    sayiYaz();

    sinifSec.addEventListener("change", function () {
      var k = sinifSec.value;
      if (!k) { bekleyen = null; sinifSec.value = acik(); etiketler(); return; }
      // Answers stay with their pupils only when the class and its list are the ones already open.
      var yeniListe = satirlar(k);
      var ayni = ZVEK.sinifNorm(k) === ZVEK.sinifNorm(f.sinif) && ZV.lines(yeniListe).join("\n") === ZV.lines(f.liste).join("\n");
      var dolu = yanitlar.some(function (a) { return doluMu(f[a]); });
      if (!ayni && dolu && bekleyen !== k) {
        bekleyen = k;
        // The select goes back, and never to the class asked about: choosing it again must be a change.
        sinifSec.value = acik() === k ? "" : acik();
        etiketler();
        return;
      }
      if (!ayni) yanitlar.forEach(function (a) { f[a] = {}; });
      bekleyen = null;
      f.sinif = k;
      f.liste = yeniListe;
      sinifAlani.querySelector("input").value = k;
      liste.value = f.liste;
      sinifSec.value = k;
      etiketler();
      sayiYaz();
      upd();
      if (!ayni && dolu) window.msg(k + " listesi yüklendi; önceki sınıfın yanıtları silindi.");
      if (typeof o.sonra === "function") o.sonra(k);
    });

    var adGosterimi = secim("Ad gösterimi", "basHarf", [["true", "Raporda baş harfler (önerilir)"], ["false", "Raporda tam ad"]],
      ZVEK.basHarfMi(f) ? "true" : "false", function (v) { f.basHarf = v === "true"; upd(); });

    c.appendChild(h("label", {}, ["Sınıf listesi", sinifSec]));
    c.appendChild(sinifAlani);
    c.appendChild(ZVX.belge.alan(f, "tarih", "Uygulama tarihi", "date", "", upd));
    c.appendChild(adGosterimi);
    c.appendChild(h("div", { "class": "wide" }, uyari));
    c.appendChild(h("label", { "class": "wide" }, [listeEtiketi, liste]));
  }

  ZVEK.ogrenciAdimi = ogrenciAdimi;
  ZVEK.secenek = secenek;
  ZVEK.secimAlani = secim;
  ZVEK.yanitDoluMu = doluMu;
})(window.ZV, window.ZVEK = window.ZVEK || {}, window.ZVX = window.ZVX || {}, window.h);
