// The served site's service worker: it keeps the site in a cache, from the
// list of files and their content hashes that the build gives it, and
// serves it from there, so that the drills work offline after a first
// visit. A new build is a new list, hence a new worker, which the browser
// fetches at the next visit: it caches the new files, takes over and drops
// the old cache. It does nothing else, and nothing while a drill waits.

// Written by the build: each file and the hash of its content, and the
// build's version, from them all.
import { files, version } from "geovanta:site";

const cacheName = `geovanta-${version}`;
const scope = new URL("./", self.location).pathname;

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      await cache.addAll(
        Object.entries(files).map(
          ([name, integrity]) => new Request(name, { cache: "reload", integrity }),
        ),
      );
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name !== cacheName) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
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
