// The page around the drill: its size on every window, the on-screen keys,
// reduced motion and forced colours, which keys the page takes from the
// browser, and what assistive technology is told.

import assert from "node:assert/strict";
import { test } from "node:test";

import { statusText } from "./support/page.mjs";
import { browserAndSite, drills } from "./support/site.mjs";

const shared = browserAndSite();

const drill = drills.find((d) => d.page === "europe") ?? drills[0];

async function openPage(options = {}) {
  const context = await shared.browser.newContext(options);
  const page = await context.newPage();
  await page.goto(`${shared.site.origin}/${drill.page}.html`);
  await page.waitForFunction(() => document.querySelector("#screen").dataset.frames);
  return { context, page };
}

const frames = (page) =>
  page.evaluate(() => Number(document.querySelector("#screen").dataset.frames));
async function press(page, key) {
  const count = await frames(page);
  await page.keyboard.press(key);
  await page.waitForFunction(
    (n) => Number(document.querySelector("#screen").dataset.frames) > n,
    count,
  );
}

test("the screen fits every window at 4:3 without scrolling, keys of 44 pixels at least", async () => {
  for (const [width, height] of [
    [320, 568],
    [568, 320],
    [1366, 768],
    [3840, 2160],
  ]) {
    const { context, page } = await openPage({ viewport: { width, height }, hasTouch: true });
    const layout = await page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect();
      const screen = box(document.querySelector("#screen"));
      return {
        scrollWidth: document.documentElement.scrollWidth,
        scrollHeight: document.documentElement.scrollHeight,
        screen: { left: screen.left, top: screen.top, right: screen.right, bottom: screen.bottom },
        keys: [...document.querySelectorAll("#keys button")].map((b) => [
          box(b).width,
          box(b).height,
        ]),
        keysBottom: box(document.querySelector("#keys")).bottom,
      };
    });
    const what = `${width}x${height}`;
    assert.ok(
      layout.scrollWidth <= width && layout.scrollHeight <= height,
      `${what}: no scrolling`,
    );
    const { left, top, right, bottom } = layout.screen;
    assert.ok(
      left >= 0 && top >= 0 && right <= width && bottom <= height,
      `${what}: screen inside`,
    );
    assert.ok(Math.abs((right - left) / (bottom - top) - 4 / 3) < 0.01, `${what}: 4:3`);
    assert.ok(layout.keysBottom <= height, `${what}: keys inside`);
    for (const [w, h] of layout.keys) assert.ok(w >= 44 && h >= 44, `${what}: key of ${w}x${h}`);
    // The grid grows with the window: a 4K screen is not drawn at phone size.
    if (width === 3840) assert.ok(right - left > 2000, `${what}: the screen uses the window`);
    await context.close();
  }
});

test("blinking stops for reduced motion; reverse video holds in forced colours", async () => {
  const styles = async (media) => {
    const { context, page } = await openPage();
    await page.emulateMedia(media);
    const found = await page.evaluate(() => {
      const grid = document.querySelector("#screen");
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
      return { blink: probe("blink"), reverse: probe("reverse"), normal: probe("") };
    });
    await context.close();
    return found;
  };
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
});

test("the page takes the drill's keys from the browser, not its shortcuts or Tab", async () => {
  const { context, page } = await openPage();
  const taken = await page.evaluate(() => {
    const drillElement = document.querySelector("#drill");
    const send = (init) =>
      !drillElement.dispatchEvent(
        new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init }),
      );
    return [
      ["a", send({ key: "a", code: "KeyA" })],
      ["Space", send({ key: " ", code: "Space" })],
      ["ArrowDown", send({ key: "ArrowDown", code: "ArrowDown" })],
      ["Backspace", send({ key: "Backspace", code: "Backspace" })],
      ["F1", send({ key: "F1", code: "F1" })],
      ["Tab", send({ key: "Tab", code: "Tab" })],
      ["F5", send({ key: "F5", code: "F5" })],
      ["F11", send({ key: "F11", code: "F11" })],
      ["F12", send({ key: "F12", code: "F12" })],
      ["Ctrl+R", send({ key: "r", code: "KeyR", ctrlKey: true })],
      ["Alt+F", send({ key: "f", code: "KeyF", altKey: true })],
      ["Meta+Q", send({ key: "q", code: "KeyQ", metaKey: true })],
    ];
  });
  assert.deepEqual(taken, [
    ["a", true],
    ["Space", true],
    ["ArrowDown", true],
    ["Backspace", true],
    ["F1", true],
    ["Tab", false],
    ["F5", false],
    ["F11", false],
    ["F12", false],
    ["Ctrl+R", false],
    ["Alt+F", false],
    ["Meta+Q", false],
  ]);
  // Keys typed elsewhere on the page do not reach the drill.
  await page.locator("#keys button").first().focus();
  const before = await frames(page);
  await page.keyboard.press("1");
  await page.keyboard.press("Escape");
  assert.equal(await frames(page), before);
  await context.close();
});

test("assistive technology gets the accessible layer, not the grid, and each change once", async () => {
  const { context, page } = await openPage();
  await page.evaluate(() => {
    window.statusChanges = 0;
    new MutationObserver(() => window.statusChanges++).observe(document.querySelector("#status"), {
      childList: true,
      characterData: true,
      subtree: true,
    });
  });
  const changes = () => page.evaluate(() => window.statusChanges);
  const tree = await page.locator("body").ariaSnapshot();
  // The grid's rows would stand as text of their own, its heading as stars.
  assert.doesNotMatch(tree, /\*\*\*\*/, "the grid is hidden");
  assert.doesNotMatch(tree, /^\s*- text:/m, "the grid is hidden");
  assert.match(tree, /application ".*: type here"/);
  assert.match(tree, /button "Begin"/);

  await press(page, "a");
  assert.equal(await changes(), 1, "the question, told once");
  const question = await statusText(page);
  for (const key of ["6", "q", "Enter"]) await press(page, key);
  assert.equal(await changes(), 1, "ignored keys tell nothing");
  assert.equal(await statusText(page), question);

  // The accessible layer's buttons answer and go on, as the keys do, and
  // the focus stays in the layer.
  await page.locator("#reader-options button").nth(4).focus();
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.querySelector("#reader-panel").hidden);
  assert.equal(
    await page.evaluate(() => document.activeElement.textContent),
    "5 - None of the above",
  );
  assert.equal(await changes(), 2);
  assert.match(
    await statusText(page),
    /^5\. Sorry, that is not correct\. 0 correct out of 1 for a score of 0 %\.$/,
  );
  const panel = await page.locator("#reader-panel").ariaSnapshot();
  assert.match(panel, /button "Continue"/);
  assert.match(panel, /button "End the quiz"/);
  await page.locator("#reader-panel button", { hasText: "Continue" }).focus();
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.querySelector("#reader-panel").hidden);
  assert.equal(await changes(), 3);
  assert.match(await page.evaluate(() => document.activeElement.textContent), /^1 - /);
  await context.close();
});
