// A first visit fetches what it plays: the drill visited, its map, and
// what every drill shares (the map's and the end screen's code, the
// licences, the manifest), kept by the site's worker for use offline, and
// nothing of another drill, all of it within twice what the drill needs
// to its first frame; compressed as a static host sends it.

import assert from "node:assert/strict";
import { statSync } from "node:fs";

import { serveSite } from "../../web/tools/serve.mjs";
import { waitForFirstFrame, waitForKept } from "./support/drill.mjs";
import { browserAndSite, drills, siteDir, test } from "./support/site.mjs";

const shared = browserAndSite();

for (const drill of drills.filter((d) => ["europe", "monsoon-today"].includes(d.page))) {
  test(`a first visit to ${drill.page} fetches that drill and what every page shares, within twice its first frame's bytes`, async () => {
    // A server of its own, whose answers are this visit's alone.
    const site = await serveSite(siteDir);
    const context = await shared.browser.newContext();
    try {
      const page = await context.newPage();
      await page.goto(`${site.origin}/${drill.page}.html`);
      await waitForFirstFrame(page);
      const firstFrame = await page.evaluate(
        () =>
          performance.timeOrigin +
          performance.getEntriesByName("geovanta-first-frame")[0].startTime,
      );
      await waitForKept(page, drill.page);
      await page.waitForSelector("#map-frame svg", { state: "attached" });
      const bytes = (answers) => answers.reduce((sum, answer) => sum + answer.bytes, 0);
      const toFirstFrame = bytes(site.sent.filter((answer) => answer.time <= firstFrame));
      const all = bytes(site.sent);
      assert.ok(toFirstFrame > 0, "the first frame's bytes counted");
      assert.ok(
        all <= 2 * toFirstFrame,
        `${all} bytes in all, ${toFirstFrame} to the first frame: at most twice`,
      );
      // Compressed: the page's module is sent smaller than it is.
      const program = site.sent.find((answer) => answer.path === `/${drill.program}.wasm`);
      assert.ok(program, "the drill's module");
      assert.ok(program.bytes < 0.8 * statSync(`${siteDir}/${drill.program}.wasm`).size);
      // Nothing of another drill: no other page, module or map.
      const others = drills
        .filter((other) => other.page !== drill.page)
        .flatMap((other) => [`/${other.page}.html`, `/${other.page}-learn`])
        .concat(
          drills
            .filter((other) => other.program !== drill.program)
            .flatMap((other) => [`/${other.program}.`, `/${other.program}-map.json`]),
        )
        .concat([`/${drill.page}-learn`, "/offline/"]);
      const stray = site.sent.filter((answer) =>
        others.some((name) => answer.path.startsWith(name)),
      );
      assert.deepEqual(
        stray.map((answer) => answer.path),
        [],
        "nothing of another drill",
      );
    } finally {
      await context.close();
      await site.close();
    }
  });
}
