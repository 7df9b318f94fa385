import { ZV } from "../kabuk/nesneler.js";

// Document blocks: the official number line and the screen preview (printed through the rules
// of css/belge.css).
// The preview is the one place where data becomes HTML, so every value passes through esc().
var text = ZV.metin;

function list(v) {
  return Array.isArray(v) ? v : [];
}

// Text pasted from a word processor or read from a PDF or a photo can carry control characters,
// non-characters and lone surrogates; XML forbids them, and no rendering shows them. Line and page
// breaks and carriage returns become line feeds, the rest is dropped, so that the preview, the
// printed page and the Word file show the same text.
var FORBIDDEN = /[\u0000-\u0008\u000b-\u001f\ufffe\uffff\ud800-\udfff]/;

function temizMetin(v) {
  var s = text(v);
  if (!FORBIDDEN.test(s)) return s;
  return s
    .replace(/\r\n?|[\v\f]/g, "\n")
    .replace(/[\u0000-\u0008\u000e-\u001f\ufffe\uffff]|[\ud800-\udfff]/gu, "");
}

var ENTITY = { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;" };

// The single quote stays as it is: no attribute written here is single-quoted.
function esc(v) {
  var s = temizMetin(v);
  return /[&<>"]/.test(s) ? s.replace(/[&<>"]/g, function (c) { return ENTITY[c]; }) : s;
}

function escLines(v) {
  return esc(v).replace(/\n/g, "<br>");
}

// Signatures stand three to a row unless the block asks for two or four.
function imzaSutunu(b) { return b.sutun === 2 || b.sutun === 4 ? b.sutun : 3; }

function etiket(row) {
  return Array.isArray(row) ? text(row[0]).trim() : "";
}

function deger(row) {
  return Array.isArray(row) ? text(row[1]) : "";
}

// A label/value table that holds the rows "Sayı", "Tarih" and "Konu" becomes the number line of
// an official letter; its other rows stay a label/value table below it.
function preSayi(blocks) {
  var out = [];
  list(blocks).forEach(function (b) {
    if (!b || b.t !== "kv" || !list(b.rows).length) { out.push(b); return; }
    var found = { "Sayı": -1, "Tarih": -1, "Konu": -1 };
    b.rows.forEach(function (row, i) {
      var label = etiket(row);
      if (found.hasOwnProperty(label) && found[label] < 0) found[label] = i;
    });
    if (found["Sayı"] < 0 || found["Tarih"] < 0 || found["Konu"] < 0) { out.push(b); return; }
    out.push({
      t: "sayi",
      sayi: deger(b.rows[found["Sayı"]]),
      tarih: deger(b.rows[found["Tarih"]]),
      konu: deger(b.rows[found["Konu"]]).replace(/[\s.,;:]+$/, "")
    });
    var rest = b.rows.filter(function (row, i) {
      return i !== found["Sayı"] && i !== found["Tarih"] && i !== found["Konu"];
    });
    if (rest.length) out.push({ t: "kv", rows: rest });
  });
  return out;
}

// A row whose cells after the first are empty is left for handwriting: it gets the height of a
// written line in the preview, on paper and in Word alike.
function yaziSatiri(r) {
  var hucre = list(r);
  return hucre.length > 1 && hucre.slice(1).every(function (c) { return !text(c).trim(); });
}

// Column widths are whole percentages from the builder, never from typed data.
function sutunlar(gen) {
  var g = list(gen).map(Number);
  if (!g.length || !g.every(function (x) { return isFinite(x) && x > 0 && x < 100; })) return "";
  return "<colgroup>" + g.map(function (x) { return "<col style=\"width:" + Math.round(x) + "%\">"; }).join("") + "</colgroup>";
}

function tabloHtml(cls, head, rows, gen) {
  var h = "<table class=\"" + cls + "\">" + sutunlar(gen);
  if (head.length) {
    h += "<thead><tr>" + head.map(function (c) { return "<th>" + escLines(c) + "</th>"; }).join("") + "</tr></thead>";
  }
  h += "<tbody>" + rows.map(function (r) {
    return "<tr" + (yaziSatiri(r) ? " class=\"yaz\"" : "") + ">" +
      list(r).map(function (c) { return "<td>" + escLines(c) + "</td>"; }).join("") + "</tr>";
  }).join("") + "</tbody></table>";
  return h;
}

