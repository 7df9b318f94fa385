import { ZV, DEPO, KFN, KFN11 } from "../kabuk/nesneler.js";
import { durum } from "../kabuk/kabuk.js";
import * as sinifDeposu from "../sinif/sinif-deposu.js";
import * as kayitDefteri from "../sinif/kayit-defteri.js";

// What the encrypted files hold and what taking them in writes. A full backup is every local
// storage key except the ones that never leave the device; a class transfer is one class's list,
// its guidance records and the drafts of that class. A file comes from outside: its whole content
// is checked before the first write, and it can write only what its kind may hold.

var YEDEK_GECERSIZ = "Yedek dosyasının içeriği beklenen biçimde değil; hiçbir şey yazılmadı.";
var DEVIR_GECERSIZ = "Devir dosyasının içeriği beklenen biçimde değil; hiçbir şey yazılmadı.";
var TASLAK = "zv_f_";
var KAYIT_ID = /^[A-Za-z0-9_]{1,64}$/;
var ISO = /^\d{4}-\d{2}-\d{2}$/;
// A record's pupil fingerprint in a file: the unkeyed hash of earlier versions (at most 7 base-36
// digits, empty in files of this version) or the keyed one of the record log (16 hex digits).
// It means nothing on another device and is never taken in.
var OZET = /^(?:[0-9a-z]{0,7}|[0-9a-f]{16})$/;

var metin = ZV.metin;

function duzNesne(v) { return !!v && typeof v === "object" && !Array.isArray(v); }
function ata(nesne, k, v) {
  Object.defineProperty(nesne, k, { value: v, enumerable: true, writable: true, configurable: true });
}

function anahtarlar() {
  var l = [];
  try {
    var d = window.localStorage;
    for (var i = 0; i < d.length; i++) l.push(d.key(i));
  } catch (e) { /* storage unavailable: nothing to collect */ }
  return l.sort();
}

function hamOku(k) {
  try { return window.localStorage.getItem(k); } catch (e) { return null; }
}

// Every key that may travel → its stored text, unparsed.
function tumVeri() {
  var v = {};
  anahtarlar().forEach(function (k) {
    if (DEPO.tasinmazMi(k)) return;
    var ham = hamOku(k);
    if (ham !== null) ata(v, k, ham);
  });
  return v;
}

function taslakAnahtariMi(k) {
  return typeof k === "string" && k.indexOf(TASLAK) === 0 && k.length > TASLAK.length && !DEPO.tasinmazMi(k);
}

function sinifinMi(taslak, s) {
  return duzNesne(taslak) && !!metin(taslak.sinif).trim() && KFN.sinifNorm(taslak.sinif) === s;
}

// A record as a transfer file carries it: no pupil fingerprint (it is keyed with this device's
// secret), but `o` stays, empty, for the versions that require the field.
function devirSatiri(k) {
  var r = { id: k.id, t: k.t, s: k.s, o: "", z: k.z };
  if (k.m !== undefined) r.m = k.m;
  return r;
}

// The transfer payload of a class: its pupils, its records and every draft saved for it.
function devirVeri(sinif) {
  var s = KFN.sinifNorm(sinif);
  var formlar = {};
  anahtarlar().forEach(function (k) {
    if (!taslakAnahtariMi(k)) return;
    var v = DEPO.oku(k, null);
    if (sinifinMi(v, s)) ata(formlar, k, v);
  });
  var P = durum.P || {};
  return {
    tur: "devir",
    sinif: s,
    liste: sinifDeposu.ogrenciler(s).map(function (o) { return { no: metin(o.no), ad: metin(o.ad) }; }),
    kayitlar: s ? kayitDefteri.kayitlar().filter(function (k) { return k.s === s; }).map(devirSatiri) : [],
    formlar: formlar,
    ogretmen: metin(P.ad).trim(),
    okul: metin(P.okul).trim()
  };
}

function metinMi(v) { return typeof v === "string" || (typeof v === "number" && isFinite(v)); }

// A record as the log keeps it, with these fields and types only; extra fields (a name, say) and
// the pupil fingerprint are dropped. A record that is not of this class, or not a record, fails the whole file.
function kayitAyikla(r, s) {
  if (!duzNesne(r) || typeof r.id !== "string" || !KAYIT_ID.test(r.id) || typeof r.t !== "string" || !ISO.test(r.t) ||
    typeof r.s !== "string" || KFN.sinifNorm(r.s) !== s || (r.o !== undefined && (typeof r.o !== "string" || !OZET.test(r.o))) ||
    !Number.isSafeInteger(r.z) || r.z < 0) throw new Error(DEVIR_GECERSIZ);
  var k = { id: r.id, t: r.t, s: s, z: r.z };
  if (r.id === "kfn_sosyometri" && r.m !== undefined) {
    if (r.m !== "sosyometri" && r.m !== "kimdir") throw new Error(DEVIR_GECERSIZ);
    k.m = r.m;
  }
  return k;
}

