import { h } from "./kabuk.js";
import { EK20YD } from "./cihaz-yedegi.js";
import { qrOkuyucu } from "./cihaz-yedegi-qr.js";

// Scanning the device backup's codes with the camera: the rear camera when there is one, any other
// (a laptop's) as well. Every animation frame is copied to a canvas and decoded; a new chunk text is
// added and the set reassembled. The camera stops when the set is complete, on "Durdur" and when
// its picture leaves the page (the screen was left). Failures are said in Turkish.

var tarama = null;

function kameraHatasi(e) {
  var ad = e && e.name;
  if (e && /yüklenemedi$/.test(e.message || "")) return e.message;
  if (ad === "NotAllowedError" || ad === "SecurityError" || ad === "PermissionDeniedError") return "kameraya izin verilmedi";
  if (ad === "NotFoundError" || ad === "OverconstrainedError" || ad === "DevicesNotFoundError") return "bu cihazda kamera bulunamadı";
  if (ad === "NotReadableError" || ad === "TrackStartError" || ad === "AbortError") return "kamera başka bir uygulama tarafından kullanılıyor";
  if (ad === "KameraYok") return "bu tarayıcı kameraya erişemiyor";
  return "beklenmeyen bir hata oluştu";
}

function eksikMetni(eksik) {
  var ilk = eksik.slice(0, 12).join(", ");
  return eksik.length > 12 ? ilk + "… (+" + (eksik.length - 12) + ")" : ilk;
}

export function dur() {
  var t = tarama;
  tarama = null;
  if (!t) return;
  t.bitti = true;
  if (t.akis) t.akis.getTracks().forEach(function (iz) { iz.stop(); });
  if (t.video) { t.video.srcObject = null; t.video.remove(); }
  if (t.durdur) t.durdur.hidden = true;
}

// A scan's state: the texts read so far and the canvas frames are copied to.
export function yeniTarama() {
  var tuval = document.createElement("canvas");
  return { bitti: false, gorulen: new Set(), metinler: [], tuval: tuval, cizim: tuval.getContext("2d", { willReadFrequently: true }) };
}

// One frame of `kaynak` (the video, w × y pixels): decodes a code in the frame's centre square
// (where the user holds it; the sides of a wide picture are left out, which keeps a frame's cost
// near the decoder's own); a chunk text not seen before is added and the set reassembled. Gives the
// reassembly's result, or null when nothing new was read.
export function kareIsle(t, kaynak, w, y) {
  var k = Math.min(w, y), sx = Math.floor((w - k) / 2), sy = Math.floor((y - k) / 2);
  if (t.tuval.width !== k || t.tuval.height !== k) { t.tuval.width = k; t.tuval.height = k; }
  t.cizim.drawImage(kaynak, sx, sy, k, k, 0, 0, k, k);
  var kod = window.jsQR(t.cizim.getImageData(0, 0, k, k).data, k, k, { inversionAttempts: "dontInvert" });
  if (!kod || typeof kod.data !== "string" || kod.data.indexOf("WQ1|") !== 0 || t.gorulen.has(kod.data)) return null;
  t.gorulen.add(kod.data);
  t.metinler.push(kod.data);
  return EK20YD.birlestir(t.metinler);
}

function kare(t) {
  if (t.bitti) return;
  if (!t.video.isConnected) { dur(); return; }
  var v = t.video;
  if (v.readyState >= 2 && v.videoWidth) {
    var r = kareIsle(t, v, v.videoWidth, v.videoHeight);
    if (r && r.yedek) { dur(); t.durum("Tüm QR kodlar okundu."); t.tamam(r.yedek); return; }
    if (r && r.hata) { dur(); t.durum(r.hata, true); return; }
    if (r && r.adet) t.durum(r.okunan + " / " + r.adet + " QR okundu. Eksik: " + eksikMetni(r.eksik));
  }
  requestAnimationFrame(function () { kare(t); });
}

// Opens the camera and scans until the set is complete or the scan is stopped. `o`: kamera (the
// element the picture goes into), durdur (the stop button, shown while scanning), durum(text,
// error) and tamam(backup).
export function tara(o) {
  if (tarama) return Promise.resolve();
  var e = o, durum = o.durum;
  durum("Kamera açılıyor…");
  var t = tarama = yeniTarama();
  t.durdur = e.durdur;
  t.durum = durum;
  t.tamam = o.tamam;
  return qrOkuyucu().then(function () {
    var md = navigator.mediaDevices;
    if (!md || typeof md.getUserMedia !== "function") { var y = new Error("kamera yok"); y.name = "KameraYok"; throw y; }
    // The rear camera when there is one; any other (a laptop's) is taken as well.
    return md.getUserMedia({ video: { facingMode: { ideal: "environment" }, width: { ideal: 1280 }, height: { ideal: 720 } }, audio: false });
  }).then(function (akis) {
    if (t.bitti) { akis.getTracks().forEach(function (iz) { iz.stop(); }); return; }
    t.akis = akis;
    t.video = h("video", { "class": "ek20-video", muted: true, playsinline: true, "aria-label": "Kamera görüntüsü" });
    t.video.muted = true;
    t.video.srcObject = akis;
    e.kamera.appendChild(t.video);
    e.durdur.hidden = false;
    return t.video.play().then(function () {
      if (!t.bitti) durum("QR kodları sırayla, görüntünün ortasında tutarak kameraya gösterin.");
      requestAnimationFrame(function () { kare(t); });
    });
  }).catch(function (hata) {
    if (t.bitti) return;
    dur();
    durum("Kamera açılamadı: " + kameraHatasi(hata) + " (Dosyadan içe al kullanın.)", true);
  });
}
