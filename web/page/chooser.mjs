// The chooser's part of the progress: each drill's progress on a line of its
// own below its learn link, as the drill counts it. The counting is the
// drill's own, in its WebAssembly (web/drill_counts.cpp), over what the
// browser's storage holds now; it is done again when the page is shown anew
// (Back, Forward) and when another page changes the storage.

import { progressLine, progressStore, storageOff } from "./progress.mjs";

// The counts of the drill at `index` in the site's list, whose learn page
// keeps its progress as `drill`: null when what is stored cannot be read.
function countedBy(counter, drill, index) {
  counter.geovanta.progress = progressStore(drill, { readOnly: true });
  const pointer = counter._geovanta_drill_counts(index);
  const bytes = counter.HEAPU8.subarray(pointer, counter.HEAPU8.indexOf(0, pointer));
  return JSON.parse(new TextDecoder().decode(bytes));
}

function progressText(counts) {
  if (!counts) return "The progress kept here could not be read: its learn page keeps it aside.";
  if (counts.fresh === counts.total) return "Not started.";
  return progressLine(counts);
}

let counted = 0;
function showCounts(counter) {
  const off = storageOff();
  for (const element of document.querySelectorAll("[data-progress]")) {
    element.textContent = off
      ? "Progress cannot be kept: this browser's storage is turned off."
      : progressText(countedBy(counter, element.dataset.progress, Number(element.dataset.drill)));
  }
  // Counted for those who watch the page: its tests.
  document.querySelector("#chooser").dataset.counted = String(++counted);
}

// Fills in each element that names a drill in data-progress (and its place
// in data-drill), once `makeCounter` has made the counting module, and
// keeps them up to date.
export async function showChooserProgress(makeCounter) {
  let counter;
  try {
    counter = await makeCounter({ geovanta: { progress: null } });
  } catch (error) {
    console.error("geovanta: the drills' progress could not be counted", error);
    return;
  }
  showCounts(counter);
  addEventListener("pageshow", () => showCounts(counter));
  addEventListener("storage", () => showCounts(counter));
}
