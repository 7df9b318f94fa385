import { ZV, KFN, KFN11 } from "../kabuk/nesneler.js";

// The encrypted envelope of `.kfnyedek` and `.kfndevir` files: the payload's compact JSON as
// UTF-8, encrypted with AES-256-GCM under a key derived from the password with PBKDF2-SHA-256 and
// a fresh salt; the envelope carries the salt, the iteration count and the IV in the clear. All
// of it on this device through the browser's Web Crypto; the password is never kept.

// New files are written with 600,000 iterations; a file is read with the count it carries, as
// long as that count is a sane one (an absurd count would hold the page for hours).
var TEKRAR = 600000;
var TEKRAR_EN_COK = 10000000;
var DILIM = 32768;

var SIFRELEME_YOK = "Bu tarayıcı şifrelemeyi desteklemiyor. Güncel Chrome veya Edge kullanın.";
var COZME_YOK = "Bu tarayıcı şifre çözmeyi desteklemiyor.";
var ZARF_DEGIL = "Bu dosya Kuzeyfeni şifreli dosyası değil.";
var BOZUK = "Parola yanlış ya da dosya bozuk.";

function webCrypto() {
  var c = window.crypto;
  return c && c.subtle && typeof c.getRandomValues === "function" ? c : null;
}

// Standard Base64 of bytes. The bytes become a binary string slice by slice (a slice stays
// within the argument limit of fromCharCode) and the whole string is encoded once: encoding each
// slice on its own would put padding in the middle whenever a slice is not a multiple of 3 bytes.
function base64(baytlar) {
  var parcalar = [];
  for (var i = 0; i < baytlar.length; i += DILIM) {
    parcalar.push(String.fromCharCode.apply(null, baytlar.subarray(i, i + DILIM)));
  }
  return window.btoa(parcalar.join(""));
}

function baytlar(metin) {
  if (typeof metin !== "string") throw new Error(BOZUK);
  var ikili = window.atob(metin);
  var b = new Uint8Array(ikili.length);
  for (var i = 0; i < ikili.length; i++) b[i] = ikili.charCodeAt(i);
  return b;
}

function anahtar(c, parola, tuz, tekrar) {
  var ham = new window.TextEncoder().encode(ZV.metin(parola));
  return c.subtle.importKey("raw", ham, { name: "PBKDF2" }, false, ["deriveKey"]).then(function (k) {
    return c.subtle.deriveKey({ name: "PBKDF2", hash: "SHA-256", salt: tuz, iterations: tekrar }, k,
      { name: "AES-GCM", length: 256 }, false, ["encrypt", "decrypt"]);
  });
}


// → promise of the envelope of `obj`; `tur` is only a label in the envelope.
function sifrele(obj, parola, tur) {
  var c = webCrypto();
  if (!c) return Promise.reject(new Error(SIFRELEME_YOK));
  return Promise.resolve().then(function () {
    var tuz = c.getRandomValues(new Uint8Array(16));
    var iv = c.getRandomValues(new Uint8Array(12));
    var duz = new window.TextEncoder().encode(JSON.stringify(obj));
    return anahtar(c, parola, tuz, TEKRAR).then(function (k) {
      return c.subtle.encrypt({ name: "AES-GCM", iv: iv }, k, duz);
    }).then(function (sifreli) {
      return {
        format: "kfn-sifreli",
        v: 1,
        tur: tur,
        uygulama: KFN.uygulama(),
        olusturma: new Date().toISOString(),
        kdf: { ad: "PBKDF2-SHA256", tekrar: TEKRAR, tuz: base64(tuz) },
        iv: base64(iv),
        veri: base64(new Uint8Array(sifreli))
      };
    });
  });
}

function tekrarSayisi(kdf) {
  var n = kdf && typeof kdf === "object" ? kdf.tekrar : undefined;
  if (typeof n !== "number" || !Number.isInteger(n) || n < 1 || n > TEKRAR_EN_COK) throw new Error(BOZUK);
  return n;
}

// → promise of the payload. Only `format` is looked at before decryption; every failure of the
// key, the salt, the IV or the ciphertext reads as a wrong password or a damaged file.
function coz(zarf, parola) {
  var c = webCrypto();
  if (!c) return Promise.reject(new Error(COZME_YOK));
  if (!zarf || typeof zarf !== "object" || zarf.format !== "kfn-sifreli") return Promise.reject(new Error(ZARF_DEGIL));
  return Promise.resolve().then(function () {
    var tekrar = tekrarSayisi(zarf.kdf);
    var tuz = baytlar(zarf.kdf.tuz), iv = baytlar(zarf.iv), veri = baytlar(zarf.veri);
    return anahtar(c, parola, tuz, tekrar).then(function (k) {
      return c.subtle.decrypt({ name: "AES-GCM", iv: iv }, k, veri);
    });
  }).then(function (duz) {
    return new window.TextDecoder().decode(duz);
  }, function () {
    throw new Error(BOZUK);
  }).then(JSON.parse);
}

KFN.webCrypto = webCrypto;
KFN.base64 = base64;
KFN.base64Coz = baytlar;
KFN.TEKRAR = TEKRAR;
KFN11.sifrele = sifrele;
KFN11.coz = coz;
