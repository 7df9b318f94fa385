// The accessibility check of a screen: axe-core run in the page, serious and critical faults only.
'use strict';
const assert = require('node:assert/strict');
const path = require('path');

const AXE = path.join(__dirname, '..', '..', 'node_modules', 'axe-core', 'axe.min.js');

async function axeCheck(page, where) {
  if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ path: AXE });
  const found = await page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.filter(v => v.impact === 'serious' || v.impact === 'critical')
      .map(v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '));
  });
  assert.deepEqual(found, [], `accessibility faults on ${where}`);
}

module.exports = { axeCheck };
