// The reviewed files of the maps, each decision a line with its reason,
// fields separated by one tab, lines starting with # comments: how a nation
// is drawn (map_shapes.tsv), a classic capital's place in the gazetteer
// (map_capitals.tsv), a nation's region (map_regions.tsv) and the words a
// region is said in (region_names.tsv), the differences from world-countries'
// borders (map_borders.tsv), the short names of long nation names
// (short_names.tsv) and the frames (map_frames.tsv).

export class MapFault extends Error {}

function parseTable(text, file) {
  const rows = [];
  text.split("\n").forEach((line, i) => {
    if (line === "" || line.startsWith("#")) return;
    const fields = line.split("\t");
    if (fields.some((field) => field.trim() === "" || field.trim() !== field)) {
      fail(`${file} line ${i + 1}: an empty field, or one with a blank at either end`);
    }
    rows.push({ line: i + 1, fields });
  });
  return rows;
}

// A file of one line per nation and era, "era, nation as its table spells
// it, what the line gives, why": era -> (nation -> what it gives).
function byEra(text, file, what) {
  const lines = { classic: new Map(), today: new Map() };
  for (const { line, fields } of parseTable(text, file)) {
    const [era, name, value] = fields;
    if (fields.length !== 4 || !lines[era]) {
      fail(`${file} line ${line}: want era (classic or today), nation, ${what} and why`);
    }
    if (lines[era].has(name)) fail(`${file} line ${line}: ${name} again`);
    lines[era].set(name, value);
  }
  return lines;
}

// map_shapes.tsv: era, nation as its table spells it, recipe, why.
export function parseShapes(text, file = "map_shapes.tsv") {
  return byEra(text, file, "shape");
}

// map_capitals.tsv: nation as its table spells it, its capital so, the
// gazetteer's name of the place, why.
export function parseCapitalPlaces(text, file = "map_capitals.tsv") {
  const names = new Map();
  for (const { line, fields } of parseTable(text, file)) {
    if (fields.length !== 4) fail(`${file} line ${line}: want nation, capital, place and why`);
    names.set(`${fields[0]}\t${fields[1]}`, fields[2]);
  }
  return names;
}

// map_regions.tsv: era, nation as its table spells it, region, why.
export function parseRegions(text, file = "map_regions.tsv") {
  return byEra(text, file, "region");
}

// map_borders.tsv: era, two nations as their tables spell them (in either
// order), "neighbours" or "apart" as the map has them, why: each a
// difference from world-countries' borders.
export function parseBorders(text, file = "map_borders.tsv") {
  const lines = { classic: new Map(), today: new Map() };
  for (const { line, fields } of parseTable(text, file)) {
    const [era, a, b, verdict] = fields;
    if (fields.length !== 5 || !lines[era] || !["neighbours", "apart"].includes(verdict)) {
      fail(`${file} line ${line}: want era, nation, nation, neighbours or apart, and why`);
    }
    const key = [a, b].sort().join("\t");
    if (lines[era].has(key)) fail(`${file} line ${line}: ${a} and ${b} again`);
    lines[era].set(key, { neighbours: verdict === "neighbours", used: false });
  }
  return lines;
}

// region_names.tsv: the dataset's region, as the map's sentence says it
// after "in", why.
export function parseRegionNames(text, file = "region_names.tsv") {
  const names = new Map();
  for (const { line, fields } of parseTable(text, file)) {
    if (fields.length !== 3) fail(`${file} line ${line}: want region, as said, and why`);
    if (names.has(fields[0])) fail(`${file} line ${line}: ${fields[0]} again`);
    names.set(fields[0], fields[1]);
  }
  return names;
}

// short_names.tsv: era, nation as its table spells it, its short name, why.
export function parseShortNames(text, file = "short_names.tsv") {
  return byEra(text, file, "short name");
}

// map_frames.tsv: edition, projection, centre lon and lat, frame west,
// south, east and north, why.
export function parseFrames(text, file = "map_frames.tsv") {
  const frames = new Map();
  for (const { line, fields } of parseTable(text, file)) {
    if (fields.length !== 9) fail(`${file} line ${line}: want 9 fields`);
    const [edition, projection, ...rest] = fields;
    const numbers = rest.slice(0, 6).map(Number);
    if (numbers.some((n) => !Number.isFinite(n))) fail(`${file} line ${line}: not a number`);
    const [lon, lat, west, south, east, north] = numbers;
    frames.set(edition, { edition, projection, centre: [lon, lat], west, south, east, north });
  }
  return frames;
}

export function fail(message) {
  throw new MapFault(message);
}
