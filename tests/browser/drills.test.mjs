// Every drill of the web edition played in Chromium, served from 127.0.0.1
// and as its single file opened from disk with the network off: each screen
// held cell by cell against the engine run natively with the same clock,
// the keys and the on-screen keys, both ways out and the end screen, the
// accessible layer, an axe scan, and nothing fetched but the page's own
// files and nothing logged as an error.

import AxeBuilder from "@axe-core/playwright";
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import { expectScreen, statusText } from "./support/page.mjs";
import { browserAndSite, drills, model, siteDir } from "./support/site.mjs";

const shared = browserAndSite();

// A fixed local time whose seconds vary the drills' random sequence, in a
// time zone half an hour off the hour.
function fixedTime(seconds) {
  return new Date(Date.UTC(2026, 11, 22, 9, 41, seconds, 0));
}

async function openDrill(drill, { offline, seconds }) {
  const context = await shared.browser.newContext({
    offline,
    timezoneId: "Asia/Kolkata",
    viewport: { width: 800, height: 600 },
  });
  await context.clock.setFixedTime(fixedTime(seconds));
  const page = await context.newPage();
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  const url = offline
    ? pathToFileURL(path.join(siteDir, "offline", `${drill.page}.html`)).href
    : `${shared.site.origin}/${drill.page}.html`;
  await page.goto(url);
  await page.waitForFunction(() => document.querySelector("#screen").dataset.frames);
  return { context, page, problems, requests, url };
}

// Presses a key, or clicks a button, and waits for the drill to have taken
// it: a new frame, or its end.
async function act(page, action) {
  const before = await page.evaluate(() =>
    Number(document.querySelector("#screen").dataset.frames),
  );
  await action();
  await page.waitForFunction(
    (count) =>
      Number(document.querySelector("#screen").dataset.frames) > count ||
      !document.querySelector("#end").hidden,
    before,
  );
}

const press = (page, key) => act(page, () => page.keyboard.press(key));
const click = (page, selector) => act(page, () => page.click(selector));
const onScreenKey = (page, label) => click(page, `#keys button:text-is("${label}")`);

async function expectAccessible(page, what) {
  const results = await new AxeBuilder({ page })
    .withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"])
    .analyze();
  assert.deepEqual(
    results.violations.map((violation) => `${violation.id}: ${violation.help}`),
    [],
    `${what}: axe finds no WCAG 2 A or AA violation`,
  );
}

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
  return { question, options, nation: question.slice(41).replace(/ \(1-5\)\?$/, "") };
}

const seconds = [0, 17, 42, 59];

