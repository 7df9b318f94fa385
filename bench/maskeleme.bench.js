// The personal-data masking (KV.temizle) on a 200 KB Turkish school text, in two shapes: as
// written (many lines) and as one line (as text recognition may give it), in Node and in headless
// Chromium (a page loading the masking's bundle), beside npm "redact-pii" (SyncRedactor) on the
// same texts in the same run. Median of the runs per shape; the aim is under 100 ms per shape.
// Run by `make bench` through bench/run.sh.
'use strict';
const path = require('path');
const vm = require('vm');
const esbuild = require('esbuild');
const { SyncRedactor } = require('redact-pii');
const { launchBrowser } = require('../tests/support/browser.js');
const { median } = require('./olcum.js');

const WWW = path.join(__dirname, '..', 'www');
const RUNS = Number(process.env.BENCH_RUNS || 15);
const HEDEF = 200 * 1024;

// The masking as the page build bundles it: an IIFE that puts KV on window.
function kvPaketi() {
  const { outputFiles } = esbuild.buildSync({
    stdin: { contents: 'import "./js/sablonlar/maskeleme.js";', resolveDir: WWW },
    bundle: true, format: 'iife', write: false, logLevel: 'silent',
  });
  return outputFiles[0].text;
}

// redact-pii's synchronous redactor for the page (its cloud redactor is not part of it).
function redactPaketi() {
  const { outputFiles } = esbuild.buildSync({
    stdin: { contents: 'import { SyncCompositeRedactor } from "redact-pii/lib/SyncCompositeRedactor";\n' +
      'window.SyncRedactor = SyncCompositeRedactor;', resolveDir: path.join(__dirname, '..') },
    bundle: true, format: 'iife', platform: 'browser', write: false, logLevel: 'silent',
  });
  return outputFiles[0].text;
}

// A school year's documents: minutes with their members, interview notes, class lists as tables,
// numbered pupil lists, letters with phones, identity numbers, addresses and e-mails, and plain
// prose; the names are the usual ones, varied. `kisisel` holds items that must not survive.
function okulMetni() {
  const ad = ['Ahmet', 'Mehmet', 'Ayşe', 'Fatma', 'Zeynep', 'Elif', 'Mustafa', 'Emine', 'Hüseyin', 'Hatice'];
  const soyad = ['Yılmaz', 'Kaya', 'Demir', 'Şahin', 'Çelik', 'Öztürk', 'Arslan', 'Doğan', 'Kılıç', 'Aydın'];
  const kisi = i => `${ad[i % ad.length]} ${soyad[(i * 7 + 3) % soyad.length]}`;
  const tel = i => `05${32 + (i % 60)} ${String(100 + (i * 37) % 900)} ${String(10 + i % 90)} ${String(10 + (i * 3) % 90)}`;
  const tc = i => String(10000000000 + ((i * 7919) % 89999999999));
  const bolumler = [];
  let n = 0;
  for (let i = 0; n < HEDEF; i++) {
    const b = [
      `RPD YÜRÜTME KOMİSYONU TOPLANTI TUTANAĞI (${i + 1})`,
      `Toplantıya katılanlar: ${kisi(i)}, ${kisi(i + 1)}, ${kisi(i + 2)}`,
      'Gündem: 1. Açılış ve yoklama 2. Önceki toplantı kararlarının okunması 3. Dilek ve temenniler',
      `Okul rehberlik planı görüşüldü. Sınıf rehber öğretmenlerinin Ekim ayı çalışmaları değerlendirildi; ` +
        `Fen Bilimleri ve Türkçe zümreleriyle iş birliği yapılmasına karar verildi.`,
      `Öğrencinin Adı Soyadı: ${kisi(i + 3)}    Okul No: ${200 + i % 700}    Sınıfı: 7-A`,
      `Sayın ${kisi(i + 4)}, ${i % 28 + 1} Kasım tarihinde okulumuzda yapılacak veli toplantısına davetlisiniz.`,
      `Veli telefonu: ${tel(i)}  T.C. Kimlik No: ${tc(i)}  E-posta: veli${i}@ornek.com.tr`,
      `Adres: Cumhuriyet Mah. Lale Sok. No ${i % 40 + 1} Çankaya`,
      `Sıra\tÖğrenci No\tAdı Soyadı\tSınıf`,
      `1\t${300 + i % 600}\t${kisi(i + 5)}\t7-B`,
      `2\t${301 + i % 600}\t${kisi(i + 6)}\t7-B`,
      `${kisi(i + 7)} (Zümre Başkanı) toplantıyı açtı. ${ad[i % ad.length]}'nin ödevleri incelendi.`,
      'Öğrencilerin derse katılımı, ödev alışkanlıkları ve okul kurallarına uyumları üzerinde duruldu; ' +
        'Atatürk Ortaokulu rehberlik servisinin Kasım ayı etkinlikleri planlandı.',
    ].join('\n');
    bolumler.push(b);
    n += Buffer.byteLength(b, 'utf8') + 1;
  }
  const satirli = bolumler.join('\n');
  return { satirli, tekSatir: satirli.replace(/\n/g, ' '), kisisel: [tel(0), tc(0), 'veli0@ornek.com.tr', kisi(3)] };
}

