import { KFN, KFN11 } from "../kabuk/nesneler.js";

// The school summary as a workbook of three sheets ("Sınıflar", "Risk özeti", "Aylar"), numbers
// as numbers and every text as a text cell: a teacher's name beginning with "=" is never a formula.

var TUR = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

function sayi(harita, k) { return KFN.has(harita, k) ? harita[k] : 0; }

// The three sheets' rows for the records of a school year (an empty year: the current one).
function icSayfalar(ey) {
  var L = KFN11.icRaporlar(ey);
  var T = KFN11.topla(L);
  var siniflar = [["Sınıf", "Sınıf rehber öğretmeni", "Mevcut"].concat(KFN.ISLER.map(function (i) { return i.ad; }))];
  L.map(KFN.icOku).forEach(function (r) {
    siniflar.push([r.sinif, r.ogretmen || null, r.mevcut].concat(KFN.ISLER.map(function (i) { return sayi(r.sayilar, i.id); })));
  });
  siniflar.push(["TOPLAM", null, T.mevcut].concat(KFN.ISLER.map(function (i) { return sayi(T.sayilar, i.id); })));
  var risk = [["Risk alanı", "Öğrenci sayısı"]].concat(KFN.RISK_ALANLARI.map(function (a) { return [a.ad, sayi(T.risk.alanlar, a.kod)]; }));
  var aylar = [["Ay", "Çalışma sayısı"]].concat(KFN.AYLAR.slice(0, 10).map(function (ay) { return [ay, sayi(T.aylik, ay)]; }));
  return [["Sınıflar", siniflar], ["Risk özeti", risk], ["Aylar", aylar]];
}

function dosyaAdi(ey) { return "rehberlik-icmali-" + KFN.dosyaAdi(KFN.yilVeya(ey)) + ".xlsx"; }

// Loads the spreadsheet library when needed, writes the workbook and offers it as a download;
// resolves with the file name, rejects with an error whose text is for the user.
function icExcel(ey) {
  var sayfalar = icSayfalar(ey);
  return KFN.xlsx().then(function (XLSX) {
    var bayt;
    try {
      var kitap = XLSX.utils.book_new();
      sayfalar.forEach(function (s) { XLSX.utils.book_append_sheet(kitap, XLSX.utils.aoa_to_sheet(s[1]), s[0]); });
      bayt = XLSX.write(kitap, { bookType: "xlsx", type: "array" });
    } catch (e) {
      if (window.console) window.console.error(e);
      throw new Error("Excel dosyası yazılamadı: " + (e && e.message ? e.message : String(e)));
    }
    var ad = dosyaAdi(ey);
    KFN.indir(new Blob([bayt], { type: TUR }), ad);
    return ad;
  });
}

KFN11.icExcel = icExcel;
KFN.icSayfalar = icSayfalar;
