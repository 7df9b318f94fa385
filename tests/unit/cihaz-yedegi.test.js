// The device backup's rules on a real (jsdom) local storage: what a backup collects, what a file
// must be to be imported, how merge and replace write, that undo restores exactly, that a failed
// import leaves storage as it was key for key, and the QR chunks' text in and out.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pencere } = require('../support/modul.js');

const MODULLER = ['js/kabuk/nesneler.js', 'js/kabuk/depo.js', 'js/kabuk/gizli-anahtarlar.js', 'js/kabuk/cihaz-yedegi.js'];
const J = JSON.stringify;
// Values from the page's realm, as plain values of this one.
const plain = x => JSON.parse(J(x));

function ac(stored = {}) {
  const s = pencere(MODULLER, { html: '<!doctype html><body></body>', stored });
  return { ...s, E: s.window.EK20YD };
}

function depo(window) {
  const ls = window.localStorage, s = {};
  for (let i = 0; i < ls.length; i++) { const k = ls.key(i); s[k] = ls.getItem(k); }
  return s;
}

const yedek = (veri, ek = {}) => ({ tur: 'pergelim-yedek', uyg: 'zv', sema: 1, tarih: '2026-12-16T09:30:00.000Z', veri, ...ek });

const KARISIK = {
  zv_profil_v1: J({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' }),
  zv_siniflar: J({ '9-A': { ogrenciler: [{ no: '101', ad: 'Elif Yılmaz' }] } }),
  ev_son: J(['rehber_gozlem']),
  jx_acct: J({ email: 'a@b.tr', token: 'gizli', pushed: {} }),
  jx_meta_zv: J({ zv_siniflar: 5 }),
  jx_last_zv: '7',
  jx_adres: J('https://hizmet.example'),
  zv_ek20yd_once: J({ veri: {} }),
  nbt_x: J(1),
  my_TOKEN: J('t'),
  AuthKey: J('k'),
  meb_data: J({ yil: '2026-2027' }),
  mz_data: J({ m: 1 }),
};

test('a backup collects every key but the account, snapshots, secrets and the sibling program; QR also leaves the caches out', () => {
  const { E } = ac(KARISIK);
  const tablo = [
    // key, in the file, in the QR set
    ['zv_profil_v1', true, true], ['zv_siniflar', true, true], ['ev_son', true, true],
    ['jx_acct', false, false], ['jx_meta_zv', false, false], ['jx_last_zv', false, false], ['jx_adres', false, false],
    ['zv_ek20yd_once', false, false], ['nbt_x', false, false], ['my_TOKEN', false, false], ['AuthKey', false, false],
    ['meb_data', true, false], ['mz_data', true, false],
  ];
  const dosya = E.topla(false), qr = E.topla(true);
  for (const [k, d, q] of tablo) {
    assert.equal(Object.hasOwn(dosya.veri, k), d, `${k} in the file`);
    assert.equal(Object.hasOwn(qr.veri, k), q, `${k} in the QR set`);
    if (d) assert.equal(dosya.veri[k], KARISIK[k], `${k} as stored`);
  }
  assert.deepEqual(Object.keys(dosya.veri), Object.keys(dosya.veri).slice().sort());
  assert.equal(dosya.tur, 'pergelim-yedek');
  assert.equal(dosya.uyg, 'zv');
  assert.equal(dosya.sema, 1);
  assert.match(dosya.tarih, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
});

test('validation refuses what is not a backup of this program, naming why', () => {
  const { E } = ac();
  const YABANCI = 'Bu dosya bir Pergelim yedeği değil.';
  const SEMA = 'Yedek şema sürümü okunamadı.';
  const tablo = [
    [null, YABANCI], [[], YABANCI], ['metin', YABANCI], [{ tur: 'yedek', veri: {} }, YABANCI],
    [yedek([]), YABANCI], [yedek(null), YABANCI], [yedek('{}'), YABANCI],
    [yedek({}, { uyg: 'nbt' }), /okul idaresi programı/], [yedek({}, { uyg: 'czg' }), /Çizelgeci/],
    [yedek({}, { uyg: 'qq' }), /başka bir programa ait/], [yedek({}, { uyg: undefined }), /başka bir programa ait/],
    [yedek({}, { sema: undefined }), SEMA], [yedek({}, { sema: 0 }), SEMA], [yedek({}, { sema: 'abc' }), SEMA],
    [yedek({}, { sema: 1.5 }), SEMA], [yedek({}, { sema: '1' }), SEMA],
    [yedek({}, { sema: 2 }), 'Yedek daha yeni bir sürümden (şema 2). Önce uygulamayı güncelleyin.'],
    [yedek({ zv_a: 5 }), /değeri metin değil/], [yedek({ zv_a: '1', zv_b: { x: 1 } }), /değeri metin değil/],
  ];
  for (const [girdi, beklenen] of tablo) {
    const d = E.dogrula(girdi);
    assert.equal(d.tamam, false, J(girdi));
    if (typeof beklenen === 'string') assert.equal(d.hata, beklenen, J(girdi));
    else assert.match(d.hata, beklenen, J(girdi));
  }
  const iyi = JSON.parse('{"tur":"pergelim-yedek","uyg":"zv","sema":1,"tarih":"x","veri":{"__proto__":"\\"veri\\"","zv_a":"1"}}');
  const d = E.dogrula(iyi);
  assert.equal(d.tamam, true);
  assert.equal(d.yedek, iyi);
});

test('a refused file writes nothing and takes no snapshot', () => {
  const { E, window } = ac(KARISIK);
  const once = depo(window);
  for (const bad of [yedek({ zv_a: 5 }), yedek({ zv_a: '1' }, { sema: 'abc' }), yedek({ zv_a: '1' }, { uyg: 'nbt' }), { veri: { zv_a: '1' } }]) {
    for (const mod of ['birlestir', 'degistir']) assert.throws(() => E.uygula(bad, mod), { message: /\S/ });
  }
  assert.throws(() => E.uygula(yedek({ zv_a: '1' }), 'hepsi'), /Bilinmeyen/);
  assert.deepEqual(depo(window), once);
});

test('merge: lists gain the new elements, objects the missing properties, plain text stays, absent keys are written', () => {
  const yerel = {
    zv_liste: J([{ id: 1 }, { id: 2 }, 'üç']),
    zv_nesne: J({ a: 1, b: { c: 2 } }),
    zv_metin: J('yerel'),
    zv_sayi: '4',
    zv_bozuk: '{yarım',
    zv_karma: J([1]),
    zv_ayni: J({ a: 1 }),
  };
  const { E, window } = ac(yerel);
  const yazilan = [];
  const asil = window.Storage.prototype.setItem;
  window.Storage.prototype.setItem = function (k, v) { yazilan.push(k); return asil.call(this, k, v); };
  const gelen = {
    zv_liste: J([{ id: 2 }, 'dört', { id: 1 }, 'üç', { id: 3 }]),
    zv_nesne: J({ a: 9, b: { c: 3, d: 4 }, e: 'yeni' }),
    zv_metin: J('yedek'),
    zv_sayi: '5',
    zv_bozuk: J({ x: 1 }),
    zv_karma: J({ 0: 2 }),
    zv_ayni: J({ a: 2 }),
    zv_yeni: J(['yalnız yedekte']),
    __proto__x: J(1),
  };
  const n = E.uygula(yedek(gelen), 'birlestir');
  assert.equal(n, Object.keys(gelen).length);
  const s = depo(window);
  assert.deepEqual(JSON.parse(s.zv_liste), [{ id: 1 }, { id: 2 }, 'üç', 'dört', { id: 3 }]);
  assert.deepEqual(JSON.parse(s.zv_nesne), { a: 1, b: { c: 2 }, e: 'yeni' });
  for (const k of ['zv_metin', 'zv_sayi', 'zv_bozuk', 'zv_karma', 'zv_ayni']) assert.equal(s[k], yerel[k], k);
  assert.equal(s.zv_yeni, gelen.zv_yeni);
  // Only what changed is written (and the snapshot), so the account sends nothing else as new.
  assert.deepEqual(yazilan.sort(), ['__proto__x', 'zv_ek20yd_once', 'zv_liste', 'zv_nesne', 'zv_yeni']);
});

test('a key named __proto__ is data on both sides', () => {
  const { E, window } = ac();
  const metin = '{"tur":"pergelim-yedek","uyg":"zv","sema":1,"tarih":"x","veri":{"__proto__":"{\\"a\\":1}","zv_b":"2"}}';
  E.uygula(JSON.parse(metin), 'degistir');
  assert.equal(window.localStorage.getItem('__proto__'), '{"a":1}');
  const geri = JSON.parse(J(E.topla(false)));
  assert.equal(Object.getOwnPropertyDescriptor(geri.veri, '__proto__').value, '{"a":1}');
});

test('replace removes what the backup lacks, keeps the account and snapshot keys, and undo restores exactly', () => {
  const { E, window } = ac(KARISIK);
  const once = depo(window);
  const gelen = {
    zv_profil_v1: J({ ad: 'Başka Biri' }), zv_yeni: J([1]),
    jx_acct: J({ email: 'saldirgan@x', token: 'eski' }), jx_meta_zv: J({}), jx_adres: J('https://kotu'),
    zv_ek20yd_once: J({ veri: { zv_profil_v1: 'x' } }), nbt_y: '1', sessionId: '"s"',
  };
  E.uygula(yedek(gelen), 'degistir');
  const sonra = depo(window);
  assert.equal(sonra.zv_profil_v1, gelen.zv_profil_v1);
  assert.equal(sonra.zv_yeni, gelen.zv_yeni);
  for (const k of ['zv_siniflar', 'ev_son', 'meb_data', 'mz_data']) assert.equal(sonra[k], undefined, k);
  for (const k of ['jx_acct', 'jx_meta_zv', 'jx_last_zv', 'jx_adres', 'nbt_x', 'my_TOKEN', 'AuthKey']) assert.equal(sonra[k], once[k], k);
  for (const k of ['nbt_y', 'sessionId']) assert.equal(sonra[k], undefined, k);
  // The snapshot is this device's own, not the file's.
  assert.deepEqual(JSON.parse(sonra.zv_ek20yd_once).veri.zv_siniflar, KARISIK.zv_siniflar);

  assert.equal(E.geriAl(), true);
  const geri = depo(window);
  const { zv_ek20yd_once: eski, ...beklenen } = once;
  assert.deepEqual(geri, beklenen);
  assert.equal(E.geriAl(), false, 'one undo per import');
  assert.deepEqual(depo(window), beklenen);
});

test('importing what the device already holds writes nothing but the snapshot', () => {
  for (const mod of ['birlestir', 'degistir']) {
    const { E, window } = ac(KARISIK);
    const y = E.topla(false);
    const yazilan = [];
    const asil = window.Storage.prototype.setItem, silen = window.Storage.prototype.removeItem;
    window.Storage.prototype.setItem = function (k, v) { yazilan.push(k); return asil.call(this, k, v); };
    window.Storage.prototype.removeItem = function (k) { yazilan.push('-' + k); return silen.call(this, k); };
    E.uygula(y, mod);
    assert.deepEqual(plain(yazilan), ['zv_ek20yd_once'], mod);
  }
});

test('an unreadable or missing snapshot undoes nothing', () => {
  for (const once of [undefined, '{bozuk', J([1]), J({ veri: 3 })]) {
    const { E, window } = ac(once === undefined ? { zv_a: '1' } : { zv_a: '1', zv_ek20yd_once: once });
    const onceki = depo(window);
    assert.equal(E.geriAl(), false, String(once));
    assert.deepEqual(depo(window), onceki);
  }
});

// A storage that refuses one write: the snapshot, or a data key part-way through the import.
function reddet(window, anahtar) {
  const asil = window.Storage.prototype.setItem;
  window.Storage.prototype.setItem = function (k, v) {
    if (k === anahtar) { const e = new window.DOMException('dolu', 'QuotaExceededError'); throw e; }
    return asil.call(this, k, v);
  };
}

test('an import that cannot be stored leaves storage as it was, the earlier snapshot included', () => {
  const eskiOnce = J({ tur: 'pergelim-yedek', veri: { zv_profil_v1: 'önceki' } });
  const gelen = { zv_a: J('yeni a'), zv_b: J('yeni b'), zv_c: J('yeni c') };
  for (const [reddedilen, mesaj] of [['zv_ek20yd_once', /Otomatik yedek alınamadı/], ['zv_b', /önceki hâline döndürüldü/]]) {
    for (const mod of ['birlestir', 'degistir']) {
      const { E, window } = ac({ ...KARISIK, zv_ek20yd_once: eskiOnce, zv_a: J('eski a') });
      const once = depo(window);
      reddet(window, reddedilen);
      assert.throws(() => E.uygula(yedek(gelen), mod), mesaj, `${reddedilen} ${mod}`);
      assert.deepEqual(depo(window), once, `${reddedilen} ${mod}`);
    }
  }
});

test('a store filled near the quota refuses the import whole', () => {
  const { E, window } = ac({ zv_a: J('x') });
  // jsdom's quota is 5,000,000 code units: the data take most of it, so no snapshot fits.
  window.localStorage.setItem('zv_buyuk', J('ç'.repeat(3000000)));
  const once = depo(window);
  assert.throws(() => E.uygula(yedek({ zv_a: J('y'), zv_yeni: J('z') }), 'degistir'), /Otomatik yedek alınamadı/);
  assert.deepEqual(depo(window), once);
});

test('chunks: sizes, order, duplicates, other backups, hostile counts and bad data', () => {
  const { E } = ac();
  const b64Boy = y => E.base64(J(y)).length;
  // Base64 comes in groups of four, so after a backup of exactly 1,200 characters the next length
  // is 1,204: one code, then two (1,200 + 4).
  const boyunda = hedef => {
    for (let n = 0; n < 2000; n++) {
      const y = yedek({ zv_m: 'ş'.repeat(n) + 'a'.repeat(n % 3) });
      if (b64Boy(y) === hedef) return y;
    }
    throw new Error(`no backup of ${hedef} Base64 characters`);
  };
  for (const [boy, dilimler] of [[1200, [1200]], [1204, [1200, 4]]]) {
    const y = boyunda(boy);
    const parcalar = E.parcala(y);
    assert.deepEqual(plain(parcalar).map(p => p.split('|').slice(5).join('|').length), dilimler);
    for (const [i, p] of parcalar.entries()) assert.match(p, new RegExp(`^WQ1\\|zv\\|[0-9a-z]+\\|${i + 1}\\|${dilimler.length}\\|`));
    assert.deepEqual(plain(E.birlestir(parcalar.slice().reverse()).yedek), y);
  }
  // The chunk size is the bound: 1,201 characters at 1,200 give two codes.
  assert.equal(E.parcala(boyunda(1200), 1199).length, 2);

  const turkce = yedek({ zv_profil_v1: J({ ad: 'Işıl Çağlar Öğüt', okul: 'Şehit Ümran İlkokulu' }) });
  const p = E.parcala(turkce, 40);
  assert.ok(p.length > 3);
  const baska = E.parcala(yedek({ zv_x: '"başka"' }), 40).map(t => t.replace(/^WQ1\|zv\|[^|]+/, 'WQ1|zv|baskaid'));
  // Out of order, one twice, another backup's chunks and junk among them.
  let r = E.birlestir([p[2], 'merhaba', p[0], p[2], baska[1], 'WQ1|zv|x|1', p[1]]);
  assert.deepEqual(plain(r.eksik), Array.from({ length: p.length - 3 }, (_, i) => i + 4));
  assert.equal(r.adet, p.length);
  assert.equal(r.okunan, 3);
  r = E.birlestir([...p].reverse().concat(p[0]));
  assert.deepEqual(plain(r.yedek), turkce);

  const id = 'abc';
  const hostile = [
    [`WQ1|zv|${id}|1|1000000000|QUJD`], [`WQ1|zv|${id}|1|5000|QUJD`], [`WQ1|zv|${id}|3|999999999|QUJD`], [`WQ1|zv|${id}|1|1e3|QUJD`], [`WQ1|zv|${id}|0|1|QUJD`], [`WQ1|zv|${id}|2|1|QUJD`],
    [`WQ1|zv|${id}|1.5|2|QUJD`], [`WQ1|zv|${id}|-1|2|QUJD`], [`WQ1|zv|${id}|1| 2|QUJD`], [`WQ2|zv|${id}|1|1|QUJD`], [],
  ];
  for (const t of hostile) assert.deepEqual(plain(E.birlestir(t)), { eksik: [1], adet: 0, okunan: 0 }, J(t));
  // A complete set that does not decode is reported, not taken.
  for (const veri of ['@@@@', 'QUJD', E.base64('{"tur":').slice(0, 8), '/w==']) {
    const r2 = E.birlestir([`WQ1|zv|${id}|1|1|${veri}`]);
    assert.match(r2.hata, /çözülemedi/, veri);
  }
});

test('Base64 of the whole text: a 200 KB store round-trips byte for byte', () => {
  const { E } = ac();
  const veri = {};
  for (let i = 0; i < 600; i++) veri['zv_f_' + i] = J({ not: 'Öğrenci ' + i + ' — ışık, çiçek, 🙂 '.repeat(20) });
  const y = yedek(veri);
  assert.ok(J(y).length > 200000);
  const p = E.parcala(y);
  assert.equal(J(E.birlestir(p).yedek), J(y));
});
