// The keys on their way to the drill: typed anywhere in it (on the grid,
// its on-screen keys or the accessible layer), pressed on screen, or sent
// by a click. The drill takes them one at a time (takeKey, or nextKey when
// none waits); between keys nothing runs here.

import keyTables from "geovanta:keys";
import { KEY_TEXT_BYTES, MODIFIER, NO_KEY } from "geovanta:protocol";

import { $ } from "./dom.mjs";

// The on-screen keys of a kind's screens (by the kind's name, "" for the
// drill's own), which the build writes from the keys each screen takes
// (web/page_keys.h): by their data-key, each with the code it sends, its
// label, and the screens it acts on with what it shows there; and the key a
// tap on the screen sends at the introduction, the one that begins there.
export function keyTable(kind) {
  const keys = keyTables[kind];
  return {
    keys: Object.fromEntries(keys.map((key) => [key.key, key])),
    codes: Object.fromEntries(keys.map((key) => [key.key, key.code])),
    beginCode: keys.find((key) => "introduction" in key.acts).code,
  };
}

// The keys waiting for the drill. Keys sent before the first frame, or
// after a run has ended, are dropped: nobody answers a question they have
// not seen.
export function keyQueue(run) {
  const waiting = [];
  let waiter = null;
  return {
    send(code) {
      if (!run.ready || !run.running) return;
      if (waiter) {
        const wake = waiter;
        waiter = null;
        wake(code);
      } else {
        waiting.push(code);
      }
    },
    takeKey: () => (waiting.length > 0 ? waiting.shift() : NO_KEY),
    nextKey: () =>
      new Promise((resolve) => {
        waiter = resolve;
      }),
    clear() {
      waiting.length = 0;
    },
  };
}

// The on-screen keys: those that do nothing on this screen are shown
// disabled, and each shows what it does here (the space bar is the Begin
// key at the introduction).
export function showKeys(table, phase) {
  for (const button of $("keys").querySelectorAll("button[data-key]")) {
    const key = table.keys[button.dataset.key];
    const shown = key.acts[phase];
    button.setAttribute("aria-disabled", String(shown === undefined));
    const text = shown ?? key.label;
    if (button.textContent !== text) button.textContent = text;
  }
}

const isDisabled = (button) => button.getAttribute("aria-disabled") === "true";

const encoder = new TextEncoder();
function writeText(instance, pointer, text) {
  const bytes = encoder.encode(text).subarray(0, KEY_TEXT_BYTES - 1);
  instance.HEAPU8.set(bytes, pointer);
  instance.HEAPU8[pointer + bytes.length] = 0;
}

const modifiersOf = (event) =>
  (event.ctrlKey ? MODIFIER.ctrl : 0) |
  (event.altKey ? MODIFIER.alt : 0) |
  (event.metaKey ? MODIFIER.meta : 0) |
  (event.shiftKey ? MODIFIER.shift : 0) |
  (event.getModifierState("AltGraph") ? MODIFIER.altGraph : 0);

// A keydown as the drill's key (web/key_mapping.h decides), or NO_KEY when
// the browser keeps it. Space or Enter on a button that acts presses that
// button instead.
function drillKeyOf(event, instance) {
  const button = event.target.closest("button");
  const plain = !(event.ctrlKey || event.altKey || event.metaKey);
  if (button && plain && (event.key === " " || event.key === "Enter") && !isDisabled(button)) {
    return NO_KEY;
  }
  writeText(instance, instance._geovanta_key_text(), event.key);
  writeText(instance, instance._geovanta_code_text(), event.code);
  return instance._geovanta_key(modifiersOf(event));
}

// Listens for keys typed in the drill and for on-screen keys and the
// accessible layer's buttons, which send the same keys of `table`
// (keyTable). A tap or click on an on-screen key leaves the focus on the
// drill. A tap or click on the screen begins at the introduction, and on
// an option's row at a question answers as its digit does. A keydown that
// `typing` takes (the typed kind's text field: the characters it types and
// edits) is left to it.
export function listenForKeys(run, keys, grid, table, typing = null) {
  $("screen-area").addEventListener("click", (event) => {
    if (run.phase === "introduction") keys.send(table.beginCode);
    const option = run.phase === "question" ? grid.optionAt(event.target) : 0;
    if (option > 0) keys.send(table.codes[option]);
  });
  $("play").addEventListener("keydown", (event) => {
    if (!run.instance || event.isComposing || typing?.takes(event)) return;
    const code = drillKeyOf(event, run.instance);
    if (code === NO_KEY) return;
    event.preventDefault();
    keys.send(code);
  });
  $("keys").addEventListener("pointerdown", (event) => {
    if (event.target.closest("button[data-key]")) {
      event.preventDefault();
      (typing?.focusTarget() ?? $("drill")).focus();
    }
  });
  for (const container of [$("keys"), $("reader")]) {
    container.addEventListener("click", (event) => {
      const button = event.target.closest("button[data-key]");
      if (!button || isDisabled(button)) return;
      keys.send(table.codes[button.dataset.key]);
    });
  }
}
