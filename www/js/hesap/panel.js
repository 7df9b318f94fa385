import { ZV, JX } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";
import { ekranTablosu } from "../kabuk/index.js";

// The account panel behind the header's account button, and the account status in the header.
// The panel is drawn afresh from the module's state at every change (a run ending, a sign-in, a
// newer yearly record). Without a service address it says so and asks for one, so the header
// button never leads to a dead end. Only the e-mail of the account is shown, never its token.

var D = JX.durum = JX.durum || { timer: null, busy: false, newMeb: null, status: "", box: null };
var O = JX.oturum;
var SIL_SORU = "Sunucudaki tüm verileriniz silinsin mi? Tekrar basın";
var silSoruyor = null;
var eposta = "";

function dugme(id, yazi, tiklaninca, sinif) {
  return h("button", { id: id, type: "button", "class": sinif, on: { click: tiklaninca } }, yazi);
}

function adresBolumu(hesap) {
  var adres = JX.adres.al();
  if (hesap) return [h("p", { id: "jxAdresBilgi", text: "Hesap hizmeti: " + adres })];
  var parcalar = [];
  if (!adres) {
    parcalar.push(h("p", { id: "jxAdresYok", "class": "jxUyari", text:
      "Bu cihazda bir hesap hizmeti ayarlanmamış; uygulama hesapsız, yalnız bu cihazda çalışıyor. " +
      "Okulunuz, ilçeniz ya da iliniz bir hesap hizmeti çalıştırıyorsa adresini okul idarenizden ya da " +
      "bilişim sorumlunuzdan alıp aşağıya yazın (https:// ile başlar)." }));
  }
  var girdi = h("input", { id: "jxAdres", type: "url", placeholder: "https://hizmet.okulunuz.k12.tr", autocomplete: "off" });
  girdi.value = adres;
  var form = h("form", { id: "jxAdresForm", "class": "form" }, [
    h("label", {}, ["Hesap hizmetinin adresi", girdi]),
    h("div", { "class": "wide bar" }, h("button", { id: "jxAdresKaydet", type: "submit", "class": "sec" }, "Adresi kaydet"))
  ]);
  form.addEventListener("submit", function (e) {
    e.preventDefault();
    var sonuc = JX.adres.kaydet(girdi.value);
    if (sonuc.hata) O.durum(sonuc.hata, true);
    else O.durum(sonuc.adres ? "Hizmet adresi kaydedildi: " + sonuc.adres : "Hizmet adresi silindi.");
    if (!sonuc.hata && sonuc.adres) JX.mebCheck();
  });
  parcalar.push(form);
  return parcalar;
}

function silDugmesi() {
  var b = dugme("jxDel", silSoruyor ? SIL_SORU : "Hesabı sil", function () {
    if (silSoruyor) {
      clearTimeout(silSoruyor);
      silSoruyor = null;
      O.sil();
      return;
    }
    b.textContent = SIL_SORU;
    silSoruyor = setTimeout(function () {
      silSoruyor = null;
      var simdiki = document.getElementById("jxDel");
      if (simdiki) simdiki.textContent = "Hesabı sil";
    }, 3000);
  }, "danger");
  return b;
}

// Offline the run does nothing; the status says so instead of waiting forever.
function simdiEsitle() {
  O.durum("Eşitleniyor…");
  JX.sync().then(function () {
    if (D.status === "Eşitleniyor…" && !D.busy) O.durum("İnternet bağlantısı yok; bağlantı gelince eşitlenecek.", true);
  });
}

function girisFormu() {
  var e = h("input", { id: "jxEmail", type: "email", placeholder: "E-posta", autocomplete: "username" });
  var p = h("input", { id: "jxPw", type: "password", placeholder: "Şifre (en az 8 karakter)", autocomplete: "current-password" });
  e.value = eposta;
  e.addEventListener("input", function () { eposta = e.value; });
  function gir(yol) { return function () { eposta = e.value; O.gir(yol, e.value, p.value); }; }
  var form = h("form", { id: "jxGiris", "class": "form" }, [
    h("label", {}, ["E-posta", e]),
    h("label", {}, ["Şifre", p]),
    h("div", { "class": "wide bar" }, [
      h("button", { id: "jxLogin", type: "submit" }, "Giriş yap"),
      dugme("jxReg", "Hesap oluştur", gir("/api/register"), "sec")
    ])
  ]);
  // Enter in either field signs in, as the first button does.
  form.addEventListener("submit", function (ev) { ev.preventDefault(); gir("/api/login")(); });
  return form;
}

function ciz(kutu) {
  var hesap = JX.acct();
  var odak = document.activeElement && kutu.contains(document.activeElement) ? document.activeElement.id : "";
  kutu.textContent = "";
  kutu.appendChild(h("h2", { text: "Hesap ve eşitleme" }));
  kutu.appendChild(h("p", { id: "jxMeb", text: JX.mebLine() }));
  if (D.newMeb) {
    kutu.appendChild(h("p", { id: "jxMebYeni" }, [
      "Yeni MEB verisi indirildi: " + D.newMeb.yil + " sürüm " + D.newMeb.versiyon + ". ",
      dugme("jxMebApply", "Şimdi uygula", function () { window.location.reload(); })
    ]));
  }
  kutu.appendChild(h("p", { text: "Hesap isteğe bağlıdır. Hesapsız kullanımda tüm bilgiler yalnızca bu cihazda kalır. " +
    "Hesap açarsanız verileriniz yalnızca kendi hesabınıza, şifreli bağlantıyla gönderilir ve telefon ile bilgisayar arasında eşitlenir." }));
  adresBolumu(hesap).forEach(function (p) { kutu.appendChild(p); });
  if (hesap) {
    kutu.appendChild(h("p", { id: "jxHesap", text: "Giriş yapıldı: " + hesap.email }));
    kutu.appendChild(h("div", { "class": "bar" }, [
      dugme("jxSync", "Şimdi eşitle", simdiEsitle),
      dugme("jxOut", "Çıkış yap", O.cik, "sec"),
      silDugmesi()
    ]));
  } else if (JX.adres.al()) {
    kutu.appendChild(girisFormu());
  }
  kutu.appendChild(h("p", { id: "jxMsg", "class": "msg" + (D.hata ? " err" : ""), role: "status", "aria-live": "polite", hidden: !D.status, text: D.status }));
  kutu.appendChild(h("p", { id: "jxAbout", text: "Hakkında: " + document.title + ". Pergelim okul programları ailesinin bir üyesidir." }));
  var geri = odak && document.getElementById(odak);
  if (geri) geri.focus();
}

function panel(el) {
  var kutu = h("div", { "class": "jxPanel prose" });
  el.appendChild(kutu);
  D.box = kutu;
  ciz(kutu);
}

function paint() {
  var stat = document.getElementById("jxStat");
  var hesap = JX.acct();
  if (stat) {
    stat.textContent = (hesap ? "☁ " + hesap.email : "☁ Hesapsız (yalnız bu cihaz)") +
      (D.newMeb ? " • Yeni MEB verisi hazır" : "");
  }
  if (D.box && !document.body.contains(D.box)) D.box = null;
  if (D.box) ciz(D.box);
}

JX.panel = panel;
JX.paint = paint;
ekranTablosu.sahiplen({ ekran: "hesap" }, "hesap", function (w) { panel(w); });
