import { ZV, JX, EV } from "../kabuk/nesneler.js";
import { h, msg } from "../kabuk/kabuk.js";
import { kancalar } from "../kabuk/index.js";
import { MEB } from "../yillik/meb.js";
import { ZV_PAKET } from "../../paket.js";
import { EVP } from "./ev-veri.js";
import "./ev.js";
import "../hesap/adres.js";

// The box above every form: the legislation notes that concern the template, warnings about the
// chosen date and the agenda, and "Doldur / Öner", which asks the school's suggestion service for
// the empty list and text fields. Only the template's title and category, the names of its list and
// text fields with a filled flag, and the term and month are sent: no value and no profile data.

var ISO = /^\d{4}-\d{2}-\d{2}$/;
var YOL = "/api/evrak/oner";
var AYLAR = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "", "", "Eylül", "Ekim", "Kasım", "Aralık"];

export const TEXT = {
  dugme: "Doldur / Öner",
  bekliyor: "Hazırlanıyor…",
  aciklama: "Boş liste/metin alanlarını öneri hizmeti doldurur. Öneridir, kontrol ediniz. Kişisel veri gönderilmez.",
  dolduruldu: " alan dolduruldu. Öneri hizmetinin önerisi, kontrol ediniz.",
  cevrimdisi: "İnternet yok; Doldur/Öner internet gerektirir.",
  adresYok: "Öneri hizmetinin adresi ayarlanmamış: “Hesap ve eşitleme” ekranında hizmetin adresini yazın."
};

var metin = ZV.metin;
function dolu(x) { return metin(x).trim() !== ""; }
function kucuk(x) { return metin(x).toLocaleLowerCase("tr-TR"); }

function isoBugun() {
  var d = new Date();
  function iki(n) { return (n < 10 ? "0" : "") + n; }
  return d.getFullYear() + "-" + iki(d.getMonth() + 1) + "-" + iki(d.getDate());
}

// Whole days from a to b, each date taken at noon.
function gunFarki(a, b) {
  return Math.round((new Date(b + "T12:00:00") - new Date(a + "T12:00:00")) / 864e5);
}

function trTarih(iso) { var p = iso.split("-"); return p[2] + "." + p[1] + "." + p[0]; }

function satirlar(x) {
  return Array.isArray(x) ? x.filter(function (r) { return Array.isArray(r) && typeof r[0] === "string" && ISO.test(r[0]); }) : [];
}

function takvim() { return (MEB && MEB.takvim) || {}; }

// The warnings for template t with values f, in order: the date (weekend, holiday week, public
// holiday, near a country-wide exam for an exam document), the usual agenda items of minutes, and
// the next deadline of the template's kind within 14 days.
export function uyar(t, f) {
  t = t || {};
  f = f || {};
  var sonuc = [];
  var baslik = kucuk(t.baslik);
  var tarih = [f.tarih, f.ttarih, f.gtarih].map(function (v) { return metin(v).trim(); }).filter(dolu)[0] || "";
  var sinavli = baslik.indexOf("sınav") >= 0 || baslik.indexOf("yazılı") >= 0;
  if (ISO.test(tarih) && !isNaN(new Date(tarih + "T12:00:00"))) {
    var gun = new Date(tarih + "T12:00:00").getDay();
    if (gun === 0 || gun === 6) sonuc.push("Seçilen tarih hafta sonuna denk geliyor.");
    satirlar(takvim().tatilHafta).forEach(function (r) {
      var fark = gunFarki(r[0], tarih);
      if (fark >= 0 && fark <= 4) sonuc.push("Tarih tatil haftasında: " + metin(r[1]) + ".");
    });
    satirlar(takvim().gun).forEach(function (r) {
      if (r[0] === tarih && metin(r[1]).indexOf("tatil") >= 0) sonuc.push("Tarih resmî tatil: " + metin(r[1]) + ".");
    });
    if (sinavli) {
      satirlar(EVP.takvim).forEach(function (r) {
        if (r[2] === "sinav" && Math.abs(gunFarki(r[0], tarih)) <= 1) {
          sonuc.push("Bu tarih ülke geneli ortak sınav günlerine çok yakın (" + trTarih(r[0]) +
            "): öğrencinin aynı gün/ardışık günde fazla sınavı olmamasına dikkat edin.");
        }
      });
    }
  }
  if (baslik.indexOf("kurul") >= 0 || baslik.indexOf("zümre") >= 0 || baslik.indexOf("tutana") >= 0) {
    var gundem = kucuk(["gundem", "kararlar", "gun", "maddeler"].map(function (k) { return metin(f[k]); }).join("\n"));
    if (gundem.trim()) {
      var eksik = (EVP.gundem_zorunlu || []).filter(function (m) {
        return gundem.indexOf(kucuk(m).split(/\s+/)[0]) < 0;
      });
      if (eksik.length) sonuc.push("Gündemde olağan maddeler eksik görünüyor: " + eksik.join(", ") + " (kontrol ediniz).");
    }
  }
  var tur = baslik.indexOf("kurul") >= 0 || baslik.indexOf("zümre") >= 0 ? "kurul" :
    sinavli ? "sinav" : baslik.indexOf("veli") >= 0 ? "veli" : "";
  if (tur) {
    var bugun = isoBugun();
    var olay = satirlar(EVP.takvim).filter(function (r) { return r[2] === tur && r[0] >= bugun; })[0];
    var kalan = olay ? gunFarki(bugun, olay[0]) : -1;
    if (olay && kalan <= 14) {
      sonuc.push("Yaklaşan son tarih: " + trTarih(olay[0]) + " (" + kalan + " gün) – " + metin(olay[1]) + ".");
    }
  }
  return sonuc;
}

