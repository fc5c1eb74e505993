// Chromium as these machines have it, with nothing of its own on the
// network: the flags the browser tests and the web measure launch it with.
export const chromiumFlags = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
