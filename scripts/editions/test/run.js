// Runs the generator's tests, once the packages they import are there: a
// checkout without them (npm ci not yet run in scripts/editions) says what
// to run and is skipped, as the checks of the committed files are, rather
// than failing on a module it cannot find.
//
//   node test/run.js TEST.js ...

import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

// What CTest takes for a test skipped.
const SKIPPED = 77;

const HERE = path.dirname(fileURLToPath(import.meta.url));
const GENERATOR = path.join(HERE, "..");
const manifest = JSON.parse(fs.readFileSync(path.join(GENERATOR, "package.json"), "utf8"));
const missing = Object.keys(manifest.dependencies).filter(
  (name) => !fs.existsSync(path.join(GENERATOR, "node_modules", name, "package.json")),
);
if (missing.length > 0) {
  process.stderr.write(
    `the generator's tests need ${missing.join(", ")}: run npm ci in ${GENERATOR} ` +
      "(scripts/setup --tests does)\n",
  );
  process.exit(SKIPPED);
}
const tests = spawnSync(process.execPath, ["--test", ...process.argv.slice(2)], {
  stdio: "inherit",
});
process.exit(tests.status ?? 1);
