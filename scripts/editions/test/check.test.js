// The generator's --check, on a copy of the files it writes: it fails on a
// committed file that differs from what it writes and on one that is
// missing, refuses a part it does not know, and tells a dataset that cannot
// be read from one that is not installed.

import assert from "node:assert";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const GENERATOR = path.join(HERE, "..");
const EDITIONS = path.join(GENERATOR, "..", "..", "editions");

// A tree of the generator and the editions, the datasets linked in.
function copyOfTheTree() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "generator-check-"));
  const generator = path.join(root, "scripts", "editions");
  fs.cpSync(GENERATOR, generator, {
    recursive: true,
    filter: (source) => !source.startsWith(path.join(GENERATOR, "node_modules")),
  });
  fs.symlinkSync(path.join(GENERATOR, "node_modules"), path.join(generator, "node_modules"));
  fs.cpSync(EDITIONS, path.join(root, "editions"), { recursive: true });
  return { root, generator, editions: path.join(root, "editions") };
}

function check(tree, ...args) {
  const run = spawnSync(
    process.execPath,
    [path.join(tree.generator, "generate.js"), "--check", ...args],
    { cwd: tree.root, encoding: "utf8" },
  );
  return { status: run.status, said: run.stderr };
}

test("--check holds the committed tables, and fails on one changed or gone", () => {
  const tree = copyOfTheTree();
  try {
    assert.deepStrictEqual(check(tree, "--part", "tables").status, 0);

    const changed = path.join(tree.editions, "africa_today.cpp");
    const text = fs.readFileSync(changed, "utf8");
    fs.writeFileSync(changed, `${text}// one line more\n`);
    const afterChange = check(tree, "--part", "tables");
    assert.strictEqual(afterChange.status, 1);
    assert.match(afterChange.said, /africa_today\.cpp is not what the generator writes/);
    fs.writeFileSync(changed, text);

    fs.rmSync(path.join(tree.editions, "europe_today.cpp"));
    const afterRemoval = check(tree, "--part", "tables");
    assert.strictEqual(afterRemoval.status, 1);
    assert.match(afterRemoval.said, /europe_today\.cpp is not what the generator writes/);
  } finally {
    fs.rmSync(tree.root, { recursive: true, force: true });
  }
});

test("--part takes the tables or a program of the catalogue, and nothing else", () => {
  const tree = copyOfTheTree();
  try {
    for (const part of ["table", "Africa", ""]) {
      const run = check(tree, "--part", part);
      assert.strictEqual(run.status, 1, `--part ${JSON.stringify(part)}`);
      assert.match(run.said, /--part takes "tables" or a program of the catalogue/);
    }
  } finally {
    fs.rmSync(tree.root, { recursive: true, force: true });
  }
});

test("a dataset that cannot be read is a fault, one not installed a skip", () => {
  const tree = copyOfTheTree();
  try {
    // The datasets as installed, but the nations' one broken.
    const modules = path.join(tree.generator, "node_modules");
    fs.rmSync(modules);
    fs.mkdirSync(modules);
    for (const name of fs.readdirSync(path.join(GENERATOR, "node_modules"))) {
      if (name === "world-countries") continue;
      fs.symlinkSync(path.join(GENERATOR, "node_modules", name), path.join(modules, name));
    }
    const broken = path.join(modules, "world-countries");
    fs.mkdirSync(broken);
    fs.writeFileSync(
      path.join(broken, "package.json"),
      JSON.stringify({ name: "world-countries", version: "5.1.0", main: "countries.json" }),
    );
    fs.writeFileSync(path.join(broken, "countries.json"), "[{");
    const unreadable = check(tree, "--part", "tables");
    assert.notStrictEqual(unreadable.status, 0);
    assert.notStrictEqual(unreadable.status, 77, "not taken for a dataset not installed");
    assert.doesNotMatch(unreadable.said, /is not installed/);

    fs.rmSync(broken, { recursive: true });
    const absent = check(tree, "--part", "tables");
    assert.strictEqual(absent.status, 77);
    assert.match(absent.said, /world-countries is not installed: run npm ci in /);
  } finally {
    fs.rmSync(tree.root, { recursive: true, force: true });
  }
});
