// The script of the served chooser (index.html): each drill's progress,
// counted by the chooser's module (chooser.js), the site kept for use
// offline, and "Keep every drill on this device", which asks the site's
// worker for every page and says how far it has got and when it is done.

import { showChooserProgress } from "./chooser.mjs";
import { $ } from "./dom.mjs";
import { askWorker, fetchModule, keepOffline } from "./loading.mjs";

const EVERY_KEPT = "Every drill is kept on this device: each plays without a network.";

function offerKeepingEvery() {
  const button = $("keep-every");
  const said = $("keep-said");
  if (!("serviceWorker" in navigator)) {
    button.hidden = true;
    said.textContent = "This browser cannot keep the drills for use without a network.";
    return;
  }
  askWorker({ ask: "kept" }).then(
    ({ every }) => {
      if (every) said.textContent = EVERY_KEPT;
    },
    () => {},
  );
  button.addEventListener("click", async () => {
    button.disabled = true;
    said.textContent = "Keeping every drill on this device ...";
    try {
      await askWorker({ keep: "every page" }, ({ kept, of }) => {
        if (of) said.textContent = `Keeping every drill on this device: ${kept} of ${of} files.`;
      });
      said.textContent = EVERY_KEPT;
    } catch (error) {
      console.error("geovanta: every drill could not be kept", error);
      said.textContent =
        "Not every drill could be kept: check the connection and try again. What is kept stays.";
    } finally {
      button.disabled = false;
    }
  });
}

keepOffline("index");
offerKeepingEvery();
showChooserProgress(async (options) => {
  const { createDrill: createChooser, wasmBinary } = await fetchModule("chooser");
  return createChooser({ ...options, wasmBinary });
});
