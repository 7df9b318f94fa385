// Text read back with poppler from a PDF: a print view saved by the browser or a Word file
// converted by LibreOffice.
//
// Where a justified line breaks, and how many blanks pdftotext puts between two words, depend on
// the fonts the machine has. So text is compared folded: `pdfMetni` reads the page in reading
// order and turns every run of white space (line breaks included) into one blank (`pdfSayfalari`
// page by page); `katla` does the same for an expected text or any other text read back.
//
// Only a check that is about the layout itself (a gap, a line of its own, a position on the page)
// reads the lines as laid out (`pdfDuzeni`) or the words with their boxes (`pdfSozcukleri`), and
// it first asserts with `yaziTipleriniDogrula` that the PDF is set in the fonts the layout was
// measured with (`BELGE_YAZI_TIPLERI`; the Makefile installs them).
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');

const run = (cmd, args) => execFileSync(cmd, args, { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });

// Every run of white space, line breaks and no-break spaces included, as one blank.
const katla = s => String(s).replace(/\s+/g, ' ').trim();

const sayfaSecimi = sayfa => (sayfa ? ['-f', String(sayfa), '-l', String(sayfa)] : []);

// The text of the whole file, or of one page (counted from 1), folded.
function pdfMetni(file, { sayfa } = {}) {
  return katla(run('pdftotext', ['-enc', 'UTF-8', ...sayfaSecimi(sayfa), file, '-']));
}

// The folded text of every page, in order (pdftotext ends each page with a form feed).
function pdfSayfalari(file) {
  const pages = run('pdftotext', ['-enc', 'UTF-8', file, '-']).split('\f');
  pages.pop();
  return pages.map(katla);
}

// The lines as laid out on the page, blanks kept: only for checks about the layout.
function pdfDuzeni(file, { sayfa } = {}) {
  return run('pdftotext', ['-layout', '-enc', 'UTF-8', ...sayfaSecimi(sayfa), file, '-']);
}

// Every word with its box in points from the page's top left corner.
function pdfSozcukleri(file, { sayfa } = {}) {
  return [...run('pdftotext', ['-bbox', ...sayfaSecimi(sayfa), file, '-']).matchAll(
    /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
    .map(m => ({ x0: Number(m[1]), y0: Number(m[2]), x1: Number(m[3]), y1: Number(m[4]), w: m[5] }));
}

// The fonts embedded in the file, by name without the subset prefix ("LiberationSerif-Bold").
function yaziTipleri(file) {
  const lines = run('pdffonts', [file]).split('\n').slice(2).filter(l => l.trim());
  return [...new Set(lines.map(l => l.split(/\s+/)[0].replace(/^[A-Z]{6}\+/, '')))].sort();
}

// The documents name "Times New Roman" (Word files and print views alike); a Debian machine
// resolves it to Liberation Serif (fonts-liberation2), whether or not it also has the PostScript
// font clones (fonts-urw-base35) whose Nimbus Roman would otherwise stand in for it in LibreOffice
// (and DejaVu Serif in the browser). The layout checks were measured with it. A sign or a letter
// the font lacks may come from another font (DejaVu Sans, OpenSymbol).
const BELGE_YAZI_TIPLERI = { metin: /^LiberationSerif(-|$)/, yabanci: /^NimbusRoman/ };

function yaziTipleriniDogrula(file) {
  const fonts = yaziTipleri(file);
  assert.ok(fonts.some(f => BELGE_YAZI_TIPLERI.metin.test(f)),
    `${file} is not set in Liberation Serif (install fonts-liberation2); its fonts: ${fonts.join(', ')}`);
  assert.ok(!fonts.some(f => BELGE_YAZI_TIPLERI.yabanci.test(f)),
    `${file} sets text in a stand-in for Times New Roman; its fonts: ${fonts.join(', ')}`);
  return fonts;
}

module.exports = { katla, pdfMetni, pdfSayfalari, pdfDuzeni, pdfSozcukleri, yaziTipleri, yaziTipleriniDogrula, BELGE_YAZI_TIPLERI };
