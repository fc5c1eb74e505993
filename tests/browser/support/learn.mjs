// What the tests of the learn pages share: the drill they learn, its
// page's addresses, reading its progress table and question, answering,
// and reading what it stored.

import assert from "node:assert/strict";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { fixedTime, press, waitForFirstFrame } from "./drill.mjs";
import { readGrid } from "./page.mjs";
import { drills, siteDir } from "./site.mjs";

export const drill = drills.find((d) => d.page === "europe") ?? drills[0];
export const learnPage = `${drill.page}-learn`;
export const key = `geovanta.progress.${drill.page}`;
// The contexts' fixed time is 2026-12-22 in their time zone.
export const today = "2026-12-22";
export const tomorrow = "2026-12-23";

// The learn page's addresses, and a context to open it in, with the clock
// fixed, for the tests of a file (`shared`: its browser and served site).
export function learnPages(shared) {
  return {
    served: () => `${shared.site.origin}/${learnPage}.html`,
    offlineFile: () => pathToFileURL(path.join(siteDir, "offline", `${learnPage}.html`)).href,
    allDrillsFile: () =>
      `${pathToFileURL(path.join(siteDir, "offline", "geovanta.html")).href}#${learnPage}`,
    async newContext(options = {}) {
      const context = await shared.browser.newContext({
        timezoneId: "Asia/Kolkata",
        viewport: { width: 1024, height: 768 },
        ...options,
      });
      await context.clock.setFixedTime(fixedTime(0));
      return context;
    },
  };
}

// A learn page open and at its first frame, with its errors noted.
export async function openPage(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  await page.goto(url);
  await waitForFirstFrame(page);
  return { page, problems };
}

export const spaced = (text) => text.replace(/\s+/g, " ").trim();

// The learn page's progress table, row by row. Its first use loads what
// the panel does, so the table is waited for.
export async function progressTable(page) {
  await page.click("#progress-show");
  await page.locator("#progress").waitFor();
  const rows = await page
    .locator("#progress-rows tr")
    .evaluateAll((trs) => trs.map((tr) => [...tr.children].map((td) => td.textContent)));
  const line = await page.locator("#progress-today").textContent();
  await page.click("#progress-show");
  // Back to the drill, as a click on its screen does.
  await page.focus("#drill");
  return {
    line,
    rows: rows.map(([nation, capital, state, interval, due]) => ({
      nation,
      capital,
      state,
      interval,
      due,
    })),
  };
}

// A nation's capital, as a learner who knows it: the page's table shows it
// only once the nation is known, so the drill's list gives it.
function capitalOf(nation) {
  const at = drill.nationNames.findIndex((name) => spaced(name) === spaced(nation));
  assert.ok(at >= 0, `${nation} among the drill's nations`);
  return drill.capitals[at];
}

// The question shown: its nation (found among the table's) and the key of
// its right option and of a wrong one.
export async function question(page, table) {
  const { text, options } = await page.evaluate(() => ({
    text: document.querySelector("#reader-question-text").textContent,
    options: [...document.querySelectorAll("#reader-options button")].map((b) =>
      b.textContent.replace(/, option \d$/, ""),
    ),
  }));
  const asked = spaced(text).toUpperCase();
  const nation = table.rows
    .filter((row) => asked.includes(spaced(row.nation).toUpperCase()))
    .sort((a, b) => b.nation.length - a.nation.length)[0];
  assert.ok(nation, `a nation in "${text}"`);
  const capital = capitalOf(nation.nation);
  const right = options.findIndex(
    (option) => spaced(option).toUpperCase() === spaced(capital).toUpperCase(),
  );
  assert.ok(right >= 0, `${capital} among ${options.join(", ")}`);
  return { nation: nation.nation, right: String(right + 1), wrong: String(((right + 1) % 5) + 1) };
}

export const phase = (page) =>
  page.evaluate(() => {
    const shown = (id) => !document.getElementById(id).hidden;
    if (!document.getElementById("end").hidden) return "end";
    if (shown("reader-panel")) return "panel";
    if (shown("reader-options")) return "question";
    return "introduction";
  });

// Answers the question shown: right at once, or wrong first and then right.
// Leaves the page at the panel of the right answer; returns the nation.
export async function answer(page, table, { missFirst = false } = {}) {
  if ((await phase(page)) === "introduction") await press(page, "a");
  if ((await phase(page)) === "panel") await press(page, " ");
  const asked = await question(page, table);
  if (missFirst) {
    await press(page, asked.wrong);
    assert.equal(
      spaced(await page.locator("#reader-verdict").textContent()),
      "Sorry, that is not correct.",
    );
    await press(page, " ");
    const again = await question(page, table);
    assert.equal(again.nation, asked.nation, "the same nation again after a miss");
    await press(page, again.right);
  } else {
    await press(page, asked.right);
  }
  assert.equal(spaced(await page.locator("#reader-verdict").textContent()), "That is correct.");
  return asked.nation;
}

// A progress text (engine/progress_codec.h, version 2) read as a test
// compares it: its first line, its setting, and each nation met by name
// with its interval and its days; null for no text.
export function progressText(text) {
  if (text === null) return null;
  const lines = text.split("\n");
  assert.equal(lines.at(-1), "", "the text ends with a line's end");
  assert.equal(lines.at(-2), "end", "the text's last line is end");
  const value = { first: lines[0], newPerDay: null, nations: {}, new: [] };
  for (const line of lines.slice(1, -2)) {
    const setting = /^new-per-day (\d+)$/.exec(line);
    if (setting) {
      value.newPerDay = Number(setting[1]);
      continue;
    }
    const fields = /^(\d+) (\S+) (\S+) (\S+) (.+)$/.exec(line);
    assert.ok(fields, `a nation's line: "${line}"`);
    const [, interval, due, last, first, name] = fields;
    if (due === "-") value.new.push(name);
    else value.nations[name] = { interval: Number(interval), due, last, first };
  }
  return value;
}

export const storedText = (page, name = key) => page.evaluate((k) => localStorage.getItem(k), name);

export const stored = async (page, name = key) => progressText(await storedText(page, name));

export const storedKeys = (page) => page.evaluate(() => Object.keys(localStorage).sort());

export const gridText = async (page) => (await readGrid(page)).map((row) => row.text).join("\n");

// A stored value against the nations met that are expected, each as
// { interval, due } (and `last` and `first` when given), their names as the
// table shows them.
export function expectValue(value, nations) {
  assert.equal(value?.first, "geovanta progress 2");
  const met = Object.fromEntries(
    Object.entries(value.nations).map(([name, entry]) => {
      const wanted = nations[name] ?? {};
      const compared = { interval: entry.interval, due: entry.due };
      for (const day of ["last", "first"]) if (day in wanted) compared[day] = entry[day];
      return [name, compared];
    }),
  );
  assert.deepEqual(met, nations);
}

// The largest progress the codec takes (engine::progress_limits): the
// edition's nations of `rows` due today, then kept nations up to 7000
// lines, each named in 100 bytes, with the longest interval, answered
// today (a merge takes no day after it) and due within that interval.
export function largestProgress(rows) {
  const lines = [
    "geovanta progress 2",
    "new-per-day 99",
    ...rows.map(({ nation }) => `1 ${today} 2026-12-21 1970-01-01 ${nation}`),
  ];
  for (let k = rows.length; k < 7000; k++) {
    lines.push(`3652 2030-01-01 ${today} 1970-01-01 ${`Kept ${k} `.padEnd(100, "x")}`);
  }
  return [...lines, "end", ""].join("\n");
}