function olc(fn, metin) {
  fn(metin);
  const sure = [];
  for (let i = 0; i < RUNS; i++) {
    const t0 = process.hrtime.bigint();
    fn(metin);
    sure.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  return median(sure);
}

function satir(yer, bicim, kv, redact) {
  console.log(`${yer.padEnd(9)} ${bicim.padEnd(10)} KV.temizle ${kv.toFixed(1).padStart(7)} ms   ` +
    `redact-pii ${redact.toFixed(1).padStart(8)} ms   KV/redact-pii ${(kv / redact).toFixed(2)}`);
}

async function main() {
  const { satirli, tekSatir, kisisel } = okulMetni();
  const kod = kvPaketi();
  const context = vm.createContext({});
  context.window = context;
  vm.runInContext(kod, context);
  const KV = context.KV;
  // The work measured is the real one: no personal item of the text is left in either shape.
  for (const metin of [satirli, tekSatir]) {
    const temiz = KV.temizle(metin);
    for (const x of kisisel) if (temiz.includes(x)) throw new Error(`KV.temizle left ${x}`);
  }
  const redactor = new SyncRedactor();
  console.log(`text: ${Buffer.byteLength(satirli, 'utf8')} bytes, ${satirli.split('\n').length} lines; ${RUNS} runs, median`);
  for (const [bicim, metin] of [['lines', satirli], ['one line', tekSatir]]) {
    satir('node', bicim, olc(x => KV.temizle(x), metin), olc(x => redactor.redact(x), metin));
  }

  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setContent('<!doctype html><html><head><meta charset="utf-8"></head><body></body></html>');
    await page.addScriptTag({ content: kod });
    await page.addScriptTag({ content: redactPaketi() });
    for (const [bicim, metin] of [['lines', satirli], ['one line', tekSatir]]) {
      const r = await page.evaluate(([metin, runs]) => {
        const redactor = new window.SyncRedactor();
        function olc(fn) {
          fn();
          const sure = [];
          for (let i = 0; i < runs; i++) { const t0 = performance.now(); fn(); sure.push(performance.now() - t0); }
          sure.sort((a, b) => a - b);
          return sure.length % 2 ? sure[(sure.length - 1) / 2] : (sure[sure.length / 2 - 1] + sure[sure.length / 2]) / 2;
        }
        return { kv: olc(() => window.KV.temizle(metin)), redact: olc(() => redactor.redact(metin)) };
      }, [metin, RUNS]);
      satir('chromium', bicim, r.kv, r.redact);
    }
  } finally {
    await browser.close();
  }
}

main().catch(e => { console.error(e); process.exit(1); });
