// The offline worker of the web-hosted page, run in a small fake worker environment:
// a cache storage kept in maps and a network answered from a table.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');

const { derle } = require('../../tools/sayfa-derle.js');

const WWW = path.join(__dirname, '..', '..', 'www');
const SCOPE = 'https://okul.example/kf/';
const CURRENT = 'kfpwa-1.1.7-nasil';
// The files the worker fetches on install: the built page's own scripts and style sheets, as its
// index.html lists them, and the fixed list of the package's other files (the last four belong to
// the web installation).
const FIXED = ['./', 'nasil-calisir.js', 'gizlilik.html', 'lib/yerel.json', 'lib/pdfjs/pdf.min.mjs',
  'lib/pdfjs/pdf.worker.min.mjs', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'qr.js', 'jsqr.js', 'xlsx.js',
  'planlar.js', 'planlar-ui.js', 'bep-havuz.js', 'cz-cozumle.js', 'ekler.js', 'rehberlik-ek.js', 'paket.js',
  'olcme-kutuphanesi.js', 'olcme-kitaplar.json.gz', 'depo-ayir.js', 'pwa-kur.js', 'kurulum.html', 'icon-180.png'];
const localFiles = html => [...html.matchAll(/<(?:script|link)\b[^>]*?\s(?:src|href)="([^"]+)"/g)].map(m => m[1])
  .filter(u => !/^[a-z]+:/.test(u));

// The worker as the build makes it (the page's files put before its fixed list), built once.
let SOURCE, PAGE_FILES, PRECACHE_COUNT;
test.before(async () => {
  const hedef = fs.mkdtempSync(path.join(os.tmpdir(), 'kfn-sw-'));
  try {
    await derle({ kaynak: WWW, hedef });
    SOURCE = fs.readFileSync(path.join(hedef, 'sw.js'), 'utf8');
    PAGE_FILES = localFiles(fs.readFileSync(path.join(hedef, 'index.html'), 'utf8'));
  } finally {
    fs.rmSync(hedef, { recursive: true, force: true });
  }
  PRECACHE_COUNT = new Set([...PAGE_FILES, ...FIXED]).size;
});

const keyOf = (request, ignoreSearch) => {
  const url = new URL(typeof request === 'string' ? request : request.url, SCOPE);
  if (ignoreSearch) url.search = '';
  return url.href;
};

class FakeCache {
  constructor() { this.entries = new Map(); }
  async put(request, response) { this.entries.set(keyOf(request), response); }
  async match(request, options = {}) {
    const wanted = keyOf(request, options.ignoreSearch);
    for (const [key, response] of this.entries) {
      if (keyOf(key, options.ignoreSearch) === wanted) return response.clone();
    }
    return undefined;
  }
}

function redirected(response) {
  Object.defineProperty(response, 'redirected', { value: true });
  return response;
}

// network: path below the scope → function returning a Response, or 'offline'; other paths 404.
function startWorker({ network = {}, caches: existing = [] } = {}) {
  const store = new Map(existing.map(name => [name, new FakeCache()]));
  const listeners = {};
  const log = { fetches: [], calls: [] };
  const self = {
    location: new URL('sw.js', SCOPE),
    addEventListener: (type, fn) => { listeners[type] = fn; },
    skipWaiting: async () => { log.calls.push('skipWaiting'); },
    clients: { claim: async () => { log.calls.push('claim'); } },
  };
  const caches = {
    open: async name => { if (!store.has(name)) store.set(name, new FakeCache()); return store.get(name); },
    has: async name => store.has(name),
    keys: async () => [...store.keys()],
    delete: async name => store.delete(name),
  };
  const fetch = async (request, init) => {
    const url = keyOf(request);
    log.fetches.push({ url, cache: init && init.cache });
    const answer = network[url.slice(SCOPE.length)];
    if (answer === 'offline' || network.offline) throw new TypeError('Failed to fetch');
    return answer ? answer() : new Response('404 page not found', { status: 404 });
  };
  vm.runInContext(SOURCE, vm.createContext({ self, caches, fetch, Response, URL, Promise }));

  // Dispatches one event; resolves with the answer given to respondWith (if any) once every
  // promise handed to waitUntil, including those added while answering, has settled.
  async function dispatch(type, fields = {}) {
    const pending = [];
    let answer;
    const event = { ...fields, waitUntil: p => pending.push(p), respondWith: p => { answer = p; } };
    listeners[type](event);
    const response = await answer;
    for (let done = 0; done < pending.length; done++) await pending[done];
    return { responded: answer !== undefined, response };
  }
  const cached = async url => store.has(CURRENT) ? store.get(CURRENT).match(url) : undefined;
  return { store, log, dispatch, cached };
}

// A second worker sharing the first one's cache storage, with the network gone.
function startWorkerNetworkOff(online) {
  const w = startWorker({ network: { offline: true } });
  for (const [name, cache] of online.store) w.store.set(name, cache);
  return w;
}

const ok = (body, headers = {}) => () => new Response(body, { status: 200, statusText: 'OK', headers });
const get = (url, mode = 'no-cors') => ({ request: { url: keyOf(url), method: 'GET', mode } });

