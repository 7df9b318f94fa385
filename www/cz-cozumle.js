// Reserves the name of a root script of the page: the class-list reader it stands for (CZGIce) lives in
// js/sinif/cozumleyici.js, beside the rest of the class lists.
