import { ZV } from "../kabuk/nesneler.js";
import { katalog } from "../kabuk/katalog.js";

// The engine's own templates enter the catalogue here, in the order the sidebar lists them: the
// order of first appearance of the categories is the order of the sidebar's headings. The template
// families (toplanti.js, the form files and the project templates) put their records into
// ZV.kalip by id; an id whose family is not loaded is skipped.
var SIRA = [
  "rpd_karar",
  "veli_onam", "veli", "veli_davet", "veli_imza",
  "rehber_ogrenci_gorusme", "rehber_veli_gorusme", "rehber_ev_ziyareti", "rehber_aile_bilgi",
  "rehber_gozlem", "rehber_rpd_yonlendirme", "sinif_rehberlik",
  "etw_rapor",
  "bep", "omy", "psiko", "rpd",
  "proj_p4006", "proj_petw", "proj_perasmus", "proj_pokul",
  "evde_takip", "evde_rapor", "deo_program", "deo_izleme", "deo_veli",
  "yazi"
];
var kalip = ZV.kalip || {};
SIRA.forEach(function (id) {
  if (kalip[id]) katalog.ekle(kalip[id], "sablonlar");
});
