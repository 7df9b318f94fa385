import { DEPO } from "./nesneler.js";

// Storage keys that never leave this device in a file: keys whose name speaks of a secret or a
// session (in any letter case), the account's keys (`jx_`, the account token among them) and the
// device backup's own snapshots (`_ek20yd_`). Every feature that writes local storage into a file,
// or reads such a file back, leaves these keys out on both sides.

var GIZLI_DESEN = /token|oturum|session|sess_|auth|sifre|parola|password|cookie/i;

function gizliMi(anahtar) { return GIZLI_DESEN.test(String(anahtar)); }

function tasinmazMi(anahtar) {
  var k = String(anahtar);
  return gizliMi(k) || k.indexOf("jx_") === 0 || k.indexOf("_ek20yd_") >= 0;
}

DEPO.GIZLI_DESEN = GIZLI_DESEN;
DEPO.gizliMi = gizliMi;
DEPO.tasinmazMi = tasinmazMi;
