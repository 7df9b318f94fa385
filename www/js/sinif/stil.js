import { ZVEK } from "../kabuk/nesneler.js";

// The styles of the class-list tools, added to the page once: the drop zone, the tables, the
// cards, the record log's fill box, the sociogram frame and the small text.
var CSS = ".zvek-drop{border:3px dashed #000;border-radius:8px;padding:18px;text-align:center;background:#f4f7ff;cursor:pointer}" +
  ".zvek-drop.on{background:#fff3cd}" +
  ".zvek-t{border-collapse:collapse;width:100%}" +
  ".zvek-t th,.zvek-t td{border:1px solid #666;padding:4px 6px;text-align:left;vertical-align:top}" +
  ".zvek-t th{background:#eee}.zvek-t select{min-width:120px}.zvek-t input[type=number]{width:56px}" +
  ".zvek-t td button{min-height:40px;margin:2px}" +
  // The choice grid has fixed column widths, so a choice or a list filled on focus never makes
  // the browser measure the whole grid again (a year group has hundreds of rows).
  "#zvekSec{table-layout:fixed;width:auto}#zvekSec select{width:15em}#zvekSec td:first-child,#zvekSec th:first-child{width:14em}" +
  ".zvek-kart{border:2px solid #000;border-radius:8px;background:#fff;padding:10px 14px;margin:12px 0}" +
  ".zvek-oto{border:2px solid #003c8f;border-radius:8px;background:#eef3ff;padding:10px 14px;margin:12px 0}" +
  ".zvek-sg svg,.zvek-sg img{max-width:100%;height:auto;border:1px solid #999;border-radius:6px;background:#fff}" +
  ".zvek-sg .zvek-buyuk{overflow:auto;max-height:80vh}.zvek-sg .zvek-buyuk svg{max-width:none}" +
  ".zvek-kucuk{font-size:14px;color:#333}" +
  ".zvek-bekleyen{background:#fff3cd}" +
  ".zvek-tablo{overflow-x:auto}" +
  "#zvekSec td:first-child,#zvekKim td:first-child,#zvekRisk td:first-child{white-space:nowrap}" +
  "#zvekRisk input[type=checkbox]{width:22px;height:22px}";

ZVEK.stilEkle = function () {
  if (document.getElementById("zvek-stil")) return;
  var stil = document.createElement("style");
  stil.id = "zvek-stil";
  stil.textContent = CSS;
  document.head.appendChild(stil);
};
