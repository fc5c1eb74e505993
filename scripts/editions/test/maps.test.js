import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import {
  drawShape,
  drawnArea,
  frameAround,
  insideDrawn,
  mainlandCorners,
  projectionOf,
} from "../map_draw.js";
import { classicNations, shownName } from "../map_data.js";
import {
  parseBorders,
  parseFrames,
  parseRegionNames,
  parseRegions,
  parseShapes,
  parseShortNames,
} from "../map_reviewed.js";
import { centreOf } from "../map_edition.js";
import { parseRecipe, ShapeFault, unitsOf, worldOf } from "../map_shapes.js";
import { svgPath } from "../render_maps.js";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const MAPS = path.join(HERE, "..", "..", "..", "editions", "maps");
// The programs, as the catalogue lists them.
const PROGRAMS = JSON.parse(
  fs.readFileSync(path.join(HERE, "..", "..", "..", "editions", "catalogue.json"), "utf8"),
).programs.map((program) => program.name);

// A world of four squares in a row along the equator, one degree each: AAA
// and BBB share a border; CCC has two islands, one east of 0 and one west
// of it; and a nation DDD divided into two subdivisions, north and south.
function square(lon, lat) {
  return [
    [lon, lat],
    [lon, lat + 1],
    [lon + 1, lat + 1],
    [lon + 1, lat],
    [lon, lat],
  ];
}

function topology() {
  // Arcs: 0 A's west, top and bottom; 1 the A-B border; 2 B's east, top and
  // bottom; 3 and 4 C's islands; 5 D's outline.
  const arcs = [
    [
      [11, 0],
      [10, 0],
      [10, 1],
      [11, 1],
    ],
    [
      [11, 1],
      [11, 0],
    ],
    [
      [11, 0],
      [12, 0],
      [12, 1],
      [11, 1],
    ],
    square(-5, 0),
    square(5, 0),
    square(20, 0),
  ];
  return {
    type: "Topology",
    arcs,
    objects: {
      countries: {
        type: "GeometryCollection",
        geometries: [
          { type: "Polygon", arcs: [[0, 1]], properties: { a3: "AAA" } },
          { type: "Polygon", arcs: [[2, ~1]], properties: { a3: "BBB" } },
          { type: "MultiPolygon", arcs: [[[3]], [[4]]], properties: { a3: "CCC" } },
          { type: "Polygon", arcs: [[5]], properties: { a3: "DDD" } },
        ],
      },
    },
  };
}

function subdivisions() {
  return {
    DDD: {
      type: "Topology",
      arcs: [
        [
          [20, 0.5],
          [20, 0],
          [21, 0],
          [21, 0.5],
        ],
        [
          [21, 0.5],
          [20, 0.5],
        ],
        [
          [20, 0.5],
          [20, 1],
          [21, 1],
          [21, 0.5],
        ],
      ],
      objects: {
        ddd: {
          type: "GeometryCollection",
          geometries: [
            { type: "Polygon", arcs: [[0, 1]], id: "D.S", properties: { name: "South" } },
            { type: "Polygon", arcs: [[2, ~1]], id: "D.N", properties: { name: "North" } },
          ],
        },
      },
    },
  };
}

const nameOf = (code) => `the land of ${code}`;

test("shape recipes: codes, one side of a meridian, subdivisions", () => {
  assert.deepStrictEqual(parseRecipe("CZE, SVK", "x"), [
    { code: "CZE", side: null, lon: null },
    { code: "SVK", side: null, lon: null },
  ]);
  assert.deepStrictEqual(parseRecipe("NLD[lon<-30]", "x"), [{ code: "NLD", side: "<", lon: -30 }]);
  assert.deepStrictEqual(parseRecipe("deu/Baden-Württemberg", "x"), [
    { subdivisionsOf: "DEU", subdivision: "Baden-Württemberg" },
  ]);
  for (const wrong of ["cze", "NLD[lat<3]", "DEU/Berlin", "CZE SVK"]) {
    assert.throws(() => parseRecipe(wrong, "x"), ShapeFault, wrong);
  }
});

