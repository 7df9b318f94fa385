// The document engine as the page loads it: every script that index.html runs before the main
// screen, in the same order, in a jsdom window. With `ev` the data-driven templates are registered
// as the main screen registers them. `now` fixes the page's clock (a local date and time).
'use strict';
const { JSDOM } = require('jsdom');

const { scripts, read } = require('./sayfa.js');
const { saatiSabitle } = require('./saat.js');

// Everything before the shell's screens: the shell's core, the yearly data, the engine and the
// template families.
const ENGINE = scripts({ from: 'js/kabuk/depo.js', until: 'js/kabuk/durum.js' });
const TEXTS = ENGINE.map(f => [f, read(f)]);

function loadMotor({ ev = true, stored = {}, profile = {}, now } = {}) {
  const { window } = new JSDOM('<!doctype html><html><head></head><body><div id="doc"></div></body></html>',
    { runScripts: 'outside-only', url: 'http://127.0.0.1/' });
  if (now) {
    saatiSabitle(window, now);
  }
  for (const [k, v] of Object.entries(stored)) window.localStorage.setItem(k, typeof v === 'string' ? v : JSON.stringify(v));
  for (const [, text] of TEXTS) window.eval(text);
  if (ev && window.EV && typeof window.EV.init === 'function') {
    window.__profil = profile;
    window.eval('EV.init({ app: "zv", ZV: ZV, P: function () { return window.__profil; }, list: function () { return ZV.T; },' +
      ' open: function () {}, go: function () {}, msg: function () {} }); ZV.listeKurali();');
  }
  return window;
}

const plain = x => JSON.parse(JSON.stringify(x));

module.exports = { loadMotor, plain, ENGINE };
