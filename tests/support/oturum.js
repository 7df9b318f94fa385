// One real launcher (server-only, a data folder of its own) and one browser for a test file:
// started before its first test and stopped after its last, even when a test fails.
'use strict';
const { startLauncher } = require('./launcher.js');
const { launchBrowser } = require('./browser.js');

function oturumAc(test) {
  const o = { launcher: null, browser: null };
  test.before(async () => {
    o.launcher = await startLauncher();
    o.browser = await launchBrowser();
  });
  test.after(async () => {
    if (o.browser) await o.browser.close();
    if (o.launcher) await o.launcher.stop();
  });
  return o;
}

module.exports = { oturumAc };
