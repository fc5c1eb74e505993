// The script of the served chooser (index.html): each drill's progress, and
// the site kept for use offline.

import { showChooserProgress } from "./chooser.mjs";
import { keepOffline } from "./loading.mjs";

keepOffline();
showChooserProgress();
