// The module with every drill, built with the pages' Asyncify list, played
// under Node through every drill: the introduction, a wrong and a right
// answer, both ways out and a fresh start. A function on the way to a wait
// that the list leaves out breaks the run at that wait (an Asyncify error,
// or a screen that never comes). Each drill is played as its page and as
// its learn page, whose progress goes to a store held here.
//
//   node drill_under_node.mjs MODULE.mjs DRILLS.json PROTOCOL.json
//
// PROTOCOL.json: the numbers the page and the drill hand each other, as
// the site's build writes them (drill_catalog --protocol).

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [modulePath, drillsPath, protocolPath] = process.argv.slice(2);
const { NO_KEY, ROW_BYTES, ROWS } = JSON.parse(readFileSync(protocolPath, "utf8"));
// Emscripten's ES module for Node looks for CommonJS's names.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = path.dirname(path.resolve(modulePath));
const { default: createDrill } = await import(pathToFileURL(modulePath).href);
const drills = JSON.parse(readFileSync(drillsPath, "utf8"));
const wasmBinary = readFileSync(modulePath.replace(/\.mjs$/, ".wasm"));

const code = (key) => key.charCodeAt(0);

// Plays one drill. `ahead` queues each key before the drill asks for it
// (the queue's way); otherwise each key arrives only while the drill waits
// (the unwinding way). `learn`: as the learn page, whose saves go to
// `stored` (the progress text, as the page's storage holds it).
async function play(drill, ahead, learn) {
  const screens = [];
  const ends = [];
  let meaning = null;
  let queued = [];
  let waiting = null;
  let restart = null;
  let failed = null;
  let stored = null;
  let writes = 0;

  const geovanta = {
    present(cells, width) {
      const rows = [];
      for (let r = 0; r < ROWS; r++) {
        let text = "";
        for (let c = 0; c < width; c++) text += String.fromCharCode(cells[r * ROW_BYTES + 2 * c]);
        rows.push(text);
      }
      screens.push(rows);
    },
    describe(described) {
      meaning = described;
    },
    takeKey: () => (queued.length > 0 ? queued.shift() : NO_KEY),
    nextKey: () => new Promise((resolve) => (waiting = resolve)),
    endRun() {},
    showEnd(summary) {
      ends.push(summary);
    },
    restart: () => new Promise((resolve) => (restart = resolve)),
    progress: {
      read: () => stored,
      unreadable: () => true,
      loaded() {},
      write(text) {
        stored = text;
        writes++;
        return true;
      },
    },
  };
  const played = `${drill.page}${learn ? " (learn)" : ""}`;
  await createDrill({
    arguments: [drill.program, drill.argument, ...(learn ? ["learn"] : [])],
    wasmBinary,
    geovanta,
    printErr: (text) => (failed = text),
  });

  // Waits until the drill has shown `count` screens, or has ended `ended`
  // runs, each step of the drill being a turn of the event loop.
  async function settle(condition, what) {
    for (let turn = 0; turn < 1000 && !condition(); turn++) {
      await new Promise((resolve) => setImmediate(resolve));
    }
    assert.ok(condition(), `${played}: ${what} (${failed ?? "no error"})`);
  }
  async function key(text) {
    const before = screens.length;
    const endsBefore = ends.length;
    if (ahead && !waiting) {
      queued.push(code(text));
    } else {
      await settle(() => waiting, `waits for a key before ${JSON.stringify(text)}`);
      const wake = waiting;
      waiting = null;
      wake(code(text));
    }
    await settle(
      () => screens.length > before || ends.length > endsBefore,
      `a new screen after ${JSON.stringify(text)}`,
    );
  }
  const capitalKey = () => {
    const rows = screens.at(-1);
    const options = rows.map((row) => /^ {5}(\d) - (.*\S)/.exec(row)).filter(Boolean);
    assert.equal(options.length, 5, `${played}: five options`);
    return options;
  };

  await settle(() => screens.length === 1, "the introduction");
  assert.equal(meaning.phase, "introduction");
  await key("a");
  assert.equal(meaning.phase, "question", `${played}: a question`);
  capitalKey();
  await key("5");
  assert.equal(meaning.verdict, "Sorry, that is not correct.");
  await key(" ");
  assert.equal(meaning.phase, "question");
  // The capital is one of options 1 to 4, in a new order after each wrong
  // answer: tried in turn, it comes up within a few tries.
  let misses = 1;
  for (let tries = 0; tries < 60; tries++) {
    await key(String((tries % 4) + 1));
    if (meaning.verdict === "That is correct.") break;
    misses++;
    await key(" ");
  }
  assert.equal(meaning.verdict, "That is correct.", `${played}: the capital found`);
  await key("x");
  assert.equal(ends.length, 1, `${played}: X ends the run`);
  assert.match(ends[0].score, /^1 correct out of \d+, for a score of \d+ %\.$/);
  if (learn) {
    // A save for each miss, none for the right answer after them: one
    // nation met, missed (interval 0), the others new.
    assert.equal(writes, misses, `${played}: a save for each miss`);
    const lines = stored.split("\n");
    assert.equal(lines[0], "geovanta progress 2", `${played}: the progress text`);
    const met = lines.filter((line) => /^\d+ \d{4}-/.test(line));
    assert.equal(met.length, 1, `${played}: one nation met`);
    assert.match(met[0], /^0 /, `${played}: missed, so its interval is 0`);
    assert.equal(ends[0].learn.kept, true);
    assert.match(ends[0].learn.said[0], new RegExp(`, ${drill.nations - 1} new; 1 due today,`));
  } else {
    assert.equal(writes, 0, `${played}: nothing saved`);
    assert.equal(ends[0].learn, undefined);
  }

  // A fresh run, ended by Esc at its first question.
  await settle(() => restart, "waits to play again");
  const before = screens.length;
  restart();
  await settle(() => screens.length > before, "the introduction again");
  await key("a");
  await key("\x1b");
  assert.equal(ends.length, 2, `${played}: Esc ends the run`);
  const { learn: learned, ...end } = ends[1];
  assert.deepEqual(end, {
    score: "No question answered.",
    missed: [],
    noneMissed: "No nation missed.",
  });
  assert.equal(learned?.said[1], learn ? "No nation moved up in this run." : undefined);
  assert.equal(failed, null);
}

for (const drill of drills) {
  for (const learn of [false, true]) {
    for (const ahead of [false, true]) await play(drill, ahead, learn);
  }
}
console.log(
  `${drills.length} drills played through, and their learn pages, keys awaited and keys queued ahead`,
);
