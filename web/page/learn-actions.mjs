// What a learn page's panel does once the learner uses it (learn-panel.mjs
// loads it then; a served page fetches it then): the progress table, the
// day's number of new nations, the progress saved to a file and loaded
// from one, Forget and Restore. Every count, state and sentence of the
// progress comes from the drill's WebAssembly (web/learn_page.cpp), in the
// words the terminal prints, and the panel's own from the site's build
// (web/page_texts.h); what it keeps, progress.mjs keeps.

import texts from "geovanta:texts-actions";

import { $, show } from "./dom.mjs";
import { NOTE_KEY, forgetProgress, lastPutAside, restoreProgress } from "./progress.mjs";
import { filled } from "./say.mjs";
import { jsonAt, progressNow, textAt } from "./wasm-text.mjs";

function tableRow(cells) {
  const row = document.createElement("tr");
  for (const text of cells) {
    const cell = document.createElement("td");
    cell.textContent = text;
    row.appendChild(cell);
  }
  return row;
}

// The table of every nation, due first, as the drill counts, orders and
// words them, and the nations kept that the drill does not hold.
export function showTable(instance) {
  const progress = progressNow(instance);
  $("progress-today").textContent = progress.said;
  const rows = progress.today === null ? [] : [...progress.nations, ...progress.kept];
  $("progress-rows").replaceChildren(...rows.map(tableRow));
  show("progress", true);
}

// A step that changes the progress kept, and what it says. The page starts
// again to take it, telling it once after the reload (learn-panel.mjs);
// while a run is under way, whose score a reload would lose, the run goes
// on instead and the next run takes it, as a drill's next run reads the
// progress anew.
let runUnderWay = () => false;
function reloadSaying(note) {
  if (runUnderWay()) {
    $("file-said").textContent = `${note} ${texts.runGoesOn}`;
    return;
  }
  try {
    sessionStorage.setItem(NOTE_KEY, note);
  } catch {
    // The reload says nothing then.
  }
  location.reload();
}

// A question of the panel (an alertdialog): opened with its focus on the
// answer that changes nothing; that answer and Esc close it.
function confirming(id, opener, keepId) {
  const close = () => {
    show(id, false);
    $(opener).focus();
  };
  $(keepId).addEventListener("click", close);
  $(id).addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    event.stopPropagation();
    close();
  });
  return () => {
    show(id, true);
    $(keepId).focus();
  };
}

// The learner's day as the drill counts it, for the names of copies put
// aside; the device's date where the drill cannot say.
const todayOf = (instance) => progressNow(instance).today ?? new Date().toISOString().slice(0, 10);

function listenForForget(instance, drill) {
  $("forget").addEventListener("click", confirming("forget-confirm", "forget", "forget-no"));
  $("forget-yes").addEventListener("click", () => {
    const aside = forgetProgress(drill, todayOf(instance));
    if (aside === null) {
      $("forget-question").textContent = texts.notForgotten;
    } else {
      show("forget-confirm", false);
      show("restore", true);
      reloadSaying(filled(texts.forgotten, { aside }));
    }
  });
  $("restore").addEventListener("click", () => {
    if (restoreProgress(drill, todayOf(instance))) {
      show("restore", lastPutAside(drill) !== null);
      reloadSaying(texts.restored);
    } else {
      $("file-said").textContent = texts.notRestored;
    }
  });
}

// Puts a text where the drill reads it (geovanta_progress_room).
function textIntoRoom(instance, text) {
  const bytes = new TextEncoder().encode(text);
  instance.HEAPU8.set(bytes, instance._geovanta_progress_room(bytes.length));
}

// Copies the bytes of `file` into the drill's room for them, for its check
// and its merge. A file larger than a progress may be gets no room and is
// never read: the check then says why.
async function fileIntoRoom(instance, file) {
  if (instance._geovanta_progress_room(file.size) === 0) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  // The room made again for what was read, and the memory's view taken
  // after it: making room may grow the memory.
  const at = instance._geovanta_progress_room(bytes.length);
  if (at !== 0) instance.HEAPU8.set(bytes, at);
}

// The day's number of new nations, kept with the progress for the runs
// after this one: the run under way, and its score, go on.
function listenForNewPerDay(instance) {
  $("new-per-day-set").addEventListener("click", () => {
    textIntoRoom(instance, $("new-per-day").value);
    $("new-per-day-said").textContent = textAt(instance, instance._geovanta_set_new_per_day());
  });
}

// Downloads the progress as the terminal keeps it: <drill>.progress.
function listenForSave(instance, drill) {
  $("save").addEventListener("click", () => {
    const text = textAt(instance, instance._geovanta_progress_file());
    if (text === "") {
      $("file-said").textContent = texts.notSaved;
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
    link.download = `${drill}.progress`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    $("file-said").textContent = filled(texts.saved, { file: link.download });
  });
}

// Merges the progress in the drill's room into the stored one, in the
// drill: what the drill says of it, after the reload that takes it when it
// was kept, or why nothing changed.
function merged(instance, file) {
  const outcome = jsonAt(instance, instance._geovanta_progress_merge());
  if (outcome.refused !== undefined) return filled(outcome.refused, { file });
  const said = filled(outcome.said, { file });
  if (!outcome.reload) return said;
  reloadSaying(said);
  return "";
}

// Loads the progress of a file the learner chose, once the drill has read
// it and they say so: a file the drill refuses is said at once, and the
// question says whether most of its nations are another drill's.
function listenForLoad(instance) {
  let chosen = null;
  const ask = confirming("load-confirm", "load", "load-no");
  $("load").addEventListener("click", () => $("load-file").click());
  $("load-file").addEventListener("change", async () => {
    const file = $("load-file").files[0];
    $("load-file").value = "";
    chosen = null;
    if (!file) return;
    await fileIntoRoom(instance, file);
    const checked = jsonAt(instance, instance._geovanta_progress_check());
    if (checked.refused !== undefined) {
      $("file-said").textContent = filled(checked.refused, { file: file.name });
      return;
    }
    chosen = file.name;
    $("load-question").textContent = filled(checked.question, { file: file.name });
    ask();
  });
  $("load-yes").addEventListener("click", () => {
    show("load-confirm", false);
    if (chosen) $("file-said").textContent = merged(instance, chosen);
    chosen = null;
  });
}

// Every button of the panel, on the learn page of `drill`, answered by the
// drill's module `instance`; `underWay()` says whether a run's score would
// be lost to a reload.
export function install(instance, drill, { toggleTable, underWay }) {
  runUnderWay = underWay;
  $("progress-show").addEventListener("click", toggleTable);
  listenForSave(instance, drill);
  listenForLoad(instance);
  listenForNewPerDay(instance);
  listenForForget(instance, drill);
}
