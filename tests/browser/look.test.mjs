// How the pages look, screen by screen, in the dark and the light scheme
// (as the system prefers) and in forced colours, on a laptop's window and
// on a phone: every text at 4.5:1 at least against what stands behind it,
// the option chosen and the verdict marked by colour and by a sign, and no
// WCAG 2 A or AA violation that axe finds; the map after an answer drawn in
// the scheme's colours, its marks told apart and its capital's name at
// 4.5:1 on its plate. Each screen is also kept as a screenshot among the
// browser suite's artefacts (browser-artefacts/screens beside the site in
// the build tree), for a person to look at.

import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import path from "node:path";

import { fixedTime, press, waitForFirstFrame } from "./support/drill.mjs";
import { expectAccessible } from "./support/page.mjs";
import { browserAndSite, drills, model, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

const drill = drills.find((d) => d.page === "europe") ?? drills[0];
const screens = path.join(siteDir, "..", "browser-artefacts", "screens");
mkdirSync(screens, { recursive: true });

// Every visible text on the page, and the signs the marks add, whose
// contrast with its background is below 4.5:1; each as its text, its
// ratio and its colours.
const lowContrast = (page) =>
  page.evaluate(() => {
    const rgb = (color) => color.match(/[\d.]+/g).map(Number);
    const luminance = (color) => {
      const [r, g, b] = rgb(color).map((v) => {
        const c = v / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ratio = (a, b) => {
      const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
      return (light + 0.05) / (dark + 0.05);
    };
    const backgroundOf = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const color = getComputedStyle(e).backgroundColor;
        if (rgb(color)[3] !== 0) return color;
      }
      return getComputedStyle(document.documentElement).backgroundColor === "rgba(0, 0, 0, 0)"
        ? "rgb(255, 255, 255)"
        : getComputedStyle(document.documentElement).backgroundColor;
    };
    const texts = [];
    for (const element of document.querySelectorAll("body *")) {
      const own = [...element.childNodes].some(
        (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== "",
      );
      const box = element.getBoundingClientRect();
      if (!own || box.width === 0 || !element.checkVisibility({ visibilityProperty: true })) {
        continue;
      }
      // The screen of a drill without the focus is dimmed on purpose, and
      // keys that do nothing are disabled.
      if (element.closest(".visually-hidden, .away #screen, [aria-disabled='true']")) continue;
      // SVG text is painted in its fill; the map's capital's name stands on
      // its plate, which the map's own look checks it covers.
      const style = getComputedStyle(element);
      const paint = element instanceof SVGElement ? style.fill : style.color;
      const plate = element.matches("#map .label") && element.previousElementSibling;
      texts.push([
        element.textContent.trim(),
        paint,
        element,
        plate && getComputedStyle(plate).fill,
      ]);
    }
    for (const [selector, pseudo] of [
      [".row.chosen", "::before"],
      [".row.verdict", "::after"],
    ]) {
      const row = document.querySelector(selector);
      if (row) texts.push([`${selector}${pseudo}`, getComputedStyle(row, pseudo).color, row]);
    }
    return texts
      .map(([text, color, element, under]) => {
        const background = under || backgroundOf(element);
        return { text: text.slice(0, 40), ratio: ratio(color, background), color, background };
      })
      .filter(({ ratio }) => ratio < 4.5);
  });

// The marks after an answer: the chosen row's background and sign, the
// verdict's colour and sign, beside those of an option not chosen and of
// the screen's text.
const marks = (page) =>
  page.evaluate(() => {
    const style = (selector, pseudo) => {
      const element = document.querySelector(selector);
      return element && getComputedStyle(element, pseudo);
    };
    const chosen = style(".row.chosen");
    const other = style("#screen .row:nth-child(1)");
    return {
      chosenBackground: chosen.backgroundColor,
      otherBackground: other.backgroundColor,
      chosenSign: style(".row.chosen", "::before").content,
      verdictColour: style(".row.verdict").color,
      textColour: other.color,
      verdictSign: style(".row.verdict", "::after").content,
    };
  });

// The drill's screens, each reached from a fresh page by its keys.
const drillScreens = [
  ["introduction", []],
  ["question", ["a"]],
  ["wrong", ["a", "5"]],
  ["end", ["a", "5", "x"]],
  ["away", ["a", "away"]],
  ["in-words", ["a", "5", "in words"]],
];

// A key, or a step that is none: the focus taken away from the drill, or
// put in the accessible layer.
async function step(page, key) {
  if (key === "away") {
    const keys = await page.locator("#keys").boundingBox();
    await page.mouse.click(keys.x + 2, keys.y + 2);
    await page.locator("#paused").waitFor();
  } else if (key === "in words") {
    await page.locator("#reader-continue").focus();
  } else {
    await press(page, key);
  }
}

// A laptop's window, a phone's, and the laptop's at 400 % zoom, where
// there is no room for the map (its line stands for it).
const sizes = [
  ["1366x768", { width: 1366, height: 768 }],
  ["phone", { width: 360, height: 740 }],
  ["1366x768-400", { width: 342, height: 192 }, 4],
];

async function openAt(scheme, viewport, url, options = {}, seconds = 0) {
  const context = await shared.browser.newContext({
    colorScheme: scheme,
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: viewport.zoom ?? 1,
    hasTouch: viewport.width < 600 && !viewport.zoom,
    timezoneId: "Asia/Kolkata",
    ...options,
  });
  await context.clock.setFixedTime(fixedTime(seconds));
  const page = await context.newPage();
  await page.goto(url);
  return { context, page };
}

// The sizes of the buttons of each group of them on show.
const actionSizes = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll(".actions")]
      .filter((group) => group.checkVisibility())
      .map((group) =>
        [...group.querySelectorAll("button, a")]
          .filter((button) => button.checkVisibility())
          .map((button) => {
            const box = button.getBoundingClientRect();
            return `${Math.round(box.width)}x${Math.round(box.height)}`;
          }),
      ),
  );

// The names of the buttons on show that another on show has too.
const namesTwice = (page) =>
  page.evaluate(() => {
    const names = [...document.querySelectorAll("button")]
      .filter((button) => button.checkVisibility())
      .filter(
        (button) =>
          !button.closest(".visually-hidden, .visually-hidden-until-focus:not(:focus-within)"),
      )
      .map((button) => button.getAttribute("aria-label") ?? button.textContent.trim());
    return names.filter((name, i) => names.indexOf(name) !== i);
  });

async function look(page, name, what) {
  await page.screenshot({ path: path.join(screens, `${name}.png`) });
  assert.deepEqual(await lowContrast(page), [], `${what}: every text at 4.5:1`);
  for (const sizes of await actionSizes(page)) {
    assert.equal(new Set(sizes).size, 1, `${what}: buttons of one size, not ${sizes.join(", ")}`);
  }
  assert.deepEqual(await namesTwice(page), [], `${what}: no two buttons named alike`);
  await expectAccessible(page, what);
}

// The learn panel's buttons and the progress table's cells each on one
// line, where the window is a laptop's.
const brokenAcrossLines = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll("#learn button, #progress-rows td")]
      .filter((element) => element.checkVisibility())
      .filter((element) => {
        const lines = element.getClientRects().length;
        const lineHeight = parseFloat(getComputedStyle(element).lineHeight) || 20;
        const { height } = element.getBoundingClientRect();
        const padding = element.matches("button") ? 16 : 4;
        return lines > 1 || height > 2 * lineHeight + padding;
      })
      .map((element) => element.textContent.trim()),
  );

