// The page's side of a drill: the 40x25 grid drawn as text, the keys typed
// into the drill or pressed on screen, the accessible layer beside the grid,
// and the end screen. The drill itself (web/drill_main.cpp) runs in
// WebAssembly and calls Module.geovanta when it has a screen to show or
// wants a key; between keys nothing runs here.
"use strict";

// The build writes `geovantaDrill` ahead of this script: the edition's
// argument, and for a page that must work from a file, the WebAssembly
// module itself in base64.
var Module = { arguments: geovantaDrill.arguments };
if (geovantaDrill.wasm) {
  Module.wasmBinary = Uint8Array.from(atob(geovantaDrill.wasm), (ch) => ch.charCodeAt(0));
}

(() => {
  const $ = (id) => document.getElementById(id);
  const drill = $("drill");
  const grid = $("screen");
  const area = $("screen-area");
  const status = $("status");

  // Keys as the drill queues them: a character's code, or 256 plus the scan
  // code of an extended key.
  const queue = [];
  let keyWaiter = null;
  let restartWaiter = null;
  let running = true;

  function send(code) {
    if (!running) return;
    if (keyWaiter) {
      const wake = keyWaiter;
      keyWaiter = null;
      wake(code);
    } else {
      queue.push(code);
    }
  }

  // The grid: 25 rows of spans, one span per run of cells with the same
  // attribute. A row is rebuilt only when it changed.
  const rows = [];
  const shownRows = [];
  for (let r = 0; r < 25; r++) {
    const row = document.createElement("div");
    row.className = "row";
    grid.appendChild(row);
    rows.push(row);
    shownRows.push("");
  }

  function attributeClass(attr) {
    let name = "";
    if (attr & 0x70) name += " reverse";
    if (attr & 0x80) name += " blink";
    if (attr & 0x08) name += " bright";
    return name.trim();
  }

  function glyph(code) {
    return code >= 0x20 && code < 0x7f ? String.fromCharCode(code) : "?";
  }

  let frames = 0;
  let shownWidth = 0;

  function present(cells, width) {
    if (width !== shownWidth) {
      shownWidth = width;
      grid.classList.toggle("wide", width === 80);
      fit();
    }
    for (let r = 0; r < 25; r++) {
      const start = r * 160;
      let signature = "";
      for (let c = 0; c < width; c++) {
        signature += String.fromCharCode(cells[start + 2 * c], cells[start + 2 * c + 1]);
      }
      if (signature === shownRows[r]) continue;
      shownRows[r] = signature;
      const row = rows[r];
      row.textContent = "";
      let c = 0;
      while (c < width) {
        const attr = cells[start + 2 * c + 1];
        let text = "";
        while (c < width && cells[start + 2 * c + 1] === attr) {
          text += glyph(cells[start + 2 * c]);
          c++;
        }
        const span = document.createElement("span");
        const name = attributeClass(attr);
        if (name) span.className = name;
        span.textContent = text;
        row.appendChild(span);
      }
    }
    // Counted for those who watch the page: its tests and measurements.
    if (frames++ === 0) performance.mark("geovanta-first-frame");
    grid.dataset.frames = String(frames);
  }

  // Keeps the screen at the 4:3 of a PC's monitor, each of the 40 cells of
  // a row twice as wide as in 80-column text, as large as the window allows
  // with room around it for the focus outline.
  const outlineRoom = 8;
  function fit() {
    const width = Math.max(
      0,
      Math.min(area.clientWidth - outlineRoom, ((area.clientHeight - outlineRoom) * 4) / 3),
    );
    const height = (width * 3) / 4;
    drill.style.width = `${width}px`;
    drill.style.height = `${height}px`;
    grid.style.transform = `scale(${width / grid.offsetWidth}, ${height / grid.offsetHeight})`;
  }
  new ResizeObserver(fit).observe(area);

  // The accessible layer: what the screen says, as text and buttons.
  function show(id, visible) {
    $(id).hidden = !visible;
  }

  function keyButton(code, label) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.key = String(code);
    button.textContent = label;
    return button;
  }

  let announced = "";
  function announce(text) {
    if (text === announced) return;
    announced = text;
    status.textContent = text;
  }

  // Rebuilt only when the options change, so that a button pressed at a
  // question keeps the focus through its verdict.
  let shownOptions = "";
  function showOptions(options) {
    const text = options.join("\n");
    if (text === shownOptions) return;
    shownOptions = text;
    const list = $("reader-options");
    list.textContent = "";
    options.forEach((option, i) => {
      const item = document.createElement("li");
      item.appendChild(keyButton(49 + i, `${i + 1} - ${option}`));
      list.appendChild(item);
    });
  }

  function describe(meaning) {
    const reader = $("reader");
    const focused = document.activeElement;
    const focusWasHere = reader.contains(focused);
    const focusedIndex = [...$("reader-options").querySelectorAll("button")].indexOf(focused);
    const phase = meaning.phase;
    $("reader-title").textContent = meaning.title || "The drill in words";
    show("reader-introduction", phase === "introduction");
    show("reader-question", phase === "question" || phase === "panel");
    show("reader-panel", phase === "panel");
    if (phase === "introduction") {
      const paragraphs = $("reader-paragraphs");
      paragraphs.textContent = "";
      for (const text of meaning.paragraphs) {
        const p = document.createElement("p");
        p.textContent = text;
        paragraphs.appendChild(p);
      }
      announce(`${meaning.title}. ${meaning.prompt}`);
    } else if (phase === "question" || phase === "panel") {
      $("reader-question-text").textContent = meaning.question;
      showOptions(meaning.options);
      if (phase === "question") {
        const options = meaning.options.map((text, i) => `${i + 1}: ${text}`).join(", ");
        announce(`${meaning.question} ${options}.`);
      } else {
        $("reader-verdict").textContent = meaning.verdict;
        $("reader-score").textContent = meaning.score;
        $("reader-prompt").textContent = meaning.prompt;
        announce(`${meaning.answer}. ${meaning.verdict} ${meaning.score}.`);
      }
    } else {
      announce("");
    }
    // A button of this layer that went away with its screen hands the focus
    // on to the one that acts next, so that nobody is left on the page's
    // body.
    const active = document.activeElement;
    if (focusWasHere && (!reader.contains(active) || active.closest("[hidden]"))) {
      const options = $("reader-options").querySelectorAll("button");
      const next =
        phase === "introduction"
          ? $("reader-begin")
          : phase === "panel"
            ? $("reader-panel").querySelector("button")
            : options[Math.max(0, focusedIndex)];
      next?.focus();
    }
  }

  function endRun() {
    running = false;
    queue.length = 0;
    area.hidden = true;
    show("reader", false);
    show("keys", false);
  }

  function showEnd(summary) {
    $("end-score").textContent =
      summary.asked === 0
        ? "No question was answered."
        : `${summary.right} correct out of ${summary.asked}, for a score of ${summary.percentage} %.`;
    const list = $("end-missed");
    list.textContent = "";
    for (const nation of summary.missed) {
      const item = document.createElement("li");
      item.textContent = `${nation.name}: ${nation.capital}`;
      list.appendChild(item);
    }
    show("end-none-missed", summary.missed.length === 0);
    list.hidden = summary.missed.length === 0;
    show("end", true);
    announce("");
    $("end-title").focus();
  }

  function restart() {
    return new Promise((resolve) => {
      restartWaiter = resolve;
    });
  }

  $("play-again").addEventListener("click", () => {
    show("end", false);
    area.hidden = false;
    show("reader", true);
    show("keys", true);
    for (let r = 0; r < 25; r++) shownRows[r] = "";
    running = true;
    drill.focus();
    if (restartWaiter) {
      const wake = restartWaiter;
      restartWaiter = null;
      wake();
    }
  });

  // Keys typed while the drill has focus.
  const encoder = new TextEncoder();
  function writeText(pointer, text) {
    const bytes = encoder.encode(text).subarray(0, 63);
    Module.HEAPU8.set(bytes, pointer);
    Module.HEAPU8[pointer + bytes.length] = 0;
  }

  drill.addEventListener("keydown", (event) => {
    if (!Module.calledRun || event.isComposing) return;
    writeText(Module._geovanta_key_text(), event.key);
    writeText(Module._geovanta_code_text(), event.code);
    const modifiers =
      (event.ctrlKey ? 1 : 0) |
      (event.altKey ? 2 : 0) |
      (event.metaKey ? 4 : 0) |
      (event.shiftKey ? 8 : 0) |
      (event.getModifierState("AltGraph") ? 16 : 0);
    const mapped = Module._geovanta_key(modifiers);
    if (mapped < 0) return;
    if (mapped >= 65536) event.preventDefault();
    send(mapped & 0xffff);
  });

  // On-screen keys and the accessible layer's buttons send the same keys.
  // Pressing one leaves the focus where it was, on the drill.
  for (const container of [$("keys"), $("reader")]) {
    container.addEventListener("pointerdown", (event) => {
      if (event.target.closest("button[data-key]")) event.preventDefault();
    });
    container.addEventListener("click", (event) => {
      const button = event.target.closest("button[data-key]");
      if (!button) return;
      send(Number(button.dataset.key));
      if (container.id === "keys") drill.focus();
    });
  }

  Module.geovanta = {
    present,
    describe,
    takeKey: () => (queue.length > 0 ? queue.shift() : -1),
    nextKey: () =>
      new Promise((resolve) => {
        keyWaiter = resolve;
      }),
    endRun,
    showEnd,
    restart,
  };

  drill.focus();
})();
