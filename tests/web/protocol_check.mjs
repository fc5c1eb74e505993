// The page's numbers for the drill's protocol (web/page/protocol.mjs)
// against the drill's own (web/page_protocol.h), as the catalogue prints
// them from the WebAssembly side.
//
//   node protocol_check.mjs CATALOGUE.js

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";

import * as page from "../../web/page/protocol.mjs";

const [catalogue] = process.argv.slice(2);
const drill = JSON.parse(
  execFileSync(process.execPath, ["--no-experimental-fetch", catalogue, "--protocol"], {
    encoding: "utf8",
  }),
);

const valueOf = (name) => name.split(".").reduce((object, part) => object?.[part], page);
for (const [name, value] of Object.entries(drill)) {
  assert.equal(valueOf(name), value, `${name}: the page has ${valueOf(name)}, the drill ${value}`);
}
// And nothing on the page's side that the drill does not know.
const pageNames = Object.entries(page).flatMap(([name, value]) =>
  typeof value === "object" ? Object.keys(value).map((key) => `${name}.${key}`) : [name],
);
assert.deepEqual(pageNames.sort(), Object.keys(drill).sort());
console.log(`${pageNames.length} values agree`);