for (const scheme of ["dark", "light"]) {
  for (const [size, window, zoom] of sizes) {
    const viewport = zoom ? { ...window, zoom } : window;
    test(`${scheme} scheme, ${size}: the chooser, the drill's screens and the learn page`, async () => {
      const tag = `${scheme}-${size}`;
      {
        const { context, page } = await openAt(
          scheme,
          viewport,
          `${shared.site.origin}/index.html`,
        );
        await look(page, `${tag}-chooser`, `${tag}: the chooser`);
        await context.close();
      }
      for (const [name, keys] of drillScreens) {
        const url = `${shared.site.origin}/${drill.page}.html`;
        const { context, page } = await openAt(scheme, viewport, url);
        await waitForFirstFrame(page);
        for (const key of keys) await step(page, key);
        await look(page, `${tag}-drill-${name}`, `${tag}: the drill's ${name}`);
        if (name === "wrong") {
          const shown = await marks(page);
          assert.equal(shown.verdictSign, '"✗"', `${tag}: the wrong verdict's sign`);
          assert.notEqual(shown.verdictColour, shown.textColour, `${tag}: the verdict coloured`);
        }
        await context.close();
      }
      if (!zoom) await lookAtMap(scheme, viewport, tag);
      await lookAtLearnPage(scheme, viewport, tag);
      if (!zoom) await lookAtNotice(scheme, viewport, tag);
    });
  }
}

