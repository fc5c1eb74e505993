// The learn page's keeping of its progress (web/page/progress.mjs) under
// Node, on a storage of its own: what is put aside is never put over
// another copy, Restore puts the progress it replaces aside first, a text
// that cannot be copied aside is left where it is, an earlier version is
// copied aside only when the drill asks, and the last copy is the last by
// its number.
//
//   node --test progress_store.test.mjs

import assert from "node:assert/strict";
import { beforeEach, describe, test } from "node:test";

import {
  forgetProgress,
  lastPutAside,
  progressKey,
  progressStore,
  restoreProgress,
} from "../../web/page/progress.mjs";

// localStorage as the page sees it: its items are its own enumerable
// properties (Object.keys lists them), and a write beyond `room` characters
// of names and values throws, as a full storage does.
class PageStorage {
  constructor(room = Infinity) {
    Object.defineProperty(this, "room", { value: room, writable: true });
  }
  getItem(name) {
    return Object.hasOwn(this, name) ? this[name] : null;
  }
  setItem(name, value) {
    const others = Object.entries(this).filter(([key]) => key !== name);
    const used = others.reduce((sum, [key, text]) => sum + key.length + text.length, 0);
    if (used + name.length + String(value).length > this.room) {
      throw new Error("QuotaExceededError");
    }
    this[name] = String(value);
  }
  removeItem(name) {
    delete this[name];
  }
}

let stored;
beforeEach(() => {
  stored = new PageStorage();
  globalThis.window = { localStorage: stored };
});

const drill = "europe";
const key = progressKey(drill);
const day = "2026-03-01";

describe("what is put aside", () => {
  test("a second copy of an earlier version goes beside the first", () => {
    for (const earlier of ["first v1 text", "second v1 text"]) {
      stored.setItem(key, earlier);
      const store = progressStore(drill);
      assert.equal(store.read(), earlier);
      assert.equal(store.write("version 2 text", true), true);
    }
    assert.equal(stored.getItem(`${key}.v1`), "first v1 text");
    assert.equal(stored.getItem(`${key}.v1-2`), "second v1 text");
    assert.equal(stored.getItem(key), "version 2 text");
  });

  test("a save of the current version keeps no copy", () => {
    stored.setItem(key, "version 2 text");
    const store = progressStore(drill);
    store.read();
    assert.equal(store.write("version 2, one more answer", false), true);
    assert.deepEqual(Object.keys(stored), [key]);
  });

  test("two texts found unreadable in the same millisecond are both kept", (context) => {
    context.mock.method(Date, "now", () => 1772323200000);
    for (const unreadable of ["garbled once", "garbled twice"]) {
      stored.setItem(key, unreadable);
      const store = progressStore(drill);
      store.read();
      assert.equal(store.unreadable(), true);
    }
    const stem = `${key}.unreadable-1772323200000`;
    assert.deepEqual(Object.entries(stored).sort(), [
      [stem, "garbled once"],
      [`${stem}-2`, "garbled twice"],
    ]);
  });

  test("with storage full, a text that cannot be copied aside stays, and nothing is written", () => {
    stored.setItem(key, "garbled");
    stored.room = Object.entries(stored).reduce((sum, [n, t]) => sum + n.length + t.length, 0);
    const store = progressStore(drill);
    assert.equal(store.read(), "garbled");
    assert.equal(store.unreadable(), false);
    assert.equal(store.write("a fresh progress", false), false);
    // Nor later in the run, once there is room again.
    stored.room = Infinity;
    assert.equal(store.write("a fresh progress", false), false);
    assert.deepEqual(Object.entries(stored), [[key, "garbled"]]);
  });
});

describe("forget and restore", () => {
  test("restore puts the progress it replaces aside, and brings the last copy back", () => {
    stored.setItem(key, "the old progress");
    assert.equal(forgetProgress(drill, day), `${key}.forgotten-${day}`);
    stored.setItem(key, "the progress since");
    assert.equal(restoreProgress(drill, "2026-03-02"), true);
    assert.equal(stored.getItem(key), "the old progress");
    assert.equal(stored.getItem(`${key}.forgotten-2026-03-02`), "the progress since");
    assert.equal(stored.getItem(`${key}.forgotten-${day}`), null);
  });

  test("after ten forgets in a day the last copy is the eleventh, by its number", () => {
    for (let forget = 1; forget <= 11; forget++) {
      stored.setItem(key, `progress ${forget}`);
      forgetProgress(drill, day);
    }
    assert.equal(lastPutAside(drill), `${key}.forgotten-${day}-11`);
    assert.equal(restoreProgress(drill, day), true);
    assert.equal(stored.getItem(key), "progress 11");
    assert.equal(lastPutAside(drill), `${key}.forgotten-${day}-10`);
  });

  test("restore with nothing put aside changes nothing", () => {
    stored.setItem(key, "the progress");
    assert.equal(restoreProgress(drill, day), false);
    assert.deepEqual(Object.entries(stored), [[key, "the progress"]]);
  });
});
