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
