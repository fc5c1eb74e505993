import assert from "node:assert";
import test from "node:test";

import {
  NEAR_KM,
  NEAR_RULE_AREA_KM2,
  capitalPlaces,
  checkOverride,
  distanceKm,
  nationsOf,
  otherTowns,
  placesByNation,
} from "../select.js";

// One km north of the capital is this many degrees of latitude.
const KM = 1 / 111.195;

// A place `km` north of the capital of Examplia, at (10 E, 0 N).
function place(cityId, name, population, featureCode = "PPL", km = 100) {
  return {
    cityId,
    name,
    country: "XX",
    population,
    featureCode,
    loc: { type: "Point", coordinates: [10, km * KM] },
  };
}

const capital = place(1, "Capital Town", 900000, "PPLC", 0);

function nation(areaKm2 = 500000, capitals = ["Capital Town"]) {
  return { code: "XX", name: "Examplia", capitals, areaKm2 };
}

function names(towns) {
  return towns && towns.map((town) => town.name);
}

test("distances are great-circle kilometres", () => {
  assert.ok(Math.abs(distanceKm(capital, place(2, "A", 1, "PPL", 15)) - 15) < 0.01);
  const london = { loc: { coordinates: [-0.1257, 51.5085] } };
  const paris = { loc: { coordinates: [2.3488, 48.8534] } };
  assert.ok(Math.abs(distanceKm(london, paris) - 344) < 1);
});

test("other towns: the two most populous places that are towns and not capitals", () => {
  const own = nation(500000, ["Port Vila", "Second Seat"]);
  const places = placesByNation([
    capital, // the gazetteer's capital, spelt otherwise than the dataset's
    place(2, "Port-Vila", 800000, "PPL", 0), // the capital, spelt loosely alike
    place(3, "Second Seat", 700000, "PPL", 1), // another of its capitals
    place(4, "Kingston", 650000), // another nation's capital in the edition
    place(5, "Old Quarter", 600000, "PPLX"), // a section of a town
    place(6, "Ghost Town", 550000, "PPLQ"), // abandoned
    place(7, "Unranked", 0), // no population
    place(8, "Big Harbour", 500000),
    place(9, "Big Harbour", 450000), // the same name again
    place(11, "Mid Town", 400000),
    place(10, "Tied Town", 400000), // a tie goes to the lower id
  ]).get("XX");
  assert.deepStrictEqual(names(otherTowns(own, places, ["Kingston"])), [
    "Big Harbour",
    "Tied Town",
  ]);
  assert.strictEqual(otherTowns(own, places.slice(0, 8), ["Kingston"]), null);
});

test("places that are no town of their own today are never counted", () => {
  const cases = [
    ["PPLX", false], // a section of a town
    ["PPLH", false], // historical
    ["PPLQ", false], // abandoned
    ["PPLW", false], // destroyed
    ["PPLC", false], // the capital
    ["PPLG", false], // the seat of government
    ["PPL", true],
    ["PPLA", true], // a seat of a first-order division
    ["PPLA2", true],
    ["PPLL", true], // a locality
  ];
  for (const [featureCode, counted] of cases) {
    const places = [
      capital,
      place(2, "Candidate", 800000, featureCode, 100),
      place(3, "Second", 500000, "PPL", 300),
      place(4, "Third", 400000, "PPL", 400),
    ];
    const towns = names(otherTowns(nation(), places, []));
    assert.deepStrictEqual(
      towns,
      counted ? ["Candidate", "Second"] : ["Second", "Third"],
      featureCode,
    );
  }
});

test("a seat of government, or a place spelled like one, is never a wrong answer", () => {
  const places = [
    place(2, "The Hague", 900000, "PPLG", 50),
    capital,
    place(3, "Den Haag", 800000, "PPLX", 50),
    place(4, "the hague", 700000, "PPL", 52), // the seat again, in another entry
    place(7, "Ντεν Χάαγκ", 650000, "PPLG", 50), // a seat named in another script
    place(5, "Rotterdam", 600000),
    place(6, "Utrecht", 500000),
  ];
  assert.deepStrictEqual(names(otherTowns(nation(), places, [])), ["Rotterdam", "Utrecht"]);
});

