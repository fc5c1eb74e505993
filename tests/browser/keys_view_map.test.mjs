// Keys typed faster than the drill takes them, the rows a short window
// keeps in view, and the map on a network that fails or is slow: keys
// typed ahead are taken in the order typed and none carried into the next
// run or onto a screen not yet shown; at a question the question stays in
// view where its options do not all fit; a map that did not arrive comes
// at a later screen, and a map that arrives late shows the screen shown
// last.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";

import {
  fixedTime,
  frames,
  openHeld,
  press,
  waitForFirstFrame,
  withOpenDrill,
} from "./support/drill.mjs";
import { expectScreen, readGrid } from "./support/page.mjs";
import { browserAndSite, drills, model, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

const drill = drills.find((d) => d.page === "europe");
const era = JSON.parse(readFileSync(path.join(siteDir, "europe-map.json"), "utf8")).classic;

const withDrill = (options, body) => withOpenDrill(shared, drill, options, body);

const gridRows = async (page) => (await readGrid(page)).map((row) => row.text);

// A key as the screen model names it, as a keydown's key and code.
const domKey = (name) => {
  if (name === "space") return [" ", "Space"];
  if (/^\d$/.test(name)) return [name, `Digit${name}`];
  return [name, `Key${name.toUpperCase()}`];
};

// Keys typed ahead of the drill: every keydown sent within one task, so
// that the drill, which takes the first, finds the others waiting.
const typeAhead = (page, names) =>
  page.evaluate((keys) => {
    const target = document.querySelector("#drill");
    for (const [key, code] of keys) {
      target.dispatchEvent(
        new KeyboardEvent("keydown", { key, code, bubbles: true, cancelable: true }),
      );
    }
  }, names.map(domKey));

// Waits a while for the grid to show `rows`; what it shows then is for the
// test to compare.
const settlesOn = (page, rows) =>
  page
    .waitForFunction(
      (wanted) =>
        [...document.querySelectorAll("#screen .row")].every(
          (row, r) => row.textContent === wanted[r],
        ),
      rows,
      { timeout: 5_000 },
    )
    .catch(() => {});

test("keys typed ahead of the drill are taken in the order typed", async () => {
  for (const [shown, ahead] of [
    [[], ["a", "5", "space", "3"]],
    [["a"], ["1", "space", "2", "space", "4"]],
  ]) {
    await withDrill({}, async ({ page }) => {
      for (const key of shown) await press(page, key);
      await typeAhead(page, ahead);
      const expected = model(drill, 0, [...shown, ...ahead]);
      await settlesOn(page, expected.rows);
      await expectScreen(assert, page, expected, `${ahead.join(" ")} typed ahead after ${shown}`);
    });
  }
});

test("keys typed ahead of the end of a run are not carried into the next", async () => {
  await withDrill({}, async ({ page }) => {
    await press(page, "a");
    await press(page, "5");
    // X ends the run at the panel; what follows it is typed too late.
    await typeAhead(page, ["x", "a", "3"]);
    await page.locator("#end").waitFor();
    const before = await frames(page);
    await page.click("#play-again");
    await page.waitForFunction(
      (n) => Number(document.querySelector("#screen").dataset.frames) > n,
      before,
    );
    // A key the new run found waiting would have been taken at once, before
    // its first frame was counted.
    await expectScreen(assert, page, model(drill, 0, []), "Play again: the introduction");
    await press(page, "a");
    await expectScreen(assert, page, model(drill, 0, ["a"]), "the new run's first question");
  });
});

// The typed kind's field takes characters from the start, before the
// drill has shown anything: none of them reaches the drill.
test("characters typed before the first frame answer nothing", async () => {
  const typed = drills
    .flatMap((d) => d.kinds)
    .find((kind) => kind.typed && kind.page.startsWith("europe"));
  const newContext = async () => {
    const context = await shared.browser.newContext({ viewport: { width: 800, height: 600 } });
    await context.clock.setFixedTime(fixedTime(0));
    return context;
  };
  // The screens of the page left alone, to hold the other against.
  const aloneContext = await newContext();
  const alone = await aloneContext.newPage();
  await alone.goto(`${shared.site.origin}/${typed.page}.html`);
  await waitForFirstFrame(alone);
  const introduction = await gridRows(alone);
  await press(alone, "a");
  const question = await gridRows(alone);
  await aloneContext.close();

  const context = await newContext();
  try {
    const page = await context.newPage();
    const release = await openHeld(shared, page, typed.page);
    await page.locator("#answer-field").focus();
    await page.keyboard.type("ab");
    release();
    await waitForFirstFrame(page);
    assert.deepEqual(await gridRows(page), introduction, "the introduction, not begun");
    await press(page, "a");
    assert.deepEqual(await gridRows(page), question, "the first question, nothing typed");
    assert.equal(await page.locator("#answer-field").inputValue(), "");
  } finally {
    await context.close();
  }
});

// The rows, 1-based, that the screen's area shows whole, and in the window.
const rowsInView = (page) =>
  page.evaluate(() => {
    const area = document.querySelector("#screen-area").getBoundingClientRect();
    const top = Math.max(area.top, 0);
    const bottom = Math.min(area.bottom, innerHeight);
    return [...document.querySelectorAll("#screen .row")]
      .map((row, r) => [row.getBoundingClientRect(), r + 1])
      .filter(([box]) => box.top >= top - 1 && box.bottom <= bottom + 1)
      .map(([, r]) => r);
  });

const painted = (page) =>
  page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );

