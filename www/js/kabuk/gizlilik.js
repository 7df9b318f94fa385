(function (ZV, h) {
  "use strict";
  // The privacy screen (`gizlilik`): the policy kept in the page's template `privacy`. Landscape
  // printing stays as it is.
  function gizlilik() {
    var w = ZV.ekran.ac({ cur: null, yatayKalsin: true });
    var sablon = document.getElementById("privacy");
    w.appendChild(h("div", { "class": "prose" }, sablon ? sablon.content.cloneNode(true) : null));
  }
  window.gizlilik = gizlilik;
})(window.ZV, window.h);
