// The application page in a jsdom window, as the browser runs it: every body script of index.html
// in order, then the document-parsed event, so the start-up steps run. `stored` seeds local
// storage; `withXlsx` puts the spreadsheet reader in place (the page would load it on first use);
// `without` leaves out the scripts whose names match it; `now` fixes the page's clock (a local
// date and time, see saat.js).
'use strict';
const { JSDOM, VirtualConsole } = require('jsdom');
const { INDEX, scripts, read } = require('./sayfa.js');
const { saatiSabitle } = require('./saat.js');

const wait = ms => new Promise(ok => setTimeout(ok, ms));

async function openPage({ stored = {}, withXlsx = false, without, url = 'http://127.0.0.1/', now } = {}) {
  const virtualConsole = new VirtualConsole();
  const errors = [];
  virtualConsole.on('jsdomError', e => errors.push(e.message));
  virtualConsole.on('error', (...a) => errors.push(a.map(String).join(' ')));
  const { window } = new JSDOM(INDEX.replace(/<script\b[^>]*><\/script>/g, ''), { runScripts: 'outside-only', url, virtualConsole });
  if (now) saatiSabitle(window, now);
  for (const [k, v] of Object.entries(stored)) window.localStorage.setItem(k, typeof v === 'string' ? v : JSON.stringify(v));
  if (withXlsx) window.eval(read('xlsx.js'));
  for (const f of scripts({ from: 'js/kabuk/depo.js', without })) window.eval(read(f));
  window.document.dispatchEvent(new window.Event('DOMContentLoaded'));
  await wait(5);
  return { window, errors, $: id => window.document.getElementById(id) };
}

module.exports = { openPage, wait };
