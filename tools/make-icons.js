#!/usr/bin/env node
// Draws the application icons (www/icon-192.png, www/icon-512.png): a light four-pointed north
// star on the theme's orange. The star stays inside the central circle that maskable icons keep.
// The same drawing, at the sizes Windows shows a program in, makes the executable's icon
// (launcher/res/kuzeyfeni.ico, PNG images in an icon file).
// Run once after changing the drawing; the PNGs and the icon file are committed.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const ZEMIN = [0xc2, 0x41, 0x0c];  // theme colour
const YILDIZ = [0xff, 0xf4, 0xec]; // background colour

const CRC_TABLOSU = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLOSU[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function parca(tur, veri) {
  const uzunluk = Buffer.alloc(4);
  uzunluk.writeUInt32BE(veri.length);
  const govde = Buffer.concat([Buffer.from(tur, 'ascii'), veri]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(govde));
  return Buffer.concat([uzunluk, govde, crc]);
}

// rgb: width*height*3 bytes, rows top to bottom.
function png(genislik, yukseklik, rgb) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(genislik, 0);
  ihdr.writeUInt32BE(yukseklik, 4);
  ihdr[8] = 8; // bits per channel
  ihdr[9] = 2; // truecolour
  const satirlar = Buffer.alloc((genislik * 3 + 1) * yukseklik);
  for (let y = 0; y < yukseklik; y++) {
    rgb.copy(satirlar, y * (genislik * 3 + 1) + 1, y * genislik * 3, (y + 1) * genislik * 3);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    parca('IHDR', ihdr),
    parca('IDAT', zlib.deflateSync(satirlar, { level: 9 })),
    parca('IEND', Buffer.alloc(0)),
  ]);
}

function yildizKoseleri(boyut) {
  const m = boyut / 2, dis = boyut * 0.34, ic = boyut * 0.09;
  const k = [];
  for (let i = 0; i < 8; i++) {
    const aci = -Math.PI / 2 + i * Math.PI / 4;
    const r = i % 2 ? ic : dis;
    k.push([m + r * Math.cos(aci), m + r * Math.sin(aci)]);
  }
  return k;
}

function icinde(x, y, koseler) {
  let ic = false;
  for (let i = 0, j = koseler.length - 1; i < koseler.length; j = i++) {
    const [xi, yi] = koseler[i], [xj, yj] = koseler[j];
    if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) ic = !ic;
  }
  return ic;
}

function ciz(boyut) {
  const koseler = yildizKoseleri(boyut);
  const ORNEK = 4; // 4x4 samples per pixel smooth the edges
  const rgb = Buffer.alloc(boyut * boyut * 3);
  for (let y = 0; y < boyut; y++) {
    for (let x = 0; x < boyut; x++) {
      let kapsam = 0;
      for (let sy = 0; sy < ORNEK; sy++) {
        for (let sx = 0; sx < ORNEK; sx++) {
          if (icinde(x + (sx + 0.5) / ORNEK, y + (sy + 0.5) / ORNEK, koseler)) kapsam++;
        }
      }
      const a = kapsam / (ORNEK * ORNEK);
      for (let c = 0; c < 3; c++) {
        rgb[(y * boyut + x) * 3 + c] = Math.round(ZEMIN[c] * (1 - a) + YILDIZ[c] * a);
      }
    }
  }
  return png(boyut, boyut, rgb);
}

// An icon file whose images are PNGs (read by every Windows since Vista).
function ico(boyutlar) {
  const resimler = boyutlar.map(ciz);
  const baslik = Buffer.alloc(6 + 16 * resimler.length);
  baslik.writeUInt16LE(0, 0);
  baslik.writeUInt16LE(1, 2); // icon
  baslik.writeUInt16LE(resimler.length, 4);
  let konum = baslik.length;
  resimler.forEach((resim, i) => {
    const k = 6 + 16 * i;
    baslik[k] = boyutlar[i] >= 256 ? 0 : boyutlar[i]; // 0 stands for 256
    baslik[k + 1] = baslik[k];
    baslik.writeUInt16LE(1, k + 4);  // planes
    baslik.writeUInt16LE(24, k + 6); // bits per pixel
    baslik.writeUInt32LE(resim.length, k + 8);
    baslik.writeUInt32LE(konum, k + 12);
    konum += resim.length;
  });
  return Buffer.concat([baslik, ...resimler]);
}

if (require.main === module) {
  const www = path.join(__dirname, '..', 'www');
  for (const boyut of [192, 512]) {
    const dosya = path.join(www, `icon-${boyut}.png`);
    fs.writeFileSync(dosya, ciz(boyut));
    console.log(dosya);
  }
  const simge = path.join(__dirname, '..', 'launcher', 'res', 'kuzeyfeni.ico');
  fs.mkdirSync(path.dirname(simge), { recursive: true });
  fs.writeFileSync(simge, ico([16, 24, 32, 48, 64, 256]));
  console.log(simge);
}
