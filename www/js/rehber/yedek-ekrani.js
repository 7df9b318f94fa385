import { KFN, KFN11 } from "../kabuk/nesneler.js";
import { h } from "../kabuk/kabuk.js";

// The screen of encrypted backups and class transfers: a full backup, the transfer of one class,
// and opening either kind of file. Passwords live only in their fields, which are not part of
// any form, and are emptied as soon as a button has read them. The chosen file and what it
// decrypts to stay in this screen's memory; nothing is written before the user confirms.

var BASLIK = "Şifreli Yedek ve Sınıf Devri";
var mesaj = KFN.mesaj;

function parolaAlani(etiket, ipucu, otomatik) {
  var girdi = h("input", { type: "password", placeholder: ipucu, autocomplete: otomatik, spellcheck: "false" });
  return { girdi: girdi, etiket: h("label", {}, [etiket, girdi]) };
}

// Reads both fields and empties them; gives the password, or null after saying what is wrong.
function parolaAl(p1, p2) {
  var a = p1.girdi.value, b = p2.girdi.value;
  p1.girdi.value = "";
  p2.girdi.value = "";
  if (a.length < 8) { mesaj("Parola en az 8 karakter olmalı.", true); return null; }
  if (a !== b) { mesaj("Parolalar aynı değil.", true); return null; }
  return a;
}

function hata(e) { mesaj(e && e.message ? e.message : String(e), true); }

function kart(baslik, icerik) { return h("section", { "class": "kfn-kart" }, [h("h3", { text: baslik })].concat(icerik)); }
function kucuk(metin) { return h("p", {}, h("small", { text: metin })); }

function yedekKarti() {
  var p1 = parolaAlani("Parola", "en az 8 karakter", "new-password");
  var p2 = parolaAlani("Parola (tekrar)", "parolayı tekrar yazın", "new-password");
  var dugme = h("button", { id: "kfnYedekAl", type: "button" }, "Şifreli yedek indir");
  dugme.addEventListener("click", function () {
    var parola = parolaAl(p1, p2);
    if (parola === null) return;
    var veri = KFN11.tumVeri();
    var n = Object.keys(veri).length;
    KFN11.sifrele({ tur: "yedek", veri: veri }, parola, "yedek").then(function (zarf) {
      KFN.jsonIndir(zarf, "rehberlik-yedek-" + KFN.bugun() + ".kfnyedek");
      mesaj(n + " kayıt alanı şifrelenip indirildi.");
    }, hata);
  });
  return kart("Tüm verilerin şifreli yedeği", [
    kucuk("Uygulamadaki her şeyi kapsar: sınıf listeleri, form taslakları, rehberlik kayıtları, risk haritası, sosyometri. " +
      "Yeni bir bilgisayara geçerken ya da dönem sonunda almanız önerilir."),
    h("div", { "class": "kfn-izgara" }, [p1.etiket, p2.etiket]),
    dugme
  ]);
}

function devirKarti() {
  var ilk = KFN.hazirSiniflar()[0];
  var sinif = KFN.sinifAlani(ilk || "");
  var p1 = parolaAlani("Parola", "en az 8 karakter", "new-password");
  var p2 = parolaAlani("Parola (tekrar)", "parolayı tekrar yazın", "new-password");
  var on = h("p", { id: "kfnDevirOn", "aria-live": "polite" });
  function onizle() {
    var s = KFN.sinifNorm(sinif.value);
    if (!s) { on.textContent = ""; return; }
    var D = KFN11.devirVeri(s);
    on.textContent = D.sinif + ": " + D.liste.length + " öğrenci, " + D.kayitlar.length + " rehberlik kaydı, " +
      Object.keys(D.formlar).length + " form taslağı devredilecek.";
  }
  sinif.addEventListener("input", onizle);
  var dugme = h("button", { id: "kfnDevirAl", type: "button" }, "Devir dosyası indir");
  dugme.addEventListener("click", function () {
    var s = KFN.sinifNorm(sinif.value);
    if (!s) {
      p1.girdi.value = "";
      p2.girdi.value = "";
      mesaj("Sınıfı seçin.", true);
      return;
    }
    var parola = parolaAl(p1, p2);
    if (parola === null) return;
    var D = KFN11.devirVeri(s);
    KFN11.sifrele(D, parola, "devir").then(function (zarf) {
      KFN.jsonIndir(zarf, "sinif-devri-" + KFN.dosyaAdi(D.sinif) + ".kfndevir");
      mesaj("Devir dosyası indirildi.");
    }, hata);
  });
  onizle();
  return kart("Sınıf devri (yeni sınıf rehber öğretmenine)", [
    kucuk("Yalnız seçtiğiniz sınıfın listesi, rehberlik kayıtları ve o sınıfa ait form taslakları (risk haritası, sosyometri, " +
      "yıl sonu raporu ve benzerleri) devredilir. Parolayı yeni öğretmene başka bir yolla, yüz yüze ya da telefonla iletin."),
    h("div", { "class": "kfn-izgara" }, [h("label", {}, ["Sınıf/Şube", sinif]), p1.etiket, p2.etiket]),
    on,
    dugme
  ]);
}

