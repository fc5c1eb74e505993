// The 40x25 grid drawn as text, its size in the window, and the marks and
// the view that a screen's meaning gives it.
//
// The grid is 25 rows of spans, one span per run of cells with the same
// style; a row is rebuilt only when it changed.

import { CELL_BYTES, MAX_COLUMNS, ROW_BYTES, ROWS, STYLE } from "geovanta:protocol";

import { $ } from "./dom.mjs";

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
    // The plain blanks that end a row, which a screen whose rows wrap
    // leaves out (drill.css).
    const name = c === width && style === 0 && text.trim() === "" ? "tail" : styleClass(style);
    if (name) span.className = name;
    span.textContent = text;
    row.appendChild(span);
  }
}

// The marks a screen's meaning puts on its rows: at a question the options
// that answer when tapped, after an answer the option chosen and the
// verdict (see drill.css).
// A verdict too long for a row (a typed answer's, which names a capital)
// runs onto the next: each of its rows takes its colour, the last its sign.
function markRows(rows, meaning) {
  for (const row of rows) {
    row.classList.remove("option", "chosen", "verdict", "right", "wrong", "more");
  }
  const at = meaning.rows ?? {};
  if (meaning.phase === "question") {
    for (let i = 0; i < meaning.options.length; i++) {
      rows[at.firstOption - 1 + i]?.classList.add("option");
    }
  }
  if (meaning.phase !== "panel") return;
  rows[at.chosen - 1]?.classList.add("chosen");
  const last = meaning.kindRows?.verdictEnd || at.verdict;
  for (let r = at.verdict; r <= last; r++) {
    const verdict = rows[r - 1];
    if (!verdict) return;
    verdict.classList.add("verdict", meaning.right ? "right" : "wrong");
    if (r < last) verdict.classList.add("more");
  }
  const length = meaning.kindRows?.verdictLength ?? meaning.verdict.length;
  rows[last - 1].style.setProperty("--verdict-length", String(length));
}

// The rows to keep in view on a screen, first and last, and which of them
// wins where both do not fit: at a question the question and its options
// (or the answer typed), the question first; after an answer the question,
// its options, the verdict and the score, else (`within`) the verdict and
// the score, else the verdict first (a typed answer's verdict stands ten
// rows above the score, more than a short window holds); the top of any
// other screen.
function rowsToShow(meaning) {
  const at = meaning.rows ?? {};
  if (meaning.phase === "question") {
    const last = meaning.kindRows?.answer || at.firstOption + meaning.options.length - 1;
    return { first: at.question, last, wins: "first" };
  }
  if (meaning.phase === "panel") {
    const within = { first: at.verdict, last: at.scoreEnd, wins: "first" };
    return { first: at.question, last: at.scoreEnd, wins: "last", within };
  }
  return { first: 1, last: 1, wins: "first" };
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

// The room between the screen's outline and its area's edge, in CSS px.
const outlineRoom = 4;
// A row's height per unit of font size.
const lineSpacing = 1.2;
// The grid's font, in the user's font size: one size on every window and
// at every zoom, so that zooming in makes the text larger as it does on
// any page.
const readingSize = 1.125;

// The sizes the style sheet lays the screen out by, for `columns` columns:
// the font at its one size, each cell as wide as its advance, rows as tall
// as the line spacing makes them but never below one and a half times the
// user's font size (24 CSS px by default), so that each row is a target a
// finger can tap. Where the columns do not fit the area's width at that
// size, the screen's rows wrap at its width ("flow") rather than the text
// shrinking; where the rows do not fit its height, the screen scrolls in
// its area.
function screenSizes(area, advance, columns) {
  const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
  const margin = 0.375 * rem;
  const font = readingSize * rem;
  const cell = font * advance;
  const room = Math.max(0, area.clientWidth - 2 * (outlineRoom + margin));
  const flow = cell * columns > room + 0.5;
  const row = Math.max(font * lineSpacing, 1.5 * rem);
  return { sizes: { margin, font, cell, row, width: flow ? room : cell * columns }, flow };
}

// Scrolls the screen's area, and nothing else, so that the rows from
// `first` to `last` are in it, or where they do not fit, the rows `within`
// them, or the row that wins and as many of the others as fit.
function scrollAreaTo(area, rows, { first, last, wins, within }) {
  const top = rows[first - 1];
  const bottom = rows[last - 1];
  if (!top || !bottom) return;
  const box = area.getBoundingClientRect();
  const padding = outlineRoom;
  const from = top.getBoundingClientRect().top - box.top + area.scrollTop - padding;
  const to = bottom.getBoundingClientRect().bottom - box.top + area.scrollTop + padding;
  const room = area.clientHeight;
  if (to - from > room && within?.first) {
    scrollAreaTo(area, rows, within);
    return;
  }
  let scroll = area.scrollTop;
  if (to - from > room) scroll = wins === "first" ? from : to - room;
  else if (from < scroll) scroll = from;
  else if (to > scroll + room) scroll = to - room;
  area.scrollTop = Math.max(0, scroll);
}

// Keeps the screen fitted to its area, as the window and the width shown
// (40 columns, or 80 on the way out) change, and the rows that matter in
// view.
function fitScreen(rows) {
  const drill = $("drill");
  const area = $("screen-area");
  const advance = measureAdvance($("screen"));
  let columns = 40;
  let showing = { first: 1, last: 1, wins: "first" };
  const keepInView = () => scrollAreaTo(area, rows, showing);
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
    const { sizes, flow } = screenSizes(area, advance, columns);
    for (const [name, value] of Object.entries(sizes)) {
      drill.style.setProperty(`--${name}`, `${value}px`);
    }
    drill.classList.toggle("flow", flow);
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
