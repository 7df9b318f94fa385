// The web-app manifest and the icons it names.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');

const WWW = path.join(__dirname, '..', '..', 'www');
const manifest = JSON.parse(fs.readFileSync(path.join(WWW, 'manifest.webmanifest'), 'utf8'));

function pngSize(file) {
  const b = fs.readFileSync(file);
  assert.equal(b.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', `${file} is not a PNG`);
  assert.equal(b.subarray(12, 16).toString('ascii'), 'IHDR');
  return `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}`;
}

test('the manifest describes the installed application', () => {
  const { description, icons, ...fields } = manifest;
  assert.deepEqual(fields, {
    name: 'Kuzeyfeni',
    short_name: 'Kuzeyfeni',
    id: './?app=kuzeyfeni',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'any',
    background_color: '#fff4ec',
    theme_color: '#c2410c',
    lang: 'tr',
    categories: ['education', 'productivity'],
  });
  assert.match(description, /rehber/i);
  assert.match(description, /cihazda kalır\.$/);
});

test('each manifest icon is a PNG of the size it declares', () => {
  assert.deepEqual(icons(), [
    ['icon-192.png', '192x192', 'image/png', 'any maskable'],
    ['icon-512.png', '512x512', 'image/png', 'any maskable'],
  ]);
  for (const icon of manifest.icons) {
    assert.equal(pngSize(path.join(WWW, icon.src)), icon.sizes, icon.src);
  }
  function icons() { return manifest.icons.map(i => [i.src, i.sizes, i.type, i.purpose]); }
});
