// The map beside the screen: asked for once the first frame is shown, the
// region drawn plain from the introduction, after an answer the nation
// asked filled in, its neighbours outlined, its capital marked and, after
// a right answer, named on a plate that never covers the nation; a nation
// too small to see at the size drawn ringed; the sentence said once with
// the verdict; a window too small for the map says so and gives it in
// words; the button that turns it off remembered, the map inside the
// offline files, and a served page's map from the site's service worker
// once the network is gone.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { fixedTime, openDrill, press, waitForFirstFrame, waitForKept } from "./support/drill.mjs";
import { mapSentence } from "./support/kinds.mjs";
import { expectAccessible } from "./support/page.mjs";
import { browserAndSite, drills, model, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

const europe = drills.find((d) => d.page === "europe");
const europeMap = JSON.parse(readFileSync(path.join(siteDir, "europe-map.json"), "utf8"));

// The map's code and its data.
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
    off: document.querySelector("#map-area").classList.contains("off"),
  }));

// The capital's plate against the nation it names, as drawn: whether any
// point of the plate (sampled a map unit apart) lies on the nation's shape,
// whether the plate stands clear of the box the shape fills, and whether
// it lies inside the map; and the shape's size as drawn, in CSS px.
const plateAndShape = (page) =>
  page.evaluate(() => {
    const svg = document.querySelector("#map-frame svg");
    const nation = document.querySelector("#map path.asked");
    const scale = svg.getScreenCTM().a;
    const shape = nation.getBBox();
    const plate = document.querySelector("#map rect.plate")?.getBBox() ?? null;
    const result = { shapePx: Math.max(shape.width, shape.height) * scale, plate: !!plate };
    if (!plate) return result;
    let covers = false;
    const point = new DOMPoint();
    for (let x = plate.x; x <= plate.x + plate.width && !covers; x += 1) {
      for (let y = plate.y; y <= plate.y + plate.height && !covers; y += 1) {
        [point.x, point.y] = [x, y];
        covers = nation.isPointInFill(point);
      }
    }
    const { width, height } = svg.viewBox.baseVal;
    return {
      ...result,
      covers,
      clearOfBox:
        plate.x >= shape.x + shape.width ||
        plate.x + plate.width <= shape.x ||
        plate.y >= shape.y + shape.height ||
        plate.y + plate.height <= shape.y,
      inside:
        plate.x >= -0.5 &&
        plate.y >= -0.5 &&
        plate.x + plate.width <= width + 0.5 &&
        plate.y + plate.height <= height + 0.5,
      // How far the plate stands from the capital's dot, in CSS px.
      off: (() => {
        const dot = document.querySelector("#map circle.capital");
        const [x, y] = [Number(dot.getAttribute("cx")), Number(dot.getAttribute("cy"))];
        const px = Math.min(Math.max(x, plate.x), plate.x + plate.width);
        const py = Math.min(Math.max(y, plate.y), plate.y + plate.height);
        return Math.hypot(px - x, py - y) * scale;
      })(),
      leader: document.querySelectorAll("#map line.leader").length,
    };
  });

// A drawn nation is seen: its shape at least 6 CSS px across either way,
// or a ring at its capital.
const SEEN_PX = 6;

const waitForMapOf = (page, name) =>
  page.waitForFunction((n) => document.querySelector("#map").dataset.nation === n, name);

