// The activity summary of a guide, taken from its own text and never made up. The rule: a page
// starts an activity when its text holds the label "Etkinlik Adı:" (any case). From that page:
//   n         the number of an "N. Etkinlik" before the label, else the activity's place (1, 2, …)
//   name      the text after the label up to the next label (Tema, Ünite, Öğrenme Çıktısı, Süre, …)
//   theme     the text after "Tema:" or "Ünite:" on that page, else ""
//   outcomes  after "Öğrenme Çıktısı:" / "Öğrenme Çıktıları:", split where an outcome code begins
//             (such as FB.5.3.1.1.); up to 7
//   page      the page's number
// A book where no page matches has no summary (null).
'use strict';

const ETIKETLER = '(?:Etkinlik Adı|Tema|Ünite|Öğrenme Çıktıları|Öğrenme Çıktısı|Süre|Materyal(?:ler)?|Yönerge|Uygulama|Değerlendirme)\\s*:';
const SONRAKI = new RegExp(ETIKETLER, 'iu');
const KOD = /(?=\b[A-ZÇĞİÖŞÜ]{1,6}\.\d{1,2}(?:\.\d{1,2}){1,4}\.?\s)/u;

function alan(metin, etiket) {
  const m = new RegExp(etiket + '\\s*:\\s*', 'iu').exec(metin);
  if (!m) return null;
  const kalan = metin.slice(m.index + m[0].length);
  const son = SONRAKI.exec(kalan);
  return (son ? kalan.slice(0, son.index) : kalan).trim().slice(0, 300);
}

function ozetCikar(sayfalar) {
  const items = [];
  for (const s of sayfalar) {
    const t = s.text;
    const ad = alan(t, 'Etkinlik Adı');
    if (ad === null) continue;
    const numara = /(\d{1,2})\s*\.\s*Etkinlik\b/iu.exec(t.slice(0, t.search(/Etkinlik Adı\s*:/iu) + 1));
    const cikti = alan(t, 'Öğrenme Çıktıları') ?? alan(t, 'Öğrenme Çıktısı');
    items.push({
      n: numara ? Number(numara[1]) : items.length + 1,
      name: ad,
      page: s.page,
      theme: alan(t, 'Tema') ?? alan(t, 'Ünite') ?? '',
      outcomes: cikti ? cikti.split(KOD).map(x => x.trim()).filter(Boolean).slice(0, 7) : [],
    });
  }
  return items.length ? { kind: 'extractive', from: 'etkinlik başlangıç sayfaları (kitabın kendi metni)', items } : null;
}

module.exports = { ozetCikar };
