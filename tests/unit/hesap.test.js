// The account module inside the whole page (jsdom): the service address setting, which storage
// writes the change log notes, the header status and the panel without a service address. The
// runs against the service are in tests/browser/hesap-*.test.js, against the real service.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');

const plain = x => JSON.parse(JSON.stringify(x));

test('the service address: https anywhere, plain http only to this machine', async () => {
  const { window } = await openPage();
  try {
    const check = window.JX.adres.denetle;
    const cases = [
      ['https://hizmet.il.example.gov.tr', 'https://hizmet.il.example.gov.tr'],
      ['  https://Hizmet.Okul.k12.tr/kuzeyfeni/ ', 'https://hizmet.okul.k12.tr/kuzeyfeni'],
      ['http://127.0.0.1:8080/', 'http://127.0.0.1:8080'],
      ['http://localhost:9000', 'http://localhost:9000'],
      ['http://[::1]:9000', 'http://[::1]:9000'],
      ['', ''],
      ['http://hizmet.okul.k12.tr', null],
      ['http://localhost.example.org', null],
      ['http://10.0.0.5:8080', null],
      ['ftp://hizmet.okul.k12.tr', null],
      ['javascript:alert(1)', null],
      ['hizmet.okul.k12.tr', null],
      ['https://ali:sifre@hizmet.okul.k12.tr', null],
      ['https://hizmet.okul.k12.tr/?x=1', null],
    ];
    for (const [typed, expected] of cases) {
      const r = plain(check(typed));
      if (expected === null) {
        assert.equal(r.adres, undefined, typed);
        assert.match(r.hata, /[a-zçğıöşü]/i, `${typed}: a reason in Turkish`);
      } else {
        assert.deepEqual(r, { adres: expected }, typed);
      }
    }
    // A stored address that is no longer acceptable counts as none.
    window.localStorage.setItem('jx_adres', JSON.stringify('http://hizmet.okul.k12.tr'));
    assert.equal(window.JX.adres.al(), '');
    assert.deepEqual(plain(window.JX.adres.kaydet('https://hizmet.okul.k12.tr/')), { adres: 'https://hizmet.okul.k12.tr' });
    assert.equal(window.JX_ABS, 'https://hizmet.okul.k12.tr');
    assert.equal(window.JX_BASE, window.JX_ABS);
  } finally { window.close(); }
});

test('the change log notes the keys that follow the account, and only those', async () => {
  const { window } = await openPage({ stored: { zv_eski: '"önceden"' }, now: '2026-12-16T10:00:00' });
  try {
    const ls = window.localStorage;
    const log = () => JSON.parse(ls.getItem('jx_meta_zv') || '{}');
    assert.deepEqual(log(), {}, 'writes before the module starts are not noted');
    const tracked = ['zv_profil_v1', 'zv_f_rehber_ogrenci_gorusme', 'zv_siniflar'];
    const untracked = ['zv_open', 'zv_yedek_ek20yd_1', 'wq_tema', 'ev_son', 'kfn_ayar', 'jx_adres', 'meb_data', 'mz_data'];
    for (const k of [...tracked, ...untracked]) ls.setItem(k, '{"a":1}');
    window.sessionStorage.setItem('zv_oturumluk', '1');
    assert.deepEqual(Object.keys(log()).sort(), [...tracked].sort());
    for (const k of untracked) assert.equal(ls.getItem(k), '{"a":1}', `${k} is written all the same`);
    assert.equal(window.JX.durum.timer, null, 'without an account nothing is scheduled');

    const before = log().zv_siniflar;
    await ilerle(window, 3);
    ls.removeItem('zv_siniflar');
    assert.equal(ls.getItem('zv_siniflar'), null);
    assert.ok(log().zv_siniflar > before, 'a removal is a change too');
    ls.removeItem('zv_open');
    assert.equal(log().zv_open, undefined);

    ls.setItem('jx_acct', JSON.stringify({ email: 'ayse@okul.k12.tr', token: 'gizli-belirtec', pushed: {} }));
    ls.setItem('zv_profil_v1', '{"ad":"Ayşe"}');
    assert.notEqual(window.JX.durum.timer, null, 'with an account a change schedules a run');
  } finally { window.close(); }
});

test('header status and the panel: signed out without a service, with one, and signed in', async () => {
  const { window, $ } = await openPage();
  try {
    assert.equal($('jxStat').textContent, '☁ Hesapsız (yalnız bu cihaz)');
    $('bHesap').click();
    assert.equal($('work').querySelector('h2').textContent, 'Hesap ve eşitleme');
    assert.equal($('jxMeb').textContent, 'MEB verisi: 2026-2027 eğitim-öğretim yılı, sürüm 1 (uygulamaya gömülü).');
    assert.match($('jxAdresYok').textContent, /hesap hizmeti ayarlanmamış/);
    assert.equal($('jxEmail'), null, 'no sign-in without a service to sign in to');
    assert.match($('jxAbout').textContent, /^Hakkında: Kuzeyfeni/);

    $('jxAdres').value = 'http://hizmet.okul.k12.tr';
    $('jxAdresKaydet').click();
    assert.match($('jxMsg').textContent, /Yalnızca https:\/\//);
    assert.equal($('jxMsg').className, 'msg err');
    assert.equal(window.localStorage.getItem('jx_adres'), null);

    $('jxAdres').value = 'https://hizmet.okul.k12.tr';
    $('jxAdresKaydet').click();
    assert.equal($('jxMsg').textContent, 'Hizmet adresi kaydedildi: https://hizmet.okul.k12.tr');
    assert.equal($('jxMsg').className, 'msg');
    assert.equal($('jxAdresYok'), null);
    assert.equal($('jxEmail').placeholder, 'E-posta');
    assert.equal($('jxPw').placeholder, 'Şifre (en az 8 karakter)');
    assert.equal($('jxPw').type, 'password');
    assert.equal($('jxLogin').textContent, 'Giriş yap');
    assert.equal($('jxReg').textContent, 'Hesap oluştur');

    window.localStorage.setItem('jx_acct', JSON.stringify({ email: 'ayse@okul.k12.tr', token: 'gizli-belirtec-123', pushed: {} }));
    window.JX.paint();
    assert.equal($('jxStat').textContent, '☁ ayse@okul.k12.tr');
    assert.equal($('jxHesap').textContent, 'Giriş yapıldı: ayse@okul.k12.tr');
    assert.deepEqual(['jxSync', 'jxOut', 'jxDel'].map(id => $(id).textContent), ['Şimdi eşitle', 'Çıkış yap', 'Hesabı sil']);
    assert.equal($('jxAdres'), null, 'the address changes only when signed out');
    assert.doesNotMatch(window.document.documentElement.outerHTML, /gizli-belirtec-123/);
  } finally { window.close(); }
});
