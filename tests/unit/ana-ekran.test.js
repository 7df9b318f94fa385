// The main screen in a jsdom window: the file names of the Word and PDF buttons, the screens that
// entries with a screen flag hand to other modules, the calendar entries, the calls into the
// reminder and suggestion modules, and a page that stays up whatever those modules or the stored
// values do.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { pencere, moduller, kabukBaslangici, ilerle } = require('../support/modul.js');
// The shell's modules started as the composition root starts the shell, without the template
// families and the reminder screens (the test registers its own template and stands in for the
// data-driven templates and the reminders), without the plan, class-list and counsellor subsystems;
// the head's modules are left out.
const ENGINE = moduller({ through: 'js/motor/docx.js' });
// The letter screen's own module stays out too, and the account module is stood in where a test
// needs it (its own tests run it against the service).
const MAIN = moduller({ from: 'js/kabuk/durum.js', through: 'js/yazi/yazi-formu.js', without: /^js\/sablonlar\/|^js\/kabuk\/ozel|^js\/yazi\/yazi-(listesi|formu)\.js$|^js\/hesap\// });
const plain = x => JSON.parse(JSON.stringify(x));

// `before` runs after the engine and before the main screen (registering templates, stand-in
// modules, which hook into the shell as real modules do, filling the objects the page's modules
// share); `stored` seeds local storage.
function page({ before = '', stored = {} } = {}) {
  const fixture = `ZV.T.push({ id: "gorusme", kat: "Rehberlik", baslik: "Öğrenci Görüşme Formu", kaynak: "Deneme",
    alan: [{ k: "ogrenci", l: "Öğrenci" }, { k: "tur", l: "Tür", type: "select", opts: ["Bireysel", "Grup"] },
      { k: "tarih", l: "Tarih", type: "date" }, { k: "notlar", l: "Notlar (alt alta)", type: "textarea" }],
    build: function (p, f) { return [{ t: "p", x: "Öğrenci: " + (f.ogrenci || "") + " / " + f.tur }]; } });
  EV.init = function () {};
  JX.init = function () {};
  ${before}`;
  return pencere([...ENGINE, { kod: fixture }, ...MAIN, kabukBaslangici()], { stored });
}

function type(window, el, value) {
  el.value = value;
  el.dispatchEvent(new window.Event('input', { bubbles: true }));
}

test('file names of the Word and PDF buttons: title and date, unsafe runs made one underscore', async () => {
  const { window, $ } = page();
  const cases = [
    ['Veli Toplantısı Tutanağı', '2026-12-14', 'Veli_Toplantısı_Tutanağı_14.12.2026'],
    ['Veli "Görüş" / Talep: Formu', '2026-12-14', 'Veli_Görüş_Talep_Formu_14.12.2026'],
    ['İl Hâkimi Yazısı (Ek-2)', '2027-01-04', 'İl_Hâkimi_Yazısı_Ek-2_04.01.2027'],
    ['Görüşme Formu', '', 'Görüşme_Formu_20_'],
  ];
  const titles = [];
  window.print = () => titles.push(window.document.title);
  window.document.title = 'Kuzeyfeni';
  for (const [i, [baslik, tarih, want]] of cases.entries()) {
    window.ZV.get('gorusme').baslik = baslik;
    window.sel('gorusme');
    type(window, $('dform').elements.tarih, tarih);
    $('bPdf').click();
    assert.equal(titles.length, i, 'the print dialog waits');
    await ilerle(window, 320);
    assert.equal(window.document.title, 'Kuzeyfeni', 'and the title is restored after it');
  }
  // The browser proposes the title as the file name: it is the title while the dialog is up.
  assert.deepEqual(titles, cases.map(c => c[2]));
  assert.equal(window.document.title, 'Kuzeyfeni');
  // Another document opened during the wait is the one printed, and it names the file.
  window.ZV.get('gorusme').baslik = 'Görüşme Formu';
  window.sel('gorusme');
  type(window, $('dform').elements.tarih, '2026-12-14');
  $('bPdf').click();
  window.eval(`ZV.T.push({ id: "ikinci", kat: "Veli", baslik: "Veli Toplantısı Tutanağı", kaynak: "Deneme",
    alan: [{ k: "tarih", l: "Tarih", type: "date" }], build: function () { return []; } });`);
  window.sel('ikinci');
  type(window, $('dform').elements.tarih, '2026-12-15');
  await ilerle(window, 320);
  assert.equal(titles.at(-1), 'Veli_Toplantısı_Tutanağı_15.12.2026');
  window.sel('gorusme');
  type(window, $('dform').elements.tarih, '');
  // The Word button offers the same name with its extension.
  const names = [];
  window.URL.createObjectURL = () => 'blob:x';
  window.URL.revokeObjectURL = () => {};
  window.HTMLAnchorElement.prototype.click = function () { names.push(this.download); };
  $('bDocx').click();
  assert.deepEqual(names, ['Görüşme_Formu_20_.docx']);
  assert.equal($('msg').textContent, 'Word dosyası indirildi: Görüşme_Formu_20_.docx');
});

test('the calendar entries lead the catalogue and open the calendar screens, with or without the reminders module', () => {
  const withEv = page({
    before: `ZV.T.push({ id: "ev_tum", kat: "Eski", baslik: "eski", build: function () { return []; } });
      EV.init = function (c) { window.__evc = c; };
      ZV.ekran.sahiplen({ ekran: "takvim" }, "test", function (w, view, o) {
        if (view === "tum") { __calls.push("tum:" + o); w.appendChild(document.createElement("h2")).textContent = "Tüm"; }
        else __calls.push("hatir");
      });
      ZV.kanca.ekle("formAcildi", function (t) { __calls.push("used:" + t.id); });
      window.__calls = [];`,
  });
  const w = withEv.window;
  assert.deepEqual(plain(w.ZV.T.slice(0, 3).map(t => [t.id, t.kat, t.baslik, t.evgo || ''])), [
    ['ev_tum', 'Tüm Evraklar', 'Tüm Evraklar (kategori / ay / bu ay)', 'tum'],
    ['ev_hatir', 'Tüm Evraklar', 'Hatırlatıcılar', 'hatir'],
    ['gorusme', 'Rehberlik', 'Öğrenci Görüşme Formu', ''],
  ]);
  assert.equal(w.ZV.T.filter(t => t.id === 'ev_tum').length, 1);
  assert.equal(w.__evc.app, 'zv');
  assert.deepEqual(plain(w.__evc.list().map(t => t.id)), ['gorusme'], 'the reminders see neither calendar views nor own documents');
  w.sel('gorusme');
  w.land(true);
  assert.ok(w.document.documentElement.classList.contains('yatay-sayfa'), 'landscape on');
  w.sel('ev_tum');
  assert.equal(w.document.documentElement.classList.contains('yatay-sayfa'), false, 'landscape off');
  assert.equal(w.cur, null);
  assert.ok(withEv.$('msg').hidden, 'a hidden message area');
  w.evGo('tum', 'bu-ay');
  w.sel('ev_hatir');
  assert.deepEqual(plain(w.__calls), ['used:gorusme', 'tum:undefined', 'tum:bu-ay', 'hatir']);

  const bare = page();
  bare.window.sel('ev_hatir');
  assert.equal(bare.$('work').querySelector('h2').textContent, 'Hatırlatıcılar');
  assert.equal(bare.$('work').querySelector('p').textContent, 'Takvim ve hatırlatıcılar bu pakette yok.');
});

test('entries with a screen flag go to their modules; the letter screen gets the filter and the letter to open', () => {
  const { window, $ } = page({
    before: `ZV.T.push(
      { id: "mevzuat", kat: "Mevzuat", baslik: "Mevzuat", mevzuat: true },
      { id: "yazi", kat: "Yazı Şablonları", baslik: "Resmî Yazılar", yazi: true },
      { id: "oz_7", kat: "Benim", baslik: "Kendi Belgem", ozel: true, build: function () { return [{ t: "p", x: "oz" }]; } });
      window.__calls = [];
      ZV.ekran.sahiplen({ bayrak: "mevzuat" }, "test", function (w) { __calls.push(["mz", w.id]); });
      YZ.ui = function (w, P, filt, key) { window.__filt = filt; __calls.push(["yz", w.id, P.ad, key || ""]); };
      ZV.ekran.sahiplen({ bayrak: "ozel" }, "test", function (w, t) { __calls.push(["oz", w.id, t.id, t.build(window.P, {})[0].x, typeof window.msg]); });`,
    stored: { zv_profil_v1: '{"ad":"Ayşe","okul":"Işık"}' },
  });
  window.sel('mevzuat');
  window.YZ_OPEN = 'Nöbet Çizelgesi';
  window.sel('yazi');
  assert.equal(window.YZ_OPEN, undefined, 'the letter to open is taken once');
  window.sel('yazi');
  window.sel('oz_7');
  assert.deepEqual(plain(window.__calls), [['mz', 'work'], ['yz', 'work', 'Ayşe', 'Nöbet Çizelgesi'], ['yz', 'work', 'Ayşe', ''],
    ['oz', 'work', 'oz_7', 'oz', 'function']]);
  assert.equal(window.cur.id, 'oz_7');
  assert.equal($('cats').querySelector('button.on').dataset.id, 'oz_7');
  const letters = [
    ['Dilekçe', 'Öğretmen Dilekçeleri', true], ['Yazı', 'Genel Yazışmalar', true], ['Belge', 'Öğrenci İşleri', true],
    ['Rehberlik Servisi Yazısı', 'Diğer', true], ['Ders Programı', 'Diğer', true], ['Dersler', 'Diğer', false],
    ['Kulüp Danışmanlığı', 'Diğer', true], ['Satın Alma', 'Muhasebe', false], ['öğretmen izni', 'Diğer', false],
  ];
  for (const [name, kat, want] of letters) assert.equal(window.__filt(name, kat), want, `${name} / ${kat}`);
});

test('opening a form: saved values but the default date, unknown saved choices kept, the suggestion box before the form', () => {
  const { window, $ } = page({
    before: `ZV.kanca.ekle("formAcildi", function (t, f, o) {
        var b = document.createElement("div"); b.id = "ipucu"; b.textContent = t.id + ":" + f.ogrenci;
        b.onclick = function () { o.uygula({ ogrenci: "Önerilen", tur: "Grup" }); }; o.form.before(b); });`,
    stored: { zv_f_gorusme: JSON.stringify({ ogrenci: 'Ali', tur: 'Aile', tarih: '2020-01-01', notlar: 'a\nb', x: { y: 1 } }) },
  });
  window.sel('gorusme');
  const form = $('dform');
  assert.equal(form.elements.ogrenci.value, 'Ali');
  assert.equal(form.elements.tur.value, 'Aile', 'a saved choice that the list lacks is not lost');
  assert.equal(form.elements.tarih.value, window.ZV.isGunuBugun());
  assert.equal(form.elements.notlar.type, 'hidden', '"alt alta" made the field a list');
  assert.equal($('dform').querySelectorAll('.lw[data-lw="notlar"] .lwrow').length, 2);
  assert.equal(window.F.x, undefined, 'a saved value that is no text is dropped');
  assert.equal(form.previousElementSibling.id, 'ipucu');
  assert.equal(form.previousElementSibling.textContent, 'gorusme:Ali');
  form.previousElementSibling.click();
  assert.equal($('dform').elements.ogrenci.value, 'Önerilen');
  assert.equal($('doc').textContent, 'Öğrenci: Önerilen / Grup');
  assert.equal(JSON.parse(window.localStorage.getItem('zv_f_gorusme')).ogrenci, 'Önerilen');
});

test('only the templates registered before the main screen are converted to lists', () => {
  const { window } = page();
  window.ZV.T.push({ id: 'sonra', kat: 'Rehberlik', baslik: 'Sonra', alan: [{ k: 'a', l: 'Adlar (her satıra bir)', type: 'area' }],
    build: () => [] });
  window.sel('sonra');
  assert.equal(window.document.querySelector('#dform textarea[name=a]').tagName, 'TEXTAREA');
});

test('a fault in another module or a stored value of the wrong shape never blanks the page', () => {
  const cases = [
    { before: 'EV.init = function () { throw new Error("bozuk"); };' },
    { stored: { zv_profil_v1: '[1,2]', zv_open: '"metin"', zv_f_gorusme: 'null' } },
    { stored: { zv_profil_v1: '{"ad": "Ayşe", "okul": "Işık", "zumre": "tek ad"}' } },
  ];
  for (const c of cases) {
    const { window, $ } = page(c);
    assert.ok($('work').querySelector('h2'), JSON.stringify(c));
    window.sel('gorusme');
    assert.equal($('work').querySelector('h2').textContent, 'Öğrenci Görüşme Formu');
    window.profil();
    assert.equal($('zl').querySelectorAll('input').length, 1);
  }
});

test('messages: shown in the screen\'s area in the error style or not, dropped where there is none', () => {
  const { window, $ } = page({ stored: { zv_profil_v1: '{"ad":"A","okul":"B"}' } });
  window.msg('yok');
  assert.equal($('msg'), null, 'the home screen has no message area');
  window.sel('gorusme');
  window.msg('Hata oldu', 'err');
  assert.deepEqual([$('msg').className, $('msg').textContent, $('msg').hidden], ['msg err', 'Hata oldu', false]);
  window.msg('Tamam');
  assert.equal($('msg').className, 'msg');
});

test('the element builder sets text, skips empty attributes and wires listeners', () => {
  const { window } = page();
  let clicks = 0;
  const el = window.h('button', { id: 'b', title: '', 'data-x': null, disabled: false, hidden: true, text: '<b>x</b>',
    on: { click: () => clicks++ } });
  assert.equal(el.outerHTML, '<button id="b" hidden="">&lt;b&gt;x&lt;/b&gt;</button>');
  el.click();
  assert.equal(clicks, 1);
  const div = window.h('div', {}, ['a', '', null, 0, window.h('i', {}, 'b')]);
  assert.equal(div.innerHTML, 'a0<i>b</i>');
});

test('the category list with own documents: own entries last, hidden ones left out, own headings shown with (0) only without a search', () => {
  const { window, $ } = page({
    before: `ZV.T.push({ id: "veli", kat: "Veli", baslik: "Veli Mektubu", alan: [], build: function () { return []; } });
      window.__alt = [];
      ZV.kanca.ekle("ozelBelgeler", function () { return [{ id: "oz_1", kat: "Rehberlik", baslik: "Kendi Formum", ozel: true, build: function () { return []; } }]; });
      ZV.kanca.ekle("bosKategoriler", function (adlar) { return adlar.concat(["Benim Başlığım", "Veli"]); });
      ZV.kanca.ekle("listeSuz", function (liste) { return liste.filter(function (t) { return t.id !== "veli"; }); });
      ZV.kanca.ekle("kategoriCubugu", function (ul, kat) { var li = document.createElement("li"); li.className = "ozbar"; li.textContent = kat; ul.appendChild(li); });
      ZV.kanca.ekle("listeUstu", function () { __alt.push(true); });
      ZV.kanca.ekle("listeAlti", function () { __alt.push(false); });`,
  });
  const view = () => [...$('cats').querySelectorAll('.cat')].map(c => [c.querySelector('button').textContent.trim(),
    [...c.querySelectorAll('button[data-id]')].map(b => b.dataset.id), c.querySelectorAll('.ozbar').length]);
  window.ZV.T.push({ id: 'oz_1', kat: 'Rehberlik', baslik: 'eski kopya', ozel: true });
  window.cats();
  assert.deepEqual(plain(view()), [
    ['Tüm Evraklar (2) +', ['ev_tum', 'ev_hatir'], 0],
    ['Rehberlik (2) +', ['gorusme', 'oz_1'], 1],
    ['Benim Başlığım (0) +', [], 1],
    ['Veli (0) +', [], 1],
  ]);
  assert.equal(window.ZV.T.filter(t => t.id === 'oz_1').length, 1, 'own entries are replaced, not doubled');
  assert.equal(window.ZV.T[window.ZV.T.length - 1].id, 'oz_1');
  assert.deepEqual(plain(window.__alt.slice(-2)), [true, false], 'the new-heading control above, the rest below');
  window.__alt = [];
  $('q').value = 'form';
  window.cats();
  assert.deepEqual(plain(view()), [['Rehberlik (2) −', ['gorusme', 'oz_1'], 1]]);
  assert.deepEqual(plain(window.__alt), []);
});

test('the welcome box and the saved message name the list button on small screens', () => {
  const { window, $ } = page();
  window.matchMedia = q => ({ matches: q === '(max-width: 800px)' });
  window.profil();
  assert.match($('work').querySelector('.welcome p').textContent, /"☰ Şablonlar ve bölümler"/);
  $('pform').elements.ad.value = 'Ayşe';
  $('kaydet').click();
  assert.equal($('msg').textContent, 'Profil kaydedildi. Üstteki "☰ Şablonlar ve bölümler" düğmesine dokunup bir şablon seçin.');
  assert.ok($('work').querySelector('.welcome'), 'without a school the profile is still incomplete');
  window.profil();
  assert.ok($('work').querySelector('.welcome'));
});

test('a builder that fails: the form still opens, the values are stored, the fault is reported and no Word file is offered', () => {
  const { window, $ } = page({
    before: `ZV.T.push({ id: "bozuk", kat: "Rehberlik", baslik: "Bozuk", alan: [{ k: "a", l: "A" }],
      build: function (p, f) { if (f.a === "x") null.slice(); return [{ t: "p", x: "A: " + (f.a || "") }]; } });`,
  });
  // The exception's own (English) text goes to the console; the user reads Turkish.
  const logged = [];
  window.console.error = e => logged.push(String(e && e.message || e));
  window.sel('bozuk');
  type(window, $('dform').elements.a, 'y');
  assert.equal($('doc').textContent, 'A: y');
  type(window, $('dform').elements.a, 'x');
  assert.equal(JSON.parse(window.localStorage.getItem('zv_f_bozuk')).a, 'x');
  assert.equal($('doc').textContent, 'A: y', 'the last preview stays');
  assert.equal($('msg').className, 'msg err');
  assert.match($('msg').textContent, /^Önizleme hazırlanamadı: /);
  assert.doesNotMatch($('msg').textContent, /null|Cannot|property|undefined|TypeError/);
  assert.match(logged[0], /null/);
  let offered = 0;
  window.URL.createObjectURL = () => { offered++; return 'blob:x'; };
  $('bDocx').click();
  assert.equal(offered, 0);
  assert.match($('msg').textContent, /^Word dosyası hazırlanamadı: /);
  assert.doesNotMatch($('msg').textContent, /null|Cannot|property|undefined|TypeError/);
  assert.equal(logged.length, 2);
});

test('the account and reminder modules: tracked keys, the account panel, the this-week card on a zero timer', async () => {
  const { window, $ } = page({
    before: `window.__log = [];
      JX.init = function (c) { window.__jx = c; };
      ZV.ekran.sahiplen({ ekran: "hesap" }, "test", function (w) { __log.push("panel:" + w.id); });
      ZV.kanca.ekle("anaSayfaKartlari", function (w) { __log.push("home:" + w.querySelector("h2").textContent); });`,
    stored: { zv_profil_v1: '{"ad":"A","okul":"B"}' },
  });
  assert.equal(window.__jx.app, 'zv');
  const keys = [['zv_profil_v1', true], ['zv_f_gorusme', true], ['zv_open', false], ['ev_hatir', false], ['wq_tema', false],
    ['zv_ek20yd_once', false]];
  for (const [k, want] of keys) assert.equal(window.__jx.match(k), want, k);
  assert.deepEqual(plain(window.__log), [], 'the card waits for a zero timer');
  await ilerle(window, 5);
  assert.deepEqual(plain(window.__log), ['home:Hoş geldiniz']);
  window.sel('gorusme');
  window.land(true);
  $('bHesap').click();
  assert.equal(window.document.documentElement.classList.contains('yatay-sayfa'), false);
  assert.equal($('cats').querySelector('button.on'), null);
  assert.deepEqual(plain(window.__log), ['home:Hoş geldiniz', 'panel:work']);
});

test('an opened document puts the keyboard in its first field; the title in the header leads home', () => {
  const { window, $ } = page({ stored: { zv_profil_v1: '{"ad":"A","okul":"B"}' } });
  window.sel('gorusme');
  assert.equal(window.document.activeElement, $('dform').elements.egitim_yili);
  const h1 = window.document.querySelector('header h1');
  h1.click();
  assert.equal(window.document.querySelector('#work h2').textContent, 'Hoş geldiniz');
  window.sel('gorusme');
  h1.dispatchEvent(new window.KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
  assert.equal(window.document.querySelector('#work h2').textContent, 'Hoş geldiniz');
});

test('the stored form record is exactly the values as JSON after every kind of edit, a long value kept or changed', () => {
  const { window, $ } = page();
  const long = 'Gözlem satırı "tırnaklı" \\ ters bölü\n'.repeat(5000);
  const stored = () => window.localStorage.getItem('zv_f_gorusme');
  window.sel('gorusme');
  const f = $('dform').elements;
  const steps = [
    () => type(window, f.ogrenci, long),
    () => type(window, f.ogrenci, long + 'x'),
    () => type(window, f.tur, 'Grup'),
    () => type(window, f.tur, 'Bireysel'),
    () => type(window, f.ogrenci, 'Ali'),
    () => { window.F.sayi = 3; window.F.yok = undefined; type(window, f.tur, 'Grup'); },
  ];
  for (const [i, step] of steps.entries()) {
    step();
    assert.equal(stored(), JSON.stringify(window.F), `step ${i}`);
  }
  window.sel('gorusme');
  type(window, $('dform').elements.tur, 'Bireysel');
  assert.equal(stored(), JSON.stringify(window.F), 'after reopening');
});
