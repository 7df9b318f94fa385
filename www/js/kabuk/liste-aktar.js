import { h, msg } from "./kabuk.js";
import { baslangic } from "./index.js";
import { tabloOkuyucu, metneCevir } from "./tablo-okuyucu.js";
import { dersSecici, bransBagla } from "./ders-secici.js";

// Names from a spreadsheet or pasted text into any list of people: next to every list field and
// every text area that asks for names, a bar with "📎 Excel'den ekle" (the dialog: choose a file or
// paste, tick the rows) and "↶ İçe aktarmayı geri al" (takes back exactly what the last import
// added there). Everything is read on the device.

var nrm = dersSecici.nz;

var KELIMELER = ["öğrenciler", "öğrenci listesi", "üyeler", "üyesi", "katılımcı", "isim listesi", "ad soyad",
  "adı soyadı", "öğretmenler", "personel listesi", "veliler", "nöbetçi", "kadro", "her satıra bir", "katılanlar",
  "hazır bulunan"].map(nrm);

// Header texts by role; the first row that holds the folded text wins.
function kisiler(bas) {
  return [bas, bas + " adi", bas + " soyadi", bas + " adi soyadi"];
}
var ROLLER = [
  ["adsoyad", ["ad soyad", "adi soyadi", "ad soyadi", "adi soyad", "adsoyad", "adisoyadi", "adsoyadi", "adisoyad",
    "adi ve soyadi", "ad ve soyad", "isim soyisim", "isimsoyisim", "isim soyad"]
    .concat(kisiler("ogrenci"), kisiler("ogretmen"), kisiler("personel"), kisiler("uye"), kisiler("veli"),
      ["katilimci", "tam ad", "isim"])],
  ["ad", ["ad", "adi", "isim", "ismi", "ogrenci adi", "ogretmen adi"]],
  ["soyad", ["soyad", "soyadi", "soyisim", "soyismi"]],
  ["gorev", ["gorev", "gorevi", "unvan", "unvani", "kurul gorevi", "gorev unvani", "statu", "statusu", "asil yedek"]],
  ["kurul", ["kurul", "komisyon", "kurul komisyon", "kurul adi", "komisyon adi", "ekip", "birim", "kulup", "kulubu", "topluluk"]],
  ["brans", ["brans", "bransi", "alan", "alani", "ders", "dersi"]],
  ["sinif", ["sinif", "sinifi", "sube", "subesi", "sinif sube", "sinifi subesi"]],
  ["no", ["no", "numara", "numarasi", "okul no", "ogrenci no", "okul numarasi", "s no", "sno", "sira no"]],
  ["tel", ["tel", "telefon", "cep", "gsm", "cep telefonu", "telefon no"]],
  ["proje", ["proje", "proje adi", "yarisma", "proje yarisma"]]
];
var AD_BASLIKLARI = ROLLER[0][1];

function rolBul(metin) {
  var k = nrm(metin);
  if (!k) return null;
  for (var i = 0; i < ROLLER.length; i++) if (ROLLER[i][1].indexOf(k) >= 0) return ROLLER[i][0];
  if (/soyad/.test(k)) return /ad/.test(k.replace(/soyad/g, "")) ? "adsoyad" : "soyad";
  if (/gorev|unvan/.test(k)) return "gorev";
  if (/kurul|komisyon/.test(k)) return "kurul";
  return null;
}

// Pasted text as rows of cells.
function metin(s) {
  var satirlar = String(s || "").replace(/\r/g, "").split("\n");
  var ayrac = null;
  if (/\t/.test(s)) ayrac = "\t";
  else if (/;/.test(s)) ayrac = ";";
  else {
    var dolu = satirlar.filter(function (l) { return l.trim(); });
    var virgullu = dolu.filter(function (l) { return l.indexOf(",", 1) > 0; }).length;
    if (dolu.length && virgullu > dolu.length / 2) ayrac = ",";
  }
  return satirlar.map(function (l) {
    return (ayrac ? l.split(ayrac) : [l]).map(function (c) { return c.replace(/^"|"$/g, ""); });
  });
}

function hucre(c) { return c === undefined || c === null ? "" : String(c).trim(); }

