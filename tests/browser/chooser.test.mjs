// The chooser, served (index.html) and in the file with every drill
// (offline/geovanta.html): the drills it lists, their learn pages and what
// each teaches.

import assert from "node:assert/strict";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { expectAccessible } from "./support/page.mjs";
import { browserAndSite, drills, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

test("the chooser lists every drill, its learn page and what each teaches, served and in the all-drills file", async () => {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  for (const [url, href] of [
    [`${shared.site.origin}/index.html`, (name) => `${name}.html`],
    [pathToFileURL(path.join(siteDir, "offline", "geovanta.html")).href, (name) => `#${name}`],
  ]) {
    await page.goto(url);
    const links = await page
      .locator("#chooser ul a")
      .evaluateAll((anchors) => anchors.map((a) => a.getAttribute("href")));
    // Each drill, then its learn page.
    assert.deepEqual(
      links,
      drills.flatMap((drill) => [href(drill.page), href(`${drill.page}-learn`)]),
    );
    const text = (await page.locator("#chooser").textContent()).replace(/\s+/g, " ");
    assert.match(text, /mid-1980s/);
    assert.match(text, /USSR, Upper Volta and Bonn/);
    const today = drills.filter((drill) => drill.argument === "today");
    const total = new Set(today.flatMap((drill) => drill.nationNames)).size;
    assert.equal(total, 195);
    assert.match(
      text,
      /today's 195 nations: the 193 members of the United Nations and its 2 observer states/,
    );
    assert.match(text, /from data of world-countries 2025 and GeoNames 2020/);
    assert.match(text, /GEOVANTA OF EUROPE: 33 nations, the world of the mid-1980s/);
    assert.match(text, /GEOVANTA OF EUROPE TODAY: 45 nations of today \(data of 2020 and 2025\)/);
    await expectAccessible(page, "chooser");
  }
  await context.close();
});
