// A reading failure whose text is meant for the user as it stands (the callers put their own
// prefix before it); any other error is a fault and gets the caller's general message.
export function okumaHatasi(metin) {
  var e = new Error(metin);
  e.okuma = true;
  return e;
}

// The 15 MB ceiling every example or sample file is held to, as the own documents hold theirs.
export const EN_BUYUK_DOSYA = 15 * 1048576;
export const BUYUK_DOSYA = "Dosya 15 MB'tan büyük olamaz.";

export function boyutDenetle(dosya) {
  if (dosya && dosya.size > EN_BUYUK_DOSYA) throw okumaHatasi(BUYUK_DOSYA);
}
