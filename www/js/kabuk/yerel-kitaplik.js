// Loader of the two large libraries, fetched only when a feature needs them: the PDF reader and
// the OCR engine. A local copy (a folder whose yerel.json announces it) is preferred; the network
// copies are settings, used only when no local copy is present, and every piece of code taken
// from the network is checked against its pinned SHA-384 before it runs.

var PDF_HATA = "PDF okuyucu yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).";
var OCR_HATA = "OCR bileşeni yüklenemedi (paket içi kitaplık yok ve internet bağlantısı kurulamadı).";
var ADAYLAR = ["../ortak/", "./lib/"];

// Network copies: the addresses may be changed; the hashes belong to the pinned versions
// (PDF reader 4.10.38, OCR library 5.1.1 with its core 5.1.1).
var PDF_AG = {
  adres: "https://cdn.jsdelivr.net/npm/pdfjs-dist@4.10.38/build/",
  ozet: {
    "pdf.min.mjs": "sha384-+0ti2moQlmLN7WZHE2RHIf5lV8hHxhxEalN0il3YZceG26fUPyOkR0hp9daxk1i7",
    "pdf.worker.min.mjs": "sha384-ToeVvShCxKc6CEvhHeMt0Q8A06pSPDbAlngO9nokrDmh914gk/pYd0N7D0a4Lz2o"
  }
};
var OCR_AG = {
  adres: "https://cdn.jsdelivr.net/npm/tesseract.js@5.1.1/dist/",
  cekirdek: "https://cdn.jsdelivr.net/npm/tesseract.js-core@5.1.1/",
  dil: "https://cdn.jsdelivr.net/npm/@tesseract.js-data/tur/4.0.0_best_int",
  ozet: {
    "tesseract.min.js": "sha384-GJqSu7vueQ9qN0E9yLPb3Wtpd7OrgK8KmYzC8T1IysG1bcvxvIO4qtYR/D3A991F",
    "worker.min.js": "sha384-zxn+VqofFzXpH99dUb3fa4ywoSBQJPy6/6oEaJHPlblZXr53a0g1Jl6720vgSzB7",
    "tesseract-core-lstm.wasm.js": "sha384-EKWY5JDwphQoyxhvYU7eaCcyQ0EdV6fZK3L2vzfZcv2ichRdNd6pSnyWPNv6fMuR"
  }
};

var klasorSozu = null;
function yerelKlasorler() {
  if (klasorSozu) return klasorSozu;
  var sonuc = { pdf: null, ocr: null };
  klasorSozu = ADAYLAR.reduce(function (onceki, aday) {
    return onceki.then(function () {
      if (sonuc.pdf && sonuc.ocr) return;
      var kok = new URL(aday, document.baseURI).href;
      return fetch(kok + "yerel.json", { cache: "no-cache" })
        .then(function (yanit) { return yanit.ok ? yanit.json() : null; })
        .then(function (isaret) {
          if (!isaret || typeof isaret !== "object") return;
          if (isaret.pdfjs && !sonuc.pdf) sonuc.pdf = kok + "pdfjs/";
          if (isaret.tess && !sonuc.ocr) sonuc.ocr = kok + "tess/";
        })
        .catch(function () { /* missing, unreachable or not JSON: next candidate */ });
    });
  }, Promise.resolve()).then(function () { return sonuc; });
  return klasorSozu;
}

function base64(tampon) {
  var bayt = new Uint8Array(tampon), ikili = "";
  for (var i = 0; i < bayt.length; i += 0x8000) {
    ikili += String.fromCharCode.apply(null, bayt.subarray(i, i + 0x8000));
  }
  return btoa(ikili);
}

// Fetches code from the network, refuses it unless its SHA-384 is the pinned one, and hands it
// over as an object URL of this page, so what runs is exactly what was checked.
function dogrulanmisAdres(adres, ozet, tur) {
  return fetch(adres, { cache: "no-cache", credentials: "omit" })
    .then(function (yanit) {
      if (!yanit.ok) throw new Error("HTTP " + yanit.status + ": " + adres);
      return yanit.arrayBuffer();
    })
    .then(function (tampon) {
      return crypto.subtle.digest("SHA-384", tampon).then(function (d) {
        if ("sha384-" + base64(d) !== ozet) throw new Error("Doğrulanamayan kod reddedildi: " + adres);
        return URL.createObjectURL(new Blob([tampon], { type: tur }));
      });
    });
}