// The transfer payload reduced to what a transfer may write, or a failure naming a bad file:
// pupils as {no, ad} texts, records of the class, drafts of the class under draft keys only.
function devirDenetle(D) {
  if (!duzNesne(D) || D.tur !== "devir" || typeof D.sinif !== "string") throw new Error(DEVIR_GECERSIZ);
  var s = KFN.sinifNorm(D.sinif);
  if (!s || sinifDeposu.bekleyenMi(s) || !Array.isArray(D.liste) || !Array.isArray(D.kayitlar) || !duzNesne(D.formlar)) {
    throw new Error(DEVIR_GECERSIZ);
  }
  var liste = D.liste.map(function (o) {
    if (!duzNesne(o) || !metinMi(o.no) || !metinMi(o.ad)) throw new Error(DEVIR_GECERSIZ);
    return { no: String(o.no), ad: String(o.ad) };
  });
  var kayitlar = D.kayitlar.map(function (r) { return kayitAyikla(r, s); });
  var formlar = {};
  Object.keys(D.formlar).forEach(function (k) {
    if (!taslakAnahtariMi(k) || !sinifinMi(D.formlar[k], s)) throw new Error(DEVIR_GECERSIZ);
    ata(formlar, k, D.formlar[k]);
  });
  return {
    tur: "devir", sinif: s, liste: liste, kayitlar: kayitlar, formlar: formlar,
    ogretmen: typeof D.ogretmen === "string" ? D.ogretmen.trim() : "",
    okul: typeof D.okul === "string" ? D.okul.trim() : ""
  };
}

// Whether a draft holds anything typed: a non-blank text, a number, a tick, or such a value
// inside a list or an object.
function icerikVar(v) {
  if (typeof v === "string") return !!v.trim();
  if (typeof v === "number") return isFinite(v);
  if (v === true) return true;
  if (Array.isArray(v)) return v.some(icerikVar);
  if (duzNesne(v)) return Object.keys(v).some(function (k) { return icerikVar(v[k]); });
  return false;
}

// A local draft the transfer must not replace unasked: one of another class, or an unfinished
// form with no class yet.
function korunurMu(yerel, s) {
  if (!duzNesne(yerel)) return false;
  if (metin(yerel.sinif).trim()) return KFN.sinifNorm(yerel.sinif) !== s;
  return Object.keys(yerel).some(function (k) { return k !== "sinif" && icerikVar(yerel[k]); });
}

// Takes a class over: its list replaces the local list of that class, new records are appended,
// the drafts are written except the protected ones (unless `uzerine`), which are listed.
function devirAl(D, uzerine) {
  var T = devirDenetle(D);
  var sonuc = { liste: 0, kayit: 0, form: 0, atlanan: [] };
  if (T.liste.length) {
    var gelen = {};
    ata(gelen, T.sinif, T.liste);
    sonuc.liste = sinifDeposu.birlestir(gelen).ogrenci;
  }
  sonuc.kayit = T.kayitlar.length ? kayitDefteri.kayitlariAl(T.kayitlar) : 0;
  Object.keys(T.formlar).forEach(function (k) {
    if (!uzerine && korunurMu(DEPO.oku(k, null), T.sinif)) {
      sonuc.atlanan.push(k.slice(TASLAK.length));
      return;
    }
    if (DEPO.yaz(k, T.formlar[k])) sonuc.form++;
  });
  return sonuc;
}

function metinlerMi(l) { return Array.isArray(l) && l.every(function (x) { return typeof x === "string"; }); }

// A line of the record log as the log writes it; the pupil's hash `o` may be missing.
function kayitSatiriMi(r) {
  return duzNesne(r) && typeof r.id === "string" && KAYIT_ID.test(r.id) && typeof r.t === "string" && ISO.test(r.t) &&
    typeof r.s === "string" && (r.o === undefined || (typeof r.o === "string" && OZET.test(r.o))) &&
    Number.isSafeInteger(r.z) && r.z >= 0 && (r.m === undefined || typeof r.m === "string");
}

