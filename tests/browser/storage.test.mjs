// A learn page's progress when the browser's storage is turned off, full,
// or holds a value the page cannot read: nothing stored is ever lost, the
// learner is told before the drill begins, and no screen claims progress
// that was not kept. And the chooser's count of each drill's progress,
// which is the drill's own.

import assert from "node:assert/strict";

import { press, waitForFirstFrame } from "./support/drill.mjs";
import {
  answer,
  drill,
  gridText,
  key,
  largestProgress,
  learnPages,
  openPage,
  progressTable,
  spaced,
  stored,
  storedKeys,
  storedText,
  today,
  tomorrow,
} from "./support/learn.mjs";
import { browserAndSite, drills, launchWithBackForwardCache, test } from "./support/site.mjs";

const shared = browserAndSite();
const { served, offlineFile, allDrillsFile, newContext } = learnPages(shared);

// Storage turned off: it throws at every use.
function turnedOff() {
  Object.defineProperty(window, "localStorage", {
    get() {
      throw new DOMException("The storage is turned off.", "SecurityError");
    },
  });
}
// Storage full: a page's own storage takes nothing more.
function full() {
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (name, value) {
    if (this === window.localStorage) {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    }
    return setItem.call(this, name, value);
  };
}
// Puts `value` under `key` once in the context's life, before any other
// script of the page runs.
function seed([name, value]) {
  if (sessionStorage.getItem("seeded") === null) {
    sessionStorage.setItem("seeded", "yes");
    localStorage.setItem(name, value);
  }
}

const notice = async (page) =>
  (await page.locator("#learn-note").isVisible())
    ? spaced(await page.locator("#learn-note-text").textContent())
    : null;

// Plays a right answer and a miss, ends the run, and gives what the end
// screen says of the progress.
async function playAndEnd(page) {
  const table = await progressTable(page);
  await answer(page, table);
  await answer(page, table, { missFirst: true });
  await press(page, "x");
  return {
    notKept: (await page.locator("#end-not-kept").isVisible())
      ? spaced(await page.locator("#end-not-kept").textContent())
      : null,
    claimed: await page.locator("#end-progress").isVisible(),
  };
}

test("storage off or full: the introduction says progress will not be kept, and no screen claims it", async () => {
  for (const [what, script, said] of [
    ["off", turnedOff, "This browser's storage is turned off"],
    ["full", full, "This browser's storage is full"],
  ]) {
    for (const url of [served(), offlineFile(), allDrillsFile()]) {
      const context = await newContext();
      await context.addInitScript(script);
      const { page, problems } = await openPage(context, url);
      assert.equal(
        await notice(page),
        `${said}, so this drill plays without keeping your progress.`,
        `${what}, ${url}: said at the introduction`,
      );
      const end = await playAndEnd(page);
      assert.match(end.notKept ?? "", /^Progress could not be kept/, `${what}, ${url}`);
      assert.equal(end.claimed, false, `${what}, ${url}: no progress claimed`);
      assert.deepEqual(problems, [], `${what}, ${url}`);
      await context.close();
    }
  }
});

test("storage full and a value it cannot read: the value is left whole, and the drill plays without saving", async () => {
  // A value of a later release, of some size, that this page cannot read.
  const value = JSON.stringify({
    format: "geovanta progress",
    version: 2,
    nations: Object.fromEntries(
      Array.from({ length: 80 }, (_, i) => [`Nation ${i}`, { interval: i, due: today }]),
    ),
  });
  assert.ok(value.length > 3000);
  const context = await newContext();
  await context.addInitScript(seed, [key, value]);
  await context.addInitScript(full);
  const { page, problems } = await openPage(context, served());
  assert.equal(
    await notice(page),
    "Your earlier progress could not be read, and this browser's storage has no room to keep " +
      "a copy of it aside: it is left as it is, and this drill plays without saving.",
  );
  await page.locator("#learn-note summary").click();
  assert.match(await page.locator("#learn-note-details").textContent(), new RegExp(key));
  await page.locator("#drill").focus();
  const end = await playAndEnd(page);
  assert.match(end.notKept ?? "", /^Progress could not be kept/);
  assert.equal(end.claimed, false);
  // Every answer came and went; the value is as it was, and nothing else
  // was written.
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), key), value);
  assert.deepEqual(await storedKeys(page), [key]);
  assert.deepEqual(problems, []);
  await context.close();
});

