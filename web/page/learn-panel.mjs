// A learn page's panel below the drill and its notice above it: a stored
// value that could not be read, or storage that keeps nothing, is said
// before the drill begins; the progress table on demand, and Forget after a
// confirmation. The progress itself is kept by progress.mjs.

import { $, show } from "./dom.mjs";
import {
  forgetProgress,
  isoDay,
  lastPutAside,
  localToday,
  progressKey,
  progressLine,
  progressStore,
  restoreProgress,
} from "./progress.mjs";
import { PROGRESS } from "./protocol.mjs";

// What a step said before the page reloaded, told once after it.
const NOTE_KEY = "geovanta.learn-note";

// A notice in plain words, and what only someone looking into the
// browser's storage needs behind its Details.
function sayNote(text, details) {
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
// a stored value that could not be read, and storage that keeps nothing.
function sayState(key, { storage, unreadable }) {
  const storageNote = storageSays[storage] ?? "";
  if (!unreadable) {
    if (storageNote) sayNote(storageNote, `The progress would be kept under the key ${key}.`);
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

// A JSON text the WebAssembly gives.
function jsonAt(instance, pointer) {
  const bytes = instance.HEAPU8.subarray(pointer, instance.HEAPU8.indexOf(0, pointer));
  return JSON.parse(new TextDecoder().decode(bytes));
}

// Each nation with what is stored of it now.
function progressRows(instance, drill) {
  const stored = progressStore(drill, { readOnly: true });
  stored.read();
  return jsonAt(instance, instance._geovanta_nations()).map(([name, capital]) => {
    const packed = stored.of(name);
    const box = packed % PROGRESS.boxBits;
    const state = box === 0 ? "new" : box >= PROGRESS.knownBox ? "known" : "learning";
    const due = box === 0 ? "-" : isoDay((packed - box) / PROGRESS.boxBits);
    return { name, capital, box, state, due };
  });
}

const spaced = (text) => text.replace(/ +/g, " ").trim();

function tableRow(nation) {
  const row = document.createElement("tr");
  const texts = [spaced(nation.name), spaced(nation.capital), nation.box, nation.state, nation.due];
  for (const text of texts) {
    const cell = document.createElement("td");
    cell.textContent = String(text);
    row.appendChild(cell);
  }
  return row;
}

function showProgressTable(instance, drill) {
  const today = isoDay(localToday());
  const nations = progressRows(instance, drill);
  $("progress-rows").replaceChildren(...nations.map(tableRow));
  // Counted by the drill itself, as its screens count it.
  const counts = jsonAt(instance, instance._geovanta_progress_counts());
  $("progress-today").textContent = `${progressLine(counts)} Today is ${today}.`;
  show("progress", true);
}

// A step's message, told once after the reload it ends with.
function reloadSaying(note) {
  try {
    sessionStorage.setItem(NOTE_KEY, note);
  } catch {
    // The reload says nothing then.
  }
  location.reload();
}

function sayNoteOfBefore() {
  let note = null;
  try {
    note = sessionStorage.getItem(NOTE_KEY);
    sessionStorage.removeItem(NOTE_KEY);
  } catch {
    // No note without session storage.
  }
  if (note) sayNote(note, "");
}

function listenForForget(drill) {
  const keep = () => {
    show("forget-confirm", false);
    $("forget").focus();
  };
  $("forget").addEventListener("click", () => {
    show("forget-confirm", true);
    $("forget-no").focus();
  });
  $("forget-no").addEventListener("click", keep);
  $("forget-confirm").addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    event.stopPropagation();
    keep();
  });
  $("forget-yes").addEventListener("click", () => {
    const aside = forgetProgress(drill);
    if (aside === null) {
      $("forget-question").textContent = "The progress could not be put aside: storage is off.";
    } else {
      reloadSaying(`The progress was put aside as ${aside}; the drill starts afresh.`);
    }
  });
  show("restore", lastPutAside(drill) !== null);
  $("restore").addEventListener("click", () => {
    if (restoreProgress(drill)) {
      reloadSaying("The last progress put aside is back.");
    } else {
      $("forget-question").textContent = "Nothing could be restored: storage is off.";
    }
  });
}

// Shows the panel of the learn page of `drill`. Gives the store the drill
// keeps its progress in, and begun(), which puts the notice away once the
// drill has begun.
export default function createLearnPanel(run, drill) {
  show("learn", true);
  sayNoteOfBefore();
  const button = $("progress-show");
  const showTable = (shown) => {
    if (shown) showProgressTable(run.instance, drill);
    else show("progress", false);
    button.setAttribute("aria-expanded", String(shown));
    button.textContent = shown ? "Hide the progress" : "Show the progress";
  };
  button.addEventListener("click", () => {
    if (!run.instance) return;
    showTable($("progress").hidden);
    $("drill").focus();
  });
  listenForForget(drill);
  // The table, when shown, follows every answer saved.
  const store = progressStore(drill, { onState: (state) => sayState(progressKey(drill), state) });
  const write = store.write;
  store.write = (...args) => {
    const kept = write(...args);
    if (!$("progress").hidden && run.instance) showTable(true);
    return kept;
  };
  return { store, begun: () => show("learn-note", false) };
}
