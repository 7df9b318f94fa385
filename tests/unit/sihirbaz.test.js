// The step-by-step tool screen with a small tool of the test's own: its steps, the saved values laid
// over the defaults, the preview on every change, the feedback box, the Word file (opened by
// LibreOffice) and what happens when the tool's document cannot be built.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');
const { pdfMetni } = require('../support/pdf-metni.js');

const PROFILE = { ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' };

// A tool of two steps; the document names its values, and a value "hata" makes its build fail.
const TOOL = `window.__arac = {
  id: "deneme_araci", baslik: "Deneme Aracı", kaynak: "Deneme dayanağı",
  defaults: function () { return { sinif: "", konu: "Varsayılan konu", not: "" }; },
  build: function (p, f) {
    if (f.konu === "hata") throw new Error("konu okunamadı");
    return ZVX.belge.planBasligi(p, "Deneme Planı", f.egitim_yili).concat([
      { t: "kv", rows: [["Sınıf", f.sinif], ["Konu", f.konu], ["Öğretmen", f.ogretmen]] }, { t: "h1", x: "İKİNCİ SAYFA" },
      ZVX.belge.ofisNotu(), ZVX.belge.imzaBlogu([f.ogretmen + "\\nRehber Öğretmen"])]);
  },
  onUpd: function (f, kutu) { kutu.className = f.sinif ? "zvx-ok" : "zvx-uyari"; kutu.textContent = f.sinif ? "Hazır" : "Sınıf eksik"; },
  steps: [
    { ad: "Sınıf", render: function (c, f, upd) { c.appendChild(ZVX.belge.alan(f, "sinif", "Sınıf/Şube", "text", "ör. 9-A", upd)); } },
    { ad: "Konu", render: function (c, f, upd) { c.appendChild(ZVX.belge.alan(f, "konu", "Konu", "text", "", upd)); } }
  ]
};`;

test('a tool through the wizard: steps, saved values over defaults, preview, feedback, keyboard', async () => {
  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE, zv_f_deneme_araci: { not: 'eski not', sinif: '9-A' } } });
  w.eval(TOOL);
  w.ZVX.ui.wizard(w.__arac);
  assert.equal($('work').querySelector('h2').textContent, 'Deneme Aracı');
  assert.equal($('work').querySelector('p.zvx-not').textContent, 'Dayanak / durum: Deneme dayanağı');
  assert.deepEqual([...$('zvxAdimlar').children].map(b => [b.textContent, b.className, b.getAttribute('aria-current')]),
    [['1. Sınıf', 'on', 'step'], ['2. Konu', 'sec', null]]);
  assert.equal(w.cur.id, 'deneme_araci');
  assert.equal(w.F.sinif, '9-A', 'the saved value over the default');
  assert.equal(w.F.konu, 'Varsayılan konu');
  assert.equal(w.F.ogretmen, 'Ayşe Kaya', 'the teacher from the profile');
  assert.equal($('zvxUyari').textContent, 'Hazır');
  assert.match($('doc').textContent, /2026-2027 EĞİTİM-ÖĞRETİM YILI DENEME PLANI/);
  const input = $('dform').elements.sinif;
  input.value = '';
  input.dispatchEvent(new w.Event('input', { bubbles: true }));
  assert.equal($('zvxUyari').textContent, 'Sınıf eksik');
  assert.equal(JSON.parse(w.localStorage.getItem('zv_f_deneme_araci')).sinif, '');
  $('zvxAdimlar').children[0].dispatchEvent(new w.KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
  assert.equal(w.document.activeElement.textContent, '2. Konu', 'arrow keys walk the step bar');
  w.document.activeElement.click();
  const konu = $('dform').elements.konu;
  konu.value = 'Sınav kaygısı';
  konu.dispatchEvent(new w.Event('input', { bubbles: true }));
  assert.match($('doc').textContent, /Sınav kaygısı/);
  // Reopening restores every value and starts at the first step.
  w.sel('deneme_yok');
  w.ZVX.ui.wizard(w.__arac);
  assert.equal($('zvxAdimlar').children[0].className, 'on');
  assert.equal(w.F.konu, 'Sınav kaygısı');
  assert.equal($('doc').className, 'zvx-belge', 'the tool\'s print rules apply to its own preview only');
  const sheet = fs.readFileSync(path.join(__dirname, '../../www/css/arayuz.css'), 'utf8');
  assert.match(sheet, /#doc\.zvx-belge h1~h1\{break-before:page\}/);
  w.sel('rehber_gozlem');
  assert.equal($('doc').className, '', 'an ordinary template\'s preview is not a tool preview');
});

test('the tool\'s Word file opens in LibreOffice; a build that fails downloads nothing, prints nothing and is reported', async t => {
  const { window: w, $ } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const downloads = [];
  let prints = 0;
  w.print = () => { prints++; };
  w.URL.createObjectURL = blob => { downloads.push(blob); return 'blob:x'; };
  w.URL.revokeObjectURL = () => {};
  w.HTMLAnchorElement.prototype.click = function () {};
  w.eval(TOOL);
  w.ZVX.ui.wizard(w.__arac);
  $('bDocx').click();
  assert.equal(downloads.length, 1);
  assert.equal($('msg').textContent, 'Word dosyası indirildi: Deneme_Aracı_20_.docx', 'the file name of every form (this tool has no date)');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kuzeyfeni-arac-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const docx = path.join(dir, 'arac.docx');
  fs.writeFileSync(docx, Buffer.from(await downloads[0].arrayBuffer()));
  execFileSync('soffice', [`-env:UserInstallation=file://${dir}/profil`, '--headless', '--norestore', '--convert-to', 'pdf', '--outdir', dir, docx],
    { timeout: 150000, stdio: 'ignore' });
  const text = pdfMetni(path.join(dir, 'arac.pdf'));
  assert.match(text, /DENEME PLANI/);
  assert.match(text, /Varsayılan konu/);

  const konu = () => $('dform').elements.konu;
  $('zvxAdimlar').children[1].click();
  konu().value = 'hata';
  konu().dispatchEvent(new w.Event('input', { bubbles: true }));
  assert.equal($('doc').textContent, 'Önizleme hatası: bu belgenin bir alanında beklenmeyen bir değer var.');
  $('bDocx').click();
  assert.equal(downloads.length, 1, 'no Word file');
  assert.deepEqual([$('msg').className, $('msg').textContent], ['msg err', 'Word dosyası hazırlanamadı: bu belgenin bir alanında beklenmeyen bir değer var.']);
  $('bPdf').click();
  await ilerle(w, 350);
  assert.equal(prints, 0, 'no print dialog');
  assert.deepEqual([$('msg').className, $('msg').textContent], ['msg err', 'PDF hazırlanamadı: bu belgenin bir alanında beklenmeyen bir değer var.']);
});
