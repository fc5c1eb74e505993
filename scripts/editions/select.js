// Which nations a present-day edition holds, and which three cities each.

import { transliterate } from "./transliterate.js";

// The two observer states of the United Nations, which the dataset does not
// mark as members (it marks the Holy See's Vatican City as one).
const OBSERVERS = new Set(["VA", "PS"]);

// A nation of today: a member of the United Nations or an observer state.
export function isNationOfToday(country) {
  return country.unMember || OBSERVERS.has(country.cca2);
}

// GeoNames feature codes of places that are not a town of their own today:
// a section of a larger town (PPLX, such as a district of a capital), and
// places historical (PPLH), abandoned (PPLQ) or destroyed (PPLW). Every
// other populated place counts, seats of administration and villages alike.
export const NOT_A_TOWN = new Set(["PPLX", "PPLH", "PPLQ", "PPLW"]);

// The gazetteer's marks for a nation's capital and for its seat of
// government where that is another place (The Hague, Putrajaya, Cotonou).
// Neither is ever offered as one of the nation's other towns.
export const CAPITAL = "PPLC";
export const SEAT_OF_GOVERNMENT = "PPLG";

// A place whose centre lies closer than this to the centre of one of the
// nation's capitals is a quarter or a suburb of it (Delhi beside New Delhi,
// Patan, Iztapalapa, Pikine, Callao lie 2 to 12 km away), except in a nation
// smaller than NEAR_RULE_AREA_KM2: the microstates and small island nations
// keep their villages, which lie a few kilometres apart.
export const NEAR_KM = 15;
export const NEAR_RULE_AREA_KM2 = 10000;

// The same name however it is written: "Port-Vila" and "Port Vila",
// "Sana'a" and "Sanaa". Letters with marks count as the bare letter, and a
// name in another script as the letters it has in the Latin one.
// Kept once worked out: every capital is looked for among all its nation's
// places, so each place's name is asked for many times.
const looseKeys = new Map();

export function looseKey(name) {
  let key = looseKeys.get(name);
  if (key === undefined) {
    key = name
      .normalize("NFD")
      .toLowerCase()
      .replace(/[^a-z0-9]/g, "");
    looseKeys.set(name, key);
  }
  return key;
}

