'use strict';
// The launcher with Debian's Chromium in a virtual X display: the window opens in app mode on the
// launcher's own profile, loads the application from the launcher, and closing it ends the launcher.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { sleep, waitFor, pingBody, makeWorld } = require('./harness');

const CHROMIUM = process.env.CHROMIUM_BIN || '/usr/bin/chromium';
const DEBUG_PORT = 9333;

async function debugTargets() {
  try {
    const res = await fetch(`http://127.0.0.1:${DEBUG_PORT}/json/list`);
    return res.ok ? await res.json() : null;
  } catch { return null; }
}

test('Chromium shows the application in app mode and closing it ends the launcher', async t => {
  const display = `:${90 + (process.pid % 9)}`;
  const xvfb = spawn('Xvfb', [display, '-nolisten', 'tcp', '-screen', '0', '1400x1000x24'],
    { stdio: 'ignore' });
  const world = makeWorld({ browser: false });
  t.after(async () => {
    await world.cleanup();
    xvfb.kill();
  });
  // As root Chromium needs --no-sandbox; the wrapper adds it and a debugging port for the test,
  // and passes the launcher's arguments on unchanged.
  const wrapper = path.join(world.root, 'bin', 'microsoft-edge');
  fs.writeFileSync(wrapper, `#!/bin/sh\nexec ${CHROMIUM} --no-sandbox --disable-gpu ` +
    `--disable-dev-shm-usage --remote-debugging-port=${DEBUG_PORT} "$@"\n`, { mode: 0o755 });
  world.env.DISPLAY = display;
  await sleep(500);

  const launcher = world.start();
  const target = await waitFor(async () => {
    const list = await debugTargets();
    return list && list.find(p => p.type === 'page' && p.url === 'http://127.0.0.1:47431/yukle.html' &&
      p.title === 'Kuzeyfeni');
  }, 45000, 'the application window');
  assert.ok(target);

  const browser = await chromium.connectOverCDP(`http://127.0.0.1:${DEBUG_PORT}`);
  const page = browser.contexts()[0].pages().find(p => p.url().endsWith('/yukle.html'));
  await page.waitForSelector('header h1');
  assert.match(await page.textContent('header h1'), /^Kuzeyfeni\s*v1\.1\.7/);
  assert.ok(fs.lstatSync(path.join(world.profile, 'SingletonLock')).isSymbolicLink(),
    'the browser took the launcher\'s own profile');
  assert.ok(fs.existsSync(path.join(world.profile, 'Default', 'Preferences')));

  await sleep(6000);  // let the watch see the window
  const session = await browser.newBrowserCDPSession();
  const closedAt = Date.now();
  await session.send('Browser.close').catch(() => {});
  assert.strictEqual(await launcher.ended, 0);
  const after = Date.now() - closedAt;
  assert.ok(after >= 4500 && after <= 12000, `ended ${after} ms after the browser closed`);
  assert.strictEqual(await pingBody(47431), null);
});
