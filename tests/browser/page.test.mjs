// The page around the drill: its size on every window and zoom, the keys
// and the focus, the on-screen keys, the accessible layer, loading and its
// failures, other keyboard layouts, reduced motion and forced colours. Each
// test opens pages of its own, so that any of them runs alone by its name.

import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { copyFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

import {
  frames,
  onScreenKey,
  openDrill,
  openHeld,
  press,
  waitForFirstFrame,
  waitForKept,
  withOpenDrill,
} from "./support/drill.mjs";
import { serveSite } from "../../web/tools/serve.mjs";
import { QUESTION_OPENS } from "./support/kinds.mjs";
import { expectScreen, readGrid, statusText } from "./support/page.mjs";
import {
  browserAndSite,
  drills,
  launchWithProfile,
  model,
  siteDir,
  test,
} from "./support/site.mjs";

const shared = browserAndSite();

const drill = drills.find((d) => d.page === "europe") ?? drills[0];

const withDrill = (options, body) => withOpenDrill(shared, drill, options, body);

const layoutOf = (page) =>
  page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return {
        left: r.left,
        top: r.top,
        right: r.right,
        bottom: r.bottom,
        width: r.width,
        height: r.height,
      };
    };
    const grid = document.querySelector("#screen");
    const style = getComputedStyle(grid);
    return {
      scrollWidth: document.documentElement.scrollWidth,
      scrollHeight: document.documentElement.scrollHeight,
      screen: box(grid),
      drill: box(document.querySelector("#drill")),
      row: box(document.querySelector("#screen .row")).height,
      fontSize: parseFloat(style.fontSize),
      flow: document.querySelector("#drill").classList.contains("flow"),
      letterSpacing: parseFloat(style.letterSpacing) || 0,
      fortyGlyphs: (() => {
        const probe = document.createElement("span");
        probe.style.cssText = "position: absolute; white-space: pre";
        probe.textContent = "M".repeat(40);
        grid.appendChild(probe);
        const glyphs = probe.getBoundingClientRect().width;
        probe.remove();
        return glyphs;
      })(),
      keys: [...document.querySelectorAll("#keys button")].map(box),
      keysBox: box(document.querySelector("#keys")),
    };
  });

// The grid's text is one size at every window: 40 columns where they fit
// at it, its rows wrapped within the window where they do not (a phone
// upright), never smaller text.
test("the screen fits every window: its text at one size, cells as wide as the font's advance, rows of 24 px at least, keys of 44 px", async () => {
  for (const [width, height] of [
    [1366, 768],
    [1024, 768],
    [3840, 2160],
    [320, 568],
    [568, 320],
  ]) {
    await withDrill(
      { context: { viewport: { width, height }, hasTouch: true } },
      async ({ page }) => {
        const layout = await layoutOf(page);
        const what = `${width}x${height}`;
        assert.ok(layout.scrollWidth <= width, `${what}: no scrolling sideways`);
        const { screen } = layout;
        assert.ok(
          screen.left >= 0 && screen.right <= width,
          `${what}: the screen across the window`,
        );
        assert.equal(layout.fontSize, 18, `${what}: the grid's text at its one size`);
        assert.ok(layout.row >= 24, `${what}: rows of ${layout.row} px`);
        // Words read as words: each cell is the font's own advance.
        assert.equal(layout.letterSpacing, 0, `${what}: no spacing between glyphs`);
        if (width >= 568) {
          assert.equal(layout.flow, false, `${what}: 40 columns fit`);
          assert.ok(
            Math.abs(screen.width - layout.fortyGlyphs) < 1,
            `${what}: 40 glyphs of ${layout.fortyGlyphs} px across a screen of ${screen.width}`,
          );
        } else {
          assert.equal(layout.flow, true, `${what}: the rows wrap within the window`);
          assert.ok(screen.width >= 0.85 * width, `${what}: the screen fills the width`);
        }
        assert.ok(layout.fontSize <= layout.row, `${what}: glyphs within their rows`);
        // An inner margin: no column touches the outline.
        assert.ok(
          screen.left - layout.drill.left >= 4 && layout.drill.right - screen.right >= 4,
          `${what}: a margin inside the outline`,
        );
        assert.ok(layout.keysBox.bottom <= height, `${what}: keys inside`);
        // The keys in one row as wide as the screen's outline where the
        // window is narrow, each still a target of 28 px across at least,
        // and 32 px tall at least where the window is short.
        const [leastWidth, leastHeight] = [width <= 480 ? 28 : 44, height <= 320 ? 32 : 44];
        for (const key of layout.keys) {
          assert.ok(
            key.width >= Math.min(leastWidth, leastHeight) && key.height >= leastHeight,
            `${what}: key of ${key.width}x${key.height}`,
          );
        }
        if (width <= 480) {
          assert.equal(new Set(layout.keys.map((key) => key.top)).size, 1, `${what}: one row`);
          assert.ok(
            Math.abs(layout.keysBox.left - layout.drill.left) <= 6 &&
              Math.abs(layout.keysBox.right - layout.drill.right) <= 6,
            `${what}: the keys line up with the screen`,
          );
        }
        // Where the window is tall enough the whole screen shows.
        if (height >= 768) {
          assert.ok(screen.bottom <= layout.keysBox.top, `${what}: the screen above the keys`);
          assert.ok(screen.top >= 0, `${what}: the screen inside the window`);
        }
      },
    );
  }
});

