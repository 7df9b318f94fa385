// How the page names each regulation and law it cites, with its Official Gazette issue where the
// date and number are certain: the legislation index, the legislation notes above the forms and
// the templates' basis lines use these texts, so one regulation is cited one way everywhere. The
// gazette is written "(RG DD.MM.YYYY/number)" as in the templates' basis lines.

// The national legislation portal, its name as the cards show it, and a law's page on it by number.
export const PORTAL = "https://www.mevzuat.gov.tr/";
export const PORTAL_ADI = "Mevzuat Bilgi Sistemi (mevzuat.gov.tr)";
export function kanunAdresi(no) {
  return PORTAL + "mevzuat?MevzuatNo=" + no + "&MevzuatTur=1&MevzuatTertip=5";
}

export const KUNYE = {
  ooy: "MEB Ortaöğretim Kurumları Yönetmeliği",
  oiy: "MEB Okul Öncesi Eğitim ve İlköğretim Kurumları Yönetmeliği",
  ody: "MEB Ölçme ve Değerlendirme Yönetmeliği (RG 09.09.2023/32304)",
  sey: "MEB Eğitim Kurumları Sosyal Etkinlikler Yönetmeliği (RG 08.06.2017/30090)",
  pan: "MEB Resmî Okullarda Yatılılık, Bursluluk, Sosyal Yardımlar ve Okul Pansiyonları Yönetmeliği",
  oey: "MEB Özel Eğitim Hizmetleri Yönetmeliği (RG 07.07.2018/30471)",
  // In force since 2020; the regulation of 10.11.2017 (RG 30236) is the earlier one it replaced.
  rpd: "MEB Rehberlik ve Psikolojik Danışma Hizmetleri Yönetmeliği (RG 14.08.2020/31213)",
  k1739: "1739 sayılı Millî Eğitim Temel Kanunu",
  k657: "657 sayılı Devlet Memurları Kanunu",
  k6698: "6698 sayılı Kişisel Verilerin Korunması Kanunu",
  k6331: "6331 sayılı İş Sağlığı ve Güvenliği Kanunu",
  k3071: "3071 sayılı Dilekçe Hakkının Kullanılmasına Dair Kanun",
  k4982: "4982 sayılı Bilgi Edinme Hakkı Kanunu",
  ryy: "Resmî Yazışmalarda Uygulanacak Usul ve Esaslar Hakkında Yönetmelik",
  syy: "Sıfır Atık Yönetmeliği (RG 12.07.2019/30829)"
};
