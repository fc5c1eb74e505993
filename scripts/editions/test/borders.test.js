import assert from "node:assert";
import test from "node:test";

import { bordersOf, borderFaults, BORDER_KM, neighbourLists } from "../map_borders.js";
import { unitsOf, worldOf } from "../map_shapes.js";

// A world of degree squares about the equator, where a degree is 111 km:
//
//   lat 2  +-------+       +---+
//          |  YYY  |       |ZZZ|    ZZZ meets XXX at a point, (3, 1), as
//   lat 1  +---+---+---+---+---+    Zambia meets Botswana at Kazungula;
//          |WWW    |XXX|            XXX meets YYY at one too, (2, 1).
//   lat 0  +---+---+---+
//          0   1   2   3   4
//
// WWW is divided into West (0 to 1) and East (1 to 2). Every arc runs in
// steps of a tenth of a degree, as an atlas's do.
function line(from, to) {
  const points = [];
  for (let i = 0; i <= 10; i++) {
    points.push([from[0] + ((to[0] - from[0]) * i) / 10, from[1] + ((to[1] - from[1]) * i) / 10]);
  }
  return points;
}

function path(...corners) {
  const points = [corners[0]];
  for (let i = 1; i < corners.length; i++)
    points.push(...line(corners[i - 1], corners[i]).slice(1));
  return points;
}

function atlas() {
  const arcs = [
    path([2, 0], [1, 0], [0, 0], [0, 1]), // 0: WWW's south and west
    path([2, 1], [2, 0]), // 1: WWW and XXX
    path([0, 1], [1, 1], [2, 1]), // 2: WWW and YYY
    path([2, 1], [3, 1], [3, 0], [2, 0]), // 3: XXX's north, east and south
    path([0, 1], [0, 2], [2, 2], [2, 1]), // 4: YYY's west, north and east
    path([3, 1], [3, 2], [4, 2], [4, 1], [3, 1]), // 5: ZZZ
  ];
  const geometry = (arcsOf, a3) => ({ type: "Polygon", arcs: [arcsOf], properties: { a3 } });
  return {
    type: "Topology",
    arcs,
    objects: {
      countries: {
        type: "GeometryCollection",
        geometries: [
          geometry([0, 2, 1], "WWW"),
          geometry([~1, 3], "XXX"),
          geometry([4, ~2], "YYY"),
          geometry([5], "ZZZ"),
        ],
      },
    },
  };
}

function subdivisions() {
  return {
    WWW: {
      type: "Topology",
      arcs: [
        path([1, 0], [0, 0], [0, 1], [1, 1]), // West's south, west and north
        path([1, 1], [1, 0]), // West and East
        path([1, 1], [2, 1], [2, 0], [1, 0]), // East's north, east and south
      ],
      objects: {
        www: {
          type: "GeometryCollection",
          geometries: [
            { type: "Polygon", arcs: [[0, 1]], properties: { name: "West" } },
            { type: "Polygon", arcs: [[~1, 2]], properties: { name: "East" } },
          ],
        },
      },
    },
  };
}

const RECIPES = new Map([
  ["West", "www/West"],
  ["East", "www/East"],
  ["Xland", "XXX"],
  ["Yland", "YYY"],
  ["Zland", "ZZZ"],
]);

function world() {
  const w = worldOf(atlas(), subdivisions());
  return { world: w, units: unitsOf(w, RECIPES, (code) => code) };
}

// world-countries' borders as pairs of codes, both ways.
function listed(pairs) {
  const borders = new Map();
  for (const [a, b] of pairs) {
    for (const [from, to] of [
      [a, b],
      [b, a],
    ]) {
      if (!borders.has(from)) borders.set(from, new Set());
      borders.get(from).add(to);
    }
  }
  return borders;
}

const LISTED = listed([
  ["WWW", "XXX"],
  ["WWW", "YYY"],
  ["XXX", "ZZZ"],
]);

// The pairs as names, each pair in alphabetical order.
function named(units, pairs) {
  return [...pairs]
    .map(([key, border]) => {
      const [i, j] = key.split(",").map(Number);
      return `${[units[i].name, units[j].name].sort().join("-")} ${border.how}`;
    })
    .sort();
}