// Rows of cells → {kayitlar, basliksiz, roller}.
function coz(satirlar) {
  var rows = (satirlar || []).map(function (r) { return (Array.isArray(r) ? r : [r]).map(hucre); })
    .filter(function (r) { return r.some(Boolean); });
  var baslik = -1, harita = null, enCok = 0;
  for (var i = 0; i < Math.min(15, rows.length); i++) {
    var m = {};
    rows[i].forEach(function (c, j) { var r = rolBul(c); if (r && !(r in m)) m[r] = j; });
    if (!("adsoyad" in m) && !("ad" in m)) continue;
    var n = Object.keys(m).length;
    if (n > enCok) { enCok = n; baslik = i; harita = m; }
  }
  var basliksiz = baslik < 0, veri;
  if (basliksiz) {
    harita = {};
    var ilk = rows[0] || [];
    for (var j = 0; j < ilk.length; j++) {
      if (!("adsoyad" in harita) && /\p{L}/u.test(ilk[j]) && !/^\d/.test(ilk[j])) harita.adsoyad = j;
      if (!("no" in harita) && /^\d{1,6}$/.test(ilk[j])) harita.no = j;
    }
    veri = rows;
  } else veri = rows.slice(baslik + 1);
  var kayitlar = [];
  veri.forEach(function (r) {
    var k = {};
    Object.keys(harita).forEach(function (rol) { k[rol] = r[harita[rol]] || ""; });
    if (!("adsoyad" in harita) && ("ad" in harita || "soyad" in harita)) k.adsoyad = ((k.ad || "") + " " + (k.soyad || "")).trim();
    delete k.ad;
    delete k.soyad;
    k.adsoyad = String(k.adsoyad || "").replace(/\s+/g, " ").trim();
    var f = nrm(k.adsoyad);
    if (!f || f === "toplam" || f === "genel toplam" || f === "imza" || AD_BASLIKLARI.indexOf(f) >= 0) return;
    kayitlar.push(k);
  });
  var roller = Object.keys(harita).filter(function (r) { return r !== "ad" && r !== "soyad"; });
  return { kayitlar: kayitlar, basliksiz: basliksiz, roller: roller };
}

// Grouped by commission: a blank commission is the one above it.
function sirala(kayitlar) {
  if (!kayitlar.some(function (k) { return k.kurul; })) return kayitlar.slice();
  var onceki = "", sira = [], gruplar = {};
  kayitlar.forEach(function (k) {
    var kurul = k.kurul || onceki;
    onceki = kurul;
    var yeni = Object.assign({}, k);
    if (kurul) yeni.kurul = kurul;
    if (!(kurul in gruplar)) { gruplar[kurul] = []; sira.push(kurul); }
    gruplar[kurul].push(yeni);
  });
  return [].concat.apply([], sira.map(function (g) { return gruplar[g]; }));
}

// The row shape a field's label asks for, as "(Ad Soyad | Görevi | Kurul)".
function kalip(etiket) {
  var m = /\(([^()]*\|[^()]*)\)/.exec(String(etiket || ""));
  if (!m) return null;
  var ic = m[1].split("•")[0];
  var iki = ic.indexOf(":");
  if (iki >= 0) ic = ic.slice(iki + 1);
  var k = ic.split("|").map(function (p) {
    var f = nrm(p);
    if (f.indexOf("ogretmen") >= 0 || f === "ad") return "adsoyad";
    return rolBul(p) || f;
  });
  return k.indexOf("adsoyad") >= 0 ? k : null;
}

function satir(k, desen, ekli) {
  if (desen) return desen.map(function (r) { return k[r] || ""; }).join(" | ");
  var ek = ["gorev", "brans", "sinif", "no"].map(function (r) { return k[r]; }).filter(Boolean);
  return k.adsoyad + (ekli && ek.length ? " – " + ek.join(" / ") : "");
}

// --- Targets -------------------------------------------------------------------------------

function ekleDugmesi(kap) {
  var b = kap.querySelector(".lwadd");
  if (b) return b;
  return [].filter.call(kap.children, function (c) {
    return c.tagName === "BUTTON" && /^\s*\+/.test(c.textContent || "");
  })[0] || null;
}

