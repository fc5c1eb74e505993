import assert from "node:assert";
import test from "node:test";

import { checkAtlasLines, renderAtlas, shownName } from "../atlas.js";
import { parseCapitalNames, parseShortNames } from "../reviewed.js";

// A drawn map of three nations as editionMap gives it: Alpha lists Beta as
// its neighbour but Beta does not list Alpha back; Gamma borders a shape
// beyond the table.
function drawnMap(names) {
  return {
    key: "test",
    width: 600,
    height: 400,
    nations: names.map((name, i) => ({
      name,
      capital: `Capital ${i + 1}`,
      at: [100 * (i + 1), 50],
      region: "Somewhere",
      neighbours:
        i === 0 ? [{ name: names[1], shape: 1 }] : i === 2 ? [{ name: "Beyond", shape: 3 }] : [],
    })),
    others: [{ name: "Beyond", rings: [] }],
  };
}

const none = { shortNames: new Map(), capitalNames: new Map() };

test("two nations border where either's list names the other, and only nations of the table", () => {
  const map = drawnMap(["Alpha", "Beta", "Gamma"]);
  const header = renderAtlas("test", map, map, none, []);
  assert.match(header, /kClassicNeighbours\[\] = \{\n {4}2, 1,\n\};/);
  assert.match(header, /\{"Somewhere", \{100, 50\}, 0, 1, "", ""\},/);
  assert.match(header, /\{"Somewhere", \{200, 50\}, 1, 1, "", ""\},/);
  assert.match(header, /\{"Somewhere", \{300, 50\}, 2, 0, "", ""\},/);
});

test("a name too long for an option takes its reviewed short name, and only such a name", () => {
  const long = "The United Federated Republic of Long Names";
  const map = drawnMap(["Alpha", long, "Gamma"]);
  assert.throws(() => renderAtlas("test", map, map, none, []), /too long for an option/);
  const reviewed = {
    shortNames: parseShortNames(
      `classic\t${long}\tLong Names\tWhy.\ntoday\t${long}\tLong Names\tWhy.\n`,
    ),
    capitalNames: new Map(),
  };
  assert.match(renderAtlas("test", map, map, reviewed, []), /"Long Names", ""\},/);
  const eras = { classic: new Set([long, "Alpha"]), today: new Set([long]) };
  checkAtlasLines(reviewed, eras);
  assert.throws(
    () =>
      checkAtlasLines(
        { shortNames: parseShortNames("classic\tAlpha\tA\tWhy.\n"), capitalNames: new Map() },
        eras,
      ),
    /fits an option as it is/,
  );
  assert.throws(
    () =>
      checkAtlasLines(
        { shortNames: new Map(), capitalNames: parseCapitalNames("today\tAlpha\tA\tWhy.\n") },
        eras,
      ),
    /no table of today holds Alpha/,
  );
});

test("other capitals: the dataset's after the first, then the reviewed, never the capital again", () => {
  const map = drawnMap(["Alpha", "Beta", "Gamma"]);
  const reviewed = {
    shortNames: new Map(),
    capitalNames: parseCapitalNames("today\tBeta\tOld Beta\tWhy.\n"),
  };
  const header = renderAtlas("test", map, map, reviewed, [[], ["Capital 2", "Second"], []]);
  assert.match(header, /\{"Somewhere", \{200, 50\}, 1, 1, "", "Second\|Old Beta"\},/);
  const again = {
    shortNames: new Map(),
    capitalNames: parseCapitalNames("today\tBeta\tSecond\tWhy.\n"),
  };
  assert.throws(
    () => renderAtlas("test", map, map, again, [[], ["Capital 2", "Second"], []]),
    /a capital of Beta already/,
  );
  const spelledAlike = {
    shortNames: new Map(),
    capitalNames: parseCapitalNames("classic\tBeta\tCAPITAL-2\tWhy.\n"),
  };
  assert.throws(() => renderAtlas("test", map, map, spelledAlike, []), /spelled as Beta's capital/);
  assert.throws(() => parseCapitalNames("1985\tBeta\tX\tWhy.\n"), /era 1985/);
  assert.strictEqual(shownName("Union of Soviet   (USSR) "), "Union of Soviet (USSR)");
});
