import { NATIVE } from "./nesneler.js";

// Platform bridge. The mobile shell of the shared code base announces itself by setting
// __pergelimKabuk before the page runs; the desktop window and the web never do, so only the web branch is live here.

function isNative() {
  return window.__pergelimKabuk === true;
}

function bagEkle(rel, href) {
  var bag = document.createElement("link");
  bag.rel = rel;
  bag.href = href;
  document.head.appendChild(bag);
}

function init() {
  if (isNative()) return;
  if (location.protocol !== "http:" && location.protocol !== "https:") return;
  bagEkle("manifest", "manifest.webmanifest");
  bagEkle("icon", "icon-192.png");
  if (!("serviceWorker" in navigator)) return;
  try {
    navigator.serviceWorker.register("sw.js").catch(function () { /* offline use only */ });
  } catch (e) { /* registration refused: the page works without it */ }
}

function save() {
  return Promise.reject(new Error("Yalnızca mobil uygulamada kullanılabilir."));
}

NATIVE.isNative = isNative;
NATIVE.init = init;
NATIVE.save = save;
