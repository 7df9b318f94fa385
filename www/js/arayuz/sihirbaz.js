import { ZV, DEPO, ZVX } from "../kabuk/nesneler.js";
import { h, durum } from "../kabuk/kabuk.js";
import { ekranTablosu } from "../kabuk/index.js";

// The step-by-step tool screen `ZVX.ui.wizard(tool)`: the tool's values (its defaults with the
// saved record laid over them), a bar of named steps that each draw their own fields, a feedback
// box, a live preview, and the same Word, PDF and print buttons as every form, so file names and
// the record log work alike. The values object is the page's form values while the tool is open.
//
// A tool: {id, baslik, kaynak?, defaults?(), yukle?(values), prefill? (false: no teacher name),
//          build(profile, values), onUpd?(values, box), steps: [{ad, render(container, values, update)}]}

function degerler(arac) {
  var f = typeof arac.defaults === "function" ? arac.defaults() || {} : {};
  var kayitli = DEPO.okuNesne("zv_f_" + arac.id, {});
  Object.keys(kayitli).forEach(function (k) { f[k] = kayitli[k]; });
  if (typeof arac.yukle === "function") arac.yukle(f);
  var ad = ZV.metin(durum.P.ad).trim();
  if (arac.prefill !== false && !ZV.metin(f.ogretmen).trim() && ad) f.ogretmen = ad;
  return f;
}

function wizard(arac) {
  var f = degerler(arac);
  var kayit = Object.assign({}, ZV.get(arac.id) || {}, {
    id: arac.id, baslik: arac.baslik, dosyaAdi: arac.dosyaAdi, kaynak: arac.kaynak || "",
    build: function (p, v) { return arac.build(p || durum.P || {}, v || f); }
  });
  var w = document.getElementById("work");
  if (!w) return;
  w = ekranTablosu.ac({ cur: kayit, F: f });
  var adimlar = h("div", { id: "zvxAdimlar", "class": "zvx-adimlar noprint", role: "group", "aria-label": "Adımlar" });
  var form = h("form", { id: "dform", "class": "form noprint", on: { submit: function (e) { e.preventDefault(); } } });
  var uyari = h("div", { id: "zvxUyari", "class": "noprint", "aria-live": "polite" });
  var doc = h("div", { id: "doc", "class": "zvx-belge" });
  var K = ZV.kabuk;
  var simdiki = 0;

  function guncelle() {
    DEPO.yaz("zv_f_" + arac.id, f);
    if (typeof arac.onUpd === "function") ZV.guvenli(function () { arac.onUpd(f, uyari); }, "araç " + arac.id);
    try {
      ZV.onizlemeYaz(doc, ZV.belge(kayit, durum.P || {}, f));
    } catch (e) {
      // The exception's own text is for the developer; the user gets a Turkish sentence.
      if (window.console) console.error(e);
      doc.textContent = "Önizleme hatası: bu belgenin bir alanında beklenmeyen bir değer var.";
    }
  }
  form.guncelle = guncelle;

  function adimGoster(i) {
    simdiki = i;
    adimlar.textContent = "";
    arac.steps.forEach(function (s, j) {
      adimlar.appendChild(h("button", { type: "button", "class": j === i ? "on" : "sec", "aria-current": j === i ? "step" : "",
        on: {
          click: function () { adimGoster(j); adimlar.children[j].focus(); },
          keydown: function (e) {
            var yon = e.key === "ArrowRight" ? 1 : e.key === "ArrowLeft" ? -1 : 0;
            if (!yon) return;
            e.preventDefault();
            var k = (j + yon + arac.steps.length) % arac.steps.length;
            adimlar.children[k].focus();
          }
        } }, (j + 1) + ". " + s.ad));
    });
    form.textContent = "";
    ZV.guvenli(function () { arac.steps[i].render(form, f, guncelle); }, "araç adımı " + arac.id);
    guncelle();
  }

  w.appendChild(h("h2", { "class": "noprint", text: arac.baslik }));
  if (arac.kaynak) w.appendChild(h("p", { "class": "noprint zvx-not", text: "Dayanak / durum: " + arac.kaynak }));
  w.appendChild(K.mesajAlani());
  w.appendChild(adimlar);
  w.appendChild(form);
  w.appendChild(uyari);
  w.appendChild(h("div", { "class": "bar noprint" }, [
    h("button", { id: "bDocx", type: "button", on: { click: K.docx } }, "Word (.docx) indir"),
    h("button", { id: "bPdf", type: "button", on: { click: K.pdf } }, "PDF olarak kaydet"),
    h("button", { id: "bPrint", type: "button", "class": "sec", on: { click: function () { window.print(); } } }, "Yazdır")
  ]));
  w.appendChild(doc);
  adimGoster(0);
  return simdiki;
}

ZVX.ui = ZVX.ui || {};
ZVX.ui.wizard = function (arac) { wizard(arac); };

export { wizard as sihirbaz };
