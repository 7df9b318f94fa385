// The page always starts in the light theme, whatever a previous session chose.
(function () {
  "use strict";
  try { window.localStorage.setItem("wq_tema", "acik"); } catch (e) { /* private mode: nothing to lock */ }
})();
