import { ZV, KFN, KFN11 } from "./js/kabuk/nesneler.js";
import { baslangic } from "./js/kabuk/index.js";

// Counsellor extras: the subsystem's start (js/rehber/), after the class-list step, which it builds
// on: the year's target joins the annual plan (keeping the class-list step's rows), then this
// edition's tools, the excluded ids and the second renaming of the header.
export function rehberAraclariniBaslat() {
  baslangic.ekle({ ad: "hedefPlani", sonra: ["sinifKancasi"], is: KFN11.plaNaHedefEkle });
  baslangic.ekle({ ad: "surumKancasi", sonra: ["sinifKancasi", "hedefPlani"], is: KFN.kanca });
}
