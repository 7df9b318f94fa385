import { ZV } from "../kabuk/nesneler.js";

// SHA-256 and HMAC-SHA-256 over bytes, synchronous: the record log keys its pupil fingerprint
// inside the click that downloads a document, where the asynchronous Web Crypto cannot wait.
var K256 = [
  0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
  0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
  0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
  0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
  0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
  0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
  0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
  0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2
].map(function (x) { return x | 0; });
function sha256(bayt) {
  var H = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19];
  var uzunluk = bayt.length, toplam = ((uzunluk + 9 + 63) >> 6) << 6;
  var m = new Uint8Array(toplam);
  m.set(bayt);
  m[uzunluk] = 0x80;
  var bit = uzunluk * 8;
  for (var i = 0; i < 4; i++) m[toplam - 1 - i] = (bit >>> (8 * i)) & 255;
  m[toplam - 5] = Math.floor(uzunluk / 536870912) & 255;
  var W = new Array(64);
  function sag(x, n) { return (x >>> n) | (x << (32 - n)); }
  for (var p = 0; p < toplam; p += 64) {
    for (var t = 0; t < 16; t++) W[t] = (m[p + 4 * t] << 24) | (m[p + 4 * t + 1] << 16) | (m[p + 4 * t + 2] << 8) | m[p + 4 * t + 3];
    for (t = 16; t < 64; t++) {
      var s0 = sag(W[t - 15], 7) ^ sag(W[t - 15], 18) ^ (W[t - 15] >>> 3);
      var s1 = sag(W[t - 2], 17) ^ sag(W[t - 2], 19) ^ (W[t - 2] >>> 10);
      W[t] = (W[t - 16] + s0 + W[t - 7] + s1) | 0;
    }
    var a = H[0], b = H[1], c = H[2], d = H[3], e = H[4], f = H[5], g = H[6], h = H[7];
    for (t = 0; t < 64; t++) {
      var t1 = (h + (sag(e, 6) ^ sag(e, 11) ^ sag(e, 25)) + ((e & f) ^ (~e & g)) + K256[t] + W[t]) | 0;
      var t2 = ((sag(a, 2) ^ sag(a, 13) ^ sag(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) | 0;
      h = g; g = f; f = e; e = (d + t1) | 0; d = c; c = b; b = a; a = (t1 + t2) | 0;
    }
    H = [H[0] + a, H[1] + b, H[2] + c, H[3] + d, H[4] + e, H[5] + f, H[6] + g, H[7] + h].map(function (x) { return x | 0; });
  }
  var out = new Uint8Array(32);
  for (i = 0; i < 32; i++) out[i] = (H[i >> 2] >>> (24 - 8 * (i & 3))) & 255;
  return out;
}
function hexBayt(hex) {
  var b = new Uint8Array(hex.length / 2);
  for (var i = 0; i < b.length; i++) b[i] = parseInt(hex.substr(2 * i, 2), 16);
  return b;
}
function hmacSha256(anahtar, ileti) {
  var k = new Uint8Array(64);
  k.set(anahtar.length > 64 ? sha256(anahtar) : anahtar);
  var ic = new Uint8Array(64 + ileti.length), dis = new Uint8Array(96);
  for (var i = 0; i < 64; i++) { ic[i] = k[i] ^ 0x36; dis[i] = k[i] ^ 0x5c; }
  ic.set(ileti, 64);
  dis.set(sha256(ic), 64);
  return sha256(dis);
}

ZV.sha256 = sha256;
ZV.hexBayt = hexBayt;
ZV.hmacSha256 = hmacSha256;
