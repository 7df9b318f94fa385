'use strict';
// The Windows executable under wine: its data folder, its single-instance mutex, its window on a
// running instance, and the message-box path when every port is taken. Runs only when
// KUZEYFENI_EXE names the cross-built executable (the Makefile's Windows tests set it).
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PORTS, waitFor, pingBody, makeWorld, occupy } = require('./harness');

const EXE = process.env.KUZEYFENI_EXE;
const STANDIN_EXE = EXE && path.join(path.dirname(EXE), 'tests', 'stand_in_browser.exe');

// Wine gives Windows programs its own LOCALAPPDATA, inside the wine prefix.
const WINE_LOCAL = process.env.WINEPREFIX &&
  path.join(process.env.WINEPREFIX, 'drive_c', 'users', os.userInfo().username, 'AppData', 'Local');
const skip = !EXE ? 'KUZEYFENI_EXE is not set'
  : !WINE_LOCAL || !fs.existsSync(WINE_LOCAL) ? 'no initialised WINEPREFIX' : false;

// A Windows user's machine: Edge is found below LOCALAPPDATA (the stand-in in its place).
function windowsWorld() {
  const world = makeWorld({ browser: false, dataRoot: WINE_LOCAL });
  const edgeRoot = path.join(WINE_LOCAL, 'Microsoft', 'Edge');
  const edge = path.join(edgeRoot, 'Application');
  fs.rmSync(path.join(WINE_LOCAL, 'Pergelim'), { recursive: true, force: true });
  fs.mkdirSync(edge, { recursive: true });
  fs.copyFileSync(STANDIN_EXE, path.join(edge, 'msedge.exe'));
  world.startExe = (args = []) => {
    const child = spawn('wine', [EXE, ...args], { env: world.env, stdio: ['ignore', 'pipe', 'pipe'] });
    child.out = '';
    child.stdout.setEncoding('utf8').on('data', d => { child.out += d; });
    child.ended = new Promise(resolve => child.once('exit', code => resolve(code)));
    return child;
  };
  const cleanup = world.cleanup;
  world.cleanup = async () => {
    await cleanup();
    fs.rmSync(path.join(WINE_LOCAL, 'Pergelim'), { recursive: true, force: true });
    fs.rmSync(edgeRoot, { recursive: true, force: true });
  };
  return world;
}

test('serves, logs in the data folder below LOCALAPPDATA, and a second start reuses the instance', { skip }, async t => {
  const world = windowsWorld();
  const first = world.startExe();
  t.after(async () => { first.kill('SIGKILL'); await world.cleanup(); });

  await waitFor(() => world.browserStarts().length === 1, 30000, 'the first window');
  assert.strictEqual(await pingBody(47431), 'kuzeyfeni-1.1.7');
  const log = world.log();
  assert.match(log, /^\[\d+\] \d{4}\/\d\d\/\d\d \d\d:\d\d:\d\d sunucu: 47431 kaynak: gömülü\r?\n$/);
  assert.strictEqual(world.browserStarts()[0][0], '--app=http://127.0.0.1:47431/yukle.html');
  assert.ok(fs.existsSync(path.join(world.profile, 'Default', 'Preferences')));

  const second = world.startExe();
  assert.strictEqual(await second.ended, 0);
  await waitFor(() => world.browserStarts().length === 2, 10000, 'the second window');
  assert.strictEqual(world.log(), log, 'the second start neither served nor logged');
  assert.strictEqual(await pingBody(47432), null);

  world.closeWindow();
  assert.strictEqual(await first.ended, 0);
});

test('every port taken: the message-box path, exit 0, no window, no log line', { skip }, async t => {
  const world = windowsWorld();
  const others = await Promise.all(PORTS.map(p => occupy(p, 'dolu')));
  t.after(async () => {
    await world.cleanup();
    await Promise.all(others.map(o => new Promise(r => o.close(r))));
  });
  const launcher = world.startExe();
  assert.strictEqual(await launcher.ended, 0);
  assert.deepStrictEqual(world.browserStarts(), [], world.log());
  assert.strictEqual(world.log(), '');
});

