// Serves a folder (the web build's site, build-web/site) on a local port:
//   node web/serve.js [FOLDER] [--port N]
// Static files only, with no particular header: any static host serves the
// site as well.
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
};

// A server of `root` on `port` (0: any free one), once it listens.
function serve(root, port) {
  root = path.resolve(root);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    if (file.endsWith(path.sep) || file === root) file = path.join(file, "index.html");
    fs.stat(file, (error, stats) => {
      if (error || !stats.isFile()) {
        response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
        return;
      }
      // Asked again, an unchanged file is not sent again, as a static host
      // does: the browser keeps it, and its compiled scripts with it.
      const tag = `"${stats.size}-${Math.floor(stats.mtimeMs)}"`;
      const headers = {
        "Content-Type": types[path.extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
        ETag: tag,
        "Last-Modified": stats.mtime.toUTCString(),
      };
      if (request.headers["if-none-match"] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      fs.readFile(file, (readError, bytes) => {
        if (readError) {
          response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
          return;
        }
        response.writeHead(200, headers).end(bytes);
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (require.main === module) {
  const args = process.argv.slice(2);
  let port = 8000;
  let root = path.join(__dirname, "..", "build-web", "site");
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--port") {
      port = Number(args[++i]);
    } else {
      root = args[i];
    }
  }
  serve(root, port).then(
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