test("a value it cannot read is kept aside before the drill writes, and the chooser says it could not be read", async () => {
  const value = "geovanta progress 2\nAlbania 1 2026-12-22\n";
  const context = await newContext();
  await context.addInitScript(seed, [key, value]);
  const chooser = await context.newPage();
  await chooser.goto(`${shared.site.origin}/index.html`);
  await chooser.locator("#chooser[data-counted]").waitFor();
  // The chooser reads, and writes nothing.
  assert.match(
    await chooser.locator(`[data-progress="${drill.page}"]`).textContent(),
    /could not be read/,
  );
  assert.deepEqual(await storedKeys(chooser), [key]);
  const { page } = await openPage(context, served());
  // Kept aside at the first frame, before any answer.
  const keys = await storedKeys(page);
  assert.equal(keys.length, 1);
  assert.match(keys[0], new RegExp(`^${key.replace(/\./g, "\\.")}\\.unreadable-\\d+$`));
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), keys[0]), value);
  assert.match(await notice(page), /^Your earlier progress could not be read; it is kept aside/);
  const nation = await answer(page, await progressTable(page));
  const saved = await stored(page);
  assert.equal(saved.first, "geovanta progress 2");
  assert.deepEqual(Object.keys(saved.nations), [nation]);
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), keys[0]), value);
  await context.close();
});

test("the largest progress the codec takes is played and kept whole, and counted by the chooser; one past a limit is put aside with a word", async () => {
  const first = await newContext();
  const rows = (await progressTable((await openPage(first, served())).page)).rows;
  await first.close();
  const largest = largestProgress(rows);
  const past = largest.replace("\nend\n", "\n0 - - - One more\nend\n");
  for (const url of [served(), offlineFile(), allDrillsFile()]) {
    const context = await newContext();
    await context.addInitScript(seed, [key, largest]);
    const { page, problems } = await openPage(context, url);
    assert.equal(await notice(page), null, url);
    assert.match(await gridText(page), /Left today: 33 due, 0 new/, url);
    const nation = await answer(page, await progressTable(page));
    const saved = await storedText(page);
    assert.equal(saved.split("\n").length, largest.split("\n").length, url);
    assert.ok(saved.includes(`\n2 2026-12-24 ${today} 1970-01-01 ${nation}\n`), nation);
    assert.equal(saved.slice(saved.indexOf("\n3652 ")), largest.slice(largest.indexOf("\n3652 ")));
    // The chooser in the same tab, which the value was seeded in once.
    assert.deepEqual(problems, [], url);
    if (url !== served()) {
      await context.close();
      continue;
    }
    await page.goto(`${shared.site.origin}/index.html`);
    await page.locator("#chooser[data-counted]").waitFor();
    assert.match(
      spaced(await page.locator(`[data-progress="${drill.page}"]`).textContent()),
      /^Progress: 0 of 33 nations known, 0 new; 32 due today/,
    );
    await context.close();
  }
  for (const [what, value] of [
    ["a nation too many", past],
    ["a byte past the limit of bytes", "geovanta progress 2\n" + "#".repeat(1 << 20)],
  ]) {
    const context = await newContext();
    await context.addInitScript(seed, [key, value]);
    const { page, problems } = await openPage(context, served());
    assert.match(
      await notice(page),
      /^Your earlier progress could not be read; it is kept aside/,
      what,
    );
    const keys = await storedKeys(page);
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), keys[0]), value, what);
    assert.deepEqual(problems, [], what);
    await context.close();
  }
});

test("a value of before naming a nation twice, and one by blanks alone, is converted into one the drill reads again, and the dropped name is said", async () => {
  const value = JSON.stringify({
    format: "geovanta progress",
    version: 1,
    nations: {
      Zed: { box: 1, due: today },
      "Zed ": { box: 2, due: tomorrow },
      "   ": { box: 1, due: today },
    },
  });
  const context = await newContext();
  await context.addInitScript(seed, [key, value]);
  const { page, problems } = await openPage(context, served());
  assert.equal(
    await notice(page),
    "Note: an earlier version's progress named 1 nation by blanks alone, which is not kept.",
  );
  const table = await progressTable(page);
  await answer(page, table);
  await answer(page, table);
  const text = await storedText(page);
  assert.equal(text.match(/ Zed\n/g).length, 1, text);
  // The one answered later, on 2026-12-21, kept.
  assert.ok(text.includes(`\n1 ${today} 2026-12-21 2026-12-21 Zed\n`), text);
  assert.deepEqual(await storedKeys(page), [key, `${key}.v1`]);
  assert.equal(await page.locator("#file-said").textContent(), "");
  assert.deepEqual(problems, []);
  await context.close();
});

test("a value that turns unreadable in the middle of a run is put aside at the next answer, and the page says so", async () => {
  const context = await newContext();
  const { page, problems } = await openPage(context, served());
  const table = await progressTable(page);
  await answer(page, table);
  const broken = "geovanta progress 2\nnot a line\nend\n";
  await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, broken]);
  const nation = await answer(page, table);
  const keys = await storedKeys(page);
  const aside = keys.find((name) => name.startsWith(`${key}.unreadable-`));
  assert.ok(aside, keys.join(", "));
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside), broken);
  assert.equal(
    spaced(await page.locator("#file-said").textContent()),
    `The progress kept here could no longer be read at this answer: it is kept aside under the ` +
      `key ${aside}, and the progress starts afresh from this answer.`,
  );
  assert.deepEqual(Object.keys((await stored(page)).nations), [nation]);
  assert.deepEqual(problems, []);
  await context.close();
});

