// Assembles the web site from the drill modules the build made:
//  - a chooser (index.html) and a page per drill that loads its program's
//    module, with a web app manifest, icons and a service worker that keeps
//    the site for use offline;
//  - under offline/, each drill as a single file, script and WebAssembly
//    inlined, that works opened straight from disk with no server and no
//    network, and geovanta.html, one such file with the chooser and every
//    drill.
// Beside each drill stands its learn page (<drill>-learn.html), the same
// drill in the learn mode, which keeps the learner's progress in the
// browser's storage.
//
//   node build-site.mjs --drills drills.json --modules DIR --page DIR --out DIR
//                       --zopfli PATH --description TEXT
//
// The description, the web app's, is the project's, which counts the
// catalogue's programs.

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";

import { png, svg } from "./icons.mjs";

const { values: options } = parseArgs({
  options: {
    drills: { type: "string" },
    modules: { type: "string" },
    page: { type: "string" },
    out: { type: "string" },
    zopfli: { type: "string" },
    description: { type: "string" },
  },
});
for (const name of ["drills", "modules", "page", "out", "zopfli", "description"]) {
  if (!options[name]) throw new Error(`--${name} is needed`);
}

const drills = JSON.parse(readFileSync(options.drills, "utf8"));
const read = (name) => readFileSync(join(options.page, name), "utf8");
const drillTemplate = read("drill.html");
const chooserTemplate = read("chooser.html");
const learnSection = read("learn.html");
// The style sheet without its comments and indentation, which the page
// does not need.
const style = read("drill.css")
  .replace(/\/\*[^]*?\*\/\n?/g, "")
  .replace(/^[ \t]+/gm, "");
// Without JavaScript only the notice that it is needed shows.
const noscriptStyle = "#drill-page,#chooser{display:none}";
const allDrillsFile = "geovanta.html";
const title = "Geovanta: capital-city drills";

const escapeHtml = (text) => text.replace(/[&<>"']/g, (ch) => `&#${ch.charCodeAt(0)};`);
const sha256 = (data) => createHash("sha256").update(data).digest("base64");
const hash = (text) => `'sha256-${sha256(Buffer.from(text, "utf8"))}'`;
// A script's text inside <script>: nothing in it may close the element.
const scriptText = (text) => text.replace(/<\/(script)/gi, "<\\/$1");

function fill(template, values) {
  return template.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (!(name in values)) throw new Error(`no value for {{${name}}}`);
    return values[name];
  });
}

// The page's ES modules as the one module script a page inlines: each
// module's imports of the others dropped, and its exports kept as plain
// declarations. The page's modules import nothing else.
// Their lines of comment and their indentation are left out: they are a
// third of their weight. The page's modules keep no text across lines.
function pageModules(...names) {
  return names
    .map((name) =>
      read(name)
        .replace(/^[ \t]*\/\/.*\n/gm, "")
        .replace(/^[ \t]+/gm, "")
        .replace(/^import\s+[^;]*?\s+from\s+"\.\/[^"]+";\n/gms, "")
        .replace(/^export (const|function|async function) /gm, "$1 "),
    )
    .join("\n");
}
const pageCode = pageModules("protocol.mjs", "progress.mjs", "drill.mjs");
// A page with the chooser shows the progress of every drill in it.
const allDrillsCode = pageModules("protocol.mjs", "progress.mjs", "chooser.mjs", "drill.mjs");
const progressCode = pageModules("progress.mjs", "chooser.mjs");

// An Emscripten module inlined in a page's module script: its default
// export becomes the name `createDrill`.
function inlinedModule(program) {
  const code = readFileSync(join(options.modules, `${program}.js`), "utf8");
  const exported = /\nexport default createDrill;\s*$/;
  if (!exported.test(code)) throw new Error(`${program}.js does not export createDrill`);
  return code.replace(exported, "\n");
}
// A module's WebAssembly, gzipped, in base64: a quarter of its size again
// as text, which a page inflates as it starts. Zopfli's gzip is a standard
// one that any inflater reads, a fifteenth smaller than zlib's best, and the
// same bytes on every run; base64 leaves nothing for the file's own
// compression to take back, so every byte saved here is saved there too.
const wasmBase64 = (program) =>
  execFileSync(options.zopfli, ["-c", join(options.modules, `${program}.wasm`)], {
    maxBuffer: 1 << 24,
  }).toString("base64");

