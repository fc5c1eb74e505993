// Reading a drill's page the way the tests compare it: the grid as rows of
// text and of attributes, in the screen model's letters; and axe's scan.

import { AxeBuilder } from "./packages.mjs";
import assert from "node:assert/strict";

export async function readGrid(page) {
  return page.evaluate(() => {
    const rows = [...document.querySelectorAll("#screen .row")];
    return rows.map((row) => {
      let text = "";
      let attributes = "";
      for (const span of row.children) {
        const reverse = span.classList.contains("reverse");
        const blink = span.classList.contains("blink");
        const letter = reverse && blink ? "?" : reverse ? "R" : blink ? "B" : ".";
        text += span.textContent;
        attributes += letter.repeat(span.textContent.length);
      }
      return { text, attributes };
    });
  });
}

// Every cell of the page's grid against the model's, row by row.
export async function expectScreen(assert, page, expected, what) {
  const grid = await readGrid(page);
  assert.equal(grid.length, 25, `${what}: 25 rows`);
  for (let r = 0; r < 25; r++) {
    assert.equal(grid[r].text, expected.rows[r], `${what}: the text of row ${r + 1}`);
    assert.equal(
      grid[r].attributes,
      expected.attributes[r],
      `${what}: the attributes of row ${r + 1}`,
    );
  }
}

export async function statusText(page) {
  return (await page.locator("#status").textContent()).trim();
}

// No WCAG 2 A or AA violation that axe finds on the page as it stands.
export async function expectAccessible(page, what) {
  const results = await new AxeBuilder({ page })
    .withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"])
    .analyze();
  assert.deepEqual(
    results.violations.map((violation) => `${violation.id}: ${violation.help}`),
    [],
    `${what}: axe finds no WCAG 2 A or AA violation`,
  );
}
