// The map beside the screen (below it on a narrow one): after each answer,
// the nation asked filled in, its neighbours outlined, its capital marked
// and, after a right answer, named; a nation too small to see ringed at its
// capital. A sentence says the same ("Mali, in Western Africa; neighbours:
// Algeria, Niger, ...; capital Bamako"), announced once with each verdict.
// The map of the program's era comes from `load` (editions/maps/, written
// by scripts/editions/generate.js), asked for only after the first answer;
// a button turns the map off and on, and the browser remembers which.

import { $, show } from "./dom.mjs";

const SVG = "http://www.w3.org/2000/svg";
const REMEMBERED = "geovanta-map";
// A ring's radius and a capital's dot's, in map units (a map is 600 across).
const RING = 9;
const DOT = 3;
// The room a capital's name leaves around it on its plate, in map units.
const PLATE_MARGIN = 3;
// A capital's name: 16 map units, and never under 14 CSS pixels however
// small the map is drawn (a phone's width makes a map unit under half a
// pixel).
const LABEL_UNITS = 16;
const LABEL_LEAST_PX = 14;
const IDLE = "The map of the drill's region: after each answer, the nation asked.";

function element(name, attributes = {}) {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  return made;
}

function remembered() {
  try {
    return localStorage.getItem(REMEMBERED) !== "off";
  } catch {
    return true; // storage off: the map shows, and is not remembered
  }
}

function remember(on) {
  try {
    if (on) localStorage.removeItem(REMEMBERED);
    else localStorage.setItem(REMEMBERED, "off");
  } catch {
    // Storage off or full: the choice holds for this page only.
  }
}

// The sentence for a nation of the map's era, its capital named or not.
export function mapSentence(era, nation, named) {
  const shapes = [...era.n, ...era.o];
  const neighbours = [...nation.b.map((i) => shapes[i].n), ...(nation.f ?? [])].sort();
  const parts = [`${nation.n}, in ${nation.r}`];
  parts.push(neighbours.length ? `neighbours: ${neighbours.join(", ")}` : "no land borders");
  parts.push(named ? `capital ${nation.c}` : "its capital marked on the map");
  return parts.join("; ");
}

// The region drawn once: every shape of the era, the nations' by name.
function drawRegion(map, era) {
  const svg = element("svg", {
    viewBox: `0 0 ${map.width} ${map.height}`,
    role: "img",
    "aria-labelledby": "map-caption",
  });
  const shapes = [...era.n, ...era.o].map((shape) => {
    const path = element("path", { d: map.paths[shape.s], class: "land" });
    path.dataset.name = shape.n;
    svg.appendChild(path);
    return path;
  });
  const marks = element("g", { class: "marks" });
  svg.appendChild(marks);
  return { svg, shapes, marks };
}

// A plate under a capital's name, so that the name reads against the
// plate's one colour wherever it falls (sea, land, a border); measured once
// the map is shown, since a hidden text has no size.
function plateUnder(marks, label) {
  const box = label.getBBox();
  if (box.width === 0) return;
  const plate = element("rect", {
    x: box.x - PLATE_MARGIN,
    y: box.y - PLATE_MARGIN,
    width: box.width + 2 * PLATE_MARGIN,
    height: box.height + 2 * PLATE_MARGIN,
    rx: PLATE_MARGIN,
    class: "plate",
  });
  marks.insertBefore(plate, label);
}

// The size of a capital's name in map units, from the scale the map is
// drawn at (CSS pixels to a map unit); measured once shown, like the plate.
function labelSize(svg) {
  const scale = svg.getScreenCTM()?.a ?? 0;
  const leastUnits = scale > 0 ? LABEL_LEAST_PX / scale : 0;
  return `${Math.max(LABEL_UNITS, leastUnits)}px`;
}

export function createMap({ load, today }) {
  const figure = $("map");
  const toggle = $("map-toggle");
  let on = remembered();
  let data = null; // the map, once loaded
  let loading = null;
  let drawn = null;
  let shown = null; // the nation and verdict drawn, as "name|right"
  let pending = null; // the panel waiting for the map to arrive
  let panel = null; // the panel shown, if one is
  const era = () => (today ? data.today : data.classic);

  const setToggle = () => {
    toggle.setAttribute("aria-pressed", String(on));
    toggle.textContent = on ? "Hide the map" : "Show the map";
  };

  // The nation as the drill names it: its place in the edition's table,
  // which the map's nations keep.
  const draw = (meaning) => {
    const index = meaning.nation - 1;
    const nation = era().n[index];
    if (!nation) return;
    const { right } = meaning;
    const key = `${index}|${right}`;
    if (key === shown) return;
    shown = key;
    if (!drawn) {
      drawn = drawRegion(data, era());
      figure.insertBefore(drawn.svg, $("map-caption"));
    }
    for (const path of drawn.shapes) path.setAttribute("class", "land");
    for (const i of nation.b) drawn.shapes[i].setAttribute("class", "land neighbour");
    drawn.shapes[index].setAttribute("class", "land asked");
    const [x, y] = nation.a;
    const marks = [];
    if (nation.o) marks.push(element("circle", { cx: x, cy: y, r: RING, class: "ring" }));
    marks.push(element("circle", { cx: x, cy: y, r: DOT, class: "capital" }));
    if (right) {
      // The label on the side with room for it.
      const left = x > data.width * 0.7;
      const label = element("text", {
        x: left ? x - 2 * DOT : x + 2 * DOT,
        y: y - 2 * DOT,
        "text-anchor": left ? "end" : "start",
        class: "label",
      });
      label.textContent = nation.c;
      marks.push(label);
    }
    drawn.marks.replaceChildren(...marks);
    const sentence = mapSentence(era(), nation, right);
    $("map-caption").textContent = sentence;
    $("map-said").textContent = sentence;
    figure.dataset.nation = nation.n;
    show("map", true);
    $("map-area").classList.add("shown");
    if (right) {
      marks.at(-1).style.fontSize = labelSize(drawn.svg);
      plateUnder(drawn.marks, marks.at(-1));
    }
  };

  const ensureLoaded = () => {
    if (data || loading) return;
    loading = Promise.resolve()
      .then(load)
      .then((loaded) => {
        data = loaded;
        if (pending && on) draw(pending);
        pending = null;
      })
      .catch((error) => {
        console.error("the map could not be loaded:", error);
        loading = null;
      });
  };

  setToggle();
  toggle.addEventListener("click", () => {
    on = !on;
    remember(on);
    setToggle();
    if (!on) {
      shown = null;
      show("map", false);
      $("map-area").classList.remove("shown");
      $("map-said").textContent = "";
    } else if (panel) {
      describe(panel);
    }
  });

  // At a question the region alone, until its answer.
  const clear = () => {
    pending = null;
    shown = null;
    $("map-said").textContent = "";
    if (!drawn) return;
    for (const path of drawn.shapes) path.setAttribute("class", "land");
    drawn.marks.replaceChildren();
    $("map-caption").textContent = IDLE;
    delete figure.dataset.nation;
  };

  // Each screen the drill shows: at a panel, the nation answered.
  function describe(meaning) {
    panel = meaning.phase === "panel" ? meaning : null;
    if (!panel) {
      clear();
      return;
    }
    show("map-area", true);
    if (!on) return;
    if (data) {
      draw(meaning);
      return;
    }
    pending = meaning;
    ensureLoaded();
  }
  return { describe };
}
