// The document engine as the page loads it: every script that index.html runs before the main
// screen, in the same order, in a jsdom window. With `ev` the data-driven templates are registered
// as the main screen registers them. `now` fixes the page's clock (a local date and time).
'use strict';
const fs = require('fs');
const path = require('path');
const { JSDOM } = require('jsdom');

const WWW = path.join(__dirname, '..', '..', 'www');
const INDEX = fs.readFileSync(path.join(WWW, 'index.html'), 'utf8');
const SCRIPTS = [...INDEX.matchAll(/<script src="([^"]+)"><\/script>/g)].map(m => m[1]);
const ENGINE = SCRIPTS.slice(0, SCRIPTS.indexOf('js/ana-ekran.js'));
const TEXTS = ENGINE.map(f => [f, fs.readFileSync(path.join(WWW, f), 'utf8')]);

function loadMotor({ ev = true, stored = {}, profile = {}, now } = {}) {
  const { window } = new JSDOM('<!doctype html><html><head></head><body><div id="doc"></div></body></html>',
    { runScripts: 'outside-only', url: 'http://127.0.0.1/' });
  if (now) {
    window.eval(`(function () {
      var Gercek = Date, sabit = new Gercek(${JSON.stringify(now)}).getTime();
      function Sahte(a, b, c, d, e, f, g) {
        if (!(this instanceof Sahte)) return new Gercek(sabit).toString();
        if (arguments.length === 0) return new Gercek(sabit);
        if (arguments.length === 1) return new Gercek(a);
        return new Gercek(a, b, c === undefined ? 1 : c, d || 0, e || 0, f || 0, g || 0);
      }
      Sahte.prototype = Gercek.prototype;
      Sahte.now = function () { return sabit; };
      Sahte.UTC = Gercek.UTC; Sahte.parse = Gercek.parse;
      window.Date = Sahte;
    })();`);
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
