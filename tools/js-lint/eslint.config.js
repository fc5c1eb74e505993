// The lint of every JavaScript file of the project: ESLint's recommended
// rules, with the globals of the place each file runs in. scripts/lint runs
// it from the top of the source tree, as
//   tools/js-lint/node_modules/.bin/eslint --config tools/js-lint/eslint.config.js <files>
// and Prettier (.prettierrc.json at the top) lays the same files out.

import { readFileSync } from "node:fs";

import js from "@eslint/js";
import globals from "globals";

// A folder's .js files are ES modules when its package.json says so, and
// CommonJS otherwise, as Node takes them.
function sourceTypeOf(folder) {
  const manifest = JSON.parse(
    readFileSync(new URL(`../../${folder}/package.json`, import.meta.url)),
  );
  return manifest.type === "module" ? "module" : "commonjs";
}

export default [
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: globals.node },
  },
  {
    files: ["scripts/editions/**/*.js"],
    languageOptions: { sourceType: sourceTypeOf("scripts/editions") },
  },
  // The page's own modules run in the browser, its service worker in the
  // worker's scope.
  {
    files: ["web/page/**/*.mjs"],
    languageOptions: { globals: globals.browser },
  },
  {
    files: ["web/page/service-worker.mjs"],
    languageOptions: { globals: globals.serviceworker },
  },
  // The browser tests and the page's measurement run in Node, and hand
  // functions to the page that run there.
  {
    files: ["tests/browser/**/*.mjs", "bench/web_measure.mjs"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
