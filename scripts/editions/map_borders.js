// Which nations of an era border which. Two nations are neighbours where
// their shapes share a border:
//
// - shapes of one source (the atlas, or one nation's subdivisions) where
//   they share a stretch of outline, an arc of the topology;
// - a subdivision (East Germany's states) and a shape of the atlas where
//   the atlas's border between the nation divided and that shape runs along
//   the subdivision: at least STRETCH_KM of it within BORDER_KM of the
//   subdivision's outline (Denmark borders Schleswig-Holstein, in West
//   Germany, and no East German state);
// - where a border is too short for the atlas's scale (Botswana and Zambia
//   at Kazungula, some 150 m, where the atlas has four nations meet at a
//   point), the nations world-countries lists as bordering whose shapes
//   come within BORDER_KM.
//
// Only nations are neighbours: a territory, a disputed area (the Siachen
// Glacier) or a land no table of the era holds borders nobody. Each pair is
// checked against world-countries' borders (borderFaults): every difference
// has its reviewed line in map_borders.tsv, with why.

import { createRequire } from "node:module";

import * as d3 from "d3-geo";

import { verticesOf } from "./map_shapes.js";

const require = createRequire(import.meta.url);
const topojson = require("topojson-client");

// Shapes from different sources, or a border shorter than the atlas draws,
// touch where their outlines come this close.
export const BORDER_KM = 10;

// A subdivision borders a shape along at least this much of the nation's
// border with it; at a corner where three nations meet, it borders none.
export const STRETCH_KM = 20;

const EARTH_KM = 6371;

// Great-circle distance (haversine; d3's exact sums are too slow for the
// outlines' every pair of points).
export function kmBetween([lon1, lat1], [lon2, lat2]) {
  const radians = Math.PI / 180;
  const h =
    Math.sin(((lat2 - lat1) * radians) / 2) ** 2 +
    Math.cos(lat1 * radians) *
      Math.cos(lat2 * radians) *
      Math.sin(((lon2 - lon1) * radians) / 2) ** 2;
  return 2 * EARTH_KM * Math.asin(Math.min(1, Math.sqrt(h)));
}

// The nearest a point comes to a shape's outline, in km: to each edge,
// measured on a plane laid at the point (edges are short).
export function kmToOutline(shape, [lon, lat]) {
  const kmPerLon = (Math.PI / 180) * EARTH_KM * Math.cos((lat * Math.PI) / 180);
  const kmPerLat = (Math.PI / 180) * EARTH_KM;
  const planar = ([x, y]) => [(((x - lon + 540) % 360) - 180) * kmPerLon, (y - lat) * kmPerLat];
  const polygons = shape.type === "Polygon" ? [shape.coordinates] : shape.coordinates;
  let nearest = Infinity;
  for (const ring of polygons.flat()) {
    for (let i = 1; i < ring.length; i++) {
      const [ax, ay] = planar(ring[i - 1]);
      const [bx, by] = planar(ring[i]);
      const [dx, dy] = [bx - ax, by - ay];
      const length = dx * dx + dy * dy;
      const t = length === 0 ? 0 : Math.max(0, Math.min(1, -(ax * dx + ay * dy) / length));
      nearest = Math.min(nearest, Math.hypot(ax + t * dx, ay + t * dy));
    }
  }
  return nearest;
}

// The first of vertices sorted by latitude at or north of lat.
function firstAtOrAbove(vertices, lat) {
  let low = 0;
  let high = vertices.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (vertices[middle][1] < lat) low = middle + 1;
    else high = middle;
  }
  return low;
}

