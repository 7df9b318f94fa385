// Main screen: the category list, the generic template form with its live preview, the profile,
// the privacy page and the home screen. Other modules open their own screens by wrapping `sel`
// and reach this screen's parts through the globals published at the end.
(function () {
  "use strict";

  var LS = "zv_profil_v1";
  var ACIK = "zv_open";
  var DEPO = window.DEPO;
  var ZV = window.ZV;
  var P = DEPO.okuNesne(LS, {});
  var msgZamani = null;

  function $(id) { return document.getElementById(id); }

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

  function profilTamam() { return !!(String(P.ad || "").trim() && String(P.okul || "").trim()); }
  function acikKategoriler() { return DEPO.okuNesne(ACIK, {}); }
  function kucukEkran() { return window.matchMedia("(max-width: 800px)").matches; }

  function gruplar(liste) {
    var sira = [], harita = {};
    liste.forEach(function (t) {
      if (!harita[t.kat]) { harita[t.kat] = []; sira.push(t.kat); }
      harita[t.kat].push(t);
    });
    return sira.map(function (kat) { return { kat: kat, sablonlar: harita[kat] }; });
  }

  function cats() {
    var kutu = $("cats");
    if (!kutu) return;
    var aranan = ($("q") && $("q").value) || "";
    var aramaVar = !!aranan.trim();
    var acik = acikKategoriler();
    kutu.textContent = "";
    var liste = ZV.search(aranan);
    gruplar(liste).forEach(function (g) {
      var acikMi = aramaVar || !!acik[g.kat];
      var ul = h("ul", { "class": "list" + (acikMi ? "" : " hidden") }, g.sablonlar.map(function (t) {
        return h("li", {}, h("button", {
          type: "button", "data-id": t.id, "class": window.cur && window.cur.id === t.id ? "on" : "",
          on: { click: function () { window.sel(t.id); } }
        }, t.baslik));
      }));
      var baslik = h("button", {
        type: "button", "aria-expanded": acikMi ? "true" : "false",
        on: {
          click: function () {
            var durum = acikKategoriler();
            durum[g.kat] = !durum[g.kat];
            DEPO.yaz(ACIK, durum);
            cats();
          }
        }
      }, [g.kat + " (" + g.sablonlar.length + ") ", h("span", { "class": "pm", text: acikMi ? "−" : "+" })]);
      kutu.appendChild(h("div", { "class": "cat" }, [baslik, ul]));
    });
    if (!liste.length) kutu.appendChild(h("p", { text: "Sonuç bulunamadı." }));
  }

  function isAlani() {
    var w = $("work");
    w.textContent = "";
    return w;
  }

  function onizle() {
    var doc = $("doc");
    if (!doc || !window.cur || typeof ZV.toHtml !== "function") return;
    doc.innerHTML = ZV.toHtml(window.cur.build(P, window.F));
  }

  function upd() {
    var form = $("dform");
    if (!form || !window.cur) return;
    [].forEach.call(form.elements, function (el) { if (el.name) window.F[el.name] = el.value; });
    DEPO.yaz("zv_f_" + window.cur.id, window.F);
    onizle();
  }

  function alanKontrolu(a) {
    var deger = window.F[a.k] === undefined ? "" : String(window.F[a.k]);
    var olaylar = { input: upd, change: upd };
    if (a.type === "select") {
      return h("select", { name: a.k, on: olaylar }, (a.opts || []).map(function (o) {
        return h("option", { value: o, selected: o === deger }, o);
      }));
    }
    if (a.type === "list" || a.type === "area" || a.type === "textarea") {
      var kutu = h("textarea", { name: a.k, rows: 4, placeholder: a.ph, on: olaylar });
      kutu.value = deger;
      return kutu;
    }
    var girdi = h("input", { name: a.k, type: a.type === "date" ? "date" : "text", placeholder: a.ph, on: olaylar });
    girdi.value = deger;
    return girdi;
  }

  function sablonAc(t) {
    window.cur = t;
    window.F = ZV.defaults(t);
    var kayitli = DEPO.okuNesne("zv_f_" + t.id, {});
    Object.keys(kayitli).forEach(function (k) { if (k !== "tarih") window.F[k] = kayitli[k]; });
    cats();
    var w = isAlani();
    w.appendChild(h("h2", { "class": "noprint", text: t.baslik }));
    w.appendChild(h("p", { "class": "noprint", text: "Dayanak / durum: " + (t.kaynak || "") }));
    if (!profilTamam()) {
      w.appendChild(h("div", { "class": "msg err noprint",
        text: "Profiliniz eksik: önce üstteki \"Profilim\" bölümünden ad ve okul bilgisini girin." }));
    }
    w.appendChild(h("div", { id: "msg", "class": "msg", hidden: true }));
    var yil = h("input", { name: "egitim_yili", type: "text", on: { input: upd, change: upd } });
    yil.value = window.F.egitim_yili || "";
    var alanlar = [h("label", {}, ["Eğitim-öğretim yılı", yil])].concat((t.alan || []).map(function (a) {
      var genis = a.type === "list" || a.type === "area" || a.type === "textarea";
      return h("label", { "class": genis ? "wide" : "" }, [a.l || a.k, alanKontrolu(a)]);
    }));
    w.appendChild(h("form", { id: "dform", "class": "form", on: { submit: function (e) { e.preventDefault(); } } }, alanlar));
    w.appendChild(h("div", { id: "doc" }));
    onizle();
  }

  // The last link of the chain of `sel` wrappers: entries that no module claimed open as a form.
  function sel(id) {
    land(false);
    var t = ZV.get(id);
    if (!t) return;
    sablonAc(t);
  }

  function home() {
    land(false);
    var w = isAlani();
    var sayi = ZV.T.length;
    var katlar = gruplar(ZV.T);
    w.appendChild(h("h2", { text: "Hoş geldiniz" }));
    w.appendChild(h("p", { id: "homeSay",
      text: sayi + " şablon hazır. " + ZV.egitimYili() + " eğitim-öğretim yılı, " + ZV.donem() + "." }));
    w.appendChild(h("p", { text: "1) Profilinizi bir kez girin. 2) Soldaki listeden (küçük ekranda ☰ düğmesinden) " +
      "şablonu seçin. 3) Gerekirse tarihleri ve kararları düzenleyin. 4) Word, PDF veya yazdır." }));
    w.appendChild(h("button", { type: "button", on: { click: function () { window.profil(); } } }, "Profilimi gir"));
    w.appendChild(h("h3", { text: "Bölümler" }));
    w.appendChild(h("div", { id: "homeCats", "class": "bar" }, katlar.map(function (g) {
      return h("button", {
        type: "button",
        on: {
          click: function () {
            var durum = acikKategoriler();
            durum[g.kat] = true;
            DEPO.yaz(ACIK, durum);
            cats();
            document.body.classList.remove("akapali");
          }
        }
      }, g.kat + " (" + g.sablonlar.length + ")");
    })));
  }

  var PROFIL_ALANLARI = [
    ["ad", "Adınız soyadınız"], ["brans", "Branşınız"], ["okul", "Okulunuz"], ["il", "İl"], ["ilce", "İlçe"],
    ["mudur", "Okul müdürü"], ["sinif", "Sınıf/Şube (rehber öğretmeni olduğunuz)"], ["zumre_baskani", "Zümre başkanı"]
  ];

  function profil() {
    land(false);
    window.cur = null;
    cats();
    var w = isAlani();
    w.appendChild(h("h2", { text: "Profilim" }));
    w.appendChild(h("p", { text: "Bilgilerinizi bir kez girin; tüm belgeler bunlarla otomatik dolar. Bilgiler yalnızca bu cihazda saklanır." }));
    w.appendChild(h("div", { id: "msg", "class": "msg", hidden: true }));
    var form = h("form", { id: "pform", "class": "form" }, PROFIL_ALANLARI.map(function (a) {
      var girdi = h("input", { name: a[0], type: "text" });
      girdi.value = P[a[0]] || "";
      return h("label", {}, [a[1], girdi]);
    }));
    form.addEventListener("submit", function (e) { e.preventDefault(); });
    w.appendChild(form);
    w.appendChild(h("button", {
      id: "kaydet", type: "button",
      on: {
        click: function () {
          PROFIL_ALANLARI.forEach(function (a) { P[a[0]] = form.elements[a[0]].value.trim(); });
          if (!Array.isArray(P.zumre)) P.zumre = [];
          DEPO.yaz(LS, P);
          msg("Profil kaydedildi. Soldaki listeden bir şablon seçebilirsiniz.");
        }
      }
    }, "Kaydet"));
  }

  function gizlilik() {
    window.cur = null;
    cats();
    var w = isAlani();
    var sablon = $("privacy");
    w.appendChild(h("div", { "class": "prose" }, sablon ? sablon.content.cloneNode(true) : null));
  }

  window.h = h;
  window.land = land;
  window.msg = msg;
  window.cats = cats;
  window.sel = sel;
  window.home = home;
  window.profil = profil;
  window.gizlilik = gizlilik;
  window.P = P;
  window.F = {};
  window.cur = null;
  window.LS = LS;

  ZV.listeKurali();
  $("q").addEventListener("input", function () { window.cats(); });
  $("bProfil").addEventListener("click", function () { window.profil(); });
  $("bGizlilik").addEventListener("click", function () { window.gizlilik(); });
  $("asideTg").addEventListener("click", function () {
    var kapali = document.body.classList.toggle("akapali");
    this.setAttribute("aria-expanded", kapali ? "false" : "true");
    if (!kapali) $("q").focus();
  });
  if (kucukEkran()) document.body.classList.add("akapali");
  if (window.NATIVE) window.NATIVE.init();
  window.cats();
  if (profilTamam()) window.home(); else window.profil();
})();
