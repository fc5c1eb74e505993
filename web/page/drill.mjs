// The page's side of a drill: the 40x25 grid drawn as text, the keys typed
// into the drill or pressed on screen, the accessible layer beside the grid,
// the notices of loading and of a lost focus, and the end screen. The drill
// itself (web/drill_main.cpp) runs in WebAssembly and calls the `geovanta`
// object handed to it when it has a screen to show or wants a key; between
// keys nothing runs here.

import {
  CELL_BYTES,
  KEY_TEXT_BYTES,
  MAX_COLUMNS,
  MODIFIER,
  NO_KEY,
  ROW_BYTES,
  ROWS,
  STYLE,
} from "./protocol.mjs";
import {
  forgetProgress,
  isoDay,
  KNOWN_BOX,
  localToday,
  progressLine,
  progressStore,
} from "./progress.mjs";

// The keys the page's buttons send, by their data-key.
const BUTTON_KEYS = {
  1: 49,
  2: 50,
  3: 51,
  4: 52,
  5: 53,
  space: 32,
  x: 120,
  escape: 27,
};

// The on-screen keys that act on each screen.
const KEYS_THAT_ACT = {
  introduction: ["space"],
  question: ["1", "2", "3", "4", "5", "escape"],
  panel: ["space", "x"],
};

const $ = (id) => document.getElementById(id);

