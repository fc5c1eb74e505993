// The end screen, after Esc at a question or X at the panel: the score,
// the nations missed with their capitals, a learn page's progress, each in
// the words the drill's WebAssembly hands over (web/page_data.h), Play
// again, and the way to another drill.

import { $, show } from "./dom.mjs";

// The nations missed with their capitals, or what to say when none was,
// as the drill words them.
function showMissed({ missed, noneMissed }) {
  const list = $("end-missed");
  list.replaceChildren(
    ...missed.map((line) => {
      const item = document.createElement("li");
      item.textContent = line;
      return item;
    }),
  );
  $("end-none-missed").textContent = noneMissed;
  show("end-none-missed", missed.length === 0);
  list.hidden = missed.length === 0;
}

// A learn page's progress after the run, and whether it was kept: the
// drill's sentences (the progress, the nations moved up and those met for
// the first time, the lesson or when to come back), as the terminal's
// --summary has them. Where a save of the run was not kept, no progress is
// claimed: only that it could not be kept.
function showLearned(learned) {
  show("end-progress", Boolean(learned) && learned.kept);
  show("end-not-kept", Boolean(learned) && !learned.kept);
  if (learned) $("end-progress").textContent = learned.said.join(" ");
}

// The end of a run and its end screen. `onPlayAgain` readies the page for
// the next run, which starts once the drill has waited in restart().
export function createEndScreen({ allDrills, onPlayAgain }) {
  let restartWaiter = null;
  $("play-again").addEventListener("click", () => {
    show("end", false);
    $("play").hidden = false;
    onPlayAgain();
    $("drill").focus();
    if (restartWaiter) {
      const wake = restartWaiter;
      restartWaiter = null;
      wake();
    }
  });
  return {
    showEnd(summary) {
      $("end-score").textContent = summary.score;
      showMissed(summary);
      showLearned(summary.learn);
      show("end", true);
      $("end-title").focus();
      if (allDrills) lookBeside(allDrills);
    },
    restart: () =>
      new Promise((resolve) => {
        restartWaiter = resolve;
      }),
  };
}

// Whether the file with every drill stands beside this one: opened in a
// hidden frame, it answers (see answerLookBeside). A file opened from disk
// can read no other file, but frames can talk. Until it answers, the end
// screen says to get the file and the header has no way to it; once it
// has, both link to it. A single drill's file looks once its first frame
// is shown, and again at its end screen if it has not yet.
const besideMessage = "geovanta: every drill here";
let lookedBeside = false;
export function lookBeside(file) {
  if (lookedBeside) return;
  lookedBeside = true;
  const frame = document.createElement("iframe");
  frame.hidden = true;
  frame.title = "";
  frame.src = `${file}#beside`;
  addEventListener("message", (event) => {
    if (event.source !== frame.contentWindow || event.data !== besideMessage) {
      return;
    }
    const link = document.createElement("a");
    link.href = file;
    link.textContent = "Choose another drill";
    $("choose").replaceChildren(link);
    show("all-drills", true);
    frame.remove();
  });
  // Noted for those who watch the page: once the frame has loaded, an
  // answer has come or none will.
  frame.addEventListener("load", () => {
    $("choose").dataset.looked = "";
  });
  document.body.appendChild(frame);
}

// In the file with every drill, opened by lookBeside: says it is there and
// does nothing else.
export function answerLookBeside() {
  if (location.hash !== "#beside" || window.parent === window) return false;
  window.parent.postMessage(besideMessage, "*");
  return true;
}
