// Document blocks: screen preview, print view, the one escaping function.
(function () {
  "use strict";
  var ZV = window.ZV = window.ZV || {};
})();
