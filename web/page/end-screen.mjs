// The end screen, after Esc at a question or X at the panel: the score,
// the nations missed with their capitals, a learn page's progress, Play
// again, and the way to another drill.

import { $, show } from "./dom.mjs";
import { progressLine } from "./progress.mjs";

function scoreText(summary) {
  if (summary.asked === 0) return "No question was answered.";
  return (
    `${summary.right} correct out of ${summary.asked}, for a score of ` +
    `${summary.percentage}\u00a0%.`
  );
}

function showMissed(missed) {
  const list = $("end-missed");
  list.replaceChildren(
    ...missed.map((nation) => {
      const item = document.createElement("li");
      item.textContent = `${nation.name}: ${nation.capital}`;
      return item;
    }),
  );
  show("end-none-missed", missed.length === 0);
  list.hidden = missed.length === 0;
}

// When to come back: today while something is due or new nations are left
// for today, else the next due day (the engine's counts).
function comeBack({ lessonDone, due, fresh, newPerDay, newToday, nextDue, nextDueCount }) {
  if (!lessonDone) {
    return `Today's lesson is not done yet: ${due} due, ${fresh === 0 ? 0 : newPerDay - newToday} new left.`;
  }
  if (nextDue === null) return "Done for today; nothing falls due yet.";
  const fall = nextDueCount === 1 ? "nation falls" : "nations fall";
  return `Done for today. Come back on ${nextDue}: ${nextDueCount} ${fall} due then.`;
}

// A learn page's progress after the run, and whether it was kept: the
// counts, the nations moved up and those met for the first time, and when
// to come back. Where a save of the run was not kept, no progress is
// claimed: only that it could not be kept.
function showLearned(learned) {
  show("end-progress", Boolean(learned) && learned.kept);
  show("end-not-kept", Boolean(learned) && !learned.kept);
  if (!learned) return;
  const { counts, moved, met } = learned;
  $("end-progress").textContent = [
    progressLine(counts),
    moved.length === 0 ? "No nation moved up in this run." : `Moved up: ${moved.join(", ")}.`,
    met.length === 0
      ? "No new nation met in this run."
      : `Met for the first time: ${met.join(", ")}.`,
    comeBack(counts),
  ].join(" ");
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
      $("end-score").textContent = scoreText(summary);
      showMissed(summary.missed);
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
