import { DEPO, JX } from "../kabuk/nesneler.js";
import { MEB } from "./meb.js";

// The check for a newer edition of the yearly ministry data on the account service. A record of
// the right shape is kept in meb_data as received; one newer than the record in force is
// announced and takes effect at the next page load. A record of another shape is ignored.

var D = JX.durum = JX.durum || { timer: null, busy: false, newMeb: null, status: "", box: null };

function yazi(v) { return v === undefined || v === null || v === "" ? "?" : String(v); }

function mebLine() {
  var M = window.MEB || {};
  return "MEB verisi: " + yazi(M.yil) + " eğitim-öğretim yılı, sürüm " + yazi(M.versiyon) +
    " (" + yazi(M.__kaynak) + ").";
}

function mebCheck() {
  if (window.navigator && window.navigator.onLine === false) return Promise.resolve();
  return JX.mebGetir().then(function (gelen) {
    if (!gelen || !JX.mebBicimUygun(gelen.kayit)) return;
    var k = gelen.kayit;
    var kayitli = DEPO.okuNesne("meb_data", null);
    if (!kayitli || String(kayitli.yil) !== String(k.yil) || String(kayitli.versiyon) !== String(k.versiyon)) {
      JX.defter.yazSessiz("meb_data", gelen.metin);
    }
    if (JX.mebDahaYeni(k, window.MEB || {})) {
      D.newMeb = k;
      JX.paint();
    }
  }).catch(function () { /* the yearly check stays silent */ });
}

JX.mebLine = mebLine;
JX.mebCheck = mebCheck;
