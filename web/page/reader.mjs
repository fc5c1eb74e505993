// The accessible layer beside the grid, which is hidden from screen
// readers: what the screen says, as text and buttons, and a status region
// that announces each change once. The drill describes each screen it
// shows (web/screen_meaning.h).

import keyTexts from "geovanta:key-texts";

import { $, show } from "./dom.mjs";

function keyButton(key, label) {
  const button = document.createElement("button");
  button.type = "button";
  button.dataset.key = key;
  button.textContent = label;
  return button;
}

const optionLabel = (text, i) => `${text}, option ${i + 1}`;
const optionButtons = () => [...$("reader-options").querySelectorAll("button")];

function showParagraphs(texts) {
  const paragraphs = $("reader-paragraphs");
  paragraphs.textContent = "";
  for (const text of texts) {
    const p = document.createElement("p");
    p.textContent = text;
    paragraphs.appendChild(p);
  }
}

// What was answered: the option's text, or for the other kinds the drill's
// own words of it ("You typed ...", a place by its nation's name).
function showPanel(meaning) {
  const chosen = meaning.options[Number(meaning.answer) - 1] ?? meaning.answer;
  const answered = meaning.answered || `You chose ${chosen}.`;
  $("reader-chosen").textContent = answered;
  $("reader-verdict").textContent = meaning.verdict;
  $("reader-score").textContent = meaning.score;
  // A learn run's lesson row, what is left of today's lesson, after the
  // prompt; the drill has none.
  const lesson = meaning.lesson ? ` ${meaning.lesson}` : "";
  $("reader-prompt").textContent = `${meaning.prompt}${lesson}`;
  return `${answered} ${meaning.verdict} ${meaning.score}.${lesson} ${keyTexts.panel}.`;
}

// Within the layer the focus goes to what acts next: Continue at the
// panel, at a question the option in the place the learner last answered
// from (so that after a miss they are where they were), Begin at the
// introduction.
function nextFocus(phase, lastOption) {
  if (phase === "introduction") return $("reader-begin");
  if (phase === "panel") return $("reader-continue");
  return optionButtons()[lastOption] ?? optionButtons()[0];
}

export function createReader() {
  let announced = "";
  let shownOptions = "";
  let lastOption = 0;
  const announce = (text) => {
    if (text === announced) return;
    announced = text;
    $("status").textContent = text;
  };
  // Rebuilt only when the options change. The focus does not depend on it:
  // the options are hidden at the verdict, whose Continue takes the focus,
  // and a question asked again after a miss has its options in a new order;
  // rebuilding at every screen would only make new elements for the same
  // words.
  const showOptions = (options) => {
    const text = options.join("\n");
    if (text === shownOptions) return;
    shownOptions = text;
    $("reader-options").replaceChildren(
      ...options.map((option, i) => keyButton(String(i + 1), optionLabel(option, i))),
    );
  };
  // What the layer says of a screen, and what it announces.
  const shown = (meaning) => {
    if (meaning.phase === "introduction") {
      showParagraphs(meaning.paragraphs);
      return `${meaning.title}. ${meaning.prompt}`;
    }
    if (meaning.phase !== "question" && meaning.phase !== "panel") return "";
    $("reader-question-text").textContent = meaning.question;
    // A where-question's places in words, which answer it without the map.
    const options = meaning.placeWords ?? meaning.options;
    showOptions(options);
    if (meaning.phase === "panel") return showPanel(meaning);
    if (options.length === 0) return meaning.question;
    return `${meaning.question} ${options.map(optionLabel).join("; ")}.`;
  };
  return {
    announce,
    describe(meaning) {
      const focused = document.activeElement;
      const focusWasHere = $("reader").contains(focused);
      const focusedOption = optionButtons().indexOf(focused);
      if (focusedOption >= 0) lastOption = focusedOption;
      const phase = meaning.phase;
      $("reader-title").textContent = meaning.title || "The drill in words";
      show("reader-introduction", phase === "introduction");
      show("reader-question", phase === "question" || phase === "panel");
      show("reader-options", phase === "question");
      show("reader-panel", phase === "panel");
      announce(shown(meaning));
      const next = focusWasHere ? nextFocus(phase, lastOption) : null;
      if (next && next !== document.activeElement) next.focus();
    },
  };
}
