// The typed kind's text field: a real one, so that a phone's keyboard opens
// for it (with autocorrect, autocapitalisation and spelling checks off in
// the page's markup). What it holds goes to the drill as keys, the drill
// being the judge of what an answer takes: each character typed, pasted or
// composed as a character's code (pageKeyCode: its code point beyond
// Latin-1), a character taken back as Backspace. Enter answers and Esc
// ends, as keys typed anywhere in the drill do. The field then shows the
// answer as the drill has it, in the screen's plain letters and within the
// line's length, once the drill has taken the keys (and never in the middle
// of a composition, which that would break).

import { $ } from "./dom.mjs";
import { CODE_POINT_KEY } from "geovanta:protocol";

// Keys that edit the field, which it takes while an answer is typed; every
// other key (Enter, Esc, Tab, chords) goes the drill's way.
const EDITING = new Set(["Backspace", "Delete", "ArrowLeft", "ArrowRight", "Home", "End"]);
const BACKSPACE = 8;

// A character as the drill's key code: its Latin-1 code, or beyond it its
// code point after CODE_POINT_KEY.
const codeOf = (character) => {
  const point = character.codePointAt(0);
  return point <= 0xff ? point : CODE_POINT_KEY + point;
};

// The keys that take the drill's answer from `from` to `to`: Backspace for
// each character after what the two share, then the rest of `to`.
export function keysBetween(from, to) {
  const before = [...from];
  const after = [...to];
  let same = 0;
  while (same < before.length && same < after.length && before[same] === after[same]) same++;
  return [
    ...Array(before.length - same).fill(BACKSPACE),
    ...after.slice(same).map((character) => codeOf(character)),
  ];
}

// The field of the page, whose keys go to `send`; `run` says which screen
// is shown.
export default function createAnswerField(run, send) {
  const field = $("answer-field");
  const area = $("answer");
  area.hidden = false;
  // The answer as the drill last said it, and what the field held when its
  // keys were last sent.
  let answer = "";
  let sent = "";
  let composing = false;
  const asking = () => run.phase === "question";
  const showAnswer = () => {
    if (composing) return;
    if (field.value !== answer) field.value = answer;
    sent = answer;
  };
  field.addEventListener("compositionstart", () => {
    composing = true;
  });
  field.addEventListener("compositionend", () => {
    composing = false;
    setTimeout(showAnswer);
  });
  field.addEventListener("input", () => {
    for (const code of keysBetween(sent, field.value)) send(code);
    sent = field.value;
    // Once the drill has taken them, the field says what it took: nothing
    // at another screen than a question's, where a character is a key.
    setTimeout(showAnswer);
  });
  return {
    // Whether a keydown is the field's: a character or an edit while an
    // answer is typed in it.
    takes: (event) =>
      event.target === field &&
      asking() &&
      !event.ctrlKey &&
      !event.altKey &&
      !event.metaKey &&
      ([...event.key].length === 1 || EDITING.has(event.key)),
    // Where the focus stays when an on-screen key is pressed or the screen
    // tapped: in the field while an answer is typed (focus.mjs), which
    // gives a phone its keyboard.
    focusTarget: () => (asking() ? field : null),
    describe(meaning) {
      const focusWasHere = $("play").contains(document.activeElement);
      answer = meaning.typed ?? "";
      showAnswer();
      if (asking() && focusWasHere && document.activeElement !== field) field.focus();
    },
  };
}
