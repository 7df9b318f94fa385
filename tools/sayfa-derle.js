#!/usr/bin/env node
// Builds the page as the launcher carries it (and as an update folder holds it) from www/:
//   node tools/sayfa-derle.js <page folder> <output folder>
// The page's ES modules become two classic scripts with source maps: js/kuzeyfeni-bas.js (the head:
// theme lock, library loader, cursor) and js/kuzeyfeni.js (everything the composition root
// js/main.js imports); its plain style sheets become one, css/kuzeyfeni.css. index.html names them
// instead of the modules and sheets, the offline worker's precache list gets the page's own files,
// and tasinacaklar.txt lists the files a carried page must hold (the
// launcher's self-test checks them). Every other file is copied as it is. A file is rewritten only
// when its content changes, and files the page no longer has are removed, so a build that changes
// nothing touches nothing.
'use strict';
const fs = require('fs');
const path = require('path');
const esbuild = require('esbuild');

const GIRISLER = { 'js/kuzeyfeni-bas': 'js/bas.js', 'js/kuzeyfeni': 'js/main.js' };
// Root scripts whose names the package and the self-test require, whether or not the page loads them.
const KOK_BETIKLERI = ['rehberlik-ek.js', 'planlar.js', 'planlar-ui.js', 'paket.js', 'ekler.js', 'bep-havuz.js',
  'cz-cozumle.js'];
const TASINACAK_DIGER = ['yukle.html', 'sw.js', 'gizlilik.html', 'manifest.webmanifest', 'xlsx.js'];
function yazDegistiyse(yol, icerik) {
  const veri = Buffer.isBuffer(icerik) ? icerik : Buffer.from(icerik);
  try {
    if (fs.readFileSync(yol).equals(veri)) return;
  } catch (e) { /* not there yet */ }
  fs.mkdirSync(path.dirname(yol), { recursive: true });
  fs.writeFileSync(yol, veri);
}

function dosyalar(kok, alt = '') {
  const out = [];
  for (const g of fs.readdirSync(path.join(kok, alt), { withFileTypes: true })) {
    const ad = alt ? `${alt}/${g.name}` : g.name;
    if (g.isDirectory()) out.push(...dosyalar(kok, ad));
    else if (g.isFile()) out.push(ad);
  }
  return out;
}

// Script tags of the source page: a module tag naming an entry becomes a classic tag naming its bundle.
function sayfaYaz(html) {
  let kalan = html;
  for (const [cikti, giris] of Object.entries(GIRISLER)) {
    const etiket = `<script type="module" src="${giris}"></script>`;
    if (!kalan.includes(etiket)) throw new Error(`index.html has no ${etiket}`);
    kalan = kalan.replace(etiket, `<script src="${cikti}.js"></script>`);
  }
  const artan = /<script\b[^>]*\btype="module"[^>]*>/.exec(kalan);
  if (artan) throw new Error(`index.html: a module script outside the bundles: ${artan[0]}`);
  return kalan;
}

// The guide bundle is carried only when someone built one: the built page then names it in a meta
// tag, and the page asks for the bundle only when the tag is there.
const OLCME_PAKETI = 'olcme-kitaplar.json.gz';
function paketiBildir(html, kaynak) {
  if (!fs.existsSync(path.join(kaynak, OLCME_PAKETI))) return html;
  if (!html.includes('</head>')) throw new Error('index.html has no </head>');
  return html.replace('</head>', () => `<meta name="olcme-paketi" content="${OLCME_PAKETI}">\n</head>`);
}

// The plain style sheet links of the page, in their order (a link with an id of its own is one
// a module refers to, and stays): they become one sheet, css/kuzeyfeni.css, which holds their
// rules in the same order, so the cascade is the same.
const STIL = /^<link rel="stylesheet" href="(css\/[^"]+\.css)">\n/mg;
function stilleriBirlestir(html) {
  const adlar = [...html.matchAll(STIL)].map(m => m[1]);
  if (!adlar.length) return { html, adlar };
  let ilk = true;
  const yeni = html.replace(STIL, () => {
    if (!ilk) return '';
    ilk = false;
    return '<link rel="stylesheet" href="css/kuzeyfeni.css">\n';
  });
  return { html: yeni, adlar };
}

function sayfaDosyalari(html) {
  return [...html.matchAll(/<(?:script|link)\b[^>]*?\s(?:src|href)="([^"]+)"/g)].map(m => m[1])
    .filter(u => !/^[a-z]+:/.test(u));
}

// The precache list of the offline worker: the page's own files in index.html's order, then the rest.
function isciYaz(sw, sayfa) {
  const satir = /^var ONCEDEN = (\[[^\]]*\]);$/m;
  const m = satir.exec(sw);
  if (!m) throw new Error('sw.js has no one-line ONCEDEN list');
  const liste = [...new Set([...sayfa, ...JSON.parse(m[1])])];
  return sw.replace(satir, () => `var ONCEDEN = ${JSON.stringify(liste)};`);
}

