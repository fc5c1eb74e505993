// Where the map (map.mjs) goes until it is needed: the page's first load
// carries none of it, and at the first panel `loadMap` brings its code (a
// served page fetches it then) and the way to its data.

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
      if (meaning.phase !== "panel" || loading) return;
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