test("an era's units: the recipes, then every shape no recipe takes", () => {
  const world = worldOf(topology(), subdivisions());
  const units = unitsOf(
    world,
    new Map([
      ["Union", "AAA, BBB"],
      ["West Islands", "CCC[lon<0]"],
      ["East Islands", "CCC[lon>0]"],
      ["North", "ddd/North"],
      ["South", "ddd/South"],
    ]),
    nameOf,
  );
  assert.deepStrictEqual(
    units.map((unit) => unit.name),
    ["Union", "West Islands", "East Islands", "North", "South"],
  );
  // The union is one polygon: the border between its members is gone.
  assert.strictEqual(units[0].shape.coordinates.length, 1);
  assert.strictEqual(units[1].shape.coordinates[0][0][0][0], -5);
  assert.strictEqual(units[2].shape.coordinates[0][0][0][0], 5);
  const rest = unitsOf(world, new Map([["Union", "AAA, BBB"]]), nameOf);
  assert.deepStrictEqual(
    rest.map((unit) => unit.name),
    ["Union", "the land of CCC", "the land of DDD"],
  );
});

test("no land is drawn twice in an era, and none is lost", () => {
  const world = worldOf(topology(), subdivisions());
  const cases = [
    [["AAA", "AAA, BBB"], /AAA is drawn for/],
    [["CCC[lon<0]"], /CCC: only one of its sides/],
    [["CCC", "CCC[lon<0]", "CCC[lon>0]"], /CCC is drawn whole and in parts/],
    [["ddd/North"], /South of DDD is drawn for no nation/],
    [["DDD", "ddd/North", "ddd/South"], /DDD is drawn whole and by its subdivisions/],
    [["ddd/North", "ddd/North, ddd/South"], /DDD\/North is drawn for/],
    [["ddd/West"], /no subdivision West/],
    [["EEE"], /no present-day shape EEE/],
    [["AAA, ddd/North"], /subdivisions and present-day shapes/],
    [["CCC[lon<-10]"], /no polygon on that side/],
  ];
  for (const [recipes, fault] of cases) {
    const named = new Map(recipes.map((recipe, i) => [`Nation ${i}`, recipe]));
    assert.throws(() => unitsOf(world, named, nameOf), fault, recipes.join(" | "));
  }
});

test("a region's default frame holds its capitals, with its centre's antimeridian away from them", () => {
  // Capitals as [lon, lat], and the projection the frame takes.
  const cases = [
    [
      "across the antimeridian",
      [
        [170, -10],
        [-170, -15],
        [178, -18],
        [-175, -21],
      ],
      "azimuthal",
    ],
    [
      "across the prime meridian",
      [
        [-22, 64],
        [28, 60],
        [-9, 39],
        [33, 35],
      ],
      "azimuthal",
    ],
    [
      "wider than a third of the world",
      [
        [33, 39],
        [121, 14],
        [-172, -14],
      ],
      "equal-earth",
    ],
    ["one capital", [[-61.5, 16.2]], "azimuthal"],
  ];
  const east = (lon, frame) => (lon < frame.west ? lon + 360 : lon);
  for (const [what, capitals, projection] of cases) {
    const frame = frameAround("region", capitals);
    assert.strictEqual(frame.projection, projection, what);
    assert.ok(frame.west < frame.east && frame.east - frame.west < 360, what);
    const antimeridian = frame.centre[0] + 180;
    for (const [lon, lat] of capitals) {
      const along = east(lon, frame);
      assert.ok(along > frame.west && along < frame.east, `${what}: ${lon} within the frame`);
      assert.ok(lat > frame.south && lat < frame.north, `${what}: ${lat} within the frame`);
      assert.ok(east(antimeridian, frame) > frame.east, `${what}: the cut outside the frame`);
    }
    // Drawn, every capital lies on the map.
    const { projection: project, width, height } = projectionOf(frame);
    for (const capital of capitals) {
      const [x, y] = project(capital);
      assert.ok(x >= 0 && x <= width && y >= 0 && y <= height, `${what}: ${capital} on the map`);
    }
  }
  assert.throws(() => frameAround("empty", []), /no capital/);
});

