// The page's side of a drill. The drill itself (web/drill_main.cpp) runs in
// WebAssembly and calls the `geovanta` object handed to it when it has a
// screen to show or wants a key; between keys nothing runs here. The page's
// parts each have a module: the grid and its fitting (grid.mjs), the keys
// (keys.mjs), the focus (focus.mjs), the accessible layer (reader.mjs), the
// end screen (end-screen.mjs), a learn page's panel (learn-panel.mjs) and
// loading with its faults (loading.mjs). What they share of the run is the
// `run` object below, handed to each.

import { $ } from "./dom.mjs";
import { showFocus, watchFocus } from "./focus.mjs";
import { createGrid } from "./grid.mjs";
import { keyQueue, keyTable, listenForKeys, showKeys } from "./keys.mjs";
import { beginLoading, showNotice, startLoaded } from "./loading.mjs";
import { mapSlot } from "./map-slot.mjs";
import { createReader } from "./reader.mjs";

// In a window too short for the header and the whole drill (drill.css),
// the page shows the screen and its keys first: as it starts, and on the
// typed kind's page at each verdict, after typing kept the field in view;
// the header is above them where the page scrolls.
function showDrillFirst() {
  if (matchMedia("(max-height: 20rem), (max-width: 300px)").matches) {
    $("console").scrollIntoView({ block: "start" });
  }
}

// The end screen, made when a run first ends: its code is not needed
// before (a served page fetches it then). The drill waits in restart()
// until Play again, which the end screen's code answers once it has come.
function endSlot(load, options) {
  let made = null;
  const screen = () =>
    (made ??= Promise.resolve()
      .then(load)
      .then((module) => module.createEndScreen(options)));
  return {
    showEnd: (summary) => screen().then((end) => end.showEnd(summary)),
    restart: () => screen().then((end) => end.restart()),
  };
}

// The run as the page's parts see it.
function newRun() {
  return {
    instance: null, // the drill's module, once it is made
    ready: false, // the first frame is shown
    running: true, // keys go to the drill: false after a run's end or a fault
    phase: "loading", // the screen shown: introduction, question, panel or ended
    fault: null, // what stopped the drill (see loading.mjs)
  };
}

// What the drill calls on the page (see the file's head): each screen
// described to the page's parts, its keys, the end of a run and its
// summary.
function drillCalls(run, { grid, reader, answer, map, keys, table, panel, end }, onFirstFrame) {
  return {
    progress: panel?.store ?? null,
    present: presentFirst(run, grid, onFirstFrame),
    describe(meaning) {
      const runBegins = meaning.phase === "question" && run.phase === "introduction";
      run.phase = meaning.phase;
      if (runBegins) panel?.begun();
      showKeys(table, run.phase);
      grid.describe(meaning);
      reader.describe(meaning);
      answer?.describe(meaning);
      map.describe(meaning);
      // Typing kept the answer's field in view, which in a window too short
      // for the screen and the field scrolls the screen away: its verdict
      // and score come first again.
      if (answer && meaning.phase === "panel") showDrillFirst();
    },
    takeKey: keys.takeKey,
    nextKey: keys.nextKey,
    endRun() {
      run.running = false;
      run.phase = "ended";
      keys.clear();
      $("play").hidden = true;
      showFocus(run);
    },
    showEnd(summary) {
      end.showEnd(summary);
      reader.announce("");
    },
    restart: end.restart,
  };
}

// Each frame shown on the grid; the first also takes the loading notice
// away, shows where the focus is and calls `onFirstFrame`.
function presentFirst(run, grid, onFirstFrame) {
  return (cells, width) => {
    if (!grid.present(cells, width)) return;
    run.ready = true;
    showNotice("");
    showFocus(run);
    showDrillFirst();
    onFirstFrame();
  };
}

// Starts the drill: `load` gives the drill's module maker (`createDrill`)
// and, for a page that holds it, the WebAssembly itself (`wasmBinary`);
// `args` are the program and the edition's argument. A single drill's file
// names `allDrills`, the file with every drill, which its end screen
// offers when it stands beside it. A learn page names `learn`, the drill
// whose progress it keeps (see progress.mjs), adds "learn" to `args`, and
// gives its panel's maker (learn-panel.mjs), which only its page carries,
// `learnActions`, which gives what the panel's buttons do
// (learn-actions.mjs), and, where the drill's module lacks the panel's
// calls, `learnModule(store)`, which makes the module that has them.
// `map` gives the map's code and the way to the program's map (map.mjs),
// asked for once the first frame is shown (map-slot.mjs), and `endScreen`
// the end screen's (end-screen.mjs), asked for when a run ends;
// `onFirstFrame` is called once the first frame is shown. `kind` names the
// kind of question the drill asks ("" for the drill's own, see
// engine::kindName), whose keys the page takes; the typed kind's page gives
// `createAnswerField`, its text field's maker (answer-field.mjs).
export function startDrill({
  load,
  args,
  kind = "",
  allDrills,
  learn,
  createLearnPanel,
  createAnswerField,
  learnActions,
  learnModule,
  map: loadMap,
  endScreen: loadEndScreen,
  onFirstFrame = () => {},
}) {
  const loading = beginLoading(load);
  const run = newRun();
  const keys = keyQueue(run);
  const table = keyTable(kind);
  const grid = createGrid();
  const reader = createReader();
  const answer = createAnswerField ? createAnswerField(run, keys.send) : null;
  // A tap on a place of a where-question's map answers as its digit does,
  // and leaves the focus on the drill, where the keys after it go, without
  // scrolling the map away from under the learner.
  const map = mapSlot(loadMap, args[1] === "today", (place) => {
    keys.send(table.codes[place]);
    $("drill").focus({ preventScroll: true });
  });
  const end = endSlot(loadEndScreen, {
    allDrills,
    onPlayAgain() {
      grid.forget();
      run.running = true;
    },
  });
  showKeys(table, run.phase);
  watchFocus(run, answer);
  listenForKeys(run, keys, grid, table, answer);
  // The drill's own module answers the panel unless the page makes another
  // for it (`learnModule`).
  const panel = learn
    ? createLearnPanel(run, learn, {
        loadActions: learnActions,
        panelModule: learnModule ?? (async () => run.instance),
      })
    : null;
  const parts = { grid, reader, answer, map, keys, table, panel, end };
  const geovanta = drillCalls(run, parts, onFirstFrame);
  $("drill").focus();
  startLoaded(run, loading, { args, geovanta });
}
