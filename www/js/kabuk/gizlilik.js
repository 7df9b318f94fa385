import { ZV } from "./nesneler.js";
import { h, sagla } from "./kabuk.js";
import { ekranTablosu } from "./index.js";

// The privacy screen (`gizlilik`): the policy kept in the page's template `privacy`. Landscape
// printing stays as it is.
function gizlilik() {
  var w = ekranTablosu.ac({ cur: null, yatayKalsin: true });
  var sablon = document.getElementById("privacy");
  w.appendChild(h("div", { "class": "prose" }, sablon ? sablon.content.cloneNode(true) : null));
}
sagla("gizlilik", gizlilik);