// A stored value with nations of the drill in every box, names it does not
// hold, and a name an object's prototype goes by.
function mixedValue(table) {
  const nations = {};
  table.rows.slice(0, 6).forEach((row, box) => {
    nations[row.nation] =
      box === 0 ? { box: 0, due: "-" } : { box, due: box < 3 ? today : tomorrow };
  });
  nations["Atlantis"] = { box: 5, due: today };
  nations["Upper Volta Republic"] = { box: 4, due: today };
  nations["__proto__"] = { box: 3, due: today };
  return JSON.stringify({ format: "geovanta progress", version: 1, nations });
}

test("the chooser counts a drill's progress as the drill does, and again on Back and on another tab's answer", async () => {
  const browser = await launchWithBackForwardCache();
  const context = await learnPages({ ...shared, browser }).newContext();
  const { page } = await openPage(context, served());
  const table = await progressTable(page);
  const value = mixedValue(table);
  await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, value]);
  await page.reload();
  await waitForFirstFrame(page);
  const drillSays = spaced((await progressTable(page)).line).replace(/ Today is .*$/, "");
  // The drill's own screen says the same.
  const grid = await gridText(page);
  const known = /Known: (\d+) of (\d+) nations/.exec(grid);
  assert.match(drillSays, new RegExp(`^Progress: ${known[1]} of ${known[2]} nations known`));
  // Boxes 3, 4 and 5 of the drill's own nations, and nothing else.
  assert.equal(known[1], "3");

  const chooser = await context.newPage();
  await chooser.goto(`${shared.site.origin}/index.html`);
  const line = chooser.locator(`[data-progress="${drill.page}"]`);
  await chooser.locator("#chooser[data-counted]").waitFor();
  assert.equal(spaced(await line.textContent()), drillSays);

  // Another tab answers: the chooser counts again.
  const before = spaced(await line.textContent());
  await answer(page, table);
  await chooser.waitForFunction(
    ([selector, was]) => document.querySelector(selector).textContent !== was,
    [`[data-progress="${drill.page}"]`, before],
  );
  const after = spaced((await progressTable(page)).line).replace(/ Today is .*$/, "");
  assert.equal(spaced(await line.textContent()), after);

  // Back from a learn page that forgot the progress, to the chooser as
  // the browser kept it: counted again.
  await chooser.evaluate(() => (window.keptAsItWas = true));
  await chooser.click(`a[href="${drill.page}-learn.html"]`);
  await waitForFirstFrame(chooser);
  await chooser.click("#forget");
  await chooser.click("#forget-yes");
  await waitForFirstFrame(chooser);
  await chooser.goBack({ waitUntil: "commit" });
  await chooser.waitForFunction(
    (selector) => document.querySelector(selector).textContent === "Not started.",
    `[data-progress="${drill.page}"]`,
  );
  assert.equal(
    await chooser.evaluate(() => window.keptAsItWas),
    true,
    "the page kept, not reloaded",
  );
  const other = drills.find((d) => d.page !== drill.page);
  assert.equal(
    await chooser.locator(`[data-progress="${other.page}"]`).textContent(),
    "Not started.",
  );
  await browser.close();
});

test("a clock before 1970: said before the drill begins, nothing written, and no screen claims progress", async () => {
  const context = await newContext();
  await context.clock.setFixedTime(new Date(Date.UTC(1969, 11, 31, 9, 41)));
  const { page, problems } = await openPage(context, served());
  assert.equal(
    await notice(page),
    "This device's clock is outside the years the progress can keep, 1970 to 9999, so this " +
      "drill plays without keeping your progress.",
  );
  // The table has no day to show the nations on: the options are tried in
  // turn until one is right, each miss judged and saved as an answer is.
  await press(page, "a");
  for (let tried = 0; tried < 40; tried++) {
    await press(page, String((tried % 5) + 1));
    const verdict = spaced(await page.locator("#reader-verdict").textContent());
    if (verdict === "That is correct.") break;
    await press(page, " ");
  }
  assert.equal(spaced(await page.locator("#reader-verdict").textContent()), "That is correct.");
  await press(page, "x");
  assert.match(
    spaced(await page.locator("#end-not-kept").textContent()),
    /^Progress could not be kept/,
  );
  assert.ok(await page.locator("#end-progress").isHidden(), "no progress claimed");
  assert.deepEqual(await storedKeys(page), []);
  assert.deepEqual(problems, []);
  await context.close();
});