test("a default frame holds a nation's mainland, not its islands nor a mainland too wide", () => {
  const island = { type: "Polygon", coordinates: [square(150, -20)] };
  const mainland = [
    [110, -40],
    [110, -10],
    [150, -10],
    [150, -40],
    [110, -40],
  ];
  const nation = { type: "MultiPolygon", coordinates: [[square(170, -20)], [mainland]] };
  // Its edges are great circles, which bow a little towards the pole.
  const corners = mainlandCorners(nation);
  assert.deepStrictEqual(
    corners.map(([lon]) => Math.round(lon)),
    [110, 110, 150, 150],
  );
  for (const [, lat] of corners) assert.ok(lat < -39 ? lat > -43 : lat > -10.5 && lat < -9.5);
  assert.strictEqual(mainlandCorners(island).length, 4);
  const wide = [
    [20, 50],
    [20, 70],
    [180, 70],
    [180, 50],
    [20, 50],
  ];
  assert.deepStrictEqual(mainlandCorners({ type: "Polygon", coordinates: [wide] }), []);
});

test("a projection about the Pacific draws a nation across the antimeridian whole", () => {
  const frame = {
    edition: "pacific",
    projection: "equal-earth",
    centre: [115, 0],
    west: 25,
    south: -48,
    east: 205,
    north: 56,
  };
  const { projection, width, height } = projectionOf(frame);
  // Islands on both sides of 180 degrees, as the atlas draws Fiji.
  const fiji = {
    type: "MultiPolygon",
    coordinates: [[square(178, -18)], [square(-180, -17).map(([lon, lat]) => [lon, lat])]],
  };
  const rings = drawShape(projection, fiji);
  assert.strictEqual(rings.length, 2);
  const xs = rings.flat().map(([x]) => x);
  assert.ok(
    Math.max(...xs) - Math.min(...xs) < 20,
    `drawn ${Math.min(...xs)} to ${Math.max(...xs)}`,
  );
  assert.ok(Math.min(...xs) > 0 && Math.max(...xs) < width && height > 0);
  assert.ok(drawnArea(rings) > 0);
  assert.ok(insideDrawn(rings, projection([178.5, -17.5]).map(Math.round)));
  assert.ok(!insideDrawn(rings, projection([175, -17.5]).map(Math.round)));
});

test("paths: each ring from its first point, then steps", () => {
  assert.strictEqual(
    svgPath([
      [
        [10, 20],
        [12, 20],
        [12, 17],
      ],
      [
        [0, 0],
        [1, 1],
        [0, 2],
      ],
    ]),
    "M10 20l2 0 0-3zM0 0l1 1-1 1z",
  );
});

test("reviewed map files: fields by tab, every line with its reason", () => {
  const shapes = parseShapes("# c\nclassic\tZaire\tCOD\tWhy.\ntoday\tCyprus\tCYP, CYN\tWhy.\n");
  assert.strictEqual(shapes.classic.get("Zaire"), "COD");
  assert.strictEqual(shapes.today.get("Cyprus"), "CYP, CYN");
  assert.throws(() => parseShapes("1985\tZaire\tCOD\tWhy.\n"), /want era/);
  assert.throws(() => parseShapes("classic\tZaire\tCOD\n"), /want era/);
  assert.throws(
    () => parseShapes("classic\tZaire\tCOD\tWhy.\nclassic\tZaire\tZAR\tWhy.\n"),
    /again/,
  );
  const regions = parseRegions("classic\tEast Germany\tCentral Europe\tWhy.\n");
  assert.strictEqual(regions.classic.get("East Germany"), "Central Europe");
  assert.throws(() => parseRegions("classic\tEast Germany\tCentral Europe\n"), /want era/);
  const frames = parseFrames("europe\tazimuthal\t15\t52\t-25\t34\t45\t71\tWhy.\n");
  assert.deepStrictEqual(frames.get("europe").centre, [15, 52]);
  assert.throws(
    () => parseFrames("europe\tazimuthal\t15\t52\t-25\t34\t45\tnorth\tWhy.\n"),
    /number/,
  );
});

