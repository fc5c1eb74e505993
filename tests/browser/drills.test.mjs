// Every drill of the web edition played in Chromium, served from 127.0.0.1
// and as its single file opened from disk with the network off: each screen
// held cell by cell against the engine run natively with the same clock,
// the keys and the on-screen keys, both ways out and the end screen, the
// accessible layer, an axe scan, and nothing fetched but the page's own
// files and nothing logged as an error. Each test starts from a fresh page
// and plays the keys it needs, so that any of them runs alone by its name.

import assert from "node:assert/strict";

import { onScreenKey, openDrill, press } from "./support/drill.mjs";
import { expectAccessible, expectScreen, statusText } from "./support/page.mjs";
import { browserAndSite, drills, model, test } from "./support/site.mjs";

const shared = browserAndSite();

// The question on the model's screen, as the accessible layer says it.
function spoken(row) {
  return row.trim().replace(/ +/g, " ");
}
function questionOf(screen) {
  const top = screen.rows.findIndex((row) => row === "Which of the following is the capital of");
  let question = spoken(screen.rows[top]);
  let r = top + 1;
  for (; spoken(screen.rows[r]) !== ""; r++) question += ` ${spoken(screen.rows[r])}`;
  const options = screen.rows.slice(r + 1, r + 6).map((row) => spoken(row).replace(/^\d - /, ""));
  return {
    question,
    options,
    nation: question.slice(41).replace(/ \(1-5\)\?$/, ""),
  };
}

const seconds = [0, 17, 42, 59];

// A drill's page and the keys played on it so far, held against the model.
class Played {
  constructor(drill, clock, opened) {
    Object.assign(this, { drill, clock, ...opened });
    this.keys = [];
  }
  model(keys = this.keys) {
    return model(this.drill, this.clock, keys);
  }
  // A key pressed (or an on-screen key clicked, with `onScreen`), noted as
  // the model has it; "right" and "wrong" are an option of the question on
  // show.
  async step(key, { modelKey = key, onScreen = false } = {}) {
    const pressed = key === "right" || key === "wrong" ? this.model()[key] : key;
    if (onScreen) await onScreenKey(this.page, pressed);
    else await press(this.page, pressed);
    this.keys.push(modelKey);
    return this.model();
  }
  async steps(list) {
    let screen;
    for (const [key, modelKey] of list) screen = await this.step(key, { modelKey });
    return screen;
  }
}

// One drill page's tests when GEOVANTA_DRILL names it (CTest runs each
// drill's apart), every drill's otherwise.
const only = process.env.GEOVANTA_DRILL;
if (only && !drills.some((drill) => drill.page === only)) {
  throw new Error(`GEOVANTA_DRILL names no drill page: ${only}`);
}