// Browser zoom as the page sees it: the window's CSS pixels shrink as the
// device's pixels per CSS pixel grow. The grid's text never gets smaller
// in CSS pixels as the zoom grows, so that it grows on the screen.
test("zoom from 100 to 400 % never makes the grid's text smaller, and the drill plays without scrolling sideways", async () => {
  for (const [windowWidth, windowHeight] of [
    [1024, 768],
    [1366, 768],
    [1920, 1080],
  ]) {
    let before = 0;
    for (const zoom of [1, 1.25, 1.5, 2, 3, 4]) {
      const [width, height] = [windowWidth, windowHeight].map((size) => Math.round(size / zoom));
      const what = `${windowWidth}x${windowHeight} at ${zoom * 100} %`;
      await withDrill(
        { context: { viewport: { width, height }, deviceScaleFactor: zoom } },
        async ({ page }) => {
          const layout = await layoutOf(page);
          assert.ok(layout.fontSize >= before, `${what}: text of ${layout.fontSize} px`);
          before = layout.fontSize;
          assert.ok(layout.scrollWidth <= width, `${what}: no scrolling sideways`);
          assert.ok(layout.screen.right <= width, `${what}: the screen's width inside the window`);
          await press(page, "a");
          const rows = (await readGrid(page)).map((row) => row.text);
          assert.deepEqual(rows, model(drill, 0, ["a"]).rows, `${what}: a question`);
        },
      );
    }
  }
});

test("blinking stops for reduced motion; reverse video holds in forced colours", async () => {
  const styles = (media) =>
    new Promise((resolve, reject) => {
      withDrill({}, async ({ page }) => {
        await page.emulateMedia(media);
        resolve(
          await page.evaluate(() => {
            const grid = document.querySelector("#screen .row");
            const probe = (name) => {
              const span = document.createElement("span");
              span.className = name;
              span.textContent = "X";
              grid.appendChild(span);
              const style = getComputedStyle(span);
              const result = {
                animation: style.animationName,
                color: style.color,
                background: style.backgroundColor,
              };
              span.remove();
              return result;
            };
            return { blink: probe("blink"), reverse: probe("reverse") };
          }),
        );
      }).catch(reject);
    });
  assert.equal((await styles({ reducedMotion: "no-preference" })).blink.animation, "blink");
  assert.equal((await styles({ reducedMotion: "reduce" })).blink.animation, "none");
  for (const forcedColors of ["none", "active"]) {
    const { reverse } = await styles({ forcedColors });
    assert.notEqual(
      reverse.background,
      reverse.color,
      `reverse video legible, forced colours ${forcedColors}`,
    );
    assert.notEqual(
      reverse.background,
      "rgba(0, 0, 0, 0)",
      `reverse video has a background, forced colours ${forcedColors}`,
    );
  }
  // In forced colours the chosen option keeps an outline and its sign, and
  // a drill without the focus is not dimmed into illegibility.
  await withDrill({}, async ({ page }) => {
    await page.emulateMedia({ forcedColors: "active" });
    await press(page, "a");
    await press(page, "5");
    const chosen = await page.evaluate(() => {
      const row = document.querySelector(".row.chosen");
      return {
        outline: getComputedStyle(row).outlineStyle,
        sign: getComputedStyle(row, "::before").content,
        verdict: getComputedStyle(document.querySelector(".row.verdict"), "::after").content,
      };
    });
    assert.deepEqual(chosen, { outline: "solid", sign: '"▶"', verdict: '"✗"' });
    const keysBox = await page.locator("#keys").boundingBox();
    await page.mouse.click(keysBox.x + 2, keysBox.y + 2);
    await page.locator("#paused").waitFor();
    assert.equal(await page.locator("#screen").evaluate((e) => getComputedStyle(e).opacity), "1");
  });
});

