(function (ZV, DEPO, ZVEK) {
  "use strict";
  // The guidance record log `zv_rehber_kayit`: one line each time a guidance document is taken as
  // Word, PDF or print: its kind, date and class, a one-way hash of the student text (to tell two
  // pupils' forms apart) and the time it was made. No name and no content is ever stored.

  var ANAHTAR = "zv_rehber_kayit";
  var EN_COK = 3000;
  var ISO = /^\d{4}-\d{2}-\d{2}$/;
  var AYLAR = ["Eylül", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran"];

  var KAYIT_AD = [
    ["rehber_ogrenci_gorusme", "Öğrenci görüşmesi"], ["kfn_bireysel", "Bireysel görüşme (rehberlik servisi)"],
    ["rehber_veli_gorusme", "Veli görüşmesi"], ["rehber_ev_ziyareti", "Ev ziyareti"], ["rehber_aile_bilgi", "Aile bilgi formu"],
    ["rehber_gozlem", "Öğrenci gözlem formu"], ["rehber_rpd_yonlendirme", "Rehberlik servisine yönlendirme"],
    ["kfn_sosyometri", "Sosyometri / Kimdir Bu? uygulaması"], ["kfn_risk", "Sınıf risk haritası"], ["ev_bep", "BEP"],
    ["bep_zep", "BEP / ZEP planı"], ["ev_kaynastirma", "Kaynaştırma dönem değerlendirmesi"], ["veli", "Veli toplantısı"],
    ["bep", "BEP geliştirme birimi toplantısı"], ["deo_izleme", "Destek eğitim odası izleme"],
    ["evde_rapor", "Evde eğitim dönem raporu"], ["kfn_dt_plan", "Danışmanlık tedbiri uygulama planı"],
    ["kfn_dt_surec", "Danışmanlık tedbiri süreç raporu"]
  ];
  var ETKINLIK = [["rehber_ogrenci_gorusme", "Öğrenci görüşmesi"], ["rehber_gozlem", "Öğrenci gözlem formu"],
    ["kfn_sosyometri_sosyometri", "Sosyometri uygulaması"], ["kfn_sosyometri_kimdir", "Kimdir Bu? uygulaması"],
    ["kfn_risk", "Sınıf risk haritası çalışması"], ["ev_bep", "BEP hazırlanan öğrenci"], ["bep_zep", "BEP / ZEP planı"],
    ["ev_kaynastirma", "Kaynaştırma dönem değerlendirmesi"]];
  var VELI = [["rehber_veli_gorusme", "Veli görüşmesi"], ["rehber_ev_ziyareti", "Ev ziyareti"],
    ["rehber_aile_bilgi", "Aile bilgi formu"], ["veli", "Veli toplantısı"]];
  var ISARET = " (kayıtlardan)";

  var metin = ZV.metin;
  function turMu(id) { return KAYIT_AD.some(function (k) { return k[0] === id; }); }
  function etiket(id) { var k = KAYIT_AD.filter(function (x) { return x[0] === id; })[0]; return k ? k[1] : ""; }

  // The djb2 hash of the student text folded to Turkish lower case and single blanks, in base 36.
  function ogrenciOzeti(text) {
    var s = metin(text).toLocaleLowerCase("tr-TR").replace(/\s+/g, " ").trim();
    if (!s) return "";
    var h = 5381;
    for (var i = 0; i < s.length; i++) h = (Math.imul(h, 33) + s.charCodeAt(i)) | 0;
    return (h >>> 0).toString(36);
  }

  function kayitlar() {
    var l = DEPO.oku(ANAHTAR, []);
    return Array.isArray(l) ? l.filter(function (k) { return k && typeof k === "object"; }) : [];
  }

  function sayimAnahtari(k) {
    return k.id === "kfn_sosyometri" ? "kfn_sosyometri_" + (k.m === "kimdir" ? "kimdir" : "sosyometri") : k.id;
  }

  function kayitEkle(id, f) {
    if (!turMu(id) || !f || typeof f !== "object") return;
    var k = {
      id: id,
      t: ISO.test(metin(f.tarih)) ? metin(f.tarih) : ZV.isGunuBugun(),
      s: ZVEK.sinifNorm(f.sinif),
      o: ogrenciOzeti(metin(f.ogrenci).trim() ? f.ogrenci : f.ogr),
      z: Date.now()
    };
    if (id === "kfn_sosyometri") k.m = f.mod === "kimdir" ? "kimdir" : "sosyometri";
    var l = kayitlar();
    var ayni = l.some(function (x) {
      return x.id === k.id && x.t === k.t && x.s === k.s && x.o === k.o && metin(x.m) === metin(k.m);
    });
    if (ayni) return;
    l.push(k);
    DEPO.yaz(ANAHTAR, l.slice(-EN_COK));
  }

  // Records taken over from another teacher's device, already reduced to the record's fields:
  // appended in their order unless a record with the same creation time is here already (so taking
  // the same class twice adds nothing); the log keeps its last 3000. Gives how many were added.
  function kayitlariAl(gelen) {
    var l = kayitlar();
    var bilinen = new Set(l.map(function (k) { return k.z; }));
    var eklenen = 0;
    gelen.forEach(function (k) {
      if (bilinen.has(k.z)) return;
      bilinen.add(k.z);
      l.push(k);
      eklenen++;
    });
    if (eklenen) DEPO.yaz(ANAHTAR, l.slice(-EN_COK));
    return eklenen;
  }

  function kayitSil(z) { DEPO.yaz(ANAHTAR, kayitlar().filter(function (k) { return k.z !== z; })); }
  function tumunuSil() { DEPO.yaz(ANAHTAR, []); }

  // 2026-2027 → 2026-09-01 … 2027-08-31; a text that names no year gives the current school year.
  function yilAraligi(egitimYili) {
    var m = /^(\d{4})/.exec(metin(egitimYili));
    var bugun = new Date();
    var y = m ? Number(m[1]) : bugun.getMonth() >= 8 ? bugun.getFullYear() : bugun.getFullYear() - 1;
    return { bas: y + "-09-01", son: (y + 1) + "-08-31", yil: y };
  }

  function ayAraligi(egitimYili, ay) {
    var i = AYLAR.indexOf(ay);
    if (i < 0) return null;
    var y = yilAraligi(egitimYili).yil + (i >= 4 ? 1 : 0);
    var a = i < 4 ? i + 9 : i - 3;
    var son = new Date(y, a, 0).getDate();
    var iki = function (n) { return (n < 10 ? "0" : "") + n; };
    return { bas: y + "-" + iki(a) + "-01", son: y + "-" + iki(a) + "-" + iki(son) };
  }

  function satirlar(eski, yeni) {
    return ZV.lines(eski).filter(function (s) { return s.indexOf(ISARET) < 0; })
      .concat(yeni.map(function (s) { return s + ISARET; })).join("\n");
  }

  // Writes the counts of the class's records from `bas` to `son` into a report's values, keeping the
  // user's own lines; records without a class count for every class. Gives how much was found.
  function raporDoldur(f, bas, son) {
    var sinif = ZVEK.sinifNorm(f.sinif);
    var sayi = {};
    kayitlar().forEach(function (k) {
      var t = metin(k.t);
      if (t < bas || t > son) return;
      if (sinif && k.s && ZVEK.sinifNorm(k.s) !== sinif) return;
      var a = sayimAnahtari(k);
      sayi[a] = (sayi[a] || 0) + 1;
    });
    function cizgiler(liste) {
      return liste.filter(function (x) { return sayi[x[0]] > 0; }).map(function (x) { return x[1] + ": " + sayi[x[0]]; });
    }
    var etkinlik = cizgiler(ETKINLIK), veli = cizgiler(VELI);
    f.yapilan = satirlar(f.yapilan, etkinlik);
    f.veli = satirlar(f.veli, veli);
    f.bireysel = "Bireysel görüşme: " + (sayi.rehber_ogrenci_gorusme || 0) +
      ", rehberlik servisine yönlendirme: " + (sayi.rehber_rpd_yonlendirme || 0);
    if (!metin(f.mevcut).trim() && sinif) {
      var n = ZVEK.ogrenciler(sinif).length;
      if (n) f.mevcut = String(n);
    }
    return etkinlik.length + veli.length + (sayi.rehber_ogrenci_gorusme || 0) + (sayi.rehber_rpd_yonlendirme || 0);
  }

  // Every Word, PDF or print click of a form or tool screen, before the button's own action. A
  // document whose build fails is not produced, so it is not recorded either.
  function dinle() {
    document.addEventListener("click", function (e) {
      try {
        var hedef = e.target && e.target.closest ? e.target.closest("#bDocx, #bPdf, #bPrint") : null;
        var cur = window.cur;
        if (!hedef || !cur || !turMu(cur.id)) return;
        if (typeof cur.build === "function") ZV.belge(cur, window.P, window.F);
        kayitEkle(cur.id, window.F);
      } catch (err) { /* recording never stands in the way of the document */ }
    }, true);
  }

  ZVEK.KAYIT_AD = KAYIT_AD;
  ZVEK.kayitlar = kayitlar;
  ZVEK.kayitEkle = kayitEkle;
  ZVEK.raporDoldur = raporDoldur;
  ZVEK.kayitlariAl = kayitlariAl;
  ZVEK.kayitSil = kayitSil;
  ZVEK.kayitlariSil = tumunuSil;
  ZVEK.ogrenciOzeti = ogrenciOzeti;
  ZVEK.kayitEtiketi = etiket;
  ZVEK.yilAraligi = yilAraligi;
  ZVEK.ayAraligi = ayAraligi;
  ZVEK.kayitDinle = dinle;
  ZVEK.AYLAR = AYLAR;
})(window.ZV, window.DEPO, window.ZVEK = window.ZVEK || {});
