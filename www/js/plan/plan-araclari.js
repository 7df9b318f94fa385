import { ZV, ZVX } from "../kabuk/nesneler.js";
import { katalog } from "../kabuk/katalog.js";
import { ekranTablosu } from "../kabuk/index.js";

// The plan tools' registration list `ZVX.SABLONLAR`: each tool module adds {id, kat, baslik,
// kaynak, ac} (ac draws the tool, usually through ZVX.ui.wizard). When the document has been
// parsed, the subsystem's step (started by planlar-ui.js) gives every listed id without a
// catalogue record a placeholder record and claims the id's screen; a data-driven template under
// that id keeps its own record and only gets the tool as its screen.

ZVX.SABLONLAR = ZVX.SABLONLAR || [];

function bul(id) { return ZVX.SABLONLAR.filter(function (s) { return s.id === id; })[0] || null; }

// Opens the plan tool registered under `id`; false when `id` is not one.
function ac(id) {
  var s = bul(id);
  if (!s) return false;
  s.ac(id);
  return true;
}

function kaydet() {
  ZVX.SABLONLAR.forEach(function (s) {
    katalog.yoksaEkle({ id: s.id, kat: s.kat, baslik: s.baslik, kaynak: s.kaynak || "", alan: [], build: function () { return []; } }, "plan");
    ekranTablosu.sahiplen(s.id, "plan", function () { s.ac(s.id); });
  });
}

ZVX.ac = ac;
ZVX.araclariKaydet = kaydet;