// What a screen shows and what has the focus.
const snapshot = async (page) => ({
  grid: (await readGrid(page)).map((row) => row.text).join("\n"),
  frames: await frames(page),
});
const focused = (page) =>
  page.evaluate(() => {
    const active = document.activeElement;
    return active.id || `${active.tagName} ${active.textContent}`;
  });

test("Tab and Shift+Tab move the focus at every screen and never reach the drill", async () => {
  await withDrill({}, async ({ page }) => {
    const keysToScreens = [[], ["a"], ["5"]];
    for (const keys of keysToScreens) {
      for (const key of keys) await press(page, key);
      await page.locator("#drill").focus();
      const before = await snapshot(page);
      const seen = [await focused(page)];
      for (const tab of ["Tab", "Tab", "Shift+Tab", "Shift+Tab"]) {
        await page.keyboard.press(tab);
        seen.push(await focused(page));
      }
      assert.deepEqual(await snapshot(page), before, `the screen unchanged after ${keys}`);
      assert.notEqual(seen[1], seen[0], "Tab moves the focus");
      assert.notEqual(seen[2], seen[1], "Tab moves the focus on");
      assert.equal(seen[3], seen[1], "Shift+Tab moves it back");
      assert.equal(seen[4], "drill", "and back to the drill");
    }
  });
});

test("the introduction's Begin in words is the first Tab from the drill", async () => {
  await withDrill({}, async ({ page }) => {
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "reader-begin");
    assert.equal(await page.locator("#reader-begin").isVisible(), true);
    await press(page, "Enter");
    await expectScreen(assert, page, model(drill, 0, ["\r"]), "Begin pressed");
  });
});

test("the keys the browser keeps do not start the drill", async () => {
  await withDrill({}, async ({ page }) => {
    const before = await snapshot(page);
    const taken = await page.evaluate(() => {
      const drillElement = document.querySelector("#drill");
      const send = (init) =>
        !drillElement.dispatchEvent(
          new KeyboardEvent("keydown", {
            bubbles: true,
            cancelable: true,
            ...init,
          }),
        );
      return [
        ["Tab", send({ key: "Tab", code: "Tab" })],
        ["Shift+Tab", send({ key: "Tab", code: "Tab", shiftKey: true })],
        ["F5", send({ key: "F5", code: "F5" })],
        ["F11", send({ key: "F11", code: "F11" })],
        ["F12", send({ key: "F12", code: "F12" })],
        ["Ctrl+C", send({ key: "c", code: "KeyC", ctrlKey: true })],
        ["Ctrl+R", send({ key: "r", code: "KeyR", ctrlKey: true })],
        ["Alt+F", send({ key: "f", code: "KeyF", altKey: true })],
        ["Meta+Q", send({ key: "q", code: "KeyQ", metaKey: true })],
      ];
    });
    assert.deepEqual(
      taken.filter(([, wasTaken]) => wasTaken),
      [],
    );
    // The drill waits on: nothing of those reached it, as a key it takes
    // shows.
    assert.deepEqual(await snapshot(page), before);
    await press(page, "ArrowDown");
    await expectScreen(assert, page, model(drill, 0, ["ext:Down"]), "an arrow begins");
  });
});

// The row of the screen that shows `text`, 1-based.
const rowOf = (screen, text) => screen.rows.findIndex((row) => row.includes(text)) + 1;

test("a tap or a click on an option's row answers it as its digit does; each row a 24 px target", async () => {
  for (const [how, hasTouch] of [
    ["tap", true],
    ["click", false],
  ]) {
    for (const answer of ["right", "wrong"]) {
      await withDrill({ context: { hasTouch } }, async ({ page }) => {
        const question = model(drill, 0, ["a"]);
        await press(page, "a");
        const key = question[answer];
        const row = page.locator(`#screen .row:nth-child(${rowOf(question, `${key} - `)})`);
        const box = await row.boundingBox();
        assert.ok(box.width >= 24 && box.height >= 24, `a target of ${box.width}x${box.height}`);
        // A row that is no option does nothing.
        const heading = page.locator("#screen .row:nth-child(1)");
        if (hasTouch) await heading.tap();
        else await heading.click();
        await expectScreen(assert, page, question, `${how}: the question still`);
        const before = await frames(page);
        if (hasTouch) await row.tap();
        else await row.click();
        await page.waitForFunction(
          (n) => Number(document.querySelector("#screen").dataset.frames) > n,
          before,
        );
        await expectScreen(assert, page, model(drill, 0, ["a", key]), `${how}, ${answer}`);
      });
    }
  }
});