test('install stores every precache file that answers OK, fetched past the HTTP cache', async () => {
  const w = startWorker({
    network: {
      '': ok('<title>Kuzeyfeni</title>'),
      'paket.js': () => redirected(new Response('var ZV_PAKET', { status: 200, statusText: 'OK', headers: { 'X-Kaynak': 'yonlendirme' } })),
      'xlsx.js': 'offline',
      'qr.js': () => new Response('', { status: 500 }),
    },
  });
  await w.dispatch('install');
  assert.equal(w.log.fetches.length, PRECACHE_COUNT);
  assert.ok(w.log.fetches.every(f => f.cache === 'reload'), 'every precache fetch bypasses the HTTP cache');
  assert.deepEqual([...w.store.get(CURRENT).entries.keys()].sort(), [SCOPE, SCOPE + 'paket.js']);
  const paket = await w.cached('paket.js');
  assert.equal(paket.redirected, false, 'a redirected answer is stored as a fresh copy');
  assert.equal(paket.status, 200);
  assert.equal(paket.statusText, 'OK');
  assert.equal(paket.headers.get('X-Kaynak'), 'yonlendirme');
  assert.equal(await paket.text(), 'var ZV_PAKET');
  assert.deepEqual(w.log.calls, ['skipWaiting']);
});

test('activate deletes only the older caches of this worker, then takes the open pages', async () => {
  const w = startWorker({ caches: ['kfpwa-1.1.6-nasil', 'kfpwa-eski', 'baska-uygulama', CURRENT, 'zv-pwa-1'] });
  await w.dispatch('activate');
  assert.deepEqual([...w.store.keys()], ['baska-uygulama', CURRENT, 'zv-pwa-1']);
  assert.deepEqual(w.log.calls, ['claim']);
});

test('requests that are not plain GETs of this origin outside /api/ and /data/ go past the worker', async () => {
  for (const request of [
    { url: SCOPE + 'paket.js', method: 'POST', mode: 'cors' },
    { url: 'https://cdn.example/pdf.min.mjs', method: 'GET', mode: 'cors' },
    { url: 'https://okul.example/api/login', method: 'GET', mode: 'cors' },
    { url: 'https://okul.example/data/meb-guncel.json', method: 'GET', mode: 'cors' },
  ]) {
    const w = startWorker({ network: { offline: true } });
    const { responded } = await w.dispatch('fetch', { request });
    assert.equal(responded, false, `${request.method} ${request.url}`);
  }
  const below = startWorker();
  assert.equal((await below.dispatch('fetch', get(SCOPE + 'api/x.js'))).responded, true, 'an api folder below the page is the page\'s own');
});

test('online, the network answer is returned and an OK one is also stored', async () => {
  const w = startWorker({
    network: {
      'planlar.js?v=2': ok('// yeni planlar'),
      'yonlenen.js': () => redirected(new Response('// hedef', { status: 200 })),
    },
  });
  const fresh = await w.dispatch('fetch', get(SCOPE + 'planlar.js?v=2'));
  assert.equal(await fresh.response.text(), '// yeni planlar');
  assert.equal(await (await w.cached('planlar.js?v=2')).text(), '// yeni planlar');

  const moved = await w.dispatch('fetch', get(SCOPE + 'yonlenen.js'));
  assert.equal(moved.response.redirected, false);
  assert.equal(await moved.response.text(), '// hedef');

  const missing = await w.dispatch('fetch', get(SCOPE + 'yok.js'));
  assert.equal(missing.response.status, 404);
  assert.equal(await w.cached('yok.js'), undefined);
});

test('offline, the stored answer is used whatever its query, and pages fall back to the stored start page', async () => {
  const w = startWorker({ network: { '': ok('<title>Kuzeyfeni</title>'), 'ekler.js': ok('// ekler') } });
  await w.dispatch('install');
  const offline = startWorkerNetworkOff(w);
  for (const [request, expected] of [
    [get(SCOPE + 'ekler.js?v=9'), '// ekler'],
    [get(SCOPE + 'rapor?sinif=9A', 'navigate'), '<title>Kuzeyfeni</title>'],
  ]) {
    const { response } = await offline.dispatch('fetch', request);
    assert.equal(await response.text(), expected, request.request.url);
  }
  const { response } = await offline.dispatch('fetch', get(SCOPE + 'hic-yok.js'));
  assert.equal(response.type, 'error');
});

test('the "onbellek" message refills the cache only when the start page is not stored', async () => {
  for (const [name, prepare, expectedFetches] of [
    ['no cache', () => {}, PRECACHE_COUNT],
    ['cache without the start page', async w => { w.store.set(CURRENT, new FakeCache()); }, PRECACHE_COUNT],
    ['start page stored', async w => { await w.dispatch('install'); }, 0],
  ]) {
    const w = startWorker({ network: { '': ok('<title>Kuzeyfeni</title>') } });
    await prepare(w);
    w.log.fetches.length = 0;
    await w.dispatch('message', { data: 'onbellek' });
    assert.equal(w.log.fetches.length, expectedFetches, name);
    assert.ok(await w.cached('./'), name);
  }
});

test('the built worker precaches the built page\'s scripts and style sheets in its order, then the fixed list, so the page runs offline', () => {
  const context = { self: { addEventListener() {}, location: { origin: 'https://okul.example' } } };
  vm.runInNewContext(SOURCE, context);
  assert.ok(PAGE_FILES.includes('js/kuzeyfeni-bas.js') && PAGE_FILES.includes('js/kuzeyfeni.js') && PAGE_FILES.includes('css/kuzeyfeni.css'),
    PAGE_FILES.join(' '));
  assert.deepEqual([...context.ONCEDEN], [...new Set([...PAGE_FILES, ...FIXED])]);
  const source = fs.readFileSync(path.join(WWW, 'sw.js'), 'utf8');
  assert.deepEqual(JSON.parse(/^var ONCEDEN = (\[[^\]]*\]);$/m.exec(source)[1]), FIXED, 'the source worker holds the fixed list alone');
});
