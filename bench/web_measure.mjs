// Measures the web edition in headless Chromium, after the web build
// (cmake --workflow --preset web, or scripts/play --web):
//  - page weight per drill, gzip -9: the page, its program's script and
//    WebAssembly module, and the single file that works offline; the file
//    with every drill; the chooser;
//  - navigation start to the first full frame in the page, and to the
//    animation frame that paints it, served and from the file with every
//    drill, and served on a slow link (50 KB/s, 300 ms, the CPU slowed six
//    times);
//  - key press to the updated page, and to the next animation frame;
//  - each program's map (gzip -9), and the time from an answer's key to
//    its map shown: the first answer's, which asks for the map, and the
//    median of the others';
//  - on each other kind's page, key press to the updated page, and on the
//    where-question's its answer's key to the nation drawn on the map;
//  - a learn page's first frame, served, and with the largest progress the
//    codec accepts (engine::progress_limits) in its storage: its first
//    frame, an answer saved, the table shown, and the WebAssembly memory of
//    its modules then;
//  - the bytes a first visit transfers, as the site's server sends them
//    (brotli): to the drill's first frame, and by ten seconds after it,
//    its service worker, map and what the worker keeps included; goal at
//    most twice the first;
//  - the CPU the page takes while waiting at a question, and the timers and
//    animation frames it asks for meanwhile.
//
//   node bench/web_measure.mjs [drill page] [idle seconds]   (africa, 10)

import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

// The browser tests' driver, installed by scripts/setup --web.
import { chromiumFlags } from "../tests/browser/support/chromium_flags.mjs";
import { chromium } from "../tests/browser/support/packages.mjs";
import { serveSite } from "../web/tools/serve.mjs";

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const site = path.join(root, "build-web", "site");
const drills = JSON.parse(readFileSync(path.join(root, "build-web", "web", "drills.json"), "utf8"));
const chosen = process.argv[2] ?? "africa";
const idleSeconds = Number(process.argv[3] ?? 10);

const gzipped = (file) => gzipSync(readFileSync(path.join(site, file)), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(2)} ms`;

console.log("Page weight, gzip -9 (page + script + WebAssembly = served; single file)");
// Each drill's page of each kind (its program's module of that kind, which
// both editions' pages load), then its learn page (a module of its own).
const kindPages = drills.flatMap((drill) =>
  drill.kinds.flatMap((kind) => [
    { page: kind.page, module: kind.kind ? `${drill.program}-${kind.kind}` : drill.program },
    { page: `${kind.page}-learn`, module: `${kind.page}-learn` },
  ]),
);
for (const { page, module } of kindPages) {
  const parts = [`${page}.html`, `${module}.js`, `${module}.wasm`].map(gzipped);
  const served = parts.reduce((a, b) => a + b, 0);
  const single = gzipped(path.join("offline", `${page}.html`));
  console.log(
    `  ${page.padEnd(28)} ${kb(served).padStart(8)} (${parts.map(kb).join(" + ")}); ` +
      `single file ${kb(single)}`,
  );
}
console.log(
  `  every drill, one file (offline/geovanta.html) ${kb(gzipped(path.join("offline", "geovanta.html")))}`,
);
console.log(`  the chooser (index.html) ${kb(gzipped("index.html"))}`);
for (const program of new Set(drills.map((drill) => drill.program))) {
  console.log(`  ${program}'s map (${program}-map.json) ${kb(gzipped(`${program}-map.json`))}`);
}

const server = await serveSite(site);
const browser = await chromium.launch({
  executablePath: process.env.GEOVANTA_CHROMIUM ?? "/usr/bin/chromium",
  args: chromiumFlags,
});

