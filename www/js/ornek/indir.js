// A download of bytes under a file name, as the browser offers any file.
import { h } from "../kabuk/kabuk.js";

export const DOCX_TURU = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

export function indir(bayt, ad, tur) {
  var adres = URL.createObjectURL(new Blob([bayt], { type: tur || DOCX_TURU }));
  var a = h("a", { href: adres, download: ad, hidden: true });
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(function () { URL.revokeObjectURL(adres); }, 60000);
}
