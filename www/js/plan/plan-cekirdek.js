import { ZVX } from "../kabuk/nesneler.js";
import * as T from "./takvim-hesap.js";
import { programCiktilar, yerlestir } from "./kazanim.js";

// The plan core on `ZVX`: the 2026-2027 holidays, the exercise areas and the date, hour and
// outcome routines the course tools share.

// The activity areas of the exercise plan: the branches of the out-of-class activities circular
// and areas schools often use; the last one lets the user type another.
export var ALANLAR = ["İzcilik", "Futbol", "Basketbol", "Voleybol", "Hentbol", "Atletizm", "Güreş", "Judo", "Karate",
  "Tekvando", "Badminton", "Tenis", "Masa tenisi", "Jimnastik", "Yüzme", "Kros", "Oryantiring", "Kayak", "Boks",
  "Eskrim", "Satranç", "Türk halk oyunları", "Müzik", "Koro", "Bağlama", "Gitar", "Resim", "Heykel", "Görsel sanatlar",
  "Geleneksel el sanatları", "Tiyatro", "Drama", "Opera", "Bale", "Sinema", "Model uçak", "Model roket",
  "TÜBİTAK proje çalışmaları (bilim olimpiyatları ve 2204)", "Akıl ve zekâ oyunları", "Diğer (aşağıya yazınız)"];

Object.assign(ZVX, {
  TATIL: T.TATIL, ALANLAR: ALANLAR,
  parseIso: T.parseIso, validIso: T.validIso, addDays: T.addDays, range: T.range, gunAd: T.gunAd, trDate: T.trDate,
  tatilDurum: T.tatilDurum, haftaSonuEkle: T.haftaSonuEkle, bitisHesap: T.bitisHesap, varsayilanAralik: T.varsayilanAralik,
  saatYazi: T.saatYazi, saatEksik: T.saatEksik, seanslar: T.seanslar, haftalikSaat: T.haftalikSaat,
  toplamSaat: T.toplamSaat, konuDoldur: T.konuDoldur, programCiktilar: programCiktilar, yerlestir: yerlestir
});
