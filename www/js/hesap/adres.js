import { DEPO, JX } from "../kabuk/nesneler.js";

// The account service's address. Schools, districts and provinces run their own service, so the
// address is a setting of this device (jx_adres; a jx_ key, so it never travels with the account
// and never reaches a service) over the default this package carries. Only https: addresses are
// taken, or plain http: to this machine's own loopback: a password or a sign-in never crosses a
// network unencrypted.

var ANAHTAR = "jx_adres";
// A build made for one school's or district's service writes that service's address here.
var PAKET_VARSAYILANI = "";

function yerel(host) {
  host = String(host).toLowerCase();
  return host === "localhost" || host === "[::1]" || /^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(host);
}

// { adres } (without a trailing slash; "" for an empty text) or { hata } with the reason in Turkish.
function denetle(metin) {
  var s = String(metin === undefined || metin === null ? "" : metin).trim();
  if (!s) return { adres: "" };
  var u;
  try { u = new URL(s); } catch (e) {
    return { hata: "Adres okunamadı. Örnek: https://hizmet.okulunuz.k12.tr" };
  }
  if (u.protocol !== "https:" && !(u.protocol === "http:" && yerel(u.hostname))) {
    return { hata: "Yalnızca https:// ile başlayan adresler kabul edilir (bu bilgisayarda çalışan bir hizmet için http://127.0.0.1 de olur)." };
  }
  if (u.username || u.password) return { hata: "Adreste kullanıcı adı ya da şifre bulunamaz." };
  if (u.search || u.hash) return { hata: "Adres ? ya da # içeremez; yalnızca hizmetin adresini yazın." };
  return { adres: (u.origin + u.pathname).replace(/\/+$/, "") };
}

// The address in force: this device's setting when it is a valid one, else the package's default.
function al() {
  var kayitli = DEPO.oku(ANAHTAR, null);
  var d = typeof kayitli === "string" ? denetle(kayitli) : {};
  if (d.adres) return d.adres;
  return denetle(PAKET_VARSAYILANI).adres || "";
}

// The requests go to the service's address; the page is never served by the service itself.
function yansit() {
  window.JX_ABS = al();
  window.JX_BASE = window.JX_ABS;
}

// Stores a new address (an empty text returns to the package's default); { adres } or { hata }.
function kaydet(metin) {
  var d = denetle(metin);
  if (d.hata) return d;
  if (d.adres) DEPO.yaz(ANAHTAR, d.adres); else DEPO.sil(ANAHTAR);
  yansit();
  return { adres: al() };
}

JX.adres = { al: al, kaydet: kaydet, denetle: denetle, varsayilan: function () { return denetle(PAKET_VARSAYILANI).adres || ""; } };
yansit();
