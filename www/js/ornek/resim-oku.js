// Photos and scanned pages for recognition: the size is read from the file's header and a picture
// above 40 megapixels is refused before anything decodes it; the camera's rotation (EXIF) is
// applied, a large photo is scaled down to what recognition needs, and the pages of one file share
// one recognition worker, reporting progress page by page.

import { okumaHatasi } from "./okuma-hatasi.js";

export const EN_COK_PIKSEL = 40e6;
// About an A4 page at 300 dpi: more pixels make recognition slower, not better.
export const OCR_HEDEF = 9e6;

function u16be(b, i) { return (b[i] << 8) | b[i + 1]; }
function u32be(b, i) { return b[i] * 0x1000000 + ((b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]); }

// The EXIF orientation (1-8) in a JPEG's APP1 segment at i, or 1.
function exifYonu(b, i, son) {
  if (i + 14 > son || String.fromCharCode(b[i], b[i + 1], b[i + 2], b[i + 3]) !== "Exif") return 1;
  var t = i + 6, kucukSonlu = b[t] === 0x49;
  function o16(p) { return kucukSonlu ? b[p] | (b[p + 1] << 8) : u16be(b, p); }
  function o32(p) { return kucukSonlu ? o16(p) + o16(p + 2) * 65536 : o16(p) * 65536 + o16(p + 2); }
  var ifd = t + o32(t + 4);
  if (ifd + 2 > son) return 1;
  var n = o16(ifd);
  for (var k = 0; k < n; k++) {
    var e = ifd + 2 + k * 12;
    if (e + 12 > son) return 1;
    if (o16(e) === 0x0112) { var v = o16(e + 8); return v >= 1 && v <= 8 ? v : 1; }
  }
  return 1;
}

// {tur, en, boy, yon} from the first bytes of a PNG or a JPEG; null for anything else.
export function resimBasligi(b) {
  if (b.length >= 24 && b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4e && b[3] === 0x47) {
    return { tur: "png", en: u32be(b, 16), boy: u32be(b, 20), yon: 1 };
  }
  if (b.length < 4 || b[0] !== 0xff || b[1] !== 0xd8) return null;
  var i = 2, yon = 1;
  while (i + 4 <= b.length) {
    if (b[i] !== 0xff) return null;
    var isaret = b[i + 1];
    if (isaret === 0xff) { i++; continue; }
    if (isaret === 0xd8 || isaret === 0x01 || (isaret >= 0xd0 && isaret <= 0xd7)) { i += 2; continue; }
    var boy = u16be(b, i + 2);
    if (boy < 2) return null;
    if (isaret === 0xe1) yon = exifYonu(b, i + 4, Math.min(b.length, i + 2 + boy));
    if (isaret >= 0xc0 && isaret <= 0xcf && isaret !== 0xc4 && isaret !== 0xc8 && isaret !== 0xcc) {
      if (i + 9 > b.length) return null;
      return { tur: "jpeg", boy: u16be(b, i + 5), en: u16be(b, i + 7), yon: yon };
    }
    if (isaret === 0xd9 || isaret === 0xda) return null;
    i += 2 + boy;
  }
  return null;
}

// Refuses what cannot or should not be decoded; gives the header.
export function resimDenetle(bayt) {
  var b = resimBasligi(bayt);
  if (!b || !b.en || !b.boy) throw okumaHatasi("Resim dosyası okunamadı (bozuk ya da JPG/PNG değil).");
  var mp = b.en * b.boy;
  if (mp > EN_COK_PIKSEL) {
    throw okumaHatasi("Fotoğraf çok büyük (" + Math.round(mp / 1e6) + " megapiksel); en çok 40 megapiksel okunabilir. " +
      "Fotoğrafı küçültüp yeniden deneyin.");
  }
  return b;
}

// The picture as the user sees it (rotation applied), at most OCR_HEDEF pixels, on a canvas.
export function resimTuvali(bayt, tur) {
  resimDenetle(bayt);
  return createImageBitmap(new Blob([bayt], { type: tur || "" }), { imageOrientation: "from-image" })
    .catch(function () { throw okumaHatasi("Resim dosyası okunamadı (bozuk ya da JPG/PNG değil)."); })
    .then(function (bit) {
      var olcek = Math.min(1, Math.sqrt(OCR_HEDEF / (bit.width * bit.height)));
      var tuval = document.createElement("canvas");
      tuval.width = Math.max(1, Math.round(bit.width * olcek));
      tuval.height = Math.max(1, Math.round(bit.height * olcek));
      var ctx = tuval.getContext("2d");
      ctx.fillStyle = "#fff";
      ctx.fillRect(0, 0, tuval.width, tuval.height);
      ctx.imageSmoothingQuality = "high";
      ctx.drawImage(bit, 0, 0, tuval.width, tuval.height);
      bit.close();
      return tuval;
    });
}

// One recognition worker for a file: `tani(canvas, sayfaNo)` gives the page's text; `bitir()` ends
// the worker. `ilerleme(sayfaNo, oran)` hears the progress of the page being read.
export function ocrOturumu(ilerleme) {
  var sayfa = 0, isciSozu = null;
  function isci() {
    if (!isciSozu) {
      var yukleyici = window.WQ_OCR;
      if (!yukleyici || typeof yukleyici.isci !== "function") return Promise.reject(okumaHatasi("OCR bileşeni bu sayfada yok."));
      isciSozu = yukleyici.isci(function (r) {
        if (r && r.status === "recognizing text" && typeof ilerleme === "function") ilerleme(sayfa, r.progress || 0);
      }).catch(function (e) {
        isciSozu = null;
        throw okumaHatasi(e && e.message ? String(e.message) : "OCR bileşeni yüklenemedi.");
      });
    }
    return isciSozu;
  }
  return {
    tani: function (tuval, no) {
      return isci().then(function (w) {
        sayfa = no || 1;
        if (typeof ilerleme === "function") ilerleme(sayfa, 0);
        return w.recognize(tuval);
      }).then(function (r) { return (r && r.data && r.data.text) || ""; });
    },
    bitir: function () {
      if (!isciSozu) return Promise.resolve();
      return isciSozu.then(function (w) { return w.terminate(); }, function () {});
    }
  };
}
