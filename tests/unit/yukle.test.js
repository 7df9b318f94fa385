// The start page fetches the application page past the browser cache and writes it over itself;
// whenever that fails it navigates to the application page instead.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { JSDOM } = require('jsdom');

const HTML = fs.readFileSync(path.join(__dirname, '..', '..', 'www', 'yukle.html'), 'utf8');
const APP_PAGE = '<!doctype html><html lang="tr"><head><title>Uygulama</title></head><body><h1>Uygulama sayfası</h1></body></html>';

// Runs the page's script against a jsdom document. `location` cannot be replaced on a jsdom
// window, so the script runs inside a function whose parameters stand in for it and for fetch.
async function runStartPage(answer) {
  const dom = new JSDOM(HTML, { url: 'http://127.0.0.1:47431/yukle.html', runScripts: 'outside-only' });
  const script = dom.window.document.querySelector('script').textContent;
  const calls = { fetch: [], replace: [], document: [] };
  const doc = dom.window.document;
  for (const method of ['open', 'write', 'close']) {
    const real = doc[method].bind(doc);
    doc[method] = (...args) => { calls.document.push(method); return real(...args); };
  }
  const fakeFetch = (url, init) => { calls.fetch.push({ url, init }); return answer(); };
  const fakeLocation = { replace: url => calls.replace.push(url) };
  dom.window.eval(`(function (fetch, location) {${script}\n})`)(fakeFetch, fakeLocation);
  await new Promise(resolve => setImmediate(resolve));
  return { document: dom.window.document, calls };
}

const respond = (status, text) => () => Promise.resolve({
  ok: status >= 200 && status < 300,
  status,
  text: () => (text instanceof Error ? Promise.reject(text) : Promise.resolve(text)),
});

test('the start page shows its loading line and names the page it loads', () => {
  const doc = new JSDOM(HTML).window.document;
  assert.equal(doc.title, 'Kuzeyfeni');
  assert.equal(doc.getElementById('s').textContent, 'Pergelim – Yükleniyor…');
  assert.match(HTML, /<title>Kuzeyfeni<\/title>/);
});

test('an OK answer replaces the whole document with the fetched page', async () => {
  const { document, calls } = await runStartPage(respond(200, APP_PAGE));
  assert.deepEqual(calls.fetch.map(c => [c.url, c.init && c.init.cache]), [['./index.html', 'reload']]);
  assert.deepEqual(calls.document, ['open', 'write', 'close']);
  assert.equal(document.title, 'Uygulama');
  assert.equal(document.querySelector('h1').textContent, 'Uygulama sayfası');
  assert.equal(document.getElementById('s'), null);
  assert.deepEqual(calls.replace, []);
});

for (const [name, answer] of [
  ['a 404 answer', respond(404, '404 page not found')],
  ['a 500 answer', respond(500, APP_PAGE)],
  ['a rejected fetch', () => Promise.reject(new TypeError('Failed to fetch'))],
  ['an unreadable body', respond(200, new Error('body stream broken'))],
]) {
  test(`${name} navigates to the application page without writing anything`, async () => {
    const { document, calls } = await runStartPage(answer);
    assert.deepEqual(calls.replace, ['./index.html']);
    assert.deepEqual(calls.document, []);
    assert.equal(document.getElementById('s').textContent, 'Pergelim – Yükleniyor…');
  });
}
