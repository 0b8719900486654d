// The local server: a file as it is, an unchanged one answered with 304 when
// the browser has it (so the page's scripts stay cached between pages), and
// nothing outside the site; every request answered, and none ends it.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");
const { serve } = require("../serve.js");

const site = process.env.SUITE_SITE_DIR;

test("files as they are, 304 for one unchanged, 404 outside the site", async () => {
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}`;
  try {
    const first = await fetch(`${base}/page.js`);
    assert.equal(first.status, 200);
    assert.equal(first.headers.get("content-type"), "text/javascript; charset=utf-8");
    assert.deepEqual(Buffer.from(await first.arrayBuffer()), fs.readFileSync(path.join(site, "page.js")));
    const tag = first.headers.get("etag");
    assert.ok(tag);

    const again = await fetch(`${base}/page.js`, { headers: { "If-None-Match": tag } });
    assert.equal(again.status, 304);
    assert.equal((await again.arrayBuffer()).byteLength, 0);
    // Another file's tag is no match.
    const other = await fetch(`${base}/style.css`, { headers: { "If-None-Match": tag } });
    assert.equal(other.status, 200);

    assert.equal((await fetch(`${base}/`)).headers.get("content-type"), "text/html; charset=utf-8");
    // The installed app's manifest, as the browser takes one.
    assert.equal((await fetch(`${base}/manifest.webmanifest`)).headers.get("content-type"), "application/manifest+json");
    assert.equal((await fetch(`${base}/icons/icon-192.png`)).headers.get("content-type"), "image/png");
    assert.equal((await fetch(`${base}/nonesuch.js`)).status, 404);
    assert.equal((await fetch(`${base}/bin`)).status, 404);
    assert.equal((await fetch(`${base}/%2e%2e%2fCMakeCache.txt`)).status, 403);
  } finally {
    server.close();
  }
});

// One request as a client sends it, the path and the Host header as they
// stand (fetch would tidy the one and refuse to set the other).
function get(port, target, host = `127.0.0.1:${port}`) {
  return new Promise((resolve, reject) => {
    const request = http.request({ host: "127.0.0.1", port, path: target, headers: { Host: host } }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, body: Buffer.concat(chunks).toString() }));
    });
    request.on("error", reject);
    request.setTimeout(5000, () => request.destroy(new Error(`no answer to ${target}`)));
    request.end();
  });
}

// A folder to serve, with links in and out of it, beside a folder that must
// not be reached.
function linkedSite() {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), "serve-"));
  const served = path.join(top, "site");
  const secret = path.join(top, "secret");
  fs.mkdirSync(path.join(served, "sub"), { recursive: true });
  fs.mkdirSync(secret);
  fs.writeFileSync(path.join(served, "index.html"), "<p>index</p>");
  fs.writeFileSync(path.join(served, "sub", "inner.txt"), "inner");
  fs.writeFileSync(path.join(secret, "passwd"), "secret");
  fs.symlinkSync(secret, path.join(served, "outlink"));
  fs.symlinkSync(path.join(secret, "passwd"), path.join(served, "passwd.txt"));
  fs.symlinkSync(path.join(served, "sub"), path.join(served, "inlink"));
  fs.symlinkSync("../../secret/passwd", path.join(served, "sub", "up.txt"));
  execFileSync("mkfifo", [path.join(served, "fifo.js")]);
  return { top, served };
}

test("every request answered, the server staying up: paths, links and hosts", async () => {
  const { top, served } = linkedSite();
  // Served through a link to the folder: its real path is what counts.
  fs.symlinkSync(served, path.join(top, "sitelink"));
  const server = await serve(path.join(top, "sitelink"), 0);
  const port = server.address().port;
  const cases = [
    // [path, Host, status, body]
    ["/", `127.0.0.1:${port}`, 200, "<p>index</p>"],
    ["/", `localhost:${port}`, 200],
    ["/", `LOCALHOST:${port}`, 200],
    ["/", `[::1]:${port}`, 200],
    ["/inlink/inner.txt", `localhost:${port}`, 200, "inner"],
    ["/%", `localhost:${port}`, 400],
    ["/%zz", `localhost:${port}`, 400],
    ["/%E0%A4%A", `localhost:${port}`, 400],
    ["/index.html%00.js", `localhost:${port}`, 400],
    ["/%00", `localhost:${port}`, 400],
    ["/outlink/passwd", `localhost:${port}`, 403],
    ["/passwd.txt", `localhost:${port}`, 403],
    ["/sub/up.txt", `localhost:${port}`, 403],
    ["/%2e%2e%2fsecret%2fpasswd", `localhost:${port}`, 403],
    ["/outlink/nonesuch", `localhost:${port}`, 404],
    ["/fifo.js", `localhost:${port}`, 404],
    ["/sub", `localhost:${port}`, 404],
    ["/", "evil.example", 403, `Forbidden: the page is at http://localhost:${port}/\n`],
    ["/", `evil.example:${port}`, 403],
    ["/", "localhost", 403],
    ["/", `localhost:${port + 1}`, 403],
    ["/", `localhost.evil.example:${port}`, 403],
    ["/", `127.0.0.1:${port}@evil.example`, 403],
  ];
  try {
    for (const [target, host, status, body] of cases) {
      const got = await get(port, target, host);
      assert.equal(got.status, status, `${target} at Host ${host}`);
      if (body !== undefined) assert.equal(got.body, body, target);
      assert.ok(!got.body.includes("secret"), `${target} at Host ${host} gave away the secret`);
    }
    // Bytes that are no request at all are refused by themselves.
    await new Promise((resolve) => {
      const socket = net.connect(port, "127.0.0.1", () => socket.end("\x00\x01 nonsense\r\n\r\n"));
      socket.on("close", resolve);
      socket.on("error", resolve);
      socket.resume();
    });
    assert.equal((await get(port, "/")).status, 200, "the server is up after them all");
  } finally {
    server.close();
    fs.rmSync(top, { recursive: true, force: true });
  }
});

