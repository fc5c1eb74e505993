// The learn pages: the progress kept in the browser's storage across
// reloads, served and from the offline files; two tabs of one drill saving
// at once; a stored value that cannot be read; and forgetting, which asks
// first (storage off or full: storage.test.mjs). Each test opens pages of its own, so that any
// of them runs alone by its name.

import assert from "node:assert/strict";

import { click, press, waitForFirstFrame } from "./support/drill.mjs";
import {
  answer,
  drill,
  expectValue,
  gridText,
  key,
  learnPages,
  openPage,
  phase,
  progressTable,
  question,
  spaced,
  stored,
  storedKeys,
  storedText,
  today,
  tomorrow,
} from "./support/learn.mjs";
import { browserAndSite, drills, test } from "./support/site.mjs";

const shared = browserAndSite();

const { served, offlineFile, allDrillsFile, newContext } = learnPages(shared);

test("a learn page keeps its progress across a reload: served, its offline file and the all-drills file", async () => {
  for (const url of [served(), offlineFile(), allDrillsFile()]) {
    const context = await newContext();
    const { page, problems } = await openPage(context, url);
    const table = await progressTable(page);
    assert.equal(table.rows.length, drill.nations, `${url}: a row for every nation`);
    assert.ok(
      table.rows.every((row) => row.interval === "-" && row.state === "new" && row.due === "-"),
    );
    assert.match(await gridText(page), new RegExp(`Known: 0 of ${drill.nations} nations`));

    const first = await answer(page, table);
    // The lesson's row, in the drill's words for screen readers too.
    assert.ok(
      spaced(await page.locator("#reader-prompt").textContent()).endsWith(
        "Left today: 0 due, 9 new",
      ),
      url,
    );
    const second = await answer(page, table, { missFirst: true });
    assert.notEqual(first, second);
    await press(page, "x");
    const met = table.rows
      .map((row) => row.nation)
      .filter((name) => [first, second].includes(name));
    assert.equal(
      spaced(await page.locator("#end-progress").textContent()),
      `Progress: 0 of ${drill.nations} nations known, ${drill.nations - 2} new; 1 due today, ` +
        "2 met today, 8 new left today. No nation moved up in this run. Met for the first " +
        `time: ${met.join(", ")}. Today's lesson is not done yet: 1 due, 8 new left.`,
      url,
    );
    assert.ok(await page.locator("#end-not-kept").isHidden());
    expectValue(await stored(page), {
      [first]: { interval: 1, due: tomorrow, last: today, first: today },
      [second]: { interval: 0, due: today, last: today, first: today },
    });

    await page.reload();
    await waitForFirstFrame(page);
    const grid = await gridText(page);
    assert.match(
      grid,
      new RegExp(`Known: 0 of ${drill.nations} nations, ${drill.nations - 2} new`),
      url,
    );
    assert.match(grid, /Left today: 1 due, 8 new/, url);
    assert.match(grid, /Met today: 2 of 10 new a day/, url);
    const after = await progressTable(page);
    assert.equal(
      spaced(after.line),
      `Progress: 0 of ${drill.nations} nations known, ${drill.nations - 2} new; 1 due today, ` +
        `2 met today, 8 new left today. Today is ${today} (a day runs from 4 a.m. to 4 a.m.). ` +
        "Today's lesson is not done yet: 1 due, 8 new left.",
    );
    const row = (nation) => after.rows.find((r) => r.nation === nation);
    // No capital before the nation is known.
    assert.deepEqual(row(first), {
      nation: first,
      capital: "",
      interval: "1 day",
      state: "learning",
      due: `${tomorrow} (tomorrow)`,
    });
    assert.deepEqual(row(second), {
      nation: second,
      capital: "",
      interval: "0 days",
      state: "learning",
      due: `${today} (today)`,
    });
    // The missed nation, due today, is the first question of the new run.
    await press(page, "a");
    assert.equal((await question(page, after)).nation, second, `${url}: the nation due first`);

    if (url === served()) {
      const chooser = await context.newPage();
      await chooser.goto(`${shared.site.origin}/index.html`);
      await chooser.locator("#chooser[data-counted]").waitFor();
      assert.equal(
        spaced(await chooser.locator(`[data-progress="${drill.page}"]`).textContent()),
        `Progress: 0 of ${drill.nations} nations known, ${drill.nations - 2} new; 1 due today, ` +
          "2 met today, 8 new left today.",
      );
      const other = drills.find((d) => d.page === `${drill.page}-today`);
      assert.equal(
        spaced(await chooser.locator(`[data-progress="${other.page}"]`).textContent()),
        "Not started.",
        "nothing stored for another drill",
      );
    }
    assert.deepEqual(problems, [], url);
    await context.close();
  }
});

