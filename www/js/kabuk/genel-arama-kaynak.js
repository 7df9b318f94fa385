import { ZV, YZ } from "./nesneler.js";
import { sel } from "./kabuk.js";
import { baslangic } from "./index.js";
import { GS } from "./genel-arama.js";
import { OZ } from "./ozel.js";

// What the one search box finds, in this order: every catalogue entry (own documents included),
// every letter the letters screen offers, every legislation entry, and the three sections behind
// the header's buttons. The items are made again when the catalogue or the own documents change.

function grup(t) {
  if (t.yillikPlan || t.kat === "Yıllık Plan") return "Yıllık plan";
  if (t.mevzuat) return "Mevzuat";
  if (t.yazi) return "Yazı şablonları";
  if (ZV.metin(t.kat).indexOf("Rapor") >= 0) return "Raporlar";
  return "Şablonlar ve formlar";
}

function dugme(id) { return function () { var b = document.getElementById(id); if (b) b.click(); }; }

// `MZ`: the legislation index (an object with `data`), when this build has one.
export function aramaOgeleri(MZ) {
  var ogeler = ZV.T.filter(Boolean).map(function (t) {
    return { g: grup(t), t: ZV.metin(t.baslik), s: ZV.metin(t.kat), k: ZV.metin(t.id), go: function () { sel(t.id); } };
  });
  if (typeof YZ.keys === "function" && typeof YZ.suzgec === "function" && ZV.get("yazi")) {
    YZ.keys(YZ.suzgec).forEach(function (ad) {
      ogeler.push({ g: "Yazı şablonları", t: ad, s: "Resmî yazı / dilekçe", go: function () { window.YZ_OPEN = ad; sel("yazi"); } });
    });
  }
  if (MZ && typeof MZ.data === "function" && ZV.get("mevzuat")) {
    var dizin = MZ.data();
    (dizin.maddeler || []).forEach(function (x) {
      var kaynak = dizin.kaynaklar && Object.prototype.hasOwnProperty.call(dizin.kaynaklar, x.k) ? dizin.kaynaklar[x.k] : null;
      ogeler.push({ g: "Mevzuat", t: ZV.metin(x.m), s: kaynak ? ZV.metin(kaynak.ad) : "", k: ZV.metin(x.e), go: function () {
        sel("mevzuat");
        var q = document.getElementById("mzQ");
        if (q) { q.value = ZV.metin(x.m); q.dispatchEvent(new Event("input", { bubbles: true })); }
      } });
    });
  }
  ogeler.push(
    { g: "Bölümler", t: "Profilim", k: "profil ad okul brans", go: dugme("bProfil") },
    { g: "Bölümler", t: "Hesap ve eşitleme", k: "hesap giriş oturum açma üyelik kayıt ol şifre parola e-posta eşitleme senkronizasyon bulut diğer cihaz",
      go: dugme("bHesap") },
    { g: "Bölümler", t: "Gizlilik politikası", k: "gizlilik kvkk", go: dugme("bGizlilik") });
  return ogeler;
}

// The composition root passes what the search may cover beyond the shell: { mevzuat: MZ }.
export function genelAramayiBaslat(kaynaklar) {
  var mz = kaynaklar && kaynaklar.mevzuat;
  baslangic.ekle({ ad: "genelArama", sonra: ["kategoriListesi"], is: function () {
    GS.init(document.querySelector("header"), function () { return aramaOgeleri(mz); }, function () { return ZV.T.length + ":" + OZ.surum(); });
  } });
}
