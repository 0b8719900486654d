// Serves a folder (the web build's site, build-web/site) on a local port:
//   node web/serve.js [FOLDER] [--port N]
// Static files only, with no particular header: any static host serves the
// site as well.
//
// Any page the browser has open can send requests here, so what a request
// asks is judged before anything is touched: a path that is no path is a 400;
// only files whose real path (links followed) lies inside the folder are
// served; and only a request addressed to this machine by name or number
// (Host) is answered, so a page of another site cannot read these files by
// making its own name point to 127.0.0.1. A request that fails in any other
// way ends with a 500; the server goes on.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

const LOCAL_NAMES = ["localhost", "127.0.0.1", "[::1]"];

// Whether `host` (the Host header) names this machine at `port`; a browser
// leaves out port 80.
function localHost(host, port) {
  if (typeof host !== "string") return false;
  const named = host.toLowerCase();
  return LOCAL_NAMES.some((name) => named === `${name}:${port}` || (port === 80 && named === name));
}

// The file a request's path names inside `root`, as a path under it; null for
// a path that cannot be one (malformed escapes, a null byte).
function requestedFile(root, url) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (pathname.includes("\0")) return null;
  return path.normalize(path.join(root, pathname));
}

const inside = (root, file) => file === root || file.startsWith(root + path.sep);

function answer(response, status, text) {
  response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" }).end(`${text}\n`);
}

async function respond(root, port, request, response) {
  if (!localHost(request.headers.host, port)) {
    return answer(response, 403, `Forbidden: the page is at http://localhost:${port}/`);
  }
  let file = requestedFile(root, request.url);
  if (file === null) return answer(response, 400, "Bad request");
  if (!inside(root, file)) return answer(response, 403, "Forbidden");
  if (file.endsWith(path.sep) || file === root) file = path.join(file, "index.html");
  let real;
  try {
    real = await fs.promises.realpath(file);
  } catch {
    return answer(response, 404, "Not found");
  }
  if (!inside(root, real)) return answer(response, 403, "Forbidden");

  // Opened once and read through the same descriptor as it was judged by;
  // without blocking, so that a FIFO is judged (no file) rather than waited on.
  const { O_RDONLY, O_NOFOLLOW = 0, O_NONBLOCK = 0 } = fs.constants;
  let handle;
  try {
    handle = await fs.promises.open(real, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  } catch {
    return answer(response, 404, "Not found");
  }
  try {
    const stats = await handle.stat();
    if (!stats.isFile()) return answer(response, 404, "Not found");
    // Asked again, an unchanged file is not sent again, as a static host
    // does: the browser keeps it, and its compiled scripts with it.
    const tag = `"${stats.size}-${Math.floor(stats.mtimeMs)}"`;
    const headers = {
      "Content-Type": types[path.extname(real)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      ETag: tag,
      "Last-Modified": stats.mtime.toUTCString(),
    };
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    const bytes = await handle.readFile();
    response.writeHead(200, headers).end(bytes);
  } finally {
    await handle.close();
  }
}

// A server of `root` on `port` (0: any free one), once it listens.
function serve(root, port) {
  // The folder's own real path: every file's is judged against it.
  try {
    root = fs.realpathSync(path.resolve(root));
  } catch (error) {
    return Promise.reject(error);
  }
  const server = http.createServer((request, response) => {
    respond(root, server.address().port, request, response).catch((error) => {
      console.error(`serve: ${request.url}: ${error.message}`);
      if (response.headersSent) {
        response.destroy();
      } else {
        answer(response, 500, "Internal server error");
      }
    });
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

// The port asked for, or where it is taken the next free one of the few
// after it, as development servers do; whichever it is, said.
async function serveNear(root, asked) {
  for (let port = asked; port <= Math.min(asked + 20, 65535); ++port) {
    try {
      const server = await serve(root, port);
      if (port !== asked) console.error(`serve: port ${asked} is taken, so the page is on port ${port}`);
      return server;
    } catch (error) {
      if (error.code !== "EADDRINUSE") throw error;
    }
  }
  throw new Error(`ports ${asked} to ${Math.min(asked + 20, 65535)} are all taken`);
}

if (require.main === module) {
  const args = process.argv.slice(2);
  let port = 8000;
  let root = path.join(__dirname, "..", "build-web", "site");
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--port") {
      const given = args[++i];
      port = /^[0-9]{1,5}$/.test(given ?? "") ? Number(given) : NaN;
      if (!(port >= 1 && port <= 65535)) {
        console.error(`serve: '${given ?? ""}' is no port (1 to 65535)`);
        process.exit(2);
      }
    } else {
      root = args[i];
    }
  }
  serveNear(root, port).then(
    (server) => {
      console.log(`The page: http://localhost:${server.address().port}/  (Ctrl-C stops the server)`);
    },
    (error) => {
      console.error(`serve: ${error.message}`);
      process.exit(1);
    },
  );
}

module.exports = { serve };
