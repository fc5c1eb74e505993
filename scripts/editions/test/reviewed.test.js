import assert from "node:assert";
import test from "node:test";

import {
  checkReviewedLines,
  checkTwoCapitals,
  parseCapitals,
  parseOverrides,
  parseRejects,
  parseRenames,
  parseTwoCapitals,
} from "../reviewed.js";

test("reviewed files: one decision a line, comments and empty lines aside", () => {
  const renames = parseRenames(
    "# a comment\n\nBE\tAntwerpen\tAntwerp\tThe Dutch name.\n" +
      "BE\tGent\tGhent\tThe Dutch name.\nIE\tLuimneach\tLimerick\tThe Irish name.\n",
  );
  assert.deepStrictEqual(
    [...renames.get("BE")],
    [
      ["Antwerpen", "Antwerp"],
      ["Gent", "Ghent"],
    ],
  );
  assert.strictEqual(renames.get("IE").get("Luimneach"), "Limerick");
  const rejects = parseRejects("DZ\tBoumerdas\tA province's population.\n");
  assert.strictEqual(rejects.get("DZ").get("Boumerdas"), "A province's population.");
  assert.strictEqual(parseCapitals("SZ\tMbabane\tWhy.\n").get("SZ"), "Mbabane");
  assert.deepStrictEqual(parseOverrides("MC\tMonte-Carlo\tLa Condamine\tWhy.\n").get("MC"), [
    "Monte-Carlo",
    "La Condamine",
  ]);
});

test("a reviewed line without its reason, or given twice, stops the generator", () => {
  const cases = [
    [parseRenames, "BE\tAntwerpen\tAntwerp\n", /line 1: want 4 fields/],
    [parseRenames, "BE\tAntwerpen\tAntwerp\t \n", /line 1: want 4 fields/],
    [parseRenames, "BE\tAntwerpen\tAntwerp \tWhy.\n", /line 1: want 4 fields/],
    [parseRejects, "# c\nDZ\tBoumerdas\n", /line 2: want 3 fields/],
    [parseRejects, "DZ\tBoumerdas\tWhy.\tMore.\n", /want 3 fields/],
    [parseCapitals, "SZ  Mbabane  Why.\n", /want 3 fields/], // blanks, not tabs
    [parseOverrides, "MC\tMonte-Carlo\tWhy.\n", /want 4 fields/],
    [parseRenames, "BE\tGent\tGhent\tWhy.\nBE\tGent\tGand\tWhy.\n", /line 2: BE Gent again/],
    [parseRejects, "DZ\tA\tWhy.\nDZ\tA\tWhy.\n", /line 2: DZ A again/],
    [parseCapitals, "SZ\tMbabane\tWhy.\nSZ\tLobamba\tWhy.\n", /line 2: SZ again/],
    [parseOverrides, "MC\tA\tB\tWhy.\nMC\tC\tD\tWhy.\n", /line 2: MC again/],
  ];
  for (const [parse, text, fault] of cases) {
    assert.throws(() => parse(text), fault, JSON.stringify(text));
  }
});

test("a reviewed line the data has left behind stops the generator", () => {
  const places = new Map([
    ["BE", [{ name: "Antwerpen" }, { name: "Gent" }]],
    ["DZ", [{ name: "Boumerdas" }]],
  ]);
  const codes = new Set(["BE", "DZ", "SZ", "MC"]);
  const reviewed = (lines) => ({
    capitals: parseCapitals(lines.capitals || ""),
    overrides: parseOverrides(lines.overrides || ""),
    renames: parseRenames(lines.renames || ""),
    rejects: parseRejects(lines.rejects || ""),
  });
  const good = {
    capitals: "SZ\tMbabane\tWhy.\n",
    overrides: "MC\tMonte-Carlo\tLa Condamine\tWhy.\n",
    renames: "BE\tAntwerpen\tAntwerp\tWhy.\n",
    rejects: "DZ\tBoumerdas\tWhy.\n",
  };
  assert.doesNotThrow(() => checkReviewedLines(reviewed(good), codes, places));
  const cases = [
    [
      { renames: "BE\tAntwerp\tAntwerp\tWhy.\n" },
      /renames.tsv: the gazetteer has no place Antwerp in BE/,
    ],
    [
      { rejects: "BE\tBoumerdas\tWhy.\n" },
      /rejects.tsv: the gazetteer has no place Boumerdas in BE/,
    ],
    [{ rejects: "XK\tPristina\tWhy.\n" }, /rejects.tsv: XK is not a nation of any edition/],
    [{ capitals: "TW\tTaipei\tWhy.\n" }, /capitals.tsv: TW is not a nation/],
    [{ overrides: "HK\tKowloon\tVictoria\tWhy.\n" }, /overrides.tsv: HK is not a nation/],
    [{ renames: "BE\tGent\tGhent, Flanders\tWhy.\n" }, /cannot be stored/],
    [{ renames: "BE\tGent\tGént\tWhy.\n" }, /cannot be stored/],
    [{ capitals: "SZ\tMbabane\u007f\tWhy.\n" }, /cannot be stored/],
    [{ capitals: "SZ\tSt. Mbabane\tWhy.\n" }, /write Saint in full/],
  ];
  for (const [lines, fault] of cases) {
    assert.throws(
      () => checkReviewedLines(reviewed({ ...good, ...lines }), codes, places),
      fault,
      JSON.stringify(lines),
    );
  }
});

// Two capitals, decided in both eras by one rule: the capital shown first,
// the other none of the nation's towns.
test("a nation's two capitals are decided in both eras, the other never a town", () => {
  const lines = (text) => parseTwoCapitals(text);
  const both =
    "classic\tIvory Coast\tAbidjan\tYamoussoukro\tWhy.\n" +
    "today\tIvory Coast\tYamoussoukro\tAbidjan\tWhy.\n";
  const today = [{ name: "Ivory Coast", capitals: ["Yamoussoukro", "Abidjan"] }];
  const classic = [
    { name: "Ivory Coast", capital: "Abidjan", otherCity1: "Odienne", otherCity2: "Kong" },
  ];
  assert.doesNotThrow(() => checkTwoCapitals(lines(both), today, classic));
  const cases = [
    [both.split("\n")[0] + "\n", today, classic, /decided in one era only/],
    [both, [{ name: "Ivory Coast", capitals: ["Abidjan"] }], classic, /capital shown is Abidjan/],
    [both, today, [{ ...classic[0], capital: "Yamoussoukro" }], /table's capital is Yamoussoukro/],
    [both, today, [{ ...classic[0], otherCity2: "Yamoussoukro" }], /one of its other towns/],
    [both, [], classic, /no such nation of today/],
    [both, today, [], /no such nation of a classic table/],
  ];
  for (const [text, todayNations, classicRows, fault] of cases) {
    assert.throws(() => checkTwoCapitals(lines(text), todayNations, classicRows), fault);
  }
  assert.throws(() => lines("1985\tIvory Coast\tAbidjan\tYamoussoukro\tWhy.\n"), /the era/);
  assert.throws(() => lines(both + both), /again/);
});