function etiketi(kap) {
  var grup = kap.closest("[aria-labelledby]");
  var id = grup && grup.getAttribute("aria-labelledby");
  var el = id && document.getElementById(id);
  if (el) return String(el.textContent || "").trim();
  var lab = kap.closest("label");
  if (lab) return String(lab.firstChild && lab.firstChild.nodeType === 3 ? lab.firstChild.nodeValue : lab.textContent).trim();
  return String(kap.getAttribute("aria-label") || kap.getAttribute("placeholder") || kap.getAttribute("data-lw") || "").trim();
}

function alanMi(ta) {
  if (ta.closest(".wq-la-ort")) return false;
  // The work area holds the forms and, before a form, the adaptation box of an own example.
  if (!ta.closest("#work")) return false;
  var lab = ta.closest("label");
  var t = nrm([lab ? lab.textContent : "", ta.getAttribute("placeholder"), ta.getAttribute("aria-label")].join(" "));
  return KELIMELER.some(function (w) { return t.indexOf(w) >= 0; });
}

function hedefler() {
  var liste = [].filter.call(document.querySelectorAll("[data-lw], div.lw"), function (k) {
    return !k.hasAttribute("data-wqla") && !k.closest(".wq-la-ort") && ekleDugmesi(k);
  });
  var alanlar = [].filter.call(document.querySelectorAll("textarea"), function (t) {
    return !t.hasAttribute("data-wqla") && alanMi(t);
  });
  return liste.concat(alanlar);
}

function tara() {
  hedefler().forEach(function (kap) {
    kap.setAttribute("data-wqla", "");
    var bar = h("div", { "class": "wq-la-bar noprint" }, [
      h("button", { type: "button", "class": "sec", title: "Excel/CSV/yapıştır ile toplu ekle (yerel)",
        on: { click: function () { pencere(kap, this); } } }, "📎 Excel'den ekle"),
      h("button", { type: "button", "class": "sec", on: { click: function () { geriAl(kap); } } }, "↶ İçe aktarmayı geri al")
    ]);
    kap.parentNode.insertBefore(bar, kap.nextSibling);
  });
  bransBagla();
}

// --- Adding and undoing ------------------------------------------------------------------------

var hafiza = new WeakMap();

function girdiler(kap) {
  return [].filter.call(kap.querySelectorAll("input"), function (g) {
    var t = (g.getAttribute("type") || "text").toLowerCase();
    return t === "text" || t === "search";
  });
}
function degisti(el) {
  el.dispatchEvent(new Event("input", { bubbles: true }));
  el.dispatchEvent(new Event("change", { bubbles: true }));
}

function mevcut(kap) {
  if (kap.tagName === "TEXTAREA") return kap.value.split("\n");
  return girdiler(kap).map(function (g) { return g.value; });
}

function ekle(kap, satirlar) {
  satirlar = (satirlar || []).filter(function (s) { return String(s).trim(); });
  if (!satirlar.length) return 0;
  if (kap.tagName === "TEXTAREA") {
    var once = kap.value, govde = once.replace(/\s+$/, "");
    kap.value = (govde ? govde + "\n" : "") + satirlar.join("\n");
    hafiza.set(kap, { tur: "alan", once: once, sonra: kap.value, n: satirlar.length });
    degisti(kap);
    return satirlar.length;
  }
  var dolan = [], eklenen = [];
  var bos = girdiler(kap).filter(function (g) { return !g.value.trim(); });
  var dugme = ekleDugmesi(kap), son = null;
  // The field is out of the layout while its rows are added: each add button focuses its new
  // row, which would lay the page out once a row.
  var gizliydi = kap.hidden;
  if (satirlar.length > bos.length) kap.hidden = true;
  satirlar.forEach(function (s) {
    var g = bos.shift();
    if (g) dolan.push(g);
    else {
      var onceki = new Set(girdiler(kap));
      dugme.click();
      g = girdiler(kap).filter(function (x) { return !onceki.has(x); })[0];
      if (!g) return;
      eklenen.push(g);
    }
    g.value = s;
    son = g;
  });
  // One signal after the last row: the field and the form read every row at once (a signal per
  // row would rebuild the document's preview once for each).
  kap.hidden = gizliydi;
  if (son) degisti(son);
  hafiza.set(kap, { tur: "liste", dolan: dolan.map(function (g) { return { g: g, v: g.value }; }),
    eklenen: eklenen.map(function (g) { return { g: g, v: g.value }; }) });
  return dolan.length + eklenen.length;
}