test("reviewed map files: borders, regions as said, short names", () => {
  const borders = parseBorders(
    "classic\tWest Germany\tEast Germany\tneighbours\tWhy.\ntoday\tIndia\tSri Lanka\tapart\tWhy.\n",
  );
  assert.deepStrictEqual(borders.classic.get("East Germany\tWest Germany"), {
    neighbours: true,
    used: false,
  });
  assert.strictEqual(borders.today.get("India\tSri Lanka").neighbours, false);
  for (const wrong of [
    "classic\tA\tB\tbordering\tWhy.\n",
    "1985\tA\tB\tapart\tWhy.\n",
    "classic\tA\tB\tapart\n",
    "classic\tA\tB\tapart\tWhy.\nclassic\tB\tA\tneighbours\tWhy.\n",
  ]) {
    assert.throws(() => parseBorders(wrong), /want era|again/, JSON.stringify(wrong));
  }
  assert.strictEqual(
    parseRegionNames("Caribbean\tthe Caribbean\tWhy.\n").get("Caribbean"),
    "the Caribbean",
  );
  assert.throws(() => parseRegionNames("Caribbean\tthe Caribbean\n"), /want region/);
  const short = parseShortNames(
    "classic\tUnion of Soviet Socialist Republics     (USSR)\tSoviet Union\tWhy.\n",
  );
  assert.strictEqual(
    short.classic.get("Union of Soviet Socialist Republics     (USSR)"),
    "Soviet Union",
  );
  assert.throws(() => parseShortNames("today\tA\tB\n"), /want era/);
});

test("names as the screens show them: one blank between words, none at either end", () => {
  const cases = [
    [
      "Union of Soviet Socialist Republics     (USSR)",
      "Union of Soviet Socialist Republics (USSR)",
    ],
    [" Chad ", "Chad"],
    ["Saint Vincent and the Grenadines", "Saint Vincent and the Grenadines"],
  ];
  for (const [table, shown] of cases) assert.strictEqual(shownName(table), shown);
});

test("the classic tables as their sources write them", () => {
  const source =
    '    {1, "Albania", "Tirana", "Durres", "Shkoder"},\n' +
    '    {30, "Union of Soviet Socialist Republics     (USSR)", "Moscow", "Kiev", "Minsk"},\n';
  assert.deepStrictEqual(classicNations(source), [
    { name: "Albania", capital: "Tirana", otherCity1: "Durres", otherCity2: "Shkoder" },
    {
      name: "Union of Soviet Socialist Republics     (USSR)",
      capital: "Moscow",
      otherCity1: "Kiev",
      otherCity2: "Minsk",
    },
  ]);
});

test("a nation's centre lies deep inside its largest part, away from every edge", () => {
  // An L: a long bar and a short leg; and a square with a square hole.
  const ell = [
    [
      [0, 0],
      [40, 0],
      [40, 10],
      [10, 10],
      [10, 30],
      [0, 30],
    ],
  ];
  // Half the bar's width from every edge at least: on its middle line, or
  // at the corner where the leg joins it, a little more.
  const toEdges = (rings, [px, py]) =>
    Math.min(
      ...rings.flatMap((ring) =>
        ring.map(([ax, ay], k) => {
          const [bx, by] = ring[(k + 1) % ring.length];
          const length = (bx - ax) ** 2 + (by - ay) ** 2;
          const t = Math.max(
            0,
            Math.min(1, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / length),
          );
          return Math.hypot(ax + t * (bx - ax) - px, ay + t * (by - ay) - py);
        }),
      ),
    );
  const centre = centreOf(ell, [99, 99]);
  assert.ok(insideDrawn(ell, centre) && toEdges(ell, centre) >= 5, `${centre}`);
  const holed = [
    [
      [0, 0],
      [30, 0],
      [30, 30],
      [0, 30],
    ],
    [
      [10, 10],
      [20, 10],
      [20, 20],
      [10, 20],
    ],
  ];
  const [hx, hy] = centreOf(holed, [99, 99]);
  assert.ok(!(hx > 10 && hx < 20 && hy > 10 && hy < 20), `${hx}, ${hy} in the hole`);
  assert.deepStrictEqual(centreOf([], [7, 8]), [7, 8]);
});

