// The atlas of a program's two editions (engine/atlas.h), for the kinds of
// question beyond the drill's own, from the same drawing as the maps: each
// nation's point well inside it (where a where-question marks it), its
// region as said after "in", the nations of its table it borders, and the
// name its option shows where the table's is too long for one
// (short_names.tsv, as the map takes it); and the other names its capital
// is right under when typed (capital_names.tsv, the other capital of
// two_capitals.tsv, and the dataset's other capitals of a present-day
// nation).

import { comment } from "./render.js";
import { looseKey } from "./select.js";

// An option's text starts in column 10 of the 40: engine/nation_row.h's
// kLongestCity.
export const OPTION_COLUMNS = 31;

function fail(message) {
  throw new Error(message);
}

function literal(text) {
  return '"' + text.replace(/\\/g, "\\\\").replace(/"/g, '\\"') + '"';
}

// A table's name as the program shows it: its blanks as one.
export function shownName(tableName) {
  return tableName.trim().replace(/ +/g, " ");
}

// Every line of capital_names.tsv must name a nation that some program's
// table of its era holds: a line the tables have left behind stops the
// generator.
export function checkAtlasLines(reviewed, eraNations) {
  for (const key of reviewed.capitalNames.keys()) {
    const [era, nation] = key.split("\t");
    if (!eraNations[era].has(nation)) fail(`capital_names.tsv: no table of ${era} holds ${nation}`);
  }
}

// One nation's row, from its drawing: its region, its point, its short
// name and its other capitals, the dataset's (after the first), the other
// of two_capitals.tsv and capital_names.tsv's, each once.
function atlasNation(map, nation, era, reviewed, datasetCapitals = []) {
  const shown = nation.name;
  const shortName = nation.shortName !== shown ? nation.shortName : "";
  if (shown.length > OPTION_COLUMNS && !shortName) {
    fail(`${map.key}: ${shown} is too long for an option: give it a line in short_names.tsv`);
  }
  const two = (reviewed.twoCapitals ?? []).find((l) => l.era === era && l.nation === shown);
  const found = [...datasetCapitals.slice(1), ...(two ? [two.other] : [])];
  const reviewedNames = reviewed.capitalNames.get(`${era}\t${shown}`) ?? [];
  for (const name of reviewedNames) {
    if (found.includes(name)) fail(`capital_names.tsv: ${name} is a capital of ${shown} already`);
  }
  const others = [...new Set([...found, ...reviewedNames])];
  for (const name of others) {
    if (looseKey(name) === looseKey(nation.capital)) {
      fail(`${map.key}: ${name} is spelled as ${shown}'s capital ${nation.capital}`);
    }
  }
  return { region: nation.region, at: nation.centre ?? nation.at, shortName, others };
}

// Each nation's neighbours among the table's nations, numbers from 1 in
// order: two nations border when either's list names the other (the lists
// of a nation drawn by subdivisions or in parts are found otherwise than
// their neighbours', and may name one that does not name it back).
function tableNeighbours(map) {
  const sets = map.nations.map(() => new Set());
  map.nations.forEach((nation, i) => {
    for (const n of nation.neighbours) {
      const other = n.nation ?? n.shape;
      if (other === undefined || other >= map.nations.length || other === i) continue;
      sets[i].add(other + 1);
      sets[other].add(i + 1);
    }
  });
  return sets.map((set) => [...set].sort((a, b) => a - b));
}

function eraLines(map, prefix, era, reviewed, capitals = []) {
  const bordering = tableNeighbours(map);
  const rows = map.nations.map((nation, i) => ({
    ...atlasNation(map, nation, era, reviewed, capitals[i]),
    neighbours: bordering[i],
  }));
  const neighbours = rows.flatMap((row) => row.neighbours);
  const out = [`inline constexpr std::uint16_t k${prefix}Neighbours[] = {`];
  const lines = [];
  let line = "   ";
  for (const n of neighbours.length ? neighbours : [0]) {
    if (line.length + String(n).length + 2 > 100) {
      lines.push(line);
      line = "   ";
    }
    line += ` ${n},`;
  }
  lines.push(line);
  out.push(...lines, "};", "", `inline constexpr engine::AtlasNation k${prefix}Nations[] = {`);
  let first = 0;
  for (const row of rows) {
    const fields = [
      literal(row.region ?? ""),
      `{${row.at[0]}, ${row.at[1]}}`,
      first,
      row.neighbours.length,
      literal(row.shortName),
      literal(row.others.join("|")),
    ];
    out.push(`    {${fields.join(", ")}},`);
    first += row.neighbours.length;
  }
  out.push("};", "");
  return out;
}

// editions/<program>_atlas.h, from the program's two drawn maps and the
// capitals the dataset gives each present-day nation, in table order.
export function renderAtlas(program, classic, today, reviewed, todayCapitals) {
  const out = [
    "#pragma once",
    "",
    comment(
      `The atlas of the ${program} program's two editions (engine/atlas.h): each ` +
        "nation's region, a point well inside it on the program's map and the nations " +
        `of its table it borders, as the maps beside it draw them (editions/maps/${program}` +
        "_map.cpp); the name its option shows where the table's is too long for one " +
        "(short_names.tsv); and the other names its capital is right under when " +
        "typed (capital_names.tsv, two_capitals.tsv, and the dataset's other capitals).",
    ),
    "//",
    "// Written by scripts/editions/generate.js from the packages pinned in",
    "// scripts/editions/package-lock.json and the reviewed files beside it;",
    "// change those and run it again rather than editing this file.",
    "",
    "#include <cstdint>",
    "",
    '#include "engine/atlas.h"',
    "",
    `namespace editions::${program}_atlas {`,
    "",
    "// clang-format off",
    ...eraLines(classic, "Classic", "classic", reviewed),
    ...eraLines(today, "Today", "today", reviewed, todayCapitals),
    "// clang-format on",
    "",
  ];
  for (const [map, prefix] of [
    [classic, "Classic"],
    [today, "Today"],
  ]) {
    out.push(
      `inline constexpr engine::Atlas k${prefix}{${map.width}, ${map.height}, ` +
        `k${prefix}Nations, k${prefix}Neighbours};`,
    );
  }
  out.push("", `}  // namespace editions::${program}_atlas`, "");
  return out.join("\n");
}
