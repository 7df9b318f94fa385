// Package record of this edition: which member of the program family this build is and which
// part of the shared template catalogue it keeps. Written JSON-style with one blank after each
// colon: the launcher's package check looks for the edition key spelled exactly so.
export const ZV_PAKET = {
  "ad": "Kuzeyfeni",
  "surum": "1.1.7",
  "tur": "tam",
  "katlar": ["Rehberlik", "Sınıf Listeleri ve Kayıtlar", "BEP", "Özel Eğitim", "Veli", "Yazı Şablonları", "Mevzuat", "Ölçme ve Değerlendirme"],
  "idler": ["rpd", "rpd_karar", "psiko", "omy", "ev_olay", "ev_odul", "ev_dyk", "ev_egzersiz", "etw_rapor", "proj_p4006", "proj_petw", "proj_perasmus", "proj_pokul", "zv_olcme_kutuphanesi"],
  "haric": []
};
window.ZV_PAKET = ZV_PAKET;
