// Encrypted backups and class transfers: the envelope against Node's own crypto, the iteration
// rules, Base64 of large stores, which keys travel, what a transfer may write, and the screen's
// answers to bad input and hostile files, with storage compared before and after.
'use strict';
// Dates in file names are the day in Turkey, whatever the machine's zone.
process.env.TZ = 'Europe/Istanbul';
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

// Encryption and file reading are real work outside the page's clock: the screens are polled.
const bekle = ms => new Promise(ok => setTimeout(ok, ms));
const { zarfla, nodeCoz } = require('../support/zarf.js');

const plain = x => JSON.parse(JSON.stringify(x));
const PROFILE = { ad: 'Ayşe Kaya', brans: 'Rehber Öğretmen', okul: 'Işık Ortaokulu', mudur: 'Mehmet Öz' };
const BOZUK = 'Parola yanlış ya da dosya bozuk.';
const ZARF_DEGIL = 'Bu dosya Kuzeyfeni şifreli dosyası değil.';
const DEVIR_GECERSIZ = 'Devir dosyasının içeriği beklenen biçimde değil; hiçbir şey yazılmadı.';
const YEDEK_GECERSIZ = 'Yedek dosyasının içeriği beklenen biçimde değil; hiçbir şey yazılmadı.';
const BOS = 'Dosya boş; yedek ya da devir dosyası değil.';
const KESIK = 'Dosya okunamadı: içeriği eksik ya da bozuk (yarıda kesilmiş olabilir). Dosyayı yeniden indirip deneyin.';

// The page with the browser's Web Crypto (jsdom has only random values; Node has the same API),
// its clock fixed at `now` when given.
async function page(stored = {}, now) {
  const p = await openPage({ stored: { zv_profil_v1: PROFILE, ...stored }, now });
  Object.defineProperty(p.window.crypto, 'subtle', { configurable: true, value: crypto.webcrypto.subtle });
  return p;
}

const TUZ = Buffer.from([...Array(16)].map((_, i) => i + 1));
const IV = Buffer.from([...Array(12)].map((_, i) => 0xa0 + i));
const VEKTOR_METIN = '{"tur":"yedek","veri":{"zv_test":"çğış"}}';
const VEKTOR = [
  [250000, 'uww7XmJDYc1AF6bEIMlUe/qgsFe11qQ/SPg8HHX3TYgXF0wHzYL4l5jhApt7EexIwNEJHCDBgDFd1SwyFw=='],
  [1000, 'z3NMvhAXLJXiHFZxUdsNNVbYf/ix2A6X5QCsFB9XSRE42uw0GayaANefGD3HkCSPlO87ZsiUq/ppzrJTXw=='],
];
const vektorZarfi = (tekrar, veri) => ({ format: 'kfn-sifreli', v: 1, tur: 'yedek', uygulama: 'Kuzeyfeni 1.1.7',
  olusturma: '2026-01-01T00:00:00.000Z', kdf: { ad: 'PBKDF2-SHA256', tekrar, tuz: 'AQIDBAUGBwgJCgsMDQ4PEA==' }, iv: 'oKGio6Slpqeoqaqr', veri });

const changed = (a, b) => [...new Set([...Object.keys(a), ...Object.keys(b)])].filter(k => a[k] !== b[k]).sort();
// The store as the user's data: the account module's change log (jx_meta_…), which notes every
// write of a tracked key, is its own bookkeeping and left out.
function snapshot(w) {
  const s = {};
  for (let i = 0; i < w.localStorage.length; i++) {
    const k = w.localStorage.key(i);
    if (!k.startsWith('jx_meta_')) s[k] = w.localStorage.getItem(k);
  }
  return Object.fromEntries(Object.entries(s).sort());
}
const reason = p => p.then(() => 'resolved', e => e.message);

test('the known-answer vectors open, both with the count of their file; the fixture agrees with Node\'s own crypto', async () => {
  const { window: w } = await page();
  for (const [tekrar, veri] of VEKTOR) {
    assert.equal(zarfla(VEKTOR_METIN, 'parola12', { tekrar, tuz: TUZ, iv: IV }).veri, veri, `fixture, ${tekrar}`);
    assert.deepEqual(plain(await w.KFN11.coz(vektorZarfi(tekrar, veri), 'parola12')), JSON.parse(VEKTOR_METIN), `${tekrar} iterations`);
    assert.equal(await reason(w.KFN11.coz(vektorZarfi(tekrar, veri), 'parola13')), BOZUK);
  }
});

