import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { transliterate } from "../transliterate.js";

// The screen writes a letter typed into an answer as the tables spell their
// names: the C++ table of the engine's typed answers
// (console/plain_letters.cpp) is transliterate.js's spelling, code point by
// code point.
const source = fs.readFileSync(
  path.join(
    path.dirname(fileURLToPath(import.meta.url)),
    "..",
    "..",
    "..",
    "console",
    "plain_letters.cpp",
  ),
  "utf8",
);

function table(name) {
  const found = source.match(new RegExp(`constexpr std::string_view ${name} =\\n([^;]*);`));
  assert.ok(found, `no ${name} in console/plain_letters.cpp`);
  const text = [...found[1].matchAll(/"([^"]*)"/g)].map((m) => m[1]).join("");
  const first = Number(source.match(new RegExp(`${name}First = (0x[0-9a-f]+);`))[1]);
  return { text, first };
}

function spelled(codePoint) {
  try {
    return transliterate(String.fromCodePoint(codePoint));
  } catch {
    return null;
  }
}

test("each character of the C++ table is spelt as transliterate.js spells it", () => {
  for (const name of ["kLatin", "kLatinAdditional"]) {
    const { text, first } = table(name);
    assert.strictEqual(text.length % 2, 0, name);
    for (let at = 0; at < text.length; at += 2) {
      const codePoint = first + at / 2;
      const cell = text.slice(at, at + 2);
      const hex = codePoint.toString(16);
      const expected = spelled(codePoint);
      if (cell === "__") {
        assert.strictEqual(expected, null, `U+${hex} has a spelling, ${expected}`);
      } else {
        assert.strictEqual(cell.replace(/_$/, ""), expected, `U+${hex}`);
      }
    }
  }
});

test("the apostrophes and dashes the C++ spells out are transliterate.js's", () => {
  const cases = [...source.matchAll(/case (0x[0-9a-f]+):/g)].map((m) => Number(m[1]));
  assert.ok(cases.length >= 10);
  const block = (codePoint) => source.indexOf(`case 0x${codePoint.toString(16).padStart(4, "0")}:`);
  const apostrophes = source.indexOf('return "\'";');
  for (const codePoint of cases) {
    const expected = block(codePoint) < apostrophes ? "'" : "-";
    assert.strictEqual(spelled(codePoint), expected, `U+${codePoint.toString(16)}`);
  }
});
