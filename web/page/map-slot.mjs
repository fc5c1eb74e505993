// Where the map (map.mjs) goes until its code has come: the page's first
// load carries none of it, so that the first frame waits for nothing, and
// at the first screen the drill describes (its introduction, just after
// the first frame) `loadMap` brings its code (a served page fetches it
// then) and the way to its data. The map's place is laid out from the
// start (drill.css); what it draws is the screen described last.

export function mapSlot(loadMap, today) {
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
        .then(({ createMap, loadData }) => {
          map = createMap({ load: loadData, today });
          map.describe(latest);
        })
        .catch((error) => {
          console.error("the map could not be loaded:", error);
          loading = null;
        });
    },
  };
}
