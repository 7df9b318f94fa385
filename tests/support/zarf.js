// Encrypted envelopes made by Node's own crypto, independently of the page: PBKDF2-SHA-256 to an
// AES-256-GCM key, the tag after the ciphertext, everything in standard Base64. A low iteration
// count keeps tests quick; readers take the count from the file.
'use strict';
const crypto = require('node:crypto');

function zarfla(payload, parola, { tekrar = 1000, tuz = crypto.randomBytes(16), iv = crypto.randomBytes(12) } = {}) {
  const key = crypto.pbkdf2Sync(Buffer.from(parola, 'utf8'), tuz, tekrar, 32, 'sha256');
  const c = crypto.createCipheriv('aes-256-gcm', key, iv);
  const text = typeof payload === 'string' ? payload : JSON.stringify(payload);
  const veri = Buffer.concat([c.update(text, 'utf8'), c.final(), c.getAuthTag()]);
  return { format: 'kfn-sifreli', v: 1, tur: 'yedek', uygulama: 'Kuzeyfeni 1.1.7', olusturma: '2026-12-16T10:00:00.000Z',
    kdf: { ad: 'PBKDF2-SHA256', tekrar, tuz: Buffer.from(tuz).toString('base64') }, iv: Buffer.from(iv).toString('base64'), veri: veri.toString('base64') };
}

function nodeCoz(zarf, parola) {
  const key = crypto.pbkdf2Sync(Buffer.from(parola, 'utf8'), Buffer.from(zarf.kdf.tuz, 'base64'), zarf.kdf.tekrar, 32, 'sha256');
  const b = Buffer.from(zarf.veri, 'base64');
  const d = crypto.createDecipheriv('aes-256-gcm', key, Buffer.from(zarf.iv, 'base64'));
  d.setAuthTag(b.subarray(b.length - 16));
  return Buffer.concat([d.update(b.subarray(0, b.length - 16)), d.final()]).toString('utf8');
}

module.exports = { zarfla, nodeCoz };
