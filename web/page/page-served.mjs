// The script of a served drill or learn page. The build bundles it with the
// page's modules; "geovanta:page" is what the build says of the page: the
// module it loads, the drill's arguments and, on a learn page, the drill
// whose progress it keeps.

import page from "geovanta:page";

import { startDrill } from "./drill.mjs";
import { fetchModule, keepOffline } from "./loading.mjs";

keepOffline();
startDrill({ load: () => fetchModule(page.module), args: page.args, learn: page.learn });
