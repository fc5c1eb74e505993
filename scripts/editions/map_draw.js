// The drawing of one edition's map: the region's projection fitted to its
// frame, the shapes simplified for that scale, projected, clipped to the
// frame and rounded to whole map units.

import { createRequire } from "node:module";

import * as d3 from "d3-geo";

const require = createRequire(import.meta.url);
const topojsonSimplify = require("topojson-simplify");

// Every map is this many units wide; its height follows from its frame.
export const MAP_WIDTH = 600;

// Triangles of less than this many square map units go in the
// simplification; rings of less area after it (islets) are left out, the
// largest ring of every shape aside.
const SIMPLIFY_AREA = 3;
const ISLET_AREA = 0.6;

const PROJECTIONS = {
  azimuthal: ([lon, lat]) => d3.geoAzimuthalEqualArea().rotate([-lon, -lat]),
  "equal-earth": ([lon]) => d3.geoEqualEarth().rotate([-lon, 0]),
};

export class DrawFault extends Error {}

// A frame for a region no reviewed line gives one: around its capitals
// and the mainlands of its nations (the points given), with a margin of a tenth of its span (at least MARGIN degrees) on every
// side. Its longitudes start after the widest gap between the capitals, so
// that the antimeridian of its centre falls in that gap, away from every
// capital; a region wider than WIDE_SPAN degrees is drawn in Equal Earth,
// whose straight parallels a wide azimuthal map would bend.
const MARGIN = 5;
const WIDE_SPAN = 120;

// The corners of a nation's largest part (its mainland), for its frame to
// hold it whole; none for a mainland wider than MAINLAND_SPAN degrees,
// which a regional map cuts at its edge (Russia).
const MAINLAND_SPAN = 100;

export function mainlandCorners(shape) {
  const polygons = shape.type === "Polygon" ? [shape.coordinates] : shape.coordinates;
  if (polygons.length === 0) return [];
  const parts = polygons.map((coordinates) => ({ type: "Polygon", coordinates }));
  const largest = parts.reduce((a, b) => (d3.geoArea(b) > d3.geoArea(a) ? b : a));
  const [[west, south], [east, north]] = d3.geoBounds(largest);
  const span = (((east - west) % 360) + 360) % 360;
  if (span > MAINLAND_SPAN) return [];
  return [
    [west, south],
    [west, north],
    [east, south],
    [east, north],
  ];
}

export function frameAround(program, capitals) {
  if (capitals.length === 0) throw new DrawFault(`${program}: no capital to frame`);
  const longitudes = capitals.map(([lon]) => ((((lon + 180) % 360) + 360) % 360) - 180);
  longitudes.sort((a, b) => a - b);
  let west = longitudes[0];
  let gap = longitudes[0] + 360 - longitudes.at(-1);
  for (let i = 1; i < longitudes.length; i++) {
    if (longitudes[i] - longitudes[i - 1] > gap) {
      gap = longitudes[i] - longitudes[i - 1];
      west = longitudes[i];
    }
  }
  const span = 360 - gap;
  const latitudes = capitals.map(([, lat]) => lat);
  const [south, north] = [Math.min(...latitudes), Math.max(...latitudes)];
  const lonMargin = Math.min(Math.max(MARGIN, span / 10), gap / 4);
  const latMargin = Math.max(MARGIN, (north - south) / 10);
  const round = (degrees) => Math.round(degrees * 10) / 10;
  const frame = {
    edition: program,
    projection: span > WIDE_SPAN ? "equal-earth" : "azimuthal",
    west: round(west - lonMargin),
    east: round(west + span + lonMargin),
    south: round(Math.max(-85, south - latMargin)),
    north: round(Math.min(85, north + latMargin)),
  };
  const middle = (frame.west + frame.east) / 2;
  frame.centre = [
    round(((((middle + 180) % 360) + 360) % 360) - 180),
    round((frame.south + frame.north) / 2),
  ];
  return frame;
}

// The frame's edges, a point every degree, which the projection is fitted
// to: the frame's corners and edges lie on the map, however it bends them.
function frameOutline({ west, south, east, north }) {
  const points = [];
  for (let lon = west; lon <= east; lon += 1) points.push([lon, south], [lon, north]);
  for (let lat = south; lat <= north; lat += 1) points.push([west, lat], [east, lat]);
  return { type: "MultiPoint", coordinates: points };
}

export function projectionOf(frame) {
  const make = PROJECTIONS[frame.projection];
  if (!make) throw new DrawFault(`${frame.edition}: no projection "${frame.projection}"`);
  const projection = make(frame.centre).fitWidth(MAP_WIDTH, frameOutline(frame));
  const bounds = d3.geoPath(projection).bounds(frameOutline(frame));
  const height = Math.ceil(bounds[1][1]);
  projection.clipExtent([
    [0, 0],
    [MAP_WIDTH, height],
  ]);
  return { projection, width: MAP_WIDTH, height };
}

// The topology with every point's weight, once; simplified for a
// projection's scale, so that what is dropped is under SIMPLIFY_AREA on
// the map whatever the region's size.
export function presimplified(topology) {
  return topojsonSimplify.presimplify(topology, topojsonSimplify.sphericalTriangleArea);
}

export function simplifiedFor(presimplifiedTopology, projection) {
  const unitAngle = 1 / projection.scale();
  return topojsonSimplify.simplify(presimplifiedTopology, SIMPLIFY_AREA * unitAngle * unitAngle);
}

export function ringArea(ring) {
  let twice = 0;
  for (let i = 0; i < ring.length; i++) {
    const [x1, y1] = ring[i];
    const [x2, y2] = ring[(i + 1) % ring.length];
    twice += x1 * y2 - x2 * y1;
  }
  return twice / 2;
}

// A shape as the projection draws it: rings of whole map units, without
// repeated points or islets, but for the ring around `kept` (a capital's
// point on the map, when given), which is never left out.
export function drawShape(projection, shape, kept) {
  const rings = [];
  let ring = null;
  const context = {
    moveTo(x, y) {
      ring = [[Math.round(x), Math.round(y)]];
      rings.push(ring);
    },
    lineTo(x, y) {
      const point = [Math.round(x), Math.round(y)];
      const last = ring[ring.length - 1];
      if (point[0] !== last[0] || point[1] !== last[1]) ring.push(point);
    },
    closePath() {
      const [first, last] = [ring[0], ring[ring.length - 1]];
      if (ring.length > 1 && first[0] === last[0] && first[1] === last[1]) ring.pop();
    },
    arc() {},
  };
  d3.geoPath(projection, context)(shape);
  const drawn = rings.filter((r) => r.length >= 3 && ringArea(r) !== 0);
  if (drawn.length === 0) return [];
  const largest = drawn.reduce((a, b) => (Math.abs(ringArea(b)) > Math.abs(ringArea(a)) ? b : a));
  return drawn.filter(
    (r) => r === largest || Math.abs(ringArea(r)) >= ISLET_AREA || (kept && insideDrawn([r], kept)),
  );
}

// The area of a drawn shape in square map units, its holes taken out.
export function drawnArea(rings) {
  return Math.abs(rings.reduce((sum, ring) => sum + ringArea(ring), 0));
}

// Whether a point lies inside a drawn shape (even-odd, as the edges fill).
export function insideDrawn(rings, [x, y]) {
  let inside = false;
  for (const ring of rings) {
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
      const [xi, yi] = ring[i];
      const [xj, yj] = ring[j];
      if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
    }
  }
  return inside;
}