// The shape each known key's value must have; the modules that read these keys would otherwise
// take a wrong shape for "nothing stored" (a text in place of the class lists empties them all).
var SEKIL = {
  zv_siniflar: function (v) {
    return duzNesne(v) && Object.keys(v).every(function (k) {
      var c = v[k];
      return duzNesne(c) && (c.zaman === undefined || (typeof c.zaman === "number" && isFinite(c.zaman))) &&
        Array.isArray(c.ogrenciler) && c.ogrenciler.every(function (o) {
          return duzNesne(o) && metinMi(o.no) && metinMi(o.ad);
        });
    });
  },
  zv_profil_v1: function (v) {
    return duzNesne(v) && Object.keys(v).every(function (k) {
      return typeof v[k] === "string" || (k === "zumre" && metinlerMi(v[k]));
    });
  },
  zv_rehber_kayit: function (v) { return Array.isArray(v) && v.every(kayitSatiriMi); },
  zv_bep_havuz: function (v) {
    return duzNesne(v) && (v.BEP === undefined || metinlerMi(v.BEP)) && (v.ZEP === undefined || metinlerMi(v.ZEP));
  },
  kfn_icmal_v1: function (v) {
    return duzNesne(v) && Object.keys(v).every(function (k) {
      return duzNesne(v[k]) && v[k].tur === "kfnrapor" && typeof v[k].sinif === "string";
    });
  },
  yz_state_v1: duzNesne,
  zv_open: duzNesne
};

function sekilDenetcisi(k) {
  if (Object.prototype.hasOwnProperty.call(SEKIL, k)) return SEKIL[k];
  return taslakAnahtariMi(k) ? duzNesne : null;
}

// The backup payload reduced to the keys a restore may write, in order. Every value must be a
// stored text, and the value of every key the application knows must have that key's shape;
// one that does not fails the whole file, so a restore writes all of a file or nothing of it.
function yedekDenetle(Y) {
  if (!duzNesne(Y) || Y.tur !== "yedek" || !duzNesne(Y.veri)) throw new Error(YEDEK_GECERSIZ);
  var girdiler = [];
  Object.keys(Y.veri).forEach(function (k) {
    var ham = Y.veri[k];
    if (typeof ham !== "string") throw new Error(YEDEK_GECERSIZ);
    if (DEPO.tasinmazMi(k)) return;
    var denetle = sekilDenetcisi(k);
    if (denetle) {
      var v;
      try { v = JSON.parse(ham); } catch (e) { throw new Error(YEDEK_GECERSIZ); }
      if (!denetle(v)) throw new Error(YEDEK_GECERSIZ);
    }
    girdiler.push([k, ham]);
  });
  return girdiler;
}

// What a checked backup holds, in words: its class lists and pupils, records, drafts, profile.
function yedekOzeti(girdiler) {
  var o = { sinif: 0, ogrenci: 0, kayit: 0, taslak: 0, profil: null, diger: 0 };
  girdiler.forEach(function (g) {
    var k = g[0];
    if (k === "zv_siniflar") {
      var d = JSON.parse(g[1]);
      Object.keys(d).forEach(function (c) { o.sinif++; o.ogrenci += d[c].ogrenciler.length; });
    } else if (k === "zv_rehber_kayit") o.kayit = JSON.parse(g[1]).length;
    else if (taslakAnahtariMi(k)) o.taslak++;
    else if (k === "zv_profil_v1") o.profil = JSON.parse(g[1]);
    else o.diger++;
  });
  return o;
}

// Writes the checked entries all or none: when one cannot be written (storage full), every key
// already written gets its earlier value back, newest first, so each step returns to a state the
// storage held before and fits again. Gives whether the backup was written.
function geriYukle(girdiler) {
  var onceki = [];
  for (var i = 0; i < girdiler.length; i++) {
    var k = girdiler[i][0];
    var eski = hamOku(k);
    if (!DEPO.yazMetin(k, girdiler[i][1])) {
      for (var j = onceki.length - 1; j >= 0; j--) {
        if (onceki[j][1] === null) DEPO.sil(onceki[j][0]);
        else DEPO.yazMetin(onceki[j][0], onceki[j][1]);
      }
      return { yazildi: false, yazilan: 0 };
    }
    onceki.push([k, eski]);
  }
  return { yazildi: true, yazilan: girdiler.length };
}

KFN.devirDenetle = devirDenetle;
KFN.yedekDenetle = yedekDenetle;
KFN.geriYukle = geriYukle;
KFN.yedekOzeti = yedekOzeti;
KFN11.tumVeri = tumVeri;
KFN11.devirVeri = devirVeri;
KFN11.devirAl = devirAl;