// The nearest some vertex of a's outline comes to some vertex of b's, in
// km, when it is under km; Infinity otherwise. Two points are at least
// their difference of latitude apart along the great circle, so b's
// vertices are sorted by latitude and only those in the band of latitudes
// a vertex could reach are measured.
export function nearestWithin(a, b, km) {
  const band = (km / EARTH_KM) * (180 / Math.PI);
  const bVertices = verticesOf(b).sort((p, q) => p[1] - q[1]);
  const [[w, s], [e, n]] = d3.geoBounds(b);
  let nearest = Infinity;
  for (const vertex of verticesOf(a)) {
    const [lon, lat] = vertex;
    if (lat < s - 1 || lat > n + 1) continue;
    if (w <= e && (lon < w - 1 || lon > e + 1)) continue;
    for (let i = firstAtOrAbove(bVertices, lat - band); i < bVertices.length; i++) {
      const other = bVertices[i];
      if (other[1] > lat + band) break;
      const apart = kmBetween(vertex, other);
      if (apart < km) {
        nearest = Math.min(nearest, apart);
        if (nearest === 0) return 0;
      }
    }
  }
  return nearest;
}

// The codes a unit stands for in world-countries' borders: its atlas
// shapes' alpha-3 codes, or the nation its subdivisions divide.
export function codesOfUnit(unit) {
  if (unit.subdivided) return [unit.subdivided];
  return [...new Set(unit.atlasGeometries.map((geometry) => geometry.properties.a3))];
}

// The arcs of a topology a unit's outline runs along.
function arcsOf(geometries) {
  const arcs = new Set();
  const walk = (item) => {
    if (typeof item === "number") arcs.add(item < 0 ? ~item : item);
    else item.forEach(walk);
  };
  for (const geometry of geometries) walk(geometry.arcs);
  return arcs;
}

const pairKey = (i, j) => (i < j ? `${i},${j}` : `${j},${i}`);

// Units of one source sharing an arc: source -> arc -> unit indices.
function sharedArcPairs(units, candidates, found) {
  const bySource = new Map();
  for (const i of candidates) {
    const unit = units[i];
    const source = unit.subdivided ? `sub:${unit.subdivided}` : "atlas";
    const geometries = unit.subdivided ? unit.subdivisionGeometries : unit.atlasGeometries;
    if (!bySource.has(source)) bySource.set(source, new Map());
    const owners = bySource.get(source);
    for (const arc of arcsOf(geometries)) {
      for (const other of owners.get(arc) ?? []) {
        if (other !== i) found.set(pairKey(i, other), { how: "shared", km: 0 });
      }
      owners.set(arc, [...(owners.get(arc) ?? []), i]);
    }
  }
}

// The atlas's border between two of its geometries as lines.
function atlasBorder(world, whole, others) {
  const collection = { type: "GeometryCollection", geometries: [whole, ...others] };
  return topojson.mesh(
    world.atlas,
    collection,
    (a, b) => a !== b && (a === whole) !== (b === whole),
  );
}

// How much of the whole's border with a shape lies along a subdivision.
function kmAlong(border, subdivision) {
  let along = 0;
  for (const line of border.coordinates) {
    let previousNear = kmToOutline(subdivision.shape, line[0]) <= BORDER_KM;
    for (let i = 1; i < line.length; i++) {
      const near = kmToOutline(subdivision.shape, line[i]) <= BORDER_KM;
      if (near && previousNear) along += kmBetween(line[i - 1], line[i]);
      previousNear = near;
    }
  }
  return along;
}

function subdivisionPairs(world, units, candidates, found) {
  const atlasUnits = candidates.filter((i) => !units[i].subdivided);
  for (const i of candidates.filter((k) => units[k].subdivided)) {
    const whole = world.byCode.get(units[i].subdivided).geometry;
    const wholeArcs = arcsOf([whole]);
    for (const j of atlasUnits) {
      const shapes = units[j].atlasGeometries;
      if (![...arcsOf(shapes)].some((arc) => wholeArcs.has(arc))) continue;
      const along = kmAlong(atlasBorder(world, whole, shapes), units[i]);
      if (along >= STRETCH_KM) found.set(pairKey(i, j), { how: "along", km: along });
    }
  }
}

// unit index -> the unit indices of each code it stands for.
function ownersOfCodes(units, candidates) {
  const owners = new Map();
  for (const i of candidates) {
    for (const code of codesOfUnit(units[i])) owners.set(code, [...(owners.get(code) ?? []), i]);
  }
  return owners;
}

