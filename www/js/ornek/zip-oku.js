// Reading entries of a ZIP archive (Word and Excel files are ZIP archives) without trusting it:
// every offset is checked against the file's length before it is read, and inflation stops as
// soon as the output passes a fixed limit, so a small "bomb" that would unpack to gigabytes costs
// a few megabytes and ends with an error. Errors carry a `kod` the callers turn into their own
// Turkish messages: eocd (no end record), bozuk (an offset or the data are broken), yontem (a
// compression method or a browser that cannot inflate), yok (no such entry), buyuk (past the limit).

// A Word document's text or a workbook's sheets stay far below this; a bomb passes it at once.
export const ACMA_SINIRI = 48 * 1024 * 1024;
var PARCA = 4096;

export function zipHatasi(kod, ayrinti) {
  var e = new Error(ayrinti || kod);
  e.kod = kod;
  return e;
}

function u16(b, i) { return b[i] | (b[i + 1] << 8); }
function u32(b, i) { return (b[i] | (b[i + 1] << 8) | (b[i + 2] << 16)) + b[i + 3] * 0x1000000; }

// The archive's table of contents: [{ad, yontem, boyut, veri: offset of the data}].
export function zipIcerik(bayt) {
  var n = bayt.length, son = -1;
  for (var i = n - 22; i >= Math.max(0, n - 66000); i--) {
    if (bayt[i] === 0x50 && bayt[i + 1] === 0x4b && bayt[i + 2] === 0x05 && bayt[i + 3] === 0x06) { son = i; break; }
  }
  if (son < 0) throw zipHatasi("eocd");
  var sayi = u16(bayt, son + 10), p = u32(bayt, son + 16), liste = [];
  var cozucu = new TextDecoder("utf-8");
  for (var k = 0; k < sayi; k++) {
    if (p + 46 > n || u32(bayt, p) !== 0x02014b50) throw zipHatasi("bozuk");
    var adBoy = u16(bayt, p + 28), ekBoy = u16(bayt, p + 30), notBoy = u16(bayt, p + 32);
    if (p + 46 + adBoy > n) throw zipHatasi("bozuk");
    var yerel = u32(bayt, p + 42);
    var giris = {
      ad: cozucu.decode(bayt.subarray(p + 46, p + 46 + adBoy)),
      yontem: u16(bayt, p + 10),
      boyut: u32(bayt, p + 20),
      yerel: yerel
    };
    liste.push(giris);
    p += 46 + adBoy + ekBoy + notBoy;
  }
  return liste;
}

function veriDilimi(bayt, giris) {
  var y = giris.yerel;
  if (y + 30 > bayt.length || u32(bayt, y) !== 0x04034b50) throw zipHatasi("bozuk");
  var bas = y + 30 + u16(bayt, y + 26) + u16(bayt, y + 28);
  if (bas + giris.boyut > bayt.length) throw zipHatasi("bozuk");
  return bayt.subarray(bas, bas + giris.boyut);
}

// Raw deflate through the browser's decompression stream, read piece by piece and abandoned past
// `sinir` bytes.
export function sinirliAc(veri, sinir) {
  if (typeof DecompressionStream !== "function") return Promise.reject(zipHatasi("yontem"));
  var ds = new DecompressionStream("deflate-raw");
  var yazici = ds.writable.getWriter(), konum = 0, durdu = false;
  // Fed in small pieces, each after the last was taken: one piece can unpack to a few megabytes at
  // most, never the whole bomb at once.
  function besle() {
    if (durdu) return;
    if (konum >= veri.length) { yazici.close().catch(function () {}); return; }
    var parca = veri.subarray(konum, konum + PARCA);
    konum += PARCA;
    yazici.write(parca).then(besle, function () {});
  }
  besle();
  var okuyucu = ds.readable.getReader(), parcalar = [], toplam = 0;
  function oku() {
    return okuyucu.read().then(function (r) {
      if (r.done) return;
      toplam += r.value.length;
      if (toplam > sinir) {
        durdu = true;
        okuyucu.cancel().catch(function () {});
        throw zipHatasi("buyuk");
      }
      parcalar.push(r.value);
      return oku();
    });
  }
  return oku().then(function () {
    var out = new Uint8Array(toplam), p = 0;
    parcalar.forEach(function (c) { out.set(c, p); p += c.length; });
    return out;
  }, function (e) { throw e && e.kod ? e : zipHatasi("bozuk"); });
}

function girisAc(bayt, giris, sinir) {
  var veri = veriDilimi(bayt, giris);
  if (giris.yontem === 0) {
    if (veri.length > sinir) return Promise.reject(zipHatasi("buyuk"));
    return Promise.resolve(veri.slice());
  }
  if (giris.yontem !== 8) return Promise.reject(zipHatasi("yontem"));
  return sinirliAc(veri, sinir);
}

// The bytes of entry `ad`.
export function zipGirisi(bayt, ad, sinir) {
  return Promise.resolve().then(function () {
    var giris = zipIcerik(bayt).find(function (g) { return g.ad === ad; });
    if (!giris) throw zipHatasi("yok", ad);
    return girisAc(bayt, giris, sinir || ACMA_SINIRI);
  });
}

// Every file entry, unpacked one after another under one limit for the whole archive.
export function zipTumu(bayt, sinir) {
  var kalan = sinir || ACMA_SINIRI;
  return Promise.resolve().then(function () {
    var girisler = zipIcerik(bayt).filter(function (g) { return !/\/$/.test(g.ad); });
    var out = [];
    return girisler.reduce(function (onceki, g) {
      return onceki.then(function () {
        return girisAc(bayt, g, kalan).then(function (veri) {
          kalan -= veri.length;
          out.push({ name: g.ad, data: veri });
        });
      });
    }, Promise.resolve()).then(function () { return out; });
  });
}