function oneriAlanlari(t) {
  return ((t && t.alan) || []).filter(function (a) {
    return a && a.k && (a.type === "list" || a.type === "area" || a.type === "textarea");
  });
}

// The request body: what the service may know, and nothing more.
export function istekGovdesi(t, f) {
  var ay = new Date().getMonth();
  return {
    baslik: metin(t.baslik),
    kat: metin(t.kat),
    alanlar: oneriAlanlari(t).map(function (a) {
      return { k: metin(a.k), l: metin(a.l || a.k), type: a.type === "list" ? "list" : "area", dolu: dolu(f[a.k]) };
    }),
    baglam: { donem: ZV.donem(), ay: AYLAR[ay] }
  };
}

// The hosts in order: the service address in force, then the one this package may carry (taken
// only when it passes the same check as an address typed into the panel).
function hostlar() {
  var liste = [];
  var birinci = JX.adres && typeof JX.adres.al === "function" ? JX.adres.al() : "";
  if (birinci) liste.push(birinci);
  var paket = ZV_PAKET && typeof ZV_PAKET.oner === "string" ? JX.adres.denetle(ZV_PAKET.oner).adres : "";
  if (paket && liste.indexOf(paket) < 0) liste.push(paket);
  return liste;
}

// POSTs the body to the first host; a network failure, 404 or 405 there sends the same request to
// the second host. Never sends cookies or the sign-in token. Resolves with the fetch Response.
export function onerIstek(body) {
  var liste = hostlar();
  if (!liste.length) return Promise.reject(new Error(TEXT.adresYok));
  var govde = JSON.stringify(body);
  function gonder(i) {
    var son = i === liste.length - 1;
    return fetch(liste[i] + YOL, {
      method: "POST", headers: { "Content-Type": "application/json" }, body: govde,
      credentials: "omit", cache: "no-store", redirect: "error"
    }).then(function (r) {
      if (!son && (r.status === 404 || r.status === 405)) return gonder(i + 1);
      return r;
    }, function (e) {
      if (!son) return gonder(i + 1);
      throw new Error("Öneri hizmetine ulaşılamadı.");
    });
  }
  return gonder(0);
}

function jsonOku(r) {
  return r.text().then(function (s) {
    var v;
    try { v = JSON.parse(s); } catch (e) { v = {}; }
    return v && typeof v === "object" && !Array.isArray(v) ? v : {};
  }, function () { return {}; });
}

