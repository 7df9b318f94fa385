// The page's modules for the tests. The composition root js/main.js imports every module in the
// order the page sets them up; that list is the one every loader here derives from, so a module
// that moves, joins or leaves the page needs no second edit here. A test names the modules it needs
// (with what they import); esbuild bundles them into one classic script, as the launcher's copy is
// bundled, and the script runs in a fresh jsdom window whose timers are under the test's clock.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const crypto = require('crypto');
const { execFileSync } = require('child_process');
const esbuild = require('esbuild');
const { JSDOM, VirtualConsole } = require('jsdom');
const { saatKur } = require('./saat.js');

const WWW = path.join(__dirname, '..', '..', 'www');
const read = f => fs.readFileSync(path.join(WWW, f), 'utf8');
const INDEX = read('index.html');
// The application page without its two module tags: the document the bundles run in.
const SAYFA = INDEX.replace(/<script\b[^>]*><\/script>/g, '');

const KOK = 'js/main.js';
const KOK_METNI = read(KOK);
const IMPORT = /^import\s+(?:[^"';]+\s+from\s+)?"([^"]+)";$/gm;
const yolu = spec => path.posix.join(path.posix.dirname(KOK), spec);
// Every module the composition root imports, in its order, as paths under www/.
const ANA = [...new Set([...KOK_METNI.matchAll(IMPORT)].map(m => yolu(m[1])))];

// The modules of ANA from `from` (inclusive) up to `until` (exclusive) or `through` (inclusive),
// by name; `without` drops the modules whose names match it.
function moduller({ from, until, through, without } = {}) {
  const at = name => {
    const i = ANA.indexOf(name);
    if (i < 0) throw new Error(`js/main.js imports no module ${name}`);
    return i;
  };
  const start = from ? at(from) : 0;
  const end = until ? at(until) : through ? at(through) + 1 : ANA.length;
  return ANA.slice(start, end).filter(f => !(without && without.test(f)));
}

// The composition root's text with its imports named from www/ and the modules matching `haric`
// left out (only a module imported for its effects can be left out: the start calls what the rest
// export).
function kokMetni(haric) {
  return KOK_METNI.replace(IMPORT, (satir, spec) => {
    const ad = yolu(spec);
    if (haric && haric.test(ad)) {
      if (!/^import\s+"/.test(satir)) throw new Error(`the composition root uses what ${ad} exports; it cannot be left out`);
      return `// ${ad} left out`;
    }
    return satir.replace(`"${spec}"`, JSON.stringify(path.join(WWW, ad)));
  });
}

// Code a test runs between two modules is a module of its own, in a folder of this process.
let kodKlasoru = null;
function kodModulu(kod) {
  if (!kodKlasoru) {
    kodKlasoru = fs.mkdtempSync(path.join(os.tmpdir(), 'kfn-modul-'));
    process.on('exit', () => fs.rmSync(kodKlasoru, { recursive: true, force: true }));
  }
  const dosya = path.join(kodKlasoru, crypto.createHash('sha1').update(kod).digest('hex') + '.js');
  if (!fs.existsSync(dosya)) fs.writeFileSync(dosya, kod);
  return dosya;
}

// The shell alone started as the composition root starts it (its start-up steps declared, then the
// run), without the subsystems' steps: a part that comes after the modules a test chose.
function kabukBaslangici() {
  const yol = f => JSON.stringify(path.join(WWW, f));
  return { kod: `import { ZV } from ${yol('js/kabuk/nesneler.js')};
import { kabukAdimlari } from ${yol('js/kabuk/kabuk-adimlari.js')};
kabukAdimlari();
ZV.baslangic.baslat();
` };
}

const paketler = new Map();
// One classic script of the given parts, in order: a path under www/ imports that module (and what
// it imports), `{ kod }` runs that code as a module of its own (it sees the page's objects on
// window, or imports by absolute path), and js/main.js, which can only come last, is the
// composition root itself, without the modules matching `haric`. `degistir` maps a module's path
// under www/ to the text that stands in for it in this bundle. A bundle is made once per list in a
// process. Any warning of the bundler (such as a name imported from a module that does not export
// it) is an error here.
function paketle(parcalar, { haric, degistir = {} } = {}) {
  const anahtar = JSON.stringify([parcalar, haric ? String(haric) : '', degistir]);
  if (paketler.has(anahtar)) return paketler.get(anahtar);
  const satirlar = parcalar.map((p, i) => {
    if (typeof p === 'object' && p && typeof p.kod === 'string') return `import ${JSON.stringify(kodModulu(p.kod))};`;
    if (typeof p !== 'string') throw new Error(`not a module or { kod }: ${JSON.stringify(p)}`);
    if (!fs.existsSync(path.join(WWW, p))) throw new Error(`no module ${p}`);
    if (p === KOK) {
      if (i !== parcalar.length - 1) throw new Error(`${KOK} starts the page: it comes last`);
      return kokMetni(haric);
    }
    return `import ${JSON.stringify(path.join(WWW, p))};`;
  });
  const secenekler = {
    stdin: { contents: satirlar.join('\n') + '\n', resolveDir: WWW, sourcefile: 'test-girisi.js' },
    bundle: true,
    write: false,
    format: 'iife',
    charset: 'utf8',
    logLevel: 'silent',
  };
  let metin, uyarilar;
  if (Object.keys(degistir).length) {
    const yerine = Object.fromEntries(Object.entries(degistir).map(([f, kod]) => [path.join(WWW, f), kod]));
    const cikti = JSON.parse(execFileSync(process.execPath, [path.join(__dirname, 'modul-derle.js')],
      { input: JSON.stringify({ secenekler, degistir: yerine }), maxBuffer: 256 * 1024 * 1024, encoding: 'utf8' }));
    if (cikti.hata) throw new Error(cikti.hata);
    ({ metin, uyarilar } = cikti);
  } else {
    const sonuc = esbuild.buildSync(secenekler);
    metin = sonuc.outputFiles[0].text;
    uyarilar = sonuc.warnings;
  }
  if (uyarilar.length) {
    const m = esbuild.formatMessagesSync(uyarilar, { kind: 'warning', color: false });
    throw new Error(`the page's modules do not bundle cleanly:\n${m.join('\n')}`);
  }
  paketler.set(anahtar, metin);
  return metin;
}

const saatler = new WeakMap();
// The clock of a window made here: `await ilerle(window, ms)` runs the page's timers due within ms.
function ilerle(window, ms) {
  const saat = saatler.get(window);
  if (!saat) throw new Error('not a window of pencere()');
  return saat.ilerle(ms);
}

// A fresh jsdom window holding `html` (the application page's frame by default) with the test's
// clock (`now`: a local time of the Node process's zone, see saat.js), local storage seeded from
// `stored` (values that are not strings are written as JSON), `hazirla(window)` (what the test sets
// up first), the scripts of `oncesi` (file names under www/, classic scripts such as the
// spreadsheet library) and then the bundle of `parcalar`.
// Errors the page reports go to `errors` unless `konsol` sends them to the console.
function pencere(parcalar, { html = SAYFA, url = 'http://127.0.0.1/', stored = {}, now, haric, degistir, hazirla, oncesi = [], konsol = false } = {}) {
  const errors = [];
  const virtualConsole = new VirtualConsole();
  if (konsol) virtualConsole.forwardTo(console);
  else {
    virtualConsole.on('jsdomError', e => errors.push(e.message));
    virtualConsole.on('error', (...a) => errors.push(a.map(x => String(x && x.message || x)).join(' ')));
  }
  const metin = paketle(parcalar, { haric, degistir });
  const { window } = new JSDOM(html, { runScripts: 'outside-only', url, virtualConsole });
  const saat = saatKur(window, now);
  saatler.set(window, saat);
  for (const [k, v] of Object.entries(stored)) window.localStorage.setItem(k, typeof v === 'string' ? v : JSON.stringify(v));
  if (hazirla) hazirla(window);
  for (const f of oncesi) window.eval(read(f));
  window.eval(metin);
  return { window, errors, saat, $: id => window.document.getElementById(id) };
}

// The document has been parsed: the page's shell runs its start-up steps (the first on a zero
// timer). Moves the clock until the page is ready (data-hazir on <html>); a page whose steps
// never all run fails here, naming the steps still waiting.
async function basla(s) {
  const { window, saat } = s;
  window.document.dispatchEvent(new window.Event('DOMContentLoaded'));
  await saat.ilerle(0);
  if (window.document.documentElement.getAttribute('data-hazir') !== '1') {
    throw new Error(`the page did not become ready; waiting: ${(window.ZV.baslangic.bekleyenler() || []).join(', ')}\n${s.errors.join('\n')}`);
  }
  return s;
}

module.exports = { WWW, INDEX, SAYFA, ANA, KOK, read, moduller, kabukBaslangici, paketle, pencere, basla, ilerle };
