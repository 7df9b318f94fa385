import { ZV, ZVEK } from "./js/kabuk/nesneler.js";
import { baslangic } from "./js/kabuk/index.js";

// Class lists and guidance records: the subsystem's start (js/sinif/), once the document has been
// parsed. Its modules register their tools, screens and hooks; the package filter runs in this step.
export function sinifListeleriniBaslat() {
  baslangic.ekle({ ad: "sinifKancasi", sonra: ["belgeHazir"], is: ZVEK.kanca });
}
