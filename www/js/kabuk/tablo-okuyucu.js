// The page's one spreadsheet reader and its one decoding of text tables, shared by the class
// lists and the list import. The reader (xlsx.js, about 1 MB) is added to the page on the first
// file that needs it.

var yukleniyor = null;

// Adds xlsx.js to the page once; a failed load is forgotten, so the next file tries again.
export function tabloOkuyucu() {
  if (window.XLSX) return Promise.resolve(window.XLSX);
  if (!yukleniyor) {
    yukleniyor = new Promise(function (tamam, red) {
      var betik = document.createElement("script");
      betik.src = "xlsx.js";
      betik.onload = function () { window.XLSX ? tamam(window.XLSX) : red(new Error("Excel okuyucu yüklenemedi.")); };
      betik.onerror = function () { betik.remove(); red(new Error("Excel okuyucu yüklenemedi.")); };
      document.head.appendChild(betik);
    }).catch(function (e) { yukleniyor = null; throw e; });
  }
  return yukleniyor;
}

// A text table's bytes as text: UTF-8 when they decode strictly as such, else the Turkish Windows
// code page (what Excel writes for "CSV" on a Turkish Windows); a byte-order mark is dropped.
export function metneCevir(bayt) {
  var s;
  try { s = new TextDecoder("utf-8", { fatal: true }).decode(bayt); } catch (e) { s = new TextDecoder("windows-1254").decode(bayt); }
  return s.charAt(0) === "\ufeff" ? s.slice(1) : s;
}