// Windows with room for a few of the screen's rows: a phone on its side
// and upright at 200 %, a laptop at 400 %.
test("a window too short for the question and its options keeps the question in view", async () => {
  for (const [width, height, zoom] of [
    [568, 320, 2],
    [320, 568, 2],
    [1024, 768, 4],
  ]) {
    const viewport = { width: Math.round(width / zoom), height: Math.round(height / zoom) };
    await withDrill({ context: { viewport, deviceScaleFactor: zoom } }, async ({ page }) => {
      // The first question, and the same nation asked again after a miss,
      // whose panel had scrolled to its verdict and score.
      const pressed = [];
      for (const [keys, what] of [
        [["a"], "the first question"],
        [["5", "space"], "after a miss"],
      ]) {
        for (const key of keys) await press(page, key === "space" ? "Space" : key);
        pressed.push(...keys);
        await painted(page);
        const screen = model(drill, 0, pressed);
        const question = screen.rows.findIndex((row) => row.startsWith("Which of")) + 1;
        const lastOption = screen.rows.findIndex((row) => row.includes("5 - ")) + 1;
        const seen = await rowsInView(page);
        const where = `${width}x${height} at ${zoom * 100} %, ${what}`;
        assert.ok(
          seen.includes(question) && seen.includes(question + 1),
          `${where}: the question's rows ${question} and ${question + 1} in view, not ${seen}`,
        );
        assert.ok(!seen.includes(lastOption), `${where}: a window too short for every option`);
      }
    });
  }
});

// The nation the question asks and the digit of its capital.
async function asked(page) {
  const text = await page.locator("#reader-question-text").textContent();
  const name = text.replace("Which of the following is the capital of ", "").replace(" (1-5)?", "");
  const nation = era.n.find((n) => n.n.replace(/ +/g, " ").trim() === name);
  assert.ok(nation, `the map has ${name}`);
  const options = await page.locator("#reader-options button").allTextContents();
  const right = options.findIndex((option) => option.startsWith(`${nation.c}, option`));
  return { nation: nation.n, rightKey: String(right + 1) };
}

const mapNation = (page) =>
  page.evaluate(() => ({
    nation: document.querySelector("#map").dataset.nation ?? null,
    asked: [...document.querySelectorAll("#map path.asked")].map((p) => p.dataset.name),
    said: document.querySelector("#map-said").textContent,
  }));

// The map's code and its data, as a served page asks for them: with the
// site's worker kept out, so that every request is the page's own.
const network = { serviceWorkers: "block" };
const mapParts = [
  ["code", "**/map.js"],
  ["data", "**/europe-map.json"],
];

// A network that answers each request for one part of the map only when
// the test opens its way ("open": the next request's), failing those that
// `fails` numbers (1 the first); one past the last opened goes on waiting.
function heldNetwork(fails) {
  const gates = [];
  const gate = (n) => {
    while (gates.length <= n) {
      let open;
      const opened = new Promise((resolve) => (open = resolve));
      gates.push({ opened, open });
    }
    return gates[n];
  };
  let asked = 0;
  let opened = 0;
  return {
    route: async (route) => {
      const n = asked++;
      await gate(n).opened;
      if (fails.includes(n + 1)) await route.abort("failed");
      else await route.continue();
    },
    open: () => gate(opened++).open(),
    asked: () => asked,
  };
}