test("digits typed with the focus on an on-screen key or a button in words answer", async () => {
  for (const focus of ['#keys button[data-key="1"]', "#reader-options button >> nth=0"]) {
    await withDrill({}, async ({ page }) => {
      await press(page, "a");
      await page.locator(focus).focus();
      await press(page, "3");
      await expectScreen(assert, page, model(drill, 0, ["a", "3"]), `3 typed on ${focus}`);
      // At the panel, Space on an on-screen key that does nothing there
      // goes on, as the space bar does.
      await page.locator('#keys button[data-key="1"]').focus();
      await press(page, "Space");
      await expectScreen(
        assert,
        page,
        model(drill, 0, ["a", "3", "space"]),
        "Space on a disabled key",
      );
    });
  }
});

const keyStates = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll("#keys button")]
      .filter((button) => button.getAttribute("aria-disabled") !== "true")
      .map((button) => button.textContent),
  );

test("the on-screen keys that do nothing on a screen are disabled, and have hover and pressed states", async () => {
  await withDrill({}, async ({ page }) => {
    assert.deepEqual(await keyStates(page), ["Begin"]);
    const before = await snapshot(page);
    // Forced: a click on a key shown disabled, as a learner may still try.
    await page.click('#keys button:text-is("1")', { force: true });
    await page.click('#keys button:text-is("Esc")', { force: true });
    assert.deepEqual(await snapshot(page), before, "disabled keys do nothing");
    const background = () =>
      page.evaluate(() => getComputedStyle(document.querySelector("#key-space")).backgroundColor);
    const resting = await background();
    await page.hover("#key-space");
    const hovered = await background();
    assert.notEqual(hovered, resting, "a hover state");
    await page.mouse.down();
    assert.notEqual(await background(), hovered, "a pressed state");
    await page.mouse.up();
    await page.waitForFunction(() => document.querySelector("#screen").dataset.frames === "2");
    assert.deepEqual(await keyStates(page), ["1", "2", "3", "4", "5", "Esc"]);
    await onScreenKey(page, "5");
    assert.deepEqual(await keyStates(page), ["Space", "X"]);
  });
});

test("a drill without the focus says so, and a click on the screen takes it back", async () => {
  await withDrill({}, async ({ page }) => {
    const paused = () => page.locator("#paused").isVisible();
    assert.equal(await paused(), false);
    // A click on the page beside the keys: the focus leaves the drill.
    const keysBox = await page.locator("#keys").boundingBox();
    await page.mouse.click(keysBox.x + 2, keysBox.y + 2);
    assert.equal(await paused(), true);
    assert.match(await page.locator("#paused").textContent(), /Click or tap to go on/);
    const before = await snapshot(page);
    await page.keyboard.press("a");
    assert.deepEqual(await snapshot(page), before, "keys no longer reach the drill");
    // A click on the screen at the introduction takes the focus back and
    // begins.
    await page.click("#drill");
    await page.waitForFunction(() => document.querySelector("#screen").dataset.frames === "2");
    assert.equal(await focused(page), "drill");
    assert.equal(await paused(), false);
    // At a question a click only takes the focus back.
    await page.mouse.click(keysBox.x + 2, keysBox.y + 2);
    assert.equal(await paused(), true);
    const question = await snapshot(page);
    await page.click("#drill");
    assert.equal(await paused(), false);
    assert.deepEqual(await snapshot(page), question);
  });
});

test("keys by their place: a Russian layout's X and AZERTY's number row", async () => {
  await withDrill({}, async ({ page }) => {
    const dispatch = (init) =>
      page.evaluate((event) => {
        document.querySelector("#drill").dispatchEvent(
          new KeyboardEvent("keydown", {
            bubbles: true,
            cancelable: true,
            ...event,
          }),
        );
      }, init);
    await press(page, "a");
    const count = await frames(page);
    await dispatch({ key: "\u00e9", code: "Digit2" }); // AZERTY's unshifted 2
    await page.waitForFunction(
      (n) => Number(document.querySelector("#screen").dataset.frames) > n,
      count,
    );
    await expectScreen(assert, page, model(drill, 0, ["a", "2"]), "AZERTY's 2");
    await dispatch({ key: "\u0447", code: "KeyX" }); // Russian che, on X
    await page.locator("#end").waitFor();
    assert.equal(model(drill, 0, ["a", "2", "x"]).ended, true);
  });
});

