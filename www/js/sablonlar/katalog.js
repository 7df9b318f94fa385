import { katalog } from "../kabuk/katalog.js";
import { toplantiKaliplari } from "./toplanti.js";
import { veliRehberFormlari } from "./formlar-veli-rehber.js";
import { ozelEgitimFormlari } from "./formlar-ozel-egitim.js";
import { yaziKalibi } from "../yazi/yazi-kurallari.js";
import { mevzuatKalibi } from "../mevzuat/mevzuat.js";
import { projeSablonlari } from "./projeler.js";

// The engine's own templates enter the catalogue here, in the order the sidebar lists them: the
// order of first appearance of the categories is the order of the sidebar's headings. The template
// families (the minutes, the form files, the projects, the letters screen) export their records; an
// id listed here whose record no family makes is skipped, and a record that no line here names is
// an error, as is one id made twice.
var SIRA = [
  "rpd_karar",
  "veli_onam", "veli", "veli_davet", "veli_imza",
  "rehber_ogrenci_gorusme", "rehber_veli_gorusme", "rehber_ev_ziyareti", "rehber_aile_bilgi",
  "rehber_gozlem", "rehber_rpd_yonlendirme", "sinif_rehberlik",
  "etw_rapor",
  "bep", "omy", "psiko", "rpd",
  "proj_p4006", "proj_petw", "proj_perasmus", "proj_pokul",
  "evde_takip", "evde_rapor", "deo_program", "deo_izleme", "deo_veli",
  "yazi", "mevzuat"
];
var kalip = {};
[].concat(toplantiKaliplari, veliRehberFormlari, ozelEgitimFormlari, projeSablonlari, [yaziKalibi, mevzuatKalibi]).forEach(function (r) {
  if (kalip[r.id]) throw new Error("Şablon ailelerinde \"" + r.id + "\" iki kez var");
  if (SIRA.indexOf(r.id) < 0) throw new Error("Şablon \"" + r.id + "\" katalog sırasında yok");
  kalip[r.id] = r;
});
SIRA.forEach(function (id) {
  if (kalip[id]) katalog.ekle(kalip[id], "sablonlar");
});
