// Run by modul.js as a child process when a test replaces modules: esbuild takes plugins only in
// its asynchronous build, and the tests' loaders are synchronous. Reads the build options and the
// replacements ({ path under the page folder: module text }) as JSON on stdin and writes the
// bundle's text and warnings as JSON on stdout.
'use strict';
const path = require('path');
const esbuild = require('esbuild');

let girdi = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', d => { girdi += d; });
process.stdin.on('end', async () => {
  const { secenekler, degistir } = JSON.parse(girdi);
  const yerine = new Map(Object.entries(degistir).map(([f, kod]) => [path.resolve(f), kod]));
  const kullanilan = new Set();
  const eklenti = {
    name: 'test-yerine',
    setup(b) {
      b.onLoad({ filter: /\.js$/ }, a => {
        if (!yerine.has(a.path)) return undefined;
        kullanilan.add(a.path);
        return { contents: yerine.get(a.path), loader: 'js', resolveDir: path.dirname(a.path) };
      });
    },
  };
  try {
    const sonuc = await esbuild.build({ ...secenekler, plugins: [eklenti] });
    const eksik = [...yerine.keys()].filter(f => !kullanilan.has(f));
    if (eksik.length) throw new Error(`no module of the bundle is ${eksik.join(', ')}`);
    process.stdout.write(JSON.stringify({ metin: sonuc.outputFiles[0].text, uyarilar: sonuc.warnings }));
  } catch (e) {
    process.stdout.write(JSON.stringify({ hata: e.message }));
  }
});