test("two tabs of a learn page at once: every answer of both is counted", async () => {
  const context = await newContext();
  const one = await openPage(context, served());
  const two = await openPage(context, served());
  const table = await progressTable(one.page);
  // Both started from nothing and draw alike: each answers the first nation
  // right, and the second save finds the first's and builds on it (on the
  // same day: due the next day still).
  const first = await answer(one.page, table);
  assert.equal(await answer(two.page, table), first);
  expectValue(await stored(one.page), { [first]: { interval: 1, due: tomorrow } });
  // The first tab's next answer keeps what the second saved meanwhile.
  const second = await answer(one.page, table, { missFirst: true });
  const third = await answer(two.page, table);
  const expected = { [first]: { interval: 1, due: tomorrow } };
  if (third === second) {
    expected[second] = { interval: 1, due: tomorrow };
  } else {
    expected[second] = { interval: 0, due: today };
    expected[third] = { interval: 1, due: tomorrow };
  }
  expectValue(await stored(two.page), expected);
  await press(one.page, "x");
  await press(two.page, "x");
  assert.ok(await one.page.locator("#end-not-kept").isHidden());
  assert.deepEqual([...one.problems, ...two.problems], []);
  await context.close();
});

test("after another tab's Forget, this tab's next answer writes back none of the forgotten nations", async () => {
  const context = await newContext();
  const one = await openPage(context, served());
  const table = await progressTable(one.page);
  const first = await answer(one.page, table);
  expectValue(await stored(one.page), { [first]: { interval: 1, due: tomorrow } });
  const two = await openPage(context, served());
  await two.page.click("#forget");
  await two.page.click("#forget-yes");
  await two.page.waitForFunction((k) => localStorage.getItem(k) === null, key);
  const second = await answer(one.page, table);
  assert.notEqual(second, first);
  expectValue(await stored(one.page), { [second]: { interval: 1, due: tomorrow } });
  await context.close();
});

test("a value of the page's earlier form is read, and converted at the first save, the old value kept aside", async () => {
  const context = await newContext();
  const { page } = await openPage(context, served());
  const table = await progressTable(page);
  const top = table.rows[0].nation;
  const value = JSON.stringify({
    format: "geovanta progress",
    version: 1,
    nations: { [top]: { box: 5, due: "2027-01-20" } },
  });
  await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, value]);
  await page.reload();
  await waitForFirstFrame(page);
  assert.ok(await page.locator("#learn-note").isHidden(), "nothing put aside");
  const row = (await progressTable(page)).rows.find((r) => r.nation === top);
  // Known: its capital shows.
  assert.deepEqual(row, {
    nation: top,
    capital: drill.capitals[0],
    interval: "35 days",
    state: "known",
    due: "2027-01-20 (in 29 days)",
  });
  assert.match(await gridText(page), new RegExp(`Known: 1 of ${drill.nations} nations`));
  assert.equal(await storedText(page), value, "left as it is until a save");

  // The first answer saves the text of today, and keeps the old value
  // aside under a key of its own.
  const nation = await answer(page, await progressTable(page));
  assert.equal(await storedText(page, `${key}.v1`), value);
  // The box's interval before its due day: answered on 2026-12-16.
  expectValue(await stored(page), {
    [top]: { interval: 35, due: "2027-01-20", last: "2026-12-16" },
    [nation]: { interval: 1, due: tomorrow },
  });
  await context.close();
});

test("a stored value that cannot be read is kept aside, said once, and the drill starts afresh", async () => {
  const nationsOf = (box, due) => ({ Albania: { box, due } });
  const earlier = (nations) => JSON.stringify({ format: "geovanta progress", version: 1, nations });
  for (const [what, value] of [
    ["not a progress text", "Albania Tirana\n"],
    ["another format", JSON.stringify({ format: "other", version: 1, nations: {} })],
    ["a newer version", "geovanta progress 3\nend\n"],
    ["a box out of range", earlier(nationsOf(9, today))],
    ["a day that is none", earlier(nationsOf(2, "2026-02-30"))],
    ["a day before 1970", earlier(nationsOf(2, "1969-12-31"))],
    ["cut short", "geovanta progress 2\n1 2026-12-23 2026-12-22 2026-12-22 Albania\n"],
  ]) {
    const context = await newContext();
    await context.addInitScript(
      ([k, v]) => {
        if (sessionStorage.getItem("seeded") === null) {
          sessionStorage.setItem("seeded", "yes");
          localStorage.setItem(k, v);
        }
      },
      [key, value],
    );
    const { page, problems } = await openPage(context, served());
    const note = page.locator("#learn-note");
    assert.ok(await note.isVisible(), `${what}: said`);
    const aside = (await storedKeys(page)).filter((k) => k.startsWith(`${key}.unreadable-`));
    assert.equal(aside.length, 1, `${what}: kept aside once`);
    assert.equal(
      await page.locator("#learn-note-text").textContent(),
      "Your earlier progress could not be read; it is kept aside and this drill starts afresh.",
      what,
    );
    // The storage's key only behind Details, which the learner opens.
    assert.ok(await page.locator("#learn-note-details").isHidden(), `${what}: details closed`);
    await page.locator("#learn-note summary").click();
    assert.match(
      await page.locator("#learn-note-details").textContent(),
      new RegExp(aside[0].replace(/\./g, "\\.")),
      what,
    );
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside[0]), value, what);
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), key), null, what);
    assert.match(await gridText(page), new RegExp(`Known: 0 of ${drill.nations} nations`), what);

    const table = await progressTable(page);
    const nation = await answer(page, table);
    expectValue(await stored(page), { [nation]: { interval: 1, due: tomorrow } });
    await page.reload();
    await waitForFirstFrame(page);
    assert.ok(await note.isHidden(), `${what}: said once`);
    assert.equal(
      (await storedKeys(page)).filter((k) => k.startsWith(`${key}.unreadable-`)).length,
      1,
      what,
    );
    assert.deepEqual(problems, [], what);
    await context.close();
  }
});