function sayiliAd(n, ad) { return n + " " + ad; }

// A backup's content in the words of the application: class lists, records, drafts, profile.
function yedekIcerigi(o) {
  var parcalar = [];
  if (o.sinif) parcalar.push(sayiliAd(o.sinif, "sınıf listesi") + " (" + sayiliAd(o.ogrenci, "öğrenci") + ")");
  if (o.kayit) parcalar.push(sayiliAd(o.kayit, "rehberlik kaydı"));
  if (o.taslak) parcalar.push(sayiliAd(o.taslak, "form taslağı"));
  if (o.profil) {
    var kim = [o.profil.ad, o.profil.okul].filter(function (x) { return x && x.trim(); }).join(", ");
    parcalar.push("profil" + (kim ? " (" + kim + ")" : ""));
  }
  if (o.diger) parcalar.push("uygulama ayarları");
  if (parcalar.length < 2) return parcalar.join("");
  return parcalar.slice(0, -1).join(", ") + " ve " + parcalar[parcalar.length - 1];
}

// What a decrypted backup offers: what it holds, the warning and the restore button.
function yedekSonucu(alan, Y, bildir) {
  var girdiler = KFN.yedekDenetle(Y);
  if (!girdiler.length) {
    alan.appendChild(h("div", { "class": "kfn-uyari", text: "Yedek açıldı, ancak içinde geri yüklenecek veri yok." }));
    return;
  }
  var dugme = h("button", { id: "kfnGeriYukle", type: "button" }, "Geri yükle");
  dugme.addEventListener("click", function () {
    if (!KFN.geriYukle(girdiler).yazildi) {
      bildir("Yedek bu cihazın tarayıcı depolamasına sığmadı; hiçbir şey geri yüklenmedi, bu cihazdaki veriler olduğu gibi duruyor.", true);
      return;
    }
    dugme.disabled = true;
    bildir("Yedek geri yüklendi. Sayfa yenileniyor…");
    setTimeout(function () { window.location.reload(); }, 900);
  });
  alan.appendChild(h("div", { id: "kfnYedekOzet", "class": "kfn-uyari", text: "Yedek açıldı: " + yedekIcerigi(KFN.yedekOzeti(girdiler)) +
    ". Geri yüklerseniz bu cihazdaki aynı adlı veriler yedektekilerle değişir." }));
  alan.appendChild(dugme);
}

// What a decrypted transfer offers: its summary, the overwrite box and the take-over button.
function devirSonucu(alan, D, bildir) {
  var T = KFN.devirDenetle(D);
  var satir = T.sinif + " sınıfı · " + T.liste.length + " öğrenci · " + T.kayitlar.length + " kayıt · " +
    Object.keys(T.formlar).length + " form taslağı" + (T.ogretmen ? " · devreden: " + T.ogretmen : "");
  var kutu = h("input", { type: "checkbox", id: "kfnUzerine" });
  var dugme = h("button", { id: "kfnDevirYukle", type: "button" }, "Sınıfı al");
  dugme.addEventListener("click", function () {
    var r;
    try { r = KFN11.devirAl(T, kutu.checked); } catch (e) { alan.textContent = ""; bildir(hataMetni(e), true); return; }
    bildir(T.sinif + " alındı: " + r.liste + " öğrenci, " + r.kayit + " yeni kayıt, " + r.form + " form taslağı" +
      (r.atlanan.length ? ". Atlanan taslaklar: " + r.atlanan.join(", ") : "."));
  });
  alan.appendChild(h("p", { id: "kfnDevirOzet", text: satir }));
  alan.appendChild(h("p", {}, h("label", {}, [kutu,
    " Başka sınıfa ait açık taslaklarımın üzerine yaz (işaretlemezseniz o taslaklar atlanır)"])));
  alan.appendChild(dugme);
}

