// The Word document writer: document part, package and stored ZIP.
(function () {
  "use strict";
  var ZV = window.ZV = window.ZV || {};
})();