test("a quarter or suburb of a capital is out where the nation is large enough", () => {
  const cases = [
    // [km from the capital, area of the nation, counted]
    [2, 3287590, false], // Delhi beside New Delhi
    [NEAR_KM - 0.1, 100000, false],
    [NEAR_KM + 0.1, 100000, true],
    [40, 100000, true],
    [2, NEAR_RULE_AREA_KM2 - 1, true], // a microstate keeps its villages
    [2, 468, true],
    [2, NEAR_RULE_AREA_KM2, false],
  ];
  for (const [km, area, counted] of cases) {
    const places = [
      capital,
      place(2, "Near Town", 800000, "PPL", km),
      place(3, "Far Town", 500000, "PPL", 300),
      place(4, "Farther Town", 400000, "PPL", 400),
    ];
    assert.deepStrictEqual(
      names(otherTowns(nation(area), places, [])),
      counted ? ["Near Town", "Far Town"] : ["Far Town", "Farther Town"],
      `${km} km in a nation of ${area} km2`,
    );
  }
});

test("the distance is measured from every capital of the nation", () => {
  // South Africa's suburbs of Cape Town are as much out as Pretoria's.
  const own = nation(1221037, ["Pretoria", "Cape Town"]);
  const places = [
    place(2, "Cape Town", 3000000, "PPLA", 1400),
    place(3, "Mitchells Plain", 2000000, "PPL", 1405),
    capital,
    place(4, "Durban", 1500000, "PPL", 600),
    place(5, "Soweto Far", 1000000, "PPL", 80),
  ];
  assert.deepStrictEqual(names(otherTowns(own, places, [])), ["Durban", "Soweto Far"]);
});

test("the places of the capitals, the capital shown first", () => {
  const cases = [
    // [capitals, places, the names of the places found, first the shown]
    [
      ["Ngerulmud"], // the gazetteer marks no capital: found by its name
      [place(2, "Koror", 14000, "PPLA", 20), place(3, "Ngerulmud", 0, "PPLA", 0)],
      ["Ngerulmud"],
    ],
    [
      ["San Jose"], // a village of the same name is no capital
      [capital, place(2, "San José", 335007, "PPLC", 0), place(3, "San Jose", 31430, "PPL", 160)],
      ["San José", "Capital Town"],
    ],
    [
      ["Panama City"], // the gazetteer spells it otherwise
      [place(2, "Panamá", 408168, "PPLC", 0), place(3, "Panama City", 0, "PPLA3", 56)],
      ["Panamá"],
    ],
    [
      ["Pretoria", "Cape Town"], // every capital of the dataset
      [place(2, "Cape Town", 3433441, "PPLA", 1308), place(3, "Pretoria", 1619438, "PPLC", 0)],
      ["Pretoria", "Cape Town"],
    ],
    [
      ["Mbabane", "Lobamba"], // a reviewed capital, then the dataset's
      [place(2, "Lobamba", 4557, "PPLG", 18), place(3, "Mbabane", 76218, "PPLC", 0)],
      ["Mbabane", "Lobamba"],
    ],
  ];
  for (const [capitals, places, found] of cases) {
    assert.deepStrictEqual(
      capitalPlaces(nation(500000, capitals), places).map((p) => p.name),
      found,
      capitals.join(", "),
    );
  }
  assert.throws(
    () => otherTowns(nation(500000, ["Nowhere"]), [place(2, "Koror", 14000)], []),
    /no place for the capital of Examplia/,
  );
});

test("reviewed rejects and renames", () => {
  const places = [
    capital,
    place(2, "Boumerdas", 800000), // a province's population
    place(3, "Antwerpen", 700000),
    place(4, "Luimneach", 600000),
    place(5, "Gent", 500000),
  ];
  const reviewed = {
    rejects: new Map([["Boumerdas", "a province's population"]]),
    renames: new Map([
      ["Antwerpen", "Antwerp"],
      ["Luimneach", "Kingston"], // renamed to another nation's capital
    ]),
  };
  const towns = otherTowns(nation(), places, ["Kingston"], reviewed);
  assert.deepStrictEqual(names(towns), ["Antwerp", "Gent"]);
  assert.strictEqual(towns[0].place.name, "Antwerpen");
  assert.ok(Math.abs(towns[0].km - 100) < 0.01);
});

