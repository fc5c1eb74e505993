// The drill's focus. When the drill does not have it, keys do not reach
// the drill: the screen says so, dimmed, until a click or tap on the screen
// brings the focus back.

import { $ } from "./dom.mjs";

function showAway(away) {
  $("paused").hidden = !away;
  $("drill").classList.toggle("away", away);
}

// Shows whether the drill is away, as the focus stands now.
export function showFocus(run) {
  const play = $("play");
  const here = document.hasFocus() && play.contains(document.activeElement);
  showAway(run.ready && run.running && !here);
}

// A tap or click on the screen brings the focus back to the drill, or at a
// typed question to its text field (`typing`, answer-field.mjs), whose
// focus opens a phone's keyboard.
export function watchFocus(run, typing = null) {
  const play = $("play");
  const area = $("screen-area");
  const drill = $("drill");
  const target = () => typing?.focusTarget() ?? drill;
  play.addEventListener("focusin", () => showFocus(run));
  play.addEventListener("focusout", (event) => {
    if (!play.contains(event.relatedTarget)) showAway(run.ready && run.running);
  });
  window.addEventListener("blur", () => showFocus(run));
  window.addEventListener("focus", () => showFocus(run));
  area.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    target().focus();
  });
  area.addEventListener("click", () => target().focus());
}
