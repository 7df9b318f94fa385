'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { PORTS, sleep, waitFor, pingBody, makeWorld, occupy, holdSilently } = require('./harness');

const PREFERENCES = '{"download":{"prompt_for_download":true,"directory_upgrade":true},' +
  '"browser":{"has_seen_welcome_page":true}}';
const LOG_LINE = /^\[(\d+)\] \d{4}\/\d\d\/\d\d \d\d:\d\d:\d\d (.*)$/;

async function servingPorts() {
  const answers = await Promise.all(PORTS.map(pingBody));
  return PORTS.filter((p, i) => answers[i] === 'kuzeyfeni-1.1.7');
}

test('opens the window, serves, and ends 5-10 s after the last window closes', async t => {
  const world = makeWorld();
  t.after(() => world.cleanup());
  const launcher = world.start();
  await waitFor(() => world.browserStarts().length === 1, 10000, 'the browser to start');

  const [args] = world.browserStarts();
  assert.deepStrictEqual(args, [
    'http://127.0.0.1:47431/yukle.html'.replace(/^/, '--app='),
    `--user-data-dir=${world.profile}`,
    '--no-first-run', '--no-default-browser-check', '--disable-sync', '--lang=tr',
    '--disable-extensions', '--disable-background-networking', '--disable-component-update',
    '--disable-default-apps', '--no-pings',
    '--disable-features=msEdgeStartupBoost,EdgeCollections,msEdgeShopping',
    '--window-size=1300,880',
  ]);
  assert.strictEqual(fs.readFileSync(path.join(world.profile, 'Default', 'Preferences'), 'utf8'), PREFERENCES);
  assert.strictEqual(await pingBody(47431), 'kuzeyfeni-1.1.7');
  const lines = world.log().trim().split('\n');
  assert.strictEqual(lines.length, 1, world.log());
  const m = LOG_LINE.exec(lines[0]);
  assert.ok(m, lines[0]);
  assert.strictEqual(Number(m[1]), launcher.pid);
  assert.strictEqual(m[2], 'sunucu: 47431 kaynak: gömülü');

  await sleep(6000);  // seen at least once by the watch
  assert.strictEqual(launcher.exitCode, null, 'still serving while the window is open');
  const closedAt = Date.now();
  world.closeWindow();
  const code = await launcher.ended;
  const after = Date.now() - closedAt;
  assert.strictEqual(code, 0);
  assert.ok(after >= 4500 && after <= 11000, `ended ${after} ms after the window closed`);
  assert.strictEqual(await pingBody(47431), null, 'the server has closed');
});

test('a second start opens a window on the running instance and ends without serving', async t => {
  const world = makeWorld();
  t.after(() => world.cleanup());
  world.start();
  await waitFor(async () => (await pingBody(47431)) !== null, 10000, 'the first instance');
  const second = world.start();
  assert.strictEqual(await second.ended, 0);
  // The launcher ends once the browser has started; the browser records its arguments after.
  const starts = await waitFor(() => world.browserStarts().length === 2 && world.browserStarts(),
    5000, 'the second window');
  assert.ok(starts.every(a => a[0] === '--app=http://127.0.0.1:47431/yukle.html'));
  assert.deepStrictEqual(await servingPorts(), [47431]);
  assert.strictEqual(world.log().trim().split('\n').length, 1, 'a reusing launcher logs nothing');
});

// The running launcher serves on 47432 when something else holds 47431; a second start must find
// it there as quickly as it finds one on a free first port, whatever holds the first.
test('a second start finds its instance on a later port as quickly as on a free first port', async t => {
  async function secondStart(holdFirstPort) {
    const world = makeWorld();
    const holder = holdFirstPort ? await holdFirstPort() : null;
    const serves = holder ? 47432 : 47431;
    try {
      world.start();
      await waitFor(async () => (await pingBody(serves)) === 'kuzeyfeni-1.1.7', 15000, `the first instance on ${serves}`);
      const startedAt = Date.now();
      const second = world.start();
      assert.strictEqual(await second.ended, 0);
      const took = Date.now() - startedAt;
      const starts = await waitFor(() => world.browserStarts().length === 2 && world.browserStarts(),
        5000, 'the second window');
      assert.ok(starts.every(a => a[0] === `--app=http://127.0.0.1:${serves}/yukle.html`), JSON.stringify(starts));
      assert.deepStrictEqual(await servingPorts(), holder && holder.answersPing ? [47431, 47432] : [serves]);
      return took;
    } finally {
      await world.cleanup();
      if (holder) await new Promise(r => holder.close(r));
    }
  }
  async function anotherUsersLauncher() {
    const theirs = makeWorld();
    theirs.start();
    await waitFor(async () => (await pingBody(47431)) === 'kuzeyfeni-1.1.7', 15000, "the other user's launcher");
    return { answersPing: true, close: done => theirs.cleanup().then(done) };
  }

  const free = await secondStart(null);
  const cases = [
    { holder: 'a web server', hold: () => occupy(47431, '<!doctype html>'), wait: 0 },
    { holder: "another user's launcher", hold: anotherUsersLauncher, wait: 0 },
    // Its probe runs into the 800 ms time-out once.
    { holder: 'a program that never answers', hold: () => holdSilently(47431), wait: 800 },
  ];
  for (const c of cases) {
    const took = await secondStart(c.hold);
    assert.ok(took <= free + c.wait + 1500,
      `${c.holder} on the first port: the hand-over took ${took} ms, ${free} ms with the first port free`);
  }
});