// Only the page's own scripts and styles run, WebAssembly included; a
// served page fetches nothing but the site's own files.
function policy({ script, served }) {
  return [
    "default-src 'none'",
    // A single drill's file looks for the file with every drill beside it.
    served ? null : "frame-src file: 'self'",
    served ? "img-src 'self' data:" : "img-src data:",
    `script-src ${hash(script)}${served ? " 'self'" : ""} 'wasm-unsafe-eval'`,
    `style-src ${hash(style)} ${hash(noscriptStyle)}`,
    served ? "connect-src 'self'" : null,
    served ? "manifest-src 'self'" : null,
    served ? "worker-src 'self'" : null,
    "base-uri 'none'",
    "form-action 'none'",
  ]
    .filter(Boolean)
    .join("; ");
}

function servedHead(preloads) {
  return [
    '<link rel="manifest" href="manifest.webmanifest">',
    '<meta name="theme-color" content="#000000">',
    '<link rel="icon" href="icon.svg" type="image/svg+xml">',
    '<link rel="apple-touch-icon" href="icon-192.png">',
    ...preloads,
  ].join("\n");
}

// What an edition teaches: the world as the drills first tabled it, or
// today's, with the years of its data.
function drillLabel(drill) {
  if (drill.argument !== "today") return `${drill.nations} nations, the world of the mid-1980s`;
  const years = [...new Set(drill.note.match(/\b(19|20)\d\d\b/g) ?? [])].sort();
  return `${drill.nations} nations of today (data of ${years.join(" and ")})`;
}

// Each drill's learn page: its page name, and the drill whose progress it
// keeps.
const learnPage = (drill) => `${drill.page}-learn`;
const learnTitle = (drill) => `${drill.title}, learn mode`;

// Each drill, then its learn page with the learner's progress there, which
// the chooser's script fills in from the browser's storage.
function chooserSection({ href, more, hidden }) {
  const today = drills.filter((drill) => drill.argument === "today");
  const items = drills.map(
    (drill) =>
      `<li><a href="${href(drill.page)}">${escapeHtml(drill.title)}</a>: ` +
      `${escapeHtml(drillLabel(drill))}. <a href="${href(learnPage(drill))}">Learn mode</a>` +
      `<span data-progress="${drill.page}" data-nations="${drill.nations}"></span></li>`,
  );
  return fill(chooserTemplate, {
    chooserHidden: hidden ? " hidden" : "",
    todayTotal: String(today.reduce((sum, drill) => sum + drill.nations, 0)),
    todayDates: escapeHtml(today[0]?.note.split("\n").join("; ") ?? ""),
    drills: items.join("\n  "),
    more,
  });
}

function page({ pageTitle, script, served, head, chooser, drillHidden, choose, learn }) {
  return fill(drillTemplate, {
    title: escapeHtml(pageTitle),
    csp: policy({ script, served }),
    head,
    style,
    noscriptStyle,
    chooser,
    drillHidden: drillHidden ? " hidden" : "",
    choose,
    learn: learn ? learnSection : "",
    script,
  });
}

const argsOf = (drill, learn) =>
  JSON.stringify([drill.program, drill.argument, ...(learn ? ["learn"] : [])]);
// What a learn page adds to startDrill's options.
const learnOption = (drill, learn) => (learn ? `, learn: "${drill.page}"` : "");
const pageTitleOf = (drill, learn) => (learn ? learnTitle(drill) : drill.title);
// A program's module for its drill's pages, or a drill's for its learn page.
const moduleOf = (drill, learn) => (learn ? learnPage(drill) : drill.program);

