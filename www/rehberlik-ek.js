import { ZV, KFN } from "./js/kabuk/nesneler.js";
import { baslangic } from "./js/kabuk/index.js";

// Counsellor extras: the subsystem's start (js/rehber/), after the class-list step, which it builds
// on: this edition's tools, the excluded ids and the second renaming of the header.
export function rehberAraclariniBaslat() {
  baslangic.ekle({ ad: "surumKancasi", sonra: ["sinifKancasi"], is: KFN.kanca });
}
