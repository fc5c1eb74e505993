// The drill and its learn page at every window from a phone held upright or
// sideways to a laptop's, at 100, 200 and 400 % zoom: after an answer the
// verdict and the score are in the window, not covered by the keys or the
// learn page's panel, and nothing scrolls sideways.

import assert from "node:assert/strict";

import { atZooms, openDrill, press } from "./support/drill.mjs";
import { browserAndSite, drills, test } from "./support/site.mjs";

const shared = browserAndSite();

const drill = drills.find((d) => d.page === "europe") ?? drills[0];

const windows = [
  [320, 568],
  [568, 320],
  [768, 1024],
  [1024, 768],
  [1366, 768],
];
// A window under 200 CSS px across (a phone at 200 %, a tablet at 400 %)
// holds 12 to 15 characters of the grid's text, which zoom never makes
// smaller, to a line, and one under 180 down (a phone on its side at 200 %)
// 6 of its rows: left out, as a phone at 400 % (80 px across) is.
const sizes = atZooms(windows, { width: 200, height: 180 });

// Where the rows that say the verdict and the score are, and whether each
// is the topmost thing at its first and its last character.
const verdictAndScore = (page) =>
  page.evaluate(() => {
    const rows = [...document.querySelectorAll("#screen .row")];
    const text = (row) => row.textContent.replace(/ +/g, " ").trim();
    const wanted = rows.filter((row) =>
      /^(That is correct\.|Sorry, that is not correct\.|\d+ correct out of \d+|for a score of)/.test(
        text(row),
      ),
    );
    const seen = (row, x, y) => row.contains(document.elementFromPoint(x, y));
    return wanted.map((row) => {
      const box = row.getBoundingClientRect();
      const end = box.left + (text(row).length / 40) * box.width;
      const middle = (box.top + box.bottom) / 2;
      return {
        text: text(row),
        top: box.top,
        bottom: box.bottom,
        left: box.left,
        right: box.right,
        uncovered: seen(row, box.left + 2, middle) && seen(row, end - 2, middle),
      };
    });
  });

for (const learn of [false, true]) {
  const page = learn ? { ...drill, page: `${drill.page}-learn` } : drill;
  test(`${page.page}: after an answer the verdict and the score are in view at every size`, async () => {
    for (const { zoom, width, height } of sizes) {
      const what = `${width}x${height} CSS px at ${zoom * 100} %`;
      const opened = await openDrill(shared, page, {
        context: { viewport: { width, height }, deviceScaleFactor: zoom, hasTouch: true },
      });
      try {
        await press(opened.page, "a");
        // "None of the above" is never the capital: a wrong answer.
        await press(opened.page, "5");
        // Once the map has drawn the nation, and the frame after it has
        // painted.
        await opened.page.waitForSelector("#map[data-nation]", { state: "attached" });
        await opened.page.evaluate(
          () =>
            new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
        );
        const rows = await verdictAndScore(opened.page);
        assert.equal(rows.length, 3, `${what}: the verdict and two score rows`);
        for (const row of rows) {
          assert.ok(row.top >= 0 && row.bottom <= height, `${what}: "${row.text}" in the window`);
          assert.ok(row.left >= 0 && row.right <= width, `${what}: "${row.text}" across`);
          assert.ok(row.uncovered, `${what}: "${row.text}" not covered`);
        }
        const sideways = await opened.page.evaluate(
          () => document.documentElement.scrollWidth - innerWidth,
        );
        assert.ok(sideways <= 0, `${what}: no scrolling sideways`);
      } finally {
        await opened.context.close();
      }
    }
  });
}

// A typed answer's verdict stands ten rows above the score: where a window
// holds both, both are in view after a wrong answer; where it does not (a
// laptop at 400 %), the verdict is, before the score.
test("the capital typed: after a wrong answer its verdict is in view at every size, and the score where both fit", async () => {
  const typed = drill.kinds.find((kind) => kind.typed);
  for (const { zoom, width, height } of sizes) {
    const what = `${width}x${height} CSS px at ${zoom * 100} %`;
    const opened = await openDrill(
      shared,
      { ...drill, page: typed.page },
      { context: { viewport: { width, height }, deviceScaleFactor: zoom, hasTouch: true } },
    );
    try {
      await press(opened.page, "a");
      await opened.page.keyboard.type("zzzzzz");
      await press(opened.page, "Enter");
      await opened.page.evaluate(
        () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
      );
      const rows = await verdictAndScore(opened.page);
      assert.equal(rows.length, 3, `${what}: the verdict and two score rows`);
      const [verdict, , scoreEnd] = rows;
      const area = await opened.page.evaluate(() => {
        const box = document.querySelector("#screen-area").getBoundingClientRect();
        return { top: Math.max(0, box.top), bottom: Math.min(innerHeight, box.bottom) };
      });
      const inView = (row) => row.top >= area.top - 1 && row.bottom <= area.bottom + 1;
      assert.ok(inView(verdict), `${what}: "${verdict.text}" in view`);
      if (scoreEnd.bottom - verdict.top <= area.bottom - area.top) {
        for (const row of rows) assert.ok(inView(row), `${what}: "${row.text}" in view`);
      }
    } finally {
      await opened.context.close();
    }
  }
});
