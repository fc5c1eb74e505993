// Where the map (map.mjs) goes until its code has come: the page's first
// load carries none of it, so that the first frame waits for nothing, and
// at the first screen the drill describes (its introduction, just after
// the first frame) `loadMap` brings its code (a served page fetches it
// then), the way to its data, and on a page that asks where a nation lies
// the code of its marks (map-marks.mjs). The map's place is laid out from the
// start (drill.css); what it draws is the screen described last.

// `answer(place)` answers a where-question with the place tapped on the
// map (its number, 1 to 5).
export function mapSlot(loadMap, today, answer) {
  let map = null;
  let loading = null;
  let latest = null;
  return {
    describe(meaning) {
      latest = meaning;
      if (map) {
        map.describe(meaning);
        return;
      }
      if (loading) return;
      loading = Promise.resolve()
        .then(loadMap)
        .then(({ createMap, loadData, marks }) => {
          map = createMap({ load: loadData, today, marks, answer });
          map.describe(latest);
        })
        .catch((error) => {
          console.error("the map could not be loaded:", error);
          loading = null;
        });
    },
  };
}
