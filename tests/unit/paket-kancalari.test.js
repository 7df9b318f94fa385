// The page's start: the package hooks run once the document has been parsed, after the main
// screen; the order in which sel's layers act (edition tools, class-list tools, the refusal of
// ids the package lacks, the generic form); and the shell's own mechanisms that every module
// meets through: the screen table, the named hooks and the start-up steps.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pencere, moduller, ilerle, KOK } = require('../support/modul.js');

const plain = x => JSON.parse(JSON.stringify(x));

// The page through its composition root, the template families and the counsellor tools' own
// screens (js/rehber/*-ekrani.js, stood in for below) left out; `beforeRoot` runs where the shell's
// modules end and the package's begin, `afterAll` after the last module. The document has not been
// parsed yet (the tests send that event), so only the shell's own steps have run. The data-driven
// templates leave with the families; a stand-in takes their start-up call.
const LEFT_OUT = /js\/sablonlar\/(?!gundem)|^js\/rehber\/.*-ekrani\.js$/;
function page({ beforeRoot = '', afterAll = '', stored = {} } = {}) {
  const { window, errors } = pencere([...moduller({ until: 'paket.js', without: LEFT_OUT }),
    { kod: `EV.init = function () {};\n${beforeRoot}` }, KOK],
    { haric: LEFT_OUT, stored });
  window.eval(afterAll);
  return { window, errors };
}

// The start-up steps of the class lists and of this edition's counsellor tools have run.
const packageSteps = w => ['sinifKancasi', 'surumKancasi'].map(ad => w.ZV.baslangic.bittiMi(ad));

const TEMPLATES = `ZV.T.push(
  { id: "gorusme", kat: "Rehberlik", baslik: "Görüşme", alan: [], build: function () { return [{ t: "p", x: "g" }]; } },
  { id: "sinav", kat: "Yazılı / Sınav", baslik: "Sınav", alan: [], build: function () { return []; } });`;

test('the package hooks run after the main screen, when the document is parsed, and sel\'s layers act in their order', async () => {
  const { window: w, errors } = page({
    beforeRoot: TEMPLATES,
    afterAll: `window.cagrilar = [];
      KFN.arac({ id: "kfn_deneme", kat: "Rehberlik", baslik: "Deneme", alan: [] },
        function (id, w) { cagrilar.push("rehber:" + id + ":" + w.id); }, true);
      ZVEK.arac({ id: "deneme_arac", kat: "Sınıf Listeleri ve Kayıtlar", baslik: "Deneme aracı", alan: [] },
        function (id) { cagrilar.push("sinif:" + id); });`,
    stored: { zv_profil_v1: '{"ad":"Ayşe","okul":"Işık"}' },
  });
  // The main screen has drawn itself with the whole catalogue; the package hooks have not run yet.
  assert.equal(w.document.querySelector('#work h2').textContent, 'Hoş geldiniz');
  assert.ok(w.ZV.get('sinav'), 'not filtered before the document is parsed');
  assert.deepEqual(packageSteps(w), [false, false]);
  assert.equal(w.document.documentElement.getAttribute('data-hazir'), null);
  w.sel('deneme_arac');
  assert.deepEqual(plain(w.cagrilar), [], 'a tool opens only once its step has claimed it');

  w.document.dispatchEvent(new w.Event('DOMContentLoaded'));
  await ilerle(w, 20);
  assert.deepEqual(packageSteps(w), [true, true]);
  assert.equal(w.document.documentElement.getAttribute('data-hazir'), '1');
  assert.deepEqual(plain(w.ZV.T.map(t => t.id)), ['gorusme', 'zv_olcme_kutuphanesi', 'ev_bep', 'bep_zep', 'ev_egzersiz', 'ev_dyk', 'kfn_bireysel', 'kfn_aylik', 'zv_siniflar', 'zv_kayitlar',
    'kfn_sosyometri', 'kfn_risk', 'deneme_arac', 'kfn_dt_plan', 'kfn_dt_surec', 'kfn_deneme'], 'the library\'s entry, the plan tools\' entries, the class-list forms and tools, filtered, then the edition\'s tools');
  assert.equal(w.document.title, 'Kuzeyfeni');
  assert.equal(w.document.querySelector('header h1').textContent, 'Kuzeyfeni v1.1.7Pergelim', 'the title, the version and the brand label');
  assert.equal(w.document.querySelector('#homeSay').textContent.split(' ')[0], '16', 'the home screen counts the filtered catalogue');
  assert.ok(w.document.documentElement.classList.contains('paket-basligi'), 'the renamed title keeps its room');

  w.sel('gorusme');
  assert.equal(w.document.querySelector('#work h2').textContent, 'Görüşme', 'an ordinary entry opens its form');
  w.sel('sinav');
  assert.deepEqual([w.document.getElementById('msg').className, w.document.getElementById('msg').textContent],
    ['msg err', 'Bu bölüm bu pakette yok.'], 'an id the package lacks is refused where the screen shows messages');
  assert.equal(w.document.querySelector('#work h2').textContent, 'Görüşme', 'and the work area stays');
  w.sel('kfn_deneme');
  w.sel('deneme_arac');
  assert.deepEqual(plain(w.cagrilar), ['rehber:kfn_deneme:work', 'sinif:deneme_arac']);
  assert.equal(w.cur.id, 'deneme_arac');
  assert.deepEqual(errors, []);
});

