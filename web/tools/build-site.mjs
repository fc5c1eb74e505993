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
// browser's storage; and each drill asks in four kinds of question, each
// with a drill page and a learn page of its own (africa-where.html,
// africa-today-type-learn.html), named as the drill catalogue names them.
//
//   node build-site.mjs --drills drills.json --modules DIR --page DIR --out DIR
//                       --maps DIR --zopfli PATH --description TEXT --keys keys.json
//                       --key-rows key-rows.json --key-texts key-texts.json
//                       --licence LICENSE --copyright packaging/copyright
//                       --page-texts page-texts.json --protocol protocol.json
//
// The description, the web app's, is the project's, which counts the
// catalogue's programs; keys.json is the on-screen keys as the drill
// catalogue writes them (catalog.cpp --keys), key-rows.json the keys each
// screen takes row by row (catalog.cpp --key-rows), key-texts.json the
// page's texts that name them (catalog.cpp --key-texts), each by the name
// of the kind of question whose screens take them; LICENSE and the
// copyright file are those the project and its package ship, from which
// the site's page of licences is made (licences.mjs); page-texts.json the
// learn page's own sentences and the rules its field takes (catalog.cpp
// --page-texts); protocol.json the numbers the page and the drill's
// WebAssembly hand each other (catalog.cpp --protocol, from
// web/page_protocol.h), which the page's modules import as
// "geovanta:protocol".

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";

import { bundle, minifiedModule, minifiedStyle } from "./bundle.mjs";
import { png, svg } from "./icons.mjs";
import { licencesHtml } from "./licences.mjs";
import { regionDrawing } from "../page/region-drawing.mjs";

const { values: options } = parseArgs({
  options: {
    drills: { type: "string" },
    modules: { type: "string" },
    page: { type: "string" },
    maps: { type: "string" },
    out: { type: "string" },
    zopfli: { type: "string" },
    description: { type: "string" },
    keys: { type: "string" },
    "key-rows": { type: "string" },
    "key-texts": { type: "string" },
    licence: { type: "string" },
    copyright: { type: "string" },
    "page-texts": { type: "string" },
    protocol: { type: "string" },
  },
});
const needed = ["drills", "modules", "page", "maps", "out", "zopfli", "description", "keys"];
const alsoNeeded = ["key-rows", "key-texts", "licence", "copyright", "page-texts", "protocol"];
for (const name of [...needed, ...alsoNeeded]) {
  if (!options[name]) throw new Error(`--${name} is needed`);
}

const drills = JSON.parse(readFileSync(options.drills, "utf8"));
// The on-screen keys, as the drill catalogue writes them from the keys each
// screen takes, by kind: the buttons under the grid, and the page's keys
// module (as "geovanta:keys").
const onScreenKeys = JSON.parse(readFileSync(options.keys, "utf8"));
// The same keys row by row, for the accessible layer's buttons, each of
// which sends the first on-screen key of its row.
const keyRows = JSON.parse(readFileSync(options["key-rows"], "utf8"));
function keyOf(kind, screen, does) {
  const row = keyRows[kind.kind].find((r) => r.screen === screen && r.does === does);
  if (!row) throw new Error(`no keys ${does} at the ${screen}`);
  return row.sends[0];
}
// The page's texts that name keys: the drill's help to screen readers,
// the chooser's how to play, and the accessible layer's words at the score
// panel (as "geovanta:key-texts").
const keyTexts = JSON.parse(readFileSync(options["key-texts"], "utf8"));
// The drill's own kind, whose keys and texts the chooser and the file with
// every drill start from.
const ownKind = drills[0].kinds[0];
// The learn page's sentences, part by part (as "geovanta:texts-note",
// "-actions" and "-chooser", each in the scripts that say them), and the
// numbers of its field of new nations a day, written into learn.html.
const {
  rules,
  answer: answerTexts,
  ...pageTexts
} = JSON.parse(readFileSync(options["page-texts"], "utf8"));
const textInputs = Object.fromEntries(
  Object.entries(pageTexts).map(([part, texts]) => [`geovanta:texts-${part}`, { value: texts }]),
);
// Each program's map (editions/maps/), both eras: served as a file of its
// own, which a page asks for after its first answer, and inside the
// offline files.
const mapText = (program) => readFileSync(join(options.maps, `${program}.json`), "utf8");
const mapFile = (program) => `${program}-map.json`;
const programs = [...new Set(drills.map((drill) => drill.program))];
const maps = Object.fromEntries(programs.map((program) => [program, JSON.parse(mapText(program))]));
const read = (name) => readFileSync(join(options.page, name), "utf8");
// The licences of the project and of its data, as a page of the site and
// inside each offline file, which carries the data too. What the site
// calls each group of files of the copyright file, by its first pattern.
const groupHeadings = {
  "editions/*_today.cpp": "The nations, capitals and cities of the TODAY drills",
  "editions/maps/*": "The maps",
};
const mapSources = new Set(Object.values(maps).map((map) => map.source));
if (mapSources.size !== 1) throw new Error("the maps name their sources differently");
const licences = licencesHtml({
  licence: readFileSync(options.licence, "utf8"),
  copyright: readFileSync(options.copyright, "utf8"),
  mapSource: [...mapSources][0],
  headingOf(files) {
    const heading = groupHeadings[files.split(/\s+/)[0]];
    if (!heading) throw new Error(`the licences page has no heading for the files ${files}`);
    return heading;
  },
});
// Inside a page, a level below its own heading, shown when the address
// names it (#licences).
const inlineLicences =
  '<section id="licences" class="inline-licences" aria-label="Licences">' +
  licences.replace(/<(\/?)h([1-5])/g, (_, slash, level) => `<${slash}h${Number(level) + 1}`) +
  "</section>";