// The screen's own failures carry Turkish messages; anything the browser throws (a file that
// cannot be read, a payload that is not JSON) is said in Turkish instead of its English text.
function hataMetni(e) {
  if (e && e.constructor === Error && e.message) return e.message;
  return "Dosya açılamadı: içeriği okunamadı ya da beklenen biçimde değil.";
}

// The chosen file's text as an envelope; an empty or cut-off file gets a Turkish reason instead
// of the parser's English.
function zarfOku(metin) {
  if (!metin.trim()) throw new Error("Dosya boş; yedek ya da devir dosyası değil.");
  try { return JSON.parse(metin); } catch (e) {
    throw new Error("Dosya okunamadı: içeriği eksik ya da bozuk (yarıda kesilmiş olabilir). Dosyayı yeniden indirip deneyin.");
  }
}

function acmaKarti() {
  var dosya = null;
  var secici = h("input", { type: "file", id: "kfnDosya", accept: ".kfnyedek,.kfndevir,.json", hidden: true });
  var secilen = h("span", { id: "kfnSecilen", text: "Dosya seçilmedi." });
  var sonuc = h("div", { id: "kfnSonuc", "aria-live": "polite" });
  var parola = parolaAlani("Parola", "dosyanın parolası", "off");
  // This card's messages stand right under its button, where the user is looking.
  var satir = h("p", { id: "kfnAcMesaj", role: "status", "aria-live": "polite", hidden: true });
  function bildir(metin, hataMi) {
    satir.textContent = metin;
    satir.className = hataMi ? "msg err" : "msg";
    satir.hidden = false;
    if (typeof satir.scrollIntoView === "function") satir.scrollIntoView({ block: "nearest" });
  }
  function sustur() { satir.hidden = true; satir.textContent = ""; }
  secici.addEventListener("change", function () {
    dosya = secici.files && secici.files[0] ? secici.files[0] : null;
    secilen.textContent = dosya ? "Seçilen: " + dosya.name : "Dosya seçilmedi.";
    sonuc.textContent = "";
    sustur();
  });
  var sec = h("button", { type: "button", "class": "sec" }, "Dosya seç");
  sec.addEventListener("click", function () { secici.click(); });
  var ac = h("button", { id: "kfnAc", type: "button" }, "Dosyayı aç");
  ac.addEventListener("click", function () {
    var yazilan = parola.girdi.value;
    parola.girdi.value = "";
    sonuc.textContent = "";
    sustur();
    if (!dosya) { bildir("Önce dosya seçin.", true); return; }
    dosya.text().then(function (metin) {
      return KFN11.coz(zarfOku(metin), yazilan);
    }).then(function (yuk) {
      var tur = yuk && typeof yuk === "object" ? yuk.tur : undefined;
      if (tur === "yedek") yedekSonucu(sonuc, yuk, bildir);
      else if (tur === "devir") devirSonucu(sonuc, yuk, bildir);
      else throw new Error("Tanınmayan dosya türü.");
    }).catch(function (e) {
      sonuc.textContent = "";
      bildir(hataMetni(e), true);
    });
  });
  parola.girdi.addEventListener("keydown", function (e) {
    if (e.key === "Enter") { e.preventDefault(); ac.click(); }
  });
  return kart("Yedeği geri yükle / devir dosyasını al", [
    h("p", { text: ".kfnyedek dosyası bu cihazdaki verilerin yerine geçer. .kfndevir dosyası yalnız o sınıfı ekler; diğer sınıflarınıza dokunmaz." }),
    h("p", {}, [sec, " ", secilen, secici]),
    h("div", { "class": "kfn-izgara" }, [parola.etiket]),
    ac,
    satir,
    sonuc
  ]);
}

function ekran(id) {
  var w = KFN.cerceve(id, BASLIK);
  w.appendChild(h("p", { text: "Rehberlik verileri hassas kişisel verilerdir. Buradaki dosyalar, belirlediğiniz bir parolayla " +
    "bu cihazda şifrelenir (AES-256). Parola hiçbir yerde saklanmaz; parolayı unutursanız dosya açılamaz." }));
  if (!KFN.webCrypto()) {
    w.appendChild(h("div", { "class": "kfn-uyari", text: "Bu tarayıcı şifrelemeyi desteklemiyor. Güncel Chrome veya Edge ile açın." }));
  }
  w.appendChild(yedekKarti());
  w.appendChild(devirKarti());
  w.appendChild(acmaKarti());
}

KFN.arac("kfn_yedek", ekran);
