// The keys a screen takes, in words, for the texts that name them: from the
// table of the keys each screen takes (engine/screen_keys.h), which the
// site's build hands over row by row (drill_catalog --key-rows), so that a
// key added there is named here too. Pure: the build's tools use it as
// well as the page.

// The labels of the keys that do `does` on `screen`, for each pair of
// them in turn, each once; "any key" for a row that takes any key.
export function keysOf(rows, pairs) {
  const labels = [];
  for (const [screen, does] of pairs) {
    for (const row of rows) {
      if (row.screen !== screen || row.does !== does) continue;
      for (const label of row.keys.length > 0 ? row.keys : ["any key"]) {
        if (!labels.includes(label)) labels.push(label);
      }
    }
  }
  if (labels.length === 0) throw new Error(`no keys ${JSON.stringify(pairs)}`);
  return labels;
}

// Words joined by commas and a last "or" (or "and").
function joined(words, last = "or") {
  if (words.length === 1) return words[0];
  return `${words.slice(0, -1).join(", ")} ${last} ${words.at(-1)}`;
}

// Labels in words: a run of three digits or more as "1 to 5", others
// joined ("X or Esc").
export function inWords(labels) {
  const digits = labels.map(Number);
  const run =
    labels.length >= 3 &&
    labels.every((label, i) => /^\d$/.test(label) && (i === 0 || digits[i] === digits[i - 1] + 1));
  return run ? `${labels[0]} to ${labels.at(-1)}` : joined(labels);
}

export const keysInWords = (rows, ...pairs) => inWords(keysOf(rows, pairs));

// What the score panel's keys do, as the accessible layer says after each
// verdict: "Space to continue, X to end".
export const panelKeysText = (rows) =>
  `${keysInWords(rows, ["panel", "goOn"])} to continue, ${keysInWords(rows, ["panel", "end"])} to end`;

// What each row's keys do, for the drill's help to screen readers, in the
// table's order. A row whose meaning has no words here stops the build.
const rowWords = {
  "introduction begin": "to begin",
  "question answer": "to answer (or tap an option)",
  "question end": "to end at a question",
  "panel goOn": "to go on",
  "panel end": "to end at the score panel",
};

export function keysHelpText(rows) {
  const parts = rows.map((row) => {
    const words = rowWords[`${row.screen} ${row.does}`];
    if (!words) throw new Error(`no words for the keys that ${row.does} at the ${row.screen}`);
    return `${keysInWords(rows, [row.screen, row.does])} ${words}`;
  });
  return `Keys typed here go to the drill: ${joined(parts, "and")}.`;
}

// How to play, for the chooser: the panel's keys to go on, and every key
// that ends a quiz.
export const playKeysText = (rows) =>
  `Tap an answer or type its number, then tap or type ${keysInWords(rows, ["panel", "goOn"])} ` +
  `to go on; tap or type ${keysInWords(rows, ["panel", "end"], ["question", "end"])} to end.`;
