// A learn page's progress as a file: saved as the terminal keeps it,
// loaded back by a merge nation by nation that asks first and says what
// changed, carried to the terminal's drill and back without a loss; and
// the day's number of new nations, kept with the progress.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { waitForFirstFrame } from "./support/drill.mjs";
import {
  answer,
  drill,
  expectValue,
  gridText,
  key,
  largestProgress,
  learnPages,
  openPage,
  progressTable,
  spaced,
  stored,
  storedText,
  today,
  tomorrow,
} from "./support/learn.mjs";
import { browserAndSite, test } from "./support/site.mjs";

const shared = browserAndSite();
const { served, offlineFile, allDrillsFile, newContext } = learnPages(shared);

// What Save progress to a file downloads: its name and its text.
async function saved(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  return {
    name: download.suggestedFilename(),
    text: readFileSync(await download.path(), "utf8"),
  };
}

// Chooses a file for Load progress from a file, as the learner would.
async function chooseFile(page, name, text) {
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("#load")]);
  await chooser.setFiles({ name, mimeType: "text/plain", buffer: Buffer.from(text) });
  await page.locator("#load-confirm").waitFor();
}

// Chooses a file that the drill refuses: no question is asked, and the
// page says why under the buttons.
async function chooseRefused(page, name, text) {
  await page.evaluate(() => {
    document.getElementById("file-said").textContent = "";
  });
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("#load")]);
  await chooser.setFiles({ name, mimeType: "text/plain", buffer: Buffer.from(text) });
  await page.waitForFunction(() => document.getElementById("file-said").textContent !== "");
}

// Loads a file and says yes: the page starts again, and says what changed.
async function load(page, name, text) {
  await chooseFile(page, name, text);
  await Promise.all([page.waitForEvent("load"), page.click("#load-yes")]);
  await waitForFirstFrame(page);
  return spaced(await page.locator("#learn-note-text").textContent());
}

// A text of the progress of the edition's nations `rows` (the table's, in
// table order), each all new but those given as [interval, due, last,
// first].
function progressOf(rows, met) {
  const lines = rows.map(({ nation }) =>
    met[nation] ? `${met[nation].join(" ")} ${nation}` : `0 - - - ${nation}`,
  );
  return ["geovanta progress 2", ...lines, "end", ""].join("\n");
}

// The table's rows in the edition's order: as the page shows them when
// every nation is new.
async function editionRows(page) {
  const table = await progressTable(page);
  assert.ok(table.rows.every((row) => row.state === "new"));
  return table;
}

test("Save gives the stored text as the terminal names it; Load asks first, keeps the later answer of each nation, and says what changed", async () => {
  for (const url of [served(), offlineFile(), allDrillsFile()]) {
    const here = await newContext();
    const { page, problems } = await openPage(here, url);
    const table = await editionRows(page);
    const [mine, theirs, both] = table.rows.map((row) => row.nation);
    // Here: one nation answered two days ago, one yesterday.
    const before = progressOf(table.rows, {
      [mine]: [1, "2026-12-21", "2026-12-20", "2026-12-20"],
      [both]: [3, "2026-12-24", "2026-12-21", "2026-12-18"],
    });
    await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, before]);
    const file = await saved(page);
    assert.deepEqual(file, { name: `${drill.page}.progress`, text: before }, url);

    // There: `theirs` answered today, `both` answered earlier than here
    // (the one left as it was), and a nation this drill does not hold.
    const there = progressOf(table.rows, {
      [theirs]: [1, tomorrow, today, today],
      [both]: [1, "2026-12-21", "2026-12-20", "2026-12-18"],
    }).replace("end\n", "7 2026-12-29 2026-12-22 2026-12-01 Atlantis\nend\n");
    await chooseFile(page, "there.progress", there);
    assert.equal(await storedText(page), before, `${url}: nothing before the answer`);
    await page.click("#load-no");
    assert.ok(await page.locator("#load-confirm").isHidden());
    assert.equal(await storedText(page), before, `${url}: nothing on No`);

    const said = await load(page, "there.progress", there);
    assert.equal(
      said,
      `Loaded there.progress: 1 nation answered later there (${theirs}), 1 kept that this ` +
        `edition does not hold (Atlantis); 1 left as they were here.`,
      url,
    );
    expectValue(await stored(page), {
      [mine]: { interval: 1, due: "2026-12-21", last: "2026-12-20" },
      [theirs]: { interval: 1, due: tomorrow, last: today },
      [both]: { interval: 3, due: "2026-12-24", last: "2026-12-21" },
      Atlantis: { interval: 7, due: "2026-12-29" },
    });
    // Only `mine` is due, since yesterday.
    assert.match(await gridText(page), /Left today: 1 due,/);

    // The same file again changes nothing, and says so.
    const again = await storedText(page);
    assert.equal(
      await load(page, "there.progress", there),
      "Loaded there.progress: nothing changed, every nation in it was answered as late here.",
    );
    assert.equal(await storedText(page), again);

    // A file that cannot be read is refused before any question, and says
    // where it fails.
    await page.click("#progress-show");
    await chooseRefused(
      page,
      "broken.progress",
      "geovanta progress 2\n1 2026-12-23 Albania\nend\n",
    );
    assert.match(
      spaced(await page.locator("#file-said").textContent()),
      /^broken\.progress could not be read \(line 2\): .+\. Nothing changed\.$/,
    );
    // A browser tells the page of a file chosen only when the choice
    // changes: the chooser is emptied after each, so that the same file,
    // mended, can be chosen again. (The test's choosing tells the page
    // every time, hence the check of the chooser itself.)
    assert.equal(await page.locator("#load-file").inputValue(), "", "the chooser emptied");
    assert.ok(await page.locator("#load-confirm").isHidden());
    assert.equal(await storedText(page), again);
    assert.deepEqual(problems, [], url);
    await here.close();
  }
});

