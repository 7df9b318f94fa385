// The document engine as the page sets it up: every module the composition root imports before the
// shell's screens, in the same order, in a jsdom window. With `ev` the data-driven templates are
// registered as the main screen registers them. `now` fixes the page's clock (a local date and time).
'use strict';
const { pencere, moduller } = require('./modul.js');

// Everything before the shell's screens: the shell's core, the yearly data, the engine and the
// template families. `ve` names modules to set up after them; `oncesine` maps a module's name to
// code that runs just before it; `degistir` maps a module's name to the text that stands in for it.
const ENGINE = moduller({ until: 'js/kabuk/durum.js' });

function loadMotor({ ev = true, stored = {}, profile = {}, now, ve = [], oncesine = {}, degistir } = {}) {
  const parcalar = [...ENGINE, ...ve].flatMap(f => f in oncesine ? [{ kod: oncesine[f] }, f] : [f]);
  const { window } = pencere(parcalar, {
    html: '<!doctype html><html><head></head><body><div id="doc"></div></body></html>', stored, now, degistir, konsol: true,
  });
  if (ev && window.EV && typeof window.EV.init === 'function') {
    window.__profil = profile;
    window.eval('EV.init({ app: "zv", ZV: ZV, P: function () { return window.__profil; }, list: function () { return ZV.T; },' +
      ' open: function () {}, go: function () {}, msg: function () {} }); ZV.listeKurali();');
  }
  return window;
}

const plain = x => JSON.parse(JSON.stringify(x));

module.exports = { loadMotor, plain, ENGINE };