// The source map names each module by its path under js/, as seen from the bundle beside it.
function haritaDuzelt(metin, kaynakJs, haritaninKlasoru) {
  const harita = JSON.parse(metin);
  harita.sources = harita.sources.map(s => path.relative(kaynakJs, path.resolve(haritaninKlasoru, s)).split(path.sep).join('/'));
  return JSON.stringify(harita);
}

async function derle({ kaynak, hedef, eklenti = [] }) {
  kaynak = path.resolve(kaynak);
  hedef = path.resolve(hedef);
  const sonuc = await esbuild.build({
    absWorkingDir: kaynak,
    entryPoints: Object.fromEntries(Object.entries(GIRISLER).map(([c, g]) => [c, path.join(kaynak, g)])),
    outdir: path.join(kaynak, '.derleme'),   // names only: nothing is written
    write: false,
    bundle: true,
    format: 'iife',
    sourcemap: 'linked',
    charset: 'utf8',
    target: 'chrome100',
    minifyWhitespace: true,
    legalComments: 'none',
    logLevel: 'silent',
    plugins: eklenti,
  });
  // A warning here is a fault in the page (an import of a name its module does not export, a
  // duplicate key, …): the build refuses it like an error.
  if (sonuc.warnings.length) {
    const e = new Error(`the page build has ${sonuc.warnings.length} warning(s)`);
    e.errors = sonuc.warnings;
    throw e;
  }
  const yazilan = new Set();
  for (const cikti of sonuc.outputFiles) {
    const ad = path.relative(path.join(kaynak, '.derleme'), cikti.path).split(path.sep).join('/');
    let icerik = cikti.contents;
    if (ad.endsWith('.map')) icerik = haritaDuzelt(cikti.text, path.join(kaynak, 'js'), path.dirname(cikti.path));
    yazDegistiyse(path.join(hedef, ad), icerik);
    yazilan.add(ad);
  }
  const { html, adlar: stiller } = stilleriBirlestir(paketiBildir(sayfaYaz(fs.readFileSync(path.join(kaynak, 'index.html'), 'utf8')), kaynak));
  if (stiller.length) {
    const stil = await esbuild.build({
      absWorkingDir: kaynak,
      stdin: { contents: stiller.map(ad => `@import "./${ad}";`).join('\n'), resolveDir: kaynak, sourcefile: 'css/kuzeyfeni.css', loader: 'css' },
      outfile: path.join(kaynak, '.derleme', 'css', 'kuzeyfeni.css'),
      write: false, bundle: true, minifyWhitespace: true, charset: 'utf8', logLevel: 'silent',
      external: ['*.png', '*.woff2', '*.woff', '*.ttf', '*.svg'],
    });
    if (stil.warnings.length) {
      const e = new Error(`the page's style sheets have ${stil.warnings.length} warning(s)`);
      e.errors = stil.warnings;
      throw e;
    }
    yazDegistiyse(path.join(hedef, 'css', 'kuzeyfeni.css'), stil.outputFiles[0].contents);
    yazilan.add('css/kuzeyfeni.css');
  }
  const sayfa = sayfaDosyalari(html);
  for (const ad of dosyalar(kaynak)) {
    if (ad.startsWith('js/') || ad.startsWith('.derleme/') || stiller.includes(ad)) continue;
    let icerik = fs.readFileSync(path.join(kaynak, ad));
    if (ad === 'index.html') icerik = html;
    else if (ad === 'sw.js') icerik = isciYaz(icerik.toString('utf8'), sayfa);
    yazDegistiyse(path.join(hedef, ad), icerik);
    yazilan.add(ad);
  }
  const tasinacak = [...new Set(['index.html', ...sayfa, ...KOK_BETIKLERI, ...TASINACAK_DIGER])];
  for (const ad of tasinacak) {
    if (!yazilan.has(ad)) throw new Error(`the built page lacks ${ad}`);
  }
  yazDegistiyse(path.join(hedef, 'tasinacaklar.txt'), tasinacak.join('\n') + '\n');
  yazilan.add('tasinacaklar.txt');
  for (const ad of fs.existsSync(hedef) ? dosyalar(hedef) : []) {
    if (!yazilan.has(ad)) fs.rmSync(path.join(hedef, ad));
  }
  return { hedef, dosyalar: [...yazilan].sort(), tasinacak };
}

module.exports = { derle, GIRISLER };

if (require.main === module) {
  const [kaynak, hedef] = process.argv.slice(2);
  if (!kaynak || !hedef) {
    console.error('usage: node tools/sayfa-derle.js <page folder> <output folder>');
    process.exit(2);
  }
  derle({ kaynak, hedef }).catch(e => {
    for (const h of e.errors || []) {
      const y = h.location;
      console.error(y ? `${y.file}:${y.line}:${y.column}: ${h.text}` : h.text);
    }
    if (!e.errors) console.error(e.message);
    process.exit(1);
  });
}
