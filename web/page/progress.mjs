// The learn mode's progress in the page's storage: one localStorage key per
// drill, holding the progress text that the drill's WebAssembly reads and
// writes (engine/progress_codec.h), the same text as the terminal's file.
// This module only keeps that text: it reads it, writes it, puts it aside
// and brings it back, and knows nothing of its format. Pages opened from
// disk share one origin, so the key names the drill.

export const progressKey = (drill) => `geovanta.progress.${drill}`;

// What a step of the learn panel said before the page reloaded, kept in
// session storage until the page tells it.
export const NOTE_KEY = "geovanta.learn-note";

// Storage itself may be missing, or throw at every use (turned off).
export function storage() {
  try {
    return window.localStorage ?? null;
  } catch {
    return null;
  }
}

// Whether storage is turned off (or missing): it throws at every use.
export function storageOff() {
  try {
    storage().getItem(progressKey("probe"));
    return false;
  } catch {
    return true;
  }
}

// Whether storage takes a value now: a small one written and taken away
// again under a name of the page's own. Storage that is full throws at a
// write.
function storageState() {
  if (storageOff()) return "off";
  const probe = progressKey("probe");
  try {
    storage().setItem(probe, "1");
    storage().removeItem(probe);
    return "ok";
  } catch {
    return "full";
  }
}

// Copies `text` to the first free name of `stem`, `stem-2`, `stem-3` ...,
// never over another, and checks that it reads back whole. The name, or
// null when it could not be kept (storage full).
function copyAside(stem, text) {
  try {
    let aside = stem;
    for (let copy = 2; storage().getItem(aside) !== null; copy++) aside = `${stem}-${copy}`;
    storage().setItem(aside, text);
    return storage().getItem(aside) === text ? aside : null;
  } catch {
    return null;
  }
}

// The store the drill reads and writes (web/page_progress.cpp): read()
// takes the stored text again (null when there is none); write() stores a
// new text, after putting the one just read aside under "<key>.v1" (then
// "-2" ...) when it is of an earlier version (`keepBefore`), and says
// whether it was kept; unreadable() puts the text just read aside, the
// drill having found that it cannot read it, and says whether the drill may
// then write; loaded() tells the learner, once, what they must know before
// the drill begins, with what the drill says of it: whether the learner's
// day is one the progress can keep (`storable`), and the day's number of
// new nations.
//
// Nothing stored is ever lost: a text that cannot be read is put aside
// under "<key>.unreadable-<time>" before anything is written, and taken from
// its key only once the copy reads back whole; where it cannot be, the
// store writes nothing more. `onState` is told once, at loaded(): {
// storage: "ok", "off" or "full", unreadable: null, or { aside } with the
// name the text is kept under (null where it could not be kept aside and is
// left as it is), storable, newPerDay, note (what the drill says of a value
// of before it changed, "" for nothing) }. A text found unreadable later in
// the run (another tab wrote it, or someone edited it) is put aside as
// well, and `onAside` is told at once with the name it is kept under (null
// when it could not be). A `readOnly` store writes and puts aside nothing.
export function progressStore(drill, { onState, onAside, readOnly = false } = {}) {
  const key = progressKey(drill);
  let text = null;
  let writable = !readOnly;
  let told = readOnly;
  let found = null;
  return {
    read() {
      try {
        text = storage()?.getItem(key) ?? null;
      } catch {
        text = null; // turned off: nothing to read
      }
      return text;
    },
    unreadable() {
      if (readOnly) return false;
      const aside = copyAside(`${key}.unreadable-${Date.now()}`, text);
      try {
        if (aside !== null) storage().removeItem(key);
      } catch {
        // Kept aside all the same; the next read finds it again.
      }
      found ??= { aside };
      if (aside === null) writable = false;
      if (told) onAside?.(aside);
      return aside !== null;
    },
    loaded(drillSays) {
      if (told) return;
      told = true;
      onState?.({ storage: storageState(), unreadable: found, ...drillSays });
    },
    write(next, keepBefore) {
      if (!writable) return false;
      if (keepBefore && text !== null && copyAside(`${key}.v1`, text) === null) return false;
      try {
        storage().setItem(key, next);
        text = next;
        return true;
      } catch {
        return false;
      }
    },
  };
}

// The keys a drill's progress was put aside under, oldest first:
// "<key>.forgotten-YYYY-MM-DD", then "-2", "-3" ... for a second one that
// day (numbers compared as numbers).
const asideKeys = (key) =>
  Object.keys(storage())
    .filter((name) => name.startsWith(`${key}.forgotten-`))
    .sort((a, b) => a.localeCompare(b, "en", { numeric: true }));

// Puts a drill's progress aside under a key of its own with the day
// (`today`, YYYY-MM-DD, the learner's day as the drill counts it), never
// over an earlier copy; the drill then starts afresh. The key, or null when
// storage is off.
export function forgetProgress(drill, today) {
  const key = progressKey(drill);
  try {
    const text = storage().getItem(key);
    const stem = `${key}.forgotten-${today}`;
    let aside = stem;
    for (let copy = 2; storage().getItem(aside) !== null; copy++) aside = `${stem}-${copy}`;
    if (text !== null) storage().setItem(aside, text);
    storage().removeItem(key);
    return aside;
  } catch {
    return null;
  }
}

// The last copy put aside, or null.
export function lastPutAside(drill) {
  try {
    return asideKeys(progressKey(drill)).at(-1) ?? null;
  } catch {
    return null;
  }
}

// Brings back the last copy put aside; what is stored now is put aside
// first (under the day `today`), so nothing is lost. Says whether it could.
export function restoreProgress(drill, today) {
  const key = progressKey(drill);
  const last = lastPutAside(drill);
  try {
    const text = last === null ? null : storage().getItem(last);
    if (text === null) return false;
    if (storage().getItem(key) !== null) forgetProgress(drill, today);
    storage().setItem(key, text);
    storage().removeItem(last);
    return true;
  } catch {
    return false;
  }
}
