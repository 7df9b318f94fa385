// The two package hooks wait for what they need (the main screen's `sel`, the class-list module)
// on short timers, harmlessly, and then wrap `sel` in their fixed order.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { JSDOM } = require('jsdom');

const WWW = path.join(__dirname, '..', '..', 'www');
const read = f => fs.readFileSync(path.join(WWW, f), 'utf8');
const wait = ms => new Promise(ok => setTimeout(ok, ms));
const plain = x => JSON.parse(JSON.stringify(x));

const PAGE = '<!doctype html><head><title>Tebeşirim</title></head><body><header><h1>Tebeşirim <small>v0</small></h1></header><section id="work"></section></body>';

function page() {
  const { window } = new JSDOM(PAGE, { runScripts: 'outside-only', url: 'http://127.0.0.1/' });
  for (const f of ['js/depo.js', 'js/meb.js', 'js/zv.js']) window.eval(read(f));
  window.eval(`ZV.T.push(
    { id: "gorusme", kat: "Rehberlik", baslik: "Görüşme", alan: [], build: function () { return []; } },
    { id: "sinav", kat: "Yazılı / Sınav", baslik: "Sınav", alan: [], build: function () { return []; } });`);
  return window;
}

test('without the main screen the hooks filter and wait; once it appears they wrap its sel in order', async () => {
  const w = page();
  for (const f of ['paket.js', 'ekler.js', 'rehberlik-ek.js']) w.eval(read(f));
  w.cagrilar = [];
  w.eval(`KFN.arac({ id: "kfn_icmal", kat: "Rehberlik", baslik: "İcmal", alan: [] },
    function (id) { cagrilar.push("icmal:" + id); }, true);`);
  await wait(150);
  assert.deepEqual(plain(w.ZV.T.map(t => t.id)), ['gorusme'], 'filtered at once');
  assert.equal(w.document.title, 'Kuzeyfeni');
  assert.equal(w.__zvekSel, undefined, 'still waiting for sel');
  assert.equal(w.__kfn11, undefined, 'the edition hook waits for the class-list hook');

  w.eval(`window.sel = function (id) { cagrilar.push("ana:" + id); };
    window.msg = function (text, tur) { cagrilar.push("msg:" + text + ":" + tur); };
    window.cats = function () { cagrilar.push("cats"); };`);
  await wait(150);
  assert.equal(w.__zvekSel, true);
  assert.equal(w.__kfn11, true);
  assert.deepEqual(plain(w.ZV.T.map(t => t.id)), ['gorusme', 'kfn_icmal']);
  assert.equal(w.document.querySelector('header h1').textContent, 'Kuzeyfeni v1.1.7');

  w.cagrilar = [];
  for (const id of ['gorusme', 'sinav', 'kfn_icmal']) w.sel(id);
  assert.deepEqual(plain(w.cagrilar), ['ana:gorusme', 'msg:Bu bölüm bu pakette yok.:err', 'icmal:kfn_icmal']);
  assert.equal(w.document.querySelectorAll('#kfn11-baslik').length, 1);
});
