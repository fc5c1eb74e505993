// The map beside the screen: asked for only after the first answer, the
// nation asked filled in, its neighbours outlined, its capital marked and
// named after a right answer, a small nation ringed, the sentence said once
// with the verdict, the button that turns it off remembered, the map
// inside the offline files, and a served page's map from the site's service
// worker once the network is gone.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { fixedTime, openDrill, press, waitForFirstFrame } from "./support/drill.mjs";
import { expectAccessible } from "./support/page.mjs";
import { browserAndSite, drills, model, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

const europe = drills.find((d) => d.page === "europe");
const europeMap = JSON.parse(readFileSync(path.join(siteDir, "europe-map.json"), "utf8"));

// The map's code and its data: neither before the first answer.
const mapRequests = (requests) =>
  requests.filter((url) => url.endsWith("-map.json") || url.endsWith("/map.js"));

// A name as the screen reader is given it: inner runs of blanks as one.
const spoken = (name) => name.replace(/ +/g, " ").trim();

// The nation the question asks, and the digits of its capital and of a
// wrong option, read off the accessible layer and the map's own table.
async function question(page, era) {
  const text = await page.locator("#reader-question-text").textContent();
  const name = text.replace("Which of the following is the capital of ", "").replace(" (1-5)?", "");
  const nation = era.n.find((n) => spoken(n.n) === name);
  assert.ok(nation, `the map has ${name}`);
  const options = await page.locator("#reader-options button").allTextContents();
  const right = options.findIndex((option) => option.startsWith(`${nation.c}, option`));
  assert.ok(right >= 0, `${nation.c} among the options`);
  return { nation, rightKey: String(right + 1), wrongKey: "5" };
}

const drawn = (page) =>
  page.evaluate(() => ({
    nation: document.querySelector("#map").dataset.nation ?? null,
    asked: [...document.querySelectorAll("#map path.asked")].map((p) => p.dataset.name),
    neighbours: [...document.querySelectorAll("#map path.neighbour")].map((p) => p.dataset.name),
    label: document.querySelector("#map text.label")?.textContent ?? null,
    ring: document.querySelectorAll("#map circle.ring").length,
    capitals: document.querySelectorAll("#map circle.capital").length,
    caption: document.querySelector("#map-caption").textContent,
    said: document.querySelector("#map-said").textContent,
    hidden: document.querySelector("#map").hidden,
  }));

const waitForMapOf = (page, name) =>
  page.waitForFunction((n) => document.querySelector("#map").dataset.nation === n, name);

function sentence(era, nation, named) {
  const shapes = [...era.n, ...era.o];
  const neighbours = [...nation.b.map((i) => shapes[i].n), ...(nation.f ?? [])].sort();
  return [
    `${nation.n}, in ${nation.r}`,
    neighbours.length ? `neighbours: ${neighbours.join(", ")}` : "no land borders",
    named ? `capital ${nation.c}` : "its capital marked on the map",
  ].join("; ");
}

test("after the first answer the map fills in the nation asked, outlines its neighbours and names its capital", async () => {
  const { context, page, problems, requests } = await openDrill(shared, europe);
  try {
    const era = europeMap.classic;
    await press(page, "a");
    assert.deepEqual(mapRequests(requests), [], "nothing asked for before the first answer");
    assert.equal(await page.locator("#map-area").isHidden(), true);
    const asked = await question(page, era);
    await press(page, asked.rightKey);
    await waitForMapOf(page, asked.nation.n);
    assert.equal(mapRequests(requests).length, 2, "the map's code and data, once each");
    const shown = await drawn(page);
    const shapes = [...era.n, ...era.o];
    assert.deepEqual(shown.asked, [asked.nation.n], "the nation asked, and it alone, filled");
    assert.deepEqual(
      shown.neighbours.sort(),
      asked.nation.b.map((i) => shapes[i].n).sort(),
      "its neighbours outlined",
    );
    assert.equal(shown.label, asked.nation.c, "its capital named");
    assert.equal(shown.capitals, 1);
    assert.equal(shown.caption, sentence(era, asked.nation, true));
    assert.equal(shown.said, shown.caption, "said with the verdict");
    await expectAccessible(page, "the panel with its map");

    // The next question: the region alone, nothing said.
    await press(page, "Space");
    await page.waitForFunction(() => !document.querySelector("#map").dataset.nation);
    const between = await drawn(page);
    assert.deepEqual([between.asked, between.said, between.capitals], [[], "", 0]);

    // A wrong answer: the capital marked, not named, for the retry.
    const next = await question(page, era);
    await press(page, next.wrongKey);
    await waitForMapOf(page, next.nation.n);
    const wrong = await drawn(page);
    assert.deepEqual(wrong.asked, [next.nation.n]);
    assert.equal(wrong.label, null, "the capital not named");
    assert.equal(wrong.capitals, 1, "but marked");
    assert.equal(wrong.said, sentence(era, next.nation, false));
    assert.equal(mapRequests(requests).length, 2, "asked for once in the run");
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// The nation comes from the drill, not from the question's words: a name
// with a run of blanks in its table (the USSR's) gets its map as well.
test("every nation of the classic europe gets its own shape filled, the USSR's too", async () => {
  const { context, page, problems } = await openDrill(shared, europe);
  try {
    const era = europeMap.classic;
    const unseen = new Set(era.n.map((n) => n.n));
    await press(page, "a");
    for (let asked = 0; unseen.size > 0 && asked < 600; asked++) {
      const { nation, rightKey } = await question(page, era);
      await press(page, rightKey);
      await waitForMapOf(page, nation.n);
      const shown = await drawn(page);
      assert.deepEqual(shown.asked, [nation.n], `${nation.n} filled`);
      assert.equal(shown.caption, sentence(era, nation, true));
      unseen.delete(nation.n);
      await press(page, "Space");
      await page.waitForFunction(() => !document.querySelector("#map").dataset.nation);
    }
    assert.deepEqual([...unseen], [], "every nation asked within 600 questions");
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test("the capital's name stays readable on a phone held either way", async () => {
  for (const viewport of [
    { width: 320, height: 568 },
    { width: 568, height: 320 },
  ]) {
    const { context, page, problems } = await openDrill(shared, europe, { context: { viewport } });
    try {
      await press(page, "a");
      const asked = await question(page, europeMap.classic);
      await press(page, asked.rightKey);
      await waitForMapOf(page, asked.nation.n);
      await page.locator("#map-area").scrollIntoViewIfNeeded();
      const height = await page.evaluate(
        () => document.querySelector("#map text.label").getBoundingClientRect().height,
      );
      assert.ok(height >= 14, `${viewport.width}x${viewport.height}: the name ${height} px tall`);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  }
});

test("a nation too small to see is ringed at its capital", async () => {
  // A start whose first question asks a microstate, found on the model.
  const era = europeMap.classic;
  const small = new Set(era.n.filter((n) => n.o).map((n) => n.n));
  let seconds = -1;
  let name = "";
  for (let s = 0; s < 60 && seconds < 0; s++) {
    const row = model(europe, s, ["a"]).rows[3].trim();
    const asked = row.replace(" (1-5)?", "");
    if (small.has(asked)) [seconds, name] = [s, asked];
  }
  assert.ok(seconds >= 0, "a start that asks a small nation first");
  const { context, page } = await openDrill(shared, europe, { seconds });
  try {
    await press(page, "a");
    const asked = await question(page, era);
    assert.equal(asked.nation.n, name);
    await press(page, asked.rightKey);
    await waitForMapOf(page, name);
    const shown = await drawn(page);
    assert.equal(shown.ring, 1, "ringed");
    assert.equal(shown.label, asked.nation.c);
  } finally {
    await context.close();
  }
});

test("the map's button turns it off and on, and the browser remembers it", async () => {
  const { context, page, requests } = await openDrill(shared, europe);
  try {
    await press(page, "a");
    let asked = await question(page, europeMap.classic);
    await press(page, asked.rightKey);
    await waitForMapOf(page, asked.nation.n);
    await page.click("#map-toggle");
    assert.equal(await page.locator("#map-toggle").getAttribute("aria-pressed"), "false");
    assert.equal(await page.locator("#map").isHidden(), true);

    await page.reload();
    await page.waitForFunction(() => document.querySelector("#screen").dataset.frames);
    const data = () => requests.filter((url) => url.endsWith("-map.json")).length;
    const before = data();
    await press(page, "a");
    asked = await question(page, europeMap.classic);
    await press(page, asked.rightKey);
    // The button shows once the map's code has come, off as it was left.
    await page.waitForFunction(() => !document.querySelector("#map-area").hidden);
    assert.equal(await page.locator("#map-toggle").getAttribute("aria-pressed"), "false");
    assert.equal(await page.locator("#map").isHidden(), true, "still off after a reload");
    assert.equal(await page.locator("#map-said").textContent(), "", "and nothing said");
    assert.equal(data(), before, "nor its data asked for");

    await page.click("#map-toggle");
    await waitForMapOf(page, asked.nation.n);
    assert.equal(await page.locator("#map").isHidden(), false, "on again at once");
  } finally {
    await context.close();
  }
});

test("the offline files hold their maps: a single drill's and the file with every drill", async () => {
  const today = drills.find((d) => d.page === "monsoon-today");
  const { context, page, requests } = await openDrill(shared, today, { offline: true });
  try {
    await press(page, "a");
    const mapFile = JSON.parse(readFileSync(path.join(siteDir, "monsoon-map.json"), "utf8"));
    const asked = await question(page, mapFile.today);
    await press(page, asked.rightKey);
    await waitForMapOf(page, asked.nation.n);
    assert.equal((await drawn(page)).label, asked.nation.c);
    assert.deepEqual(
      requests.filter((url) => !url.startsWith("file:") && !url.startsWith("data:")),
      [],
    );
    // The file with every drill, at the classic andes.
    const all = pathToFileURL(path.join(siteDir, "offline", "geovanta.html")).href;
    await page.goto(`${all}#andes`);
    await waitForFirstFrame(page);
    await press(page, "a");
    const andesMap = JSON.parse(readFileSync(path.join(siteDir, "andes-map.json"), "utf8"));
    const andes = await question(page, andesMap.classic);
    await press(page, andes.rightKey);
    await waitForMapOf(page, andes.nation.n);
    assert.equal((await drawn(page)).label, andes.nation.c);
  } finally {
    await context.close();
  }
});

test("a served drill's map comes from the site's service worker when the network is gone", async () => {
  const context = await shared.browser.newContext({
    timezoneId: "Asia/Kolkata",
    viewport: { width: 800, height: 600 },
  });
  await context.clock.setFixedTime(fixedTime(0));
  try {
    const page = await context.newPage();
    // A first visit online, until the worker serves the page, and an answer
    // that shows the map.
    await page.goto(`${shared.site.origin}/${europe.page}.html`);
    await waitForFirstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await press(page, "a");
    const first = await question(page, europeMap.classic);
    await press(page, first.rightKey);
    await waitForMapOf(page, first.nation.n);

    await context.setOffline(true);
    const served = [];
    page.on("response", (response) => {
      const name = path.basename(new URL(response.url()).pathname);
      if (mapRequests([response.url()]).length > 0)
        served.push([name, response.fromServiceWorker()]);
    });
    const failed = [];
    page.on("requestfailed", (request) => failed.push(request.url()));
    await page.reload();
    await waitForFirstFrame(page);
    await press(page, "a");
    const asked = await question(page, europeMap.classic);
    await press(page, asked.wrongKey);
    await page.waitForFunction(
      (n) => document.querySelector("#map").dataset.nation === n,
      asked.nation.n,
      { timeout: 10_000 },
    );
    const shown = await drawn(page);
    assert.deepEqual(shown.asked, [asked.nation.n], "the nation asked filled in");
    assert.equal(shown.capitals, 1, "its capital marked");
    assert.equal(shown.hidden, false);
    assert.deepEqual(
      served.sort(),
      [
        ["europe-map.json", true],
        ["map.js", true],
      ],
      "the map's code and data from the worker",
    );
    assert.deepEqual(failed, [], "nothing asked of the network");
  } finally {
    await context.close();
  }
});
