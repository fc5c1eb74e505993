// The kinds of question a drill asks, as the tests of their pages read and
// answer them: the question's first words and what it names, the shown
// question, options and panel of the accessible layer, the places of a
// where-question on the map, and a right answer given as a learner who
// knows the catalogue's nations and capitals.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";

import { act, press } from "./drill.mjs";
import { siteDir } from "./site.mjs";

// The first words of each kind's question, by the kind's name.
export const QUESTION_OPENS = {
  "": "Which of the following is the capital of",
  reverse: "Of which nation is",
  where: "Where is",
  type: "Type the capital of",
};

// What each kind's question names: a capital for the nation of a
// capital, else a nation.
const QUESTION_NAMES = {
  reverse: /^Of which nation is (.+) the capital \(1-5\)\?$/,
  where: /^Where is (.+)\? \(1-5\)$/,
  type: /^Type the capital of (.+), then Enter:$/,
};

export const spaced = (text) => text.replace(/\s+/g, " ").trim();

export const RIGHT = "That is correct.";
export const WRONG = "Sorry, that is not correct.";

// A program's map as the site serves it, and the era a drill asks.
const maps = new Map();
export function eraOf(drill) {
  if (!maps.has(drill.program)) {
    const file = path.join(siteDir, `${drill.program}-map.json`);
    maps.set(drill.program, JSON.parse(readFileSync(file, "utf8")));
  }
  const map = maps.get(drill.program);
  return drill.argument === "today" ? map.today : map.classic;
}

// The sentence the map says of a nation of `era`, its capital named or
// not: the map's own table read again.
export function mapSentence(era, nation, named) {
  const shapes = [...era.n, ...era.o];
  const neighbours = [...nation.b.map((i) => shapes[i].n), ...(nation.f ?? [])].sort();
  return [
    `${nation.n}, in ${nation.r}`,
    neighbours.length ? `neighbours: ${neighbours.join(", ")}` : "no land borders",
    named ? `capital ${nation.c}` : "its capital marked on the map",
  ].join("; ");
}

// The screen as the accessible layer says it.
export const shown = (page) =>
  page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      question: text("reader-question-text"),
      options: [...document.querySelectorAll("#reader-options button")].map((b) =>
        b.textContent.replace(/, option \d$/, ""),
      ),
      panel: !document.getElementById("reader-panel").hidden,
      chosen: text("reader-chosen"),
      verdict: text("reader-verdict"),
      score: text("reader-score"),
      status: text("status"),
    };
  });

// The nation a question of `kind` asks (its place in the table, from 0), by
// the catalogue's names and capitals.
export function askedIn(drill, kind, question) {
  const named = QUESTION_NAMES[kind].exec(question);
  assert.ok(named, `a question of kind "${kind}": "${question}"`);
  const list = kind === "reverse" ? drill.capitals : drill.nationNames;
  const found = list.flatMap((name, k) => (spaced(name) === named[1] ? [k] : []));
  assert.equal(found.length, 1, `"${named[1]}" once among ${drill.page}'s`);
  return found[0];
}

// A where-question's places as the map marks them: each mark's number and
// centre, in map units.
export const placeMarks = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll("#map-frame .places [data-place]")].map((mark) => {
      const circle = mark.querySelector("circle");
      return {
        place: Number(mark.dataset.place),
        digit: mark.querySelector("text").textContent,
        at: [Number(circle.getAttribute("cx")), Number(circle.getAttribute("cy"))],
      };
    }),
  );

export const waitForPlaces = (page) =>
  page.waitForFunction(
    () => document.querySelectorAll("#map-frame .places [data-place]").length === 5,
  );

// The nations of the era whose mark stands at each place, in the places'
// order; each place one nation's.
export async function placedNations(page, era) {
  await waitForPlaces(page);
  return (await placeMarks(page)).map(({ at }) => {
    const nation = era.n.findIndex((nation) => nation.m[0] === at[0] && nation.m[1] === at[1]);
    assert.ok(nation >= 0, `a nation's mark at ${at}`);
    return nation;
  });
}

// The key of the right answer to the question shown, or the text to type.
export async function rightAnswer(page, drill, kind) {
  const { question, options } = await shown(page);
  const asked = askedIn(drill, kind, question);
  if (kind === "type") return { asked, text: drill.capitals[asked] };
  if (kind === "where") {
    const places = await placedNations(page, eraOf(drill));
    assert.equal(places.filter((n) => n === asked).length, 1, "the nation among the places");
    return { asked, key: String(places.indexOf(asked) + 1) };
  }
  const right = options.findIndex((option) => option === drill.optionNames[asked]);
  assert.ok(right >= 0, `${drill.optionNames[asked]} among ${options.join(", ")}`);
  return { asked, key: String(right + 1) };
}

// Types `text` into the typed kind's field and waits for the drill to
// show `answer` on its answer row.
export async function typeAnswer(page, text, answer = text) {
  await page.keyboard.type(text);
  await waitForAnswerRow(page, answer);
}

export const waitForAnswerRow = (page, answer) =>
  page.waitForFunction(
    (wanted) =>
      [...document.querySelectorAll("#screen .row")].some(
        (row) => row.textContent.trimEnd() === `> ${wanted}_`,
      ),
    answer,
  );

// Answers the question shown rightly, by its digit or by typing the
// capital; returns the nation asked and the verdict said.
export async function answerRightly(page, drill, kind) {
  const right = await rightAnswer(page, drill, kind);
  if (kind === "type") {
    await typeAnswer(page, right.text);
    await press(page, "Enter");
  } else {
    await press(page, right.key);
  }
  return { asked: right.asked, verdict: (await shown(page)).verdict };
}

// Does something and waits for the panel of its answer.
export async function toPanel(page, action) {
  await act(page, action);
  await page.waitForFunction(() => !document.getElementById("reader-panel").hidden);
}
