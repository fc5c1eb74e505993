// The decisions the generator's rules cannot make, reviewed by hand, each
// line with its reason: tab-separated files beside the generator, one
// decision a line, lines starting with # comments.
//
//   capitals.tsv   nation code, the capital shown, why
//   renames.tsv    nation code, the gazetteer's name, the name shown, why
//   rejects.tsv    nation code, the gazetteer's name, why it is no town
//   overrides.tsv  nation code, the first and second other town, why
//   two_capitals.tsv  era, nation as its table spells it, the capital
//                  shown, its other capital, why
//
// Nation codes are ISO 3166 alpha-2; the gazetteer's names are spelled as it
// spells them, marks and all.

import { checkCell, looseKey } from "./select.js";

function fail(message) {
  throw new Error(message);
}

// The lines of one file as arrays of `count` fields, the reason last.
function rows(text, file, count) {
  const out = [];
  text.split("\n").forEach((line, i) => {
    if (line === "" || line.startsWith("#")) return;
    const fields = line.split("\t");
    if (
      fields.length !== count ||
      fields.some((field) => field.trim() === "" || field.trim() !== field)
    ) {
      throw new Error(
        `${file} line ${i + 1}: want ${count} fields, tab-separated, ` +
          "none empty or with a blank at either end",
      );
    }
    out.push({ line: i + 1, fields });
  });
  return out;
}

// nation code -> the name shown.
export function parseCapitals(text, file = "capitals.tsv") {
  const capitals = new Map();
  for (const { line, fields } of rows(text, file, 3)) {
    const [code, capital] = fields;
    if (capitals.has(code)) throw new Error(`${file} line ${line}: ${code} again`);
    capitals.set(code, capital);
  }
  return capitals;
}

// nation code -> Map of the gazetteer's name -> `value` of the line.
function byNationAndName(text, file, count, value) {
  const table = new Map();
  for (const { line, fields } of rows(text, file, count)) {
    const [code, name] = fields;
    if (!table.has(code)) table.set(code, new Map());
    if (table.get(code).has(name)) {
      throw new Error(`${file} line ${line}: ${code} ${name} again`);
    }
    table.get(code).set(name, value(fields));
  }
  return table;
}

// nation code -> (the gazetteer's name -> the name shown).
export function parseRenames(text, file = "renames.tsv") {
  return byNationAndName(text, file, 4, (fields) => fields[2]);
}

// nation code -> (the gazetteer's name -> the reason).
export function parseRejects(text, file = "rejects.tsv") {
  return byNationAndName(text, file, 3, (fields) => fields[2]);
}

// nation code -> [first other town, second other town].
export function parseOverrides(text, file = "overrides.tsv") {
  const overrides = new Map();
  for (const { line, fields } of rows(text, file, 4)) {
    const [code, first, second] = fields;
    if (overrides.has(code)) {
      throw new Error(`${file} line ${line}: ${code} again`);
    }
    overrides.set(code, [first, second]);
  }
  return overrides;
}

// Every reviewed line must still speak of a nation of an edition and, for a
// rename or a reject, of a place the gazetteer has for it: a line the data
// has left behind stops the generator rather than lie unread.
export function checkReviewedLines(reviewed, codes, places) {
  const tables = [
    ["capitals.tsv", reviewed.capitals],
    ["overrides.tsv", reviewed.overrides],
    ["renames.tsv", reviewed.renames],
    ["rejects.tsv", reviewed.rejects],
  ];
  for (const [file, table] of tables) {
    for (const code of table.keys()) {
      if (!codes.has(code)) fail(`${file}: ${code} is not a nation of any edition`);
    }
  }
  for (const [file, table] of tables.slice(2)) {
    for (const [code, names] of table) {
      const known = new Set((places.get(code) || []).map((p) => p.name));
      for (const name of names.keys()) {
        if (!known.has(name)) {
          fail(`${file}: the gazetteer has no place ${name} in ${code}`);
        }
      }
    }
  }
  for (const [code, capital] of reviewed.capitals) {
    checkCell(capital, `capitals.tsv, ${code}`);
  }
  for (const names of reviewed.renames.values()) {
    for (const shown of names.values()) checkCell(shown, "renames.tsv");
  }
}

// two_capitals.tsv: the nations with two capitals, each line an era's.
export function parseTwoCapitals(text, file = "two_capitals.tsv") {
  const lines = [];
  for (const { line, fields } of rows(text, file, 5)) {
    const [era, nation, capital, other] = fields;
    if (era !== "classic" && era !== "today") {
      throw new Error(`${file} line ${line}: want the era, classic or today, first`);
    }
    if (lines.some((l) => l.era === era && l.nation === nation)) {
      throw new Error(`${file} line ${line}: ${era} ${nation} again`);
    }
    lines.push({ era, nation, capital, other });
  }
  return lines;
}

// The two capitals as each era's table has them: the capital shown first,
// the other none of the nation's other towns (those of today are kept out
// when the towns are chosen); and each nation's two decided in both eras.
export function checkTwoCapitals(lines, todayNations, classicRows) {
  const same = (a, b) => looseKey(a) === looseKey(b);
  for (const { era, nation, capital, other } of lines) {
    const where = `two_capitals.tsv, ${era} ${nation}`;
    if (era === "today") {
      const found = todayNations.find((n) => n.name === nation);
      if (!found) fail(`${where}: no such nation of today`);
      if (found.capitals[0] !== capital)
        fail(`${where}: the capital shown is ${found.capitals[0]}`);
    } else {
      const found = classicRows.filter((row) => row.name === nation);
      if (found.length === 0) fail(`${where}: no such nation of a classic table`);
      for (const row of found) {
        if (row.capital !== capital) fail(`${where}: the table's capital is ${row.capital}`);
        if ([row.otherCity1, row.otherCity2].some((town) => same(town, other))) {
          fail(`${where}: ${other} is one of its other towns`);
        }
      }
    }
    const pair = (line) =>
      (same(line.capital, capital) && same(line.other, other)) ||
      (same(line.capital, other) && same(line.other, capital));
    if (!lines.some((line) => line.era !== era && pair(line))) {
      fail(`${where}: decided in one era only`);
    }
  }
}
