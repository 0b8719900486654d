// The local server: a file as it is, an unchanged one answered with 304 when
// the browser has it (so the page's scripts stay cached between pages), and
// nothing outside the site.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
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
    assert.equal((await fetch(`${base}/nonesuch.js`)).status, 404);
    assert.equal((await fetch(`${base}/bin`)).status, 404);
    assert.equal((await fetch(`${base}/%2e%2e%2fCMakeCache.txt`)).status, 403);
  } finally {
    server.close();
  }
});