function servedDrillPage(drill, learn) {
  const script = scriptText(
    `${pageCode}\nkeepOffline();\n` +
      "startDrill({ load: async () => " +
      `({ createDrill: (await import("./${moduleOf(drill, learn)}.js")).default }), ` +
      `args: ${argsOf(drill, learn)}${learnOption(drill, learn)} });\n`,
  );
  return page({
    pageTitle: pageTitleOf(drill, learn),
    learn,
    script,
    served: true,
    head: servedHead([
      `<link rel="modulepreload" href="${moduleOf(drill, learn)}.js">`,
      `<link rel="preload" href="${moduleOf(drill, learn)}.wasm" as="fetch" ` +
        'type="application/wasm" ' +
        'crossorigin="anonymous">',
    ]),
    chooser: "",
    drillHidden: false,
    choose: '<a href="index.html" id="choose">Choose another drill</a>',
  });
}

function singleDrillFile(drill, learn) {
  const script = scriptText(
    `${inlinedModule(moduleOf(drill, learn))}\n${pageCode}\n` +
      `const wasm = "${wasmBase64(moduleOf(drill, learn))}";\n` +
      "startDrill({ load: async () => ({ createDrill, wasmBinary: await inflate(wasm) }), " +
      `args: ${argsOf(drill, learn)}, allDrills: "${allDrillsFile}"` +
      `${learnOption(drill, learn)} });\n`,
  );
  return page({
    pageTitle: pageTitleOf(drill, learn),
    learn,
    script,
    served: false,
    head: '<link rel="icon" href="data:,">',
    chooser: "",
    drillHidden: false,
    choose:
      `<span id="choose">To choose another drill, get ${allDrillsFile}, the file ` +
      "with every drill, where you got this one, and keep it beside it.</span>",
  });
}

// The chooser and every drill in one file: the address's fragment names the
// drill (geovanta.html#africa-today), and without one the chooser shows.
function allDrillsPage() {
  const pages = Object.fromEntries(
    drills.flatMap((drill) => [
      [drill.page, [drill.program, drill.argument]],
      [learnPage(drill), [drill.program, drill.argument, "learn"]],
    ]),
  );
  const titles = Object.fromEntries(
    drills.flatMap((drill) => [
      [drill.page, drill.title],
      [learnPage(drill), learnTitle(drill)],
    ]),
  );
  const learns = Object.fromEntries(drills.map((drill) => [learnPage(drill), drill.page]));
  const script = scriptText(
    `${inlinedModule("geovanta")}\n${allDrillsCode}\n` +
      `const drills = ${JSON.stringify(pages)};\n` +
      `const titles = ${JSON.stringify(titles)};\n` +
      `const learns = ${JSON.stringify(learns)};\n` +
      'const wasm = "' +
      wasmBase64("geovanta") +
      '";\n' +
      'addEventListener("hashchange", () => location.reload());\n' +
      "const chosen = location.hash.slice(1);\n" +
      "if (answerLookBeside()) {\n" +
      "  // Asked by a single drill's file beside this one.\n" +
      "} else if (Object.hasOwn(drills, chosen)) {\n" +
      '  document.getElementById("chooser").hidden = true;\n' +
      '  document.getElementById("drill-page").hidden = false;\n' +
      "  document.title = titles[chosen];\n" +
      '  document.getElementById("drill").setAttribute("aria-label", ' +
      "`${titles[chosen]}: type here`);\n" +
      "  startDrill({ load: async () => ({ createDrill, wasmBinary: await inflate(wasm) }), " +
      "args: drills[chosen], learn: learns[chosen] });\n" +
      "} else {\n" +
      "  showChooserProgress();\n" +
      "}\n",
  );
  return page({
    pageTitle: title,
    script,
    served: false,
    head: '<link rel="icon" href="data:,">',
    learn: true,
    chooser: chooserSection({
      href: (name) => `#${name}`,
      more: "<p>This one file holds every drill and works opened from disk, with no network.</p>",
      hidden: false,
    }),
    drillHidden: true,
    choose: `<a href="${allDrillsFile}" id="choose">Choose another drill</a>`,
  });
}

