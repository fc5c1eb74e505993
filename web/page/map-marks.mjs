// The five places of a where-question on the map (map.mjs draws them from
// this module, which only the pages of that kind carry): each a numbered
// mark at a point well inside its nation, where the drill's facts put it
// (the map's "m" of the nation), and each place's shape, either of which
// answers as the place's digit does when tapped or clicked.

// A mark's radius in CSS pixels where the marks stand far enough apart, and
// the least it shrinks to where they stand closer (a phone's map), so that
// no two overlap.
const MARK_PX = 12;
const LEAST_MARK_PX = 7;

// The radius that keeps every two of the marks apart, at `scale` CSS px to
// a map unit.
function markRadius(marks, scale) {
  let nearest = Infinity;
  for (let i = 0; i < marks.length; i++) {
    for (let j = i + 1; j < marks.length; j++) {
      const [dx, dy] = [marks[i][0] - marks[j][0], marks[i][1] - marks[j][1]];
      nearest = Math.min(nearest, Math.hypot(dx, dy) * scale);
    }
  }
  return Math.max(LEAST_MARK_PX, Math.min(MARK_PX, nearest / 2 - 1));
}

// Draws the places of `meaning` into `group`, the places' shapes among
// `shapes` (the map's paths, a nation's at its place in the table less one)
// marked as such; `element` makes an SVG element.
export function drawPlaces({ group, shapes, meaning, scale, element }) {
  for (const place of meaning.places) shapes[place - 1]?.classList.add("place");
  const radius = markRadius(meaning.marks, scale) / scale;
  group.replaceChildren(
    ...meaning.marks.map(([x, y], i) => {
      const mark = element("g", { class: "place-mark", "data-place": String(i + 1) });
      const digit = element("text", { x, y, class: "place-digit" });
      digit.textContent = String(i + 1);
      digit.style.fontSize = `${1.4 * radius}px`;
      mark.append(element("circle", { cx: x, cy: y, r: radius }), digit);
      return mark;
    }),
  );
}

// Takes the places away: the marks and their shapes' mark.
export function clearPlaces(group, shapes) {
  for (const shape of shapes) shape.classList.remove("place");
  group.replaceChildren();
}

// The place (1 to 5) that a tap or click on `target` chooses: a mark, or a
// place's shape; 0 for anything else.
export function placeAt(target, meaning, shapes) {
  const mark = target.closest?.("[data-place]");
  if (mark) return Number(mark.dataset.place);
  const index = shapes.indexOf(target);
  return index < 0 ? 0 : meaning.places.indexOf(index + 1) + 1;
}
