// The site's icons, drawn here rather than taken from anywhere: a prompt
// (">_") light on the terminal's dark ground, as PNG files of the sizes an
// installed web app needs.
//   node web/icons.js FOLDER   writes FOLDER/icon-192.png and FOLDER/icon-512.png
// The prompt lies inside the middle 60 %, so that the 512 one also serves
// where a platform cuts the icon to a circle (a maskable icon's safe zone).
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");

const GROUND = [0x14, 0x16, 0x1b];  // the terminal's background (style.css --screen)
const INK = [0x8f, 0xd0, 0xff];

// Distance from (x, y) to the segment from (ax, ay) to (bx, by).
function toSegment(x, y, ax, ay, bx, by) {
  const dx = bx - ax;
  const dy = by - ay;
  const t = Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// Whether the point (u, v), in fractions of the side, is ink.
function ink(u, v) {
  const chevron = Math.min(toSegment(u, v, 0.27, 0.33, 0.45, 0.5), toSegment(u, v, 0.45, 0.5, 0.27, 0.67));
  return chevron < 0.045 || (u >= 0.52 && u <= 0.74 && v >= 0.62 && v <= 0.7);
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(zlib.crc32(body));
  return Buffer.concat([length, body, crc]);
}

// An RGB PNG of side `size`, each row unfiltered.
function png(size) {
  const rows = Buffer.alloc(size * (1 + 3 * size));
  for (let y = 0; y < size; ++y) {
    const row = y * (1 + 3 * size);
    for (let x = 0; x < size; ++x) {
      const colour = ink((x + 0.5) / size, (y + 0.5) / size) ? INK : GROUND;
      rows.set(colour, row + 1 + 3 * x);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8 bits a sample, RGB, deflate, no filter choice, no interlace
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const folder = process.argv[2];
if (!folder) {
  console.error("usage: node web/icons.js FOLDER");
  process.exit(2);
}
fs.mkdirSync(folder, { recursive: true });
for (const size of [192, 512]) fs.writeFileSync(path.join(folder, `icon-${size}.png`), png(size));