test("a place spelled like a capital stays out under any name it is shown by", () => {
  // A rename must not bring back a capital's namesake: the gazetteer's own
  // spelling is held against the capitals as well as the name shown.
  const places = [
    capital,
    place(2, "Kingston", 800000), // another nation's capital in the edition
    place(3, "Capital-Town", 700000), // the nation's own capital, spelled loosely alike
    place(4, "Harbour", 600000),
    place(5, "Inland", 500000),
  ];
  const reviewed = {
    rejects: new Map(),
    renames: new Map([
      ["Kingston", "Kingston Harbour"],
      ["Capital-Town", "Old Capital"],
    ]),
  };
  assert.deepStrictEqual(names(otherTowns(nation(), places, ["Kingston"], reviewed)), [
    "Harbour",
    "Inland",
  ]);
});
test("reviewed towns are held to the rules of spelling", () => {
  const own = nation(500000, ["Port Vila"]);
  const places = [capital, place(2, "Lobamba", 4557, "PPLG", 20)];
  const cases = [
    [["Luganville", "Norsup"], null],
    [["Port Vila", "Norsup"], /break the rules/], // the capital
    [["Luganville", "port-vila"], /break the rules/], // the capital, loosely
    [["Port-Vila", "Port Vila"], /break the rules/], // two look-alikes
    [["Luganville", "LUGANVILLE"], /break the rules/],
    [["Kingston", "Norsup"], /break the rules/], // another nation's capital
    [["Lobamba", "Norsup"], /break the rules/], // the gazetteer's seat
    [["Capital Town", "Norsup"], /break the rules/], // the gazetteer's capital
  ];
  for (const [towns, fault] of cases) {
    const check = () => checkOverride(own, towns, ["Kingston"], places);
    if (fault) assert.throws(check, fault, towns.join(", "));
    else assert.doesNotThrow(check, towns.join(", "));
  }
  // Without the gazetteer's places, the spellings of the capitals still hold.
  assert.throws(() => checkOverride(nation(), ["Port Vila", "Port-Vila"], []), /break the rules/);
});

test("nations: members and the two observers of the regions, alphabetical", () => {
  const country = (cca2, common, region, unMember, capital = ["C" + cca2]) => ({
    cca2,
    name: { common },
    region,
    unMember,
    capital,
    area: 1000,
  });
  const nations = nationsOf(
    [
      country("TR", "Türkiye", "Asia", true, ["Ankara"]),
      country("PS", "Palestine", "Asia", false),
      country("TW", "Taiwan", "Asia", false),
      country("DE", "Germany", "Europe", true),
      country("AU", "Australia", "Oceania", true),
      country("BD", "bangladesh", "Asia", true),
    ],
    ["Asia", "Oceania"],
  );
  assert.deepStrictEqual(
    nations.map((n) => n.name),
    ["Australia", "bangladesh", "Palestine", "Turkiye"],
  );
  assert.deepStrictEqual(nations[3].capitals, ["Ankara"]);
  assert.throws(
    () => nationsOf([country("XX", "Nowhere", "Asia", true, [])], ["Asia"]),
    /no capital/,
  );
});

test("a reviewed capital is shown, and the dataset's stay capitals", () => {
  const countries = [
    {
      cca2: "SZ",
      name: { common: "Eswatini" },
      region: "Africa",
      unMember: true,
      capital: ["Lobamba"],
      area: 17364,
    },
    {
      cca2: "MN",
      name: { common: "Mongolia" },
      region: "Africa",
      unMember: true,
      capital: ["Ulan Bator"],
      area: 1564110,
    },
  ];
  const reviewed = new Map([
    ["SZ", "Mbabane"],
    ["MN", "Ulaanbaatar"],
  ]);
  const [eswatini, mongolia] = nationsOf(countries, ["Africa"], reviewed);
  assert.deepStrictEqual(eswatini.capitals, ["Mbabane", "Lobamba"]);
  assert.deepStrictEqual(mongolia.capitals, ["Ulaanbaatar", "Ulan Bator"]);
  // Lobamba, the dataset's capital, is never one of Eswatini's other towns.
  const places = [
    place(2, "Lobamba", 900000, "PPL", -18),
    { ...capital, name: "Mbabane" },
    place(3, "Manzini", 110000, "PPLA", 32),
    place(4, "Big Bend", 10000, "PPL", 97),
  ];
  assert.deepStrictEqual(names(otherTowns(eswatini, places, [])), ["Manzini", "Big Bend"]);
});
