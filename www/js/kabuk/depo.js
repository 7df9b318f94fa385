import { DEPO } from "./nesneler.js";

// Local storage as every module uses it: values are JSON text; a missing key, unreadable JSON or
// a storage that cannot be reached gives the caller's default, and a failed write is ignored, so a
// corrupt value never blanks a screen.

function depo() {
  try { return window.localStorage; } catch (e) { return null; }
}

function oku(anahtar, varsayilan) {
  var metin = null;
  try { metin = depo().getItem(anahtar); } catch (e) { /* storage unavailable */ }
  if (metin === null || metin === undefined) return varsayilan;
  try { return JSON.parse(metin); } catch (e) { return varsayilan; }
}

// An object default also refuses a stored value of another shape (an array, a number, null).
function okuNesne(anahtar, varsayilan) {
  var deger = oku(anahtar, varsayilan);
  return deger && typeof deger === "object" && !Array.isArray(deger) ? deger : varsayilan;
}

function yaz(anahtar, deger) {
  try { depo().setItem(anahtar, JSON.stringify(deger)); return true; } catch (e) { return false; }
}

// A value the caller has already written as JSON text.
function yazMetin(anahtar, metin) {
  try { depo().setItem(anahtar, metin); return true; } catch (e) { return false; }
}

function sil(anahtar) {
  try { depo().removeItem(anahtar); } catch (e) { /* ignored like every failed write */ }
}

DEPO.oku = oku;
DEPO.okuNesne = okuNesne;
DEPO.yaz = yaz;
DEPO.yazMetin = yazMetin;
DEPO.sil = sil;