test("the region drawn plain from the introduction; after an answer the nation asked filled in, its neighbours outlined, its capital named", async () => {
  const { context, page, problems, requests } = await openDrill(shared, europe);
  try {
    const era = europeMap.classic;
    // At the introduction, once the first frame is shown: the region
    // alone.
    await page.waitForSelector("#map-frame svg", { state: "attached" });
    const plain = await drawn(page);
    assert.deepEqual([plain.nation, plain.asked, plain.capitals, plain.said], [null, [], 0, ""]);
    assert.match(plain.caption, /^The map of the drill's region/);
    await press(page, "a");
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
    assert.equal(shown.caption, mapSentence(era, asked.nation, true));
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
    assert.equal(wrong.said, mapSentence(era, next.nation, false));
    assert.equal(mapRequests(requests).length, 2, "asked for once in the run");
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// The nation comes from the drill, not from the question's words: a name
// with a run of blanks in its table (the USSR's) gets its map as well.
// Every nation, answered right, shows or is ringed at the size the map is
// drawn, and its capital's plate never covers it: beside the box it fills
// where the map has room, joined to its dot by a line where it stands off.
for (const [page, viewport] of [
  [europe, { width: 1366, height: 768 }],
  [drills.find((d) => d.page === "monsoon-today"), { width: 390, height: 844 }],
]) {
  test(`${page.page} at ${viewport.width}x${viewport.height}: every nation filled or ringed as drawn, its plate beside it`, async () => {
    const {
      context,
      page: tab,
      problems,
    } = await openDrill(shared, page, {
      context: { viewport },
    });
    try {
      const mapFile = JSON.parse(
        readFileSync(path.join(siteDir, `${page.program}-map.json`), "utf8"),
      );
      const era = page.argument === "today" ? mapFile.today : mapFile.classic;
      const unseen = new Set(era.n.map((n) => n.n));
      await press(tab, "a");
      for (let asked = 0; unseen.size > 0 && asked < 900; asked++) {
        const { nation, rightKey } = await question(tab, era);
        await press(tab, rightKey);
        await waitForMapOf(tab, nation.n);
        const shown = await drawn(tab);
        assert.deepEqual(shown.asked, [nation.n], `${nation.n} filled`);
        assert.equal(shown.caption, mapSentence(era, nation, true));
        const plate = await plateAndShape(tab);
        const ringed = shown.ring === 1;
        assert.ok(ringed || plate.shapePx >= SEEN_PX, `${nation.n}: ${plate.shapePx} px, no ring`);
        assert.ok(!ringed || plate.shapePx < SEEN_PX, `${nation.n}: ringed at ${plate.shapePx} px`);
        assert.ok(plate.plate && !plate.covers, `${nation.n}: its plate clear of its shape`);
        assert.ok(plate.inside, `${nation.n}: its plate inside the map`);
        if (plate.off > 16) assert.equal(plate.leader, 1, `${nation.n}: a leader line`);
        if (!ringed && plate.shapePx < 200) {
          assert.ok(plate.clearOfBox, `${nation.n}: beside the box it fills`);
        }
        unseen.delete(nation.n);
        await press(tab, "Space");
        await tab.waitForFunction(() => !document.querySelector("#map").dataset.nation);
      }
      assert.deepEqual([...unseen], [], "every nation asked");
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
}

// Nations the map once drew neither visibly nor ringed, each shown at a
// laptop's size: ringed where their shape is too small to see.
test("Cyprus, Fiji and Timor-Leste are seen on a laptop's map", async () => {
  for (const [pageName, names] of [
    ["europe-today", ["Cyprus"]],
    ["monsoon-today", ["Fiji", "Timor-Leste"]],
  ]) {
    const page = drills.find((d) => d.page === pageName);
    const { context, page: tab } = await openDrill(shared, page, {
      context: { viewport: { width: 1366, height: 768 } },
    });
    try {
      const mapFile = JSON.parse(
        readFileSync(path.join(siteDir, `${page.program}-map.json`), "utf8"),
      );
      const wanted = new Set(names);
      await press(tab, "a");
      for (let asked = 0; wanted.size > 0 && asked < 900; asked++) {
        const { nation, rightKey } = await question(tab, mapFile.today);
        await press(tab, rightKey);
        await waitForMapOf(tab, nation.n);
        if (wanted.has(nation.n)) {
          const shown = await drawn(tab);
          const { shapePx } = await plateAndShape(tab);
          assert.ok(shown.ring === 1 || shapePx >= SEEN_PX, `${nation.n}: seen (${shapePx} px)`);
          wanted.delete(nation.n);
        }
        await press(tab, "Space");
        await tab.waitForFunction(() => !document.querySelector("#map").dataset.nation);
      }
      assert.deepEqual([...wanted], [], `${pageName}: each asked`);
    } finally {
      await context.close();
    }
  }
});

test("the capital's name stays readable on a phone held either way", async () => {
  for (const viewport of [
    { width: 320, height: 568 },
    { width: 844, height: 390 },
  ]) {
    const { context, page, problems } = await openDrill(shared, europe, { context: { viewport } });
    try {
      await press(page, "a");
      const asked = await question(page, europeMap.classic);
      await press(page, asked.rightKey);
      await waitForMapOf(page, asked.nation.n);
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

// A window with no room for a map worth looking at (a phone on its side, a
// laptop at 300 %) says so on one line, and its button gives the map in
// words.
test("a window too small for the map says so, and gives the map in words", async () => {
  for (const viewport of [
    { width: 568, height: 320 },
    { width: 455, height: 256 },
  ]) {
    const what = `${viewport.width}x${viewport.height}`;
    const { context, page } = await openDrill(shared, europe, { context: { viewport } });
    try {
      const line = page.locator("#map-small");
      assert.equal(await line.isVisible(), true, `${what}: the line for the map`);
      assert.match(await line.innerText(), /^No room for the map\./);
      const lineBox = await line.boundingBox();
      assert.ok(lineBox.height <= 48, `${what}: on one line, ${lineBox.height} px`);
      assert.equal(await page.locator("#map-frame").isVisible(), false);
      await press(page, "a");
      const asked = await question(page, europeMap.classic);
      await press(page, asked.rightKey);
      await waitForMapOf(page, asked.nation.n);
      assert.equal(await page.locator("#map-caption").isVisible(), false);
      await page.click("#map-words");
      assert.equal(await page.locator("#map-words").getAttribute("aria-expanded"), "true");
      assert.equal(
        await page.locator("#map-caption").innerText(),
        mapSentence(europeMap.classic, asked.nation, true),
        `${what}: the map in words`,
      );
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
    assert.equal(await page.locator("#map").isVisible(), false, "off");

    await page.reload();
    await page.waitForFunction(() => document.querySelector("#screen").dataset.frames);
    const data = () => requests.filter((url) => url.endsWith("-map.json")).length;
    const before = data();
    await press(page, "a");
    asked = await question(page, europeMap.classic);
    await press(page, asked.rightKey);
    // Off as it was left, once the map's code has come.
    await page.waitForFunction(
      () => document.querySelector("#map-toggle").getAttribute("aria-pressed") === "false",
    );
    assert.equal(await page.locator("#map").isVisible(), false, "still off after a reload");
    assert.equal(await page.locator("#map-said").textContent(), "", "and nothing said");
    assert.equal(data(), before, "nor its data asked for");

    await page.click("#map-toggle");
    await waitForMapOf(page, asked.nation.n);
    assert.equal(await page.locator("#map").isVisible(), true, "on again at once");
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
    // Kept by the worker once the page has asked for it.
    await waitForKept(page, europe.page);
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
