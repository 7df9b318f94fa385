(function (ZV, DEPO, KFN, KFN11) {
  "use strict";
  // The school summary's store `kfn_icmal_v1`: school year + "|" + class → the report record as the
  // file held it, the newer file of a class and year replacing the older. Files come from other
  // computers, so a file is checked before it is kept, and every count is read from a kept record
  // as a finite number or 0, every map as an object or nothing.

  var ANAHTAR = "kfn_icmal_v1";
  var DEGIL = "rapor dosyası değil";
  var metin = ZV.metin;
  var has = KFN.has;

  function ata(o, k, v) { Object.defineProperty(o, k, { value: v, enumerable: true, writable: true, configurable: true }); }
  function ekle(o, k, n) { ata(o, k, (has(o, k) ? o[k] : 0) + n); }

  function depo() { return DEPO.okuNesne(ANAHTAR, {}); }
  function anahtar(r) { return r.egitim_yili + "|" + r.sinif; }

  // The text of a dropped file as a report record, or an Error with the Turkish reason.
  function dosyaCoz(metinIcerik) {
    var r;
    try { r = JSON.parse(metinIcerik); } catch (e) { throw new Error("dosya okunamadı (bozuk ya da eksik JSON)"); }
    if (!KFN.nesne(r) || r.tur !== "kfnrapor" || typeof r.sinif !== "string" || !r.sinif ||
      (r.egitim_yili !== undefined && typeof r.egitim_yili !== "string")) throw new Error(DEGIL);
    if (r.egitim_yili === undefined) r.egitim_yili = "";
    return r;
  }

  // Lays a record over the store `d`: "yeni" (a new class and year), "guncel" (it replaced the
  // entry) or "eski" (the stored entry was made later; nothing changes).
  function uzerine(d, r) {
    var k = anahtar(r);
    var vardi = has(d, k);
    if (vardi && metin(d[k] && d[k].olusturma) > metin(r.olusturma)) return "eski";
    ata(d, k, r);
    return vardi ? "guncel" : "yeni";
  }

  // Keeps several records with one write of the store; gives each one's result. A store that
  // cannot be written throws, and nothing is kept.
  function hepsiniEkle(L) {
    var d = depo();
    var sonuc = L.map(function (r) { return uzerine(d, r); });
    if (sonuc.some(function (s) { return s !== "eski"; }) && !DEPO.yaz(ANAHTAR, d)) {
      throw new Error("Raporlar kaydedilemedi: tarayıcının deposu dolu olabilir.");
    }
    return sonuc;
  }

  function icEkle(r) { return hepsiniEkle([r])[0]; }

  function icSil(r) {
    var d = depo();
    delete d[anahtar(r)];
    DEPO.yaz(ANAHTAR, d);
  }

  // The kept records of a school year (an empty year: the current one), in class order.
  function icRaporlar(ey) {
    var yil = KFN.yilVeya(ey), d = depo();
    return Object.keys(d).map(function (k) { return d[k]; })
      .filter(function (r) { return KFN.nesne(r) && r.egitim_yili === yil; })
      .sort(function (a, b) { return KFN.sinifSirasi(a.sinif, b.sinif); });
  }

  function sayimlar(o) {
    var temiz = {};
    Object.keys(KFN.nesne(o) || {}).forEach(function (k) { ata(temiz, k, KFN.sayi(o[k])); });
    return temiz;
  }

  // A kept record as every reader takes it: texts as texts, counts as numbers, maps as objects.
  function oku(r) {
    var aylik = {}, ay = KFN.nesne(r.aylik) || {};
    Object.keys(ay).forEach(function (m) { if (KFN.nesne(ay[m])) ata(aylik, m, sayimlar(ay[m])); });
    var risk = KFN.nesne(r.risk);
    var ys = KFN.nesne(r.yilsonu);
    var oneri = ys && Array.isArray(ys.oneri) ? ys.oneri : [];
    return {
      sinif: metin(r.sinif), egitim_yili: metin(r.egitim_yili),
      ogretmen: typeof r.ogretmen === "string" ? r.ogretmen.trim() : "",
      olusturma: typeof r.olusturma === "string" ? r.olusturma : "",
      mevcut: KFN.sayi(r.mevcut), sayilar: sayimlar(r.sayilar), aylik: aylik,
      risk: risk ? { ogrenci: KFN.sayi(risk.ogrenci), riskli: KFN.sayi(risk.riskli), alanlar: sayimlar(risk.alanlar) } : null,
      oneri: oneri.filter(function (s) { return typeof s === "string" && s.trim(); }).map(function (s) { return s.trim(); })
    };
  }

  // The totals of a list of records.
  function topla(L) {
    var T = { mevcut: 0, sayilar: {}, aylik: {}, risk: { sinif: 0, ogrenci: 0, riskli: 0, alanlar: {} } };
    (L || []).forEach(function (ham) {
      var r = oku(ham);
      T.mevcut += r.mevcut;
      Object.keys(r.sayilar).forEach(function (id) { ekle(T.sayilar, id, r.sayilar[id]); });
      Object.keys(r.aylik).forEach(function (m) {
        Object.keys(r.aylik[m]).forEach(function (id) { ekle(T.aylik, m, r.aylik[m][id]); });
      });
      if (!r.risk) return;
      T.risk.sinif++;
      T.risk.ogrenci += r.risk.ogrenci;
      T.risk.riskli += r.risk.riskli;
      Object.keys(r.risk.alanlar).forEach(function (kod) { ekle(T.risk.alanlar, kod, r.risk.alanlar[kod]); });
    });
    return T;
  }

  // The ready classes no merged record speaks for, in class order.
  function eksikSiniflar(L) {
    var gelen = (L || []).map(function (r) { return metin(r.sinif); });
    return KFN.hazirSiniflar().filter(function (k) { return gelen.indexOf(k) < 0; });
  }

  // The local calendar date of a file's creation instant, as DD.MM.YYYY; "—" when there is none.
  function dosyaTarihi(olusturma) {
    var s = metin(olusturma), d = new Date(s);
    if (/^\d{4}-\d{2}-\d{2}T/.test(s) && !isNaN(d.getTime())) {
      return ZV.trDate(d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-" + String(d.getDate()).padStart(2, "0"));
    }
    return /^\d{4}-\d{2}-\d{2}$/.test(s) ? ZV.trDate(s) : "—";
  }

  KFN11.icEkle = icEkle;
  KFN.icHepsiniEkle = hepsiniEkle;
  KFN11.icSil = icSil;
  KFN11.icRaporlar = icRaporlar;
  KFN11.topla = topla;
  KFN.icDosyaCoz = dosyaCoz;
  KFN.icOku = oku;
  KFN.eksikSiniflar = eksikSiniflar;
  KFN.dosyaTarihi = dosyaTarihi;
})(window.ZV, window.DEPO, window.KFN = window.KFN || {}, window.KFN11 = window.KFN11 || {});
