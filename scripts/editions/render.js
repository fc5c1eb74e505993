// The C++ source of one present-day edition, laid out as clang-format
// leaves it.

import { sourceLine } from "./render_maps.js";

function literal(text) {
  return '"' + text.replace(/\\/g, "\\\\").replace(/"/g, '\\"') + '"';
}

// Comment lines of at most 80 columns.
export function comment(text) {
  const lines = [];
  let line = "//";
  for (const word of text.split(" ")) {
    if (line.length + 1 + word.length > 80 && line !== "//") {
      lines.push(line);
      line = "//";
    }
    line += " " + word;
  }
  lines.push(line);
  return lines.join("\n");
}

export function render(edition, sources) {
  const { program, variable, regionText, titleLines, dataNote, rows } = edition;
  const { countries, cities } = sources;
  const header = [
    comment(
      `The present-day edition of the ${program} program: the ${rows.length} member and ` +
        `observer states of the United Nations in ${regionText}, each with its capital ` +
        "and two other cities.",
    ),
    "//",
    "// Written by scripts/editions/generate.js from the packages pinned in",
    "// scripts/editions/package-lock.json and the reviewed files beside it;",
    "// change the generator or those files and run it again rather than",
    "// editing this file.",
    "//",
    comment(
      `Nations, names, capitals and regions: ${countries.name} ${countries.version} ` +
        `(${countries.year}), by ${countries.author}, under the ${countries.licence}.`,
    ),
    comment(
      `Cities and populations: ${cities.source} (${cities.site}), as packed in ` +
        `${cities.name} ${cities.version} (${cities.year}), under the ${cities.licence}.`,
    ),
    comment(
      "This table is a database derived from both and is made available under " +
        "the Open Database License 1.0; the GeoNames content in it stays under " +
        "CC BY 4.0. See DATA-NOTICE at the top of the source tree.",
    ),
  ];
  const out = [];
  out.push(header.join("\n"), "");
  out.push("#include <string_view>", "");
  const includes = [
    `editions/${program}_atlas.h`,
    `editions/${program}_screens.h`,
    "editions/edition_parts.h",
    "editions/editions.h",
  ];
  for (const include of includes.sort()) out.push(`#include "${include}"`);
  out.push("");
  out.push("namespace editions {", "", "namespace {", "");
  out.push("using engine::NationRow;", "");
  out.push("constexpr std::string_view kTitle[] = {");
  for (const line of titleLines) out.push(`    ${literal(line)},`);
  out.push("};", "");
  out.push("// The introduction ends with the sources of the data and their dates, an");
  out.push("// empty line setting them apart.");
  out.push("constexpr std::string_view kDataNote[] = {");
  out.push('    "",');
  for (const line of dataNote) out.push(`    ${literal(line)},`);
  out.push("};", "");
  out.push(`constexpr auto kIntro = followedBy(${program}_screens::kIntro, kDataNote);`, "");
  out.push("// One nation a line, as written.");
  out.push("// clang-format off");
  out.push("constexpr NationRow kNations[] = {");
  rows.forEach((row, i) => {
    const cells = [row.name, row.capital, row.otherCity1, row.otherCity2].map(literal);
    out.push(`    {${i + 1}, ${cells.join(", ")}},`);
  });
  out.push("};");
  out.push("// clang-format on", "");
  out.push("}  // namespace", "");
  out.push(`constexpr engine::Edition ${variable} =`);
  out.push(
    `    withNations(withTexts(${program}_screens::kScreens, kTitle, kIntro), kNations);`,
    "",
  );
  out.push(`static_assert(engine::editionFault(${variable}).empty());`, "");
  out.push(`constexpr engine::Atlas ${variable}Atlas = ${program}_atlas::kToday;`, "");
  out.push(`static_assert(engine::kindsFault(${variable}, ${variable}Atlas).empty());`, "");
  out.push("}  // namespace editions", "");
  return out.join("\n");
}

// A long text as adjacent literals, each line at most 100 columns.
function literalLines(text, indent) {
  const lines = [];
  let piece = "";
  for (const word of text.split(/(?<= )/)) {
    if (piece !== "" && indent.length + literal(piece + word).length + 1 > 100) {
      lines.push(indent + literal(piece));
      piece = "";
    }
    piece += word;
  }
  lines.push(indent + literal(piece));
  return lines.join("\n");
}

// editions/today_sources.h: where the data of every present-day edition comes
// from and under which licences, for the help and the manual pages.
export function renderSources(sources) {
  const { countries, cities } = sources;
  const nations =
    `${countries.name} ${countries.version} (${countries.year}), by ` +
    `${countries.author}, under the ${countries.licence}`;
  const places =
    `${cities.source} (${cities.year}, ${cities.site}), as packed in ` +
    `${cities.name} ${cities.version}, under the ${cities.licence}`;
  return [
    "#pragma once",
    "",
    "// Where the data of the present-day editions and of the maps comes from.",
    "// Written by scripts/editions/generate.js with the editions themselves.",
    "",
    "#include <string_view>",
    "",
    "namespace editions::today_sources {",
    "",
    "// Nations, their names, capitals and regions.",
    "inline constexpr std::string_view kNations =",
    `${literalLines(nations, "    ")};`,
    "",
    "// Every other city, and the populations that chose them.",
    "inline constexpr std::string_view kCities =",
    `${literalLines(places, "    ")};`,
    "",
    "// The shapes of the maps of both eras (--map, and the page's map).",
    "inline constexpr std::string_view kMapShapes =",
    `${literalLines(sourceLine(sources.maps), "    ")};`,
    "",
    "}  // namespace editions::today_sources",
    "",
  ].join("\n");
}

// scripts/editions/review.tsv: every town chosen, one a line, with what
// chose it, and every other decision of a reviewed file about a nation's
// cities, so that a reviewer reads every choice at once and a move to
// newer data shows as a difference line by line.
export function renderReview(editions) {
  const out = [
    "# The other towns of the present-day editions, one a line, with the",
    "# capitals a reviewed file decided and the places it keeps from being",
    "# offered as towns: nation, town or place, population and feature code",
    "# in the gazetteer, distance from the capital in km, and the reviewed",
    "# file that decided it, if any. Written",
    "# by generate.js with the editions; a - where the gazetteer has no place",
    "# of that name or no population for it. Made available under the Open",
    "# Database License 1.0; the GeoNames content in it stays under CC BY 4.0",
    "# (see DATA-NOTICE at the top of the source tree).",
    ["nation", "town", "population", "km", "feature", "decided by"].join("\t"),
  ];
  for (const edition of editions) {
    for (const line of edition.review) {
      const { place } = line;
      out.push(
        [
          line.nation,
          line.town,
          place && place.population > 0 ? String(place.population) : "-",
          line.km === undefined ? "-" : line.km.toFixed(1),
          place ? place.featureCode : "-",
          line.decision || "-",
        ].join("\t"),
      );
    }
  }
  return out.join("\n") + "\n";
}