// Counts what the page asks to be called back for, and notes when the
// first frame is painted.
function watchPage() {
  window.geovantaCallbacks = 0;
  for (const name of [
    "setTimeout",
    "setInterval",
    "requestAnimationFrame",
    "requestIdleCallback",
  ]) {
    const original = window[name];
    if (!original) continue;
    window[name] = function (...args) {
      window.geovantaCallbacks++;
      return original.apply(this, args);
    };
  }
  const frame = window.requestAnimationFrame.bind(window);
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.name === "geovanta-first-frame") {
        frame(() => {
          window.geovantaFirstPainted = performance.now();
        });
      }
    }
  }).observe({ type: "mark" });
}

const url = `${server.origin}/${chosen}.html`;
async function firstFrames(what, address, count, slow = false) {
  const loads = [];
  for (let i = 0; i < count; i++) {
    const context = await browser.newContext({ serviceWorkers: "block" });
    const page = await context.newPage();
    if (slow) {
      const cdp = await context.newCDPSession(page);
      await cdp.send("Network.enable");
      await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
      await cdp.send("Network.emulateNetworkConditions", {
        offline: false,
        latency: 300,
        downloadThroughput: 50 * 1024,
        uploadThroughput: 50 * 1024,
      });
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 6 });
    }
    await page.addInitScript(watchPage);
    await page.goto(address);
    await page.waitForFunction(() => window.geovantaFirstPainted !== undefined, null, {
      timeout: 60000,
    });
    loads.push(
      await page.evaluate(() => ({
        frame: performance.getEntriesByName("geovanta-first-frame")[0].startTime,
        painted: window.geovantaFirstPainted,
      })),
    );
    await context.close();
  }
  console.log(`\nNavigation start to first full frame, ${what}, ${count} loads (median / max)`);
  console.log(
    `  in the page      ${ms(median(loads.map((l) => l.frame)))} / ` +
      `${ms(Math.max(...loads.map((l) => l.frame)))}`,
  );
  console.log(
    `  painting frame   ${ms(median(loads.map((l) => l.painted)))} / ` +
      `${ms(Math.max(...loads.map((l) => l.painted)))}`,
  );
}
await firstFrames(`${chosen}, served`, url, 20);
await firstFrames(
  `${chosen}, from the file with every drill`,
  `${pathToFileURL(path.join(site, "offline", "geovanta.html")).href}#${chosen}`,
  20,
);
await firstFrames(`${chosen}, served on a slow link`, url, 3, true);
await firstFrames(`${chosen}'s learn page, served`, `${server.origin}/${chosen}-learn.html`, 20);