test('a new file: the envelope\'s fields in order, 600,000 iterations, and with fixed random bytes the ciphertext Node computes', async () => {
  const { window: w } = await page();
  const cekilen = [];
  w.crypto.getRandomValues = a => { const b = a.length === 16 ? TUZ : IV; a.set(b); cekilen.push(a.length); return a; };
  const once = new Date().toISOString();
  const zarf = plain(await w.KFN11.sifrele(JSON.parse(VEKTOR_METIN), 'parola12', 'devir'));
  assert.deepEqual(cekilen, [16, 12]);
  assert.deepEqual(Object.keys(zarf), ['format', 'v', 'tur', 'uygulama', 'olusturma', 'kdf', 'iv', 'veri']);
  assert.deepEqual(Object.keys(zarf.kdf), ['ad', 'tekrar', 'tuz']);
  assert.deepEqual([zarf.format, zarf.v, zarf.tur, zarf.uygulama, zarf.kdf.ad, zarf.kdf.tekrar, zarf.kdf.tuz, zarf.iv],
    ['kfn-sifreli', 1, 'devir', 'Kuzeyfeni 1.1.7', 'PBKDF2-SHA256', 600000, 'AQIDBAUGBwgJCgsMDQ4PEA==', 'oKGio6Slpqeoqaqr']);
  assert.match(zarf.olusturma, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  assert.ok(zarf.olusturma >= once);
  assert.equal(zarf.veri, zarfla(VEKTOR_METIN, 'parola12', { tekrar: 600000, tuz: TUZ, iv: IV }).veri);
});

test('two backups of the same data differ in salt, IV and ciphertext and both open; a store of 200,000 characters comes back byte for byte', async () => {
  // Every UTF-16 unit that is not half of a pair, Turkish letters and a pair beyond the basic plane.
  let buyuk = '';
  for (let i = 0; buyuk.length < 200000; i++) { const c = i % 0xd800; buyuk += String.fromCharCode(c) + 'çğıİöşü😀'; }
  buyuk = buyuk.slice(0, 199998) + 'ÇĞ';
  const { window: w } = await page({ zv_f_ev_rehber_yilsonu: { sinif: '9-A', sorun: 'Devamsızlık' }, zv_buyuk: buyuk });
  const veri = plain(w.KFN11.tumVeri());
  assert.equal(veri.zv_buyuk.length, 200000);
  const a = plain(await w.KFN11.sifrele({ tur: 'yedek', veri }, 'parola12', 'yedek'));
  const b = plain(await w.KFN11.sifrele({ tur: 'yedek', veri }, 'parola12', 'yedek'));
  assert.notEqual(a.kdf.tuz, b.kdf.tuz);
  assert.notEqual(a.iv, b.iv);
  assert.notEqual(a.veri, b.veri);
  for (const z of [a, b]) {
    assert.match(z.veri, /^[A-Za-z0-9+/]*={0,2}$/, 'padding only at the end');
    assert.deepEqual(JSON.parse(nodeCoz(z, 'parola12')), { tur: 'yedek', veri }, 'Node reads the page\'s file');
    assert.equal(plain(await w.KFN11.coz(z, 'parola12')).veri.zv_buyuk, buyuk);
  }
  for (const n of [0, 1, 2, 3, 32767, 32768, 32769, 65536, 65537, 98305]) {
    const bytes = crypto.randomBytes(n);
    const b64 = w.KFN.base64(new w.Uint8Array(bytes));
    assert.equal(b64, bytes.toString('base64'), `${n} bytes`);
    assert.ok(Buffer.from(w.KFN.base64Coz(b64)).equals(bytes), `${n} bytes back`);
  }
});

test('iteration counts are read from the file within 1 to 10,000,000; anything else is a damaged file, at once', async () => {
  const { window: w } = await page();
  const ac = tekrar => { const z = zarfla(VEKTOR_METIN, 'parola12', { tekrar: 1000 }); z.kdf.tekrar = tekrar; return reason(w.KFN11.coz(z, 'parola12')); };
  for (const t of [0, -1000, 1.5, '1000', null, undefined, 10000001, 1e15, Infinity, [1000], { n: 1000 }]) {
    assert.equal(await ac(t), BOZUK, String(t));
  }
  const z1 = zarfla(VEKTOR_METIN, 'parola12', { tekrar: 1 });
  assert.deepEqual(plain(await w.KFN11.coz(z1, 'parola12')), JSON.parse(VEKTOR_METIN), 'a count of 1 is a count');
  const z2 = zarfla(VEKTOR_METIN, 'parola12'); delete z2.kdf;
  assert.equal(await reason(w.KFN11.coz(z2, 'parola12')), BOZUK);
});

test('tampered envelopes each fail with their message', async () => {
  const { window: w } = await page();
  const iyi = zarfla({ tur: 'yedek', veri: { zv_a: '1' } }, 'parola12');
  const bayt = (b64, i) => { const b = Buffer.from(b64, 'base64'); b[i < 0 ? b.length + i : i] ^= 1; return b.toString('base64'); };
  const cases = [
    ['no envelope', null, ZARF_DEGIL],
    ['a text', 'kfn-sifreli', ZARF_DEGIL],
    ['no format', { ...iyi, format: undefined }, ZARF_DEGIL],
    ['another format', { ...iyi, format: 'KFN-SIFRELI' }, ZARF_DEGIL],
    ['a class report file', { tur: 'kfnrapor', v: 1, sinif: '9-A' }, ZARF_DEGIL],
    ['wrong password', iyi, BOZUK, 'parola13'],
    ['a bit of the ciphertext', { ...iyi, veri: bayt(iyi.veri, 0) }, BOZUK],
    ['a bit of the tag', { ...iyi, veri: bayt(iyi.veri, -1) }, BOZUK],
    ['the tag cut off', { ...iyi, veri: Buffer.from(iyi.veri, 'base64').subarray(0, 10).toString('base64') }, BOZUK],
    ['another IV', { ...iyi, iv: bayt(iyi.iv, 3) }, BOZUK],
    ['an empty IV', { ...iyi, iv: '' }, BOZUK],
    ['an IV that is not Base64', { ...iyi, iv: '!!!' }, BOZUK],
    ['another salt', { ...iyi, kdf: { ...iyi.kdf, tuz: bayt(iyi.kdf.tuz, 0) } }, BOZUK],
    ['a salt that is a number', { ...iyi, kdf: { ...iyi.kdf, tuz: 5 } }, BOZUK],
    ['no ciphertext', { ...iyi, veri: undefined }, BOZUK],
    ['an empty password on the right file', iyi, BOZUK, ''],
  ];
  for (const [name, zarf, want, parola = 'parola12'] of cases) {
    assert.equal(await reason(w.KFN11.coz(zarf === null ? null : JSON.parse(JSON.stringify(zarf)), parola)), want, name);
  }
  delete w.crypto.subtle;
  assert.equal(await reason(w.KFN11.coz(iyi, 'parola12')), 'Bu tarayıcı şifre çözmeyi desteklemiyor.');
  assert.equal(await reason(w.KFN11.sifrele({}, 'parola12', 'yedek')), 'Bu tarayıcı şifrelemeyi desteklemiyor. Güncel Chrome veya Edge kullanın.');
  w.sel('kfn_yedek');
  assert.equal(w.document.querySelector('#work .kfn-uyari').textContent, 'Bu tarayıcı şifrelemeyi desteklemiyor. Güncel Chrome veya Edge ile açın.');
});

test('secrets, account keys and device snapshots never travel, and a restore never writes them', async () => {
  const kalir = ['zv_f_kfn_risk', 'zv_rehber_kayit', 'wq_tema', 'kfn_ayar', 'ev_hatirlatma', 'meb_data', 'JX_buyuk'];
  const gitmez = ['jx_acct', 'jx_son_esitleme', 'zv_ek20yd_once', 'x_ek20yd_y', 'AuthToken', 'kfn_Session', 'zv_parola_ipucu',
    'x_SIFRE', 'cookieConsent', 'sess_1', 'PASSWORD', 'zv_oturumBilgisi', 'my_token', 'OTURUM'];
  // Each key's value in the shape its module keeps, marked with where it came from.
  const deger = (k, nereden) => JSON.stringify(k === 'zv_f_kfn_risk' ? { not: nereden } : k === 'zv_rehber_kayit'
    ? [{ id: 'veli', t: '2026-10-01', s: '', z: nereden === 'yedek' ? 2 : 1 }] : nereden + ' ' + k);
  const stored = Object.fromEntries([...kalir, ...gitmez].map(k => [k, deger(k, 'yerel')]));
  const { window: w } = await page(stored);
  // Keys the page writes on its own at start (the profile, the seeded reminders) are not the question.
  assert.deepEqual(Object.keys(plain(w.KFN11.tumVeri())).filter(k => k in stored), [...kalir].sort());

  const veri = Object.fromEntries([...kalir, ...gitmez].map(k => [k, deger(k, 'yedek')]));
  const girdiler = w.KFN.yedekDenetle({ tur: 'yedek', veri });
  assert.deepEqual(plain(girdiler.map(g => g[0])), kalir);
  assert.deepEqual(plain(w.KFN.geriYukle(girdiler)), { yazildi: true, yazilan: kalir.length });
  for (const k of kalir) assert.equal(w.localStorage.getItem(k), deger(k, 'yedek'), k);
  for (const k of gitmez) assert.equal(w.localStorage.getItem(k), deger(k, 'yerel'), k);

  const once = snapshot(w);
  for (const bad of [{ tur: 'yedek', veri: [] }, { tur: 'yedek', veri: { zv_a: '1', zv_b: 2 } }, { tur: 'yedek' }]) {
    assert.throws(() => w.KFN.yedekDenetle(bad), { message: YEDEK_GECERSIZ });
  }
  assert.deepEqual(snapshot(w), once);
});

test('a restore that does not fit the storage writes nothing: every key written before the failure gets its value back', async () => {
  const { window: w } = await page({ zv_eski: '"e"', zv_a: '"yerel a"', zv_c: '"yerel c"' });
  const once = snapshot(w);
  const asil = w.Storage.prototype.setItem;
  w.Storage.prototype.setItem = function (k, v) { if (k.startsWith('zv_dolu')) throw new w.DOMException('full', 'QuotaExceededError'); return asil.call(this, k, v); };
  assert.deepEqual(plain(w.KFN.geriYukle([['zv_a', '1'], ['zv_yeni', '2'], ['zv_c', '3'], ['zv_dolu1', '4'], ['zv_d', '5']])),
    { yazildi: false, yazilan: 0 });
  w.Storage.prototype.setItem = asil;
  assert.deepEqual(snapshot(w), once, 'overwritten keys have their values back, a new key is gone, nothing after the failure was written');
  assert.deepEqual(plain(w.KFN.geriYukle([['zv_a', '1'], ['zv_yeni', '2']])), { yazildi: true, yazilan: 2 });
  assert.deepEqual(changed(once, snapshot(w)), ['zv_a', 'zv_yeni']);
  assert.equal(w.localStorage.getItem('zv_eski'), '"e"', 'a key the backup lacks stays');
});

test('a backup whose content does not fit its keys fails whole; the shapes the modules keep pass', async () => {
  const { window: w } = await page();
  const once = snapshot(w);
  const gecerli = {
    zv_siniflar: { '9-A': { zaman: 1, ogrenciler: [{ no: '101', ad: 'Elif Yılmaz' }] }, '?liste': { zaman: 2, ogrenciler: [] } },
    zv_profil_v1: { ...PROFILE, zumre: ['Can Ak'] },
    // A record line with and without the pupil's hash.
    zv_rehber_kayit: [{ id: 'veli', t: '2026-10-01', s: '', o: '3772q3', z: 1 }, { id: 'kfn_sosyometri', t: '2026-10-02', s: '9-A', z: 2, m: 'kimdir' }],
    zv_bep_havuz: { BEP: ['[Matematik] Sayma'] },
    zv_f_kfn_risk: { sinif: '9-A', risk: { 0: { dev: true } } },
    zv_f_kfn_sosyometri: { sinif: '9-A', cevaplar: { 101: [1, 2] } },
    wq_tema: 'acik',
  };
  const yedek = v => ({ tur: 'yedek', veri: Object.fromEntries(Object.entries(v).map(([k, x]) => [k, typeof x === 'string' ? x : JSON.stringify(x)])) });
  assert.equal(w.KFN.yedekDenetle(yedek(gecerli)).length, 7);
  const bozuk = [
    ['the class lists replaced by a text', { zv_siniflar: 'sınıf yok' }],
    ['the class lists as a list', { zv_siniflar: [] }],
    ['a class without its pupils', { zv_siniflar: { '9-A': { zaman: 1 } } }],
    ['a pupil whose number is an object', { zv_siniflar: { '9-A': { zaman: 1, ogrenciler: [{ no: {}, ad: 'A' }] } } }],
    ['a profile that is a list', { zv_profil_v1: ['Ayşe Kaya'] }],
    ['a forged profile', { zv_profil_v1: { ad: { toString: 'x' }, okul: 'Işık' } }],
    ['a profile whose group is an object', { zv_profil_v1: { ad: 'A', zumre: { 0: 'x' } } }],
    ['the record log as an object', { zv_rehber_kayit: { 0: {} } }],
    ['a record with a name for a hash', { zv_rehber_kayit: [{ id: 'veli', t: '2026-10-01', s: '', o: 'Elif Yılmaz', z: 1 }] }],
    ['a record dated in words', { zv_rehber_kayit: [{ id: 'veli', t: 'dün', s: '', z: 1 }] }],
    ['a goal pool of objects', { zv_bep_havuz: { BEP: [{}] } }],
    ['a draft that is a text', { zv_f_kfn_risk: 'risk' }],
    ['a draft that is not JSON', { zv_f_kfn_risk: '{bozuk' }],
    ['a draft that is null', { zv_f_kfn_risk: 'null' }],
  ];
  for (const [name, v] of bozuk) {
    assert.throws(() => w.KFN.yedekDenetle(yedek({ ...gecerli, ...v })), { message: YEDEK_GECERSIZ }, name);
  }
  assert.deepEqual(snapshot(w), once);
});

// Sender: class 9-A with pupils, records of three classes, drafts of several classes.
const REC = (id, t, s, z, extra = {}) => ({ id, t, s, o: '3772q3', z, ...extra });
const SENDER = {
  zv_siniflar: { '9-A': { zaman: 1, ogrenciler: [{ no: '101', ad: 'Elif Yılmaz' }, { no: '102', ad: 'Can Öztürk' }] },
    '10-B': { zaman: 1, ogrenciler: [{ no: '201', ad: 'Deniz Ak' }] } },
  zv_rehber_kayit: [REC('rehber_ogrenci_gorusme', '2026-10-01', '9-A', 1001), REC('kfn_sosyometri', '2026-10-02', '9-A', 1002, { m: 'kimdir' }),
    REC('rehber_gozlem', '2026-10-03', '10-B', 1003), REC('veli', '2026-10-04', '', 1004)],
  zv_f_kfn_risk: { sinif: '9 a', liste: 'Elif Yılmaz\nCan Öztürk', risk: { 0: { dev: true } } },
  zv_f_ev_rehber_yilsonu: { sinif: '9-A', sorun: 'Devamsızlık' },
  zv_f_kfn_sosyometri: { sinif: '10-B', liste: 'Deniz Ak' },
  zv_f_rehber_gozlem: { sinif: '', ogrenci: '' },
  zv_f_bozuk: '{bozuk',
  kfn_not: { sinif: '9-A' },
};

test('a class\'s transfer: its pupils, its own records without a pupil fingerprint, and the drafts that belong to it', async () => {
  const { window: w } = await page(SENDER);
  // A line of this version carries a fingerprint keyed with this device's secret; it stays here.
  w.ZVEK.kayitEkle('rehber_veli_gorusme', { tarih: '2026-10-05', sinif: '9-A', ogrenci: 'Elif Yılmaz' });
  assert.match(w.ZVEK.kayitlar().at(-1).o, /^[0-9a-f]{16}$/);
  const D = plain(w.KFN11.devirVeri('9 a'));
  assert.deepEqual(Object.keys(D), ['tur', 'sinif', 'liste', 'kayitlar', 'formlar', 'ogretmen', 'okul']);
  const yeni = w.ZVEK.kayitlar().at(-1);
  assert.deepEqual(D, {
    tur: 'devir', sinif: '9-A', liste: SENDER.zv_siniflar['9-A'].ogrenciler,
    // `o` stays in the file, empty, for the earlier versions that require the field.
    kayitlar: [...SENDER.zv_rehber_kayit.slice(0, 2), { id: 'rehber_veli_gorusme', t: '2026-10-05', s: '9-A', z: yeni.z }]
      .map(k => ({ ...k, o: '' })),
    formlar: { zv_f_ev_rehber_yilsonu: SENDER.zv_f_ev_rehber_yilsonu, zv_f_kfn_risk: SENDER.zv_f_kfn_risk },
    ogretmen: 'Ayşe Kaya', okul: 'Işık Ortaokulu' });
});

test('taking a class over: the list replaced, new records only, drafts of the class written, another class\'s and unfinished ones kept unless asked', async () => {
  const sender = await page(SENDER);
  const D = plain(sender.window.KFN11.devirVeri('9-A'));
  const receiver = await page({
    zv_siniflar: { '9-A': { zaman: 1, ogrenciler: [{ no: '1', ad: 'Eski Öğrenci' }] }, '11-C': { zaman: 1, ogrenciler: [{ no: '5', ad: 'Ece' }] } },
    // A record of another class that shares a stamp with one in the file, and one taken over before.
    zv_rehber_kayit: [REC('rehber_veli_gorusme', '2026-09-20', '11-C', 1001), REC('veli', '2026-09-21', '11-C', 7),
      REC('kfn_sosyometri', '2026-10-02', '9-A', 1002, { m: 'kimdir', o: '' })],
    zv_f_kfn_risk: { sinif: '11-C', liste: 'Ece' },
    zv_f_ev_rehber_yilsonu: { sinif: '', sorun: 'Yarım kalmış not' },
  });
  const w = receiver.window;
  assert.deepEqual(plain(w.KFN11.devirAl(D, false)), { liste: 2, kayit: 1, form: 0, atlanan: ['ev_rehber_yilsonu', 'kfn_risk'] },
    'another class\'s draft and an unfinished one without a class are kept');
  assert.deepEqual(plain(w.ZVEK.siniflar()['9-A'].ogrenciler), D.liste);
  assert.deepEqual(plain(w.ZVEK.siniflar()['11-C'].ogrenciler), [{ no: '5', ad: 'Ece' }], 'other classes untouched');
  assert.deepEqual(plain(w.ZVEK.kayitlar().map(k => [k.id, k.z])), [['rehber_veli_gorusme', 1001], ['veli', 7], ['kfn_sosyometri', 1002],
    ['rehber_ogrenci_gorusme', 1001]], 'a record here already is not added; another one with the same stamp is');
  assert.deepEqual(JSON.parse(w.localStorage.getItem('zv_f_kfn_risk')).sinif, '11-C');
  assert.deepEqual(JSON.parse(w.localStorage.getItem('zv_f_ev_rehber_yilsonu')).sorun, 'Yarım kalmış not');

  const ikinci = plain(w.KFN11.devirAl(D, true));
  assert.deepEqual([ikinci.kayit, ikinci.form, ikinci.atlanan], [0, 2, []], 'the second take adds no record; the box lets the drafts be replaced');
  assert.deepEqual(JSON.parse(w.localStorage.getItem('zv_f_kfn_risk')), D.formlar.zv_f_kfn_risk);
  assert.deepEqual(plain(w.KFN11.devirAl(D, false)), { liste: 2, kayit: 0, form: 2, atlanan: [] }, 'drafts of the same class are replaced silently');

  const bos = await page({ zv_f_kfn_risk: { sinif: '', liste: '', risk: {} }, zv_rehber_kayit: Array.from({ length: 2999 }, (_, i) => REC('veli', '2026-09-01', '11-C', 10000 + i)) });
  assert.deepEqual(plain(bos.window.KFN11.devirAl(D, false)), { liste: 2, kayit: 2, form: 2, atlanan: [] }, 'an empty classless draft is replaced');
  const log = bos.window.ZVEK.kayitlar();
  assert.deepEqual([log.length, log[0].z, log.at(-1).z], [3000, 10001, 1002], 'the log keeps its last 3000');
});

test('a transfer takes every record of the class, also two of one millisecond or one sharing a stamp with a record here; taken again, none', async () => {
  // Two interviews of two pupils in one millisecond, as an earlier version stamped them: in the file
  // (no fingerprint) they look alike. And a record made on this version in the same millisecond.
  const sender = await page({ ...SENDER, zv_rehber_kayit: [REC('rehber_ogrenci_gorusme', '2026-10-01', '9-A', 1001),
    REC('rehber_ogrenci_gorusme', '2026-10-01', '9-A', 1001, { o: '3772q4' }), REC('veli', '2026-10-04', '9-A', 2000)] });
  sender.window.eval('Date.now = function () { return 1001; }');
  sender.window.ZVEK.kayitEkle('rehber_gozlem', { tarih: '2026-10-03', sinif: '9-A', ogrenci: 'Can Öztürk' });
  const D = plain(sender.window.KFN11.devirVeri('9-A'));
  assert.equal(D.kayitlar.length, 4);
  // Here: a record of another class that happens to carry one of those stamps.
  const { window: w } = await page({ zv_rehber_kayit: [REC('rehber_veli_gorusme', '2026-09-20', '11-C', 2000)] });
  assert.equal(plain(w.KFN11.devirAl(D, false)).kayit, 4, 'no record of the class is taken for one already here');
  const l = plain(w.ZVEK.kayitlar());
  assert.deepEqual(l.map(k => [k.id, k.s, k.z]), [['rehber_veli_gorusme', '11-C', 2000], ['rehber_ogrenci_gorusme', '9-A', 1001],
    ['rehber_ogrenci_gorusme', '9-A', 1001], ['veli', '9-A', 2000], ['rehber_gozlem', '9-A', 2001]]);
  assert.equal(plain(w.KFN11.devirAl(D, false)).kayit, 0, 'the same class taken again adds nothing');
  assert.equal(w.ZVEK.kayitlar().length, 5);
});

test('a hostile transfer writes nothing at all; extra fields of a record are dropped', async () => {
  const sender = await page(SENDER);
  const D = plain(sender.window.KFN11.devirVeri('9-A'));
  const { window: w } = await page({ jx_acct: '{"token":"gizli"}', zv_siniflar: { '11-C': { zaman: 1, ogrenciler: [{ no: '5', ad: 'Ece' }] } } });
  const once = snapshot(w);
  const degis = f => { const x = plain(D); f(x); return x; };
  const cases = [
    ['names the profile', degis(x => { x.formlar.zv_profil_v1 = { sinif: '9-A', ad: 'Sahte' }; })],
    ['names the class store', degis(x => { x.formlar.zv_siniflar = { sinif: '9-A' }; })],
    ['names the account', degis(x => { x.formlar.jx_acct = { sinif: '9-A', token: 'x' }; })],
    ['a draft key of the account pattern', degis(x => { x.formlar.zv_f_parola = { sinif: '9-A' }; })],
    ['a draft of another class', degis(x => { x.formlar.zv_f_rehber_gozlem = { sinif: '10-B' }; })],
    ['a draft that is a list', degis(x => { x.formlar.zv_f_rehber_gozlem = ['9-A']; })],
    ['a draft without a class', degis(x => { x.formlar.zv_f_rehber_gozlem = { ogrenci: 'Elif' }; })],
    ['drafts as a list', degis(x => { x.formlar = []; })],
    ['a list that is not a list', degis(x => { x.liste = { 0: { no: '1', ad: 'A' } }; })],
    ['a pupil whose name is an object', degis(x => { x.liste[1].ad = { toString: 1 }; })],
    ['records that are not a list', degis(x => { x.kayitlar = 'x'; })],
    ['a record with a name for a hash', degis(x => { x.kayitlar[0].o = 'Elif Yılmaz'; })],
    ['a record with a name for an id', degis(x => { x.kayitlar[0].id = 'Elif Yılmaz'; })],
    ['a record of another class', degis(x => { x.kayitlar[0].s = '10-B'; })],
    ['a record dated in words', degis(x => { x.kayitlar[0].t = 'dün'; })],
    ['a record stamped with text', degis(x => { x.kayitlar[0].z = '1001'; })],
    ['a technique of no kind', degis(x => { x.kayitlar[1].m = 'x'; })],
    ['no class', degis(x => { x.sinif = ''; })],
    ['a pending class', degis(x => { x.sinif = '?liste.xls'; })],
    ['another kind', degis(x => { x.tur = 'yedek'; })],
  ];
  for (const [name, bad] of cases) {
    assert.throws(() => w.KFN11.devirAl(bad, true), { message: DEVIR_GECERSIZ }, name);
    assert.deepEqual(snapshot(w), once, name);
  }
  // A file of an earlier version carries the unkeyed hash, another device's file the keyed one:
  // both open, and neither fingerprint is taken in.
  const fazla = degis(x => {
    x.kayitlar[0].ad = 'Elif Yılmaz'; x.kayitlar[0].not = 'görüşme içeriği'; x.kayitlar[0].m = 'kimdir'; x.liste[0].tc = '12345678901';
    x.kayitlar[0].o = '3772q3'; x.kayitlar[1].o = '0123456789abcdef';
  });
  w.KFN11.devirAl(fazla, false);
  assert.deepEqual(plain(w.ZVEK.kayitlar()), [{ id: 'rehber_ogrenci_gorusme', t: '2026-10-01', s: '9-A', z: 1001 },
    { id: 'kfn_sosyometri', t: '2026-10-02', s: '9-A', z: 1002, m: 'kimdir' }]);
  assert.equal(plain(w.KFN11.devirAl(degis(x => { x.kayitlar.forEach(k => { delete k.o; }); x.kayitlar[0].z = 5; }), false)).kayit, 1,
    'a record without `o` is a record');
  assert.doesNotMatch(w.localStorage.getItem('zv_siniflar'), /12345678901/);
  assert.equal(w.localStorage.getItem('jx_acct'), '{"token":"gizli"}');
});

// Drives the third card: chooses a file (as a text), types the password, opens it.
async function dosyaAc(w, icerik, parola, ad = 'dosya.kfndevir') {
  const $ = id => w.document.getElementById(id);
  const secici = $('kfnDosya');
  Object.defineProperty(secici, 'files', { configurable: true, value: [new w.File([icerik], ad)] });
  secici.dispatchEvent(new w.Event('change'));
  assert.equal($('kfnSecilen').textContent, 'Seçilen: ' + ad);
  assert.equal($('kfnSonuc').textContent, '', 'choosing a file empties the result area');
  w.document.querySelector('input[placeholder="dosyanın parolası"]').value = parola;
  $('kfnAc').click();
  for (let i = 0; i < 400 && $('kfnAcMesaj').hidden && !$('kfnSonuc').children.length; i++) await bekle(10);
  const m = $('kfnAcMesaj');
  return { msg: m.hidden ? '' : m.textContent, hata: m.classList.contains('err'), sonuc: $('kfnSonuc').textContent };
}

test('the screen: password rules, a class to transfer, downloads of the envelope, and no password anywhere afterwards', async () => {
  // Half an hour into the new year in Turkey, still the old year in UTC: the file is named by the local day.
  const { window: w, $ } = await page(SENDER, '2027-01-01T00:30:00');
  const made = [];
  w.URL.createObjectURL = b => { made.push(b); return 'blob:x' + made.length; };
  w.URL.revokeObjectURL = () => {};
  const inen = [];
  w.HTMLAnchorElement.prototype.click = function () { inen.push(this.download); };
  w.sel('kfn_yedek');
  assert.equal($('work').querySelector('h2').textContent, 'Şifreli Yedek ve Sınıf Devri');
  assert.equal($('work').querySelector('.kfn-uyari'), null, 'no warning where Web Crypto exists');
  const kartlar = [...$('work').querySelectorAll('.kfn-kart')];
  assert.deepEqual(kartlar.map(k => k.querySelector('h3').textContent),
    ['Tüm verilerin şifreli yedeği', 'Sınıf devri (yeni sınıf rehber öğretmenine)', 'Yedeği geri yükle / devir dosyasını al']);
  const [y1, y2] = kartlar[0].querySelectorAll('input[type=password]');
  const [d1, d2] = kartlar[1].querySelectorAll('input[type=password]');
  const sinif = kartlar[1].querySelector('input[type=text]');
  assert.equal(sinif.value, '9-A', 'the first ready class');
  assert.equal($('kfnDevirOn').textContent, '9-A: 2 öğrenci, 2 rehberlik kaydı, 2 form taslağı devredilecek.');
  assert.deepEqual([y1.autocomplete, y1.placeholder, y2.placeholder, y1.name, y1.form], ['new-password', 'en az 8 karakter', 'parolayı tekrar yazın', '', null]);

  const sonuc = async () => { for (let i = 0; i < 300 && $('msg').hidden; i++) await bekle(10); return [$('msg').textContent, $('msg').classList.contains('err')]; };
  const deneme = async (dugme, a, b, pa, pb) => {
    a.value = pa; b.value = pb; $('msg').hidden = true; $(dugme).click();
    const r = await sonuc();
    assert.deepEqual([a.value, b.value], ['', ''], 'the fields are emptied after each use');
    return r;
  };
  assert.deepEqual(await deneme('kfnYedekAl', y1, y2, 'parola1', 'parola1'), ['Parola en az 8 karakter olmalı.', true]);
  assert.deepEqual(await deneme('kfnYedekAl', y1, y2, 'kisa', 'baska'), ['Parola en az 8 karakter olmalı.', true], 'length is checked first');
  assert.deepEqual(await deneme('kfnYedekAl', y1, y2, 'parola12', 'parola13'), ['Parolalar aynı değil.', true]);
  const n = Object.keys(w.KFN11.tumVeri()).length;
  assert.deepEqual(await deneme('kfnYedekAl', y1, y2, 'Gizli-123', 'Gizli-123'), [n + ' kayıt alanı şifrelenip indirildi.', false]);
  assert.equal(inen.at(-1), 'rehberlik-yedek-2027-01-01.kfnyedek');
  const yedekMetni = await made.at(-1).text();
  assert.equal(made.at(-1).type, 'application/json');
  assert.equal(yedekMetni, JSON.stringify(JSON.parse(yedekMetni), null, 1));
  assert.deepEqual(JSON.parse(nodeCoz(JSON.parse(yedekMetni), 'Gizli-123')).veri, plain(w.KFN11.tumVeri()));

  sinif.value = '';
  sinif.dispatchEvent(new w.Event('input'));
  assert.equal($('kfnDevirOn').textContent, '');
  assert.deepEqual(await deneme('kfnDevirAl', d1, d2, 'Gizli-123', 'Gizli-123'), ['Sınıfı seçin.', true]);
  sinif.value = '10 b';
  sinif.dispatchEvent(new w.Event('input'));
  assert.equal($('kfnDevirOn').textContent, '10-B: 1 öğrenci, 1 rehberlik kaydı, 1 form taslağı devredilecek.');
  assert.deepEqual(await deneme('kfnDevirAl', d1, d2, 'Gizli-12', 'Gizli-12'), ['Devir dosyası indirildi.', false], 'exactly 8 characters');
  assert.equal(inen.at(-1), 'sinif-devri-10-B.kfndevir');
  assert.deepEqual(JSON.parse(nodeCoz(JSON.parse(await made.at(-1).text()), 'Gizli-12')).formlar, { zv_f_kfn_sosyometri: SENDER.zv_f_kfn_sosyometri });

  const yerde = JSON.stringify(snapshot(w));
  const izler = [yerde, yedekMetni, JSON.stringify(w.F || {}), $('work').textContent, [...$('work').querySelectorAll('input')].map(i => i.value).join('|')];
  for (const p of ['Gizli-123', 'Gizli-12']) assert.ok(izler.every(iz => !iz.includes(p)), 'no password in storage, a file, the form values, the screen or a field');
});

test('the open card: each bad file gives its message, leaves the result area empty and storage as it was', async () => {
  const { window: w, $ } = await page({ zv_siniflar: { '11-C': { zaman: 1, ogrenciler: [{ no: '5', ad: 'Ece' }] } } });
  w.sel('kfn_yedek');
  $('kfnAc').click();
  await ilerle(w, 5);
  assert.deepEqual([$('kfnAcMesaj').textContent, $('kfnAcMesaj').className, $('kfnAcMesaj').hidden], ['Önce dosya seçin.', 'msg err', false]);
  assert.equal($('kfnAcMesaj').previousElementSibling, $('kfnAc'), 'the message stands right under the button');
  const once = snapshot(w);
  const devir = { tur: 'devir', sinif: '9-A', liste: [], kayitlar: [], formlar: {}, ogretmen: '', okul: '' };
  const cop = crypto.randomBytes(20 * 1024 * 1024).toString('latin1');
  const cases = [
    ['a class report file', JSON.stringify({ tur: 'kfnrapor', v: 1 }), 'parola12', ZARF_DEGIL],
    ['not JSON', 'merhaba', 'parola12', KESIK],
    ['20 MB of garbage', cop, 'parola12', KESIK],
    ['an empty file', '', 'parola12', BOS],
    ['a file of blanks', ' \n', 'parola12', BOS],
    ['a file cut off halfway', JSON.stringify(zarfla(devir, 'parola12'), null, 1).slice(0, 200), 'parola12', KESIK],
    ['wrong password', JSON.stringify(zarfla(devir, 'parola12')), 'parola13', BOZUK],
    ['an absurd iteration count', JSON.stringify({ ...zarfla(devir, 'parola12'), kdf: { ad: 'PBKDF2-SHA256', tekrar: 1e12, tuz: 'AQID' } }), 'parola12', BOZUK],
    ['a payload of another kind', JSON.stringify(zarfla({ tur: 'kfnrapor' }, 'parola12')), 'parola12', 'Tanınmayan dosya türü.'],
    ['a payload that is not an object', JSON.stringify(zarfla('"devir"', 'parola12')), 'parola12', 'Tanınmayan dosya türü.'],
    ['a payload that is not JSON', JSON.stringify(zarfla('{"tur": "yedek", "veri": {', 'parola12')), 'parola12',
      'Dosya açılamadı: içeriği okunamadı ya da beklenen biçimde değil.'],
    ['a transfer naming the profile', JSON.stringify(zarfla({ ...devir, formlar: { zv_profil_v1: { sinif: '9-A' } } }, 'parola12')), 'parola12', DEVIR_GECERSIZ],
    ['a transfer with a list that is not a list', JSON.stringify(zarfla({ ...devir, liste: 'Elif' }, 'parola12')), 'parola12', DEVIR_GECERSIZ],
    ['a backup whose values are not texts', JSON.stringify(zarfla({ tur: 'yedek', veri: { zv_a: 1 } }, 'parola12')), 'parola12', YEDEK_GECERSIZ],
    ['a backup whose class lists are a text', JSON.stringify(zarfla({ tur: 'yedek', veri: { zv_a: '1', zv_siniflar: '"yok"' } }, 'parola12')), 'parola12', YEDEK_GECERSIZ],
  ];
  for (const [name, icerik, parola, want] of cases) {
    w.sel('kfn_yedek');
    const r = await dosyaAc(w, icerik, parola);
    if (want instanceof RegExp) assert.match(r.msg, want, name); else assert.equal(r.msg, want, name);
    assert.deepEqual([r.hata, r.sonuc], [true, ''], name);
    assert.equal(w.document.querySelector('input[placeholder="dosyanın parolası"]').value, '', name);
    assert.deepEqual(snapshot(w), once, name);
  }
});

test('the open card shows a backup and a transfer before anything is written; taking the class reports what it wrote and skipped', async () => {
  const sender = await page(SENDER);
  const D = plain(sender.window.KFN11.devirVeri('9-A'));
  const { window: w, $ } = await page({ zv_f_kfn_risk: { sinif: '11-C', liste: 'Ece' } });
  w.sel('kfn_yedek');
  const once = snapshot(w);
  const yedek = { tur: 'yedek', veri: { zv_a: '1', jx_acct: '{}', zv_b: '2', zv_profil_v1: JSON.stringify(PROFILE),
    zv_siniflar: JSON.stringify(SENDER.zv_siniflar), zv_rehber_kayit: JSON.stringify(SENDER.zv_rehber_kayit),
    zv_f_kfn_risk: JSON.stringify(SENDER.zv_f_kfn_risk), zv_f_ev_rehber_yilsonu: '{}' } };
  let r = await dosyaAc(w, JSON.stringify(zarfla(yedek, 'parola12')), 'parola12', 'y.kfnyedek');
  assert.equal(r.sonuc, 'Yedek açıldı: 2 sınıf listesi (3 öğrenci), 4 rehberlik kaydı, 2 form taslağı, profil (Ayşe Kaya, Işık Ortaokulu) ' +
    've uygulama ayarları. Geri yüklerseniz bu cihazdaki aynı adlı veriler yedektekilerle değişir.Geri yükle');
  const asil = w.Storage.prototype.setItem;
  w.Storage.prototype.setItem = function (k, v) { if (k === 'zv_b') throw new w.DOMException('full', 'QuotaExceededError'); return asil.call(this, k, v); };
  $('kfnGeriYukle').click();
  w.Storage.prototype.setItem = asil;
  assert.deepEqual([$('kfnAcMesaj').textContent, $('kfnAcMesaj').className],
    ['Yedek bu cihazın tarayıcı depolamasına sığmadı; hiçbir şey geri yüklenmedi, bu cihazdaki veriler olduğu gibi duruyor.', 'msg err'],
    'a restore that does not fit says so and does not reload');
  assert.deepEqual(snapshot(w), once, 'nothing of it stays written');
  r = await dosyaAc(w, JSON.stringify(zarfla({ tur: 'yedek', veri: { jx_acct: '{}' } }, 'parola12')), 'parola12', 'bos.kfnyedek');
  assert.equal(r.sonuc, 'Yedek açıldı, ancak içinde geri yüklenecek veri yok.');
  r = await dosyaAc(w, JSON.stringify(zarfla(D, 'parola12')), 'parola12');
  assert.equal($('kfnDevirOzet').textContent, '9-A sınıfı · 2 öğrenci · 2 kayıt · 2 form taslağı · devreden: Ayşe Kaya');
  assert.deepEqual(snapshot(w), once, 'opening writes nothing');
  $('kfnDevirYukle').click();
  assert.equal($('kfnAcMesaj').textContent, '9-A alındı: 2 öğrenci, 2 yeni kayıt, 1 form taslağı. Atlanan taslaklar: kfn_risk');
  $('kfnUzerine').checked = true;
  $('kfnDevirYukle').click();
  assert.equal($('kfnAcMesaj').textContent, '9-A alındı: 2 öğrenci, 0 yeni kayıt, 2 form taslağı.');
});
