'use strict';

const assert = require('node:assert');
const test = require('node:test');

const { nationsOf, placesByNation, otherCities } = require('../select');

function place(cityId, name, population, featureCode = 'PPL') {
  return { cityId, name, country: 'XX', population, featureCode };
}

test('other cities: the two most populous places that are towns and not capitals', () => {
  const nation = { code: 'XX', name: 'Examplia', capitals: ['Port Vila', 'Second Seat'] };
  const places = placesByNation([
    place(1, 'Capital Town', 900000, 'PPLC'),  // the gazetteer's capital, spelt otherwise
    place(2, 'Port-Vila', 800000),             // the capital, spelt loosely alike
    place(3, 'Second Seat', 700000),           // another of its capitals
    place(4, 'Kingston', 650000),              // another nation's capital in the edition
    place(5, 'Old Quarter', 600000, 'PPLX'),   // a section of a town
    place(6, 'Ghost Town', 550000, 'PPLQ'),    // abandoned
    place(7, 'Unranked', 0),                   // no population
    place(8, 'Big Harbour', 500000),
    place(9, 'Big Harbour', 450000),           // the same name again
    place(11, 'Mid Town', 400000),
    place(10, 'Tied Town', 400000),            // a tie goes to the lower id
  ]).get('XX');
  assert.deepStrictEqual(otherCities(nation, places, ['Kingston']), ['Big Harbour', 'Tied Town']);
  assert.strictEqual(otherCities(nation, places.slice(0, 6), ['Kingston']), null);
});

test('nations: members and the two observers of the regions, alphabetical', () => {
  const country = (cca2, common, region, unMember, capital = ['C' + cca2]) =>
    ({ cca2, name: { common }, region, unMember, capital });
  const nations = nationsOf([
    country('TR', 'Türkiye', 'Asia', true, ['Ankara']),
    country('PS', 'Palestine', 'Asia', false),
    country('TW', 'Taiwan', 'Asia', false),
    country('DE', 'Germany', 'Europe', true),
    country('AU', 'Australia', 'Oceania', true),
    country('BD', 'bangladesh', 'Asia', true),
  ], ['Asia', 'Oceania']);
  assert.deepStrictEqual(nations.map((n) => n.name),
                         ['Australia', 'bangladesh', 'Palestine', 'Turkiye']);
  assert.deepStrictEqual(nations[3].capitals, ['Ankara']);
  assert.throws(() => nationsOf([country('XX', 'Nowhere', 'Asia', true, [])], ['Asia']),
                /no capital/);
});
