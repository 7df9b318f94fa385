import { ZV } from "../kabuk/nesneler.js";
import { DATA } from "./gundem-veri.js";
import { MEB } from "../yillik/meb.js";

// The project templates: for each project record (a school science fair, a European school
// partnership, European mobility and cooperation projects, the school's own projects) a guide with
// its steps, calendar and proposal skeleton, and the year-end report of a school partnership. All
// stand in the category "Projeler".

// The reference data's lists; a missing one (agenda data without the projects) is an empty list.
function liste(yol) {
  var v = yol.split(".").reduce(function (o, k) { return o && typeof o === "object" ? o[k] : undefined; }, DATA);
  return Array.isArray(v) ? v : [];
}
var BOS = "……";
// A section's heading and the room to write it in.
var GEN = [32, 68];
var kit = ZV.kit;
function d(v) { return ZV.metin(v).trim(); }
function buyukBas(s) { s = ZV.metin(s); return s ? s.charAt(0).toLocaleUpperCase("tr-TR") + s.slice(1) : s; }
function ustu(s) { return ZV.metin(s).toLocaleUpperCase("tr-TR"); }
function satirlar(v) { return kit.lines(v); }

// The rows of the science fair's calendar from the yearly data; none when the data has none.
function takvim4006() {
  var t = MEB && Array.isArray(MEB.tubitak_4006_takvim) ? MEB.tubitak_4006_takvim : [];
  return t.filter(Array.isArray).map(function (r) { return [ZV.metin(r[0]), ZV.metin(r[1])]; });
}

export var PROJ = [
  {
    id: "p4006", ad: "TÜBİTAK 4006 Bilim Fuarı",
    durum: "Tarihler resmî kaynakta görüldü; form alanları ve bütçe doğrulanmadı",
    rehber: [
      "Yürütücü öğretmen araştırmacı veri tabanına (ARBİS) kaydolur ve başvuruyu TÜBİTAK'ın çevrim içi başvuru sisteminden yapar; e-imza ya da ıslak imzalı evrak gerekmez.",
      "Başvuru döneminde izinli olan öğretmen yürütücü olamaz.",
      "Önce öğrencilerle birlikte bir konu havuzu oluşturulur ve her proje için bir danışman öğretmen belirlenir.",
      "Destek süresi en çok 6 aydır; fuar tarihi fuar dönemi içinde belirlenir.",
      "Form alanları ve bütçe sınırları kesin olarak çağrı metninden kontrol edilir."
    ],
    takvim: takvim4006(),
    taslak: ["Proje özeti (en fazla bir paragraf)", "Amaç", "Yöntem ve öğrenci çalışmaları", "Beklenen sonuçlar",
      "Çalışma takvimi (ay ay)", "Bütçe kalemleri listesi (doğrulanmadı)", "Danışman öğretmenler ve öğrenci sayısı"]
  },
  {
    id: "petw", ad: "eTwinning",
    durum: "Doğrulanmadı – genel bilgi; resmî kaynaktan kontrol edin",
    rehber: [
      "Avrupa Okul Eğitimi Platformu'na (ESEP) kaydolun ve okulunuzun doğrulanmasını sağlayın.",
      "Bir ortak okul bulun, proje fikrini birlikte yazın ve TwinSpace'i açın.",
      "Projeyi öğretim programıyla ilişkilendirin; öğrencileri her aşamaya katın.",
      "Çalışmaları belgeleyin ve yıl sonunda kalite etiketine başvurun."
    ],
    takvim: [["Eylül-Ekim", "Ortak bulma, proje planı"], ["Kasım-Nisan", "Ortak etkinlikler"],
      ["Mayıs-Haziran", "Değerlendirme, yaygınlaştırma"], ["Yıl sonu", "Kalite etiketi başvurusu (tarih doğrulanmadı)"]],
    taslak: liste("projeler.c_etwinning.plan_alanlari")
  },
  {
    id: "perasmus", ad: "Erasmus+ Okul Eğitimi",
    durum: "Doğrulanmadı – genel bilgi; eylem türlerini, koşulları ve tarihleri Ulusal Ajansın yılın teklif çağrısından kontrol edin",
    rehber: [
      "KA1: kısa dönemli proje ya da akreditasyon yoluyla personel ve öğrenci hareketliliği (iş başında gözlem, kurslar, grup hareketliliği).",
      "KA2: kurumlar arası iş birliği; KA210 küçük ölçekli ortaklıklar, KA220 iş birliği ortaklıkları.",
      "Okulun ihtiyaç analizini yapın ve Avrupa gelişim planının hedeflerini yazın.",
      "Kurumu OID numarasıyla kaydedin ve başvuruyu Ulusal Ajansın takvimine göre doldurun."
    ],
    takvim: [["Şubat-Mart", "KA1 ve KA220 başvuruları (genelde; 2027 tarihi doğrulanmadı)"], ["Ekim", "KA210 ikinci tur (genelde; doğrulanmadı)"]],
    taslak: ["Kurumun tanıtımı", "İhtiyaç analizi", "Proje hedefleri", "Faaliyetler ve katılımcılar", "Etki ve yaygınlaştırma", "Bütçe özeti"]
  },
  {
    id: "pokul", ad: "Okul Projeleri",
    durum: "Uygulama örneği (çıkarım)",
    rehber: [
      "Okulun bir ihtiyacından yola çıkın ve ölçülebilir bir hedef belirleyin.",
      "Ekibi, hedef kitleyi, süreyi ve kaynakları belirleyin.",
      "Faaliyet takvimini ve riskleri yazın.",
      "Sonunda göstergelere göre rapor hazırlayın."
    ],
    takvim: [["1. ay", "Plan ve onay"], ["2-5. ay", "Uygulama"], ["Son ay", "Değerlendirme raporu"]],
    taslak: liste("projeler.e_okul_ici_proje.plan_alanlari.ogretmen").concat(liste("projeler.e_okul_ici_proje.plan_alanlari.otomatik")),
    rapor: liste("projeler.e_okul_ici_proje.rapor_alanlari")
  }
];

