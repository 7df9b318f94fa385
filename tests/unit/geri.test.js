// "← Geri" and the browser's back in the whole page: the slug of a screen's signature, the stack a
// click builds (read when the screen is drawn, or 60 ms after the click for a screen drawn later),
// the replay of the recorded buttons on the browser's history navigation, and depth 0 when no
// button names the first screen (the home screen opens). Also the header's marks.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { openPage, ilerle } = require('../support/sayfa-penceresi.js');
const { pencere, WWW } = require('../support/modul.js');

const PROFILE = JSON.stringify({ ad: 'Ayşe Kaya', okul: 'Işık Ortaokulu' });

// The two pure functions, from their modules alone.
function saf() {
  const yol = f => JSON.stringify(path.join(WWW, f));
  const { window } = pencere([{ kod: `import { slug } from ${yol('js/kabuk/geri.js')};
import { markaMetni } from ${yol('js/kabuk/baslik-isaretleri.js')};
window.saf = { slug, markaMetni };
` }]);
  return window.saf;
}

async function sayfa() {
  const p = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const { window } = p;
  const doc = window.document;
  const baslik = () => window.WQ.imza();
  const sablon = metin => [...doc.querySelectorAll('#cats li button')].find(b => b.textContent.trim() === metin);
  // The browser's history navigation to the entry whose state is `state`.
  const git = state => window.dispatchEvent(new window.PopStateEvent('popstate', { state }));
  return { ...p, doc, baslik, sablon, git };
}

test('slugs: folded Turkish, runs of other characters one dash, 40 characters at most', async () => {
  const { slug } = saf();
  const cases = [
    ['Hoş geldiniz', 'hos-geldiniz'],
    ['Öğrenci Görüşme Formu', 'ogrenci-gorusme-formu'],
    ['İLÇE / Şube — Çağrı: 2026!', 'ilce-sube-cagri-2026'],
    ['  «Nakil» (Veli)  ', 'nakil-veli'],
    ['Sınıf Rehberlik Yıllık Planı ve Değerlendirme Raporu Örneği', 'sinif-rehberlik-yillik-plani-ve-degerlen'],
    ['<img src=x onerror=alert(1)>', 'img-src-x-onerror-alert-1'],
    ['!!!', '']
  ];
  for (const [imza, want] of cases) assert.equal(slug(imza), want, imza);
});

test('a sidebar template, then a header button: two entries with their slugs; a click that changes nothing adds none', async () => {
  const { window, doc, baslik, sablon } = await sayfa();
  const geri = doc.getElementById('wqGeri');
  assert.equal(geri, doc.querySelector('header').firstElementChild);
  assert.equal(geri.textContent, '← Geri');
  assert.equal(geri.getAttribute('aria-label'), 'Geri (önceki ekran)');
  assert.equal(geri.hidden, true);
  assert.deepEqual(JSON.parse(JSON.stringify(window.history.state)), { wq: 0 });
  assert.equal(baslik(), 'Hoş geldiniz');

  const uzunluk = window.history.length;
  sablon('Veli Görüşme Formu').click();
  // Read when the screen is drawn: no waiting.
  assert.equal(window.WQ.derinlik(), 1);
  assert.equal(window.location.hash, '#/veli-gorusme-formu');
  assert.equal(geri.hidden, false);
  doc.querySelector('#asideTg').click();
  await ilerle(window, 100);
  assert.equal(window.WQ.derinlik(), 1, 'the sidebar toggle changes no heading');
  doc.getElementById('bGizlilik').click();
  await ilerle(window, 100);
  assert.equal(window.WQ.derinlik(), 2);
  assert.equal(window.location.hash, '#/gizlilik-politikasi');
  assert.deepEqual(JSON.parse(JSON.stringify(window.history.state)), { wq: 2 });
  assert.equal(window.history.length, uzunluk + 2);
});

test('a screen drawn after its click is read 60 ms later', async () => {
  const { window, doc } = await sayfa();
  const w = doc.getElementById('work');
  const b = doc.createElement('button');
  b.textContent = 'Sonra çiz';
  b.addEventListener('click', () => window.setTimeout(() => { w.replaceChildren(doc.createElement('h2')); w.firstChild.textContent = 'Geç Gelen Ekran'; }, 20));
  w.append(b);
  b.click();
  await ilerle(window, 59);
  assert.equal(window.WQ.derinlik(), 0);
  await ilerle(window, 1);
  assert.equal(window.WQ.derinlik(), 1);
  assert.equal(window.location.hash, '#/gec-gelen-ekran');
});