// Alphabetical, letter case aside; the bytes decide a tie, so that the order
// does not hang on the machine's locale.
export function alphabetical(a, b) {
  const la = a.toLowerCase();
  const lb = b.toLowerCase();
  if (la !== lb) return la < lb ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

// Great-circle distance in km between two places of the gazetteer, whose
// coordinates are [longitude, latitude] in degrees.
export function distanceKm(a, b) {
  const radians = Math.PI / 180;
  const [lon1, lat1] = a.loc.coordinates;
  const [lon2, lat2] = b.loc.coordinates;
  const dLat = (lat2 - lat1) * radians;
  const dLon = (lon2 - lon1) * radians;
  const h =
    Math.sin(dLat / 2) ** 2 +
    Math.cos(lat1 * radians) * Math.cos(lat2 * radians) * Math.sin(dLon / 2) ** 2;
  return 2 * 6371 * Math.asin(Math.sqrt(h));
}

// The nations of one edition, each with its name and its capitals in plain
// ASCII, in alphabetical order. A reviewed capital (capitals.tsv) comes
// first, the one shown; the dataset's stay among its capitals, so that none
// of them is ever offered as a wrong answer.
export function nationsOf(countries, regions, capitalOverrides = new Map()) {
  const nations = countries
    .filter((country) => isNationOfToday(country) && regions.includes(country.region))
    .map((country) => {
      if (!Array.isArray(country.capital) || country.capital.length === 0) {
        throw new Error(`${country.name.common} has no capital in the dataset`);
      }
      const capitals = country.capital.map(transliterate);
      const reviewed = capitalOverrides.get(country.cca2);
      return {
        code: country.cca2,
        name: transliterate(country.name.common),
        capitals: reviewed
          ? [reviewed, ...capitals.filter((capital) => capital !== reviewed)]
          : capitals,
        areaKm2: country.area,
      };
    });
  return nations.sort((a, b) => alphabetical(a.name, b.name));
}

// Every nation's places, most populous first (the lower id first on a tie),
// those without a population too: a capital may have none.
export function placesByNation(cities) {
  const byNation = new Map();
  for (const city of cities) {
    if (!byNation.has(city.country)) byNation.set(city.country, []);
    byNation.get(city.country).push(city);
  }
  for (const places of byNation.values()) {
    places.sort((a, b) => b.population - a.population || a.cityId - b.cityId);
  }
  return byNation;
}

// The places of the nation that are its capitals, the capital shown first:
// for each of the dataset's and the reviewed capitals, the gazetteer's
// capital (PPLC) spelled like it, else the most populous place spelled like
// it; for the capital shown, the gazetteer's capital whatever its spelling
// ("Panama" for Panama City) before a place without a population; and every
// place the gazetteer marks as the capital. (Its seats of government are
// not among them: it marks a few lodges and camps so, such as a suburb of
// Johannesburg, whose surroundings are no capital's.)
export function capitalPlaces(nation, places) {
  const marked = places.filter((place) => place.featureCode === CAPITAL);
  const found = [];
  nation.capitals.forEach((capital, i) => {
    const alike = places.filter((place) => looseKey(place.name) === looseKey(capital));
    const place =
      alike.find((p) => p.featureCode === CAPITAL) ??
      alike.find((p) => p.population > 0) ??
      (i === 0 ? marked[0] : undefined) ??
      alike[0];
    if (place && !found.includes(place)) found.push(place);
  });
  for (const place of marked) if (!found.includes(place)) found.push(place);
  return found;
}

// The reviewed decisions for one nation: gazetteer names never offered
// (rejects) and names shown otherwise (renames), each a Map from the
// gazetteer's own spelling.
const NONE = { rejects: new Map(), renames: new Map() };

// The two most populous places of a nation that are a town of their own:
// not its capital or seat of government, not a quarter or suburb of one of
// its capitals (closer than NEAR_KM, where the nation is large enough), not
// rejected on review, and not spelled like one of its capitals, like any
// capital of the edition or like each other. Each comes with its name as
// shown, the place and its distance from the capital shown; null when the
// gazetteer has fewer than two such places.
export function otherTowns(nation, places, editionCapitals, reviewed = NONE) {
  const centres = capitalPlaces(nation, places);
  if (centres.length === 0) {
    throw new Error(
      `the gazetteer has no place for the capital of ${nation.name} (${nation.code})`,
    );
  }
  const seats = places.filter((place) => place.featureCode === SEAT_OF_GOVERNMENT);
  const taken = new Set(
    [...nation.capitals, ...editionCapitals, ...[...centres, ...seats].map((place) => place.name)]
      .map(looseKey)
      .filter((key) => key !== ""),
  );
  const nearRule = nation.areaKm2 >= NEAR_RULE_AREA_KM2;
  const chosen = [];
  for (const place of places) {
    if (NOT_A_TOWN.has(place.featureCode) || !(place.population > 0)) continue;
    if (centres.includes(place) || seats.includes(place)) continue;
    if (reviewed.rejects.has(place.name)) continue;
    if (nearRule && centres.some((centre) => distanceKm(centre, place) < NEAR_KM)) {
      continue;
    }
    const name = reviewed.renames.get(place.name) ?? transliterate(place.name);
    if (taken.has(looseKey(name)) || taken.has(looseKey(place.name))) {
      continue;
    }
    taken.add(looseKey(name));
    chosen.push({ name, place, km: distanceKm(centres[0], place) });
    if (chosen.length === 2) return chosen;
  }
  return null;
}

// The reviewed other towns of a nation (overrides.tsv), held to the same
// rules of spelling as the gazetteer's: none spelled like a capital of the
// nation or of the edition, or like a place the gazetteer marks as the
// nation's capital or seat of government, and the two not alike.
export function checkOverride(nation, towns, editionCapitals, places = []) {
  const seats = places.filter(
    (place) => place.featureCode === CAPITAL || place.featureCode === SEAT_OF_GOVERNMENT,
  );
  const taken = new Set(
    [...nation.capitals, ...editionCapitals, ...seats.map((p) => p.name)]
      .map(looseKey)
      .filter((key) => key !== ""),
  );
  if (
    towns.some((town) => taken.has(looseKey(town))) ||
    looseKey(towns[0]) === looseKey(towns[1])
  ) {
    throw new Error(`overrides.tsv: the towns of ${nation.name} break the rules for other towns`);
  }
}

// Saint is written in full in the present-day names, as the dataset writes
// Saint Lucia and Saint John's: never "St." beside them. The classic tables
// keep their spellings as drawn up ("St. John's" beside "Saint Lucia").
export function spellingFault(text) {
  return /\bSt\. /.test(text) ? `"${text}": write Saint in full` : null;
}

// A cell as the edition check wants it: printable ASCII, no comma, no blank
// at either end; and spelt by the era's one rule.
export function checkCell(cell, where) {
  if (!/^[\x20-\x7e]+$/.test(cell) || cell.includes(",") || cell.trim() !== cell) {
    throw new Error(`${where}: "${cell}" cannot be stored in an edition`);
  }
  const spelling = spellingFault(cell);
  if (spelling) throw new Error(`${where}: ${spelling}`);
}