// A number of blank answer lines becomes a height only as a number.
function bosYukseklik(bos) {
  var n = Number(bos);
  if (!isFinite(n) || n <= 0) return "";
  return String(Math.round(n * 1.6 * 100) / 100) + "em";
}

function soruHtml(b) {
  var h = "<div class=\"q\"><p><b>" + esc(b.n) + ".</b> " + escLines(b.x);
  if (b.puan !== undefined && b.puan !== null && b.puan !== "") h += "<i> (" + esc(b.puan) + " puan)</i>";
  h += "</p>";
  var sec = list(b.sec);
  var dogru = text(b.dogru);
  if (sec.length) {
    h += "<div class=\"opts\">" + sec.map(function (o) {
      var s = text(o);
      var mark = dogru !== "" && s.charAt(0) === dogru;
      return "<div" + (mark ? " class=\"dogru\"" : "") + ">" + esc(s) + "</div>";
    }).join("") + "</div>";
  }
  var boy = bosYukseklik(b.bos);
  if (boy) h += "<div class=\"bos\" style=\"height:" + boy + "\"></div>";
  if (text(b.cevap) !== "") h += "<p class=\"cvp\">Cevap: " + esc(b.cevap) + "</p>";
  return h + "</div>";
}

// Line feeds inside any value are line breaks, as they are in the Word file.
var RENDER = {
  center: function (b) { return "<p class=\"c b\">" + escLines(b.x) + "</p>"; },
  h1: function (b) { return "<h1" + (b.yeniSayfa ? " class=\"yeni-sayfa\"" : "") + ">" + escLines(b.x) + "</h1>"; },
  h2: function (b) { return "<h2>" + escLines(b.x) + "</h2>"; },
  p: function (b) { return "<p>" + escLines(b.x) + "</p>"; },
  // A note for the user (a status, a reminder) is shown on screen and left off paper and Word.
  note: function (b) { return "<p class=\"note" + (b.ekran ? " noprint" : "") + "\">" + escLines(b.x) + "</p>"; },
  ol: function (b) {
    var tags = list(b.tags);
    return "<ol>" + list(b.items).map(function (it, i) {
      var tag = text(tags[i]);
      return "<li>" + escLines(it) + (tag ? " <span class=\"tag noprint\">" + esc(tag) + "</span>" : "") + "</li>";
    }).join("") + "</ol>";
  },
  ul: function (b) {
    return "<ul>" + list(b.items).map(function (it) { return "<li>" + escLines(it) + "</li>"; }).join("") + "</ul>";
  },
  kv: function (b) {
    return "<table class=\"kv\"><tbody>" + list(b.rows).map(function (r) {
      return "<tr" + (yaziSatiri([list(r)[0], list(r)[1]]) ? " class=\"yaz\"" : "") + "><th>" + escLines(list(r)[0]) + "</th><td>" +
        escLines(list(r)[1]) + "</td></tr>";
    }).join("") + "</tbody></table>";
  },
  table: function (b) {
    var cls = "grid" + (b.small ? " small" : "") + (b.tall ? " tall" : "") + (b.optik ? " optik" : "");
    return tabloHtml(cls, list(b.head), list(b.rows), b.gen);
  },
  sign: function (b) {
    return "<div class=\"sign" + (imzaSutunu(b) === 3 ? "" : " s" + imzaSutunu(b)) + "\">" + list(b.names).map(function (n) {
      return "<div><div class=\"cizgi\"></div>" + escLines(n) + "</div>";
    }).join("") + "</div>";
  },
  onay: function (b) {
    return "<div class=\"onay" + (b.sag ? " sag" : "") + "\"><b>" + esc(b.x) + "</b><br>" + esc(b.tarih) + "<br><br>" +
      escLines(ZV.SU(text(b.ad))) + "<br>" + escLines(b.unvan) + "</div>";
  },
  sayi: function (b) {
    return "<table class=\"sayi\"><tbody><tr><td>Sayı : " + esc(b.sayi) + "</td><td class=\"sag\">" + esc(b.tarih) +
      "</td></tr><tr><td colspan=\"2\">Konu : " + esc(b.konu) + "</td></tr></tbody></table>";
  },
  ogr: function (b) {
    return "<div class=\"ogr\">" + list(b.x).map(function (s) { return "<span>" + esc(s) + "</span>"; }).join("") + "</div>";
  },
  q: soruHtml,
  // A picture: the drawing itself as the image's address, never as markup of the page.
  resim: function (b) {
    var src = ZV.resim.adres(b);
    return src ? "<p class=\"resim\"><img src=\"" + esc(src) + "\" alt=\"" + esc(b.alt) + "\"></p>" : "";
  }
};

