// The 40x25 grid drawn as text, and its size in the window.
//
// The grid is 25 rows of spans, one span per run of cells with the same
// style; a row is rebuilt only when it changed. Its rows are as tall as the
// window allows at the 4:3 of a PC's monitor, but never below the user's
// font size, so that zooming in makes the text larger: then the grid keeps
// the window's width and grows downwards. Glyphs keep their own shape; the
// cells' width is made up by the spacing between them, and a row has room
// for their descenders.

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

// The grid: present() draws a frame and says whether it was the first.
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
  const fitter = fitScreen();
  let frames = 0;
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
    // Every row drawn anew at the next frame.
    forget() {
      shown.fill("");
    },
  };
}

const outlineRoom = 6;
const glyphShare = 0.85;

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

// The sizes the style sheet lays the screen out by, for `columns` columns.
function screenSizes(area, advance, columns) {
  const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
  const margin = rem / 2;
  const width = area.clientWidth - 2 * (outlineRoom + margin);
  const height = area.clientHeight - 2 * (outlineRoom + margin);
  const fitted = Math.min(height / ROWS, (width * 3) / 4 / ROWS);
  const row = Math.max(fitted, rem);
  const gridWidth = Math.max(0, Math.min(width, (row * ROWS * 4) / 3));
  const cell = gridWidth / columns;
  const font = Math.min(row * glyphShare, cell / advance);
  return { margin, row, font, spacing: cell - font * advance, width: gridWidth };
}

// Keeps the screen fitted to its area, as the window and the width shown
// (40 columns, or 80 on the way out) change.
function fitScreen() {
  const drill = $("drill");
  const area = $("screen-area");
  const advance = measureAdvance($("screen"));
  let columns = 40;
  const fit = () => {
    for (const [name, value] of Object.entries(screenSizes(area, advance, columns))) {
      drill.style.setProperty(`--${name}`, `${value}px`);
    }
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
  };
}
