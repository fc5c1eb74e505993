// The map beside the screen (above it on an upright window): the region
// drawn plain from the introduction on, and after each answer the nation
// asked filled in, its neighbours outlined, its capital marked and, after a
// right answer, named on a plate beside the nation (plate.mjs); a nation
// too small to see at the size the map is drawn ringed at its capital. A
// sentence says the same ("Mali, in Western Africa; neighbours: Algeria,
// Niger, ...; capital Bamako"), announced once with each verdict. The map
// of the program's era comes from `load` (editions/maps/, written by
// scripts/editions/generate.js); a button turns the map off and on, and
// the browser remembers which. The map's place is laid out by the style
// sheet before any of this arrives, so that nothing moves when it does.

import { $ } from "./dom.mjs";
import { placePlate } from "./plate.mjs";

const SVG = "http://www.w3.org/2000/svg";
const REMEMBERED = "geovanta-map";
// The marks' sizes in CSS pixels, whatever the size the map is drawn at:
// a capital's dot, the ring around a nation too small to see, and the
// least size of a capital's name (a phone's width makes a map unit under
// half a pixel). A nation is too small to see when its shape is under
// SMALLEST px across both ways.
const DOT_PX = 3.5;
const RING_PX = 11;
const LABEL_LEAST_PX = 14;
const SMALLEST_PX = 6;
// A capital's name is 16 map units where the map is drawn large enough.
const LABEL_UNITS = 16;
const IDLE = "The map of the drill's region: after each answer, the nation asked.";

// A caption longer than its room scrolls, and so takes the focus that
// scrolling it by keyboard needs.
function reachable(caption) {
  if (caption.scrollHeight > caption.clientHeight + 1) caption.tabIndex = 0;
  else caption.removeAttribute("tabindex");
}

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

// CSS pixels to a map unit, as the map is drawn now (0 while not laid out).
const scaleOf = (svg) => svg.getScreenCTM()?.a ?? 0;

// The same, read once for each size the map takes (redrawOnResize forgets
// it): reading it lays the page out, which a question's marks would
// otherwise do at every screen.
function scaleNow(drawn) {
  drawn.scale ||= scaleOf(drawn.svg);
  return drawn.scale || 1;
}

// The marks of the nation asked, at the size the map is drawn: a ring
// where its shape is too small to see, its capital's dot, and after a
// right answer its capital's name on a plate beside it.
function drawMarks(drawn, map, nation, right) {
  const scale = scaleNow(drawn);
  const shape = drawn.shapes[drawn.index].getBBox();
  const tooSmall = Math.max(shape.width, shape.height) * scale < SMALLEST_PX;
  const [x, y] = nation.a;
  const marks = [];
  const ring = RING_PX / scale;
  if (tooSmall) marks.push(element("circle", { cx: x, cy: y, r: ring, class: "ring" }));
  marks.push(element("circle", { cx: x, cy: y, r: DOT_PX / scale, class: "capital" }));
  drawn.marks.replaceChildren(...marks);
  drawn.svg.dataset.ring = String(tooSmall);
  if (!right) return;
  const label = element("text", { x, y, class: "label" });
  label.textContent = nation.c;
  label.style.fontSize = `${Math.max(LABEL_UNITS, LABEL_LEAST_PX / scale)}px`;
  drawn.marks.appendChild(label);
  // The nation as the plate must keep clear of it: its shape, and its
  // ring where it has one.
  const avoid = tooSmall
    ? { x: x - ring, y: y - ring, width: 2 * ring, height: 2 * ring }
    : { x: shape.x, y: shape.y, width: shape.width, height: shape.height };
  placePlate({
    marks: drawn.marks,
    label,
    nation: drawn.shapes[drawn.index],
    avoid,
    capital: [x, y],
    bounds: { width: map.width, height: map.height },
    scale,
  });
}

// What a page's map holds as the drill goes: whether it is on, the map
// once loaded, the region once drawn, the nation and verdict drawn (as
// "index|named"), and the screen shown last.
function mapState({ load, today, marks }) {
  return {
    load,
    today,
    marks,
    on: remembered(),
    data: null,
    loading: null,
    drawn: null,
    shown: null,
    latest: { phase: "other" },
  };
}

const eraOf = (map) => (map.today ? map.data.today : map.data.classic);

// The caption's text; whether it scrolls is seen at the next frame, once
// laid out, rather than by laying the page out in the middle of a screen.
let captionChecked = null;
function setCaption(text) {
  const caption = $("map-caption");
  caption.textContent = text;
  captionChecked ??= requestAnimationFrame(() => {
    captionChecked = null;
    reachable(caption);
  });
}

function ensureDrawn(map) {
  if (map.drawn || !map.data) return;
  map.drawn = drawRegion(map.data, eraOf(map));
  $("map-frame").replaceChildren(map.drawn.svg);
}

