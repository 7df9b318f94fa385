// The page's scripts as index.html lists them: the one list every loader in the tests derives
// from, so a script that moves, joins or leaves the page needs no second edit here.
'use strict';
const fs = require('fs');
const path = require('path');

const WWW = path.join(__dirname, '..', '..', 'www');
const INDEX = fs.readFileSync(path.join(WWW, 'index.html'), 'utf8');
// Every local script, head and body, in document order.
const SCRIPTS = [...INDEX.matchAll(/<script\b[^>]*?\ssrc="([^"]+)"[^>]*><\/script>/g)].map(m => m[1])
  .filter(u => !/^[a-z]+:/.test(u));

const read = f => fs.readFileSync(path.join(WWW, f), 'utf8');

// The scripts from `from` (inclusive) up to `until` (exclusive), both by name; `without` drops
// the scripts whose names match it.
function scripts({ from, until, through, without } = {}) {
  const at = name => {
    const i = SCRIPTS.indexOf(name);
    if (i < 0) throw new Error(`index.html names no script ${name}`);
    return i;
  };
  const start = from ? at(from) : 0;
  const end = until ? at(until) : through ? at(through) + 1 : SCRIPTS.length;
  return SCRIPTS.slice(start, end).filter(f => !(without && without.test(f)));
}

// The engine: the shell's core (storage, hooks, screen table, start-up steps), the yearly data and
// the document engine, without the template families.
const ENGINE = scripts({ from: 'js/kabuk/depo.js', through: 'js/motor/docx.js' });

module.exports = { WWW, INDEX, SCRIPTS, scripts, read, ENGINE };
