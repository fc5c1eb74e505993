// The kinds of question beyond the drill's own, played in Chromium as a
// learner who knows the catalogue's nations and capitals: the nation of a
// capital with its verdicts and score, where a nation lies answered by
// digit, by its numbered mark and by its shape on the map and said in
// words, the capital typed into a real text field (letters with marks, a
// typo forgiven, the capital given after three misses, a paste, a phone),
// each kind's learn page keeping its own progress, and each kind's first
// question played in the file with every drill and in its own file.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { fixedTime, openDrill, press, waitForFirstFrame } from "./support/drill.mjs";
import {
  QUESTION_OPENS,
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
} from "./support/kinds.mjs";
import { progressText } from "./support/learn.mjs";
import { expectAccessible, readGrid } from "./support/page.mjs";
import { browserAndSite, drills, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

const drillOf = (page) => drills.find((d) => d.page === page);
const kindPage = (drill, kind) => ({
  ...drill,
  page: drill.kinds.find((k) => k.kind === kind).page,
});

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
  for (const name of [...names].sort((a, b) => b.length - a.length))
    rest = rest.split(name).join("|");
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
    const shape = [...document.querySelectorAll("#map path")].find(
      (p) => p.dataset.name === wanted,
    );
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

// A capital as a learner may type it: each letter in the other case, and
// some with marks, within Latin-1 or beyond it; `shown` is how the drill
// writes it back, in the screen's plain letters.
const MARKED = {
  latin1: { a: "á", e: "é", i: "í", o: "ô", u: "ü", n: "ñ", c: "ç" },
  beyond: { a: "ă", e: "ě", i: "ī", o: "ő", u: "ű", s: "š", z: "ž", c: "č", n: "ń", r: "ř" },
};
function asTyped(capital, marks) {
  const shown = [...capital]
    .map((ch) => (ch === ch.toUpperCase() ? ch.toLowerCase() : ch.toUpperCase()))
    .join("");
  const marked = (ch) => marks[ch.toLowerCase()] ?? ch.toLowerCase();
  const typed = [...shown]
    .map((ch) => (ch === ch.toLowerCase() ? marked(ch) : marked(ch).toUpperCase()))
    .join("");
  assert.notEqual(typed, shown, `${capital} takes marks`);
  return { typed, shown };
}

// The capital with one letter left out, from its middle.
function misspelled(capital) {
  let at = Math.floor(capital.length / 2);
  while (!/[A-Za-z]/.test(capital[at])) at += 1;
  return capital.slice(0, at) + capital.slice(at + 1);
}
const forgivable = (capital) => capital.replace(/[^A-Za-z0-9]/g, "").length >= 6;

const typedField = (page) =>
  page.evaluate(() => {
    const field = document.getElementById("answer-field");
    const attribute = (name) => field.getAttribute(name);
    return {
      tag: field.tagName,
      type: field.type,
      label: field.labels[0]?.textContent ?? "",
      off: ["autocomplete", "autocorrect", "autocapitalize", "spellcheck"].map(attribute),
      focused: document.activeElement === field,
      value: field.value,
    };
  });

// Answers with `text` typed, then Enter; the panel as said.
async function typeAndEnter(page, text, answer = text) {
  await typeAnswer(page, text, answer);
  await toPanel(page, () => page.keyboard.press("Enter"));
  return shown(page);
}

async function clearField(page) {
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Backspace");
  await waitForAnswerRow(page, "");
  assert.equal((await typedField(page)).value, "");
}

test("the capital typed: a real text field; blank Enter does nothing; letters beyond the screen's, a paste up to the line's length, marks and case aside; a typo of a long name forgiven; the capital given after three misses", async () => {
  const africa = drillOf("africa");
  await withKindPage(africa, "type", async ({ page, context }) => {
    await press(page, "a");
    const field = await typedField(page);
    assert.deepEqual(
      { ...field, value: undefined },
      {
        tag: "INPUT",
        type: "text",
        label: "Your answer",
        off: ["off", "off", "none", "false"],
        focused: true,
        value: undefined,
      },
      "a text field, focused at the question, that corrects nothing",
    );
    const first = askedIn(africa, "type", (await shown(page)).question);
    await expectAccessible(page, "the typed question");

    // Enter with nothing or blanks typed answers nothing: the keys after
    // it are still typed into the answer.
    await page.keyboard.press("Enter");
    await typeAnswer(page, "x");
    await page.keyboard.press("Backspace");
    await typeAnswer(page, "  ");
    await page.keyboard.press("Enter");
    await typeAnswer(page, "y", "  y");
    assert.equal((await shown(page)).panel, false, "still the question");
    await clearField(page);
    // A letter the screen cannot write is taken as "?", and is taken back.
    await typeAnswer(page, "Ж", "?");
    assert.equal((await typedField(page)).value, "?");
    await page.keyboard.press("Backspace");
    await waitForAnswerRow(page, "");
    // A paste is taken as typed, up to the line's length.
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const long = "Abcdefghijklmnopqrstuvwxyz".repeat(2);
    await page.evaluate((text) => navigator.clipboard.writeText(text), long);
    await page.keyboard.press("Control+V");
    await waitForAnswerRow(page, long.slice(0, 36));
    await clearField(page);

    // The capital in the other case and with marks: right.
    const capital = africa.capitals[first];
    const latin1 = asTyped(capital, MARKED.latin1);
    let said = await typeAndEnter(page, latin1.typed, latin1.shown);
    assert.equal(said.verdict, RIGHT, latin1.typed);
    assert.equal(said.chosen, `You typed ${latin1.shown}.`);
    assert.equal((await typedField(page)).value, latin1.shown, "the field as the drill has it");
    assert.equal(said.score, score(1, 1));

    // Three misses on a nation, the last of which gives its capital.
    await press(page, " ");
    const missed = askedIn(africa, "type", (await shown(page)).question);
    for (const tries of [1, 2, 3]) {
      assert.equal((await typedField(page)).value, "", "an empty field at each question");
      said = await typeAndEnter(page, "Qqqq");
      const verdict =
        tries < 3 ? WRONG : `Sorry -- the capital is ${spaced(africa.capitals[missed])}.`;
      assert.equal(said.verdict, verdict, `miss ${tries}`);
      await press(page, " ");
      const now = askedIn(africa, "type", (await shown(page)).question);
      if (tries < 3) assert.equal(now, missed, "the same nation after a miss");
      else assert.notEqual(now, missed, "another nation once the capital is given");
    }

    // Letters beyond Latin-1 reach the drill as the letters they are.
    const beyond = asTyped(
      africa.capitals[askedIn(africa, "type", (await shown(page)).question)],
      MARKED.beyond,
    );
    said = await typeAndEnter(page, beyond.typed, beyond.shown);
    assert.equal(said.verdict, RIGHT, beyond.typed);

    // On until a capital long enough to forgive a letter left out.
    for (let asked = 0; ; asked++) {
      assert.ok(asked < 200, "a long capital within 200 questions");
      await press(page, " ");
      const nation = askedIn(africa, "type", (await shown(page)).question);
      const name = africa.capitals[nation];
      if (!forgivable(name)) {
        assert.equal((await typeAndEnter(page, name)).verdict, RIGHT, name);
        continue;
      }
      said = await typeAndEnter(page, misspelled(name));
      assert.equal(said.verdict, `Right -- it is spelled ${name}.`);
      break;
    }
  });
});

test("the capital typed on a phone: a tap on the screen opens the field, whose text a keyboard's words answer", async () => {
  const drill = drillOf("africa-today");
  const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };
  await withKindPage(
    drill,
    "type",
    async ({ page }) => {
      await page.tap("#screen-area");
      await page.waitForFunction(() => document.getElementById("reader-question").hidden === false);
      await page.evaluate(() => document.activeElement.blur());
      await page.tap("#screen-area");
      const field = await page.evaluate(() => {
        const input = document.getElementById("answer-field");
        const box = input.getBoundingClientRect();
        return {
          focused: document.activeElement === input,
          width: box.width,
          inWindow: box.left >= 0 && box.right <= innerWidth,
          // A phone zooms into a field whose text is smaller.
          fontPx: parseFloat(getComputedStyle(input).fontSize),
        };
      });
      assert.equal(field.focused, true, "the tap gives the field the focus");
      assert.equal(field.inWindow, true, "the field within the phone's width");
      assert.ok(field.width >= 200, `a field ${field.width} px wide`);
      assert.ok(field.fontPx >= 16, `its text ${field.fontPx} px`);
      // A phone's keyboard gives words, not keys.
      const { asked } = await rightAnswer(page, drill, "type");
      await page.keyboard.insertText(drill.capitals[asked]);
      await waitForAnswerRow(page, drill.capitals[asked]);
      await toPanel(page, () => page.keyboard.press("Enter"));
      assert.equal((await shown(page)).verdict, RIGHT);
    },
    { context: phone },
  );
});

