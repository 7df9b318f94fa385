import { ZV, ZVEK } from "../kabuk/nesneler.js";
import { h, msg } from "../kabuk/kabuk.js";
import * as belgeParcalari from "../arayuz/belge-parcalari.js";

// The student list step of the class tools: a class from "Sınıf Listelerim" or a typed list, the
// class text, the date, how names are shown, and the pupils one a line. Answers belong to the
// pupils of the list; another class's list would leave them with nobody, so while answers are
// stored, choosing another class in the drop-down only says what would happen and offers a
// button that loads it (and clears the answers) and one that keeps things as they are. Browsing
// the drop-down by keys or by pointer therefore never loads a class. Choosing the class already
// open (same list) keeps the answers.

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

// c: the step's container; f: the values; upd: the screen's update; o.yanitlar: the fields of
// the answers that belong to the pupils; o.yanitAdi: what they are called in the notes ("yanıtları");
// o.sonra: run after a class was loaded.
function ogrenciAdimi(c, f, upd, o) {
  o = o || {};
  var yanitlar = o.yanitlar || [], ne = o.yanitAdi || "yanıtları";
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
  sinifSec.value = acik();

  var sinifAlani = belgeParcalari.alan(f, "sinif", "Sınıf/Şube", "text", "ör. 9-A", upd);
  var listeEtiketi = document.createTextNode("");
  var liste = h("textarea", { name: "liste", rows: "8", style: "min-height:160px",
    placeholder: "Her satıra bir öğrenci: Okul No ve Ad Soyad (ör. 123 Ayşe Kaya)" });
  liste.value = ZV.metin(f.liste);
  var not = h("div", { "class": "wide" });
  var notYaz = yanitNotu(not, f, yanitlar, upd, ne);
  liste.addEventListener("input", function () { listeDegisti(f, yanitlar, liste.value); notYaz(); upd(); });
  function sayiYaz() { listeEtiketi.data = "Öğrenciler (" + ZVEK.ogrenciSatirlari(f.liste).length + ")"; }
  sayiYaz();

  function yukleSinif(k, ayni, dolu) {
    if (!ayni) yanitlar.forEach(function (a) { f[a] = {}; });
    if (!ayni) delete f.adlar;
    bekleyen = null;
    f.sinif = k;
    f.liste = satirlar(k);
    sinifAlani.querySelector("input").value = k;
    liste.value = f.liste;
    sinifSec.value = k;
    soruYaz();
    sayiYaz();
    notYaz();
    upd();
    if (!ayni && dolu) msg(k + " listesi yüklendi; önceki listenin " + ne + " silindi.");
    if (typeof o.sonra === "function") o.sonra(k);
  }

  // The question under the drop-down: what loading the class would do, and the two buttons.
  function soruYaz() {
    uyari.textContent = "";
    uyari.hidden = !bekleyen;
    if (!bekleyen) return;
    var k = bekleyen;
    uyari.appendChild(h("b", { text: k + " listesini yüklerseniz bu listenin " + ne + " silinir." }));
    uyari.appendChild(document.createTextNode(" Korumak için bu sınıfta kalın."));
    uyari.appendChild(h("div", { "class": "bar" }, [
      h("button", { type: "button", "class": "sec", on: { click: function () {
        var dolu = yanitlar.some(function (a) { return doluMu(f[a]); });
        yukleSinif(k, false, dolu);
        sinifSec.focus();
      } } }, k + " listesini yükle, " + ne + " sil"),
      h("button", { type: "button", on: { click: function () { bekleyen = null; soruYaz(); sinifSec.focus(); } } }, "Vazgeç")
    ]));
  }

  sinifSec.addEventListener("change", function () {
    var k = sinifSec.value;
    if (!k) { bekleyen = null; sinifSec.value = acik(); soruYaz(); return; }
    // Answers stay with their pupils only when the class and its list are the ones already open.
    var ayni = ZVEK.sinifNorm(k) === ZVEK.sinifNorm(f.sinif) && ZV.lines(satirlar(k)).join("\n") === ZV.lines(f.liste).join("\n");
    var dolu = yanitlar.some(function (a) { return doluMu(f[a]); });
    if (!ayni && dolu) {
      // The drop-down shows the open class again (never the one asked about, whose list is not
      // loaded); the class asked about waits for its button.
      bekleyen = k;
      sinifSec.value = acik() === k ? "" : acik();
      soruYaz();
      return;
    }
    yukleSinif(k, ayni, dolu);
  });

  var adGosterimi = secim("Ad gösterimi", "basHarf", [["true", "Raporda baş harfler (önerilir)"], ["false", "Raporda tam ad"]],
    ZVEK.basHarfMi(f) ? "true" : "false", function (v) { f.basHarf = v === "true"; upd(); });

  c.appendChild(h("label", {}, ["Sınıf listesi", sinifSec]));
  c.appendChild(sinifAlani);
  c.appendChild(belgeParcalari.alan(f, "tarih", "Uygulama tarihi", "date", "", upd));
  c.appendChild(adGosterimi);
  c.appendChild(h("div", { "class": "wide" }, uyari));
  c.appendChild(h("label", { "class": "wide" }, [listeEtiketi, liste]));
  c.appendChild(not);
}

