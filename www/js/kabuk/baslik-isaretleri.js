import { h } from "./kabuk.js";
import { ZV_PAKET } from "../../paket.js";

// The header's marks: the family's logo before the title and its brand label after it. The
// publisher's name is the package record's setting `yayinci`; without one the label reads
// "Pergelim" alone.

export function markaMetni(paket) {
  var y = paket && typeof paket.yayinci === "string" ? paket.yayinci.replace(/\s+/g, " ").trim() : "";
  return y ? "Pergelim · " + y : "Pergelim";
}

export function markaKur() {
  var h1 = document.querySelector("header h1");
  if (!h1 || h1.querySelector(".ek20brand")) return;
  h1.appendChild(h("span", { "class": "ek20brand", text: markaMetni(ZV_PAKET) }));
}

export function logoKur() {
  var h1 = document.querySelector("header h1");
  if (!h1 || document.getElementById("wqLogo")) return;
  h1.insertBefore(h("img", { id: "wqLogo", "class": "wq-logo", src: "icon-192.png", alt: "Pergelim", width: "34", height: "34" }), h1.firstChild);
}