test("a stored value keeps the nations the drill does not hold", async () => {
  const context = await newContext();
  const other = { box: 4, due: "2027-01-10" };
  await context.addInitScript(
    ([k, v]) => {
      if (localStorage.getItem(k) === null) localStorage.setItem(k, v);
    },
    [
      key,
      JSON.stringify({ format: "geovanta progress", version: 1, nations: { Atlantis: other } }),
    ],
  );
  const { page } = await openPage(context, served());
  const table = await progressTable(page);
  const nation = await answer(page, table);
  // Box 4's interval, 16 days, kept in the text of today and listed.
  expectValue(await stored(page), {
    Atlantis: { interval: 16, due: other.due },
    [nation]: { interval: 1, due: tomorrow },
  });
  const listed = (await progressTable(page)).rows.find((r) => r.nation.startsWith("Atlantis"));
  assert.equal(listed?.nation, "Atlantis (not in this edition)");
  await context.close();
});

test("a day with nothing due and no new nation left: the end screen says when to come back", async () => {
  const context = await newContext();
  const { page } = await openPage(context, served());
  const names = (await progressTable(page)).rows.map((row) => row.nation);
  // Every nation met, answered two days ago; three fall due in three days,
  // the rest in five.
  const soon = names.slice(0, 3);
  const lines = names.map((name) =>
    soon.includes(name)
      ? `5 2026-12-25 2026-12-20 2026-12-10 ${name}`
      : `7 2026-12-27 2026-12-20 2026-12-10 ${name}`,
  );
  await page.evaluate(
    ([k, v]) => localStorage.setItem(k, v),
    [key, ["geovanta progress 2", ...lines, "end", ""].join("\n")],
  );
  await page.reload();
  await waitForFirstFrame(page);
  // Nothing left before the first answer: the introduction says so.
  assert.match(await gridText(page), /Done for today\. 3 due on 2026-12-25\./);
  const table = await progressTable(page);
  // Practice: the nation answered counts only the two days it waited.
  const practised = await answer(page, table);
  await press(page, "x");
  const left = soon.filter((name) => name !== practised).length;
  const text = spaced(await page.locator("#end-progress").textContent());
  assert.ok(text.includes("No nation moved up in this run."), text);
  assert.ok(text.includes("No new nation met in this run."), text);
  assert.ok(
    text.endsWith(
      `Done for today. Come back in 3 days, on 2026-12-25, from 4 a.m.: ${left} nations fall ` +
        "due then.",
    ),
    text,
  );
  await context.close();
});

test("Forget this progress asks first, puts each copy aside under a key of its own, and the last comes back", async () => {
  const context = await newContext();
  const { page, problems } = await openPage(context, served());
  const table = await progressTable(page);
  const nation = await answer(page, table);
  // The run ended: no run under way, so Forget starts the page again.
  await press(page, "x");
  const first = await page.evaluate((k) => localStorage.getItem(k), key);
  assert.ok(first);
  assert.ok(await page.locator("#restore").isHidden(), "nothing put aside yet");

  await page.click("#forget");
  await page.locator("#forget-confirm").waitFor();
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), key), first, "nothing yet");
  await page.click("#forget-no");
  assert.ok(await page.locator("#forget-confirm").isHidden());
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), key), first, "kept");
  // Esc closes the question too, and leaves the focus on Forget.
  await page.click("#forget");
  await page.keyboard.press("Escape");
  assert.ok(await page.locator("#forget-confirm").isHidden(), "Esc closes it");
  assert.equal(await page.evaluate(() => document.activeElement.id), "forget");
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), key), first, "still kept");

  const aside = `${key}.forgotten-${today}`;
  for (const [copy, name] of [
    [1, aside],
    [2, `${aside}-2`],
  ]) {
    await page.click("#forget");
    await Promise.all([page.waitForEvent("load"), page.click("#forget-yes")]);
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate((k) => localStorage.getItem(k), key), null, `forget ${copy}`);
    assert.equal(
      spaced(await page.locator("#learn-note-text").textContent()),
      `The progress was put aside as ${name}; the drill starts afresh.`,
    );
    assert.match(await gridText(page), /Met today: 0 of 10 new a day/);
    if (copy === 1) {
      const after = await progressTable(page);
      assert.equal(after.rows.find((r) => r.nation === nation).state, "new");
      await answer(page, after, { missFirst: true });
      await press(page, "x");
    }
  }
  // Neither copy was put over the other.
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside), first);
  const second = await page.evaluate((k) => localStorage.getItem(k), `${aside}-2`);
  assert.ok(second && second !== first);

  // The last copy comes back; nothing stored now, nothing else moves.
  assert.ok(await page.locator("#restore").isVisible());
  await Promise.all([page.waitForEvent("load"), page.click("#restore")]);
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), key), second);
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), `${aside}-2`), null);
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside), first);
  assert.deepEqual(problems, []);
  await context.close();
});

