import { all, degisimOku } from "./depo.js";
import { dizinKur } from "./arama.js";

// Search and drafting read every book and page and fold every page's text. The folded pages are
// kept in memory between runs and read again only when the store's change mark moved (a write of
// this window or of another one), so each search still sees the store as it is.

var onbellek = null;

export function dizinOku() {
  return degisimOku().then(function (isaret) {
    if (onbellek && onbellek.isaret === isaret) return onbellek.dizin;
    return Promise.all([all("books"), all("pages")]).then(function (r) {
      var dizin = dizinKur(r[0], r[1]);
      onbellek = { isaret: isaret, dizin: dizin };
      return dizin;
    });
  });
}

export function dizinUnut() { onbellek = null; }