for (const [index, drill] of drills.entries()) {
  for (const offline of [false, true]) {
    const where = offline ? "from its single file, offline" : "served";
    describe(`${drill.page}, ${where}`, () => {
      const clock = seconds[index % seconds.length];
      let opened;
      before(async () => {
        opened = await openDrill(drill, { offline, seconds: clock });
      });
      after(async () => {
        await opened?.context.close();
      });

      test("the introduction, cell by cell, with the focus on the drill", async () => {
        const { page } = opened;
        await expectScreen(assert, page, model(drill, clock, []), "introduction");
        assert.equal(await page.evaluate(() => document.activeElement.id), "drill");
        assert.match(await statusText(page), /Strike any key to begin \.\.\.$/);
        await expectAccessible(page, "introduction");
      });

      const keys = [];
      const step = async (page, key, modelKey = key) => {
        await press(page, key);
        keys.push(modelKey);
        return model(drill, clock, keys);
      };

      test("a question, the same as the terminal's in the same clock second", async () => {
        const { page } = opened;
        const question = await step(page, "F2", "ext:60");
        await expectScreen(assert, page, question, "the first question");
        assert.equal(question.ended, false);
        const { question: text, options } = questionOf(question);
        assert.equal(
          await statusText(page),
          `${text} ${options.map((o, i) => `${i + 1}: ${o}`).join(", ")}.`,
        );
        const snapshot = await page.locator("#reader-question").ariaSnapshot();
        assert.equal(
          snapshot,
          [
            `- paragraph: ${text}`,
            "- list:",
            ...options.flatMap((o, i) => ["  - listitem:", `    - button "${i + 1} - ${o}"`]),
          ].join("\n"),
        );
        await expectAccessible(page, "question");
      });

      test("keys other than 1 to 5 and Esc are ignored at a question", async () => {
        const { page } = opened;
        let screen;
        for (const [key, modelKey] of [
          ["6", "6"],
          ["0", "0"],
          ["q", "q"],
          ["Space", "space"],
          ["Enter", "\r"],
          ["ArrowUp", "ext:72"],
          ["Backspace", "\b"],
        ]) {
          screen = await step(page, key, modelKey);
        }
        await expectScreen(assert, page, screen, "after ignored keys");
      });

      test("a wrong answer: the verdict and the reverse-video panel", async () => {
        const { page } = opened;
        const wrong = model(drill, clock, keys).wrong;
        const panel = await step(page, wrong, "wrong");
        await expectScreen(assert, page, panel, "the wrong answer's panel");
        const scoreRow = panel.rows.findIndex((row) => row.startsWith(" 0 correct out of 1"));
        assert.ok(scoreRow > 0, "the counters");
        for (const row of [scoreRow, scoreRow + 1]) {
          assert.equal(panel.attributes[row], "R".repeat(31) + ".".repeat(9));
        }
        assert.match(
          await statusText(page),
          /Sorry, that is not correct\. 0 correct out of 1 for a score of 0 %\.$/,
        );
        await expectAccessible(page, "panel");
      });

      test("the panel waits for the space bar and ignores Esc and digits", async () => {
        const { page } = opened;
        let screen;
        for (const [key, modelKey] of [
          ["Escape", "esc"],
          ["1", "1"],
          ["Enter", "\r"],
        ]) {
          screen = await step(page, key, modelKey);
        }
        await expectScreen(assert, page, screen, "after ignored keys at the panel");
        screen = await step(page, "Space", "space");
        await expectScreen(assert, page, screen, "the same nation asked again");
      });

      test("the on-screen keys: a right answer, then the space bar", async () => {
        const { page } = opened;
        const right = model(drill, clock, keys).right;
        await onScreenKey(page, right);
        keys.push("right");
        let screen = model(drill, clock, keys);
        await expectScreen(assert, page, screen, "the right answer's panel");
        assert.ok(screen.rows.some((row) => row.startsWith("That is correct.")));
        assert.match(
          await statusText(page),
          /That is correct\. 1 correct out of 2 for a score of 50 %\.$/,
        );
        await onScreenKey(page, "Space");
        keys.push("space");
        screen = model(drill, clock, keys);
        await expectScreen(assert, page, screen, "the next question");
        assert.equal(await page.evaluate(() => document.activeElement.id), "drill");
      });

      test("Esc at a question ends the drill on the end screen", async () => {
        const { page } = opened;
        const missed = questionOf(model(drill, clock, keys.slice(0, 1))).nation;
        const capital = model(drill, clock, [...keys.slice(0, 1)]);
        const rightOption = questionOf(capital).options[Number(capital.right) - 1];
        if (offline) await onScreenKey(page, "Esc");
        else await press(page, "Escape");
        keys.push("esc");
        assert.equal(model(drill, clock, keys).ended, true);
        await page.locator("#end").waitFor();
        assert.equal(await page.locator("#screen-area").isHidden(), true);
        assert.equal(
          await page.locator("#end-score").textContent(),
          "1 correct out of 2, for a score of 50 %.",
        );
        const missedItems = await page.locator("#end-missed li").allTextContents();
        assert.deepEqual(
          missedItems.map((item) => item.replace(/ +/g, " ")),
          [`${missed}: ${rightOption}`],
        );
        assert.equal(await page.evaluate(() => document.activeElement.id), "end-title");
        await expectAccessible(page, "end screen");
      });

      test("play again starts anew; X at the panel ends it", async () => {
        const { page } = opened;
        await page.click("#play-again");
        await page.waitForFunction(() => !document.querySelector("#screen-area").hidden);
        keys.length = 0;
        await expectScreen(assert, page, model(drill, clock, []), "the introduction again");
        assert.equal(await page.evaluate(() => document.activeElement.id), "drill");
        await step(page, "a");
        const right = model(drill, clock, keys).right;
        await expectScreen(assert, page, await step(page, right, "right"), "a right first answer");
        if (offline) await onScreenKey(page, "X");
        else await press(page, "x");
        keys.push("x");
        const ended = model(drill, clock, keys);
        assert.equal(ended.ended, true);
        assert.equal(ended.width, 80);
        await page.locator("#end").waitFor();
        assert.equal(
          await page.locator("#end-score").textContent(),
          "1 correct out of 1, for a score of 100 %.",
        );
        assert.equal(await page.locator("#end-none-missed").isVisible(), true);
      });

      test("nothing fetched but the page's own files, and no error", async () => {
        const { problems, requests, url } = opened;
        const own = offline
          ? [url]
          : [
              url,
              `${shared.site.origin}/${drill.program}.js`,
              `${shared.site.origin}/${drill.program}.wasm`,
            ];
        assert.deepEqual(
          [...new Set(requests.filter((r) => !r.startsWith("data:")))].sort(),
          own.sort(),
        );
        assert.deepEqual(problems, []);
      });
    });
  }
}

test("the chooser lists every drill, served and offline", async () => {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  for (const prefix of [
    `${shared.site.origin}/`,
    pathToFileURL(path.join(siteDir, "offline")).href + "/",
  ]) {
    await page.goto(`${prefix}index.html`);
    const links = await page
      .locator("#chooser ul a")
      .evaluateAll((anchors) => anchors.map((a) => a.getAttribute("href")));
    assert.deepEqual(
      links,
      drills.map((drill) => `${drill.page}.html`),
    );
    await expectAccessible(page, "chooser");
  }
  await context.close();
});