// The learn page: its introduction with the panel below, the progress
// table, a right answer's panel and Forget's question.
async function lookAtLearnPage(scheme, viewport, tag) {
  const url = `${shared.site.origin}/${drill.page}-learn.html`;
  const { context, page } = await openAt(scheme, viewport, url);
  await waitForFirstFrame(page);
  await look(page, `${tag}-learn-introduction`, `${tag}: the learn page`);
  // One primary action, and Forget set apart from the others, in the
  // colour of what loses something.
  const panel = await page.evaluate(() => ({
    primary: [...document.querySelectorAll("#learn button.primary")].map((b) => b.id),
    forgetApart: !document.querySelector("#forget").closest(".tools"),
    forgetColour: getComputedStyle(document.querySelector("#forget")).color,
    wrongColour: getComputedStyle(document.querySelector("#forget"))
      .getPropertyValue("--wrong")
      .trim(),
  }));
  assert.deepEqual(panel.primary, ["progress-show"], `${tag}: one primary action`);
  assert.ok(panel.forgetApart, `${tag}: Forget set apart`);
  const rgb = (hex) =>
    `rgb(${hex
      .match(/[0-9a-f]{2}/gi)
      .map((h) => parseInt(h, 16))
      .join(", ")})`;
  assert.equal(panel.forgetColour, rgb(panel.wrongColour), `${tag}: Forget in the colour of loss`);
  await page.click("#progress-show");
  // Its first use loads what the panel does.
  await page.locator("#progress").waitFor();
  await look(page, `${tag}-learn-progress`, `${tag}: the progress table`);
  if (viewport.width >= 1366) {
    assert.deepEqual(await brokenAcrossLines(page), [], `${tag}: no label or date broken`);
  }
  // The table shows no capital before a nation is known: the drill's list
  // gives them, as to a learner who knows them.
  const capitals = Object.fromEntries(
    drill.nationNames.map((name, i) => [name.replace(/\s+/g, " ").trim(), drill.capitals[i]]),
  );
  await page.click("#progress-show");
  await page.locator("#drill").focus();
  await press(page, "a");
  const options = await page.locator("#reader-options button").allTextContents();
  const question = await page.locator("#reader-question-text").textContent();
  const nation = question
    .replace(/^Which of the following is the capital of /, "")
    .replace(/ \(1-5\)\?$/, "");
  const right = options.findIndex((option) => option.startsWith(`${capitals[nation]}, option`));
  assert.ok(right >= 0, `${tag}: the capital of ${nation} among the options`);
  await press(page, String(right + 1));
  await look(page, `${tag}-learn-right`, `${tag}: a right answer`);
  const shown = await marks(page);
  assert.notEqual(shown.chosenBackground, shown.otherBackground, `${tag}: the chosen row tinted`);
  assert.equal(shown.chosenSign, '"▶"', `${tag}: the chosen row pointed at`);
  assert.notEqual(shown.verdictColour, shown.textColour, `${tag}: the verdict coloured`);
  assert.equal(shown.verdictSign, '"✓"', `${tag}: the verdict's sign`);
  await page.click("#forget");
  // Forget asks first, its answers named by what they do.
  assert.equal(await page.locator("#forget-confirm").isVisible(), true);
  await look(page, `${tag}-learn-forget`, `${tag}: Forget's question`);
  await context.close();
}

