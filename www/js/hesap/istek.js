import { JX } from "../kabuk/nesneler.js";

// Requests to the account service. A refusal carries the service's own Turkish text (its `error`
// field), else "HTTP " and the status; a service that cannot be reached or answers something other
// than a JSON object gives a Turkish text of this page. No text made here holds the token.

var ULASILAMADI = "Hesap hizmetine ulaşılamadı. İnternet bağlantınızı ve hizmetin adresini denetleyin.";
var OKUNAMADI = "Hesap hizmetinin yanıtı okunamadı.";

function adresYok() { return new Error("Hesap hizmetinin adresi ayarlanmamış."); }

function oku(yanit) {
  return yanit.text().then(function (metin) {
    var veri = null;
    try { veri = JSON.parse(metin); } catch (e) { /* answered below */ }
    var nesne = !!veri && typeof veri === "object" && !Array.isArray(veri);
    if (!yanit.ok) {
      var hata = nesne && typeof veri.error === "string" && veri.error.trim() ? veri.error.trim().slice(0, 300) : "";
      throw new Error(hata || "HTTP " + yanit.status);
    }
    if (!nesne) throw new Error(OKUNAMADI);
    return veri;
  });
}

// POST of `govde` (or {}) to the service's `yol`, with the bearer token when one is given; the
// answer object. The service never redirects: a redirect is refused rather than followed with
// the token.
function istek(yol, govde, token) {
  var taban = JX.adres.al();
  if (!taban) return Promise.reject(adresYok());
  var basliklar = { "content-type": "application/json" };
  if (token) basliklar.authorization = "Bearer " + token;
  var cagri;
  try {
    cagri = window.fetch(taban + yol, {
      method: "POST", headers: basliklar, body: JSON.stringify(govde || {}),
      credentials: "omit", cache: "no-store", redirect: "error"
    });
  } catch (e) { return Promise.reject(new Error(ULASILAMADI)); }
  return cagri.then(oku, function () { throw new Error(ULASILAMADI); });
}

// The yearly data file as text and as parsed JSON; null when it is missing or unreadable.
function mebGetir() {
  var taban = JX.adres.al();
  if (!taban) return Promise.resolve(null);
  var cagri;
  try {
    cagri = window.fetch(taban + "/data/meb-guncel.json", { cache: "no-cache", credentials: "omit", redirect: "error" });
  } catch (e) { return Promise.resolve(null); }
  return cagri
    .then(function (y) { return y.ok ? y.text() : null; })
    .then(function (metin) {
      if (metin === null) return null;
      try { return { metin: metin, kayit: JSON.parse(metin) }; } catch (e) { return null; }
    });
}

JX.istek = istek;
JX.mebGetir = mebGetir;
JX.OKUNAMADI = OKUNAMADI;