// The pages' markup with its indentation left out, which changes nothing
// they show (none of it is preformatted) and costs a page's first load.
const markup = (name) => read(name).replace(/\n\s+/g, "\n");
const drillTemplate = markup("drill.html");
const chooserTemplate = markup("chooser.html");
const learnSection = markup("learn.html").replace(/\{\{(\w+)\}\}/g, (_, name) => {
  if (!(name in rules)) throw new Error(`no rule for {{${name}}} in learn.html`);
  return String(rules[name]);
});
const learnNote = markup("learn-note.html").trimEnd();
// Each program's map keeps its proportions in its place from the first
// frame, before its data arrives: the style sheet gives each its own.
const mapProportion = (program) =>
  `#map-area[data-program="${program}"]{--map-width:${maps[program].width};` +
  `--map-height:${maps[program].height}}`;
const mapProportions = programs.map(mapProportion).join("\n");
// Each page carries the style sheets it uses: a drill's page the drill's
// (drill.css, with the maps' proportions), the chooser its cards'
// (chooser.css), and a page that carries the licences theirs
// (licences.css).
const styleSheets = async (names, proportions = mapProportions) =>
  minifiedStyle([...names.map(read), proportions].join("\n"));
// A drill's pages need their own program's proportions only.
const drillStyles = Object.fromEntries(
  await Promise.all(
    programs.map(async (program) => [
      program,
      {
        served: await styleSheets(["drill.css"], mapProportion(program)),
        offline: await styleSheets(["drill.css", "licences.css"], mapProportion(program)),
      },
    ]),
  ),
);
const styles = {
  chooser: await styleSheets(["drill.css", "chooser.css"]),
  licences: await styleSheets(["drill.css", "licences.css"]),
  allDrills: await styleSheets(["drill.css", "chooser.css", "licences.css"]),
};
// Without JavaScript only the notice that it is needed shows.
const noscriptStyle = "#drill-page,#chooser{display:none}";
const allDrillsFile = "geovanta.html";
const title = "Geovanta: capital-city drills";

