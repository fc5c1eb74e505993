// The page's texts that name keys, built from the keys each screen takes as
// the drill catalogue hands them over (drill_catalog --key-rows): as the
// page says them today, and following the table when a key is added.
//
//   node --test key_words.test.mjs   with GEOVANTA_DRILL_CATALOG set

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import test from "node:test";

import { inWords, keysHelpText, panelKeysText, playKeysText } from "../../web/page/key-words.mjs";

const catalog = process.env.GEOVANTA_DRILL_CATALOG;
const rows = JSON.parse(
  execFileSync(process.execPath, ["--no-experimental-fetch", catalog, "--key-rows"], {
    encoding: "utf8",
  }),
);

test("the texts name the keys the table gives each screen", () => {
  assert.equal(panelKeysText(rows), "Space to continue, X to end");
  assert.equal(
    keysHelpText(rows),
    "Keys typed here go to the drill: any key to begin, 1 to 5 to answer (or tap an option), " +
      "Esc to end at a question, Space to go on and X to end at the score panel.",
  );
  assert.equal(
    playKeysText(rows),
    "Tap an answer or type its number, then tap or type Space to go on; " +
      "tap or type X or Esc to end.",
  );
});

test("a key added to a row is named wherever that row's keys are", () => {
  const more = rows.map((row) =>
    row.screen === "panel" && row.does === "end" ? { ...row, keys: [...row.keys, "Q"] } : row,
  );
  assert.equal(panelKeysText(more), "Space to continue, X or Q to end");
  assert.match(keysHelpText(more), /Space to go on and X or Q to end at the score panel\.$/);
  assert.match(playKeysText(more), /tap or type X, Q or Esc to end\.$/);
});

test("keys in words: a run of digits, and the rest joined", () => {
  const cases = [
    [["1", "2", "3", "4", "5"], "1 to 5"],
    [["1", "2"], "1 or 2"],
    [["1", "3", "4"], "1, 3 or 4"],
    [["X", "Esc"], "X or Esc"],
    [["Space"], "Space"],
  ];
  for (const [labels, words] of cases) assert.equal(inWords(labels), words, labels.join(" "));
});

test("a row the texts have no words for stops the build rather than go unsaid", () => {
  const unknown = [...rows, { screen: "panel", does: "repeat", keys: ["R"] }];
  assert.throws(() => keysHelpText(unknown), /no words for the keys that repeat at the panel/);
});