function pdfKur(modul, isciAdresi) {
  modul.GlobalWorkerOptions.workerSrc = isciAdresi;
  return modul;
}

function pdfAgdan() {
  var js = "text/javascript";
  return Promise.all([
    dogrulanmisAdres(PDF_AG.adres + "pdf.min.mjs", PDF_AG.ozet["pdf.min.mjs"], js),
    dogrulanmisAdres(PDF_AG.adres + "pdf.worker.min.mjs", PDF_AG.ozet["pdf.worker.min.mjs"], js)
  ]).then(function (adresler) {
    return import(adresler[0]).then(function (modul) { return pdfKur(modul, adresler[1]); });
  });
}

var pdfSozu = null;
function WQ_PDF() {
  if (pdfSozu) return pdfSozu;
  pdfSozu = yerelKlasorler()
    .then(function (k) {
      if (!k.pdf) return pdfAgdan();
      return import(k.pdf + "pdf.min.mjs")
        .then(function (modul) { return pdfKur(modul, k.pdf + "pdf.worker.min.mjs"); }, pdfAgdan);
    })
    .catch(function () {
      pdfSozu = null;
      throw new Error(PDF_HATA);
    });
  return pdfSozu;
}
WQ_PDF.ag = PDF_AG;

var betikSozleri = {};
function betikYukle(adres, ozet) {
  if (window.Tesseract) return Promise.resolve();
  if (betikSozleri[adres]) return betikSozleri[adres];
  betikSozleri[adres] = new Promise(function (tamam, hata) {
    var betik = document.createElement("script");
    betik.src = adres;
    if (ozet) {
      betik.integrity = ozet;
      betik.crossOrigin = "anonymous";
    }
    betik.onload = function () { tamam(); };
    betik.onerror = function () {
      betik.remove();
      delete betikSozleri[adres];
      hata(new Error(OCR_HATA));
    };
    document.head.appendChild(betik);
  });
  return betikSozleri[adres];
}

// With the network copy the worker and the engine core are checked like the library itself
// and passed as object URLs; the recognition data is data, not code, and is read as it comes.
function ocrAgSecenekleri() {
  var js = "text/javascript";
  return Promise.all([
    dogrulanmisAdres(OCR_AG.adres + "worker.min.js", OCR_AG.ozet["worker.min.js"], js),
    dogrulanmisAdres(OCR_AG.cekirdek + "tesseract-core-lstm.wasm.js",
      OCR_AG.ozet["tesseract-core-lstm.wasm.js"], js)
  ]).then(function (adresler) {
    // The library picks a core file by name unless the path ends in "js".
    return { workerPath: adresler[0], corePath: adresler[1] + "#core.js", langPath: OCR_AG.dil, workerBlobURL: false };
  }, function () { throw new Error(OCR_HATA); });
}

function ocrAgdan() {
  return betikYukle(OCR_AG.adres + "tesseract.min.js", OCR_AG.ozet["tesseract.min.js"])
    .then(ocrAgSecenekleri);
}

function ocrSecenekleri() {
  return yerelKlasorler().then(function (k) {
    if (!k.ocr) return ocrAgdan();
    return betikYukle(k.ocr + "tesseract.min.js", null).then(function () {
      return { workerPath: k.ocr + "worker.min.js", corePath: k.ocr + "core/", langPath: k.ocr + "lang",
        workerBlobURL: false };
    }, ocrAgdan);
  });
}

// `ilerleme`, when given, receives the library's progress reports ({status, progress}) so a
// screen can show how far loading and recognition have come.
function WQ_OCR(kaynak, ilerleme) {
  return ocrSecenekleri()
    .then(function (secenekler) {
      if (typeof ilerleme === "function") secenekler.logger = ilerleme;
      return window.Tesseract.recognize(kaynak, "tur", secenekler);
    });
}
WQ_OCR.ag = OCR_AG;

// One recognition worker with the Turkish model for many pages (a file's pages share it; the
// caller ends it), its pages segmented automatically as whole pages: the library's default of one
// uniform block drops the cells of tables.
WQ_OCR.isci = function (ilerleme) {
  return ocrSecenekleri().then(function (secenekler) {
    if (typeof ilerleme === "function") secenekler.logger = ilerleme;
    return window.Tesseract.createWorker("tur", 1, secenekler);
  }).then(function (isci) {
    return isci.setParameters({ tessedit_pageseg_mode: "3" }).then(function () { return isci; });
  });
};

window.WQ_PDF = WQ_PDF;
window.WQ_OCR = WQ_OCR;