test('the browser\'s back replays the recorded buttons; depth 0 opens the home screen, which no button names', async () => {
  const { window, doc, baslik, sablon, git } = await sayfa();
  sablon('Veli Görüşme Formu').click();
  doc.getElementById('bProfil').click();
  assert.equal(baslik(), 'Profilim');
  assert.equal(window.WQ.derinlik(), 2);
  git({ wq: 1 });
  assert.equal(baslik(), 'Veli Görüşme Formu');
  assert.equal(window.WQ.derinlik(), 1);
  assert.equal(doc.getElementById('wqGeri').hidden, false);
  git({ wq: 0 });
  assert.equal(baslik(), 'Hoş geldiniz');
  assert.equal(doc.getElementById('wqGeri').hidden, true);
  // Forward again: the stack is still there; states that are no number, or past the end, are clamped.
  git({ wq: 2 });
  assert.equal(baslik(), 'Profilim');
  git({ wq: 99 });
  assert.equal(window.WQ.derinlik(), 2);
  git(null);
  assert.equal(window.WQ.derinlik(), 0);
  assert.equal(baslik(), 'Hoş geldiniz');
  git({ wq: '1' });
  assert.equal(window.WQ.derinlik(), 0);
  // A new screen from depth 0 cuts what was ahead (the privacy screen runs no hook: read 60 ms later).
  doc.getElementById('bGizlilik').click();
  await ilerle(window, 60);
  assert.equal(window.WQ.derinlik(), 1);
  git({ wq: 2 });
  assert.equal(window.WQ.derinlik(), 1);
  assert.equal(baslik(), 'Gizlilik Politikası');
});

test('entries reached from the work area are replayed from the last sidebar or header entry before them', async () => {
  const { window, doc, baslik, git } = await sayfa();
  // The home screen's "Profilimi gir" (work area) leads to the profile.
  const profilimiGir = [...doc.querySelectorAll('#work button')].find(b => b.textContent === 'Profilimi gir');
  profilimiGir.click();
  assert.equal(baslik(), 'Profilim');
  doc.getElementById('bGizlilik').click();
  await ilerle(window, 60);
  git({ wq: 1 });
  // Entry 1 came from the work area: the replay starts at the home screen and presses "Profilimi gir".
  assert.equal(baslik(), 'Profilim');
  assert.equal(window.WQ.derinlik(), 1);
});

test('a first screen a header button names is reopened by that button; a new user starts on the profile', async () => {
  const { window } = await openPage({ stored: {} });
  const doc = window.document;
  assert.equal(window.WQ.imza(), 'Profilim');
  doc.getElementById('bGizlilik').click();
  await ilerle(window, 60);
  assert.equal(window.WQ.derinlik(), 1);
  window.dispatchEvent(new window.PopStateEvent('popstate', { state: { wq: 0 } }));
  assert.equal(window.WQ.imza(), 'Profilim');
});

test('header marks: the logo first in the title, the brand label last, once; the package name replaces the title text', async () => {
  const { window } = await openPage({ stored: { zv_profil_v1: PROFILE } });
  const h1 = window.document.querySelector('header h1');
  const logo = window.document.getElementById('wqLogo');
  assert.equal(h1.firstChild, logo);
  assert.deepEqual([logo.className, logo.getAttribute('src'), logo.alt, logo.width, logo.height], ['wq-logo', 'icon-192.png', 'Pergelim', 34, 34]);
  assert.equal(h1.querySelectorAll('.ek20brand').length, 1);
  assert.equal(h1.lastElementChild.className, 'ek20brand');
  assert.equal(h1.lastElementChild.textContent, 'Pergelim');
  assert.match(h1.textContent, /^Kuzeyfeni v1\.1\.7Pergelim$/);
  const { markaMetni } = saf();
  const cases = [[{ yayinci: 'Işık Yayınları' }, 'Pergelim · Işık Yayınları'], [{ yayinci: '  ' }, 'Pergelim'], [{ yayinci: 5 }, 'Pergelim'], [{}, 'Pergelim'], [undefined, 'Pergelim']];
  for (const [paket, want] of cases) assert.equal(markaMetni(paket), want, JSON.stringify(paket));
});

test('a sidebar entry, then a button inside its screen, then back: the sidebar entry is opened again and nothing further', async () => {
  const { window, doc, baslik, sablon, git } = await sayfa();
  sablon('Resmî Yazı ve Dilekçe Şablonları').click();
  assert.equal(baslik(), 'Yazı Şablonları');
  const mektup = [...doc.querySelectorAll('#work button')].find(b => b.textContent.trim() === 'İzin Dilekçesi (Öğretmen)');
  mektup.click();
  await ilerle(window, 60);
  assert.equal(baslik(), 'İzin Dilekçesi (Öğretmen)');
  assert.equal(window.WQ.derinlik(), 2);
  const tiklanan = [];
  doc.addEventListener('click', e => tiklanan.push(e.target.textContent.trim()), true);
  git({ wq: 1 });
  // Only the sidebar entry is pressed (the letters screen then shows what its entry shows).
  assert.deepEqual(tiklanan, ['Resmî Yazı ve Dilekçe Şablonları']);
  await ilerle(window, 100);
  assert.equal(window.WQ.derinlik(), 1, 'the replay adds no entry');
  // Forward again: the sidebar entry, then the letter inside it when its button is there.
  tiklanan.length = 0;
  git({ wq: 2 });
  assert.equal(tiklanan[0], 'Resmî Yazı ve Dilekçe Şablonları');
  assert.equal(baslik(), 'İzin Dilekçesi (Öğretmen)');
  assert.equal(window.WQ.derinlik(), 2);
});
