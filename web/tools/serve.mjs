// Serves the web site on 127.0.0.1 only, for playing the drills in a
// browser on this machine and for their tests. Every request's path is
// noted, and every answer's path, status, bytes sent (its body as sent)
// and time; nothing outside the site's folder is served. As a static host
// would, it compresses what it sends (brotli, else gzip, as the browser
// accepts; PNGs as they are), names each file's content by an ETag that
// the browser checks before using its copy (Cache-Control: no-cache), and
// answers 304 when the copy is current.
//
//   node serve.mjs DIR [PORT]     (PORT 0 or absent: any free port)

import { createHash } from "node:crypto";
import { readFile, stat } from "node:fs/promises";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};
// Compressed already.
const stored = new Set([".png"]);

// The encoding a request accepts that this server sends: "br", "gzip" or
// none.
export function encodingFor(accepted = "") {
  const codings = accepted
    .split(",")
    .map((part) => part.trim().split(";"))
    .filter(([, quality]) => !/^\s*q=0(\.0*)?\s*$/.test(quality ?? ""))
    .map(([coding]) => coding.trim().toLowerCase());
  if (codings.includes("br")) return "br";
  if (codings.includes("gzip")) return "gzip";
  return null;
}

const compress = {
  br: (body) => brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }),
  gzip: (body) => gzipSync(body, { level: 9 }),
};

// Each file read once, with its ETag and its compressed forms, made when
// first asked for; read again when it changes on disk.
function fileCache() {
  const files = new Map();
  return async (file) => {
    const { mtimeMs, size } = await stat(file);
    const known = files.get(file);
    if (known && known.mtimeMs === mtimeMs && known.size === size) return known;
    const body = await readFile(file);
    const etag = `"${createHash("sha256").update(body).digest("base64url").slice(0, 27)}"`;
    const entry = { mtimeMs, size, body, etag, encoded: {} };
    files.set(file, entry);
    return entry;
  };
}

export async function serveSite(dir, port = 0) {
  const root = path.resolve(dir);
  const requests = [];
  const sent = [];
  const cached = fileCache();
  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    requests.push(url.pathname);
    let name = decodeURIComponent(url.pathname);
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || request.method !== "GET") {
      response.writeHead(403).end();
      return;
    }
    let entry;
    try {
      entry = await cached(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const extension = path.extname(file);
    const headers = {
      "content-type": types[extension] ?? "application/octet-stream",
      "x-content-type-options": "nosniff",
      "cache-control": "no-cache",
      etag: entry.etag,
      vary: "Accept-Encoding",
    };
    if (request.headers["if-none-match"] === entry.etag) {
      response.writeHead(304, headers).end();
      sent.push({ path: url.pathname, status: 304, bytes: 0, time: Date.now() });
      return;
    }
    const encoding = stored.has(extension) ? null : encodingFor(request.headers["accept-encoding"]);
    let body = entry.body;
    if (encoding) {
      entry.encoded[encoding] ??= compress[encoding](entry.body);
      body = entry.encoded[encoding];
      headers["content-encoding"] = encoding;
    }
    headers["content-length"] = String(body.length);
    response.writeHead(200, headers);
    response.end(body);
    sent.push({ path: url.pathname, status: 200, bytes: body.length, time: Date.now() });
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    requests,
    sent,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error("usage: node serve.mjs DIR [PORT]");
    process.exit(2);
  }
  const { origin } = await serveSite(dir, Number(port ?? 0));
  console.log(`Serving ${dir} at ${origin}/ (Ctrl+C to stop)`);
}
