import { ZV, ZVX } from "./js/kabuk/nesneler.js";
import { baslangic } from "./js/kabuk/index.js";

// Plan tools: the subsystem's start (js/plan/), once the document has been parsed, before the
// package filter, so the filter sees the tools' entries.
export function planAraclariniBaslat() {
  baslangic.ekle({ ad: "planAraclari", sonra: ["belgeHazir"], is: ZVX.araclariKaydet });
}