test('the Windows command line: -/Test runs the self-test, sunucu guncelle serves', { skip }, async t => {
  const world = windowsWorld();
  t.after(() => world.cleanup());
  const selfTest = world.startExe(['-/Test']);
  assert.strictEqual(await selfTest.ended, 0);
  assert.match(selfTest.out, /\nkaynak: gömülü\nTAMAM\n$/);
  const server = world.startExe(['sunucu', 'guncelle']);
  t.after(() => server.kill('SIGKILL'));
  await waitFor(() => server.out === 'http://127.0.0.1:47431/\n', 30000, 'the address line');
  assert.strictEqual(await pingBody(47431), 'kuzeyfeni-1.1.7');
  assert.strictEqual(world.browserStarts().length, 0);
});

test('with no browser, a rundll32.exe placed beside the program is never started', { skip }, async t => {
  const world = makeWorld({ browser: false, dataRoot: WINE_LOCAL });
  fs.rmSync(path.join(WINE_LOCAL, 'Pergelim'), { recursive: true, force: true });
  const folder = path.join(world.root, 'program');
  fs.mkdirSync(folder);
  fs.copyFileSync(EXE, path.join(folder, 'kuzeyfeni.exe'));
  fs.copyFileSync(STANDIN_EXE, path.join(folder, 'rundll32.exe'));
  const launcher = spawn('wine', [path.join(folder, 'kuzeyfeni.exe')],
    { env: world.env, cwd: folder, stdio: 'ignore' });
  const ended = new Promise(resolve => launcher.once('exit', resolve));
  t.after(async () => {
    launcher.kill('SIGKILL');
    await ended;
    await world.cleanup();
    fs.rmSync(path.join(WINE_LOCAL, 'Pergelim'), { recursive: true, force: true });
  });
  await waitFor(async () => (await pingBody(47431)) !== null, 30000, 'the server');
  await waitFor(() => /sunucu: 47431/.test(world.log()), 10000, 'the log line');
  // The default handler is started right after the log line; give it time to record if it is ours.
  await new Promise(r => setTimeout(r, 5000));
  assert.deepStrictEqual(world.browserStarts(), []);
});

test('a link in the update folder that leads out of it shows nothing of where it leads', { skip }, async t => {
  const world = windowsWorld();
  t.after(() => world.cleanup());
  fs.mkdirSync(path.join(world.dataDir, 'www'), { recursive: true });
  fs.writeFileSync(path.join(world.dataDir, 'surum.txt'), '9.0');
  fs.writeFileSync(path.join(world.dataDir, 'www', 'index.html'), '<title>Kuzeyfeni</title> güncel');
  fs.writeFileSync(path.join(world.dataDir, 'www', 'paket.js'), '"tur": "tam"');
  fs.symlinkSync('/etc', path.join(world.dataDir, 'www', 'etc'));
  fs.symlinkSync('/', path.join(world.dataDir, 'www', 'kok'));
  const server = world.startExe(['sunucu']);
  t.after(() => server.kill('SIGKILL'));
  await waitFor(() => server.out === 'http://127.0.0.1:47431/\n', 30000, 'the address line');
  const get = p => new Promise(resolve => {
    require('http').get({ host: '127.0.0.1', port: 47431, path: p }, res => {
      let body = '';
      res.setEncoding('utf8').on('data', d => { body += d; }).on('end', () => resolve({ status: res.statusCode, body }));
    }).on('error', () => resolve({ status: 0, body: '' }));
  });
  assert.strictEqual((await get('/')).body, '<title>Kuzeyfeni</title> güncel');
  for (const p of ['/etc/passwd', '/etc/', '/kok/', '/kok/etc/passwd']) {
    const answer = await get(p);
    assert.strictEqual(answer.status, 404, `${p}: ${answer.body.slice(0, 80)}`);
  }
});