const escapeHtml = (text) => text.replace(/[&<>"']/g, (ch) => `&#${ch.charCodeAt(0)};`);

// The on-screen keys' buttons of a kind, disabled until the drill's first
// screen says which act; the space bar is the wide one.
const keyButtons = (kind) =>
  onScreenKeys[kind.kind]
    .map(
      ({ key, label, wide }) =>
        `<button type="button" data-key="${escapeHtml(key)}" id="key-${escapeHtml(key)}"` +
        `${wide ? ' class="wide"' : ""} aria-disabled="true">${escapeHtml(label)}</button>`,
    )
    .join("\n      ");
// The typed kind's text field, for the answer: a phone's keyboard opens for
// it, without its corrections, capitals and spelling checks, which would
// change what the learner types. Hidden where the page asks another kind
// too (the file with every drill), until a drill of this kind starts.
const answerField = ({ hidden = false } = {}) =>
  `<p id="answer"${hidden ? " hidden" : ""}><label for="answer-field">` +
  `${escapeHtml(answerTexts.label)}</label><input type="text" id="answer-field" ` +
  `maxlength="${rules.answerMost}" autocomplete="off" autocorrect="off" ` +
  'autocapitalize="none" spellcheck="false" enterkeyhint="go" ' +
  'aria-describedby="reader-question-text"></p>';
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

// A page's script: its entry module (page-*.mjs) bundled with the page's
// modules and what the build gives it (see bundle.mjs).
const entry = (name) => join(options.page, name);
const moduleFile = (module) => ({ file: join(options.modules, `${module}.js`) });
// Its keys are those of the kinds `kinds` asks (all of them, by default).
const pageScript = async (name, inputs, kinds = Object.keys(onScreenKeys)) =>
  scriptText(
    await bundle(entry(name), {
      "geovanta:keys": {
        value: Object.fromEntries(kinds.map((kind) => [kind, onScreenKeys[kind]])),
      },
      "geovanta:protocol": { value: JSON.parse(readFileSync(options.protocol, "utf8")) },
      "geovanta:key-texts": { value: { panel: keyTexts[ownKind.kind].panel } },
      ...textInputs,
      ...inputs,
    }),
  );
// A module's WebAssembly, gzipped, in base64: a quarter of its size again
// as text, which a page inflates as it starts. Zopfli's gzip is a standard
// one that any inflater reads, a fifteenth smaller than zlib's best, and the
// same bytes on every run; base64 leaves nothing for the file's own
// compression to take back, so every byte saved here is saved there too.
const wasmBase64 = (module) => ({
  value: execFileSync(options.zopfli, ["-c", join(options.modules, `${module}.wasm`)], {
    maxBuffer: 1 << 24,
  }).toString("base64"),
});

// Only the page's own scripts and styles run, WebAssembly included; a
// served page fetches nothing but the site's own files.
function policy({ script, style, served }) {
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

// What an edition holds, under its era's name on its card: the nations as
// the drills first tabled them, or today's with the years of their data.
function drillLabel(drill) {
  if (drill.argument !== "today") return `${drill.nations} nations, as first tabled`;
  const years = [...new Set(drill.note.match(/\b(19|20)\d\d\b/g) ?? [])].sort();
  return `${drill.nations} nations (data of ${years.join(" and ")})`;
}

// Each page of a drill is one of its kinds (drill.kinds, as the drill
// catalogue lists them), as a drill or a learn page: named as the drill's
// progress of that kind is kept (africa-today-where), the learn page with
// "-learn" after it.
const kindPages = (drill) => drill.kinds.map((kind) => ({ drill, kind }));
const everyKindPage = drills.flatMap(kindPages);
const learnPage = (kind) => `${kind.page}-learn`;
const pageName = ({ kind }, learn) => (learn ? learnPage(kind) : kind.page);
// A title names the kind where it is not the drill's own.
const kindTitle = ({ drill, kind }) => (kind.kind ? `${drill.title}: ${kind.title}` : drill.title);
const learnTitle = (page) => `${kindTitle(page)}, learn mode`;

// The way back to every drill, in a drill page's header.
const allDrillsLink = (href, { hidden = false } = {}) =>
  `<a href="${href}" id="all-drills"${hidden ? " hidden" : ""}>All drills</a>`;

// The drill's name as its page's header shows it: the title in words
// ("Geovanta of Asia and the Pacific Today"), the kind's where it is not
// the drill's own ("Geovanta of Africa: Where it lies"), and the learn
// mode's.
const smallWords = new Set(["of", "and", "the"]);
function titleInWords(drill) {
  return drill.title
    .toLowerCase()
    .split(" ")
    .map((word, i) =>
      i > 0 && smallWords.has(word) ? word : word[0].toUpperCase() + word.slice(1),
    )
    .join(" ");
}
function headingOf({ drill, kind }, learn) {
  const name = kind.kind ? `${titleInWords(drill)}: ${kind.title}` : titleInWords(drill);
  return learn ? `${name}, learn mode` : name;
}

// A region's card on the chooser: its name, a drawing of its map, and for
// each edition the nations' count and era, and each kind of question it
// asks in plain words with its Play and Learn and the learner's progress
// there, which the chooser's script fills in (chooser.mjs).
const regionName = (drill) => titleInWords(drill).replace(/^Geovanta of /, "");
const capitalized = (text) => text[0].toUpperCase() + text.slice(1);
const editionName = (drill) => (drill.argument === "today" ? "Today" : "The mid-1980s");

function kindPart(kind, index, href, name) {
  const named = escapeHtml(`${name}: ${kind.title}`);
  return [
    `<li class="kind"><h4>${escapeHtml(kind.title)}</h4>`,
    '<p class="choices">',
    `<a class="play" href="${href(kind.page)}" aria-label="Play ${named}">Play</a>`,
    `<a class="learn" href="${href(learnPage(kind))}" aria-label="Learn ${named}">Learn</a></p>`,
    `<p class="progress" data-progress="${kind.page}" data-drill="${index}"></p></li>`,
  ].join("");
}

function editionPart(drill, index, href, region) {
  const name = `${region}, ${editionName(drill).toLowerCase()}`;
  return [
    `<div class="edition"><h3>${escapeHtml(editionName(drill))}</h3>`,
    `<p>${escapeHtml(drillLabel(drill))}.</p>`,
    '<ul class="kinds">',
    ...drill.kinds.map((kind) => kindPart(kind, index, href, name)),
    "</ul></div>",
  ].join("");
}

// `drawnLater`: the drawing left for the page's script (drawRegions).
function regionCard(program, href, drawnLater) {
  const editions = drills
    .map((drill, index) => ({ drill, index }))
    .filter(({ drill }) => drill.program === program);
  const classic = editions.find(({ drill }) => drill.argument !== "today") ?? editions[0];
  const region = capitalized(regionName(classic.drill));
  return [
    `<li class="region"><h2>${escapeHtml(region)}</h2>`,
    regionDrawing(maps[program], { program: drawnLater ? program : null }),
    ...editions.map(({ drill, index }) => editionPart(drill, index, href, region)),
    "</li>",
  ].join("");
}

function chooserSection({ href, more, hidden, licencesHref, drawnLater = false }) {
  const today = drills.filter((drill) => drill.argument === "today");
  return fill(chooserTemplate, {
    chooserHidden: hidden ? " hidden" : "",
    // Each nation once, however many programs' regions take it.
    playKeys: escapeHtml(keyTexts[ownKind.kind].play),
    todayTotal: String(new Set(today.flatMap((drill) => drill.nationNames)).size),
    todayDates: escapeHtml(today[0]?.note.split("\n").join("; ") ?? ""),
    regions: programs.map((program) => regionCard(program, href, drawnLater)).join("\n  "),
    more,
    licences: licencesHref,
  });
}

function page({
  pageTitle,
  heading,
  program,
  kind,
  script,
  served,
  head,
  chooser,
  drillHidden,
  choose,
  allDrills,
  learn,
  style,
  keys = keyButtons(kind),
  answer = kind.typed ? answerField() : "",
}) {
  return fill(drillTemplate, {
    licences: served ? "licences.html" : "#licences",
    licencesInline: served ? "" : inlineLicences,
    title: escapeHtml(pageTitle),
    heading: escapeHtml(heading),
    program,
    allDrills,
    csp: policy({ script, style, served }),
    head,
    style,
    noscriptStyle,
    chooser,
    drillHidden: drillHidden ? " hidden" : "",
    choose,
    learn: learn ? learnSection : "",
    learnNote: learn ? learnNote : "",
    answer,
    keys,
    keysHelp: escapeHtml(keyTexts[kind.kind].help),
    beginKey: escapeHtml(keyOf(kind, "introduction", "begin")),
    goOnKey: escapeHtml(keyOf(kind, "panel", "goOn")),
    endKey: escapeHtml(keyOf(kind, "panel", "end")),
    script,
  });
}

// The drill's arguments: the program, the edition's, "learn" for the learn
// mode and the kind's name for a kind beyond the drill's own.
const argsOf = ({ drill, kind }, learn) => [
  drill.program,
  drill.argument,
  ...(learn ? ["learn"] : []),
  ...(kind.kind ? [kind.kind] : []),
];
const pageTitleOf = (page, learn) => (learn ? learnTitle(page) : kindTitle(page));
// A program's module for its drill's pages of a kind, or a drill's for its
// learn page of a kind: the served page's first load carries the drill's
// (<page>-learn), which lacks the panel's calls, and fetches the full one
// (<page>-learn-full) at the panel's first use; a single file carries the
// full one alone.
const drillModule = ({ drill, kind }) =>
  kind.kind ? `${drill.program}-${kind.kind}` : drill.program;
const moduleOf = (page, learn) => (learn ? learnPage(page.kind) : drillModule(page));
const fullModuleOf = (page, learn) => (learn ? `${learnPage(page.kind)}-full` : drillModule(page));
// What a drill's page says of itself to its script: the drill's arguments,
// its kind with whether it marks places on the map and, on a learn page,
// the drill whose progress it keeps.
const pageValue = (page, learn) => ({
  args: argsOf(page, learn),
  kind: page.kind.kind,
  places: page.kind.places,
  ...(learn ? { learn: page.kind.page } : {}),
});

// A learn page's panel, which a drill's page does without.
const learnPanel = (learn) => (learn ? { file: entry("learn-panel.mjs") } : { value: null });
// What a learn panel's buttons do, inside a single file; a served page
// fetches learn-actions.js instead.
const learnActionsOf = (learn) => (learn ? { file: entry("learn-actions.mjs") } : { value: null });
// The typed kind's text field, and the where-question's marks on the map,
// which only the pages of those kinds carry.
const answerFieldOf = ({ kind }) =>
  kind.typed ? { file: entry("answer-field.mjs") } : { value: null };
const mapMarksOf = ({ kind }) => (kind.places ? { file: entry("map-marks.mjs") } : { value: null });

async function servedDrillPage(kindPage, learn) {
  const { drill } = kindPage;
  const module = moduleOf(kindPage, learn);
  const script = await pageScript(
    "page-served.mjs",
    {
      "geovanta:page": {
        value: {
          ...pageValue(kindPage, learn),
          name: pageName(kindPage, learn),
          module,
          map: mapFile(drill.program),
        },
      },
      "geovanta:learn": learnPanel(learn),
      "geovanta:answer": answerFieldOf(kindPage),
    },
    [kindPage.kind.kind],
  );
  return page({
    pageTitle: pageTitleOf(kindPage, learn),
    heading: headingOf(kindPage, learn),
    program: drill.program,
    kind: kindPage.kind,
    learn,
    script,
    served: true,
    style: drillStyles[drill.program].served,
    head: servedHead([
      `<link rel="modulepreload" href="${module}.js">`,
      `<link rel="preload" href="${module}.wasm" as="fetch" type="application/wasm" ` +
        'crossorigin="anonymous">',
    ]),
    chooser: "",
    drillHidden: false,
    allDrills: allDrillsLink("index.html"),
    choose: '<a href="index.html" id="choose">Choose another drill</a>',
  });
}

async function singleDrillFile(kindPage, learn) {
  const { drill } = kindPage;
  const module = fullModuleOf(kindPage, learn);
  const script = await pageScript(
    "page-single-file.mjs",
    {
      "geovanta:module": moduleFile(module),
      "geovanta:wasm": wasmBase64(module),
      "geovanta:page": { value: { ...pageValue(kindPage, learn), allDrills: allDrillsFile } },
      "geovanta:learn": learnPanel(learn),
      "geovanta:learn-actions": learnActionsOf(learn),
      "geovanta:answer": answerFieldOf(kindPage),
      "geovanta:map-marks": mapMarksOf(kindPage),
      "geovanta:map": { value: maps[drill.program] },
    },
    [kindPage.kind.kind],
  );
  return page({
    pageTitle: pageTitleOf(kindPage, learn),
    heading: headingOf(kindPage, learn),
    program: drill.program,
    kind: kindPage.kind,
    learn,
    script,
    served: false,
    style: drillStyles[drill.program].offline,
    head: '<link rel="icon" href="data:,">',
    chooser: "",
    drillHidden: false,
    // Shown once the file with every drill is found beside this one
    // (end-screen.mjs).
    allDrills: allDrillsLink(allDrillsFile, { hidden: true }),
    choose:
      `<span id="choose">To choose another drill, get ${allDrillsFile}, the file ` +
      "with every drill, where you got this one, and keep it beside it.</span>",
  });
}

// The on-screen keys of the file with every drill: the drill's own kind's
// under the screen, and each other set of keys a kind takes in a template,
// which takes their place when a drill of that kind starts
// (page-all-drills.mjs).
function everyKindsKeys() {
  const shown = keyButtons(ownKind);
  const others = new Map();
  for (const { kind } of everyKindPage) {
    const buttons = keyButtons(kind);
    if (buttons !== shown && !others.has(buttons)) others.set(buttons, kind.kind);
  }
  return [
    shown,
    ...[...others].map(([buttons, kind]) => `<template data-keys="${kind}">${buttons}</template>`),
  ].join("\n      ");
}

// The chooser and every drill in one file: the address's fragment names the
// drill (geovanta.html#africa-today), and without one the chooser shows.
async function allDrillsPage() {
  const pages = Object.fromEntries(
    everyKindPage.flatMap((kindPage) =>
      [false, true].map((learn) => [
        pageName(kindPage, learn),
        {
          ...pageValue(kindPage, learn),
          // The keys of another kind's, which take the place of the drill's
          // own on its page.
          keys: keyButtons(kindPage.kind) === keyButtons(ownKind) ? "" : kindPage.kind.kind,
          typed: kindPage.kind.typed,
          title: pageTitleOf(kindPage, learn),
          heading: headingOf(kindPage, learn),
        },
      ]),
    ),
  );
  const script = await pageScript("page-all-drills.mjs", {
    "geovanta:module": moduleFile("geovanta"),
    "geovanta:wasm": wasmBase64("geovanta"),
    "geovanta:page": { value: { pages } },
    "geovanta:maps": { value: maps },
  });
  return page({
    pageTitle: title,
    heading: title,
    program: "",
    kind: ownKind,
    script,
    served: false,
    style: styles.allDrills,
    head: '<link rel="icon" href="data:,">',
    learn: true,
    keys: everyKindsKeys(),
    answer: answerField({ hidden: true }),
    chooser: chooserSection({
      href: (name) => `#${name}`,
      more:
        "<h2>Without a network</h2>" +
        "<p>This one file holds every drill and works opened from disk, with no network.</p>",
      hidden: false,
      licencesHref: "#licences",
      // It holds the maps: the cards' drawings come from them.
      drawnLater: true,
    }),
    drillHidden: true,
    allDrills: allDrillsLink(allDrillsFile),
    choose: `<a href="${allDrillsFile}" id="choose">Choose another drill</a>`,
  });
}

async function chooserPage() {
  const registration = await pageScript("page-chooser.mjs");
  const body = chooserSection({
    href: (name) => `${name}.html`,
    more:
      "<h2>Without a network</h2>" +
      "<p>Each drill you open is kept in this browser, and plays again without a network. " +
      '<button type="button" id="keep-every">Keep every drill on this device</button> ' +
      '<span id="keep-said" role="status"></span></p>' +
      `<p><a href="offline/${allDrillsFile}" download>Every drill in one file</a> ` +
      `(${allDrillsFile}) works opened from disk with no network: save it to a USB stick ` +
      "or a school's file share.</p>",
    hidden: false,
    licencesHref: "licences.html",
  });
  return pageDocument({
    pageTitle: title,
    script: registration,
    style: styles.chooser,
    served: true,
    body: [body, `<script type="module">${registration}</script>`],
  });
}

// A page of the site other than a drill's, whole: its policy, head, style
// and body.
function pageDocument({ pageTitle, script, style, served, body }) {
  return [
    "<!doctype html>",
    '<html lang="en">',
    "<head>",
    '<meta charset="utf-8">',
    '<meta name="viewport" content="width=device-width, initial-scale=1">',
    `<meta http-equiv="Content-Security-Policy" content="${policy({ script, style, served })}">`,
    served ? servedHead([]) : '<link rel="icon" href="data:,">',
    `<title>${pageTitle}</title>`,
    `<style>${style}</style>`,
    "</head>",
    "<body>",
    ...body,
    "</body>",
    "</html>",
    "",
  ].join("\n");
}

// The page of licences, served (licences.html, linked from the chooser and
// every end screen) and among the offline files beside geovanta.html; the
// offline files carry the same within them (#licences).
function licencesPage({ back, served }) {
  return pageDocument({
    pageTitle: `Licences: ${title}`,
    script: "",
    style: styles.licences,
    served,
    body: [
      '<div id="licences-page">',
      `<header id="drill-header">${allDrillsLink(back)}</header>`,
      `<main id="licences">${licences}</main>`,
      "</div>",
    ],
  });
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
site.set("index.html", await chooserPage());
site.set("licences.html", licencesPage({ back: "index.html", served: true }));
for (const kindPage of everyKindPage) {
  for (const learn of [false, true]) {
    site.set(`${pageName(kindPage, learn)}.html`, await servedDrillPage(kindPage, learn));
  }
}
// Each drill module, and the chooser's, minified as the offline files have
// them. A kind the catalogue lists whose modules the build did not make
// stops the site's build here.
const modules = new Set([
  "chooser",
  ...everyKindPage.flatMap((kindPage) => [
    drillModule(kindPage),
    moduleOf(kindPage, true),
    fullModuleOf(kindPage, true),
  ]),
]);
for (const module of modules) {
  const code = readFileSync(join(options.modules, `${module}.js`), "utf8");
  site.set(`${module}.js`, await minifiedModule(code));
  site.set(`${module}.wasm`, readFileSync(join(options.modules, `${module}.wasm`)));
}
// The chooser links the file with every drill, for use offline: the
// worker keeps it too.
site.set(`offline/${allDrillsFile}`, await allDrillsPage());
for (const program of programs) site.set(mapFile(program), mapText(program));
// The map's code, which a served page imports at its first answer.
site.set("map.js", await bundle(entry("map.mjs")));
// The marks of a where-question, which its served pages import with the map.
site.set("map-marks.js", await bundle(entry("map-marks.mjs")));
site.set("learn-actions.js", await bundle(entry("learn-actions.mjs"), textInputs));
site.set("end-screen.js", await bundle(entry("end-screen.mjs")));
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
// What the service worker keeps: on a first visit only what every drill
// shares (the map's and the end screen's code, the licences, the
// manifest and the page's icon), then each page's own files as it is
// visited (a drill's page, module, WebAssembly and map, and a learn page's
// panel; the chooser's page, its module and the icons an installed site
// shows), and every page's for "Keep every drill on this device".
const sharedFiles = [
  "map.js",
  "end-screen.js",
  "licences.html",
  "manifest.webmanifest",
  "icon.svg",
];
const moduleFiles = (module) => [`${module}.js`, `${module}.wasm`];
const pageFiles = Object.fromEntries(
  everyKindPage.flatMap((kindPage) => {
    const map = [
      mapFile(kindPage.drill.program),
      ...(kindPage.kind.places ? ["map-marks.js"] : []),
    ];
    const learn = learnPage(kindPage.kind);
    return [
      [
        kindPage.kind.page,
        [`${kindPage.kind.page}.html`, ...moduleFiles(drillModule(kindPage)), ...map],
      ],
      [
        learn,
        [
          `${learn}.html`,
          ...moduleFiles(learn),
          ...moduleFiles(`${learn}-full`),
          "learn-actions.js",
          ...map,
        ],
      ],
    ];
  }),
);
pageFiles.index = ["index.html", ...moduleFiles("chooser"), "icon-192.png", "icon-512.png"];
pageFiles[allDrillsFile] = [`offline/${allDrillsFile}`];
for (const name of [...sharedFiles, ...Object.values(pageFiles).flat()]) {
  if (!site.has(name)) throw new Error(`the worker would keep ${name}, which the site lacks`);
}
// The service worker, given the list, the groups and the version.
const worker = { files: integrity, shared: sharedFiles, pages: pageFiles, version };
site.set(
  "sw.js",
  `${await bundle(entry("service-worker.mjs"), { "geovanta:site": { value: worker } }, { format: "iife" })}\n`,
);

mkdirSync(join(options.out, "offline"), { recursive: true });
for (const [name, data] of site) writeFileSync(join(options.out, name), data);
writeFileSync(
  join(options.out, "offline", "licences.html"),
  licencesPage({ back: allDrillsFile, served: false }),
);
for (const kindPage of everyKindPage) {
  for (const learn of [false, true]) {
    const name = `${pageName(kindPage, learn)}.html`;
    writeFileSync(join(options.out, "offline", name), await singleDrillFile(kindPage, learn));
  }
}
// Left by builds before the file with every drill.
rmSync(join(options.out, "offline", "index.html"), { force: true });
