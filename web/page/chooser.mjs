// The chooser's part of the progress: each drill's progress on a line of its
// own below its learn link, as the drill counts it. The counting is the
// drill's own, in its WebAssembly (web/drill_counts.cpp), over what the
// browser's storage holds now; it is done again when the page is shown anew
// (Back, Forward) and when another page changes the storage.

import texts from "geovanta:texts-chooser";

import { progressStore, storageOff } from "./progress.mjs";

// The line of progress of the drill at `index` in the site's list, whose
// learn page keeps its progress as `drill`, as the drill words it.
function lineOf(counter, drill, index) {
  counter.geovanta.progress = progressStore(drill, { readOnly: true });
  const pointer = counter._geovanta_drill_counts(index);
  const bytes = counter.HEAPU8.subarray(pointer, counter.HEAPU8.indexOf(0, pointer));
  return JSON.parse(new TextDecoder().decode(bytes)).said;
}

let counted = 0;
function showCounts(counter) {
  const off = storageOff();
  for (const element of document.querySelectorAll("[data-progress]")) {
    element.textContent = off
      ? texts.storageOff
      : lineOf(counter, element.dataset.progress, Number(element.dataset.drill));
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
