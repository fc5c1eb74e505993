// The served site's service worker: it keeps the site's files in a cache,
// from the list of files and their content hashes that the build gives it,
// and serves them from there, so that what was visited works offline. A
// first visit keeps only what every drill shares (the map's and the end
// screen's code, the licences, the manifest, the page's icon); each page
// then asks for its own files to be kept (loading.mjs), the chooser too,
// and the chooser's "Keep every drill on this device" for all of them. A new build is a new list, hence a new worker,
// which the browser fetches at the next visit: it keeps what the old one
// kept, taking the files that did not change from the old cache, takes
// over and drops the old cache. It does nothing while a drill waits.

// Written by the build: each file and the hash of its content, the files
// every page shares, each page's own, and the build's version.
import { files, pages, shared, version } from "geovanta:site";

const cacheName = `geovanta-${version}`;
const scope = new URL("./", self.location).pathname;
// Beside each file kept, the hash it was kept with; and the pages kept,
// which a new worker keeps in its turn.
const HASH = "x-geovanta-integrity";
const KEPT = "geovanta-kept-pages";

// A file kept in any of the site's caches with the hash it has now.
async function keptCopy(name) {
  for (const key of await caches.keys()) {
    if (!key.startsWith("geovanta-")) continue;
    const copy = await (await caches.open(key)).match(name);
    if (copy?.headers.get(HASH) === files[name]) return copy;
  }
  return null;
}

// Keeps one file: nothing to do when kept already, else a copy of another
// cache's, else from the network (the browser's own cache checked first,
// its copy used only where the server says it is current).
async function keepFile(cache, name) {
  const here = await cache.match(name);
  if (here?.headers.get(HASH) === files[name]) return;
  const copy = await keptCopy(name);
  const response =
    copy ?? (await fetch(new Request(name, { cache: "no-cache", integrity: files[name] })));
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const headers = {
    "content-type": response.headers.get("content-type") ?? "",
    [HASH]: files[name],
  };
  await cache.put(name, new Response(await response.blob(), { headers }));
}

async function keptPages(cache) {
  const list = await cache.match(KEPT);
  return list ? await list.json() : [];
}

async function noteKept(cache, names) {
  const kept = [...new Set([...(await keptPages(cache)), ...names])].sort();
  await cache.put(KEPT, new Response(JSON.stringify(kept)));
}

// Keeps the files of the pages named, and says how far it has got after
// each file (`progress`: files kept, files in all).
async function keepPages(names, progress = () => {}) {
  const known = names.filter((name) => Object.hasOwn(pages, name));
  const wanted = [...new Set([...shared, ...known.flatMap((name) => pages[name])])];
  const cache = await caches.open(cacheName);
  let done = 0;
  for (const name of wanted) {
    await keepFile(cache, name);
    progress(++done, wanted.length);
  }
  await noteKept(cache, known);
  return known;
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      await keepPages([]);
      await self.skipWaiting();
    })(),
  );
});

// What the old caches kept is kept in the new one, then they are dropped.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const old = (await caches.keys()).filter(
        (name) => name.startsWith("geovanta-") && name !== cacheName,
      );
      const before = [];
      for (const name of old) before.push(...(await keptPages(await caches.open(name))));
      try {
        await keepPages(before);
      } catch (error) {
        // Offline at the update: the pages come back as they are visited.
        console.error("geovanta: the pages kept before could not all be kept again", error);
      }
      for (const name of old) await caches.delete(name);
      await self.clients.claim();
    })(),
  );
});

// A page's asks, each answered on the port it comes with:
//  - { keep: [page names] } or { keep: "every page" }: keeps their files,
//    telling { kept, of } as it goes and { done: [page names] } at the end,
//    or { failed: reason };
//  - { ask: "kept" }: { kept: [page names kept], every: whether all are }.
self.addEventListener("message", (event) => {
  const port = event.ports[0];
  const ask = event.data ?? {};
  if (!port) return;
  if (ask.ask === "kept") {
    event.waitUntil(
      (async () => {
        const kept = await keptPages(await caches.open(cacheName));
        port.postMessage({ kept, every: Object.keys(pages).every((name) => kept.includes(name)) });
      })(),
    );
    return;
  }
  if (!ask.keep) return;
  const names = ask.keep === "every page" ? Object.keys(pages) : ask.keep;
  event.waitUntil(
    keepPages(names, (kept, of) => port.postMessage({ kept, of })).then(
      (done) => port.postMessage({ done }),
      (error) => port.postMessage({ failed: String(error?.message ?? error) }),
    ),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (!url.pathname.startsWith(scope)) return;
  const name = url.pathname.slice(scope.length) || "index.html";
  if (!(name in files)) return;
  event.respondWith((async () => (await caches.match(name, { cacheName })) ?? fetch(request))());
});