// The maps as committed: every nation of both eras with a shape or a ring,
// its capital on the map, its borders among the shapes drawn.
test("the committed maps: a shape or a ring for every nation of both eras", () => {
  const files = fs.readdirSync(MAPS).filter((file) => file.endsWith(".json"));
  assert.deepStrictEqual(files.sort(), PROGRAMS.map((program) => `${program}.json`).sort());
  for (const file of files) {
    const map = JSON.parse(fs.readFileSync(path.join(MAPS, file), "utf8"));
    for (const era of [map.classic, map.today]) {
      const shapes = [...era.n, ...era.o];
      const names = shapes.map((shape) => shape.n);
      assert.strictEqual(new Set(names).size, names.length, file);
      for (const nation of era.n) {
        assert.ok(map.paths[nation.s] !== "" || nation.o, `${file}: ${nation.n} has no shape`);
        const [x, y] = nation.a;
        assert.ok(x >= 0 && x <= map.width && y >= 0 && y <= map.height, `${file}: ${nation.n}`);
        for (const shape of nation.b) assert.ok(shape >= 0 && shape < era.n.length, file);
      }
    }
  }
});

// Every name single-spaced and spelt by the one rule, every neighbour a
// nation of the era that borders back, no disputed area and, in 1985, no
// nation proclaimed since.
test("the committed maps: names as shown, neighbours that are nations and border back", () => {
  const eraNations = { classic: new Set(), today: new Set() };
  const maps = PROGRAMS.map((program) =>
    JSON.parse(fs.readFileSync(path.join(MAPS, `${program}.json`), "utf8")),
  );
  for (const map of maps) {
    for (const era of ["classic", "today"]) for (const n of map[era].n) eraNations[era].add(n.n);
  }
  for (const [i, map] of maps.entries()) {
    for (const era of ["classic", "today"]) {
      const { n: nations, o: others } = map[era];
      const names = [
        ...nations.flatMap((n) => [n.n, n.c, n.r, ...(n.f ?? [])]),
        ...others.map((o) => o.n),
      ];
      for (const name of names) {
        assert.strictEqual(name, shownName(name), `${PROGRAMS[i]} ${era}: "${name}"`);
        // Saint in full in the present day; the classic cells as drawn up.
        if (era === "today") assert.ok(!/\bSt\. /.test(name), `${PROGRAMS[i]} ${era}: "${name}"`);
      }
      nations.forEach((nation, k) => {
        const where = `${PROGRAMS[i]} ${era}, ${nation.n}`;
        for (const b of nation.b) assert.ok(nations[b].b.includes(k), `${where}: ${nations[b].n}`);
        for (const name of nation.f ?? []) {
          assert.ok(eraNations[era].has(name), `${where}: ${name} is no nation of ${era}`);
          assert.ok(!nations.some((other) => other.n === name), `${where}: ${name} on the map`);
        }
        assert.ok(
          !/^(Caribbean|Australia and New Zealand)$/.test(nation.r),
          `${where}: ${nation.r}`,
        );
      });
      assert.ok(!eraNations[era].has("Siachen Glacier"), era);
    }
  }
  assert.ok(!eraNations.classic.has("Palestine"));
  assert.ok(eraNations.today.has("Palestine"));
});

// The points of a path as svgPath writes it.
function pathPoints(d) {
  const points = [];
  for (const ring of d.split("z").filter(Boolean)) {
    const [start, steps = ""] = ring.slice(1).split("l");
    let [x, y] = start.split(" ").map(Number);
    points.push([x, y]);
    const numbers = steps.match(/-?\d+/g)?.map(Number) ?? [];
    for (let i = 0; i + 1 < numbers.length; i += 2) {
      x += numbers[i];
      y += numbers[i + 1];
      points.push([x, y]);
    }
  }
  return points;
}

test("the nations across the antimeridian are drawn whole, in the middle of their map", () => {
  const map = JSON.parse(fs.readFileSync(path.join(MAPS, "monsoon.json"), "utf8"));
  for (const name of ["Fiji", "Kiribati", "Tuvalu", "Samoa", "Tonga"]) {
    const nation = map.today.n.find((n) => n.n === name);
    const xs = [...pathPoints(map.paths[nation.s]), nation.a].map(([x]) => x);
    const [west, east] = [Math.min(...xs), Math.max(...xs)];
    // Kiribati, the widest, spans 40 degrees of longitude: a third of the map.
    assert.ok(east - west < map.width / 3, `${name}: from ${west} to ${east}`);
    assert.ok(west > map.width / 4 && east < map.width, `${name}: from ${west} to ${east}`);
  }
});
