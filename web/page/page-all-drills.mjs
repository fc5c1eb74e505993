// The script of the file with every drill (geovanta.html): the chooser, and
// the drill or learn page that the address's fragment names
// (geovanta.html#africa-today). "geovanta:page" holds each page's
// arguments, title and, for a learn page, the drill whose progress it
// keeps; the module and WebAssembly are those with every drill (see
// page-single-file.mjs), and "geovanta:maps" every program's map.

import maps from "geovanta:maps";
import createDrill from "geovanta:module";
import page from "geovanta:page";
import wasm from "geovanta:wasm";

import { showChooserProgress } from "./chooser.mjs";
import { $ } from "./dom.mjs";
import { startDrill } from "./drill.mjs";
import * as learnActions from "./learn-actions.mjs";
import createLearnPanel from "./learn-panel.mjs";
import * as endScreen from "./end-screen.mjs";
import { inflate } from "./loading.mjs";
import { createMap } from "./map.mjs";

addEventListener("hashchange", () => location.reload());
const chosen = location.hash.slice(1);
if (endScreen.answerLookBeside()) {
  // Asked by a single drill's file beside this one.
} else if (Object.hasOwn(page.pages, chosen)) {
  const { args, title, heading, learn } = page.pages[chosen];
  $("chooser").hidden = true;
  $("drill-page").hidden = false;
  document.title = title;
  $("drill-heading").textContent = heading;
  $("map-area").dataset.program = args[0];
  $("drill").setAttribute("aria-label", `${title}: type here`);
  startDrill({
    load: async () => ({ createDrill, wasmBinary: await inflate(wasm) }),
    args,
    learn,
    createLearnPanel,
    learnActions: async () => learnActions,
    map: async () => ({ createMap, loadData: async () => maps[args[0]] }),
    endScreen: async () => endScreen,
  });
} else {
  // The module with every drill counts their progress, and runs none.
  showChooserProgress(async (options) =>
    createDrill({ ...options, noInitialRun: true, wasmBinary: await inflate(wasm) }),
  );
}