test("the accessible layer: options read once, the panel's Continue and what was chosen", async () => {
  await withDrill({}, async ({ page }) => {
    const tree = await page.locator("body").ariaSnapshot();
    assert.doesNotMatch(tree, /\*\*\*\*/, "the grid is hidden");
    assert.match(tree, /application ".*: type here"/);
    await press(page, "a");
    const options = await page.locator("#reader-options button").allTextContents();
    assert.equal(options.length, 5);
    assert.equal(options[4], "None of the above, option 5");
    await page.locator("#reader-options button").nth(4).focus();
    await press(page, "Enter");
    await page.waitForFunction(() => !document.querySelector("#reader-panel").hidden);
    assert.equal(await focused(page), "reader-continue");
    assert.equal(await page.locator("#reader-options").isHidden(), true, "no options at the panel");
    assert.equal(
      await statusText(page),
      "You chose None of the above. Sorry, that is not correct. " +
        "0 correct out of 1 for a score of 0 %. Space to continue, X to end.",
    );
    // After the miss the same nation again, the focus where the learner
    // answered from, not back at option 1.
    await press(page, "Space");
    await page.waitForFunction(() => document.querySelector("#reader-panel").hidden);
    assert.match(await page.evaluate(() => document.activeElement.textContent), /, option 5$/);
    // And from another place, after a right answer too.
    const right = model(drill, 0, ["a", "5", "space"]).right;
    await page
      .locator("#reader-options button")
      .nth(Number(right) - 1)
      .focus();
    await press(page, "Enter");
    await press(page, "Space");
    await page.waitForFunction(() => document.querySelector("#reader-panel").hidden);
    assert.match(
      await page.evaluate(() => document.activeElement.textContent),
      new RegExp(`, option ${right}$`),
    );
  });
});

test("with the focus in the accessible layer the screen keeps its height from question to panel", async () => {
  for (const [width, height] of [
    [1024, 768],
    [568, 320],
  ]) {
    await withDrill({ context: { viewport: { width, height } } }, async ({ page }) => {
      const heights = [];
      const measure = async () =>
        heights.push(
          await page.evaluate(() => document.querySelector("#screen-area").offsetHeight),
        );
      await press(page, "a");
      await page.locator("#reader-options button").first().focus();
      await measure();
      await press(page, "5");
      await measure();
      await press(page, "Space");
      await measure();
      assert.equal(new Set(heights).size, 1, `${width}x${height}: ${heights.join(", ")} px`);
    });
  }
});

test("the accessible layer covers neither the score nor the keys", async () => {
  await withDrill({ context: { viewport: { width: 1024, height: 768 } } }, async ({ page }) => {
    await press(page, "a");
    await press(page, "5");
    await page.locator("#reader-continue").focus();
    // As painted: after the resize it makes, and the screen's scroll.
    await page.evaluate(
      () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
    );
    const boxes = await page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect().toJSON();
      const rows = [...document.querySelectorAll("#screen .row")];
      const scoreRow = rows.find((row) => row.textContent.includes("correct out of"));
      return {
        reader: box(document.querySelector("#reader")),
        keys: box(document.querySelector("#keys")),
        score: box(scoreRow),
        continue: box(document.querySelector("#reader-continue")),
      };
    });
    const overlap = (a, b) =>
      a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    assert.equal(overlap(boxes.reader, boxes.keys), false, "the keys");
    assert.equal(overlap(boxes.reader, boxes.score), false, "the score");
    assert.ok(boxes.continue.bottom <= 768 && boxes.continue.top >= 0, "Continue in the window");
  });
});

test("a present-day introduction's data note is a paragraph of its own", async () => {
  const today = drills.find((d) => d.page === "africa-today");
  const opened = await openDrill(shared, today, {});
  try {
    const paragraphs = await opened.page.locator("#reader-paragraphs p").allTextContents();
    assert.equal(paragraphs.at(-1), today.note.replace(/\n/g, " "));
    const grid = (await readGrid(opened.page)).map((row) => row.text.trim());
    const note = grid.findIndex((row) => row.startsWith("world-countries"));
    assert.equal(grid[note - 1], "", "an empty row above it");
  } finally {
    await opened.context.close();
  }
});

test("loading: a notice until the first frame, and taps and keys before it are dropped", async () => {
  const context = await shared.browser.newContext({ hasTouch: true });
  await context.clock.setFixedTime(new Date(Date.UTC(2026, 11, 22, 9, 41, 0)));
  const page = await context.newPage();
  const release = await openHeld(shared, page, drill.page);
  assert.equal(await page.locator("#notice").textContent(), "Loading ...");
  await page.tap('#keys button[data-key="space"]', { force: true });
  await page.tap('#keys button[data-key="2"]', { force: true });
  await page.locator("#drill").focus();
  await page.keyboard.press("Space");
  await page.keyboard.press("2");
  release();
  await waitForFirstFrame(page);
  assert.equal(await page.locator("#notice").isHidden(), true);
  await press(page, "a");
  // Had any of them been kept, the drill would be further on.
  await expectScreen(assert, page, model(drill, 0, ["a"]), "the first question");
  assert.equal(await frames(page), 2);
  await context.close();
});