// A learn page that found a stored value it could not read, its notice's
// details open.
async function lookAtNotice(scheme, viewport, tag) {
  const url = `${shared.site.origin}/${drill.page}-learn.html`;
  const { context, page } = await openAt(scheme, viewport, "about:blank");
  await page.evaluate(() => undefined);
  await context.addInitScript((key) => {
    if (sessionStorage.getItem("seeded") === null) {
      sessionStorage.setItem("seeded", "yes");
      localStorage.setItem(key, "not progress");
    }
  }, `geovanta.progress.${drill.page}`);
  await page.goto(url);
  await waitForFirstFrame(page);
  await page.locator("#learn-note summary").click();
  await look(page, `${tag}-learn-notice`, `${tag}: the notice of progress kept aside`);
  await context.close();
}

// WCAG's relative luminance of a computed colour, and the contrast of two.
function luminance(color) {
  const [r, g, b] = color
    .match(/[\d.]+/g)
    .slice(0, 3)
    .map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// The colours the map is drawn in after an answer, and whether the plate
// under the capital's name covers it.
const mapColours = (page) =>
  page.evaluate(() => {
    const style = (selector) => getComputedStyle(document.querySelector(`#map ${selector}`));
    const [label, plate] = ["text.label", "rect.plate"].map((selector) =>
      document.querySelector(`#map ${selector}`).getBoundingClientRect(),
    );
    return {
      sea: getComputedStyle(document.querySelector("#map-frame")).backgroundColor,
      land: style("path.land:not(.asked):not(.neighbour)").fill,
      neighbour: style("path.neighbour").fill,
      neighbourOutline: style("path.neighbour").stroke,
      asked: style("path.asked").fill,
      capital: style("circle.capital").fill,
      label: style("text.label").fill,
      plate: style("rect.plate").fill,
      covered:
        plate.left <= label.left &&
        plate.top <= label.top &&
        plate.right >= label.right &&
        plate.bottom >= label.bottom,
    };
  });

// A start of the classic drill whose first question asks a nation with
// neighbours and large enough to be filled, not ringed.
function startWithNeighbours() {
  const era = JSON.parse(
    readFileSync(path.join(siteDir, `${drill.page}-map.json`), "utf8"),
  ).classic;
  for (let seconds = 0; seconds < 60; seconds++) {
    const screen = model(drill, seconds, ["a"]);
    const name = screen.rows[3].trim().replace(" (1-5)?", "");
    const nation = era.n.find((n) => n.n === name);
    if (nation && nation.b.length > 0 && !nation.o) return { seconds, nation, key: screen.right };
  }
  throw new Error("no start in a minute asks a nation with neighbours first");
}

// The map after a right answer: light in the light scheme and dark in the
// dark one; the nation asked, its neighbours' outlines and the capital's
// dot at 3:1 at least against what they are drawn on (WCAG's contrast of
// graphics), the capital's name at 4.5:1 on the plate that covers it.
async function lookAtMap(scheme, viewport, tag) {
  const start = startWithNeighbours();
  const url = `${shared.site.origin}/${drill.page}.html`;
  const { context, page } = await openAt(scheme, viewport, url, {}, start.seconds);
  await waitForFirstFrame(page);
  await press(page, "a");
  await press(page, start.key);
  await page.waitForFunction(
    (name) => document.querySelector("#map").dataset.nation === name,
    start.nation.n,
  );
  await page.locator("#map svg").scrollIntoViewIfNeeded();
  await look(page, `${tag}-map-right`, `${tag}: the map after a right answer`);
  const colours = await mapColours(page);
  const what = `${tag}, the map of ${start.nation.n}`;
  const lightness = luminance(colours.sea);
  assert.ok(scheme === "light" ? lightness > 0.4 : lightness < 0.05, `${what}: a ${scheme} sea`);
  assert.ok(contrast(colours.land, colours.sea) > 1.2, `${what}: land told from sea`);
  for (const [mark, under, minimum] of [
    ["asked", "land", 3],
    ["asked", "neighbour", 3],
    ["neighbourOutline", "land", 3],
    ["capital", "asked", 3],
    ["label", "plate", 4.5],
  ]) {
    const ratio = contrast(colours[mark], colours[under]);
    assert.ok(ratio >= minimum, `${what}: ${mark} on ${under} at ${ratio.toFixed(2)}:1`);
  }
  assert.ok(colours.covered, `${what}: the plate under the whole name`);
  await context.close();
}
