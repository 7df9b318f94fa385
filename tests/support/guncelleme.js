// Serves a changed copy of the page folder through the launcher's update folder: a folder "www"
// in the data folder, used instead of the built-in files while surum.txt beside it names a newer
// version. The launcher chooses per request, so a test may rewrite the copy between page loads.
'use strict';
const fs = require('fs');
const path = require('path');

const WWW = path.join(__dirname, '..', '..', 'www');

function guncellemeKlasoru(dataDir) {
  return path.join(dataDir, 'Pergelim', 'Kuzeyfeni');
}

// Lays a fresh copy of www/ into the update folder and applies the changes: `dosyalar` maps a
// relative path to new content (null removes the file), `index` rewrites index.html.
function guncellemeKur(dataDir, { dosyalar = {}, index } = {}) {
  const kok = guncellemeKlasoru(dataDir);
  const hedef = path.join(kok, 'www');
  fs.rmSync(hedef, { recursive: true, force: true });
  fs.mkdirSync(kok, { recursive: true });
  fs.cpSync(WWW, hedef, { recursive: true });
  for (const [ad, icerik] of Object.entries(dosyalar)) {
    const yol = path.join(hedef, ad);
    if (icerik === null) fs.rmSync(yol, { force: true });
    else {
      fs.mkdirSync(path.dirname(yol), { recursive: true });
      fs.writeFileSync(yol, icerik);
    }
  }
  if (index) {
    const yol = path.join(hedef, 'index.html');
    fs.writeFileSync(yol, index(fs.readFileSync(yol, 'utf8')));
  }
  fs.writeFileSync(path.join(kok, 'surum.txt'), '1.1.8\n');
  return hedef;
}

// paket.js with the given record, written JSON-style as the launcher's package check expects.
function paketMetni(kayit) {
  return 'var ZV_PAKET = ' + JSON.stringify(kayit, null, 2) + ';\n';
}

// index.html without the engine's own template families, for tests whose fixture script stands in
// for the whole shared catalogue.
function ailelerSiz(html) {
  return html.replace(/<script src="js\/sablonlar\/(?!gundem-veri)[^"]+"><\/script>\n/g, '');
}

// index.html with a script of the test's own that runs just before the composition root starts the
// page: after the engine and its templates, before the list rule and the first screen.
const KOK = '<script src="js/kabuk/kok.js"></script>';
function koktenOnce(html, src) {
  if (!html.includes(KOK)) throw new Error('index.html has no composition root');
  return html.replace(KOK, `<script src="${src}"></script>\n${KOK}`);
}

module.exports = { guncellemeKur, paketMetni, ailelerSiz, koktenOnce, WWW };
