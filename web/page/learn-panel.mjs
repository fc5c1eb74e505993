// A learn page's panel below the drill and its notice above it: a stored
// value that could not be read, storage that keeps nothing, or a clock the
// progress cannot keep is said before the drill begins. What the panel's
// buttons do is in learn-actions.mjs, loaded at the first button used (a
// served page fetches it then), so that the page's first load carries only
// this. The progress itself is kept by progress.mjs.

import texts from "geovanta:texts-note";

import { $, show } from "./dom.mjs";
import { NOTE_KEY, lastPutAside, progressKey, progressStore } from "./progress.mjs";
import { filled } from "./say.mjs";

// A notice in plain words, and what only someone looking into the
// browser's storage needs behind its Details.
function sayNote(text, details = "") {
  $("learn-note-text").textContent = text;
  $("learn-note-details").textContent = details;
  $("learn-note-details").parentElement.hidden = !details;
  show("learn-note", true);
}

// What the learner must know before the drill begins (see progressStore):
// a stored value that could not be read, storage that keeps nothing, or a
// clock outside the days the progress keeps.
function sayState(key, { storage, unreadable, storable, note }) {
  if (!storable) {
    sayNote(texts.clock);
    return;
  }
  // Storage that is "off" or "full" keeps nothing; "ok" has no text.
  const storageNote = texts[storage] ?? "";
  if (!unreadable) {
    // `note`: what the drill says of the progress it read, a sentence.
    const said = [storageNote, note].filter(Boolean).join(" ");
    if (said) sayNote(said, storageNote && filled(texts.key, { key }));
    return;
  }
  const when = new Date().toLocaleString();
  if (unreadable.aside === null) {
    sayNote(texts.left, filled(texts.leftWhere, { key, when }));
    return;
  }
  sayNote(
    texts.aside + (storageNote ? ` ${storageNote}` : ""),
    filled(texts.asideWhere, { aside: unreadable.aside, when }),
  );
}

// A stored value found unreadable in the middle of the run, put aside under
// `aside` (null where it could not be): said at once, under the buttons.
function sayAsideInTheRun(key, aside) {
  $("file-said").textContent =
    aside === null ? filled(texts.leftInRun, { key }) : filled(texts.asideInRun, { aside });
}

// What a step said before the page reloaded (learn-actions.mjs), told once.
function sayNoteOfBefore() {
  let note = null;
  try {
    note = sessionStorage.getItem(NOTE_KEY);
    sessionStorage.removeItem(NOTE_KEY);
  } catch {
    // No note without session storage.
  }
  if (note) sayNote(note);
}

// Shows the panel of the learn page of `drill`; `loadActions` gives
// learn-actions.mjs, and `panelModule(store)` the module that answers the
// panel (the drill's own where it has the panel's calls, or the learn
// page's full module made for it, keeping its progress in `store`). Gives
// the store the drill keeps its progress in, and begun(), called as a run's
// first question comes, which puts the notice away and folds the table: no
// list of capitals stands beside a question unless the learner opens it.
export default function createLearnPanel(run, drill, { loadActions, panelModule }) {
  show("learn", true);
  sayNoteOfBefore();
  show("restore", lastPutAside(drill) !== null);
  const button = $("progress-show");
  let actions = null;
  let module = null;
  const showTable = (shown) => {
    if (shown) actions.showTable(module);
    else show("progress", false);
    button.setAttribute("aria-expanded", String(shown));
    button.textContent = shown ? texts.hide : texts.show;
  };
  const toggleTable = () => {
    showTable($("progress").hidden);
    $("drill").focus();
  };
  // The first button used brings the actions and the module, which take
  // that click and every later one.
  let loading = null;
  $("learn").addEventListener("click", (event) => {
    const used = event.target.closest("button");
    if (actions || !used || !run.instance) return;
    loading ??= Promise.all([loadActions(), panelModule(progressStore(drill))]).then(
      ([loaded, made]) => {
        [actions, module] = [loaded, made];
        // A run is under way, and its score would be lost to a reload, from
        // its first question until its end.
        const underWay = () => run.phase === "question" || run.phase === "panel";
        actions.install(module, drill, { toggleTable, underWay });
      },
    );
    loading.then(
      () => used.click(),
      (error) => console.error("geovanta: the panel failed", error),
    );
  });
  const store = progressStore(drill, {
    onState(state) {
      sayState(progressKey(drill), state);
      $("new-per-day").value = String(state.newPerDay);
    },
    onAside: (aside) => sayAsideInTheRun(progressKey(drill), aside),
  });
  // The table, when shown, follows every answer saved.
  const write = store.write;
  store.write = (...args) => {
    const kept = write(...args);
    // Once the drill's save is over: the table asks the drill again.
    if (actions && !$("progress").hidden) queueMicrotask(() => showTable(true));
    return kept;
  };
  const begun = () => {
    show("learn-note", false);
    if (!$("progress").hidden) showTable(false);
  };
  return { store, begun };
}