test("Load refuses what the drill would refuse before it asks, says when a file is another drill's, and takes the largest progress there is", async () => {
  for (const url of [served(), allDrillsFile()]) {
    const context = await newContext();
    const { page, problems } = await openPage(context, url);
    const table = await editionRows(page);
    const first = table.rows[0].nation;
    await page.click("#progress-show");
    const refused = [
      [
        "large.progress",
        "x".repeat((1 << 20) + 1),
        "large.progress could not be read: larger than the 1 MiB a progress file may be. " +
          "Nothing changed.",
      ],
      [
        "ahead.progress",
        progressOf(table.rows, { [first]: [1, "2026-12-24", "2026-12-23", "2026-12-23"] }),
        `ahead.progress is not loaded: it holds 1 nation answered after today, ${today} ` +
          `(${first}), as if a clock were wrong. Nothing changed.`,
      ],
      [
        "planted.progress",
        '{"format":"geovanta progress","version":1,"nations":{"\\u001b]0;x":{"box":1}}}',
        'planted.progress could not be read: the page\'s progress of "\\x1b]0;x" is not a box ' +
          "and a due day. Nothing changed.",
      ],
    ];
    for (const [name, text, said] of refused) {
      await chooseRefused(page, name, text);
      assert.equal(spaced(await page.locator("#file-said").textContent()), said, url);
      assert.ok(await page.locator("#load-confirm").isHidden(), `${url}: ${name} asks nothing`);
      assert.equal(await storedText(page), null, `${url}: ${name}`);
    }

    // Another drill's nations: asked, and nothing on No.
    await chooseFile(page, "other.progress", "geovanta progress 2\n0 - - - Atlantis\nend\n");
    assert.equal(
      spaced(await page.locator("#load-question").textContent()),
      "Load the progress in other.progress into this drill's? 1 of its 1 nation is not this " +
        "edition's, as if it were another drill's progress. Nation by nation, the one answered " +
        "later is kept, here or there.",
    );
    await page.click("#load-no");
    assert.equal(await storedText(page), null, url);

    // The largest there is, loaded whole.
    const largest = largestProgress(table.rows);
    assert.ok(largest.length > 900000 && largest.length <= 1 << 20);
    assert.match(
      await load(page, "largest.progress", largest),
      /^Loaded largest\.progress: 33 nations answered later there \(.+ and 28 more\), 6967 kept that this edition does not hold \(.+\.\.\. and 6962 more\); 0 left as they were here\.$/,
    );
    assert.equal(await storedText(page), largest, url);
    // One nation more than a progress holds: refused at the merge.
    await page.click("#progress-show");
    await chooseFile(page, "more.progress", "geovanta progress 2\n0 - - - One more\nend\n");
    await page.click("#load-yes");
    assert.equal(
      spaced(await page.locator("#file-said").textContent()),
      "more.progress is not loaded: merged here, it would hold 7001 nations, 1 more than the " +
        "7000 a progress may hold. Nothing changed.",
    );
    assert.equal(await storedText(page), largest, url);
    assert.deepEqual(problems, [], url);
    await context.close();
  }
});

