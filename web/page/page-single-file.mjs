// The script of a drill's or a learn page's single file, which works opened
// from disk: the build bundles it with the page's modules, the drill's
// Emscripten module ("geovanta:module") and its WebAssembly, gzipped, as
// base64 text ("geovanta:wasm"), and the program's map ("geovanta:map").
// "geovanta:page" is what the build says of the page (see page-served.mjs)
// and names the file with every drill; "geovanta:learn" is a learn page's
// panel and "geovanta:learn-actions" what its buttons do, or nothing;
// "geovanta:answer" the typed kind's text field and "geovanta:map-marks" the
// marks of a where-question, or nothing.

import map from "geovanta:map";
import createDrill from "geovanta:module";
import page from "geovanta:page";
import wasm from "geovanta:wasm";

import createAnswerField from "geovanta:answer";
import createLearnPanel from "geovanta:learn";
import * as learnActions from "geovanta:learn-actions";
import * as mapMarks from "geovanta:map-marks";

import { startDrill } from "./drill.mjs";
import * as endScreen from "./end-screen.mjs";
import { inflate } from "./loading.mjs";
import { createMap } from "./map.mjs";

startDrill({
  load: async () => ({ createDrill, wasmBinary: await inflate(wasm) }),
  args: page.args,
  kind: page.kind,
  allDrills: page.allDrills,
  learn: page.learn,
  createLearnPanel,
  createAnswerField,
  learnActions: async () => learnActions,
  map: async () => ({ createMap, loadData: async () => map, marks: page.places ? mapMarks : null }),
  endScreen: async () => endScreen,
  onFirstFrame: () => endScreen.lookBeside(page.allDrills),
});
