import { ZV, DEPO } from "./nesneler.js";
import { durum } from "./kabuk.js";

// The shell's state (kabuk.js holds it): the profile `P` (stored under `LS`), the
// open entry `cur` and the values of its form `F`. Only the shell's screens write them.
// A stored profile that is not a JSON object counts as missing, so the profile form comes up; any
// other is made regular once, here (every field a text, the colleagues a list of texts).

export var LS = "zv_profil_v1";
window.LS = LS;
durum.P = ZV.profilDuzelt(DEPO.okuNesne(LS, {}));

var K = ZV.kabuk = ZV.kabuk || {};
K.profilTamam = function () { return !!(ZV.metin(durum.P.ad).trim() && ZV.metin(durum.P.okul).trim()); };
