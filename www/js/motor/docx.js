import { ZV } from "../kabuk/nesneler.js";

// The Word document writer: the block list as WordprocessingML, the three-part package and the
// stored (uncompressed) ZIP archive around it. All formatting is direct formatting; there is no
// styles part. The same block list always gives the same bytes.

var W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
var R_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
var WP_NS = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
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
  return "<w:pPr>" + (o.keep ? "<w:keepNext/>" : "") + (o.sayfa ? "<w:pageBreakBefore/>" : "") + (o.tabs || "") + "<w:spacing" + (o.before ? " w:before=\"" + o.before + "\"" : "") +
    " w:after=\"" + (o.after === undefined ? 120 : o.after) + "\"/>" +
    (o.ind ? "<w:ind w:left=\"" + o.ind + "\"/>" : "") + (o.jc ? "<w:jc w:val=\"" + o.jc + "\"/>" : "") + (extra || "") + "</w:pPr>";
}

// A justified line that ends in a line break would be stretched across the page, so a justified
// text with line feeds becomes one paragraph a line, only the last keeping the space after it.
function para(s, o) {
  o = o || {};
  var satirlar = o.jc === "both" ? clean(s).split("\n") : [s];
  return satirlar.map(function (satir, i) {
    var son = i === satirlar.length - 1;
    var oo = son ? o : Object.assign({}, o, { after: 0, keep: o.keep && !o.sonuTut });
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

// Three names a row, or the two or four a block asks for.
function imzaTablo(names, sutun) {
  if (!names.length) return "";
  var n = sutun === 2 || sutun === 4 ? sutun : 3;
  var out = "<w:tbl><w:tblPr><w:tblW w:w=\"5000\" w:type=\"pct\"/></w:tblPr><w:tblGrid/>";
  // The signers stand together on one page: no row is split, and each row but the last keeps
  // with the next.
  for (var i = 0; i < names.length; i += n) {
    var sonSatir = i + n >= names.length;
    out += "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
    for (var k = i; k < i + n; k++) {
      var s = k < names.length ? "\n\n" + SIGN_LINE + "\n" + text(names[k]) : "";
      out += "<w:tc>" + para(s, { jc: "center", after: 0, keep: !sonSatir }) + "</w:tc>";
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
  // A heading marked `yeniSayfa` starts a page of its own, as on paper.
  h1: function (b) { return para(b.x, { jc: "center", b: true, sz: 26, before: 240, after: 200, sayfa: !!b.yeniSayfa }); },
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
  sign: function (b) { return imzaTablo(list(b.names), b.sutun); },
  q: soru,
  // A signer at the right (`sag`), as an official letter signs, is centred in the right half.
  onay: function (b) {
    var ind = b.sag ? 4800 : 0;
    return para("", { after: 120 }) +
      para(b.x, { jc: "center", b: true, after: 0, ind: ind }) +
      para(b.tarih, { jc: "center", after: 0, ind: ind }) +
      para("\n" + ZV.SU(text(b.ad)), { jc: "center", after: 0, ind: ind }) +
      para(b.unvan, { jc: "center", after: 0, ind: ind });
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

// A heading right above a picture stays on the picture's page.
function render(b, page, resimler, sonraki) {
  if (b.t === "resim") return resim(b, page, resimler);
  if (b.t === "h2" && sonraki && sonraki.t === "resim") return para(b.x, { b: true, before: 240, after: 80, keep: true });
  // The signatures never stand alone on a page: the paragraph they sign (its last line, when it
  // runs over several) goes with them.
  if (b.t === "p" && sonraki && sonraki.t === "sign") return para(b.x, { jc: "both", after: 120, keep: true, sonuTut: true });
  return RENDER.hasOwnProperty(b.t) ? RENDER[b.t](b, page) : "";
}

// A picture as an inline drawing, centred, as wide as the text allows and at most four fifths of
// the text's height, in its own proportions. A block without PNG bytes writes nothing.
var EMU = 635; // English metric units in a twentieth of a point
var A_NS = "http://schemas.openxmlformats.org/drawingml/2006/main";
var PIC_NS = "http://schemas.openxmlformats.org/drawingml/2006/picture";
function resim(b, page, resimler) {
  var boyut = ZV.resim.pngBoyutu(b.png);
  if (!boyut) return "";
  var yukseklik = (page === LANDSCAPE ? 11906 - 2 * 567 : 16838 - 2 * 1134) * 0.8;
  var olcek = Math.min(metinGenisligi(page) / boyut.en, yukseklik / boyut.boy);
  var cx = Math.round(boyut.en * olcek) * EMU, cy = Math.round(boyut.boy * olcek) * EMU;
  resimler.push(b.png);
  var n = resimler.length, alt = xml(clean(b.alt));
  var ext = "cx=\"" + cx + "\" cy=\"" + cy + "\"";
  return "<w:p>" + pPr({ jc: "center", after: 120 }) + "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">" +
    "<wp:extent " + ext + "/><wp:docPr id=\"" + n + "\" name=\"Resim " + n + "\" descr=\"" + alt + "\"/>" +
    "<wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a=\"" + A_NS + "\" noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>" +
    "<a:graphic xmlns:a=\"" + A_NS + "\"><a:graphicData uri=\"" + PIC_NS + "\"><pic:pic xmlns:pic=\"" + PIC_NS + "\">" +
    "<pic:nvPicPr><pic:cNvPr id=\"" + n + "\" name=\"resim" + n + ".png\" descr=\"" + alt + "\"/><pic:cNvPicPr/></pic:nvPicPr>" +
    "<pic:blipFill><a:blip r:embed=\"rIdResim" + n + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>" +
    "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " + ext + "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>" +
    "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

// The main part and the PNG pictures it refers to, in order. The drawing namespaces are declared
// only in a document with pictures, so every other document keeps its bytes.
function govde(blocks) {
  var bl = ZV.preSayi(blocks).filter(function (b) { return b && typeof b === "object"; });
  var landscape = bl.some(function (b) { return b.t === "landscape"; });
  var page = landscape ? LANDSCAPE : PORTRAIT;
  var resimler = [];
  // The next block that reaches the page (a note for the screen writes nothing).
  var body = bl.map(function (b, i) {
    var j = i + 1;
    while (j < bl.length && bl[j] && bl[j].t === "note" && bl[j].ekran) j++;
    return render(b, page, resimler, bl[j]);
  }).join("");
  // After a two-column stretch the last section goes on on the same page.
  var sections = bl.some(function (b) { return b.t === "colstart" || b.t === "colend"; });
  var ns = "xmlns:w=\"" + W_NS + "\"" + (resimler.length ? " xmlns:r=\"" + R_NS + "\" xmlns:wp=\"" + WP_NS + "\"" : "");
  return {
    xml: DECL + "<w:document " + ns + "><w:body>" + body + sectPr(page, sections ? "continuous" : "", "") + "</w:body></w:document>",
    resimler: resimler
  };
}

function toDocXml(blocks) { return govde(blocks).xml; }

var CONTENT_TYPES = DECL + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">" +
  "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>" +
  "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
  "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>" +
  "</Types>";
var RELS = DECL + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
  "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>" +
  "</Relationships>";

// A document with pictures adds the PNG type, the main part's relationships and the pictures.
function toDocx(blocks) {
  var g = govde(blocks);
  if (!g.resimler.length) {
    return ZV.zip([
      { name: "[Content_Types].xml", data: CONTENT_TYPES },
      { name: "_rels/.rels", data: RELS },
      { name: "word/document.xml", data: g.xml }
    ]);
  }
  var turler = CONTENT_TYPES.replace("<Default Extension=\"xml\"", "<Default Extension=\"png\" ContentType=\"image/png\"/><Default Extension=\"xml\"");
  var iliskiler = DECL + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
    g.resimler.map(function (png, i) {
      return "<Relationship Id=\"rIdResim" + (i + 1) + "\" Type=\"" + R_NS + "/image\" Target=\"media/resim" + (i + 1) + ".png\"/>";
    }).join("") + "</Relationships>";
  return ZV.zip([
    { name: "[Content_Types].xml", data: turler },
    { name: "_rels/.rels", data: RELS },
    { name: "word/document.xml", data: g.xml },
    { name: "word/_rels/document.xml.rels", data: iliskiler }
  ].concat(g.resimler.map(function (png, i) { return { name: "word/media/resim" + (i + 1) + ".png", data: png }; })));
}

ZV.toDocXml = toDocXml;
ZV.toDocx = toDocx;
