'use strict';

const assert = require('node:assert');
const test = require('node:test');

const { transliterate } = require('../transliterate');

test('letters with marks lose the marks, special letters are spelt out', () => {
  const cases = [
    ['São Paulo', 'Sao Paulo'],
    ['Reykjavík', 'Reykjavik'],
    ['Łódź', 'Lodz'],
    ['Chișinău', 'Chisinau'],
    ['Đà Nẵng', 'Da Nang'],
    ['İstanbul', 'Istanbul'],
    ['Þórshöfn', 'Thorshofn'],
    ['Ærøskøbing', 'Aeroskobing'],
    ['Straße', 'Strasse'],
    ['Nuku‘alofa', "Nuku'alofa"],
    ['Saint John’s', "Saint John's"],
    ['Homyel’', "Homyel'"],
    ['Kota Bharu', 'Kota Bharu'],
  ];
  for (const [from, to] of cases) assert.strictEqual(transliterate(from), to, from);
});

test('a letter it cannot write in ASCII stops it, naming the letter', () => {
  for (const text of ['北京', 'Ωmega', 'Tromsø 🙂', 'a\u0007b']) {
    assert.throws(() => transliterate(text), /cannot write .* in plain ASCII: U\+[0-9A-F]{4}/);
  }
});
