// Assembles the web site from the drill modules the build made: a chooser
// (index.html) and a page per drill that load their program's module, and
// under offline/ the same pages as single files, script and WebAssembly
// inlined, that work opened straight from disk with no server and no
// network.
//
//   node build-site.mjs --drills drills.json --modules DIR --page DIR --out DIR

import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";

const { values: options } = parseArgs({
  options: {
    drills: { type: "string" },
    modules: { type: "string" },
    page: { type: "string" },
    out: { type: "string" },
  },
});
for (const name of ["drills", "modules", "page", "out"]) {
  if (!options[name]) throw new Error(`--${name} is needed`);
}

const drills = JSON.parse(readFileSync(options.drills, "utf8"));
const read = (name) => readFileSync(join(options.page, name), "utf8");
const drillTemplate = read("drill.html");
const chooserTemplate = read("chooser.html");
const style = read("drill.css");
const pageScript = read("drill.js");

const escapeHtml = (text) => text.replace(/[&<>"']/g, (ch) => `&#${ch.charCodeAt(0)};`);
const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
// A script's text inside <script>: nothing in it may close the element.
const scriptText = (text) => text.replace(/<\/(script)/gi, "<\\/$1");

function fill(template, values) {
  return template.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (!(name in values)) throw new Error(`no value for {{${name}}}`);
    return values[name];
  });
}

// Only the page's own scripts and styles run, WebAssembly included; nothing
// is fetched but the program's own module, from the page's own place.
function policy({ scripts, styles, fetches }) {
  return [
    "default-src 'none'",
    "img-src data:",
    `script-src ${scripts.map(hash).join(" ")}${fetches ? " 'self'" : ""} 'wasm-unsafe-eval'`,
    `style-src ${styles.map(hash).join(" ")}`,
    fetches ? "connect-src 'self'" : null,
    "base-uri 'none'",
    "form-action 'none'",
  ]
    .filter(Boolean)
    .join("; ");
}

function drillPage(drill, { offline }) {
  const config = { arguments: drill.argument ? [drill.argument] : [] };
  const modulePath = join(options.modules, drill.program);
  if (offline) config.wasm = readFileSync(`${modulePath}.wasm`).toString("base64");
  const page = scriptText(`var geovantaDrill = ${JSON.stringify(config)};\n${pageScript}`);
  const loader = offline ? scriptText(readFileSync(`${modulePath}.js`, "utf8")) : "";
  const scripts = offline ? [page, loader] : [page];
  return fill(drillTemplate, {
    title: escapeHtml(drill.title),
    csp: policy({ scripts, styles: [style], fetches: !offline }),
    style,
    page,
    loader,
    loaderAttributes: offline ? "" : ` src="${drill.program}.js"`,
    // The program's script and module are fetched while the page is still
    // being read.
    preload: offline
      ? ""
      : `\n<link rel="preload" href="${drill.program}.js" as="script">` +
        `\n<link rel="preload" href="${drill.program}.wasm" as="fetch" type="application/wasm" ` +
        'crossorigin="anonymous">',
  });
}

function chooserPage({ offline }) {
  const items = drills.map(
    (drill) =>
      `<li><a href="${drill.page}.html">${escapeHtml(drill.title)}</a>: ` +
      `${drill.nations} nations</li>`,
  );
  const more = offline
    ? "<p>These pages work opened from disk, with no network: copy the folder as it is.</p>"
    : '<p><a href="offline/index.html">Offline copies</a>: the same drills, one file each, ' +
      "for a USB stick or a school's file share.</p>";
  return fill(chooserTemplate, {
    csp: policy({ scripts: [], styles: [style], fetches: false }),
    style,
    drills: items.join("\n  "),
    more,
  });
}

mkdirSync(join(options.out, "offline"), { recursive: true });
for (const program of new Set(drills.map((drill) => drill.program))) {
  for (const suffix of [".js", ".wasm"]) {
    copyFileSync(join(options.modules, program + suffix), join(options.out, program + suffix));
  }
}
for (const offline of [false, true]) {
  const dir = offline ? join(options.out, "offline") : options.out;
  writeFileSync(join(dir, "index.html"), chooserPage({ offline }));
  for (const drill of drills) {
    writeFileSync(join(dir, `${drill.page}.html`), drillPage(drill, { offline }));
  }
}
