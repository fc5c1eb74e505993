// The chooser's part of the progress: each drill's learn link followed by
// the learner's progress there, from the browser's storage.

import {
  dayOfIso,
  KNOWN_BOX,
  localToday,
  progressKey,
  progressLine,
  readProgress,
  storage,
} from "./progress.mjs";

// The progress at a glance, from what is stored: nations known, due today
// or before, and new, of `total`; null when nothing can be read.
function progressCounts(drill, total, today = localToday()) {
  let text;
  try {
    text = storage().getItem(progressKey(drill));
  } catch {
    return null;
  }
  const nations = text === null ? {} : readProgress(text);
  if (!nations) return null;
  const stored = Object.values(nations).filter((entry) => entry.box > 0);
  const counted = stored.slice(0, total);
  return {
    known: counted.filter((entry) => entry.box >= KNOWN_BOX).length,
    due: counted.filter((entry) => dayOfIso(entry.due) <= today).length,
    fresh: total - counted.length,
    total,
  };
}

// What the chooser says of a drill's progress: "Not started." until a
// nation of it has any.
function progressText(counts) {
  if (!counts) return "Progress: cannot be read in this browser.";
  if (counts.fresh === counts.total) return "Not started.";
  return progressLine(counts);
}

// Fills in each element that names a drill in data-progress.
export function showChooserProgress() {
  for (const element of document.querySelectorAll("[data-progress]")) {
    const counts = progressCounts(element.dataset.progress, Number(element.dataset.nations));
    element.textContent = progressText(counts);
  }
}