// A progress text of a drill's, as another kind's page left it.
const PLANTED = "geovanta progress 2\n1 2026-12-23 2026-12-22 2026-12-22 Mali\nend\n";

test("each kind's learn page keeps its own progress: an answer on where's learn page leaves the others' as they were, and its Save names the file after its kind", async () => {
  const africa = drillOf("africa");
  const where = kindPage(africa, "where").page;
  const key = (name) => `geovanta.progress.${name}`;
  const context = await shared.browser.newContext({ viewport: { width: 1280, height: 800 } });
  try {
    await context.clock.setFixedTime(fixedTime(0));
    const page = await context.newPage();
    await page.goto(`${shared.site.origin}/${where}-learn.html`);
    await waitForFirstFrame(page);
    const others = [africa.page, kindPage(africa, "reverse").page, kindPage(africa, "type").page];
    await page.evaluate(
      ([names, text]) => names.forEach((name) => localStorage.setItem(name, text)),
      [others.map(key), PLANTED],
    );
    await page.reload();
    await waitForFirstFrame(page);
    await press(page, "a");
    const { asked, verdict } = await answerRightly(page, africa, "where");
    assert.equal(verdict, RIGHT);
    await page.waitForFunction((k) => localStorage.getItem(k) !== null, key(where));
    const mine = progressText(await page.evaluate((k) => localStorage.getItem(k), key(where)));
    assert.deepEqual(Object.keys(mine.nations), [spaced(africa.nationNames[asked])]);
    assert.equal(mine.nations[spaced(africa.nationNames[asked])].last, "2026-12-22");
    for (const other of others) {
      const text = await page.evaluate((k) => localStorage.getItem(k), key(other));
      assert.equal(text, PLANTED, `${other}'s progress as it was`);
    }
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
    assert.equal(download.suggestedFilename(), `${where}.progress`);
    assert.equal(
      readFileSync(await download.path(), "utf8"),
      await page.evaluate((k) => localStorage.getItem(k), key(where)),
    );
  } finally {
    await context.close();
  }
});

// Each kind's drill as its own file and in the file with every drill, from
// disk with the network off: its first question answered rightly.
for (const [form, address] of [
  ["its own file", (page) => pathToFileURL(path.join(siteDir, "offline", `${page}.html`)).href],
  [
    "the file with every drill",
    (page) => `${pathToFileURL(path.join(siteDir, "offline", "geovanta.html")).href}#${page}`,
  ],
]) {
  for (const kind of ["reverse", "where", "type"]) {
    test(`${kind}: each drill's first question, in ${form}, offline`, async () => {
      const context = await shared.browser.newContext({ offline: true });
      try {
        await context.clock.setFixedTime(fixedTime(17));
        const page = await context.newPage();
        const problems = [];
        page.on("pageerror", (error) => problems.push(error.message));
        for (const drill of drills) {
          const name = kindPage(drill, kind).page;
          await page.goto(address(name));
          await waitForFirstFrame(page);
          await press(page, "a");
          const row = (await readGrid(page)).find((r) => r.text.startsWith(QUESTION_OPENS[kind]));
          assert.ok(row, `${name}: the question on the screen`);
          const { verdict } = await answerRightly(page, drill, kind);
          assert.equal(verdict, RIGHT, `${name} in ${form}`);
        }
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
}