test('a second claim of a screen fails loudly at start, naming both owners, and the page still starts', async () => {
  const direct = page();
  direct.window.ZV.ekran.sahiplen('zv_siniflar', 'sinif', () => {});
  assert.throws(() => direct.window.ZV.ekran.sahiplen('zv_siniflar', 'rehber', () => {}),
    /"zv_siniflar" ekranını iki modül sahiplendi: sinif ve rehber/);
  assert.throws(() => direct.window.ZV.ekran.sahiplen({ bayrak: 'evgo' }, 'baska', () => {}), /takvim ve baska/,
    'the calendar owns its flag');
  direct.window.ZV.ekran.sahiplen({ bayrak: 'zv_siniflar' }, 'bayrak', () => {});  // a flag is not an id

  // The same two claims made by tools of two subsystems, during start-up.
  const { window: w, errors } = page({
    beforeRoot: TEMPLATES,
    afterAll: `ZVEK.arac({ id: "kfn_hedef", kat: "Rehberlik", baslik: "Sınıf", alan: [] }, function () {});
      KFN.arac({ id: "kfn_hedef", kat: "Rehberlik", baslik: "Hedef", alan: [] }, function () {}, false);`,
    stored: { zv_profil_v1: '{"ad":"Ayşe","okul":"Işık"}' },
  });
  w.document.dispatchEvent(new w.Event('DOMContentLoaded'));
  await ilerle(w, 20);
  // The catalogue meets the second tool first: its entry is refused, naming both owners.
  assert.ok(errors.some(e => /Katalogda "kfn_hedef" iki kez eklendi: önce sinif, sonra rehber/.test(e)), errors.join('\n'));
  assert.deepEqual(packageSteps(w), [true, true]);
  assert.equal(w.document.documentElement.getAttribute('data-hazir'), '1');
  assert.equal(w.document.querySelector('header h1').textContent, 'Kuzeyfeni v1.1.7Pergelim', 'the rest of the start went on');
  w.sel('gorusme');
  assert.equal(w.document.querySelector('#work h2').textContent, 'Görüşme');
});

test('a hook handler that throws stops neither the other handlers nor the screen', () => {
  const { window: w, errors } = page({
    beforeRoot: `${TEMPLATES}
      window.__log = [];
      ZV.kanca.ekle("formAcildi", function () { throw new Error("bozuk modül"); });
      ZV.kanca.ekle("formAcildi", function (t) { __log.push("sonraki:" + t.id); });
      ZV.kanca.ekle("varsayilanlar", function () { throw new Error("bozuk varsayılan"); });
      ZV.kanca.ekle("varsayilanlar", function (f) { f.ek = "var"; return f; });
      ZV.kanca.ekle("listeUstu", function () { throw new Error("bozuk çubuk"); });
      ZV.kanca.ekle("anaSayfaKartlari", function () { throw new Error("bozuk kart"); });`,
  });
  w.sel('gorusme');
  assert.equal(w.document.querySelector('#work h2').textContent, 'Görüşme');
  assert.equal(w.document.getElementById('doc').textContent, 'g');
  assert.deepEqual(plain(w.__log), ['sonraki:gorusme']);
  assert.equal(w.F.ek, 'var', 'a failing value handler leaves the value to the next one');
  assert.ok(w.document.querySelector('#cats button[data-id="gorusme"]'), 'the list is drawn');
  assert.ok(errors.some(e => /bozuk modül/.test(e)), 'the fault is reported on the console');
  assert.equal(w.ZV.kanca.calistir('formAcildi', { id: 'x' }, {}, {}), true);
});

test('start-up steps run once, after the steps they name, in the order declared; a failing step does not stop the others', async () => {
  const { window: w, errors } = page({
    beforeRoot: `window.__sira = [];
      ZV.baslangic.ekle({ ad: "c", sonra: ["b"], is: function () { __sira.push("c"); } });
      ZV.baslangic.ekle({ ad: "b", sonra: ["belgeHazir"], is: function () { __sira.push("b"); throw new Error("b bozuk"); } });
      ZV.baslangic.ekle({ ad: "a", sonra: ["anaEkran"], is: function () { __sira.push("a:" + document.querySelector("#work h2").textContent); } });
      ZV.baslangic.ekle({ ad: "d", sonra: ["hic-yok"], is: function () { __sira.push("d"); } });`,
  });
  assert.deepEqual(plain(w.__sira), ['a:Profilim'], 'a runs right after the first screen, the rest wait for the parsed document');
  assert.throws(() => w.ZV.baslangic.ekle({ ad: 'a', is() {} }), /iki kez/);
  w.document.dispatchEvent(new w.Event('DOMContentLoaded'));
  await ilerle(w, 20);
  assert.deepEqual(plain(w.__sira), ['a:Profilim', 'b', 'c']);
  assert.deepEqual(plain(w.ZV.baslangic.bekleyenler()), ['d'], 'a step waiting for a step nobody declared is visible');
  assert.ok(errors.some(e => /b bozuk/.test(e)));
  w.ZV.baslangic.ekle({ ad: 'e', sonra: ['c'], is: () => w.__sira.push('e') });
  assert.deepEqual(plain(w.__sira).slice(-1), ['e'], 'a step declared late runs at once when its predecessors have run');
});
