// What the browser tests run on: the site the web build assembled, served
// from 127.0.0.1 by a small static server that notes every request, the
// native screen model, and Debian's Chromium.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, test as nodeTest } from "node:test";
import { chromium } from "./packages.mjs";

import { serveSite as serve } from "../../../web/tools/serve.mjs";
import { chromiumFlags } from "./chromium_flags.mjs";

function setting(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the browser tests through CTest`);
  return value;
}

export const siteDir = setting("GEOVANTA_SITE");
export const drills = JSON.parse(readFileSync(setting("GEOVANTA_DRILLS"), "utf8"));

// Serves the site; `requests` holds the path of every request, answered or
// not.
export const serveSite = () => serve(siteDir);

// Chromium as these machines have it (./chromium_flags.mjs).
const launchOptions = () => ({
  executablePath: setting("GEOVANTA_CHROMIUM"),
  args: chromiumFlags,
});
export function launchBrowser() {
  return chromium.launch(launchOptions());
}

// The same with the back/forward cache a browser has, which the driver
// turns off: for a page that Back shows again as it was left.
export function launchWithBackForwardCache() {
  return chromium.launch({
    ...launchOptions(),
    ignoreDefaultArgs: ["--disable-back-forward-cache"],
  });
}

// The same with a profile kept in `dir`, as a browser a site is installed
// into has (a fresh context is a private window, where nothing installs).
export function launchWithProfile(dir) {
  return chromium.launchPersistentContext(dir, launchOptions());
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

// A test of these files, and each hook: it fails a hang within a minute.
// What a hung test leaves open is ended with its file, which CTest runs
// with --test-force-exit.
const aMinute = 60_000;

// A browser and the served site for the tests of one file: started before
// them, closed after them.
export function browserAndSite() {
  const shared = {};
  before(
    async () => {
      shared.browser = await launchBrowser();
      shared.site = await serveSite();
    },
    { timeout: aMinute },
  );
  after(
    async () => {
      await shared.browser?.close();
      await shared.site?.close();
    },
    { timeout: aMinute },
  );
  return shared;
}

export const test = (name, body) => nodeTest(name, { timeout: aMinute }, body);
