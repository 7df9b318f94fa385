'use strict';
// The launcher's server as a process: what the data folder holds, and how many connections a
// client opens, must not end it or make it stop answering.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const path = require('path');
const { BIN, sleep, waitFor, pingBody, makeWorld } = require('./harness');

function get(port, urlPath) {
  return new Promise(resolve => {
    const req = http.get({ host: '127.0.0.1', port, path: urlPath, timeout: 3000 }, res => {
      let body = '';
      res.setEncoding('utf8').on('data', d => { body += d; }).on('end', () => resolve({ status: res.statusCode, body }));
    });
    req.on('timeout', () => req.destroy());
    req.on('error', () => resolve({ status: 0, body: '' }));
  });
}

// Starts the launcher through sh, which first applies the given limits.
function startLimited(world, shellPrefix, args) {
  const child = spawn('sh', ['-c', `${shellPrefix}; exec "$0" "$@"`, BIN, ...args],
    { env: world.env, stdio: ['ignore', 'pipe', 'pipe'] });
  child.out = '';
  child.stdout.setEncoding('utf8').on('data', d => { child.out += d; });
  child.ended = new Promise(resolve => child.once('exit', code => resolve(code)));
  return child;
}

// Clock ticks of processor time the process has used so far.
function cpuTicks(pid) {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
  return Number(fields[11]) + Number(fields[12]);  // utime, stime
}

test('a folder named surum.txt in the data folder ends no mode', async t => {
  const world = makeWorld();
  t.after(() => world.cleanup());
  fs.mkdirSync(path.join(world.dataDir, 'surum.txt'), { recursive: true });

  const selfTest = world.start(['test']);
  assert.strictEqual(await selfTest.ended, 0, selfTest.out);
  assert.match(selfTest.out, /\nkaynak: gömülü\nTAMAM\n$/);

  const server = world.start(['sunucu']);
  await waitFor(() => server.out === 'http://127.0.0.1:47431/\n', 10000, 'the address line');
  for (const page of ['/', '/yukle.html', '/yok.js']) await get(47431, page);
  const start = await get(47431, '/yukle.html');
  assert.strictEqual(start.status, 200);
  assert.strictEqual(server.exitCode, null, 'the server still runs');
  server.kill('SIGKILL');
  await server.ended;

  const launcher = world.start();
  await waitFor(() => world.browserStarts().length === 1, 10000, 'the window');
  assert.strictEqual((await get(47431, '/yukle.html')).status, 200);
  assert.strictEqual(launcher.exitCode, null);
});

// At 64 descriptors the connection cap keeps the server below the limit; at 10 its own sockets
// reach it, so accepting fails and must make room instead of retrying at once: a closed idle
// connection frees a descriptor for the next client at once, and a failure that frees nothing
// waits. Either way a client queued behind all the idle ones is answered within the ping's time,
// however busy the machine (at a timer's 10 ms a connection it waited some three seconds).
for (const limit of [64, 10]) {
  test(`at a descriptor limit of ${limit}, hundreds of idle connections neither spin the server nor silence the ping`, async t => {
    const world = makeWorld();
    const sockets = [];
    const server = startLimited(world, `ulimit -n ${limit}`, ['sunucu']);
    t.after(async () => {
      sockets.forEach(s => s.destroy());
      server.kill('SIGKILL');
      await server.ended;
      await world.cleanup();
    });
    await waitFor(() => server.out === 'http://127.0.0.1:47431/\n', 10000, 'the address line');

    // Far more connections than descriptors; each sends nothing and waits.
    for (let i = 0; i < 300; i++) {
      const socket = net.connect(47431, '127.0.0.1');
      socket.on('error', () => {});
      sockets.push(socket);
    }
    assert.strictEqual(await pingBody(47431), 'kuzeyfeni-1.1.7', 'a ping queued behind 300 idle connections');
    await sleep(1000);
    const before = cpuTicks(server.pid);
    await sleep(2000);
    const used = cpuTicks(server.pid) - before;
    // A loop retrying a failing accept uses a whole core: some 200 ticks in these two seconds.
    assert.ok(used < 40, `the idle server used ${used} ticks in 2 s`);
    assert.strictEqual(await pingBody(47431), 'kuzeyfeni-1.1.7');
    assert.strictEqual((await get(47431, '/yukle.html')).status, 200);
  });
}

test('the log is created readable by all (0644) whatever the umask', async t => {
  const world = makeWorld();
  t.after(() => world.cleanup());
  const launcher = startLimited(world, 'umask 077', []);
  t.after(() => launcher.kill('SIGKILL'));
  await waitFor(() => world.browserStarts().length === 1, 10000, 'the window');
  const log = path.join(world.dataDir, 'baslatici.log');
  assert.match(fs.readFileSync(log, 'utf8'), /sunucu: 47431/);
  assert.strictEqual(fs.statSync(log).mode & 0o777, 0o644);
  assert.strictEqual(fs.statSync(path.join(world.dataDir, 'baslatici.anahtar')).mode & 0o777, 0o600);
});
