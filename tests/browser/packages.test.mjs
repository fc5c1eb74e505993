// Without the browser tests' npm packages, a test fails saying which
// command installs them: the loader of those packages, copied where no
// node_modules is found, is imported as a test file imports it.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { test } from "node:test";

const loader = path.join(path.dirname(fileURLToPath(import.meta.url)), "support", "packages.mjs");

test("a missing package is named with the command that installs it", () => {
  const dir = mkdtempSync(path.join(tmpdir(), "geovanta-packages-"));
  try {
    const copy = path.join(dir, "packages.mjs");
    copyFileSync(loader, copy);
    const run = spawnSync(
      process.execPath,
      ["--input-type=module", "-e", `await import(${JSON.stringify(pathToFileURL(copy).href)});`],
      { encoding: "utf8", cwd: dir },
    );
    assert.notEqual(run.status, 0, "the import fails");
    // The error said is the one that names the command, its cause after it.
    assert.match(
      run.stderr,
      /^Error: playwright-core is not installed: run scripts\/setup --web \(or npm ci in tests\/browser\)$/m,
    );
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
