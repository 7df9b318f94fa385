import { all, degisimOku } from "./depo.js";
import { dizinKur } from "./arama.js";

// Search and drafting read every book and page and fold every page's text. The folded pages are
// kept in memory between runs and read again only when the store's change mark moved (a write of
// this window or of another one), so each search still sees the store as it is. A read under way
// is shared, so the screen can start one when it opens and the first search waits for it.

var onbellek = null, okunan = null;

export function dizinOku() {
  return degisimOku().then(function (isaret) {
    if (onbellek && onbellek.isaret === isaret) return onbellek.dizin;
    if (okunan && okunan.isaret === isaret) return okunan.soz;
    var soz = Promise.all([all("books"), all("pages")]).then(function (r) {
      var dizin = dizinKur(r[0], r[1]);
      onbellek = { isaret: isaret, dizin: dizin };
      return dizin;
    });
    okunan = { isaret: isaret, soz: soz };
    return soz.finally(function () { if (okunan && okunan.soz === soz) okunan = null; });
  });
}

// Starts reading in the background; a failure shows when a search needs the pages.
export function dizinHazirla() {
  dizinOku().catch(function () {});
}
