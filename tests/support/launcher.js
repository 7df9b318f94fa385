// Starts the real launcher in server-only mode with a data folder of its own, for tests that
// need the page exactly as the launcher serves it.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const REPO = path.join(__dirname, '..', '..');
const DEFAULT_BIN = path.join(REPO, 'build', 'native', 'kuzeyfeni');
const ADDRESS_LINE = /^http:\/\/127\.0\.0\.1:(\d+)\/$/;

async function startLauncher({ bin = process.env.KUZEYFENI_BIN || DEFAULT_BIN, timeoutMs = 10000 } = {}) {
  const dataDir = await fs.promises.mkdtemp(path.join(os.tmpdir(), 'kuzeyfeni-veri-'));
  const removeDataDir = () => fs.promises.rm(dataDir, { recursive: true, force: true });
  const child = spawn(bin, ['sunucu'], {
    env: { ...process.env, LOCALAPPDATA: dataDir },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const exited = new Promise(resolve => child.once('exit', resolve));

  let stdout = '';
  let stderr = '';
  child.stderr.setEncoding('utf8').on('data', d => { stderr += d; });

  let port;
  try {
    port = await new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(
        `launcher ${bin} printed no address line within ${timeoutMs} ms; stdout: ${JSON.stringify(stdout)}, stderr: ${JSON.stringify(stderr)}`)), timeoutMs);
      const done = (fn, value) => { clearTimeout(timer); fn(value); };
      child.once('error', e => done(reject, new Error(`cannot start launcher ${bin}: ${e.message}`)));
      child.once('exit', (code, signal) => done(reject, new Error(
        `launcher ${bin} ended (code ${code}, signal ${signal}) before printing its address; stdout: ${JSON.stringify(stdout)}, stderr: ${JSON.stringify(stderr)}`)));
      child.stdout.setEncoding('utf8').on('data', d => {
        stdout += d;
        for (const line of stdout.split(/\r?\n/)) {
          const m = ADDRESS_LINE.exec(line.trim());
          if (m) return done(resolve, Number(m[1]));
        }
      });
    });
  } catch (e) {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill('SIGKILL');
      await exited;
    }
    await removeDataDir();
    throw e;
  }

  async function stop() {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill('SIGTERM');
      const hard = setTimeout(() => child.kill('SIGKILL'), 3000);
      await exited;
      clearTimeout(hard);
    }
    await removeDataDir();
  }

  return { url: `http://127.0.0.1:${port}/`, port, dataDir, stop };
}

module.exports = { startLauncher };