test("the progress table folds as a run begins, shows no capital before it is known, and follows each answer once opened", async () => {
  const context = await newContext();
  const { page, problems } = await openPage(context, served());
  const button = page.locator("#progress-show");
  assert.equal(await button.getAttribute("aria-expanded"), "false");
  await button.click();
  await page.locator("#progress").waitFor();
  assert.equal(await button.getAttribute("aria-expanded"), "true");
  assert.equal(spaced(await button.textContent()), "Hide the progress");
  assert.equal(await page.evaluate(() => document.activeElement.id), "drill");
  const rows = () =>
    page
      .locator("#progress-rows tr")
      .evaluateAll((trs) => trs.map((tr) => [...tr.children].map((td) => td.textContent)));
  const before = await rows();
  assert.ok(before.every((row) => row[1] === "" && row[2] === "new" && row[3] === "-"));
  // The drill's keys work at once: the introduction, then the first
  // question, which folds the table.
  const table = {
    rows: before.map(([nation, capital, state, interval, due]) => ({
      nation,
      capital,
      state,
      interval,
      due,
    })),
  };
  await press(page, "a");
  assert.ok(await page.locator("#progress").isHidden(), "folded at the run's first question");
  assert.equal(await button.getAttribute("aria-expanded"), "false");
  const first = await answer(page, table);
  // Opened by the learner during the run, it stays and follows each answer.
  await button.click();
  await page.locator("#progress").waitFor();
  await page.focus("#drill");
  const second = await answer(page, table);
  assert.ok(await page.locator("#progress").isVisible(), "kept open once the learner opened it");
  const after = await rows();
  for (const nation of [first, second]) {
    assert.deepEqual(after.find((row) => row[0] === spaced(nation)).slice(1, 4), [
      "",
      "learning",
      "1 day",
    ]);
  }
  await button.click();
  assert.equal(await button.getAttribute("aria-expanded"), "false");
  assert.ok(await page.locator("#progress").isHidden());
  assert.deepEqual(problems, []);
  await context.close();
});

test("while a run is under way the panel's changes wait for the next run, and its score is kept", async () => {
  const context = await newContext();
  const { page, problems } = await openPage(context, served());
  const table = await progressTable(page);
  const first = await answer(page, table);
  // Forget at the panel: put aside, no reload, the run goes on.
  await page.click("#forget");
  await page.click("#forget-yes");
  assert.equal(
    spaced(await page.locator("#file-said").textContent()),
    `The progress was put aside as ${key}.forgotten-${today}; the drill starts afresh. The run ` +
      "under way goes on, with its score; the next run takes it.",
  );
  assert.equal(await storedText(page), null);
  assert.ok(await page.locator("#restore").isVisible());
  assert.equal(await phase(page), "panel", "the run goes on");
  // The setting too waits for the next run.
  await page.fill("#new-per-day", "4");
  await page.click("#new-per-day-set");
  assert.equal(
    spaced(await page.locator("#new-per-day-said").textContent()),
    "New nations a day: 4, kept with the progress; the next run takes it.",
  );
  await page.focus("#drill");
  const second = await answer(page, table);
  assert.notEqual(second, first);
  await press(page, "x");
  assert.match(spaced(await page.locator("#end-score").textContent()), /^2 correct out of 2,/);
  // The next run starts from the forgotten progress and its setting: only
  // the nation answered after Forget is met.
  expectValue(await stored(page), { [second]: { interval: 1, due: tomorrow } });
  await click(page, "#play-again");
  assert.match(await gridText(page), /Met today: 1 of 4 new a day/, "the next run takes it");
  assert.deepEqual(problems, []);
  await context.close();
});
