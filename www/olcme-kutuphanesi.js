// Reserves the name of a root script of the page; the measurement library is the modules under js/kitaplik/, imported by js/main.js.
