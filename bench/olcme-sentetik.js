// A synthetic full-size book bundle for the measurement library's benchmark, marked as synthetic
// (seedVersion "sentetik-…", sourceList naming this file, links under example.invalid): the 36
// official ids, titles, grades and courses; 5,252 printed and 5,204 text pages (every book lacks one
// or two pages near its front); 483 summary items, 4 to 28 a book, 399 with exactly one outcome and
// one with an empty theme; pages of 69 to about 6,000 characters of Turkish words drawn with skewed
// (Zipf) frequencies, about 9.6 million characters in all. The same seed gives the same bytes.
//   node bench/olcme-sentetik.js [output.json.gz]      (default: build/olcme-sentetik.json.gz)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { RESMI } = require('../tools/olcme-kitaplari.js');

const SAYFA = 5252, METIN = 5204, ETKINLIK = 483, TEK_CIKTI = 399, KARAKTER = 9.6e6;

function rastgele(tohum) {
  let a = tohum >>> 0;
  return () => {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Real Turkish words, every Turkish letter among them; the first are the most frequent.
const SOZCUKLER = ('ve bir bu için ile öğrenci öğrenme etkinlik değerlendirme ölçme süreç öğretmen sınıf çalışma grup ' +
  'soru cevap konu ders kavram örnek ürün görev ölçüt düzey puan yönerge açıklama gözlem kanıt sonuç amaç ' +
  'başarı gelişim beceri bilgi yaşam doğa çevre ışık gölge kuvvet hareket madde enerji canlı hücre bitki hayvan ' +
  'dünya güneş ay gezegen su hava toprak ısı sıcaklık ses elektrik devre mıknatıs kütle hacim yoğunluk ' +
  'sayı kesir ondalık yüzde oran orantı denklem eşitlik geometri üçgen dörtgen çember açı alan çevre uzunluk ' +
  'tablo grafik veri olasılık istatistik problem çözüm strateji tahmin ölçüm birim metre gram litre saat ' +
  'okuma yazma dinleme konuşma metin paragraf cümle sözcük anlam şiir hikâye masal roman tiyatro yazar okur ' +
  'dil bilgisi yazım noktalama ünlü ünsüz çekim ek kök tarih coğrafya harita iklim nüfus göç yerleşim ' +
  'kültür miras medeniyet devlet toplum hak sorumluluk özgürlük demokrasi vatandaş ekonomi üretim tüketim ' +
  'inanç ahlak değer saygı sevgi yardımlaşma dürüstlük adalet merhamet ibadet peygamber felsefe düşünce ' +
  'bilim teknoloji mühendislik tasarım proje sunum rapor poster afiş model deney gözlemci hipotez değişken ' +
  'çağdaş ığdır şöyle böyle güzel doğru yanlış önemli gerekli farklı benzer özellik çeşit ilişki etki neden ' +
  'öz akran rubrik kontrol listesi dereceli puanlama anahtarı portfolyo performans görevi biçimlendirici ' +
  'tanılayıcı düzey yeterli gelişmekte başlangıç ileri geri bildirim destekleme zenginleştirme izleme ' +
  'İstanbul İzmir Ankara Çanakkale Şanlıurfa Muğla Ağrı Iğdır Düzce Kütahya Çorum Göreme Ürgüp').split(' ');
const ZIPF = (() => { let t = 0; return SOZCUKLER.map((_, i) => (t += 1 / (i + 1))); })();
function sozcuk(r) {
  const x = r() * ZIPF[ZIPF.length - 1];
  let lo = 0, hi = ZIPF.length - 1;
  while (lo < hi) { const m = (lo + hi) >> 1; if (ZIPF[m] < x) lo = m + 1; else hi = m; }
  return SOZCUKLER[lo];
}
function metin(r, uzunluk) {
  let s = sozcuk(r).replace(/^./, c => c.toLocaleUpperCase('tr-TR'));
  while (s.length < uzunluk) s += (r() < 0.08 ? '. ' : ' ') + sozcuk(r);
  return s.slice(0, uzunluk).trimEnd().padEnd(uzunluk, '.');
}

// n whole numbers between lo and hi summing to toplam, spread by the generator.
function dagit(r, n, toplam, lo, hi) {
  const a = Array.from({ length: n }, () => lo + Math.floor(r() * (hi - lo + 1)));
  let fark = toplam - a.reduce((x, y) => x + y, 0);
  for (let i = 0; fark !== 0; i = (i + 1) % n) {
    const adim = Math.sign(fark);
    if (a[i] + adim >= lo && a[i] + adim <= hi) { a[i] += adim; fark -= adim; }
  }
  return a;
}

function uret(tohum = 20261124) {
  const r = rastgele(tohum);
  const n = RESMI.length;
  const mat5 = RESMI.findIndex(b => b.id === 'odsgm_mat5');
  // Books lacking two pages: the first twelve after mat5 in order; mat5 has 143 printed, 142 text pages.
  const eksik = RESMI.map((_, i) => ((i - mat5 + n) % n >= 1 && (i - mat5 + n) % n <= 12 ? 2 : 1));
  const basili = dagit(r, n, SAYFA - 143, 100, 190);
  basili.splice(mat5, 0, 143);
  basili.length = n;
  // Keep the sum exact after fixing mat5: adjust the last other book.
  const sapma = basili.reduce((x, y) => x + y, 0) - SAYFA;
  basili[mat5 === n - 1 ? 0 : n - 1] -= sapma;
  const etkinlik = dagit(r, n, ETKINLIK, 4, 28);
  // Lengths: exponential-like skew, clamped to 69…6000, scaled so the whole is about 9.6 M.
  const ham = Array.from({ length: METIN }, () => -Math.log(1 - r()));
  const kirp = o => ham.map(x => Math.max(69, Math.min(6000, Math.round(x * o))));
  let olcek = KARAKTER / ham.reduce((x, y) => x + y, 0);
  // Clamping at 6,000 takes some of the total away: scale again until it is back.
  for (let i = 0; i < 4; i++) olcek *= KARAKTER / kirp(olcek).reduce((x, y) => x + y, 0);
  const uzunluk = kirp(olcek);
  let u = 0, madde = 0;
  const books = RESMI.map((b, i) => {
    const sayfaSayisi = basili[i], bos = eksik[i];
    const pages = [];
    for (let p = 1; p <= sayfaSayisi; p++) {
      if (p >= 2 && p < 2 + bos) continue;
      pages.push({ p, t: metin(r, uzunluk[u++]) });
    }
    const items = Array.from({ length: etkinlik[i] }, (_, k) => {
      const m = madde++;
      const ciktiSayisi = m < TEK_CIKTI ? 1 : [0, 2, 3, 4, 5, 6, 7][m % 7];
      return {
        n: k + 1, name: metin(r, 12 + Math.floor(r() * 30)), page: pages[Math.min(pages.length - 1, 2 + k * 4)].p,
        theme: m === 7 ? '' : `${1 + (k % 6)}. Tema ${metin(r, 10 + Math.floor(r() * 20))}`,
        outcomes: Array.from({ length: ciktiSayisi }, (_, j) => `${b.kod.toUpperCase()}.${b.grade}.${1 + (k % 6)}.${j + 1}. ${metin(r, 40)}`),
      };
    });
    return {
      id: b.id, title: b.title, fileName: b.id.slice(6) + '.pdf', grade: b.grade, course: b.course,
      pageCount: sayfaSayisi, indexedPages: pages.length, status: 'indexed',
      url: `https://example.invalid/${Number(b.grade) <= 8 ? 'ortaokul' : 'lise'}/${b.id.slice(6)}.pdf`,
      summary: { kind: 'extractive', from: 'etkinlik başlangıç sayfaları (kitabın kendi metni)', items }, pages,
    };
  });
  return {
    seedVersion: 'sentetik-2026-11-v1', sourceList: 'sentetik veri: bench/olcme-sentetik.js',
    bookCount: n, pageCount: basili.reduce((x, y) => x + y, 0), indexedPages: u, activityCount: madde, books,
  };
}

function yaz(hedef) {
  const paket = uret();
  const bayt = zlib.gzipSync(Buffer.from(JSON.stringify(paket)), { level: 9 });
  fs.mkdirSync(path.dirname(hedef), { recursive: true });
  fs.writeFileSync(hedef, bayt);
  return { paket, bayt };
}

if (require.main === module) {
  const hedef = process.argv[2] || path.join(__dirname, '..', 'build', 'olcme-sentetik.json.gz');
  const { paket, bayt } = yaz(hedef);
  const karakter = paket.books.reduce((t, b) => t + b.pages.reduce((x, p) => x + p.t.length, 0), 0);
  console.log(`${hedef}: ${paket.bookCount} books, ${paket.pageCount} printed / ${paket.indexedPages} text pages, ` +
    `${paket.activityCount} activities, ${(karakter / 1e6).toFixed(2)} M characters, ${(bayt.length / 1048576).toFixed(2)} MB gzip`);
}

module.exports = { uret, yaz };
