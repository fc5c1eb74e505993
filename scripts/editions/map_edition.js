// One edition's map, from its era's shapes, borders and capitals
// (map_data.js): its nations in table order, each with its shape, its
// capital's point, a point well inside it, its region, its short name,
// whether it is drawn as a ring, and its neighbours, those of the edition
// by their place in it and those beyond its region by name; then the
// shapes around them. Both edges draw from what this gives (render_maps.js).

import { drawShape, drawnArea, insideDrawn, projectionOf, ringArea } from "./map_draw.js";
import { fail } from "./map_reviewed.js";
import { shownName, SMALL_AREA } from "./map_data.js";
import { spellingFault } from "./select.js";

// Within a few map units of the drawn outline: a capital on the coast.
export const COAST_UNITS = 4;

// The nearest a point comes to a drawn shape's edges, in map units.
function unitsToEdges(rings, [x, y]) {
  let nearest = Infinity;
  for (const ring of rings) {
    for (let i = 0; i < ring.length; i++) {
      const [ax, ay] = ring[i];
      const [bx, by] = ring[(i + 1) % ring.length];
      const [dx, dy] = [bx - ax, by - ay];
      const length = dx * dx + dy * dy;
      const t =
        length === 0 ? 0 : Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / length));
      nearest = Math.min(nearest, Math.hypot(ax + t * dx - x, ay + t * dy - y));
    }
  }
  return nearest;
}

// Grid points a coarse search of a shape's largest ring takes across.
const CENTRE_GRID = 20;

// A point well inside a drawn shape, for a mark that names the nation: of
// the whole map units inside its largest ring, one far from every edge of
// the shape, found on a coarse grid and then about the best point found on
// grids ever finer, to single units; `fallback` (its capital) for a shape
// drawn as a ring.
export function centreOf(rings, fallback) {
  if (rings.length === 0) return fallback;
  const largest = rings.reduce((a, b) => (Math.abs(ringArea(b)) > Math.abs(ringArea(a)) ? b : a));
  const xs = largest.map(([x]) => x);
  const ys = largest.map(([, y]) => y);
  const [west, east, north, south] = [
    Math.min(...xs),
    Math.max(...xs),
    Math.min(...ys),
    Math.max(...ys),
  ];
  let best = null;
  let bestUnits = -1;
  const consider = (x, y) => {
    if (!insideDrawn(rings, [x, y])) return;
    const units = unitsToEdges(rings, [x, y]);
    if (units > bestUnits) [best, bestUnits] = [[x, y], units];
  };
  let step = Math.max(1, Math.floor(Math.max(east - west, south - north) / CENTRE_GRID));
  for (let x = west; x <= east; x += step)
    for (let y = north; y <= south; y += step) consider(x, y);
  while (best !== null && step > 1) {
    step = Math.max(1, Math.floor(step / 2));
    const [bx, by] = best;
    for (let dx = -2; dx <= 2; dx++)
      for (let dy = -2; dy <= 2; dy++) consider(bx + dx * step, by + dy * step);
  }
  return best ?? fallback;
}

// Every name a map carries, as the screens show it: one blank between
// words, plain ASCII, and in the present day Saint in full (the classic
// tables' cells are kept as drawn up).
function checkNames(map) {
  const names = [
    ...map.nations.flatMap((nation) => [
      nation.name,
      nation.capital,
      nation.region,
      nation.shortName,
      ...nation.neighbours.map((n) => n.name),
    ]),
    ...map.others.map((other) => other.name),
  ];
  const faults = [];
  for (const name of new Set(names)) {
    if (name !== shownName(name)) faults.push(`"${name}" is not single-spaced`);
    if (!/^[\x20-\x7e]+$/.test(name)) faults.push(`"${name}" is not plain ASCII`);
    const spelling = map.era === "today" ? spellingFault(name) : null;
    if (spelling) faults.push(spelling);
  }
  if (faults.length > 0) fail(`${map.key}: ${faults.join("; ")}`);
}

