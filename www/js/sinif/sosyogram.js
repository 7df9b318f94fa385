(function (ZV, ZVEK) {
  "use strict";
  // The sociogram (`sosyogramSVG`): the pupils on rings by how often they were chosen (the most
  // chosen near the centre, the never chosen on the outer ring), mutual pairs as one blue line,
  // one-way choices as arrows; and its PNG download at twice the drawing's size.

  var BOYUT = 900, MERKEZ = 450, PNG = 1800;
  var ENTITY = { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;" };

  function esc(v) { return ZV.metin(v).replace(/[&<>"]/g, function (c) { return ENTITY[c]; }); }
  function sayi(x) { return String(Math.round(x * 10) / 10); }

  function renk(durum) {
    if (durum.indexOf("Çok seçilen") === 0) return "#ffd54f";
    if (durum.indexOf("Hiç seçilmeyen") === 0) return "#ef9a9a";
    if (durum.indexOf("Az seçilen") === 0) return "#ffe0b2";
    return "#c8e6c9";
  }

  function cizgi(x1, y1, x2, y2, ek) {
    return "<line x1=\"" + sayi(x1) + "\" y1=\"" + sayi(y1) + "\" x2=\"" + sayi(x2) + "\" y2=\"" + sayi(y2) + "\" " + ek + "/>";
  }

  function yazi(x, y, boy, metin) {
    return "<text x=\"" + sayi(x) + "\" y=\"" + sayi(y) + "\" font-size=\"" + boy + "\" text-anchor=\"middle\">" + esc(metin) + "</text>";
  }

  var LEJANT = "<g font-size=\"14\"><rect x=\"10\" y=\"10\" width=\"300\" height=\"118\" fill=\"#fff\" stroke=\"#999\"/>" +
    "<circle cx=\"28\" cy=\"30\" r=\"8\" fill=\"#ffd54f\" stroke=\"#333\"/><text x=\"44\" y=\"35\">Çok seçilen (merkeze yakın)</text>" +
    "<circle cx=\"28\" cy=\"52\" r=\"8\" fill=\"#ffe0b2\" stroke=\"#333\"/><text x=\"44\" y=\"57\">Az seçilen</text>" +
    "<circle cx=\"28\" cy=\"74\" r=\"8\" fill=\"#ef9a9a\" stroke=\"#333\"/><text x=\"44\" y=\"79\">Hiç seçilmeyen (dış halka)</text>" +
    "<line x1=\"18\" y1=\"96\" x2=\"40\" y2=\"96\" stroke=\"#1565c0\" stroke-width=\"3.5\"/><text x=\"44\" y=\"101\">Karşılıklı seçim</text>" +
    "<line x1=\"18\" y1=\"116\" x2=\"40\" y2=\"116\" stroke=\"#777\" stroke-width=\"1.8\" marker-end=\"url(#ok)\"/>" +
    "<text x=\"44\" y=\"121\">1. seçim (tek yönlü)</text></g>";

  // Where each pupil sits: radius by times chosen, angle by list position, the first at the top.
  function yerler(hs) {
    var m = Math.max(1, Math.max.apply(null, hs.sonuclar.map(function (s) { return s.say; })));
    return hs.sonuclar.map(function (s, i) {
      var r = 90 + 300 * (1 - s.say / m), a = (i / hs.n) * 2 * Math.PI - Math.PI / 2;
      return { x: MERKEZ + r * Math.cos(a), y: MERKEZ + r * Math.sin(a) };
    });
  }

  function sosyogramSVG(f) {
    f = f || {};
    var hs = ZVEK.sosHesap(f);
    if (hs.n < 2) return "";
    var yer = yerler(hs), tumu = ZVEK.evetMi(f.tumOk, false), bh = ZVEK.basHarfMi(f);
    // The legend comes first, under the lines and the pupils, so a pupil placed in the top left
    // corner is never hidden behind it.
    var out = ["<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 900 900\" width=\"900\" height=\"900\" font-family=\"Arial,sans-serif\">",
      "<defs><marker id=\"ok\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"7\" markerHeight=\"7\" orient=\"auto-start-reverse\">" +
      "<path d=\"M0,0 L10,5 L0,10 z\" fill=\"#555\"/></marker></defs>",
      "<rect x=\"0\" y=\"0\" width=\"900\" height=\"900\" fill=\"#fff\"/>", LEJANT];
    [90, 240, 390].forEach(function (r) {
      out.push("<circle cx=\"450\" cy=\"450\" r=\"" + r + "\" fill=\"none\" stroke=\"#ddd\" stroke-dasharray=\"4 6\"/>");
    });
    // A mutual pair is one line, from the pair list: whatever ranks the two chose each other at.
    var karsilikli = {};
    hs.ciftler.forEach(function (c) {
      karsilikli[c[0] + "-" + c[1]] = true;
      out.push(cizgi(yer[c[0]].x, yer[c[0]].y, yer[c[1]].x, yer[c[1]].y, "stroke=\"#1565c0\" stroke-width=\"3.5\""));
    });
    hs.secimler.forEach(function (sira, i) {
      sira.forEach(function (j, r) {
        if (j < 0 || karsilikli[Math.min(i, j) + "-" + Math.max(i, j)] || (r > 0 && !tumu)) return;
        var a = yer[i], b = yer[j], dx = b.x - a.x, dy = b.y - a.y, d = Math.sqrt(dx * dx + dy * dy);
        var k = d > 48 ? 24 / d : 0;
        out.push(cizgi(a.x + dx * k, a.y + dy * k, b.x - dx * k, b.y - dy * k,
          "stroke=\"#777\" stroke-width=\"" + (r === 0 ? "1.8\"" : "1\" stroke-dasharray=\"5 4\"") + " marker-end=\"url(#ok)\""));
      });
    });
    hs.sonuclar.forEach(function (s, i) {
      var o = hs.ogrenciler[i], p = yer[i];
      var kalin = s.olum >= 3;
      out.push("<circle cx=\"" + sayi(p.x) + "\" cy=\"" + sayi(p.y) + "\" r=\"22\" fill=\"" + renk(s.durum) + "\" stroke=\"" +
        (kalin ? "#b71c1c\" stroke-width=\"4\"" : "#333\" stroke-width=\"1.5\"") + "/>");
      out.push(yazi(p.x, p.y + 4, 12, o.no || String(i + 1)));
      var ad = bh ? ZVEK.basHarfler(o.ad) : o.ad.split(/\s+/)[0];
      out.push(yazi(p.x, p.y + 38, 13, ad + " (" + s.say + ")"));
    });
    out.push("</svg>");
    return out.join("");
  }

  // sosyogram-9_A.png: the class text with every run of other characters than letters (Turkish
  // ones too), digits, "_" and "-" made one "_".
  function pngAdi(sinif) {
    var s = ZV.metin(sinif).trim() || "sinif";
    return "sosyogram-" + s.replace(/[^A-Za-z0-9_\-çğıöşüÇĞİÖŞÜ]+/g, "_") + ".png";
  }

  function pngIndir(f) {
    var svg = sosyogramSVG(f);
    if (!svg) return Promise.resolve(false);
    window.msg("Sosyogram resmi hazırlanıyor…");
    return ZV.resim.svgdenPng(svg, PNG, PNG).then(function (bayt) {
      var ad = pngAdi(f.sinif);
      ZV.kabuk.indir(bayt, "image/png", ad);
      window.msg("Sosyogram resmi indirildi: " + ad);
      return true;
    }, function () {
      window.msg("Sosyogram resmi (PNG) oluşturulamadı: tarayıcı çizimi resme dönüştüremedi. Yazdırmayı ya da PDF olarak kaydetmeyi deneyebilirsiniz.", "err");
      return false;
    });
  }

  ZVEK.sosyogramSVG = sosyogramSVG;
  ZVEK.sosyogramPngAdi = pngAdi;
  ZVEK.sosyogramPngIndir = pngIndir;
})(window.ZV, window.ZVEK = window.ZVEK || {});
