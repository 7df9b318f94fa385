'use strict';
// The start page as the launcher serves it, run in jsdom at the addresses the window may get:
// on any port but the first it says, before loading the application, that the user's data
// belong to the first port and what to close.
const test = require('node:test');
const assert = require('node:assert');
const http = require('http');
const { JSDOM } = require('jsdom');
const { waitFor, makeWorld, occupy } = require('./harness');

function fetchText(port, urlPath) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: urlPath }, res => {
      let body = '';
      res.setEncoding('utf8').on('data', d => { body += d; }).on('end', () => resolve(body));
    }).on('error', reject);
  });
}

function open(html, url) {
  const fetched = [];
  const dom = new JSDOM(html, {
    url, runScripts: 'dangerously',
    beforeParse(window) {
      window.fetch = (address) => { fetched.push(address); return new Promise(() => {}); };
    },
  });
  return { document: dom.window.document, fetched, close: () => dom.window.close() };
}

test('the start page served on a later port warns before loading; on the first it loads at once', async t => {
  const world = makeWorld();
  const other = await occupy(47431, 'başka bir program');
  const server = world.start(['sunucu']);
  t.after(async () => { await world.cleanup(); await new Promise(r => other.close(r)); });
  await waitFor(() => server.out === 'http://127.0.0.1:47432/\n', 10000, 'the address line');
  const html = await fetchText(47432, '/yukle.html');

  const cases = [
    { url: 'http://127.0.0.1:47432/yukle.html', notice: true },
    { url: 'http://localhost:47435/yukle.html', notice: true },
    { url: 'http://127.0.0.1:47431/yukle.html', notice: false },
    { url: 'http://127.0.0.1:8080/yukle.html', notice: false },  // not one of the launcher's
    { url: 'https://kuzeyfeni.example/yukle.html', notice: false },  // hosted on the web
  ];
  for (const c of cases) {
    const page = open(html, c.url);
    try {
      const notice = page.document.getElementById('portUyarisi');
      if (!c.notice) {
        assert.strictEqual(notice, null, c.url);
        assert.deepStrictEqual(page.fetched, ['./index.html'], c.url);
        continue;
      }
      const port = new URL(c.url).port;
      assert.ok(notice, c.url);
      const text = notice.textContent;
      assert.match(text, new RegExp(`${port} numaralı noktada açıldı`));
      assert.match(text, /127\.0\.0\.1:47431 adresine bağlı/);
      assert.match(text, /47431 numaralı noktayı kullanan programı .* kapatın ve Kuzeyfeni'yi yeniden başlatın/);
      assert.deepStrictEqual(page.fetched, [], 'the application waits for the user');
      notice.querySelector('button').click();
      assert.strictEqual(page.document.getElementById('portUyarisi'), null);
      assert.deepStrictEqual(page.fetched, ['./index.html']);
    } finally {
      page.close();
    }
  }
});
