// The site's icon, a globe in the screen's grey on black, as SVG and as PNG
// of any size, drawn here from the same shapes so that the build needs
// nothing beyond Node.js.

import { deflateSync } from "node:zlib";

// In a square of side 1: the outline, the equator, two parallels and a
// meridian.
const center = 0.5;
const radius = 0.36;
const stroke = 0.045;
const meridian = { rx: 0.15, ry: radius };
const parallels = [-0.18, 0, 0.18];
const grey = [0xaa, 0xaa, 0xaa];

export const svg = [
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1">',
  '<rect width="1" height="1" fill="#000"/>',
  `<g fill="none" stroke="#aaa" stroke-width="${stroke}">`,
  `<circle cx="${center}" cy="${center}" r="${radius}"/>`,
  `<ellipse cx="${center}" cy="${center}" rx="${meridian.rx}" ry="${meridian.ry}"/>`,
  ...parallels.map((dy) => {
    const half = Math.sqrt(radius * radius - dy * dy);
    return `<line x1="${(center - half).toFixed(4)}" y1="${center + dy}" x2="${(center + half).toFixed(4)}" y2="${center + dy}"/>`;
  }),
  "</g></svg>",
].join("");

function onGlobe(x, y) {
  const dx = x - center;
  const dy = y - center;
  const distance = Math.hypot(dx, dy);
  if (Math.abs(distance - radius) <= stroke / 2) return true;
  if (distance > radius) return false;
  // The ellipse's outline, by its distance in the ellipse's own measure.
  const e = Math.hypot(dx / meridian.rx, dy / meridian.ry);
  if (Math.abs(e - 1) * meridian.rx <= stroke / 2) return true;
  return parallels.some((line) => Math.abs(dy - line) <= stroke / 2);
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

// The icon as an RGB PNG of size x size pixels, each pixel the mean of 4x4
// samples.
export function png(size) {
  const samples = 4;
  const rows = [];
  for (let py = 0; py < size; py++) {
    const row = Buffer.alloc(1 + size * 3); // filter type 0, then RGB
    for (let px = 0; px < size; px++) {
      let covered = 0;
      for (let sy = 0; sy < samples; sy++) {
        for (let sx = 0; sx < samples; sx++) {
          const x = (px + (sx + 0.5) / samples) / size;
          const y = (py + (sy + 0.5) / samples) / size;
          if (onGlobe(x, y)) covered++;
        }
      }
      const share = covered / (samples * samples);
      for (let i = 0; i < 3; i++) row[1 + px * 3 + i] = Math.round(grey[i] * share);
    }
    rows.push(row);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bits per channel
  header[9] = 2; // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(Buffer.concat(rows), { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}
