// The hand-over of a second start: from starting the launcher while one of this user's launchers
// already serves, to the second one ending after it opened the window on the running one. Measured
// with the first port free (the running launcher serves on 47431) and with the first port held by
// another program (it serves on 47432). Runs the real launcher with the stand-in browser of the
// launcher tests, so it needs ports 47431-47435 free: it runs itself again in a network namespace
// of its own (tools/isolated-network.sh) and stops when the ports are taken all the same.
// Settings: KUZEYFENI_BIN, KUZEYFENI_STANDIN (as for tests/launcher), ROUNDS (default 7).
'use strict';
const { spawnSync } = require('child_process');
const net = require('net');
const path = require('path');
const { PORTS, makeWorld, occupy, pingBody, waitFor } = require('../tests/launcher/harness');
const { median } = require('./olcum');

if (process.env.KFN_AYRI_AG !== '1') {
  const run = spawnSync(path.join(__dirname, '..', 'tools', 'isolated-network.sh'),
    ['env', 'KFN_AYRI_AG=1', process.execPath, __filename], { stdio: 'inherit' });
  process.exit(run.status === null ? 1 : run.status);
}

const ROUNDS = Number(process.env.ROUNDS || 7);

async function handOvers(firstPortTaken) {
  const world = makeWorld();
  const other = firstPortTaken ? await occupy(47431, '<!doctype html><title>başka</title>') : null;
  const serving = firstPortTaken ? 47432 : 47431;
  const times = [];
  try {
    world.start();
    await waitFor(async () => (await pingBody(serving)) !== null, 15000, `the first launcher on ${serving}`);
    for (let i = 0; i < ROUNDS; i++) {
      const startedAt = process.hrtime.bigint();
      const second = world.start();
      const code = await second.ended;
      times.push(Number(process.hrtime.bigint() - startedAt) / 1e6);
      if (code !== 0) throw new Error(`the second start ended with ${code}`);
    }
    const wrong = world.browserStarts().slice(1).filter(a => a[0] !== `--app=http://127.0.0.1:${serving}/yukle.html`);
    if (wrong.length) throw new Error(`a window opened elsewhere: ${wrong[0][0]}`);
  } finally {
    await world.cleanup();
    if (other) await new Promise(r => other.close(r));
  }
  return times;
}

function portFree(port) {
  return new Promise(resolve => {
    const server = net.createServer();
    server.once('error', () => resolve(false));
    server.listen(port, '127.0.0.1', () => server.close(() => resolve(true)));
  });
}

(async () => {
  const busy = (await Promise.all(PORTS.map(portFree))).some(free => !free);
  if (busy) throw new Error(`ports ${PORTS[0]}-${PORTS[PORTS.length - 1]} must be free for this measure`);
  for (const taken of [false, true]) {
    const times = await handOvers(taken);
    console.log(`${taken ? 'first port held by another program' : 'first port free'}: ` +
      `median ${median(times).toFixed(0)} ms, min ${Math.min(...times).toFixed(0)} ms, ` +
      `max ${Math.max(...times).toFixed(0)} ms over ${times.length} starts`);
  }
})().catch(e => { console.error(e.message); process.exit(1); });