// The nation as the drill names it: its place in the edition's table,
// which the map's nations keep; for the kinds beyond the drill's own, the
// nation the answer stands for, its capital named unless the same nation
// is asked again (web/page_data.h).
function drawAnswer(map, meaning) {
  const index = (meaning.shown ?? meaning.nation) - 1;
  const named = meaning.named ?? meaning.right;
  const nation = eraOf(map).n[index];
  if (!nation) return;
  const key = `${index}|${named}`;
  if (key === map.shown) return;
  map.shown = key;
  const { drawn } = map;
  for (const path of drawn.shapes) path.setAttribute("class", "land");
  for (const i of nation.b) drawn.shapes[i].setAttribute("class", "land neighbour");
  drawn.shapes[index].setAttribute("class", "land asked");
  drawn.index = index;
  drawn.nation = nation;
  drawn.right = named;
  drawMarks(drawn, map.data, nation, named);
  const sentence = mapSentence(eraOf(map), nation, named);
  setCaption(sentence);
  $("map-said").textContent = sentence;
  $("map").dataset.nation = nation.n;
}

// At an introduction or a question the region alone, until its answer.
function clearAnswer(map) {
  map.shown = null;
  $("map-said").textContent = "";
  setCaption(IDLE);
  delete $("map").dataset.nation;
  if (!map.drawn) return;
  for (const path of map.drawn.shapes) path.setAttribute("class", "land");
  map.drawn.marks.replaceChildren();
  map.drawn.index = undefined;
}

// A where-question's places (map-marks.mjs), on a page that asks it, and
// the map's words for them.
const asksPlaces = (map) => map.marks && map.latest.places && map.latest.phase === "question";

function showPlaces(map) {
  const { drawn } = map;
  drawn.places ??= drawn.svg.appendChild(element("g", { class: "places" }));
  map.marks.drawPlaces({
    group: drawn.places,
    shapes: drawn.shapes,
    meaning: map.latest,
    scale: scaleNow(drawn),
    element,
  });
  setCaption(map.latest.mapWords);
}

function showLatest(map) {
  if (!map.on || !map.data) return;
  ensureDrawn(map);
  if (map.drawn.places) map.marks.clearPlaces(map.drawn.places, map.drawn.shapes);
  if (map.latest.phase === "panel") drawAnswer(map, map.latest);
  else clearAnswer(map);
  if (asksPlaces(map)) showPlaces(map);
}

function ensureLoaded(map) {
  if (map.data || map.loading || !map.on) return;
  map.loading = Promise.resolve()
    .then(map.load)
    .then((loaded) => {
      map.data = loaded;
      showLatest(map);
    })
    .catch((error) => {
      console.error("the map could not be loaded:", error);
      map.loading = null;
    });
}

// Drawn again at its new size, since the marks and the plate are sized in
// CSS pixels.
function redrawOnResize(map) {
  let resizing = false;
  new ResizeObserver(() => {
    reachable($("map-caption"));
    const { drawn } = map;
    if (drawn) drawn.scale = 0;
    if (resizing || !drawn || (drawn.index === undefined && !asksPlaces(map))) return;
    resizing = true;
    requestAnimationFrame(() => {
      resizing = false;
      if (drawn.index !== undefined) drawMarks(drawn, map.data, drawn.nation, drawn.right);
      if (asksPlaces(map)) showPlaces(map);
    });
  }).observe($("map-frame"));
}

// The button that turns the map off and on, and the one that shows its
// sentence in a window too small for the map.
function wireButtons(map) {
  const area = $("map-area");
  const toggle = $("map-toggle");
  const setToggle = () => {
    toggle.setAttribute("aria-pressed", String(map.on));
    toggle.textContent = map.on ? "Hide the map" : "Show the map";
    area.classList.toggle("off", !map.on);
  };
  setToggle();
  toggle.addEventListener("click", () => {
    map.on = !map.on;
    remember(map.on);
    setToggle();
    if (!map.on) {
      map.shown = null;
      $("map-said").textContent = "";
      return;
    }
    ensureLoaded(map);
    showLatest(map);
  });
  $("map-words").addEventListener("click", () => {
    const open = !area.classList.contains("words");
    area.classList.toggle("words", open);
    $("map-words").setAttribute("aria-expanded", String(open));
  });
}

// `marks` is map-marks.mjs on a page that asks where a nation lies, and
// `answer(place)` answers its question with a place.
export function createMap({ load, today, marks = null, answer = () => {} }) {
  const map = mapState({ load, today, marks });
  redrawOnResize(map);
  // A tap or click on a place of a where-question answers it. Pressed, it
  // keeps the focus where it is, as the screen does, so that the drill
  // never seems left between the press and the answer.
  const placeOf = (event) =>
    map.drawn && asksPlaces(map) ? marks.placeAt(event.target, map.latest, map.drawn.shapes) : 0;
  $("map-frame").addEventListener("pointerdown", (event) => {
    if (placeOf(event) > 0) event.preventDefault();
  });
  $("map-frame").addEventListener("click", (event) => {
    const place = placeOf(event);
    if (place > 0) answer(place);
  });
  wireButtons(map);
  $("map-caption").textContent = IDLE;

  // Each screen the drill shows: the region, and at a panel the nation
  // answered.
  function describe(meaning) {
    map.latest = meaning;
    ensureLoaded(map);
    if (map.latest.phase !== "panel") map.shown = null;
    showLatest(map);
  }
  return { describe };
}
