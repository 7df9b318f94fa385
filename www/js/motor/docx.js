(function (ZV) {
  "use strict";
  // The Word document writer: the block list as WordprocessingML, the three-part package and the
  // stored (uncompressed) ZIP archive around it. All formatting is direct formatting; there is no
  // styles part. The same block list always gives the same bytes.

  var W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
  var DECL = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
  var FONT = "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\"/>";
  var PORTRAIT = "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>" +
    "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/>";
  var LANDSCAPE = "<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/>" +
    "<w:pgMar w:top=\"567\" w:right=\"567\" w:bottom=\"567\" w:left=\"567\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/>";
  var BORDER = "w:val=\"single\" w:sz=\"6\" w:space=\"0\" w:color=\"000000\"/>";
  var BORDERS = "<w:tblBorders><w:top " + BORDER + "<w:left " + BORDER + "<w:bottom " + BORDER +
    "<w:right " + BORDER + "<w:insideH " + BORDER + "<w:insideV " + BORDER + "</w:tblBorders>";
  var SIGN_LINE = ZV.bos.sekiz;
  // The width between the margins, in twentieths of a point.
  function metinGenisligi(page) { return page === LANDSCAPE ? 16838 - 2 * 567 : 11906 - 2 * 1134; }
  var text = ZV.metin;

  function list(v) {
    return Array.isArray(v) ? v : [];
  }

  // Characters XML forbids never reach the file (one of them makes a file that no word processor
  // opens): the text is mended by the same rule as the preview's.
  function clean(v) {
    return ZV.temizMetin(v);
  }

  var ENTITY = { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;" };

  function xml(v) {
    if (!/[&<>"]/.test(v)) return v;
    return v.replace(/[&<>"]/g, function (c) { return ENTITY[c]; });
  }

  function rPr(o) {
    return "<w:rPr>" + FONT + (o.b ? "<w:b/>" : "") + (o.i ? "<w:i/>" : "") +
      "<w:sz w:val=\"" + (o.sz || 24) + "\"/></w:rPr>";
  }

  // One run per line; every line after the first starts with a line break inside its run.
  function run(s, o) {
    var props = rPr(o || {});
    return clean(s).split("\n").map(function (piece, i) {
      return "<w:r>" + props + (i ? "<w:br/>" : "") + "<w:t xml:space=\"preserve\">" + xml(piece) + "</w:t></w:r>";
    }).join("");
  }

  function pPr(o, extra) {
    return "<w:pPr>" + (o.keep ? "<w:keepNext/>" : "") + (o.tabs || "") + "<w:spacing" + (o.before ? " w:before=\"" + o.before + "\"" : "") +
      " w:after=\"" + (o.after === undefined ? 120 : o.after) + "\"/>" +
      (o.jc ? "<w:jc w:val=\"" + o.jc + "\"/>" : "") + (extra || "") + "</w:pPr>";
  }

  // A justified line that ends in a line break would be stretched across the page, so a justified
  // text with line feeds becomes one paragraph a line, only the last keeping the space after it.
  function para(s, o) {
    o = o || {};
    var satirlar = o.jc === "both" ? clean(s).split("\n") : [s];
    return satirlar.map(function (satir, i) {
      var son = i === satirlar.length - 1;
      var oo = son ? o : Object.assign({}, o, { after: 0 });
      if (i > 0) oo = Object.assign({}, oo, { before: 0 });
      return "<w:p>" + pPr(oo) + run(satir, oo) + "</w:p>";
    }).join("");
  }

  // A row without cells or a table without rows makes a file that Word refuses, so a short row
  // gets one empty cell and an empty table is left out. Widths given by the builder (percentages of
  // the text width) fix the columns; a row left for handwriting is at least 8 mm high, as in the
  // preview.
  // The preview's cell padding (4 px above and below, 6 px at the sides), so that text never
  // touches the ruling.
  var CELL_MARGINS = "<w:tblCellMar><w:top w:w=\"60\" w:type=\"dxa\"/><w:left w:w=\"90\" w:type=\"dxa\"/>" +
    "<w:bottom w:w=\"60\" w:type=\"dxa\"/><w:right w:w=\"90\" w:type=\"dxa\"/></w:tblCellMar>";
  // As on the printed page, a row is never split across two pages and the header row is repeated
  // on every page the table reaches.
  var YAZI_SATIRI = "<w:trHeight w:val=\"454\" w:hRule=\"atLeast\"/>";
  function satirOzellikleri(baslikMi, yazi) {
    return "<w:trPr><w:cantSplit/>" + (baslikMi ? "<w:tblHeader/>" : "") + (yazi ? YAZI_SATIRI : "") + "</w:trPr>";
  }
  function tbl(rows, head, mode, size, gen, genislik) {
    var all = head && head.length ? [head].concat(rows) : rows;
    if (!all.length) return "";
    var g = list(gen).map(Number);
    var oranli = g.length && g.every(function (x) { return isFinite(x) && x > 0 && x < 100; });
    var twip = oranli ? g.map(function (x) { return Math.round(genislik * x / 100); }) : [];
    var out = "<w:tbl><w:tblPr><w:tblW w:w=\"5000\" w:type=\"pct\"/>" + BORDERS +
      (oranli ? "<w:tblLayout w:type=\"fixed\"/>" : "") + CELL_MARGINS + "</w:tblPr>" +
      (oranli ? "<w:tblGrid>" + twip.map(function (w) { return "<w:gridCol w:w=\"" + w + "\"/>"; }).join("") + "</w:tblGrid>" : "<w:tblGrid/>");
    all.forEach(function (r, ri) {
      var isHead = !!(head && head.length) && ri === 0;
      var cells = list(r).length ? list(r) : [""];
      out += "<w:tr>" + satirOzellikleri(isHead, !isHead && ZV.yaziSatiri(mode === "kv" ? [list(r)[0], list(r)[1]] : r)) + cells.map(function (c, ci) {
        var bold = isHead || (mode === "kv" && ci === 0);
        var tcPr = (twip[ci] ? "<w:tcW w:w=\"" + twip[ci] + "\" w:type=\"dxa\"/>" : "") +
          (isHead ? "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9D9D9\"/>" : "");
        return "<w:tc>" + (tcPr ? "<w:tcPr>" + tcPr + "</w:tcPr>" : "") +
          para(c, { after: 0, sz: size || 22, b: bold }) + "</w:tc>";
      }).join("") + "</w:tr>";
    });
    return out + "</w:tbl>" + para("", { after: 0 });
  }

  function imzaTablo(names) {
    if (!names.length) return "";
    var out = "<w:tbl><w:tblPr><w:tblW w:w=\"5000\" w:type=\"pct\"/></w:tblPr><w:tblGrid/>";
    for (var i = 0; i < names.length; i += 3) {
      out += "<w:tr>";
      for (var k = i; k < i + 3; k++) {
        var s = k < names.length ? "\n\n" + SIGN_LINE + "\n" + text(names[k]) : "";
        out += "<w:tc>" + para(s, { jc: "center", after: 0 }) + "</w:tc>";
      }
      out += "</w:tr>";
    }
    return out + "</w:tbl>";
  }

  function soru(b) {
    var baslik = text(b.n) + ". " + text(b.x);
    if (b.puan !== undefined && b.puan !== null && b.puan !== "") baslik += " (" + text(b.puan) + " puan)";
    var out = para(baslik, { b: true, jc: "both", after: 60 });
    var dogru = text(b.dogru);
    list(b.sec).forEach(function (o) {
      var s = text(o);
      out += para((dogru !== "" && s.charAt(0) === dogru ? "✔ " : "") + s, { after: 20 });
    });
    var bos = Math.floor(Number(b.bos));
    if (bos > 0 && isFinite(bos)) out += para(new Array(bos).join("\n"));
    if (text(b.cevap) !== "") out += para("Cevap: " + text(b.cevap), { i: true });
    return out + para("", { after: 60 });
  }

  function sectPr(page, type, cols) {
    return "<w:sectPr>" + (type ? "<w:type w:val=\"" + type + "\"/>" : "") + page + cols + "</w:sectPr>";
  }

  // One writer per block type, in the same shape as the preview's table (blok.js).
  var RENDER = {
    center: function (b) { return para(b.x, { jc: "center", b: true, after: 0 }); },
    h1: function (b) { return para(b.x, { jc: "center", b: true, sz: 26, before: 240, after: 200 }); },
    // A heading stays on the page of what it introduces, as on the printed page.
    h2: function (b) { return para(b.x, { b: true, before: 240, after: 80, keep: true }); },
    p: function (b) { return para(b.x, { jc: "both", after: 120 }); },
    // A note for the user stays on screen (see the preview).
    note: function (b) { return b.ekran ? "" : para(b.x, { i: true, sz: 20, after: 120 }); },
    ol: function (b) {
      return list(b.items).map(function (it, i) { return para((i + 1) + ". " + text(it), { after: 60 }); }).join("");
    },
    ul: function (b) { return list(b.items).map(function (it) { return para("• " + text(it), { after: 60 }); }).join(""); },
    kv: function (b, page) { return tbl(list(b.rows), null, "kv", 22, [35, 65], metinGenisligi(page)); },
    table: function (b, page) { return tbl(list(b.rows), list(b.head), null, b.small ? 16 : 22, b.gen, metinGenisligi(page)); },
    ogr: function (b) { return tbl([list(b.x)], null, null, 22); },
    sign: function (b) { return imzaTablo(list(b.names)); },
    q: soru,
    onay: function (b) {
      return para("", { after: 120 }) +
        para(b.x, { jc: "center", b: true, after: 0 }) +
        para(b.tarih, { jc: "center", after: 0 }) +
        para("\n" + ZV.SU(text(b.ad)), { jc: "center", after: 0 }) +
        para(b.unvan, { jc: "center", after: 0 });
    },
    sayi: function (b) {
      return "<w:p>" + pPr({ tabs: "<w:tabs><w:tab w:val=\"right\" w:pos=\"9600\"/></w:tabs>", after: 0 }) +
        run("Sayı : " + text(b.sayi)) + "<w:r>" + rPr({}) + "<w:tab/></w:r>" + run(b.tarih) + "</w:p>" +
        para("Konu : " + text(b.konu), { after: 240 });
    },
    colstart: function (b, page) {
      return "<w:p>" + pPr({}, sectPr(page, "continuous", "<w:cols w:num=\"1\"/>")) + "</w:p>";
    },
    colend: function (b, page) {
      return "<w:p>" + pPr({}, sectPr(page, "continuous", "<w:cols w:num=\"2\" w:space=\"567\" w:sep=\"1\"/>")) + "</w:p>";
    }
  };

  function render(b, page) {
    return RENDER.hasOwnProperty(b.t) ? RENDER[b.t](b, page) : "";
  }

  function toDocXml(blocks) {
    var bl = ZV.preSayi(blocks).filter(function (b) { return b && typeof b === "object"; });
    var landscape = bl.some(function (b) { return b.t === "landscape"; });
    var page = landscape ? LANDSCAPE : PORTRAIT;
    var body = bl.map(function (b) { return render(b, page); }).join("");
    // After a two-column stretch the last section goes on on the same page.
    var sections = bl.some(function (b) { return b.t === "colstart" || b.t === "colend"; });
    return DECL + "<w:document xmlns:w=\"" + W_NS + "\"><w:body>" + body +
      sectPr(page, sections ? "continuous" : "", "") + "</w:body></w:document>";
  }

  var CRC_TABLE = (function () {
    var t = new Uint32Array(256);
    for (var n = 0; n < 256; n++) {
      var c = n;
      for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      t[n] = c;
    }
    return t;
  })();

  function crc32(bytes) {
    if (typeof bytes === "string") bytes = new TextEncoder().encode(bytes);
    var c = 0xffffffff;
    for (var i = 0; i < bytes.length; i++) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  var DOS_DATE = 0x0021; // 1 January 1980: the same input gives the same bytes
  var UTF8_NAMES = 0x0800;

  function zip(files) {
    var enc = new TextEncoder();
    var entries = files.map(function (f) {
      var data = typeof f.data === "string" ? enc.encode(f.data) : f.data;
      return { name: enc.encode(f.name), data: data, crc: crc32(data), offset: 0 };
    });
    var local = 0, central = 0;
    entries.forEach(function (e) {
      local += 30 + e.name.length + e.data.length;
      central += 46 + e.name.length;
    });
    var out = new Uint8Array(local + central + 22);
    var view = new DataView(out.buffer);
    var pos = 0;
    function u16(v) { view.setUint16(pos, v, true); pos += 2; }
    function u32(v) { view.setUint32(pos, v >>> 0, true); pos += 4; }
    function bytes(b) { out.set(b, pos); pos += b.length; }
    function common(e) {
      u16(20); u16(UTF8_NAMES); u16(0); u16(0); u16(DOS_DATE);
      u32(e.crc); u32(e.data.length); u32(e.data.length); u16(e.name.length); u16(0);
    }
    entries.forEach(function (e) {
      e.offset = pos;
      u32(0x04034b50); common(e); bytes(e.name); bytes(e.data);
    });
    entries.forEach(function (e) {
      u32(0x02014b50); u16(20); common(e); u16(0); u16(0); u16(0); u32(0); u32(e.offset); bytes(e.name);
    });
    u32(0x06054b50); u16(0); u16(0); u16(entries.length); u16(entries.length); u32(central); u32(local); u16(0);
    return out;
  }

  var CONTENT_TYPES = DECL + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">" +
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>" +
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>" +
    "</Types>";
  var RELS = DECL + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>" +
    "</Relationships>";

  function toDocx(blocks) {
    return zip([
      { name: "[Content_Types].xml", data: CONTENT_TYPES },
      { name: "_rels/.rels", data: RELS },
      { name: "word/document.xml", data: toDocXml(blocks) }
    ]);
  }

  ZV.toDocXml = toDocXml;
  ZV.toDocx = toDocx;
  ZV.crc32 = crc32;
  ZV.zip = zip;
})(window.ZV);
