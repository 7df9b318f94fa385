// The shell's mechanisms, for the page's modules: the screen table, the hooks, the start-up steps
// and the catalogue, beside the shell's state and operations (kabuk.js).
export { ekranTablosu } from "./ekran-tablosu.js";
export { kancalar } from "./kanca.js";
export { baslangic } from "./baslangic.js";
export { katalog } from "./katalog.js";
export { h, durum, msg, land, sel, cats, home, profil, gizlilik, evGo } from "./kabuk.js";
