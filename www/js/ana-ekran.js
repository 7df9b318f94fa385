// Main screen: the category list, the generic template form with its live preview and its
// Word, PDF and print buttons, the profile, the privacy page, the home and calendar screens and the
// small-screen folding. Other modules open their own screens by wrapping `sel` and reach this
// screen's parts through the globals published at the end. Modules that later scripts provide
// (reminders, suggestions, own documents, legislation, letters, account, global search) are
// called only when present, so every screen here works without them.
(function () {
  "use strict";

  var LS = "zv_profil_v1";
  var ACIK = "zv_open";
  var DOCX_TURU = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
  var KUCUK_EKRAN = "(max-width: 800px)";
  var DEPO = window.DEPO;
  var ZV = window.ZV;
  // A stored profile that is not a JSON object counts as missing, so the profile form comes up.
  var P = DEPO.okuNesne(LS, {});
  var msgZamani = null;

  function $(id) { return document.getElementById(id); }
  function metin(x) { return x === undefined || x === null ? "" : String(x); }

  // Runs a call into another module; a fault there is reported on the console and never takes
  // this screen down with it.
  function guvenli(is) {
    try { return is(); } catch (e) {
      if (window.console) window.console.error(e);
      return undefined;
    }
  }

  // Builds an element from plain values: text is set as text, never parsed as markup.
  function h(tag, attrs, children) {
    var el = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (ad) {
      var deger = attrs[ad];
      if (deger === undefined || deger === null || deger === "" || deger === false) return;
      if (ad === "on") {
        Object.keys(deger).forEach(function (olay) { el.addEventListener(olay, deger[olay]); });
      } else if (ad === "text") {
        el.textContent = deger;
      } else {
        el.setAttribute(ad, deger === true ? "" : deger);
      }
    });
    [].concat(children === undefined ? [] : children).forEach(function (c) {
      if (c === undefined || c === null || c === "" || c === false) return;
      el.appendChild(typeof c === "string" || typeof c === "number" ? document.createTextNode(String(c)) : c);
    });
    return el;
  }

  function land(on) {
    var stil = $("pland");
    if (on && !stil) {
      document.head.appendChild(h("style", { id: "pland", text: "@page{size:A4 landscape;margin:8mm}" }));
    } else if (!on && stil) {
      stil.remove();
    }
  }

  function msg(text, isError) {
    var alan = $("msg");
    if (!alan) return;
    alan.className = "msg" + (isError ? " err" : "");
    alan.textContent = text;
    alan.hidden = false;
    clearTimeout(msgZamani);
    msgZamani = setTimeout(function () { alan.hidden = true; }, 6000);
  }

  function profilTamam() { return !!(metin(P.ad).trim() && metin(P.okul).trim()); }
  function acikKategoriler() { return DEPO.okuNesne(ACIK, {}); }
  function kategoriAc(kat) {
    var durum = acikKategoriler();
    durum[kat] = true;
    DEPO.yaz(ACIK, durum);
  }
  function kucukEkran() {
    return window.matchMedia ? window.matchMedia(KUCUK_EKRAN).matches : window.innerWidth <= 800;
  }

  function gruplar(liste) {
    var sira = [], harita = {};
    liste.forEach(function (t) {
      if (!t) return;
      if (!harita[t.kat]) { harita[t.kat] = []; sira.push(t.kat); }
      harita[t.kat].push(t);
    });
    return sira.map(function (kat) { return { kat: kat, sablonlar: harita[kat] }; });
  }

  // Own documents of the user (a later module) are kept at the end of the catalogue.
  function ozelleriYenile() {
    var OZ = window.OZ;
    if (!OZ || typeof OZ.liste !== "function") return;
    guvenli(function () {
      var T = ZV.T;
      for (var i = T.length - 1; i >= 0; i--) if (T[i] && T[i].ozel) T.splice(i, 1);
      (OZ.liste() || []).forEach(function (t) { if (t) T.push(t); });
    });
  }

  function gizliMi(t) {
    var OZ = window.OZ;
    if (!OZ || typeof OZ.st !== "function") return false;
    var gizli = guvenli(function () { return (OZ.st() || {}).hide; }) || [];
    return Array.isArray(gizli) ? gizli.indexOf(t.id) >= 0 : !!gizli[t.id];
  }

  function cats() {
    var kutu = $("cats");
    if (!kutu) return;
    ozelleriYenile();
    var aranan = ($("q") && $("q").value) || "";
    var aramaVar = !!aranan.trim();
    var acik = acikKategoriler();
    var OZ = window.OZ;
    kutu.textContent = "";
    var liste = ZV.search(aranan).filter(function (t) { return t && !gizliMi(t); });
    var katlar = gruplar(liste);
    if (!aramaVar && OZ && typeof OZ.katlar === "function") {
      guvenli(function () {
        (OZ.katlar() || []).forEach(function (k) {
          var ad = typeof k === "string" ? k : k && k.ad;
          if (ad && !katlar.some(function (g) { return g.kat === ad; })) katlar.push({ kat: ad, sablonlar: [] });
        });
      });
    }
    if (!aramaVar && OZ && typeof OZ.alt === "function") {
      guvenli(function () { OZ.alt(kutu, { yalnizBaslik: true }); });
    }
    katlar.forEach(function (g) {
      var acikMi = aramaVar || !!acik[g.kat];
      var ul = h("ul", { "class": "list" + (acikMi ? "" : " hidden") }, g.sablonlar.map(function (t) {
        return h("li", {}, h("button", {
          type: "button", "data-id": t.id, "class": window.cur && window.cur.id === t.id ? "on" : "",
          "aria-current": window.cur && window.cur.id === t.id ? "true" : "",
          on: { click: function () { window.sel(t.id); } }
        }, t.baslik));
      }));
      var baslik = h("button", {
        type: "button", "aria-expanded": acikMi ? "true" : "false", "data-kat": g.kat,
        on: {
          click: function () {
            var durum = acikKategoriler();
            durum[g.kat] = !durum[g.kat];
            DEPO.yaz(ACIK, durum);
            cats();
            // The list is drawn anew; the keyboard stays on the header that was pressed.
            var yeni = [].filter.call(kutu.querySelectorAll(".cat > button"), function (b) { return b.getAttribute("data-kat") === g.kat; })[0];
            if (yeni) yeni.focus();
          }
        }
      }, [g.kat + " (" + g.sablonlar.length + ") ", h("span", { "class": "pm", "aria-hidden": "true", text: acikMi ? "−" : "+" })]);
      if (g.kat !== "Tüm Evraklar" && OZ && typeof OZ.bas === "function") {
        guvenli(function () {
          OZ.bas(ul, g.kat, { ekle: function (oz) { window.sel("oz_" + (oz && oz.id !== undefined ? oz.id : oz)); } });
        });
      }
      kutu.appendChild(h("div", { "class": "cat" }, [baslik, ul]));
    });
    if (!liste.length) kutu.appendChild(h("p", { text: "Sonuç bulunamadı." }));
    if (!aramaVar && OZ && typeof OZ.alt === "function") {
      guvenli(function () { OZ.alt(kutu, { yalnizBaslik: false, yedek: true }); });
    }
  }

  function isAlani() {
    var w = $("work");
    w.textContent = "";
    return w;
  }

  // A builder that fails leaves the last preview standing and says so; the values are stored anyway.
  function onizle() {
    var doc = $("doc");
    if (!doc || !window.cur || typeof window.cur.build !== "function") return;
    try {
      doc.innerHTML = ZV.toHtml(window.cur.build(P, window.F));
    } catch (e) {
      msg("Önizleme hazırlanamadı: " + (e && e.message || e), "err");
    }
  }

  function upd() {
    var form = $("dform");
    if (!form || !window.cur) return;
    [].forEach.call(form.elements, function (el) { if (el.name) window.F[el.name] = el.value; });
    DEPO.yaz("zv_f_" + window.cur.id, window.F);
    onizle();
  }

  // A list field: a hidden input holds the value (the non-empty trimmed rows joined with line
  // feeds); each visible row is a one-line input with its remove button.
  function listeAlani(a, deger, degisti) {
    var gizli = h("input", { type: "hidden", name: a.k });
    var satirlar = h("div", { "class": "lwrows" });
    function yaz() {
      gizli.value = [].map.call(satirlar.querySelectorAll("input"), function (g) { return g.value.trim(); })
        .filter(Boolean).join("\n");
      degisti();
    }
    function satir(d) {
      var girdi = h("input", { type: "text", "aria-label": a.l || a.k, placeholder: a.ph, on: { input: yaz, change: yaz } });
      girdi.value = d;
      var sil = h("button", { type: "button", "class": "sec", title: "Sil", "aria-label": "Satırı sil",
        on: {
          click: function () {
            var yeni = satirKomsu(satirDivi, 1) || satirKomsu(satirDivi, -1);
            satirDivi.remove();
            yaz();
            if (yeni) yeni.querySelector("input").focus(); else ekle.focus();
          }
        } }, "−");
      var satirDivi = h("div", { "class": "lwrow" }, [girdi, sil]);
      return satirDivi;
    }
    var ekle = h("button", { type: "button", "class": "sec lwadd",
      on: {
        click: function () {
          var yeni = satir("");
          satirlar.appendChild(yeni);
          yeni.querySelector("input").focus();
        }
      } }, a.add || "+ Ekle");
    ZV.lines(deger).forEach(function (d) { satirlar.appendChild(satir(d)); });
    gizli.value = ZV.lines(deger).join("\n");
    return h("div", { "class": "lw", "data-lw": a.k }, [gizli, satirlar, ekle]);
  }

  function satirKomsu(satir, yon) {
    var k = yon < 0 ? satir.previousElementSibling : satir.nextElementSibling;
    return k && tasinirSatir(k) ? k : null;
  }

  function alanKontrolu(a) {
    var deger = window.F[a.k] === undefined ? "" : String(window.F[a.k]);
    var olaylar = { input: upd, change: upd };
    if (a.type === "select") {
      var opts = (a.opts || []).map(String);
      if (deger && opts.indexOf(deger) < 0) opts = [deger].concat(opts);
      return h("select", { name: a.k, on: olaylar }, opts.map(function (o) {
        return h("option", { value: o, selected: o === deger }, o);
      }));
    }
    if (a.type === "list") return listeAlani(a, deger, upd);
    if (a.type === "area" || a.type === "textarea") {
      var kutu = h("textarea", { name: a.k, rows: 4, placeholder: a.ph, on: olaylar });
      kutu.value = deger;
      return kutu;
    }
    var girdi = h("input", { name: a.k, type: a.type === "date" ? "date" : "text", placeholder: a.ph, on: olaylar });
    girdi.value = deger;
    return girdi;
  }

  // File name of the open document: title and date, with every run of characters outside the
  // safe set made one blank and every run of white space one underscore.
  function fname(ext) {
    var ad = metin(window.cur && window.cur.baslik) + " " + ZV.trDate(window.F && window.F.tarih);
    return ad.replace(/[^A-Za-z0-9_çğıöşüâîûÇĞIİÖŞÜÂÎÛ .\-]+/g, " ").replace(/\s+/g, "_") + "." + ext;
  }

  function docx() {
    if (!window.cur) return;
    var ad = fname("docx");
    var bayt;
    try {
      bayt = ZV.toDocx(window.cur.build(P, window.F));
    } catch (e) {
      msg("Word dosyası hazırlanamadı: " + (e && e.message || e), "err");
      return;
    }
    var blob = new Blob([bayt], { type: DOCX_TURU });
    var adres = URL.createObjectURL(blob);
    var bag = h("a", { href: adres, download: ad, hidden: true });
    document.body.appendChild(bag);
    bag.click();
    bag.remove();
    setTimeout(function () { URL.revokeObjectURL(adres); }, 60000);
    msg("Word dosyası indirildi: " + ad);
  }

  // The browser proposes the document title as the PDF's file name, so the title carries the file
  // name while the print dialog is up and gets its old value back afterwards.
  function pdf() {
    if (!window.cur) return;
    msg("Yazdırma ekranında hedef olarak \"PDF olarak kaydet\"i seçin.");
    var eski = document.title;
    document.title = fname("pdf").slice(0, -4);
    setTimeout(function () {
      try { window.print(); } finally { document.title = eski; }
    }, 300);
  }

  function sablonAc(t) {
    window.cur = t;
    window.F = ZV.defaults(t);
    // A stored form record that is not a JSON object counts as missing: the form opens with defaults.
    var kayitli = DEPO.okuNesne("zv_f_" + t.id, {});
    Object.keys(kayitli).forEach(function (k) {
      var v = kayitli[k];
      if (k !== "tarih" && v !== null && typeof v !== "object") window.F[k] = v;
    });
    cats();
    var w = isAlani();
    w.appendChild(h("h2", { "class": "noprint", text: t.baslik }));
    w.appendChild(h("p", { "class": "noprint", text: "Dayanak / durum: " + metin(t.kaynak) }));
    if (!profilTamam()) {
      w.appendChild(h("div", { "class": "msg err noprint", role: "alert",
        text: "Profiliniz eksik: önce üstteki \"Profilim\" bölümünden ad ve okul bilgisini girin." }));
    }
    w.appendChild(h("div", { id: "msg", "class": "msg", hidden: true, role: "status", "aria-live": "polite" }));
    var yil = h("input", { name: "egitim_yili", type: "text", on: { input: upd, change: upd } });
    yil.value = metin(window.F.egitim_yili);
    var alanlar = [h("label", {}, ["Eğitim-öğretim yılı", yil])].concat((t.alan || []).map(function (a, i) {
      // A label around a row editor would name its first control (the add button of an empty list)
      // after the field, and a click on the caption would press it: the rows form a named group.
      if (a.type === "list") {
        var baslikId = "dfAlan" + i;
        return h("div", { "class": "wide lwgrp", role: "group", "aria-labelledby": baslikId },
          [h("span", { id: baslikId, text: a.l || a.k }), alanKontrolu(a)]);
      }
      var genis = a.type === "area" || a.type === "textarea";
      return h("label", { "class": genis ? "wide" : "" }, [h("span", { text: a.l || a.k }), alanKontrolu(a)]);
    }));
    var form = h("form", { id: "dform", "class": "form", on: { submit: function (e) { e.preventDefault(); } } }, alanlar);
    w.appendChild(form);
    w.appendChild(h("div", { "class": "bar" }, [
      h("button", { id: "bDocx", type: "button", on: { click: docx } }, "Word (.docx) indir"),
      h("button", { id: "bPdf", type: "button", on: { click: pdf } }, "PDF olarak kaydet"),
      h("button", { id: "bPrint", type: "button", "class": "sec", on: { click: function () { window.print(); } } }, "Yazdır")
    ]));
    w.appendChild(h("div", { id: "doc" }));
    onizle();
    var EV = window.EV;
    if (EV && typeof EV.used === "function") guvenli(function () { EV.used(t.id); });
    if (EV && typeof EV.ipucu === "function") {
      guvenli(function () {
        var kutu = EV.ipucu(t, window.F, function (f) {
          DEPO.yaz("zv_f_" + t.id, f);
          window.sel(t.id);
        });
        if (kutu && kutu.nodeType === 1) form.before(kutu);
      });
    }
  }

  // The letter screen offers the letters a counsellor writes.
  var YAZI_KATLARI = ["Öğretmen Dilekçeleri", "Genel Yazışmalar", "Öğrenci İşleri"];
  var YAZI_ANAHTARLARI = ["Öğretmen", "Rehber", "Kulüp", "Belirli", "Nöbet", "Sınav", "Egzersiz", "Gezi", "Ders "];
  function yaziSuzgeci(ad, kat) {
    if (YAZI_KATLARI.indexOf(kat) >= 0) return true;
    return YAZI_ANAHTARLARI.some(function (k) { return metin(ad).indexOf(k) >= 0; });
  }

  function modulYok(baslik) {
    var w = isAlani();
    w.appendChild(h("h2", { text: baslik }));
    w.appendChild(h("div", { id: "msg", "class": "msg", hidden: true, role: "status", "aria-live": "polite" }));
    w.appendChild(h("p", { text: "Bu bölüm bu pakette yok." }));
    return w;
  }

  // The last link of the chain of `sel` wrappers: entries that no module claimed open here.
  function sel(id) {
    land(false);
    var t = ZV.get(id);
    if (!t) return;
    if (t.evgo) return window.evGo(t.evgo === true ? "tum" : t.evgo);
    if (t.ozel) {
      window.cur = t;
      cats();
      if (window.OZ && typeof window.OZ.ui === "function") {
        var w = isAlani();
        return guvenli(function () {
          return window.OZ.ui(w, t.id, { build: t.build, msg: window.msg, P: P, sinav: function () {} });
        });
      }
      return modulYok(t.baslik);
    }
    if (t.mevzuat) {
      window.cur = t;
      cats();
      if (window.MZ && typeof window.MZ.ui === "function") {
        var mw = isAlani();
        return guvenli(function () { return window.MZ.ui(mw); });
      }
      return modulYok(t.baslik);
    }
    if (t.yazi) {
      window.cur = t;
      cats();
      var acilacak = window.YZ_OPEN;
      window.YZ_OPEN = undefined;
      if (window.YZ && typeof window.YZ.ui === "function") {
        var yw = isAlani();
        return guvenli(function () { return window.YZ.ui(yw, P, yaziSuzgeci, acilacak); });
      }
      return modulYok(t.baslik);
    }
    return sablonAc(t);
  }

  function home() {
    land(false);
    var w = isAlani();
    var sayi = ZV.T.length;
    var katlar = gruplar(ZV.T);
    var baslik = h("h2", { text: "Hoş geldiniz" });
    w.appendChild(baslik);
    if (window.EV && typeof window.EV.home === "function") {
      setTimeout(function () { if (baslik.isConnected) guvenli(function () { window.EV.home(w); }); }, 0);
    }
    w.appendChild(h("p", { id: "homeSay",
      text: sayi + " şablon hazır. " + ZV.egitimYili() + " eğitim-öğretim yılı, " + ZV.donem() + "." }));
    w.appendChild(h("p", { text: "1) Profilinizi bir kez girin. 2) Şablonu soldaki listeden (küçük ekranda ☰ düğmesinden " +
      "ya da aşağıdaki bölümlerden) seçin. 3) Gerekirse tarihleri ve kararları düzenleyin. 4) Word, PDF veya yazdır." }));
    w.appendChild(h("p", { text: "Gündem maddelerinin yanındaki etiketler (yalnızca ekranda görünür): \"resmî kaynak\", \"uygulama örneği\", \"doğrulanmadı\"." }));
    w.appendChild(h("button", { type: "button", on: { click: function () { window.profil(); } } }, "Profilimi gir"));
    w.appendChild(h("h3", { text: "Bölümler" }));
    w.appendChild(h("div", { id: "homeCats", "class": "bar" }, katlar.map(function (g) {
      return h("button", {
        type: "button",
        on: {
          click: function () {
            kategoriAc(g.kat);
            cats();
            if (kucukEkran()) listeyiAc(true);
            var hedef = [].filter.call(document.querySelectorAll("#cats .cat"), function (c) {
              return c.firstChild && c.firstChild.firstChild && c.firstChild.firstChild.data === g.kat + " (" + g.sablonlar.length + ") ";
            })[0];
            if (hedef && hedef.scrollIntoView) hedef.scrollIntoView({ block: "center" });
          }
        }
      }, g.kat + " (" + g.sablonlar.length + ")");
    })));
  }

  var PROFIL_ALANLARI = [
    ["ad", "Adınız soyadınız"], ["brans", "Branşınız"], ["okul", "Okulunuz"], ["il", "İl"], ["ilce", "İlçe"],
    ["mudur", "Okul müdürü"], ["sinif", "Sınıf/Şube (rehber öğretmeni olduğunuz)"], ["zumre_baskani", "Zümre başkanı"]
  ];

  function uyeSatiri(deger) {
    var girdi = h("input", { type: "text", "aria-label": "Zümre üyesi" });
    girdi.value = deger;
    var satir = h("div", { "class": "lwrow" }, [girdi, h("button", {
      type: "button", "class": "sec", title: "Sil", "aria-label": "Üyeyi sil",
      on: { click: function () { satir.remove(); } }
    }, "−")]);
    return satir;
  }

  function profil() {
    land(false);
    window.cur = null;
    cats();
    var w = isAlani();
    if (!profilTamam()) {
      w.appendChild(h("div", { "class": "welcome" }, [
        h("b", { text: "Hoş geldiniz! 1 dakikada başlayın." }),
        h("p", { text: "Bilgilerinizi aşağıya bir kez girip Kaydet'e basın; sonra " +
          (kucukEkran() ? "üstteki \"☰ Şablonlar ve bölümler\" düğmesinden" : "soldaki listeden") + " bir belge seçin." })
      ]));
    }
    w.appendChild(h("h2", { text: "Profilim" }));
    w.appendChild(h("p", { text: "Bilgilerinizi bir kez girin; tüm belgeler bunlarla otomatik dolar. Bilgiler yalnızca bu cihazda saklanır." }));
    w.appendChild(h("div", { id: "msg", "class": "msg", hidden: true, role: "status", "aria-live": "polite" }));
    var uyeler = (Array.isArray(P.zumre) ? P.zumre : []).map(metin).filter(function (u) { return u.trim(); });
    var zl = h("div", { id: "zl", "class": "lw" }, (uyeler.length ? uyeler : [""]).map(uyeSatiri));
    var uyeEkle = h("button", { type: "button", "class": "sec lwadd", on: {
      click: function () {
        var s = uyeSatiri("");
        zl.appendChild(s);
        s.querySelector("input").focus();
      }
    } }, "+ Üye ekle");
    var form = h("form", { id: "pform", "class": "form" }, PROFIL_ALANLARI.map(function (a) {
      var girdi = h("input", { name: a[0], type: "text", autocomplete: a[0] === "ad" ? "name" : "off" });
      girdi.value = metin(P[a[0]]);
      return h("label", {}, [a[1], girdi]);
    }).concat([h("div", { "class": "wide lwgrp", role: "group", "aria-labelledby": "zlBaslik" }, [
      h("span", { id: "zlBaslik", text: "Zümre üyeleri (siz hariç)" }), zl, uyeEkle
    ]), h("div", { "class": "wide" }, h("button", { id: "kaydet", type: "submit" }, "Kaydet"))]));
    // Enter in any field saves, as the button does.
    form.addEventListener("submit", function (e) { e.preventDefault(); kaydet(); });
    w.appendChild(form);
    function kaydet() {
      PROFIL_ALANLARI.forEach(function (a) { P[a[0]] = form.elements[a[0]].value.trim(); });
      P.zumre = [].map.call(zl.querySelectorAll("input"), function (g) { return g.value.trim(); }).filter(Boolean);
      DEPO.yaz(LS, P);
      msg(kucukEkran()
        ? "Profil kaydedildi. Üstteki \"☰ Şablonlar ve bölümler\" düğmesine dokunup bir şablon seçin."
        : "Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.");
    }
  }

  function gizlilik() {
    window.cur = null;
    cats();
    var w = isAlani();
    var sablon = $("privacy");
    w.appendChild(h("div", { "class": "prose" }, sablon ? sablon.content.cloneNode(true) : null));
  }

  function evGo(view, option) {
    land(false);
    window.cur = null;
    cats();
    var w = isAlani();
    w.appendChild(h("div", { id: "msg", "class": "msg", hidden: true, role: "status", "aria-live": "polite" }));
    var EV = window.EV;
    var cizici = EV && (view === "tum" ? EV.tum : EV.hatUI);
    if (typeof cizici === "function") {
      guvenli(function () { if (view === "tum") EV.tum(w, option); else EV.hatUI(w); });
      return;
    }
    w.insertBefore(h("h2", { text: view === "tum" ? "Tüm Evraklar" : "Hatırlatıcılar" }), w.firstChild);
    w.appendChild(h("p", { text: "Takvim ve hatırlatıcılar bu pakette yok." }));
  }

  function hesap() {
    land(false);
    window.cur = null;
    cats();
    var w = isAlani();
    if (window.JX && typeof window.JX.panel === "function") guvenli(function () { window.JX.panel(w); });
    else w.appendChild(h("p", { text: "Hesap bölümü bu pakette yok." }));
  }

  // Rows of list editors in the work area get move buttons: a row is an element whose children
  // are one text input and a "−" button.
  function tasinirSatir(el) {
    if (!el || el.nodeType !== 1) return null;
    var girdiler = [], eksi = null;
    [].forEach.call(el.children, function (c) {
      if ((c.tagName === "INPUT" && (c.type === "text" || c.type === "search" || c.type === "")) || c.tagName === "TEXTAREA") girdiler.push(c);
      else if (c.tagName === "BUTTON" && c.textContent.trim() === "−") eksi = c;
    });
    return girdiler.length === 1 && eksi ? { girdi: girdiler[0], eksi: eksi } : null;
  }

  function tasi(satir, yon) {
    var bu = tasinirSatir(satir);
    var komsu = satirKomsu(satir, yon);
    if (!bu || !komsu) return;
    var o = tasinirSatir(komsu);
    var d = bu.girdi.value;
    bu.girdi.value = o.girdi.value;
    o.girdi.value = d;
    [bu.girdi, o.girdi].forEach(function (g) { g.dispatchEvent(new Event("input", { bubbles: true })); });
    o.girdi.focus();
  }

  function tasimaDugmeleri() {
    var w = $("work");
    if (!w) return;
    [].forEach.call(w.querySelectorAll("button"), function (b) {
      if (b.textContent.trim() !== "−") return;
      var satir = b.parentElement;
      if (!satir || satir.hasAttribute("data-tasi") || !tasinirSatir(satir)) return;
      if ([].some.call(satir.children, function (c) { return c.tagName === "BUTTON" && c.textContent.trim() === "↑"; })) return;
      satir.setAttribute("data-tasi", "");
      b.before(
        h("button", { type: "button", "class": "sec noprint", title: "Yukarı taşı", "aria-label": "Yukarı taşı",
          on: { click: function () { tasi(satir, -1); } } }, "↑"),
        h("button", { type: "button", "class": "sec noprint", title: "Aşağı taşı", "aria-label": "Aşağı taşı",
          on: { click: function () { tasi(satir, 1); } } }, "↓"));
    });
  }

  function tasimaGozcusu() {
    var bekliyor = false;
    var sonraki = window.requestAnimationFrame || function (f) { return setTimeout(f, 16); };
    function planla() {
      if (bekliyor) return;
      bekliyor = true;
      sonraki(function () { bekliyor = false; tasimaDugmeleri(); });
    }
    if (window.MutationObserver) new MutationObserver(planla).observe(document.body, { childList: true, subtree: true });
    planla();
  }

  function listeyiAc(ac) {
    document.body.classList.toggle("akapali", !ac);
    var tg = $("asideTg");
    if (tg) tg.setAttribute("aria-expanded", ac ? "true" : "false");
  }

  // On a small screen every screen change folds the list and brings the work area into view.
  function kucukEkranSarmalari() {
    ["sel", "profil", "home", "evGo"].forEach(function (ad) {
      var onceki = window[ad];
      window[ad] = function () {
        var sonuc = onceki.apply(this, arguments);
        if (kucukEkran()) {
          listeyiAc(false);
          setTimeout(function () {
            var w = $("work");
            if (w) window.scrollTo(0, Math.max(0, w.getBoundingClientRect().top + window.pageYOffset - 70));
          }, 30);
        }
        return sonuc;
      };
    });
  }

  window.h = h;
  window.land = land;
  window.msg = msg;
  window.cats = cats;
  window.sel = sel;
  window.home = home;
  window.profil = profil;
  window.gizlilik = gizlilik;
  window.evGo = evGo;
  window.P = P;
  window.F = {};
  window.cur = null;
  window.LS = LS;

  $("q").addEventListener("input", function () { window.cats(); });
  $("bProfil").addEventListener("click", function () { window.profil(); });
  $("bGizlilik").addEventListener("click", function () { window.gizlilik(); });
  $("bHesap").addEventListener("click", hesap);
  var baslik = document.querySelector("header");
  if (window.GS && typeof window.GS.init === "function") {
    guvenli(function () { window.GS.init(baslik, function () { return ZV.T; }); });
  }
  if (window.EV && typeof window.EV.init === "function") {
    guvenli(function () {
      window.EV.init({
        app: "zv", ZV: ZV, P: function () { return P; },
        list: function () { return ZV.T.filter(function (t) { return t && !t.evgo && !t.ozel; }); },
        open: function (id) { window.sel(id); window.scrollTo(0, 0); },
        go: function (view, option) { window.evGo(view, option); },
        msg: function (t, e) { window.msg(t, e); }
      });
    });
  }
  // Runs once over the engine's and the data-driven templates; later modules keep their kinds.
  ZV.listeKurali();
  ZV.T.unshift(
    { id: "ev_tum", kat: "Tüm Evraklar", baslik: "Tüm Evraklar (kategori / ay / bu ay)", kaynak: "", alan: [], evgo: "tum" },
    { id: "ev_hatir", kat: "Tüm Evraklar", baslik: "Hatırlatıcılar", kaynak: "", alan: [], evgo: "hatir" });
  // An entry already registered under one of these ids gives way to the calendar entry.
  for (var i = ZV.T.length - 1; i >= 2; i--) {
    if (ZV.T[i] && (ZV.T[i].id === "ev_tum" || ZV.T[i].id === "ev_hatir")) ZV.T.splice(i, 1);
  }
  if (window.JX && typeof window.JX.init === "function") {
    guvenli(function () {
      window.JX.init({ app: "zv", match: function (k) { return k.indexOf("zv_") === 0 && k !== ACIK; } });
      if (typeof window.JX.stat === "function") window.JX.stat();
    });
  }
  if (window.NATIVE) guvenli(function () { window.NATIVE.init(); });
  window.cats();
  $("asideTg").addEventListener("click", function () {
    var acilacak = document.body.classList.contains("akapali");
    listeyiAc(acilacak);
    if (acilacak) $("q").focus();
  });
  listeyiAc(!kucukEkran());
  kucukEkranSarmalari();
  tasimaGozcusu();
  if (profilTamam()) window.home(); else window.profil();
})();
