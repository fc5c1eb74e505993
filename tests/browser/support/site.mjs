// What the browser tests run on: the site the web build assembled, served
// from 127.0.0.1 by a small static server that notes every request, the
// native screen model, and Debian's Chromium.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { chromium } from "playwright-core";

function setting(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the browser tests through CTest`);
  return value;
}

export const siteDir = setting("GEOVANTA_SITE");
export const drills = JSON.parse(readFileSync(setting("GEOVANTA_DRILLS"), "utf8"));

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
};

// Serves the site; `requests` holds the path of every request, answered or
// not.
export async function serveSite() {
  const requests = [];
  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    requests.push(url.pathname);
    const file = path.join(siteDir, path.normalize(decodeURIComponent(url.pathname)));
    if (!file.startsWith(siteDir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "content-type": types[path.extname(file)] ?? "text/plain" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return { origin, requests, close: () => new Promise((resolve) => server.close(resolve)) };
}

// Chromium as these machines have it, with nothing of its own on the network.
export function launchBrowser() {
  return chromium.launch({
    executablePath: setting("GEOVANTA_CHROMIUM"),
    args: [
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

// The screen the engine shows after `keys`, run natively with the clock at
// `seconds`: rows, attributes, and the keys of a right and a wrong option.
export function model(drill, seconds, keys) {
  const output = execFileSync(
    setting("GEOVANTA_SCREEN_MODEL"),
    [drill.program, drill.argument, String(seconds), ...keys],
    { encoding: "utf8" },
  );
  return JSON.parse(output);
}
