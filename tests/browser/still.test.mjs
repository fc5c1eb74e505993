// A page that stands still: the map has its place from the introduction,
// so that at the first answer, when it fills in the nation asked, nothing
// on the page moves or changes size, the grid's text least of all; at
// every window from a phone's to a desktop's, at 100 to 400 % zoom. The
// map keeps its proportions wherever it is drawn.

import assert from "node:assert/strict";

import { atZooms, openDrill, press } from "./support/drill.mjs";
import { browserAndSite, drills, test } from "./support/site.mjs";

const shared = browserAndSite();

const drill = drills.find((d) => d.page === "europe") ?? drills[0];

const windows = [
  [320, 568],
  [390, 844],
  [568, 320],
  [844, 390],
  [768, 1024],
  [1024, 768],
  [1366, 768],
  [1920, 1080],
];
// A phone's window past 200 % is under 150 CSS px across or down, where no
// page of 40 columns can be read: left out.
const sizes = atZooms(windows, { width: 150, height: 150 });

// Where each part of the page stands, in the page's own coordinates, and
// the grid's text size; the screen within its area, whose rows scroll
// there, in the area's own: its outline's left, top and width (where its
// rows wrap, a row that wraps makes it taller below it), and the rows of
// the question and its options.
const standing = (page) =>
  page.evaluate(() => {
    const box = (selector) => {
      const element = document.querySelector(selector);
      if (!element || !element.checkVisibility()) return null;
      const r = element.getBoundingClientRect();
      return [r.left + scrollX, r.top + scrollY, r.width, r.height].map((v) => Math.round(v));
    };
    const area = document.querySelector("#screen-area");
    const inArea = (element) => {
      const r = element.getBoundingClientRect();
      const at = area.getBoundingClientRect();
      return [r.left - at.left + area.scrollLeft, r.top - at.top + area.scrollTop, r.width];
    };
    const rows = [...document.querySelectorAll("#screen .row")];
    const asked = rows.filter((row) => row.textContent.trim() !== "").slice(2, 9);
    return {
      outer: {
        header: box("#drill-header"),
        area: box("#screen-area"),
        keys: box("#keys"),
        mapArea: box("#map-area"),
        frame: box("#map-frame"),
        caption: box("#map-caption"),
        line: box("#map-small"),
        font: getComputedStyle(document.querySelector("#screen")).fontSize,
      },
      drill: inArea(document.querySelector("#drill")).map(Math.round),
      asked: asked.map((row) => [row.textContent.trim(), ...inArea(row).map(Math.round)]),
    };
  });

const afterPaint = (page) =>
  page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );

test(`${drill.page}: nothing moves or changes size at the first answer, at every size and zoom`, async () => {
  for (const { zoom, width, height } of sizes) {
    const what = `${width}x${height} CSS px at ${zoom * 100} %`;
    const opened = await openDrill(shared, drill, {
      context: { viewport: { width, height }, deviceScaleFactor: zoom, hasTouch: true },
    });
    try {
      const { page } = opened;
      // The region drawn plain at the introduction, once its map has come.
      await page.waitForSelector("#map-frame svg", { state: "attached" });
      await afterPaint(page);
      const atIntroduction = await standing(page);
      await press(page, "a");
      await afterPaint(page);
      const atQuestion = await standing(page);
      await press(page, "5");
      await page.waitForSelector("#map[data-nation]", { state: "attached" });
      await afterPaint(page);
      const atPanel = await standing(page);
      assert.deepEqual(
        atQuestion.outer,
        atIntroduction.outer,
        `${what}: from the introduction to a question`,
      );
      assert.deepEqual(atPanel.outer, atQuestion.outer, `${what}: at the first answer`);
      assert.deepEqual(atPanel.drill, atQuestion.drill, `${what}: the screen at the first answer`);
      assert.deepEqual(
        atPanel.asked,
        atQuestion.asked,
        `${what}: the question and its options at the first answer`,
      );
      // The map shows where there is room for it, else the line that says
      // so; either has its place from the start.
      const { frame, line } = atPanel.outer;
      assert.ok(frame || line, `${what}: the map or the line for it`);
      if (frame) {
        const [, , frameWidth, frameHeight] = frame;
        const proportion = frameWidth / frameHeight;
        const [mapWidth, mapHeight] = await page.evaluate(() => {
          const { width, height } = document.querySelector("#map-frame svg").viewBox.baseVal;
          return [width, height];
        });
        assert.ok(
          Math.abs(proportion - mapWidth / mapHeight) < 0.03,
          `${what}: the map drawn ${frameWidth}x${frameHeight}, in its own proportions`,
        );
        assert.ok(frameWidth >= 180, `${what}: a map ${frameWidth} px across`);
      }
      const sideways = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
      assert.ok(sideways <= 0, `${what}: no scrolling sideways`);
    } finally {
      await opened.context.close();
    }
  }
});

// On a laptop the map takes about half the width beside the screen, whose
// keys line up under it; on a phone held upright the map stands above the
// screen and the keys span the screen's width.
test(`${drill.page}: the map beside the screen on a laptop, above it on a phone, the keys under the screen`, async () => {
  for (const [width, height, place] of [
    [1366, 768, "beside"],
    [1920, 1080, "beside"],
    [390, 844, "above"],
    [320, 568, "above"],
  ]) {
    const what = `${width}x${height}`;
    const opened = await openDrill(shared, drill, { context: { viewport: { width, height } } });
    try {
      await opened.page.waitForSelector("#map-frame svg", { state: "attached" });
      const at = await opened.page.evaluate(() =>
        Object.fromEntries(
          ["#map-frame", "#drill", "#keys"].map((selector) => {
            const r = document.querySelector(selector).getBoundingClientRect();
            return [selector.slice(1), [r.left, r.top, r.width, r.height].map(Math.round)];
          }),
        ),
      );
      const [frameLeft, frameTop, frameWidth, frameHeight] = at["map-frame"];
      const [drillLeft, drillTop, drillWidth] = at.drill;
      const [keysLeft, keysTop, keysWidth] = at.keys;
      if (place === "beside") {
        assert.ok(frameLeft >= drillLeft + drillWidth, `${what}: the map right of the screen`);
        assert.ok(
          frameWidth >= 0.4 * width && frameWidth <= 0.65 * width,
          `${what}: a map ${frameWidth} px across, about half the width`,
        );
      } else {
        assert.ok(frameTop + frameHeight <= drillTop, `${what}: the map above the screen`);
      }
      assert.ok(keysTop >= drillTop, `${what}: the keys under the screen`);
      assert.ok(
        Math.abs(keysLeft - drillLeft) <= 6 && Math.abs(keysWidth - drillWidth) <= 12,
        `${what}: the keys (${keysLeft}, ${keysWidth}) line up with the screen (${drillLeft}, ${drillWidth})`,
      );
    } finally {
      await opened.context.close();
    }
  }
});
