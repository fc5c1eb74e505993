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

const learnLinkText = (drill) =>
  drill.argument === "today"
    ? `Learn today's capitals of ${drill.region}`
    : `Learn the capitals of ${drill.region}`;

test("the chooser lists every drill, its learn page and what each teaches, served and in the all-drills file", async () => {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  for (const [url, href] of [
    [`${shared.site.origin}/index.html`, (name) => `${name}.html`],
    [pathToFileURL(path.join(siteDir, "offline", "geovanta.html")).href, (name) => `#${name}`],
  ]) {
    await page.goto(url);
    await page.locator("#chooser[data-counted]").waitFor();
    const links = await page
      .locator("#chooser ul a")
      .evaluateAll((anchors) => anchors.map((a) => [a.getAttribute("href"), a.textContent]));
    // Each drill, then its learn page, which names its drill's region.
    assert.deepEqual(
      links,
      drills.flatMap((drill) => [
        [href(drill.page), drill.title],
        [href(`${drill.page}-learn`), learnLinkText(drill)],
      ]),
    );
    // A drill never opened: its progress on a line of its own.
    for (const drill of drills) {
      assert.equal(
        await page.locator(`p[data-progress="${drill.page}"]`).textContent(),
        "Not started.",
      );
    }
    const text = (await page.locator("#chooser").innerText()).replace(/\s+/g, " ");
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
    assert.match(text, /GEOVANTA OF EUROPE 33 nations, the world of the mid-1980s\./);
    assert.match(text, /GEOVANTA OF EUROPE TODAY 45 nations of today \(data of 2020 and 2025\)\./);
    await expectAccessible(page, "chooser");
  }
  await context.close();
});

test("on a phone the chooser's drills come first, in the window as it opens", async () => {
  const context = await shared.browser.newContext({
    viewport: { width: 320, height: 568 },
    hasTouch: true,
  });
  const page = await context.newPage();
  await page.goto(`${shared.site.origin}/index.html`);
  const first = await page.locator("#chooser .drills a").first().boundingBox();
  assert.ok(first.y + first.height <= 568 / 2, `the first drill at ${first.y} px`);
  // Nothing to read stands before them but the heading.
  const before = await page.evaluate(() => {
    const list = document.querySelector("#chooser .drills");
    return [...document.querySelectorAll("#chooser > *")]
      .slice(0, [...list.parentElement.children].indexOf(list))
      .map((element) => element.tagName);
  });
  assert.deepEqual(before, ["H1"]);
  await context.close();
});

test("the served chooser's all-drills file downloads, and it is kept for use offline", async () => {
  const context = await shared.browser.newContext({ acceptDownloads: true });
  const page = await context.newPage();
  await page.goto(`${shared.site.origin}/index.html`);
  const link = page.locator('#chooser a[href="offline/geovanta.html"]');
  assert.equal(await link.getAttribute("download"), "");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  const [download] = await Promise.all([page.waitForEvent("download"), link.click()]);
  const saved = readFileSync(await download.path(), "utf8");
  assert.equal(saved, readFileSync(path.join(siteDir, "offline", "geovanta.html"), "utf8"));
  await context.close();
});