test('five starts at once give exactly one server and five windows', async t => {
  const world = makeWorld();
  t.after(() => world.cleanup());
  const launchers = Array.from({ length: 5 }, () => world.start());
  await waitFor(() => world.browserStarts().length === 5, 30000, 'five windows');
  const ended = await Promise.race([Promise.all(launchers.slice(1).map(l => l.ended)), sleep(100)]);
  assert.deepStrictEqual(await servingPorts(), [47431]);
  const serving = launchers.filter(l => l.exitCode === null);
  assert.strictEqual(serving.length, 1, `exited: ${launchers.map(l => l.exitCode)} ${ended}`);
  assert.strictEqual((world.log().match(/sunucu: /g) || []).length, 1);
});

test('another program on the first port: served on the next, reused only when it proves it is ours', async t => {
  const cases = [
    { answer: '<!doctype html><title>başka</title>', serves: 47432 },
    { answer: 'kuzeyfeni', serves: 47432 },
    { answer: null, serves: 47432 },  // accepts and hangs up
    // Answers the ping like a launcher but cannot prove that it knows this user's secret.
    { answer: '  kuzeyfeni-0.9\n', serves: 47432 },
    { answer: 'kuzeyfeni-1.1.7', serves: 47432 },
    { answer: 'a'.repeat(64), serves: 47432 },
  ];
  for (const c of cases) {
    const world = makeWorld();
    const other = await occupy(47431, c.answer);
    try {
      world.start();
      await waitFor(() => world.browserStarts().length === 1, 15000, `a window (${c.answer})`);
      const [args] = world.browserStarts();
      if (c.serves) {
        assert.strictEqual(args[0], `--app=http://127.0.0.1:${c.serves}/yukle.html`, c.answer);
        assert.match(world.log(), new RegExp(`sunucu: ${c.serves} kaynak: gömülü`));
      }
    } finally {
      await world.cleanup();
      await new Promise(r => other.close(r));
    }
  }
});

test('all five ports taken: one message naming the range, no window, no log line', async t => {
  const world = makeWorld();
  const others = await Promise.all(PORTS.map(p => occupy(p, 'dolu')));
  t.after(async () => {
    await world.cleanup();
    await Promise.all(others.map(o => new Promise(r => o.close(r))));
  });
  const launcher = world.start();
  assert.strictEqual(await launcher.ended, 0);
  assert.strictEqual(launcher.err.trim(),
    'Pergelim Kuzeyfeni başlatılamadı: yerel bağlantı noktası (47431-47435) kullanımda.');
  assert.strictEqual(world.browserStarts().length, 0);
  assert.strictEqual(world.log(), '');
});

test('the first recognised argument decides', async t => {
  const cases = [
    { args: ['--TEST'], exit: 0, out: /\nTAMAM\n$/ },
    { args: ['/test'], exit: 0, out: /\nTAMAM\n$/ },
    { args: ['-/Test'], exit: 0, out: /\nTAMAM\n$/ },
    { args: ['GUNCELLE', 'test'], exit: 0, err: /^Kuzeyfeni ayrı bir üründür; Zilkutusu güncellemesi uygulanmaz\.\n$/ },
    { args: ['sunucu', 'guncelle'], serves: true },
    { args: ['TEST2', 'te-st'], window: true },
  ];
  for (const c of cases) {
    const world = makeWorld();
    try {
      const launcher = world.start(c.args);
      if (c.serves) {
        await waitFor(() => launcher.out === 'http://127.0.0.1:47431/\n', 10000, 'the address line');
        assert.strictEqual(await pingBody(47431), 'kuzeyfeni-1.1.7');
        assert.strictEqual(launcher.err, '');
        assert.strictEqual(world.browserStarts().length, 0);
      } else if (c.window) {
        await waitFor(() => world.browserStarts().length === 1, 10000, `a window for ${c.args}`);
      } else {
        assert.strictEqual(await launcher.ended, c.exit, c.args.join(' '));
        if (c.out) assert.match(launcher.out, c.out);
        if (c.err) assert.match(launcher.err, c.err);
        assert.strictEqual(world.browserStarts().length, 0);
      }
    } finally {
      await world.cleanup();
    }
  }
});

test('a data folder that cannot be made: still serves, logging to standard error', async t => {
  const world = makeWorld();
  t.after(() => world.cleanup());
  fs.writeFileSync(path.join(world.root, 'not-a-folder'), '');
  world.env.LOCALAPPDATA = path.join(world.root, 'not-a-folder');
  const launcher = world.start();
  await waitFor(async () => (await pingBody(47431)) !== null, 10000, 'the server');
  await waitFor(() => /sunucu: 47431 kaynak: gömülü\n/.test(launcher.err), 5000, 'the log line on stderr');
  assert.match(launcher.err, /^\[\d+\] \d{4}\/\d\d\/\d\d \d\d:\d\d:\d\d sunucu: 47431/);
});

test("another user's launcher on the first port is not reused: its secret is not ours", async t => {
  const theirs = makeWorld();
  const ours = makeWorld();
  t.after(async () => { await ours.cleanup(); await theirs.cleanup(); });
  theirs.start();
  await waitFor(() => theirs.browserStarts().length === 1, 10000, 'the other user\'s window');
  assert.strictEqual(await pingBody(47431), 'kuzeyfeni-1.1.7');
  ours.start();
  await waitFor(() => ours.browserStarts().length === 1, 40000, 'our window');
  assert.strictEqual(ours.browserStarts()[0][0], '--app=http://127.0.0.1:47432/yukle.html');
  assert.match(ours.log(), /sunucu: 47432 kaynak: gömülü/);
  const secret = path.join(ours.dataDir, 'baslatici.anahtar');
  assert.strictEqual(fs.statSync(secret).size, 32);
  assert.strictEqual(fs.statSync(secret).mode & 0o777, 0o600);
  assert.notDeepStrictEqual(fs.readFileSync(secret), fs.readFileSync(path.join(theirs.dataDir, 'baslatici.anahtar')));
});
