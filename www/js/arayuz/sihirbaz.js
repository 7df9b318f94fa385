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

var STIL = ".zvx-adimlar{display:flex;flex-wrap:wrap;gap:6px;margin:8px 0}" +
  ".zvx-adimlar button{min-height:44px;padding:8px 12px}" +
  ".zvx-uyari{background:#fff3cd;border:1px solid #e0c56e;padding:8px 10px;border-radius:6px;margin:8px 0}" +
  ".zvx-ok{background:#e8f5e9;border:1px solid #a5d6a7;padding:8px 10px;border-radius:6px;margin:8px 0}" +
  ".zvx-grid{width:100%;border-collapse:collapse}.zvx-grid th,.zvx-grid td{border:1px solid #ccc;padding:4px 6px}" +
  ".zvx-grid td:last-child,.zvx-grid th:last-child{width:50%;min-width:200px}" +
  ".zvx-grid input,.zvx-grid select{width:100%;min-width:160px;min-height:36px}" +
  ".zvx-gunler{display:grid;grid-template-columns:1fr 80px 110px 110px;gap:6px}" +
  "@media (max-width:800px){.zvx-gunler{grid-template-columns:1fr 1fr}.zvx-gh{display:none}}" +
  ".zvx-not{font-size:13px;color:#444;margin:6px 0}" +
  "@media print{.zvx-sayfa{break-after:page}.noprint{display:none!important}" +
  "#doc.zvx-belge h1~h1{break-before:page}#doc.zvx-belge table{break-inside:auto}" +
  "#doc.zvx-belge tr,#doc.zvx-belge .sign{break-inside:avoid}#doc.zvx-belge thead{display:table-header-group}" +
  "#doc.zvx-belge h2{break-after:avoid}#doc.zvx-belge{orphans:3;widows:3}}";

function stilEkle() {
  if (document.getElementById("zvx-stil")) return;
  document.head.appendChild(h("style", { id: "zvx-stil", text: STIL }));
}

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
  stilEkle();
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
