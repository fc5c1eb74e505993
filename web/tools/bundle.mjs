// The page's modules bundled and minified by esbuild (pinned by this
// folder's lockfile; scripts/setup installs it), for the site's pages and
// the offline files, and the style sheet minified by it too.
//
// A page's entry module (web/page/page-*.mjs) imports what only the build
// knows by names that begin "geovanta:": a file (the drill's Emscripten
// module) or a value (what the build says of the page, the WebAssembly as
// text, the site's list of files). Each bundle is given its own.

import { resolve } from "node:path";

import * as esbuild from "esbuild";

// The browsers the page is for: those with WebAssembly, ES modules and the
// gzip DecompressionStream that the offline files inflate with.
const target = "es2022";

function givenInputs(inputs) {
  return {
    name: "geovanta-inputs",
    setup(build) {
      build.onResolve({ filter: /^geovanta:/ }, ({ path }) => {
        const input = inputs[path];
        if (!input) return { errors: [{ text: `the build gives no ${path}` }] };
        return input.file ? { path: resolve(input.file) } : { path, namespace: "geovanta" };
      });
      build.onLoad({ filter: /.*/, namespace: "geovanta" }, ({ path }) => ({
        contents: JSON.stringify(inputs[path].value),
        loader: "json",
      }));
    },
  };
}

function failOnWarnings(what, warnings) {
  if (warnings.length === 0) return;
  const said = warnings.map((warning) => warning.text).join("\n");
  throw new Error(`esbuild warns of ${what}:\n${said}`);
}

// The entry module at `entry` with everything it imports, as one script: an
// ES module, or a classic script with format "iife" (the service worker).
// `inputs` maps each "geovanta:" name to { file } or { value }.
export async function bundle(entry, inputs = {}, { format = "esm" } = {}) {
  const result = await esbuild.build({
    entryPoints: [entry],
    bundle: true,
    format,
    target,
    minify: true,
    legalComments: "none",
    write: false,
    logLevel: "silent",
    plugins: [givenInputs(inputs)],
  });
  failOnWarnings(entry, result.warnings);
  return result.outputFiles[0].text.trimEnd();
}

export async function minifiedStyle(css) {
  const result = await esbuild.transform(css, { loader: "css", minify: true, logLevel: "silent" });
  failOnWarnings("the style sheet", result.warnings);
  return result.code.trimEnd();
}

// An ES module already bundled (an Emscripten module), minified.
export async function minifiedModule(code) {
  const result = await esbuild.transform(code, {
    format: "esm",
    target,
    minify: true,
    legalComments: "none",
    logLevel: "silent",
  });
  failOnWarnings("a module", result.warnings);
  return result.code;
}
