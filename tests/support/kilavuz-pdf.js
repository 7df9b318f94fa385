// Guide PDFs for the measurement library's tests, printed by Chromium at test time: a page of
// Turkish text, an activity's first page, and a scanned page (a picture of words, no text), with
// broken copies made from the printed bytes (cut in half; locked by a password through an
// incremental update that adds a standard security handler).
'use strict';
const fs = require('fs');
const path = require('path');

const SAYFA = 'body { font-family: "DejaVu Sans", sans-serif; font-size: 14pt } section + section { break-before: page }';

// A picture of words drawn on a canvas and put in as an image, so the page has no text layer.
const TARAMA = `for (const c of document.querySelectorAll('canvas[data-yazi]')) {
  const x = c.getContext('2d'); x.fillStyle = '#fff'; x.fillRect(0, 0, c.width, c.height);
  x.fillStyle = '#000'; x.font = 'bold 48px "DejaVu Sans"'; x.fillText(c.dataset.yazi, 20, 110);
  const img = new Image(); img.src = c.toDataURL(); img.style.width = '600px'; c.replaceWith(img);
}`;

// `bolumler`: HTML of each page, or { tarama: 'words' } for a scanned page.
async function pdfYaz(browser, dosya, bolumler) {
  const page = await browser.newPage();
  try {
    const govde = bolumler.map(b => (typeof b === 'string' ? `<section>${b}</section>`
      : `<section><canvas data-yazi="${b.tarama}" width="900" height="200"></canvas></section>`)).join('');
    await page.setContent(`<!doctype html><html lang="tr"><head><meta charset="utf-8"><style>${SAYFA}</style></head><body>${govde}<script>${TARAMA}</script></body></html>`);
    await page.pdf({ path: dosya, format: 'A4' });
  } finally {
    await page.close();
  }
  return dosya;
}

function yarisi(kaynak, hedef) {
  const b = fs.readFileSync(kaynak);
  fs.writeFileSync(hedef, b.subarray(0, Math.floor(b.length / 2)));
  return hedef;
}

function sifreli(kaynak, hedef) {
  const b = fs.readFileSync(kaynak), s = b.toString('latin1');
  const root = /\/Root (\d+ \d+ R)/.exec(s)[1];
  const prev = Number(/startxref\s+(\d+)\s+%%EOF\s*$/.exec(s)[1]);
  const size = Number(/\/Size (\d+)/.exec(s)[1]);
  let ek = `\n${size} 0 obj\n<< /Filter /Standard /V 1 /R 2 /O <${'ab'.repeat(32)}> /U <${'cd'.repeat(32)}> /P -4 >>\nendobj\n`;
  const at = b.length + 1, xref = b.length + ek.length;
  ek += `xref\n${size} 1\n${String(at).padStart(10, '0')} 00000 n \ntrailer\n<< /Size ${size + 1} /Root ${root} /Encrypt ${size} 0 R ` +
    `/ID [<${'ab'.repeat(16)}><${'ab'.repeat(16)}>] /Prev ${prev} >>\nstartxref\n${xref}\n%%EOF\n`;
  fs.writeFileSync(hedef, Buffer.concat([b, Buffer.from(ek, 'latin1')]));
  return hedef;
}

const METIN_SAYFASI = '<h1>Işık ve Gölge</h1><p>Öğrenciler ışık kaynağının önüne konan cisimlerin gölgesini gözlemler; çağdaş ölçme yaklaşımıyla süreç izlenir.</p>';
const ETKINLIK_SAYFASI = '<p>1. Etkinlik</p><p>Etkinlik Adı: Gölgemi Ölçüyorum</p><p>Tema: 3. Tema Işığın Yayılması</p>' +
  '<p>Öğrenme Çıktısı: FB.5.3.1.1. Işığın doğrusal yolla yayıldığını gösterir.</p>';
const TARANMIS = 'Karınca yuvası gözlemi';

// The standard set in `klasor`: fen5.pdf (text, activity, scanned page) and its broken copies.
async function kilavuzSeti(browser, klasor) {
  const fen5 = await pdfYaz(browser, path.join(klasor, 'fen5.pdf'), [METIN_SAYFASI, ETKINLIK_SAYFASI, { tarama: TARANMIS }]);
  return {
    fen5,
    yarim: yarisi(fen5, path.join(klasor, 'mat6.pdf')),
    sifreli: sifreli(fen5, path.join(klasor, 'tur7.pdf')),
  };
}

module.exports = { pdfYaz, yarisi, sifreli, kilavuzSeti, METIN_SAYFASI, ETKINLIK_SAYFASI, TARANMIS };
