// Serves a changed copy of the page through the launcher's update folder: a folder "www" in the
// data folder, used instead of the built-in files while surum.txt beside it names a newer version.
// The update folder holds a built page, as the launcher's own copy is: www/ is copied to a
// temporary source folder, the test's changes are applied there, and the page bundler builds it
// into the update folder. The launcher chooses per request, so a test may rebuild the copy between
// page loads.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { derle } = require('../../tools/sayfa-derle.js');

const WWW = path.join(__dirname, '..', '..', 'www');

function guncellemeKlasoru(dataDir) {
  return path.join(dataDir, 'Pergelim', 'Kuzeyfeni');
}

// Builds a changed page into the update folder. `dosyalar` maps a path relative to www/ to its new
// content (a string), to null (the file is removed) or to a function from the old content to the
// new; a changed page module is bundled with the rest. `index` rewrites index.html. `eklenti`
// passes esbuild plugins to the build. Returns the update folder's page folder.
async function guncellemeKur(dataDir, { dosyalar = {}, index, eklenti } = {}) {
  const kok = guncellemeKlasoru(dataDir);
  const hedef = path.join(kok, 'www');
  const kaynak = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-kaynak-'));
  try {
    fs.cpSync(WWW, kaynak, { recursive: true });
    const degisiklikler = { ...dosyalar };
    if (index) degisiklikler['index.html'] = index;
    for (const [ad, icerik] of Object.entries(degisiklikler)) {
      const yol = path.join(kaynak, ad);
      if (icerik === null) {
        if (!fs.existsSync(yol)) throw new Error(`the page has no ${ad} to remove`);
        fs.rmSync(yol);
      } else if (typeof icerik === 'function') {
        fs.writeFileSync(yol, icerik(fs.readFileSync(yol, 'utf8')));
      } else {
        fs.mkdirSync(path.dirname(yol), { recursive: true });
        fs.writeFileSync(yol, icerik);
      }
    }
    fs.mkdirSync(kok, { recursive: true });
    await derle({ kaynak, hedef, eklenti });
  } finally {
    fs.rmSync(kaynak, { recursive: true, force: true });
  }
  fs.writeFileSync(path.join(kok, 'surum.txt'), '1.1.8\n');
  return hedef;
}

// paket.js with the given record, as www/paket.js is written: an ES module whose record is
// JSON-style with one blank after each colon (the launcher's package check looks for the edition
// key spelled so), also put on window for add-ons.
function paketMetni(kayit) {
  return 'export const ZV_PAKET = ' + JSON.stringify(kayit, null, 2) +
    ';\nwindow.ZV_PAKET = ZV_PAKET;\n';
}

// The composition root's last import: modules a test adds come after it, so they run when every
// page module has run and before any start-up step.
const SON_IMPORT = /^import [^\n]*;\n(?![^]*^import )/m;
function sonImportaEkle(main, satirlar) {
  if (!SON_IMPORT.test(main)) throw new Error('js/main.js has no import lines');
  return main.replace(SON_IMPORT, m => m + satirlar);
}

// js/main.js without the engine's own templates, for tests whose fixture module stands in for the
// whole shared catalogue: the template families (the minutes, the form files, the letters screen)
// are not imported, and the data-driven templates have no records to register.
const AILELER = 'import "./sablonlar/katalog.js";\n';
function ailelerSiz(main) {
  if (!main.includes(AILELER)) throw new Error('js/main.js does not import the template families');
  return sonImportaEkle(main.replace(AILELER, ''),
    'import { EVP as VERI_SABLONLARI } from "./sablonlar/ev-veri.js";\nVERI_SABLONLARI.sablonlar = [];\n');
}

// js/main.js with modules of the test's own (paths relative to www/) that run just before the
// composition root starts the page: after every page module, before the first start-up step.
function koktenOnce(main, ...moduller) {
  return sonImportaEkle(main, moduller.map(m => {
    const yol = path.posix.relative('js', m);
    return `import "${yol.startsWith('.') ? yol : './' + yol}";\n`;
  }).join(''));
}

module.exports = { guncellemeKur, paketMetni, ailelerSiz, koktenOnce, WWW };
