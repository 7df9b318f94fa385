(function (ZV, ZVEK) {
  "use strict";
  // The student lines of the class tools (sociometry, "Kimdir Bu?", risk map): one pupil a line,
  // a school number in front when there is one; answers are kept by position in this list. Values
  // that come from selects and storage are read for what they mean: "false" is not true, "1" and 1
  // are the same position.

  // 123 Ayşe Kaya, 123. Ayşe Kaya, 123-Ayşe Kaya: number 123, name Ayşe Kaya.
  var SATIR = /^(\d{1,6})[\s.\-:;,]+(\S[\s\S]*)$/;

  function ogrenciSatirlari(liste) {
    return ZV.lines(liste).map(function (s) {
      var m = SATIR.exec(s);
      return m ? { no: m[1], ad: m[2].trim() } : { no: "", ad: s };
    });
  }

  // A yes/no value as stored by a select or a check box; `yoksa` when it is not given at all.
  function evetMi(v, yoksa) {
    if (v === undefined || v === null || v === "") return !!yoksa;
    if (typeof v === "boolean") return v;
    var s = String(v).trim().toLocaleLowerCase("tr-TR");
    return !(s === "false" || s === "0" || s === "hayır" || s === "no" || s === "off");
  }

  // The report shows initials unless full names were chosen.
  function basHarfMi(f) { return evetMi(f && f.basHarf, true); }

  // A stored position (text or number) as an index below n, or -1.
  function konum(v, n) {
    if (typeof v === "number") return v >= 0 && v < n && Math.floor(v) === v ? v : -1;
    var s = ZV.metin(v).trim();
    if (!/^\d{1,6}$/.test(s)) return -1;
    var i = Number(s);
    return i < n ? i : -1;
  }

  // The member of a stored map for a position; the map may have been stored as an array.
  function konumda(harita, i) {
    if (!harita || typeof harita !== "object") return undefined;
    return Object.prototype.hasOwnProperty.call(harita, String(i)) ? harita[String(i)] : undefined;
  }

  // Initials (or the full name) and the school number in parentheses.
  function gorunenAd(o, basHarf) {
    var ad = basHarf ? ZVEK.basHarfler(o.ad) : o.ad;
    return o.no ? ad + " (" + o.no + ")" : ad;
  }

  function yaDa(v, yer) { var s = ZV.metin(v).trim(); return s || yer; }

  // The signature block of the class tools: the class guidance teacher and the counsellor.
  function imzalar(p, f) {
    var ad = yaDa(f.ogretmen, yaDa((p || {}).ad, ZV.bos.sekiz));
    return { t: "sign", names: [ad + "\nSınıf Rehber Öğretmeni", ZV.bos.sekiz + "\nRehber Öğretmen"] };
  }

  function egitimYili(f) { return yaDa(f.egitim_yili, ZV.egitimYili()); }

  ZVEK.ogrenciSatirlari = ogrenciSatirlari;
  ZVEK.evetMi = evetMi;
  ZVEK.basHarfMi = basHarfMi;
  ZVEK.konum = konum;
  ZVEK.konumda = konumda;
  ZVEK.gorunenAd = gorunenAd;
  ZVEK.aracYaDa = yaDa;
  ZVEK.aracImzalari = imzalar;
  ZVEK.aracEgitimYili = egitimYili;
})(window.ZV, window.ZVEK = window.ZVEK || {});
