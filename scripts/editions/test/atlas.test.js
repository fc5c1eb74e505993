import assert from "node:assert";
import test from "node:test";

import { checkAtlasLines, renderAtlas, shownName } from "../atlas.js";
import { parseCapitalNames } from "../reviewed.js";

// A drawn map of three nations as editionMap gives them: Alpha lists Beta
// as its neighbour but Beta does not list Alpha back; Gamma borders a
// nation beyond the table, which has no place in it.
function drawnMap(names, shortNames = {}) {
  return {
    key: "test",
    width: 600,
    height: 400,
    nations: names.map((name, i) => ({
      name,
      shortName: shortNames[name] ?? name,
      capital: `Capital ${i + 1}`,
      at: [100 * (i + 1), 50],
      centre: [100 * (i + 1) + 5, 60],
      region: "the Somewhere",
      neighbours:
        i === 0
          ? [{ name: names[1], nation: 1 }]
          : i === 2
            ? [{ name: "Beyond", nation: undefined }]
            : [],
    })),
    others: [],
  };
}

const none = { capitalNames: new Map(), twoCapitals: [] };

test("two nations border where either's list names the other, and only nations of the table", () => {
  const map = drawnMap(["Alpha", "Beta", "Gamma"]);
  const header = renderAtlas("test", map, map, none, []);
  assert.match(header, /kClassicNeighbours\[\] = \{\n {4}2, 1,\n\};/);
  // The point well inside each, its region as the map says it.
  assert.match(header, /\{"the Somewhere", \{105, 60\}, 0, 1, "", ""\},/);
  assert.match(header, /\{"the Somewhere", \{205, 60\}, 1, 1, "", ""\},/);
  assert.match(header, /\{"the Somewhere", \{305, 60\}, 2, 0, "", ""\},/);
});

test("a name too long for an option takes the map's short name, and a name that fits none", () => {
  const long = "The United Federated Republic of Long Names";
  assert.throws(
    () => renderAtlas("test", drawnMap([long]), drawnMap([long]), none, []),
    /too long for an option/,
  );
  const map = drawnMap(["Alpha", long], { [long]: "Long Names" });
  assert.match(renderAtlas("test", map, map, none, []), /"Long Names", ""\},/);
  assert.match(renderAtlas("test", map, map, none, []), /\{105, 60\}, 0, 1, "", ""\},/);
});

test("other capitals: the dataset's after the first, the other of two, then the reviewed", () => {
  const map = drawnMap(["Alpha", "Beta", "Gamma"]);
  const reviewed = {
    capitalNames: parseCapitalNames("today\tBeta\tOld Beta\tWhy.\nclassic\tGamma\tG\tWhy.\n"),
    twoCapitals: [{ era: "classic", nation: "Gamma", capital: "Capital 3", other: "Lawful" }],
  };
  const header = renderAtlas("test", map, map, reviewed, [[], ["Capital 2", "Second"], []]);
  assert.match(header, /\{"the Somewhere", \{205, 60\}, 1, 1, "", "Second\|Old Beta"\},/);
  assert.match(header, /\{"the Somewhere", \{305, 60\}, 2, 0, "", "Lawful\|G"\},/);
  const again = { ...none, capitalNames: parseCapitalNames("today\tBeta\tSecond\tWhy.\n") };
  assert.throws(
    () => renderAtlas("test", map, map, again, [[], ["Capital 2", "Second"], []]),
    /a capital of Beta already/,
  );
  const alike = { ...none, capitalNames: parseCapitalNames("classic\tBeta\tCAPITAL-2\tWhy.\n") };
  assert.throws(() => renderAtlas("test", map, map, alike, []), /spelled as Beta's capital/);
  assert.throws(() => parseCapitalNames("1985\tBeta\tX\tWhy.\n"), /era 1985/);
});

test("a line for a nation no table of its era holds stops the generator", () => {
  const eras = { classic: new Set(["Alpha"]), today: new Set(["Beta"]) };
  checkAtlasLines({ capitalNames: parseCapitalNames("classic\tAlpha\tA\tWhy.\n") }, eras);
  assert.throws(
    () => checkAtlasLines({ capitalNames: parseCapitalNames("today\tAlpha\tA\tWhy.\n") }, eras),
    /no table of today holds Alpha/,
  );
  assert.strictEqual(shownName("Union of Soviet   (USSR) "), "Union of Soviet (USSR)");
});