for (const [index, drill] of drills.entries()) {
  if (only && drill.page !== only) continue;
  for (const offline of [false, true]) {
    const where = offline ? "from its single file, offline" : "served";
    const clock = seconds[index % seconds.length];
    // Each test on a page of its own, closed after it.
    const drillTest = (name, body) =>
      test(`${drill.page}, ${where}: ${name}`, async () => {
        const opened = await openDrill(shared, drill, {
          offline,
          seconds: clock,
        });
        try {
          await body(new Played(drill, clock, opened));
        } finally {
          await opened.context.close();
        }
      });

    drillTest("the introduction, cell by cell, with the focus on the drill", async (played) => {
      const { page } = played;
      await expectScreen(assert, page, played.model(), "introduction");
      assert.equal(await page.evaluate(() => document.activeElement.id), "drill");
      assert.match(await statusText(page), /Strike any key to begin \.\.\.$/);
      await expectAccessible(page, "introduction");
    });

    drillTest("a question, the same as the terminal's in the same clock second", async (played) => {
      const { page } = played;
      const question = await played.step("F2", { modelKey: "ext:F2" });
      await expectScreen(assert, page, question, "the first question");
      assert.equal(question.ended, false);
      const { question: text, options } = questionOf(question);
      assert.equal(
        await statusText(page),
        `${text} ${options.map((o, i) => `${o}, option ${i + 1}`).join("; ")}.`,
      );
      const snapshot = await page.locator("#reader-question").ariaSnapshot();
      assert.equal(
        snapshot,
        [
          `- paragraph: ${text}`,
          '- group "Options":',
          ...options.map((o, i) => `  - button "${o}, option ${i + 1}"`),
        ].join("\n"),
      );
      await expectAccessible(page, "question");
    });

    drillTest("keys other than 1 to 5 and Esc are ignored at a question", async (played) => {
      await played.step("a");
      const screen = await played.steps([
        ["6", "6"],
        ["0", "0"],
        ["q", "q"],
        ["Space", "space"],
        ["Enter", "\r"],
        ["ArrowUp", "ext:Up"],
        ["Backspace", "\b"],
      ]);
      await expectScreen(assert, played.page, screen, "after ignored keys");
    });

    drillTest("a wrong answer: the verdict and the reverse-video panel", async (played) => {
      const { page } = played;
      await played.step("a");
      const { options } = questionOf(played.model());
      const wrong = played.model().wrong;
      const panel = await played.step("wrong");
      await expectScreen(assert, page, panel, "the wrong answer's panel");
      const scoreRow = panel.rows.findIndex((row) => row.startsWith(" 0 correct out of 1"));
      assert.ok(scoreRow > 0, "the counters");
      for (const row of [scoreRow, scoreRow + 1]) {
        assert.equal(panel.attributes[row], "R".repeat(31) + ".".repeat(9));
      }
      assert.equal(
        await statusText(page),
        `You chose ${options[Number(wrong) - 1]}. Sorry, that is not correct. ` +
          "0 correct out of 1 for a score of 0 %. Space to continue, X to end.",
      );
      await expectAccessible(page, "panel");
    });

    drillTest("the panel waits for the space bar and ignores Esc and digits", async (played) => {
      await played.step("a");
      await played.step("wrong");
      let screen = await played.steps([
        ["Escape", "esc"],
        ["1", "1"],
        ["Enter", "\r"],
      ]);
      await expectScreen(assert, played.page, screen, "after ignored keys at the panel");
      screen = await played.step("Space", { modelKey: "space" });
      await expectScreen(assert, played.page, screen, "the same nation asked again");
    });

    drillTest("the on-screen keys: Begin, a right answer, then the space bar", async (played) => {
      const { page } = played;
      await onScreenKey(page, "Begin");
      played.keys.push("space");
      await played.step("right", { modelKey: "right", onScreen: true });
      const screen = played.model();
      await expectScreen(assert, page, screen, "the right answer's panel");
      assert.ok(screen.rows.some((row) => row.startsWith("That is correct.")));
      assert.match(
        await statusText(page),
        /That is correct\. 1 correct out of 1 for a score of 100 %\./,
      );
      await played.step("Space", { modelKey: "space", onScreen: true });
      await expectScreen(assert, page, played.model(), "the next question");
      assert.equal(await page.evaluate(() => document.activeElement.id), "drill");
    });

    drillTest("Esc at a question ends the drill on the end screen", async (played) => {
      const { page } = played;
      await played.step("a");
      const first = played.model();
      const missed = questionOf(first).nation;
      await played.step("wrong");
      await played.step("Space", { modelKey: "space" });
      const again = played.model();
      const capital = questionOf(again).options[Number(again.right) - 1];
      await played.step("right");
      await played.step("Space", { modelKey: "space" });
      if (offline) await played.step("Esc", { modelKey: "esc", onScreen: true });
      else await played.step("Escape", { modelKey: "esc" });
      assert.equal(played.model().ended, true);
      await page.locator("#end").waitFor();
      assert.equal(await page.locator("#play").isHidden(), true);
      assert.equal(
        await page.locator("#end-score").textContent(),
        "1 correct out of 2, for a score of 50 %.",
      );
      const missedItems = await page.locator("#end-missed li").allTextContents();
      assert.deepEqual(
        missedItems.map((item) => item.replace(/ +/g, " ")),
        [`${missed}: ${capital}`],
      );
      assert.equal(await page.evaluate(() => document.activeElement.id), "end-title");
      await expectAccessible(page, "end screen");
    });

    drillTest("play again starts anew; X at the panel ends it", async (played) => {
      const { page } = played;
      await played.step("a");
      await played.step("Escape", { modelKey: "esc" });
      await page.locator("#end").waitFor();
      await page.click("#play-again");
      await page.waitForFunction(() => !document.querySelector("#play").hidden);
      played.keys.length = 0;
      await expectScreen(assert, page, played.model(), "the introduction again");
      assert.equal(await page.evaluate(() => document.activeElement.id), "drill");
      await played.step("a");
      await expectScreen(assert, page, await played.step("right"), "a right first answer");
      if (offline) await played.step("X", { modelKey: "x", onScreen: true });
      else await played.step("x");
      const ended = played.model();
      assert.equal(ended.ended, true);
      assert.equal(ended.width, 80);
      await page.locator("#end").waitFor();
      assert.equal(
        await page.locator("#end-score").textContent(),
        "1 correct out of 1, for a score of 100 %.",
      );
      assert.equal(await page.locator("#end-none-missed").isVisible(), true);
    });

    drillTest("nothing fetched but the page's own files, and no error", async (played) => {
      const { page, problems, requests, url } = played;
      await played.step("a");
      await played.step("wrong");
      await played.step("x");
      await page.locator("#end").waitFor();
      const origin = shared.site.origin;
      // A served page also registers the site's service worker, which
      // fetches the site for its cache.
      // A single file looks for the file with every drill beside it at
      // its end screen.
      const own = offline
        ? [url, new URL("geovanta.html", url).href]
        : [url, `${origin}/${drill.program}.js`, `${origin}/${drill.program}.wasm`];
      const fetched = [
        ...new Set(requests.filter((r) => !r.startsWith("data:")).map((r) => r.replace(/#.*/, ""))),
      ];
      for (const request of own) {
        assert.ok(fetched.includes(request), `${request} fetched`);
      }
      const elsewhere = fetched.filter((r) =>
        offline ? !own.includes(r) : !r.startsWith(`${origin}/`),
      );
      assert.deepEqual(elsewhere, []);
      assert.deepEqual(problems, []);
    });
  }
}
