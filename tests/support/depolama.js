// A page's local storage as the user's data, and the keys that differ between two such snapshots.
// The account module's change log (jx_meta_…) notes every write of a tracked key; it is its own
// bookkeeping and left out.
'use strict';

const storage = page => page.evaluate(() => {
  const s = {};
  for (let i = 0; i < localStorage.length; i++) {
    const k = localStorage.key(i);
    if (!k.startsWith('jx_meta_')) s[k] = localStorage.getItem(k);
  }
  return s;
});

const changed = (a, b) => [...new Set([...Object.keys(a), ...Object.keys(b)])].filter(k => a[k] !== b[k]).sort();

module.exports = { storage, changed };
