// What a learn page's panel does once the learner uses it (learn-panel.mjs
// loads it then; a served page fetches it then): the progress table, the
// day's number of new nations, the progress saved to a file and loaded
// from one, Forget and Restore. Every count, state and text of the progress
// comes from the drill's WebAssembly (web/learn_page.cpp); what it keeps,
// progress.mjs keeps.

import { $, show } from "./dom.mjs";
import { NOTE_KEY, forgetProgress, progressLine, restoreProgress } from "./progress.mjs";
import { jsonAt, progressNow, textAt } from "./wasm-text.mjs";

const days = (count) => `${count} day${count === 1 ? "" : "s"}`;
function dueText(due, dueIn) {
  if (dueIn === null) return due;
  if (dueIn === 0) return `${due} (today)`;
  return `${due} (${dueIn > 0 ? `in ${days(dueIn)}` : `${days(-dueIn)} overdue`})`;
}

function tableRow([name, capital, state, interval, due, dueIn]) {
  const row = document.createElement("tr");
  const texts = [name, capital, state, dueIn === null ? "-" : days(interval), dueText(due, dueIn)];
  for (const text of texts) {
    const cell = document.createElement("td");
    cell.textContent = text;
    row.appendChild(cell);
  }
  return row;
}

// The day's lesson as the drill counts it: the new nations met today of the
// day's limit and, when nothing is due, the next due day.
function dayLine({ due, newToday, newPerDay, nextDue, nextDueCount }) {
  const next =
    due === 0 && nextDue !== null ? ` Next due: ${nations(nextDueCount)} on ${nextDue}.` : "";
  return `New today: ${newToday} of ${newPerDay}.${next}`;
}

// The table of every nation, due first, as the drill counts and orders
// them, and the nations kept that the drill does not hold.
export function showTable(instance) {
  const progress = progressNow(instance);
  if (progress.today === null) {
    $("progress-today").textContent =
      "This device's clock is outside the years the progress can keep, 1970 to 9999.";
    $("progress-rows").replaceChildren();
  } else {
    const kept = progress.kept.map(([name, , ...rest]) => [
      `${name} (not in this drill)`,
      "",
      ...rest,
    ]);
    $("progress-rows").replaceChildren(...[...progress.nations, ...kept].map(tableRow));
    const said = progress.readable
      ? progressLine(progress.counts)
      : "The progress kept here could not be read; the drill plays as if from the start.";
    $("progress-today").textContent =
      `${said} Today is ${progress.today}. ${dayLine(progress.counts)}`;
  }
  show("progress", true);
}

// A step's message, told once after the reload it ends with (learn-panel.mjs).
function reloadSaying(note) {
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
      $("forget-question").textContent = "The progress could not be put aside: storage is off.";
    } else {
      reloadSaying(`The progress was put aside as ${aside}; the drill starts afresh.`);
    }
  });
  $("restore").addEventListener("click", () => {
    if (restoreProgress(drill, todayOf(instance))) {
      reloadSaying("The last progress put aside is back.");
    } else {
      $("forget-question").textContent = "Nothing could be restored: storage is off.";
    }
  });
}

// The day's number of new nations, kept with the progress; the page starts
// again with it.
function listenForNewPerDay(instance) {
  const field = $("new-per-day");
  $("new-per-day-set").addEventListener("click", () => {
    const count = Number(field.value);
    if (!Number.isInteger(count) || count < Number(field.min) || count > Number(field.max)) {
      $("new-per-day-said").textContent = `A number from ${field.min} to ${field.max}, please.`;
    } else if (instance._geovanta_set_new_per_day(count) === 0) {
      $("new-per-day-said").textContent = "It could not be kept: storage is off or full.";
    } else {
      reloadSaying(`New nations a day: ${count}, kept with the progress.`);
    }
  });
}

// Downloads the progress as the terminal keeps it: <drill>.progress.
function listenForSave(instance, drill) {
  $("save").addEventListener("click", () => {
    const text = textAt(instance, instance._geovanta_progress_file());
    if (text === "") {
      $("file-said").textContent =
        "The progress kept here could not be read, so nothing was saved.";
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
    link.download = `${drill}.progress`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    $("file-said").textContent = `Saved as ${link.download}.`;
  });
}

const nations = (count) => `${count} nation${count === 1 ? "" : "s"}`;

// Copies the bytes of `file` into the drill's room for them, for its check
// and its merge. A file larger than a progress may be gets no room and is
// never read: the check then says why.
async function intoRoom(instance, file) {
  if (instance._geovanta_progress_room(file.size) === 0) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  // The room made again for what was read, and the memory's view taken
  // after it: making room may grow the memory.
  const at = instance._geovanta_progress_room(bytes.length);
  if (at !== 0) instance.HEAPU8.set(bytes, at);
}

// What the drill refused of the file `name`, in a sentence.
const refusedSaying = (name, refused) => `${name} ${refused}. Nothing changed.`;

// Merges the progress in the drill's room into the stored one, in the drill.
function merged(instance, name) {
  const outcome = jsonAt(instance, instance._geovanta_progress_merge());
  if (outcome.refused !== undefined) return refusedSaying(name, outcome.refused);
  if (!outcome.kept) return "The progress could not be kept: storage is off or full.";
  reloadSaying(`Loaded ${name}: ${outcome.said}.`);
  return "";
}

// Loads the progress of a file the learner chose, once the drill has read
// it and they say so: a file the drill refuses is said at once, and one
// most of whose nations are another drill's is said in the question.
function listenForLoad(instance) {
  let chosen = null;
  const ask = confirming("load-confirm", "load", "load-no");
  $("load").addEventListener("click", () => $("load-file").click());
  $("load-file").addEventListener("change", async () => {
    const file = $("load-file").files[0];
    $("load-file").value = "";
    chosen = null;
    if (!file) return;
    await intoRoom(instance, file);
    const checked = jsonAt(instance, instance._geovanta_progress_check());
    if (checked.refused !== undefined) {
      $("file-said").textContent = refusedSaying(file.name, checked.refused);
      return;
    }
    chosen = file.name;
    const foreign = checked.foreign === null ? "" : ` ${checked.foreign}.`;
    $("load-question").textContent =
      `Load the progress in ${file.name} into this drill's?${foreign} Nation by nation, the ` +
      "one answered later is kept, here or there.";
    ask();
  });
  $("load-yes").addEventListener("click", () => {
    show("load-confirm", false);
    if (chosen) $("file-said").textContent = merged(instance, chosen);
    chosen = null;
  });
}

// Every button of the panel, on the learn page of `drill`, answered by the
// drill's module `instance`.
export function install(instance, drill, toggleTable) {
  $("progress-show").addEventListener("click", toggleTable);
  listenForSave(instance, drill);
  listenForLoad(instance);
  listenForNewPerDay(instance);
  listenForForget(instance, drill);
}