function chooserPage() {
  const registration = scriptText(
    'if ("serviceWorker" in navigator) addEventListener("load", () => ' +
      'navigator.serviceWorker.register("sw.js").catch(() => {}));\n' +
      `${progressCode}\nshowChooserProgress();\n`,
  );
  const body = chooserSection({
    href: (name) => `${name}.html`,
    more:
      `<p><a href="offline/${allDrillsFile}">Every drill in one file</a> that works opened ` +
      "from disk, with no network, for a USB stick or a school's file share; beside it, " +
      "each drill as a file of its own.</p>",
    hidden: false,
  });
  return [
    "<!doctype html>",
    '<html lang="en">',
    "<head>",
    '<meta charset="utf-8">',
    '<meta name="viewport" content="width=device-width, initial-scale=1">',
    `<meta http-equiv="Content-Security-Policy" content="${policy({ script: registration, served: true })}">`,
    servedHead([]),
    `<title>${title}</title>`,
    `<style>${style}</style>`,
    "</head>",
    "<body>",
    body,
    `<script type="module">${registration}</script>`,
    "</body>",
    "</html>",
    "",
  ].join("\n");
}

const manifest = {
  name: title,
  short_name: "Geovanta",
  description: options.description,
  start_url: "./index.html",
  scope: "./",
  display: "standalone",
  background_color: "#000000",
  theme_color: "#000000",
  icons: [
    { src: "icon.svg", sizes: "any", type: "image/svg+xml" },
    { src: "icon-192.png", sizes: "192x192", type: "image/png" },
    { src: "icon-512.png", sizes: "512x512", type: "image/png" },
  ],
};

// The served site, file by file; the service worker caches all of it.
const site = new Map();
site.set("index.html", chooserPage());
for (const drill of drills) {
  site.set(`${drill.page}.html`, servedDrillPage(drill, false));
  site.set(`${learnPage(drill)}.html`, servedDrillPage(drill, true));
}
for (const program of new Set(drills.flatMap((drill) => [drill.program, learnPage(drill)]))) {
  for (const suffix of [".js", ".wasm"]) {
    site.set(program + suffix, readFileSync(join(options.modules, program + suffix)));
  }
}
site.set("manifest.webmanifest", `${JSON.stringify(manifest, null, 2)}\n`);
site.set("icon.svg", `${svg}\n`);
site.set("icon-192.png", png(192));
site.set("icon-512.png", png(512));

const integrity = Object.fromEntries(
  [...site].map(([name, data]) => [name, `sha256-${sha256(Buffer.from(data))}`]),
);
const version = sha256(JSON.stringify(integrity))
  .replace(/[^A-Za-z0-9]/g, "")
  .slice(0, 16);
// The service worker with the list filled in.
function serviceWorker() {
  let code = read("service-worker.js");
  for (const [line, value] of [
    ["const files = {};", `const files = ${JSON.stringify(integrity, null, 2)};`],
    ['const version = "";', `const version = "${version}";`],
  ]) {
    if (!code.includes(line)) throw new Error(`service-worker.js has no ${line}`);
    code = code.replace(line, () => value);
  }
  return code;
}
site.set("sw.js", serviceWorker());

mkdirSync(join(options.out, "offline"), { recursive: true });
for (const [name, data] of site) writeFileSync(join(options.out, name), data);
for (const drill of drills) {
  writeFileSync(join(options.out, "offline", `${drill.page}.html`), singleDrillFile(drill, false));
  writeFileSync(
    join(options.out, "offline", `${learnPage(drill)}.html`),
    singleDrillFile(drill, true),
  );
}
writeFileSync(join(options.out, "offline", allDrillsFile), allDrillsPage());
// Left by builds before the file with every drill.
rmSync(join(options.out, "offline", "index.html"), { force: true });
