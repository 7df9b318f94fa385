// The page always starts in the light theme, whatever a previous session chose.
try { window.localStorage.setItem("wq_tema", "acik"); } catch (e) { /* private mode: nothing to lock */ }
