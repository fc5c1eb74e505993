// A program's region as the chooser's card draws it: the land of its map
// (editions/maps/<program>.json), today's shapes filled alike, at a
// quarter of the map's units, each ring's points rounded to them and the
// rings too small to see at that size left out, so that the drawing costs
// the chooser little. The site's build draws the served chooser's cards;
// the file with every drill, which holds the maps already, draws its own
// as it opens, in boxes of the same size laid out before.

const SCALE = 4;

// The rings of an SVG path as the generator writes them (scripts/editions,
// svgPath): "M x y l dx dy dx dy ...z" a ring, as points.
export function ringsOf(path) {
  const rings = [];
  for (const [, start, steps] of path.matchAll(/M([^l]*)l([^z]*)z/g)) {
    let [x, y] = start.match(/-?\d+/g).map(Number);
    const ring = [[x, y]];
    const numbers = (steps.match(/-?\d+/g) ?? []).map(Number);
    for (let i = 0; i + 1 < numbers.length; i += 2) {
      x += numbers[i];
      y += numbers[i + 1];
      ring.push([x, y]);
    }
    rings.push(ring);
  }
  return rings;
}

// A ring at the drawing's scale, its repeated points dropped; null for one
// that shrinks to less than a triangle.
function scaled(ring) {
  const points = [];
  for (const [x, y] of ring) {
    const point = [Math.round(x / SCALE), Math.round(y / SCALE)];
    const last = points.at(-1);
    if (!last || last[0] !== point[0] || last[1] !== point[1]) points.push(point);
  }
  return new Set(points.map(String)).size >= 3 ? points : null;
}

function ringPath(points) {
  let [x, y] = points[0];
  const steps = [];
  for (const [px, py] of points.slice(1)) {
    steps.push(`${px - x} ${py - y}`);
    [x, y] = [px, py];
  }
  return `M${points[0][0]} ${points[0][1]}l${steps.join(" ").replace(/ -/g, "-")}z`;
}

// The region's land as one SVG path.
export function regionPath(map) {
  const shapes = [...map.today.n, ...map.today.o];
  return shapes
    .flatMap((shape) => ringsOf(map.paths[shape.s]).map(scaled))
    .filter(Boolean)
    .map(ringPath)
    .join("");
}

// The region's drawing, as an SVG element that says nothing to a screen
// reader (the card names the region): drawn, or with `program` an empty
// path that drawRegions fills in.
export function regionDrawing(map, { program = null } = {}) {
  const width = Math.ceil(map.width / SCALE);
  const height = Math.ceil(map.height / SCALE);
  const d = program ? "" : regionPath(map);
  const named = program ? ` data-region="${program}"` : "";
  return (
    `<svg class="region-drawing"${named} viewBox="0 0 ${width} ${height}" aria-hidden="true" ` +
    `focusable="false"><path d="${d}"/></svg>`
  );
}

// Fills in the drawings left empty, from each program's map.
export function drawRegions(maps) {
  for (const drawing of document.querySelectorAll("svg.region-drawing[data-region]")) {
    drawing.querySelector("path").setAttribute("d", regionPath(maps[drawing.dataset.region]));
  }
}
