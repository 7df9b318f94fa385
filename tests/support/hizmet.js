// Starts the real account and data service against the PostgreSQL of the environment: the
// page tests run inside service/tools/with-postgres.sh (make test-page does that), which creates a
// throw-away cluster and exports PGHOST, PGPORT, PGUSER, PGPASSWORD and PGDATABASE. The service
// listens on a free port of 127.0.0.1 and serves its data files from a folder of its own.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const REPO = path.join(__dirname, '..', '..');
const DEFAULT_BIN = path.join(REPO, 'build', 'service', 'kuzeyfeni-hizmet');
const ADDRESS_LINE = /^listening on (http:\/\/127\.0\.0\.1:\d+)\/$/m;

async function startService({ bin = process.env.KUZEYFENI_HIZMET_BIN || DEFAULT_BIN, options = [], timeoutMs = 20000 } = {}) {
  if (!process.env.PGHOST && !process.env.PGDATABASE) {
    throw new Error('no PostgreSQL in the environment: run these tests through service/tools/with-postgres.sh (make test-page does)');
  }
  if (!fs.existsSync(bin)) throw new Error(`no service at ${bin}: build it with make service-build`);
  const dataDir = await fs.promises.mkdtemp(path.join(os.tmpdir(), 'kuzeyfeni-hizmet-veri-'));
  const child = spawn(bin, ['--port=0', `--data=${dataDir}`, ...options], { stdio: ['ignore', 'pipe', 'pipe'] });
  const exited = new Promise(resolve => child.once('exit', resolve));
  let stdout = '', stderr = '';
  child.stderr.setEncoding('utf8').on('data', d => { stderr += d; });
  let url;
  try {
    url = await new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`the service printed no address within ${timeoutMs} ms: ${stderr}`)), timeoutMs);
      child.once('exit', code => { clearTimeout(timer); reject(new Error(`the service ended (${code}): ${stderr}`)); });
      child.stdout.setEncoding('utf8').on('data', d => {
        stdout += d;
        const m = ADDRESS_LINE.exec(stdout);
        if (m) { clearTimeout(timer); resolve(m[1]); }
      });
    });
  } catch (e) {
    child.kill('SIGKILL');
    await exited;
    await fs.promises.rm(dataDir, { recursive: true, force: true });
    throw e;
  }

  async function stop() {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill('SIGTERM');
      await exited;
    }
    await fs.promises.rm(dataDir, { recursive: true, force: true });
  }

  // A statement run by psql against the service's database (for what only time would do, such as
  // a sign-in that has expired); gives psql's unaligned output.
  function sql(statement) {
    return execFileSync('psql', ['-qAt', '-v', 'ON_ERROR_STOP=1', '-c', statement], { encoding: 'utf8' }).trim();
  }

  function writeData(name, content) {
    fs.writeFileSync(path.join(dataDir, name), typeof content === 'string' ? content : JSON.stringify(content));
  }

  return { url, dataDir, stop, sql, writeData, log: () => stderr };
}

module.exports = { startService };
