// Loads one of the page's ES modules (and what it imports) into node, bundled by esbuild as the
// page build bundles it, so a node tool runs exactly the page's code (node 20 does not load the
// page's .js files as modules by itself). Only for modules that do not touch the page.
'use strict';
const path = require('path');
const esbuild = require('esbuild');

const onbellek = new Map();

function esModul(dosya) {
  const yol = path.resolve(dosya);
  if (onbellek.has(yol)) return onbellek.get(yol);
  const { outputFiles } = esbuild.buildSync({
    entryPoints: [yol], bundle: true, format: 'cjs', platform: 'node', write: false, logLevel: 'silent', charset: 'utf8',
  });
  const modul = { exports: {} };
  new Function('module', 'exports', 'require', outputFiles[0].text)(modul, modul.exports, require);
  onbellek.set(yol, modul.exports);
  return modul.exports;
}

module.exports = { esModul };