// The list typed anew: pupils who left with answers are remembered by their line, so that the
// note can name them and the answers come back with them.
function listeDegisti(f, alanlar, yeni) {
  var v = ZVEK.anahtaraCevir(f, alanlar);
  var eski = ZVEK.ogrenciSatirlari(v.liste), eskiAk = ZVEK.ogrenciAnahtarlari(eski);
  var yeniAk = {};
  ZVEK.ogrenciAnahtarlari(ZVEK.ogrenciSatirlari(yeni)).forEach(function (k) { yeniAk[k] = true; });
  var adlar = f.adlar && typeof f.adlar === "object" ? f.adlar : {};
  eskiAk.forEach(function (k, i) {
    if (!yeniAk[k] && alanlar.some(function (a) { return doluMu(ZVEK.konumda(f[a], k)); })) {
      adlar[k] = (eski[i].no ? eski[i].no + " " : "") + eski[i].ad;
    }
  });
  Object.keys(adlar).forEach(function (k) { if (yeniAk[k]) delete adlar[k]; });
  if (Object.keys(adlar).length) f.adlar = adlar; else delete f.adlar;
  f.liste = yeni;
}

// The note on answers of pupils no longer in the list: who they are, that the report leaves
// them out and that they come back with the pupil, and a button that deletes them (it asks by
// its caption first). Returns the function that writes the note again.
function yanitNotu(kutu, f, alanlar, upd, ne) {
  ne = ne || "yanıtları";
  function yaz() {
    kutu.textContent = "";
    var yoklar = ZVEK.listedeOlmayanlar(f, alanlar);
    if (!yoklar.length) return;
    var sor = false;
    var dugme = h("button", { type: "button", "class": "sec", on: { click: function () {
      if (!sor) { sor = true; dugme.textContent = "Silinsin mi? Tekrar tıklayın"; return; }
      var sil = {};
      yoklar.forEach(function (x) { sil[x.anahtar] = true; });
      alanlar.forEach(function (a) {
        var m = f[a];
        if (!m || typeof m !== "object") return;
        Object.keys(m).forEach(function (k) {
          if (sil[k]) { delete m[k]; return; }
          if (Array.isArray(m[k])) m[k] = m[k].map(function (x) { return sil[ZV.metin(x)] ? "" : x; });
        });
      });
      if (f.adlar && typeof f.adlar === "object") Object.keys(sil).forEach(function (k) { delete f.adlar[k]; });
      yaz();
      upd();
    } } }, "Bu " + ne + " sil");
    kutu.appendChild(h("div", { id: "zvekYanitNotu", "class": "zvx-uyari", role: "status" }, [
      h("b", { text: "Listede olmayan öğrencilerin " + ne + " rapora girmiyor: " }),
      document.createTextNode(yoklar.map(function (x) { return x.ad; }).join(", ") + ". Öğrenci listeye yeniden eklenirse " + ne + " geri gelir. "),
      dugme
    ]));
  }
  yaz();
  return yaz;
}

ZVEK.ogrenciAdimi = ogrenciAdimi;
ZVEK.secenek = secenek;
ZVEK.secimAlani = secim;
ZVEK.yanitDoluMu = doluMu;
ZVEK.yanitNotu = function (c, f, alanlar, upd, ne) {
  var kutu = h("div", { "class": "wide" });
  c.appendChild(kutu);
  return yanitNotu(kutu, f, alanlar, upd, ne);
};
