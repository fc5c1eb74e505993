// Opening a drill's page and playing keys on it, for tests that each start
// from a fresh page.

import path from "node:path";
import { pathToFileURL } from "node:url";

import { siteDir } from "./site.mjs";

// A fixed local time whose seconds vary the drills' random sequence, in a
// time zone half an hour off the hour.
export function fixedTime(seconds) {
  return new Date(Date.UTC(2026, 11, 22, 9, 41, seconds, 0));
}

export const frames = (page) =>
  page.evaluate(() => Number(document.querySelector("#screen").dataset.frames ?? 0));

export const waitForFirstFrame = (page) =>
  page.waitForFunction(() => document.querySelector("#screen").dataset.frames);

// Opens a drill in a context of its own: served from the site, or its
// single file from disk with the network off. Notes console errors and
// warnings, page errors and every request. `prepare(page)` runs before the
// page is opened (to route its requests).
export async function openDrill(
  shared,
  drill,
  { offline = false, seconds = 0, context: options, prepare } = {},
) {
  const context = await shared.browser.newContext({
    offline,
    timezoneId: "Asia/Kolkata",
    viewport: { width: 800, height: 600 },
    ...options,
  });
  await context.clock.setFixedTime(fixedTime(seconds));
  const page = await context.newPage();
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  await prepare?.(page);
  const url = offline
    ? pathToFileURL(path.join(siteDir, "offline", `${drill.page}.html`)).href
    : `${shared.site.origin}/${drill.page}.html`;
  await page.goto(url);
  await waitForFirstFrame(page);
  return { context, page, problems, requests, url };
}

// Runs `body` on a drill opened as openDrill opens it, and closes it after.
export async function withOpenDrill(shared, drill, options, body) {
  const opened = await openDrill(shared, drill, options);
  try {
    await body(opened);
  } finally {
    await opened.context.close();
  }
}

// Opens the served page `name` with its WebAssembly held back, at its
// loading notice; `release()` lets the WebAssembly through.
export async function openHeld(shared, page, name) {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route(`**/${name}.wasm`, async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(`${shared.site.origin}/${name}.html`, { waitUntil: "domcontentloaded" });
  await page.locator("#notice").waitFor();
  return release;
}

// Does something and waits for the drill to have taken it: a new frame, or
// its end.
export async function act(page, action) {
  const before = await frames(page);
  await action();
  await page.waitForFunction(
    (count) =>
      Number(document.querySelector("#screen").dataset.frames) > count ||
      !document.querySelector("#end").hidden,
    before,
  );
}

export const press = (page, key) => act(page, () => page.keyboard.press(key));
export const click = (page, selector) => act(page, () => page.click(selector));
export const onScreenKey = (page, label) => click(page, `#keys button:text-is("${label}")`);

// Waits until the site's worker has kept the page `name` for use offline
// (web/page/service-worker.mjs notes the pages it keeps).
export async function waitForKept(page, name) {
  for (;;) {
    const kept = await page.evaluate(async () => {
      const list = await caches.match("geovanta-kept-pages");
      return list ? list.json() : [];
    });
    if (kept.includes(name)) return;
    await page.waitForTimeout(100);
  }
}

// Windows of `windows` ([width, height] in CSS px) at 100, 200 and 400 %
// zoom as the page sees them: the window's CSS pixels shrink as the
// device's pixels per CSS pixel grow. Those under `least` CSS px across or
// down are left out.
export function atZooms(windows, least) {
  return windows.flatMap(([width, height]) =>
    [1, 2, 4]
      .map((zoom) => ({ zoom, width: Math.round(width / zoom), height: Math.round(height / zoom) }))
      .filter((size) => size.width >= least.width && size.height >= least.height),
  );
}