test("a folder that is not there is said, not served", async () => {
  await assert.rejects(serve(path.join(os.tmpdir(), "no-such-site-folder"), 0), /ENOENT/);
});

// The server as ./run --web starts it: the port it was given, the next free
// one where that is taken (said), and a port that is none refused at once.
test("started by hand: a taken port moves to the next free one and says so; a port that is none is refused", async () => {
  const { spawn, spawnSync } = require("node:child_process");
  const script = path.join(__dirname, "..", "serve.js");
  for (const given of ["abc", "0", "65536", "80x", ""]) {
    const run = spawnSync(process.execPath, [script, site, "--port", given], { encoding: "utf8" });
    assert.equal(run.status, 2, given);
    assert.equal(run.stderr, `serve: '${given}' is no port (1 to 65535)\n`, given);
  }
  // A port taken by another listener.
  const taken = net.createServer();
  await new Promise((resolve) => taken.listen(0, "127.0.0.1", resolve));
  const port = taken.address().port;
  const child = spawn(process.execPath, [script, site, "--port", String(port)]);
  try {
    let out = "";
    let err = "";
    child.stderr.on("data", (data) => (err += data));
    await new Promise((resolve, reject) => {
      child.stdout.on("data", (data) => {
        out += data;
        if (out.includes("\n")) resolve();
      });
      child.on("exit", () => reject(new Error(`ended: ${err}`)));
    });
    const moved = Number(/http:\/\/localhost:(\d+)\//.exec(out)[1]);
    assert.ok(moved > port && moved <= port + 20, out);
    assert.equal(err, `serve: port ${port} is taken, so the page is on port ${moved}\n`);
    const page = await fetch(`http://localhost:${moved}/index.html`);
    assert.equal(page.status, 200);
  } finally {
    child.kill();
    taken.close();
  }
});
