import { ZV } from "./nesneler.js";

// The catalogue registry: the entries of the template list (`ZV.T`, in sidebar order) and who
// added each. Adding an id that is already there is an error naming both owners; an entry that
// may stand for an existing one says so (`yoksaEkle`), and removing or replacing entries goes
// through here too, so the list never changes behind its owners' backs.

var T = ZV.T = [];
var sahipleri = Object.create(null);

function bul(id) {
  for (var i = 0; i < T.length; i++) if (T[i] && T[i].id === id) return i;
  return -1;
}

function denetle(kayit, sahip) {
  if (!kayit || typeof kayit.id !== "string" || !kayit.id) throw new Error("Katalog kaydının kimliği yok (" + sahip + ")");
  if (typeof sahip !== "string" || !sahip) throw new Error("Katalog kaydı \"" + kayit.id + "\" sahipsiz eklenemez");
}

function ekle(kayit, sahip) {
  denetle(kayit, sahip);
  if (bul(kayit.id) >= 0) {
    throw new Error("Katalogda \"" + kayit.id + "\" iki kez eklendi: önce " + (sahipleri[kayit.id] || "bilinmeyen") + ", sonra " + sahip);
  }
  T.push(kayit);
  sahipleri[kayit.id] = sahip;
}

// Adds the entry unless one with its id is there already; tells whether it was added.
function yoksaEkle(kayit, sahip) {
  denetle(kayit, sahip);
  if (bul(kayit.id) >= 0) return false;
  ekle(kayit, sahip);
  return true;
}

// Puts the entries at the head of the list, in their order, in place of any entry with their ids.
function basaKoy(kayitlar, sahip) {
  kayitlar.forEach(function (k) { denetle(k, sahip); cikar(k.id); });
  T.unshift.apply(T, kayitlar);
  kayitlar.forEach(function (k) { sahipleri[k.id] = sahip; });
}

function cikar(id) {
  var i = bul(id);
  if (i < 0) return false;
  T.splice(i, 1);
  delete sahipleri[id];
  return true;
}

// Keeps only the entries `kalsin` accepts, in their order.
function suz(kalsin) {
  for (var i = T.length - 1; i >= 0; i--) {
    if (T[i] && kalsin(T[i])) continue;
    if (T[i]) delete sahipleri[T[i].id];
    T.splice(i, 1);
  }
}

function sahibi(id) { return bul(id) >= 0 ? sahipleri[id] || null : null; }

export const katalog = { ekle: ekle, yoksaEkle: yoksaEkle, basaKoy: basaKoy, cikar: cikar, suz: suz, sahibi: sahibi };
