(function (KFN, KFN11, h) {
  "use strict";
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

  // What a decrypted backup offers: its size, the warning and the restore button.
  function yedekSonucu(alan, Y) {
    var girdiler = KFN.yedekDenetle(Y);
    var dugme = h("button", { id: "kfnGeriYukle", type: "button" }, "Geri yükle");
    dugme.addEventListener("click", function () {
      var r = KFN.geriYukle(girdiler);
      if (r.yazilamayan) {
        mesaj("Yedeğin " + r.yazilamayan + " kayıt alanı yazılamadı (depolama alanı dolu olabilir); " + r.yazilan +
          " kayıt alanı geri yüklendi. Yer açıp yeniden geri yükleyin.", true);
        return;
      }
      mesaj("Yedek geri yüklendi. Sayfa yenileniyor…");
      setTimeout(function () { window.location.reload(); }, 900);
    });
    alan.appendChild(h("div", { "class": "kfn-uyari", text: "Yedek açıldı: " + girdiler.length +
      " kayıt alanı. Geri yüklerseniz bu cihazdaki aynı adlı veriler yedektekilerle değişir." }));
    alan.appendChild(dugme);
  }

  // What a decrypted transfer offers: its summary, the overwrite box and the take-over button.
  function devirSonucu(alan, D) {
    var T = KFN.devirDenetle(D);
    var satir = T.sinif + " sınıfı · " + T.liste.length + " öğrenci · " + T.kayitlar.length + " kayıt · " +
      Object.keys(T.formlar).length + " form taslağı" + (T.ogretmen ? " · devreden: " + T.ogretmen : "");
    var kutu = h("input", { type: "checkbox", id: "kfnUzerine" });
    var dugme = h("button", { id: "kfnDevirYukle", type: "button" }, "Sınıfı al");
    dugme.addEventListener("click", function () {
      var r;
      try { r = KFN11.devirAl(T, kutu.checked); } catch (e) { alan.textContent = ""; hata(e); return; }
      mesaj(T.sinif + " alındı: " + r.liste + " öğrenci, " + r.kayit + " yeni kayıt, " + r.form + " form taslağı" +
        (r.atlanan.length ? ". Atlanan taslaklar: " + r.atlanan.join(", ") : "."));
    });
    alan.appendChild(h("p", { id: "kfnDevirOzet", text: satir }));
    alan.appendChild(h("p", {}, h("label", {}, [kutu,
      " Başka sınıfa ait açık taslaklarımın üzerine yaz (işaretlemezseniz o taslaklar atlanır)"])));
    alan.appendChild(dugme);
  }

  function acmaKarti() {
    var dosya = null;
    var secici = h("input", { type: "file", id: "kfnDosya", accept: ".kfnyedek,.kfndevir,.json", hidden: true });
    var secilen = h("span", { id: "kfnSecilen", text: "Dosya seçilmedi." });
    var sonuc = h("div", { id: "kfnSonuc", "aria-live": "polite" });
    var parola = parolaAlani("Parola", "dosyanın parolası", "off");
    secici.addEventListener("change", function () {
      dosya = secici.files && secici.files[0] ? secici.files[0] : null;
      secilen.textContent = dosya ? "Seçilen: " + dosya.name : "Dosya seçilmedi.";
      sonuc.textContent = "";
    });
    var sec = h("button", { type: "button", "class": "sec" }, "Dosya seç");
    sec.addEventListener("click", function () { secici.click(); });
    var ac = h("button", { id: "kfnAc", type: "button" }, "Dosyayı aç");
    ac.addEventListener("click", function () {
      var yazilan = parola.girdi.value;
      parola.girdi.value = "";
      sonuc.textContent = "";
      if (!dosya) { mesaj("Önce dosya seçin.", true); return; }
      dosya.text().then(function (metin) {
        return KFN11.coz(JSON.parse(metin), yazilan);
      }).then(function (yuk) {
        var tur = yuk && typeof yuk === "object" ? yuk.tur : undefined;
        if (tur === "yedek") yedekSonucu(sonuc, yuk);
        else if (tur === "devir") devirSonucu(sonuc, yuk);
        else throw new Error("Tanınmayan dosya türü.");
      }).catch(function (e) {
        sonuc.textContent = "";
        hata(e);
      });
    });
    return kart("Yedeği geri yükle / devir dosyasını al", [
      h("p", { text: ".kfnyedek dosyası bu cihazdaki verilerin yerine geçer. .kfndevir dosyası yalnız o sınıfı ekler; diğer sınıflarınıza dokunmaz." }),
      h("p", {}, [sec, " ", secilen, secici]),
      h("div", { "class": "kfn-izgara" }, [parola.etiket]),
      ac,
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
})(window.KFN = window.KFN || {}, window.KFN11 = window.KFN11 || {}, window.h);
