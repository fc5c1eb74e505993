// A learn page's panel below the drill and its notice above it: a stored
// value that could not be read, storage that keeps nothing, or a clock the
// progress cannot keep is said before the drill begins. What the panel's
// buttons do is in learn-actions.mjs, loaded at the first button used (a
// served page fetches it then), so that the page's first load carries only
// this. The progress itself is kept by progress.mjs.

import { $, show } from "./dom.mjs";
import { NOTE_KEY, lastPutAside, progressKey, progressStore } from "./progress.mjs";

// A notice in plain words, and what only someone looking into the
// browser's storage needs behind its Details.
function sayNote(text, details = "") {
  $("learn-note-text").textContent = text;
  $("learn-note-details").textContent = details;
  $("learn-note-details").parentElement.hidden = !details;
  show("learn-note", true);
}

const storageSays = {
  off: "This browser's storage is turned off, so this drill plays without keeping your progress.",
  full: "This browser's storage is full, so this drill plays without keeping your progress.",
};

// What the learner must know before the drill begins (see progressStore):
// a stored value that could not be read, storage that keeps nothing, or a
// clock outside the days the progress keeps.
function sayState(key, { storage, unreadable, storable, note }) {
  if (!storable) {
    sayNote(
      "This device's clock is outside the years the progress can keep, 1970 to 9999, so " +
        "this drill plays without keeping your progress.",
    );
    return;
  }
  const storageNote = storageSays[storage] ?? "";
  if (!unreadable) {
    const said = [storageNote, note ? `Note: ${note}.` : ""].filter(Boolean).join(" ");
    if (said) sayNote(said, storageNote && `The progress would be kept under the key ${key}.`);
    return;
  }
  const when = new Date().toLocaleString();
  if (unreadable.aside === null) {
    sayNote(
      "Your earlier progress could not be read, and this browser's storage has no room to " +
        "keep a copy of it aside: it is left as it is, and this drill plays without saving.",
      `It is in this browser's storage under the key ${key}, as it was on ${when}.`,
    );
    return;
  }
  sayNote(
    "Your earlier progress could not be read; it is kept aside and this drill starts afresh." +
      (storageNote ? ` ${storageNote}` : ""),
    `It is kept in this browser's storage under the key ${unreadable.aside}, put there on ` +
      `${when}.`,
  );
}

// A stored value found unreadable in the middle of the run, put aside under
// `aside` (null where it could not be): said at once, under the buttons.
function sayAsideInTheRun(key, aside) {
  $("file-said").textContent =
    aside === null
      ? "The progress kept here could no longer be read at this answer, and this browser's " +
        `storage has no room to keep a copy aside: it is left as it is under the key ${key}, ` +
        "and nothing more of this run is kept."
      : "The progress kept here could no longer be read at this answer: it is kept aside under " +
        `the key ${aside}, and the progress starts afresh from this answer.`;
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
// the store the drill keeps its progress in, and begun(), which puts the
// notice away once the drill has begun.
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
    button.textContent = shown ? "Hide the progress" : "Show the progress";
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
        actions.install(module, drill, toggleTable);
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
  return { store, begun: () => show("learn-note", false) };
}
