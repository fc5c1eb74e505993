// The drill and its learn page at every window from a phone held upright or
// sideways to a laptop's, at 100, 200 and 400 % zoom: after an answer the
// verdict and the score are in the window, not covered by the keys or the
// learn page's panel, and nothing scrolls sideways.

import assert from "node:assert/strict";

import { openDrill, press } from "./support/drill.mjs";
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
// Zoom as the page sees it: the window's CSS pixels shrink as the device's
// pixels per CSS pixel grow. A phone's window at 400 % is 80 CSS px across
// or down, where no page of 40 columns can be read: left out.
const sizes = windows.flatMap(([width, height]) =>
  [1, 2, 4]
    .map((zoom) => ({ zoom, width: Math.round(width / zoom), height: Math.round(height / zoom) }))
    .filter(({ width, height }) => Math.min(width, height) >= 150),
);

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
        // As the next frame paints it.
        await opened.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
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
