// The npm packages the browser tests and the web measure drive Chromium
// with (tests/browser/package.json, pinned by its lockfile). Where they are
// not installed, whatever imports this fails saying what installs them,
// not with the module loader's bare "not found".

export const installCommand = "scripts/setup --web (or npm ci in tests/browser)";

async function load(name) {
  try {
    return await import(name);
  } catch (error) {
    if (error?.code !== "ERR_MODULE_NOT_FOUND") throw error;
    throw new Error(`${name} is not installed: run ${installCommand}`, { cause: error });
  }
}

export const { chromium } = await load("playwright-core");
export const { default: AxeBuilder } = await load("@axe-core/playwright");
