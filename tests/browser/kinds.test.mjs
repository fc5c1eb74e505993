// The kinds of question beyond the drill's own, played in Chromium as a
// learner who knows the catalogue's nations and capitals: the nation of a
// capital with its verdicts and score, where a nation lies answered by
// digit, by its numbered mark and by its shape on the map and said in
// words, the capital typed into a real text field (letters with marks, a
// typo forgiven, the capital given after three misses, a paste, a phone),
// each kind's learn page keeping its own progress, and each kind's first
// question played in the file with every drill and in its own file.

import assert from "node:assert/strict";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { fixedTime, frames, openDrill, press, waitForFirstFrame } from "./support/drill.mjs";
import {
  RIGHT,
  WRONG,
  answerRightly,
  askedIn,
  eraOf,
  mapSentence,
  placedNations,
  rightAnswer,
  shown,
  spaced,
  toPanel,
  typeAnswer,
  waitForAnswerRow,
  waitForPlaces,
} from "./support/kinds.mjs";
import { progressText } from "./support/learn.mjs";
import { expectAccessible, readGrid } from "./support/page.mjs";
import { browserAndSite, drills, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

const drillOf = (page) => drills.find((d) => d.page === page);
const kindPage = (drill, kind) => ({ ...drill, page: drill.kinds.find((k) => k.kind === kind).page });

// The score as the panel says it, its per cent cut to a whole number as
// the drill's own is.
const score = (right, asked) =>
  `${right} correct out of ${asked} for a score of ${Math.floor((100 * right) / asked)} %`;

// A drill page of a kind, served, in a window that has room for the map
// beside the screen; closed after `body`.
async function withKindPage(drill, kind, body, { seconds = 0, context } = {}) {
  const opened = await openDrill(shared, kindPage(drill, kind), {
    seconds,
    context: { viewport: { width: 1280, height: 800 }, ...context },
  });
  try {
    await body(opened);
    assert.deepEqual(opened.problems, [], "nothing logged as an error");
  } finally {
    await opened.context.close();
  }
}

test("the nation of a capital: a miss asks the same capital again, a right answer counts, the score panel says so, and the classic edition asks the mid-1980s' nations", async () => {
  const europe = drillOf("europe");
  await withKindPage(europe, "reverse", async ({ page }) => {
    await press(page, "a");
    const first = await shown(page);
    const { asked, key } = await rightAnswer(page, europe, "reverse");
    const capital = europe.capitals[asked];
    assert.equal(first.question, `Of which nation is ${capital} the capital (1-5)?`);
    assert.equal(first.options.length, 5);
    assert.equal(first.options[4], "None of the above");
    await expectAccessible(page, "the question");

    const wrong = key === "1" ? "2" : "1";
    await toPanel(page, () => page.keyboard.press(wrong));
    const missed = await shown(page);
    assert.equal(missed.verdict, WRONG);
    assert.equal(missed.chosen, `You chose ${first.options[Number(wrong) - 1]}.`);
    assert.equal(missed.score, score(0, 1));
    // The panel's counters in reverse video, as the drill's own are.
    const grid = await readGrid(page);
    const counters = grid.findIndex((row) => row.text.startsWith(" 0 correct out of 1"));
    assert.ok(counters > 0, "the counters on the screen");
    assert.match(grid[counters].attributes, /^R+\.*$/);
    await expectAccessible(page, "the panel");

    await press(page, " ");
    const again = await rightAnswer(page, europe, "reverse");
    assert.equal(again.asked, asked, "the same capital asked again after a miss");
    await toPanel(page, () => page.keyboard.press(again.key));
    assert.equal((await shown(page)).verdict, RIGHT);
    assert.equal((await shown(page)).score, score(1, 2));

    // On, each answered rightly, until Moscow is asked: its nation then
    // is the Soviet Union, as the mid-1980s had it.
    let answered = 2;
    for (;;) {
      await press(page, " ");
      const next = await shown(page);
      const { asked: nation } = await answerRightly(page, europe, "reverse");
      answered += 1;
      const after = await shown(page);
      assert.equal(after.verdict, RIGHT, next.question);
      assert.equal(after.score, score(answered - 1, answered));
      if (europe.capitals[nation] === "Moscow") {
        assert.match(spaced(europe.nationNames[nation]), /Soviet Socialist Republics/);
        assert.ok(next.options.includes(europe.optionNames[nation]));
        break;
      }
      assert.ok(answered < 400, "Moscow asked within 400 questions");
    }
  });
});

// Whether `list` names only some of `names`: "A", "A and B", "A, B and C".
function namesOnly(list, names) {
  let rest = list;
  for (const name of [...names].sort((a, b) => b.length - a.length)) rest = rest.split(name).join("|");
  return /^\|((, | and )\|)*$/.test(rest);
}

// A place said in words ("in West Africa, bordering Mali and Niger, near
// Benin"): its region as the map has it, then nations that border it,
// then nations that do not, by the names the options give them.
function expectPlaceWords(words, drill, era, nation) {
  const parts = /^in (.+?)(?:, bordering (.+?))?(?:, near (.+))?$/.exec(words);
  assert.ok(parts, `a place in words: "${words}"`);
  const [, region, bordering, near] = parts;
  const { r, b } = era.n[nation];
  assert.ok([r, `the ${r} region`].includes(region), `"${words}": in ${r}`);
  assert.ok(bordering || near, `"${words}": nations beside it`);
  const names = (indices) => indices.map((i) => drill.optionNames[i]);
  const all = drill.optionNames.map((_, i) => i).filter((i) => i !== nation);
  if (bordering) assert.ok(namesOnly(bordering, names(b.filter((i) => i < era.n.length))), words);
  if (near) assert.ok(namesOnly(near, names(all.filter((i) => !b.includes(i)))), words);
}

// A point of the map's shape named `name` that a click there lands on (no
// mark over it), in the window's pixels.
const pointOnShape = (page, name) =>
  page.evaluate((wanted) => {
    const shape = [...document.querySelectorAll("#map path")].find((p) => p.dataset.name === wanted);
    shape.scrollIntoView({ block: "center" });
    const box = shape.getBoundingClientRect();
    for (let y = box.top + 1; y < box.bottom; y += 1) {
      for (let x = box.left + 1; x < box.right; x += 1) {
        if (document.elementFromPoint(x, y) === shape) return { x, y };
      }
    }
    return null;
  }, name);

async function clickShape(page, name) {
  const point = await pointOnShape(page, name);
  assert.ok(point, `${name} can be clicked on the map`);
  await page.mouse.click(point.x, point.y);
}

const mapShown = (page) =>
  page.evaluate(() => ({
    asked: [...document.querySelectorAll("#map path.asked")].map((p) => p.dataset.name),
    label: document.querySelector("#map text.label")?.textContent ?? null,
    caption: document.querySelector("#map-caption").textContent,
    places: [...document.querySelectorAll("#map path.place")].map((p) => p.dataset.name).sort(),
    marks: document.querySelectorAll("#map-frame .places [data-place]").length,
  }));

const focusOnDrill = (page) =>
  page.evaluate(() => ({
    focused: document.activeElement.id,
    away: !document.getElementById("paused").hidden,
  }));

const waitForMapOf = (page, name) =>
  page.waitForFunction((n) => document.querySelector("#map").dataset.nation === n, name);

test("where a nation lies: five numbered places on the map, each said in words; a digit, a click on a place's mark and on its shape answer; the nation answered then filled and named", async () => {
  const africa = drillOf("africa");
  const era = eraOf(africa);
  await withKindPage(africa, "where", async ({ page }) => {
    await press(page, "a");
    const question = await shown(page);
    const asked = askedIn(africa, "where", question.question);
    const places = await placedNations(page, era);
    assert.equal(new Set(places).size, 5, "five nations' places");
    assert.ok(places.includes(asked), "the nation asked among them");
    const before = await mapShown(page);
    assert.deepEqual(before.places, places.map((n) => era.n[n].n).sort(), "each place's shape");
    assert.deepEqual(before.asked, [], "no nation filled before the answer");
    // Each place in words, for whoever does not see the map: the layer's
    // options and the map's caption.
    assert.equal(question.options.length, 5);
    question.options.forEach((words, i) => expectPlaceWords(words, africa, era, places[i]));
    assert.equal(
      before.caption,
      `Places marked on the map: ${question.options.map((w, i) => `${i + 1}, ${w}`).join("; ")}.`,
    );
    await expectAccessible(page, "the question with its places");

    // A wrong place's digit: the map shows the nation chosen, named.
    const wrongAt = places.findIndex((n) => n !== asked);
    const wrong = places[wrongAt];
    await toPanel(page, () => page.keyboard.press(String(wrongAt + 1)));
    assert.equal((await shown(page)).verdict, WRONG);
    assert.equal((await shown(page)).chosen, `You chose ${africa.optionNames[wrong]}.`);
    await waitForMapOf(page, era.n[wrong].n);
    let map = await mapShown(page);
    assert.deepEqual(map.asked, [era.n[wrong].n]);
    assert.equal(map.caption, mapSentence(era, era.n[wrong], true));
    assert.equal(map.marks, 0, "the places taken away at the panel");

    // Asked again: the right place's numbered mark clicked.
    await press(page, " ");
    assert.equal(askedIn(africa, "where", (await shown(page)).question), asked);
    const again = await placedNations(page, era);
    const mark = page.locator(`#map-frame .places [data-place="${again.indexOf(asked) + 1}"]`);
    await toPanel(page, () => mark.click());
    assert.equal((await shown(page)).verdict, RIGHT);
    // The keys after it still reach the drill, which is not left.
    assert.deepEqual(await focusOnDrill(page), { focused: "drill", away: false });
    await waitForMapOf(page, era.n[asked].n);
    map = await mapShown(page);
    assert.deepEqual(map.asked, [era.n[asked].n], "the nation asked filled");
    assert.equal(map.label, era.n[asked].c, "its capital named on the map");
    assert.equal(map.caption, mapSentence(era, era.n[asked], true));
    await expectAccessible(page, "the panel with the nation on the map");

    // The next question: a click on land that is no place does nothing; a
    // click on the right place's shape answers.
    await press(page, " ");
    const next = askedIn(africa, "where", (await shown(page)).question);
    const nextPlaces = await placedNations(page, era);
    const elsewhere = era.n.find((n, i) => !nextPlaces.includes(i) && n.b.length > 0);
    await clickShape(page, elsewhere.n);
    await toPanel(page, () => clickShape(page, era.n[next].n));
    assert.equal((await shown(page)).verdict, RIGHT);
    assert.equal((await shown(page)).chosen, `You chose ${africa.optionNames[next]}.`);
    assert.equal((await shown(page)).score, score(2, 3));
  });
});
