import { ZV, JX } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";
import * as T from "./takvim-hesap.js";

// What the two course tools share on screen and on paper: the weekly grid, the holiday step, the
// feedback boxes, the typed-topics grid, the schedule rows and the student-list wording.

// A box of the feedback area: "uyari" (warning) or "ok" (positive).
export function kutu(tur, metin) {
  return h("div", { "class": tur === "ok" ? "zvx-ok" : "zvx-uyari", role: tur === "ok" ? "status" : "alert", text: metin });
}

export function eksikSaatKutusu(f) {
  return T.saatEksik(f.hafta) ? kutu("uyari", "Süre girilen günlerde başlangıç ve bitiş saatini yazınız. Saat sütunu bu aralığı gösterir; boşsa süre “Süre” sütununda kalır.") : null;
}

// Whether an account is signed in: the student list then follows the account as well.
function hesapta() { return typeof JX.acct === "function" && !!JX.acct(); }
export function listeSaklamaYeri() {
  return hesapta() ? "bu cihazda ve hesabınızda saklanır" : "yalnızca bu cihazda saklanır";
}

// The weekly grid: a row per weekday, Monday to Sunday, with the hours and the start and end time.
// A saved programme that is not one (an older form's text) shows empty and stays as it was until
// the grid is changed.
export function haftaIzgarasi(c, f, upd) {
  c.appendChild(h("p", { "class": "zvx-not zvx-genis", text: "Haftanın çalışma günlerini ve süresini seçiniz; başlangıç–bitiş saati ders saati (40 dk) ile önerilir, değiştirebilirsiniz. Çıktıdaki Saat sütunu bu aralığı gösterir." }));
  var izgara = h("div", { "class": "zvx-gunler zvx-genis", role: "group", "aria-label": "Haftalık program" },
    ["Gün", "Saat", "Başlangıç", "Bitiş"].map(function (b) { return h("div", { "class": "zvx-gh", text: b }); }));
  var kayitli = {};
  T.haftaOku(f.hafta).forEach(function (e) { kayitli[T.gunNo(e.gun)] = e; });
  var satirlar = T.HAFTA_SIRASI.map(function (ad) {
    var e = kayitli[T.gunNo(ad)] || { saat: 0, baslangic: "", bitis: "" };
    var saat = h("select", { name: "saat_" + ad, "aria-label": ad + " süresi (saat)" },
      [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map(function (n) { return h("option", { value: String(n) }, String(n)); }));
    var bas = h("input", { type: "time", name: "bas_" + ad, "aria-label": ad + " başlangıç saati" });
    var bit = h("input", { type: "time", name: "bit_" + ad, "aria-label": ad + " bitiş saati" });
    saat.value = String(e.saat || 0);
    bas.value = e.baslangic || "";
    bit.value = e.bitis || "";
    var r = { ad: ad, saat: saat, bas: bas, bit: bit };
    izgara.appendChild(h("div", { "class": "zvx-gun", text: ad }));
    [saat, bas, bit].forEach(function (el) { izgara.appendChild(el); });
    return r;
  });
  function sayi(r) { return Number(r.saat.value) || 0; }
  function kilit(r) { var kapali = sayi(r) === 0; r.bas.disabled = kapali; r.bit.disabled = kapali; }
  function yaz() {
    f.hafta = satirlar.map(function (r) { return { gun: r.ad, saat: sayi(r), baslangic: r.bas.value, bitis: r.bit.value }; });
    upd();
  }
  var eksikVardi = false;
  satirlar.forEach(function (r) {
    if (sayi(r) > 0 && (!r.bas.value || !r.bit.value)) {
      if (!r.bas.value) r.bas.value = T.varsayilanAralik(r.ad, sayi(r)).baslangic;
      r.bit.value = T.bitisHesap(r.bas.value, sayi(r));
      eksikVardi = true;
    }
    kilit(r);
    r.saat.addEventListener("change", function () {
      var n = sayi(r);
      if (n === 0) { r.bas.value = ""; r.bit.value = ""; }
      else {
        if (!r.bas.value) r.bas.value = T.varsayilanAralik(r.ad, n).baslangic;
        r.bit.value = T.bitisHesap(r.bas.value, n);
      }
      kilit(r);
      yaz();
    });
    r.bas.addEventListener("change", function () {
      if (!r.bas.value) r.bas.value = T.varsayilanAralik(r.ad, sayi(r)).baslangic;
      if (!r.bit.value) r.bit.value = T.bitisHesap(r.bas.value, sayi(r));
      yaz();
    });
    r.bit.addEventListener("change", yaz);
  });
  c.appendChild(izgara);
  if (eksikVardi) {
    f.hafta = satirlar.map(function (r) { return { gun: r.ad, saat: sayi(r), baslangic: r.bas.value, bitis: r.bit.value }; });
  }
}

// The holiday step: five switches, all on unless turned off.
export function tatilAdimi(c, f, upd) {
  c.appendChild(h("p", { "class": "zvx-not zvx-genis", text: "İşaretli tatiller plana alınmaz. Ara tatillere bitişik hafta sonları (ör. 14–15 ve 21–22 Kasım 2026) de kapalı sayılır. Arefe günü, başka bir tatile denk gelmedikçe yarım gün olarak kalır." }));
  var EK = {
    resmi: " (29 Ekim 2026, 1 Ocak, 23 Nisan, 1 Mayıs 2027; Ramazan 9–11 Mart; Kurban 16–19 Mayıs — 19 Mayıs aynı zamanda Gençlik ve Spor Bayramı)",
    arefe: " (28 Ekim 2026, 8 Mart 2027 Ramazan ve 15 Mayıs 2027 Kurban; saat 13.00’ten)"
  };
  T.TATIL.setler.forEach(function (t) {
    var kutucuk = h("input", { type: "checkbox", name: t.id });
    kutucuk.checked = f[t.id] !== false;
    kutucuk.addEventListener("change", function () { f[t.id] = kutucuk.checked; upd(); });
    c.appendChild(h("label", { "class": "zvx-genis zvx-tatil" }, [kutucuk, " " + t.etiket + (EK[t.id] || "")]));
  });
}

// The switches of a form record.
export function secimler(f) {
  var s = {};
  T.TATIL.setler.forEach(function (t) { s[t.id] = f[t.id] !== false; });
  return s;
}

// The typed-topics grid: a field per course day; the first typed text turns an older form's topic
// text into the per-date record.
export function konuIzgarasi(gunler, f, upd, basliklar, hucreler) {
  var tablo = h("table", { "class": "zvx-grid zvx-genis noprint" }, [
    h("thead", {}, [h("tr", {}, basliklar.map(function (b) { return h("th", { scope: "col", text: b }); }))])
  ]);
  var govde = h("tbody");
  gunler.forEach(function (s) {
    var girdi = h("input", { type: "text", name: "konu_" + s.tarih, "aria-label": T.trDate(s.tarih) + " konu" });
    girdi.value = s.konu;
    girdi.addEventListener("input", function () {
      var k = T.konularOku(f.konular);
      f.konular = Object.assign({}, k);
      f.konular[s.tarih] = girdi.value;
      upd();
    });
    govde.appendChild(h("tr", {}, hucreler(s).map(function (x) { return h("td", { text: x }); }).concat([h("td", {}, [girdi])])));
  });
  tablo.appendChild(govde);
  return tablo;
}

// The column widths (per cent) of a schedule table: the topic gets the room.
export var PROGRAM_GENISLIK = [14, 12, 19, 9, 46];

// A schedule row of the documents: date, weekday, time, hours, topic.
export function programSatiri(s) {
  return [T.trDate(s.tarih), s.gun, s.saat, s.sure ? s.sure + " saat" : "", s.konu];
}

export function ogretmenAdi(p, f) {
  return ZV.metin(f.ogretmen).trim() || ZV.metin((p || {}).ad).trim();
}
