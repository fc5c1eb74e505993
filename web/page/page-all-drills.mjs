// The script of the file with every drill (geovanta.html): the chooser, and
// the drill or learn page that the address's fragment names
// (geovanta.html#africa-today, #africa-where-learn). "geovanta:page" holds
// each page's arguments, kind, title and, for a learn page, the drill whose
// progress it keeps; the module and WebAssembly are those with every drill
// (see page-single-file.mjs), and "geovanta:maps" every program's map.

import maps from "geovanta:maps";
import createDrill from "geovanta:module";
import page from "geovanta:page";
import wasm from "geovanta:wasm";

import createAnswerField from "./answer-field.mjs";
import { showChooserProgress } from "./chooser.mjs";
import { $ } from "./dom.mjs";
import { startDrill } from "./drill.mjs";
import * as learnActions from "./learn-actions.mjs";
import createLearnPanel from "./learn-panel.mjs";
import * as endScreen from "./end-screen.mjs";
import { inflate } from "./loading.mjs";
import * as mapMarks from "./map-marks.mjs";
import { createMap } from "./map.mjs";
import { drawRegions } from "./region-drawing.mjs";

// A kind whose screens take other keys than the drill's own has its
// buttons in a template of the page, which take the place of the drill's.
function showKeysOf(kind) {
  const keys = document.querySelector(`template[data-keys="${kind}"]`);
  if (keys) $("keys").replaceChildren(keys.content.cloneNode(true));
}

const chosen = location.hash.slice(1);
// A drill runs from the page's start: going to one or leaving one starts
// the file again. A fragment that is no drill's (#licences) is the
// browser's to show.
addEventListener("hashchange", () => {
  const isPage = (name) => Object.hasOwn(page.pages, name);
  if (isPage(chosen) || isPage(location.hash.slice(1))) location.reload();
});
if (endScreen.answerLookBeside()) {
  // Asked by a single drill's file beside this one.
} else if (Object.hasOwn(page.pages, chosen)) {
  const { args, kind, keys, typed, places, title, heading, learn } = page.pages[chosen];
  $("chooser").hidden = true;
  $("drill-page").hidden = false;
  document.title = title;
  $("drill-heading").textContent = heading;
  $("map-area").dataset.program = args[0];
  $("drill").setAttribute("aria-label", `${title}: type here`);
  if (keys) showKeysOf(keys);
  startDrill({
    load: async () => ({ createDrill, wasmBinary: await inflate(wasm) }),
    args,
    kind,
    learn,
    createLearnPanel,
    createAnswerField: typed ? createAnswerField : null,
    learnActions: async () => learnActions,
    map: async () => ({
      createMap,
      loadData: async () => maps[args[0]],
      marks: places ? mapMarks : null,
    }),
    endScreen: async () => endScreen,
  });
} else {
  drawRegions(maps);
  // The module with every drill counts their progress, and runs none.
  showChooserProgress(async (options) =>
    createDrill({ ...options, noInitialRun: true, wasmBinary: await inflate(wasm) }),
  );
}
