// A learn page's panel below the drill: a stored value that could not be
// read is said once, the progress table on demand, and Forget after a
// confirmation. The progress itself is kept by progress.mjs.

import { $, show } from "./dom.mjs";
import {
  forgetProgress,
  isoDay,
  KNOWN_BOX,
  lastPutAside,
  localToday,
  progressLine,
  progressStore,
  restoreProgress,
} from "./progress.mjs";

// What a step said before the page reloaded, told once after it.
const NOTE_KEY = "geovanta.learn-note";

function saySetAside(aside) {
  $("learn-note").textContent =
    `The stored progress could not be read: it is kept aside as ${aside}, ` +
    "and the drill starts afresh.";
  show("learn-note", true);
}

// The drill's nations, each with its capital, from the WebAssembly.
function nationsOf(instance) {
  const pointer = instance._geovanta_nations();
  const bytes = instance.HEAPU8.subarray(pointer, instance.HEAPU8.indexOf(0, pointer));
  return JSON.parse(new TextDecoder().decode(bytes));
}

// Each nation with what is stored of it now.
function progressRows(instance, drill) {
  const stored = progressStore(drill, saySetAside);
  stored.read();
  return nationsOf(instance).map(([name, capital]) => {
    const packed = stored.of(name);
    const box = packed % 8;
    const state = box === 0 ? "new" : box >= KNOWN_BOX ? "known" : "learning";
    return { name, capital, box, state, due: box === 0 ? "-" : isoDay((packed - box) / 8) };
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
  const counted = (test) => nations.filter(test).length;
  const counts = {
    known: counted((nation) => nation.state === "known"),
    due: counted((nation) => nation.box > 0 && nation.due <= today),
    fresh: counted((nation) => nation.box === 0),
    total: nations.length,
  };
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
  if (note) {
    $("learn-note").textContent = note;
    show("learn-note", true);
  }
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

// Shows the panel of the learn page of `drill` and gives the store the
// drill keeps its progress in.
export function createLearnPanel(run, drill) {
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
  const store = progressStore(drill, saySetAside);
  const write = store.write;
  store.write = (...args) => {
    const kept = write(...args);
    if (!$("progress").hidden && run.instance) showTable(true);
    return kept;
  };
  return store;
}