// A served drill whose loading goes wrong as `spoil` makes it: the notice
// it shows once loading has ended, and what the console says.
async function spoiledLoad(spoil) {
  const context = await shared.browser.newContext();
  try {
    const page = await context.newPage();
    const errors = [];
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    await spoil(page);
    await page.goto(`${shared.site.origin}/${drill.page}.html`);
    await page.waitForFunction(
      () => document.querySelector("#notice").textContent !== "Loading ...",
      null,
      { timeout: 10_000 },
    );
    return {
      notice: await page.locator("#notice").textContent(),
      shown: await page.locator("#notice").isVisible(),
      errors,
    };
  } finally {
    await context.close();
  }
}

test("loading and running faults are told apart, to the learner and to the console", async () => {
  const notArrived =
    /^The drill could not be loaded: part of it did not arrive\. Check the connection/;
  for (const [what, spoil, told, logged] of [
    [
      "the module's script blocked",
      (page) => page.route(`**/${drill.program}.js`, (route) => route.abort()),
      notArrived,
      /did not arrive.*europe\.js/s,
    ],
    [
      "the WebAssembly blocked",
      (page) => page.route(`**/${drill.program}.wasm`, (route) => route.abort()),
      notArrived,
      /did not arrive.*Failed to fetch/s,
    ],
    [
      "the WebAssembly answered with a server's error",
      (page) => page.route(`**/${drill.program}.wasm`, (route) => route.fulfill({ status: 404 })),
      notArrived,
      /did not arrive.*europe\.wasm: 404/s,
    ],
    [
      "the WebAssembly damaged",
      (page) =>
        page.route(`**/${drill.program}.wasm`, (route) =>
          route.fulfill({ contentType: "application/wasm", body: "not a module" }),
        ),
      /^The drill's program failed in this browser and the drill has stopped\. Reload/,
      /WebAssembly failed.*CompileError/s,
    ],
  ]) {
    const { notice, shown, errors } = await spoiledLoad(spoil);
    assert.match(notice, told, what);
    assert.equal(shown, true, `${what}: the notice shows`);
    assert.match(errors.join("\n"), logged, `${what}: the cause logged`);
  }
});

test("a fault in the page while the drill runs stops it, says so and logs the cause", async () => {
  await withDrill({}, async ({ page, problems }) => {
    // From here on the page cannot make the grid's spans.
    await page.evaluate(() => {
      const make = Document.prototype.createElement;
      Document.prototype.createElement = function (name, ...rest) {
        if (name === "span") throw new Error("no spans to be had");
        return make.call(this, name, ...rest);
      };
    });
    await page.keyboard.press("a");
    await page.waitForFunction(() => document.querySelector("#notice").checkVisibility());
    assert.equal(
      await page.locator("#notice").textContent(),
      "The drill has stopped because of a fault in this page. Reload the page to start again.",
    );
    assert.match(problems.join("\n"), /the page failed the drill.*no spans to be had/s);
    // The screen half drawn is not left behind the notice.
    assert.equal(await page.locator("#screen").isVisible(), false);
  });
});

test("a browser without WebAssembly, and JavaScript off, get a plain message", async () => {
  const url = `${shared.site.origin}/${drill.page}.html`;
  {
    const context = await shared.browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(() => delete globalThis.WebAssembly);
    await page.goto(url);
    assert.match(await page.locator("#notice").textContent(), /needs WebAssembly/);
    await context.close();
  }
  {
    const context = await shared.browser.newContext({
      javaScriptEnabled: false,
    });
    const page = await context.newPage();
    await page.goto(url);
    assert.match(
      await page.locator("noscript p, .notice-page").first().textContent(),
      /needs JavaScript/,
    );
    assert.equal(await page.locator("#drill-page").isVisible(), false);
    await context.close();
  }
});