// The preview in pieces: one piece a block, a two-column stretch with its blocks one piece, so
// that every piece is whole HTML. Joined, the pieces are the preview.
function parcalar(blocks) {
  var out = [], acik = 0, grup = "";
  preSayi(blocks).forEach(function (b) {
    if (!b) return;
    // The two-column box is opened and closed in pairs, so a stray end never closes the page's own
    // elements and a missing end is supplied.
    if (b.t === "colstart") { acik++; grup += (grup ? "\n" : "") + "<div class=\"cols2\">"; return; }
    if (b.t === "colend") {
      if (!acik) return;
      acik--;
      grup += "\n</div>";
      if (!acik) { out.push(grup); grup = ""; }
      return;
    }
    var render = RENDER.hasOwnProperty(b.t) ? RENDER[b.t] : null;
    var html = render ? render(b) : "";
    if (acik) grup += "\n" + html; else out.push(html);
  });
  if (acik) { while (acik-- > 0) grup += "\n</div>"; out.push(grup); }
  return out;
}

function toHtml(blocks) {
  return parcalar(blocks).join("\n");
}

// Writes the preview into its box, replacing only the pieces that changed since the last time,
// so that a long text elsewhere in the document is neither parsed nor laid out again at every
// keystroke. The box ends up exactly as toHtml would make it.
var ONCEKI = typeof WeakMap === "function" ? new WeakMap() : null;

function parcaDugumleri(html, ilk, belge) {
  var t = belge.createElement("template");
  t.innerHTML = (ilk ? "" : "\n") + html;
  return [].slice.call(t.content.childNodes);
}

function onizlemeYaz(kutu, blocks) {
  var yeni = parcalar(blocks);
  var eski = ONCEKI && ONCEKI.get(kutu);
  var saglam = eski && eski.parcalar.length === yeni.length && eski.dugumler.every(function (d) {
    return d.every(function (n) { return n.parentNode === kutu; });
  }) && kutu.childNodes.length === eski.dugumler.reduce(function (n, d) { return n + d.length; }, 0);
  if (!saglam) {
    kutu.innerHTML = yeni.join("\n");
    if (!ONCEKI) return;
    var dugumler = [], k = 0;
    var cocuklar = [].slice.call(kutu.childNodes);
    // Each piece's nodes, counted by parsing the piece alone: the same parser gives the same nodes.
    yeni.forEach(function (html, i) {
      var n = parcaDugumleri(html, i === 0, kutu.ownerDocument).length;
      dugumler.push(cocuklar.slice(k, k + n));
      k += n;
    });
    ONCEKI.set(kutu, { parcalar: yeni, dugumler: dugumler });
    return;
  }
  yeni.forEach(function (html, i) {
    if (html === eski.parcalar[i]) return;
    var eskiler = eski.dugumler[i];
    var yeniler = parcaDugumleri(html, i === 0, kutu.ownerDocument);
    var sonraki = eskiler.length ? eskiler[eskiler.length - 1].nextSibling : null;
    if (!eskiler.length) {
      for (var j = i + 1; j < eski.dugumler.length && !sonraki; j++) sonraki = eski.dugumler[j][0] || null;
    }
    eskiler.forEach(function (n) { kutu.removeChild(n); });
    yeniler.forEach(function (n) { kutu.insertBefore(n, sonraki); });
    eski.dugumler[i] = yeniler;
    eski.parcalar[i] = html;
  });
}

ZV.temizMetin = temizMetin;
ZV.esc = esc;
ZV.yaziSatiri = yaziSatiri;
ZV.preSayi = preSayi;
ZV.toHtml = toHtml;
ZV.onizlemeYaz = onizlemeYaz;
