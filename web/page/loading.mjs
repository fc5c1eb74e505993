// Loading the drill's program and what may go wrong with it. Three faults
// are told apart, each to the learner in plain words and to the console
// with its cause:
//  - a part that did not arrive: the module's script or its WebAssembly
//    could not be fetched (no network, a server's error, a blocked file);
//  - the program's: the WebAssembly could not be compiled or started, or it
//    stopped (a trap, an abort);
//  - the page's: something the page does for the drill failed.
// After any of them the drill takes no more keys.

import { $ } from "./dom.mjs";

const TOLD = {
  missing:
    "The drill could not be loaded: part of it did not arrive. " +
    "Check the connection and reload the page.",
  program:
    "The drill's program failed in this browser and the drill has stopped. " +
    "Reload the page to start again.",
  page: "The drill has stopped because of a fault in this page. Reload the page to start again.",
};
const LOGGED = {
  missing: "geovanta: the drill's program did not arrive",
  program: "geovanta: the drill's WebAssembly failed",
  page: "geovanta: the page failed the drill",
};

export function showNotice(text) {
  $("notice").textContent = text;
  $("notice").hidden = !text;
}

const isWebAssemblyFault = (error) =>
  error instanceof WebAssembly.CompileError ||
  error instanceof WebAssembly.LinkError ||
  error instanceof WebAssembly.RuntimeError;

// Stops the drill for a fault of the kind `kind` (see TOLD), once: the
// first fault is the one that counts.
function stopFor(run, kind, cause) {
  if (run.fault) return;
  run.fault = kind;
  run.running = false;
  console.error(LOGGED[kind], cause);
  $("drill").classList.add("failed");
  showNotice(TOLD[kind]);
}

// The drill's calls into the page, each of which stops the drill as the
// page's fault when it throws; the error goes on, so that the program
// stops there too.
function guarded(run, calls) {
  const guard = (call) =>
    function (...args) {
      try {
        return call.apply(this, args);
      } catch (error) {
        stopFor(run, "page", error);
        throw error;
      }
    };
  return Object.fromEntries(
    Object.entries(calls).map(([name, call]) => [
      name,
      typeof call === "function" ? guard(call) : call && guarded(run, call),
    ]),
  );
}

// A fault that nothing caught: the program's own, or the page's.
function watchUncaught(run) {
  const uncaught = (error) => stopFor(run, isWebAssemblyFault(error) ? "program" : "page", error);
  // An error event without an error is the browser's notice, not a fault
  // (a resize observer's loop, for one).
  addEventListener("error", (event) => event.error && uncaught(event.error));
  addEventListener("unhandledrejection", (event) => uncaught(event.reason));
}

// Begins to load the drill: `load` gives the module maker (`createDrill`)
// and, where the page has it, the WebAssembly itself (`wasmBinary`). Called
// first, so that the module arrives while the page is set up; null where
// the browser has no WebAssembly.
export function beginLoading(load) {
  if (typeof WebAssembly !== "object") return null;
  return load().then(
    (parts) => ({ parts }),
    (error) => ({ error }),
  );
}

// Starts the drill once it is loaded; `geovanta` holds the page's calls
// that the drill makes.
export async function startLoaded(run, loading, { args, geovanta }) {
  if (!loading) {
    showNotice("This drill needs WebAssembly, which this browser does not have or has turned off.");
    return;
  }
  showNotice("Loading ...");
  watchUncaught(run);
  const { parts, error } = await loading;
  if (error) {
    stopFor(run, "missing", error);
    return;
  }
  try {
    run.instance = await parts.createDrill({
      arguments: args,
      geovanta: guarded(run, geovanta),
      ...(parts.wasmBinary ? { wasmBinary: parts.wasmBinary } : {}),
    });
  } catch (error) {
    stopFor(run, "program", error);
  }
}

// A served page's module and its WebAssembly, fetched side by side.
export async function fetchModule(name) {
  const script = new URL(`${name}.js`, location.href).href;
  const [module, wasmBinary] = await Promise.all([import(script), fetchBytes(`${name}.wasm`)]);
  return { createDrill: module.default, wasmBinary };
}

async function fetchBytes(url) {
  const response = await fetch(url, { credentials: "same-origin" });
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

// The WebAssembly of a page that holds it, from its base64 text of the
// module gzipped.
export async function inflate(base64) {
  const bytes = Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0));
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Served pages are kept for use offline by the site's worker
// (service-worker.mjs): what every page shares at its first visit, and the
// page named `name` (its page, module and map), asked for once it has
// loaded. A page that cannot register the worker plays all the same; the
// console says why.
export function keepOffline(name) {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  addEventListener("load", async () => {
    try {
      await navigator.serviceWorker.register("sw.js");
      if (name) await askWorker({ keep: [name] });
    } catch (error) {
      console.error("geovanta: the site could not be kept for use offline", error);
    }
  });
}

// Asks the site's worker, once active, and gives its last answer: the
// pages kept ({ done }) or what it keeps ({ kept, every }); each answer on
// the way ({ kept, of }) goes to `onAnswer`. A worker that could not keep
// what was asked fails it.
export async function askWorker(ask, onAnswer = () => {}) {
  const { active } = await navigator.serviceWorker.ready;
  return new Promise((resolve, reject) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = ({ data }) => {
      onAnswer(data);
      if (data.failed) reject(new Error(data.failed));
      else if (data.done || "every" in data) resolve(data);
    };
    active.postMessage(ask, [channel.port2]);
  });
}