test("the all-drills file plays from an empty folder, alone", async () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), "geovanta-"));
  try {
    copyFileSync(
      path.join(siteDir, "offline", "geovanta.html"),
      path.join(folder, "geovanta.html"),
    );
    const context = await shared.browser.newContext({ offline: true });
    await context.clock.setFixedTime(new Date(Date.UTC(2026, 11, 22, 9, 41, 17)));
    const page = await context.newPage();
    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    const url = pathToFileURL(path.join(folder, "geovanta.html")).href;
    await page.goto(url);
    // Each view's heading names what it shows: the drill's name in words.
    const headings = {
      "europe-today": "Geovanta of Europe Today",
      monsoon: "Geovanta of Asia and the Pacific",
    };
    for (const chosen of drills.filter((d) => d.page in headings)) {
      assert.equal(await page.locator("h1:visible").textContent(), "Geovanta: capital-city drills");
      await page.click(`#chooser a[href="#${chosen.page}"]`);
      await waitForFirstFrame(page);
      assert.equal(await page.locator("#drill-heading").textContent(), headings[chosen.page]);
      assert.equal(await page.title(), chosen.title);
      await expectScreen(assert, page, model(chosen, 17, []), `${chosen.page}: the introduction`);
      await press(page, "a");
      await expectScreen(assert, page, model(chosen, 17, ["a"]), `${chosen.page}: a question`);
      await press(page, "Escape");
      await page.locator("#end").waitFor();
      assert.equal(await page.locator("#choose").getAttribute("href"), "geovanta.html");
      await page.click("#choose");
      await page.locator("#chooser").waitFor();
    }
    // The licences are in the file too.
    await page.click("#chooser-licences");
    await page.locator("#licences").waitFor();
    assert.match(await page.locator("#licences").innerText(), /Michael Bostock/);
    assert.deepEqual([...new Set(requests.map((r) => r.replace(/#.*/, "")))], [url]);
    await context.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("a single drill's file links to the all-drills file beside it, and says to get it when alone", async () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), "geovanta-"));
  try {
    copyFileSync(
      path.join(siteDir, "offline", `${drill.page}.html`),
      path.join(folder, `${drill.page}.html`),
    );
    for (const [where, dir] of [
      ["beside it", path.join(siteDir, "offline")],
      ["alone", folder],
    ]) {
      const context = await shared.browser.newContext({ offline: true });
      const page = await context.newPage();
      await page.goto(pathToFileURL(path.join(dir, `${drill.page}.html`)).href);
      await waitForFirstFrame(page);
      await press(page, "a");
      await press(page, "Escape");
      await page.locator("#end").waitFor();
      if (where === "beside it") {
        await page.locator("#choose a").waitFor();
        assert.equal(await page.locator("#choose a").getAttribute("href"), "geovanta.html");
        // The header's way back to every drill, too.
        assert.equal(await page.locator("#all-drills").isVisible(), true);
        assert.equal(await page.locator("#all-drills").getAttribute("href"), "geovanta.html");
        await page.click("#choose a");
        await page.locator("#chooser").waitFor();
      } else {
        await page.waitForFunction(
          () => document.querySelector("#choose").dataset.looked !== undefined,
        );
        assert.equal(await page.locator("#choose a").count(), 0, where);
        assert.equal(await page.locator("#all-drills").isVisible(), false, "no way to it");
        assert.match(
          await page.locator("#choose").textContent(),
          /get geovanta\.html, the file with every drill/,
        );
      }
      await context.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

// The question's first row on a drill's first question, offline or not.

async function playsItsFirstQuestion(page, link) {
  const pages = drills.flatMap((d) => d.kinds.map((kind) => ({ drill: d, kind })));
  const { drill: each, kind } = pages.find(
    ({ kind: k }) => link.endsWith(`/${k.page}.html`) || link.endsWith(`/${k.page}-learn.html`),
  );
  await waitForFirstFrame(page);
  await press(page, "a");
  const grid = await readGrid(page);
  assert.ok(
    grid[each.title.includes("PACIFIC") ? 3 : 2].text.startsWith(QUESTION_OPENS[kind.kind]),
    `${link}: ${grid[each.title.includes("PACIFIC") ? 3 : 2].text}`,
  );
}

const workerDone = (page) =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });

test("the served site is installable; a drill visited plays offline, and every drill once kept on the device", async () => {
  const profile = mkdtempSync(path.join(os.tmpdir(), "geovanta-profile-"));
  const context = await launchWithProfile(profile);
  const page = await context.newPage();
  await page.goto(`${shared.site.origin}/index.html`);
  await workerDone(page);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const { errors } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  const manifest = await (
    await page.request.get(`${shared.site.origin}/manifest.webmanifest`)
  ).json();
  assert.equal(manifest.display, "standalone");
  assert.deepEqual(
    manifest.icons.map((icon) => icon.sizes),
    ["any", "192x192", "512x512"],
  );
  // Every drill and learn page the chooser links, and the file with
  // every drill.
  const links = await page
    .locator("#chooser .choices a, #chooser a[download]")
    .evaluateAll((anchors) => anchors.map((a) => a.href));
  assert.equal(links.length, 2 * drills.flatMap((d) => d.kinds).length + 1);

  // A first visit to one drill keeps it, and what every page shares.
  const visited = `${shared.site.origin}/${drill.page}.html`;
  await page.goto(visited);
  await waitForFirstFrame(page);
  await waitForKept(page, drill.page);
  await context.setOffline(true);
  await page.goto(visited);
  await playsItsFirstQuestion(page, visited);
  // Its header leads back to the chooser, offline too.
  await page.click("#all-drills");
  assert.match(await page.locator("#chooser h1").textContent(), /Geovanta/);
  await page.goto(`${shared.site.origin}/`);
  assert.match(await page.locator("#chooser h1").textContent(), /Geovanta/, "the site's address");
  // A drill not visited is not kept: nothing of it was fetched.
  const other = links.find(
    (link) => !link.endsWith(`/${drill.page}.html`) && !link.includes("offline"),
  );
  const response = await page.goto(other).catch(() => null);
  assert.ok(!response || !response.ok(), `${other} is not kept before it is asked for`);

  // "Keep every drill on this device", then every drill offline.
  await context.setOffline(false);
  await page.goto(`${shared.site.origin}/index.html`);
  await workerDone(page);
  await page.click("#keep-every");
  await page.waitForFunction(
    () =>
      /^Every drill is kept on this device/.test(document.querySelector("#keep-said").textContent),
    null,
    { timeout: 50_000 },
  );
  await context.setOffline(true);
  for (const link of links) {
    await page.goto(link);
    if (link.endsWith("/offline/geovanta.html")) {
      assert.match(await page.locator("#chooser h1").textContent(), /Geovanta/, link);
      continue;
    }
    await playsItsFirstQuestion(page, link);
  }
  // The chooser says so on the next visit.
  await page.goto(`${shared.site.origin}/index.html`);
  await page.waitForFunction(() =>
    /^Every drill is kept/.test(document.querySelector("#keep-said").textContent),
  );
  await context.close();
  rmSync(profile, { recursive: true, force: true });
});

// A new build, as the site's worker sees it: a file changed, and the list
// in sw.js with its new hash and a new version in place of `version`.
function rebuild(dir, version) {
  const index = path.join(dir, "index.html");
  const before = readFileSync(index, "utf8");
  const after = before.replace("<h1>Geovanta", "<h1>New build of Geovanta");
  writeFileSync(index, after);
  const hash = (text) => `sha256-${createHash("sha256").update(text).digest("base64")}`;
  const worker = path.join(dir, "sw.js");
  const code = readFileSync(worker, "utf8");
  const changed = code
    .replace(hash(before), hash(after))
    .replace(`"${version}"`, `"${version}new"`);
  assert.equal(changed.length, code.length + 3, "sw.js holds the file's hash and the version");
  writeFileSync(worker, changed);
  return `${version}new`;
}

test("the site's worker moves to a new build at the next visit", async () => {
  const dir = mkdtempSync(path.join(os.tmpdir(), "geovanta-site-"));
  cpSync(siteDir, dir, { recursive: true });
  const site = await serveSite(dir);
  const context = await shared.browser.newContext();
  try {
    const page = await context.newPage();
    const url = `${site.origin}/index.html`;
    await page.goto(url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The chooser kept: the new worker keeps it again.
    await waitForKept(page, "index");
    const [cache] = await page.evaluate(() => caches.keys());
    const version = rebuild(dir, cache.replace(/^geovanta-/, ""));
    // The next visit finds the new worker, which caches the new build,
    // takes over and drops the old cache.
    await page.goto(url);
    // Waits on the worker's events: a new one found, taking over, done.
    await page.evaluate(async (name) => {
      for (;;) {
        const registration = await navigator.serviceWorker.getRegistration();
        const worker = registration.active;
        const next = new Promise((resolve) => {
          const once = { once: true };
          registration.addEventListener("updatefound", resolve, once);
          worker.addEventListener("statechange", resolve, once);
          navigator.serviceWorker.addEventListener("controllerchange", resolve, once);
        });
        const keys = await caches.keys();
        const done = worker.state === "activated" && keys.length === 1;
        if (done && keys[0] === name) return;
        await next;
      }
    }, `geovanta-${version}`);
    await context.setOffline(true);
    await page.reload();
    assert.match(await page.locator("#chooser h1").textContent(), /^New build of Geovanta/);
  } finally {
    await context.close();
    await site.close();
    rmSync(dir, { recursive: true, force: true });
  }
});