function silDugmesi(g) {
  var satirEl = g.closest(".lwrow") || g.parentElement;
  return satirEl ? [].filter.call(satirEl.querySelectorAll("button"), function (b) {
    return /^\s*[−-]\s*$/.test(b.textContent || "");
  })[0] : null;
}

// Takes back what the last import into this container added: its own rows wherever they are (a
// row the user has changed since stays), and a text area's earlier text only while the text is
// still what the import left.
function geriAl(kap) {
  var h_ = hafiza.get(kap);
  if (!h_) { msg("Bu alanda geri alınacak bir içe aktarma yok."); return 0; }
  if (h_.tur === "alan") {
    if (kap.value !== h_.sonra) {
      msg("Alan içe aktarmadan sonra değişti; geri alınmadı.", "err");
      return 0;
    }
    hafiza.delete(kap);
    var n = h_.n;
    kap.value = h_.once;
    degisti(kap);
    msg(n + " satır geri alındı.");
    return n;
  }
  hafiza.delete(kap);
  var bosalan = h_.dolan.filter(function (e) { return kap.contains(e.g) && e.g.value === e.v; });
  var silinen = h_.eklenen.filter(function (e) { return kap.contains(e.g) && e.g.value === e.v; });
  bosalan.forEach(function (e) { e.g.value = ""; });
  // The rows go at once; the last through the field's own "−", so that the field and the form
  // read what is left once.
  var son = silinen.pop();
  silinen.forEach(function (e) { (e.g.closest(".lwrow") || e.g).remove(); });
  var sil = son && silDugmesi(son.g);
  if (sil) sil.click();
  else {
    if (son) (son.g.closest(".lwrow") || son.g).remove();
    var kalan = girdiler(kap);
    if (kalan.length) degisti(kalan[kalan.length - 1]);
  }
  var sayi = bosalan.length + silinen.length + (son ? 1 : 0);
  msg(sayi ? sayi + " satır geri alındı." : "Alan içe aktarmadan sonra değişti; geri alınmadı.", sayi ? undefined : "err");
  return sayi;
}

// --- Reading files ---------------------------------------------------------------------------

var METIN_DOSYASI = /\.(csv|txt|tsv)$/i;

function imza(bayt, dizi) { return dizi.every(function (b, i) { return bayt[i] === b; }); }
function kontrolVar(bayt) {
  for (var i = 0; i < Math.min(bayt.length, 4096); i++) {
    var b = bayt[i];
    if (b < 9 || (b > 13 && b < 32 && b !== 27)) return true;
  }
  return false;
}

function okumaHatasi(e) {
  if (window.console) window.console.error(e);
  var m = String((e && e.message) || e);
  if (/password|encrypt|ecma-376/i.test(m)) return new Error("dosya parolayla korunuyor; parolasını Excel'de kaldırıp yeniden kaydedin.");
  return new Error("dosya bozuk, eksik ya da bir tablo dosyası değil.");
}

// A chosen file → the parse result of its best sheet. Text tables are decoded like the class
// lists' (UTF-8 when strict, else the Turkish Windows code page); spreadsheets are read as the
// texts their cells show, and the sheet with the most records is used.
function dosyaOku(dosya) {
  var ad = String((dosya && dosya.name) || "");
  return Promise.resolve().then(function () { return dosya.arrayBuffer(); }).then(function (tampon) {
    var bayt = new Uint8Array(tampon);
    if (!bayt.length) throw new Error("dosya boş.");
    if (METIN_DOSYASI.test(ad)) return coz(metin(metneCevir(bayt)));
    var zip = imza(bayt, [0x50, 0x4b, 0x03, 0x04]), ole = imza(bayt, [0xd0, 0xcf, 0x11, 0xe0]);
    // Random bytes under a spreadsheet's name would be read as a text table of noise.
    if (!zip && !ole && kontrolVar(bayt)) throw okumaHatasi(new Error("not a spreadsheet: unknown signature"));
    return tabloOkuyucu().then(function (XLSX) {
      var kitap;
      try {
        kitap = XLSX.read(bayt, { type: "array", codepage: 1254, cellDates: false });
      } catch (e) { throw okumaHatasi(e); }
      var enIyi = null;
      (kitap.SheetNames || []).forEach(function (s) {
        var rows = XLSX.utils.sheet_to_json(kitap.Sheets[s], { header: 1, raw: false, defval: "", blankrows: false });
        var sonuc = coz(rows);
        if (!enIyi || sonuc.kayitlar.length > enIyi.kayitlar.length) enIyi = sonuc;
      });
      return enIyi || coz([]);
    });
  });
}

