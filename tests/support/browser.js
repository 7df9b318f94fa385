// Debian's Chromium driven by playwright-core. Every host name except 127.0.0.1 fails to
// resolve, so nothing a page does can leave the machine.
'use strict';
const { chromium } = require('playwright-core');

const CHROMIUM = process.env.CHROMIUM_BIN || '/usr/bin/chromium';
const ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1',
];

// Under tools/at-moment.sh (libfaketime) Chromium cannot start with the faked clock. It then runs
// on the real one, in the test's time zone, and every page of every context gets the test
// process's clock (the moment chosen, running on) through playwright's clock; a test that sets
// its own clock overrides it.
async function launchBrowser() {
  const faked = Boolean(process.env.FAKETIME && process.env.LD_PRELOAD);
  const env = faked ? Object.fromEntries(Object.entries(process.env).filter(([k]) => !/^(LD_PRELOAD|FAKETIME)/.test(k))) : undefined;
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: ARGS, env });
  if (faked) {
    const newContext = browser.newContext.bind(browser);
    browser.newContext = async options => {
      const context = await newContext(options);
      await context.clock.setSystemTime(Date.now());
      return context;
    };
  }
  return browser;
}

module.exports = { launchBrowser };
