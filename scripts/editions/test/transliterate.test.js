import assert from "node:assert";
import test from "node:test";

import { transliterate } from "../transliterate.js";

test("letters with marks lose the marks, special letters are spelt out", () => {
  const cases = [
    ["São Paulo", "Sao Paulo"],
    ["Reykjavík", "Reykjavik"],
    ["Łódź", "Lodz"],
    ["Chișinău", "Chisinau"],
    ["Đà Nẵng", "Da Nang"],
    ["İstanbul", "Istanbul"],
    ["Þórshöfn", "Thorshofn"],
    ["Ærøskøbing", "Aeroskobing"],
    ["Straße", "Strasse"],
    ["Nuku‘alofa", "Nuku'alofa"],
    ["Saint John’s", "Saint John's"],
    ["Homyel’", "Homyel'"],
    ["Kota Bharu", "Kota Bharu"],
    ["Dhangaḍhi̇̄", "Dhangadhi"], // two marks on one letter
  ];
  for (const [from, to] of cases) {
    assert.strictEqual(transliterate(from), to, from);
  }
});

test("no name begins with a stray apostrophe", () => {
  const cases = [
    ["‘Ali Sabieh", "Ali Sabieh"], // the ayn of the Arabic name
    ["'Ali Sabieh", "Ali Sabieh"],
    ["’Aïn el Turk", "Ain el Turk"],
    ["ʻEua", "Eua"], // an okina
    ["'s-Hertogenbosch", "'s-Hertogenbosch"], // the Dutch article stays
    ["'t Zand", "'t Zand"],
    ["Ta‘izz", "Ta'izz"], // within a name it stays
  ];
  for (const [from, to] of cases) {
    assert.strictEqual(transliterate(from), to, from);
  }
});

test("a character it cannot write in printable ASCII stops it, naming it", () => {
  for (const text of [
    "北京",
    "Ωmega",
    "Tromsø 🙂",
    "a\u0007b", // a control character
    "Del\u007fhi", // DEL, the one ASCII code above the printable ones
    "Tab\tTown",
    "Line\nTown",
  ]) {
    assert.throws(
      () => transliterate(text),
      /cannot write .* in plain ASCII: U\+[0-9A-F]{4}/s,
      JSON.stringify(text),
    );
  }
});