// Each nation's shape as the edition draws it at its scale: the simplified
// shapes, but a nation whose capital's island the simplification took away
// drawn from its whole outline.
function drawnShapes(maps, edition, projection, nationUnits, capitalPoints) {
  const era = maps.eras[edition.era];
  const drawnUnits = maps
    .simplified(edition.era, projection)
    .map((unit, i) => drawShape(projection, unit.shape, capitalPoints.get(i)));
  const onDrawn = (drawn, point) =>
    drawnArea(drawn) < SMALL_AREA ||
    insideDrawn(drawn, point) ||
    unitsToEdges(drawn, point) <= COAST_UNITS;
  edition.nations.forEach((nation, i) => {
    const unit = nationUnits[i];
    const point = capitalPoints.get(unit);
    if (!onDrawn(drawnUnits[unit], point)) {
      drawnUnits[unit] = drawShape(projection, era.units[unit].shape, point);
    }
    if (!onDrawn(drawnUnits[unit], point)) {
      fail(`${edition.key}: ${nation.capital} is drawn off ${nation.name}`);
    }
  });
  return drawnUnits;
}

export function editionMap(maps, edition, frame) {
  const { projection, width, height } = projectionOf(frame);
  const era = maps.eras[edition.era];
  const unitIndex = new Map(era.units.map((unit, i) => [unit.name, i]));
  const nationUnits = edition.nations.map((nation) => unitIndex.get(nation.name));
  // Each nation's capital keeps the island it stands on.
  const capitalPoints = new Map(
    edition.nations.map((nation, i) => [
      nationUnits[i],
      projection(era.nations.get(nation.name).at).map(Math.round),
    ]),
  );
  for (const nation of edition.nations) {
    const [x, y] = capitalPoints.get(unitIndex.get(nation.name));
    if (x < 0 || x > width || y < 0 || y > height) {
      fail(`${edition.key}: ${nation.capital}, the capital of ${nation.name}, lies off the map`);
    }
  }
  const drawnUnits = drawnShapes(maps, edition, projection, nationUnits, capitalPoints);
  const otherUnits = era.units
    .map((_, i) => i)
    .filter((i) => !nationUnits.includes(i) && drawnUnits[i].length > 0);
  const place = new Map(nationUnits.map((unit, i) => [unit, i]));
  const lineOf = (a, b) => era.borderLines.get([a, b].sort().join("\t"));
  const borderBy = (a, b) => (lineOf(a, b) ? "map_borders.tsv" : "-");
  const apartFrom = (name) =>
    [...era.borderLines]
      .filter(([key, line]) => !line.neighbours && key.split("\t").includes(name))
      .map(([key]) => shownName(key.split("\t").find((other) => other !== name)));
  const nations = edition.nations.map((nation, i) => {
    const unit = nationUnits[i];
    const { region, offKm, regionBy, capitalBy } = era.nations.get(nation.name);
    const at = capitalPoints.get(unit);
    const rings = drawnUnits[unit];
    const small = drawnArea(rings) < SMALL_AREA;
    return {
      name: shownName(nation.name),
      tableName: nation.name,
      shortName: era.shortNames.get(nation.name) ?? shownName(nation.name),
      capital: nation.capital,
      at,
      centre: small ? at : centreOf(rings, at),
      offKm,
      region,
      small,
      rings,
      // Those of the edition by their place in it; those beyond its region
      // by name alone.
      neighbours: era.neighbours[unit].map((n) => ({
        name: shownName(era.units[n].name),
        nation: place.get(n),
        border: era.borderOf(unit, n),
        by: borderBy(nation.name, era.units[n].name),
      })),
      // What decided each, for the review sheet.
      review: {
        recipe: era.recipes.get(nation.name),
        shapeBy: era.shapeBy(nation.name),
        capitalBy,
        regionBy,
        apart: apartFrom(nation.name),
      },
    };
  });
  const others = otherUnits.map((unit) => ({
    name: shownName(era.units[unit].name),
    rings: drawnUnits[unit],
  }));
  const map = { key: edition.key, era: edition.era, width, height, nations, others };
  checkNames(map);
  return map;
}
