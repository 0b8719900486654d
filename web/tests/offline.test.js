// The site once visited, kept by its service worker: every program and the
// store run with the network gone; a new build served after the old one
// replaces it whole, never file by file; and the browser can install it.
// These tests let the page have its worker (the others block it).
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const web = require("./browser.js");
const { serve } = require("../serve.js");
const { siteList, files, WORKER } = require("../site-list.js");

const template = path.join(__dirname, "..", "site", "service-worker.js");
const top = fs.mkdtempSync(path.join(os.tmpdir(), "offline-"));

before(web.start);
after(async () => {
  await web.stop();
  fs.rmSync(top, { recursive: true, force: true });
});

// A server of `root` on `port` (0: any free one) that notes each request
// answered: its path and status, in order.
async function noting(root, port = 0) {
  const server = await serve(root, port);
  server.asked = [];
  server.on("request", (request, response) => {
    response.on("finish", () => {
      server.asked.push({ path: new URL(request.url, "http://localhost").pathname, status: response.statusCode });
    });
  });
  server.base = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

// The server gone, its open connections too: the network is no longer there.
function stop(server) {
  return new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
}

// Once the page's worker has kept the site and runs it: the site's caches,
// each with the paths it holds.
function kept(page) {
  return page.evaluate(async () => {
    const registration = await Promise.race([
      navigator.serviceWorker.ready,
      new Promise((resolve, reject) => setTimeout(() => reject(new Error("no worker runs the page")), 30000)),
    ]);
    const worker = registration.active;
    if (worker.state !== "activated") {
      await new Promise((resolve) => {
        worker.addEventListener("statechange", () => worker.state === "activated" && resolve());
      });
    }
    const held = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      held[name] = (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
    }
    return held;
  });
}

// The site's files, as the worker lists them: every one in the folder but the worker.
const listed = (root) => files(root).filter((file) => file !== WORKER);

// Runs a program's declared dialogue to its end in `page`, opened at its
// address: typed key by key, a key at each pause still to come.
async function runDialogue(page, program) {
  await page.waitForFunction(() => !["list", "loading"].includes(document.body.dataset.state), null, {
    timeout: 15000,
  });
  assert.notEqual(await web.state(page), "failed", `${program.name} was not loaded`);
  await web.waitForScreen(page, (text) => text !== "");  // its first prompt
  await page.locator("#terminal textarea").focus();
  for (const key of web.keysOf(program.dialogue, program.encoding)) {
    if (key.key) await web.press(page, key.key);
    else await web.type(page, key.text);
  }
  for (let pressed = 0; (await web.state(page)) === "running"; ++pressed) {
    assert.ok(pressed < 200, `${program.name} never ended`);
    await page.waitForTimeout(pressed === 0 ? 200 : 20);
    if ((await web.state(page)) === "running" && program.keys.includes("any")) await web.press(page, "x");
  }
  await web.waitForScreen(page, web.ended.hu);
}

test("once visited, every program and the store run with the network gone, the page reloaded", async (t) => {
  const server = await noting(web.site);
  const page = await web.open("?program=circle-metrics", { workers: true, base: server.base });
  await web.waitForScreen(page, "A kör sugara:");
  const started = Date.now();
  const fill = await kept(page);
  const filled = Date.now() - started;

  // The first visit asked for the page and its program only; the rest came
  // for the cache once the program had started.
  const worker = server.asked.findIndex((asked) => asked.path === `/${WORKER}`);
  assert.ok(worker > server.asked.findIndex((asked) => asked.path === "/bin/circle-metrics.js"), "registered before the program ran");
  const before = server.asked.slice(0, worker).map((asked) => asked.path);
  assert.deepEqual(before.filter((asked) => asked.startsWith("/bin/")), ["/bin/circle-metrics.js"], before.join(" "));
  const names = Object.keys(fill);
  assert.equal(names.length, 1, names.join(" "));
  assert.deepEqual(fill[names[0]], listed(web.site).map((file) => `/${file}`).sort());
  const fetched = server.asked.slice(worker + 1).filter((asked) => asked.status === 200);
  const bytes = fetched.reduce((sum, asked) => sum + fs.statSync(path.join(web.site, asked.path)).size, 0);
  t.diagnostic(`the cache's fill: ${fetched.length} files, ${bytes} bytes, kept within ${filled} ms of the first prompt`);

  await page.context().setOffline(true);
  await stop(server);
  await page.reload();
  await web.waitForScreen(page, "A kör sugara:");
  // The network is gone indeed: what the site has not is not there.
  assert.equal(await page.evaluate(() => fetch("nonesuch.txt").then(() => "fetched", () => "failed")), "failed");
  assert.deepEqual(page.errors.splice(0), ["Failed to load resource: net::ERR_INTERNET_DISCONNECTED"]);

  for (const program of web.programs()) {
    await page.goto(`${server.base}?program=${program.name}`);
    await runDialogue(page, program);
  }
  // From the list, where the program's script is loaded into the list's own page.
  await page.goto(server.base);
  await page.locator('#programs li[data-name="digit-expr"] a').click();
  await web.waitForScreen(page, "A kiértékelendő kifejezés:");
  // The store keeps a record it adds, offline as online.
  await page.goto(`${server.base}?program=indexed-store`);
  await web.waitForScreen(page, web.store.menu);
  await page.locator("#terminal textarea").focus();
  await web.store.add(page, "q", "ok");
  await web.store.restartStore(page);
  assert.ok((await web.store.listed(page)).ids.includes("q"));
  await web.close(page);
});

// ---- a new build served after the old one ----

// A copy of the site as a build of its own: each of its text files marked
// with `mark` (so that a response says which build it is of), and its worker
// made for them as the build makes it.
function build(mark) {
  const root = path.join(top, mark);
  fs.cpSync(web.site, root, { recursive: true });
  for (const file of listed(root)) {
    const full = path.join(root, file);
    const ending = path.extname(file);
    if ([".js", ".css"].includes(ending)) fs.appendFileSync(full, `\n/* build ${mark} */\n`);
    if (ending === ".html") fs.appendFileSync(full, `<!-- build ${mark} -->\n`);
    if (ending === ".webmanifest") {
      fs.writeFileSync(full, JSON.stringify({ ...JSON.parse(fs.readFileSync(full, "utf8")), mark: `build ${mark}` }));
    }
  }
  return { root, mark, id: siteList(template, root).build };
}

// Notes each page's responses that say their build, as [document's build, file's build, path].
function follow(page, seen) {
  let document = null;
  page.on("response", async (response) => {
    const request = response.request();
    const kind = response.headers()["content-type"] || "";
    if (!/javascript|css|html|json/.test(kind) || response.status() !== 200) return;
    const navigation = request.isNavigationRequest() && request.frame() === page.mainFrame();
    const body = await response.text().catch(() => "");
    const mark = /build ([A-Z])/.exec(body)?.[1] ?? "none";
    if (navigation) document = mark;
    seen.push([document, mark, new URL(response.url()).pathname]);
  });
}

function notice(page) {
  return page.locator("#update button");
}

test("a new build served after the old one: the old tabs keep theirs, the notice, and accepted, the new one whole", async () => {
  const [a, b] = [build("A"), build("B")];
  assert.notEqual(a.id, b.id);
  let server = await noting(a.root);
  const { base } = server;
  const old = await web.open("?program=circle-metrics", { workers: true, base });
  await web.waitForScreen(old, "A kör sugara:");
  assert.deepEqual(Object.keys(await kept(old)), [`site-${a.id}`]);
  const seen = [];
  follow(old, seen);
  await old.reload();  // now run by the worker
  await web.waitForScreen(old, "A kör sugara:");

  // The server now serves the new build, on the same address.
  await stop(server);
  server = await noting(b.root, new URL(base).port);
  // The old tab goes on with its own build: another program (a page of its
  // own, the old worker's), which looks for a new worker meanwhile.
  await old.goto(`${base}?program=digit-expr`);
  await web.waitForScreen(old, "A kiértékelendő kifejezés:");
  await notice(old).waitFor({ timeout: 30000 });
  assert.match(await old.locator("#update").textContent(), /^Elkészült az oldal új változata\./);
  assert.equal(await old.locator("#update").getAttribute("role"), "status");
  // The new build is kept beside the old one, all of it from the new server.
  const both = await kept(old);
  assert.deepEqual(Object.keys(both).sort(), [`site-${a.id}`, `site-${b.id}`].sort());
  assert.deepEqual(both[`site-${b.id}`], listed(b.root).map((file) => `/${file}`).sort());
  // A program chosen in the list, its script loaded into the old page.
  await old.goto(base);
  await old.locator('#programs li[data-name="mean-deviation"] a').click();
  await web.waitForScreen(old, "Adatok száma (1-10):");
  // Another tab opened now is of the old build too, while one runs it.
  const other = await old.context().newPage();
  other.errors = [];
  follow(other, seen);
  await other.goto(`${base}?program=base-convert`);
  await web.waitForScreen(other, (text) => text !== "");
  await notice(other).waitFor();
  assert.ok(seen.length > 0 && seen.every(([document, file]) => document === "A" && file === "A"), JSON.stringify(seen));

  // Accepted in one tab: every tab reloads into the new build.
  const reloaded = [old, other].map((page) => page.waitForEvent("load"));
  await notice(old).click();
  await Promise.all(reloaded);
  await web.waitForScreen(old, "Adatok száma (1-10):");
  await web.waitForScreen(other, (text) => text !== "");
  assert.deepEqual(Object.keys(await kept(old)), [`site-${b.id}`]);
  const after = seen.slice(seen.findIndex(([document]) => document === "B"));
  assert.ok(after.length > 0 && after.every(([document, file]) => document === "B" && file === "B"), JSON.stringify(after));
  assert.equal(await old.locator("#update").textContent(), "");
  await stop(server);
  await web.close(other);
  await web.close(old);
});
