import { ZV } from "../kabuk/nesneler.js";

// The stored (uncompressed) ZIP archive that Office packages are written in, and its CRC-32.
// All entries share one fixed date, so the same files always give the same bytes.

var CRC_TABLE = (function () {
  var t = new Uint32Array(256);
  for (var n = 0; n < 256; n++) {
    var c = n;
    for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c;
  }
  return t;
})();

function crc32(bytes) {
  if (typeof bytes === "string") bytes = new TextEncoder().encode(bytes);
  var c = 0xffffffff;
  for (var i = 0; i < bytes.length; i++) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

var DOS_DATE = 0x0021; // 1 January 1980: the same input gives the same bytes
var UTF8_NAMES = 0x0800;

function zip(files) {
  var enc = new TextEncoder();
  var entries = files.map(function (f) {
    var data = typeof f.data === "string" ? enc.encode(f.data) : f.data;
    return { name: enc.encode(f.name), data: data, crc: crc32(data), offset: 0 };
  });
  var local = 0, central = 0;
  entries.forEach(function (e) {
    local += 30 + e.name.length + e.data.length;
    central += 46 + e.name.length;
  });
  var out = new Uint8Array(local + central + 22);
  var view = new DataView(out.buffer);
  var pos = 0;
  function u16(v) { view.setUint16(pos, v, true); pos += 2; }
  function u32(v) { view.setUint32(pos, v >>> 0, true); pos += 4; }
  function bytes(b) { out.set(b, pos); pos += b.length; }
  function common(e) {
    u16(20); u16(UTF8_NAMES); u16(0); u16(0); u16(DOS_DATE);
    u32(e.crc); u32(e.data.length); u32(e.data.length); u16(e.name.length); u16(0);
  }
  entries.forEach(function (e) {
    e.offset = pos;
    u32(0x04034b50); common(e); bytes(e.name); bytes(e.data);
  });
  entries.forEach(function (e) {
    u32(0x02014b50); u16(20); common(e); u16(0); u16(0); u16(0); u32(0); u32(e.offset); bytes(e.name);
  });
  u32(0x06054b50); u16(0); u16(0); u16(entries.length); u16(entries.length); u32(central); u32(local); u16(0);
  return out;
}

ZV.crc32 = crc32;
ZV.zip = zip;