// Starts the drill: `load` gives the drill's module maker (`createDrill`)
// and, for a page that holds it, the WebAssembly itself (`wasmBinary`);
// `args` are the program and the edition's argument. A single drill's file
// names `allDrills`, the file with every drill, which its end screen
// offers when it stands beside it. A learn page names `learn`, the drill
// whose progress it keeps (see progress.mjs), and adds "learn" to `args`.
export function startDrill({ load, args, allDrills, learn }) {
  // The module is fetched and made ready while the page is set up.
  const loading = typeof WebAssembly === "object" ? load() : null;
  const play = $("play");
  const drill = $("drill");
  const grid = $("screen");
  const area = $("screen-area");
  const status = $("status");
  const notice = $("notice");
  const paused = $("paused");
  const keys = $("keys");
  const reader = $("reader");

  let instance = null;
  let ready = false; // the first frame is shown
  let running = true;
  let phase = "loading";
  const queue = [];
  let keyWaiter = null;
  let restartWaiter = null;

  // Keys typed or pressed before the first frame are dropped: nobody
  // answers a question they have not seen.
  function send(code) {
    if (!ready || !running) return;
    if (keyWaiter) {
      const wake = keyWaiter;
      keyWaiter = null;
      wake(code);
    } else {
      queue.push(code);
    }
  }

  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = !text;
  }

  // The grid: 25 rows of spans, one span per run of cells with the same
  // style. A row is rebuilt only when it changed.
  const rows = [];
  const shownRows = [];
  for (let r = 0; r < ROWS; r++) {
    const row = document.createElement("div");
    row.className = "row";
    grid.appendChild(row);
    rows.push(row);
    shownRows.push("");
  }

  const styleClasses = Object.entries(STYLE);
  function styleClass(bits) {
    return styleClasses
      .filter(([, bit]) => bits & bit)
      .map(([name]) => name)
      .join(" ");
  }

  function glyph(code) {
    return code >= 0x20 && code < 0x7f ? String.fromCharCode(code) : "?";
  }

  let frames = 0;
  let shownWidth = 40;

  function present(cells, width) {
    if (width !== shownWidth) {
      shownWidth = width;
      fit();
    }
    for (let r = 0; r < ROWS; r++) {
      const start = r * ROW_BYTES;
      let signature = "";
      for (let c = 0; c < width; c++) {
        const cell = start + CELL_BYTES * c;
        signature += String.fromCharCode(cells[cell], cells[cell + 1]);
      }
      if (signature === shownRows[r]) continue;
      shownRows[r] = signature;
      const row = rows[r];
      row.textContent = "";
      let c = 0;
      while (c < width) {
        const style = cells[start + CELL_BYTES * c + 1];
        let text = "";
        while (c < width && cells[start + CELL_BYTES * c + 1] === style) {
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
    if (!ready) {
      ready = true;
      showNotice("");
      showPaused();
    }
    // Counted for those who watch the page: its tests and measurements.
    if (frames++ === 0) performance.mark("geovanta-first-frame");
    grid.dataset.frames = String(frames);
  }

  // The screen's size. Its rows are as tall as the window allows at the
  // 4:3 of a PC's monitor, but never below the user's font size, so that
  // zooming in makes the text larger: then the grid keeps the window's width
  // and grows downwards. Glyphs keep their own shape; the cells' width is
  // made up by the spacing between them, and a row has room for their
  // descenders.
  const outlineRoom = 6;
  const glyphShare = 0.85;
  let advance = 0.6; // a glyph's width, per unit of font size
  function measureAdvance() {
    const probe = document.createElement("span");
    probe.className = "probe";
    probe.textContent = "0".repeat(10);
    grid.appendChild(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    if (width > 0) advance = width / 1000;
  }
  function fit() {
    const rem = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
    const margin = rem / 2;
    const width = area.clientWidth - 2 * (outlineRoom + margin);
    const height = area.clientHeight - 2 * (outlineRoom + margin);
    const fitted = Math.min(height / ROWS, (width * 3) / 4 / ROWS);
    const row = Math.max(fitted, rem);
    const gridWidth = Math.max(0, Math.min(width, (row * ROWS * 4) / 3));
    const columns = shownWidth === MAX_COLUMNS ? MAX_COLUMNS : 40;
    const cell = gridWidth / columns;
    const font = Math.min(row * glyphShare, cell / advance);
    const set = (name, value) => drill.style.setProperty(name, `${value}px`);
    set("--margin", margin);
    set("--row", row);
    set("--font", font);
    set("--spacing", cell - font * advance);
    set("--width", gridWidth);
  }
  measureAdvance();
  fit();
  new ResizeObserver(fit).observe(area);

  // The on-screen keys: those that do nothing on this screen are shown
  // disabled, and the space bar is the Begin key at the introduction.
  function showKeys() {
    const acting = KEYS_THAT_ACT[phase] ?? [];
    for (const button of keys.querySelectorAll("button[data-key]")) {
      button.setAttribute("aria-disabled", String(!acting.includes(button.dataset.key)));
    }
    $("key-space").textContent = phase === "introduction" ? "Begin" : "Space";
  }
  showKeys();

  // When the drill does not have the focus, keys do not reach it: the
  // screen says so, dimmed, until a click or tap brings the focus back.
  function showPaused() {
    const away =
      ready && running && !(document.hasFocus() && play.contains(document.activeElement));
    paused.hidden = !away;
    drill.classList.toggle("away", away);
  }
  play.addEventListener("focusin", showPaused);
  play.addEventListener("focusout", (event) => {
    if (!play.contains(event.relatedTarget)) {
      paused.hidden = !(ready && running);
      drill.classList.toggle("away", !paused.hidden);
    }
  });
  window.addEventListener("blur", showPaused);
  window.addEventListener("focus", showPaused);

  area.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    drill.focus();
  });
  area.addEventListener("click", () => {
    drill.focus();
    if (phase === "introduction") send(BUTTON_KEYS.space);
  });

  // The accessible layer: what the screen says, as text and buttons.
  function show(id, visible) {
    $(id).hidden = !visible;
  }

  function keyButton(key, label) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.key = key;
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
    const group = $("reader-options");
    group.textContent = "";
    options.forEach((option, i) => {
      group.appendChild(keyButton(String(i + 1), `${option}, option ${i + 1}`));
    });
  }

  function describe(meaning) {
    const focused = document.activeElement;
    const focusWasHere = reader.contains(focused);
    const optionButtons = () => [...$("reader-options").querySelectorAll("button")];
    const focusedIndex = optionButtons().indexOf(focused);
    phase = meaning.phase;
    showKeys();
    $("reader-title").textContent = meaning.title || "The drill in words";
    show("reader-introduction", phase === "introduction");
    show("reader-question", phase === "question" || phase === "panel");
    show("reader-options", phase === "question");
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
        const options = meaning.options.map((text, i) => `${text}, option ${i + 1}`).join("; ");
        announce(`${meaning.question} ${options}.`);
      } else {
        const chosen = meaning.options[Number(meaning.answer) - 1] ?? meaning.answer;
        $("reader-chosen").textContent = `You chose ${chosen}.`;
        $("reader-verdict").textContent = meaning.verdict;
        $("reader-score").textContent = meaning.score;
        $("reader-prompt").textContent = meaning.prompt;
        announce(
          `You chose ${chosen}. ${meaning.verdict} ${meaning.score}. ` +
            "Space to continue, X to end.",
        );
      }
    } else {
      announce("");
    }
    // Within the layer the focus goes to what acts next: Continue at the
    // panel, the option that had it (or the first) at a question, Begin at
    // the introduction.
    if (focusWasHere) {
      const next =
        phase === "introduction"
          ? $("reader-begin")
          : phase === "panel"
            ? $("reader-continue")
            : optionButtons()[Math.max(0, focusedIndex)];
      if (next && next !== document.activeElement) next.focus();
    }
  }

  function endRun() {
    running = false;
    phase = "ended";
    queue.length = 0;
    play.hidden = true;
    showPaused();
  }

  function showEnd(summary) {
    $("end-score").textContent =
      summary.asked === 0
        ? "No question was answered."
        : `${summary.right} correct out of ${summary.asked}, for a score of ` +
          `${summary.percentage}\u00a0%.`;
    const list = $("end-missed");
    list.textContent = "";
    for (const nation of summary.missed) {
      const item = document.createElement("li");
      item.textContent = `${nation.name}: ${nation.capital}`;
      list.appendChild(item);
    }
    const learned = summary.learn;
    show("end-progress", Boolean(learned));
    show("end-not-kept", Boolean(learned) && !learned.kept);
    if (learned) {
      const moved = `${learned.movedUp} nation${learned.movedUp === 1 ? "" : "s"}`;
      $("end-progress").textContent = `${progressLine(learned)} ${moved} moved up in this run.`;
    }
    show("end-none-missed", summary.missed.length === 0);
    list.hidden = summary.missed.length === 0;
    show("end", true);
    announce("");
    $("end-title").focus();
    if (allDrills) lookBeside(allDrills);
  }

  function restart() {
    return new Promise((resolve) => {
      restartWaiter = resolve;
    });
  }

  $("play-again").addEventListener("click", () => {
    show("end", false);
    play.hidden = false;
    for (let r = 0; r < ROWS; r++) shownRows[r] = "";
    running = true;
    drill.focus();
    if (restartWaiter) {
      const wake = restartWaiter;
      restartWaiter = null;
      wake();
    }
  });

  // Keys typed anywhere in the drill: on the grid, its on-screen keys or
  // the accessible layer. Space or Enter on a button that acts presses that
  // button; the keys the browser keeps (Tab among them) never reach the
  // drill.
  const encoder = new TextEncoder();
  function writeText(pointer, text) {
    const bytes = encoder.encode(text).subarray(0, KEY_TEXT_BYTES - 1);
    instance.HEAPU8.set(bytes, pointer);
    instance.HEAPU8[pointer + bytes.length] = 0;
  }

  play.addEventListener("keydown", (event) => {
    if (!instance || event.isComposing) return;
    const button = event.target.closest("button");
    const plain = !(event.ctrlKey || event.altKey || event.metaKey);
    if (
      button &&
      plain &&
      (event.key === " " || event.key === "Enter") &&
      button.getAttribute("aria-disabled") !== "true"
    ) {
      return;
    }
    writeText(instance._geovanta_key_text(), event.key);
    writeText(instance._geovanta_code_text(), event.code);
    const modifiers =
      (event.ctrlKey ? MODIFIER.ctrl : 0) |
      (event.altKey ? MODIFIER.alt : 0) |
      (event.metaKey ? MODIFIER.meta : 0) |
      (event.shiftKey ? MODIFIER.shift : 0) |
      (event.getModifierState("AltGraph") ? MODIFIER.altGraph : 0);
    const code = instance._geovanta_key(modifiers);
    if (code === NO_KEY) return;
    event.preventDefault();
    send(code);
  });

  // On-screen keys and the accessible layer's buttons send the same keys.
  // A tap or click on an on-screen key leaves the focus on the drill.
  keys.addEventListener("pointerdown", (event) => {
    if (event.target.closest("button[data-key]")) {
      event.preventDefault();
      drill.focus();
    }
  });
  for (const container of [keys, reader]) {
    container.addEventListener("click", (event) => {
      const button = event.target.closest("button[data-key]");
      if (!button || button.getAttribute("aria-disabled") === "true") return;
      send(BUTTON_KEYS[button.dataset.key]);
    });
  }

  // The learn page: a stored value that could not be read is said once,
  // the progress table on demand, and Forget after a confirmation.
  function saySetAside(aside) {
    $("learn-note").textContent =
      `The stored progress could not be read: it is kept aside as ${aside}, ` +
      "and the drill starts afresh.";
    show("learn-note", true);
  }
  // The drill's nations, each with what is stored of it now.
  function showProgressTable() {
    if (!instance) return;
    const pointer = instance._geovanta_nations();
    const bytes = instance.HEAPU8.subarray(pointer, instance.HEAPU8.indexOf(0, pointer));
    const stored = progressStore(learn, saySetAside);
    stored.read();
    const table = {
      today: isoDay(localToday()),
      nations: JSON.parse(new TextDecoder().decode(bytes)).map(([name, capital]) => {
        const packed = stored.of(name);
        const box = packed % 8;
        const state = box === 0 ? "new" : box >= KNOWN_BOX ? "known" : "learning";
        return { name, capital, box, state, due: box === 0 ? "-" : isoDay((packed - box) / 8) };
      }),
    };
    const body = $("progress-rows");
    body.textContent = "";
    const spaced = (text) => text.replace(/ +/g, " ").trim();
    for (const nation of table.nations) {
      const row = document.createElement("tr");
      for (const text of [
        spaced(nation.name),
        spaced(nation.capital),
        nation.box,
        nation.state,
        nation.due,
      ]) {
        const cell = document.createElement("td");
        cell.textContent = String(text);
        row.appendChild(cell);
      }
      body.appendChild(row);
    }
    const counted = (test) => table.nations.filter(test).length;
    const counts = {
      known: counted((nation) => nation.state === "known"),
      due: counted((nation) => nation.box > 0 && nation.due <= table.today),
      fresh: counted((nation) => nation.box === 0),
      total: table.nations.length,
    };
    $("progress-today").textContent = `${progressLine(counts)} Today is ${table.today}.`;
    show("progress", true);
  }
  if (learn) {
    show("learn", true);
    $("progress-show").addEventListener("click", () => {
      if ($("progress").hidden) showProgressTable();
      else show("progress", false);
    });
    $("forget").addEventListener("click", () => {
      show("forget-confirm", true);
      $("forget-no").focus();
    });
    $("forget-no").addEventListener("click", () => {
      show("forget-confirm", false);
      $("forget").focus();
    });
    $("forget-yes").addEventListener("click", () => {
      if (forgetProgress(learn)) {
        location.reload();
      } else {
        $("forget-question").textContent = "The progress could not be put aside: storage is off.";
      }
    });
  }

  const geovanta = {
    progress: learn ? progressStore(learn, saySetAside) : null,
    present,
    describe,
    takeKey: () => (queue.length > 0 ? queue.shift() : NO_KEY),
    nextKey: () =>
      new Promise((resolve) => {
        keyWaiter = resolve;
      }),
    endRun,
    showEnd,
    restart,
  };

  drill.focus();
  if (!loading) {
    showNotice("This drill needs WebAssembly, which this browser does not have or has turned off.");
    return;
  }
  showNotice("Loading ...");
  loading
    .then(({ createDrill, wasmBinary }) =>
      createDrill({
        arguments: args,
        geovanta,
        ...(wasmBinary ? { wasmBinary } : {}),
      }),
    )
    .then((made) => {
      instance = made;
    })
    .catch(() => {
      showNotice(
        "The drill could not be loaded: its program did not arrive. " +
          "Check the connection and reload the page.",
      );
    });
}

// Whether the file with every drill stands beside this one: opened in a
// hidden frame, it answers (see answerLookBeside). A file opened from disk
// can read no other file, but frames can talk. Until it answers, the end
// screen says to get the file; once it has, it links to it.
const besideMessage = "geovanta: every drill here";
let lookedBeside = false;
function lookBeside(file) {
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

// The WebAssembly of a page that holds it, from its base64 text of the
// module gzipped.
export async function inflate(base64) {
  const bytes = Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0));
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Served pages keep a copy of the site for use offline, once loaded.
export function keepOffline() {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  });
}