// A value the service gave for a field: a text, or a list of texts joined line by line; anything
// else counts as none.
function oneriDegeri(v) {
  if (typeof v === "string") return v;
  if (Array.isArray(v) && v.every(function (x) { return typeof x === "string"; })) return v.join("\n");
  return null;
}

// Lays the answer's values over the empty list and text fields of f; gives the count filled.
export function doldur(t, f, degerler) {
  var n = 0;
  if (!degerler || typeof degerler !== "object" || Array.isArray(degerler)) return 0;
  oneriAlanlari(t).forEach(function (a) {
    if (!Object.prototype.hasOwnProperty.call(degerler, a.k) || dolu(f[a.k])) return;
    var v = oneriDegeri(degerler[a.k]);
    if (v === null || !v.trim()) return;
    f[a.k] = v;
    n++;
  });
  return n;
}

function dugmeyeBas(t, f, onFill, dugme, kutu) {
  if (typeof navigator !== "undefined" && navigator.onLine === false) { msg(TEXT.cevrimdisi, "err"); return; }
  if (!hostlar().length) { msg(TEXT.adresYok, "err"); return; }
  dugme.disabled = true;
  dugme.textContent = TEXT.bekliyor;
  function geriAl() { dugme.disabled = false; dugme.textContent = TEXT.dugme; }
  onerIstek(istekGovdesi(t, f)).then(function (r) {
    return jsonOku(r).then(function (cevap) {
      if (!r.ok) throw new Error(typeof cevap.message === "string" && cevap.message.trim() ? cevap.message : "hata " + r.status);
      return cevap;
    });
  }).then(function (cevap) {
    // A form the user has left (or opened anew) is not touched; the one still on screen is filled
    // as it is now, so what was typed while the request was open stays.
    if (!kutu.isConnected) return;
    var n = doldur(t, f, cevap.degerler);
    geriAl();
    onFill(f);
    msg(n + TEXT.dolduruldu);
  }).catch(function (e) {
    geriAl();
    if (kutu.isConnected) msg(metin(e && e.message) || "Öneri alınamadı.", "err");
  });
}

function notParagrafi(n) {
  var p = h("p", {}, [
    // An article list written as a sentence keeps no full stop before the colon.
    h("b", { text: metin(n.k) + " – " + metin(n.m).trim().replace(/\.$/, "") + ": " }),
    metin(n.o) + " ",
    h("a", { href: metin(n.u), target: "_blank", rel: "noopener noreferrer", text: "Kaynak" })
  ]);
  if (metin(n.d).indexOf("kontrol") >= 0) p.appendChild(h("span", { "class": "evtag", text: " (" + metin(n.d) + ")" }));
  return p;
}

// The box for template t with values f; with onFill the fill button, whose success calls
// onFill(values). Remembers the lesson and class as every opened form does.
export function ipucu(t, f, onFill) {
  f = f || {};
  if (typeof EV.sonHatirla === "function") EV.sonHatirla(f);
  var kutu = h("div", { id: "evMz", "class": "evmz noprint" });
  var notlar = typeof EV.mzFor === "function" ? EV.mzFor(t) : [];
  if (notlar.length) {
    kutu.appendChild(h("b", { text: "Mevzuat" }));
    notlar.forEach(function (n) { kutu.appendChild(notParagrafi(n)); });
  }
  uyar(t, f).forEach(function (u) { kutu.appendChild(h("p", { "class": "evwarn", text: "⚠ " + u })); });
  if (typeof onFill === "function" && oneriAlanlari(t).length) {
    var dugme = h("button", { type: "button", "class": "evOner" }, TEXT.dugme);
    dugme.addEventListener("click", function () { dugmeyeBas(t, f, onFill, dugme, kutu); });
    kutu.appendChild(h("div", { "class": "evOnerSatir" }, [dugme, h("span", { text: TEXT.aciklama })]));
  }
  return kutu;
}

kancalar.ekle("formAcildi", function (t, f, ortam) {
  if (!t || !ortam || !ortam.form) return;
  var kutu = ipucu(t, f, ortam.uygula);
  if (kutu.childNodes.length) ortam.form.before(kutu);
});

EV.ipucu = ipucu;
EV.uyar = uyar;
EV.onerIstek = onerIstek;