// The map's stories on a bad network, each as the requests that fail, what
// the learner and the network do in turn, and what the map shows at the
// end: the nation answered last, or the region alone at a question.
const stories = [
  [
    "failed at the introduction, asked again at the next screen",
    [1],
    ["open", "failed", "begin", "answer", "open"],
    "answered",
  ],
  ["held until the panel", [], ["begin", "answer", "open"], "answered"],
  ["held until the next question", [], ["begin", "answer", "go on", "open"], "region"],
  [
    "failed at the question, asked again at the panel and held until the next question",
    [1],
    ["begin", "open", "failed", "answer", "go on", "open"],
    "region",
  ],
];

test("a map that did not arrive comes at a later screen, and one that comes late shows the screen shown last", async () => {
  for (const [part, pattern] of mapParts) {
    for (const [story, fails, steps, ending] of stories) {
      const held = heldNetwork(fails);
      const prepare = (page) => page.route(pattern, held.route);
      await withDrill({ prepare, context: network }, async ({ page, problems }) => {
        const what = `its ${part} ${story}`;
        const failures = () =>
          problems.filter((problem) => problem.startsWith("the map could not be loaded")).length;
        let answered = null;
        for (const step of steps) {
          if (step === "open") held.open();
          if (step === "begin") await press(page, "a");
          if (step === "go on") await press(page, "Space");
          if (step === "answer") {
            answered = await asked(page);
            await press(page, answered.rightKey);
          }
          if (step === "failed") {
            const before = failures();
            while (failures() === before) await page.waitForTimeout(50);
          }
        }
        if (ending === "answered") {
          await page
            .waitForFunction(
              (n) => document.querySelector("#map").dataset.nation === n,
              answered.nation,
              { timeout: 10_000 },
            )
            .catch(() => {});
          const shown = await mapNation(page);
          assert.equal(shown.nation, answered.nation, `${what}: the nation answered`);
          assert.deepEqual(shown.asked, [answered.nation], `${what}: it alone filled`);
          return;
        }
        await page.waitForSelector("#map-frame svg path.land", { state: "attached" });
        await painted(page);
        assert.deepEqual(
          await mapNation(page),
          { nation: null, asked: [], said: "" },
          `${what}: the region alone at the question`,
        );
        const next = await asked(page);
        await press(page, next.rightKey);
        await page.waitForFunction(
          (n) => document.querySelector("#map").dataset.nation === n,
          next.nation,
        );
      });
    }
  }
});

// The marks' sizes as drawn, in CSS px: the capital's dot across and its
// name's height.
const marksPx = (page) =>
  page.evaluate(() => ({
    dot: document.querySelector("#map circle.capital").getBoundingClientRect().width,
    name: document.querySelector("#map text.label").getBoundingClientRect().height,
  }));

// The marks are sized in CSS px whatever the size the map is drawn at: a
// phone turned at a panel draws them again at the map's new size.
test("a phone turned at a panel draws the map's marks again at its new size", async () => {
  for (const [from, to] of [
    [
      { width: 844, height: 390 },
      { width: 390, height: 844 },
    ],
    [
      { width: 390, height: 844 },
      { width: 844, height: 390 },
    ],
  ]) {
    await withDrill({ context: { viewport: from, hasTouch: true } }, async ({ page }) => {
      await press(page, "a");
      const { nation, rightKey } = await asked(page);
      await press(page, rightKey);
      await page.waitForFunction(
        (n) => document.querySelector("#map").dataset.nation === n,
        nation,
      );
      const before = await marksPx(page);
      const scale = () =>
        page.evaluate(() => document.querySelector("#map-frame svg").getScreenCTM().a);
      const drawnAt = await scale();
      await page.setViewportSize(to);
      // Drawn again a frame or two after the map takes its new size.
      await page
        .waitForFunction(
          ([a, dot]) => {
            const svg = document.querySelector("#map-frame svg");
            const drawn = document.querySelector("#map circle.capital").getBoundingClientRect();
            return svg.getScreenCTM().a !== a && Math.abs(drawn.width - dot) < 0.5;
          },
          [drawnAt, before.dot],
          { timeout: 5_000 },
        )
        .catch(() => {});
      const after = await marksPx(page);
      const what = `${from.width}x${from.height} turned to ${to.width}x${to.height}`;
      assert.notEqual(await scale(), drawnAt, `${what}: the map drawn at another size`);
      assert.ok(
        Math.abs(after.dot - before.dot) < 0.5,
        `${what}: a dot of ${before.dot} px, then ${after.dot}`,
      );
      assert.ok(after.name >= 14, `${what}: the capital's name ${after.name} px tall`);
    });
  }
});
