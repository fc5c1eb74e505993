// The script of a served drill or learn page. The build bundles it with the
// page's modules; "geovanta:page" is what the build says of the page: the
// page's name, the module it loads, the drill's arguments and kind, the
// program's map and, on a learn page, the drill whose progress it keeps;
// "geovanta:learn" is a learn page's panel (learn-panel.mjs), and nothing on
// a drill's page; "geovanta:answer" the typed kind's text field
// (answer-field.mjs), and nothing on the other kinds' pages.

import page from "geovanta:page";

import createAnswerField from "geovanta:answer";
import createLearnPanel from "geovanta:learn";

import { startDrill } from "./drill.mjs";
import { fetchModule, keepOffline } from "./loading.mjs";

keepOffline(page.name);
async function fetchMap() {
  const response = await fetch(page.map);
  if (!response.ok) throw new Error(`${page.map}: ${response.status}`);
  return response.json();
}

// The map's code, a module of the site's own (map.mjs, bundled), and on a
// page that asks where a nation lies the code of its marks (map-marks.mjs).
const siteModule = (name) => import(new URL(name, location.href).href);
async function loadMap() {
  const [{ createMap }, marks] = await Promise.all([
    siteModule("map.js"),
    page.places ? siteModule("map-marks.js") : null,
  ]);
  return { createMap, loadData: fetchMap, marks };
}

startDrill({
  load: () => fetchModule(page.module),
  args: page.args,
  kind: page.kind,
  learn: page.learn,
  createLearnPanel,
  createAnswerField,
  // What a learn page's panel does, a module of the site's own
  // (learn-actions.mjs, bundled), fetched at the first button used.
  learnActions: () => import(new URL("learn-actions.js", location.href).href),
  // The learn page's full module, which has the panel's calls, made beside
  // the drill's without running a drill.
  learnModule: async (store) => {
    const { createDrill, wasmBinary } = await fetchModule(`${page.module}-full`);
    return createDrill({ noInitialRun: true, wasmBinary, geovanta: { progress: store } });
  },
  map: loadMap,
  // The end screen, a module of the site's own (end-screen.mjs, bundled),
  // fetched when a run first ends.
  endScreen: () => import(new URL("end-screen.js", location.href).href),
});