// The terminal's drill run on a folder of its own: what it says.
function terminalDrill(state, ...args) {
  return execFileSync(process.env.GEOVANTA_TERMINAL_EUROPE, args, {
    env: { PATH: process.env.PATH, HOME: state, XDG_STATE_HOME: state, TZ: "Asia/Kolkata" },
    encoding: "utf8",
    stdio: ["ignore", "pipe", "pipe"],
  });
}

test("a copy moved from the page to the terminal's drill and back loses nothing", async () => {
  assert.equal(drill.page, "europe", "the terminal's drill is europe");
  const state = mkdtempSync(path.join(tmpdir(), "geovanta-progress-"));
  try {
    const teacher = await newContext();
    const { page } = await openPage(teacher, served());
    const table = await editionRows(page);
    await page.fill("#new-per-day", "7");
    await page.click("#new-per-day-set");
    await page.focus("#drill");
    const right = await answer(page, table);
    const missed = await answer(page, table, { missFirst: true });
    const file = await saved(page);

    // The terminal already holds a nation of its own, answered yesterday.
    const terminalOnly = table.rows
      .map((row) => row.nation)
      .find((n) => ![right, missed].includes(n));
    mkdirSync(path.join(state, "geovanta"), { mode: 0o700 });
    const terminalFile = path.join(state, "geovanta", `${drill.page}.progress`);
    writeFileSync(
      terminalFile,
      progressOf(table.rows, { [terminalOnly]: [1, today, "2026-12-21", "2026-12-21"] }),
      { mode: 0o600 },
    );
    const copy = path.join(state, file.name);
    writeFileSync(copy, file.text);
    assert.match(terminalDrill(state, "--import", copy), /2 nations answered later there/);
    const back = readFileSync(terminalFile, "utf8");

    // Back in a page of another device, which holds nothing yet.
    const student = await newContext();
    const other = await openPage(student, served());
    await progressTable(other.page);
    await load(other.page, file.name, back);
    assert.equal(await storedText(other.page), back, "the page keeps the terminal's text");
    const value = await stored(other.page);
    assert.equal(value.newPerDay, 7);
    const teacherValue = await stored(page);
    for (const nation of [right, missed]) {
      assert.deepEqual(value.nations[nation], teacherValue.nations[nation], nation);
    }
    assert.deepEqual(value.nations[terminalOnly], {
      interval: 1,
      due: today,
      last: "2026-12-21",
      first: "2026-12-21",
    });
    assert.match(await gridText(other.page), /Met today: 2 of 7 new a day/);
    await teacher.close();
    await student.close();
  } finally {
    rmSync(state, { recursive: true, force: true });
  }
});

test("new nations a day: 1 to 99, kept with the progress, and the day counted with it", async () => {
  const context = await newContext();
  const { page, problems } = await openPage(context, served());
  assert.equal(await page.inputValue("#new-per-day"), "10");
  const table = await progressTable(page);
  const nation = await answer(page, table);
  const before = await storedText(page);
  for (const refused of ["0", "100", "2.5"]) {
    await page.fill("#new-per-day", refused);
    await page.click("#new-per-day-set");
    assert.equal(
      await page.locator("#new-per-day-said").textContent(),
      "New nations a day: a whole number from 1 to 99, please.",
      refused,
    );
    assert.equal(await storedText(page), before, refused);
  }
  await page.fill("#new-per-day", "3");
  await page.click("#new-per-day-set");
  assert.equal(
    spaced(await page.locator("#new-per-day-said").textContent()),
    "New nations a day: 3, kept with the progress; the next run takes it.",
  );
  await page.reload();
  await waitForFirstFrame(page);
  assert.equal(await page.inputValue("#new-per-day"), "3");
  const value = await stored(page);
  assert.equal(value.newPerDay, 3);
  expectValue(value, { [nation]: { interval: 1, due: tomorrow } });
  assert.match(await gridText(page), /Met today: 1 of 3 new a day/);
  assert.match(await gridText(page), /Left today: 0 due, 2 new/);
  assert.ok(
    spaced((await progressTable(page)).line).endsWith(
      `Today is ${today} (a day runs from 4 a.m. to 4 a.m.). Today's lesson is not done yet: ` +
        "0 due, 2 new left.",
    ),
  );
  assert.deepEqual(problems, []);
  await context.close();
});
