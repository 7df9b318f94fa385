// What a faulty or hostile account service could send that the real one never does. A small
// stand-in on 127.0.0.1 signs the device in and answers its first synchronisation with one case
// of the table; whatever it sends, only keys that follow the account may change on the device.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('http');
const { hesapOturumu, cihaz, panelAc, esitle, oku } = require('../support/hesap.js');

const o = hesapOturumu(test, { service: false });
const TOKEN = 'standin-token-0123456789abcdef0123456789abcdef';
let answer = { status: 200, body: '{}' };
let server, url;

test.before(async () => {
  server = http.createServer((req, res) => {
    const cors = {
      'Access-Control-Allow-Origin': req.headers.origin || '*',
      'Access-Control-Allow-Headers': 'content-type, authorization',
      'Access-Control-Allow-Methods': 'GET, POST, OPTIONS',
    };
    if (req.method === 'OPTIONS') { res.writeHead(204, cors); res.end(); return; }
    req.resume();
    req.on('end', () => {
      if (req.url === '/api/login') {
        res.writeHead(200, { ...cors, 'content-type': 'application/json' });
        res.end(JSON.stringify({ email: 'ayse@okul.k12.tr', token: TOKEN }));
      } else if (req.url === '/api/sync') {
        res.writeHead(answer.status, { ...cors, 'content-type': 'application/json' });
        res.end(answer.body);
      } else {
        res.writeHead(404, cors);
        res.end();
      }
    });
  });
  await new Promise(ok => server.listen(0, '127.0.0.1', ok));
  url = `http://127.0.0.1:${server.address().port}`;
});
test.after(() => new Promise(ok => server.close(ok)));

const MEB_DATA = JSON.stringify({ yil: '2026-2027', versiyon: 1, takvim: { tatilHafta: [], gun: [], bgh: [] } });
const change = (k, v, t = 1900000000000) => ({ k, v, t });

test('a hostile answer changes nothing outside the keys that follow the account', async () => {
  const huge = 'ç'.repeat(6 * 1024 * 1024);
  const cases = [
    ['keys that never follow the account', JSON.stringify({ now: 7, changes: [
      change('jx_acct', JSON.stringify({ email: 'saldirgan@example.org', token: 'x' })),
      change('jx_adres', '"https://saldirgan.example.org"'),
      change('jx_meta_zv', '{}'), change('jx_last_zv', '0'),
      change('wq_tema', 'koyu'), change('meb_data', '{"yil":"2099-2100"}'), change('mz_data', '[]'),
      change('zv_open', '["x"]'), change('zv_yedek_ek20yd_1', '{}'), change('ev_son', '[]'),
      change('zv_f_gelen', '{"konu":"yerinde"}'),
    ] }), { zv_f_gelen: '{"konu":"yerinde"}' }, /^Son eşitleme: /],
    ['values of the wrong kind', JSON.stringify({ now: 7, changes: [
      change('zv_profil_v1', { ad: 'nesne' }), change('zv_siniflar', 5), change('zv_f_a', 'x', 'dün'), { v: 'y', t: 1 }, null, 'zv_f_b',
    ] }), {}, /^Son eşitleme: /],
    ['a value larger than the storage holds', JSON.stringify({ now: 7, changes: [change('zv_f_buyuk', huge), change('zv_f_kucuk', '"sığar"')] }),
      { zv_f_kucuk: '"sığar"' }, /^Son eşitleme: .*1 değişiklik bu cihaza yazılamadı/],
    ['not JSON', '<html>Bakımdayız</html>', {}, /^Eşitleme hatası: Hesap hizmetinin yanıtı okunamadı\.$/],
    ['JSON without its fields', JSON.stringify({ changes: 'hepsi', now: 'şimdi' }), {}, /^Eşitleme hatası: Hesap hizmetinin yanıtı okunamadı\.$/],
    ['an error with markup in its text', { status: 500, body: JSON.stringify({ error: '<img src=x onerror="window.__x=1">Arıza' }) }, {},
      /^Eşitleme hatası: <img src=x onerror="window.__x=1">Arıza$/],
  ];
  for (const [name, body, expected, status] of cases) {
    answer = typeof body === 'string' ? { status: 200, body } : body;
    const d = await cihaz(o, { stored: {
      jx_adres: JSON.stringify(url), meb_data: MEB_DATA, mz_data: '{"kayit":1}', ev_son: '["zv_f_x"]',
      zv_profil_v1: JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }), zv_open: '["Rehberlik"]',
    } });
    const before = await d.page.evaluate(() => ({ ...localStorage }));
    await panelAc(d.page);
    await d.page.fill('#jxEmail', 'ayse@okul.k12.tr');
    await d.page.fill('#jxPw', 'Rehber.2026!');
    await esitle(d.page, () => d.page.click('#jxLogin'), { reload: Object.keys(expected).length > 0 });
    const after = await d.page.evaluate(() => ({ ...localStorage }));

    const own = ['jx_acct', 'jx_meta_zv', 'jx_last_zv'];
    for (const k of new Set([...Object.keys(before), ...Object.keys(after)])) {
      if (own.includes(k)) continue;
      assert.equal(after[k], k in expected ? expected[k] : before[k], `${name}: ${k}`);
    }
    const acct = JSON.parse(after.jx_acct);
    assert.deepEqual([acct.email, acct.token], ['ayse@okul.k12.tr', TOKEN], `${name}: the account stays the one signed in`);
    assert.equal(after.jx_last_zv, status.source.includes('Son') ? '7' : '0', `${name}: jx_last_zv`);
    if (!Object.keys(expected).length) {
      await panelAc(d.page);
      assert.match(await d.page.textContent('#jxMsg'), status, name);
      assert.equal(await d.page.evaluate(() => window.__x), undefined, `${name}: text stays text`);
    }
    await d.context.close();
  }
});
