// The script of the served chooser (index.html): each drill's progress,
// counted by the chooser's module (chooser.js), and the site kept for use
// offline.

import { showChooserProgress } from "./chooser.mjs";
import { fetchModule, keepOffline } from "./loading.mjs";

keepOffline();
showChooserProgress(async (options) => {
  const { createDrill: createChooser, wasmBinary } = await fetchModule("chooser");
  return createChooser({ ...options, wasmBinary });
});