// --- The dialog ------------------------------------------------------------------------------

var ROL_ADI = { adsoyad: "Ad Soyad", gorev: "Görev", kurul: "Kurul", brans: "Branş", sinif: "Sınıf", no: "No", tel: "Telefon", proje: "Proje" };

function kelimeIcinde(buyuk, kucuk) {
  return !!kucuk && (" " + buyuk + " ").indexOf(" " + kucuk + " ") >= 0;
}

function pencere(kap, acan) {
  var etiket = etiketi(kap);
  var desen = kalip(etiket);
  var sonuc = null;
  var onceki = document.activeElement;
  var dosyaG = h("input", { type: "file", accept: ".xlsx,.xls,.ods,.csv,.txt,.tsv", "aria-label": "Dosya seçin" });
  var yapistir = h("textarea", { rows: 4, "class": "wq-la-yapistir", "aria-label": "Yapıştırılan liste",
    placeholder: "veya buraya yapıştırın (Excel'den kopyala-yapıştır, her satır bir kişi)" });
  var ekliKutu = h("input", { type: "checkbox" });
  var onizleme = h("div", { "class": "wq-la-onizleme", "aria-live": "polite" });
  var ekleB = h("button", { type: "button" }, "Seçilenleri ekle");
  var vazgecB = h("button", { type: "button", "class": "sec" }, "Vazgeç");
  var not = "Dosya bilgisayarınızda okunur, hiçbir yere gönderilmez. Excel (.xlsx/.xls/.ods), CSV veya yapıştırılan metin." +
    (desen ? " Satır biçimi: " + desen.join(" | ") : "");
  var kutu = h("div", { "class": "wq-la-kutu", role: "dialog", "aria-modal": "true", "aria-label": "Excel'den ekle" }, [
    h("h3", { text: "📎 Excel'den ekle — " + (etiket.slice(0, 80) || "liste") }),
    h("p", { "class": "wq-la-not", text: not }),
    dosyaG, yapistir,
    desen ? null : h("label", { "class": "wq-la-ek" }, [ekliKutu, "Görev/branş/sınıf/no sütunlarını da isme ekle"]),
    onizleme,
    h("div", { "class": "bar" }, [ekleB, vazgecB])
  ]);
  var ort = h("div", { "class": "wq-la-ort" }, [kutu]);

  function kapat() {
    ort.remove();
    document.removeEventListener("keydown", tus, true);
    var geri = acan || onceki;
    if (geri && geri.focus && document.contains(geri)) geri.focus();
  }
  function tus(e) {
    if (e.key === "Escape") { e.preventDefault(); kapat(); }
    else if (e.key === "Tab") {
      // The keyboard stays inside the dialog.
      var odak = [].filter.call(kutu.querySelectorAll("input,textarea,button"), function (x) { return !x.disabled; });
      var ilk = odak[0], son = odak[odak.length - 1];
      if (e.shiftKey && document.activeElement === ilk) { e.preventDefault(); son.focus(); }
      else if (!e.shiftKey && document.activeElement === son) { e.preventDefault(); ilk.focus(); }
    }
  }
  function hata(t) {
    sonuc = null;
    onizleme.textContent = "";
    onizleme.appendChild(h("div", { "class": "msg err", role: "alert", text: t }));
  }
  function ciz() {
    onizleme.textContent = "";
    if (!sonuc) return;
    var kayitlar = sirala(sonuc.kayitlar);
    if (!kayitlar.length) {
      hata("Ad Soyad bulunamadı. İlk satırda \"Ad Soyad\" (veya \"Adı\" + \"Soyadı\") başlığı olsun ya da tek sütun isim listesi verin.");
      return;
    }
    var kurullu = kayitlar.some(function (k) { return k.kurul; });
    onizleme.appendChild(h("p", { "class": "wq-la-ozet", text: kayitlar.length + " kişi bulundu" +
      (sonuc.basliksiz ? " (başlık yok: ilk metin sütunu Ad Soyad sayıldı)"
        : " · sütunlar: " + sonuc.roller.map(function (r) { return ROL_ADI[r] || r; }).join(", ")) +
      (kurullu ? " · kurullara göre gruplandı" : "") }));
    var var_ = mevcut(kap).map(nrm).filter(Boolean);
    var varKume = new Set(var_);
    var gorulen = new Set();
    var ekli = !desen && ekliKutu.checked;
    var sonKurul = null, parca = document.createDocumentFragment();
    kayitlar.forEach(function (k) {
      if (kurullu && k.kurul !== sonKurul) {
        sonKurul = k.kurul;
        parca.appendChild(h("div", { "class": "wq-la-grup", text: k.kurul || "—" }));
      }
      var t = satir(k, desen, ekli), f = nrm(t), ad = nrm(k.adsoyad);
      var tekrar = varKume.has(f) || gorulen.has(f) || var_.some(function (v) { return kelimeIcinde(v, ad); });
      gorulen.add(f);
      var kutucuk = h("input", { type: "checkbox", "data-satir": t });
      kutucuk.checked = !tekrar;
      parca.appendChild(h("label", { "class": "wq-la-satir" + (tekrar ? " wq-la-tekrar" : "") },
        [kutucuk, t + (tekrar ? "  (zaten var, atlanır)" : "")]));
    });
    onizleme.appendChild(parca);
  }

  dosyaG.addEventListener("change", function () {
    var f = dosyaG.files && dosyaG.files[0];
    if (!f) return;
    onizleme.textContent = "Okunuyor…";
    return dosyaOku(f).then(function (s) { sonuc = s; ciz(); }, function (e) {
      if (window.console && !/dosya /.test(String(e && e.message))) window.console.error(e);
      hata("Okunamadı: " + ((e && e.message) || "dosya okunamadı."));
    });
  });
  yapistir.addEventListener("input", function () {
    sonuc = yapistir.value.trim() ? coz(metin(yapistir.value)) : null;
    ciz();
  });
  ekliKutu.addEventListener("change", ciz);
  vazgecB.addEventListener("click", kapat);
  ort.addEventListener("click", function (e) { if (e.target === ort) kapat(); });
  ekleB.addEventListener("click", function () {
    var secilen = [].filter.call(onizleme.querySelectorAll("input[type=checkbox]"), function (c) { return c.checked; })
      .map(function (c) { return c.getAttribute("data-satir"); });
    kapat();
    var n = ekle(kap, secilen);
    msg(n + " satır eklendi. Geri almak için \"↶ İçe aktarmayı geri al\".");
  });
  document.addEventListener("keydown", tus, true);
  document.body.appendChild(ort);
  dosyaG.focus();
  return ort;
}

// --- Watching ----------------------------------------------------------------------------------

var zaman = null;
function izle() {
  tara();
  new MutationObserver(function (kayitlar) {
    for (var i = 0; i < kayitlar.length; i++) {
      var t = kayitlar[i].target;
      if (t.closest && t.closest("#doc, .wq-dp, .wq-la-ort")) continue;
      clearTimeout(zaman);
      zaman = setTimeout(tara, 60);
      return;
    }
  }).observe(document.body, { childList: true, subtree: true });
}

export const listeAktar = {
  nrm: nrm, rolBul: rolBul, coz: coz, metin: metin, kalip: kalip, satir: satir, sirala: sirala,
  ekle: ekle, geriAl: geriAl, pencere: pencere, dosyaOku: dosyaOku, tara: tara
};
window.listeAktar = listeAktar;

baslangic.ekle({ ad: "listeAktar", sonra: ["belgeHazir", "anaEkran"], is: izle });
