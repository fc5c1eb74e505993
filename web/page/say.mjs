// A sentence as the drill's texts give it (web/page_texts.h at the site's
// build, or the WebAssembly's at run time), each {name} in it filled in with
// what only the page knows: a storage key, a file name, a time.
export const filled = (text, values = {}) =>
  text.replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
