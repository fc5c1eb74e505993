// Where a capital's name goes on the map: on a plate of the screen's colour
// beside the nation it names, never over it, joined to the capital's dot by
// a leader line where it stands off. All sizes are in map units; `scale`
// is CSS pixels to a unit, as the map is drawn.
//
// The plate goes next to the box the nation (or its ring) fills, on the
// side nearest the capital that the map has room on. A nation whose box
// leaves no room (the USSR on the map of Europe) gets the place nearest
// its capital where the plate covers none of its shape.

const SVG = "http://www.w3.org/2000/svg";
// In CSS pixels: the room around the name on its plate, between the plate
// and what it keeps clear of, and the distance from the capital past which
// a line leads to the plate.
const MARGIN_PX = 4;
const GAP_PX = 5;
const LEADER_PX = 8;

function rect(attributes) {
  const made = document.createElementNS(SVG, "rect");
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  return made;
}

const overlaps = (a, b) =>
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

const clampInto = (value, least, most) => Math.min(Math.max(value, least), Math.max(least, most));

// The plate of `size` placed with its top left at (x, y), kept inside the
// map.
function plateAt(x, y, size, bounds) {
  return {
    x: clampInto(x, 0, bounds.width - size.width),
    y: clampInto(y, 0, bounds.height - size.height),
    ...size,
  };
}

// The distance from a point to a box's nearest edge (0 inside), and that
// nearest point.
function nearestOn(box, [x, y]) {
  const px = clampInto(x, box.x, box.x + box.width);
  const py = clampInto(y, box.y, box.y + box.height);
  return { point: [px, py], distance: Math.hypot(px - x, py - y) };
}

// Beside the box to keep clear of: right, left, above and below, each
// lined up with the capital as far as the map allows.
function besideCandidates(avoid, size, capital, bounds, gap) {
  const [x, y] = capital;
  const middleY = y - size.height / 2;
  const middleX = x - size.width / 2;
  return [
    plateAt(avoid.x + avoid.width + gap, middleY, size, bounds),
    plateAt(avoid.x - gap - size.width, middleY, size, bounds),
    plateAt(middleX, avoid.y - gap - size.height, size, bounds),
    plateAt(middleX, avoid.y + avoid.height + gap, size, bounds),
  ];
}

// Whether the plate covers any of the nation's shape, sampled on a grid a
// few pixels fine.
function coversShape(nation, plate, step) {
  const point = new DOMPoint();
  for (let x = plate.x; x <= plate.x + plate.width; x += step) {
    for (let y = plate.y; y <= plate.y + plate.height; y += step) {
      point.x = x;
      point.y = y;
      if (nation.isPointInFill(point)) return true;
    }
  }
  return false;
}

// Anywhere on the map, nearest the capital first, where the plate covers
// none of the nation's shape nor the capital; null where there is none.
function clearOfShape(nation, size, capital, bounds, scale) {
  const step = Math.max(size.height / 2, 1);
  const spots = [];
  for (let y = 0; y + size.height <= bounds.height; y += step) {
    for (let x = 0; x + size.width <= bounds.width; x += step) {
      const plate = { x, y, ...size };
      spots.push({ plate, distance: nearestOn(plate, capital).distance });
    }
  }
  spots.sort((a, b) => a.distance - b.distance);
  const keepClear = 8 / scale;
  for (const { plate, distance } of spots) {
    if (distance < keepClear) continue;
    if (!coversShape(nation, plate, 3 / scale)) return plate;
  }
  return null;
}

function choosePlate({ nation, avoid, capital, bounds, scale }, size) {
  const gap = GAP_PX / scale;
  const beside = besideCandidates(avoid, size, capital, bounds, gap)
    .filter((plate) => !overlaps(plate, avoid))
    .sort((a, b) => nearestOn(a, capital).distance - nearestOn(b, capital).distance);
  if (beside.length > 0) return beside[0];
  return (
    clearOfShape(nation, size, capital, bounds, scale) ??
    plateAt(capital[0] + gap, capital[1] + gap, size, bounds)
  );
}

// Puts the label (already in `marks`, at the capital, its size set) on its
// plate beside the nation, with a leader line from the capital where the
// plate stands off.
export function placePlate(where) {
  const { marks, label, capital, scale } = where;
  const text = label.getBBox();
  if (text.width === 0) return;
  const margin = MARGIN_PX / scale;
  const size = { width: text.width + 2 * margin, height: text.height + 2 * margin };
  const plate = choosePlate(where, size);
  // The text's box stands where its baseline is: moved with the plate.
  label.setAttribute("x", String(plate.x + margin + (Number(label.getAttribute("x")) - text.x)));
  label.setAttribute("y", String(plate.y + margin + (Number(label.getAttribute("y")) - text.y)));
  const drawnPlate = rect({ ...plate, rx: margin, class: "plate" });
  marks.insertBefore(drawnPlate, label);
  const { point, distance } = nearestOn(plate, capital);
  if (distance * scale > LEADER_PX) {
    const leader = document.createElementNS(SVG, "line");
    for (const [key, value] of Object.entries({
      x1: capital[0],
      y1: capital[1],
      x2: point[0],
      y2: point[1],
      class: "leader",
    })) {
      leader.setAttribute(key, value);
    }
    marks.insertBefore(leader, marks.firstChild);
  }
}
