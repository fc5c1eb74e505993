// The chooser, served (index.html) and in the file with every drill
// (offline/geovanta.html): the drills it lists, their learn pages and what
// each teaches.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { expectAccessible } from "./support/page.mjs";
import { browserAndSite, drills, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

// What the cards show of each drill: the card's region, the edition's
// era and count, the kinds of question, Play and Learn.
const regionOf = {
  africa: "Africa",
  monsoon: "Asia and the Pacific",
  andes: "The Americas",
  europe: "Europe",
};

test("the chooser has a card for each region: its map drawn, each edition's count and era, its kinds, Play and Learn; served and in the all-drills file", async () => {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  for (const [url, href] of [
    [`${shared.site.origin}/index.html`, (name) => `${name}.html`],
    [pathToFileURL(path.join(siteDir, "offline", "geovanta.html")).href, (name) => `#${name}`],
  ]) {
    await page.goto(url);
    await page.locator("#chooser[data-counted]").waitFor();
    const cards = await page.locator("#chooser .region").evaluateAll((regions) =>
      regions.map((region) => ({
        name: region.querySelector("h2").textContent,
        drawn: region.querySelector("svg.region-drawing path")?.getAttribute("d").length ?? 0,
        editions: [...region.querySelectorAll(".edition")].map((edition) => ({
          era: edition.querySelector("h3").textContent,
          text: edition.innerText.replace(/\s+/g, " "),
          kinds: [...edition.querySelectorAll(".kind")].map((kind) => ({
            title: kind.querySelector("h4").textContent,
            links: [...kind.querySelectorAll(".choices a")].map((a) => [
              a.getAttribute("href"),
              a.textContent,
              a.getAttribute("aria-label"),
            ]),
            progress: kind.querySelector("[data-progress]").textContent,
          })),
        })),
      })),
    );
    const programs = [...new Set(drills.map((drill) => drill.program))];
    assert.deepEqual(
      cards.map((card) => card.name),
      programs.map((program) => regionOf[program]),
    );
    for (const [i, program] of programs.entries()) {
      const card = cards[i];
      assert.ok(card.drawn > 500, `${card.name}: its map drawn`);
      const editions = drills.filter((drill) => drill.program === program);
      assert.deepEqual(
        card.editions.map((edition) => edition.era),
        editions.map((drill) => (drill.argument === "today" ? "Today" : "The mid-1980s")),
      );
      for (const [j, drill] of editions.entries()) {
        const shown = card.editions[j];
        const era = drill.argument === "today" ? "today" : "the mid-1980s";
        assert.match(shown.text, new RegExp(`${drill.nations} nations`), drill.page);
        // Each kind in plain words, with its own pages and progress.
        assert.deepEqual(
          shown.kinds.map((kind) => kind.title),
          ["Capital of the nation", "Nation of the capital", "Where it lies", "Type the capital"],
          `${drill.page}: its kinds`,
        );
        for (const [k, kind] of drill.kinds.entries()) {
          const named = `${card.name}, ${era}: ${kind.title}`;
          assert.deepEqual(shown.kinds[k].links, [
            [href(kind.page), "Play", `Play ${named}`],
            [href(`${kind.page}-learn`), "Learn", `Learn ${named}`],
          ]);
          // A drill never opened: its progress on a line of its own.
          assert.equal(shown.kinds[k].progress, "Not started.");
        }
      }
    }
    const text = (await page.locator("#chooser").innerText()).replace(/\s+/g, " ");
    // When to choose Learn, in one sentence, before the cards.
    assert.match(
      text,
      /choose Learn to learn them all over the days: it asks again what you missed/,
    );
    assert.match(text, /Tap an answer or type its number/);
    assert.match(text, /the world of the mid-1980s as they first tabled it/);
    assert.match(text, /USSR, Upper Volta and Bonn among them/);
    assert.match(text, /the United Arab Emirates among Africa's nations/);
    const today = drills.filter((drill) => drill.argument === "today");
    const total = new Set(today.flatMap((drill) => drill.nationNames)).size;
    assert.equal(total, 195);
    assert.match(
      text,
      /today's 195 nations: the 193 members of the United Nations and its 2 observer states/,
    );
    assert.match(text, /from data of world-countries 2025 and GeoNames 2020/);
    assert.match(text, /keeps your progress in this browser on this device only/);
    assert.match(text, /To take it elsewhere, use the learn page's “Save progress to a file”/);
    assert.match(text, /Europe The mid-1980s 33 nations, as first tabled\./);
    assert.match(text, /Today 45 nations \(data of 2020 and 2025\)\./);
    await expectAccessible(page, "chooser");
  }
  await context.close();
});

// The chooser's headings and its cards' take the scheme's own colours.
test("the chooser's headings follow the light and the dark scheme", async () => {
  const colours = {};
  for (const scheme of ["dark", "light"]) {
    const context = await shared.browser.newContext({ colorScheme: scheme });
    const page = await context.newPage();
    await page.goto(`${shared.site.origin}/index.html`);
    colours[scheme] = await page.evaluate(() => ({
      heading: getComputedStyle(document.querySelector("#chooser h1")).color,
      card: getComputedStyle(document.querySelector("#chooser .region h2")).color,
      text: getComputedStyle(document.querySelector("#chooser p")).color,
    }));
    await context.close();
  }
  for (const scheme of ["dark", "light"]) {
    const { heading, card, text } = colours[scheme];
    assert.notEqual(heading, text, `${scheme}: headings apart from the text`);
    assert.equal(card, heading, `${scheme}: the cards' headings as the page's`);
  }
  assert.notEqual(colours.dark.heading, colours.light.heading, "each scheme its own");
});

test("on a phone the chooser's cards come first, in the window as it opens", async () => {
  const context = await shared.browser.newContext({
    viewport: { width: 320, height: 568 },
    hasTouch: true,
  });
  const page = await context.newPage();
  await page.goto(`${shared.site.origin}/index.html`);
  const first = await page.locator("#chooser .region .choices a").first().boundingBox();
  assert.ok(first.y + first.height <= 568, `the first Play at ${first.y} px`);
  // Nothing to read stands before them but the heading and the sentence
  // on when to choose Learn.
  const before = await page.evaluate(() => {
    const list = document.querySelector("#chooser .regions");
    return [...document.querySelectorAll("#chooser > *")]
      .slice(0, [...list.parentElement.children].indexOf(list))
      .map((element) => element.tagName);
  });
  assert.deepEqual(before, ["H1", "P"]);
  await context.close();
});

test("the served chooser's all-drills file downloads, and it is kept for use offline with every drill", async () => {
  const context = await shared.browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  await page.goto(`${shared.site.origin}/index.html`);
  const link = page.locator('#chooser a[href="offline/geovanta.html"]');
  assert.equal(await link.getAttribute("download"), "");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.click("#keep-every");
  await page.waitForFunction(
    () => /^Every drill is kept/.test(document.querySelector("#keep-said").textContent),
    null,
    { timeout: 50_000 },
  );
  await context.setOffline(true);
  const [download] = await Promise.all([page.waitForEvent("download"), link.click()]);
  const saved = readFileSync(await download.path(), "utf8");
  assert.equal(saved, readFileSync(path.join(siteDir, "offline", "geovanta.html"), "utf8"));
  await context.close();
});