function listedPairs(units, candidates, listed, found) {
  const owners = ownersOfCodes(units, candidates);
  for (const [code, borders] of listed) {
    for (const i of owners.get(code) ?? []) {
      for (const border of borders) {
        for (const j of owners.get(border) ?? []) {
          const key = pairKey(i, j);
          if (i === j || found.has(key) || units[i].subdivided || units[j].subdivided) continue;
          const km = nearestWithin(units[i].shape, units[j].shape, BORDER_KM);
          if (km < BORDER_KM) found.set(key, { how: "listed", km });
        }
      }
    }
  }
}

// The pairs of nations of an era that border each other, by "i,j" (unit
// indices, i < j), each with how (shared, along, listed) and, but for
// shared arcs, the km that decided it; `listed` is world-countries' borders
// (alpha-3 code -> its neighbours' codes).
export function bordersOf(world, units, isNation, listed) {
  const candidates = units.map((_, i) => i).filter((i) => isNation(i));
  const found = new Map();
  sharedArcPairs(units, candidates, found);
  subdivisionPairs(world, units, candidates, found);
  listedPairs(units, candidates, listed, found);
  return found;
}

// Each unit's neighbours, in unit order, from the pairs.
export function neighbourLists(count, pairs) {
  const lists = Array.from({ length: count }, () => []);
  for (const key of pairs.keys()) {
    const [i, j] = key.split(",").map(Number);
    lists[i].push(j);
    lists[j].push(i);
  }
  for (const list of lists) list.sort((a, b) => a - b);
  return lists;
}

// world-countries' borders: alpha-3 code -> its neighbours' codes.
export function listedBorders(countries) {
  return new Map(countries.map((country) => [country.cca3, new Set(country.borders ?? [])]));
}

// The faults of an era's neighbours: a pair whose shapes lie further apart
// than BORDER_KM, a neighbour that is no nation, and every difference from
// world-countries' borders without its reviewed line (or a reviewed line
// that is no difference: the data has moved on).
export function borderFaults({ era, units, pairs, isNation, listed, reviewed }) {
  const faults = [];
  const nameKey = (i, j) => [units[i].name, units[j].name].sort().join("\t");
  const named = (i, j) => nameKey(i, j).replace("\t", " and ");
  const lineFor = (i, j) => reviewed.get(nameKey(i, j));
  const codesListed = (i, j) =>
    codesOfUnit(units[i]).some((a) =>
      codesOfUnit(units[j]).some((b) => listed.get(a)?.has(b) || listed.get(b)?.has(a)),
    );
  for (const key of pairs.keys()) {
    const [i, j] = key.split(",").map(Number);
    const pair = named(i, j);
    if (!isNation(i) || !isNation(j)) faults.push(`${pair}: a neighbour that is no nation`);
    if (nearestWithin(units[i].shape, units[j].shape, BORDER_KM) >= BORDER_KM) {
      faults.push(`${pair} are neighbours, but their shapes lie over ${BORDER_KM} km apart`);
    }
    if (codesListed(i, j)) continue;
    const line = lineFor(i, j);
    if (line?.neighbours) line.used = true;
    else faults.push(`${pair} border on the map, not in world-countries: ${era} line wanted`);
  }
  const candidates = units.map((_, i) => i).filter((i) => isNation(i));
  const owners = ownersOfCodes(units, candidates);
  for (const [code, borders] of listed) {
    for (const border of borders) {
      const sides = [owners.get(code) ?? [], owners.get(border) ?? []];
      const apart = sides[0].flatMap((i) => sides[1].filter((j) => j !== i).map((j) => [i, j]));
      if (apart.length === 0 || apart.some(([i, j]) => pairs.has(pairKey(i, j)))) continue;
      for (const [i, j] of apart) {
        const line = lineFor(i, j);
        if (line && !line.neighbours) line.used = true;
        else {
          faults.push(
            `${named(i, j)} border in world-countries, not on the map: ${era} line wanted`,
          );
        }
      }
    }
  }
  for (const [key, line] of reviewed) {
    if (!line.used)
      faults.push(`map_borders.tsv, ${era} ${key.replace("\t", " and ")}: no difference`);
  }
  return [...new Set(faults)];
}
