// The learn mode's progress in the page's storage: one localStorage key per
// drill, its value JSON that names its format and version,
//
//   {"format":"geovanta progress","version":1,
//    "nations":{"Algeria":{"box":2,"due":"2026-12-27"},...}}
//
// keyed by the nation's name as the drill spells it; a nation that is not
// there is new. Nations the drill does not hold (a name corrected in a
// later release) are kept as they are. Pages opened from disk share one
// origin, so the key names the drill.

import { PROGRESS } from "./protocol.mjs";

export const PROGRESS_FORMAT = "geovanta progress";
export const PROGRESS_VERSION = 1;
const DAY_MS = 86400000;

export const progressKey = (drill) => `geovanta.progress.${drill}`;

// Calendar days as the drill counts them: day 0 is 1970-01-01.
export const isoDay = (day) => new Date(day * DAY_MS).toISOString().slice(0, 10);
export function dayOfIso(text) {
  if (typeof text !== "string" || !/^\d{4}-\d{2}-\d{2}$/.test(text)) return null;
  const day = Date.parse(`${text}T00:00:00Z`) / DAY_MS;
  return Number.isInteger(day) && isoDay(day) === text ? day : null;
}
export function localToday(now = new Date()) {
  return Math.round(Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / DAY_MS);
}

// The nations of a stored value, or null when it cannot be read: another
// format, another version, or a nation whose box or due day is not one.
export function readProgress(text) {
  let value;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  const isObject = (v) => typeof v === "object" && v !== null && !Array.isArray(v);
  if (!isObject(value) || value.format !== PROGRESS_FORMAT) return null;
  if (value.version !== PROGRESS_VERSION || !isObject(value.nations)) return null;
  for (const entry of Object.values(value.nations)) {
    if (!isObject(entry) || !Number.isInteger(entry.box)) return null;
    if (entry.box < 0 || entry.box > PROGRESS.topBox) return null;
    if (entry.box > 0 ? dayOfIso(entry.due) === null : entry.due !== "-") return null;
  }
  return value.nations;
}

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

// Puts a stored value that cannot be read aside, under a name of its own,
// and takes it from its key only once the copy reads back whole. Gives the
// name, or null when it could not be kept aside (storage full): the value
// is then left where it is.
function setAside(key, text) {
  const aside = `${key}.unreadable-${Date.now()}`;
  try {
    storage().setItem(aside, text);
    if (storage().getItem(aside) !== text) return null;
    storage().removeItem(key);
    return aside;
  } catch {
    return null;
  }
}

// The store the drill reads and writes (web/page_progress.cpp): read()
// takes the stored value again; of() gives a nation's progress as the drill
// takes it, its due day times 8 plus its box; write() stores one nation's
// new progress over the value just read, and says whether it was kept.
//
// Nothing stored is ever lost: a value that cannot be read is put aside
// before anything is written, and where it cannot be, the store writes
// nothing more. `onState` is told once, at the first read, what the learner
// must know before the drill begins: { storage: "ok", "off" or "full",
// unreadable: null, or { aside } with the name the value is kept under (null
// where it could not be kept aside and is left as it is) }. A `readOnly`
// store (the chooser's) writes nothing at all, and tells whether what it
// read could be read (readable()).
export function progressStore(drill, { onState, readOnly = false } = {}) {
  const key = progressKey(drill);
  let nations = {};
  let readable = true;
  let writable = !readOnly;
  let told = readOnly;
  const unreadable = (text) => {
    readable = false;
    if (readOnly) return null;
    const aside = setAside(key, text);
    if (aside === null) writable = false;
    return { aside };
  };
  return {
    read() {
      nations = {};
      readable = true;
      let text = null;
      try {
        text = storage()?.getItem(key) ?? null;
      } catch {
        // Turned off: nothing to read.
      }
      const read = text === null ? {} : readProgress(text);
      if (read) nations = read;
      const found = read ? null : unreadable(text);
      if (!told) {
        told = true;
        onState?.({ storage: storageState(), unreadable: found });
      }
      return read ? 0 : 1;
    },
    of(name) {
      if (!Object.hasOwn(nations, name)) return 0;
      const { box, due } = nations[name];
      return box === 0 ? 0 : dayOfIso(due) * PROGRESS.boxBits + box;
    },
    write(name, box, due) {
      if (!writable) return false;
      nations[name] = { box, due: box === 0 ? "-" : isoDay(due) };
      const value = { format: PROGRESS_FORMAT, version: PROGRESS_VERSION, nations };
      try {
        storage().setItem(key, JSON.stringify(value));
        return true;
      } catch {
        return false;
      }
    },
    readable: () => readable,
  };
}

// The keys a drill's progress was put aside under, oldest first:
// "<key>.forgotten-YYYY-MM-DD", then "-2", "-3" ... for a second one that
// day (numbers compared as numbers).
const asideKeys = (key) =>
  Object.keys(storage())
    .filter((name) => name.startsWith(`${key}.forgotten-`))
    .sort((a, b) => a.localeCompare(b, "en", { numeric: true }));

// Puts a drill's progress aside under a key of its own with the day, never
// over an earlier copy; the drill then starts afresh. The key, or null when
// storage is off.
export function forgetProgress(drill, today = localToday()) {
  const key = progressKey(drill);
  try {
    const text = storage().getItem(key);
    const stem = `${key}.forgotten-${isoDay(today)}`;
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
// first, so nothing is lost. Says whether it could.
export function restoreProgress(drill) {
  const key = progressKey(drill);
  const last = lastPutAside(drill);
  try {
    const text = last === null ? null : storage().getItem(last);
    if (text === null) return false;
    if (storage().getItem(key) !== null) forgetProgress(drill);
    storage().setItem(key, text);
    storage().removeItem(last);
    return true;
  } catch {
    return false;
  }
}

export const progressLine = ({ known, due, fresh, total }) =>
  `Progress: ${known} of ${total} nations known, ${due} due today, ${fresh} new.`;