// A first visit's bytes: a server of its own for each visit, counting what
// it sends, and a context with nothing cached and its service worker on.
async function firstVisitBytes(pageName) {
  const own = await serveSite(site);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${own.origin}/${pageName}.html`);
    await page.waitForFunction(() => performance.getEntriesByName("geovanta-first-frame").length);
    const firstFrame = await page.evaluate(
      () =>
        performance.timeOrigin + performance.getEntriesByName("geovanta-first-frame")[0].startTime,
    );
    await page.waitForTimeout(10_000);
    const sum = (answers) => answers.reduce((total, answer) => total + answer.bytes, 0);
    const toFirstFrame = sum(own.sent.filter((answer) => answer.time <= firstFrame));
    const byTen = sum(own.sent.filter((answer) => answer.time <= firstFrame + 10_000));
    const files = new Set(own.sent.filter((answer) => answer.status === 200).map((a) => a.path));
    return { toFirstFrame, byTen, files: files.size };
  } finally {
    await context.close();
    await own.close();
  }
}
console.log(
  "\nA first visit, as the server sends it (brotli): to the first frame; by 10 s after it",
);
for (const pageName of [chosen, `${chosen}-learn`]) {
  const { toFirstFrame, byTen, files } = await firstVisitBytes(pageName);
  console.log(
    `  ${pageName.padEnd(20)} ${kb(toFirstFrame)}; ${kb(byTen)} (${files} files), ` +
      `${(byTen / toFirstFrame).toFixed(2)} times (goal: 2 at most)`,
  );
}

// A row's height on a laptop's window at 100, 200 and 400 % zoom (the CSS
// pixels shrink as the device's pixels per CSS pixel grow) and on a
// portrait phone.
console.log("\nRow height, CSS px (device px), and the screen's size in CSS px");
for (const [what, width, height, zoom] of [
  ["1366x768 at 100 %", 1366, 768, 1],
  ["1366x768 at 200 %", 683, 384, 2],
  ["1366x768 at 400 %", 342, 192, 4],
  ["phone, 320x568", 320, 568, 1],
]) {
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: zoom,
    serviceWorkers: "block",
  });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.querySelector("#screen").dataset.frames);
  const { row, screen } = await page.evaluate(() => {
    const box = (selector) => document.querySelector(selector).getBoundingClientRect();
    return { row: box("#screen .row").height, screen: box("#screen") };
  });
  console.log(
    `  ${what.padEnd(18)} ${row.toFixed(1)} (${(row * zoom).toFixed(1)}); ` +
      `${screen.width.toFixed(0)}x${screen.height.toFixed(0)}`,
  );
  await context.close();
}

// Key press to the page updated: from the keydown's time stamp to the
// grid's frame count changing (the drawing done), and to the animation
// frame after it.
const page = await browser.newPage();
await page.addInitScript(watchPage);
await page.goto(url);
await page.waitForFunction(() => window.geovantaFirstPainted !== undefined);
await page.evaluate(() => {
  window.geovantaTimes = [];
  let pressed = 0;
  window.addEventListener("keydown", (event) => (pressed = event.timeStamp), true);
  new MutationObserver(() => {
    const drawn = performance.now();
    requestAnimationFrame(() =>
      window.geovantaTimes.push({
        drawn: drawn - pressed,
        frame: performance.now() - pressed,
      }),
    );
  }).observe(document.querySelector("#screen"), {
    attributeFilter: ["data-frames"],
  });
});
const frames = () => page.evaluate(() => window.geovantaTimes.length);
const pressAndWait = async (key) => {
  const count = await frames();
  await page.keyboard.press(key);
  await page.waitForFunction((n) => window.geovantaTimes.length > n, count);
};
await pressAndWait("a");
for (let i = 0; i < 50; i++) {
  await pressAndWait("5"); // always wrong: the panel
  await pressAndWait(" "); // the same nation again
}
const times = (await page.evaluate(() => window.geovantaTimes)).slice(1);
console.log(`\nKey press to updated page, ${times.length} keys (median / max)`);
console.log(
  `  page updated     ${ms(median(times.map((t) => t.drawn)))} / ` +
    `${ms(Math.max(...times.map((t) => t.drawn)))}`,
);
console.log(
  `  next frame       ${ms(median(times.map((t) => t.frame)))} / ` +
    `${ms(Math.max(...times.map((t) => t.frame)))}`,
);

// An answer's key to its map shown: from the keydown's time stamp to the
// map's caption saying the nation, and to the animation frame after it.
// The first answer asks for the map; the others draw it from what came.
{
  const mapPage = await browser.newPage();
  await mapPage.goto(url);
  await mapPage.waitForFunction(() => document.querySelector("#screen").dataset.frames);
  await mapPage.evaluate(() => {
    window.geovantaMapTimes = [];
    let pressed = 0;
    window.addEventListener("keydown", (event) => (pressed = event.timeStamp), true);
    new MutationObserver(() => {
      if (!document.querySelector("#map").dataset.nation) return;
      const shown = performance.now();
      requestAnimationFrame(() =>
        window.geovantaMapTimes.push({
          shown: shown - pressed,
          frame: performance.now() - pressed,
        }),
      );
    }).observe(document.querySelector("#map"), { attributeFilter: ["data-nation"] });
  });
  const shownCount = () => mapPage.evaluate(() => window.geovantaMapTimes.length);
  await mapPage.keyboard.press("a");
  await mapPage.waitForFunction(() => document.querySelector("#reader-options button"));
  for (let i = 0; i < 31; i++) {
    const count = await shownCount();
    await mapPage.keyboard.press("5");
    await mapPage.waitForFunction((n) => window.geovantaMapTimes.length > n, count);
    await mapPage.keyboard.press(" ");
    await mapPage.waitForFunction(() => !document.querySelector("#map").dataset.nation);
  }
  const mapTimes = await mapPage.evaluate(() => window.geovantaMapTimes);
  const rest = mapTimes.slice(1);
  console.log("\nAn answer's key to its map shown (first answer; median / max of the next 30)");
  console.log(
    `  map drawn        ${ms(mapTimes[0].shown)}; ${ms(median(rest.map((t) => t.shown)))} / ` +
      `${ms(Math.max(...rest.map((t) => t.shown)))}`,
  );
  console.log(
    `  next frame       ${ms(mapTimes[0].frame)}; ${ms(median(rest.map((t) => t.frame)))} / ` +
      `${ms(Math.max(...rest.map((t) => t.frame)))}`,
  );
  await mapPage.close();
}

// Each kind's page beside the drill's own: key press to the updated page,
// as above (the nation of a capital: a wrong answer, then the space bar;
// where a nation lies: a place's digit, then the space bar; the capital
// typed: letters into its field, then Backspaces), and for where a nation
// lies its digit's answer to the nation drawn on the map. Goals: 2 ms
// median to the page updated; 50 ms median to the map drawn.
const kindKeys = {
  reverse: (i) => (i % 2 === 0 ? "5" : " "),
  where: (i) => (i % 2 === 0 ? "1" : " "),
  type: (i) => (i % 20 < 10 ? "x" : "Backspace"),
};
async function kindTimes(kind) {
  const name = drills.find((d) => d.page === chosen).kinds.find((k) => k.kind === kind).page;
  const kindPage = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await kindPage.goto(`${server.origin}/${name}.html`);
  await kindPage.waitForFunction(() => document.querySelector("#screen").dataset.frames);
  await kindPage.evaluate(() => {
    window.geovantaTimes = [];
    window.geovantaMapTimes = [];
    let pressed = 0;
    window.addEventListener("keydown", (event) => (pressed = event.timeStamp), true);
    new MutationObserver(() => window.geovantaTimes.push(performance.now() - pressed)).observe(
      document.querySelector("#screen"),
      { attributeFilter: ["data-frames"] },
    );
    new MutationObserver(() => {
      if (document.querySelector("#map").dataset.nation) {
        window.geovantaMapTimes.push(performance.now() - pressed);
      }
    }).observe(document.querySelector("#map"), { attributeFilter: ["data-nation"] });
  });
  const count = () => kindPage.evaluate(() => window.geovantaTimes.length);
  const press = async (key) => {
    const before = await count();
    await kindPage.keyboard.press(key);
    await kindPage.waitForFunction((n) => window.geovantaTimes.length > n, before);
  };
  await press("a");
  if (kind === "where") await kindPage.waitForSelector("#map-frame .places [data-place]");
  for (let i = 0; i < 100; i++) {
    await press(kindKeys[kind](i));
    if (kind === "where" && i % 2 === 1) {
      await kindPage.waitForSelector("#map-frame .places [data-place]");
    }
  }
  const times = (await kindPage.evaluate(() => window.geovantaTimes)).slice(1);
  const mapTimes = (await kindPage.evaluate(() => window.geovantaMapTimes)).slice(1);
  await kindPage.close();
  return { name, times, mapTimes };
}
console.log("\nEach kind's page: key press to updated page (median / max; goal 2 ms median)");
for (const kind of Object.keys(kindKeys)) {
  const { name, times, mapTimes } = await kindTimes(kind);
  console.log(
    `  ${name.padEnd(20)} ${ms(median(times))} / ${ms(Math.max(...times))}, ${times.length} keys`,
  );
  if (mapTimes.length > 0) {
    console.log(
      `  ${name.padEnd(20)} answer to map drawn ${ms(median(mapTimes))} / ` +
        `${ms(Math.max(...mapTimes))}, ${mapTimes.length} answers (goal 50 ms median)`,
    );
  }
}

// Idle at a question.
await page.evaluate(() => {
  window.geovantaCallbacks = 0;
});
const cdp = await page.context().newCDPSession(page);
await cdp.send("Performance.enable");
const taskTime = async () =>
  (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
const before = await taskTime();
await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
const busy = (await taskTime()) - before;
const callbacks = await page.evaluate(() => window.geovantaCallbacks);
console.log(`\nWaiting at a question for ${idleSeconds} s`);
console.log(
  `  main thread busy ${ms(busy * 1000)}, ${((busy / idleSeconds) * 100).toFixed(3)} % of a core`,
);
console.log(`  timers and animation frames asked for: ${callbacks}`);

// The learn page with the largest progress the codec accepts: the
// edition's nations, then kept ones up to 7000 lines of the longest.
const learnUrl = `${server.origin}/${chosen}-learn.html`;
const largeContext = await browser.newContext({ serviceWorkers: "block" });
const largePage = await largeContext.newPage();
await largePage.addInitScript(() => {
  window.geovantaMemories = [];
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = async (...args) => {
      const made = await original.apply(WebAssembly, args);
      for (const value of Object.values((made.instance ?? made).exports)) {
        if (value instanceof WebAssembly.Memory) window.geovantaMemories.push(value);
      }
      return made;
    };
  }
});
await largePage.addInitScript(watchPage);
await largePage.goto(learnUrl);
await largePage.waitForFunction(() => window.geovantaFirstPainted !== undefined);
await largePage.click("#progress-show");
await largePage.locator("#progress").waitFor();
const nations = await largePage
  .locator("#progress-rows tr td:first-child")
  .evaluateAll((cells) => cells.map((cell) => cell.textContent));
const today = new Date().toISOString().slice(0, 10);
const lines = ["geovanta progress 2", "new-per-day 99", ...nations.map((n) => `0 - - - ${n}`)];
for (let k = nations.length; k < 7000; k++) {
  lines.push(`3652 9999-12-31 ${today} 1970-01-01 ${`Kept ${k} `.padEnd(100, "x")}`);
}
const largest = [...lines, "end", ""].join("\n");
await largePage.evaluate(
  ([name, value]) => localStorage.setItem(name, value),
  [`geovanta.progress.${chosen}`, largest],
);
await largePage.reload();
await largePage.waitForFunction(() => window.geovantaFirstPainted !== undefined);
const memories = () =>
  largePage.evaluate(() =>
    window.geovantaMemories.map((m) => `${(m.buffer.byteLength / 1048576).toFixed(1)} MiB`),
  );
const largeFrame = await largePage.evaluate(
  () => performance.getEntriesByName("geovanta-first-frame")[0].startTime,
);
console.log(`
A learn page with the largest progress (${kb(largest.length)}, 7000 lines), served`);
console.log(`  first full frame ${ms(largeFrame)}; memory ${(await memories()).join(", ")}`);
const saveStart = Date.now();
await largePage.keyboard.press("a");
await largePage.keyboard.press("1");
await largePage.waitForFunction(
  (before) => localStorage.getItem(`geovanta.progress.${before[0]}`) !== before[1],
  [chosen, largest],
);
console.log(
  `  an answer saved in ${ms(Date.now() - saveStart)}; memory ${(await memories()).join(", ")}`,
);
await largePage.click("#progress-show");
await largePage.locator("#progress").waitFor();
console.log(
  `  the table shown: memory ${(await memories()).join(", ")} (the drill's, the panel's)`,
);
await largeContext.close();

await browser.close();
await server.close();
