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

// A drill started as its page, or as its learn page, with the page's side
// of the module held here. `ahead` queues each key before the drill asks
// for it (the queue's way); otherwise each key arrives only while the
// drill waits (the unwinding way). `learn`: as the learn page, whose saves
// go to `stored` (the progress text, as the page's storage holds it).
async function startDrill(drill, ahead, learn) {
  const run = {
    played: `${drill.page}${learn ? " (learn)" : ""}`,
    screens: [],
    ends: [],
    meaning: null,
    stored: null,
    writes: 0,
    failed: null,
  };
  const queued = [];
  let waiting = null;
  let restart = null;

  const geovanta = {
    present(cells, width) {
      const rows = [];
      for (let r = 0; r < ROWS; r++) {
        let text = "";
        for (let c = 0; c < width; c++) text += String.fromCharCode(cells[r * ROW_BYTES + 2 * c]);
        rows.push(text);
      }
      run.screens.push(rows);
    },
    describe(described) {
      run.meaning = described;
    },
    takeKey: () => (queued.length > 0 ? queued.shift() : NO_KEY),
    nextKey: () => new Promise((resolve) => (waiting = resolve)),
    endRun() {},
    showEnd(summary) {
      run.ends.push(summary);
    },
    restart: () => new Promise((resolve) => (restart = resolve)),
    progress: {
      read: () => run.stored,
      unreadable: () => true,
      loaded() {},
      write(text) {
        run.stored = text;
        run.writes++;
        return true;
      },
    },
  };
  await createDrill({
    arguments: [drill.program, drill.argument, ...(learn ? ["learn"] : [])],
    wasmBinary,
    geovanta,
    printErr: (text) => (run.failed = text),
  });

  // Waits until `condition` holds, each step of the drill being a turn of
  // the event loop.
  run.settle = async (condition, what) => {
    for (let turn = 0; turn < 1000 && !condition(); turn++) {
      await new Promise((resolve) => setImmediate(resolve));
    }
    assert.ok(condition(), `${run.played}: ${what} (${run.failed ?? "no error"})`);
  };
  // A key, then the screen or the end it brings.
  run.key = async (text) => {
    const before = run.screens.length;
    const endsBefore = run.ends.length;
    if (ahead && !waiting) {
      queued.push(code(text));
    } else {
      await run.settle(() => waiting, `waits for a key before ${JSON.stringify(text)}`);
      const wake = waiting;
      waiting = null;
      wake(code(text));
    }
    await run.settle(
      () => run.screens.length > before || run.ends.length > endsBefore,
      `a new screen after ${JSON.stringify(text)}`,
    );
  };
  // Play again, from the end screen: the introduction of a fresh run.
  run.playAgain = async () => {
    await run.settle(() => restart, "waits to play again");
    const before = run.screens.length;
    restart();
    await run.settle(() => run.screens.length > before, "the introduction again");
  };
  return run;
}

// From the introduction, a wrong answer, then the capital: returns the
// answers missed.
async function answerUntilRight(run) {
  await run.settle(() => run.screens.length === 1, "the introduction");
  assert.equal(run.meaning.phase, "introduction");
  await run.key("a");
  assert.equal(run.meaning.phase, "question", `${run.played}: a question`);
  const options = run.screens.at(-1).filter((row) => /^ {5}(\d) - (.*\S)/.test(row));
  assert.equal(options.length, 5, `${run.played}: five options`);
  await run.key("5");
  assert.equal(run.meaning.verdict, "Sorry, that is not correct.");
  await run.key(" ");
  assert.equal(run.meaning.phase, "question");
  // The capital is one of options 1 to 4, in a new order after each wrong
  // answer: tried in turn, it comes up within a few tries.
  let misses = 1;
  for (let tries = 0; tries < 60; tries++) {
    await run.key(String((tries % 4) + 1));
    if (run.meaning.verdict === "That is correct.") break;
    misses++;
    await run.key(" ");
  }
  assert.equal(run.meaning.verdict, "That is correct.", `${run.played}: the capital found`);
  return misses;
}

// The end of the first run, ended by X at the panel, and what it saved.
function checkFirstEnd(run, drill, learn, misses) {
  const { played, ends, stored, writes } = run;
  assert.equal(ends.length, 1, `${played}: X ends the run`);
  assert.match(ends[0].score, /^1 correct out of \d+, for a score of \d+ %\.$/);
  if (!learn) {
    assert.equal(writes, 0, `${played}: nothing saved`);
    assert.equal(ends[0].learn, undefined);
    return;
  }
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
}

// Plays one drill through: the introduction, a wrong and a right answer,
// X at the panel, then a fresh run ended by Esc at its first question.
async function play(drill, ahead, learn) {
  const run = await startDrill(drill, ahead, learn);
  const misses = await answerUntilRight(run);
  await run.key("x");
  checkFirstEnd(run, drill, learn, misses);

  await run.playAgain();
  await run.key("a");
  await run.key("\x1b");
  assert.equal(run.ends.length, 2, `${run.played}: Esc ends the run`);
  const { learn: learned, ...end } = run.ends[1];
  assert.deepEqual(end, {
    score: "No question answered.",
    missed: [],
    noneMissed: "No nation missed.",
  });
  assert.equal(learned?.said[1], learn ? "No nation moved up in this run." : undefined);
  assert.equal(run.failed, null);
}

for (const drill of drills) {
  for (const learn of [false, true]) {
    for (const ahead of [false, true]) await play(drill, ahead, learn);
  }
}
console.log(
  `${drills.length} drills played through, and their learn pages, keys awaited and keys queued ahead`,
);
