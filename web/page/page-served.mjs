// The script of a served drill or learn page. The build bundles it with the
// page's modules; "geovanta:page" is what the build says of the page: the
// page's name, the module it loads, the drill's arguments, the program's map
// and, on a learn page, the drill whose progress it keeps; "geovanta:learn" is a learn
// page's panel (learn-panel.mjs), and nothing on a drill's page.

import page from "geovanta:page";

import createLearnPanel from "geovanta:learn";

import { startDrill } from "./drill.mjs";
import { fetchModule, keepOffline } from "./loading.mjs";

keepOffline(page.name);
async function fetchMap() {
  const response = await fetch(page.map);
  if (!response.ok) throw new Error(`${page.map}: ${response.status}`);
  return response.json();
}

// The map's code, a module of the site's own (map.mjs, bundled).
async function loadMap() {
  const { createMap } = await import(new URL("map.js", location.href).href);
  return { createMap, loadData: fetchMap };
}

startDrill({
  load: () => fetchModule(page.module),
  args: page.args,
  learn: page.learn,
  createLearnPanel,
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