test("neighbours: shared arcs, subdivisions along a border, listed borders at a point", () => {
  const { world: w, units } = world();
  const pairs = bordersOf(w, units, () => true, LISTED);
  assert.deepStrictEqual(named(units, pairs), [
    "East-West shared", // the subdivisions' own arc
    "East-Xland along", // WWW's border with XXX runs along East alone
    "East-Yland along",
    "West-Yland along",
    "Xland-Zland listed", // a point, which world-countries lists
  ]);
  // XXX meets YYY at a point too, but world-countries lists no border.
  const east = units.findIndex((unit) => unit.name === "East");
  const along = pairs.get(`${east},${units.findIndex((unit) => unit.name === "Xland")}`);
  assert.ok(along.km > 100 && along.km < 120, `${along.km} km`);
  const lists = neighbourLists(units.length, pairs);
  assert.deepStrictEqual(
    lists[east].map((i) => units[i].name),
    ["West", "Xland", "Yland"],
  );
});

test("only nations are neighbours: a land no table holds borders nobody", () => {
  const { world: w, units } = world();
  const nations = new Set(["West", "East", "Xland", "Yland"]);
  const pairs = bordersOf(w, units, (i) => nations.has(units[i].name), LISTED);
  assert.ok(named(units, pairs).every((pair) => !pair.includes("Zland")));
  assert.strictEqual(pairs.size, 4);
});

test("every difference from world-countries has its reviewed line, and no line lies unused", () => {
  const { world: w, units } = world();
  const isNation = () => true;
  const faultsWith = (lines, borders = LISTED) => {
    const pairs = bordersOf(w, units, isNation, borders);
    const reviewed = new Map(
      lines.map(([a, b, neighbours]) => [[a, b].sort().join("\t"), { neighbours, used: false }]),
    );
    return borderFaults({ era: "classic", units, pairs, isNation, listed: borders, reviewed });
  };
  // The two halves of WWW border each other, which no nation of today does.
  assert.deepStrictEqual(faultsWith([]), [
    "East and West border on the map, not in world-countries: classic line wanted",
  ]);
  assert.deepStrictEqual(faultsWith([["West", "East", true]]), []);
  // A border world-countries lists where the shapes lie a degree apart.
  const withYZ = listed([
    ["WWW", "XXX"],
    ["WWW", "YYY"],
    ["XXX", "ZZZ"],
    ["YYY", "ZZZ"],
  ]);
  assert.deepStrictEqual(faultsWith([["West", "East", true]], withYZ), [
    "Yland and Zland border in world-countries, not on the map: classic line wanted",
  ]);
  assert.deepStrictEqual(
    faultsWith(
      [
        ["West", "East", true],
        ["Yland", "Zland", false],
      ],
      withYZ,
    ),
    [],
  );
  // A line for what is no difference, or one that says the opposite.
  assert.deepStrictEqual(
    faultsWith([
      ["West", "East", true],
      ["Xland", "Zland", true],
    ]),
    ["map_borders.tsv, classic Xland and Zland: no difference"],
  );
  assert.deepStrictEqual(faultsWith([["West", "East", false]]), [
    "East and West border on the map, not in world-countries: classic line wanted",
    "map_borders.tsv, classic East and West: no difference",
  ]);
});

test("a pair of neighbours whose shapes lie apart, or that are no nations, is a fault", () => {
  const { units } = world();
  const index = (name) => units.findIndex((unit) => unit.name === name);
  const pairs = new Map([[`${index("West")},${index("Zland")}`, { how: "shared", km: 0 }]]);
  const reviewed = new Map([["West\tZland", { neighbours: true, used: false }]]);
  const faults = borderFaults({
    era: "today",
    units,
    pairs,
    isNation: (i) => units[i].name !== "Zland",
    listed: LISTED,
    reviewed,
  });
  assert.deepStrictEqual(faults.slice(0, 2), [
    "West and Zland: a neighbour that is no nation",
    `West and Zland are neighbours, but their shapes lie over ${BORDER_KM} km apart`,
  ]);
});