function projeKalibi(r) {
  return {
    id: "proj_" + r.id, kat: "Projeler", baslik: r.ad + " – Rehber ve Taslak", kaynak: r.durum, proje: r,
    alan: [
      { k: "proje", l: "Proje adı" },
      { k: "ekip", l: "Ekip / danışmanlar (her satıra bir)", type: "area" },
      { k: "tarih", l: "Tarih", type: "date" }
    ],
    build: function (p, f) {
      p = p || {}; f = f || {};
      var b = ZV.resmiUst(p).concat([
        { t: "h1", x: ustu(r.ad) + " PROJE TASLAĞI" },
        kit.meta(p, f, [["Proje adı", d(f.proje) || BOS], ["Yürütücü", d(p.ad) || BOS]]),
        { t: "note", x: "Durum: " + r.durum },
        { t: "h2", x: "ADIM ADIM REHBER" },
        { t: "ol", items: r.rehber.slice() },
        { t: "h2", x: "TAKVİM" },
        { t: "table", head: ["Tarih", "İş"], rows: r.takvim.slice() },
        { t: "h2", x: "TASLAK" },
        { t: "table", tall: true, gen: GEN, head: ["Bölüm", "İçerik"], rows: r.taslak.map(function (x) { return [buyukBas(x), "\n"]; }) }
      ]);
      if (r.rapor && r.rapor.length) {
        b.push({ t: "h2", x: "SONUÇ RAPORU" }, { t: "table", tall: true, gen: GEN, head: ["Bölüm", "İçerik"], rows: r.rapor.map(function (x) { return [x, "\n"]; }) });
      }
      var ekip = satirlar(f.ekip);
      if (ekip.length) b.push({ t: "h2", x: "EKİP" }, { t: "sign", names: ekip });
      b.push(kit.mudurOnay(p, f));
      return b;
    }
  };
}

// A partner line "school – country": cut at an en dash, or at a hyphen with blanks around it, so
// that a hyphenated school name stays whole.
export function ortakSatiri(satir) {
  var parca = ZV.metin(satir).split(/\s*–\s*|\s+-\s+/);
  return [(parca[0] || "").trim(), (parca[1] || "").trim()];
}

// The profile's branch as the lessons of the report, unless it names a guidance role.
var REHBERLIK = /rehber|pdr|psikolojik|danışman/i;
function dersler(p, f) {
  var b = d(p.brans).replace(/\s+Öğretmeni$/, "");
  return d(f.dersler) || (b && !REHBERLIK.test(b) ? b : "") || BOS;
}

var etwRapor = {
  id: "etw_rapor", kat: "Projeler", baslik: "eTwinning Proje Yıl Sonu Raporu",
  kaynak: "Özgün yapı; kalite etiketi ölçütleri doğrulanmadı",
  alan: [
    { k: "proje", l: "Proje adı" },
    { k: "ortaklar", l: "Ortak okullar (okul – ülke, her satıra bir)", type: "area" },
    { k: "yas", l: "Yaş grubu" },
    { k: "dersler", l: "Ders alanları" },
    { k: "tarih", l: "Tarih", type: "date" }
  ],
  build: function (p, f) {
    p = p || {}; f = f || {};
    var ortaklar = satirlar(f.ortaklar).map(ortakSatiri);
    while (ortaklar.length < 3) ortaklar.push(["", ""]);
    return ZV.resmiUst(p).concat([
      { t: "h1", x: "eTWINNING PROJESİ YIL SONU RAPORU" },
      kit.meta(p, f, [["Proje", d(f.proje) || BOS], ["Yürütücü", d(p.ad) || BOS], ["Yaş grubu", d(f.yas) || BOS], ["Dersler", dersler(p, f)]]),
      { t: "h2", x: "ORTAK OKULLAR" },
      { t: "table", head: ["Okul", "Ülke"], rows: ortaklar },
      { t: "table", tall: true, gen: GEN, head: ["Bölüm", "Açıklama"], rows: liste("kalipdepo_tamamlama.etwinning_kulubu_raporu.bolumler").map(function (x) { return [x, "\n"]; }) },
      { t: "h2", x: "KALİTE ETİKETİ ÖZ KONTROL (doğrulanmadı)" },
      { t: "ul", items: liste("projeler.c_etwinning.kalite_etiketi_kriterleri").map(function (x) { return "☐ " + x; }) },
      { t: "sign", names: [d(p.ad) || "Proje Yürütücüsü"] },
      kit.mudurOnay(p, f)
    ]);
  }
};

export var projeSablonlari = PROJ.map(projeKalibi).concat([etwRapor]);

ZV.PROJ = PROJ;
