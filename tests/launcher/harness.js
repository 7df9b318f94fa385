// Runs the real launcher as a user would start it, with a stand-in browser that records its
// arguments and holds the profile lock until the test lets it go. Needs ports 47431-47435 free:
// the Makefile runs these tests in a network namespace of their own when it can.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');

const REPO = path.join(__dirname, '..', '..');
const BIN = process.env.KUZEYFENI_BIN || path.join(REPO, 'build', 'native', 'kuzeyfeni');
const STANDIN = process.env.KUZEYFENI_STANDIN ||
  path.join(REPO, 'build', 'native', 'tests', 'stand_in_browser');
const PORTS = [47431, 47432, 47433, 47434, 47435];

const sleep = ms => new Promise(r => setTimeout(r, ms));

async function waitFor(condition, limitMs, what) {
  const end = Date.now() + limitMs;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${limitMs} ms waiting for ${what}`);
    await sleep(100);
  }
}

// The body of GET /__ok_ping, or null when nothing answers.
function pingBody(port) {
  return new Promise(resolve => {
    const req = http.get({ host: '127.0.0.1', port, path: '/__ok_ping', timeout: 800 }, res => {
      let body = '';
      res.setEncoding('utf8').on('data', d => { body += d; }).on('end', () => resolve(body));
    });
    req.on('timeout', () => req.destroy());
    req.on('error', () => resolve(null));
  });
}

// A user's machine: a data folder, a runtime folder for the instance lock, and a PATH on which
// the stand-in is the first browser found.
// dataRoot: where the launcher will find LOCALAPPDATA (wine sets its own for Windows programs).
function makeWorld({ browser = true, dataRoot } = {}) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-baslat-'));
  const dirs = ['bin', 'data', 'run', 'record'].map(d => path.join(root, d));
  dirs.forEach(d => fs.mkdirSync(d));
  if (browser) fs.symlinkSync(STANDIN, path.join(root, 'bin', 'microsoft-edge'));
  const env = { ...process.env, PATH: `${path.join(root, 'bin')}:/usr/bin:/bin`,
    LOCALAPPDATA: path.join(root, 'data'), XDG_RUNTIME_DIR: path.join(root, 'run'),
    KFN_STANDIN_RECORD: path.join(root, 'record') };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const dataDir = path.join(dataRoot || path.join(root, 'data'), 'Pergelim', 'Kuzeyfeni');
  const profile = path.join(dataDir, 'Profil');
  const started = [];
  return {
    root, env, dataDir, profile,
    start(args = []) {
      const child = spawn(BIN, args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
      child.out = '';
      child.err = '';
      child.stdout.setEncoding('utf8').on('data', d => { child.out += d; });
      child.stderr.setEncoding('utf8').on('data', d => { child.err += d; });
      child.ended = new Promise(resolve => child.once('exit', code => resolve(code)));
      started.push(child);
      return child;
    },
    // The argument lists of every browser start so far.
    browserStarts() {
      const dir = path.join(root, 'record');
      return fs.readdirSync(dir).filter(f => f.endsWith('.args'))
        .map(f => fs.readFileSync(path.join(dir, f), 'utf8').split('\n').slice(0, -1));
    },
    log() {
      try { return fs.readFileSync(path.join(dataDir, 'baslatici.log'), 'utf8'); } catch { return ''; }
    },
    closeWindow() { fs.writeFileSync(path.join(profile, 'stop'), ''); },
    async cleanup() {
      try { fs.writeFileSync(path.join(profile, 'stop'), ''); } catch {}
      for (const child of started) if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
      await Promise.all(started.map(c => c.ended));
      await sleep(200);  // stand-ins see the stop file within 100 ms
      fs.rmSync(root, { recursive: true, force: true });
    },
  };
}

// A program that holds a port and answers every request with the given text.
function occupy(port, answer) {
  const server = answer === null
    ? net.createServer(socket => socket.destroy())
    : http.createServer((req, res) => res.end(answer));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

// A program that holds a port, takes every connection and never answers.
function holdSilently(port) {
  const sockets = new Set();
  const server = net.createServer(socket => {
    sockets.add(socket);
    socket.on('error', () => {});
    socket.on('close', () => sockets.delete(socket));
  });
  const close = server.close.bind(server);
  server.close = done => { sockets.forEach(s => s.destroy()); return close(done); };
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { BIN, PORTS, sleep, waitFor, pingBody, makeWorld, occupy, holdSilently };
