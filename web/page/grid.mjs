// The 40x25 grid drawn as text, its size in the window, and the marks and
// the view that a screen's meaning gives it.
//
// The grid is 25 rows of spans, one span per run of cells with the same
// style; a row is rebuilt only when it changed.

import { $ } from "./dom.mjs";
import { CELL_BYTES, MAX_COLUMNS, ROW_BYTES, ROWS, STYLE } from "./protocol.mjs";

const styleClasses = Object.entries(STYLE);
function styleClass(bits) {
  return styleClasses
    .filter(([, bit]) => bits & bit)
    .map(([name]) => name)
    .join(" ");
}

const glyph = (code) => (code >= 0x20 && code < 0x7f ? String.fromCharCode(code) : "?");

// What a row shows, as a string to compare with what it showed.
function signatureOf(cells, start, width) {
  let signature = "";
  for (let c = 0; c < width; c++) {
    const cell = start + CELL_BYTES * c;
    signature += String.fromCharCode(cells[cell], cells[cell + 1]);
  }
  return signature;
}

function drawRow(row, cells, start, width) {
  row.textContent = "";
  const styleAt = (c) => cells[start + CELL_BYTES * c + 1];
  let c = 0;
  while (c < width) {
    const style = styleAt(c);
    let text = "";
    while (c < width && styleAt(c) === style) {
      text += glyph(cells[start + CELL_BYTES * c]);
      c++;
    }
    const span = document.createElement("span");
    const name = styleClass(style);
    if (name) span.className = name;
    span.textContent = text;
    row.appendChild(span);
  }
}

// The marks a screen's meaning puts on its rows: at a question the options
// that answer when tapped, after an answer the option chosen and the
// verdict (see drill.css).
function markRows(rows, meaning) {
  for (const row of rows) row.classList.remove("option", "chosen", "verdict", "right", "wrong");
  const at = meaning.rows ?? {};
  if (meaning.phase === "question") {
    for (let i = 0; i < meaning.options.length; i++) {
      rows[at.firstOption - 1 + i]?.classList.add("option");
    }
  }
  if (meaning.phase !== "panel") return;
  rows[at.chosen - 1]?.classList.add("chosen");
  const verdict = rows[at.verdict - 1];
  if (!verdict) return;
  verdict.classList.add("verdict", meaning.right ? "right" : "wrong");
  verdict.style.setProperty("--verdict-length", String(meaning.verdict.length));
}

// The rows to keep in view on a screen, first and last: the question and
// its options, or the verdict and the score; the top of any other screen.
function rowsToShow(meaning) {
  const at = meaning.rows ?? {};
  if (meaning.phase === "question")
    return [at.question, at.firstOption + meaning.options.length - 1];
  if (meaning.phase === "panel") return [at.verdict, at.scoreEnd];
  return [1, 1];
}

// The grid: present() draws a frame and says whether it was the first;
// describe() marks its rows and keeps those that matter in view; optionAt()
// gives the option (1 to 5) of a row tapped at a question, or 0.
export function createGrid() {
  const screen = $("screen");
  const rows = [];
  const shown = [];
  for (let r = 0; r < ROWS; r++) {
    const row = document.createElement("div");
    row.className = "row";
    screen.appendChild(row);
    rows.push(row);
    shown.push("");
  }
  const fitter = fitScreen(rows);
  let frames = 0;
  let meaning = { phase: "other" };
  return {
    present(cells, width) {
      fitter.setColumns(width);
      for (let r = 0; r < ROWS; r++) {
        const signature = signatureOf(cells, r * ROW_BYTES, width);
        if (signature === shown[r]) continue;
        shown[r] = signature;
        drawRow(rows[r], cells, r * ROW_BYTES, width);
      }
      // Counted for those who watch the page: its tests and measurements.
      if (frames++ === 0) performance.mark("geovanta-first-frame");
      screen.dataset.frames = String(frames);
      return frames === 1;
    },
    describe(described) {
      meaning = described;
      markRows(rows, meaning);
      fitter.show(rowsToShow(meaning));
    },
    optionAt(element) {
      const row = element.closest?.(".row.option");
      return row ? rows.indexOf(row) + 2 - meaning.rows.firstOption : 0;
    },
    // Every row drawn anew at the next frame.
    forget() {
      shown.fill("");
    },
  };
}

// A glyph's width per unit of font size, measured on ten zeros.
function measureAdvance(screen) {
  const probe = document.createElement("span");
  probe.className = "probe";
  probe.textContent = "0".repeat(10);
  screen.appendChild(probe);
  const width = probe.getBoundingClientRect().width;
  probe.remove();
  return width > 0 ? width / 1000 : 0.6;
}

const outlineRoom = 6;
// A row's height per unit of font size, where the window leaves room.
const lineSpacing = 1.2;

// The sizes the style sheet lays the screen out by, for `columns` columns:
// the font as large as the area allows, each cell as wide as its advance,
// and rows as tall as the line spacing makes them but never below one and a
// half times the user's font size (24 CSS px by default), so that each row
// is a target a finger can tap and zooming in makes the text larger. Where
// the window is too short for 25 such rows, the screen scrolls in its area
// and only its width limits the font.
function screenSizes(area, advance, columns) {
  const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
  const margin = rem / 2;
  const lowest = 1.5 * rem;
  const width = Math.max(0, area.clientWidth - 2 * (outlineRoom + margin));
  const height = Math.max(0, area.clientHeight - 2 * (outlineRoom + margin));
  const byHeight = height / (ROWS * lineSpacing);
  const tallest = byHeight * lineSpacing >= lowest ? byHeight : lowest / lineSpacing;
  const font = Math.min(width / (columns * advance), tallest);
  const cell = font * advance;
  return { margin, font, cell, row: Math.max(font * lineSpacing, lowest), width: cell * columns };
}

// Keeps the screen fitted to its area, as the window and the width shown
// (40 columns, or 80 on the way out) change, and the rows that matter in
// view.
function fitScreen(rows) {
  const drill = $("drill");
  const area = $("screen-area");
  const advance = measureAdvance($("screen"));
  let columns = 40;
  let showing = [1, 1];
  const keepInView = () => {
    const [first, last] = showing;
    // The last row first, then the first: where both do not fit, the
    // first wins.
    rows[last - 1]?.scrollIntoView({ block: "nearest" });
    rows[first - 1]?.scrollIntoView({ block: "nearest" });
  };
  // After a key, at the next frame, when the page lays itself out anyway:
  // scrolling then costs the key no layout of its own.
  let pending = false;
  const keepInViewSoon = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      keepInView();
    });
  };
  const fit = () => {
    for (const [name, value] of Object.entries(screenSizes(area, advance, columns))) {
      drill.style.setProperty(`--${name}`, `${value}px`);
    }
    keepInView();
  };
  fit();
  new ResizeObserver(fit).observe(area);
  return {
    setColumns(width) {
      const wanted = width === MAX_COLUMNS ? MAX_COLUMNS : 40;
      if (wanted === columns) return;
      columns = wanted;
      fit();
    },
    show(span) {
      showing = span;
      keepInViewSoon();
    },
  };
}
