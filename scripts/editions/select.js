'use strict';

// Which nations a present-day edition holds, and which three cities each.

const { transliterate } = require('./transliterate');

// The two observer states of the United Nations, which the dataset does not
// mark as members (it marks the Holy See's Vatican City as one).
const OBSERVERS = new Set(['VA', 'PS']);

// GeoNames feature codes of places that are not a town of their own today:
// a section of a larger town (PPLX, such as a district of a capital), and
// places historical (PPLH), abandoned (PPLQ) or destroyed (PPLW). Every
// other populated place counts, seats of administration and villages alike.
const NOT_A_TOWN = new Set(['PPLX', 'PPLH', 'PPLQ', 'PPLW']);

// The gazetteer's own mark for a nation's capital, whatever its spelling.
const GAZETTEER_CAPITAL = 'PPLC';

// The same name however it is written: "Port-Vila" and "Port Vila",
// "Sana'a" and "Sanaa".
function looseKey(name) {
  return name.toLowerCase().replace(/[^a-z0-9]/g, '');
}

// Alphabetical, letter case aside; the bytes decide a tie, so that the order
// does not hang on the machine's locale.
function alphabetical(a, b) {
  const la = a.toLowerCase();
  const lb = b.toLowerCase();
  if (la !== lb) return la < lb ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

// The nations of one edition, each with its name and its capitals in plain
// ASCII, in alphabetical order.
function nationsOf(countries, regions) {
  const nations = countries
    .filter((country) => (country.unMember || OBSERVERS.has(country.cca2)) &&
                         regions.includes(country.region))
    .map((country) => {
      if (!Array.isArray(country.capital) || country.capital.length === 0) {
        throw new Error(`${country.name.common} has no capital in the dataset`);
      }
      return {
        code: country.cca2,
        name: transliterate(country.name.common),
        capitals: country.capital.map(transliterate),
      };
    });
  return nations.sort((a, b) => alphabetical(a.name, b.name));
}

// Every nation's places by population, most populous first; places without
// a population cannot be ranked and are left out.
function placesByNation(cities) {
  const byNation = new Map();
  for (const city of cities) {
    if (NOT_A_TOWN.has(city.featureCode) || !(city.population > 0)) continue;
    if (!byNation.has(city.country)) byNation.set(city.country, []);
    byNation.get(city.country).push(city);
  }
  for (const places of byNation.values()) {
    places.sort((a, b) => b.population - a.population || a.cityId - b.cityId);
  }
  return byNation;
}

// The two most populous places of a nation that are not its capital, not
// another of its capitals, and not spelled like any capital of the edition;
// null when the gazetteer has fewer than two such places.
function otherCities(nation, places, editionCapitals) {
  const taken = new Set([...nation.capitals, ...editionCapitals].map(looseKey));
  const chosen = [];
  for (const place of places) {
    if (place.featureCode === GAZETTEER_CAPITAL) continue;
    const name = transliterate(place.name);
    if (taken.has(looseKey(name))) continue;
    taken.add(looseKey(name));
    chosen.push(name);
    if (chosen.length === 2) return chosen;
  }
  return null;
}

module.exports = { nationsOf, placesByNation, otherCities, looseKey, alphabetical };
